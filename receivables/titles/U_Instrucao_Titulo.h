#pragma once
// TF_Instrucao_Titulo: one collection instruction given to many open titles.
// The user picks the kind (and, for a kind that changes the collection kind,
// the new kind and, for bank collection, the account), searches open titles,
// adds them to the pending list (kept in memory) with the complement typed in
// TF_Instrucao_Titulo_Detalhe, and confirms: one INSTRUCAO_TITULO row a title
// in one transaction, with the charges of manual titles recomputed for a new
// bank collection kind. TContaCorrente holds the chosen account.
#include "receivables/titles/C_Instrucao_Titulo.h"

#include <QVariantMap>

// The bank account chosen for a change of collection kind.
class TContaCorrente {
public:
    qint64 sequencialContaCorrente = 0;
    qint64 numeroConta = 0;
    qint64 codigoBanco = 0;
    QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;

    // Reads the account with its bank and agency; every field cleared when not found.
    void carregaDados(qint64 sequencial);
    void limpaDados();
    qint64 getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo_Detalhe;

class TF_Instrucao_Titulo : public TCF_Instrucao_Titulo {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget *owner = nullptr);
    ~TF_Instrucao_Titulo() override;

    double valor_total = 0;
    bool contaCorrenteSelecionada = false;
    TContaCorrente *ContaCorrente = nullptr;
    TF_Instrucao_Titulo_Detalhe *Detalhe = nullptr;

    void FormShow(QObject *Sender) override;
    virtual void Edit_InstrucaoExit(QObject *Sender);
    virtual void b_InstrucaoClick(QObject *Sender);
    virtual void Edit_EspecieCobrancaExit(QObject *Sender);
    virtual void b_EspecieCobrancaClick(QObject *Sender);
    virtual void Edit_LocalExit(QObject *Sender);
    virtual void b_LocalClick(QObject *Sender);
    // Checks and loads the account (typed, or chosen with the button).
    bool ValidaConta(bool doBotao);
    virtual void B_PesquisarClick(QObject *Sender);
    virtual void B_SelecionarTodosClick(QObject *Sender);
    virtual void B_AdicionaClick(QObject *Sender);
    virtual void B_RemoveClick(QObject *Sender);
    virtual void B_ConfirmarClick(QObject *Sender);

    // The kind chosen (its code, 0 without one), its complement form and description.
    QVariantMap Tipo() const { return m_tipo; }

private:
    void limpaPendentes();
    void mostraTotal();
    void estadoBotoes();
    QString chavesPendentes() const;
    QVariantMap m_tipo;
    QString m_base;   // the designed title statement
    QList<qint64> m_empresas;
};

class TF_Instrucao_Titulo_Detalhe : public TCF_Instrucao_Titulo_Detalhe {
    Q_OBJECT
public:
    TF_Instrucao_Titulo_Detalhe(TF_Instrucao_Titulo *janela);

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;

private:
    TF_Instrucao_Titulo *m_janela;
};
