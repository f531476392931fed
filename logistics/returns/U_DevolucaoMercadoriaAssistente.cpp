/*
 * Walks the user through a goods return, one notebook page per step, such as the reason, the
 * update of the returned order, the new order, the collection instruction and the shipped boxes.
 * AvancaAssistente and VoltaAssistente choose the next page from the context gathered here, while
 * this form runs the steps and holds a page by keeping its forward button disabled. Steps that
 * write call iniciaTransacao first and so share one transaction, which conclui commits and cancela
 * rolls back. While shown, the form is also registered with the receivables code, so that title
 * windows can ask which return and order they work for.
 */
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/PedidoDevolucao.h"
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"
#include "logistics/returns/U_MotivoDevolucao.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QDate>
#include <QLabel>
#include <QStackedWidget>

using namespace orvik;
namespace lg = orvik::logistics;

// The destructor clears this pointer only if it still refers to the object being destroyed, so
// another instance stored here is not lost.
TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente = nullptr;

namespace {
// The captions a forward button switches between.
const char *const kConcluir = QT_TRANSLATE_NOOP("TCF_DevolucaoMercadoriaAssistente", "&Concluir");
// The caption merely tells the user what comes next. AvancaClick acts on the step that
// AvancaAssistente returns, not on this text.
const char *const kAvancar = QT_TRANSLATE_NOOP("TCF_DevolucaoMercadoriaAssistente", "&Avançar >");
const char *const kAvancarSemSeta = QT_TRANSLATE_NOOP("TCF_DevolucaoMercadoriaAssistente", "&Avançar");

// The reasons, for the lookup of page 6.
const char *const kSqlMotivos =
    "SELECT /* PRG #5123 */ codigo_motivo_devolucao_venda AS \"Código\", descricao AS \"Descrição\"\n"
    "FROM orvik_ven.motivo_devolucao_venda";
// The client's orders of the agent with an open receivable title, for the lookup of page 10.
const char *const kSqlPedidosAbatimento =
    "SELECT /* PRG #5123 */ p.sequencial_pedido AS \"Pedido\", p.codigo_empresa AS \"Empresa\",\n"
    "  p.sequencial_romaneio AS \"Romaneio\", p.data_emissao AS \"Emissão\"\n"
    "FROM orvik_ven.pedido p\n"
    "WHERE p.codigo_cliente = :codigo_cliente AND p.codigo_representante = :codigo_representante\n"
    "  AND EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber rt\n"
    "              JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
    "              WHERE rt.sequencial_pedido = p.sequencial_pedido AND t.data_baixa IS NULL)";

// Fixed notation without decimals keeps keys readable: 1234567 gives "1234567", where Qt's default
// number format would give "1.23457e+06".
QString Numero(double valor) { return QString::number(valor, 'f', 0); }
} // namespace

// ---- the receivables' view of the return -------------------------------------

bool lg::DevolucaoTitulosAssistente::TituloDevolucao() const { return m_assistente.titulo_devolucao; }

bool lg::DevolucaoTitulosAssistente::Devolucao(receivables::DevolucaoEmCurso &devolucao) const
{
    // The base class fills in the return first, and its false is passed on unchanged. While
    // instrucao has an order set, that order then replaces the one the base chose; 0 means no
    // replacement.
    if (!DevolucaoTitulosDaTela::Devolucao(devolucao))
        return false;
    if (m_assistente.PedidoInstrucao() != 0)
        devolucao.Pedido = qint64(m_assistente.PedidoInstrucao());
    return true;
}

// ---- the wizard ---------------------------------------------------------------

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget *owner)
    : TCF_DevolucaoMercadoriaAssistente(owner),
      m_devolucoes(std::make_unique<lg::DevolucaoTitulosAssistente>(*this))
{
    KeyPreview = true;
    Pedido = new lg::PedidoDevolucao(this);
    Q_Pedido = Pedido->Q_Pedido;

    // Each page must supply a cancel and a forward button, since both are used unchecked. Only the
    // back button may be absent.
    for (int p = 0; p < kPaginas; ++p) {
        const Rodape r = RodapePagina(p);
        // Page 6 cancels without asking: nothing has been written yet.
        r.cancela->OnClick = [this](QObject *s) { CancelaClick(s); };
        if (r.volta)
            r.volta->OnClick = [this](QObject *s) { VoltaClick(s); };
        r.avanca->OnClick = [this](QObject *s) { AvancaClick(s); };
    }
    B_GerarPedido->OnClick = [this](QObject *s) { B_GerarPedidoClick(s); };
    b_Pedido->OnClick = [this](QObject *s) { b_PedidoClick(s); };
    for (SpeedButton *b : {B_Instrucao, SpeedButton4, SpeedButton33})
        b->OnClick = [this](QObject *s) { B_InstrucaoClick(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    B_BaixaTitulo->OnClick = [this](QObject *s) { B_BaixaTituloClick(s); };
    SpeedButton20->OnClick = [this](QObject *s) { SpeedButton20Click(s); };
    SpeedButton37->OnClick = [this](QObject *s) { SpeedButton37Click(s); };
    SpeedButton22->OnClick = [this](QObject *s) { SpeedButton22Click(s); };
    b_ExpManual->OnClick = [this](QObject *s) { b_ExpManualClick(s); };
    CurrencyEdit1->OnExit = [this](QObject *s) { CurrencyEdit1Exit(s); };
    SpeedButton17->OnClick = [this](QObject *s) { SpeedButton17Click(s); };
    SpeedButton21->OnClick = [this](QObject *s) { SpeedButton21Click(s); };
    CurrencyEdit2->OnExit = [this](QObject *s) { CurrencyEdit2Exit(s); };
    SpeedButton38->OnClick = [this](QObject *s) { SpeedButton38Click(s); };
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente()
{
    // m_devolucoes dies with this object, so the receivables code must not be left pointing at it.
    // The call does nothing if the view was already taken out.
    registraDevolucao(false);
    if (F_DevolucaoMercadoriaAssistente == this)
        F_DevolucaoMercadoriaAssistente = nullptr;
}

lg::TelaDevolucao &TF_DevolucaoMercadoriaAssistente::tela() const { return lg::ExigeTelaDevolucao(); }

// A transaction object that has already ended counts as closed, so iniciaTransacao replaces it.
bool TF_DevolucaoMercadoriaAssistente::TransacaoAberta() const { return m_transacao && m_transacao->Active(); }

// Takes a fresh snapshot at each click, because the steps change what the choice of page depends
// on. categoriaBonificacao is not filled here; AvancaClick looks it up when it is needed.
lg::ContextoNavegacao TF_DevolucaoMercadoriaAssistente::contexto() const
{
    const lg::TelaDevolucao &t = tela();
    lg::ContextoNavegacao c;
    c.tipo = t.TipoDevolucao();
    c.integral = t.Integral();
    c.tituloPagarGerado = gerou_titulo != 0;
    c.opcaoPagina11 = cxRadioGroup1->ItemIndex();
    return c;
}

// The context name has to match the one in the QT_TRANSLATE_NOOP captions above, or their
// translations would not be found.
void TF_DevolucaoMercadoriaAssistente::defineCaption(SpeedButton *b, const char *texto)
{
    SetCaption(b, "TCF_DevolucaoMercadoriaAssistente", texto);
}

// Swaps this wizard's view of the return in and out of the receivables code. The earlier view is
// remembered only when it is not already this one, so registering twice cannot make the wizard its
// own predecessor. Unregistering does nothing if another view has taken its place.
void TF_DevolucaoMercadoriaAssistente::registraDevolucao(bool sim)
{
    if (sim) {
        if (&receivables::Devolucoes() != m_devolucoes.get())
            m_anterior = &receivables::Devolucoes();
        receivables::SetDevolucaoTitulos(m_devolucoes.get());
    } else if (&receivables::Devolucoes() == m_devolucoes.get()) {
        receivables::SetDevolucaoTitulos(m_anterior);
        m_anterior = nullptr;
    }
}

// Resets the flags of an earlier run and picks the first page: 5 when PaginaInicialAssistente says
// so, otherwise 6. The forward button starts disabled in both cases: SpeedButton8 waits for an
// instruction, SpeedButton14 for a reason.
void TF_DevolucaoMercadoriaAssistente::FormShow(QObject *Sender)
{
    TCF_DevolucaoMercadoriaAssistente::FormShow(Sender);
    lg::TelaDevolucao &t = tela();
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    m_saindo = false;
    registraDevolucao(true);
    const int tipo = t.TipoDevolucao();
    if (lg::PaginaInicialAssistente(tipo) == 5) {
        SpeedButton11->setEnabled(false);
        defineCaption(SpeedButton8, kConcluir);
        SpeedButton8->setEnabled(false);
        Notebook1->setCurrentIndex(5);
    } else {
        SpeedButton14->setEnabled(false);
        Notebook1->setCurrentIndex(6);
    }
    SpeedButton1->setEnabled(false);
    t.SetAssistenteAtivo(1);
}

// conclui and cancela set m_saindo before they call Close. A close request from elsewhere gets
// caNone and the window stays open with its transaction.
void TF_DevolucaoMercadoriaAssistente::FormClose(QObject *Sender, TCloseAction &Action)
{
    // Only "&Concluir" and "&Cancelar" end the wizard.
    if (!m_saindo) {
        Action = caNone;
        return;
    }
    TCF_DevolucaoMercadoriaAssistente::FormClose(Sender, Action);
    registraDevolucao(false);
}

void TF_DevolucaoMercadoriaAssistente::FormDestroy(QObject *Sender)
{
    // Released without concluding: nothing of the unit of work stays.
    try {
        // Does nothing after conclui or cancela, which have already emptied m_transacao.
        terminaTransacao(false);
    } catch (...) {
        // A connection already gone took the work with it.
    }
    registraDevolucao(false);
    TCF_DevolucaoMercadoriaAssistente::FormDestroy(Sender);
}

// Escape is swallowed before the base class sees it, so it cannot close the wizard or stand in for
// the cancel button.
void TF_DevolucaoMercadoriaAssistente::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        return;
    }
    TCF_DevolucaoMercadoriaAssistente::FormKeyDown(Sender, Key, Shift);
}

// Enter in the reason field runs the same check as leaving the field. The key is cleared first
// because CurrencyEdit1Exit can leave through Abort.
void TF_DevolucaoMercadoriaAssistente::FormKeyPress(QObject *Sender, QChar &Key)
{
    if (Key == QChar(13) && CurrencyEdit1->hasFocus()) {
        Key = QChar(0);
        CurrencyEdit1Exit(CurrencyEdit1);
        return;
    }
    TCF_DevolucaoMercadoriaAssistente::FormKeyPress(Sender, Key);
}

// ---- the unit of work -----------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::iniciaTransacao()
{
    // The first step that writes opens the transaction and later steps join it, which makes the
    // whole wizard one unit of work. It is opened on StoredProc1's database, the one the
    // hand-built statements below are also given.
    if (!TransacaoAberta())
        m_transacao = std::make_unique<Transaction>(*StoredProc1->GetDatabase());
}

void TF_DevolucaoMercadoriaAssistente::terminaTransacao(bool grava)
{
    // Moving the transaction into a local empties the member at once. Even if Commit or Rollback
    // throws, m_transacao no longer holds the old transaction and the next iniciaTransacao opens a
    // new one.
    std::unique_ptr<Transaction> t = std::move(m_transacao);
    if (!t || !t->Active())
        return;
    if (grava)
        t->Commit();
    else
        t->Rollback();
}

void TF_DevolucaoMercadoriaAssistente::conclui()
{
    // The commit comes first. If it throws, the return is not marked as concluded, m_saindo stays
    // false and the wizard remains open.
    terminaTransacao(true);
    tela().SetDevolucaoConcluida(true);
    m_saindo = true;
    Close();
}

// Gives the page whose footer holds the button, or -1 when no footer does. The click handlers
// compare it with the current page, so a button belonging to another page has no effect.
int TF_DevolucaoMercadoriaAssistente::paginaDoRodape(QObject *botao) const
{
    for (int p = 0; p < kPaginas; ++p) {
        const Rodape r = RodapePagina(p);
        if (botao == r.cancela || botao == r.volta || botao == r.avanca)
            return p;
    }
    return -1;
}

void TF_DevolucaoMercadoriaAssistente::CancelaClick(QObject *Sender)
{
    if (paginaDoRodape(Sender) != Notebook1->currentIndex())
        return;
    cancela(Sender != SpeedButton13);
}

// Undoes the work and closes. The rollback takes care of the database, but the return's id and the
// list of returned items live on the return screen and have to be taken back separately.
void TF_DevolucaoMercadoriaAssistente::cancela(bool pergunta)
{
    if (pergunta && MessageDlg(tr("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                               MsgDlgType::mtWarning, mbYesNo) != mrYes)
        return;
    lg::TelaDevolucao &t = tela();
    // Read before the rollback, since TransacaoAberta answers false afterwards. Without a
    // transaction this run has stored no id, so the one on the screen is left alone.
    const bool gravou = TransacaoAberta();
    terminaTransacao(false);
    // The return record went with the rollback.
    if (gravou)
        t.SetIdDevolucao(0);
    // The returned items leave the screen one by one, as its removal button does.
    Query &itens = t.ItensDevolvidos();
    if (itens.Active()) {
        itens.First();
        // restantes caps the passes at the number of rows present at the start, so the loop ends
        // even if a removal leaves its row in place. With 3 rows there are at most 3 passes.
        for (int restantes = itens.RecordCount(); restantes > 0 && !itens.IsEmpty() && !itens.Eof(); --restantes) {
            t.RemoveItemAtual();
            itens.Next();
        }
    }
    t.SetDevolucaoConcluida(false);
    m_saindo = true;
    Close();
}

// ---- navigation -------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::AvancaClick(QObject *Sender)
{
    // Only the footer of the page shown acts.
    const int pagina = Notebook1->currentIndex();
    if (paginaDoRodape(Sender) != pagina)
        return;
    lg::ContextoNavegacao c = contexto();
    // The category is looked up just for a type 4 return leaving page 0. It counts as a bonus when
    // a row comes back with "B"; no row means it does not.
    if (pagina == 0 && c.tipo == 4) {
        Query &q = *Q_Verifica_Categoria;
        q.Close();
        q.ParamByName("sequencial_pedido").SetAsFloat(tela().PedidoDevolvido());
        q.Open();
        c.categoriaBonificacao = !q.IsEmpty() && q.FieldByName("OPERACAO_CATEGORIA").AsString() == QLatin1String("B");
        q.Close();
    }
    // AvancaAssistente decides and the code below carries it out. Fica changes nothing.
    // TituloPagar opens the refund payable without changing page; the next click on the same
    // button asks again, with tituloPagarGerado now telling whether a title was saved.
    const lg::PassoAssistente passo = lg::AvancaAssistente(pagina, c);
    switch (passo.acao) {
    case lg::PassoAssistente::Fica: return;
    case lg::PassoAssistente::Concluir:
        if (pagina == 11)
            tela().SetAssistenteAtivo(0);
        conclui();
        return;
    case lg::PassoAssistente::TituloPagar: tituloPagar(pagina == 11 ? Origem::Pagina11 : Origem::Pagina0); return;
    case lg::PassoAssistente::Pagina: break;
    }
    const int tipo = c.tipo;
    // The target page's buttons are set before it is shown. On pages that demand a step the
    // forward button is closed here and the step's own handler opens it, so entering such a page
    // again asks for the step again.
    switch (passo.pagina) {
    case 0:   // from pages 6 and 10
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(false);
        break;
    case 1:
        SpeedButton5->setEnabled(true);
        // More pages are announced only to a type 4 return arriving from page 0; other ways into
        // page 1 show "&Concluir".
        defineCaption(SpeedButton3, pagina == 0 && tipo == 4 ? kAvancar : kConcluir);
        SpeedButton3->setEnabled(false);
        break;
    case 2:
        SpeedButton9->setEnabled(true);
        SpeedButton7->setEnabled(false);
        break;
    case 3:
        SpeedButton12->setEnabled(true);
        SpeedButton10->setEnabled(false);
        break;
    case 4:   // from pages 0 and 5
        SpeedButton16->setEnabled(true);
        defineCaption(SpeedButton15, kAvancar);
        SpeedButton15->setEnabled(false);
        break;
    case 5:
        SpeedButton11->setEnabled(true);
        defineCaption(SpeedButton8, kConcluir);
        SpeedButton8->setEnabled(false);
        break;
    case 7: SpeedButton18->setEnabled(false); break;
    case 8:
        // The manual shipping screen is offered only when CALCULO_FATURAMENTO is METODO_E;
        // otherwise its button is hidden.
        b_ExpManual->setVisible(RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() ==
                                QLatin1String("METODO_E"));
        break;
    case 9:
        SpeedButton35->setEnabled(true);
        SpeedButton34->setEnabled(false);
        // Page 9 offers an instruction or a refund payable. Both start enabled, and using one
        // disables the other.
        SpeedButton33->setEnabled(true);
        SpeedButton37->setEnabled(true);
        break;
    case 10:
        SpeedButton39->setEnabled(false);
        SpeedButton40->setEnabled(true);
        SpeedButton41->setEnabled(true);
        break;
    case 11:
        SpeedButton42->setEnabled(true);
        SpeedButton43->setEnabled(true);
        SpeedButton44->setEnabled(true);
        break;
    default: break;
    }
    vaiPara(passo.pagina);
}

void TF_DevolucaoMercadoriaAssistente::VoltaClick(QObject *Sender)
{
    const int pagina = Notebook1->currentIndex();
    if (paginaDoRodape(Sender) != pagina)
        return;
    const lg::PassoAssistente passo = lg::VoltaAssistente(pagina, contexto());
    if (passo.acao != lg::PassoAssistente::Pagina)
        return;
    // Going back from page 7 resets page 1's buttons, so its instruction has to be given again.
    // Going back from page 8 or 10 leaves page 4's buttons as they are after the order entry, so
    // the user can go forward without keying another order.
    if (pagina == 7) {
        SpeedButton5->setEnabled(true);
        SpeedButton3->setEnabled(false);
    } else if (pagina == 8) {
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    } else if (pagina == 10) {
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    }
    vaiPara(passo.pagina);
}

void TF_DevolucaoMercadoriaAssistente::vaiPara(int pagina) { Notebook1->setCurrentIndex(pagina); }

// ---- page 6: the reason -------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(QObject *)
{
    const double motivo = CurrencyEdit1->Value();
    // Zero means that no reason was given. Abort leaves by exception, so SpeedButton14 is not
    // enabled and a caller such as the search does not go on either.
    if (motivo == 0) {
        MessageDlg(tr("É necessário informar o motivo da Devolução! "), MsgDlgType::mtInformation, mbOK);
        CurrencyEdit1->setFocus();
        Abort();
    }
    const QVariant descricao = RetornaValorCampo(QStringLiteral("ORVIK_VEN.MOTIVO_DEVOLUCAO_VENDA"),
                                                 QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QString(), motivo);
    Label16->setText(descricao.toString());
    SpeedButton14->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(QObject *)
{
    const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlMotivos), 1, 2, 1, pgWordSearch);
    if (v.isNull())
        return;
    CurrencyEdit1->SetValue(v.toDouble());
    // A value set from the search did not come from leaving the field, so the check is called
    // directly. It also shows the reason's description.
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(QObject *) { AbreMotivoDevolucao(this); }

// ---- page 10: the rebate order ---------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(QObject *)
{
    const double abatimento = CurrencyEdit2->Value();
    if (abatimento <= 0)
        return;
    const lg::TelaDevolucao &t = tela();
    Query &q = *Q_ValidaPedido;
    // The typed order is checked against the client and the agent of the returned order, and a
    // returned row means it is accepted. An accepted number is kept for B_GerarPedidoClick and
    // pedidoInstrucaoRebate; a refused one is not stored and closes SpeedButton39.
    q.Close();
    q.ParamByName("codigo_cliente").SetAsFloat(t.ClienteDevolucao());
    q.ParamByName("codigo_representante").SetValue(
        RetornaValorCampo(QStringLiteral("ORVIK_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                          QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), t.PedidoDevolvido()));
    q.ParamByName("sequencial_pedido").SetAsFloat(abatimento);
    q.Open();
    const bool valido = !q.IsEmpty();
    q.Close();
    if (valido)
        sequencial_pedido_abatimento = abatimento;
    SpeedButton39->setEnabled(valido);
}

// Lists the orders of the same client and agent that still have an open title. The chosen one goes
// through CurrencyEdit2Exit like a typed number, because the order is accepted and stored there.
void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(QObject *)
{
    const lg::TelaDevolucao &t = tela();
    const QVariant representante =
        RetornaValorCampo(QStringLiteral("ORVIK_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                          QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), t.PedidoDevolvido());
    const QVariant v = F_PesquisaGlobal2->Open(
        QString::fromUtf8(kSqlPedidosAbatimento), 1, 1, 4, pgWordSearch,
        {{QStringLiteral("codigo_cliente"), t.ClienteDevolucao()}, {QStringLiteral("codigo_representante"), representante}});
    if (v.isNull())
        return;
    CurrencyEdit2->SetValue(v.toDouble());
    CurrencyEdit2Exit(CurrencyEdit2);
}

// ---- page 0: the update of the returned order -------------------------------------------

double TF_DevolucaoMercadoriaAssistente::notaDevolucao()
{
    // An order that is not grouped uses the invoice of the return screen. A grouped one takes the
    // invoice that Q_PedidoAgrupado finds for it, and falls back to the screen's invoice when the
    // query returns no row.
    const lg::TelaDevolucao &t = tela();
    if (!t.PedidoAgrupado())
        return t.NotaDevolvida();
    Query &q = *Q_PedidoAgrupado;
    q.Close();
    q.ParamByName("sequencial_pedido").SetAsFloat(t.PedidoDevolvido());
    q.Open();
    const double nota = q.IsEmpty() ? t.NotaDevolvida() : q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    q.Close();
    return nota;
}

// Runs StoredProc1 once for the return, which answers the return's id, and then atualiza_pedido
// once per returned item with that id. The id is also handed to the return screen, where
// tituloPagar later reads it to link the refund payable.
void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(QObject *)
{
    // Runs on each way out. The button is disabled only after a successful update, so declining
    // the question or a failure leaves it ready for another try.
    Depois fim{[this] { B_GerarPedido->setEnabled(!atualiza_item); }};
    if (MessageDlg(tr("Confirma atualização do pedido? "), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    lg::TelaDevolucao &t = tela();
    // The code is kept in a member because pedidoInstrucaoRebate later chooses its order by it.
    tipo_devolucao = lg::CodigoTipoDevolucao(t.TipoDevolucao(), t.QuebraPeso());
    const double idAnterior = t.IdDevolucao();
    const double motivo = CurrencyEdit1->Value();
    // The absence of a rebate order is sent as NULL, not as 0. The CAST in the item statement
    // gives that parameter a type even when it is NULL.
    const QVariant abatimento = sequencial_pedido_abatimento != 0 ? QVariant(sequencial_pedido_abatimento) : QVariant();
    // The wizard's transaction has to be open before the inner one below. The inner commit then
    // settles just this step, and cancela can still undo it.
    iniciaTransacao();
    try {
        // The return and its items are stored whole or not at all.
        Transaction atualizacao(*StoredProc1->GetDatabase());
        Query &sp = *StoredProc1;
        sp.Close();
        sp.ParamByName("P_SEQUENCIAL_PEDIDO").SetAsFloat(t.PedidoDevolvido());
        sp.ParamByName("P_SEQUENCIAL_NOTA_SAIDA").SetAsFloat(notaDevolucao());
        sp.ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO").SetAsFloat(motivo);
        sp.ParamByName("P_TIPO_DEVOLUCAO").SetAsString(tipo_devolucao);
        sp.ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO").SetValue(abatimento);
        sp.Open();
        const double id = sp.FieldByName("P_ID_DEVOLUCAO_PEDIDO").AsFloat();
        sp.Close();
        t.SetIdDevolucao(id);
        Query &itens = t.ItensDevolvidos();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            Query item;
            // Runs on StoredProc1's database so that the item belongs to the same transaction as
            // the return itself.
            item.SetDatabase(sp.GetDatabase());
            item.SQL.SetText(QStringLiteral(
                "SELECT /* PRG #5123 */ pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido,\n"
                "  :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida,\n"
                "  CAST(:sequencial_pedido_abatimento AS numeric))"));
            item.ParamByName("id_devolucao_pedido").SetAsFloat(id);
            item.ParamByName("sequencial_pedido").SetAsFloat(t.PedidoDevolvido());
            item.ParamByName("codigo_motivo_devolucao").SetAsFloat(motivo);
            item.ParamByName("sequencial_produto").SetAsFloat(itens.FieldByName("SEQUENCIAL_PRODUTO").AsFloat());
            item.ParamByName("tipo_devolucao").SetAsString(tipo_devolucao);
            item.ParamByName("desconto").SetAsFloat(itens.FieldByName("DESCONTO").AsFloat());
            item.ParamByName("quantidade_devolvida").SetAsFloat(itens.FieldByName("QUANTIDADE").AsFloat());
            item.ParamByName("sequencial_pedido_abatimento").SetValue(abatimento);
            item.Open();
        }
        atualizacao.Commit();
    } catch (const std::exception &e) {
        // An id set before the failure names a record that was not kept, so the previous id is put
        // back.
        t.SetIdDevolucao(idAnterior);
        atualiza_item = false;
        SpeedButton2->setEnabled(false);
        SpeedButton1->setEnabled(true);
        // An abort is passed on without a message. Other errors are shown here and go no further,
        // and the user stays on the page.
        if (dynamic_cast<const AbortException *>(&e))
            throw;
        MessageDlg(tr("O pedido devolvido não foi atualizado: %1").arg(QString::fromUtf8(e.what())),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    MessageDlg(tr("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    atualiza_item = true;
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(true);
}

// ---- page 4: the new order -----------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(QObject *)
{
    iniciaTransacao();
    Pedido->Abre(tela().PedidoDevolvido());
    // The manual shipping screen looks for the saved orders under key 0 of clausula_in. Clearing
    // it before the entry opens keeps orders of an earlier entry out of that list.
    LimpaClausulaIn(0);
    auto *entrada = CreateForm<TF_DevolucaoDigitacaoPedido>(this, Pedido);
    // Runs however NovoPedido ends. The number is taken from the shared Pedido object, as the
    // entry form is already freed by then; page 8 uses it as the order that receives the boxes.
    Depois fim{[this, entrada] {
        entrada->Free();
        pedido = Pedido->pedido;
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    }};
    entrada->NovoPedido();
}

// ---- instructions -----------------------------------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::pedidoInstrucaoRebate()
{
    const lg::TelaDevolucao &t = tela();
    // For code "O" the instruction goes to the rebate order accepted on page 10. Otherwise it goes
    // to the returned order, or for a grouped order to the one Q_PedidoAgrupado finds, with the
    // returned order as fallback when there is no row.
    if (tipo_devolucao == QLatin1String("O"))
        return sequencial_pedido_abatimento;
    if (!t.PedidoAgrupado())
        return t.PedidoDevolvido();
    Query &q = *Q_PedidoAgrupado;
    q.Close();
    q.ParamByName("sequencial_pedido").SetAsFloat(t.PedidoDevolvido());
    q.Open();
    const double distribuicao = q.IsEmpty() ? t.PedidoDevolvido() : q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    q.Close();
    return distribuicao;
}

// Opens the instruction window on one order with a suggested code. The parameter selects the
// caller's case: true for SpeedButton6, which works on the returned order itself. t.Integral() is
// a different thing and tells whether the return covers the whole order.
void TF_DevolucaoMercadoriaAssistente::instrucao(bool integral)
{
    const lg::TelaDevolucao &t = tela();
    const int tipo = t.TipoDevolucao();
    const lg::ParametrosDevolucao parametros = t.Parametros();
    QVariant codigo;
    if (integral) {
        m_pedidoInstrucao = t.PedidoDevolvido();
        if (tipo == 0 || tipo == 1)
            codigo = t.Integral() ? parametros.CodigoInstrucaoIntegral : parametros.CodigoInstrucaoParcial;
    } else {
        m_pedidoInstrucao = pedidoInstrucaoRebate();
        // The weight break is tested first because type 0 also matches the next branch. Type 0
        // with a break gets ClassificacaoSemEnvio; type 0 without one, returned whole, gets
        // CodigoInstrucaoIntegral. A type in no branch, such as 2, leaves codigo null and the
        // window opens without a suggestion.
        if ((tipo == 0 && t.QuebraPeso()) || tipo == 6)
            codigo = parametros.ClassificacaoSemEnvio;
        else if (tipo == 0 || tipo == 1)
            codigo = t.Integral() ? parametros.CodigoInstrucaoIntegral : parametros.CodigoInstrucaoParcial;
        else if (tipo == 3 || tipo == 4)
            codigo = parametros.CodigoBonificacao;
        else if (tipo == 8)
            codigo = parametros.DevolucaoOutraVendaSemEnvio;
    }
    // Sets the order back to 0 on leaving, so that the receivables' view answers with its usual
    // order again. It is declared before libera and therefore runs after it: the window is freed
    // while its order is still set.
    struct Limpa {
        double &pedido;
        ~Limpa() { pedido = 0; }
    } limpa{m_pedidoInstrucao};
    iniciaTransacao();
    auto *janela = CreateForm<TF_Instrucao_Titulo>(this);
    struct Libera {
        TF_Instrucao_Titulo *janela;
        ~Libera()
        {
            janela->devolucao = false;
            janela->Free();
        }
    } libera{janela};
    // Return mode on the order's titles (the order comes from this wizard's
    // answer), the search of other titles closed.
    janela->devolucao = true;
    janela->PreparaDevolucao();
    for (QWidget *w : std::initializer_list<QWidget *>{janela->ComboBox1, janela->ComboBox2, janela->B_Pesquisa})
        w->setEnabled(false);
    if (!codigo.isNull()) {
        janela->Edit_Instrucao->SetText(Numero(codigo.toDouble()));
        janela->Lb_Instrucao->setText(
            RetornaValorCampo(QStringLiteral("ORVIK_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo)
                .toString());
        // The kind chosen, as typing the code would choose it (a refused code says why).
        try {
            // Only the abort of a refused code is absorbed, so the window still opens and another
            // code can be typed. Other errors reach the caller.
            janela->Edit_InstrucaoExit(janela->Edit_Instrucao);
        } catch (const AbortException &) {
        }
    }
    orvik::ShowModal(janela);
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(QObject *)
{
    SpeedButton37->setEnabled(false);
    // One handler serves three buttons, so the footers of pages 1, 5 and 9 are all updated,
    // whichever page is shown. This happens once the window is closed, whether or not an
    // instruction was given in it.
    Depois fim{[this] {
        SpeedButton35->setEnabled(false);
        SpeedButton34->setEnabled(true);
        SpeedButton5->setEnabled(false);
        SpeedButton3->setEnabled(true);
        SpeedButton8->setEnabled(true);
    }};
    instrucao(false);
}

// Page 2's instruction is given on the returned order itself, without the rebate or grouped order
// that pedidoInstrucaoRebate may choose.
void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(QObject *)
{
    Depois fim{[this] {
        SpeedButton9->setEnabled(false);
        SpeedButton7->setEnabled(true);
    }};
    instrucao(true);
}

// ---- page 3: write-off ---------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(QObject *)
{
    const lg::TelaDevolucao &t = tela();
    const int tipo = t.TipoDevolucao();
    iniciaTransacao();
    auto *baixa = CreateForm<TF_Recebimento_Titulo>(this);
    F_Recebimento_Titulo = baixa;
    // Clears the return mode before freeing the window and opens the way forward from page 3, even
    // when the window was left by an exception.
    Depois fim{[this, baixa] {
        baixa->devolucao = false;
        baixa->Free();
        SpeedButton12->setEnabled(false);
        SpeedButton10->setEnabled(true);
    }};
    baixa->devolucao = true;
    // Only types 0 and 1 can count as a whole return here. A type 4 return passes false even when
    // everything came back.
    baixa->devolucao_integral = (tipo == 0 || tipo == 1) && t.Integral();
    baixa->Q_Local->Close();
    baixa->Q_Local->SQL.SetText(baixa->Q_Empresa->SQL.Text());
    baixa->Q_Local->Open();
    baixa->DBLookupComboBox1->SetKeyValue(0);
    baixa->DBLookupComboBox3->SetKeyValue(0);
    baixa->DataBase->SetDate(QDate::currentDate());
    baixa->ComboBox1->SetItemIndex(2);   // "Cliente"
    // The selection was made in code, so its change handler is called directly, before the client
    // is filled in.
    baixa->ComboBox1Change(baixa->ComboBox1);
    baixa->Edit2->SetValue(t.ClienteDevolucao());
    baixa->Label2->setText(RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                             QStringLiteral("CODIGO_CLIENTE"), QString(), t.ClienteDevolucao())
                               .toString());
    // The filters are locked after being filled, which keeps the window on the return's client and
    // on today's date.
    for (QWidget *w : std::initializer_list<QWidget *>{baixa->DBLookupComboBox1, baixa->DBLookupComboBox3,
                                                       baixa->DataBase, baixa->ComboBox1, baixa->Edit2,
                                                       baixa->Edit_Mes, baixa->b_cliente})
        w->setEnabled(false);
    orvik::ShowModal(baixa);
}

// ---- page 7: new receivable ------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(QObject *)
{
    iniciaTransacao();
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(this);
    F_Titulo_Receber_Novo = lista;
    Depois fim{[lista] { lista->Free(); }};
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    lista->AbreTitulos(0, lista->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger(), QStringLiteral("S"),
                       QStringLiteral("S"), QStringLiteral("S"));
    // The title editor reads it through the receivables' view of the return.
    titulo_devolucao = true;
    // Starts a new title through the list's own button; the list itself is not shown from here.
    lista->B_Novo->Click();
    // Not placed in a guard, unlike on other pages: if the click throws, SpeedButton18 keeps the
    // disabled state AvancaClick gave it on entering page 7.
    SpeedButton18->setEnabled(true);
}

// ---- refund payable ----------------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(QObject *) { tituloPagar(Origem::Pagina9); }

// Opens the payable's detail window for the refund, links a saved title to the return and then
// sets the buttons of the page it was called from. Pages 0 and 11 arrive here through AvancaClick,
// page 9 through its own button.
void TF_DevolucaoMercadoriaAssistente::tituloPagar(Origem origem)
{
    if (origem == Origem::Pagina9)
        SpeedButton33->setEnabled(false);
    const lg::TelaDevolucao &t = tela();
    iniciaTransacao();
    {
        // The inner block frees the list before the link is written, so the saved key has to be
        // copied to gerou_titulo while the list still exists.
        auto *lista = CreateForm<TF_Titulo_Pagar>(this);
        F_Titulo_Pagar = lista;
        Depois libera{[lista] { lista->Free(); }};
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->AbreTitulos(0, lista->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger());
        // The return's data is handed over before Insert, so it is in place when the new record
        // starts. Note that v_ClienteDevolucao receives the supplier of the return, not its
        // client.
        lista->utiliza_devolucao = true;
        lista->v_EmpresaDevolucao = t.EmpresaDevolucao().toDouble();
        lista->v_ClienteDevolucao = t.FornecedorDevolucao();
        lista->v_ValorDevolucao = t.ValorDevolucao();
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        lista->MainTable->Insert();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe);
        // The key the list saved (0 after a cancelled dialog), not the row it shows.
        gerou_titulo = double(lista->TituloInserido);
    }
    if (gerou_titulo != 0) {
        Query q;
        // Uses the wizard's database, so the link is part of the unit of work and is undone if the
        // user cancels.
        q.SetDatabase(StoredProc1->GetDatabase());
        q.SQL.SetText(QStringLiteral(
            "INSERT /* PRG #5123 */ INTO orvik_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar,\n"
            "  id_devolucao_pedido, sequencial_titulo_pagar) VALUES (:id, :id_devolucao_pedido, :sequencial_titulo_pagar)"));
        q.ParamByName("id").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR")));
        q.ParamByName("id_devolucao_pedido").SetAsFloat(t.IdDevolucao());
        q.ParamByName("sequencial_titulo_pagar").SetAsFloat(gerou_titulo);
        q.ExecSQL();
    }
    const bool gerou = gerou_titulo != 0;
    // With a title saved, pages 0 and 9 lock B_GerarPedido so that the update cannot be run again.
    // For instance, on page 0 a key of 812 gives "&Concluir" and a locked update button; a key of
    // 0 gives "&Avançar" and leaves it enabled.
    switch (origem) {
    case Origem::Pagina0:
        defineCaption(SpeedButton2, gerou ? kConcluir : kAvancarSemSeta);
        SpeedButton2->setEnabled(true);
        SpeedButton1->setEnabled(!gerou);
        SpeedButton25->setEnabled(!gerou);
        B_GerarPedido->setEnabled(!gerou);
        break;
    case Origem::Pagina9:
        SpeedButton35->setEnabled(!gerou);
        SpeedButton34->setEnabled(true);
        SpeedButton25->setEnabled(!gerou);
        B_GerarPedido->setEnabled(!gerou);
        break;
    case Origem::Pagina11:
        defineCaption(SpeedButton42, gerou ? kConcluir : kAvancarSemSeta);
        SpeedButton42->setEnabled(true);
        SpeedButton43->setEnabled(!gerou);
        SpeedButton44->setEnabled(true);
        break;
    }
}

// ---- page 8: the shipped boxes ---------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(QObject *)
{
    const lg::TelaDevolucao &t = tela();
    const double devolvido = t.PedidoDevolvido();
    // Only a whole type 1 return moves the boxes without showing the window, which is why it asks
    // first. With returned order 500 and new order 812 the question names both, and a no returns
    // before this step opens a transaction.
    const bool todas = t.TipoDevolucao() == 1 && t.Integral();
    if (todas && MessageDlg(tr("Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?")
                                .arg(Numero(devolvido), Numero(pedido)),
                            MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    iniciaTransacao();
    auto *transferencia = CreateForm<TF_ExportacaoProdutosExpedidos>(this);
    F_ExportacaoProdutosExpedidos = transferencia;
    Depois libera{[transferencia] { transferencia->Free(); }};
    transferencia->executandoDevolucao = true;
    transferencia->nedtPedOrigem->SetValue(devolvido);
    if (todas)
        transferencia->nedtPedOrigemExit(transferencia->nedtPedOrigem);
    transferencia->nedtPedDestino->SetValue(pedido);
    if (!todas) {
        orvik::ShowModal(transferencia);
        return;
    }
    // Without a visible window the user does not move through the fields, so the exit handlers are
    // called directly: origin order, destination order, then item. The button that transfers
    // everything comes last, once they have run.
    transferencia->nedtPedDestinoExit(transferencia->nedtPedDestino);
    // The show handler's work without showing the window, then every box of every item.
    transferencia->FormShow(transferencia);
    transferencia->Edt_ItemOrigemExit(transferencia->Edt_ItemOrigem);
    transferencia->btnOrigemDestinoTodos->Click();
}

// The unit of work is opened before the screen, because each row edited there is saved at once and
// not when the screen closes.
void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(QObject *)
{
    iniciaTransacao();
    AbreDevolucaoExportacaoProdutosManual(this);
}
