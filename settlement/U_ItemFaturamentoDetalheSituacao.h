#pragma once
// TF_ItemFaturamentoDetalheSituacao: the real settlement editor on the
// settlement editor's visual class, over the current row of the real list's
// Q_OutroAcerto. Adding or removing a lot values the settlement from its
// lots' prices (no note, no Funrural, no ICMS of origin) and saves it with
// the list's save handler; the advances are chosen in the parameters dialog
// (mode "R") and removed all at once; occurrences are edited in the grid and
// each change saves the settlement; the payment lines are the real ones.
#include "settlement/C_ItemFaturamentoDetalhe.h"

#include <utility>

class TF_FaturamentoDetalheSituacao;

namespace orvik {
struct CellDraw;
}

class TF_ItemFaturamentoDetalheSituacao : public TCF_ItemFaturamentoDetalhe {
    Q_OBJECT
public:
    TF_ItemFaturamentoDetalheSituacao(QWidget *owner, TF_FaturamentoDetalheSituacao *Lista);

    TF_FaturamentoDetalheSituacao *Lista = nullptr;

    // Running values while the editor is open.
    double subtotal = 0;
    double total_liquido = 0;
    double valor_bruto = 0;
    double adiantamento = 0;
    // Real lots of the settlement when the editor was created.
    int lotes_na_criacao = 0;
    // The expense the running net has taken off.
    double despesa_no_liquido = 0;
    // The last count of lots the settlement may take.
    int qtde_lotes = 0;
    // "N" while the line dialog adds a line, "A" while it alters one.
    QString situacao_pagamento;
    orvik::MenuItem *AliquotaFunrural1 = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void SpeedButton9Click(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void SpeedButton8Click(QObject *Sender);
    // Payment lines: add (SpeedButton1), alter (SpeedButton5), delete (SpeedButton2).
    virtual void LinhaPagamentoClick(QObject *Sender);
    virtual void Q_FormaPagamentoAfterScroll(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoNewRecord(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoBeforePost(orvik::Query &DataSet);
    virtual void SpeedButton7Click(QObject *Sender);
    virtual void SpeedButton11Click(QObject *Sender);
    virtual void SpeedButton10Click(QObject *Sender);
    virtual void Q_OcorrenciaAcertoNewRecord(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoBeforePost(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterPost(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterDelete(orvik::Query &DataSet);
    virtual void DBGrid4ColExit(QObject *Sender);
    virtual void DBGrid4EditButtonClick(QObject *Sender);

    orvik::Query &Acerto() const;
    double IdAcerto() const;
    void AbreLotes();
    void AbreAdiantamentos();
    void AbreOcorrencias();
    void AbreFormaPagamento();
    // The state of the settlement's property (for the parameters dialog).
    QString UfPropriedade();
    // Note items of the settlement's lots and of `lote`.
    double QuantidadeItens(double lote);
    // The index of the species the line dialog's list stands on, read before a post.
    QVariant especie_escolhida;

private:
    // Adds lot `lote` (a lookup when 0 and not removing) and values the settlement.
    void AdicionaLote();
    bool TemAdiantamentos();
    void GravaComOcorrencia(bool aposPost);
    int colunaOcorrencia = -1;
};
