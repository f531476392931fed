#pragma once
// TF_Instrucao_Titulo: one collection instruction given to many open titles.
// The user picks the kind (and, for a kind that changes the collection kind,
// the new kind and, for bank collection, the account), searches open titles,
// adds them to the pending list (kept in memory) with the complement typed in
// TF_Instrucao_Titulo_Detalhe, and confirms: one INSTRUCAO_TITULO row a title
// in one transaction, with the charges of manual titles recomputed for a new
// bank collection kind. TContaCorrente holds the chosen account.
// In return mode the returns wizard opens it on the titles of the returned
// order with the kind preset from the return; each instruction is then related
// to the return.
#include "receivables/titles/C_Instrucao_Titulo.h"
#include "receivables/titles/DevolucaoTitulos.h"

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

namespace receivables {
// The column of ORVIK_FIN.PARAMETROS that names the instruction kind for a
// return, by its kind, partial or integral choice, weight-loss mark and whether
// the titles' collection is electronic; empty when the return takes none.
QString ColunaInstrucaoDevolucao(const DevolucaoEmCurso &devolucao, bool eletronica);
// The complement a return gives a title's instruction (its value, abatement
// and open value).
double ComplementoDevolucao(const DevolucaoEmCurso &devolucao, double valor, double abatimento, double valorAberto);
} // namespace receivables

class TF_Instrucao_Titulo : public TCF_Instrucao_Titulo {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget *owner = nullptr);
    ~TF_Instrucao_Titulo() override;

    double valor_total = 0;
    bool devolucao = false;             // return mode
    double valor_instrucao_dev = 0;     // the integral instructions of the returned order
    double totalComplemento = 0;
    QString sql_anterior_titulo;        // the designed title statement (the order's titles in return mode)
    QString sql_apos_pesquisa, sql_apos_pesquisa2;   // the last searches
    QString filtro_pesquisar_incluir;   // the last filter
    bool contaCorrenteSelecionada = false;
    TContaCorrente *ContaCorrente = nullptr;
    TF_Instrucao_Titulo_Detalhe *Detalhe = nullptr;

    // Return mode for the return being processed (the returns interface): the
    // titles of its order, the search controls disabled and the kind preset.
    // False when no return is being processed.
    bool PreparaDevolucao();

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void Edit_InstrucaoExit(QObject *Sender);
    virtual void b_InstrucaoClick(QObject *Sender);
    virtual void Edit_EspecieCobrancaExit(QObject *Sender);
    virtual void b_EspecieCobrancaClick(QObject *Sender);
    virtual void Edit_LocalExit(QObject *Sender);
    virtual void b_LocalClick(QObject *Sender);
    // Checks and loads the account (typed, or chosen with the button).
    bool ValidaConta(bool doBotao);
    virtual void B_PesquisarClick(QObject *Sender);
    virtual void B_PesquisarIncluirClick(QObject *Sender);
    // Orders the title list by the clicked column (a second click replaces the order).
    virtual void TV_TitulosTitleClick(const QString &coluna);
    virtual void B_SelecionarTodosClick(QObject *Sender);
    virtual void B_AdicionaClick(QObject *Sender);
    virtual void B_RemoveClick(QObject *Sender);
    virtual void B_ConfirmarClick(QObject *Sender);

    // The kind chosen (its code, 0 without one), its complement form and description.
    QVariantMap Tipo() const { return m_tipo; }

private:
    void limpaPendentes();
    // The search statement over the chosen base with the filter between the markers, and its values.
    QString montaPesquisa(QVariantMap &valores);
    void abreTitulos(const QString &sql, const QVariantMap &valores);
    void presetInstrucaoDevolucao(bool eletronica);
    void mostraTotal();
    void estadoBotoes();
    QString chavesPendentes() const;
    QVariantMap m_tipo;
    receivables::DevolucaoEmCurso m_devolucao;
    QList<qint64> m_instrucoesDevolucao;   // the instructions this window wrote for the return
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
