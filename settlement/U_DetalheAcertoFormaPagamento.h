#pragma once
// TF_DetalheAcertoFormaPagamento: one payment line of the settlement editor's
// current note. Leaving the payment form fills its due date (from the
// slaughter or the settlement date, moved to a business day when the company
// approves purchases by daily limits) and the commitment; leaving the
// percentage values the line. The editor's before-post handler reads the
// values kept here (the line before the edit, the percentage texts, the
// occurrence balance, the chart of accounts) to check and complete the line.
#include "settlement/C_DetalheAcertoFormaPagamento.h"

class TF_ItemFaturamentoDetalhe;

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
    Q_OBJECT
public:
    TF_DetalheAcertoFormaPagamento(QWidget *owner, TF_ItemFaturamentoDetalhe *Editor);

    TF_ItemFaturamentoDetalhe *Editor = nullptr;

    double valor_anterior = 0;
    double porcentagem_anterior = 0;
    QString Old_Porcentagem;
    QString New_Porcentagem;
    double VvalorOcorrencia = 0;
    int plano_contas_unificado = 0;

    void FormShow(QObject *Sender) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *Sender);
    virtual void DBEdit_PERCENTAGEMEnter(QObject *Sender);
    virtual void DBEdit_PERCENTAGEMExit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void DBEdit_CODIGO_EMPENHOExit(QObject *Sender);

private:
    orvik::Query &Linha() const;
};

extern TF_DetalheAcertoFormaPagamento *F_DetalheAcertoFormaPagamento;
