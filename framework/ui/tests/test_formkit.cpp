// A window built only with the form kit: its rows, its F3 lookup, captions
// that follow the language, plain controls and the form's key preview.
#include "FormsTestSupport.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Single_Form5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The visual class of a small editor, as a domain window writes it. Its
// captions borrow the texts of the notification window, so the test needs no
// catalog of its own.
class TCF_Especie : public TF_Single_Form5 {
public:
    // The kit and the row builders are locals of this constructor, while the controls they make
    // stay with the window. The queries are only set up here; whoever creates the window opens
    // them.
    explicit TCF_Especie(QWidget *owner = nullptr) : TF_Single_Form5(owner)
    {
        setObjectName("F_Especie");
        FormKit kit(this, "TCF_Notify");
        kit.Title(QT_TR_NOOP("Notificação"));
        // NewQuery also fills DS_Especie through the pointer it is given. This has to come before
        // the rows, because each Bind takes the data source's value as it is at that moment.
        Q_Especie = kit.NewQuery("Q_Especie", "SELECT codigo, descricao, ativo, tipo FROM public.especie_kit", &DS_Especie);
        Q_Candidatos = kit.NewQuery("Q_Candidatos", "SELECT codigo, descricao FROM public.candidato_kit ORDER BY codigo",
                                    &DS_Candidatos);

        PageControl1 = kit.Tabs(this, "PageControl1");
        TS_Geral = kit.Page(PageControl1, "TS_Geral", QT_TR_NOOP("Mensagem"));
        TS_Lista = kit.Page(PageControl1, "TS_Lista", QT_TR_NOOP("Destinatários"));

        FormRows rows(kit, TS_Geral);
        // Add stores the new control in the member passed to it. The first editor of the row also
        // becomes the buddy of the row's label, which is named after it: "Label_DBEdit_CODIGO".
        // Lookup ties its button to the editor just added, so F3 in that editor acts as the
        // button.
        rows.Row(QT_TR_NOOP("Código"))
            .Add(DBEdit_CODIGO, "DBEdit_CODIGO", Bind{DS_Especie, "CODIGO"}, 80)
            .Lookup(B_CODIGO, "B_CODIGO")
            .Add(DBText_DESCRICAO, "DBText_DESCRICAO", Bind{DS_Especie, "DESCRICAO"});
        rows.Line(DBCheck_ATIVO, "DBCheck_ATIVO", Bind{DS_Especie, "ATIVO"}).Text(QT_TR_NOOP("Selecionar Todos"));
        // The column is an integer, so the box is told which stored values count as on and off:
        // the test record's 1 shows as checked.
        DBCheck_ATIVO->SetValueChecked("1");
        DBCheck_ATIVO->SetValueUnchecked("0");
        // Captions and stored values run in parallel: "R" belongs to the first item and "D" to the
        // second. Only the captions are translated; the values written to the record stay the same
        // in every language.
        rows.Line(DBRadio_TIPO, "DBRadio_TIPO", Bind{DS_Especie, "TIPO"})
            .Text(QT_TR_NOOP("Assunto"))
            .Items({QT_TR_NOOP("Remetente"), QT_TR_NOOP("Destinatários")}, {"R", "D"}, 2);
        rows.Row(QT_TR_NOOP("Anexo")).Add(Edit_Obs, "Edit_Obs");
        rows.End();

        // Grid fills TV_Candidatos, so it must run before the two Column calls that use the view.
        cxGrid1 = kit.Grid(TS_Lista, "cxGrid1", TV_Candidatos, "TV_Candidatos", DS_Candidatos);
        kit.Column(TV_Candidatos, "TV_CandidatosCODIGO", "CODIGO", QT_TR_NOOP("Código"), 60);
        kit.Column(TV_Candidatos, "TV_CandidatosDESCRICAO", "DESCRICAO", QT_TR_NOOP("Razão Social"), 200);
        FormRows lista(kit, TS_Lista);
        lista.Row().Widget(cxGrid1);
    }

    // These initialisers run before the constructor's body, so they do not undo what the kit
    // stores in the members.
    Query *Q_Especie = nullptr, *Q_Candidatos = nullptr;
    DataSource *DS_Especie = nullptr, *DS_Candidatos = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Geral = nullptr, *TS_Lista = nullptr;
    TDBEdit *DBEdit_CODIGO = nullptr;
    SpeedButton *B_CODIGO = nullptr;
    TDBText *DBText_DESCRICAO = nullptr;
    TDBCheckBox *DBCheck_ATIVO = nullptr;
    TDBRadioGroup *DBRadio_TIPO = nullptr;
    TEdit *Edit_Obs = nullptr;
    TcxGrid *cxGrid1 = nullptr;
    TcxGridTableView *TV_Candidatos = nullptr;
};

// The logic class: the lookup button fills code and description.
class TF_Especie : public TCF_Especie {
public:
    // The base constructor has already built the controls, so B_CODIGO can be given its event
    // here.
    TF_Especie()
    {
        B_CODIGO->OnClick = [this](QObject *) {
            const QVariant codigo = F_PesquisaGlobal5->Open("SELECT codigo, descricao FROM public.candidato_kit", 1,
                                                            2, 3, pgWordSearch, "");
            // A null code means nothing was chosen; returning here leaves the record untouched and
            // out of edit mode.
            if (codigo.isNull())
                return;
            // Only a record at rest is put into edit mode. If the user is already editing or
            // inserting, the new values join the changes in progress.
            if (Q_Especie->State() == DataSetState::Browse)
                Q_Especie->Edit();
            Q_Especie->FieldByName("CODIGO").SetValue(codigo);
            // The lookup returns only the code, so the description is read with a second query:
            // code 10 gives "Dez".
            Q_Especie->FieldByName("DESCRICAO").SetValue(
                SelectValue("SELECT descricao FROM public.candidato_kit WHERE codigo = :codigo", {{"codigo", codigo}}));
        };
    }
};

// Each test gets fresh tables, a lookup window behind the global F_PesquisaGlobal5 and an open
// editor. The editor's button reads that global when clicked, so the lookup is made before the
// form and released after it.
class FormKitTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        exec("CREATE TABLE public.especie_kit (codigo integer, descricao varchar(40), ativo integer, tipo char(1))");
        // The record is chosen to show in the controls: ativo 1 checks the box, and tipo 'D'
        // selects the second radio item, index 1.
        exec("INSERT INTO public.especie_kit VALUES (1, 'Bovino', 1, 'D')");
        exec("CREATE TABLE public.candidato_kit (codigo integer PRIMARY KEY, descricao varchar(40))");
        exec("INSERT INTO public.candidato_kit VALUES (9, 'Nove'), (10, 'Dez'), (11, 'Onze d''Agua')");
        lookup.reset(CreateForm<TF_PesquisaGlobal5>());
        F_PesquisaGlobal5 = lookup.get();
        form.reset(CreateForm<TF_Especie>());
        // The queries are opened last, as the tables must exist and the controls are bound when
        // the form is built.
        form->Q_Especie->Open();
        form->Q_Candidatos->Open();
    }
    void TearDown() override
    {
        // The reverse of SetUp: first the form, whose button uses the global, then the global
        // itself, then the window it pointed to.
        form.reset();
        F_PesquisaGlobal5 = nullptr;
        lookup.reset();
        // Some tests leave in Spanish. The active language outlasts a single window, so it is put
        // back here, even when a test stops at a failed assertion.
        lang.SetActiveLanguage(TsiLangDispatcher::Portuguese);
        FormsTest::TearDown();
    }
    TsiLangDispatcher lang;
    std::unique_ptr<TF_PesquisaGlobal5> lookup;
    std::unique_ptr<TF_Especie> form;
};

TEST_F(FormKitTest, ControlsAreNamedBoundAndShowTheRecord)
{
    ativa(form.get());
    // findChild searches the whole tree below the form, so controls on either page are found. The
    // last name was never written in the window: the kit derived it from the editor's.
    for (const char *name : {"PageControl1", "TS_Geral", "TS_Lista", "DBEdit_CODIGO", "B_CODIGO", "DBText_DESCRICAO",
                             "DBCheck_ATIVO", "DBRadio_TIPO", "Edit_Obs", "cxGrid1", "TV_Candidatos",
                             "Label_DBEdit_CODIGO"})
        EXPECT_NE(form->findChild<QWidget *>(name), nullptr) << name;
    EXPECT_EQ(form->DBEdit_CODIGO->text(), "1");
    EXPECT_EQ(form->DBText_DESCRICAO->text(), "Bovino");
    EXPECT_TRUE(form->DBCheck_ATIVO->isChecked());
    // The radio group was bound after its items: the stored value finds its item.
    EXPECT_EQ(form->DBRadio_TIPO->ItemIndex(), 1);
    EXPECT_EQ(form->TV_Candidatos->ColumnCount(), 2);
    EXPECT_EQ(form->findChild<QLabel *>("Label_DBEdit_CODIGO")->buddy(), form->DBEdit_CODIGO);
}

TEST_F(FormKitTest, F3InTheCodeOpensTheLookupAndFillsCodeAndDescription)
{
    ativa(form.get());
    ModalScript modal;
    modal.then([&](QDialog &dlg) {
        EXPECT_EQ(&dlg, lookup.get());
        // Places the lookup's query on code 10, so that closing with mrOk hands back that row. The
        // record changes from 1 and "Bovino" to 10 and "Dez".
        lookup->Query->Locate("CODIGO", 10, 0);
        dlg.done(mrOk);
    });
    form->DBEdit_CODIGO->setFocus();
    QTest::keyClick(form->DBEdit_CODIGO, Qt::Key_F3);
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(form->Q_Especie->FieldByName("CODIGO").AsInteger(), 10);
    EXPECT_EQ(form->DBText_DESCRICAO->text(), "Dez");
    EXPECT_EQ(form->DBEdit_CODIGO->text(), "10");

    // A disabled button: F3 does nothing.
    form->B_CODIGO->setEnabled(false);
    QTest::keyClick(form->DBEdit_CODIGO, Qt::Key_F3);
    // The count stays at 1, the dialog opened by the first F3.
    EXPECT_EQ(modal.shown().size(), 1u);
}

TEST_F(FormKitTest, CaptionsChangeLanguageAtOnce)
{
    // The pointer is taken once and read again after the switch, so the same label must change its
    // text and not be replaced by another.
    auto *label = form->findChild<QLabel *>("Label_DBEdit_CODIGO");
    ativa(form.get());
    EXPECT_EQ(form->windowTitle(), "Notificação");
    EXPECT_EQ(label->text(), "Código");
    EXPECT_EQ(form->PageControl1->tabText(0), "Mensagem");
    EXPECT_EQ(form->DBRadio_TIPO->Items(), QStringList({"Remetente", "Destinatários"}));

    lang.SetActiveLanguage(TsiLangDispatcher::English);
    // Pending events are processed before the captions are read, here and after the switch to
    // Spanish.
    QApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), "Notification");
    EXPECT_EQ(label->text(), "Code");
    EXPECT_EQ(form->DBCheck_ATIVO->text(), "Select all");
    EXPECT_EQ(form->DBRadio_TIPO->title(), "Subject");
    EXPECT_EQ(form->DBRadio_TIPO->Items(), QStringList({"Sender", "Recipients"}));
    EXPECT_EQ(form->DBRadio_TIPO->ItemIndex(), 1);   // the choice survives
    EXPECT_EQ(form->PageControl1->tabText(1), "Recipients");
    // Column counts from 0, so this is the DESCRICAO column, whose source caption is "Razão
    // Social".
    EXPECT_EQ(form->TV_Candidatos->Column(1)->Caption(), "Company name");

    lang.SetActiveLanguage(TsiLangDispatcher::Spanish);
    QApplication::processEvents();
    EXPECT_EQ(form->PageControl1->tabText(0), "Mensaje");
    EXPECT_EQ(form->DBRadio_TIPO->Items(), QStringList({"Remitente", "Destinatarios"}));

    // A window created while Spanish is active starts translated.
    std::unique_ptr<TF_Especie> later(CreateForm<TF_Especie>());
    // No events are processed after creation: the title has to be translated already when the
    // constructor is done.
    EXPECT_EQ(later->windowTitle(), "Notificación");
}

TEST_F(FormKitTest, PlainEditRefusingItsExitKeepsTheFocus)
{
    ativa(form.get());
    MessageScript messages;
    int exits = 0;
    // An exception thrown in OnExit refuses the exit: its text is shown as a message and the focus
    // goes back to the edit.
    form->Edit_Obs->OnExit = [&](QObject *) {
        ++exits;
        if (form->Edit_Obs->Text().isEmpty())
            throw Error("Informe a observação.");
    };
    QString changed;
    form->Edit_Obs->OnChange = [&](QObject *s) { changed = static_cast<TEdit *>(s)->Text(); };
    form->Edit_Obs->setFocus();
    form->DBEdit_CODIGO->setFocus();
    QApplication::processEvents();
    // One exit only: giving the focus back must not count as another attempt to leave, or the
    // message would come up again.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(form->Edit_Obs->hasFocus());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Informe a observação.");

    QTest::keyClicks(form->Edit_Obs, "ok");
    EXPECT_EQ(changed, "ok");
    form->DBEdit_CODIGO->setFocus();
    QApplication::processEvents();
    // With "ok" typed the handler runs a second time without throwing, and the focus may move on.
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(form->DBEdit_CODIGO->hasFocus());
}

TEST_F(FormKitTest, PlainControlsCarrySingleAssignableEvents)
{
    auto *check = new TCheckBox(form->TS_Geral);
    auto *combo = new TComboBox(form->TS_Geral);
    auto *memo = new TMemo(form->TS_Geral);
    int clicks = 0, changes = 0;
    check->OnClick = [&](QObject *) { ++clicks; };
    check->OnClick = [&](QObject *) { clicks += 10; };   // binding replaces
    check->SetChecked(true);
    // SetChecked in code fires OnClick just as a click would. The result 10 shows that only the
    // second handler ran: the first alone would give 1, both together 11.
    EXPECT_EQ(clicks, 10);
    combo->SetItems({"A", "B"});
    combo->OnChange = [&](QObject *) { ++changes; };
    combo->SetItemIndex(1);
    memo->OnChange = [&](QObject *) { ++changes; };
    memo->SetText("linha 1\nlinha 2");
    // One change comes from the combo and one from the memo. Setting two lines of text at once
    // counts as a single change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(memo->Lines(), QStringList({"linha 1", "linha 2"}));
}

// Where a row's controls land: the last one reaches the right edge unless a
// span keeps it in its columns; the control after a span follows it; a fixed
// or least width keeps the control to the left of its cell.
TEST(FormRowsLayout, SpansAndWidthsPlaceTheControlsOfARow)
{
    // The panel lives on the stack and owns the controls the rows put on it, so the pointers below
    // are valid only within this test.
    QWidget panel;
    const FormKit kit(&panel, "TCF_Notify");
    QLabel *rotulo = nullptr;
    TDBEdit *codigo = nullptr;
    SpeedButton *botao = nullptr;
    TDBText *descricao = nullptr;
    TCheckBox *opcao = nullptr;
    TEdit *valor = nullptr, *serie = nullptr;
    TComboBox *lista = nullptr;
    QWidget *extra = nullptr;
    {
        FormRows rows(kit, &panel);
        rows.Row(rotulo, QT_TR_NOOP("Código"), "Label_Codigo")
            .Add(codigo, "DBEdit_CODIGO", Bind{}, 80)
            .Lookup(botao, "B_CODIGO")
            .Description(descricao, "DBText_DESCRICAO", Bind{})
            .Span(1)
            .Widget(extra = new QWidget);
        // The check box takes columns 0 to 2, so the edit after it starts at column 3 and, being
        // last, stretches over 3 and 4.
        rows.Row().Add(opcao, "CheckBox_Opcao").Span(3).Add(valor, "Edit_Valor");
        rows.Row(QT_TR_NOOP("Anexo")).Add(serie, "Edit_Serie", 50);
        rows.Row(QT_TR_NOOP("Assunto")).Add(lista, "ComboBox_Lista").AtLeast(220);
        rows.End();
    }
    // The cast relies on the rows having given the panel a grid layout.
    auto *grid = static_cast<QGridLayout *>(panel.layout());
    const int colunas = grid->columnCount();
    // The first row sets the width: label, code, button, description and extra widget. The
    // positions below hold only for five columns, hence the fatal check.
    ASSERT_EQ(colunas, 5);
    struct Lugar {
        QWidget *w;
        int row, column, span;
        bool left;
    };
    // Each entry gives row, column, columns covered and left alignment. The edit of width 50 is
    // {2, 1, 4, true}: its cell runs from column 1 to 4, but the control stays at the left of it.
    const Lugar lugares[] = {
        {rotulo, 0, 0, 1, false}, {codigo, 0, 1, 1, true},   {botao, 0, 2, 1, false}, {descricao, 0, 3, 1, false},
        {extra, 0, 4, 1, false},  {opcao, 1, 0, 3, false},   {valor, 1, 3, 2, false}, {serie, 2, 1, 4, true},
        {lista, 3, 1, 4, true},
    };
    for (const Lugar &l : lugares) {
        const int index = grid->indexOf(l.w);
        // indexOf gives -1 for a widget outside the layout; stopping here keeps itemAt below from
        // being dereferenced as null.
        ASSERT_GE(index, 0) << l.w->objectName().toStdString();
        int row = 0, column = 0, rowSpan = 0, span = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &span);
        EXPECT_EQ(row, l.row) << l.w->objectName().toStdString();
        EXPECT_EQ(column, l.column) << l.w->objectName().toStdString();
        EXPECT_EQ(span, l.span) << l.w->objectName().toStdString();
        EXPECT_EQ(bool(grid->itemAt(index)->alignment() & Qt::AlignLeft), l.left) << l.w->objectName().toStdString();
    }
    EXPECT_EQ(rotulo->objectName(), "Label_Codigo");
    EXPECT_EQ(rotulo->text(), "Código");
    // Description was given no frame or width in this test, so the panel frame and the minimum of
    // 200 are its own defaults.
    EXPECT_EQ(descricao->frameShape(), QFrame::StyledPanel);
    EXPECT_GE(descricao->minimumWidth(), 200);
    EXPECT_EQ(lista->minimumWidth(), 220);
}

} // namespace

