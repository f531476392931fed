#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: the editor of one payment instruction of
// the title being edited. The title editor creates it once and opens it on its
// instruction query (NovoRegistro / AlteraRegistro, or in the returns
// wizard's mode directly after inserting or editing the row). Showing it picks
// the paying bank's tab (MostraTabBanco); leaving the bank code reads the
// bank's name and layout. In the returns wizard's mode "&Grava" applies the
// row at once, without a transaction.
#include "payables/C_Titulo_Pagar_Detalhe_Modalidade.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TCF_Titulo_Pagar_Detalhe_Modalidade {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe *editor);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    TF_Titulo_Pagar_Detalhe *Editor;
    // LEIAUTE_PAGFOR of the paying bank ("CNAB 240" picks Bradesco's second tab).
    QString leiaute_pagfor;
    // The beneficiary's bank when the editor was shown.
    QVariant NovoCodBanco;

    // Shows only the tab of the row's paying bank.
    void MostraTabBanco();
    // The boleto field grid into the row (every field with `todosCampos`).
    void SetaValorCampoBoleto(bool todosCampos);

    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    // Leaving the bank code: the default beneficiary bank, the bank's name and layout.
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void b_PesquisaBancoClick(QObject *Sender);
    // Reopens the serial reader with the station's parameters; no row leaves
    // it closed; a port that does not open shows why and the editor goes on.
    void AbreLeitorCodigoBarras();
    // "&Atualizar Fornecedor": after its question, the instruction's account
    // (or, for a PIX form of 237, 341, 41 and 637, its key) into the supplier's register.
    virtual void B_AtualizaCadFornClick(QObject *Sender);

private:
    bool modoDevolucao() const;
    // The bank tabs, by paying bank.
    QList<QWidget *> abasBanco() const;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;
