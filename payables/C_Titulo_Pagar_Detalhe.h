/*
 * Declares the widgets, queries and data sources of the title editor as public pointers that start
 * null and are filled while the form is built. Data goes from a query through its data source to
 * the bound grid, edit or text. Amounts held in plain QLabel members have no binding and show a
 * new value only when code writes it. The title row comes in through the data source given to the
 * constructor, while the lists in the tabs have queries of their own. Build order matters: the
 * title source, the queries and the tab pages must exist before the controls bound to them or
 * placed on them.
 */
#pragma once
// The visual class of the payable title editor: the header panel (origin,
// collection place, company, species, number, supplier, contract or academic
// registration, issue date) over the tabs of the title. Its controls are
// bound to the title list's data source (the editor has no title query of
// its own); its logic is TF_Titulo_Pagar_Detalhe (U_Titulo_Pagar_Detalhe.h).
#include "framework/db/DataSource.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/ui/U_DetailGrid2.h"

#include <functional>

// These types appear below just as pointers, so a declaration is enough here. A source file that
// creates them, calls them or downcasts to them needs the real header: the static_cast from
// QWidget * to QLabel * in the payment summary would not compile on an incomplete type.
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace orvik {
class DataSource;
class FormKit;
class MenuItem;
class TEdit;
class Query;
class TcxGrid;
class TcxGridTableView;
class UpdateSql;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

// The controls are public members, so the logic class and any other holder of the form can reach
// them directly. Check a pointer's place in the build order before using it during construction,
// since all of them are null until their tab is built.
class TCF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `titulos`: the data source of the list's title query.
    explicit TCF_Titulo_Pagar_Detalhe(QWidget *owner, orvik::DataSource *titulos);

    // Must be set before MontaAbasHistorico runs: the payment summary binds its texts to this
    // pointer's value at that moment, so a later assignment would not reach them.
    orvik::DataSource *DS_TituloPagar = nullptr;

    // Cost lines of the title (cached) and their totals.
    orvik::Query *Q_Custo_Titulo_Pagar = nullptr;
    // The cost-line dialog takes a source of cost lines and one of totals and keeps no copy of the
    // row. It edits whichever row is current here, so moving the cursor while the dialog is open
    // would change what it edits.
    orvik::DataSource *DS_Custo_Titulo_Pagar = nullptr;
    // The cached lists (costs, payment instructions, occurrences, attachments) come as a trio of
    // query, source and UpdateSql. The lists that are just read, such as the payment history, have
    // no UpdateSql member.
    orvik::UpdateSql *UPD_Custo_Titulo_Pagar = nullptr;
    // The cost-line dialog shows this query's VALOR_DISTRIBUIDO, so the column has to keep that
    // name.
    orvik::Query *Q_Total_Custo = nullptr;
    orvik::DataSource *DS_Total_Custo = nullptr;

    orvik::SpeedButton *b_parcela = nullptr;

    // Header.
    QFrame *Panel_Cabecalho = nullptr;
    orvik::TOrigemTituloRadioGroup *RG_Origem = nullptr;
    orvik::TDBEdit *DBEdit_Local = nullptr;
    orvik::SpeedButton *b_Local = nullptr;
    orvik::TDBText *DBText_Local = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;            // company
    orvik::SpeedButton *b_Empresa = nullptr;
    orvik::TDBText *DBText_Empresa = nullptr;
    orvik::TDBEdit *DBEdit_Especie = nullptr;
    orvik::SpeedButton *b_Especie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *DBEdit_Numero = nullptr;
    QLabel *Label_Emissao = nullptr;
    orvik::TDBDateEdit *DBDate_Emissao = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;            // supplier
    orvik::SpeedButton *b_Fornecedor = nullptr;
    orvik::TDBText *DBText_Fornecedor = nullptr;
    QLabel *Label_Contrato = nullptr;
    orvik::TDBEdit *DBEdit_Contrato = nullptr;
    orvik::SpeedButton *b_Contrato = nullptr;
    QLabel *Label_Documento = nullptr;
    orvik::TDBEdit *DBEdit_Documento = nullptr;
    orvik::SpeedButton *b_Matricula = nullptr;

    // Holds the TS_ pages below. Five of them (payment history, notes, PagFor cancellations,
    // conversion, advance titles) are filled by MontaAbasHistorico, which installs a layout on
    // each; they must exist and have no layout when it is called.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Documento = nullptr;
    QWidget *TS_Distribuicao = nullptr;
    QWidget *TS_Favorecido = nullptr;
    QWidget *TS_Modalidade = nullptr;
    QWidget *TS_HistoricoPagamento = nullptr;
    QWidget *TS_Ocorrencias = nullptr;
    QWidget *TS_Anexos = nullptr;
    QWidget *TS_NotaEntrada = nullptr;
    QWidget *TS_CancelamentoPagFor = nullptr;
    QWidget *TS_Conversao = nullptr;
    QWidget *TS_TitulosAdiantamento = nullptr;
    // Not one of the pages MontaAbasHistorico fills, although it too shows history.
    QWidget *TS_CancelamentoBaixa = nullptr;

    // "Documento": dates, currency, value, charges, discount, bank.
    orvik::TDBDateEdit *DBDate_VencimentoOriginal = nullptr;
    orvik::TDBDateEdit *DBDate_Vencimento = nullptr;
    orvik::TDBEdit *DBEdit_Moeda = nullptr;
    orvik::SpeedButton *b_Moeda = nullptr;
    orvik::TDBText *DBText_Moeda = nullptr;
    QLabel *Label_CotacaoDia = nullptr;
    orvik::TDBText *DBText_CotacaoDia = nullptr;
    orvik::TDBEdit *DBEdit7 = nullptr;            // value
    orvik::TDBEdit *DBEdit_JurosMulta = nullptr;
    orvik::TDBEdit *DBEdit_Multa = nullptr;
    orvik::TDBEdit *DBEdit_JurosMora = nullptr;
    orvik::TDBEdit *DBEdit_MoraDiaria = nullptr;
    orvik::TDBEdit *DBEdit_ValorJuros = nullptr;
    orvik::TDBEdit *DBEdit_DescontoDiario = nullptr;
    orvik::TDBEdit *DBEdit_Despesas = nullptr;
    orvik::TDBEdit *DBEdit_TaxaBoleto = nullptr;
    orvik::TDBEdit *DBEdit_Desconto = nullptr;
    orvik::TDBComboBox *DBCombo_TipoDesconto = nullptr;
    orvik::TDBDateEdit *DBDate_Desconto = nullptr;
    orvik::TDBText *DBText_Abatimento = nullptr;
    orvik::TDBText *DBText_ValorLiquido = nullptr;
    orvik::TDBEdit *DBEdit_Banco = nullptr;
    orvik::SpeedButton *b_Banco = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit_NumeroBanco = nullptr;
    QGroupBox *GB_Usuarios = nullptr;
    orvik::TDBText *DBText_UsuarioCriacao = nullptr;
    orvik::TDBText *DBText_UsuarioVisto = nullptr;
    orvik::TDBText *DBText_DataVisto = nullptr;
    orvik::TDBText *DBText_UsuarioAprovacao = nullptr;
    orvik::TDBText *DBText_DataAprovacao = nullptr;
    orvik::TDBText *DBText_UsuarioRedirecionamento = nullptr;
    orvik::TDBText *DBText_DataRedirecionamento = nullptr;
    QGroupBox *GB_FechamentoCambio = nullptr;
    orvik::TDBDateEdit *DBDate_FechamentoCambio = nullptr;
    orvik::TDBEdit *DBEdit_ValorFechamentoCambio = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TS_Observacao = nullptr;
    QWidget *TS_ObservacaoPagFor = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
    orvik::TDBMemo *DBMemo_ObservacaoPagFor = nullptr;

    // "Distribuição Financeira".
    orvik::TDBText *DBText_ValorTitulo = nullptr;
    orvik::TDBText *DBText_Distribuido = nullptr;
    // A plain label beside two bound texts: what remains to distribute is not read from a column,
    // so code must rewrite it whenever the title value or the cost lines change.
    QLabel *Label_ValorADistribuir = nullptr;
    orvik::TcxGrid *cxGrid_Custo = nullptr;
    orvik::TcxGridTableView *TV_Custo = nullptr;
    orvik::SpeedButton *b_adiciona = nullptr;
    orvik::SpeedButton *b_modifica = nullptr;
    orvik::SpeedButton *b_exclui = nullptr;
    // The grid's menu is the base's PopupMenu2 (Adiciona1, Modifica1, Exclui1).
    // Distribution table (unified chart of accounts only).
    QFrame *Panel_TabelaRateio = nullptr;
    // A TEdit, not a TDBEdit: the table typed here is bound to no column of the title. Its
    // description in Label_TabelaRateio is likewise a plain label that code has to fill.
    orvik::TEdit *Edit_TabelaRateio = nullptr;
    orvik::SpeedButton *b_TabelaRateio = nullptr;
    QLabel *Label_TabelaRateio = nullptr;
    orvik::SpeedButton *b_AplicaTabela = nullptr;

    // "Modalidade Pagamento": the title's payment instructions (cached), their
    // totals and "Valor Carteira".
    orvik::Query *Q_Titulo_Modalidade = nullptr;
    orvik::DataSource *DS_Titulo_Modalidade = nullptr;
    orvik::UpdateSql *UPD_Titulo_Modalidade = nullptr;
    orvik::Query *Q_Total_Modalidade = nullptr;
    orvik::DataSource *DS_Total_Modalidade = nullptr;
    // Unbound, so it does not follow changes to the payment instructions or their totals by
    // itself.
    QLabel *Label_ValorCarteira = nullptr;
    orvik::TcxGrid *cxGrid_Modalidade = nullptr;
    orvik::TcxGridTableView *TV_Modalidade = nullptr;
    orvik::SpeedButton *b_adiciona_modalidade = nullptr;
    orvik::SpeedButton *b_modifica_modalidade = nullptr;
    orvik::SpeedButton *b_exclui_modalidade = nullptr;
    QMenu *PopupMenu_Modalidade = nullptr;
    // The digit at the end of a menu item's name tells its list: 1 is the cost grid (the base's
    // menu), 2 the occurrences, 3 the attachments and 4 the payment instructions. Keep it in step
    // when connecting handlers, since the words before it repeat.
    orvik::MenuItem *Adiciona4 = nullptr;
    orvik::MenuItem *Modifica4 = nullptr;
    orvik::MenuItem *Exclui4 = nullptr;

    // "Ocorrências" (cached) and "Hist. Cancelamento Baixa".
    orvik::Query *Q_HistoricoOcorrencia = nullptr;
    orvik::DataSource *DS_HistoricoOcorrencia = nullptr;
    orvik::UpdateSql *UPD_HistoricoOcorrencia = nullptr;
    orvik::TcxGrid *cxGrid_Ocorrencia = nullptr;
    orvik::TcxGridTableView *TV_Ocorrencia = nullptr;
    orvik::SpeedButton *b_add_ocorrencia = nullptr;
    orvik::SpeedButton *b_del_ocorrencia = nullptr;
    QMenu *PopupMenu_Ocorrencia = nullptr;
    // Occurrences have an item to add and one to delete but none to modify, so there is no
    // Modifica2.
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    // "Anexos" (cached; the files' bytes are not read).
    orvik::Query *Q_TituloPagarAnexos = nullptr;
    // Source for the attachment dialog, which binds NOME_ARQUIVO and DESCRICAO of its current row.
    orvik::DataSource *DS_TituloPagarAnexos = nullptr;
    orvik::UpdateSql *UPD_TituloPagarAnexos = nullptr;
    orvik::TcxGrid *cxGrid_Anexos = nullptr;
    orvik::TcxGridTableView *TV_Anexos = nullptr;
    orvik::SpeedButton *B_AdicionaAnexos = nullptr;
    orvik::SpeedButton *B_ModificaAnexos = nullptr;
    orvik::SpeedButton *B_ExcluiAnexos = nullptr;
    QMenu *PopupMenu_Anexos = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Modifica3 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;
    // This query and its grid belong to the cancelled settlements, not to the attachments declared
    // just above. There is no UpdateSql for it, so it is a list to read.
    orvik::Query *Q_HistoricoCancelamento = nullptr;
    orvik::DataSource *DS_HistoricoCancelamento = nullptr;
    orvik::TcxGrid *cxGrid_Cancelamento = nullptr;
    orvik::TcxGridTableView *TV_Cancelamento = nullptr;

    // "Nota Entrada" ("Compensação" for an advance): the title's notes, the
    // compensation totals and the titles paid with the advance.
    orvik::Query *Q_NotaEntrada = nullptr;
    orvik::DataSource *DS_NotaEntrada = nullptr;
    // Feeds the four totals of Panel_Compensacao. Its fields are declared while the form is built,
    // because the bound texts take their number format from the fields.
    orvik::Query *Q_Compensacao = nullptr;
    orvik::DataSource *DS_Compensacao = nullptr;
    orvik::Query *Q_TipoBaixa = nullptr;
    orvik::DataSource *DS_TipoBaixa = nullptr;
    QFrame *Panel_Compensacao = nullptr;
    orvik::TDBText *DBText_ValorAdiantamento = nullptr;
    orvik::TDBText *DBText_Compensado = nullptr;
    orvik::TDBText *DBText_Ressarcido = nullptr;
    orvik::TDBText *DBText_Saldo = nullptr;
    QGroupBox *GB_NotaEntrada = nullptr;
    orvik::TcxGrid *cxGrid_NotaEntrada = nullptr;
    orvik::TcxGridTableView *TV_NotaEntrada = nullptr;
    // The button and the menu item Vencimentos1 carry the same caption; a change to what one
    // offers should be made to the other as well.
    orvik::SpeedButton *b_Vencimentos = nullptr;
    orvik::SpeedButton *b_AnexosNota = nullptr;
    QMenu *PopupMenu_Nota = nullptr;
    orvik::MenuItem *Vencimentos1 = nullptr;
    QGroupBox *GB_TipoBaixa = nullptr;
    orvik::TcxGrid *cxGrid_TipoBaixa = nullptr;
    orvik::TcxGridTableView *TV_TipoBaixa = nullptr;

    // "Histórico Pagamento": payments and reversals, the summary by currency.
    orvik::Query *Q_Baixa = nullptr;
    orvik::DataSource *DS_Baixa = nullptr;
    // Has no data source on purpose of its use: its totals are read by code and written to labels,
    // so opening it again does not refresh the screen by itself.
    orvik::Query *Q_ResumoBaixa = nullptr;
    orvik::TcxGrid *cxGrid_Baixa = nullptr;
    orvik::TcxGridTableView *TV_Baixa = nullptr;
    orvik::SpeedButton *B_ImprimeHistorico = nullptr;
    QMenu *PopupMenu_Historico = nullptr;
    orvik::MenuItem *Imprime1 = nullptr;
    QGroupBox *GB_Legenda = nullptr;
    QLabel *Label_Liquidacao = nullptr;
    QLabel *Label_Estorno = nullptr;
    // Summary panels, left to right: legend, national, quotation, foreign.
    QFrame *Panel_Resumo = nullptr;
    // The four panels each hold six lines that are matched by position. To hide a line, hide the
    // one at the same position in every visible panel, or the lines below it stop facing each
    // other.
    QFrame *Panel_Legenda = nullptr;
    QFrame *Panel_Nacional = nullptr;
    QFrame *Panel_Cotacao = nullptr;
    QFrame *Panel_Estrangeira = nullptr;
    // The national and foreign headings are created without text and have to be filled from the
    // title's currencies. The quotation heading has a fixed caption.
    QLabel *Label_MoedaNacional = nullptr;
    QLabel *Label_MoedaCotacao = nullptr;
    QLabel *Label_MoedaEstrangeira = nullptr;
    // Lines of the legend: "Original", "Atualizado", the three "Liquidado", "Em Aberto".
    QLabel *Label_Original = nullptr;
    QLabel *Label_Atualizado = nullptr;
    QLabel *Label_LiquidadoN = nullptr;
    QLabel *Label_Liquidado1 = nullptr;
    QLabel *Label_Liquidado2 = nullptr;
    QLabel *Label_EmAberto = nullptr;
    orvik::TDBText *DBText_OriginalN = nullptr;
    orvik::TDBText *DBText_AtualizadoN = nullptr;
    // These four are labels, not bound texts, because they show totals of the payment history and
    // not columns of the title row. They keep the previous title's amounts until code writes new
    // ones.
    QLabel *Label_ValorLiquidadoN = nullptr;
    QLabel *Label_ValorLiquidado1 = nullptr;
    QLabel *Label_ValorLiquidado2 = nullptr;
    QLabel *Label_ValorEmAberto = nullptr;
    orvik::TDBText *DBText_OriginalC = nullptr;
    orvik::TDBText *DBText_AtualizadoC = nullptr;
    // Lines without text that keep the quotation panel at six lines, level with the three
    // "Liquidado" lines of its neighbours.
    QLabel *Label_VazioC1 = nullptr;
    QLabel *Label_VazioC2 = nullptr;
    QLabel *Label_VazioC3 = nullptr;
    orvik::TDBText *DBText_EmAbertoC = nullptr;
    orvik::TDBText *DBText_OriginalE = nullptr;
    orvik::TDBText *DBText_AtualizadoE = nullptr;
    // This text and the next two are bound to the same title column, so whichever of them is
    // visible shows the same amount.
    orvik::TDBText *DBText_LiquidadoNE = nullptr;
    orvik::TDBText *DBText_Liquidado1E = nullptr;
    orvik::TDBText *DBText_Liquidado2E = nullptr;
    orvik::TDBText *DBText_EmAbertoE = nullptr;

    // "Histórico Cancelamento PagFor".
    orvik::Query *Q_CancelamentoPagFor = nullptr;
    orvik::DataSource *DS_CancelamentoPagFor = nullptr;
    orvik::TcxGrid *cxGrid_CancelamentoPagFor = nullptr;
    orvik::TcxGridTableView *TV_CancelamentoPagFor = nullptr;

    // "Conversão": the conversion and its origin and destination titles.
    orvik::Query *Q_Conversao = nullptr;
    orvik::DataSource *DS_Conversao = nullptr;
    // The origin and destination queries feed grids built by one routine, so both must return the
    // same column names.
    orvik::Query *Q_ConversaoOrigem = nullptr;
    orvik::DataSource *DS_ConversaoOrigem = nullptr;
    orvik::Query *Q_ConversaoDestino = nullptr;
    orvik::DataSource *DS_ConversaoDestino = nullptr;
    orvik::TDBText *DBText_Conversao = nullptr;
    orvik::TDBText *DBText_DataConversao = nullptr;
    orvik::TDBText *DBText_ValorConversao = nullptr;
    orvik::TcxGrid *cxGrid_ConversaoOrigem = nullptr;
    orvik::TcxGridTableView *TV_ConversaoOrigem = nullptr;
    orvik::TcxGrid *cxGrid_ConversaoDestino = nullptr;
    orvik::TcxGridTableView *TV_ConversaoDestino = nullptr;

    // "Títulos de Adiantamento".
    orvik::Query *Q_TitulosAdiantamento = nullptr;
    // Its VALOR_PAGO column carries the footer sum of the tab; no separate query totals it.
    orvik::DataSource *DS_TitulosAdiantamento = nullptr;
    orvik::TcxGrid *cxGrid_TitulosAdiantamento = nullptr;
    orvik::TcxGridTableView *TV_TitulosAdiantamento = nullptr;

    // "Favorecido".
    orvik::TDBEdit *DBEdit_Favorecido = nullptr;
    orvik::SpeedButton *b_Favorecido = nullptr;
    orvik::TDBText *DBText_Favorecido = nullptr;
    QLabel *Label_DocumentoFavorecido = nullptr;
    orvik::TDBEdit *DBEdit_CgcFavorecido = nullptr;
    orvik::TDBText *DBText_BancoFavorecido = nullptr;
    orvik::TDBText *DBText_AgenciaFavorecido = nullptr;
    orvik::TDBText *DBText_ContaFavorecido = nullptr;

private:
    // The tabs of what happened around the title (C_Titulo_Pagar_Detalhe_Historico.cpp).
    void MontaAbasHistorico(const orvik::FormKit &kit);
};
