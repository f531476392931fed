#pragma once
// TF_RFaturamentoEntradaSituacao: the promissory notes of a real settlement
// (the real list's current row): one A4 page per payment line "R", the note
// twice on it. The other documents and the issuer are not offered.
#include "settlement/C_RFaturamentoEntrada.h"

class TF_FaturamentoDetalheSituacao;

namespace orvik {
class Query;
}

class TF_RFaturamentoEntradaSituacao : public TCF_RFaturamentoEntrada {
    Q_OBJECT
public:
    TF_RFaturamentoEntradaSituacao(QWidget *owner, TF_FaturamentoDetalheSituacao *lista);

    TF_FaturamentoDetalheSituacao *Lista = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_AcertoFormaPagamento = nullptr;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

private:
    void Imprime(QObject *Sender);
};
