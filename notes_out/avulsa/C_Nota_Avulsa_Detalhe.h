/*
 * Declares a window class that keeps the controls, queries and data sources of the note editor as
 * public pointers, so code outside the class can reach them directly. The note itself is edited
 * through the list's data source, while items, titles, taxes, divergences, referenced documents
 * and containers have a query, a data source and a grid of their own. The pointers start null and
 * have to be assigned before first use. Apart from the constructor, no behaviour is declared here.
 */
#pragma once
// The standalone outgoing note's editor over the list's note record: the
// header (category, numbering, customer, property, order, key, activity) above
// the tabs "Corpo da Nota" (values, payment, observations, the referenced-note
// and fiscal-coupon panels), "Transportador/Volumes", "Itens", "Títulos",
// "Tributação", "Divergências", "Documentos Referenciados" and "Container".
#include "framework/ui/U_DetailGrid2.h"

// Pointers need only these declarations; a source file that calls a member of one of these classes
// has to include its full header.
class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
// Query, SpeedButton and MenuItem are not listed because they already arrive with U_DetailGrid2.h.
class DataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TcxDBDateEdit;
class UpdateSql;
}

// Inherits the framework's record editing, with NovoRegistro, AlteraRegistro and ExcluiRegistro as
// its operations. Q_OBJECT means the header must go through Qt's moc step, or the class fails to
// link.
class TCF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `owner` is the standalone-note list, whose note record the fields edit.
    explicit TCF_Nota_Avulsa_Detalhe(QWidget *owner);

    // Borrowed, not owned: it has to outlive its use here, and an edit made through it changes the
    // same record the list shows.
    orvik::DataSource *DS_Nota_Saida = nullptr;   // the list's
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_UF = nullptr;
    orvik::Query *Q_ModalidadeFrete = nullptr;
    orvik::DataSource *DS_ModalidadeFrete = nullptr;
    // Handed to the item form as `itens`, so that form adds, changes and deletes rows in this very
    // query and not in a copy. It is the one detail query here with an UpdateSql beside it.
    orvik::Query *Q_Item_Servico = nullptr;
    orvik::UpdateSql *Upd_Item_Servico = nullptr;
    orvik::DataSource *DS_Item_Servico = nullptr;
    orvik::Query *Q_Titulo_Receber = nullptr;
    orvik::DataSource *DS_Titulo_Receber = nullptr;
    // Separate from Q_Titulo_Receber, which feeds the titles' data source; this query has no data
    // source among the members. Q_Gera_Tributacao stands in the same relation to Q_Tributacao.
    orvik::Query *Q_Gera_Titulo = nullptr;
    orvik::Query *Q_Tributacao = nullptr;
    orvik::DataSource *DS_Tributacao = nullptr;
    orvik::Query *Q_Gera_Tributacao = nullptr;
    orvik::Query *Q_Divergencias = nullptr;
    orvik::DataSource *DS_Divergencias = nullptr;
    orvik::Query *Q_NotaSaidaDocumentos = nullptr;
    orvik::DataSource *DS_NotaSaidaDocumentos = nullptr;
    orvik::Query *Q_Container = nullptr;
    orvik::DataSource *DS_Container = nullptr;

    // Toolbar: close / reopen and cancel.
    orvik::SpeedButton *b_conferir_nota = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;
    orvik::MenuItem *Fechar1 = nullptr;

    // Header panel.
    QFrame *Panel_Cabecalho = nullptr;
    // A numbered name gives no hint of its column, so the trailing comment carries it; keep the
    // two in step when the binding changes.
    orvik::TDBEdit *DBEdit17 = nullptr;   // SEQUENCIAL_CATEGORIA_PEDIDO
    orvik::SpeedButton *B_Categoria = nullptr;
    orvik::TDBText *DBText_Categoria = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE = nullptr;
    orvik::TDBEdit *DBEdit5 = nullptr;    // SERIE
    orvik::TDBEdit *DBEdit2 = nullptr;    // NOTA_SAIDA
    QLabel *Label_a = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_COMPLEMENTO = nullptr;
    orvik::TDBCheckBox *DBCheck_NOTA_MANUAL = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_CLIENTE = nullptr;
    orvik::SpeedButton *B_Cliente = nullptr;
    orvik::TDBText *DBText_Cliente = nullptr;
    orvik::TDBText *DBText_UF_Cliente = nullptr;
    // Kept as a member so that the caption can be changed or hidden together with its field after
    // the window is built.
    QLabel *Label_Propriedade = nullptr;
    orvik::TDBEdit *DBEdit13 = nullptr;   // ID_PROPRIEDADE_RURAL
    orvik::SpeedButton *B_Propriedade = nullptr;
    orvik::TDBText *DBText_Propriedade = nullptr;
    QLabel *Label_Pedido = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_PEDIDO = nullptr;
    orvik::SpeedButton *B_Pedido = nullptr;
    orvik::TDBText *DBText_EmissaoPedido = nullptr;
    orvik::TDBEdit *DBEdit_CHAVE_ACESSO_NFE = nullptr;
    // A frame of its own lets the activity code, button and text be shown or hidden in one call,
    // as Qt hides child widgets with their parent.
    QFrame *PainelAtividade = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_ATIVIDADE_SERVICO = nullptr;
    orvik::SpeedButton *B_Atividade = nullptr;
    orvik::TDBText *DBText_Atividade = nullptr;

    // Address the pages by the pointers below and not by index: removing a tab shifts the indexes
    // after it. QTabWidget does not delete a removed page, so its pointer stays valid and the page
    // can be inserted again.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;   // "Corpo da Nota"
    QWidget *TabSheet2 = nullptr;   // "Transportador/Volumes"
    QWidget *TabSheetItens = nullptr;
    QWidget *TabSheetTitulos = nullptr;
    QWidget *TabSheetTributacao = nullptr;
    QWidget *TabSheetDivergencias = nullptr;
    QWidget *TabSheetDocumentos = nullptr;
    QWidget *TabSheetContainer = nullptr;

    // "Corpo da Nota".
    orvik::TDBEdit *DBEdit_CODIGO_INDICE = nullptr;
    orvik::SpeedButton *B_Indice = nullptr;
    orvik::TDBText *DBText_Indice = nullptr;
    orvik::TcxDBDateEdit *DBEdit_DATA_SAIDA = nullptr;
    orvik::TcxDBDateEdit *DBEdit_DATA_EMISSAO = nullptr;
    // This total matters beyond the header: the item form receives it before every opening and
    // divides by it to find an item's share of the accessory expenses. A stale figure would
    // distort that share.
    orvik::TDBEdit *DBEdit_TOTAL_PRODUTOS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_TOTAL = nullptr;
    orvik::TDBEdit *DBEdit_FRETE = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_IPI = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_CONDICAO_PAGAMENTO = nullptr;
    orvik::SpeedButton *B_CondicaoPagamento = nullptr;
    orvik::TDBText *DBText_CondicaoPagamento = nullptr;
    orvik::TDBEdit *DBEdit_ID_ESPECIE_COBRANCA = nullptr;
    orvik::SpeedButton *B_EspecieCobranca = nullptr;
    orvik::TDBText *DBText_EspecieCobranca = nullptr;
    QLabel *Label_Selo = nullptr;
    orvik::TDBEdit *DBEdit_SELO_FISCAL = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_FRETE = nullptr;
    orvik::TDBEdit *DBEdit_DESPESAS_ACESSORIAS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_ST = nullptr;
    QLabel *Label_Desconto = nullptr;
    orvik::TDBEdit *DBEdit_DESCONTO_VALOR = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr;    // OBSERVACOES_CORPO
    orvik::TDBMemo *DBMemo2 = nullptr;    // OBSERVACOES_ADICIONAIS

    QGroupBox *PainelNotaReferencia = nullptr;
    // Species, series and number together point to the other note, mirroring DBEdit_ESPECIE,
    // DBEdit5 and DBEdit2, which hold this note's own numbering.
    orvik::TDBEdit *DBEdit_ESPECIE_REFERENCIADA = nullptr;
    orvik::TDBEdit *DBEdit_SERIE_REFERENCIADA = nullptr;
    orvik::TDBEdit *DBEdtNotaRef = nullptr;   // NUMERO_NOTA_REFERENCIADA
    orvik::SpeedButton *B_NotaReferencia = nullptr;
    orvik::TDBText *DBText_EmissaoReferenciada = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    orvik::TDBRadioGroup *DBRadio_FINALIDADE_EMISSAO = nullptr;
    QGroupBox *PainelCupomFiscal = nullptr;
    orvik::TDBEdit *DBEdit26 = nullptr;   // CODIGO_PDV
    orvik::SpeedButton *B_PDV = nullptr;
    orvik::TDBText *DBText_PDV = nullptr;
    orvik::TDBEdit *DBEdit25 = nullptr;   // NUMERO_CUPOM_FISCAL
    orvik::SpeedButton *B_Cupom = nullptr;
    orvik::TcxDBDateEdit *cxDBDateEdit1 = nullptr;   // DATA_EMISSAO_CUPOM_FISCAL

    // "Transportador/Volumes".
    orvik::TDBEdit *DBEdit_SEQUENCIAL_TRANSPORTADORA = nullptr;
    orvik::SpeedButton *B_Transportadora = nullptr;
    orvik::TDBText *DBText_Transportadora = nullptr;
    // A lookup combo works with two sources, one for the field it stores and one for the rows it
    // offers. The offered rows must be loaded before a stored code can appear as text.
    orvik::TDBLookupComboBox *DBLookup_TIPO_FRETE = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_ID_PESAGEM = nullptr;
    orvik::SpeedButton *B_Pesagem = nullptr;
    orvik::TDBEdit *DBEdit_PESO_LIQUIDO = nullptr;
    orvik::TDBEdit *DBEdit_PESO_BRUTO = nullptr;
    orvik::TDBEdit *DBEdit_PLACA_VEICULO = nullptr;
    orvik::TDBEdit *DBEdit_UF_PLACA = nullptr;
    QGroupBox *pnlEmbarque = nullptr;
    orvik::TDBEdit *DBEdit_SEQUENCIAL_PORTO = nullptr;
    orvik::SpeedButton *B_Porto = nullptr;
    orvik::TDBText *DBText_Porto = nullptr;

    // Detail tabs.
    orvik::TDBGrid *DBGrid_Itens = nullptr;
    orvik::SpeedButton *B_AdicionaItem = nullptr;
    orvik::SpeedButton *B_ModificaItem = nullptr;
    orvik::SpeedButton *B_ExcluiItem = nullptr;
    orvik::TDBGrid *DBGrid_Titulos = nullptr;
    orvik::SpeedButton *B_AdicionaTitulo = nullptr;
    orvik::SpeedButton *B_ModificaTitulo = nullptr;
    orvik::SpeedButton *B_ExcluiTitulo = nullptr;
    orvik::TDBGrid *DBGrid_Tributacao = nullptr;
    orvik::SpeedButton *B_AdicionaTributacao = nullptr;
    orvik::SpeedButton *B_ModificaTributacao = nullptr;
    orvik::SpeedButton *B_ExcluiTributacao = nullptr;
    orvik::SpeedButton *B_Reprocessar = nullptr;
    // The one detail grid without buttons of its own; its rows are not added, changed or deleted
    // from here.
    orvik::TDBGrid *DBGrid_Divergencias = nullptr;
    orvik::TDBGrid *DBGrid_Documentos = nullptr;
    // Referenced documents have add and delete buttons but no modify button, unlike items, titles,
    // taxes and containers.
    orvik::SpeedButton *B_AdicionaDocumento = nullptr;
    orvik::SpeedButton *B_ExcluiDocumento = nullptr;
    orvik::TDBGrid *DBGrid_Container = nullptr;
    orvik::SpeedButton *B_AdicionaContainer = nullptr;
    orvik::SpeedButton *B_ModificaContainer = nullptr;
    orvik::SpeedButton *B_ExcluiContainer = nullptr;

    // Menu items of the editor's child lists (items, titles, taxes, containers).
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Adiciona4 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;
    orvik::MenuItem *Exclui4 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Modifica3 = nullptr;
    orvik::MenuItem *Modifica4 = nullptr;
    // Menu counterpart of B_Reprocessar; the two are separate members, so a change in when
    // reprocessing is available has to reach both.
    orvik::MenuItem *Reprocessar1 = nullptr;
};
