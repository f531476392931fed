#pragma once
// TF_CalculoDetalheAcertoFormaPagamento: one "R" payment line of the pauta
// recalculation. Leaving the payment form dates the line from today (form 99
// keeps a typed date); the commitment is checked on leaving it, and the
// window's before-post handler takes the species the list stands on.
#include "settlement/C_DetalheAcertoFormaPagamento.h"

class TF_CalculoFaturamentoEntrada;

class TF_CalculoDetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
    Q_OBJECT
public:
    TF_CalculoDetalheAcertoFormaPagamento(QWidget *owner, TF_CalculoFaturamentoEntrada *Calculo);

    TF_CalculoFaturamentoEntrada *Calculo = nullptr;
    int plano_contas_unificado = 0;

    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void DBEdit_CODIGO_EMPENHOExit(QObject *Sender);

private:
    orvik::Query &Linha() const;
};
