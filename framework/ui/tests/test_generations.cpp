// What the base forms of both generations share, as typed tests over a table
// of generations: FormKeyDown on every base (every key with its modifiers;
// with key preview before the focused control and before FormKeyPress, and a
// key set to 0 goes no further), the single-window Enter and Esc rules, and
// the list and record bases (rights, read-only editor, close question, captions).
#include "FormsTestSupport.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"

#include "framework/report/U_Print_Form.h"
#include "framework/report/U_Print_Form5.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_Consult_Form.h"
#include "framework/ui/U_Consult_Form5.h"
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/U_DetailGrid5.h"
#include "framework/ui/U_DetailGrid7.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/ui/U_EntryGrid5.h"
#include "framework/ui/U_Filter.h"
#include "framework/ui/U_Global_Form.h"
#include "framework/ui/U_Global_Form5.h"
#include "framework/ui/U_Global_Form7.h"
#include "framework/ui/U_Single_Form.h"
#include "framework/ui/U_Single_Form5.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <type_traits>

using namespace orvik;
using namespace orvik::testing;

namespace {

bool modifierAlone(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// A control that notes the keys it receives.
class NotingEdit : public QLineEdit {
public:
    NotingEdit(QStringList &log, QWidget *parent) : QLineEdit(parent), m_log(log) {}

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!modifierAlone(e->key()))
            m_log << "control:" + QKeySequence(e->keyCombination()).toString();
        QLineEdit::keyPressEvent(e);
    }

private:
    QStringList &m_log;
};

template <class Base>
class KeyForm : public Base {
public:
    KeyForm()
    {
        Edit = new NotingEdit(log, this);
        Edit->setObjectName("Edit");
        if (this->layout())
            this->layout()->addWidget(Edit);
        if constexpr (std::is_base_of_v<TF_EntryGrid5, Base>)
            this->MainTable->SQL.SetText("SELECT 1 AS id FROM DUAL");   // the list opens it when shown
    }
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override
    {
        Base::FormKeyDown(Sender, Key, Shift);
        if (modifierAlone(Key))
            return;   // Ctrl pressed before F12 comes too; the log keeps the keys of interest
        log << "down:" + QKeySequence(QKeyCombination(Shift, Qt::Key(Key))).toString();
        if (swallow.contains(Key))
            Key = 0;
    }
    void FormKeyPress(QObject *Sender, QChar &Key) override
    {
        log << "press:" + QString(Key);
        Base::FormKeyPress(Sender, Key);
    }
    bool Preview() const { return this->KeyPreview; }

    QStringList log;
    QList<int> swallow;
    NotingEdit *Edit;
};

template <class Base>
class FormKeysTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        database();   // the list and editor bases read the user's rights when shown
    }
};

// The bases of both generations; the plain toolbar windows have no key preview.
using Bases = ::testing::Types<TF_Global_Form5, TF_Single_Form5, TF_Consult_Form5, TF_EntryGrid5, TF_DetailGrid5,
                               TF_Print_Form5, TFilter5, TF_Global_Form, TF_Single_Form, TF_Consult_Form,
                               TF_EntryGrid2, TF_DetailGrid2, TF_Print_Form, TFilter, TCF_Global_Form7,
                               TCF_DetailGrid7>;
TYPED_TEST_SUITE(FormKeysTest, Bases);

TYPED_TEST(FormKeysTest, EveryKeyWithItsModifiersReachesFormKeyDown)
{
    auto *form = CreateForm<KeyForm<TypeParam>>();
    form->resize(500, 300);
    ativa(form);
    form->Edit->setFocus();
    const bool preview = form->Preview();
    form->log.clear();

    QTest::keyClick(form->Edit, Qt::Key_F12, Qt::ControlModifier);
    QTest::keyClick(form->Edit, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(form->Edit, Qt::Key_F5);
    if (preview) {
        EXPECT_EQ(form->log, (QStringList{"down:Ctrl+F12", "control:Ctrl+F12", "down:Ctrl+T", "control:Ctrl+T",
                                          "down:F5", "control:F5"}));
    } else {
        // Without key preview the window hears the keys its control left alone.
        EXPECT_EQ(form->log, (QStringList{"control:Ctrl+F12", "down:Ctrl+F12", "control:Ctrl+T", "down:Ctrl+T",
                                          "control:F5", "down:F5"}));
    }

    // A key set to 0 is swallowed: with key preview neither the control nor FormKeyPress sees it.
    form->log.clear();
    form->swallow = {Qt::Key_F5, Qt::Key_X};
    QTest::keyClick(form->Edit, Qt::Key_F5);
    QTest::keyClicks(form->Edit, "ax");
    if (preview) {
        EXPECT_EQ(form->log, (QStringList{"down:F5", "down:A", "press:a", "control:A", "down:X"}));
        EXPECT_EQ(form->Edit->text(), "a");
    } else {
        EXPECT_EQ(form->log, (QStringList{"control:F5", "down:F5", "control:A", "control:X"}));
        EXPECT_EQ(form->Edit->text(), "ax");
    }
    form->Free();
}

// A window whose data source handlers touch one of its controls. Its children
// go in the order they were made, the label before the query, and the query
// leaving tells its data source; by then the window's own part is gone.
template <class Base>
class TeardownForm : public Base {
public:
    TeardownForm(bool &gone, int &lateCalls)
    {
        Rotulo = new QLabel(this);
        auto *q = new Query(this);
        DS = new DataSource(this, q);
        auto toca = [this, &gone, &lateCalls] {
            if (gone) {   // Rotulo may be freed already
                ++lateCalls;
                return;
            }
            Rotulo->setText("x");
        };
        DS->OnStateChange = [toca](DataSource &) { toca(); };
        DS->OnDataChange = [toca](DataSource &, Field *) { toca(); };
        m_gone = &gone;
    }
    ~TeardownForm() override { *m_gone = true; }

    QLabel *Rotulo;
    DataSource *DS;

private:
    bool *m_gone;
};

template <class Base>
class FormTeardownTest : public ::testing::Test {};
TYPED_TEST_SUITE(FormTeardownTest, Bases);

TYPED_TEST(FormTeardownTest, AQueryLeavingAmongTheChildrenCallsNoHandlerOfTheWindow)
{
    bool gone = false;
    int lateCalls = 0;
    auto *form = CreateForm<TeardownForm<TypeParam>>(gone, lateCalls);
    form->DS->notifyStateChanged();
    EXPECT_EQ(form->Rotulo->text(), "x");   // the handlers work while the window lives
    form->Free();
    EXPECT_TRUE(gone);
    EXPECT_EQ(lateCalls, 0);
}

// The single-window bases: Enter in a memo (a line break in the newer one,
// the next control in the older), Esc clicks whatever B_Sair is bound to.
struct SingleNewer {
    using Form = TF_Single_Form5;
    static constexpr bool memoKeepsEnter = true;
    static constexpr const char *sairHint = "Fechar a tela";
    static constexpr const char *sairItem = "&Sair";
};
struct SingleOlder {
    using Form = TF_Single_Form;
    static constexpr bool memoKeepsEnter = false;
    static constexpr const char *sairHint = "Cerra la pantalla";
    static constexpr const char *sairItem = "&Salir";
};

template <class Generation>
class SingleFormTest : public ::testing::Test {};
using SingleGenerations = ::testing::Types<SingleNewer, SingleOlder>;
TYPED_TEST_SUITE(SingleFormTest, SingleGenerations);

TYPED_TEST(SingleFormTest, EnterInAMemoAndEscClicksBSair)
{
    auto *form = CreateForm<NotaForm<typename TypeParam::Form>>();
    ativa(form);
    EXPECT_EQ(form->windowTitle(), "<Inserir um Título>");
    EXPECT_EQ(form->B_Sair->toolTip(), TypeParam::sairHint);
    EXPECT_EQ(form->Sair1->text(), TypeParam::sairItem);
    form->Memo->setFocus();
    QTest::keyClicks(form->Memo, "a");
    QTest::keyClick(form->Memo, Qt::Key_Return);
    if (TypeParam::memoKeepsEnter) {
        QTest::keyClicks(form->Memo, "b");
        EXPECT_EQ(form->Memo->toPlainText(), "a\nb");
        EXPECT_EQ(QApplication::focusWidget(), form->Memo);
    } else {
        EXPECT_EQ(form->Memo->toPlainText(), "a");
        EXPECT_EQ(QApplication::focusWidget(), form->Edit);
    }
    // Esc follows whatever B_Sair is bound to.
    int clicks = 0;
    form->B_Sair->OnClick = [&](QObject *) { ++clicks; };
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->isVisible());
    form->B_Sair->OnClick = [form](QObject *s) { form->B_SairClick(s); };
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    form->Free();
}


// ---------------------------------------------------------------------------
// The list and record bases of both generations over one small table of banks:
// the rights on the list's buttons and menu, the read-only editor, the close
// question and the captions in three languages. What only one generation has
// stays in test_baseforms (newer) and test_oldforms (older).

const char *const kSqlBancos = "SELECT codigo, nome, obs FROM banco ORDER BY codigo";

// The list of banks: the newer base owns its query, the older one is given the
// derived list's query in FormCreate.
template <class Generation>
class BancoLista : public Generation::Lista {
    using Base = typename Generation::Lista;

public:
    using Editor = BancoEditor<typename Generation::Editor>;

    BancoLista()
    {
        if constexpr (Generation::novo) {
            Q_Banco = this->MainTable;
            UPD_Banco = this->UPD_MainTable;
            DS_Banco = this->DS_MainTable;
        } else {
            Q_Banco = new Query(this);
            Q_Banco->CachedUpdates = true;
            UPD_Banco = new UpdateSql(this);
            Q_Banco->UpdateObject = UPD_Banco;
            UPD_Banco->SetDataSet(Q_Banco);
            DS_Banco = new DataSource(this, Q_Banco);
        }
        Q_Banco->SQL.SetText(kSqlBancos);
        UPD_Banco->InsertSQL.SetText("INSERT INTO banco (codigo, nome, obs) VALUES (:codigo, :nome, :obs)");
        UPD_Banco->ModifySQL.SetText(
            "UPDATE banco SET codigo = :codigo, nome = :nome, obs = :obs WHERE codigo = :OLD_codigo");
        UPD_Banco->DeleteSQL.SetText("DELETE FROM banco WHERE codigo = :OLD_codigo");
        DBGrid1 = new TDBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(DS_Banco);
        DBGrid1->AddColumn("codigo", "Código", 60);
        DBGrid1->AddColumn("nome", "Nome", 200);
        this->layout()->addWidget(DBGrid1);
        this->Grid = DBGrid1;
        this->B_Novo->OnClick = [this](QObject *) { Editor_->NovoRegistro(*this->MainTable); };
        this->B_Altera->OnClick = [this](QObject *) { Editor_->AlteraRegistro(*this->MainTable); };
        this->B_Exclui->OnClick = [this](QObject *) {
            if constexpr (Generation::novo)
                Editor_->ExcluiRegistro(*this->MainTable, true, 0);
            else
                Editor_->ExcluiRegistro(*this->MainTable);
        };
        this->setWindowTitle("Banco");
    }
    void FormCreate(QObject *Sender) override
    {
        Base::FormCreate(Sender);
        this->MainTable = Q_Banco;
        Editor_ = CreateForm<Editor>(this, DS_Banco);
    }

    Query *Q_Banco;
    UpdateSql *UPD_Banco;
    DataSource *DS_Banco;
    TDBGrid *DBGrid1;
    Editor *Editor_ = nullptr;
};

// What differs between the generations, by language where it is a caption
// (Portuguese, Spanish, English).
struct ListaNova {
    using Lista = TF_EntryGrid5;
    using Editor = TF_DetailGrid5;
    static constexpr bool novo = true;
    // B_Altera without the update right: the newer list keeps its caption.
    static constexpr const char *alteraSemDireito[3] = {"&Altera", "&Edita", "&Edit"};
    static constexpr const char *gravaDica[3] = {"Gravar e fechar a tela", "Grabar y cerrar la pantalla",
                                                 "Save and close the screen"};
    static constexpr bool imprimeComRegistros = true;   // B_Print follows whether the list has a record
};
struct ListaAntiga {
    using Lista = TF_EntryGrid2;
    using Editor = TF_DetailGrid2;
    static constexpr bool novo = false;
    static constexpr const char *alteraSemDireito[3] = {"&Visualiza", "&Ver", "&View"};
    static constexpr const char *gravaDica[3] = {"Grava e fecha a tela", "Graba y cierra la pantalla",
                                                 "Saves and closes the screen"};
    static constexpr bool imprimeComRegistros = false;   // the derived list enables it
};

template <class Generation>
class ListEditorTest : public FormsTest {
protected:
    using Lista = BancoLista<Generation>;

    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE banco (codigo int PRIMARY KEY, nome varchar(40) NOT NULL, obs text)");
        exec("INSERT INTO banco VALUES (1, 'Banco do Brasil', NULL), (2, 'Bradesco', 'nota')");
        database();
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        DbTest::TearDown();
    }
    Lista *abreLista()
    {
        lista = CreateForm<Lista>();
        lista->show();
        return lista;
    }
    QString nomes() { return scalar("SELECT string_agg(codigo || ':' || nome, ' ' ORDER BY codigo) FROM banco"); }

    Lista *lista = nullptr;
};
using ListGenerations = ::testing::Types<ListaNova, ListaAntiga>;
TYPED_TEST_SUITE(ListEditorTest, ListGenerations);

TYPED_TEST(ListEditorTest, TheRightsSetTheListsButtonsAndMenu)
{
    struct Case {
        const char *name;
        int noInsert, noUpdate, noDelete;
    };
    const Case cases[] = {
        {"all granted", 0, 0, 0},
        {"insert denied", 1, 0, 0},
        {"update denied", 0, 1, 0},
        {"delete denied", 0, 0, 1},
        {"insert and delete denied", 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        this->direitos(c.noInsert, c.noUpdate, c.noDelete);
        auto *l = this->abreLista();
        EXPECT_TRUE(l->MainTable->Active());
        EXPECT_EQ(l->B_Novo->isEnabled(), !c.noInsert);
        EXPECT_EQ(l->Novo1->isEnabled(), !c.noInsert);
        EXPECT_TRUE(l->B_Altera->isEnabled());   // without the update right it shows the record
        EXPECT_TRUE(l->Altera1->isEnabled());
        EXPECT_EQ(l->B_Altera->text(), c.noUpdate ? TypeParam::alteraSemDireito[0] : "&Altera");
        EXPECT_EQ(l->B_Exclui->isEnabled(), !c.noDelete);
        EXPECT_EQ(l->Exclui1->isEnabled(), !c.noDelete);
        EXPECT_EQ(l->B_Print->isEnabled(), TypeParam::imprimeComRegistros);
        EXPECT_TRUE(l->B_Sair->isEnabled());
        l->Free();
        this->lista = nullptr;
    }
    // No rights row at all grants everything.
    this->exec("DELETE FROM orvik.usuario_direito");
    auto *l = this->abreLista();
    EXPECT_TRUE(l->B_Novo->isEnabled());
    EXPECT_TRUE(l->B_Exclui->isEnabled());
    EXPECT_EQ(l->B_Altera->text(), "&Altera");
}

TYPED_TEST(ListEditorTest, WithoutUpdateRightTheEditorIsReadOnlyUntilTheNextNew)
{
    auto *l = this->abreLista();
    auto *editor = l->Editor_;
    editor->Adiciona1->setEnabled(false);   // a state of the derived editor's own
    this->direitos(0, 1, 0);
    auto somenteLeitura = [&] {
        for (QObject *c : std::initializer_list<QObject *>{editor->B_Novo, editor->B_Grava, editor->Novo1,
                                                          editor->Grava1, editor->Modifica1, editor->Exclui1})
            EXPECT_FALSE(c->property("enabled").toBool()) << c->objectName().toStdString();
        EXPECT_TRUE(editor->B_Sair->isEnabled());
        EXPECT_TRUE(editor->Sair1->isEnabled());
        EXPECT_TRUE(editor->GridFilhos->isReadOnly());
        EXPECT_TRUE(editor->EditNome->isReadOnly());
        EXPECT_TRUE(editor->MemoObs->isReadOnly());
    };
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        somenteLeitura();
        ativa(editor);
        QTest::keyClick(editor->EditNome, Qt::Key_X);
        QTest::keyClick(editor, Qt::Key_Escape);   // leaves without asking
    });
    clica(l->B_Altera);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(l->MainTable->State(), DataSetState::Browse);
    EXPECT_EQ(this->nomes(), "1:Banco do Brasil 2:Bradesco");

    // A second read-only edit finds them still so, and saving is refused.
    modal.then([&](QDialog &) {
        somenteLeitura();
        EXPECT_THROW(editor->Grava(), AbortException);
        EXPECT_EQ(messages.texts(), QStringList({"Usuário sem permissão para alterar registros."}));
        clica(editor->B_Sair);
    });
    clica(l->B_Altera);
    EXPECT_EQ(editor->shows, 2);

    // A new record by a user with insert right brings every state back.
    modal.then([&](QDialog &) {
        for (QObject *c : std::initializer_list<QObject *>{editor->B_Novo, editor->B_Grava, editor->Novo1,
                                                          editor->Grava1, editor->Modifica1})
            EXPECT_TRUE(c->property("enabled").toBool()) << c->objectName().toStdString();
        EXPECT_FALSE(editor->Adiciona1->isEnabled());
        EXPECT_FALSE(editor->GridFilhos->isReadOnly());
        EXPECT_FALSE(editor->EditNome->isReadOnly());
        EXPECT_FALSE(editor->MemoObs->isReadOnly());
        clica(editor->B_Sair);
    });
    clica(l->B_Novo);
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(editor->shows, 3);
    EXPECT_EQ(l->MainTable->RecordCount(), 2);   // the empty new record was cancelled
}

TYPED_TEST(ListEditorTest, TheCloseQuestionAfterTypingAndNoneAfterOnlyMoving)
{
    struct Case {
        int answer;
        const char *table;
        bool staysOpen;
    };
    const Case cases[] = {
        {mrYes, "1:Caixa 2:Bradesco", false},
        {mrNo, "1:Banco do Brasil 2:Bradesco", false},
        {mrCancel, "1:Banco do Brasil 2:Bradesco", true},
    };
    auto *l = this->abreLista();
    auto *editor = l->Editor_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        MessageScript messages;
        messages.answer(c.answer);
        ModalScript modal;
        modal.then([&](QDialog &) {
            ativa(editor);
            digita(editor->EditNome, "Caixa");
            QTest::keyClick(editor, Qt::Key_Escape);   // Sair1 clicks B_Sair
            EXPECT_EQ(messages.texts(), QStringList({"Dados alterados. Deseja gravar o registro?"}));
            EXPECT_EQ(messages.last()->buttons, mbYesNoCancel);
            EXPECT_EQ(editor->isVisible(), c.staysOpen);
            if (c.staysOpen) {
                EXPECT_EQ(editor->MainTable->FieldByName("nome").AsString(), "Caixa");
                messages.answer(mrNo);
                clica(editor->B_Sair);
            }
        });
        l->MainTable->First();
        clica(l->B_Altera);
        EXPECT_EQ(this->nomes(), c.table);
        EXPECT_FALSE(l->MainTable->UpdatesPending());
        this->exec("UPDATE banco SET nome = 'Banco do Brasil' WHERE codigo = 1");
        l->MainTable->Close();
        l->MainTable->Open();
    }

    // Moving between the fields changes nothing: closing asks nothing.
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        editor->EditCodigo->setFocus();
        QTest::keyClick(editor->EditCodigo, Qt::Key_Tab);
        QTest::keyClick(editor->EditNome, Qt::Key_Return);   // Enter moves on as Tab
        EXPECT_EQ(QApplication::focusWidget(), editor->MemoObs);
        clica(editor->B_Sair);
        EXPECT_FALSE(editor->isVisible());
    });
    clica(l->B_Altera);
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TYPED_TEST(ListEditorTest, CaptionsAndMessagesFollowTheLanguage)
{
    this->direitos(0, 1, 0);
    auto *l = this->abreLista();
    TsiLangDispatcher dispatcher;
    struct Case {
        TsiLangDispatcher::Language language;
        int column;
        const char *novo, *sair, *grava, *adiciona, *exclui, *pergunta, *localiza;
    };
    const Case cases[] = {
        {TsiLangDispatcher::Spanish, 1, "&Nuevo", "&Salir", "&Guarda", "&Añade", "&Borra", "Desea borrar el registro?",
         "En&contra"},
        {TsiLangDispatcher::English, 2, "&New", "E&xit", "&Save", "&Adds", "&Delete", "Do you delete record?", "&Find"},
        {TsiLangDispatcher::Portuguese, 0, "&Novo", "&Sair", "&Grava", "&Adiciona", "&Exclui",
         "Deseja excluir registro?", "&Localiza"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        dispatcher.SetActiveLanguage(c.language);
        QCoreApplication::processEvents();
        EXPECT_EQ(l->B_Novo->text(), c.novo);
        EXPECT_EQ(l->Novo1->text(), c.novo);
        EXPECT_EQ(l->B_Altera->text(), TypeParam::alteraSemDireito[c.column]);   // still the read-only caption
        EXPECT_EQ(l->B_Exclui->text(), c.exclui);
        EXPECT_EQ(l->B_Sair->text(), c.sair);
        EXPECT_EQ(l->Sair1->text(), c.sair);
        EXPECT_EQ(l->Editor_->B_Novo->text(), c.novo);
        EXPECT_EQ(l->Editor_->B_Grava->text(), c.grava);
        EXPECT_EQ(l->Editor_->B_Grava->toolTip(), TypeParam::gravaDica[c.column]);
        EXPECT_EQ(l->Editor_->Adiciona1->text(), c.adiciona);
        EXPECT_EQ(l->Editor_->Modifica1->text(), "&Modifica");
        if constexpr (TypeParam::novo) {
            EXPECT_EQ(l->B_Localiza->text(), c.localiza);
        }
        MessageScript messages;
        messages.answer(mrNo);
        clica(l->B_Exclui);
        EXPECT_EQ(messages.texts(), QStringList({c.pergunta}));
    }
}

} // namespace
