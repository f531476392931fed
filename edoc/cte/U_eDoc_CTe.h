#pragma once
// The e-document window's CT-e family: the CT-e's TX2 document and its batch
// group (U_eDoc_CTe_TX2.cpp), and the cargo-insurance endorsement of the CT-e
// the window sends, resolves or cancels (U_eDoc_CTe_Seguro.cpp). TF_eDoc
// derives from this class.
// The endorsement goes through the window's insurance driver
// (AbridoresEdoc: AverbacaoCTe); the insurer's answer is kept on the CT-e's
// insurance row and its number copied to the trip-order and MDF-e insurance.
#include "edoc/dialogs/U_AverbacaoSeguro.h"
#include "framework/db/Query.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TF_eDoc;
struct TCTe;

class TeDocCTe {
public:
    TeDocCTe();
    virtual ~TeDocCTe();
    TeDocCTe(const TeDocCTe &) = delete;
    TeDocCTe &operator=(const TeDocCTe &) = delete;

    // The TX2 document of cte.id_cte into cte.CTe (header, its groups, the
    // e-mail line), cte.chave_acesso from the document; the text is stored in
    // ARQUIVO_TX2. Raises "Atenção! A Chave de acesso não foi gerada
    // corretamente!" when the CT-e has no access key; a query's error
    // propagates.
    void gerarCTe(TCTe &cte);
    // The next batch number (ORVIK_FIS.SQ_CTE_NUMERO_LOTE); layouts other than
    // "4.00" post their CT-e in a batch whose group is appended to lista.
    double gerarLoteCTe(QStringList &lista);
    // cte.CTe as one text into ARQUIVO_TX2; a failure leaves the stored copy
    // as it was and the send goes on.
    void setarTx2CTe(const TCTe &cte);
    // The responsible technician's hash of a CT-e: SHA-1 of the CSRT followed
    // by the access key, as hexadecimal, in the 6-bit text encoding; empty
    // when the company does not send it.
    QString hashCSRTCTe(double id_cte, const QString &chave_acesso);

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
