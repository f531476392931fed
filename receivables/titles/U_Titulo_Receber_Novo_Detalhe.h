#pragma once
// TF_Titulo_Receber_Novo_Detalhe: the receivable title editor. It edits the
// current row of the title list's query (F_Titulo_Receber_Novo, which creates
// it, keeps it in F_Titulo_Receber_Novo_Detalhe and frees it): loading, which
// fields may change in which situation, the field checks and lookups, the
// collection account check the list runs before each post, the approval of
// manual titles, save, new, close and the title reload.
#include "receivables/titles/C_Titulo_Receber_Novo_Detalhe.h"

#include <QVariant>

class TF_Titulo_Receber_Novo;
class TF_Acompanhamento_Titulo_Receber;
class TF_GerarParcelasContasReceber;

class TF_Titulo_Receber_Novo_Detalhe : public TCF_Titulo_Receber_Novo_Detalhe {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe(QWidget *owner, orvik::DataSource *titulos);

    // State read and set by the list and the boleto forms.
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;
    bool gerou_parcela = false;
    bool gerou_abatimento_integral = false;
    bool PesquisarConta = false;
    // Set by a caller whose titles take their origin from it (the invoiced
    // notes' "F"): the "Origem" choice stays disabled at every show.
    bool OrigemDesabilitada = false;
    double mora = 0;
    double multa = 0;
    qint64 OldCodBanco = 0;
    qint64 NewCodBanco = 0;
    QVariant old_banco, new_banco, old_conta, new_conta;
    QString numero;

    // Binds the editor to its list (the list calls it after creating it).
    void LigaLista(TF_Titulo_Receber_Novo &lista);
    TF_Titulo_Receber_Novo *Lista() const { return m_lista; }

    // The account check of every post (may abort it).
    void ValidaContaCorrente();
    // An account code must be active and open to finance (with the unified
    // chart: an account of `empresa` or its branches without children); else
    // the warning, the focus on `foco` and an abort.
    void ChecaContaFinanceira(const QVariant &codigo, const QVariant &empresa, QWidget *foco) const;
    // The cost-object rule of an account code.
    void verifica_conta_contabil(const QVariant &codigo_empenho);
    // The account lookup of the title's bank; the chosen row's column or Null.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    bool BuscarDadosConta(const QVariant &sequencial_conta_corrente);
    // Reloads the title's row from the database without writing it.
    void AtualizaTituloReceber();
    // A return title is being entered (the returns wizard drives the editor).
    bool ModoDevolucao() const;

    // The title has an instruction whose kind changes the field `codigo`
    // ('L' local company, 'T' discount, ...).
    bool PossuiInstrucaoCampo(const QString &codigo) const;
    // The locks of the instructions: discount and its date ('T'), local company ('L').
    void TravasInstrucao();

    // The instruction, observation and comment lists of the title.
    void AbreInstrucoes();
    void AbreObservacoes();
    void AbreComentarios();
    // The follow-up form of the comments, made anew at every show.
    TF_Acompanhamento_Titulo_Receber *F_Acompanhamento = nullptr;
    // The instalment form, made with the editor.
    TF_GerarParcelasContasReceber *F_GerarParcelas = nullptr;

    virtual void B_AdicionaInstrucaoClick(QObject *Sender);
    virtual void B_ModificaInstrucaoClick(QObject *Sender);
    virtual void B_ExcluiInstrucaoClick(QObject *Sender);
    virtual void tvInstrucaoDblClick(QObject *Sender);
    virtual void Q_InstrucaoNewRecord(orvik::Query &DataSet);
    virtual void Q_InstrucaoBeforePost(orvik::Query &DataSet);
    virtual void Q_InstrucaoAfterPost(orvik::Query &DataSet);
    virtual void Q_InstrucaoBeforeDelete(orvik::Query &DataSet);
    virtual void Q_InstrucaoAfterScroll(orvik::Query &DataSet);
    virtual void B_AdicionaObservacaoClick(QObject *Sender);
    virtual void B_ModificaObservacaoClick(QObject *Sender);
    virtual void B_ExcluiObservacaoClick(QObject *Sender);
    virtual void Q_ObservacaoNewRecord(orvik::Query &DataSet);
    virtual void Q_ObservacaoAfterPost(orvik::Query &DataSet);
    virtual void B_AdicionaComentarioClick(QObject *Sender);
    virtual void B_ModificaComentarioClick(QObject *Sender);
    virtual void B_ExcluiComentarioClick(QObject *Sender);
    virtual void Q_ComentarioNewRecord(orvik::Query &DataSet);
    virtual void PageControl1Change(QObject *Sender);
    // The boleto of the title may be shown only while its NF-e, if any, is
    // authorised; otherwise the message names the note (raised in a batch run).
    void VerificaSituacaoNota(double p_sequencial_titulo_receber);
    virtual void btnVisualizaBoletoClick(QObject *Sender);
    virtual void btnNovoBoletoClick(QObject *Sender);
    virtual void btnEnviaBoletoClick(QObject *Sender);
    // The boleto buttons by the title's collection kind, origin and note; with
    // a supplier authorisation only "Visualiza" and "Envia" stay.
    void HabilitaBotoesBoleto();
    // The receipt summary by currency under "Histórico Recebimento".
    void MostraResumoMoedas();
    // "Serasa/PEFIN": the item's documents and boleto items; "Visualiza" makes
    // the item's boleto on a title generated and removed in one transaction.
    void AbreSerasa();
    // The commission and cancelled-settlement lists of the list's current title.
    void AbreDetalhesLista();
    // "Conversão": the title's conversions (scratch key 50), their origins and the last one's new titles.
    void AbreConversao();
    // "Comissão": the titles the commission went to, in the panel over the list.
    void AbreComissaoTransferida();
    // "Lucros e Perdas": the value at the chosen index.
    void SaiIndiceLucroPerda();
    virtual void btnVisualizaSerasaClick(QObject *Sender);
    // "Atualizar" of the list's batch: the boleto of every marked title without
    // one, each refused title's reason recorded as its inconsistency; the
    // per-title window is shown for the first and its choices print the rest.
    void AtualizaBoletosLote();
    // "Complementar" (origin "C": the title has receipts) and "Substituir"
    // ("S": it has none): the complementary or replacement title window.
    void BoletoComplementar(const QString &origem);

    // The field sets of the editable-fields step.
    void CamposAbertos();
    void CamposTravados();

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Grava() override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void b_parcelaClick(QObject *Sender);
    virtual void b_aprovacaoClick(QObject *Sender);
    virtual void RG_OrigemClick(QObject *Sender);

    // Exit checks of the fields.
    void SaiCliente();
    void SaiCedente();
    void SaiAgente();
    void SaiEmitente();
    void SaiEmpenho();
    void SaiObjetoCusto();
    void SaiEmpresa();
    void SaiLocal();
    void SaiEspecie();
    void SaiMoeda();
    void SaiValor();
    void AbreCotacao();   // Q_Cotacao for the title being typed
    void SaiDesconto();
    void SaiVencimentoOriginal();
    void SaiEspecieCobranca();
    void EntraBanco();
    void SaiBanco();
    void SaiContaCorrente();

private:
    orvik::Query &titulo() const;
    orvik::Field &campo(const char *nome) const;
    bool emEdicao() const;
    void editaSeNecessario();
    void camposEditaveis();
    void regraDataDesconto();
    void controlesAprovacao();
    void pintaSituacao();
    void travaBancoDaEspecie();
    void escolhe(const QVariant &valor, const char *nomeCampo, void (TF_Titulo_Receber_Novo_Detalhe::*saida)());
    // The code row's word-search lookup over `sql` (column 2) into the title's field, then its exit.
    void escolhe(const QString &sql, const QVariantMap &valores, const char *nomeCampo,
                 void (TF_Titulo_Receber_Novo_Detalhe::*saida)());
    bool origemDiversos() const;
    void reabre(orvik::Query *q, const char *parametro, const QVariant &valor);
    // Saves the title before an instruction needs it stored, and edits it again.
    void gravaAntesDaInstrucao();
    void depoisDaInstrucao();
    void simboloMoeda();
    bool DescontoAbatimentoBoleto() const;
    // An instruction changed the title's value after a boleto was issued.
    bool ValorAlteradoAposBoleto(double chave) const;
    bool PossuiHistoricoRecebimento(double chave) const;

    TF_Titulo_Receber_Novo *m_lista = nullptr;
    bool m_academico = false;
    bool m_mostrando = false;
};

extern TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe;

namespace receivables {
// The read-only consultation of one title: a list opened on the key with every
// status (of one company, 0: any), its editor with every control disabled but
// "&Sair", shown modally.
void ConsultaTituloReceber(QWidget *owner, qint64 chave, qint64 empresa = 0);
} // namespace receivables
