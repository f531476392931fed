#pragma once
// TF_Recebimento_Titulo_Banco_Detalhe: edits one work row of the settlement
// workbench (its Q_Recebimento_Titulo, opened with AlteraRegistro): the gross
// or the net value typed and the other derived from the surcharges and
// discounts, the accounts and values the company's parameters let the user
// change, the date when the opener enables it, and the observation. `Tag` is
// 1 after "Grava" and 0 after "Sair". The save runs in a transaction of its
// own, or under a savepoint of the caller's transaction in return mode.
#include "receivables/settlement/C_Recebimento_Titulo_Banco_Detalhe.h"

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco_Detalhe : public TCF_Recebimento_Titulo_Banco_Detalhe {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;

    int Tag = 0;
    // Account correction of a stored settlement: the values are shown read-only.
    bool somente_contas = false;

    // The opener's choice for the date field (a direct settlement enables it).
    void HabilitaData(bool habilitada);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void Verifica_Opcao(QObject *Sender);
    virtual void Atualiza_Valor(QObject *Sender);
    virtual void b_ca1Click(QObject *Sender);
    virtual void b_ca2Click(QObject *Sender);
    virtual void b_cd1Click(QObject *Sender);
    virtual void b_cd2Click(QObject *Sender);
    virtual void DBEdit11Exit(QObject *Sender);
    virtual void DBEdit12Exit(QObject *Sender);
    virtual void DBEdit13Exit(QObject *Sender);
    virtual void DBEdit14Exit(QObject *Sender);
    void B_GravaClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;

private:
    TF_Recebimento_Titulo &Bancada() const;
    void DescricaoConta(const char *campo, QLabel *label);
    void PesquisaConta(const char *campo, QLabel *label);
};

extern TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe;
