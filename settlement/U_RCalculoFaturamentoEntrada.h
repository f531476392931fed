#pragma once
// TF_RCalculoFaturamentoEntrada: the promissory notes of the pauta
// difference: one document per "R" payment line of the header's settlement
// and per note of the settlement that is not a complement, made out to that
// note's supplier and issued by the employee chosen in the window.
#include "settlement/C_RFaturamentoEntrada.h"

class TF_FaturamentoDetalhe;

namespace orvik {
class Query;
}

class TF_RCalculoFaturamentoEntrada : public TCF_RFaturamentoEntrada {
    Q_OBJECT
public:
    TF_RCalculoFaturamentoEntrada(QWidget *owner, TF_FaturamentoDetalhe *cabecalho);

    TF_FaturamentoDetalhe *Cabecalho = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_Linhas = nullptr;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

    // The print data: the settlement's "R" lines, one row per note that is
    // not a complement, highest line first.
    static QString SqlLinhasPauta();

private:
    void Imprime(QObject *Sender);
};

// The window while the pauta recalculation shows it.
extern TF_RCalculoFaturamentoEntrada *F_RCalculoFaturamentoEntrada;
