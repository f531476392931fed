#pragma once
// The e-document window's CT-e family: the cargo-insurance endorsement of the
// CT-e the window sends, resolves or cancels. TF_eDoc derives from this class.
// The endorsement goes through the window's insurance driver
// (AbridoresEdoc: AverbacaoCTe); the insurer's answer is kept on the CT-e's
// insurance row and its number copied to the trip-order and MDF-e insurance.
#include "edoc/dialogs/U_AverbacaoSeguro.h"
#include "framework/db/Query.h"

#include <QColor>
#include <functional>

class QObject;
class TF_eDoc;

class TeDocCTe {
public:
    TeDocCTe();
    virtual ~TeDocCTe();
    TeDocCTe(const TeDocCTe &) = delete;
    TeDocCTe &operator=(const TeDocCTe &) = delete;

    // "Averbar Seguro": the endorsement of the selected CT-e, errors dropped.
    virtual void btnAverbarSeguroClick(QObject *Sender);
    // Endorses (or cancels the endorsement of) each CT-e of the query, then the
    // pending cancellations; errors are logged in red.
    void averbarSeguroCTe(orvik::Query &ctes);
    void processarAverbacoes(orvik::Query &ctes);
    void gravarRetornoAverbacao(const TXMLAverbacao &retorno, bool cancelamento, double id_cte);
    // Cancelled CT-e whose endorsement cancellation is pending and may still be
    // retried, in scratch key 1; the window's selected-CT-e query reopened.
    orvik::Query *selecionarCTeAverbacaoPendente();

    // Steps of the CT-e send built with it: the CT-e service status check and
    // the refresh of the grid's selection marks (nothing until then).
    std::function<void()> verificarStatusCTe = [] {};
    std::function<void(orvik::Query &ctes)> remarcarSelecaoCTe = [](orvik::Query &) {};

    orvik::Query Q_CtePendenteAverbacaoSeguro;

private:
    TF_eDoc &cteJanela();
    void log(const QString &texto, const QColor &cor);
};
