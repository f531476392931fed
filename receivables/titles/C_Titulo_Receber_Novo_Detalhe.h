/*
 * Holds the form's widgets and datasets as public pointers, so that code outside the class can
 * drive them by name. Two kinds of data meet here: the title row, which stays with the list and
 * comes in through the constructor, and the side queries declared below for the tabs. Most of
 * those queries are paired with a data source for bound controls; the ones without it offer
 * nothing to bind to here. The header and the "Documento" tab work on the same current row.
 */
#pragma once
// The visual class of the receivable title editor: the header (parties,
// accounts, collection kind, bank and account, origin, users, approval state)
// over the tabs of the title. Its controls bind to the title list's data source
// (the editor has no title query of its own); its logic is
// TF_Titulo_Receber_Novo_Detalhe (U_Titulo_Receber_Novo_Detalhe.h).
#include "framework/routines/EdicaoTitulos.h"
#include "framework/ui/U_DetailGrid2.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
// Forward declarations are enough because the class holds only pointers. A source file that
// touches a control includes that control's own header, as the instruction form's does.
class DataSource;
class Query;
class TDBDateEdit;
class TDBLookupComboBox;
class TDBEdit;
class TDBMemo;
class TCheckBox;
class TRadioGroup;
class TMemo;
class TDBText;
class TcxGrid;
class TcxGridTableView;
class UpdateSql;
class MenuItem;
} // namespace orvik
class QMenu;

// Every pointer except DS_Titulo_Receber starts null, so nothing may be used through the members
// until the form has been built.
class TCF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `titulos` is shared with the list, not copied: the form shows whatever row the list stands
    // on. It has to outlive the form.
    TCF_Titulo_Receber_Novo_Detalhe(QWidget *owner, orvik::DataSource *titulos);

    orvik::DataSource *DS_Titulo_Receber;   // the list's
    orvik::Query *Q_Parametros = nullptr;    // finance parameters of the title's company
    orvik::Query *Q_Documento = nullptr;     // the documents the title came from
    orvik::DataSource *DS_Documento = nullptr;
    orvik::Query *Q_Baixa = nullptr;         // receipt history
    orvik::DataSource *DS_Baixa = nullptr;
    orvik::Query *Q_ConfigOrvik = nullptr;   // currencies of the receipt summary
    orvik::Query *Q_Resumo = nullptr;        // what was received by currency
    orvik::Query *Q_Cotacao = nullptr;       // exchange figures of a new title
    orvik::Query *Q_OrigemSerasa = nullptr;  // credit bureau: the item's documents
    orvik::DataSource *DS_OrigemSerasa = nullptr;
    orvik::Query *Q_BoletoSerasa = nullptr;  // credit bureau: the boleto items (cached)
    orvik::DataSource *DS_BoletoSerasa = nullptr;
    orvik::UpdateSql *Upd_BoletoSerasa = nullptr;
    orvik::Query *Q_Conversao = nullptr;     // conversions that used or produced the title
    orvik::Query *Q_Origem = nullptr;        // their origin items (scratch key 50)
    orvik::DataSource *DS_Origem = nullptr;
    orvik::Query *Q_Destino = nullptr;       // the new titles of one conversion
    orvik::DataSource *DS_Destino = nullptr;
    orvik::Query *Q_HistCancelamentoBaixa = nullptr;   // cancelled settlements (follows the list's row)
    orvik::DataSource *DS_HistCancelamentoBaixa = nullptr;
    orvik::Query *Q_Comissao = nullptr;      // agents' commission rows (follows the list's row)
    orvik::DataSource *DS_Comissao = nullptr;
    orvik::Query *Q_Comissao_Transferida = nullptr;   // titles the commission went to
    orvik::Query *Q_IndiceLucroPerda = nullptr;        // indexes of "Lucros e Perdas"
    orvik::DataSource *DS_IndiceLucroPerda = nullptr;
    orvik::Query *Q_Bordero = nullptr;       // the negotiation batch of the title
    orvik::DataSource *DS_Bordero = nullptr;
    orvik::Query *qryTituloReceberBoleto = nullptr;  // boleto history
    orvik::DataSource *dsTituloReceberBoleto = nullptr;
    // Easily confused with QParametroVenda below: the names differ by an underscore and a plural,
    // and both have the same type, so the compiler does not catch a mix-up.
    orvik::Query *Q_ParametrosVenda = nullptr;       // sales parameters of the title's company
    orvik::Query *Q_Instrucao = nullptr;     // the title's collection instructions
    // The instruction windows take this kind of source in their constructors. Their controls name
    // the columns DATA, CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO and OBSERVACAO, so the
    // instruction query has to keep returning them.
    orvik::DataSource *DSQ_Instrucao_Titulo = nullptr;
    orvik::UpdateSql *Upd_Instrucao = nullptr;
    orvik::Query *Q_Observacao = nullptr;    // free observation rows
    orvik::DataSource *DS_Observacao = nullptr;
    orvik::Query *Q_Comentario = nullptr;    // collection follow-up comments
    orvik::DataSource *Ds_Comentario = nullptr;
    orvik::Query *QParametroVenda = nullptr; // who may delete comments

    orvik::SpeedButton *b_parcela = nullptr;
    orvik::SpeedButton *b_aprovacao = nullptr;

    // Header.
    QFrame *Panel_Cabecalho = nullptr;
    orvik::TDBText *DBText_Chave = nullptr;
    orvik::TDBEdit *DBEdit_Numero = nullptr;
    orvik::TDBEdit *DBEdit_Local = nullptr;
    orvik::SpeedButton *b_Local = nullptr;
    orvik::TDBText *DBText_Local = nullptr;
    orvik::TDBEdit *DBEdit_Empresa = nullptr;
    orvik::SpeedButton *b_Empresa = nullptr;
    orvik::TDBText *DBText_Empresa = nullptr;
    orvik::TDBEdit *DBEdit_Especie = nullptr;
    orvik::SpeedButton *b_Especie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    // Code fields come in threes: an edit for the code, a b_ button for the lookup and a DBText
    // for the name. The list's SQL gets such names from joins, and its insert and update store
    // only the codes.
    orvik::TDBEdit *DBEdit_Cliente = nullptr;
    orvik::SpeedButton *b_Cliente = nullptr;
    orvik::TDBText *DBText_Cliente = nullptr;
    QLabel *Label_CNPJ = nullptr;
    orvik::TDBEdit *DBEdit_Cedente = nullptr;
    orvik::SpeedButton *b_Cedente = nullptr;
    orvik::TDBText *DBText_Cedente = nullptr;
    orvik::TDBEdit *DBEdit_Emitente = nullptr;
    orvik::SpeedButton *b_Emitente = nullptr;
    orvik::TDBText *DBText_Emitente = nullptr;
    orvik::TDBEdit *DBEdit_Agente = nullptr;
    orvik::SpeedButton *b_Agente = nullptr;
    orvik::TDBText *DBText_Agente = nullptr;
    QLabel *Label_Empenho = nullptr;
    // The list's query uses an inner join for EMPENHO, as it does for the title kind, the company
    // and the local company. A title saved with one of these codes empty or unknown would drop out
    // of the list.
    orvik::TDBEdit *DBEdit_Empenho = nullptr;
    orvik::SpeedButton *b_Empenho = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    QLabel *Label_ObjetoCusto = nullptr;
    orvik::TDBEdit *DBEdit_ObjetoCusto = nullptr;
    orvik::SpeedButton *b_ObjetoCusto = nullptr;
    orvik::TDBText *DBText_ObjetoCusto = nullptr;
    orvik::TDBEdit *DBEdit_EspecieCobranca = nullptr;
    orvik::SpeedButton *b_EspecieCobranca = nullptr;
    orvik::TDBText *DBText_EspecieCobranca = nullptr;
    orvik::TDBEdit *DBEdit_Banco = nullptr;
    orvik::SpeedButton *b_Banco = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    QLabel *Label_ContaCorrente = nullptr;
    orvik::TDBEdit *DBEdit_ContaCorrente = nullptr;
    orvik::SpeedButton *b_ContaCorrente = nullptr;
    orvik::TDBText *DBText_ContaCorrente = nullptr;
    QFrame *pnlCorrespondente = nullptr;
    orvik::TDBEdit *DBEdit_BancoCorrespondente = nullptr;
    orvik::TDBText *DBText_BancoCorrespondente = nullptr;
    orvik::TDBEdit *DBEdit_ContaCorrespondente = nullptr;
    orvik::TDBText *DBText_ContaCorrespondente = nullptr;
    // ORIGEM has effects beyond this group. The list's insert stores MANUAL as 1 for 'D' and 0
    // otherwise, and 'F' makes the list use VALOR_CAMBIO_FATURAMENTO as the issue rate when that
    // is filled.
    orvik::TOrigemTituloRadioGroup *RG_Origem = nullptr;
    QLabel *Label_DocumentoOrigem = nullptr;
    orvik::TDBText *DBText_DocumentoOrigem = nullptr;
    QGroupBox *GB_Usuarios = nullptr;
    orvik::TDBText *DBText_UsuarioCriacao = nullptr;
    orvik::TDBText *DBText_DataCriacao = nullptr;
    QLabel *Label_Aprovacao = nullptr;
    // In the list's SQL, USUARIO_APROVA and DATA_APROVA are the creator and creation date when
    // SITUACAO_APROVACAO is null, empty for 'P', and the recorded approval for other states.
    orvik::TDBText *DBText_UsuarioAprova = nullptr;
    orvik::TDBText *DBText_DataAprova = nullptr;
    QFrame *pnlSituacaoAprovacao = nullptr;
    // The list's SQL words the state: 'P' is "Pendente", 'N' is "Aguardando Aprovação", 'R' is
    // "Reprovado", and everything else, null included, is "Aprovado".
    orvik::TDBText *DBText_SituacaoAprovacao = nullptr;

    // Tabs.
    QTabWidget *PageControl1 = nullptr;
    // To show or hide a page, go through PageControl1 and the page's index: in a QTabWidget,
    // hiding the page widget alone leaves its tab in the bar.
    QWidget *TS_Documento = nullptr;
    QWidget *TS_Instrucoes = nullptr;
    QWidget *TS_Boleto = nullptr;
    QWidget *TS_Negociacao = nullptr;
    QWidget *TS_HistoricoRecebimento = nullptr;
    QWidget *TS_Conversao = nullptr;
    QWidget *TS_Serasa = nullptr;
    QWidget *TS_LucrosPerdas = nullptr;
    QWidget *TS_Observacoes = nullptr;
    QWidget *TS_Comentarios = nullptr;
    QWidget *TS_Comissao = nullptr;
    QWidget *TS_CancelamentoBaixa = nullptr;

    // "Documento".
    QLabel *Label_Emissao = nullptr;
    orvik::TDBDateEdit *DBDate_Emissao = nullptr;
    orvik::TDBDateEdit *DBDate_VencimentoOriginal = nullptr;
    orvik::TDBDateEdit *DBDate_Vencimento = nullptr;
    orvik::TDBEdit *DBEdit_Valor = nullptr;
    QLabel *Label_Cifra1 = nullptr;
    // MULTA, MORA_DIARIA, DESCONTO and DESPESAS are stored as 0 when left empty, so after saving
    // an empty amount cannot be told from a zero.
    orvik::TDBEdit *DBEdit_Multa = nullptr;
    orvik::TDBEdit *DBEdit_MoraDiaria = nullptr;
    orvik::TDBEdit *DBEdit_Desconto = nullptr;
    orvik::TDBDateEdit *DBDate_Desconto = nullptr;
    // Display only. ABATIMENTO is written by the list's insert and not by its update.
    orvik::TDBText *DBText_Abatimento = nullptr;
    orvik::TDBEdit *DBEdit_Despesas = nullptr;
    orvik::TDBEdit *DBEdit_NumeroBanco = nullptr;
    orvik::TDBEdit *DBEdit_NossoNumeroCorrespondente = nullptr;
    orvik::TDBEdit *DBEdit_Moeda = nullptr;
    orvik::SpeedButton *b_Moeda = nullptr;
    orvik::TDBText *DBText_Moeda = nullptr;
    // In the list's SQL, VALOR_ATUALIZADO for a currency that is neither the national one nor one
    // of the two configured foreign ones is the unpaid balance at today's rate: 1000 with 400
    // settled, at 2.5, gives 1500. Other titles take the database package's figure.
    orvik::TDBText *DBText_ValorAtualizado = nullptr;
    QLabel *Label_Cifra2 = nullptr;
    QLabel *Label_CotacaoDia = nullptr;
    // COTACAO_DIA is ready-made text in the list's SQL: the day, a dash and the rate with five
    // decimals. A missing rate shows as 1.
    orvik::TDBText *DBText_CotacaoDia = nullptr;
    orvik::TDBText *DBText_CotacaoEmissao = nullptr;
    orvik::TDBText *DBText_DataBaixaPerda = nullptr;
    orvik::TDBEdit *DBEdit_NotaSaida = nullptr;
    orvik::TDBEdit *DBEdit_EspecieNota = nullptr;
    orvik::TDBEdit *DBEdit_SerieNota = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
    QGroupBox *pnlFechamentoCambio = nullptr;

    // "Instruções", "Observações" and "Comentários".
    orvik::SpeedButton *B_AdicionaInstrucao = nullptr;
    orvik::SpeedButton *B_ModificaInstrucao = nullptr;
    orvik::SpeedButton *B_ExcluiInstrucao = nullptr;
    orvik::TcxGrid *cxGridInstrucao = nullptr;
    orvik::TcxGridTableView *tvInstrucao = nullptr;
    QMenu *PopupMenuInstrucao = nullptr;
    orvik::MenuItem *AdicionaInstrucao1 = nullptr;
    orvik::MenuItem *ExcluiInstrucao1 = nullptr;
    orvik::SpeedButton *B_AdicionaObservacao = nullptr;
    orvik::SpeedButton *B_ModificaObservacao = nullptr;
    orvik::SpeedButton *B_ExcluiObservacao = nullptr;
    orvik::TcxGrid *cxGridObservacao = nullptr;
    orvik::TcxGridTableView *tvObservacao = nullptr;
    orvik::SpeedButton *B_AdicionaComentario = nullptr;
    orvik::SpeedButton *B_ModificaComentario = nullptr;
    orvik::SpeedButton *B_ExcluiComentario = nullptr;
    orvik::TcxGrid *cxGridComentario = nullptr;
    orvik::TcxGridTableView *tvComentario = nullptr;

    // "Boleto" and "Histórico Recebimento".
    orvik::SpeedButton *btnVisualizaBoleto = nullptr;   // "Visualiza"
    orvik::SpeedButton *btnEnviaBoleto = nullptr;       // "Envia"
    orvik::SpeedButton *btnNovoBoleto = nullptr;        // "Atualizar"
    orvik::SpeedButton *btnComplementarBoleto = nullptr;   // "Complementar"
    orvik::SpeedButton *btnSubstituirBoleto = nullptr;     // "Substituir"
    orvik::TcxGrid *cxGridBoleto = nullptr;
    orvik::TcxGridTableView *tvBoleto = nullptr;
    orvik::TcxGrid *cxGridBaixa = nullptr;
    // "Conversão", "Hist. Cancelamento Baixa", "Lucros e Perdas".
    orvik::TcxGrid *cxGridOrigem = nullptr;
    orvik::TcxGridTableView *tvOrigem = nullptr;
    orvik::TcxGrid *cxGridDestino = nullptr;
    orvik::TcxGridTableView *tvDestino = nullptr;
    orvik::TcxGrid *cxGridHistCancelamento = nullptr;
    orvik::TcxGridTableView *tvHistCancelamento = nullptr;
    // These three values are saved with the title. Once VALOR_LUCRO_PERDA is not zero and its
    // index differs from the title's own, the list takes the converted value from
    // VALOR_TITULO_LUCRO_PERDA instead of VALOR.
    orvik::TDBDateEdit *DBDate_LucroPerda = nullptr;
    orvik::TDBLookupComboBox *DBLookup_IndiceLucroPerda = nullptr;
    orvik::TDBEdit *DBEdit_ValorLucroPerda = nullptr;
    // "Negociação".
    orvik::TDBText *DBText_Bordero = nullptr;
    orvik::TRadioGroup *rdgNegociacao = nullptr;   // "Banco" / "Factoring"
    orvik::TDBText *DBText_BancoBordero = nullptr;
    orvik::TDBText *DBText_DataBordero = nullptr;
    orvik::TDBText *DBText_ContaBordero = nullptr;
    orvik::TDBText *DBText_Factoring = nullptr;
    orvik::TDBText *DBText_Carteira = nullptr;
    orvik::TDBText *DBText_ProdutoFinanceiro = nullptr;
    orvik::TDBText *DBText_CustoRegistro = nullptr;
    orvik::TDBText *DBText_Recompra = nullptr;
    orvik::TDBText *DBText_OutrasTaxas = nullptr;
    orvik::TDBText *DBText_TaxaBordero = nullptr;
    orvik::TDBText *DBText_QtdTitulos = nullptr;
    orvik::TDBText *DBText_BrutoBordero = nullptr;
    orvik::TDBText *DBText_JurosBordero = nullptr;
    orvik::TDBText *DBText_TarifaBordero = nullptr;
    orvik::TDBText *DBText_LiquidoBordero = nullptr;
    orvik::TCheckBox *cbRetornadoCarteira = nullptr;
    // "Comissão".
    QGroupBox *Panel_ComissaoTransferida = nullptr;
    // A plain memo without data binding: its text changes only when code sets it.
    orvik::TMemo *Memo_ComissaoTransferida = nullptr;
    orvik::TcxGrid *cxGridComissao = nullptr;
    orvik::TcxGridTableView *tvComissao = nullptr;
    // "Serasa/PEFIN".
    orvik::SpeedButton *btnVisualizaSerasa = nullptr;   // "Visualiza"
    orvik::TcxGrid *cxGridOrigemSerasa = nullptr;
    orvik::TcxGridTableView *tvOrigemSerasa = nullptr;
    orvik::TcxGrid *cxGridBoletoSerasa = nullptr;
    orvik::TcxGridTableView *tvBoletoSerasa = nullptr;
    // The receipt summary by currency.
    QFrame *Panel_Resumo = nullptr;
    // The summary uses plain labels, so its figures do not follow a dataset. Code has to set them
    // again whenever the title or its receipts change.
    QLabel *Label_MoedaNacional = nullptr;
    QLabel *Label_MoedaEstrangeira = nullptr;
    QLabel *Label_LiquidadoN = nullptr;
    QLabel *Label_ValorLiquidadoN = nullptr;
    QLabel *Label_ValorLiquidadoDolar = nullptr;
    QLabel *Label_Liquidado1 = nullptr;
    QLabel *Label_ValorLiquidado1 = nullptr;
    QLabel *Label_Liquidado2 = nullptr;
    QLabel *Label_ValorLiquidado2 = nullptr;
    QLabel *Label_EmAberto = nullptr;
    QLabel *Label_ValorEmAberto = nullptr;
    QLabel *Label_ValorEmAbertoE = nullptr;
    orvik::TcxGridTableView *tvBaixa = nullptr;
    orvik::TDBDateEdit *DBDate_FechamentoCambio = nullptr;
    orvik::TDBEdit *DBEdit_ValorFechamentoCambio = nullptr;
};
