#pragma once
// TF_OrdemCompraDetalhe: the editor of one purchase order. The header is the
// order list's current MainTable row (its rules run on every post); the
// editor reads the company's parameters, shows or hides tabs and controls by
// them and by its mode (the list's `form`: 'O' from the list, 'F' from the
// settlement), fills the parties' columns on leaving their code edits, and
// owns the order's child queries. While it is open the database session's
// setting "orvik_pec.gerar_registros_preco" is 1 (the lot-price generation
// reads it).
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/Currency.h"

#include <QString>
#include <functional>
#include <memory>
#include <QVariantMap>

class TF_OrdemCompra;
class TF_OrdemCompraItens;
class TF_OrdemCompraAdiantamento;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class tNicePlanetAPI;

class QDate;

namespace orvik {
class ControlEvents;
class Query;
class TcxGridColumn;
struct CellDraw;
}

// The commission type of an adviser: its id, whether it takes a rate per
// species (1) and whether the rate may be changed in the negotiation (1).
struct TComissaoEspecie {
    int idEspecieComissao = 0;
    int utiliza = 0;
    int permite_alterar_aliquota = 0;
};

namespace purchase {
// Runs a statement without result with its values bound by name.
void executa(const QString &sql, const QVariantMap &valores);
// A key as SQL text (an integer, never typed text).
QString numeroSql(double v);
// The ID_ENTIDADE of an entity query's row, 0 without row.
double idEntidade(orvik::Query &q);
} // namespace purchase

class TF_OrdemCompraDetalhe : public TCF_OrdemCompraDetalhe {
    Q_OBJECT
public:
    // The editor of `lista`'s current order (the list must outlive it).
    explicit TF_OrdemCompraDetalhe(TF_OrdemCompra *lista, QWidget *owner = nullptr);
    ~TF_OrdemCompraDetalhe() override;

    TF_OrdemCompra *Lista;

    // Values kept while the editor is open.
    qint64 vAssessorAnterior = 0;
    double v_id_modifica_oc = 0;
    bool digita_comissao = false;
    int digita_funrural_ordem_compra = 0;
    double v_aliquota_funrural = 0;
    bool vLiberandoFaturamento = false;
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;
    double peso_inicial = 0;
    double total_lote_abate_preco = 0;
    bool permite_alterar_precos_lote = false;
    bool login_alteracao_LoteAbatePreco = false;
    QString GuardaEntradaUF;
    QString GuardaSaidaUF;
    QString LogOrvik;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void PageControl1Change(QObject *Sender);
    virtual void PageControl2Change(QObject *Sender);
    virtual void pageControlItensChange(QObject *Sender);

    // The items of the order.
    void AtivaQuery();
    // Q_Entidade over the entity with this code (ID_ENTIDADE reads 0 when none).
    void AtivaEntidade(double codigo_entidade);
    // Opens or locks the negotiation data (new order, billing release, lot grid).
    void liberaDadosNegociacao(bool libera);

    // Parties.
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit1Enter(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void SpeedButton9Click(QObject *Sender);
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void SpeedButton10Click(QObject *Sender);
    virtual void DBEdit3Enter(QObject *Sender);
    virtual void DBEdit3Exit(QObject *Sender);
    virtual void SpeedButton14Click(QObject *Sender);
    virtual void DBEdit7Exit(QObject *Sender);
    virtual void b_transportadoraClick(QObject *Sender);
    virtual void DBEdit6Exit(QObject *Sender);
    virtual void AdrockDBRadioGroup1Click(QObject *Sender);
    virtual void cxDBRadioGroup1Click(QObject *Sender);
    virtual void cxDBRadioGroupNegociacaoClick(QObject *Sender);
    virtual void BTN_ResponsavelAbateClick(QObject *Sender);
    virtual void DBEDT_ResponsavelAbateExit(QObject *Sender);
    virtual void b_destino_abateClick(QObject *Sender);
    virtual void DBEdt_ProcedenciaExit(QObject *Sender);
    virtual void b_moedaClick(QObject *Sender);
    virtual void DBEdit4Exit(QObject *Sender);
    virtual void bVisualizarCartaoAssinaturaClick(QObject *Sender);

    void AtivaResponsavelAbate(const QString &tipo);
    void AtualizaCartaoAssinatura();
    void VisualizaCartaoAssinatura();

    // Steps of the item, payment, advance, receiving, monitoring and lot
    // tabs; the tabs' own units give them their content.
    virtual void AtivaBotoes();
    virtual void HabilitaEdicaoAlcada();
    // The receiving-order link's controls; true (after the warning when `aviso`)
    // when a lot of the order is released for billing, which freezes the link.
    virtual bool AtivaVinculoRecebimento(bool aviso);
    virtual void AtivaMonitoramento();
    virtual void AtualizaBotoesMonitoramento();
    virtual void Ativa_Adiantamento();
    virtual void AtualizaComissaoItens();
    virtual void DigitaValorComissao();
    virtual void atualizaAliquotaFunrural();
    virtual void HabilitaNegociacaoMercadoFuturo(bool AHabilitar);
    virtual void CalculaTotais();

    // The rancher and property the cattle is received from.
    virtual void btnPecuaristaRecebClick(QObject *Sender);
    virtual void edtPecuaristaRecebExit(QObject *Sender);
    virtual void btnPropriedadeRecebClick(QObject *Sender);
    virtual void edtPropriedadeRecebExit(QObject *Sender);

    // Monitoring requests: the request dialog, created with the editor; a
    // request or consult by one of the three request buttons (the sender
    // tells which), the consult of the current request.
    TF_OrdemCompraDetalhePrioridadeMonitoramento *F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
    virtual void btnIntegracaoNicePlanetClick(QObject *Sender);
    virtual void btnAtualizaSolicitacaoClick(QObject *Sender);
    virtual void Q_OrdemCompraMonitoramentoAfterInsert(orvik::Query &DataSet);
    virtual void Q_OrdemCompraMonitoramentoAfterPost(orvik::Query &DataSet);
    virtual void Q_OrdemCompraMonitoramentoAfterScroll(orvik::Query &DataSet);

    // Advances: the dialog that enters them, created with the editor.
    TF_OrdemCompraAdiantamento *F_OrdemCompraAdiantamento = nullptr;
    // Add, change and delete (the sender tells which).
    virtual void SpeedButton18Click(QObject *Sender);
    virtual void Q_AdiantamentoAfterInsert(orvik::Query &DataSet);
    virtual void Q_AdiantamentoBeforePost(orvik::Query &DataSet);
    virtual void Q_AdiantamentoAfterPost(orvik::Query &DataSet);
    virtual void Q_AdiantamentoBeforeDelete(orvik::Query &DataSet);
    virtual void Q_AdiantamentoAfterScroll(orvik::Query &DataSet);
    // "Gera Título" / "Modifica Título": the payable title of the current
    // advance, generated in the payable title editor or opened there.
    virtual void SpeedButton7Click(QObject *Sender);
    // "Imprimir Recibo": the receipt of the current advance.
    virtual void SpeedButton8Click(QObject *Sender);

    // Payee accounts.
    void AbreContasBancarias();
    // False when the entity has that account (bank, agency, account) as inactive.
    bool ValidaContaFavorecido(const QString &Agencia, const QString &Conta, double Banco, double CodEntidade);
    virtual void btn_NovoContaBancariaClick(QObject *Sender);
    virtual void btn_ExcluiContaBancariaClick(QObject *Sender);
    virtual void Q_AcertoContasBancariasAfterInsert(orvik::Query &DataSet);
    virtual void Q_AcertoContasBancariasBeforePost(orvik::Query &DataSet);

    // Receivings and the receiving-order link.
    void AbreRecebimentos();
    virtual void Q_RecebimentoAfterScroll(orvik::Query &DataSet);
    virtual void DBEditOrdemRecebimentoExit(QObject *Sender);
    virtual void bPesquisaOrdemRecebimentoClick(QObject *Sender);
    virtual void b_vincularOrdemRecebimentoClick(QObject *Sender);
    void VinculaOrdemRecebimento();

    // Items (the item dialog edits the current row; the rules run on its post).
    virtual void SpeedButton6Click(QObject *Sender);    // add
    virtual void SpeedButton11Click(QObject *Sender);   // change
    virtual void SpeedButton13Click(QObject *Sender);   // delete
    virtual void Q_Item_Ordem_Compra_GadoAfterInsert(orvik::Query &DataSet);
    virtual void Q_Item_Ordem_Compra_GadoAfterOpen(orvik::Query &DataSet);
    virtual void Q_Item_Ordem_Compra_GadoBeforePost(orvik::Query &DataSet);
    virtual void Q_Item_Ordem_Compra_GadoAfterPost(orvik::Query &DataSet);
    virtual void Q_Item_Ordem_Compra_GadoBeforeDelete(orvik::Query &DataSet);
    virtual void Q_Item_Ordem_Compra_GadoAfterDelete(orvik::Query &DataSet);
    virtual void Q_ContratoVendaAfterOpen(orvik::Query &DataSet);
    // False (after its message) when a closed slaughter lot refuses item changes.
    bool validarLoteEncerradoComNegociacaoOC();
    // No live settlement, a second login and that user's right to change
    // negotiated values; aborts when refused.
    bool ValidaAlteracaoValorNegociado();
    // The lot-price check of the billing release over `precos` (the lot
    // prices of the current lot: ID_LOTE_ABATE_PRECO, ID_ESPECIE_GADO,
    // VALOR_UNITARIO, UNITARIO_CALCULADO, VALOR_UNITARIO_ORIGINAL); aborts
    // when refused, marking every item 'A', else marks them 'L'.
    void ValidaPrecosLoteCota(orvik::Query &precos);
    // Copies and removals of the order's discount table by species, in the
    // caller's transaction.
    virtual void InsereTabelaDescontoEspecie(double ordem, double especie, double empresa);
    virtual void RemoveTabelaDescontoEspecie(double item, double ordem, double especie, double empresa);
    // The copies an item save or delete makes, run inside its transaction.
    std::function<void()> tabelaDescontoPendente;
    void AbreTabelaDesconto();
    // Copies one company row to the order (nothing when already copied).
    void InsereCopiaTabelaDesconto(double idTabelaDesconto);
    virtual void btnIncluirTabelaDescontoClick(QObject *Sender);
    virtual void btnAlterarTabelaDescontoClick(QObject *Sender);
    virtual void tbvTabelaDescontoDblClick(QObject *Sender);
    // The discount-table buttons by the state, the user's right and the first lot's release.
    void AtivaBotoesTabelaDesconto(bool ligados);
    // Reopens the payment terms (after an intermediate save, a post, a delete).
    virtual void AtivaFormaPagamento();
    // Rewrites the payment terms' instalment values and cash after the total
    // changed: the cash of the production line's company with `refresh`, else
    // the one the list shows.
    virtual void GravaValoresParcelas(bool refresh);
    // Payment terms.
    virtual void SpeedButton15Click(QObject *Sender);   // add
    virtual void SpeedButton16Click(QObject *Sender);   // delete
    virtual void btnDisponibilidadeCaixaClick(QObject *Sender);
    virtual void view_FormaPagamentoCodigoPropertiesButtonClick();
    virtual void view_FormaPagamentoCodigoPropertiesEditValueChanged(const QVariant &value);
    virtual void view_FormaPagamentoEspeciePropertiesButtonClick();
    virtual void view_FormaPagamentoEspeciePropertiesEditValueChanged(const QVariant &value);
    virtual void view_FormaPagamentoFocusedItemChanged(orvik::TcxGridColumn *previous, orvik::TcxGridColumn *focused);
    virtual void view_FormaPagamentoCustomDrawCell(orvik::CellDraw &cell);
    virtual void Q_Forma_PagamentoBeforeOpen(orvik::Query &DataSet);
    virtual void Q_Forma_PagamentoBeforeInsert(orvik::Query &DataSet);
    virtual void Q_Forma_PagamentoAfterInsert(orvik::Query &DataSet);
    virtual void Q_Forma_PagamentoBeforePost(orvik::Query &DataSet);
    virtual void Q_Forma_PagamentoAfterPost(orvik::Query &DataSet);
    // The cash, value and status of the line being edited.
    void AtualizaValorParcela();
    void HabilitaValorComissao(bool habilita);
    // VALIDAR_ESPECIE_NEGOCIADA_OC of the company.
    int validarEspecieNegociada() const;
    // The item dialog while one is open.
    TF_OrdemCompraItens *F_OrdemCompraItens = nullptr;

    // Slaughter lots and lot prices.
    double id_lote_abate = 0;
    bool liberado_faturamento = false;
    // Reopens the lots (and, through the focus change, the lot's prices and totals).
    void AbreLotesAbate();
    // The lot in focus changed: its prices, sums, totals and buttons.
    virtual void Q_LoteAbateAfterScroll(orvik::Query &DataSet);
    virtual void Q_LoteAbateAfterPost(orvik::Query &DataSet);
    virtual void Q_LoteAbatePrecoAfterScroll(orvik::Query &DataSet);
    virtual void Q_LoteAbatePrecoAfterPost(orvik::Query &DataSet);
    virtual void PageControlPrecosLoteChange(QObject *Sender);
    // Reopens the current lot's price lines for the weight kind of the sheet shown.
    void AbrePrecosLote();
    // Reopens the lot sums and the lot's totals.
    void AbreTotaisLote();
    // The lot button rule; `aposGeracao` after the carcass weighing generation.
    void AtivaBotoesLote(bool aposGeracao = false);
    // Posts and writes a pending lot row and price line.
    void GravaLotePendente();
    // Whether a first lot may be created for the order (after its message when not).
    bool LancarLoteAbatePreco(double v_idOrdemCompraGado);
    bool AgruparPorIdade() const;
    // Reopens the weighing header of the lot in focus.
    void AbrePesagemCarcaca();
    // The class tolerance of the current row of Q_ConsultaTolerancia: its
    // heaviest carcasses of the lot in focus move to the item's target class.
    void AtualizaCarcaca_Pesagem();
    void HabilitaDesconsideraDespesa(double ordem);
    void BloqueiaColunasPreco();
    // The lots the settlement report covers, written to the IN-list key 1, in order.
    QList<double> LotesImprimirAcerto();
    virtual void btnAcertoClick(QObject *Sender);
    // "Imprimir Acerto": the settlement statement of the lots LotesImprimirAcerto chooses.
    virtual void SpeedButton5Click(QObject *Sender);
    // The lot's price line columns as the weight-kind sheet shows them.
    void ColunasPorTipoPeso();

    // Lot price editing, after a second login: the mode's start, the line's
    // post, and what the cells of the line being edited recompute.
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void Q_LoteAbatePrecoBeforePost(orvik::Query &DataSet);
    // The net weight of the line being edited.
    void AtualizaPesoLiquido();
    // The Funrural of the line being edited: its TOTAL at the order's rate
    // when the company types it on the order, else the line's own.
    orvik::Currency CalculaFunruralLinha() const;
    // `valor` cut (not rounded) to `casas` decimals.
    static orvik::Currency TruncaValor(int casas, orvik::Currency valor);
    // A line's total: net weight x unit price (/ 15 when the company buys by
    // arroba), cut to cents from the exact product.
    orvik::Currency TotalLinha(orvik::Currency pesoLiquido, orvik::Currency valorUnitario) const;

    // Live-weight negotiation of the whole order.
    virtual void CalculaNegociacaoPesoVivo();
    // The order's ICMS collection guides.
    void AbreGuiasRecolhimento();

    // Live-weight negotiation per lot.
    void AbreLoteAbateNegociacao();
    virtual void bNegociacaoPesoVivoLoteClick(QObject *Sender);
    virtual void Q_LoteAbateNegociacaoBeforePost(orvik::Query &DataSet);
    virtual void Q_LoteAbateNegociacaoAfterPost(orvik::Query &DataSet);

    // Billing release of the lot in focus, or its undo.
    virtual void b_LiberaFaturamentoClick(QObject *Sender);
    // True (after listing them) when the order's receivings have pens without a lot.
    bool VerificaCurralNaoAlocado(double ordem, double empresa, const QDate &dataAbate);
    // True when the lot's slaughter is closed, else false after the refusal.
    bool VerificaLoteEncerrado(double lote);
    // The discount, completeness, species, heads, commission and quota checks of a release.
    bool ValidaLiberacaoFaturamento(double lote);

    // State steps of the order row `M_Table` (the list's MainTable): each asks,
    // checks and calls the order package's forward or undo step by the cached
    // state; true when the package was called. The caller writes the new state.
    bool Fechar(orvik::Query &M_Table);
    bool Cancelar(orvik::Query &M_Table);
    bool Calcular(orvik::Query &M_Table);
    // Approval or its undoing as one unit (PassoEstado): the package step, the
    // row with its new state and history row, then the webhook of the order;
    // a refused webhook rolls it all back.
    bool Aprovar(orvik::Query &M_Table);
    // A state step and the header row that mirrors it, in one transaction:
    // `passo` asks and calls the package (false: the user said No), `escreve`
    // puts the new state in the row, the row is posted through the header
    // rules and written, and `enfim` (an approval's webhook) runs last before
    // the commit. A refusal anywhere leaves nothing written, nothing sent and
    // the row as it was; false when the user said No.
    bool PassoEstado(orvik::Query &M_Table, const std::function<bool()> &passo, const std::function<void()> &escreve,
                     const std::function<void()> &enfim = {});
    // Sends "OrdemCompraAnimais" when its resource is on; raises when refused.
    void EnviaWebhookOrdemCompra(const QString &AId_OrdemCompraAnimais, const QString &AOperacao);
    // SITUACAO of every item of the order.
    void AtualizaSituacaoItens(const QString &situacao);
    // A second login: the user who logged in, null when none did.
    QString LoginNovamente();
    // A second login whose user may approve orders of `empresa`; false after its message.
    bool LoginAprovador(double empresa);
    // The row after a state step (cached; PassoEstado writes it).
    void EscreveAprovacao(orvik::Query &M_Table, bool aprovada);
    void EscreveFechamentoDesfeito(orvik::Query &M_Table);
    void EscreveCancelamento(orvik::Query &M_Table, bool cancelada);
    // State buttons of the editor.
    virtual void SpeedButton25Click(QObject *Sender);   // close
    virtual void SpeedButton28Click(QObject *Sender);   // cancel
    virtual void SpeedButton38Click(QObject *Sender);   // approve
    virtual void btnModificarClick(QObject *Sender);
    // The parties and the responsible for slaughter, when orders are approved.
    void HabilitaDadosCabecalho(bool habilita);
    // The monitoring number check of a close (the monitoring tab gives it).
    virtual bool ValidaNumeroMonitoramentoTac();

    // Commission of the adviser with this entity code (`atual` keeps its id for an empty code).
    TComissaoEspecie ComissaoEspecie(const QString &codigoAssessor, const TComissaoEspecie &atual = {}) const;
    // The rate of a species in a commission type; raises when it has none.
    double aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) const;
    // Items may be added to an approved or received order.
    bool habilitaBotaoInclui() const;

    // The folder the signature card is written to (private to the user).
    static QString PastaCartaoAssinatura();

private:
    orvik::Query &header() const;
    QVariant valor(const char *campo) const;
    double numero(const char *campo) const;
    void editaCabecalho();
    bool emEdicao() const;
    void mostraAba(QWidget *aba, bool visivel);
    void somenteLeitura();
    void lotesAbatePorPermissao();
    void defineGerarRegistros(bool ligado);
    int parametro(const char *coluna) const;
    int parametroCompra(const char *coluna) const;
    double idTipo(const char *tipo) const;
    bool relacionada(double idEntidade, const char *tipo) const;
    void atualizaPautaItens();
    void pesquisa(orvik::ControlEvents *edit, const QString &sql, const char *campo);
    void abreContratos();
    void funrural();
    // Saves the header before an item changes and puts it back into edit.
    void gravaIntermediaria();
    // Opens the item dialog for `operacao` (0 new, 1 change, 2 delete); true when it saved.
    bool abreItem(int operacao);
    void controleCota(orvik::Query &item);
    void tabelaPreco(orvik::Query &item);
    void marcaItens(const QString &situacao);
    QDate dataCota() const;
    QString metodoCota() const;
    // Locks of an approved, received or closed order (terms too when `travaPagamentos`).
    // Where they run decides what the negotiation lock leaves open: the show
    // only frees the negotiation controls, the button rules free the terms too,
    // the approve button has no negotiation step.
    enum class TravaOrigem { Exibicao, Botoes, Aprovacao };
    void travasAprovacao(bool travaPagamentos, TravaOrigem origem);
    void habilitaItens(bool itens, bool pagamentos);
    bool podeAprovar() const;
    bool direito(const char *coluna) const;
    // Payment terms: handlers, the production line's company, the chosen form
    // and species, a date before the slaughter, a pending line.
    void LigaFormaPagamento();
    double empresaLinha() const;
    void escolheFormaPagamento(const QVariant &codigo);
    void escolheEspecie(const QString &codigo);
    bool antesDoAbate() const;
    void gravaFormaPagamentoPendente(bool soComCodigo);
    void LigaContasBancarias();
    void LigaAdiantamento();
    void geraTituloAdiantamento();
    void abreTituloAdiantamento();
    void LigaMonitoramento();
    void propriedadesMonitoramento(int chave);
    void abreSolicitacoes();
    // The CAR of a property; aborts after the warning when it has none.
    QString carPropriedade(double propriedade) const;
    QString unidadeMonitoramento() const;
    void gravaNumeroMonitoramento(bool principal, const QVariant &monitoramento);
    void solicitaMonitoramento(QObject *Sender, std::unique_ptr<tNicePlanetAPI> &api);
    void LigaLotesAbate();
    void LigaTabelaDesconto();
    void LigaPesoVivoLote();
    void LigaPesoVivo();
    void LigaPrecosLote();
    // Rule R: whether the mode may open the adjusted unit price.
    bool regraPrecoAjustado() const;
    // The column rights of the mode on the line in focus.
    void direitosPrecoLinha();
    // What a typed cell of the line being edited recomputes.
    void validaCelulaPreco(orvik::TcxGridColumn *coluna);
    // Total and Funrural of the line being edited.
    void atualizaTotalLinha();
    void pesquisaClassificacaoPreco();
    void pesquisaTipificacaoPreco();
    void pesquisaQualidadePreco();
    // The order's items are flagged for price release with the line's write.
    bool m_liberacaoPrecoPendente = false;
    // The species drop-downs of the price lines (note species, price-list species).
    void abreEspecies();
    // Bonus and Funrural items of the lot totals by the company's parameters.
    void totaisLotePorParametros();
    bool emEdicaoOuInsercaoPreco() const;
    // Entering "Lotes Abate": header saved, lots reopened, price editing off.
    void entraLotesAbate();
    double loteAtual() const;
    // The current lot is in a closed, not cancelled settlement.
    bool existeAcertoLoteAtual() const;
    // The settlement button by the order's complete lot prices and settlements.
    void ativaAcerto(const QString &situacao);
    // The release button offers the release (true) or its undo.
    void ofereceLiberacao(bool liberacao);
    bool pesoMorto() const;
    // Receivings and the receiving-order link.
    void LigaRecebimento();
    bool vinculoVisivel() const;
    void mostraVinculo(bool vinculado);
    bool m_vinculoRecebimento = false;
    bool m_mostrado = false;
};
