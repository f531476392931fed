#pragma once
// TF_DetalheAcertoFormaPagamentoSituacao: one payment line of a real
// settlement. Leaving the payment form dates the line from today (form 99
// keeps a typed date); the percentage is checked against the settlement's
// other lines and values an empty line; a typed value gives the percentage.
#include "settlement/C_DetalheAcertoFormaPagamento.h"

class TF_ItemFaturamentoDetalheSituacao;

class TF_DetalheAcertoFormaPagamentoSituacao : public TCF_DetalheAcertoFormaPagamento {
    Q_OBJECT
public:
    TF_DetalheAcertoFormaPagamentoSituacao(QWidget *owner, TF_ItemFaturamentoDetalheSituacao *Editor);

    TF_ItemFaturamentoDetalheSituacao *Editor = nullptr;
    // The percentage when the percentage field was entered.
    double valor_anterior = 0;
    int plano_contas_unificado = 0;

    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *Sender);
    virtual void DBEdit_PERCENTAGEMEnter(QObject *Sender);
    virtual void DBEdit_PERCENTAGEMExit(QObject *Sender);
    virtual void DBEdit_VALORExit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void DBEdit_CODIGO_EMPENHOExit(QObject *Sender);

private:
    orvik::Query &Linha() const;
    double Liquido() const;
};
