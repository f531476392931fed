#pragma once
// TF_Titulo_Pagar_Detalhe: the editor of one payable title. It has no title
// query of its own: its MainTable is the title query of the list that created
// it (F_Titulo_Pagar), and its controls are bound to the list's data source.
// The callers open it through the list (B_Novo, B_Altera) or insert into the
// list's query and show it themselves:
//
//   F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;    // 0: the title is only shown
//   F_Titulo_Pagar_Detalhe->RG_Origem->setReadOnly(true);
//   orvik::ShowModal(F_Titulo_Pagar_Detalhe);
//
// Show runs the title's steps in order (tabs, enabling by approval, origin,
// company rights and mode); the header and value exits are the rules of
// payables/TituloPagarCabecalhoRegras.h and TituloPagarValoresRegras.h.
#include "payables/C_Titulo_Pagar_Detalhe.h"
#include "payables/TituloPagarHistorico.h"

#include <memory>

class TF_Titulo_Pagar;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace payables {
class TituloPagarCabecalhoRegras;
class TituloPagarValoresRegras;
class TituloPagarModalidadeRegras;
} // namespace payables

class TF_Titulo_Pagar_Detalhe : public TCF_Titulo_Pagar_Detalhe {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe(QWidget *owner, orvik::DataSource *titulos);
    ~TF_Titulo_Pagar_Detalhe() override;

    // Set by the caller before opening: 1 the title may be edited, 0 only shown.
    int AtivaOuDesativa = 1;
    int altera_distribuicao = 0;
    int plano_contas_unificado = 0;
    // Set by the incoming-note editor: 1 when the note is closed.
    int v_nota_entrada_fechado = 0;
    int gerou_parcela = 0;
    QString numero;
    // 1 when the user declined saving on close.
    int nao_gravou = 0;
    // Origin item when the origin group took the focus.
    int oldOrigem = -1;
    // True once the current opening saved the title.
    bool gravou = false;

    // The dialogs of the title's sub-records, created once with the editor.
    TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

    std::unique_ptr<payables::TituloPagarCabecalhoRegras> Cabecalho;
    std::unique_ptr<payables::TituloPagarValoresRegras> Valores;
    // The rules of a new instruction and of its save (bound by LigaLista).
    std::unique_ptr<payables::TituloPagarModalidadeRegras> Modalidades;

    // Binds the editor to its list: the list's title rules call back into the
    // editor, and the header and value rules work on the list's query.
    void LigaLista(TF_Titulo_Pagar &lista);

    // Posts, applies and commits the title query's cached updates without a
    // transaction of its own and puts it back in edit, also on error (the
    // returns wizard's save).
    void Gravar(orvik::Query &Tabela);
    // Posts a pending row of `Tabela` and applies its cached updates at once,
    // without a transaction of its own; on error the row is back in edit (how
    // the returns wizard's mode stores a title's sub-records).
    static void AplicaSemTransacao(orvik::Query &Tabela);
    // A configuration key; a key the configuration lacks reads as null.
    static QVariant Configuracao(const char *chave);

    // The enabling of the controls by AtivaOuDesativa and the company's
    // ALTERA_TITULO_PAGAR.
    void AtivaDesativaControle();
    // While the list window shows, an expense or forecast title may only
    // change to "Outras Despesas".
    void desabilita_origem_avulso();
    // A forecast title in edit, pending or vistado, stays open for change.
    void habilita_origem_previsao();

    // After an occurrence changed the stored title: the list's row takes the
    // stored values (nothing is written) and the header stays locked.
    void RecarregaTituloPagar();

    // The list that holds the title query (null before LigaLista).
    TF_Titulo_Pagar *Lista() const { return m_lista; }
    // The returns wizard opened the list: sub-records are applied at once,
    // without a transaction of the dialogs.
    bool ModoDevolucao() const;

    // The user's right to add (0), change (1) or delete (2) cost lines, and
    // for an approved or vistado title the right to change its distribution;
    // a refusal shows its message and aborts.
    bool VerificaPermissaoDistribuicao(int acao);
    // "A&diciona", "M&odifica", "E&xclui" of the cost tab (and its menu).
    virtual void b_adicionaClick(QObject *Sender);
    virtual void b_modificaClick(QObject *Sender);
    virtual void b_excluiClick(QObject *Sender);
    // The distribution table: its lookup, its description and applying it.
    virtual void b_TabelaRateioClick(QObject *Sender);
    virtual void Edit_TabelaRateioExit(QObject *Sender);
    virtual void b_AplicaTabelaClick(QObject *Sender);
    // "Adiciona" and "Exclui" of the occurrence tab; the stored title is read
    // again afterwards (the server may have changed it).
    virtual void b_add_ocorrenciaClick(QObject *Sender);
    virtual void b_del_ocorrenciaClick(QObject *Sender);
    // A click on the description of an occurrence with a remark shows it.
    virtual void TV_OcorrenciaCellClick(QObject *Sender);
    // Reopens the occurrences and the cancelled settlements.
    void AbreOcorrencias();
    // "&Adiciona", "&Modifica" and "E&xclui" of the attachment tab; a click on
    // a file name opens a copy of the file.
    virtual void B_AdicionaAnexosClick(QObject *Sender);
    virtual void B_ModificaAnexosClick(QObject *Sender);
    virtual void B_ExcluiAnexosClick(QObject *Sender);
    // Reopens the attachments; "&Modifica" and "E&xclui" only with rows.
    void AbreAnexos();

    // The payment-history statement (show step 3).
    QString sql_baixa;
    // The liquidated totals of the summary last laid out.
    payables::ResumoLiquidado Resumo;
    // Gross amount paid on the title outside payment instructions, today;
    // reversals subtract. The history grid keeps its rows.
    orvik::Currency TotalBaixadoSemModalidade();
    // The legend and national panels of the summary, and the quotation and
    // foreign ones when `estrangeira`.
    void MostraPaineisMoeda(bool estrangeira);
    // An advance (origin A) shows its compensation over its notes and the
    // titles paid with it; any other title only its notes.
    void MostraCompensacao();
    // The summary laid out and the history reopened; "Im&prime" only with rows.
    void AbreHistoricoPagamento();
    // Back to "Liquidado" and "Moeda Nacional" (on close).
    void RestauraLegendasResumo();
    // The notes (" &Anexos" only with rows) and the titles paid with the advance.
    void AbreNotasEntrada();
    // Tabs shown only with rows: cancelled electronic payments, conversion
    // (with destination titles), advance titles.
    void AbreCancelamentoPagFor();
    void AbreConversao();
    void AbreTitulosAdiantamento();
    // The title is a destination of a currency conversion.
    bool DestinoConversao() const;
    // "&Vencimentos": the due dates of the selected note; " &Anexos" (and a
    // double click on the notes): its attachments.
    virtual void b_VencimentosClick(QObject *Sender);
    virtual void b_AnexosNotaClick(QObject *Sender);
    // "Im&prime": the report "Histórico Pagamento".
    virtual void B_ImprimeHistoricoClick(QObject *Sender);

    // Payment instructions (U_Titulo_Pagar_Detalhe_Instrucoes.cpp). Reopens the
    // instructions (recomputing "Valor Carteira") and their totals.
    void AbreModalidades();
    // After the instructions opened: "Valor Carteira" = the net value less what
    // was paid outside instructions and what the instructions cover (rejected
    // ones freed); written to the title only when it was opened for change.
    void Q_Titulo_ModalidadeAfterOpen();
    // The title was opened for change (AtivaOuDesativa 1 and the update right).
    bool AbertoParaAlteracao() const;
    // "Ad&iciona", "&Modifica" and "Excl&ui" of the instruction tab (and its menu).
    virtual void b_adiciona_modalidadeClick(QObject *Sender);
    virtual void b_modifica_modalidadeClick(QObject *Sender);
    virtual void b_exclui_modalidadeClick(QObject *Sender);

    // Reopens the title's cost lines and their totals.
    void AbreCustos();
    // Reopens the totals: "A Distribuir" shows the title's value while it has no line.
    void AbreTotalCusto();
    // When the title's species must be fully distributed: the stored lines,
    // formatted to cents, must equal the title's value; else the message and
    // an abort of the caller.
    void Verifica_Rateio();
    // A note's title whose distribution belongs to the note (from
    // Data_Sistema_Custo_NE on): saves the title and has the server rebuild
    // its lines from the note, in one transaction.
    void GeraCustoTituloPagar();

    void Grava() override;
    void B_NovoClick(QObject *Sender) override;
    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    // Lookups (F3 in their edits): the chosen code goes to the record and the
    // field's exit rule runs.
    virtual void b_EmpresaClick(QObject *Sender);
    virtual void b_LocalClick(QObject *Sender);
    virtual void b_EspecieClick(QObject *Sender);
    virtual void b_FornecedorClick(QObject *Sender);
    virtual void b_ContratoClick(QObject *Sender);
    virtual void b_MatriculaClick(QObject *Sender);
    virtual void b_FavorecidoClick(QObject *Sender);
    virtual void b_BancoClick(QObject *Sender);
    virtual void b_MoedaClick(QObject *Sender);
    virtual void RG_OrigemClick(QObject *Sender);
    virtual void RG_OrigemChange(QObject *Sender);
    virtual void PageControl1Change(QObject *Sender);
    // "G&erar Parcelas": saves the title and opens the installment dialog;
    // afterwards the list and the editor show the last installment created.
    virtual void b_parcelaClick(QObject *Sender);

private:
    TF_Titulo_Pagar *lista() const;
    QVariant chaveTitulo() const;
    void LigaHistorico();
    void LigaModalidades();
    bool emEdicao() const;
    QString origem() const;
    void mostraTabNota(bool mostra);
    void mostraTab(QWidget *tab, bool mostra);
    bool consultaAlteraTitulo() const;
    void ligaSaidas();
    // Writes a lookup's choice into `campo` (nothing when cancelled) and runs `saida`.
    void escolhe(const QVariant &valor, const char *campo, const std::function<void()> &saida);
    void habilitaBotoesCusto(bool adiciona, bool modifica, bool exclui);
    // Saves the title (Gravar in the returns wizard's mode, else Grava) and puts it back in edit.
    void gravaIntermediario();
    bool valorAlterado() const;

    TF_Titulo_Pagar *m_lista = nullptr;
    bool m_academico = false;
};

// The library's title editor, created by the title list.
extern TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe;
