#pragma once
// The visual class of the order editor: the parties panel over the tabs of
// the order. Its header controls edit the order list's current row (the
// list's DS_MainTable); the child lists have queries of their own. Its logic
// is TF_OrdemCompraDetalhe (U_OrdemCompraDetalhe.h).
#include "framework/ui/U_DetailGrid5.h"

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QCheckBox;

namespace orvik {
class DataSource;
class Query;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TEdit;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
class UpdateSql;
class FormKit;
class TcxGridBandedTableView;
} // namespace orvik

class TCF_OrdemCompraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Header: the data source of the order list's MainTable.
    TCF_OrdemCompraDetalhe(QWidget *owner, orvik::DataSource *Header);

    orvik::DataSource *DS_MainTable;

    // Base tool bar: the rancher's signature card.
    orvik::SpeedButton *bVisualizarCartaoAssinatura = nullptr;
    // State tool bar (the state steps bind them).
    orvik::ToolBar *ToolBar2 = nullptr;
    orvik::SpeedButton *SpeedButton25 = nullptr;
    orvik::SpeedButton *SpeedButton28 = nullptr;
    orvik::SpeedButton *SpeedButton38 = nullptr;
    orvik::SpeedButton *btnModificar = nullptr;

    // Parties panel.
    QFrame *Panel25 = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;     // adviser code
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *DBText_Assessor = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;     // rancher code
    orvik::SpeedButton *SpeedButton9 = nullptr;
    orvik::TDBText *DBText_Pecuarista = nullptr;
    orvik::TDBEdit *DBEdit3 = nullptr;     // property
    orvik::SpeedButton *SpeedButton10 = nullptr;
    orvik::TDBText *DBText_Propriedade = nullptr;
    orvik::TDBText *DBText_Cidade = nullptr;
    orvik::TDBText *DBText_UF = nullptr;
    orvik::TDBText *DBText_DistanciaAsfalto = nullptr;
    orvik::TDBText *DBText_DistanciaTerra = nullptr;
    orvik::TDBText *DBText_DistanciaTotal = nullptr;
    QLabel *lblCAR = nullptr;
    orvik::TDBText *DBText_CAR = nullptr;
    orvik::TDBText *DBText_Latitude = nullptr;
    orvik::TDBText *DBText_Longitude = nullptr;
    orvik::TDBMemo *cxDBRoteiro = nullptr;
    QGroupBox *PNL_ResponsavelAbate = nullptr;
    orvik::TDBEdit *DBEDT_ResponsavelAbate = nullptr;
    orvik::SpeedButton *BTN_ResponsavelAbate = nullptr;
    orvik::TDBText *DBText_ResponsavelAbate = nullptr;
    QFrame *pnlCartaoAssinatura = nullptr;
    QLabel *lblCartaoAssinatura = nullptr;

    // Order number, buyer, dates and state.
    QFrame *Panel4 = nullptr;
    orvik::TDBText *DBText_Numero = nullptr;
    QFrame *Panel5 = nullptr;
    orvik::TDBEdit *DBEdit7 = nullptr;     // buyer code
    orvik::SpeedButton *SpeedButton14 = nullptr;
    orvik::TDBText *DBText_Comprador = nullptr;
    QFrame *Panel64 = nullptr;
    orvik::TDBText *DBText_Data = nullptr;
    orvik::TDBText *DBText_DataFechamento = nullptr;
    orvik::TDBText *DBText_Situacao = nullptr;
    orvik::TDBText *DBText_Aprovador = nullptr;
    orvik::TDBText *DBText_DataAprovacao = nullptr;
    orvik::TDBText *DBText_UsuarioFechamento = nullptr;
    orvik::TDBText *DBText_UsuarioAprovacao = nullptr;
    QLabel *lblValidade = nullptr;
    orvik::TDBText *DBText_Validade = nullptr;

    // Tabs of the order.
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet5 = nullptr;
    QWidget *TabSheet9 = nullptr;
    QWidget *TabSheet12 = nullptr;
    QWidget *tabContaBancaria = nullptr;
    QWidget *tabApiIntegracao = nullptr;
    QWidget *TabSheet3 = nullptr;
    QWidget *tabMonitoramento = nullptr;
    QWidget *TbS_GuiaRecolhimentoICMS = nullptr;

    // "Negociação": the general page control over the items page control.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabGeral = nullptr;
    QWidget *TabPesoVivo = nullptr;
    QWidget *tbPropriedadeRecebimento = nullptr;
    QWidget *TabPesoVivoLote = nullptr;
    QTabWidget *pageControlItens = nullptr;
    QWidget *tabItens = nullptr;
    QWidget *tabFormaPagamento = nullptr;
    QWidget *tabTransporte = nullptr;
    QWidget *tabTabelaDesconto = nullptr;

    // "Geral".
    orvik::TDBDateEdit *AdrockDBDateTimeEdit1 = nullptr;   // shipment
    orvik::TDBDateEdit *AdrockDBDateTimeEdit2 = nullptr;   // slaughter
    orvik::TDBEdit *DBEdit4 = nullptr;                     // currency
    orvik::SpeedButton *b_moeda = nullptr;
    orvik::TDBText *DBText_Moeda = nullptr;
    orvik::TDBEdit *DBEdt_Procedencia = nullptr;
    orvik::SpeedButton *b_destino_abate = nullptr;
    orvik::TDBText *DBText_Procedencia = nullptr;
    QFrame *pnlTipoAbate = nullptr;
    orvik::TDBRadioGroup *cxDBRadioGroup1 = nullptr;            // slaughter type
    orvik::TDBRadioGroup *cxDBRadioGroupNegociacao = nullptr;   // negotiation kind
    orvik::TDBCheckBox *DBCheckBox2 = nullptr;                  // weigh on the scale
    orvik::TDBCheckBox *DBCheckBox4 = nullptr;                  // Funrural
    orvik::TDBCheckBox *DBCheckBox_CompraTransferencia = nullptr;
    orvik::TDBCheckBox *DBCheckBox_ProgramaBonus = nullptr;
    orvik::TDBCheckBox *DBCheckBox_DesconsideraDespesa = nullptr;
    orvik::TDBCheckBox *DBCheckBox_Rastreado = nullptr;
    QLabel *lblValorComissao = nullptr;
    orvik::TDBEdit *DBEdit_ValorComissao = nullptr;
    // Future-market negotiation.
    QGroupBox *gbNegociacaoMercadoFuturo = nullptr;
    orvik::TDBCheckBox *ckbNegociacaoMercadoFuturo = nullptr;
    orvik::TDBText *lblSituacaoMercadoFuturo = nullptr;
    orvik::TDBMemo *mmJustificaRecusa = nullptr;

    // The monitoring number of the order's property ("Geral") and the rancher and
    // property the cattle is received from ("Propriedade Recebimento").
    QFrame *pnlNumeroMonitoramentoTac = nullptr;
    orvik::TDBEdit *DBEdtNumeroTAC = nullptr;
    orvik::TDBEdit *edtPecuaristaReceb = nullptr;
    orvik::SpeedButton *btnPecuaristaReceb = nullptr;
    orvik::TDBText *DBText_PecuaristaReceb = nullptr;
    orvik::TDBEdit *edtPropriedadeReceb = nullptr;
    orvik::SpeedButton *btnPropriedadeReceb = nullptr;
    orvik::TDBText *DBText_PropriedadeReceb = nullptr;
    orvik::TDBEdit *edtMonitTacReceb = nullptr;
    orvik::SpeedButton *btnIntegracaoNicePlanet = nullptr;
    orvik::SpeedButton *btnSolicitacaoReceb = nullptr;

    // "Monitoramento": the requests made for the order's properties and the
    // result of the current one.
    orvik::SpeedButton *bNovaSolicitacao = nullptr;
    orvik::SpeedButton *btnAtualizaSolicitacao = nullptr;
    orvik::TcxGrid *cxGridSolicitacao = nullptr;
    orvik::TcxGridTableView *cxGridSolicitacaoView = nullptr;
    orvik::TcxGrid *cxGridMonitoramento = nullptr;
    orvik::TcxGridTableView *cxGridMonitoramentoView = nullptr;

    // "Transporte".
    orvik::TDBRadioGroup *AdrockDBRadioGroup1 = nullptr;   // freight payer
    orvik::TDBEdit *DBEdit6 = nullptr;                     // carrier
    orvik::SpeedButton *b_transportadora = nullptr;
    orvik::TDBText *DBText_Transportadora = nullptr;

    // "&Itens".
    orvik::SpeedButton *SpeedButton6 = nullptr;    // add
    orvik::SpeedButton *SpeedButton11 = nullptr;   // alter
    orvik::SpeedButton *SpeedButton13 = nullptr;   // delete
    orvik::TcxGrid *DBGrid13 = nullptr;
    orvik::TcxGridTableView *DBGrid13View = nullptr;
    orvik::TcxGridColumn *DBGrid13Comissao = nullptr;   // rates by species only
    // Totals of the order under the items; the Funrural discount with its rate.
    orvik::TDBText *DBText_ValorTotal = nullptr;
    orvik::TDBText *DBText_Cabecas = nullptr;
    orvik::TDBText *DBText_TotalPauta = nullptr;
    orvik::TDBText *DBText_ValorICMS = nullptr;
    QLabel *lblDescricaoFunrural = nullptr;
    QLabel *lblFunrural = nullptr;
    QLabel *lblPercentualFunrural = nullptr;
    orvik::TDBText *DBText_ValorFunrural = nullptr;

    // "Forma de Pagamento".
    orvik::SpeedButton *SpeedButton15 = nullptr;   // add
    orvik::SpeedButton *SpeedButton16 = nullptr;   // delete
    orvik::SpeedButton *btnDisponibilidadeCaixa = nullptr;
    orvik::TcxGrid *cxGridFormaPagamento = nullptr;
    orvik::TcxGridTableView *view_FormaPagamento = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoCodigo = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoDescricao = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoEspecie = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoData = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoPercentual = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoValorParcela = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoCaixaDisponivel = nullptr;
    orvik::TcxGridColumn *view_FormaPagamentoStatusCx = nullptr;
    QMenu *PopupMenuFormaPagamento = nullptr;
    orvik::MenuItem *AdicionaFormaPagamento = nullptr;
    orvik::MenuItem *ExcluiFormaPagamento = nullptr;

    // "Adiantamentos": the order's advances with their totals.
    orvik::SpeedButton *SpeedButton18 = nullptr;   // add
    orvik::SpeedButton *SpeedButton19 = nullptr;   // change
    orvik::SpeedButton *SpeedButton20 = nullptr;   // delete
    orvik::SpeedButton *SpeedButton7 = nullptr;    // payable title
    orvik::SpeedButton *SpeedButton8 = nullptr;    // receipt
    orvik::TcxGrid *DBGrid15 = nullptr;
    orvik::TcxGridTableView *DBGrid15View = nullptr;
    orvik::TDBText *DBText_TotalAdiantado = nullptr;
    orvik::TDBText *DBText_DeducaoAcerto = nullptr;
    QMenu *PopupMenuAdiantamento = nullptr;
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;

    // "Recebimento": the receiving-order link, the order's receivings and the
    // cattle of the current one.
    QFrame *pnlOrdemRecebimento = nullptr;
    orvik::TDBEdit *DBEditOrdemRecebimento = nullptr;
    orvik::SpeedButton *bPesquisaOrdemRecebimento = nullptr;
    orvik::TDBText *DBTextOrdemRecebimento = nullptr;
    orvik::SpeedButton *b_vincularOrdemRecebimento = nullptr;
    orvik::TcxGrid *cxGridRecebimento = nullptr;
    orvik::TcxGridTableView *view_Recebimento = nullptr;
    orvik::TcxGrid *cxGridGadoRecebido = nullptr;
    orvik::TcxGridTableView *view_GadoRecebido = nullptr;
    // The received-cattle menu: offered only while the order has receivings.
    QMenu *PopupMenuGadoRecebido = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Modifica3 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;

    // "Contas Bancárias": the accounts the order's settlement is paid into.
    orvik::SpeedButton *btn_NovoContaBancaria = nullptr;
    orvik::SpeedButton *btn_ExcluiContaBancaria = nullptr;
    orvik::TcxGrid *cxGrid3 = nullptr;
    orvik::TcxGridTableView *cxGrid3DBTableView1 = nullptr;

    // "API Integração" and "Observação".
    orvik::TDBEdit *edtIdOrdemCompraIntegracao = nullptr;
    orvik::TDBMemo *DBMemo_ObservacaoRecebimento = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
    orvik::TDBMemo *DBMemo_ObservacaoTransporte = nullptr;

    // "Lotes Abate": the order's slaughter lots and, for the lot in focus, its
    // price lines by weight kind, their totals and the lot's buttons.
    QGroupBox *gbLotes = nullptr;
    orvik::TcxGrid *cxGrid2 = nullptr;
    orvik::TcxGridTableView *cxGrid2DBTableView1 = nullptr;
    orvik::TcxGridColumn *cxGrid2Especie = nullptr;
    orvik::TcxGridColumn *cxGrid2HabilitadoUE = nullptr;
    orvik::SpeedButton *btnEscalaAbate = nullptr;
    QGroupBox *gbPrecosLote = nullptr;
    QTabWidget *PageControlPrecosLote = nullptr;
    QWidget *TabSheetPesoMorto = nullptr;
    QWidget *TabSheetPesoVivo = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridBandedTableView *cxGrid1DBBandedTableView1 = nullptr;
    // Columns of the price lines the editing mode and the sheet switch act on.
    orvik::TcxGridColumn *colEspecie = nullptr;
    orvik::TcxGridColumn *colClassificacao = nullptr;
    orvik::TcxGridColumn *colDescontoClassificacao = nullptr;
    orvik::TcxGridColumn *colUnidadeDesconto = nullptr;
    orvik::TcxGridColumn *colTipificacao = nullptr;
    orvik::TcxGridColumn *colDescontoTipificacao = nullptr;
    orvik::TcxGridColumn *colQualidade = nullptr;
    orvik::TcxGridColumn *colIdade = nullptr;
    orvik::TcxGridColumn *colQuantidade = nullptr;
    orvik::TcxGridColumn *colPeso = nullptr;
    orvik::TcxGridColumn *colDescontoPeso = nullptr;
    orvik::TcxGridColumn *colDescontoEfetuado = nullptr;
    orvik::TcxGridColumn *colBonus = nullptr;
    orvik::TcxGridColumn *colUnidadeBonus = nullptr;
    orvik::TcxGridColumn *colPesoLiquido = nullptr;
    orvik::TcxGridColumn *colRastreado = nullptr;
    orvik::TcxGridColumn *colQuantidadeAcerto = nullptr;
    orvik::TcxGridColumn *colEspeciePauta = nullptr;
    orvik::TcxGridColumn *colEspecieNota = nullptr;
    orvik::TcxGridColumn *colUnitarioOriginal = nullptr;
    orvik::TcxGridColumn *colUnitarioCalculado = nullptr;
    orvik::TcxGridColumn *colValorUnitario = nullptr;
    orvik::TcxGridColumn *colTotal = nullptr;
    orvik::TcxGridColumn *colValorFunrural = nullptr;
    orvik::TcxGridColumn *colPercentualEspecie = nullptr;
    orvik::TcxGridColumn *colPercentualTotal = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr;
    orvik::SpeedButton *SpeedButton5 = nullptr;
    orvik::SpeedButton *SpeedButton2 = nullptr;
    orvik::SpeedButton *btnAcerto = nullptr;
    orvik::SpeedButton *b_LiberaFaturamento = nullptr;
    // Totals of the lot; the bonus items only with the bonus programme.
    QFrame *pnlTotaisLote = nullptr;
    QLabel *lblValorBruto = nullptr;
    orvik::TDBText *DBText_TotalGeral = nullptr;
    orvik::TDBText *DBText_TotalCabecas = nullptr;
    QLabel *lblDescontoLote = nullptr;
    orvik::TDBText *DBText_FunruralLote = nullptr;
    QLabel *lblAliquotaFunruralLote = nullptr;
    QLabel *lblBonusFidelidade = nullptr;
    orvik::TDBText *DBText_BonusFidelidade = nullptr;
    orvik::TDBText *DBText_PercBonusFidelidade = nullptr;
    QLabel *lblBonusUE = nullptr;
    orvik::TDBText *DBText_BonusUE = nullptr;
    orvik::TDBText *DBText_PercBonusUE = nullptr;
    QLabel *lblBonusQualidade = nullptr;
    orvik::TDBText *DBText_BonusQualidade = nullptr;
    orvik::TDBText *DBText_PercBonusQualidade = nullptr;
    QLabel *lblValorLiquido = nullptr;
    orvik::TDBText *DBText_ValorLiquido = nullptr;
    orvik::TDBMemo *DBMemo_ObservacaoAcerto = nullptr;
    QCheckBox *chkImprimeReciboUnico = nullptr;

    // "Peso Vivo" per lot: farm weight and negotiated yield of each lot.
    orvik::SpeedButton *bNegociacaoPesoVivoLote = nullptr;
    orvik::TcxGrid *cxGrid6 = nullptr;
    orvik::TcxGridBandedTableView *cxGrid6DBBandedTableView1 = nullptr;

    // "Peso Vivo" of the order: farm weight and negotiated yield of the whole
    // order with the results of its carcass weighings.
    orvik::TDBEdit *DBEdit_PesoOrigem = nullptr;
    orvik::TDBEdit *DBEdit_PesoLiquidoBalancao = nullptr;
    orvik::TDBEdit *DBEdit_RendimentoNegociado = nullptr;
    orvik::TDBEdit *DBEdit_RendimentoReal = nullptr;
    orvik::TDBEdit *DBEdit_QuebraPesoViagem = nullptr;
    orvik::TDBEdit *DBEdit_QuebraSobra = nullptr;
    orvik::TDBEdit *DBEdit_PrejuizoLucro = nullptr;
    orvik::TDBEdit *DBEdit_AumentoDiminuicaoCusto = nullptr;

    // "Guia Recolhimento ICMS": the order's ICMS collection guides.
    orvik::TcxGrid *cxGridGuia = nullptr;
    orvik::TcxGridTableView *cxGridGuiaView = nullptr;

    // "Tabela de Descontos": the order's copies of the company's discount table.
    orvik::SpeedButton *btnIncluirTabelaDesconto = nullptr;
    orvik::SpeedButton *btnAlterarTabelaDesconto = nullptr;
    orvik::TcxGrid *cxGridTabelaDesconto = nullptr;
    orvik::TcxGridTableView *tbvTabelaDesconto = nullptr;

    // Queries of the editor.
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_Funcionario = nullptr;
    orvik::Query *Q_Tipo_Entidade = nullptr;
    orvik::Query *Q_Entidade = nullptr;
    orvik::Query *Q_PropriedadeRural = nullptr;
    orvik::DataSource *DS_PropriedadeRural = nullptr;
    orvik::Query *Q_PecuaristaCartaoAssinatura = nullptr;
    // The items (cached updates; each item dialog save applies them).
    orvik::Query *Q_Item_Ordem_Compra_Gado = nullptr;
    orvik::DataSource *DS_Item_Ordem_Compra_Gado = nullptr;
    orvik::UpdateSql *UPD_Item_Ordem_Compra_Gado = nullptr;
    // The order's links to sale contracts (no control shows them).
    orvik::Query *Q_ContratoVenda = nullptr;
    orvik::DataSource *DS_ContratoVenda = nullptr;
    // The payment terms (cached updates, applied at every post and delete)
    // and the sum of the order's stored percentages.
    orvik::Query *Q_Forma_Pagamento = nullptr;
    orvik::DataSource *DS_Forma_Pagamento = nullptr;
    orvik::UpdateSql *UpdForma_Pagamento = nullptr;
    orvik::Query *Q_Porcentagem = nullptr;
    // The order's advances (cached updates, saved by the advance dialog) and their totals.
    orvik::Query *Q_Adiantamento = nullptr;
    orvik::DataSource *DS_Adiantamento = nullptr;
    orvik::UpdateSql *UpdAdiantamento = nullptr;
    orvik::Query *Q_Total_Adiantamento = nullptr;
    orvik::DataSource *DS_Total_Adiantamento = nullptr;
    // The order company's row, for the advance receipt.
    orvik::Query *Q_Empresa = nullptr;
    // The order's payee accounts (cached updates, each post and delete written at once).
    orvik::Query *Q_AcertoContasBancarias = nullptr;
    orvik::DataSource *DS_AcertoContasBancarias = nullptr;
    orvik::UpdateSql *UpdAcertoContasBancarias = nullptr;
    // The order's receivings and the cattle received by the current one.
    orvik::Query *Q_Recebimento = nullptr;
    orvik::DataSource *DS_Recebimento = nullptr;
    orvik::Query *Q_GadoRecebido = nullptr;
    orvik::DataSource *DS_GadoRecebido = nullptr;
    // The slaughter lots (cached; only the settlement note and the EU flag are
    // written), the price lines of the lot in focus (cached), their sums and
    // the lot's totals, the lot's advances and the species drop-downs.
    orvik::Query *Q_LoteAbate = nullptr;
    orvik::DataSource *DS_LoteAbate = nullptr;
    orvik::UpdateSql *UpdLoteAbate = nullptr;
    orvik::Query *Q_LoteAbatePreco = nullptr;
    orvik::DataSource *DS_LoteAbatePreco = nullptr;
    orvik::UpdateSql *UpdLoteAbatePreco = nullptr;
    orvik::Query *Q_TotalLoteAbatePreco = nullptr;
    orvik::Query *Q_TotalLAPreco = nullptr;
    orvik::DataSource *DS_TotalLAPreco = nullptr;
    orvik::Query *Q_AdiantamentoAcerto = nullptr;
    orvik::Query *Q_EspecieGado = nullptr;
    orvik::Query *Q_EspecieGadoPauta = nullptr;
    orvik::Query *Q_Condenados = nullptr;
    // The lots' live-weight negotiation (cached; each post written at once).
    orvik::Query *Q_LoteAbateNegociacao = nullptr;
    orvik::DataSource *DS_LoteAbateNegociacao = nullptr;
    // The order's live-weight results over its carcass weighings (no row
    // without weighings).
    orvik::Query *Q_TotaisNegociacaoPesoVivo = nullptr;
    // The weighing header of the lot in focus (one row, for the weighing
    // sheets) and the order's items with a class tolerance.
    orvik::Query *Q_PesagemCarcaca = nullptr;
    orvik::Query *Q_ConsultaTolerancia = nullptr;
    // The order's ICMS collection guides (read-only).
    orvik::Query *Qr_OrdemComprasGuia = nullptr;
    orvik::DataSource *DS_OrdemComprasGuia = nullptr;
    // The order's discount-table copies (cached; each change written by the row dialog).
    orvik::Query *Q_TabelaDesconto = nullptr;
    orvik::DataSource *DS_TabelaDesconto = nullptr;
    orvik::UpdateSql *UpdTabelaDesconto = nullptr;
    // The monitoring requests of the order's properties (cached; each post
    // written at once) and the result rows of the current request.
    orvik::Query *Q_OrdemCompraMonitoramento = nullptr;
    orvik::DataSource *DS_OrdemCompraMonitoramento = nullptr;
    orvik::UpdateSql *UpdOrdemCompraMonitoramento = nullptr;
    orvik::Query *Q_Monitoramento = nullptr;
    orvik::DataSource *DS_Monitoramento = nullptr;

protected:
    // Builds the "Lotes Abate" and "Tabela de Descontos" tabs and their queries.
    void CriaLotesAbate(const orvik::FormKit &kit);
    void CriaTabelaDesconto(const orvik::FormKit &kit);
    void CriaPesoVivoLote(const orvik::FormKit &kit);
    void CriaMonitoramento(const orvik::FormKit &kit);
    void CriaPesoVivo(const orvik::FormKit &kit);
    void CriaGuiaRecolhimento(const orvik::FormKit &kit);
    void CriaPesagemLote(const orvik::FormKit &kit);
};
