/*
 * Runs the entry of the order that goes with a sales return: its header, its items and what
 * happens on closing. The header lives in a dataset held by Pedido and shared with the opener;
 * leaving an edit checks its code and fills the fields derived from it, and the lookup buttons
 * write a code and then run that same exit. Items are not typed in but copied from the returned
 * goods or exploded into components, after PostaCabecalho has stored the header, and later edits
 * are checked before posting and written at once. NovoDoAssistente, SoVisualizacao and efetivado,
 * set before showing or closing, decide what may be edited and whether closing deletes the order
 * or creates a load list.
 */
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/AprovacaoTitulos.h"
#include "logistics/returns/ConsultasDevolucao.h"
#include "logistics/returns/TelaDevolucao.h"
#include "logistics/returns/U_AprovacaoTituloPagarDetalhe.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <cmath>
#include <memory>

using namespace orvik;
using orvik::logistics::ExigeTelaDevolucao;
using orvik::logistics::TelaDevolucaoAtual;
using namespace orvik::logistics;

namespace {

// Binds each value typed: `data` as a timestamp, the others as numbers (a null stays typed).
void LigaArgumentos(Query &q, const QVariantMap &argumentos)
{
    // The keys must be parameter names of the SQL. Everything except `data` is sent as a number,
    // so a text argument cannot pass through here.
    for (auto i = argumentos.cbegin(); i != argumentos.cend(); ++i) {
        Param &p = q.ParamByName(i.key());
        p.DataType = i.key() == QLatin1String("data") ? FieldType::DateTime : FieldType::Float;
        p.SetValue(i.value());
    }
}

// Changes just the background, not whether the widget accepts input. Both colours come from the
// application's palette, so they follow its theme: the normal edit colour, or the button colour
// for a locked field.
void Pinta(QWidget *w, bool branco)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, branco ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

// The user's teams, by the trimmed, upper-cased user name.
const char *const kEquipesDoUsuario =
    "SELECT /*PRG#270*/ ev.codigo_equipe_venda AS \"Código\", ev.descricao AS \"Descrição\", ev.id_equipe_venda\n"
    "FROM orvik_ven.equipe_venda ev\n"
    "WHERE EXISTS (SELECT 1 FROM orvik_ven.equipe_venda_usuario u WHERE u.id_equipe_venda = ev.id_equipe_venda\n"
    "                AND UPPER(TRIM(u.username)) = UPPER(TRIM(:USUARIO)))";

// A condition to paste into a query that has the alias cp and a parameter :EMPRESA. A category
// with permissao_empresa null or 0 is open to every company, with 1 it needs a row for this
// company, and with another value it is refused.
const char *const kPermitidaEmpresa =
    "(COALESCE(cp.permissao_empresa, 0) = 0 OR (cp.permissao_empresa = 1 AND EXISTS (\n"
    "  SELECT 1 FROM orvik_ven.categoria_pedido_empresa ce\n"
    "   WHERE ce.sequencial_categoria_pedido = cp.sequencial_categoria_pedido AND ce.codigo_empresa = :EMPRESA)))";

} // namespace

// Connects the handlers to controls and queries that the base class has built; the data is loaded
// later, in FormShow.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(QWidget *owner, logistics::PedidoDevolucao *pedido)
    : TCF_DevolucaoDigitacaoPedido(owner, pedido)
{
    CheckBox1->OnClick = [this](QObject *s) { CheckBox1Click(s); };
    // These exit handlers have two callers: the edit when it loses focus, and Pesquisa after a
    // code has been picked. They therefore read the dataset and not the text of the control.
    DBEdit2->OnExit = [this](QObject *s) { DBEdit2Exit(s); };
    DBEdit7->OnExit = [this](QObject *s) { DBEdit7Exit(s); };
    DBEdit1->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit4->OnExit = [this](QObject *s) { DBEdit4Exit(s); };
    DBEdit3->OnExit = [this](QObject *s) { DBEdit3Exit(s); };
    DBEdit5->OnExit = [this](QObject *s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](QObject *s) { DBEdit6Exit(s); };
    DBEdit11->OnExit = [this](QObject *s) { DBEdit11Exit(s); };
    DBEdit9->OnExit = [this](QObject *s) { DBEdit9Exit(s); };
    dbEquipeVenda->OnExit = [this](QObject *s) { dbEquipeVendaExit(s); };
    // The ten lookup buttons share one method, which tells them apart by pointer. The button is
    // captured by value because the loop variable is gone when the click comes.
    for (SpeedButton *b : {SpeedButton1, SpeedButton2, b_EquipeVenda, b_representante, b_Cliente, b_secao, B_Categoria,
                           B_TabelaPreco, B_CondicaoPagamento, B_EspeciePagamento})
        b->OnClick = [this, b](QObject *) { Pesquisa(b); };
    // Esc in the client goes back to the agent; Enter in the species adds the items.
    DBEdit4->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            // Zeroing the key marks it as handled, so Esc is not passed on to act on the form as
            // well.
            key = 0;
            DBEdit1->setFocus();
        }
    };
    DBEdit11->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            // Enter works as a shortcut for the add button only while that button could itself be
            // pressed.
            if (b_adiciona->isEnabled() && b_adiciona->isVisible())
                b_adiciona->Click();
        }
    };
    // Runs on each open of the client query, from FormShow and from DBEdit4Exit alike, and adjusts
    // the section panel and the price table.
    Q_Cliente->AfterOpen = [this](Query &q) { Q_ClienteAfterOpen(q); };

    b_devolucao->OnClick = [this](QObject *s) { b_devolucaoClick(s); };
    b_adiciona->OnClick = [this](QObject *s) { b_adicionaClick(s); };
    b_Composicao->OnClick = [this](QObject *s) { b_ComposicaoClick(s); };
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    Q_Item_Pedido->AfterOpen = [](Query &q) {
        for (const char *c : {"VALOR_TOTAL", "DESCONTO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        for (const char *c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                              "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("###,##0.00");
    };
    Q_Credito_Cliente->AfterOpen = [](Query &q) {
        for (const char *c : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "DEBITO", "SALDO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    Q_Peso->AfterOpen = [](Query &q) { q.FieldByName("PESO_BRUTO").DisplayFormat = QStringLiteral("#,###,###,##0.00"); };
    // Items come only from the returned goods.
    Q_Item_Pedido->BeforeInsert = [](Query &) { Abort(); };
    // Saving an item has two halves: BeforePost checks and completes the row and may refuse it,
    // and AfterPost writes the accepted row to the database.
    Q_Item_Pedido->BeforePost = [this](Query &q) { Q_Item_PedidoBeforePost(q); };
    Q_Item_Pedido->AfterPost = [this](Query &q) { Q_Item_PedidoAfterPost(q); };
    // A deletion is written straight away. The local cache is cleared after the commit, so a
    // failed write leaves the change pending. The add button comes back because b_adicionaClick
    // can then put the removed product in again.
    Q_Item_Pedido->AfterDelete = [this](Query &q) {
        Transaction t(*q.GetDatabase());
        q.ApplyUpdates();
        t.Commit();
        q.CommitUpdates();
        b_adiciona->setEnabled(true);
        AbrePeso();
    };
    DBGrid1->OnTitleClick = [this](TColumn &c) { CliqueTituloGrid(DBGrid1, &c); };
    // Entering a column puts the row in edit state, which both the unit keys and
    // RecalculaTotalLinha require.
    DBGrid1->OnColEnter = [this](QObject *) { ItensEmEdicao(); };
    DBGrid1->OnColExit = [this](QObject *) {
        ItensEmEdicao();
        // The line total depends on quantity and price, so it is worked out again on leaving
        // either column. Field names are compared without regard to case.
        if (TColumn *c = DBGrid1->SelectedColumn())
            if (c->FieldName().compare("QUANTIDADE", Qt::CaseInsensitive) == 0 ||
                c->FieldName().compare("VALOR_UNITARIO", Qt::CaseInsensitive) == 0)
                RecalculaTotalLinha();
    };
    // The unit column is set by keys: G, K, P for "KG", N, U for "UN".
    DBGrid1->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        // Outside the unit column, or when the row is not being edited, the keys keep their usual
        // meaning.
        TColumn *c = DBGrid1->SelectedColumn();
        if (!c || c->FieldName().compare("TIPO_UNIDADE_MEDIDA", Qt::CaseInsensitive) != 0 ||
            Q_Item_Pedido->State() != DataSetState::Edit)
            return;
        if (key == Qt::Key_G || key == Qt::Key_K || key == Qt::Key_P)
            Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("KG");
        else if (key == Qt::Key_N || key == Qt::Key_U)
            Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("UN");
        else
            return;
        // The letter has been turned into a whole unit, so it must not reach the cell as typed
        // text too. The field holds "KG" or "UN" for now; BeforePost turns it into the stored "P"
        // or "U".
        key = 0;
        QApplication::processEvents();
    };
}

// FormCreate left a pointer to this form in Pedido. It is cleared so that it does not dangle, but
// only if it still points here, as another form may have replaced it. Pedido must therefore
// outlive the form.
TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    if (Pedido && Pedido->Digitacao == this)
        Pedido->Digitacao = nullptr;
}

// The header belongs to Pedido, not to the form, so changes made here are seen by whoever else
// holds that object. The method is const, yet the query it returns can be modified.
Query &TF_DevolucaoDigitacaoPedido::Cabecalho() const { return *Pedido->Q_Pedido; }

// The company whose parameters choose the filters in FormShow: the return's company when a returns
// screen exists, otherwise the order's.
QVariant TF_DevolucaoDigitacaoPedido::EmpresaParametros() const
{
    // Shown from a return viewer there is no returns screen: the order's own company.
    if (logistics::TelaDevolucao *tela = TelaDevolucaoAtual())
        return tela->EmpresaDevolucao();
    return Cabecalho().FieldByName("CODIGO_EMPRESA").Value();
}

// Writes one header field, opening an edit first if the dataset is just being browsed. A dataset
// already in edit or insert state is left in that state.
void TF_DevolucaoDigitacaoPedido::Escreve(const QString &campo, const QVariant &valor)
{
    Query &q = Cabecalho();
    if (q.State() == DataSetState::Browse)
        q.Edit();
    q.FieldByName(campo).SetValue(valor);
}

// Lets the exits skip their queries and messages when the user merely passes through an unchanged
// order.
bool TF_DevolucaoDigitacaoPedido::Alterado() const { return RegistroFoiAlterado(&Cabecalho()); }

// Keeps an edit, its background and its lookup button in step. The button may be null for a
// control that has none, such as the delivery date.
void TF_DevolucaoDigitacaoPedido::Habilita(QWidget *campo, QWidget *botao, bool sim)
{
    campo->setEnabled(sim);
    Pinta(campo, sim);
    if (botao)
        botao->setEnabled(sim);
}

bool TF_DevolucaoDigitacaoPedido::TabelaPrecoHabilitada() const { return B_TabelaPreco->isEnabled(); }

// Gives 0 when the permission query is closed or has no row for the user. In the lookups 0 is the
// narrow case, limiting regions to the user's own, so missing data restricts and does not widen.
int TF_DevolucaoDigitacaoPedido::VisualizarPedidos() const
{
    return Q_VerificaPermissao->Active() && !Q_VerificaPermissao->IsEmpty()
               ? Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS").AsInteger()
               : 0;
}

void TF_DevolucaoDigitacaoPedido::FocaEquipeVenda()
{
    if (dbEquipeVenda->isVisible() && dbEquipeVenda->isEnabled())
        dbEquipeVenda->setFocus();
}

// Tells whether the price-list check of an item runs. A null setting, or an error while reading
// it, counts as off.
bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco()
{
    try {
        const QVariant v = RetornaConfiguracao("UTILIZA_TABELA_PRECO");
        return !v.isNull() && v.toInt() == 1;
    } catch (const std::exception &) {
        return false;
    }
}

double TF_DevolucaoDigitacaoPedido::ArredondaValor(int Casas, double Valor)
{
    const double escala = std::pow(10.0, Casas);
    return std::nearbyint(Valor * escala) / escala;
}

// The entry as started for a new order. The two flags are set before the record is opened because
// FormShow and FormClose act on them.
void TF_DevolucaoDigitacaoPedido::NovoPedido()
{
    NovoDoAssistente = true;
    SoVisualizacao = false;
    NovoRegistro(Cabecalho());
}

// The entry as a viewer. Clearing NovoDoAssistente matters as much as SoVisualizacao: it keeps
// FormClose from deleting the order or linking it to a load list.
void TF_DevolucaoDigitacaoPedido::VisualizaPedido()
{
    NovoDoAssistente = false;
    SoVisualizacao = true;
    AlteraRegistro(Cabecalho());
}

// Opens the title's details in history mode. The three public fields are filled before the window
// is shown, as its FormShow reads them, and the window is released when this method ends.
void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(QObject *)
{
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> detalhe(new TF_AprovacaoTituloPagarDetalhe(this));
    detalhe->titulo_historico = true;
    detalhe->ChaveTituloHistorico = orvik::logistics::HistoricoPedido().TituloReceberAtual();
    detalhe->PedidoHistorico = Cabecalho().FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    orvik::ShowModal(detalhe.get());
}

// Sets the starting state. Historico_Pedido begins false and is read by FormShow, so an opener
// wanting the history button has to set it in between.
void TF_DevolucaoDigitacaoPedido::FormCreate(QObject *Sender)
{
    TCF_DevolucaoDigitacaoPedido::FormCreate(Sender);
    FirstTabField = DBEdit2;
    efetivado = false;
    Historico_Pedido = false;
    // The back pointer through which the order object finds its entry form; the destructor clears
    // it.
    Pedido->Digitacao = this;
}

// Prepares the whole form for the current header. B_NovoClick calls it again for the next order,
// so whatever depends on the order has to be set in both directions here and not just switched on.
void TF_DevolucaoDigitacaoPedido::FormShow(QObject *Sender)
{
    TCF_DevolucaoDigitacaoPedido::FormShow(Sender);
    Query &pd = Cabecalho();
    const QVariant empresa = EmpresaParametros();
    // Chooses how categories are limited: 0 by agent, 1 by client, other values by either. A
    // missing parameter converts to 0. Pesquisa and DBEdit3Exit must read it the same way.
    vFiltroCategoriaVenda =
        RetornaValorCampo("ORVIK_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", "", empresa).toInt();
    // "E" makes the entry work by sales team and "R" by sales region. The lookups and DBEdit1Exit
    // test the same two letters.
    vFiltro_digitacao_pedido =
        RetornaValorCampo("ORVIK_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", "", empresa).toString();
    Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    // isVisibleTo asks whether the panel would show within the form. Plain isVisible would be
    // false while the form itself is not yet on screen, and both panels would appear.
    Panel_RegiaoVenda->setVisible(!Panel_EquipeVenda->isVisibleTo(this));

    // From here on the order's own company is used for parameters; the filters above used the one
    // from EmpresaParametros, which may differ.
    const QVariant empresaPedido = pd.FieldByName("CODIGO_EMPRESA").Value();
    tabela_preco_descentralizada = RetornaValorCampo("ORVIK_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA",
                                                     "CODIGO_EMPRESA", "", empresaPedido)
                                       .toInt();
    // A limit of 0 means none, since the item check applies it only when it is positive.
    LimiteItensPedido = RetornaConfiguracao("LIMITE_ITENS_PEDIDO").toInt();

    MainTable = &pd;
    const bool inserindo = pd.State() == DataSetState::Insert;
    // The discount page starts hidden. For an existing order Visualiza_Descontos decides below;
    // for a new one the choice waits until an agent or client has been entered.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Descontos), false);
    if (pd.State() == DataSetState::Edit) {
        // The box must mirror the stored date before CheckBox1Click runs, because that method
        // clears DATA_ENTREGA when it finds the box unticked.
        CheckBox1->setChecked(!pd.FieldByName("DATA_ENTREGA").IsNull());
        Visualiza_Descontos();
    }
    // Called by hand so that the date control matches the box whether or not the box has just
    // changed.
    CheckBox1Click(CheckBox1);

    // Comes after CheckBox1Click, which may itself move the focus.
    DBEdit2->setFocus();
    // Hidden before Q_Cliente is opened, since its AfterOpen shows the panel again for a client
    // with sections. In the other order the panel would be lost.
    Panel_Secao->setVisible(false);
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE").SetValue(pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value());
    Q_Cliente->Open();
    AbreCredito();
    AbreItens();
    Q_VerificaPermissao->Close();
    // The permission row has to be loaded before VisualizarPedidos() is asked for the payment
    // condition a few lines down; until then it answers 0.
    Q_VerificaPermissao->ParamByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    Q_VerificaPermissao->Open();
    AbrePeso();

    Pinta(DBEdit5, Q_Item_Pedido->IsEmpty());
    // An order carrying a client table keeps its price table locked. This runs after the client
    // query opened, so it overrides what Q_ClienteAfterOpen decided.
    Habilita(DBEdit5, B_TabelaPreco, pd.FieldByName("TABELA_CLIENTE").IsNull());
    // On an existing order the payment condition opens just for users whose permission value is 1;
    // on a new order it is open to everyone.
    Habilita(DBEdit6, B_CondicaoPagamento, inserindo || VisualizarPedidos() == 1);

    PageControl1->setCurrentWidget(TS_Produtos);
    b_devolucao->setVisible(Historico_Pedido);
    b_devolucao->setEnabled(Historico_Pedido);
    const bool faturamento = RetornaValorCampo("ORVIK_VEN.PARAMETROS", "HABILITA_CRITERIO_FATURAMENTO",
                                               "CODIGO_EMPRESA", "", empresaPedido)
                                 .toInt() == 1;
    // The invoicing columns are addressed by position, 7 to 9, so moving or inserting grid columns
    // means changing these bounds.
    for (int i = 7; i < 10; ++i)
        DBGrid1->Column(i)->SetVisible(faturamento);

    // Is the user an agent himself?
    const QVariantMap agente = SelectRow(
        "SELECT /*PRG #5122*/ r.codigo_representante, r.tipo_agente, e.codigo_entidade, e.fantasia\n"
        "FROM orvik_fin.representante r JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n"
        "JOIN orvik_rh.funcionario f ON f.id_entidade = r.id_entidade\n"
        "WHERE UPPER(TRIM(f.username)) = UPPER(TRIM(:usuario))\nLIMIT 1",
        {{"usuario", RetornaUsuarioBanco()}});
    // DBEdit1Exit reads this too: a user who is an agent is warned about a team mismatch but not
    // held in the field.
    vRepresentanteDigitando = !agente.isEmpty();
    if (vRepresentanteDigitando) {
        vTipoRepresentante = agente.value("TIPO_AGENTE").toString();
        // Under the team filter an agent enters orders in his own name, and only types S and G may
        // pick another agent.
        if (vFiltro_digitacao_pedido == QLatin1String("E")) {
            // Limited to new orders, so that opening an existing one does not replace its agent
            // with the user.
            if (inserindo) {
                Escreve("CODIGO_ENTIDADE_REPRESENTANTE", agente.value("CODIGO_ENTIDADE"));
                Escreve("CODIGO_REPRESENTANTE", agente.value("CODIGO_REPRESENTANTE"));
                Escreve("NOME_FANTASIA_REPRESENTANTE", agente.value("FANTASIA"));
            }
            const bool editavel = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            DBEdit1->setReadOnly(!editavel);
            Pinta(DBEdit1, editavel);
            b_representante->setEnabled(editavel);
        }
    } else {
        // A new order entered by someone who is not an agent starts without one, clearing whatever
        // the new record came with.
        if (inserindo) {
            Escreve("CODIGO_ENTIDADE_REPRESENTANTE", QVariant());
            Escreve("NOME_FANTASIA_REPRESENTANTE", QVariant());
            Escreve("CODIGO_REPRESENTANTE", QVariant());
        }
        DBEdit1->setReadOnly(false);
        Pinta(DBEdit1, true);
        b_representante->setEnabled(true);
    }

    // Must stay last: the steps above enable controls one by one, and a view-only order has to end
    // with them disabled.
    if (SoVisualizacao) {
        for (QWidget *area : {static_cast<QWidget *>(Panel_Cabecalho), static_cast<QWidget *>(PageControl1)})
            HabilitaControles(area, false);
        for (QWidget *b : {static_cast<QWidget *>(B_Novo), static_cast<QWidget *>(B_Grava),
                           static_cast<QWidget *>(b_adiciona), static_cast<QWidget *>(b_Composicao),
                           static_cast<QWidget *>(SpeedButton4)})
            b->setEnabled(false);
    } else {
        b_adiciona->setEnabled(true);
        // The composition button waits until b_adicionaClick has loaded items.
        b_Composicao->setEnabled(false);
    }
}

// The tick stands for "has a delivery date". Ticked, it opens the date control; unticked, it
// erases the date and locks it. FormShow calls it as well, so it must cope with a form not yet
// visible.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click(QObject *)
{
    Query &pd = Cabecalho();
    const bool editando = pd.State() == DataSetState::Edit || pd.State() == DataSetState::Insert;
    if (CheckBox1->isChecked()) {
        Habilita(AdrockDBDateTimeEdit1, nullptr, true);
        if (AdrockDBDateTimeEdit1->isVisible())
            AdrockDBDateTimeEdit1->setFocus();
        return;
    }
    // The date is cleared only while the header is being edited, and only if there is one, so a
    // browsed or already empty record is not touched.
    if (editando && !pd.FieldByName("DATA_ENTREGA").IsNull())
        pd.FieldByName("DATA_ENTREGA").Clear();
    Habilita(AdrockDBDateTimeEdit1, nullptr, false);
    // Without this, the call from FormShow would try to focus controls of a form that is not
    // shown.
    if (!isVisible())
        return;
    // A new order continues with the agent, an existing one with the category.
    if (pd.State() == DataSetState::Insert)
        DBEdit1->setFocus();
    else
        DBEdit3->setFocus();
}

// Shows the discounts the current agent and client allow. It depends on CODIGO_REPRESENTANTE and
// CODIGO_CLIENTE in the header, so the exits call it after writing those codes.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    Query &pd = Cabecalho();
    const QVariantMap agente = SelectRow("SELECT /*PRG #5122*/ desconto_promocional, desconto_concedido, desconto_especial\n"
                                         "FROM orvik_fin.representante WHERE codigo_representante = :r",
                                         {{"r", pd.FieldByName("CODIGO_REPRESENTANTE").Value()}});
    // A missing agent gives an empty row, whose values convert to 0, meaning not allowed.
    const int promocional = agente.value("DESCONTO_PROMOCIONAL").toInt();
    const int concedido = agente.value("DESCONTO_CONCEDIDO").toInt();
    const int especial = agente.value("DESCONTO_ESPECIAL").toInt();
    const int clientePermite = SelectValue("SELECT /*PRG #5122*/ permitir_desconto_especial FROM orvik_fin.cliente\n"
                                           "WHERE codigo_cliente = :c",
                                           {{"c", pd.FieldByName("CODIGO_CLIENTE").Value()}})
                                   .toInt();
    // The special discount needs both sides: an agent with 1 and a client with 0 do not get it.
    const bool comEspecial = clientePermite == 1 && especial == 1;
    const int aba = PageControl1->indexOf(TS_Descontos);
    if (promocional != 1 && concedido != 1 && !comEspecial) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    PageControl1->setTabVisible(aba, true);
    // Ties each permission to its three widgets and its header field. The names do not line up in
    // the second row: the agent's DESCONTO_CONCEDIDO governs the header's DESCONTO_DUPLICATA.
    const struct {
        bool mostra;
        QWidget *rotulo, *edit, *percentual;
        const char *campo;
    } descontos[] = {
        {promocional == 1, LabelDescontoPromocional, DBEditDescontoPromocional, LabelPercentualPromocional,
         "DESCONTO_PROMOCIONAL"},
        {concedido == 1, LabelDescontoFinanceiro, DBEditDescontoFinanceiro, LabelPercentualFinanceiro,
         "DESCONTO_DUPLICATA"},
        {comEspecial, LabelDescontoEspecial, DBEditDescontoEspecial, LabelPercentualEspecial, "DESCONTO_ESPECIAL"},
    };
    for (const auto &d : descontos) {
        for (QWidget *w : {d.rotulo, d.edit, d.percentual})
            w->setVisible(d.mostra);
        // A discount that is no longer visible is set to 0, so a value from an earlier agent or
        // client cannot go on counting unseen.
        if (!d.mostra && (pd.State() == DataSetState::Edit || pd.State() == DataSetState::Insert))
            pd.FieldByName(QLatin1String(d.campo)).SetAsInteger(0);
    }
}

// ---- Lookups ----

void TF_DevolucaoDigitacaoPedido::Pesquisa(SpeedButton *botao)
{
    // Each branch below picks the edit, the header field and the SQL for one button; the common
    // end runs the search, stores the code and triggers the edit's exit checks.
    Query &pd = Cabecalho();
    const QString usuario = RetornaUsuarioBanco();
    // Holds more values than a single branch uses. Nomeados is given the finished SQL with them at
    // the end, so a branch can add a parameter simply by naming it in its text.
    const QVariantMap valores{{"USUARIO", usuario},
                              {"EMPRESA", pd.FieldByName("CODIGO_EMPRESA").Value()},
                              {"REGIAO", pd.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()},
                              {"REPRESENTANTE", pd.FieldByName("CODIGO_REPRESENTANTE").Value()},
                              {"CLIENTE", pd.FieldByName("CODIGO_CLIENTE").Value()},
                              {"EQUIPE", pd.FieldByName("CODIGO_EQUIPE_VENDA").Value()}};
    const bool soDoUsuario = VisualizarPedidos() == 0;
    QString sql, campo;
    TDBEdit *edit = nullptr;
    // `resultado` is the position of the code column in the SELECT: 1 when the code comes first, 2
    // when the description does. Swapping columns in a query below means changing it too.
    int resultado = 1, padrao = 2, operador = 1;
    if (botao == SpeedButton1) {
        edit = DBEdit2;
        campo = "CODIGO_EMPRESA";
        sql = "SELECT /*PRG #5122*/ e.codigo_empresa AS \"Código Empresa\",\n"
              "  '(' || LPAD(CAST(e.codigo_empresa AS varchar), 2, '0') || ') ' || e.razao_social AS \"Razão Social\"\n"
              "FROM orvik_fis.empresa e WHERE orvik.permissao_empresa(e.codigo_empresa) = 1";
    } else if (botao == SpeedButton2) {
        edit = DBEdit7;
        campo = "SEQUENCIAL_REGIAO_VENDA";
        sql = "SELECT /*PRG #5122*/ r.sequencial_regiao_venda AS \"Código\", r.nome AS \"Nome\"\n"
              "FROM orvik_fin.regiao_venda r";
        // Users with permission value 0 see just the regions assigned to them; DBEdit7Exit applies
        // the same rule to a typed region.
        if (soDoUsuario)
            sql += "\nWHERE EXISTS (SELECT 1 FROM orvik_fin.regiao_usuario u\n"
                   "  WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda\n"
                   "    AND UPPER(TRIM(u.usuario)) = UPPER(TRIM(:USUARIO)))";
    } else if (botao == b_representante) {
        edit = DBEdit1;
        campo = "CODIGO_ENTIDADE_REPRESENTANTE";
        // DISTINCT is needed because the joins below can reach one agent several times, for
        // instance through two teams.
        sql = "SELECT /*PRG #5122*/ DISTINCT e.codigo_entidade AS \"Código\", e.fantasia AS \"Nome Fantasia\"\n"
              "FROM orvik_fin.representante r JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n";
        if (vFiltro_digitacao_pedido == QLatin1String("R")) {
            sql += "JOIN orvik_fin.regiao_representante rr ON rr.codigo_representante = r.codigo_representante\n"
                   "WHERE rr.sequencial_regiao_venda = :REGIAO";
            if (soDoUsuario)
                sql += "\n  AND EXISTS (SELECT 1 FROM orvik_fin.regiao_usuario u\n"
                       "    WHERE u.sequencial_regiao_venda = rr.sequencial_regiao_venda\n"
                       "      AND UPPER(TRIM(u.usuario)) = UPPER(TRIM(:USUARIO)))";
        } else {
            // Every filter other than "R" takes this path: agents of the user's teams, narrowed to
            // one team once the header names it.
            sql += "JOIN orvik_ven.equipe_venda_membro m ON m.codigo_representante = r.codigo_representante\n"
                   "JOIN orvik_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda\n"
                   "JOIN orvik_ven.equipe_venda_usuario u ON u.id_equipe_venda = m.id_equipe_venda\n"
                   "WHERE UPPER(TRIM(u.username)) = UPPER(TRIM(:USUARIO))";
            if (!VazioOuZero(valores.value("EQUIPE")))
                sql += " AND ev.codigo_equipe_venda = :EQUIPE";
        }
    } else if (botao == b_Cliente) {
        edit = DBEdit4;
        campo = "CODIGO_ENTIDADE_CLIENTE";
        // Without an agent in the header, a client linked to any agent qualifies; with one, the
        // link must be to that agent. DBEdit4Exit checks the same link afterwards.
        sql = "SELECT /*PRG#270*/ e.codigo_entidade AS \"Código\", e.fantasia AS \"Fantasia\",\n"
              "  c.razao_social AS \"Razão Social\", c.cgc AS \"CNPJ\"\n"
              "FROM orvik_fin.cliente c JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade\n"
              "WHERE EXISTS (SELECT 1 FROM orvik_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente";
        if (!Vazio(valores.value("REPRESENTANTE")))
            sql += " AND cr.codigo_representante = :REPRESENTANTE";
        sql += ")";
        if (vFiltro_digitacao_pedido == QLatin1String("R"))
            sql += "\n  AND c.sequencial_regiao_venda = :REGIAO";
        sql += "\nORDER BY e.fantasia";
    } else if (botao == B_Categoria) {
        edit = DBEdit3;
        campo = "SEQUENCIAL_CATEGORIA_PEDIDO";
        padrao = 1;
        operador = 3;
        // In both templates %1 is room for an extra column and %2 for the company condition. The
        // two must return the same columns, because they can be joined with UNION ALL below.
        const QString agente = QStringLiteral(
            "SELECT cp.sequencial_categoria_pedido AS \"Código\", cp.descricao AS \"Descrição\",\n"
            "  cp.categoria_default AS \"Default\"%1\nFROM orvik_ven.categoria_pedido cp\n"
            "JOIN orvik_ven.categoria_pedido_representante v ON v.sequencial_categoria_pedido = cp.sequencial_categoria_pedido\n"
            "WHERE v.codigo_representante = :REPRESENTANTE AND %2");
        const QString cliente = QStringLiteral(
            "SELECT cp.sequencial_categoria_pedido AS \"Código\", cp.descricao AS \"Descrição\",\n"
            "  cp.categoria_default AS \"Default\"%1\nFROM orvik_ven.categoria_pedido cp\n"
            "JOIN orvik_ven.categoria_pedido_cliente v ON v.sequencial_categoria_pedido = cp.sequencial_categoria_pedido\n"
            "WHERE v.codigo_cliente = :CLIENTE AND %2");
        const QString permitida = QString::fromLatin1(kPermitidaEmpresa);
        switch (vFiltroCategoriaVenda) {
        case 0:
            sql = "SELECT /*PRG#270*/ * FROM (" + agente.arg(QString(), permitida) + ") x ORDER BY \"Default\" DESC";
            break;
        case 1:
            sql = "SELECT /*PRG#270*/ * FROM (" + cliente.arg(QString(), permitida) + ") x ORDER BY \"Default\" DESC";
            break;
        default:
            // A category linked both to the agent and to the client is listed twice, once as R and
            // once as C. With the value 2 the descending order puts the agent's links (R) first;
            // otherwise the client's (C) lead.
            sql = "SELECT /*PRG#270*/ * FROM (" + agente.arg(", 'R' AS \"Tipo\"", permitida) + "\nUNION ALL\n" +
                  cliente.arg(", 'C' AS \"Tipo\"", permitida) + ") x ORDER BY " +
                  (vFiltroCategoriaVenda == 2 ? "\"Tipo\" DESC, \"Default\" DESC, \"Código\" DESC"
                                              : "\"Tipo\" ASC, \"Default\" ASC, \"Código\" DESC");
            break;
        }
    } else if (botao == B_TabelaPreco) {
        edit = DBEdit5;
        campo = "NUMERO_TABELA";
        resultado = 2;
        padrao = 1;
        sql = "SELECT /*PRG #5122*/ t.descricao AS \"Descrição\", t.numero_tabela AS \"Número\"\n"
              "FROM orvik_ven.tabela_preco t\n"
              "JOIN orvik_ven.tabela_preco_representante tr ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco\n"
              "WHERE tr.codigo_representante = :REPRESENTANTE AND COALESCE(t.cancelado, 0) <> 1";
        // With decentralised price tables a table counts only within its own company, so the
        // header's company joins the filter, as it does in DBEdit5Exit.
        if (tabela_preco_descentralizada == 1)
            sql += " AND t.codigo_empresa = :EMPRESA";
    } else if (botao == B_CondicaoPagamento) {
        edit = DBEdit6;
        campo = "CODIGO_CONDICAO_PAGAMENTO";
        resultado = 2;
        padrao = 1;
        // Conditions are tied to the client's situation, not to the client, so clients in the same
        // situation share the same list.
        sql = "SELECT /*PRG #5122*/ cp.descricao AS \"Descrição\", cp.codigo_condicao_pagamento AS \"Código\"\n"
              "FROM orvik_ven.condicao_pagamento cp\n"
              "JOIN orvik_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento\n"
              "JOIN orvik_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente\n"
              "WHERE c.codigo_cliente = :CLIENTE";
    } else if (botao == B_EspeciePagamento) {
        edit = DBEdit11;
        campo = "ID_ESPECIE_COBRANCA";
        resultado = 2;
        padrao = 1;
        const QString tipo = "CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'\n"
                             "  WHEN 'AV' THEN 'À Vista' ELSE e.tipo END AS \"Tipo\"";
        sql = "SELECT /*PRG #5122*/ e.descricao AS \"Descrição\", e.id_especie_cobranca AS \"Código\", " + tipo +
              "\nFROM orvik_fin.especie_cobranca e\n";
        // Searches the client's own payment species if DBEdit4Exit found some, otherwise the
        // agent's. DBEdit11Exit makes the same choice, so a picked species also passes its check.
        sql += especie_pagamento_cliente == 1
                   ? "JOIN orvik_fin.especie_cobranca_cliente x ON x.id_especie_cobranca = e.id_especie_cobranca\n"
                     "WHERE x.codigo_cliente = :CLIENTE"
                   : "JOIN orvik_fin.especie_cobranca_repres x ON x.id_especie_cobranca = e.id_especie_cobranca\n"
                     "WHERE x.codigo_representante = :REPRESENTANTE";
    } else if (botao == b_secao) {
        edit = DBEdit9;
        campo = "ID_SECAO_COMERCIAL";
        resultado = 2;
        padrao = 1;
        operador = 3;
        sql = "SELECT /*PRG #5122*/ s.descricao AS \"Descrição\", s.id_secao_comercial AS \"Código\"\n"
              "FROM orvik_ven.secao_comercial s\n"
              "WHERE EXISTS (SELECT 1 FROM orvik_ven.secao_comercial_cliente sc\n"
              "  WHERE sc.id_secao_comercial = s.id_secao_comercial AND sc.codigo_cliente = :CLIENTE)";
    } else if (botao == b_EquipeVenda) {
        edit = dbEquipeVenda;
        campo = "CODIGO_EQUIPE_VENDA";
        // The constant ends inside its WHERE clause, so an ORDER BY here, or an AND in
        // dbEquipeVendaExit, can be appended directly.
        sql = QString::fromUtf8(kEquipesDoUsuario) + "\nORDER BY ev.descricao";
    }
    if (!edit)
        return;
    edit->setFocus();
    const QVariant escolhido =
        F_PesquisaGlobal2->Open(sql, resultado, padrao, operador, pgWordSearch, Nomeados(sql, valores));
    // A null result means nothing was chosen, and the header stays untouched.
    if (escolhido.isNull())
        return;
    // Setting the field does not make the edit lose focus, so its exit is run by hand. A picked
    // code thus gets the same checks and descriptions as a typed one.
    Escreve(campo, escolhido);
    if (edit->OnExit)
        edit->OnExit(edit);
}

// ---- Exits of the header edits ----

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(QObject *)
{
    Query &pd = Cabecalho();
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        return;
    // Keeps the company name in step with its code; a code with no match leaves the name null.
    pd.FieldByName("RAZAO_SOCIAL").SetValue(SelectValue(
        "SELECT /*PRG #5122*/ razao_social FROM orvik_fis.empresa WHERE codigo_empresa = :e",
        {{"e", pd.FieldByName("CODIGO_EMPRESA").Value()}}));
}

// Checks the region and brings its name in a single query, so a name coming back also proves that
// the user may use the region.
void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(QObject *)
{
    Query &pd = Cabecalho();
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        return;
    const QVariant regiao = pd.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value();
    QString sql = "SELECT /*PRG #5122*/ r.nome FROM orvik_fin.regiao_venda r WHERE r.sequencial_regiao_venda = :regiao";
    // The restriction joins the SQL only for users with permission value 0; the others may type
    // any existing region.
    if (VisualizarPedidos() == 0)
        sql += "\n  AND EXISTS (SELECT 1 FROM orvik_fin.regiao_usuario u\n"
               "    WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda\n"
               "      AND UPPER(TRIM(u.usuario)) = UPPER(TRIM(:usuario)))";
    // An empty or zero region skips the query and just clears the name.
    const QVariant nome =
        VazioOuZero(regiao) ? QVariant() : Valor(sql, {{"regiao", regiao}, {"usuario", RetornaUsuarioBanco()}});
    // Written before the possible Abort, so that a refused region does not keep showing the name
    // of the previous one.
    pd.FieldByName("REGIAO_VENDA").SetValue(nome);
    if (nome.isNull() && !VazioOuZero(regiao))
        Abort();   // a foreign region keeps the focus
}

// Turns the agent's entity code, which is what the user types, into the agent code that the other
// checks and queries use. How strict it is depends on the entry filter: under "E" the agent must
// belong to one of the user's teams.
void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant entidade = pd.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value();
    if (VazioOuZero(entidade) || !Alterado())
        return;
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        QString sql = "SELECT /*PRG #5122*/ r.codigo_representante, e.fantasia\n"
                      "FROM orvik_fin.representante r JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n"
                      "JOIN orvik_ven.equipe_venda_membro m ON m.codigo_representante = r.codigo_representante\n"
                      "JOIN orvik_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda\n"
                      "JOIN orvik_ven.equipe_venda_usuario u ON u.id_equipe_venda = m.id_equipe_venda\n"
                      "WHERE e.codigo_entidade = :entidade AND UPPER(TRIM(u.username)) = UPPER(TRIM(:usuario))";
        const QVariant equipe = pd.FieldByName("CODIGO_EQUIPE_VENDA").Value();
        // The team narrows the search just when the header names one; otherwise membership in any
        // of the user's teams will do.
        if (!VazioOuZero(equipe))
            sql += " AND ev.codigo_equipe_venda = :equipe";
        const QVariantMap agente = SelectRow(
            sql + "\nLIMIT 1",
            Nomeados(sql, {{"entidade", entidade}, {"usuario", RetornaUsuarioBanco()}, {"equipe", equipe}}));
        // An empty row means the agent is unknown or outside the teams. A user who is himself an
        // agent gets the warning but may leave the field, with the agent code and name unchanged.
        if (agente.isEmpty()) {
            MessageDlg(tr("Este representante não existe ou não está relacionado") + QLatin1Char('\n') +
                           tr("com a Equipe de Venda informada !"),
                       MsgDlgType::mtWarning, mbOK);
            if (!vRepresentanteDigitando)
                Abort();
            return;
        }
        pd.FieldByName("CODIGO_REPRESENTANTE").SetValue(agente.value("CODIGO_REPRESENTANTE"));
        pd.FieldByName("NOME_FANTASIA_REPRESENTANTE").SetValue(agente.value("FANTASIA"));
    } else if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // By region no link is checked. The left join returns the entity's name even if it is no
        // agent, and the agent code is then null.
        const QVariantMap agente =
            SelectRow("SELECT /*PRG #5122*/ r.codigo_representante, e.fantasia\n"
                      "FROM orvik_ven.entidade e LEFT JOIN orvik_fin.representante r ON r.id_entidade = e.id_entidade\n"
                      "WHERE e.codigo_entidade = :entidade LIMIT 1",
                      {{"entidade", entidade}});
        pd.FieldByName("CODIGO_REPRESENTANTE").SetValue(agente.value("CODIGO_REPRESENTANTE"));
        pd.FieldByName("NOME_FANTASIA_REPRESENTANTE").SetValue(agente.value("FANTASIA"));
    }
    // The agent's default way of selling becomes the order's. It is read with the agent code
    // written just above, so it has to come after it.
    pd.FieldByName("FORMA_PEDIDO").SetValue(
        SelectValue("SELECT /*PRG #5122*/ venda_padrao FROM orvik_fin.representante WHERE codigo_representante = :r",
                    {{"r", pd.FieldByName("CODIGO_REPRESENTANTE").Value()}}));
    // Another agent may allow other discounts.
    Visualiza_Descontos();
}

// Resolves the client and fills what follows from him. The steps are ordered so that the
// confirmation and the refusals come before CODIGO_CLIENTE is written, and the defaults, which
// rely on an accepted client, come after.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant entidade = pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value();
    if (Vazio(entidade) || !Alterado())
        return;
    // 1. The client of the entity typed; the agent by his resolved code (else his entity).
    Q_Cliente->Close();
    // Opening this query also fires Q_ClienteAfterOpen, which shows the section panel and, on a
    // new order, sets the state of the price table.
    Q_Cliente->ParamByName("CODIGO_ENTIDADE").SetValue(entidade);
    Q_Cliente->Open();
    // An entity that is not a client gives null here and is turned down by the agent check in step
    // 4, since null matches no link.
    const QVariant cliente = Q_Cliente->IsEmpty() ? QVariant() : Q_Cliente->FieldByName("CODIGO_CLIENTE").Value();
    QVariant representante = pd.FieldByName("CODIGO_REPRESENTANTE").Value();
    // The agent code may still be empty when his own exit did not resolve it, so it is looked up
    // from the entity typed.
    if (Vazio(representante))
        representante = SelectValue("SELECT /*PRG #5122*/ r.codigo_representante FROM orvik_fin.representante r\n"
                                    "JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n"
                                    "WHERE e.codigo_entidade = :entidade LIMIT 1",
                                    {{"entidade", pd.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value()}});
    // 2. Another order of the client today.
    if (Existe("SELECT /*PRG#270*/ 1 FROM orvik_ven.pedido WHERE codigo_cliente = :c\n"
               "  AND data_emissao >= :dia AND data_emissao < :dia + 1",
               {{"c", cliente}, {"dia", RetornaDataHoraServidor().date()}}) &&
        MessageDlg(tr("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        Abort();
    // 3. The block in force. 4. The agent's client.
    if (SelectValue("SELECT /*PRG#270*/ tipo FROM orvik_fin.historico_bloqueio_cliente WHERE codigo_cliente = :c\n"
                    "ORDER BY data DESC, id_historico_bloqueio DESC LIMIT 1",
                    {{"c", cliente}})
            .toString() == QLatin1String("B"))
        Recusa(tr("Não é possível realizar esta operação com um Cliente Bloqueado!"), MsgDlgType::mtError);
    // Also catches an unknown client or agent: a null on either side finds no row.
    if (!Existe("SELECT /*PRG#270*/ 1 FROM orvik_fin.cliente_representante\n"
                "WHERE codigo_cliente = :c AND codigo_representante = :r",
                {{"c", cliente}, {"r", representante}}))
        Recusa(tr("Esse Cliente não é desse Representante!"), MsgDlgType::mtError);
    // 5.
    pd.FieldByName("CODIGO_CLIENTE").SetValue(cliente);
    pd.FieldByName("NOME_FANTASIA_CLIENTE")
        .SetValue(SelectValue("SELECT /*PRG#270*/ fantasia FROM orvik_ven.entidade WHERE codigo_entidade = :entidade",
                              {{"entidade", entidade}}));
    // Both calls read CODIGO_CLIENTE from the header, so they must follow the line that writes it.
    Visualiza_Descontos();
    AbreCredito();
    // 6. The client's own price table when it has no sections.
    if (Q_Cliente->FieldByName("TEM_SECAO").AsInteger() == 0 && Vazio(pd.FieldByName("NUMERO_TABELA").Value())) {
        // Cancelled tables are left out, so a client tied to one ends up with the choice open.
        const QVariant numero = SelectValue(
            "SELECT /*PRG#270*/ t.numero_tabela FROM orvik_fin.cliente c\n"
            "JOIN orvik_ven.tabela_preco t ON t.sequencial_tabela_preco = c.sequencial_tabela_preco\n"
            "WHERE c.codigo_cliente = :c AND COALESCE(t.cancelado, 0) <> 1",
            {{"c", cliente}});
        // A table found through the client is imposed and the edit locked; without one the user
        // chooses. A table number already in the header skips this step altogether.
        if (!numero.isNull()) {
            pd.FieldByName("NUMERO_TABELA").SetValue(numero);
            pd.FieldByName("DESCRICAO_TABELA_PRECO")
                .SetValue(SelectValue("SELECT /*PRG #5122*/ descricao FROM orvik_ven.tabela_preco\n"
                                      "WHERE numero_tabela = :n AND codigo_empresa = :e LIMIT 1",
                                      {{"n", numero}, {"e", pd.FieldByName("CODIGO_EMPRESA").Value()}}));
            Habilita(DBEdit5, B_TabelaPreco, false);
        } else {
            Habilita(DBEdit5, B_TabelaPreco, true);
        }
    }
    // 7. The one payment condition of the client's situation.
    if (Vazio(pd.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value())) {
        Query condicoes;
        condicoes.SQL.SetText("SELECT /*PRG #5122*/ cp.codigo_condicao_pagamento, cp.descricao\n"
                              "FROM orvik_ven.condicao_pagamento cp\n"
                              "JOIN orvik_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento\n"
                              "JOIN orvik_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente\n"
                              "WHERE c.codigo_cliente = :c");
        condicoes.ParamByName("c").SetValue(cliente);
        condicoes.Open();
        // Filled in only when there is no choice to make. With two or more conditions, or none,
        // the field stays empty for the user.
        if (condicoes.RecordCount() == 1) {
            pd.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetValue(condicoes.Fields(0).Value());
            pd.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(condicoes.Fields(1).Value());
        }
    }
    // 8. The client's own species, and its one default.
    if (Vazio(pd.FieldByName("ID_ESPECIE_COBRANCA").Value())) {
        Query especies;
        especies.SQL.SetText("SELECT /*PRG #5122*/ x.id_especie_cobranca, e.descricao, x.padrao\n"
                             "FROM orvik_fin.especie_cobranca_cliente x\n"
                             "JOIN orvik_fin.especie_cobranca e ON e.id_especie_cobranca = x.id_especie_cobranca\n"
                             "WHERE x.codigo_cliente = :c");
        especies.ParamByName("c").SetValue(cliente);
        especies.Open();
        // Remembers whose species apply to this order: 1 for the client's own, 0 for the agent's.
        // Pesquisa and DBEdit11Exit depend on it.
        especie_pagamento_cliente = especies.IsEmpty() ? 0 : 1;
        // Counts the species marked as default and remembers the last of them.
        int padroes = 0;
        QVariant especie, descricao;
        for (especies.First(); !especies.Eof(); especies.Next())
            if (especies.FieldByName("PADRAO").AsInteger() == 1) {
                ++padroes;
                especie = especies.Fields(0).Value();
                descricao = especies.Fields(1).Value();
            }
        // One default is taken over. If two species are marked, neither is chosen, because nothing
        // tells which should win.
        if (especie_pagamento_cliente == 1 && padroes == 1) {
            pd.FieldByName("ID_ESPECIE_COBRANCA").SetValue(especie);
            pd.FieldByName("DESCRICAO_ESPECIE_COBRANCA").SetValue(descricao);
        }
    }
    // 9.
    if (Panel_Secao->isVisible() && DBEdit9->isEnabled())
        DBEdit9->setFocus();
    else if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
}

// Adjusts the form to whether the client has commercial sections. When the header is just being
// browsed nothing changes.
void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(Query &q)
{
    Query &pd = Cabecalho();
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        return;
    // A query without rows counts as a client without sections.
    const int secoes = q.IsEmpty() ? 0 : q.FieldByName("TEM_SECAO").AsInteger();
    if (secoes > 0)
        Panel_Secao->setVisible(true);
    // On a new order a client with sections gets his price table through the section, in
    // DBEdit9Exit, so the table cannot be typed.
    if (pd.State() == DataSetState::Insert)
        Habilita(DBEdit5, B_TabelaPreco, secoes <= 0);
}

// Accepts a category only if it is linked to the agent, the client or either, by the same
// parameter that shapes the lookup list.
void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant categoria = pd.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    if (VazioOuZero(categoria) || !Alterado())
        return;
    const QString agente = "EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido_representante v\n"
                           "  WHERE v.sequencial_categoria_pedido = cp.sequencial_categoria_pedido AND v.codigo_representante = :r)";
    const QString cliente = "EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido_cliente v\n"
                            "  WHERE v.sequencial_categoria_pedido = cp.sequencial_categoria_pedido AND v.codigo_cliente = :c)";
    // 0 asks for the agent's link, 1 for the client's, and other values accept one or the other.
    const QString vinculo = vFiltroCategoriaVenda == 0   ? agente
                            : vFiltroCategoriaVenda == 1 ? cliente
                                                         : "(" + agente + " OR " + cliente + ")";
    const QString sql = "SELECT /*PRG#270*/ cp.descricao FROM orvik_ven.categoria_pedido cp\n"
                        "WHERE cp.sequencial_categoria_pedido = :cat AND " +
                        vinculo;
    // All three values are passed, although under 0 or 1 the SQL names just two of them. The
    // description doubles as proof that the link exists.
    const QVariant descricao = Valor(sql, {{"cat", categoria},
                                           {"r", pd.FieldByName("CODIGO_REPRESENTANTE").Value()},
                                           {"c", pd.FieldByName("CODIGO_CLIENTE").Value()}});
    if (descricao.isNull())
        Recusa(tr("Essa Categoria não pertence a este Cliente ou Representante!"), MsgDlgType::mtWarning);
    pd.FieldByName("DESCRICAO_CATEGORIA").SetValue(descricao);
}

// Requires the price table to be one of the agent's. Where tables are decentralised it must also
// belong to the order's company.
void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant numero = pd.FieldByName("NUMERO_TABELA").Value();
    if (VazioOuZero(numero) || !Alterado())
        return;
    QString sql = "SELECT /*PRG #5122*/ 1 FROM orvik_ven.tabela_preco t\n"
                  "JOIN orvik_ven.tabela_preco_representante tr ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco\n"
                  "WHERE t.numero_tabela = :n AND tr.codigo_representante = :r";
    if (tabela_preco_descentralizada == 1)
        sql += " AND t.codigo_empresa = :e";
    // Shared by both queries below, though neither needs to name all three values.
    const QVariantMap valores{{"n", numero},
                              {"r", pd.FieldByName("CODIGO_REPRESENTANTE").Value()},
                              {"e", pd.FieldByName("CODIGO_EMPRESA").Value()}};
    if (!Existe(sql, valores))
        Recusa(tr("Essa Tabela de Preço não pertence a este Representante!"), MsgDlgType::mtError);
    // Table numbers can repeat between companies, so the description is read with the company as
    // well.
    pd.FieldByName("DESCRICAO_TABELA_PRECO")
        .SetValue(Valor("SELECT /*PRG #5122*/ descricao FROM orvik_ven.tabela_preco\n"
                        "WHERE numero_tabela = :n AND codigo_empresa = :e LIMIT 1",
                        valores));
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant codigo = pd.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value();
    if (VazioOuZero(codigo))
        return;
    // The client resolved from the entity typed.
    const QVariant descricao = SelectValue(
        "SELECT /*PRG #5122*/ cp.descricao FROM orvik_ven.condicao_pagamento cp\n"
        "JOIN orvik_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento\n"
        "JOIN orvik_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente\n"
        "JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade\n"
        "WHERE cp.codigo_condicao_pagamento = :codigo AND e.codigo_entidade = :entidade LIMIT 1",
        {{"codigo", codigo.toString()}, {"entidade", pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()}});
    // The query checks the authorisation and fetches the description together; no row means the
    // client's situation does not include this condition.
    if (descricao.isNull())
        Recusa(tr("Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    pd.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(descricao);
}

// Checks the payment species against the client's own list or the agent's, whichever DBEdit4Exit
// settled on, and words the refusal to match.
void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant especie = pd.FieldByName("ID_ESPECIE_COBRANCA").Value();
    if (VazioOuZero(especie) || !Alterado())
        return;
    const bool doCliente = especie_pagamento_cliente == 1;
    // Both variants reach the person through the entity code in the header, so they work on the
    // codes typed and not on the resolved ones.
    const QString sql =
        doCliente ? QStringLiteral("SELECT /*PRG #5122*/ 1 FROM orvik_fin.especie_cobranca_cliente x\n"
                                   "JOIN orvik_fin.cliente c ON c.codigo_cliente = x.codigo_cliente\n"
                                   "JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade\n"
                                   "WHERE x.id_especie_cobranca = :especie AND e.codigo_entidade = :cliente")
                  : QStringLiteral("SELECT /*PRG #5122*/ 1 FROM orvik_fin.especie_cobranca_repres x\n"
                                   "JOIN orvik_fin.representante r ON r.codigo_representante = x.codigo_representante\n"
                                   "JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n"
                                   "WHERE x.id_especie_cobranca = :especie AND e.codigo_entidade = :agente");
    if (!Existe(sql, {{"especie", especie},
                      {"cliente", pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()},
                      {"agente", pd.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value()}}))
        Recusa(doCliente ? tr("Essa Espécie de Pagamento não é autorizada para este Cliente!")
                         : tr("Essa Espécie de Pagamento não é desse Representante!"),
               MsgDlgType::mtError);
    pd.FieldByName("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(SelectValue("SELECT /*PRG #5122*/ descricao FROM orvik_fin.especie_cobranca WHERE id_especie_cobranca = :e",
                              {{"e", especie}}));
}

// Choosing a section also sets the price table, since the link between section and client carries
// it.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant secao = pd.FieldByName("ID_SECAO_COMERCIAL").Value();
    if (Vazio(secao) || !Alterado())
        return;
    const QVariantMap linha = SelectRow(
        "SELECT /*PRG #5122*/ s.descricao, t.numero_tabela, t.descricao AS descricao_tabela\n"
        "FROM orvik_ven.secao_comercial_cliente sc\n"
        "JOIN orvik_ven.secao_comercial s ON s.id_secao_comercial = sc.id_secao_comercial\n"
        "LEFT JOIN orvik_ven.tabela_preco t ON t.sequencial_tabela_preco = sc.sequencial_tabela_preco\n"
        "WHERE sc.id_secao_comercial = :s AND sc.codigo_cliente = :c",
        {{"s", secao}, {"c", pd.FieldByName("CODIGO_CLIENTE").Value()}});
    // A section that is not this client's changes nothing: description and price table stay as
    // they were.
    if (linha.isEmpty())
        return;
    pd.FieldByName("DESCRICAO_SECAO_COMERCIAL").SetValue(linha.value("DESCRICAO"));
    // The table is left joined, so a section without one sets the number and its description to
    // null, replacing what was there.
    pd.FieldByName("NUMERO_TABELA").SetValue(linha.value("NUMERO_TABELA"));
    pd.FieldByName("DESCRICAO_TABELA_PRECO").SetValue(linha.value("DESCRICAO_TABELA"));
}

// Completes the team's description and internal id from its code. The search is limited to the
// user's teams; for another team the row is empty and both fields become null.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(QObject *)
{
    Query &pd = Cabecalho();
    const QVariant equipe = pd.FieldByName("CODIGO_EQUIPE_VENDA").Value();
    if (Vazio(equipe) || !Alterado())
        return;
    const QVariantMap linha = SelectRow(QString::fromUtf8(kEquipesDoUsuario) + " AND ev.codigo_equipe_venda = :EQUIPE",
                                        {{"USUARIO", RetornaUsuarioBanco()}, {"EQUIPE", equipe}});
    // The row's keys are the column names in upper case, accents included: the alias "Descrição"
    // is read as "DESCRIÇÃO".
    pd.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(linha.value(QStringLiteral("DESCRIÇÃO")));
    pd.FieldByName("ID_EQUIPE_VENDA").SetValue(linha.value("ID_EQUIPE_VENDA"));
}

// ---- Saving, new order, closing ----

void TF_DevolucaoDigitacaoPedido::B_NovoClick(QObject *Sender)
{
    // Saves the current order and goes straight on to another in the same window.
    Query &pd = Cabecalho();
    // Puts a browsed header in edit state first, so that the save starts from an open record.
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        pd.Edit();
    Grava();   // one transaction
    Novo();
    // The window is already on screen, so the preparation for the new header is started by hand.
    // It has to follow Novo(), whose record it reads.
    FormShow(Sender);
    b_adiciona->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(QObject *)
{
    // Saves and leaves. If the save fails with an exception, efetivado stays false and the window
    // stays open.
    Query &pd = Cabecalho();
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        pd.Edit();
    Grava();
    // Only a save that went through makes the close hang the orders on a load list.
    efetivado = true;
    // FormClose takes over from here and turns efetivado into a load list.
    Close();
}

// Finishes pending item changes, lets the base form decide, and then settles the fate of an order
// the wizard created: deleted when it has no items or the user gives up unpriced ones, put on a
// load list after "Grava".
void TF_DevolucaoDigitacaoPedido::FormClose(QObject *Sender, TCloseAction &Action)
{
    // A changed row is posted, with its checks, so closing does not lose it. An unchanged one is
    // cancelled, because ItensEmEdicao leaves rows in edit state without any input.
    if (Q_Item_Pedido->Active() && Q_Item_Pedido->Modified())
        Q_Item_Pedido->Post();
    else if (Q_Item_Pedido->Active())
        Q_Item_Pedido->Cancel();
    TCF_DevolucaoDigitacaoPedido::FormClose(Sender, Action);
    // If the base form refuses to close, or the order was merely opened and not created here,
    // nothing further may be deleted or generated.
    if (Action == caNone || !NovoDoAssistente)
        return;
    const double pedido = Pedido->pedido;
    // Counts the stored rows and not those in the grid, so the answer holds even if the item query
    // is closed.
    const bool semItens =
        SelectValue("SELECT /*PRG#4189*/ COUNT(*) FROM orvik_ven.item_pedido WHERE sequencial_pedido = :p",
                    {{"p", pedido}})
            .toInt() == 0;
    if (semItens) {
        ExcluiPedido(false);
    } else if (Q_Item_Pedido->Active()) {
        // Looks for the first item priced at zero or less and asks once. With prices 5.00, 0 and 0
        // the question comes at the second item: No keeps the window open, Yes deletes the entire
        // order and ends the loop.
        for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
            if (Q_Item_Pedido->FieldByName("VALOR_UNITARIO").AsFloat() > 0)
                continue;
            if (MessageDlg(tr("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                              "Deseja continuar?"),
                           MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
                Action = caNone;
                return;
            }
            ExcluiPedido(true);
            break;
        }
    }
    if (efetivado) {
        // Reset before the work, so a repeated close does not make a second list.
        efetivado = false;   // one load list per "Grava"
        GeraRomaneio();
    }
}

// Removes an order that is being abandoned. It needs the returns screen, because the link row is
// found by both the order and the return.
void TF_DevolucaoDigitacaoPedido::ExcluiPedido(bool comItens)
{
    // The order, its items and its link to the return go together.
    const QVariantMap chaves{{"p", Pedido->pedido}, {"d", ExigeTelaDevolucao().IdDevolucao()}};
    Transaction t(*Q_Item_Pedido->GetDatabase());
    Query q;
    // The caller passes false after counting no items, which saves a pointless statement.
    if (comItens) {
        q.SQL.SetText("DELETE /*PRG #5122*/ FROM orvik_ven.item_pedido WHERE sequencial_pedido = :p");
        q.ParamByName("p").SetValue(chaves.value("p"));
        q.ExecSQL();
    }
    // Like the items, the link goes before the order it refers to.
    q.SQL.SetText("DELETE /*PRG #5122*/ FROM orvik_ven.devolucao_pedido_refaturado\n"
                  "WHERE sequencial_pedido = :p AND id_devolucao_pedido = :d");
    q.ParamByName("p").SetValue(chaves.value("p"));
    q.ParamByName("d").SetValue(chaves.value("d"));
    q.ExecSQL();
    q.SQL.SetText("DELETE /*PRG #5122*/ FROM orvik_ven.pedido WHERE sequencial_pedido = :p");
    q.ParamByName("p").SetValue(chaves.value("p"));
    q.ExecSQL();
    t.Commit();
}

// Creates one load list and hangs the listed orders on it. The list covers whichever numbers stand
// under key 0 in orvik.clausula_in, so it can hold several orders and not just the one on screen.
void TF_DevolucaoDigitacaoPedido::GeraRomaneio()
{
    // The saved orders still standing: none, no load list.
    const QString listados = "sequencial_pedido IN (SELECT numero FROM orvik.clausula_in WHERE chave = 0)";
    // Listed orders may have been deleted since, so the count is taken on the order table; without
    // this test an empty load list could be made.
    if (SelectValue("SELECT /*PRG #5122*/ COUNT(*) FROM orvik_ven.pedido WHERE " + listados).toInt() == 0)
        return;
    logistics::TelaDevolucao &tela = ExigeTelaDevolucao();
    Query &pd = Cabecalho();
    Transaction t(*Q_Item_Pedido->GetDatabase());
    // The number is drawn first because both statements need it: the insert as its key, the update
    // as the reference.
    const double romaneio = RetornaSequencial("ORVIK_VEN.SQ_ROMANEIO");
    Query q;
    q.SQL.SetText("INSERT /*PRG #5122*/ INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida,\n"
                  "  sequencial_regiao_venda, usuario_visto, observacoes, placa_veiculo, numero_lacre,\n"
                  "  sequencial_transportadora, liberado)\n"
                  "VALUES (:romaneio, :empresa, LOCALTIMESTAMP(0), :saida, :regiao, :usuario, :observacoes, :placa, :lacre,\n"
                  "  :transportadora, 1)");
    q.ParamByName("romaneio").SetAsFloat(romaneio);
    q.ParamByName("empresa").SetValue(pd.FieldByName("CODIGO_EMPRESA").Value());
    // The order's issue date serves as the departure date, while the list's own date is the
    // server's current time. Company, region and notes come from the order on screen; plate, seal
    // and carrier come from the returns screen.
    q.ParamByName("saida").SetValue(pd.FieldByName("DATA_EMISSAO").Value());
    q.ParamByName("regiao").SetValue(pd.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value());
    q.ParamByName("usuario").SetAsString(RetornaUsuarioBanco());
    q.ParamByName("observacoes").SetAsString(Memo1->Text());
    q.ParamByName("placa").SetAsString(tela.PlacaVeiculoDevolucao());
    q.ParamByName("lacre").SetAsString(tela.NumeroLacreDevolucao());
    q.ParamByName("transportadora").SetAsFloat(tela.TransportadoraDevolucao());
    q.ExecSQL();
    // Runs in the same transaction as the insert, so a list is not left without its orders. The
    // loading position starts at 0.
    q.SQL.SetText("UPDATE /*PRG #5122*/ orvik_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = :romaneio\n"
                  "WHERE " +
                  listados);
    q.ParamByName("romaneio").SetAsFloat(romaneio);
    q.ExecSQL();
    t.Commit();
}

// ---- Items ----

void TF_DevolucaoDigitacaoPedido::AbreItens()
{
    // Rereads the items of the current order from the database. Reopening discards the local rows,
    // so callers write or cancel pending changes first.
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Cabecalho().FieldByName("SEQUENCIAL_PEDIDO").Value());
    Q_Item_Pedido->Open();
}

// The weight comes from a query of its own, so it must be reopened after each change to the stored
// items to stay right.
void TF_DevolucaoDigitacaoPedido::AbrePeso()
{
    Q_Peso->Close();
    Q_Peso->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Cabecalho().FieldByName("SEQUENCIAL_PEDIDO").Value());
    Q_Peso->Open();
}

// Rereads the client's credit for this order and company. It takes its three keys from the header,
// so it is useful only once the client code is there.
void TF_DevolucaoDigitacaoPedido::AbreCredito()
{
    Query &pd = Cabecalho();
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE").SetValue(pd.FieldByName("CODIGO_CLIENTE").Value());
    Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pd.FieldByName("SEQUENCIAL_PEDIDO").Value());
    Q_Credito_Cliente->ParamByName("CODIGO_EMPRESA").SetValue(pd.FieldByName("CODIGO_EMPRESA").Value());
    Q_Credito_Cliente->Open();
}

// Puts the current item in edit state, so the user can type at once and the key handlers work. A
// view-only order, an empty list and a row already being edited are left alone.
void TF_DevolucaoDigitacaoPedido::ItensEmEdicao()
{
    if (!SoVisualizacao && Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() &&
        Q_Item_Pedido->State() == DataSetState::Browse)
        Q_Item_Pedido->Edit();
}

void TF_DevolucaoDigitacaoPedido::RecalculaTotalLinha()
{
    Query &q = *Q_Item_Pedido;
    if (q.State() != DataSetState::Edit)
        return;
    // The stored rule: items by unit are valued by the product's net weight.
    const bool unidade = q.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN") ||
                         q.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U");
    // Ten units at 4.00 with a net weight of 2.5 give 10 x 2.5 x 4.00 = 100.00; ten kilos at 4.00
    // give 40.00. Both "UN" and "U" count as units, as the field holds the first while typing and
    // the second once stored.
    const double fator = unidade ? q.FieldByName("PESO_LIQUIDO").AsFloat() : 1.0;
    q.FieldByName("VALOR_TOTAL")
        .SetAsFloat(ArredondaValor(2, q.FieldByName("QUANTIDADE").AsFloat() * fator *
                                          q.FieldByName("VALOR_UNITARIO").AsFloat()));
}

// Stores the header in the middle of the entry, so that items can refer to an existing order, and
// returns to edit state so the user can go on.
void TF_DevolucaoDigitacaoPedido::PostaCabecalho()
{
    Query &pd = Cabecalho();
    if (pd.State() != DataSetState::Edit && pd.State() != DataSetState::Insert)
        return;
    Transaction t(*pd.GetDatabase());
    pd.Post();
    pd.ApplyUpdates();
    // The order's link to the return, once per order and return.
    logistics::TelaDevolucao *tela = TelaDevolucaoAtual();
    // Just orders created by the wizard are tied to the return; an order opened for viewing gets
    // no new link.
    if (tela && NovoDoAssistente) {
        Query q;
        // This method runs before each addition of items, so the insert carries its own test and a
        // second run for the same pair adds nothing.
        q.SQL.SetText("INSERT /*PRG #5122*/ INTO orvik_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado,\n"
                      "  id_devolucao_pedido, sequencial_pedido)\n"
                      "SELECT nextval('orvik_ven.sq_devolucao_pedido_refaturado'), :d, :p FROM dual\n"
                      "WHERE NOT EXISTS (SELECT 1 FROM orvik_ven.devolucao_pedido_refaturado\n"
                      "  WHERE id_devolucao_pedido = :d AND sequencial_pedido = :p)");
        q.ParamByName("d").SetAsFloat(tela->IdDevolucao());
        q.ParamByName("p").SetValue(pd.FieldByName("SEQUENCIAL_PEDIDO").Value());
        q.ExecSQL();
    }
    t.Commit();
    // The cached change is dropped only after the commit; before it, a failed commit would lose
    // the pending data. Edit then reopens the record, which Post had closed.
    pd.CommitUpdates();
    pd.Edit();
}

// Copies the returned goods into the order as items. The header is stored first, then the inserts
// run in one transaction, and the grid is reloaded ready for typing.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick(QObject *)
{
    // Protects against calls that do not come from a click on an enabled button.
    if (!b_adiciona->isEnabled() || !b_adiciona->isVisible())
        return;
    logistics::TelaDevolucao &tela = ExigeTelaDevolucao();
    PostaCabecalho();
    const QVariant pedido = Cabecalho().FieldByName("SEQUENCIAL_PEDIDO").Value();
    // Type 1 is the re-invoicing, which alone carries the table value of the returned item over to
    // the new one.
    const bool refaturamento = tela.TipoDevolucao() == 1;
    Query &devolvidos = tela.ItensDevolvidos();
    {
        Transaction t(*Q_Item_Pedido->GetDatabase());
        Query insere;
        insere.SQL.SetText(
            "INSERT /*PRG #5122*/ INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,\n"
            "  sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque,\n"
            "  permite_carregar_producao_dia, expedido, unidade_medida_faturamento, valor_unitario_faturamento,\n"
            "  quantidade_faturamento, valor_unitario_tabela)\n"
            "VALUES (:item, :pedido, :produto, :quantidade, :valor, :tipo, 'B', :permite, 1, :unidade_fat, :valor_fat,\n"
            "  :quantidade_fat, :valor_tabela)");
        // Walks through the returns screen's own dataset, so its current row is moved to the end.
        for (devolvidos.First(); !devolvidos.Eof(); devolvidos.Next()) {
            const QVariant produto = devolvidos.FieldByName("SEQUENCIAL_PRODUTO").Value();
            const QVariant permite = SelectValue(
                "SELECT /*PRG #5122*/ permite_carregar_producao_dia FROM orvik_ven.produto WHERE sequencial_produto = :p",
                {{"p", produto}});
            QVariant existente;
            try {
                existente = SelectValue("SELECT /*PRG #5122*/ sequencial_item_pedido FROM orvik_ven.item_pedido\n"
                                        "WHERE sequencial_produto = :produto AND sequencial_pedido = :pedido",
                                        {{"produto", produto}, {"pedido", pedido}});
            } catch (const Error &) {
                existente = QVariant();
            }
            // A product already in the order is skipped with its edited quantity and price intact.
            // Running the addition again after a deletion therefore brings back what is missing
            // without doubling the rest.
            if (!existente.isNull())
                continue;
            const QString tipo = devolvidos.FieldByName("TIPO_UNIDADE_MEDIDA").AsString();
            const bool semFaturamento = devolvidos.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").IsNull();
            insere.ParamByName("item").SetAsFloat(RetornaSequencial("ORVIK_VEN.SQ_ITEM_PEDIDO"));
            insere.ParamByName("pedido").SetValue(pedido);
            insere.ParamByName("produto").SetValue(produto);
            // Goods returned by unit "U" are counted in boxes, the others by quantity: a row with
            // 12 boxes and a quantity of 300 gives 12 under "U" and 300 under "P".
            insere.ParamByName("quantidade")
                .SetValue(devolvidos.FieldByName(tipo == QLatin1String("U") ? "QUANTIDADE_CAIXAS" : "QUANTIDADE").Value());
            // Without an invoicing unit on the returned row the price starts at 0. Such an item
            // has to be priced by hand, or FormClose will ask about it.
            insere.ParamByName("valor").SetValue(semFaturamento ? QVariant(0)
                                                                : devolvidos.FieldByName("VALOR_UNITARIO").Value());
            insere.ParamByName("tipo").SetAsString(tipo);
            insere.ParamByName("permite").SetValue(permite);
            insere.ParamByName("unidade_fat").SetValue(devolvidos.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").Value());
            insere.ParamByName("valor_fat").SetValue(devolvidos.FieldByName("VALOR_UNITARIO_FATURAMENTO").Value());
            insere.ParamByName("quantidade_fat").SetValue(devolvidos.FieldByName("QUANTIDADE_FATURAMENTO").Value());
            // Stays null for other kinds of return and is then filled when the item is posted.
            // Q_Item_PedidoBeforePost preserves the value copied here.
            insere.ParamByName("valor_tabela")
                .SetValue(refaturamento ? devolvidos.FieldByName("VALOR_UNITARIO_TABELA").Value() : QVariant());
            insere.ExecSQL();
        }
        t.Commit();
    }
    // Reloading comes before ItensEmEdicao, which needs a row to edit. Column 3 is selected by
    // position, so it depends on the order of the grid's columns.
    AbreItens();
    AbrePeso();
    ItensEmEdicao();
    DBGrid1->SetSelectedIndex(3);
    if (DBGrid1->isVisible())
        DBGrid1->setFocus();
    // One load per order: the button returns after a deletion or with the next new order, while
    // the composition button now has items to work on.
    b_adiciona->setEnabled(false);
    b_Composicao->setEnabled(true);
}

// Replaces the current item, a product made of others, by its components. The user then enters
// quantity and price for each of them.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(QObject *)
{
    Query &itens = *Q_Item_Pedido;
    if (!itens.Active() || itens.IsEmpty() || itens.State() == DataSetState::Insert)
        return;
    // Both keys are read before the pending edit is cancelled and the list reloaded, while the row
    // is certainly the one the user meant.
    const QVariant produto = itens.FieldByName("SEQUENCIAL_PRODUTO").Value();
    const QVariant item = itens.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value();
    if (itens.State() == DataSetState::Edit)
        itens.Cancel();
    PostaCabecalho();
    Query componentes;
    componentes.SQL.SetText("SELECT /*PRG #5122*/ c.sequencial_produto_filho, p.permite_carregar_producao_dia\n"
                            "FROM orvik_ven.composicao c JOIN orvik_ven.produto p ON p.sequencial_produto = c.sequencial_produto_filho\n"
                            "WHERE c.sequencial_produto = :p ORDER BY c.sequencial_produto_filho");
    componentes.ParamByName("p").SetValue(produto);
    componentes.Open();
    // Checked before anything is deleted, so a product without components stays in the order.
    if (componentes.IsEmpty())
        Recusa(tr("Este produto não possui composição!"), MsgDlgType::mtInformation);
    // The unit of the returned goods' current row.
    QString tipo;
    // Without a returns screen the unit stays an empty text. With one, the unit found applies to
    // all the components.
    if (logistics::TelaDevolucao *tela = TelaDevolucaoAtual())
        tipo = tela->ItensDevolvidos().FieldByName("TIPO_UNIDADE_MEDIDA").AsString();
    {
        // The deletion and the inserts share a transaction, so an error midway does not leave the
        // order without the product and its parts.
        Transaction t(*itens.GetDatabase());
        Query q;
        q.SQL.SetText("DELETE /*PRG #5122*/ FROM orvik_ven.item_pedido WHERE sequencial_item_pedido = :item");
        q.ParamByName("item").SetValue(item);
        q.ExecSQL();
        q.SQL.SetText("INSERT /*PRG #5122*/ INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,\n"
                      "  sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque,\n"
                      "  permite_carregar_producao_dia)\n"
                      "VALUES (nextval('orvik_ven.sq_item_pedido'), :pedido, :produto, 0, 0, :tipo, 'B', :permite)");
        // The components go in with quantity and price 0, which FormClose treats as unpriced until
        // they are filled in. Fields are read by position: 0 is the component and 1 its loading
        // permission, as in the SELECT.
        for (componentes.First(); !componentes.Eof(); componentes.Next()) {
            q.ParamByName("pedido").SetValue(Cabecalho().FieldByName("SEQUENCIAL_PEDIDO").Value());
            q.ParamByName("produto").SetValue(componentes.Fields(0).Value());
            q.ParamByName("tipo").SetAsString(tipo);
            q.ParamByName("permite").SetValue(componentes.Fields(1).Value());
            q.ExecSQL();
        }
        t.Commit();
    }
    AbreItens();
    AbrePeso();
    ItensEmEdicao();
    DBGrid1->SetSelectedIndex(3);
}

// Deletes the current item without asking. An edit in progress is dropped first, so that
// half-typed values are not posted and checked on the way.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(QObject *)
{
    Query &itens = *Q_Item_Pedido;
    if (!itens.Active() || itens.IsEmpty())
        return;
    if (itens.State() == DataSetState::Edit)
        itens.Cancel();
    itens.Delete();   // applied at once (AfterDelete)
}

// Checks and completes an item before it is stored. The order matters: the unit is normalised
// first because the weight depends on it, the refusals come next, and the table value is settled
// last, where three rules compete.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(Query &q)
{
    Query &pd = Cabecalho();
    // 1. The unit as stored.
    Field &unidade = q.FieldByName("TIPO_UNIDADE_MEDIDA");
    // The grid keys write "KG" or "UN" while the database keeps "P" or "U"; a row already holding
    // a stored letter passes unchanged.
    if (unidade.AsString() == QLatin1String("KG"))
        unidade.SetAsString("P");
    else if (unidade.AsString() == QLatin1String("UN"))
        unidade.SetAsString("U");
    // 2. The item limit: more stored items than allowed refuses.
    const int itensGravados =
        SelectValue("SELECT /*PRG#4189*/ COUNT(*) FROM orvik_ven.item_pedido WHERE sequencial_pedido = :p",
                    {{"p", pd.FieldByName("SEQUENCIAL_PEDIDO").Value()}})
            .toInt();
    // Rows are not inserted through this dataset, so the count already includes the item being
    // edited. With a limit of 20, twenty stored items pass and twenty-one are refused.
    if (LimiteItensPedido > 0 && itensGravados > LimiteItensPedido)
        Recusa(tr("Quantidade de itens maior que a quantidade permitida."), MsgDlgType::mtWarning);
    // 3. The product in the order's price table.
    const QVariant tabela = pd.FieldByName("SEQUENCIAL_TABELA_PRECO").Value();
    const QVariant produto = q.FieldByName("SEQUENCIAL_PRODUTO").Value();
    // An order without a price table fails here too, because a null table matches no row.
    if (!Existe("SELECT /*PRG #5122*/ 1 FROM orvik_ven.item_preco WHERE sequencial_tabela_preco = :t\n"
                "  AND sequencial_produto = :p",
                {{"t", tabela}, {"p", produto}}))
        Recusa(tr("Este produto não pertence à esta tabela! "), MsgDlgType::mtError);
    // 4.
    const QVariant valorTabela = q.FieldByName("VALOR_UNITARIO_TABELA").Value();
    // The typed price is rounded like the list prices below, so the comparisons are made in whole
    // cents and not on leftover fractions.
    const double unitario = ArredondaValor(2, q.FieldByName("VALOR_UNITARIO").AsFloat());
    const QVariant linha = q.FieldByName("SEQUENCIAL_LINHA").Value();
    // 5. The price-list check.
    QVariant precoMinimo;
    if (ValidaTabelaPreco()) {
        // Starts with the order's own condition; the next lines may replace it for this check
        // alone, leaving the header as it is.
        QVariant condicao = pd.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
        const QString tipoPreco =
            SelectValue("SELECT /*PRG #5122*/ tipo_preco FROM orvik_ven.tabela_preco WHERE sequencial_tabela_preco = :t",
                        {{"t", tabela}})
                .toString();
        const QVariant vista = RetornaConfiguracao("CONDICAO_PAGAMENTO_VISTA");
        // Tables of type CA or CO are priced with the configured cash condition, whatever the
        // order says. If that setting is empty or zero the order's condition stays.
        if ((tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) && !VazioOuZero(vista))
            condicao = vista;
        // "P" quantities are already a weight; others are multiplied by the gross weight, so 10
        // units of 2.5 count as 25. This relies on step 1, since "KG" would wrongly be multiplied.
        const double peso = unidade.AsString() == QLatin1String("P")
                                ? q.FieldByName("QUANTIDADE").AsFloat()
                                : q.FieldByName("QUANTIDADE").AsFloat() * q.FieldByName("PESO_BRUTO").AsFloat();
        Query lista;
        lista.SQL.SetText("SELECT /*PRG #5122*/ * FROM pkg_tabela_preco.ppl_tabela_preco(:tabela, :produto, :empresa,\n"
                          "  :cliente, :condicao, :data, :linha, :regiao, :representante, :especie, :secao, :peso)");
        const QVariantMap argumentos{{"tabela", tabela},
                                     {"produto", produto},
                                     {"empresa", pd.FieldByName("CODIGO_EMPRESA").Value()},
                                     {"cliente", pd.FieldByName("CODIGO_CLIENTE").Value()},
                                     {"condicao", condicao},
                                     {"data", pd.FieldByName("DATA_EMISSAO").Value()},
                                     {"linha", linha},
                                     {"regiao", pd.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()},
                                     {"representante", pd.FieldByName("CODIGO_REPRESENTANTE").Value()},
                                     {"especie", pd.FieldByName("ID_ESPECIE_COBRANCA").Value()},
                                     {"secao", pd.FieldByName("ID_SECAO_COMERCIAL").Value()},
                                     {"peso", peso}};
        LigaArgumentos(lista, argumentos);
        lista.Open();
        // Kept outside this block because step 8 can still use it; it stays null when the check is
        // switched off.
        precoMinimo = lista.FieldByName("PRECO_MINIMO").Value();
        const auto recusaPreco = [&](double piso) {
            Recusa(tr("Valor unitário não pode ser menor que %1 !").arg(FormatFloat("0.00", piso)),
                   MsgDlgType::mtWarning);
        };
        // With a base table the base, released and promotional prices decide; without one the
        // plain minimum price does.
        if (lista.FieldByName("TABELA_PRECO_BASE").AsFloat() != 0) {
            if (lista.FieldByName("SEQUENCIAL_PRODUTO_BASE").IsNull())
                Recusa(tr("O Produto %1 não está informado na Tabela Base %2 .Verifique!")
                           .arg(q.FieldByName("CODIGO_PRODUTO").AsString(),
                                lista.FieldByName("NUMERO_TABELA_BASE").AsString()),
                       MsgDlgType::mtWarning);
            const double base = ArredondaValor(2, lista.FieldByName("PRECO_BASE").AsFloat());
            // Below a base of 10.00, take a typed 9.00. A released price of 8.50 accepts it and
            // one of 9.50 refuses it. With no released price, a promotion of 8.80 accepts it, one
            // of 9.20 refuses it, and no promotion means 10.00 is the floor.
            if (base > unitario) {
                const double liberado = ArredondaValor(2, lista.FieldByName("PRECO_LIBERADO").AsFloat());
                const double promocao = ArredondaValor(2, lista.FieldByName("PRECO_PROMOCAO").AsFloat());
                // A released price takes precedence: when there is one, the promotion is not
                // looked at.
                if (lista.FieldByName("PRECO_LIBERADO").AsFloat() > 0) {
                    if (liberado > unitario)
                        recusaPreco(liberado);
                } else if (promocao <= 0) {
                    recusaPreco(base);
                } else if (unitario < promocao) {
                    recusaPreco(promocao);
                }
            }
        } else if (ArredondaValor(2, lista.FieldByName("PRECO_MINIMO").AsFloat()) > unitario) {
            recusaPreco(ArredondaValor(2, lista.FieldByName("PRECO_MINIMO").AsFloat()));
        }
        // Overwrites the table value, which is why the old one was saved in valorTabela before the
        // check.
        q.FieldByName("VALOR_UNITARIO_TABELA").SetValue(precoMinimo);
        q.FieldByName("PESO_MINIMO_NEGOCIADO").SetValue(lista.FieldByName("PESO_MINIMO_NEGOCIADO").Value());
        q.FieldByName("VALOR_UNITARIO_MINIMO").SetValue(precoMinimo);
    }
    // 6. A re-invoicing keeps the returned item's table value.
    logistics::TelaDevolucao *tela = TelaDevolucaoAtual();
    // Puts the saved value back and stops, so neither the list price nor the commission rule
    // replaces the value of the original sale.
    if (tela && tela->TipoDevolucao() == 1) {
        q.FieldByName("VALOR_UNITARIO_TABELA").SetValue(valorTabela);
        return;
    }
    // 7-8. An agent whose commission follows the table ("O").
    const QString composicao =
        SelectValue("SELECT /*PRG #5122*/ t.composicao FROM orvik_fin.representante r\n"
                    "JOIN orvik_fin.tipo_comissao t ON t.id_tipo_comissao = r.id_tipo_comissao\n"
                    "WHERE r.codigo_representante = :r",
                    {{"r", pd.FieldByName("CODIGO_REPRESENTANTE").Value()}})
            .toString();
    // For other kinds of commission the table value stays as step 5 left it.
    if (composicao != QLatin1String("O"))
        return;
    // The setting "T" has the server work out the table value, using the order's real payment
    // condition and not the one that may have replaced it in step 5.
    if (RetornaConfiguracao("VALOR_UNITARIO_TABELA_PRECO").toString() == QLatin1String("T")) {
        Query valor;
        valor.SQL.SetText("SELECT /*PRG #5122*/ pkg_tabela_preco.valor_unitario_tabela(:tabela, :produto, :linha,\n"
                          "  :condicao, :cliente, :regiao) FROM dual");
        const QVariantMap argumentos{{"tabela", tabela},
                                     {"produto", produto},
                                     {"linha", linha},
                                     {"condicao", pd.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                     {"cliente", pd.FieldByName("CODIGO_CLIENTE").Value()},
                                     {"regiao", pd.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()}};
        LigaArgumentos(valor, argumentos);
        valor.Open();
        q.FieldByName("VALOR_UNITARIO_TABELA").SetValue(valor.Fields(0).Value());
    } else if (!precoMinimo.isNull()) {
        q.FieldByName("VALOR_UNITARIO_TABELA").SetValue(precoMinimo);
    }
    // Without the price check the copied table value stays.
}

// Writes the accepted item and brings the grid back to the same row, ready for further typing.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(Query &q)
{
    // Read first, because the reload below loses the current position.
    const QVariant item = q.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value();
    {
        Transaction t(*q.GetDatabase());
        q.ApplyUpdates();
        t.Commit();
    }
    // Clears the cache once the commit has succeeded, so the same change is not sent again.
    q.CommitUpdates();
    // The reload also fetches values the database fills in or joins to the row.
    AbreItens();
    // The cursor must be back on the item before edit state is entered; otherwise the first row
    // would be opened.
    q.Locate("SEQUENCIAL_ITEM_PEDIDO", item);
    DBGrid1->SetSelectedIndex(3);
    ItensEmEdicao();
    // The weight follows the quantity just stored, so it is read after the commit.
    AbrePeso();
}
