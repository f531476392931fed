/*
 * Runs the editor of one standalone outgoing note. The header is typed straight into the list's
 * own dataset, while items, titles, tax rows, containers and referenced documents sit in queries
 * tied to the note by SEQUENCIAL_NOTA_SAIDA. The constructor wires controls and datasets, FormShow
 * loads the company and category flags that later handlers read, and the field exits check codes
 * and fill descriptions. Child rows need a stored header, so their handlers save it first. A
 * changed item then goes through discount sharing, a reread, the totals and the tax summary, in
 * that order.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/Guard.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "notes_out/FreteSql.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"
#include "notes_out/avulsa/TotaisNotaAvulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Container.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Desconto.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe = nullptr;

namespace {

// Treats NULL and blank text alike, since a cleared field may hold either. A numeric 0 is a value
// here and not empty, which is why TransportadoraExit tests for 0 separately.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// White marks a field open for typing and the window colour a closed one. The call replaces the
// widget's whole style sheet, so a style set on the widget itself does not survive it.
void Fundo(QWidget *w, bool branco)
{
    w->setStyleSheet(branco ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: palette(window);"));
}

// Holds a flag raised for the life of a handler.
struct Ergue {
    bool &flag;
    explicit Ergue(bool &f) : flag(f) { flag = true; }
    // Lowers the flag on every way out, including an exception from a failed save or an Abort. It
    // writes false and not the earlier value, so two guards on one flag must not overlap; the tab
    // and category handlers return at once while theirs is up.
    ~Ergue() { flag = false; }
    Ergue(const Ergue &) = delete;
    Ergue &operator=(const Ergue &) = delete;
};

// F3 in a lookup field by the field's own rule: taken before the kit's
// binding (filters installed later run first), it clicks the button when
// `pode` holds and otherwise does nothing.
class TeclaPesquisa : public QObject {
public:
    // The field becomes the filter's parent and deletes it, so LigaPesquisas can create these with
    // a bare new and keep no pointer.
    TeclaPesquisa(QWidget *campo, SpeedButton *botao, std::function<bool()> pode)
        : QObject(campo), m_botao(botao), m_pode(std::move(pode))
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only a plain F3 press is taken. The keypad modifier is masked out first, so it does not
        // count as a modifier, while Shift+F3 or Ctrl+F3 goes on to the field untouched.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_F3 ||
            (static_cast<QKeyEvent *>(e)->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The key is swallowed even when the rule refuses it; returning false there would let the
        // kit's general F3 binding open the lookup anyway.
        if (m_pode())
            m_botao->Click();
        return true;
    }

private:
    // Borrowed, not owned: the button has to live as long as the field that owns this filter.
    SpeedButton *m_botao;
    std::function<bool()> m_pode;
};

// The dialog's size and search box for one lookup, the previous ones back afterwards.
struct TamanhoPesquisa {
    // Remembers the sizes before touching anything, as the lookup dialog is a shared global that
    // other searches use too. The minimum and maximum width of the search box are both kept
    // because fixing a width overwrites the two of them.
    TamanhoPesquisa(QWidget *dialogo, QWidget *caixa, QSize tamanho, int largura)
        : d(dialogo), c(caixa), antes(dialogo->size()), minimoDialogo(dialogo->minimumSize()),
          minimo(caixa->minimumWidth()), maximo(caixa->maximumWidth())
    {
        c->setFixedWidth(largura);
        // The minimum has to go before the resize, otherwise Qt would hold the dialog at its old
        // minimum when the requested size is smaller.
        d->setMinimumSize(0, 0);
        d->resize(tamanho);
        // Centres by the requested size: for 693 x 513 the corner lies 346 to the left of and 256
        // above the middle of the available screen area. Without a primary screen the dialog stays
        // where it is.
        if (const QScreen *tela = QApplication::primaryScreen())
            d->move(tela->availableGeometry().center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
    }
    // Runs on an exception as well, so a failed search does not leave the shared dialog resized.
    // Only sizes come back; the position stays as moved.
    ~TamanhoPesquisa()
    {
        c->setMinimumWidth(minimo);
        c->setMaximumWidth(maximo);
        d->setMinimumSize(minimoDialogo);
        d->resize(antes);
    }
    TamanhoPesquisa(const TamanhoPesquisa &) = delete;
    TamanhoPesquisa &operator=(const TamanhoPesquisa &) = delete;
    QWidget *d, *c;
    QSize antes, minimoDialogo;
    int minimo, maximo;
};

} // namespace

// Connects the controls and the dataset events, and creates the item form and the three row
// dialogs last. No note is read here; that waits for FormShow, when the list's dataset stands on
// the note to edit.
TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(QWidget *owner) : TCF_Nota_Avulsa_Detalhe(owner)
{
    using notes_out::avulsa::OperacaoItemNota;
    B_AdicionaItem->OnClick = [this](QObject *) { ItemClick(OperacaoItemNota::Adiciona); };
    B_ModificaItem->OnClick = [this](QObject *) { ItemClick(OperacaoItemNota::Modifica); };
    B_ExcluiItem->OnClick = [this](QObject *) { ItemClick(OperacaoItemNota::Exclui); };
    DBGrid_Itens->OnDblClick = [this](QObject *) { ItemClick(OperacaoItemNota::Modifica); };
    // Menu entries act through their button, so the code that enables or disables the button
    // decides for the menu as well, and there is one path to the operation.
    for (auto [menu, botao] : {std::pair{Adiciona2, B_AdicionaItem}, {Modifica2, B_ModificaItem}, {Exclui2, B_ExcluiItem}})
        menu->OnClick = [botao](QObject *) {
            if (botao->isEnabled())
                botao->Click();
        };
    DBEdit17->OnEnter = [this](QObject *) { DBEdit17Enter(); };
    DBEdit17->OnExit = [this](QObject *) { DBEdit17Exit(); };
    // Qt sends this signal for tab changes made by code too, not just for the user's clicks.
    // PageControl1Change and FormShow therefore both shield their own calls to setCurrentIndex.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
    // Adapts a handler without arguments to the exit event's signature. The handler may throw
    // through Abort, which is how a refused value stops the exit.
    const auto liga = [](TDBEdit *e, std::function<void()> f) { e->OnExit = [f](QObject *) { f(); }; };
    liga(DBEdit_CODIGO_CLIENTE, [this] { ClienteExit(); });
    liga(DBEdit_SEQUENCIAL_TRANSPORTADORA, [this] { TransportadoraExit(); });
    liga(DBEdit13, [this] { PropriedadeExit(); });
    liga(DBEdit_NUMERO_PEDIDO, [this] { PedidoExit(); });
    liga(DBEdit_CODIGO_ATIVIDADE_SERVICO, [this] { AtividadeExit(); });
    liga(DBEdit_ID_PESAGEM, [this] { PesagemExit(); });
    DBEdit_ID_PESAGEM->OnEnter = [this](QObject *) { PesagemEnter(); };
    liga(DBEdit26, [this] { PdvExit(); });
    liga(DBEdtNotaRef, [this] { NotaReferenciaExit(); });
    // Species and series together determine the number, so leaving either of them asks for it
    // again.
    liga(DBEdit_ESPECIE, [this] { SugereNumeroNota(); });
    liga(DBEdit5, [this] { SugereNumeroNota(); });
    liga(DBEdit_CODIGO_INDICE, [this] {
        Descricao("DESCRICAO_INDICE", "SELECT DESCRICAO FROM ORVIK_FIN.INDICE WHERE CODIGO_INDICE = :C",
                  Nota().FieldByName("CODIGO_INDICE").Value());
    });
    // This code is passed as trimmed text, unlike the index and the collection species, whose
    // field values are bound as they are.
    liga(DBEdit_CODIGO_CONDICAO_PAGAMENTO, [this] {
        Descricao("DESCRICAO_CONDICAO_PAGAMENTO",
                  "SELECT DESCRICAO FROM ORVIK_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :C",
                  Nota().FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString().trimmed());
    });
    liga(DBEdit_ID_ESPECIE_COBRANCA, [this] {
        Descricao("DESCRICAO_ESPECIE_COBRANCA",
                  "SELECT DESCRICAO FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :C",
                  Nota().FieldByName("ID_ESPECIE_COBRANCA").Value());
    });
    // The port's description in any state.
    liga(DBEdit_SEQUENCIAL_PORTO, [this] {
        if (!Vazio(Nota().FieldByName("SEQUENCIAL_PORTO")))
            Nota().FieldByName("DESC_PORTO").SetValue(
                SelectValue("SELECT DESCRICAO FROM ORVIK_VEN.PORTO WHERE SEQUENCIAL_PORTO = :C",
                            {{"C", Nota().FieldByName("SEQUENCIAL_PORTO").Value()}}));
    });
    for (TDBGrid *g : {DBGrid_Itens, DBGrid_Titulos, DBGrid_Tributacao})
        g->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
    // Columns are looked up with FindField and skipped when absent, so a format list may name a
    // column that the query does not return.
    const auto formata = [](Query &q, std::initializer_list<const char *> campos, const char *formato) {
        for (const char *c : campos)
            if (Field *f = q.FindField(QLatin1String(c)))
                f->DisplayFormat = QLatin1String(formato);
    };
    // Runs after each opening and is also called directly by AtivaDesativaTela once it has enabled
    // the whole screen. It must therefore depend on the present rows and flags alone and be
    // harmless when repeated.
    Q_Item_Servico->AfterOpen = [this, formata](Query &q) {
        // Changing or deleting needs an item; a note with items keeps its category.
        const bool itens = !q.IsEmpty();
        for (QWidget *w : std::initializer_list<QWidget *>{B_ModificaItem, B_ExcluiItem})
            w->setEnabled(itens);
        Modifica2->setEnabled(itens);
        Exclui2->setEnabled(itens);
        // Deleting the last item of a note being typed frees the category again.
        if (!m_transferencia && (itens || !m_somenteConsulta)) {
            // With items the category is locked. Without items it is opened only if the note was
            // being edited when the form was shown; a note opened just for reading, or a transfer
            // note, keeps the state set elsewhere.
            DBEdit17->setEnabled(!itens);
            B_Categoria->setEnabled(!itens);
        }
        // Every other value and rate ",0.00".
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).DataType == FieldType::Float || q.Fields(i).DataType == FieldType::Numeric)
                q.Fields(i).DisplayFormat = QStringLiteral(",0.00");
        // The particular formats must follow the general loop, because the last assignment wins:
        // VALOR_UNITARIO first gets two decimals from the loop and then its eight from here.
        formata(q, {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"}, "##,###,##0.00");
        formata(q, {"VALOR_UNITARIO"}, "##,###,##0.00000000");
        formata(q, {"PESO"}, "##,###,##0.0000");
        formata(q, {"INSS", "ISS", "IRRF", "IPI"}, "##0.00");
        formata(q, {"ICMS", "REDUCAO_BASE_ICMS"}, "##0.0000");
        formata(q, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "REDUCAO_BASE_ICMS_ST", "ADREMICMSRETEN",
                    "ADREMICMSRET"},
                ",0.0000");
        // A nature of operation is a code of three decimals, not a value: 6.101 and 6.102 must not read alike.
        formata(q, {"CODIGO_NATUREZA_OPERACAO"}, "0.000");
    };
    // Since each reopening passes through TitulosAbertos, the title buttons and the customer lock
    // follow the rows just read without a separate call.
    Q_Titulo_Receber->AfterOpen = [this, formata](Query &q) {
        formata(q, {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"},
                "##,###,##0.00");
        TitulosAbertos(q);
    };
    B_AdicionaTitulo->OnClick = [this](QObject *) { B_AdicionaTituloClick(); };
    B_ModificaTitulo->OnClick = [this](QObject *) { B_ModificaTituloClick(); };
    B_ExcluiTitulo->OnClick = [this](QObject *) { B_ExcluiTituloClick(); };
    DBGrid_Titulos->OnDblClick = [this](QObject *) {
        if (B_ModificaTitulo->isEnabled())
            B_ModificaTitulo->Click();
    };
    for (auto [menu, botao] : {std::pair{Adiciona3, B_AdicionaTitulo}, {Modifica3, B_ModificaTitulo}, {Exclui3, B_ExcluiTitulo}})
        menu->OnClick = [botao](QObject *) {
            if (botao->isEnabled())
                botao->Click();
        };
    Q_Tributacao->AfterOpen = [formata](Query &q) {
        formata(q, {"BASE_CALCULO", "IMPOSTO_DEBITADO"}, ",0.00");
        formata(q, {"ALIQUOTA"}, ",0.0000");
    };
    // An item is written at once (inside the item form's transaction), and the
    // tax summary of a Brazilian company follows it.
    Q_Item_Servico->BeforePost = [this](Query &q) { Q_Item_ServicoBeforePost(q); };
    // The item has to reach the database before the summary is made: the generating statement
    // receives nothing but the note's key, so it can work only from stored rows. The argument 0
    // keeps GerarTributacaoNota from asking the user anything in the middle of a save.
    const auto gravaItem = [this](Query &q) {
        q.ApplyUpdates();
        q.CommitUpdates();
        if (EmpresaBrasileira())
            GerarTributacaoNota(0);
    };
    Q_Item_Servico->AfterPost = gravaItem;
    // The item's export links go with it, in the same transaction.
    Q_Item_Servico->BeforeDelete = [](Query &q) {
        // The links name the item by its key, so they are removed while the item still exists;
        // after the item's own delete they would point at nothing.
        q.GetDatabase()->Execute(QStringLiteral("DELETE FROM ORVIK_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = $1"),
                                 {q.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value()});
    };
    Q_Item_Servico->AfterDelete = [this](Query &q) {
        q.ApplyUpdates();
        q.CommitUpdates();
        GerarTributacaoNota(0);
    };
    // A new item's defaults.
    Q_Item_Servico->AfterInsert = [this](Query &q) {
        // The key is drawn from the sequence at insert and not at post, so it is known while the
        // item is still being typed, and ItemGravado can use it to find the row again.
        q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        q.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(SelectValue("SELECT nextval('orvik_mat.sq_item_nota_servico')"));
        // Amounts and rates start at 0 instead of NULL, so a value the user never touches is
        // stored as a number.
        for (const char *c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS",
                              "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR",
                              "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO", "PERCENTUAL_INDICE_MISTURA", "BASE_ICMS_MANUAL",
                              "BASE_ICMS_ST_MANUAL", "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL"})
            q.FieldByName(QLatin1String(c)).SetValue(0);
        q.FieldByName("TIPO").SetAsString(QStringLiteral("P"));
        q.FieldByName("CONTADOR").SetValue(q.RecordCount());
        q.FieldByName("MODALIDADE_ICMS").SetValue(3);
        q.FieldByName("MOTREDADREM").SetValue(9);
    };
    // Tax summary: new rows, the buttons by the row's origin, the manual row's check.
    Q_Tributacao->AfterInsert = [this](Query &q) {
        q.FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA").SetValue(SelectValue("SELECT nextval('orvik_fis.sq_tributacao_saida')"));
        q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        // Code 1 is the one Q_TributacaoBeforePost describes as "Tributado"; the user can change
        // it before the row is posted.
        q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetValue(1);
        for (const char *c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"})
            q.FieldByName(QLatin1String(c)).SetValue(0);
    };
    // Fires as the cursor moves, so the buttons follow the current row. AtivaDesativaTela also
    // calls it by hand, because enabling the whole page would otherwise open rows that must stay
    // closed.
    Q_Tributacao->AfterScroll = [this](Query &q) {
        // A generated row of an NF-e company is the package's.
        const bool livre = q.IsEmpty() || q.FieldByName("ORIGEM").AsString() != QLatin1String("A") || utiliza_nfe != 1;
        // Two conditions meet here: `livre` answers for the row's origin, and the second test
        // covers the empty summary, where `livre` is true but there is no row to change.
        for (QWidget *w : std::initializer_list<QWidget *>{B_ModificaTributacao, B_ExcluiTributacao})
            w->setEnabled(livre && !q.IsEmpty());
        Modifica4->setEnabled(livre && !q.IsEmpty());
        Exclui4->setEnabled(livre && !q.IsEmpty());
    };
    Q_Tributacao->BeforePost = [this](Query &q) { Q_TributacaoBeforePost(q); };
    B_AdicionaTributacao->OnClick = [this](QObject *) { TributacaoClick(0); };
    B_ModificaTributacao->OnClick = [this](QObject *) { TributacaoClick(1); };
    B_ExcluiTributacao->OnClick = [this](QObject *) { TributacaoClick(2); };
    B_Reprocessar->OnClick = [this](QObject *) { B_ReprocessarClick(); };
    DBGrid_Tributacao->OnDblClick = [this](QObject *) {
        if (B_ModificaTributacao->isEnabled())
            B_ModificaTributacao->Click();
    };
    // Visibility is tested here besides enabling, because PageControl1Change hides the reprocess
    // button for a company outside Brazil without disabling it; the menu must not offer that way
    // round.
    for (auto [menu, botao] : {std::pair{Adiciona4, B_AdicionaTributacao}, {Modifica4, B_ModificaTributacao},
                               {Exclui4, B_ExcluiTributacao}, {Reprocessar1, B_Reprocessar}})
        menu->OnClick = [botao](QObject *) {
            if (botao->isEnabled() && botao->isVisible())
                botao->Click();
        };
    // Containers.
    Q_Container->AfterOpen = [this](Query &q) {
        // The button's caption serves as the state: "&Reabrir" means the note is closed, and the
        // container buttons then stay disabled whatever the query returns. A changed caption has
        // to be changed here and in AtivaDesativaTela alike.
        if (b_conferir_nota->text() == tr("&Reabrir"))
            return;
        B_ModificaContainer->setEnabled(!q.IsEmpty());
        B_ExcluiContainer->setEnabled(!q.IsEmpty());
    };
    Q_Container->AfterInsert = [this](Query &q) {
        // Key and note are filled at insert, so the dialog has only the container's own fields to
        // ask for.
        q.FieldByName("ID_NOTA_SAIDA_ORDEM_SERVICO").SetValue(SelectValue("SELECT nextval('orvik_mat.sq_nota_saida_ordem_servico')"));
        q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    };
    Q_Container->BeforePost = [this](Query &q) { Q_ContainerBeforePost(q); };
    B_AdicionaContainer->OnClick = [this](QObject *) { ContainerClick(0); };
    B_ModificaContainer->OnClick = [this](QObject *) { ContainerClick(1); };
    B_ExcluiContainer->OnClick = [this](QObject *) { ContainerClick(2); };
    DBGrid_Container->OnDblClick = [this](QObject *) {
        if (B_ModificaContainer->isEnabled())
            B_ModificaContainer->Click();
    };
    // Referenced documents.
    b_conferir_nota->OnClick = [this](QObject *) { b_conferir_notaClick(); };
    B_Cancela->OnClick = [this](QObject *) { B_CancelaClick(); };
    B_AdicionaDocumento->OnClick = [this](QObject *) { B_AdicionaDocumentoClick(); };
    B_ExcluiDocumento->OnClick = [this](QObject *) { B_ExcluiDocumentoClick(); };
    // Must run in the constructor, since it sets the lookup buttons' OnClick and installs the F3
    // filters that go in front of the kit's binding.
    LigaPesquisas();
    F_Item = notes_out::avulsa::CriaFormularioItemNota(*this);
    F_Tributacao = CreateForm<TF_Nota_Avulsa_Detalhe_Tributacao>(this);
    F_Desconto = CreateForm<TF_Nota_Avulsa_Detalhe_Desconto>(this);
    F_Container = CreateForm<TF_Nota_Avulsa_Detalhe_Container>(this);
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe()
{
    // The item form and the dialogs go before the editor's own children.
    F_Item.reset();
    for (TF_Global_Form5 *f : std::initializer_list<TF_Global_Form5 *>{F_Tributacao, F_Desconto, F_Container})
        f->Free();
}

// The owning list is found through the parent widget, so the editor has to be created with the
// list as owner and must not be given another parent. A wrong parent raises an error at once;
// nearly every handler here comes through this call by way of Nota().
TF_Nota_Avulsa &TF_Nota_Avulsa_Detalhe::Lista() const
{
    auto *lista = qobject_cast<TF_Nota_Avulsa *>(parentWidget());
    if (!lista)
        throw Error(QStringLiteral("TF_Nota_Avulsa_Detalhe: created without its list"));
    return *lista;
}

// The editor keeps no copy of the header. It is the current row of the list's query, so moving
// that cursor or reopening the query while the editor is up changes the note being edited.
Query &TF_Nota_Avulsa_Detalhe::Nota() const { return *Lista().Q_Nota_Saida; }

// Browse, and any state other than Edit or Insert, counts as not editing. The exits use this to
// leave the fields of a note that is merely being looked at unwritten.
bool TF_Nota_Avulsa_Detalhe::EmEdicao() const
{
    const DataSetState s = Nota().State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

// Puts the inherited save in a transaction, so that whatever it writes is committed together.
// MainTable must be set, which FormShow does.
void TF_Nota_Avulsa_Detalhe::Grava()
{
    Database &db = *MainTable->GetDatabase();
    Transaction tx(db);
    TCF_Nota_Avulsa_Detalhe::Grava();
    // The commit is left out when the transaction has already been ended during the inherited
    // save; there is nothing left to commit then.
    if (tx.Active() && db.InTransaction())
        tx.Commit();
}

// Saves the header and goes back into editing, so the user can keep typing after a child
// operation. Only a Browse state with a row is turned into Edit: with no note present, or with the
// dataset in another state, it is left alone.
void TF_Nota_Avulsa_Detalhe::GravaMantendoEdicao()
{
    Grava();
    if (Nota().State() == DataSetState::Browse && !Nota().IsEmpty())
        Nota().Edit();
}

// Rebinds the current note's key before opening, so a query left over from another note cannot
// show its rows. The query must have a SEQUENCIAL_NOTA_SAIDA parameter. Its AfterOpen runs again,
// and the cursor position is not kept; a caller that needs the same row has to locate it.
void TF_Nota_Avulsa_Detalhe::ReabreDetalhe(Query &q)
{
    q.Close();
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    q.Open();
}

// Prepares the form for the list's current note each time it is shown. The order matters: flags
// and parameters come first, then the category's panels, then the enabling or disabling of the
// whole screen, and last the exceptions that the enabling would undo.
void TF_Nota_Avulsa_Detalhe::FormShow(QObject *Sender)
{
    TCF_Nota_Avulsa_Detalhe::FormShow(Sender);
    // Tells TravaNumeracao that the form is being shown, the one moment when it may move the focus
    // to the category.
    const Ergue exibindo(m_naExibicao);
    // These two settings belong to the current company, whereas Q_Parametros is opened further
    // down for the company of the note. A company without a parameter row gives 0 for both, so it
    // counts as not using NF-e.
    Query &n = Nota();
    // 2, 3: the NF-e settings of the current company; the initial numbering.
    const QVariantMap nfe = SelectRow("SELECT /*PRG#4492*/ COALESCE(UTILIZA_NFE, 0) AS UTILIZA_NFE,\n"
                                      "       COALESCE(IDENTIFICACAO_AMBIENTE_NFE, 0) AS IDENTIFICACAO_AMBIENTE_NFE\n"
                                      "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                                      {{"EMPRESA", RetornaEmpresaCorrente()}});
    utiliza_nfe = nfe.value("UTILIZA_NFE").toInt();
    tipo_ambiente = nfe.value("IDENTIFICACAO_AMBIENTE_NFE").toInt();
    // Grava and FormClose work on this pointer, and TitulosAbertos leaves the customer field alone
    // while it is null, so it is set before any detail query opens.
    MainTable = &n;
    // Fixed at the moment of showing. A note opened for reading stays marked so even if a later
    // handler puts the dataset into Edit.
    m_somenteConsulta = !EmEdicao();
    // A transfer note keeps only the fields the list opened (number, remarks, carrier, volumes).
    m_transferencia = n.FieldByName("TRANSFERENCIA").AsInteger() == 1 && EmEdicao();
    // Series, species and number are remembered together: SugereNumeroNota gives the number back
    // when the user returns to the same series and species.
    serie_inicial = n.FieldByName("SERIE").AsString();
    especie_inicial = n.FieldByName("ESPECIE").AsString();
    nota_inicial = n.FieldByName("NOTA_SAIDA").AsFloat();
    // 4: the category's flags.
    const QVariantMap c = SelectRow("SELECT COALESCE(NFE_TRANSMITIDA_FORA_SISTEMA, 0) AS NFE_TRANSMITIDA_FORA_SISTEMA,\n"
                                    "       SUB_OPERACAO, COALESCE(OBRIGATORIO_TITULO_RECEBER, 0) AS OBRIGATORIO_TITULO_RECEBER,\n"
                                    "       COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) AS NOTA_TRANSFERENCIA_ICMS\n"
                                    "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                    {{"C", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    // Only enables the button; the test of the note's situation comes afterwards because it has
    // the last word.
    if (c.value("NFE_TRANSMITIDA_FORA_SISTEMA").toInt() == 1)
        b_conferir_nota->setEnabled(true);
    Fechar1->setEnabled(true);
    // A cancelled or denied note is never reopened.
    {
        const QString s = n.FieldByName("SITUACAO").AsString();
        if (s == QLatin1String("C") || s == QLatin1String("R")) {
            b_conferir_nota->setEnabled(false);
            Fechar1->setEnabled(false);
        }
    }
    pnlEmbarque->setVisible(c.value("SUB_OPERACAO").toString().trimmed() == QLatin1String("EXP"));
    // The value 2 means that the category admits no titles. The titles tab, the question on
    // closing, the adding of a title and the total check all test for it.
    vObrigatorioTituloReceber = c.value("OBRIGATORIO_TITULO_RECEBER").toInt();
    NFE_transferencia_icms = c.value("NOTA_TRANSFERENCIA_ICMS").toDouble();
    // 5: first tab, items, parameters, freight modalities by the NF-e layout.
    {
        // Without the blocker, going back to the first tab would run PageControl1Change, which
        // could complain about a missing customer or save the note while it is still being loaded.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    ReabreDetalhe(*Q_Item_Servico);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(n.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    QString versao = Q_Parametros->FieldByName("VERSAO_XML_NFE").AsString().trimmed();
    // Only the first digit of the layout counts: "4.00" gives 4 and asks for all modalities with
    // TODAS = 1, while "3.10", also used when no version is stored, gives 3 and TODAS = 0.
    if (versao.isEmpty())
        versao = QStringLiteral("3.10");
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->ParamByName("TODAS").SetValue(versao.left(1).toInt() > 3 ? 1 : 0);
    Q_ModalidadeFrete->Open();
    // 6: the cancel button.
    BotaoCancela();
    const bool transferencia = m_transferencia;
    // 7: the numbering lock.
    if (!transferencia)
        TravaNumeracao(false);
    // 8: the tax stamp.
    const bool selo = Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL").AsInteger() == 1;
    // The stamp field is hidden and disabled when the company does not use it. When it does, a
    // transfer note still keeps whatever state the list gave the field.
    DBEdit_SELO_FISCAL->setVisible(selo);
    Label_Selo->setVisible(selo);
    if (!selo)
        DBEdit_SELO_FISCAL->setEnabled(false);
    else if (!transferencia)
        DBEdit_SELO_FISCAL->setEnabled(true);
    if (selo)
        n.FieldByName("SELO_FISCAL").EditMask = QStringLiteral("0000000 0");
    // 9: the range of numbers.
    const bool faixa = RetornaConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO").toInt() == 1;
    // The second number of the range and the label between the two appear and disappear together.
    DBEdit_NUMERO_COMPLEMENTO->setVisible(faixa);
    Label_a->setVisible(faixa);
    // 10: titles and tax summary.
    ReabreDetalhe(*Q_Titulo_Receber);
    // The titles opened just before have already set the customer lock through their AfterOpen;
    // the summary's opening sets only its number formats.
    ReabreDetalhe(*Q_Tributacao);
    // 11: the plate.
    n.FieldByName("PLACA_VEICULO").EditMask = QStringLiteral("aaa 9a99;0;_");
    // 12: printed by hand only under METODO_A.
    const QString metodo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString().trimmed();
    // The field's visibility alone depends on the method; the value stored in the note is not
    // changed.
    DBCheck_NOTA_MANUAL->setVisible(metodo == QLatin1String("METODO_A"));
    // 13: the order fields.
    const QVariant exibePedido = SelectValue("SELECT EXIBIR_PEDIDO_NOTA_AVULSA FROM ORVIK_VEN.PARAMETROS\n"
                                             " WHERE CODIGO_EMPRESA = :EMPRESA",
                                             {{"EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()}});
    // Three outcomes: 1 shows the order fields, 0 hides them, and NULL, a missing parameter row or
    // another number leaves them as they were.
    if (!exibePedido.isNull() && (exibePedido.toInt() == 1 || exibePedido.toInt() == 0))
        for (QWidget *w : std::initializer_list<QWidget *>{Label_Pedido, DBEdit_NUMERO_PEDIDO, DBText_EmissaoPedido, B_Pedido})
            w->setVisible(exibePedido.toInt() == 1);
    // 14: deferred ICMS remark of a new note.
    if (metodo == QLatin1String("METODO_E") && n.State() == DataSetState::Insert)
        n.FieldByName("OBSERVACOES_ADICIONAIS")
            .SetAsString(QStringLiteral("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00."));
    // 15.
    if (!transferencia)
        BloqueiaClienteComTitulos();
    // Has to come before the coupon check below, because this call decides whether the coupon
    // panel is hidden.
    AplicaParametrosCategoria();
    // 16: the coupon fields while the NF-e record is not authorised.
    if (!PainelCupomFiscal->isHidden() && n.State() == DataSetState::Edit) {
        // A note without an NF-e record yields an empty text, which differs from "A", so its
        // coupon fields stay open.
        const bool livre = SelectValue("SELECT SITUACAO FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                                       {{"ID", n.FieldByName("ID_NOTA_FISCAL").Value()}})
                               .toString() != QLatin1String("A");
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit26, B_PDV, DBEdit25, cxDBDateEdit1}) {
            w->setEnabled(livre);
            Fundo(w, livre);
        }
    }
    // 17: a closed note is read-only.
    const QString situacao = n.FieldByName("SITUACAO").AsString();
    // Any of these four situations closes the note for editing. An empty situation or another
    // letter leaves it open.
    const bool fechada = situacao == QLatin1String("G") || situacao == QLatin1String("I") ||
                         situacao == QLatin1String("C") || situacao == QLatin1String("R");
    // Enabling works on whole panels and would open every field of a transfer note, so such a note
    // is passed over when it is open. A closed one is disabled like the others.
    if (fechada)
        AtivaDesativaTela(0);
    else if (!transferencia)
        AtivaDesativaTela(1);
    // 18: the CFOP check; the discount is computed.
    valida_cfop = n.FieldByName("VALIDA_CFOP").AsInteger();
    // Placed after AtivaDesativaTela, which switches whole panels on. Calcula_Valores writes this
    // discount from the stored discount rows, so a typed value would be overwritten.
    DBEdit_DESCONTO_VALOR->setEnabled(false);
    Label_Desconto->setEnabled(false);
    // 19: referenced documents and containers.
    ReabreDetalhe(*Q_NotaSaidaDocumentos);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetContainer),
                                CategoriaInformaOSTerceiro(n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
    // Opened even when its tab is hidden, so the rows are there if a change of category brings the
    // tab up.
    ReabreDetalhe(*Q_Container);
    // The starting point for DBEdit17Exit: leaving the category field of an edited note unchanged
    // must not give the note a new number.
    OldCategoria = n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat();
}

// Enabling and showing depend on two different fields, SITUACAO_NOTA and SITUACAO. The button
// appears only for a category transmitted outside the system and a note in situation "I". The
// category can change, so FormShow and DBEdit17Exit both call this.
void TF_Nota_Avulsa_Detalhe::BotaoCancela()
{
    Query &n = Nota();
    B_Cancela->setEnabled(n.FieldByName("SITUACAO_NOTA").AsString() != QLatin1String("C"));
    B_Cancela->setVisible(NFeTrasmitidaForaSistema() && n.FieldByName("SITUACAO").AsString() == QLatin1String("I"));
}

// Opens or closes the three numbering fields and, with them, the access key. `foraSistema` means
// the NF-e is transmitted outside this system: the user then types the numbering and the key, and
// nothing is locked.
void TF_Nota_Avulsa_Detalhe::TravaNumeracao(bool foraSistema)
{
    // For example, a company that does not control numbering but has utiliza_nfe 1 and
    // tipo_ambiente 1 is locked; with tipo_ambiente 2 the fields are free.
    const bool trava = !foraSistema && (Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() == 1 ||
                                        (utiliza_nfe == 1 && tipo_ambiente == 1));
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, DBEdit_ESPECIE, DBEdit5})
        w->setEnabled(!trava);
    // Three ways out: locked closes the access key, transmitted outside opens it, and neither of
    // the two leaves the key as it was.
    if (trava) {
        DBEdit_CHAVE_ACESSO_NFE->setEnabled(false);
        Fundo(DBEdit_CHAVE_ACESSO_NFE, false);
        // At show the category is where typing starts.
        if (!foraSistema && m_naExibicao && DBEdit17->isEnabled() && isVisible())
            DBEdit17->setFocus();
    } else if (foraSistema) {
        DBEdit_CHAVE_ACESSO_NFE->setEnabled(true);
        Fundo(DBEdit_CHAVE_ACESSO_NFE, true);
    }
}

// Applies what depends on the category alone: the flags kept in members, the operation, and which
// reference panel and tab are shown. FormShow and DBEdit17Exit share it, so it has to work in
// reading as well as in editing.
void TF_Nota_Avulsa_Detalhe::AplicaParametrosCategoria()
{
    Query &n = Nota();
    const QVariantMap c = SelectRow(
        "SELECT COALESCE(NOTA_COMPLEMENTO, 0) AS NOTA_COMPLEMENTO,\n"
        "       COALESCE(NOTA_SERVICO_ELETRONICA, 0) AS NOTA_SERVICO_ELETRONICA,\n"
        "       COALESCE(CUPOM_FISCAL_REFERENCIADO, 0) AS CUPOM_FISCAL_REFERENCIADO, OPERACAO,\n"
        "       COALESCE(INFORMAR_REF_NFE, 0) AS INFORMAR_REF_NFE,\n"
        "       COALESCE(OBRIGATORIO_TITULO_RECEBER, 0) AS OBRIGATORIO_TITULO_RECEBER,\n"
        "       COALESCE(NFE_PRODUTOR_RURAL, 0) AS NFE_PRODUTOR_RURAL\n"
        "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
        {{"C", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    // An empty category finds no row, and the missing values read as 0, so every flag then counts
    // as off.
    NOTA_SERVICO_ELETRONICA = c.value("NOTA_SERVICO_ELETRONICA").toDouble();
    vObrigatorioTituloReceber = c.value("OBRIGATORIO_TITULO_RECEBER").toInt();
    vCategoria = c.value("NFE_PRODUTOR_RURAL").toInt();
    NFE_PRODUTOR_RURAL = c.value("NFE_PRODUTOR_RURAL").toDouble();
    const bool edicao = EmEdicao();
    // The references tab is shown once its rule is known: hiding the current tab would move to another.
    bool documentos = false;
    if (edicao)
        n.FieldByName("OPERACAO").SetValue(c.value("OPERACAO"));
    // This only shows the panel. Hiding it for a category without electronic service notes is done
    // by DBEdit17Exit when the category changes.
    if (NOTA_SERVICO_ELETRONICA == 1)
        PainelAtividade->setVisible(true);
    // Removes the coupon data when the category has no use for them, so they are not saved out of
    // sight with the hidden panel. Outside editing nothing is touched.
    const auto limpaCupom = [&] {
        if (!edicao)
            return;
        for (const char *f : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
            n.FieldByName(QLatin1String(f)).Clear();
    };
    // The complement flag wins over the coupon flag. With both at 1 the reference panel is shown,
    // the coupon panel is hidden and its fields are cleared; with the coupon flag alone it is the
    // other way round and the coupon data are kept.
    const bool complemento = c.value("NOTA_COMPLEMENTO").toInt() == 1;
    const bool cupom = c.value("CUPOM_FISCAL_REFERENCIADO").toInt() == 1;
    // With neither panel the window shrinks to 660 instead of 700. This is the only case in which
    // the documents tab can appear, and then only if the category asks for NF-e references.
    if (!complemento && !cupom) {
        PainelNotaReferencia->setVisible(false);
        PainelCupomFiscal->setVisible(false);
        resize(width(), 660);
        limpaCupom();
        documentos = c.value("INFORMAR_REF_NFE").toInt() == 1;
    } else if (!complemento) {
        PainelCupomFiscal->setVisible(true);
        PainelNotaReferencia->setVisible(false);
        resize(width(), 700);
    } else {
        PainelNotaReferencia->setVisible(true);
        PainelCupomFiscal->setVisible(false);
        resize(width(), 700);
        limpaCupom();
    }
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDocumentos), documentos);
}

// The lock comes as a side effect: reopening the query runs its AfterOpen, and TitulosAbertos
// there enables or disables the customer field by the rows found.
void TF_Nota_Avulsa_Detalhe::BloqueiaClienteComTitulos() { ReabreDetalhe(*Q_Titulo_Receber); }

// Called from the titles' AfterOpen with the query just opened. Changing and deleting need a
// title, while adding is left alone.
void TF_Nota_Avulsa_Detalhe::TitulosAbertos(Query &q)
{
    const bool semTitulos = q.IsEmpty();
    B_ModificaTitulo->setEnabled(!semTitulos);
    B_ExcluiTitulo->setEnabled(!semTitulos);
    Modifica3->setEnabled(!semTitulos);
    Exclui3->setEnabled(!semTitulos);
    if (m_transferencia || !MainTable)
        return;
    // The customer of a note with titles cannot change.
    const bool libera = semTitulos && Nota().FieldByName("SITUACAO").AsString() != QLatin1String("I");
    // With titles the customer is locked. Without titles it is released, except for a note in
    // situation "I", whose customer field stays as it already was instead of being opened.
    if (semTitulos && !libera)
        return;
    DBEdit_CODIGO_CLIENTE->setEnabled(libera);
    B_Cliente->setEnabled(libera);
}

// Status 1 opens the screen for editing and any other value closes it. The caption of the closing
// button changes along with it, and other code reads that caption as the note's state.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(int Status)
{
    const bool ativa = Status == 1;
    HabilitaControles(Panel_Cabecalho, ativa);
    HabilitaControles(PageControl1, ativa);
    for (QWidget *w : std::initializer_list<QWidget *>{DBGrid_Container, B_ModificaContainer, B_ExcluiContainer})
        w->setEnabled(ativa);
    // Has to be set before the AfterOpen handlers are called below: the one for containers looks
    // at this text and would leave its buttons alone if it still said "&Reabrir".
    b_conferir_nota->setText(ativa ? tr("Fec&har") : tr("&Reabrir"));
    b_conferir_nota->setToolTip(ativa ? tr("Efetua o Fechamento da Nota Fiscal") : tr("Reabri a Nota Fiscal"));
    Fechar1->setText(ativa ? tr("Fecha&r") : tr("&Reabrir"));
    // Changing and deleting still need a row to work on.
    if (ativa) {
        // Calling the handlers directly applies their rules to the rows already loaded, without
        // reading the database again. Queries not opened yet are skipped, as their handlers run on
        // opening anyway.
        for (Query *q : {Q_Item_Servico, Q_Titulo_Receber, Q_Container})
            if (q->Active() && q->AfterOpen)
                q->AfterOpen(*q);
        if (Q_Tributacao->Active())
            Q_Tributacao->AfterScroll(*Q_Tributacao);
    }
}

// Every tab change passes through here: check the customer, save the header, then load what the
// new tab needs. The signal arrives after the page has changed, so a refusal has to go back to the
// first tab.
void TF_Nota_Avulsa_Detalhe::PageControl1Change()
{
    // Going back to the first tab raises the same signal from inside this handler; the flag stops
    // that second call.
    if (m_mudandoAba)
        return;
    const Ergue mudando(m_mudandoAba);
    Query &n = Nota();
    if (!n.Active())
        return;
    // 1: a note names its customer before anything hangs off it.
    if (Vazio(n.FieldByName("CODIGO_CLIENTE"))) {
        MessageDlg(tr("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"),
                   MsgDlgType::mtInformation, mbOK);
        PageControl1->setCurrentIndex(0);
        return;
    }
    // 2: the header is saved first.
    if (EmEdicao()) {
        try {
            // The save must come before a child tab is used, as the child rows are tied to the
            // note's key. If it fails, the first tab returns and the exception goes on, so the
            // error is still reported.
            GravaMantendoEdicao();
        } catch (...) {
            PageControl1->setCurrentIndex(0);
            throw;
        }
        // The stored numbering becomes the new reference for SugereNumeroNota; otherwise returning
        // to an older series could bring back a number from before the save.
        serie_inicial = n.FieldByName("SERIE").AsString();
        especie_inicial = n.FieldByName("ESPECIE").AsString();
        nota_inicial = n.FieldByName("NOTA_SAIDA").AsFloat();
    }
    QWidget *aba = PageControl1->currentWidget();
    if (aba == TabSheetTributacao) {
        // 3: reprocessing is for Brazilian companies.
        B_Reprocessar->setVisible(EmpresaBrasileira());
    } else if (aba == TabSheetTitulos) {
        // 4: the titles a note lacks, unless its category allows none.
        ReabreDetalhe(*Q_Titulo_Receber);
        // Generates only when the note has no title at all, so titles already made or changed by
        // hand are not touched by visiting the tab.
        if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber->IsEmpty()) {
            GeraTitulos();
            ReabreDetalhe(*Q_Titulo_Receber);
        }
    } else if (aba == TabSheetDivergencias) {
        ReabreDetalhe(*Q_Divergencias);
    }
}

// The server makes the titles from the note's key, so the header must be stored beforehand. The
// transaction covers just this statement, and callers that show the titles reopen the query
// themselves.
void TF_Nota_Avulsa_Detalhe::GeraTitulos()
{
    Database &db = *Nota().GetDatabase();
    Transaction tx(db);
    Q_Gera_Titulo->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Gera_Titulo->ExecSQL();
    tx.Commit();
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(QObject *Sender)
{
    TCF_Nota_Avulsa_Detalhe::B_NovoClick(Sender);
    // The field may still be locked by the titles of the previous note, and a new note has none.
    DBEdit_CODIGO_CLIENTE->setEnabled(true);
}

// After the inherited closing has settled the pending edits, offers to generate titles that are
// still lacking and refreshes the list.
void TF_Nota_Avulsa_Detalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_Nota_Avulsa_Detalhe::FormClose(Sender, Action);
    // "Cancel" to the question keeps the editor open: nothing more then.
    if (Action == caNone || !MainTable || !Nota().Active())
        return;
    Query &n = Nota();
    // All conditions must hold before the question is put: the category admits titles, payment
    // condition and collection species are filled, no title is linked, and the note really exists
    // in the table. The last test excludes a new note that was never saved. The question stands at
    // the end, so it appears only when the rest is true.
    if (vObrigatorioTituloReceber != 2 && !n.IsEmpty() && !Vazio(n.FieldByName("CODIGO_CONDICAO_PAGAMENTO")) &&
        !Vazio(n.FieldByName("ID_ESPECIE_COBRANCA")) &&
        !SelectValue("SELECT 1 FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N LIMIT 1",
                     {{"N", n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
             .isValid() &&
        SelectValue("SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
            .isValid() &&
        MessageDlg(tr("Não existe título gerado para esta nota! Deseja gerar um título neste momento?"),
                   MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
        GeraTitulos();
    // Reopening the list while a note is still being edited would drop what was typed, so it is
    // done only in Browse.
    if (n.State() == DataSetState::Browse)
        Lista().ReabreMantendoPosicao();
}

// Keeps the category held on entry, so the exit can tell a real change from a mere visit. The
// lookup button calls it by hand too, since the field may already have the focus.
void TF_Nota_Avulsa_Detalhe::DBEdit17Enter()
{
    OldCategoria = Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat();
}

// Applies a new category in a fixed order: description and flags, then numbering, then the lock
// and the panels, and last the fields whose defaults depend on them. The lookup calls it as well
// after a choice.
void TF_Nota_Avulsa_Detalhe::DBEdit17Exit()
{
    // Moving the focus from here leaves the field again.
    if (m_saindoCategoria)
        return;
    const Ergue saindo(m_saindoCategoria);
    Query &q = Nota();
    // Read once at the top, so that all the queries below speak of the same category.
    const QVariant categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    const bool edicao = EmEdicao();
    // 1: the description among the categories allowed for standalone notes.
    if (edicao)
        q.FieldByName("DESCRICAO_CATEGORIA")
            .SetValue(SelectValue("SELECT DESCRICAO FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C\n"
                                  "   AND PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1",
                                  {{"C", categoria}}));
    // 2: the category's flags.
    NewCategoria = categoria.toDouble();
    // These flags are read without the test for standalone and active categories. A category that
    // is not allowed thus shows an empty description, but its flags still apply.
    const QVariantMap c = SelectRow("SELECT COALESCE(GERA_DOC_SEM_VALIDADE_FISCAL, 0) AS GERA_DOC_SEM_VALIDADE_FISCAL,\n"
                                    "       COALESCE(NOTA_SERVICO_ELETRONICA, 0) AS NOTA_SERVICO_ELETRONICA, SUB_OPERACAO,\n"
                                    "       COALESCE(OBRIGATORIO_TITULO_RECEBER, 0) AS OBRIGATORIO_TITULO_RECEBER,\n"
                                    "       COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) AS NOTA_TRANSFERENCIA_ICMS,\n"
                                    "       COALESCE(NFE_PRODUTOR_RURAL, 0) AS NFE_PRODUTOR_RURAL\n"
                                    "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                    {{"C", categoria}});
    NOTA_SERVICO_ELETRONICA = c.value("NOTA_SERVICO_ELETRONICA").toDouble();
    vObrigatorioTituloReceber = c.value("OBRIGATORIO_TITULO_RECEBER").toInt();
    NFE_transferencia_icms = c.value("NOTA_TRANSFERENCIA_ICMS").toDouble();
    NFE_PRODUTOR_RURAL = c.value("NFE_PRODUTOR_RURAL").toDouble();
    // 3: numbering of a new note, or of an edited one whose category changed.
    const bool nova = q.State() == DataSetState::Insert;
    // An edited note moving from category 12 to 15 is numbered once; leaving the field again at 15
    // changes nothing, as OldCategoria has followed. A new note is numbered on each exit with a
    // category filled in. An empty category never numbers.
    if (!categoria.isNull() && (nova || (q.State() == DataSetState::Edit && OldCategoria != NewCategoria))) {
        if (c.value("GERA_DOC_SEM_VALIDADE_FISCAL").toInt() == 1)
            Lista().ValidarCategoria_SemValidacao();
        else
            Lista().ValidarCategoria_ComValidacao();
        OldCategoria = NewCategoria;
    }
    // 4, 5: cancel button and numbering lock.
    BotaoCancela();
    // Comes after the numbering, and with the category just chosen: a category transmitted outside
    // the system opens the number and the access key for typing.
    TravaNumeracao(NFeTrasmitidaForaSistema());
    // 6.
    AplicaParametrosCategoria();
    // 7: a complement note refers to a note of its species and series.
    if (!PainelNotaReferencia->isHidden() && edicao) {
        // Only empty fields are filled, so a species or series of the referenced note that the
        // user has already typed is kept.
        if (Vazio(q.FieldByName("ESPECIE_REFERENCIADA")))
            q.FieldByName("ESPECIE_REFERENCIADA").SetValue(q.FieldByName("ESPECIE").Value());
        if (Vazio(q.FieldByName("SERIE_REFERENCIADA")))
            q.FieldByName("SERIE_REFERENCIADA").SetValue(q.FieldByName("SERIE").Value());
        if (PageControl1->currentIndex() == 0 && DBEdtNotaRef->isVisible() && DBEdtNotaRef->isEnabled())
            DBEdtNotaRef->setFocus();
        // An empty purpose or "1" becomes "2" for a complement note; any other purpose chosen
        // earlier is respected.
        const QString finalidade = q.FieldByName("FINALIDADE_EMISSAO").AsString().trimmed();
        if (finalidade.isEmpty() || finalidade == QLatin1String("1"))
            q.FieldByName("FINALIDADE_EMISSAO").SetAsString(QStringLiteral("2"));
    }
    // 8: a rural producer's NF-e takes the producer's series and species.
    if (vCategoria == 1 && edicao) {
        // Overwrites species and series, so it must follow the numbering step. vCategoria was
        // refreshed by AplicaParametrosCategoria just above, so it belongs to the new category.
        q.FieldByName("ESPECIE").SetValue(Q_Parametros->FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL").Value());
        q.FieldByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE_NFE_SAI_PRODUTOR_RURAL").Value());
    }
    // 9: the panels and tabs of the category.
    PainelAtividade->setVisible(NOTA_SERVICO_ELETRONICA == 1);
    pnlEmbarque->setVisible(c.value("SUB_OPERACAO").toString().trimmed() == QLatin1String("EXP"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetContainer), CategoriaInformaOSTerceiro(categoria));
}

// Opens the carrier and volume fields for typing. The lock can sit in three places, the control's
// enabling, the control's read-only mark and the field's own, and all three are lifted, as any one
// of them would still stop the user.
void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora()
{
    for (TDBEdit *e : {DBEdit_SEQUENCIAL_TRANSPORTADORA, DBEdit_ESPECIE_VOLUMES, DBEdit_QUANTIDADE_VOLUMES,
                       DBEdit_PESO_LIQUIDO, DBEdit_PESO_BRUTO, DBEdit_PLACA_VEICULO, DBEdit_UF_PLACA}) {
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    B_Transportadora->setEnabled(true);
    Query &q = Nota();
    for (const char *c : {"SEQUENCIAL_TRANSPORTADORA", "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES", "PESO_LIQUIDO",
                          "PESO_BRUTO", "PLACA_VEICULO", "UF_PLACA"})
        q.FieldByName(QLatin1String(c)).ReadOnly = false;
}

// Reads the flag from the database at each call, so it follows the category now in the field. No
// category, no row or a NULL flag gives false.
bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() const
{
    return SelectValue("SELECT /*PRG# 4488*/ NFE_TRANSMITIDA_FORA_SISTEMA FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                       {{"C", Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}})
               .toInt() == 1;
}

// Takes the category as an argument and not from the note. A NULL or unknown category counts as
// not asking for containers, so the tab is hidden.
bool TF_Nota_Avulsa_Detalhe::CategoriaInformaOSTerceiro(const QVariant &categoria) const
{
    return SelectValue("SELECT INFORMAR_OS_TERCEIRO FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                       {{"C", categoria}})
               .toInt() == 1;
}

// ---- Header fields ----

// The exit stops: the field keeps the focus (the control's exit guard brings it back).
void TF_Nota_Avulsa_Detalhe::Recusa(const QString &mensagem, MsgDlgType tipo)
{
    MessageDlg(mensagem, tipo, mbOK);
    // Abort leaves by exception, so nothing after a call to Recusa runs. The exits rely on that:
    // they use the row they looked up without an else branch.
    Abort();
}

// Fills a display field from a code. An empty code clears the description without a query, and an
// unknown code leaves it empty too, so an old text does not remain beside a new code.
void TF_Nota_Avulsa_Detalhe::Descricao(const char *campo, const QString &sql, const QVariant &codigo)
{
    if (!EmEdicao())
        return;
    const bool vazio = codigo.isNull() || codigo.toString().trimmed().isEmpty();
    Nota().FieldByName(QLatin1String(campo)).SetValue(vazio ? QVariant() : SelectValue(sql, {{"C", codigo}}));
}

// Checks the customer and settles whether the rural property may be filled. Name and state are
// written before the check for an inactive entity, so the user sees which customer was refused.
void TF_Nota_Avulsa_Detalhe::ClienteExit()
{
    if (!EmEdicao())
        return;
    Query &n = Nota();
    // 1: no customer, no rural property.
    if (Vazio(n.FieldByName("CODIGO_CLIENTE"))) {
        DBEdit13->setEnabled(false);
        B_Propriedade->setEnabled(false);
        // Leaves without a message: the customer is required, and the silent abort simply stops
        // the exit.
        Abort();
    }
    const QVariantMap c = SelectRow("SELECT RAZAO_SOCIAL, UF, ID_ENTIDADE FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                                    {{"C", n.FieldByName("CODIGO_CLIENTE").Value()}});
    n.FieldByName("RAZAO_SOCIAL_CLIENTE").SetValue(c.value("RAZAO_SOCIAL"));
    n.FieldByName("ESTADO_CLIENTE").SetValue(c.value("UF"));
    // 3: an unknown customer or one without an entity counts as entity 0, so as inactive.
    if (EntidadeAtiva(c.value("ID_ENTIDADE").toDouble()) != 1)
        Recusa(tr("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
    // 4: the rural property by the profile or the company's activity.
    const auto relacao = [&](int tipo) {
        // Tells whether the customer's entity is related to an entity type by that type's code.
        // One row is enough, hence the LIMIT.
        return SelectValue("SELECT 1 FROM ORVIK_VEN.RELACIONAMENTO_ENTIDADE R\n"
                           "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                           " WHERE R.ID_ENTIDADE = :E AND T.CODIGO_TIPO_ENTIDADE = :T LIMIT 1",
                           {{"E", c.value("ID_ENTIDADE")}, {"T", tipo}})
            .isValid();
    };
    const auto habilita = [&](bool sim) {
        DBEdit13->setEnabled(sim);
        B_Propriedade->setEnabled(sim);
    };
    // Under METODO_A the entity's relation to type 9 alone decides, and the company's line of
    // business is not looked at.
    if (RetornaConfiguracao("CALCULO_FATURAMENTO").toString().trimmed() == QLatin1String("METODO_A")) {
        habilita(relacao(9));
        return;
    }
    // For FRIG and SOAP the property depends on the relation to type 5, for AGRI it is always
    // open, and for any other line of business the whole group of controls is hidden.
    const QString ramo = RetornaRamoAtividade(n.FieldByName("CODIGO_EMPRESA").AsFloat());
    if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP")) {
        habilita(relacao(5));
    } else if (ramo == QLatin1String("AGRI")) {
        habilita(true);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{Label_Propriedade, DBEdit13, B_Propriedade, DBText_Propriedade})
            w->setVisible(false);
    }
}

void TF_Nota_Avulsa_Detalhe::TransportadoraExit()
{
    if (!EmEdicao())
        return;
    Query &n = Nota();
    const QVariantMap t = SelectRow("SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ORVIK_VEN.TRANSPORTADORA\n"
                                    " WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                                    {{"T", n.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()}});
    // Written even when no carrier is given, which clears the old name. An empty carrier or
    // carrier 0 then passes without the entity check, since a note may go without one.
    n.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").SetValue(t.value("RAZAO_SOCIAL"));
    // A carrier without an entity counts as entity 0.
    if (!Vazio(n.FieldByName("SEQUENCIAL_TRANSPORTADORA")) && n.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat() != 0 &&
        EntidadeAtiva(t.value("ID_ENTIDADE").toDouble()) != 1)
        Recusa(tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
}

void TF_Nota_Avulsa_Detalhe::PropriedadeExit()
{
    Query &n = Nota();
    if (!EmEdicao() || Vazio(n.FieldByName("CODIGO_CLIENTE")))
        return;
    // The property is searched together with the customer, so one that belongs to somebody else
    // gives an empty description. There is no refusal here; the blank text is the only sign.
    n.FieldByName("DESCRICAO").SetValue(
        Vazio(n.FieldByName("ID_PROPRIEDADE_RURAL"))
            ? QVariant()
            : SelectValue("SELECT P.DESCRICAO FROM ORVIK_VEN.V_PROPRIEDADE_RURAL P\n"
                          "  JOIN ORVIK_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE\n"
                          " WHERE P.ID_PROPRIEDADE_RURAL = :P AND C.CODIGO_CLIENTE = :C",
                          {{"P", n.FieldByName("ID_PROPRIEDADE_RURAL").Value()}, {"C", n.FieldByName("CODIGO_CLIENTE").Value()}}));
}

// Ties the note to an open order of its company. An empty number is accepted and leaves the note's
// order data as they are; orders in situation F, C or R count as not existing.
void TF_Nota_Avulsa_Detalhe::PedidoExit()
{
    Query &n = Nota();
    const QString numero = n.FieldByName("NUMERO_PEDIDO").AsString().trimmed();
    if (!EmEdicao() || numero.isEmpty())
        return;
    const QVariantMap p = SelectRow("SELECT /*PRG# 4488*/ sequencial_pedido, sequencial_romaneio, data_emissao FROM ORVIK_VEN.PEDIDO\n"
                                    " WHERE NUMERO_PEDIDO = :N AND CODIGO_EMPRESA = :EMPRESA\n"
                                    "   AND COALESCE(SITUACAO, ' ') NOT IN ('F', 'C', 'R')",
                                    {{"N", numero.toDouble()}, {"EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()}});
    if (p.isEmpty())
        Recusa(tr("Pedido inexistente!"), MsgDlgType::mtError);
    // The typed number serves only the user; the keys of the order and of its romaneio are what
    // link the note, so the three values are always taken from the same row.
    n.FieldByName("EMISSAO_PEDIDO").SetValue(p.value("DATA_EMISSAO"));
    n.FieldByName("SEQUENCIAL_PEDIDO").SetValue(p.value("SEQUENCIAL_PEDIDO"));
    n.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(p.value("SEQUENCIAL_ROMANEIO"));
}

void TF_Nota_Avulsa_Detalhe::AtividadeExit()
{
    Query &n = Nota();
    if (Vazio(n.FieldByName("CODIGO_ATIVIDADE_SERVICO")))
        return;
    // The code is compared as text, so the trimmed entry must equal the stored code's own text
    // form; with a stored 101, an entry of "0101" is not found.
    const QVariant descricao = SelectValue("SELECT DESCRICAO FROM ORVIK_MAT.CODIGO_ATIVIDADE WHERE CAST(CODIGO_ATIVIDADE AS varchar) = :C",
                                           {{"C", n.FieldByName("CODIGO_ATIVIDADE_SERVICO").AsString().trimmed()}});
    if (!descricao.isValid())
        Recusa(tr("Código Atividade não cadastrado!"), MsgDlgType::mtWarning);
    n.FieldByName("DESCRICAO_COD_ATIVIDADE").SetValue(descricao);
}

void TF_Nota_Avulsa_Detalhe::PesagemEnter() { pesagemAnterior = Nota().FieldByName("ID_PESAGEM").AsFloat(); }

// Copies weights and plate from a weighing into the note, but only when the weighing has changed
// since the field was entered. Passing through the field again therefore does not overwrite
// weights corrected by hand.
void TF_Nota_Avulsa_Detalhe::PesagemExit()
{
    Query &n = Nota();
    if (Vazio(n.FieldByName("ID_PESAGEM")) || DBEdit_ID_PESAGEM->isReadOnly() ||
        n.FieldByName("ID_PESAGEM").AsFloat() == pesagemAnterior)
        return;
    const QVariantMap p = SelectRow("SELECT PESO_LIQUIDO, PESO_BRUTO, PLACA, UF_PLACA, COALESCE(CANCELADO, 0) AS CANCELADO\n"
                                    "  FROM ORVIK_PEC.PESAGEM WHERE ID_PESAGEM = :P",
                                    {{"P", n.FieldByName("ID_PESAGEM").Value()}});
    if (p.isEmpty())
        Recusa(tr("Pesagem inválida ou não cadastrada no sistema!"), MsgDlgType::mtError);
    // A cancelled weighing is taken out of the note together with its plate before the refusal, so
    // it cannot be saved by mistake. The weights are not touched.
    if (p.value("CANCELADO").toInt() == 1) {
        for (const char *c : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"})
            n.FieldByName(QLatin1String(c)).Clear();
        Recusa(tr("ATENÇÃO! Pesagem Balanção informada foi Cancelada."), MsgDlgType::mtError);
    }
    n.FieldByName("PESO_LIQUIDO").SetValue(p.value("PESO_LIQUIDO"));
    n.FieldByName("PESO_BRUTO").SetValue(p.value("PESO_BRUTO"));
    n.FieldByName("PLACA_VEICULO").SetValue(p.value("PLACA"));
    n.FieldByName("UF_PLACA").SetValue(p.value("UF_PLACA"));
    // The weighing just used becomes the reference, so a second exit without a new entry ends at
    // the first test.
    pesagemAnterior = n.FieldByName("ID_PESAGEM").AsFloat();
}

// Turns the typed PDV code into its key and name. An empty code clears both, so the note keeps no
// link to a device no longer shown.
void TF_Nota_Avulsa_Detalhe::PdvExit()
{
    Query &n = Nota();
    if (Vazio(n.FieldByName("CODIGO_PDV"))) {
        n.FieldByName("SEQUENCIAL_PDV").Clear();
        n.FieldByName("NOME_PDV").Clear();
        return;
    }
    const QVariantMap p = SelectRow("SELECT SEQUENCIAL_PDV, NOME_PDV FROM ORVIK_FIN.PDV WHERE CODIGO_PDV = :C AND CODIGO_EMPRESA = :EMPRESA",
                                    {{"C", n.FieldByName("CODIGO_PDV").AsString().trimmed()},
                                     {"EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()}});
    // The key is cleared before the refusal; otherwise the new code would stand beside the key of
    // the earlier device. The code is searched within the note's company.
    if (p.isEmpty()) {
        n.FieldByName("SEQUENCIAL_PDV").Clear();
        n.FieldByName("NOME_PDV").Clear();
        Recusa(tr("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"), MsgDlgType::mtWarning);
    }
    if (!EmEdicao())
        n.Edit();
    n.FieldByName("SEQUENCIAL_PDV").SetValue(p.value("SEQUENCIAL_PDV"));
    n.FieldByName("NOME_PDV").SetValue(p.value("NOME_PDV"));
}

// Finds the referenced note by species, series and number and stores its identity. An empty number
// removes the link and the date, while species and series stay for the next try.
void TF_Nota_Avulsa_Detalhe::NotaReferenciaExit()
{
    Query &n = Nota();
    if (Vazio(n.FieldByName("NUMERO_NOTA_REFERENCIADA"))) {
        n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Clear();
        n.FieldByName("DATA_EMISSAO_REFERENCIADA").Clear();
        return;
    }
    if (Vazio(n.FieldByName("ESPECIE_REFERENCIADA")))
        Recusa(tr("A espécie da nota de referência deve ser informada."), MsgDlgType::mtInformation);
    if (Vazio(n.FieldByName("SERIE_REFERENCIADA")))
        Recusa(tr("A série da nota de referência deve ser informada."), MsgDlgType::mtInformation);
    // Series are compared as numbers, so "1" finds a note stored with series "001". If number or
    // series is not numeric, no query is made and the note counts as not found.
    bool numero = false, serie = false;
    const double nota = n.FieldByName("NUMERO_NOTA_REFERENCIADA").AsString().trimmed().toDouble(&numero);
    const double s = n.FieldByName("SERIE_REFERENCIADA").AsString().trimmed().toDouble(&serie);
    const QVariantMap r =
        numero && serie ? SelectRow("SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO FROM ORVIK_MAT.NOTA_SAIDA\n"
                                    " WHERE CODIGO_EMPRESA = :EMPRESA AND NOTA_SAIDA = :N AND ESPECIE = :ESPECIE\n"
                                    "   AND SERIE ~ '^[0-9]+$' AND CAST(SERIE AS numeric) = :SERIE\n"
                                    " ORDER BY SEQUENCIAL_NOTA_SAIDA LIMIT 1",
                                    {{"EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()}, {"N", nota},
                                     {"ESPECIE", n.FieldByName("ESPECIE_REFERENCIADA").AsString().trimmed()}, {"SERIE", s}})
                        : QVariantMap();
    if (r.isEmpty())
        Recusa(tr("Nota de Referência não encontrada!"), MsgDlgType::mtInformation);
    // The values are written back as the note has them, so a typed "1" becomes the stored "001".
    // The identity and date come from the same row and cannot disagree with it.
    n.FieldByName("ESPECIE_REFERENCIADA").SetValue(r.value("ESPECIE"));
    n.FieldByName("SERIE_REFERENCIADA").SetValue(r.value("SERIE"));
    n.FieldByName("NUMERO_NOTA_REFERENCIADA").SetValue(r.value("NOTA_SAIDA"));
    n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").SetValue(r.value("ID_NOTA_FISCAL"));
    n.FieldByName("DATA_EMISSAO_REFERENCIADA").SetValue(r.value("DATA_EMISSAO"));
}

// Runs on leaving species or series, and only where the company controls the numbering. Elsewhere
// the number is the user's to type.
void TF_Nota_Avulsa_Detalhe::SugereNumeroNota()
{
    Query &n = Nota();
    if (!EmEdicao() || Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() != 1)
        return;
    // Back at the remembered series and species, the note takes its own number again and the mark
    // of an automatic number is removed. For example, a note of series 1 moved to 2 and back to 1
    // does not use up another number.
    if (n.FieldByName("SERIE").AsString() == serie_inicial && n.FieldByName("ESPECIE").AsString() == especie_inicial) {
        n.FieldByName("NOTA_SAIDA").SetAsFloat(nota_inicial);
        Lista().DesmarcaNumero();
        return;
    }
    // Marked as the system's: the save takes it again under the numbering lock.
    Lista().NumeraPorEspecieSerie();
}

// ---- Items ----

void TF_Nota_Avulsa_Detalhe::ItemClick(notes_out::avulsa::OperacaoItemNota operacao)
{
    // All three buttons disabled means a note that cannot be changed, so a double click on the
    // grid does nothing. One disabled button is not enough: a note without items still has to
    // accept its first.
    if (!B_AdicionaItem->isEnabled() && !B_ModificaItem->isEnabled() && !B_ExcluiItem->isEnabled())
        return;
    // The item refers to the stored note, and the recalculation after it works on the server, so
    // pending header changes go first.
    if (EmEdicao())
        GravaMantendoEdicao();
    // Handed over before each run, as the form object lives as long as the editor and would
    // otherwise keep the total of the previous call.
    F_Item->DefineTotalProdutosNota(Nota().FieldByName("TOTAL_PRODUTOS").AsFloat());
    const auto gravado = [this](int acao) { ItemGravado(acao); };
    if (operacao != notes_out::avulsa::OperacaoItemNota::Exclui) {
        F_Item->Executa(operacao, *Q_Item_Servico, gravado);
        return;
    }
    // The item is deleted at once (after delete), inside the delete's
    // transaction with its export links and the hook; after a failure the
    // list is read again, so it shows the item that is still stored.
    try {
        F_Item->Executa(operacao, *Q_Item_Servico, gravado);
    } catch (...) {
        Guard([this] { ReabreDetalhe(*Q_Item_Servico); });
        throw;
    }
}

// Brings the note in line after an item operation, and the order counts: the server shares the
// discount over the stored items, the reread fetches the shares, the totals are computed from
// those rows, and the tax summary comes last.
void TF_Nota_Avulsa_Detalhe::ItemGravado(int acao)
{
    RateiaDesconto();
    // The saved item stays current: the item form may go on with it (a link or
    // an asset added after an intermediate save) and must not move to another.
    const QVariant item = Q_Item_Servico->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
    ReabreDetalhe(*Q_Item_Servico);
    // Only action 0 looks for the item again. For another action the cursor stays where the
    // reopening left it.
    if (acao == 0)
        Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", item);
    Calcula_Valores();
    // The argument 1 allows the question to the user when a company without NF-e has no summary
    // yet.
    GerarTributacaoNota(1);
}

// Goes by the country code of the note's company, compared as text. A company without a country
// gives an empty text and counts as foreign.
bool TF_Nota_Avulsa_Detalhe::EmpresaBrasileira() const
{
    return SelectValue("SELECT P.CODIGO_PAIS FROM ORVIK_FIS.PAIS P\n"
                       "  JOIN ORVIK_FIS.EMPRESA E ON E.ID_PAIS = P.ID_PAIS\n"
                       " WHERE E.CODIGO_EMPRESA = :EMPRESA",
                       {{"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
               .toString()
               .trimmed() == QLatin1String("55");
}

// The shares are written by the server into the stored items. The rows already loaded in
// Q_Item_Servico do not show them until the query is reopened.
void TF_Nota_Avulsa_Detalhe::RateiaDesconto()
{
    Nota().GetDatabase()->Execute(QStringLiteral("SELECT pkg_item_nota_servico.rateio_valor_desconto($1)"),
                                  {Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()});
}

namespace {

// The item form's state, or null while the stand-in answers.
TF_Nota_Avulsa_Detalhe_Item *FormItemDe(notes_out::avulsa::FormularioItemNota &f)
{
    // The cast checks the actual kind of item form. Callers must be ready for null, which means
    // that the special marks of the form do not apply.
    auto *editor = dynamic_cast<notes_out::avulsa::FormularioItemDoEditor *>(&f);
    return editor ? editor->FormItem() : nullptr;
}

} // namespace

// Gathers the header and the loaded items into plain structures, lets CalculaTotaisNota do the
// arithmetic and writes the result into the note. Nothing is saved here: the note is left in
// editing with the new totals pending until the next save.
void TF_Nota_Avulsa_Detalhe::Calcula_Valores()
{
    using namespace notes_out::avulsa;
    Query &n = Nota();
    CabecalhoTotalNota c;
    // The discount is summed from its own table and not taken from the header field, which this
    // method itself overwrites at the end. No rows give 0.
    c.descontosNota = SelectValue("SELECT COALESCE(SUM(VALOR), 0) FROM ORVIK_MAT.NOTA_SAIDA_DESCONTO\n"
                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                                  {{"N", n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
                          .toDouble();
    c.totalProdutosDigitado = n.FieldByName("TOTAL_PRODUTOS").AsFloat();
    c.valorIpi = n.FieldByName("VALOR_IPI").AsFloat();
    c.despesasAcessorias = n.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
    c.incideIss = Lista().Incide_ISS == 1;
    // Both marks have to be set, and only the real item form has them; without it the structure
    // keeps its default.
    if (const TF_Nota_Avulsa_Detalhe_Item *f = FormItemDe(*F_Item))
        c.itemPorValorTotal = f->v_lancar_item_valor_total == 1 && f->v_nota_complementar == 1;
    QList<ItemTotalNota> itens;
    Query &q = *Q_Item_Servico;
    if (q.Active() && !q.IsEmpty()) {
        // The items are walked with the controls detached, so the grid neither flickers nor
        // scrolls. The bookmark is restored before they are attached again, and the user stays on
        // the same item.
        const auto marca = q.GetBookmark();
        q.DisableControls();
        for (q.First(); !q.Eof(); q.Next()) {
            ItemTotalNota i;
            i.unidade = q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
            i.quantidade = q.FieldByName("QUANTIDADE").AsFloat();
            i.peso = q.FieldByName("PESO").AsFloat();
            i.valorUnitario = q.FieldByName("VALOR_UNITARIO").AsFloat();
            i.valorTotal = q.FieldByName("VALOR_TOTAL").AsFloat();
            i.descontoValor = q.FieldByName("DESCONTO_VALOR").AsFloat();
            i.descontoPercentual = q.FieldByName("DESCONTO_PERCENTUAL").AsFloat();
            i.inss = q.FieldByName("INSS").AsFloat();
            i.irrf = q.FieldByName("IRRF").AsFloat();
            i.iss = q.FieldByName("ISS").AsFloat();
            i.ipi = q.FieldByName("IPI").AsFloat();
            i.ipiValor = q.FieldByName("IPI_VALOR").AsFloat();
            i.icmsSt = q.FieldByName("VALOR_ICMS_ST").AsFloat();
            itens << i;
        }
        q.GotoBookmark(marca);
        q.EnableControls();
    }
    // Runs even when there are no items; the list is then empty and the totals are written all the
    // same, so deleting the last item does not leave the old ones standing.
    const TotaisNota t = CalculaTotaisNota(itens, c);
    // Only Browse needs the change of state; in Edit or Insert the values join what is already
    // being typed.
    if (n.State() == DataSetState::Browse)
        n.Edit();
    n.FieldByName("TOTAL_PRODUTOS").SetAsFloat(t.totalProdutos);
    n.FieldByName("VALOR_IPI").SetAsFloat(t.valorIpi);
    n.FieldByName("VALOR_TOTAL").SetAsFloat(t.valorTotal);
    // Written also when 0, so a removed discount leaves no old value.
    n.FieldByName("DESCONTO_VALOR").SetAsFloat(t.desconto);
    // Gross and net weight receive the same figure, the weight computed from the items.
    n.FieldByName("PESO_BRUTO").SetAsFloat(t.peso);
    n.FieldByName("PESO_LIQUIDO").SetAsFloat(t.peso);
    n.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(t.volumes);
    n.FieldByName("VALOR_ICMS_ST").SetAsFloat(t.icmsSt);
}

// ---- Tax summary ----

void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocesso)
{
    // Makes the tax summary again and shows it. With NF-e this always happens. Otherwise an
    // existing summary is remade without asking, while an empty one is left alone for argument 0
    // and made only after a yes for argument 1.
    Query &n = Nota();
    // The statement knows the note by its key alone, so items and header must be stored before the
    // call. The transaction belongs to this one step.
    const auto gera = [&] {
        Transaction tx(*n.GetDatabase());
        Q_Gera_Tributacao->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        Q_Gera_Tributacao->ExecSQL();
        tx.Commit();
    };
    if (utiliza_nfe == 1) {
        gera();
    } else {
        // Read again before the test, because the rows on screen may be older than those stored.
        ReabreDetalhe(*Q_Tributacao);
        // An empty summary is made only on the user's word.
        if (!Q_Tributacao->IsEmpty() ||
            (reprocesso == 1 && MessageDlg(tr("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"),
                                           MsgDlgType::mtConfirmation, mbYesNo) == mrYes))
            gera();
    }
    // Done even when nothing was generated, so the grid shows the database's state in each case.
    ReabreDetalhe(*Q_Tributacao);
}

// ---- Titles ----

void TF_Nota_Avulsa_Detalhe::ListaTitulos(qint64 chave, const QString &filtro,
                                          const std::function<void(TF_Titulo_Receber_Novo &)> &acao)
{
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(this);
    // Frees the list on every way out, including an exception raised by `acao`, which would
    // otherwise leave the hidden form alive under the editor.
    struct Libera {
        TF_Titulo_Receber_Novo *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->avulsa = true;
    lista->vSeqNotaSaida = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger();
    // The filter letter goes to all three filter arguments. Adding passes key -1 with "N";
    // changing passes the title's key with "S".
    lista->AbreTitulos(chave, Lista().EmpresaSelecionada(), filtro, filtro, filtro);
    Query &titulos = *lista->Q_Titulo_Receber;
    // The list's own defaults first, then the note's.
    titulos.AfterInsert = [proprio = titulos.AfterInsert, this](Query &q) {
        // `proprio` is a copy of the handler taken before the new one is assigned, so calling it
        // does not come back here. It may be empty, hence the test.
        if (proprio)
            proprio(q);
        PreencheTituloNovo(q);
    };
    acao(*lista);
}

// Fills a new title from the note. The company is the one chosen in the list, while customer and
// index come from the header, which is why the header is saved before titles are added.
void TF_Nota_Avulsa_Detalhe::PreencheTituloNovo(Query &t)
{
    Query &n = Nota();
    t.FieldByName("CODIGO_EMPRESA").SetValue(Lista().EmpresaSelecionada());
    t.FieldByName("CODIGO_CLIENTE").SetValue(n.FieldByName("CODIGO_CLIENTE").Value());
    t.FieldByName("ORIGEM").SetAsString(QStringLiteral("F"));
    t.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    t.FieldByName("CODIGO_ESPECIE").SetAsString(QStringLiteral("DUP"));
    t.FieldByName("CODIGO_INDICE").SetValue(n.FieldByName("CODIGO_INDICE").Value());
}

void TF_Nota_Avulsa_Detalhe::B_AdicionaTituloClick()
{
    // Precedes the category test on purpose of order: the title needs the note's key stored. The
    // save happens even if the title is then refused.
    GravaMantendoEdicao();
    if (vObrigatorioTituloReceber == 2) {
        MessageDlg(tr("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de "
                      "Título a Receber! Verifique!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // No existing title has to be loaded to add one, so the key is -1, and the list's own button
    // starts the insert. The note's defaults come in through PreencheTituloNovo.
    ListaTitulos(-1, QStringLiteral("N"), [](TF_Titulo_Receber_Novo &l) { l.B_Novo->Click(); });
    ReabreDetalhe(*Q_Titulo_Receber);
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::B_ModificaTituloClick()
{
    if (Q_Titulo_Receber->Active() && !Q_Titulo_Receber->IsEmpty()) {
        // The key is read before the list opens, since Q_Titulo_Receber is reopened afterwards and
        // may then stand on another row.
        ListaTitulos(Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), QStringLiteral("S"),
                     [](TF_Titulo_Receber_Novo &l) { l.B_Altera->Click(); });
        ReabreDetalhe(*Q_Titulo_Receber);
    }
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::B_ExcluiTituloClick()
{
    Query &t = *Q_Titulo_Receber;
    if (!t.Active() || t.IsEmpty())
        return;
    // A received title stays, as the receivables keep it.
    if (!t.FieldByName("DATA_BAIXA").IsNull() || t.FieldByName("VALOR_RECEBIDO").AsFloat() != 0) {
        MessageDlg(tr("Operação não permitida! O Título já foi baixado."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const QVariantMap titulo{{"T", t.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}};
    Database &db = *Nota().GetDatabase();
    {
        // The link to the note goes first because it refers to the title. One transaction covers
        // both deletes, so a title cannot remain without its link.
        Transaction tx(db);
        notes_out::Executa(db, "DELETE /*PRG# 4488*/ FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                           titulo);
        notes_out::Executa(db, "DELETE /*PRG# 4488*/ FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", titulo);
        tx.Commit();
    }
    // Besides refreshing the grid, this releases the customer field when the last title is gone,
    // through TitulosAbertos.
    ReabreDetalhe(t);
    Total_Titulo();
}

// Compares the sum of the stored titles with the note's total and warns about a difference. It is
// only a notice: nothing is corrected or refused.
void TF_Nota_Avulsa_Detalhe::Total_Titulo()
{
    if (vObrigatorioTituloReceber == 2)
        return;
    ReabreDetalhe(*Q_Titulo_Receber);
    const double soma = SelectValue("SELECT COALESCE(SUM(T.VALOR), 0) FROM ORVIK_FIN.TITULO_RECEBER T\n"
                                    "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                                    "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                                    " WHERE R.SEQUENCIAL_NOTA_SAIDA = :N",
                                    {{"N", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
                            .toDouble();
    // The two-decimal texts are compared, as the user reads them.
    const QString formato = QStringLiteral("##,###,###,##0.00");
    // With the texts, 100.004 and 100.00 both read 100.00 and agree, whereas 100.01 against 100.00
    // brings the warning. Comparing the doubles would also report differences too small to see.
    const QString titulos = FormatFloat(formato, soma);
    const QString total = FormatFloat(formato, Nota().FieldByName("VALOR_TOTAL").AsFloat());
    if (titulos != total)
        MessageDlg(tr("AVISO: O valor total das duplicatas ( ") + titulos + tr(" ) não confere com o total da nota ( ") +
                       total + QStringLiteral(" ) !"),
                   MsgDlgType::mtInformation, mbOK);
}

void TF_Nota_Avulsa_Detalhe::TributacaoClick(int operacao)
{
    // 0 adds, 1 changes and any other number deletes. Only adding saves the header first; the
    // other two need a current row and do nothing on an empty summary.
    if (operacao == 0) {
        GravaMantendoEdicao();
        F_Tributacao->NovoRegistro(*Q_Tributacao);
    } else if (Q_Tributacao->Active() && !Q_Tributacao->IsEmpty()) {
        if (operacao == 1)
            F_Tributacao->AlteraRegistro(*Q_Tributacao);
        else
            F_Tributacao->ExcluiRegistro(*Q_Tributacao);
    }
}

void TF_Nota_Avulsa_Detalhe::B_ReprocessarClick()
{
    // The regeneration works on the stored note, so changes still being typed have to be saved to
    // count.
    GravaMantendoEdicao();
    GerarTributacaoNota(1);
}

QString TF_Nota_Avulsa_Detalhe::UfEmpresa() const
{
    return SelectValue("SELECT UF FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                       {{"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
        .toString()
        .trimmed();
}

// The state comes from a query, which is reopened each time so that a change of customer is taken
// into account; that is why the method cannot be const.
QString TF_Nota_Avulsa_Detalhe::UfNota()
{
    ReabreDetalhe(*Q_UF);
    return Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR").AsString().trimmed();
}

// Returns the reason for refusing a nature of operation, or an empty text when it fits. `nome` is
// filled only on acceptance and may be null when the caller has no use for it.
QString TF_Nota_Avulsa_Detalhe::NaturezaOperacaoRecusada(const QVariant &codigo, QString *nome)
{
    const QString ufNota = UfNota();
    bool numero = false;
    // A decimal comma is accepted: "6,101" becomes 6.101. Text that is not a number is reported as
    // nonexistent without a query.
    const double cfop = codigo.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    const QVariantMap n = numero ? SelectRow("SELECT TIPO_NATUREZA, UPPER(NOME) AS NOME FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                                             " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
                                             "   AND OPERACAO      = 'S' ",
                                             {{"CODIGO_NATUREZA_OPERACAO", cfop}})
                                 : QVariantMap();
    if (n.isEmpty())
        return tr("Natureza de Operação inexistente !");
    const QString tipo = n.value("TIPO_NATUREZA").toString().trimmed(), ufEmpresa = UfEmpresa();
    // The kind must match the route. Company and note both in SP need "DE"; a note to "EX" needs
    // "EI"; SP to MG needs "FE". The last test leaves out "EX", which the second has already
    // settled.
    if (ufEmpresa == ufNota && tipo != QLatin1String("DE"))
        return tr("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (ufNota == QLatin1String("EX") && tipo != QLatin1String("EI"))
        return tr("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    if (ufEmpresa != ufNota && tipo != QLatin1String("FE") && ufNota != QLatin1String("EX"))
        return tr("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    if (nome)
        *nome = n.value("NOME").toString();
    return {};
}

// Last check before a tax row typed by hand is posted. A refusal aborts the post, so the row stays
// open in its dialog for correction; the display texts are filled on the way.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoBeforePost(Query &q)
{
    const auto recusa = [this](const QString &mensagem, QWidget *campo) {
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        // The field belongs to the dialog, so the focus moves only if it is on screen.
        if (campo && campo->isVisible())
            campo->setFocus();
        Abort();
    };
    QString nome;
    const QString natureza = NaturezaOperacaoRecusada(q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value(), &nome);
    if (!natureza.isEmpty())
        recusa(natureza, F_Tributacao->DBEdit_CODIGO_NATUREZA_OPERACAO);
    q.FieldByName("NOME_NATUREZA_OPERACAO").SetAsString(nome);
    q.FieldByName("CODIGO_NOME_NATUREZA_OPERACAO").SetAsString(q.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() +
                                                                QStringLiteral(" - ") + nome);
    // A code outside 1-5 has no description.
    static const char *const descricoes[] = {"", "Tributado", "Isentas", "Outras", "", "Substituicao"};
    // The range is tested before the table is read, as the code can be any number: 5 gives
    // "Substituicao", 4 an empty text, and 0 or 9 does not touch the table.
    const int tributacao = q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger();
    q.FieldByName("DESCRICAO_TIPO_TRIBUTACAO")
        .SetAsString(tributacao >= 1 && tributacao <= 5 ? QLatin1String(descricoes[tributacao]) : QString());
    // The tax type has to be linked to the country of the note's company and be marked for
    // outgoing notes. Either one missing makes the type invalid.
    const bool doPais = SelectValue("SELECT 1 FROM ORVIK_FIS.PAIS_TIPO_IMPOSTO P\n"
                                    "  JOIN ORVIK_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = P.CODIGO_TIPO_IMPOSTO\n"
                                    "  JOIN ORVIK_FIS.EMPRESA E ON E.ID_PAIS = P.ID_PAIS\n"
                                    " WHERE E.CODIGO_EMPRESA = :EMPRESA AND P.CODIGO_TIPO_IMPOSTO = :TIPO AND T.SAIDA = 1",
                                    {{"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()},
                                     {"TIPO", q.FieldByName("CODIGO_TIPO_IMPOSTO").Value()}})
                            .isValid();
    if (!doPais)
        recusa(tr("Tipo imposto inválido !"), F_Tributacao->DBEdit_CODIGO_TIPO_IMPOSTO);
    // A type can be valid for the country and still be refused here: those the system generates
    // itself may not be typed, or the summary would hold them twice.
    if (TF_Nota_Avulsa_Detalhe_Tributacao::TipoImpostoGerado(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger()))
        recusa(tr("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"),
               F_Tributacao->DBEdit_CODIGO_TIPO_IMPOSTO);
}

// ---- Containers ----

void TF_Nota_Avulsa_Detalhe::ContainerClick(int operacao)
{
    // The header is saved before any of the three operations, since the container row carries the
    // note's key.
    if (EmEdicao())
        GravaMantendoEdicao();
    if (operacao == 0) {
        F_Container->NovoRegistro(*Q_Container);
    } else if (Q_Container->Active() && !Q_Container->IsEmpty()) {
        if (operacao == 1)
            F_Container->AlteraRegistro(*Q_Container);
        else
            F_Container->ExcluiRegistro(*Q_Container);
    }
    // After an insert or a delete the rows are read again. A change leaves the query as it is, so
    // the cursor stays on the altered container.
    if (operacao != 1)
        ReabreDetalhe(*Q_Container);
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerBeforePost(Query &q)
{
    // The order of the list is the order of the messages: the first empty field stops the post,
    // and the next is reported on the following try. The texts are only marked for translation
    // here and translated when shown.
    const std::pair<const char *, const char *> obrigatorios[] = {
        {"NUMERO_OS", QT_TR_NOOP("O Número OS deve ser informado!")},
        {"NUMERO_CONTAINER", QT_TR_NOOP("O Número Container deve ser informado!")},
        {"TIPO_CONTAINER", QT_TR_NOOP("O Tipo Container deve ser informado!")}};
    for (const auto &[campo, mensagem] : obrigatorios)
        if (Vazio(q.FieldByName(QLatin1String(campo)))) {
            MessageDlg(tr(mensagem), MsgDlgType::mtInformation, mbOK);
            Abort();
        }
}

// ---- Referenced documents ----

void TF_Nota_Avulsa_Detalhe::B_AdicionaDocumentoClick()
{
    // The chosen documents are stored against the note's key, so the note has to exist first.
    if (EmEdicao())
        GravaMantendoEdicao();
    auto *escolha = CreateForm<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(this);
    struct Libera {
        TF_Nota_Avulsa_Detalhe_Documentos_Referenciados *f;
        ~Libera() { f->Free(); }
    } libera{escolha};
    // Must be given before the dialog is shown, as it tells the dialog which note to work for.
    escolha->vSeqeuncialNotaSaida = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    escolha->ShowModal();
    // Reopened whatever the dialog's outcome, since its result is not examined here.
    ReabreDetalhe(*Q_NotaSaidaDocumentos);
}

void TF_Nota_Avulsa_Detalhe::B_ExcluiDocumentoClick()
{
    Query &d = *Q_NotaSaidaDocumentos;
    // The question stands last in the condition, so it is not asked when there is no row to
    // delete.
    if (!d.Active() || d.IsEmpty() ||
        MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Database &db = *Nota().GetDatabase();
    Transaction tx(db);
    notes_out::Executa(db, "DELETE FROM ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :ID",
                       {{"ID", d.FieldByName("ID_NOTA_SAIDA_DOCUMENTOS").Value()}});
    tx.Commit();
    ReabreDetalhe(d);
}

// ---- Header lookups ----

void TF_Nota_Avulsa_Detalhe::Escolhido(const QVariant &valor, const char *campo, TDBEdit *edit,
                                       const std::function<void()> &saida)
{
    // Null means the lookup was left without a choice; the field then keeps its value and no exit
    // rule runs.
    if (valor.isNull())
        return;
    Query &n = Nota();
    // A choice in a note that is only being viewed puts it into editing, as long as there is a
    // note.
    if (!EmEdicao() && !n.IsEmpty())
        n.Edit();
    n.FieldByName(QLatin1String(campo)).SetValue(valor);
    if (edit)
        edit->setFocus();
    // The focus stays in the field, so its own exit has not run. Calling the rule here fills the
    // description and checks the code at once; if the rule refuses, its exception leaves through
    // this call.
    if (saida)
        saida();
}

// Gives each lookup button its statement and its target, then sets when F3 may press it. Each
// button focuses its field, opens the search and passes the result to Escolhido with the field's
// exit rule.
void TF_Nota_Avulsa_Detalhe::LigaPesquisas()
{
    // A function and not a value, so the company is read at the moment of the click; at wiring
    // time no note is open yet.
    const auto empresa = [this] { return Nota().FieldByName("CODIGO_EMPRESA").Value(); };
    // The oldest lookup: statement, result column, word search.
    const auto pesquisa = [](const QString &sql, int resultado, bool palavra, const QVariantMap &params = {}) {
        // The result column counts from 1 in the order of the SELECT list: 2 in the index lookup
        // is CODIGO_INDICE. The word search goes with statements that contain :WordSearch, and
        // both settings are written each time because the dialog is shared.
        F_PesquisaGlobal->ResultField = resultado;
        F_PesquisaGlobal->WordSearch = palavra;
        return F_PesquisaGlobal->Open(sql, params);
    };
    // `pesquisa` and `empresa` are captured by copy, as these locals are gone long before the
    // button is clicked. The same holds for the lookups that follow.
    B_Indice->OnClick = [=, this](QObject *) {
        DBEdit_CODIGO_INDICE->setFocus();
        Escolhido(pesquisa("SELECT DESCRICAO AS \"Descrição\", CODIGO_INDICE AS \"Código\" FROM ORVIK_FIN.indice ORDER BY 1",
                           2, false),
                  "CODIGO_INDICE", DBEdit_CODIGO_INDICE, [this] { DBEdit_CODIGO_INDICE->OnExit(DBEdit_CODIGO_INDICE); });
    };
    B_CondicaoPagamento->OnClick = [=, this](QObject *) {
        DBEdit_CODIGO_CONDICAO_PAGAMENTO->setFocus();
        Escolhido(pesquisa("SELECT DESCRICAO AS \"Descrição\", CODIGO_CONDICAO_PAGAMENTO AS \"Código\"\n"
                           "  FROM ORVIK_VEN.Condicao_Pagamento ORDER BY 1",
                           2, false),
                  "CODIGO_CONDICAO_PAGAMENTO", DBEdit_CODIGO_CONDICAO_PAGAMENTO,
                  [this] { DBEdit_CODIGO_CONDICAO_PAGAMENTO->OnExit(DBEdit_CODIGO_CONDICAO_PAGAMENTO); });
    };
    B_EspecieCobranca->OnClick = [=, this](QObject *) {
        DBEdit_ID_ESPECIE_COBRANCA->setFocus();
        Escolhido(pesquisa("SELECT DESCRICAO AS \"Descrição\", ID_ESPECIE_COBRANCA AS \"Código\",\n"
                           "       CASE TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'\n"
                           "                 WHEN 'AV' THEN 'À Vista' END AS \"Tipo\"\n"
                           "  FROM ORVIK_FIN.Especie_Cobranca WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1",
                           2, true),
                  "ID_ESPECIE_COBRANCA", DBEdit_ID_ESPECIE_COBRANCA,
                  [this] { DBEdit_ID_ESPECIE_COBRANCA->OnExit(DBEdit_ID_ESPECIE_COBRANCA); });
    };
    B_Transportadora->OnClick = [=, this](QObject *) {
        DBEdit_SEQUENCIAL_TRANSPORTADORA->setFocus();
        Escolhido(pesquisa("SELECT T.RAZAO_SOCIAL AS \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA AS \"Código\"\n"
                           "  FROM ORVIK_VEN.TRANSPORTADORA T\n"
                           " WHERE EXISTS (SELECT 1 FROM orvik_ven.v_entidade E WHERE E.ID_ENTIDADE = T.ID_ENTIDADE)\n"
                           "   AND UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 1",
                           2, true),
                  "SEQUENCIAL_TRANSPORTADORA", DBEdit_SEQUENCIAL_TRANSPORTADORA, [this] { TransportadoraExit(); });
    };
    // Here the code is the first column, so the result column is 1, while the sorting goes by the
    // description in column 2.
    B_Porto->OnClick = [=, this](QObject *) {
        DBEdit_SEQUENCIAL_PORTO->setFocus();
        Escolhido(pesquisa("SELECT SEQUENCIAL_PORTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_VEN.porto\n"
                           " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2",
                           1, true),
                  "SEQUENCIAL_PORTO", DBEdit_SEQUENCIAL_PORTO, [this] { DBEdit_SEQUENCIAL_PORTO->OnExit(DBEdit_SEQUENCIAL_PORTO); });
    };
    // The customer's code is bound when the button is clicked. Without a customer the comparison
    // with NULL finds nothing, so the list comes up empty.
    B_Propriedade->OnClick = [=, this](QObject *) {
        DBEdit13->setFocus();
        Escolhido(pesquisa("SELECT P.ID_PROPRIEDADE_RURAL AS \"Código\", P.INSCRICAO_PRODUTOR AS \"Inscrição\",\n"
                           "       P.DESCRICAO AS \"Nome\", P.ENDERECO AS \"Endereço\"\n"
                           "  FROM orvik_ven.v_propriedade_rural P\n"
                           "  JOIN ORVIK_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE\n"
                           " WHERE C.CODIGO_CLIENTE = :CLIENTE AND UPPER(P.DESCRICAO) LIKE :WordSearch ORDER BY 3",
                           1, true, {{"CLIENTE", Nota().FieldByName("CODIGO_CLIENTE").Value()}}),
                  "ID_PROPRIEDADE_RURAL", DBEdit13, [this] { PropriedadeExit(); });
    };
    // This list shows only orders that have a romaneio, while PedidoExit also accepts a typed
    // number of an order without one. Both leave out situations F, C and R.
    B_Pedido->OnClick = [=, this](QObject *) {
        DBEdit_NUMERO_PEDIDO->setFocus();
        Escolhido(pesquisa("SELECT DATA_EMISSAO AS \"Data Emissão\", NUMERO_PEDIDO AS \"Número\", SEQUENCIAL_ROMANEIO AS \"Romaneio\"\n"
                           "  FROM ORVIK_VEN.Pedido WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO IS NOT NULL\n"
                           "   AND COALESCE(SITUACAO, ' ') NOT IN ('F', 'C', 'R')\n"
                           " ORDER BY DATA_EMISSAO DESC, NUMERO_PEDIDO DESC",
                           2, false, {{"EMPRESA", empresa()}}),
                  "NUMERO_PEDIDO", DBEdit_NUMERO_PEDIDO, [this] { PedidoExit(); });
    };
    B_Pesagem->OnClick = [=, this](QObject *) {
        DBEdit_ID_PESAGEM->setFocus();
        // If the field already had the focus, its enter event does not fire again. Noting the
        // present weighing by hand makes sure PesagemExit recognises the chosen one as new.
        PesagemEnter();
        Escolhido(pesquisa("SELECT PLACA AS \"Placa\", UF_PLACA AS \"UF\", ID_PESAGEM AS \"Pesagem\", DATA_CRIACAO AS \"Data\",\n"
                           "       OBSERVACAO AS \"Observação\"\n"
                           "  FROM orvik_pec.pesagem WHERE CODIGO_EMPRESA = :EMPRESA AND PESO_BRUTO > 0 AND COALESCE(CANCELADO, 0) = 0\n"
                           " ORDER BY DATA_CRIACAO DESC, ID_PESAGEM",
                           3, false, {{"EMPRESA", empresa()}}),
                  "ID_PESAGEM", DBEdit_ID_PESAGEM, [this] { PesagemExit(); });
    };
    B_Categoria->OnClick = [=, this](QObject *) {
        DBEdit17->setFocus();
        // Needed for the same reason as with the weighing: the exit compares with the category
        // held before the search. The list offers a category limited by company only to the
        // companies linked to it, and one without the limit to all.
        DBEdit17Enter();
        Escolhido(pesquisa("SELECT C.DESCRICAO AS \"Descrição\", C.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Número\"\n"
                           "  FROM ORVIK_VEN.Categoria_Pedido C\n"
                           " WHERE C.PERMITE_NOTA_AVULSA = 1 AND C.ATIVA = 1\n"
                           "   AND ((C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido_empresa E\n"
                           "          WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND E.CODIGO_EMPRESA = :EMPRESA))\n"
                           "        OR COALESCE(C.PERMISSAO_EMPRESA, 0) = 0)\n"
                           " ORDER BY 1",
                           2, false, {{"EMPRESA", empresa()}}),
                  "SEQUENCIAL_CATEGORIA_PEDIDO", DBEdit17, [this] { DBEdit17Exit(); });
    };
    // The second lookup with its preset column and operator (1 "Contendo", 2 "Iniciado").
    B_Cliente->OnClick = [this](QObject *) {
        // The three numbers say: return column 2, the code, and start the search in column 1, the
        // name, with "Contendo".
        DBEdit_CODIGO_CLIENTE->setFocus();
        Escolhido(F_PesquisaGlobal2->Open("SELECT C.RAZAO_SOCIAL AS \"Razão Social\", C.CODIGO_CLIENTE AS \"Código\", C.CGC AS \"CNPJ\"\n"
                                          "  FROM ORVIK_FIN.Cliente C\n"
                                          " WHERE EXISTS (SELECT 1 FROM orvik_ven.v_entidade E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)\n"
                                          " ORDER BY 1",
                                          2, 1, 1, pgWordSearch),
                  "CODIGO_CLIENTE", DBEdit_CODIGO_CLIENTE, [this] { ClienteExit(); });
    };
    B_Atividade->OnClick = [this](QObject *) {
        DBEdit_CODIGO_ATIVIDADE_SERVICO->setFocus();
        const QVariant v = F_PesquisaGlobal2->Open("SELECT CODIGO_ATIVIDADE AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                                   "  FROM ORVIK_MAT.CODIGO_ATIVIDADE ORDER BY 1",
                                                   1, 1, 1, pgWordSearch);
        // The code is stored as text in the note. A null result is passed on as it is, because
        // turned into a text it could pass for an empty choice and wipe the field.
        Escolhido(v.isNull() ? v : QVariant(v.toString()), "CODIGO_ATIVIDADE_SERVICO", DBEdit_CODIGO_ATIVIDADE_SERVICO,
                  [this] { AtividadeExit(); });
    };
    B_PDV->OnClick = [=, this](QObject *) {
        DBEdit26->setFocus();
        Escolhido(F_PesquisaGlobal2->Open("SELECT CODIGO_PDV AS \"Código\", NOME_PDV AS \"Nome\", MODELO AS \"Modelo\",\n"
                                          "       NUMERO_SERIE AS \"Numero de Série\"\n"
                                          "  FROM ORVIK_FIN.PDV WHERE CODIGO_EMPRESA = :EMPRESA ORDER BY 1",
                                          1, 2, 1, pgWordSearch, {{"EMPRESA", empresa()}}),
                  "CODIGO_PDV", DBEdit26, [this] { PdvExit(); });
    };
    B_NotaReferencia->OnClick = [this](QObject *) { PesquisaNotaReferencia(); };
    B_Cupom->OnClick = [this](QObject *) { PesquisaCupons(); };
    DBEdit25->OnExit = [this](QObject *) { CupomExit(); };
    DBEdit25->OnKeyDown = [this](QObject *, int &tecla, Qt::KeyboardModifiers) { CupomKeyPress(tecla); };
    DBEdit_DESPESAS_ACESSORIAS->OnExit = [this](QObject *) { DespesasAcessoriasExit(); };

    // F3 by the field's rule where it is not "the button enabled and shown".
    const auto edicao = [this] { return EmEdicao(); };
    // Builds a rule for a given button. The rule is evaluated at the key press, so it follows the
    // button's state at that moment.
    const auto edicaoEBotao = [this](SpeedButton *b) { return [this, b] { return EmEdicao() && b->isEnabled(); }; };
    new TeclaPesquisa(DBEdit_CODIGO_CONDICAO_PAGAMENTO, B_CondicaoPagamento, edicao);
    new TeclaPesquisa(DBEdit_ID_ESPECIE_COBRANCA, B_EspecieCobranca, edicao);
    new TeclaPesquisa(DBEdit_SEQUENCIAL_TRANSPORTADORA, B_Transportadora, edicaoEBotao(B_Transportadora));
    new TeclaPesquisa(DBEdit_CODIGO_CLIENTE, B_Cliente, edicaoEBotao(B_Cliente));
    new TeclaPesquisa(DBEdit17, B_Categoria, edicaoEBotao(B_Categoria));
    new TeclaPesquisa(DBEdtNotaRef, B_NotaReferencia, edicaoEBotao(B_NotaReferencia));
    // With a rule that is always true, F3 works even on a note that is not in editing; Escolhido
    // opens the editing if something is chosen.
    new TeclaPesquisa(DBEdit_NUMERO_PEDIDO, B_Pedido, [] { return true; });
    new TeclaPesquisa(DBEdit_ID_PESAGEM, B_Pesagem, [] { return true; });
    // isVisibleTo asks whether the button would show inside this form, so the answer does not
    // depend on the form itself being on screen.
    new TeclaPesquisa(DBEdit26, B_PDV, [this] { return B_PDV->isVisibleTo(this); });
    new TeclaPesquisa(DBEdit25, B_Cupom, [] { return true; });
}

// Copies a note's identity into the reference fields by its NF-e key; the note search and the
// coupon search both end here. When the key finds nothing it returns false and leaves the header
// and its state unchanged.
bool TF_Nota_Avulsa_Detalhe::CopiaNotaReferenciada(const QVariant &idNota)
{
    const QVariantMap r = SelectRow("SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO FROM ORVIK_MAT.NOTA_SAIDA\n"
                                    " WHERE ID_NOTA_FISCAL = :ID ORDER BY SEQUENCIAL_NOTA_SAIDA LIMIT 1",
                                    {{"ID", idNota}});
    if (r.isEmpty())
        return false;
    Query &n = Nota();
    // Only now is the editing opened, after the note has been found, so a failed search does not
    // put a viewed note into Edit.
    if (!EmEdicao())
        n.Edit();
    n.FieldByName("ESPECIE_REFERENCIADA").SetValue(r.value("ESPECIE"));
    n.FieldByName("SERIE_REFERENCIADA").SetValue(r.value("SERIE"));
    n.FieldByName("NUMERO_NOTA_REFERENCIADA").SetValue(r.value("NOTA_SAIDA"));
    n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").SetValue(r.value("ID_NOTA_FISCAL"));
    n.FieldByName("DATA_EMISSAO_REFERENCIADA").SetValue(r.value("DATA_EMISSAO"));
    return true;
}

void TF_Nota_Avulsa_Detalhe::PesquisaNotaReferencia()
{
    Query &n = Nota();
    DBEdtNotaRef->setFocus();
    // The customer's CNPJ reaches the statement through the scratch list, key 0.
    LimpaClausulaIn(0);
    // The list was emptied just before, so the customer of an earlier search cannot mix with this
    // one. The statement finds notes whose customer has this CNPJ as its own or as its head
    // office's, or whose supplier has it.
    InsereClausulaIn(0, SelectValue("SELECT CGC FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                                    {{"C", n.FieldByName("CODIGO_CLIENTE").Value()}}));
    // An empty series lifts the series filter in the statement, so notes of all series are
    // offered.
    const QString serie = n.FieldByName("SERIE_REFERENCIADA").AsString().trimmed();
    QVariant escolhida;
    {
        // Lives only for this block: the dialog has its old size back before the message below can
        // appear.
        const TamanhoPesquisa tamanho(F_PesquisaGlobal2, F_PesquisaGlobal2->Word_Search, QSize(693, 513), 439);
        // Returns column 8, the note's identity, and starts with column 3, the number, using
        // "Iniciado".
        escolhida = F_PesquisaGlobal2->Open(
            "SELECT /*PRG#4331*/ N.ESPECIE AS \"Espécie\", N.SERIE AS \"Série\", N.NOTA_SAIDA AS \"Nota Saída\",\n"
            "       N.DATA_SAIDA AS \"Data Saída\", N.DATA_EMISSAO AS \"Data Emissão\", N.VALOR_TOTAL AS \"Valor Total\",\n"
            "       N.CODIGO_EMPRESA AS \"Codigo Empresa\", N.ID_NOTA_FISCAL AS \"Id Nota\"\n"
            "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
            "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
            "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
            " WHERE N.CODIGO_EMPRESA = PKG_ORVIK.GET_EMPRESA()\n"
            "   AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R') AND N.ID_NOTA_FISCAL IS NOT NULL\n"
            "   AND (COALESCE(CAST(:SERIE AS varchar), '') = '' OR N.SERIE = :SERIE)\n"
            "   AND EXISTS (SELECT 1 FROM ORVIK.CLAUSULA_IN K WHERE K.CHAVE = 0\n"
            "                 AND K.CARACTER IN (C.CGC, C.CGC_MATRIZ, F.CGC))\n"
            " ORDER BY N.SERIE",
            8, 3, 2, pgWordSearch, {{"SERIE", serie}});
    }
    if (escolhida.isNull())
        return;
    if (!CopiaNotaReferenciada(escolhida)) {
        MessageDlg(tr("Erro ao buscar dados da nota"), MsgDlgType::mtError, mbOK);
        DBEdtNotaRef->setFocus();
    }
}

// Searches the coupons of one PDV on one day, so both have to be filled in first. The earlier
// coupon number is cleared at the start and stays empty if the search is left without a choice.
void TF_Nota_Avulsa_Detalhe::PesquisaCupons()
{
    Query &n = Nota();
    DBEdit25->setFocus();
    if (!EmEdicao())
        n.Edit();
    n.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
    const QString pdv = n.FieldByName("CODIGO_PDV").AsString().trimmed();
    // A code of "0" counts as no PDV, just like an empty one.
    if (pdv.isEmpty() || pdv == QLatin1String("0")) {
        MessageBox(tr("Informe o PDV para realizar a pesquisa dos cupons!"), windowTitle(), MB_ICONINFORMATION);
        return;
    }
    if (n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
        MessageBox(tr("Informe a data de emissão realizar a pesquisa dos cupons!"), windowTitle(), MB_ICONINFORMATION);
        return;
    }
    QVariant escolhida;
    {
        // Only the position changes here, so unlike in the note search there is no size to
        // restore.
        const QSize antes = F_PesquisaGlobal2->size();
        if (const QScreen *tela = QApplication::primaryScreen())
            F_PesquisaGlobal2->move(tela->availableGeometry().center() - QPoint(antes.width() / 2, antes.height() / 2));
        // Column 6 of this statement is the note's identity. CupomExit takes the same column as
        // Fields(5), since fields count from 0. Number and identity go as 0, as no particular
        // coupon is being asked for.
        escolhida = F_PesquisaGlobal2->Open(notes_out::avulsa::SqlCupons(), 6, 3, 2, pgWordSearch,
                                            {{"PDV", n.FieldByName("SEQUENCIAL_PDV").Value()},
                                             {"DATA", n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value()},
                                             {"NUMERO", 0},
                                             {"ID_NOTA", 0}});
    }
    if (escolhida.isNull() || !CopiaNotaReferenciada(escolhida))
        return;
    // The coupon's number is that of the note just copied, so the two cannot differ.
    n.FieldByName("NUMERO_CUPOM_FISCAL").SetAsString(n.FieldByName("NUMERO_NOTA_REFERENCIADA").AsString());
}

// Looks up a coupon number typed by hand. Without editing, or with an empty or zero number, there
// is nothing to check; PDV and date are required as in the search.
void TF_Nota_Avulsa_Detalhe::CupomExit()
{
    Query &n = Nota();
    const QString numero = n.FieldByName("NUMERO_CUPOM_FISCAL").AsString().trimmed();
    if (!EmEdicao() || numero.isEmpty() || numero == QLatin1String("0"))
        return;
    const QString pdv = n.FieldByName("CODIGO_PDV").AsString().trimmed();
    if (pdv.isEmpty() || pdv == QLatin1String("0")) {
        MessageBox(tr("Informe o PDV para realizar a pesquisa do cupom!"), windowTitle(), MB_ICONINFORMATION);
        return;
    }
    if (n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
        MessageBox(tr("Informe a data de emissão realizar a pesquisa do cupom!"), windowTitle(), MB_ICONINFORMATION);
        return;
    }
    Query q;
    q.SetDatabase(n.GetDatabase());
    q.SQL.SetText(notes_out::avulsa::SqlCupons());
    q.ParamByName("PDV").SetValue(n.FieldByName("SEQUENCIAL_PDV").Value());
    q.ParamByName("DATA").SetValue(n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value());
    q.ParamByName("NUMERO").SetValue(numero.toLongLong());
    // If a coupon was picked before, its identity goes along with the number; without one 0 is
    // sent. Typing a digit in the field clears that identity, so a new number is searched on its
    // own.
    q.ParamByName("ID_NOTA").SetValue(Vazio(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA")) ? QVariant(0)
                                                                                       : n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Value());
    q.Open();
    // One match is taken without asking. None clears the number and returns to the field. Several
    // clear it too and open the coupon search, where the user has to choose.
    const int cupons = q.RecordCount();
    if (cupons == 0) {
        MessageDlg(tr("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"),
                   MsgDlgType::mtInformation, mbOK);
        n.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
        DBEdit25->setFocus();
    } else if (cupons == 1) {
        CopiaNotaReferenciada(q.Fields(5).Value());
    } else {
        MessageDlg(tr("Foram encontrados ") + QString::number(cupons) + tr(" Cupons Fiscais com o número informado!"),
                   MsgDlgType::mtInformation, mbOK);
        n.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
        B_Cupom->Click();
    }
}

// Reacts to digits only, and only in editing; Qt gives the same key codes for the digits of the
// main row and of the keypad. Moving through the field with the arrows keeps the link.
void TF_Nota_Avulsa_Detalhe::CupomKeyPress(int tecla)
{
    // A number typed again is no longer tied to the coupon picked before.
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9 && EmEdicao())
        Nota().FieldByName("ID_NOTA_FISCAL_REFERENCIA").Clear();
}

// The additional expenses enter the note's total, so leaving the field repeats the calculation
// without any item having changed. The totals come last and take the typed amount straight from
// the header field; outside editing nothing is done.
void TF_Nota_Avulsa_Detalhe::DespesasAcessoriasExit()
{
    if (!EmEdicao())
        return;
    RateiaDesconto();
    GerarTributacaoNota(1);
    Calcula_Valores();
}
