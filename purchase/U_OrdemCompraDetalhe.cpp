/*
 * Runs the editor of one cattle purchase order, from showing it to saving and closing. The header
 * row is the list form's own MainTable, reached through header(), so field writes here land in the
 * list's dataset. FormShow loads the parameter queries first, then sets tabs, locks and labels
 * from them, varying by the list's mode. Exit handlers turn a typed code into an id, check it and
 * fill the dependent fields; lookup buttons feed those same handlers through pesquisa. FormClose
 * writes pending rows, offers a net-weight correction and reloads the list. Parameters read as 0
 * until their queries are open.
 */
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "purchase/U_OrdemCompraRegras.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>

using namespace orvik;

namespace {

// The session setting the lot-price generation reads while an editor is open.
const char *const kGerarRegistros = "orvik_pec.gerar_registros_preco";

// File types the signature card may be opened as.
const QStringList kTiposCartao = {"pdf", "png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff"};

} // namespace

// The cast drops any fraction and the C locale writes no group separators, so 1234.0 becomes
// "1234" and can stand inside SQL text under any user locale. The lookups need this because
// pesquisa takes finished SQL text without parameters. It suits whole-number ids only: 12.9 would
// come out as "12".
QString purchase::numeroSql(double v)
{
    return QLocale::c().toString(qint64(v));
}

// Runs one statement with named values through a query of its own. It neither opens nor commits a
// transaction, so callers in this editor wrap it in a Transaction and call Commit themselves. Each
// map key must match a parameter name in the SQL text.
void purchase::executa(const QString &sql, const QVariantMap &valores)
{
    Query q;
    q.SQL.SetText(sql);
    for (auto v = valores.cbegin(); v != valores.cend(); ++v)
        q.ParamByName(v.key()).SetValue(v.value());
    q.ExecSQL();
}

// The base class is given the list's data source, so the bound controls show and edit the row the
// list currently stands on. The list therefore has to outlive this editor. Handlers are only
// connected here; loading data waits for FormShow.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(TF_OrdemCompra *lista, QWidget *owner)
    : TCF_OrdemCompraDetalhe(owner, lista->DS_MainTable), Lista(lista)
{
    // Builds an event handler out of a member function pointer, so each OnClick, OnEnter or OnExit
    // below needs just the method's name. The lambda captures this, which ties every handler to
    // the editor's lifetime.
    auto saida = [this](auto metodo) { return [this, metodo](QObject *s) { (this->*metodo)(s); }; };
    SpeedButton12->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton12Click);
    DBEdit1->OnEnter = saida(&TF_OrdemCompraDetalhe::DBEdit1Enter);
    DBEdit1->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit1Exit);
    SpeedButton9->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton9Click);
    DBEdit2->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit2Exit);
    SpeedButton10->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton10Click);
    DBEdit3->OnEnter = saida(&TF_OrdemCompraDetalhe::DBEdit3Enter);
    DBEdit3->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit3Exit);
    // This edit shares the property edit's handlers. That is why DBEdit3Enter reads the text from
    // its Sender and not from a fixed control.
    edtIdOrdemCompraIntegracao->OnEnter = saida(&TF_OrdemCompraDetalhe::DBEdit3Enter);
    edtIdOrdemCompraIntegracao->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit3Exit);
    SpeedButton14->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton14Click);
    DBEdit7->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit7Exit);
    b_transportadora->OnClick = saida(&TF_OrdemCompraDetalhe::b_transportadoraClick);
    DBEdit6->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit6Exit);
    AdrockDBRadioGroup1->OnClick = saida(&TF_OrdemCompraDetalhe::AdrockDBRadioGroup1Click);
    cxDBRadioGroup1->OnClick = saida(&TF_OrdemCompraDetalhe::cxDBRadioGroup1Click);
    cxDBRadioGroupNegociacao->OnClick = saida(&TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick);
    BTN_ResponsavelAbate->OnClick = saida(&TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick);
    DBEDT_ResponsavelAbate->OnExit = saida(&TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit);
    b_destino_abate->OnClick = saida(&TF_OrdemCompraDetalhe::b_destino_abateClick);
    DBEdt_Procedencia->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit);
    b_moeda->OnClick = saida(&TF_OrdemCompraDetalhe::b_moedaClick);
    DBEdit4->OnExit = saida(&TF_OrdemCompraDetalhe::DBEdit4Exit);
    bVisualizarCartaoAssinatura->OnClick = saida(&TF_OrdemCompraDetalhe::bVisualizarCartaoAssinaturaClick);
    SpeedButton6->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton6Click);
    SpeedButton11->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton11Click);
    SpeedButton13->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton13Click);
    // The menu entries press the buttons instead of calling the handlers, so both ways of adding,
    // changing and deleting an item follow one path.
    Adiciona1->OnClick = [this](QObject *) { SpeedButton6->Click(); };
    Modifica1->OnClick = [this](QObject *) { SpeedButton11->Click(); };
    Exclui1->OnClick = [this](QObject *) { SpeedButton13->Click(); };
    LigaFormaPagamento();
    LigaRecebimento();
    LigaContasBancarias();
    LigaAdiantamento();
    LigaMonitoramento();
    LigaLotesAbate();
    LigaTabelaDesconto();
    LigaPesoVivoLote();
    LigaPesoVivo();
    LigaPrecosLote();
    // AtivaQuery closes and reopens this dataset whenever the items must be reloaded, so AfterOpen
    // runs on each reload and not just when the editor is shown.
    Query &itens = *Q_Item_Ordem_Compra_Gado;
    itens.AfterInsert = [this](Query &q) { Q_Item_Ordem_Compra_GadoAfterInsert(q); };
    itens.AfterOpen = [this](Query &q) { Q_Item_Ordem_Compra_GadoAfterOpen(q); };
    itens.BeforePost = [this](Query &q) { Q_Item_Ordem_Compra_GadoBeforePost(q); };
    itens.AfterPost = [this](Query &q) { Q_Item_Ordem_Compra_GadoAfterPost(q); };
    itens.BeforeDelete = [this](Query &q) { Q_Item_Ordem_Compra_GadoBeforeDelete(q); };
    itens.AfterDelete = [this](Query &q) { Q_Item_Ordem_Compra_GadoAfterDelete(q); };
    Q_ContratoVenda->AfterOpen = [this](Query &q) { Q_ContratoVendaAfterOpen(q); };
    SpeedButton25->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton25Click);
    SpeedButton28->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton28Click);
    SpeedButton38->OnClick = saida(&TF_OrdemCompraDetalhe::SpeedButton38Click);
    btnModificar->OnClick = saida(&TF_OrdemCompraDetalhe::btnModificarClick);
    // Items waiting for a price release in red.
    DBGrid13View->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &cell) {
        if (cell.Selected && cell.Focused)
            cell.TextColor = Qt::white;
        else if (cell.Value("SITUACAO").toString() == QLatin1String("A"))
            cell.TextColor = Qt::red;
    };
    // Clicks are ignored until FormShow has finished. Setting up the bound checkbox could
    // otherwise change the negotiation fields of an order nobody has touched; FormShow calls the
    // same method itself with the stored value.
    ckbNegociacaoMercadoFuturo->OnClick = [this](QObject *) {
        if (m_mostrado)
            HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->isChecked());
    };

    // currentChanged is emitted for selections made by code too, so a setCurrentWidget in FormShow
    // or B_NovoClick runs the tab's loading step. It is not emitted when the page is already
    // current, which is why FormShow calls PageControl2Change itself in mode "F".
    connect(PageControl2, &QTabWidget::currentChanged, this,
            [this] { Guard(this, [this] { PageControl2Change(PageControl2); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { Guard(this, [this] { PageControl1Change(PageControl1); }); });
    connect(pageControlItens, &QTabWidget::currentChanged, this,
            [this] { Guard(this, [this] { pageControlItensChange(pageControlItens); }); });
}

// The advance dialog is bound to this editor's advances and its handlers reach back into the editor:
// it goes first, before the datasets it shows are deleted with the other children (a dataset going
// refreshes its bound controls, whose click handlers would then run on a half-destroyed editor).
TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe()
{
    delete F_OrdemCompraAdiantamento;
}

// ---------------------------------------------------------------- helpers

Query &TF_OrdemCompraDetalhe::header() const
{
    // There is no copy of the order in the editor. Closing, reopening or moving this dataset
    // affects the list as well, and what the editor reads next is whatever row it then stands on.
    return *Lista->MainTable;
}

// Returns the field as a variant, so a caller can tell null from zero, as the signature card check
// does. The names are decoded as UTF-8 because many columns carry accents, such as "Número Ordem
// Compra".
QVariant TF_OrdemCompraDetalhe::valor(const char *campo) const
{
    return header().FieldByName(QString::fromUtf8(campo)).Value();
}

// Used where a missing value and zero are treated alike: callers compare the result with 0 to mean
// that no rancher, property or responsible is set. Where null matters, use valor or the field
// itself.
double TF_OrdemCompraDetalhe::numero(const char *campo) const
{
    return header().FieldByName(QString::fromUtf8(campo)).AsFloat();
}

// Exit and click handlers also run when the user merely passes through a control of an order being
// viewed. Those that test this first leave such an order unchanged.
bool TF_OrdemCompraDetalhe::emEdicao() const
{
    const DataSetState s = header().State();
    return s == DataSetState::Insert || s == DataSetState::Edit;
}

// Leaves a new order in Insert instead of calling Edit on it. The handlers depend on that
// difference later: DBEdit2Exit and cxDBRadioGroup1Click apply certain defaults only while the
// state is Insert.
void TF_OrdemCompraDetalhe::editaCabecalho()
{
    if (!emEdicao())
        header().Edit();
}

// Shows or hides the tab that holds a widget, without the caller knowing which tab control it sits
// in. A hidden page keeps its index and contents, so it can be shown again at any time. A widget
// outside any tab control is silently ignored.
void TF_OrdemCompraDetalhe::mostraAba(QWidget *aba, bool visivel)
{
    for (QWidget *w = aba; w; w = w->parentWidget()) {
        // A page's direct parent is the stacked widget inside the QTabWidget, so the tab control
        // is two levels up. The loop climbs one widget at a time until that relation holds, and
        // indexOf returns -1 if the widget found is not itself a page.
        auto *abas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (!abas)
            continue;
        const int i = abas->indexOf(w);
        if (i >= 0) {
            abas->setTabVisible(i, visivel);
            return;
        }
    }
}

// A closed or empty parameter query yields 0, so a company without a parameter row has these
// options off. It also means that a call made before FormShow opens Q_Parametros reads 0 whatever
// is stored.
int TF_OrdemCompraDetalhe::parametro(const char *coluna) const
{
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty())
        return 0;
    return int(Q_Parametros->FieldByName(coluna).AsInteger());
}

// Reads the list's purchase parameters with the same default of 0, and also accepts a column the
// query does not have. An option unknown to the query therefore counts as switched off.
int TF_OrdemCompraDetalhe::parametroCompra(const char *coluna) const
{
    Query &q = *Lista->Q_Parametro_Compra;
    if (!q.Active() || q.IsEmpty() || !q.FindField(coluna))
        return 0;
    return int(q.FieldByName(coluna).AsInteger());
}

// Q_Tipo_Entidade carries the id of each entity type in a column of its own, so the argument is a
// column name such as "Assessor" or "Proprietario". It gives 0 while the query is closed or empty.
double TF_OrdemCompraDetalhe::idTipo(const char *tipo) const
{
    return Q_Tipo_Entidade->Active() && !Q_Tipo_Entidade->IsEmpty() ? Q_Tipo_Entidade->FieldByName(tipo).AsFloat()
                                                                     : 0;
}

// The statement selects a constant 1, so a non-null result only means that a matching row exists.
// It expects the entity's id, not the code the user types; purchase::idEntidade makes that step.
bool TF_OrdemCompraDetalhe::relacionada(double idEntidade, const char *tipo) const
{
    return !SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_ven.relacionamento_entidade "
                        "WHERE id_entidade = :id_entidade AND id_tipo_entidade = :id_tipo",
                        {{"id_entidade", idEntidade}, {"id_tipo", idTipo(tipo)}})
                .isNull();
}

void TF_OrdemCompraDetalhe::defineGerarRegistros(bool ligado)
{
    // The third argument, false, makes the setting last for the whole session and not just the
    // current transaction. It would therefore outlive the editor, so FormClose has to set it back
    // to "0".
    SelectValue("SELECT set_config(:nome, :valor, false)",
                {{"nome", QString::fromLatin1(kGerarRegistros)}, {"valor", ligado ? "1" : "0"}});
}

void TF_OrdemCompraDetalhe::lotesAbatePorPermissao()
{
    // Rights are matched on the whole user name; without an employee row the tab stays.
    const QVariant permissao =
        SelectValue("SELECT /*PRG# 3380*/ NVL(permissao_ordem_compra_gado, 0) FROM orvik_rh.funcionario "
                    "WHERE UPPER(TRIM(username)) = UPPER(TRIM(:usuario))",
                    {{"usuario", RetornaUsuarioBanco()}});
    // The NVL in the statement separates the two cases. An employee whose right is null gives 0
    // and the tab is hidden, while no employee row gives a null variant and the tab is left as it
    // was.
    if (!permissao.isNull())
        mostraAba(TabSheet12, permissao.toInt() == 1);
}

void TF_OrdemCompraDetalhe::somenteLeitura()
{
    // HabilitaControles is given the form itself, so the exit button is switched off with the
    // rest. It must be enabled again right after, or the user could not leave through it.
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(DBCheckBox2), static_cast<QWidget *>(cxDBRadioGroupNegociacao),
                       static_cast<QWidget *>(DBCheckBox4)})
        w->setEnabled(false);
}

// ---------------------------------------------------------------- frame

void TF_OrdemCompraDetalhe::FormCreate(QObject *Sender)
{
    TCF_OrdemCompraDetalhe::FormCreate(Sender);
    FirstTabField = DBEdit1;
    // Child lists saved with the header, in its transaction; the pending
    // payment term, lot and lot price are posted and written last in it, so a
    // row they refuse rolls the header back too.
    DetailTables << Q_Item_Ordem_Compra_Gado << Q_ContratoVenda;
    // Pending rows are written for action 0 alone; other action codes leave them alone. The
    // payment term goes before the lot, the same order FormClose uses for whatever is still
    // pending then.
    OnCommit = [this](int acao) {
        if (acao != 0)
            return;
        gravaFormaPagamentoPendente(false);
        GravaLotePendente();
    };
}

// Reloads the items of the current order. The rows are read from the database again, so code that
// has changed items by direct SQL, such as atualizaPautaItens, calls this to make the grid show
// the result.
void TF_OrdemCompraDetalhe::AtivaQuery()
{
    Q_Item_Ordem_Compra_Gado->Close();
    Q_Item_Ordem_Compra_Gado->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    Q_Item_Ordem_Compra_Gado->Open();
}

// Takes the code the user types, not the internal id. Q_Entidade is shared by the adviser, rancher
// and responsible handlers and each call replaces its row, so NOME and ID_ENTIDADE have to be read
// before the next call.
void TF_OrdemCompraDetalhe::AtivaEntidade(double codigo_entidade)
{
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ENTIDADE").SetAsFloat(codigo_entidade);
    Q_Entidade->Open();
}

// Answers 0 when the code matched no entity. DBEDT_ResponsavelAbateExit relies on that zero to
// report an unknown responsible.
double purchase::idEntidade(Query &q)
{
    return q.IsEmpty() ? 0 : q.FieldByName("ID_ENTIDADE").AsFloat();
}

void TF_OrdemCompraDetalhe::FormShow(QObject *Sender)
{
    // The base's show would focus FirstTabField; this one places the focus itself.
    TF_Global_Form5::FormShow(Sender);
    Query &t = header();

    // A new order's buyer is the employee of the database user.
    if (t.State() == DataSetState::Insert && t.FieldByName("Código Funcionário").IsNull()) {
        // The defaults are applied only to an order being inserted whose buyer is still empty, so
        // a buyer already chosen is not replaced. A user without an employee row, or one whose
        // code is null, leaves both fields empty.
        const QVariantMap f = SelectRow("SELECT /*PRG# 3380*/ codigo_funcionario, nome FROM orvik_rh.funcionario "
                                        "WHERE UPPER(TRIM(username)) = UPPER(TRIM(:usuario))",
                                        {{"usuario", RetornaUsuarioBanco()}});
        if (!f.isEmpty() && !f.value("CODIGO_FUNCIONARIO").isNull()) {
            t.FieldByName("Código Funcionário").SetValue(f.value("CODIGO_FUNCIONARIO"));
            t.FieldByName("Comprador Ordem Compra").SetValue(f.value("NOME"));
        }
    }

    // 1-3.
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    // Called by hand so the carrier edit and its button match the stored transport choice from the
    // start, without waiting for a click.
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    v_aliquota_funrural = 0;
    // Remembered so FormClose can tell whether a modification was registered while the editor was
    // open. An order that already had one when shown is not sent for approval again just for being
    // viewed.
    v_id_modifica_oc = numero("ID_MODIFICA_OC");
    // The parameters depend on the order's company, so the query is reopened for every order
    // shown. It comes early because parametro answers 0 until it is open, and the tabs, captions
    // and Funrural labels below depend on it.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(numero("Empresa"));
    Q_Parametros->Open();
    vAssessorAnterior = t.FieldByName("Código Assessor").AsInteger();
    AtualizaComissaoItens();

    // 4-6.
    const bool validade = t.FieldByName("UTILIZA_VALIDADE_OC").AsInteger() == 1;
    lblValidade->setVisible(validade);
    DBText_Validade->setVisible(validade);
    pnlOrdemRecebimento->setVisible(RetornaConfiguracao("UTILIZA_ORDEM_RECEBIMENTO").toInt() == 1);
    AtivaVinculoRecebimento(false);
    // Hidden until the order's rancher is examined further down. An order without a rancher keeps
    // it hidden, since only a rancher record with destaca_funrural equal to 1 shows it.
    DBCheckBox4->hide();

    // 7-10.
    Query &compra = *Lista->Q_Parametro_Compra;
    // This query belongs to the list, so reopening it for the order's company changes what the
    // list reads from it too. parametroCompra must not be called for this order before this point,
    // or it would answer with another company's options.
    compra.Close();
    compra.ParamByName("EMPRESA").SetAsFloat(numero("Empresa"));
    compra.Open();
    // Two options pick at most one live-weight page. With the view option at 1, a lot option of 0
    // shows TabPesoVivo and 1 shows TabPesoVivoLote; with the view option at 0, both stay hidden.
    const bool pesoVivo = parametroCompra("VISUALIZA_NEGOCIACAO_PESO_VIVO") == 1;
    mostraAba(TabPesoVivo, pesoVivo && parametroCompra("NEGOCIACAO_PESO_VIVO_LOTE") == 0);
    mostraAba(TabPesoVivoLote, pesoVivo && parametroCompra("NEGOCIACAO_PESO_VIVO_LOTE") == 1);
    Q_Funcionario->Close();
    Q_Funcionario->ParamByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    Q_Funcionario->Open();
    DBCheckBox_CompraTransferencia->setVisible(parametroCompra("VISUALIZA_COMPRA_TRANSFERENCIA") == 1);
    if (Lista->form == QLatin1String("O"))
        lotesAbatePorPermissao();

    // 11-12.
    Q_Tipo_Entidade->Close();
    // One row answers for both entity types, and idTipo reads it. It must be open before the
    // rancher is checked below, because relacionada would otherwise search for type 0.
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsInteger(6);
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_POPRIETARIO").SetAsInteger(5);
    Q_Tipo_Entidade->Open();
    AtivaFormaPagamento();
    AtivaQuery();
    abreEspecies();

    // 14.
    abreContratos();

    // 15.
    DBCheckBox4->setText(parametro("UTILIZA_ALIQUOTA_DESCONTO") == 1 ? tr("Funrural Livre") : tr("Desconto Livre"));
    DBCheckBox_DesconsideraDespesa->setVisible(parametro("IMPRIME_DESPESAS_ACESSORIAS_OC") != 0);

    // 16. The mode.
    if (Lista->form == QLatin1String("F")) {
        // Mode "F" works on the slaughter lots: two other tabs disappear and the item buttons,
        // dates and negotiation controls are locked. The lots tab is shown explicitly, whatever
        // lotesAbatePorPermissao decides in mode "O".
        mostraAba(TabSheet5, false);
        mostraAba(TabSheet9, false);
        mostraAba(TabSheet12, true);
        PageControl2->setCurrentWidget(TabSheet12);
        for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, SpeedButton13, SpeedButton15, SpeedButton16,
                                                           DBCheckBox_ProgramaBonus, AdrockDBDateTimeEdit1,
                                                           AdrockDBDateTimeEdit2, DBCheckBox2, cxDBRadioGroupNegociacao})
            w->setEnabled(false);
    } else if (Lista->form == QLatin1String("O")) {
        AtivaBotoes();
    }

    // 17.
    AbreLotesAbate();

    // 18-19.
    if (emEdicao()) {
        // The literals are only marked for translation here and translated by tr at the time of
        // use, since the table itself is built once and kept for later orders.
        static const QHash<QString, const char *> descricoes = {{"PE", QT_TR_NOOP("Pendente")},
                                                                 {"FE", QT_TR_NOOP("Fechado")},
                                                                 {"CA", QT_TR_NOOP("Cancelado")},
                                                                 {"AC", QT_TR_NOOP("Calculado")},
                                                                 {"AP", QT_TR_NOOP("Aprovado")}};
        const auto d = descricoes.constFind(t.FieldByName("Situação").AsString());
        // A situation missing from the table, such as "RE", leaves the description as it stands
        // instead of blanking it.
        if (d != descricoes.constEnd())
            t.FieldByName("Descrição Situação").SetAsString(tr(d.value()));
    }
    defineGerarRegistros(true);

    // 20. A closed schedule keeps the rancher, property and responsible; a
    // current lot in a closed settlement makes the order read-only.
    if (RetornaConfiguracao("gera_faturamento_ordem_compra").toInt() != 0) {
        // With this setting on, AtivaBotoes decides what is enabled and the schedule and
        // settlement locks of the other branch are not reached.
        AtivaBotoes();
    } else if (t.State() == DataSetState::Edit) {
        if (Lista->Regras->VerificaExisteEscalaAbate())
            for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, SpeedButton9, DBEdit3, SpeedButton10,
                                                               DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
                w->setEnabled(false);
        // Checked after the schedule because it goes further: the schedule locks three pairs of
        // controls, a settlement the whole form. The payment grid is closed to editing separately.
        if (existeAcertoLoteAtual()) {
            somenteLeitura();
            view_FormaPagamento->SetEditing(false);
        }
    }

    // 21-22.
    digita_funrural_ordem_compra = SelectValue("SELECT /*PRG# 3380*/ NVL(digita_funrural_ordem_compra, 0) "
                                               "FROM orvik_pec.parametros WHERE codigo_empresa = :empresa",
                                               {{"empresa", numero("Empresa")}})
                                       .toInt();
    // A company without a parameter row gives a null value, which toInt turns into 0, so the
    // column is hidden in that case as well.
    colValorFunrural->SetVisible(digita_funrural_ordem_compra != 0);
    // A received order's terms are locked once its current lot is settled.
    const QString situacao = t.FieldByName("Situação").AsString();
    // "AP" locks at once and "RE" locks only if the current lot has a settlement. "FE" still makes
    // the call, but with false, and other situations make no call at all. existeAcertoLoteAtual is
    // evaluated here only for "RE".
    if (situacao == "AP" || situacao == "RE" || situacao == "FE")
        travasAprovacao(situacao == "AP" || (situacao == "RE" && existeAcertoLoteAtual()), TravaOrigem::Exibicao);

    // 23-25.
    DBCheckBox_ProgramaBonus->setVisible(parametroCompra("PROGRAMA_BONUS") == 1);
    totaisLotePorParametros();
    // Needs Q_Parametros open for the order's company, as its labels come straight from that row.
    funrural();
    lblCAR->setVisible(true);
    DBText_CAR->setVisible(true);

    // 26. The buyer panel, and the first field.
    Panel5->setVisible(parametroCompra("INFORMAR_COMPRADOR_OC") == 1);

    // 27. The rancher of the order.
    if (!t.FieldByName("Código Pecuarista").IsNull() && numero("Código Pecuarista") != 0) {
        AtivaEntidade(numero("Código Pecuarista"));
        const double id = purchase::idEntidade(*Q_Entidade);
        // Only warns and clears the name when the entity is not registered as a rancher, and the
        // code itself stays for the user to correct. Unlike in the exit handler nothing is
        // aborted, so the rest of the form is still set up. The name is written only in an editing
        // state.
        if (relacionada(id, "Proprietario")) {
            if (emEdicao())
                t.FieldByName("Pecuarista").SetValue(Q_Entidade->FieldByName("NOME").Value());
        } else {
            MessageDlg(tr("O Código selecionado não é um pecuarista válido! "), MsgDlgType::mtInformation, mbOK);
            DBEdit2->setFocus();
            if (emEdicao())
                t.FieldByName("Pecuarista").Clear();
        }
        DBCheckBox4->setVisible(SelectValue("SELECT /*PRG# 3380*/ destaca_funrural FROM orvik_pec.pecuarista "
                                            "WHERE id_entidade = :id",
                                            {{"id", id}})
                                    .toInt() == 1);
    }

    // 28-31.
    mostraAba(tabTabelaDesconto, parametroCompra("CONTROLE_DESCONTO") == 1);
    if (parametroCompra("CONTROLE_DESCONTO") == 1)
        AbreTabelaDesconto();
    pageControlItens->setCurrentWidget(tabItens);
    HabilitaDesconsideraDespesa(numero("Número Ordem Compra"));
    // An adviser whose commission type has calculation method "F" gets the header's commission
    // value field. Without an adviser or a commission type the result is null, its text is empty
    // and the flag becomes false. DigitaValorComissao turns the flag into visible controls further
    // down.
    digita_comissao = SelectValue("SELECT /*PRG# 3380*/ t.metodo_calculo FROM orvik_pec.assessor_pecuario a "
                                  "JOIN orvik_pec.tipo_comissao t ON t.id_tipo_comissao = a.id_tipo_comissao "
                                  "WHERE a.id_entidade = :id",
                                  {{"id", numero("ID_ENTIDADE_ACESSOR")}})
                          .toString() == QLatin1String("F");
    // 31. The payee accounts.
    const bool contas = parametroCompra("CONTA_BANCARIA_FAVORECIDO") == 1;
    mostraAba(tabContaBancaria, contas);
    if (contas) {
        AbreContasBancarias();
        btn_NovoContaBancaria->setEnabled(true);
        btn_ExcluiContaBancaria->setEnabled(true);
    }

    // 32-35.
    if (Lista->form == QLatin1String("F"))
        PageControl2Change(PageControl2);
    Q_PropriedadeRural->Close();
    Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(numero("ID_PROPRIEDADE_RURAL"));
    Q_PropriedadeRural->Open();
    AtualizaCartaoAssinatura();
    AtivaMonitoramento();
    // The list's company query may be closed or have no row, so both are tested before the field
    // is read. In those cases the integration tab is hidden.
    const bool api = Lista->Q_Empresa->Active() && !Lista->Q_Empresa->IsEmpty() &&
                     Lista->Q_Empresa->FieldByName("UTILIZA_INTEG_API_KESTROVA").AsInteger() == 1;
    mostraAba(tabApiIntegracao, api);

    // 36-43.
    if (Lista->form != QLatin1String("F"))
        PageControl2->setCurrentWidget(TabSheet2);
    gbNegociacaoMercadoFuturo->setVisible(parametroCompra("ACEITE_NEGOCIACAO_FUTURA") == 1);
    // Calls the method directly because the checkbox handler does nothing while m_mostrado is
    // false.
    HabilitaNegociacaoMercadoFuturo(t.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1);
    DigitaValorComissao();
    AtualizaBotoesMonitoramento();
    // somenteLeitura may have disabled the grids along with the rest of the form. They are enabled
    // again because a disabled grid cannot be scrolled or browsed, even to look at a settled
    // order.
    cxGrid2->setEnabled(true);
    cxGrid1->setEnabled(true);
    // Once a slaughter exists for the order, its slaughter type can no longer be changed.
    // PageControl2Change repeats this test at each tab change, so a slaughter registered meanwhile
    // locks the panel too.
    HabilitaControles(pnlTipoAbate, !Lista->Regras->VerificaExisteAbate());
    PageControl1->setCurrentWidget(TabGeral);
    // 40-41.
    if (pesoVivo && parametroCompra("NEGOCIACAO_PESO_VIVO_LOTE") == 1)
        AbreLoteAbateNegociacao();
    // The live-weight price page is offered only when the order has no dead weight. The
    // dead-weight page is selected next, so the page control does not start on one that may be
    // hidden.
    mostraAba(TabSheetPesoVivo, numero("Peso Morto") == 0);
    PageControlPrecosLote->setCurrentWidget(TabSheetPesoMorto);
    ColunasPorTipoPeso();
    mostraAba(TbS_GuiaRecolhimentoICMS, parametroCompra("INFORMAR_GUIA_RECOLHIMENTO") == 1);
    if (parametroCompra("INFORMAR_GUIA_RECOLHIMENTO") == 1)
        AbreGuiasRecolhimento();
    HabilitaEdicaoAlcada();

    // The buyer's code is preferred when its panel is shown and the edit can be used; otherwise
    // the adviser's code gets the focus. A read-only order may have both disabled, and then the
    // focus is not moved.
    QWidget *foco = Panel5->isVisible() && DBEdit7->isEnabled() ? static_cast<QWidget *>(DBEdit7) : DBEdit1;
    if (foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
    // Set last, so the future-market checkbox reacts only to what the user does once everything
    // above is in place.
    m_mostrado = true;
}

void TF_OrdemCompraDetalhe::B_NovoClick(QObject *Sender)
{
    TCF_OrdemCompraDetalhe::B_NovoClick(Sender);
    lotesAbatePorPermissao();
    liberaDadosNegociacao(true);
    PageControl2->setCurrentWidget(TabSheet2);
    // The order shown before may have left the form locked, so everything is enabled first and
    // AtivaBotoes comes after. In the opposite order this call would undo whatever AtivaBotoes had
    // disabled.
    HabilitaControles(this, true);
    AtivaBotoes();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit7, DBEdit1, DBEdit2, DBEDT_ResponsavelAbate, DBEdit3})
        w->setEnabled(true);
    if (DBEdit1->isVisible())
        DBEdit1->setFocus();
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    // These queries normally stay open from FormShow, and this and the next two tests only reopen
    // one found closed, using the parameters it was last given.
    if (!Q_Tipo_Entidade->Active())
        Q_Tipo_Entidade->Open();
    if (!Q_Parametros->Active())
        Q_Parametros->Open();
    if (!Q_Forma_Pagamento->Active())
        Q_Forma_Pagamento->Open();
    // The items, species and contracts on screen belong to the order left behind. Reopening them
    // for the new header clears those rows before the user adds any.
    AtivaQuery();
    abreEspecies();
    abreContratos();
    view_FormaPagamento->SetEditing(true);
}

void TF_OrdemCompraDetalhe::abreContratos()
{
    Q_ContratoVenda->Close();
    Q_ContratoVenda->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    Q_ContratoVenda->Open();
}

// The Funrural discount under the totals, shown when the company prints the
// INSS and the order has no free Funrural.
void TF_OrdemCompraDetalhe::funrural()
{
    // The four labels are handled as one group so they appear and disappear together. They are
    // first shown or hidden by the company's print option and then hidden again if the order
    // itself is free of the discount.
    const std::initializer_list<QWidget *> rotulos{lblDescricaoFunrural, lblPercentualFunrural, DBText_ValorFunrural,
                                                  lblFunrural};
    const bool imprime = parametro("IMPRIME_INSS") == 1;
    for (QWidget *w : rotulos)
        w->setVisible(imprime);
    if (!imprime)
        return;
    // A non-zero flag in the header means free Funrural. The rate label is set to "0" as well as
    // hidden, so its text does not keep the rate of an order shown earlier.
    if (numero("Funrural") != 0) {
        lblFunrural->setText("0");
        lblDescricaoFunrural->clear();
        for (QWidget *w : rotulos)
            w->hide();
    } else {
        lblFunrural->setText(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                 ? Q_Parametros->FieldByName("FUNRURAL_PESSOA_FISICA").AsString()
                                 : QString());
        lblDescricaoFunrural->setText(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                          ? Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString()
                                          : QString());
    }
    atualizaAliquotaFunrural();
}

// Opens or closes the negotiation fields as a group. The order of steps matters: all controls get
// their enabled state first, and the edits are coloured afterwards from that state.
void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera)
{
    // Gives a disabled edit the window colour and an enabled one the normal base colour. isEnabled
    // is also false when a parent is disabled, so the colour follows what the user can really do,
    // not just the value set here.
    auto pinta = [](QWidget *w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, w->isEnabled() ? QApplication::palette().color(QPalette::Base)
                                                  : QApplication::palette().color(QPalette::Window));
        w->setPalette(p);
    };
    DBEdit1->setEnabled(libera);
    SpeedButton12->setEnabled(libera);
    // These three pairs follow the slaughter schedule and not the argument. With a schedule the
    // rancher, property and responsible stay locked even when libera is true; without one they are
    // enabled even when it is false.
    for (auto [edit, botao] : {std::pair<QWidget *, QWidget *>{DBEdit2, SpeedButton9}, {DBEdit3, SpeedButton10},
                               {DBEDT_ResponsavelAbate, BTN_ResponsavelAbate}}) {
        const bool livre = !Lista->Regras->VerificaExisteEscalaAbate();
        edit->setEnabled(livre);
        botao->setEnabled(livre);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit4, b_moeda, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2,
                                                       cxDBRadioGroup1, DBEdt_Procedencia, b_destino_abate,
                                                       DBCheckBox2, cxDBRadioGroupNegociacao, DBCheckBox4,
                                                       DBCheckBox_CompraTransferencia, SpeedButton15, SpeedButton16,
                                                       DBEdit_PesoOrigem, DBEdit_RendimentoNegociado,
                                                       DBEdit_PrejuizoLucro, DBEdit_AumentoDiminuicaoCusto})
        w->setEnabled(libera);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, DBEdit2, DBEdit3, DBEDT_ResponsavelAbate, DBEdit4,
                                                       DBEdt_Procedencia, DBEdit_PesoOrigem,
                                                       DBEdit_RendimentoNegociado, DBEdit_PrejuizoLucro,
                                                       DBEdit_AumentoDiminuicaoCusto})
        pinta(w);
}

void TF_OrdemCompraDetalhe::B_SairClick(QObject *Sender)
{
    // Leaving the lot grid posts a pending cell edit.
    if (PageControl2->currentWidget() == TabSheet12 && cxGrid2->isVisible() && cxGrid2->isEnabled())
        cxGrid2DBTableView1->Site()->setFocus();
    TCF_OrdemCompraDetalhe::B_SairClick(Sender);
}

void TF_OrdemCompraDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    Query &t = header();
    // Dropping the focus makes the edit in use run its exit handler, so a code just typed is
    // checked and stored before the base class deals with the unsaved order.
    if (DBEdit1->isEnabled() && emEdicao())
        ClearActiveControl(this);
    TCF_OrdemCompraDetalhe::FormClose(Sender, Action);
    // The base class can refuse to close, for instance to let the user go on editing. Nothing
    // below may run then, as the open editor still needs the session setting and its pending rows.
    if (Action == caNone)
        return;
    defineGerarRegistros(false);
    // The pending rows are written before the weight check because that check reads the database;
    // a price still held in memory would escape it.
    gravaFormaPagamentoPendente(true);
    GravaLotePendente();
    if (Q_LoteAbateNegociacao->Active() && Q_LoteAbateNegociacao->State() == DataSetState::Edit)
        Q_LoteAbateNegociacao->Post();

    // Net weights of the order's lot prices that disagree with their weighing.
    const double ordem = numero("Número Ordem Compra");
    // Compares the stored net weight with a computed one at three decimals. With peso 1000,
    // desconto_peso 20, desconto 2 and percentual_aproveitamento 50 the result is (1000 - 20 - 20)
    // * 50 / 100 = 480. A null net weight counts as 0 and so differs here; lines without a
    // percentage are left out.
    const QString divergentes = QStringLiteral(
        "SELECT /*PRG# 3380*/ DISTINCT l.id_lote_abate FROM orvik_pec.lote_abate_preco l "
        "JOIN orvik_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate "
        "WHERE a.id_ordem_compra_gado = :ordem AND l.percentual_aproveitamento IS NOT NULL "
        "  AND ROUND((l.peso - NVL(l.desconto_peso, 0) - l.peso * NVL(l.desconto, 0) / 100) "
        "            * l.percentual_aproveitamento / 100, 3) <> NVL(l.peso_liquido, 0)");
    // The question is asked only if at least one lot was found, since the second operand is not
    // evaluated otherwise. Any answer but yes leaves the weights as they are.
    if (!SelectValue(divergentes, {{"ordem", ordem}}).isNull() &&
        MessageDlg(tr("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"),
                   MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        // Every listed lot, each line with the net weight the check computes.
        Database &db = *t.GetDatabase();
        Transaction tx(db);
        // The condition does not repeat the comparison above: all price lines of the order that
        // have a percentage are rewritten, including those that already agree. Each also gets
        // quantidade_acerto set to its quantidade. The formula must stay equal to the one in the
        // check, or the question would come back at every close.
        purchase::executa("UPDATE /*PRG# 3380*/ orvik_pec.lote_abate_preco l "
                "SET peso_liquido = ROUND((l.peso - NVL(l.desconto_peso, 0) - l.peso * NVL(l.desconto, 0) / 100) "
                "                         * l.percentual_aproveitamento / 100, 3), "
                "    quantidade_acerto = l.quantidade "
                "FROM orvik_pec.lote_abate a WHERE a.id_lote_abate = l.id_lote_abate "
                "  AND a.id_ordem_compra_gado = :ordem AND l.percentual_aproveitamento IS NOT NULL",
                {{"ordem", ordem}});
        tx.Commit();
    }

    // A modification of an approved order goes for approval once.
    const double modifica = numero("ID_MODIFICA_OC");
    // With v_id_modifica_oc at 0 when the order was shown and 7 now, the procedure is called. With
    // 7 at both times it is not, and an id of 0 means there is no modification to send.
    if (modifica > 0 && modifica != v_id_modifica_oc) {
        Database &db = *t.GetDatabase();
        Transaction tx(db);
        purchase::executa("CALL pkg_ordem_compra_gado.gera_aprov_modificacao_oc(:ordem)", {{"ordem", ordem}});
        tx.Commit();
        // Updated only after the commit, so a failed call leaves the old id and the next close
        // tries again, while a successful one is not repeated.
        v_id_modifica_oc = modifica;
    }

    // The list shows the order as saved.
    if (t.State() == DataSetState::Browse) {
        // Reopening loses the position, so the order number is kept first and located afterwards.
        // This happens only in Browse, because reopening a dataset in Insert or Edit would lose
        // the unsaved row. An empty list has no number to return to.
        const QVariant atual = t.IsEmpty() ? QVariant() : t.FieldByName("Número Ordem Compra").Value();
        t.Close();
        t.Open();
        if (!atual.isNull() && !t.IsEmpty())
            t.Locate("Número Ordem Compra", atual);
    }
}

void TF_OrdemCompraDetalhe::PageControl2Change(QObject *)
{
    // A lot price still being typed is saved before the new tab loads its data, since loading may
    // replace the row the edit belongs to.
    if (emEdicaoOuInsercaoPreco())
        GravaLotePendente();
    QWidget *aba = PageControl2->currentWidget();
    // Each tab loads its data when it is entered, so it shows changes made on the others
    // meanwhile. Entering the items tab therefore reloads the items every time.
    if (aba == TabSheet12)
        entraLotesAbate();
    else if (aba == TabSheet2)
        AtivaQuery();
    else if (aba == TabSheet9) {
        AbreRecebimentos();
        for (MenuItem *m : {Adiciona3, Modifica3, Exclui3})
            m->setEnabled(!Q_Recebimento->IsEmpty());
    }
    else if (aba == TabSheet5)
        Ativa_Adiantamento();
    HabilitaControles(pnlTipoAbate, true);
    HabilitaControles(pnlTipoAbate, !Lista->Regras->VerificaExisteAbate());
}

void TF_OrdemCompraDetalhe::PageControl1Change(QObject *)
{
    if (PageControl1->currentWidget() == TabPesoVivoLote)
        AbreLoteAbateNegociacao();
}

// Pays no attention to which page was chosen: the purchase-limit columns and the cash button
// depend on the company option alone, and are set again on each change of page.
void TF_OrdemCompraDetalhe::pageControlItensChange(QObject *)
{
    const bool alcada = parametro("ATIVA_ALCADA_COMPRA") == 1;
    for (TcxGridColumn *c : {view_FormaPagamentoValorParcela, view_FormaPagamentoCaixaDisponivel,
                             view_FormaPagamentoStatusCx})
        c->SetVisible(alcada);
    btnDisponibilidadeCaixa->setVisible(alcada);
    HabilitaEdicaoAlcada();
}

// ---------------------------------------------------------------- parties

// The lookup of a code edit: the chosen code goes into `campo` and the edit's
// exit handler runs, as when the user types it.
void TF_OrdemCompraDetalhe::pesquisa(ControlEvents *edit, const QString &sql, const char *campo)
{
    // Moving the focus first lets the edit's enter handler keep the old value while the field
    // still holds it. DBEdit3Enter needs this, because the property exit compares the text before
    // and after.
    edit->Widget()->setFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    // Cancelling the lookup returns null and ends here, before the header is put into Edit, so an
    // order that was only being viewed stays unchanged.
    if (codigo.isNull())
        return;
    editaCabecalho();
    header().FieldByName(QString::fromUtf8(campo)).SetValue(codigo);
    // The handler runs at once so the name and the dependent fields appear without the user
    // leaving the edit. As the edit still has the focus, the handler runs again when the user does
    // leave, so exit handlers must give the same result when repeated.
    if (edit->OnExit)
        edit->OnExit(edit->Widget());
}

void TF_OrdemCompraDetalhe::SpeedButton12Click(QObject *)
{
    pesquisa(DBEdit1, "SELECT DISTINCT e.codigo_entidade AS \"Entidade\", e.nome AS \"Nome\", e.cpf_cnpj AS \"CPF_CNPJ\" "
        "FROM orvik_ven.v_entidade e JOIN orvik_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
        "WHERE r.id_tipo_entidade = " +
            purchase::numeroSql(idTipo("Assessor")), "Código Assessor");
}

void TF_OrdemCompraDetalhe::DBEdit1Enter(QObject *)
{
    vAssessorAnterior = header().FieldByName("Código Assessor").AsInteger();
}

// Turns the typed adviser code into an entity id, checks that the entity is active and registered
// as an adviser, and then fills in the name and the commission mode. The id is stored first
// because the checks work with ids, not codes.
void TF_OrdemCompraDetalhe::DBEdit1Exit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    // Starts from false so that a cleared code, which ends the method without looking up a
    // commission type, does not keep the mode of the previous adviser.
    digita_comissao = false;
    Field &codigo = t.FieldByName("Código Assessor");
    if (codigo.IsNull()) {
        t.FieldByName("ID_ENTIDADE_ACESSOR").Clear();
    } else {
        AtivaEntidade(codigo.AsFloat());
        t.FieldByName("ID_ENTIDADE_ACESSOR").SetAsFloat(purchase::idEntidade(*Q_Entidade));
    }
    if (!codigo.IsNull() && codigo.AsFloat() != 0) {
        const double id = numero("ID_ENTIDADE_ACESSOR");
        if (EntidadeAtiva(id) == 0) {
            MessageDlg(tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! "),
                       MsgDlgType::mtError, mbOK);
            // Stops before the name and commission are refreshed. The code and id already written
            // stay in the header for the user to correct.
            Abort();
        }
        if (relacionada(id, "Assessor")) {
            t.FieldByName("Assessor Pecuário").SetValue(Q_Entidade->FieldByName("NOME").Value());
        } else {
            MessageDlg(tr("O Código selecionado não é um assessor valido! "), MsgDlgType::mtInformation, mbOK);
            codigo.Clear();
            t.FieldByName("ID_ENTIDADE_ACESSOR").Clear();
            if (DBEdit1->isVisible() && DBEdit1->isEnabled())
                DBEdit1->setFocus();
            t.FieldByName("Assessor Pecuário").Clear();
        }
        digita_comissao = SelectValue("SELECT /*PRG# 3380*/ t.metodo_calculo FROM orvik_pec.assessor_pecuario a "
                                      "JOIN orvik_pec.tipo_comissao t ON t.id_tipo_comissao = a.id_tipo_comissao "
                                      "WHERE a.id_entidade = :id",
                                      {{"id", id}})
                              .toString() == QLatin1String("F");
        // Both calls rely on the values just stored: the first shows or hides the commission field
        // from the flag, the second brings the items' commission in line with the new adviser.
        DigitaValorComissao();
        AtualizaComissaoItens();
        return;
    }
    t.FieldByName("Assessor Pecuário").Clear();
}

void TF_OrdemCompraDetalhe::SpeedButton9Click(QObject *)
{
    // The join on pecuarista leaves out entities that have the rancher type but no rancher record,
    // since DBEdit2Exit reads the social security and Funrural data from that record.
    pesquisa(DBEdit2, "SELECT DISTINCT e.codigo_entidade AS \"Entidade\", e.nome AS \"Nome\", e.cpf_cnpj AS \"CPF_CNPJ\" "
        "FROM orvik_ven.v_entidade e JOIN orvik_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
        "JOIN orvik_pec.pecuarista p ON p.id_entidade = e.id_entidade WHERE r.id_tipo_entidade = " +
            purchase::numeroSql(idTipo("Proprietario")), "Código Pecuarista");
}

// Stores the ids of the typed rancher, checks them, and then derives the name, the social security
// text, the Funrural flag and the default slaughter responsible. An inactive rancher or a missing
// third-party warehouse aborts, while an entity that is not a rancher only produces a message.
void TF_OrdemCompraDetalhe::DBEdit2Exit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    Field &codigo = t.FieldByName("Código Pecuarista");
    if (!codigo.IsNull()) {
        AtivaEntidade(codigo.AsFloat());
        const double id = purchase::idEntidade(*Q_Entidade);
        // The same id goes into two fields with different readers: the property lookup and its
        // validation use ID_ENTIDADE_PROPRIETARIO, the signature card and the default responsible
        // use ID_PECUARISTA.
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(id);
        t.FieldByName("ID_PECUARISTA").SetAsFloat(id);
        // Must follow the assignment above, because the card is looked up by ID_PECUARISTA.
        AtualizaCartaoAssinatura();
    }
    if (!codigo.IsNull() && codigo.AsFloat() != 0) {
        const double id = numero("ID_ENTIDADE_PROPRIETARIO");
        if (EntidadeAtiva(id) == 0) {
            MessageDlg(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! "),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
        if (relacionada(id, "Proprietario")) {
            t.FieldByName("Pecuarista").SetValue(Q_Entidade->FieldByName("NOME").Value());
        } else {
            MessageDlg(tr("O Código selecionado não é um pecuarista válido! "), MsgDlgType::mtInformation, mbOK);
            if (DBEdit2->isVisible() && DBEdit2->isEnabled())
                DBEdit2->setFocus();
            t.FieldByName("Pecuarista").Clear();
        }
        const QVariantMap pecuarista =
            SelectRow("SELECT /*PRG# 3380*/ previdencia_contribuicao, NVL(destaca_funrural, 0) AS destaca_funrural, "
                      "tipo_pessoa FROM orvik_pec.pecuarista WHERE id_entidade = :id",
                      {{"id", id}});
        if (!pecuarista.isEmpty()) {
            const QString previdencia = pecuarista.value("PREVIDENCIA_CONTRIBUICAO").toString();
            // "I" and "S" have texts of their own; any other value, null included, is shown as not
            // informed.
            t.FieldByName("PREVIDENCIA")
                .SetAsString(previdencia == "I"   ? tr("Contribuinte Individual")
                             : previdencia == "S" ? tr("Segurado Especial")
                                                  : tr("Não Informado"));
            // Without the highlighted Funrural the checkbox is hidden and the flag forced to 0, so
            // a value chosen for a previous rancher cannot remain out of sight.
            if (pecuarista.value("DESTACA_FUNRURAL").toInt() != 1) {
                DBCheckBox4->hide();
                t.FieldByName("Funrural").SetAsInteger(0);
            } else {
                DBCheckBox4->show();
                // The default flag is set only for a new order or a changed code, so passing
                // through the edit does not overwrite the user's choice. With code 10 stored and
                // 10 in the edit nothing happens; going from 10 to 12 sets 0 for tipo_pessoa "F"
                // and 1 for any other type.
                const bool trocou = t.State() == DataSetState::Insert || codigo.OldValue().isNull() ||
                                    codigo.OldValue().toDouble() != codigo.AsFloat();
                if (trocou)
                    t.FieldByName("Funrural").SetAsInteger(pecuarista.value("TIPO_PESSOA").toString() != "F" ? 1 : 0);
            }
        }
        // Comes after the name is filled in because the warning quotes it. Aborting here leaves
        // the fields above already written.
        if (!Lista->Regras->validarOCTerceiro()) {
            MessageDlg(tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista ") +
                           codigo.AsString() + " - " + t.FieldByName("Pecuarista").AsString(),
                       MsgDlgType::mtWarning, mbOK);
            Abort();
        }
    } else {
        t.FieldByName("Pecuarista").Clear();
    }
    // Placed outside the branches so a cleared rancher also refreshes the panel. For slaughter
    // type "T" it may take the rancher just chosen as responsible, so the ids must be stored by
    // now.
    AtivaResponsavelAbate(t.FieldByName("TIPO_ABATE").AsString());
}

void TF_OrdemCompraDetalhe::SpeedButton10Click(QObject *)
{
    // Forgets the texts of an earlier property. If no enter event refills the first one, it stays
    // empty and differs from the chosen code, so DBEdit3Exit treats the choice as a change.
    GuardaEntradaUF.clear();
    GuardaSaidaUF.clear();
    // Leaves out a property only if its latest history entry is a block. With a "B" on day 1 and
    // another type on day 5, the newest entry is not "B" and the property is offered; with no
    // history at all it is offered too.
    pesquisa(DBEdit3, "SELECT p.id_propriedade_rural AS \"Propriedade Rural\", p.descricao AS \"Descrição\", p.cep AS \"Cep\", "
        "p.endereco || ' ' || p.numero AS \"Endereço\", p.telefone AS \"Telefone\" "
        "FROM orvik_pec.propriedade_rural p WHERE p.id_entidade = " +
            purchase::numeroSql(numero("ID_ENTIDADE_PROPRIETARIO")) +
            " AND NOT EXISTS (SELECT 1 FROM orvik_pec.historico_bloqueio_propriedade h "
            "  WHERE h.id_propriedade_rural = p.id_propriedade_rural AND h.tipo = 'B' "
            "    AND h.data = (SELECT MAX(x.data) FROM orvik_pec.historico_bloqueio_propriedade x "
            "                  WHERE x.id_propriedade_rural = p.id_propriedade_rural))", "ID_PROPRIEDADE_RURAL");
}

// Despite the variable's name, what is kept is the text of the edit, that is the property code and
// not a state. A Sender of another type leaves the earlier text in place.
void TF_OrdemCompraDetalhe::DBEdit3Enter(QObject *Sender)
{
    if (auto *e = qobject_cast<TDBEdit *>(Sender))
        GuardaEntradaUF = e->text();
}

// Fills the header from the chosen property, updates the item prices if the property changed, and
// works out the distances to the company. The checks come first, so an invalid or blocked property
// aborts before any descriptive field is overwritten.
void TF_OrdemCompraDetalhe::DBEdit3Exit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    const double propriedade = numero("ID_PROPRIEDADE_RURAL");
    if (propriedade == 0) {
        for (const char *c : {"Propriedade Rural", "Cidade", "UF", "Distância Asfalto", "Distância Terra",
                              "Distância Total"})
            t.FieldByName(c).Clear();
    } else {
        if (!Lista->Regras->ValidaPropriedade(propriedade, numero("ID_ENTIDADE_PROPRIETARIO")))
            Abort();
        if (Lista->Regras->PropriedadeBloqueada(propriedade))
            Abort();
        // The outer joins keep a property without a postcode or city in the result. CIDADE then
        // arrives as null, and the test below avoids writing city and state from it.
        const QVariantMap p = SelectRow(
            "SELECT /*PRG# 3380*/ p.descricao, c.descricao AS cidade, p.numero_car, p.distancia_asfalto, "
            "p.distancia_terra, c.uf, p.latitude, p.longitude "
            "FROM orvik_pec.propriedade_rural p LEFT JOIN orvik_fin.cep ce ON ce.cep = p.cep "
            "LEFT JOIN orvik_fin.cidade c ON c.id_cidade = ce.codigo_cidade WHERE p.id_propriedade_rural = :id",
            {{"id", propriedade}});
        t.FieldByName("Propriedade Rural").SetValue(p.value("DESCRICAO"));
        GuardaSaidaUF = DBEdit3->text();
        if (!p.value("CIDADE").isNull()) {
            t.FieldByName("Cidade").SetValue(p.value("CIDADE"));
            t.FieldByName("UF").SetValue(p.value("UF"));
        }
        t.FieldByName("NUMERO_CAR").SetValue(p.value("NUMERO_CAR"));
        t.FieldByName("LATITUDE").SetValue(p.value("LATITUDE"));
        t.FieldByName("LONGITUDE").SetValue(p.value("LONGITUDE"));
        // A null distance converts to 0, so the total is still defined: 12.5 on asphalt and null
        // on dirt road give 12.5.
        const double asfalto = p.value("DISTANCIA_ASFALTO").toDouble();
        const double terra = p.value("DISTANCIA_TERRA").toDouble();
        t.FieldByName("Distância Asfalto").SetAsFloat(asfalto);
        t.FieldByName("Distância Terra").SetAsFloat(terra);
        t.FieldByName("Distância Total").SetAsFloat(asfalto + terra);
        Q_PropriedadeRural->Close();
        Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(propriedade);
        Q_PropriedadeRural->Open();
    }
    // The reference price depends on the state, which may change with the property. The update is
    // skipped when the text is the same as on entry or there are no items to correct.
    if (GuardaEntradaUF != GuardaSaidaUF && Q_Item_Ordem_Compra_Gado->Active() && !Q_Item_Ordem_Compra_Gado->IsEmpty())
        atualizaPautaItens();
    if (emEdicao() && propriedade != 0) {
        // Replaces the distances copied from the property with those to a company, because the
        // road depends on where the cattle go. The company selected in the list is preferred; if
        // none is selected (0), the order's own is used.
        const QVariantMap d = SelectRow(
            "SELECT pkg_propriedade_rural_distanc.distancia_propriedade_rural(:p, :e, 'T') AS terra, "
            "pkg_propriedade_rural_distanc.distancia_propriedade_rural(:p, :e, 'A') AS asfalto",
            {{"p", propriedade}, {"e", Lista->EmpresaSelecionada() != 0 ? Lista->EmpresaSelecionada() : numero("Empresa")}});
        const double terra = d.value("TERRA").toDouble();
        const double asfalto = d.value("ASFALTO").toDouble();
        t.FieldByName("Distância Terra").SetAsFloat(terra);
        t.FieldByName("Distância Asfalto").SetAsFloat(asfalto);
        t.FieldByName("Distância Total").SetAsFloat(asfalto + terra);
    }
}

void TF_OrdemCompraDetalhe::atualizaPautaItens()
{
    // The pauta of the new state, written at once for every item of the order.
    Database &db = *header().GetDatabase();
    Transaction tx(db);
    // The state comes from the header, so DBEdit3Exit must have set UF before the call. A species
    // without a price in that state gets 0 and not null, and with several prices the highest is
    // taken.
    purchase::executa("UPDATE /*PRG# 3380*/ orvik_pec.item_ordem_compra_gado i SET valor_pauta = "
            "  NVL((SELECT MAX(p.valor) FROM orvik_pec.pauta_compra_gado p "
            "       JOIN orvik_mat.estado e ON e.uf = p.uf "
            "       WHERE p.uf = :uf AND p.id_especie_gado = i.id_especie_gado), 0) "
            "WHERE i.id_ordem_compra_gado = :ordem",
            {{"uf", header().FieldByName("UF").AsString()}, {"ordem", numero("Número Ordem Compra")}});
    tx.Commit();
    // The update went past the items dataset, which still holds the old prices. Reloading after
    // the commit makes the grid show the new ones.
    AtivaQuery();
}

void TF_OrdemCompraDetalhe::SpeedButton14Click(QObject *)
{
    if (!F_PesquisaGlobal)
        return;
    F_PesquisaGlobal->Query->SQL.SetText(
        "SELECT f.nome AS \"Nome\", f.codigo_funcionario AS \"Código\" FROM orvik_rh.funcionario f "
        "JOIN orvik_ven.v_entidade e ON e.id_entidade = f.id_entidade "
        "WHERE f.data_demissao IS NULL AND UPPER(f.nome) LIKE :WordSearch");
    // Picks the second column, the employee code; the first, the name, is only for searching and
    // display. Dismissed employees are already left out by the statement.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    // Needed before the handler call below, because DBEdit7Exit returns at once when the header is
    // not being edited.
    editaCabecalho();
    header().FieldByName("Código Funcionário").SetValue(codigo);
    DBEdit7Exit(DBEdit7);
}

// Checks the buyer's code and copies the employee's name. An unknown code is cleared together with
// the name, while an inactive employee aborts after the name has been written. A code of zero
// counts as empty and just clears the name.
void TF_OrdemCompraDetalhe::DBEdit7Exit(QObject *)
{
    if (!emEdicao())
        return;
    Query &t = header();
    Field &codigo = t.FieldByName("Código Funcionário");
    if (!codigo.IsNull() && codigo.AsFloat() != 0) {
        const QVariantMap f = SelectRow("SELECT /*PRG# 3380*/ nome, id_entidade FROM orvik_rh.funcionario "
                                        "WHERE codigo_funcionario = :codigo",
                                        {{"codigo", codigo.AsFloat()}});
        if (!f.isEmpty()) {
            t.FieldByName("Comprador Ordem Compra").SetValue(f.value("NOME"));
            if (EntidadeAtiva(f.value("ID_ENTIDADE").toDouble()) == 0) {
                MessageDlg(tr("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
                           MsgDlgType::mtError, mbOK);
                Abort();
            }
        } else {
            MessageDlg(tr("O Código selecionado não é um Funcionário Comprador válido! "), MsgDlgType::mtInformation,
                       mbOK);
            codigo.Clear();
            if (DBEdit7->isVisible() && DBEdit7->isEnabled())
                DBEdit7->setFocus();
            t.FieldByName("Comprador Ordem Compra").Clear();
        }
        return;
    }
    t.FieldByName("Comprador Ordem Compra").Clear();
}

void TF_OrdemCompraDetalhe::b_transportadoraClick(QObject *)
{
    pesquisa(DBEdit6, "SELECT sequencial_transportadora AS \"Código\", razao_social AS \"Razão Social\" FROM orvik_ven.transportadora", "Código Transportadora");
}

void TF_OrdemCompraDetalhe::DBEdit6Exit(QObject *)
{
    if (!emEdicao())
        return;
    // An unknown or empty carrier code finds no row, and writing the null result clears the name
    // left by the previous carrier.
    header().FieldByName("Razão Social Transportadora")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ razao_social FROM orvik_ven.transportadora "
                              "WHERE sequencial_transportadora = :codigo",
                              {{"codigo", numero("Código Transportadora")}}));
}

// Index 1 means the producer arranges the transport, so no carrier may be entered. FormShow and
// B_NovoClick also call this to bring the controls in line with the record, which is why the
// fields are touched only in an editing state.
void TF_OrdemCompraDetalhe::AdrockDBRadioGroup1Click(QObject *)
{
    const bool produtor = AdrockDBRadioGroup1->ItemIndex() == 1;
    DBEdit6->setReadOnly(produtor);
    QPalette p = DBEdit6->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(produtor ? QPalette::Button : QPalette::Base));
    DBEdit6->setPalette(p);
    b_transportadora->setEnabled(!produtor);
    if (produtor && emEdicao()) {
        Query &t = header();
        // Only fields that hold something are cleared, which spares an order without a carrier a
        // pointless write.
        for (const char *c : {"Código Transportadora", "Razão Social Transportadora"})
            if (!t.FieldByName(c).IsNull())
                t.FieldByName(c).Clear();
    }
}

void TF_OrdemCompraDetalhe::cxDBRadioGroup1Click(QObject *)
{
    if (!emEdicao())
        return;
    Query &t = header();
    // Index 1 is slaughter for third parties, "T". Every other index gives "P", including the
    // state where nothing is selected.
    const QString tipo = cxDBRadioGroup1->ItemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("P");
    if (t.FieldByName("TIPO_ABATE").AsString() != tipo)
        t.FieldByName("TIPO_ABATE").SetAsString(tipo);
    // A new order gets its responsible filled in or cleared at once. For a saved one, this click
    // changes just the type and the panel's visibility and leaves the stored responsible alone.
    if (t.State() == DataSetState::Insert)
        AtivaResponsavelAbate(tipo);
    PNL_ResponsavelAbate->setVisible(tipo == QLatin1String("T"));
    if (!Lista->Regras->validarOCTerceiro()) {
        MessageDlg(tr("É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de Terceiro\" para o Pecuarista ") +
                       t.FieldByName("Código Pecuarista").AsString() + " - " + t.FieldByName("Pecuarista").AsString(),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick(QObject *)
{
    // The lot prices' live-weight page belongs to the lots tab.
}

// Keeps the slaughter responsible consistent with the type. Any type but "T" hides the panel and
// clears the three fields; "T" shows it and proposes the rancher as responsible if none is set.
void TF_OrdemCompraDetalhe::AtivaResponsavelAbate(const QString &tipo)
{
    Query &t = header();
    if (tipo != QLatin1String("T")) {
        PNL_ResponsavelAbate->hide();
        if (emEdicao())
            for (const char *c : {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
                if (!t.FieldByName(c).IsNull())
                    t.FieldByName(c).Clear();
        return;
    }
    PNL_ResponsavelAbate->show();
    // A disabled edit means the responsible is locked, for example by a slaughter schedule. The
    // panel is still shown, but no default is written and the header is not put into Edit.
    if (!DBEDT_ResponsavelAbate->isEnabled())
        return;
    editaCabecalho();
    // Only an empty responsible is filled, so one chosen by the user survives later exits from the
    // rancher edit. Without a rancher there is nothing to propose.
    if (t.FieldByName("CODIGO_RESPONSAVEL_ABATE").IsNull() && !t.FieldByName("Código Pecuarista").IsNull()) {
        t.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").SetValue(t.FieldByName("ID_PECUARISTA").Value());
        t.FieldByName("CODIGO_RESPONSAVEL_ABATE").SetValue(t.FieldByName("Código Pecuarista").Value());
        // The name is read by id and not from Q_Entidade, since this method is also called from
        // the slaughter type click, when that query may hold another entity.
        t.FieldByName("RESPONSAVEL_ABATE")
            .SetValue(SelectValue("SELECT /*PRG# 3380*/ nome FROM orvik_ven.entidade WHERE id_entidade = :id",
                                  {{"id", numero("ID_PECUARISTA")}}));
    }
}

void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick(QObject *)
{
    pesquisa(DBEDT_ResponsavelAbate, "SELECT DISTINCT codigo_entidade AS \"Entidade\", nome AS \"Nome\", cpf_cnpj AS \"CPF_CNPJ\" "
        "FROM orvik_ven.entidade WHERE ativa = 1", "CODIGO_RESPONSAVEL_ABATE");
}

// Resolves the typed code to an entity. The text of the edit decides whether it was emptied; an
// emptied edit clears the id and name and is accepted, while an unknown code clears all three
// fields and aborts.
void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    if (DBEDT_ResponsavelAbate->text().trimmed().isEmpty()) {
        t.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").Clear();
        t.FieldByName("RESPONSAVEL_ABATE").Clear();
        return;
    }
    if (!t.FieldByName("CODIGO_RESPONSAVEL_ABATE").IsNull()) {
        AtivaEntidade(numero("CODIGO_RESPONSAVEL_ABATE"));
        t.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").SetAsFloat(purchase::idEntidade(*Q_Entidade));
    }
    // Zero is what purchase::idEntidade returns for a code without an entity, so this catches a
    // mistyped code before any name is written.
    if (numero("ID_ENTIDADE_RESPONSAVEL_ABATE") == 0) {
        t.FieldByName("RESPONSAVEL_ABATE").Clear();
        t.FieldByName("CODIGO_RESPONSAVEL_ABATE").Clear();
        MessageDlg(tr("Responsável não encontrado, ou não cadastrado"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    if (EntidadeAtiva(numero("ID_ENTIDADE_PROPRIETARIO")) == 0) {
        MessageDlg(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    t.FieldByName("RESPONSAVEL_ABATE").SetValue(Q_Entidade->FieldByName("NOME").Value());
}

void TF_OrdemCompraDetalhe::b_destino_abateClick(QObject *)
{
    pesquisa(DBEdt_Procedencia, "SELECT sigla AS \"Sigla\", descricao AS \"Descrição\" FROM orvik_pec.destino_abate "
        "WHERE tipo_destino = 'P' AND NVL(ativo, 1) = 1", "SIGLA");
}

// Copies the tracing flag, description, id and signature requirement of the typed slaughter
// destination into the order. The signature panel depends on that requirement, so it is refreshed
// at the end whether the code was found, refused or emptied.
void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit(QObject *)
{
    Query &t = header();
    const QString sigla = DBEdt_Procedencia->text().trimmed();
    if (!sigla.isEmpty()) {
        editaCabecalho();
        // Applies the same conditions as the lookup, so a code typed by hand cannot reach a
        // destination the lookup would not offer. A null ativo counts as active.
        const QVariantMap d = SelectRow("SELECT /*PRG# 3380*/ sigla, NVL(rastreado, 0) AS rastreado, descricao, "
                                        "id_destino_abate, NVL(exige_conferencia_assinatura, 0) AS exige "
                                        "FROM orvik_pec.destino_abate "
                                        "WHERE sigla = :sigla AND tipo_destino = 'P' AND NVL(ativo, 1) = 1",
                                        {{"sigla", sigla}});
        if (!d.isEmpty()) {
            t.FieldByName("RASTREADO").SetValue(d.value("RASTREADO"));
            t.FieldByName("DESCRICAO_DESTINO_ABATE").SetValue(d.value("DESCRICAO"));
            t.FieldByName("ID_DESTINO_ABATE").SetValue(d.value("ID_DESTINO_ABATE"));
            t.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").SetValue(d.value("EXIGE"));
        } else {
            t.FieldByName("DESCRICAO_DESTINO_ABATE").Clear();
            MessageDlg(tr("Sigla não cadastrada ou inativa!!"), MsgDlgType::mtWarning, mbOK);
            DBEdt_Procedencia->setFocus();
            // Emptying the bound field also matters for the test further down, which reads the
            // edit again to decide whether the destination id has to go as well.
            t.FieldByName("SIGLA").Clear();
            t.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").SetAsInteger(0);
        }
    }
    // Reads the edit afresh instead of using sigla, because a refused code may have been cleared
    // in between. Without this step an emptied code would leave the old ID_DESTINO_ABATE behind.
    if (DBEdt_Procedencia->text().trimmed().isEmpty() && emEdicao()) {
        for (const char *c : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA"})
            if (!t.FieldByName(c).IsNull())
                t.FieldByName(c).Clear();
    }
    AtualizaCartaoAssinatura();
}

// Offers only the currencies named in the system configuration. The text ends inside the join
// condition with no WHERE or ORDER BY, so the lookup can append a sort order and the exit handler
// a filter.
static const char *const kMoedas = "SELECT /*PRG# 3380*/ i.codigo_indice AS \"Código\", i.descricao AS \"Descrição\" "
                                   "FROM orvik_fin.indice i JOIN orvik.config_orvik c ON i.codigo_indice IN "
                                   "(c.moeda_nacional, c.moeda_estrangeira1, c.moeda_estrangeira2)";

void TF_OrdemCompraDetalhe::b_moedaClick(QObject *)
{
    pesquisa(DBEdit4, QString::fromUtf8(kMoedas) + " ORDER BY i.codigo_indice", "Código Moeda");
}

void TF_OrdemCompraDetalhe::DBEdit4Exit(QObject *)
{
    if (!emEdicao())
        return;
    // SelectValue needs the description as the result, so the code column is cut out of the shared
    // text. The piece removed must match kMoedas letter for letter; if that column is reworded in
    // one place only, the code would no longer be removed.
    header().FieldByName("Descrição Moeda")
        .SetValue(SelectValue(QString::fromUtf8(kMoedas).replace("i.codigo_indice AS \"Código\", ", "") +
                                  " WHERE i.codigo_indice = :codigo",
                              {{"codigo", numero("Código Moeda")}}));
}

// ---------------------------------------------------------------- signature card

void TF_OrdemCompraDetalhe::AtualizaCartaoAssinatura()
{
    // Hidden at the start, so the button returns only through the branch where a valid card was
    // found, and every early exit leaves it hidden.
    bVisualizarCartaoAssinatura->hide();
    const bool exige = numero("EXIGE_CONFERENCIA_ASSINATURA") == 1;
    pnlCartaoAssinatura->setVisible(exige);
    if (valor("ID_PECUARISTA").isNull() || !exige)
        return;
    Query &q = *Q_PecuaristaCartaoAssinatura;
    q.Close();
    q.ParamByName("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(numero("ID_PECUARISTA"));
    q.Open();
    QPalette p = pnlCartaoAssinatura->palette();
    // Tells three cases apart: no card, an expired card, and a usable one. The comparison is
    // strict and by date, so a card valid until 10/05 still counts on 10/05 and expires on 11/05;
    // without an end date it does not expire. The server's date is used, so the workstation clock
    // has no influence.
    if (q.IsEmpty()) {
        p.setColor(QPalette::Window, Qt::red);
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
    } else if (!q.FieldByName("DATA_VIGENCIA").IsNull() &&
               q.FieldByName("DATA_VIGENCIA").AsDateTime().date() < RetornaDataHoraServidor().date()) {
        p.setColor(QPalette::Window, Qt::red);
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura Expirado em ") +
                                     q.FieldByName("DATA_VIGENCIA").AsDateTime().date().toString("dd/MM/yyyy"));
    } else {
        p.setColor(QPalette::Window, QColor(0, 185, 0));
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura Anexado"));
        bVisualizarCartaoAssinatura->show();
    }
    pnlCartaoAssinatura->setPalette(p);
    // Runs after the button has been shown or left hidden, so the toolbar is laid out for the
    // final state.
    ToolBar1->Arrange();
}

QString TF_OrdemCompraDetalhe::PastaCartaoAssinatura()
{
    // Falls back to the system's temporary folder if none is configured. The subfolder name comes
    // from the user name in lower case, with each character outside a-z, 0-9 and underscore
    // replaced, so "USER.01" gives "user_01".
    QString base = RetornaPastaTemporaria();
    if (base.isEmpty())
        base = QDir::tempPath() + QDir::separator();
    // One folder per user, readable by its owner alone.
    const QString pasta = QDir(base).filePath(QStringLiteral("KESTROVA-%1").arg(RetornaUsuarioBanco().trimmed().toLower()
                                                                                   .replace(QRegularExpression("[^a-z0-9_]"), "_")));
    // Has to come before mkpath, which would also report success for a link that points to an
    // existing folder.
    const QFileInfo info(pasta);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        throw Error(tr("A pasta temporária do cartão de assinatura não é segura: %1").arg(pasta));
    // Succeeds for a folder that already exists as well, so success does not say who created it;
    // the owner is tested separately on Unix.
    if (!QDir().mkpath(pasta))
        throw Error(tr("Não foi possível criar a pasta %1").arg(pasta));
#ifdef Q_OS_UNIX
    // A folder another user made there first could be read or swapped by him.
    if (QFileInfo(pasta).ownerId() != uint(::geteuid()))
        throw Error(tr("A pasta temporária do cartão de assinatura não é segura: %1").arg(pasta));
#endif
    // Applied on every call and not just on creation, because an existing folder may have wider
    // permissions.
    if (!QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw Error(tr("A pasta temporária do cartão de assinatura não é segura: %1").arg(pasta));
    return pasta;
}

void TF_OrdemCompraDetalhe::VisualizaCartaoAssinatura()
{
    // Uses the row AtualizaCartaoAssinatura loaded, and does not query again. If no card was
    // loaded for the rancher, the name is empty and the user gets a message instead of an error.
    Query &q = *Q_PecuaristaCartaoAssinatura;
    const QString nome = q.Active() && !q.IsEmpty() ? q.FieldByName("CARTAO_ASSINATURA_NOME").AsString() : QString();
    if (nome.trimmed().isEmpty()) {
        MessageDlg(tr("Cartão de Assinatura não Anexado! Verifique."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    try {
        // Only the file's own name, without folders or characters files may not have.
        QString arquivo = nome;
        // Backslashes separate folders only on Windows, so they are turned into slashes for
        // fileName to cut the path on any platform: "C:\docs\card.pdf" becomes "card.pdf".
        arquivo.replace('\\', '/');
        arquivo = NomeArquivoValido(QFileInfo(arquivo).fileName()).trimmed();
        // Leading dots go before the suffix is read. A name that is just ".pdf" becomes "pdf", has
        // no suffix left and is refused below.
        while (arquivo.startsWith('.'))
            arquivo.remove(0, 1);
        // suffix gives only the part after the last dot, in lower case here, so "CARD.PDF" is
        // accepted and "card.pdf.exe" is judged by "exe" and refused.
        const QString tipo = QFileInfo(arquivo).suffix().toLower();
        if (arquivo.isEmpty() || !kTiposCartao.contains(tipo))
            throw Error(tr("O arquivo \"%1\" não é um documento que possa ser aberto.").arg(nome));
        const QString caminho = QDir(PastaCartaoAssinatura()).filePath(arquivo);
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // does not leave half a document under the final name. The file must be committed before
        // AbreArquivo is called.
        QSaveFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(q.FieldByName("CARTAO_ASSINATURA_ARQUIVO").AsBytes()) < 0 ||
            !f.commit())
            throw Error(f.errorString());
        if (!AbreArquivo(caminho, this))
            throw Error(tr("Não foi possível abrir o arquivo %1").arg(caminho));
    } catch (const std::exception &e) {
        // Gathers every failure of the block, from a refused file type to a write error, under one
        // heading while keeping the original text after it.
        throw Error(tr("Erro ao Carregar o Cartão de Assinatura!") + QString::fromUtf8(e.what()));
    }
}

void TF_OrdemCompraDetalhe::bVisualizarCartaoAssinaturaClick(QObject *)
{
    VisualizaCartaoAssinatura();
}

// ---------------------------------------------------------------- steps of the other tabs

// Totals of the order from its items: value, heads, pauta, and the ICMS and
// Funrural on the pauta by the state's and the property's rates (each group
// rounded to cents, as the statement computes them exactly).
void TF_OrdemCompraDetalhe::CalculaTotais()
{
    // Groups the items by ICMS rate, Funrural rate and ICMS discount, rounds each group, then adds
    // them up. Ten head at a pauta of 1500 give 15000; at 12% ICMS that is 1800, and a
    // desconto_icms of 50 brings it to 900. A discount of zero or null means the full tax, not
    // none. The state's pauta goes before the item's own. An order without items gives zeros.
    // Items must be posted first, as unsaved rows are not counted.
    const QVariantMap t = SelectRow(R"SQL(SELECT /*PRG# 3380*/ COALESCE(SUM(g.valor_total), 0) AS valor_total,
       COALESCE(SUM(g.valor_pauta), 0) AS valor_pauta, COALESCE(SUM(g.cabecas), 0) AS cabecas,
       COALESCE(SUM(g.valor_icms), 0) AS valor_icms, COALESCE(SUM(g.valor_funrural), 0) AS valor_funrural
FROM (SELECT ROUND(SUM(i.peso_medio * i.valor_arroba * i.quantidade), 2) AS valor_total,
             SUM(i.quantidade * COALESCE(p.valor, i.valor_pauta, 0)) AS valor_pauta,
             SUM(i.quantidade) AS cabecas,
             ROUND(SUM(i.quantidade * COALESCE(p.valor, i.valor_pauta, 0)) * COALESCE(e.aliquota_icms_gado, 0) / 100
                   * CASE WHEN COALESCE(p.desconto_icms, 0) = 0 THEN 1 ELSE p.desconto_icms / 100 END, 2) AS valor_icms,
             ROUND(SUM(i.quantidade * COALESCE(p.valor, i.valor_pauta, 0)) * COALESCE(pr.aliquota_funrural, 0) / 100, 2)
               AS valor_funrural
      FROM orvik_pec.item_ordem_compra_gado i
      LEFT JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = i.id_ordem_compra_gado
      LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
      LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
      LEFT JOIN orvik_fin.cidade c ON c.id_cidade = ce.codigo_cidade
      LEFT JOIN orvik_mat.estado e ON e.uf = c.uf
      LEFT JOIN orvik_pec.pauta_compra_gado p ON p.id_especie_gado = i.id_especie_gado AND p.uf = c.uf
      WHERE i.id_ordem_compra_gado = :ordem
      GROUP BY e.aliquota_icms_gado, pr.aliquota_funrural, p.desconto_icms) g)SQL",
                                    {{"ordem", numero("Número Ordem Compra")}});
    Query &h = header();
    editaCabecalho();
    h.FieldByName("ALIQUOTA_FUNRURAL").SetAsInteger(0);
    h.FieldByName("ALIQUOTA_ICMS").SetAsInteger(0);
    h.FieldByName("REDUCAO_ICMS").SetAsInteger(0);
    h.FieldByName("VALOR_FUNRURAL").SetValue(t.value("VALOR_FUNRURAL"));
    h.FieldByName("VALOR_ICMS").SetValue(t.value("VALOR_ICMS"));
    h.FieldByName("Valor Total").SetValue(t.value("VALOR_TOTAL"));
    h.FieldByName("CABECA").SetValue(t.value("CABECAS"));
    h.FieldByName("TOTAL_PAUTA").SetValue(t.value("VALOR_PAUTA"));
    // Comes last, once the header holds the new total and tax values.
    GravaValoresParcelas(false);
}

// Starts from a copy of the current settings and changes only what the adviser's commission type
// decides. With a blank adviser both flags are 0 but the type id of the copy is kept; an adviser
// that is not found gives an empty row, so the id becomes 0 too. The code is compared as text
// because it arrives as a string.
TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoEspecie(const QString &codigoAssessor, const TComissaoEspecie &atual) const
{
    TComissaoEspecie c = atual;
    c.utiliza = 0;
    c.permite_alterar_aliquota = 0;
    if (codigoAssessor.trimmed().isEmpty())
        return c;
    const QVariantMap t = SelectRow("SELECT /*PRG# 3380*/ t.id_tipo_comissao, t.metodo_calculo, t.tipo_valor_percentual, "
                                    "NVL(t.alterar_aliquota_negociacao, 0) AS alterar "
                                    "FROM orvik_ven.entidade e "
                                    "JOIN orvik_pec.assessor_pecuario a ON a.id_entidade = e.id_entidade "
                                    "JOIN orvik_pec.tipo_comissao t ON t.id_tipo_comissao = a.id_tipo_comissao "
                                    "WHERE CAST(e.codigo_entidade AS varchar) = :codigo",
                                    {{"codigo", codigoAssessor.trimmed()}});
    c.idEspecieComissao = t.value("ID_TIPO_COMISSAO").toInt();
    // Commission by species applies only when the method is "P" and the value type is "E"
    // together; any other combination gives 0.
    c.utiliza = t.value("METODO_CALCULO").toString() == QLatin1String("P") &&
                        t.value("TIPO_VALOR_PERCENTUAL").toString() == QLatin1String("E")
                    ? 1
                    : 0;
    c.permite_alterar_aliquota = t.value("ALTERAR").toInt();
    return c;
}

double TF_OrdemCompraDetalhe::aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) const
{
    const QVariant aliquota = SelectValue("SELECT /*PRG# 3380*/ aliquota_comissao FROM orvik_pec.tipo_comissao_especie "
                                          "WHERE id_tipo_comissao = :tipo AND id_especie_gado = :especie",
                                          {{"tipo", idTipoComissao}, {"especie", idEspecieGado}});
    // A missing rate stops the operation instead of counting as 0, which would quietly give the
    // item no commission. A row whose rate is null is treated as missing too.
    if (aliquota.isNull())
        throw Error(tr("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas "
                       "nos itens no Tipo de Comissão [%1]")
                        .arg(idTipoComissao));
    return aliquota.toDouble();
}

// Both conditions must hold: the order is approved or received, and the company checks either the
// purchase quota or the negotiated species. For example, "AP" with both options at 0 gives false,
// and so does "PE" with both at 1.
bool TF_OrdemCompraDetalhe::habilitaBotaoInclui() const
{
    const QString situacao = header().FieldByName("Situação").AsString();
    if (situacao != QLatin1String("AP") && situacao != QLatin1String("RE"))
        return false;
    if (parametroCompra("VALIDAR_COTA_OC") == 1)
        return true;
    return parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") == 1;
}

// Only reflects digita_comissao, so the flag has to be worked out before the call, as FormShow and
// DBEdit1Exit do.
void TF_OrdemCompraDetalhe::DigitaValorComissao()
{
    lblValorComissao->setVisible(digita_comissao);
    DBEdit_ValorComissao->setVisible(digita_comissao);
}

// Shows or hides the future-market status and keeps its fields in step with the checkbox.
// Switching on starts a pending negotiation only if there is none; switching off clears what was
// recorded. In an order that is only being viewed just the controls change.
void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool AHabilitar)
{
    Query &t = header();
    if (AHabilitar) {
        // A situation already recorded is kept, so showing an accepted or refused negotiation does
        // not set it back to pending. The old answer and refusal reason are cleared only when a
        // new one begins.
        if (emEdicao() && t.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString().trimmed().isEmpty()) {
            t.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString("P");
            t.FieldByName("DESCR_SIT_NEGOCIACAO_M_FUTURO").SetAsString(tr("Pendente"));
            t.FieldByName("RESPOSTA_NEGOCIACAO_M_FUTURO").Clear();
            t.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").Clear();
        }
        lblSituacaoMercadoFuturo->show();
        mmJustificaRecusa->show();
        // Read after the default above, so a negotiation just started already has its colour:
        // green for "A", red for "R", and yellow for anything else, including "P" and an empty
        // value.
        const QString situacao = t.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString();
        QPalette p = lblSituacaoMercadoFuturo->palette();
        p.setColor(QPalette::Window, situacao == "A"   ? QColor(158, 189, 121)
                                     : situacao == "R" ? QColor(189, 113, 118)
                                                       : QColor(255, 244, 147));
        lblSituacaoMercadoFuturo->setPalette(p);
        return;
    }
    lblSituacaoMercadoFuturo->hide();
    mmJustificaRecusa->hide();
    // The description is the query's text of the situation: it goes with it, so
    // an order without a negotiation is not marked as changed.
    const bool negociada = !t.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").IsNull() ||
                           !t.FieldByName("RESPOSTA_NEGOCIACAO_M_FUTURO").IsNull() ||
                           !t.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").IsNull();
    if (emEdicao() && negociada)
        for (const char *c : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                              "DESCR_SIT_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"})
            if (!t.FieldByName(c).IsNull())
                t.FieldByName(c).Clear();
}
