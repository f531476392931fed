// Messages service, ShowModal and the guarded dispatch.
#include "framework/db/Errors.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/testing/FormTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Clicks the button with `text` of the next modal message box (real dialogs).
void clickLater(const QString &text)
{
    // A zero timer fires when an event loop next runs, and here that is the loop of the dialog.
    // The call must therefore come before the one that opens the box, which blocks until it is
    // answered.
    QTimer::singleShot(0, [text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == text) {
                b->click();
                return;
            }
        // Reached when no button matched. Rejecting the box lets the blocked call return, so a
        // wrong caption is a failure and not a hang.
        ADD_FAILURE() << "no button " << text.toStdString();
        box->reject();
    });
}

} // namespace

TEST(Messages, ScriptedAnswersAreTakenInOrderAndEverythingIsRecorded)
{
    MessageScript script;
    // The answers form one queue, and each dialog that needs one takes the next: the first two go
    // to the questions and "42" to the input.
    script.answer(mrNo).answer(IDYES).answerText("42");

    EXPECT_EQ(MessageDlg("Confirma?", MsgDlgType::mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageBox("Excluir?", "Atenção", MB_YESNO | MB_ICONQUESTION), IDYES);
    QString value = "1";
    EXPECT_TRUE(InputQuery("Quantidade", "Informe:", value));
    EXPECT_EQ(value, "42");
    ShowMessage("Pronto");

    ASSERT_EQ(script.shown().size(), 4u);
    // For an input the recorded text is its prompt, "Informe:", and not the title "Quantidade".
    EXPECT_EQ(script.texts(), QStringList({"Confirma?", "Excluir?", "Informe:", "Pronto"}));
    const auto &dlg = script.shown()[0];
    EXPECT_EQ(dlg.kind, ShownMessage::Kind::MessageDlg);
    EXPECT_EQ(dlg.type, MsgDlgType::mtConfirmation);
    EXPECT_EQ(dlg.buttons, mbYesNo);
    // MessageDlg() was given no caption, so it is derived from the type. MessageBox() keeps the
    // one it was passed.
    EXPECT_EQ(dlg.caption, "Confirmação");
    EXPECT_EQ(dlg.result, mrNo);
    EXPECT_EQ(script.shown()[1].caption, "Atenção");
    EXPECT_EQ(script.shown()[1].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(script.shown()[2].value, "42");
    EXPECT_EQ(script.shown()[3].kind, ShownMessage::Kind::ShowMessage);
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_EQ(script.defaultedAnswers(), 1);   // only ShowMessage had no answer
}

TEST(Messages, DialogsTheScriptLeavesToTheirDefaultTakeIt)
{
    MessageScript script;
    script.answerDefaults();
    EXPECT_EQ(MessageDlg("a", MsgDlgType::mtConfirmation, mbYesNo), mrYes);
    // The explicit default button wins over Yes, which is what the same buttons gave in the call
    // before.
    EXPECT_EQ(MessageDlg("b", MsgDlgType::mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    EXPECT_EQ(MessageDlg("c", MsgDlgType::mtWarning, mbOKCancel), mrOk);
    EXPECT_EQ(MessageBox("d", "x", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // The flag picks the button by position: the third of Yes, No, Cancel is Cancel, as the second
    // of Yes, No was No just above.
    EXPECT_EQ(MessageBox("e", "x", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(MessageBox("f", "x", MB_OK), IDOK);
    QString v = "inicial";
    EXPECT_TRUE(InputQuery("c", "p", v));
    EXPECT_EQ(v, "inicial");
    QString file = "x.pdf";
    // A file dialog left to its default counts as cancelled and leaves the name alone, unlike an
    // input, which is accepted with its initial value.
    EXPECT_FALSE(SaveFileName(file));
    EXPECT_EQ(file, "x.pdf");
    EXPECT_FALSE(PrinterSetup(nullptr));
    // Three MessageDlg(), three MessageBox(), one input, one file dialog and one printer setup
    // make nine.
    EXPECT_EQ(script.defaultedAnswers(), 9);
}

TEST(Messages, CancelledInputsKeepTheirValues)
{
    MessageScript script;
    script.cancelText().cancelText().answerText("novo");
    QString v = "antigo";
    EXPECT_FALSE(InputQuery("c", "p", v));
    EXPECT_EQ(v, "antigo");
    // InputBox() returns just a string, so a cancelled box looks the same to the caller as an
    // accepted default. The script's record is where the two can be told apart.
    EXPECT_EQ(InputBox("c", "p", "padrão"), "padrão");
    EXPECT_EQ(InputBox("c", "p", "padrão"), "novo");
    EXPECT_EQ(script.shown()[1].kind, ShownMessage::Kind::InputBox);
    EXPECT_EQ(script.shown()[0].result, 0);
}

TEST(Messages, FileDialogsTakeScriptedNamesAndAddTheDefaultSuffix)
{
    MessageScript script;
    // Several files are scripted as one answer, with a line break between the names;
    // OpenFileNames() splits them.
    script.answerText("/tmp/relatorio").answerText("/tmp/a.txt").answerText("/tmp/a.csv\n/tmp/b.csv");
    FileDialogOptions o;
    o.title = "Salvar";
    o.defaultExt = "pdf";
    QString name;
    ASSERT_TRUE(SaveFileName(name, o));
    // The scripted name has no suffix, so defaultExt is appended: "/tmp/relatorio" becomes
    // "/tmp/relatorio.pdf".
    EXPECT_EQ(name, "/tmp/relatorio.pdf");
    QString open;
    ASSERT_TRUE(OpenFileName(open, o));
    EXPECT_EQ(open, "/tmp/a.txt");   // the suffix is only for saving
    QStringList many;
    ASSERT_TRUE(OpenFileNames(many));
    EXPECT_EQ(many, QStringList({"/tmp/a.csv", "/tmp/b.csv"}));
    EXPECT_EQ(script.shown()[0].caption, "Salvar");
}

TEST(Messages, ResponderAnswersByTextWhenTheQueueIsEmpty)
{
    MessageScript script;
    script.answer(mrCancel);
    // An empty optional means "no opinion" and passes the dialog on. The order is the queue first,
    // then the responder, then the default.
    script.responder = [](const ShownMessage &m) -> std::optional<int> {
        if (m.text.contains("excluir"))
            return mrNo;
        return std::nullopt;
    };
    // The queued answer is used up here although a responder is set, so the next question finds
    // the queue empty and reaches the responder.
    EXPECT_EQ(MessageDlg("x", MsgDlgType::mtConfirmation, mbYesNoCancel), mrCancel);
    EXPECT_EQ(MessageDlg("Deseja excluir?", MsgDlgType::mtConfirmation, mbYesNo), mrNo);
    script.answerDefaults();
    EXPECT_EQ(MessageDlg("Continuar?", MsgDlgType::mtConfirmation, mbYesNo), mrYes);
    // Just "Continuar?" fell through to the default; an answer from the responder is not counted
    // as one.
    EXPECT_EQ(script.defaultedAnswers(), 1);
}

TEST(Messages, InnerScriptHidesTheOuterOneUntilItEnds)
{
    MessageScript outer;
    {
        MessageScript inner;
        ShowMessage("dentro");
        EXPECT_EQ(inner.texts(), QStringList{"dentro"});
    }
    ShowMessage("fora");
    EXPECT_EQ(outer.texts(), QStringList{"fora"});
    // The end of the inner script makes the outer one current again. The outer never saw "dentro",
    // so a message is recorded by one script and not by both.
    EXPECT_EQ(MessageScript::current(), &outer);
}

// The real dialog: the clicked button's result, and Esc.
namespace {
// Real dialogs for the tests that drive them with timers.
struct Attended {
    // A member initialiser runs before the constructor body, so the old value is saved before the
    // variable is removed.
    QByteArray saved = qgetenv("ORVIK_UNATTENDED");
    Attended() { qunsetenv("ORVIK_UNATTENDED"); }
    ~Attended()
    {
        // A null array means that the variable was not set before, and then it stays unset.
        if (!saved.isNull())
            qputenv("ORVIK_UNATTENDED", saved);
    }
};
} // namespace

TEST(Messages, RealMessageBoxReturnsTheClickedButton)
{
    Attended attended;
    // With a script active the service would answer by itself and no real box would open for the
    // timers to click.
    ASSERT_EQ(MessageScript::current(), nullptr);
    struct Case {
        MsgDlgButtons buttons;
        QString click;   // empty: Esc
        int expected;
    } cases[] = {
        {mbYesNo, "&Não", mrNo},
        {mbYesNoCancel, "&Sim", mrYes},
        {mbYesNoCancel, "", mrCancel},
        {mbYesNo, "", mrNo},
        {mbOK, "", mrOk},
        {mbAbortRetryIgnore, "&Ignorar", mrIgnore},
    };
    for (const auto &c : cases) {
        // The timer is armed before the call that blocks, so it finds the box already open and
        // active.
        if (c.click.isEmpty())
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        else
            clickLater(c.click);
        EXPECT_EQ(MessageDlg("?", MsgDlgType::mtConfirmation, c.buttons), c.expected) << c.click.toStdString();
    }
    clickLater("&Sim");
    EXPECT_EQ(MessageBox("?", "t", MB_YESNO), IDYES);
}

// A question with a check box: the script sets the button and the box's
// state; without a state the box stays as shown; the real dialog shows the
// box under the text and hands back the state the user left it in.
TEST(Messages, AQuestionWithACheckBoxGivesBackTheButtonAndTheBoxState)
{
    {
        MessageScript script;
        script.answerCheck(mrYes, false).answer(mrNo);
        // The flag goes in as the state to show and comes back as the state the box was left in.
        bool marcado = true;
        EXPECT_EQ(MessageDlgCheck("Reimprimir?", "Reimpressão", MsgDlgType::mtConfirmation, mbYesNo, "Rascunho",
                                  marcado, 150),
                  mrYes);
        EXPECT_FALSE(marcado);
        EXPECT_EQ(MessageDlgCheck("De novo?", "Reimpressão", MsgDlgType::mtConfirmation, mbYesNo, "Rascunho",
                                  marcado),
                  mrNo);
        EXPECT_FALSE(marcado);   // a plain answer leaves the box as it was shown
        ASSERT_EQ(script.shown().size(), 2u);
        const auto &m = script.shown()[0];
        EXPECT_EQ(m.kind, ShownMessage::Kind::MessageDlg);
        EXPECT_EQ(m.caption, "Reimpressão");
        EXPECT_EQ(m.checkBox, "Rascunho");
        EXPECT_FALSE(m.checked);
        EXPECT_EQ(m.result, mrYes);
    }
    // The script above ended with its block, so no script is current and this box is a real one.
    Attended attended;
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->checkBox(), nullptr);
        EXPECT_EQ(box->checkBox()->text(), "Modo");
        EXPECT_TRUE(box->checkBox()->isChecked());
        // 150 is the last argument of the call below, and it acts as a minimum height for the box.
        EXPECT_GE(box->height(), 150);
        // The box opened checked, so one click clears it. It has to come before the button, which
        // ends the dialog.
        box->checkBox()->click();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == "&Não")
                b->click();
    });
    bool marcado = true;
    EXPECT_EQ(MessageDlgCheck("?", "t", MsgDlgType::mtConfirmation, mbYesNo, "Modo", marcado, 150), mrNo);
    EXPECT_FALSE(marcado);
}

// Test runs set ORVIK_UNATTENDED: a dialog nobody scripted must not wait
// forever; it takes its default, and fails the test that raised it.
TEST(Messages, UnattendedDialogsTakeTheirDefaultWithoutWaiting)
{
    const QByteArray saved = qgetenv("ORVIK_UNATTENDED");
    qputenv("ORVIK_UNATTENDED", "1");
    orvik::testing::FailingUnansweredDialogs failing;
    // The macro wants exactly one failure, and one with this text. The inner comparison must
    // therefore pass: were the default wrong, it would add a second failure. One line checks both
    // the result and the report.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(MessageDlg("?", MsgDlgType::mtConfirmation, mbYesNo, 0, mbNo), mrNo),
                            "no script answered MessageDlg");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(MessageBox("?", "t", MB_OKCANCEL), IDOK), "no script answered MessageBox");
    QString v = "x";
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(InputBox("c", "p", "padrão"), "padrão"), "no script answered InputBox");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(OpenFileName(v)), "no script answered OpenFile");
    QDialog d;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowModal(&d), mrCancel), "no script answered window QDialog");
    // ShowModal() returned by itself, so the dialog must not be left open behind it.
    EXPECT_FALSE(d.isVisible());
    if (saved.isNull())
        qunsetenv("ORVIK_UNATTENDED");
    else
        qputenv("ORVIK_UNATTENDED", saved);
}

// The rule of the test support: a box or window no script answered fails the
// test that raised it; a notice with OK alone is answered by being read, and
// a script that says so answers with the defaults.
TEST(TestSupport, AnUnansweredBoxOrWindowFailsTheTestThatRaisedIt)
{
    // The counterpart of Attended: it sets the variable for the length of the test and puts back
    // the earlier value, or its absence, at the end.
    struct Unattended {
        QByteArray saved = qgetenv("ORVIK_UNATTENDED");
        Unattended() { qputenv("ORVIK_UNATTENDED", "1"); }
        ~Unattended() { saved.isNull() ? void(qunsetenv("ORVIK_UNATTENDED")) : void(qputenv("ORVIK_UNATTENDED", saved)); }
    } unattended;
    orvik::testing::FailingUnansweredDialogs failing;
    ASSERT_EQ(MessageScript::current(), nullptr);
    // With no script at all even a plain notice fails the test. Inside the script below, boxes
    // with OK alone pass without an answer.
    EXPECT_NONFATAL_FAILURE(ShowMessage("Sem roteiro"), "Sem roteiro");
    {
        MessageScript script;
        EXPECT_NONFATAL_FAILURE(MessageDlg("Confirma?", MsgDlgType::mtConfirmation, mbYesNo),
                                "no script answered MessageDlg");
        ShowMessage("Gravado.");                                         // a notice: read, not answered
        MessageDlg("Erro", MsgDlgType::mtError, mbOK);
        script.answer(mrNo);
        EXPECT_EQ(MessageDlg("Confirma?", MsgDlgType::mtConfirmation, mbYesNo), mrNo);
        script.responder = [](const ShownMessage &) { return std::optional<int>(mrYes); };
        EXPECT_EQ(MessageDlg("De novo?", MsgDlgType::mtConfirmation, mbYesNo), mrYes);
        // The responder is asked before the defaults, so it has to go first, or it would answer
        // Yes here as well.
        script.responder = nullptr;
        script.answerDefaults();
        EXPECT_EQ(MessageDlg("Padrão?", MsgDlgType::mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    }
    QDialog d;
    d.setObjectName("F_Inesperada");
    EXPECT_NONFATAL_FAILURE(ShowModal(&d), "no script answered window QDialog");
    {
        ModalScript modal;
        // The queue of the modal script is empty, so the window is cancelled and reported. The
        // report includes the object name, which tells windows of the same class apart.
        EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowModal(&d), mrCancel), "F_Inesperada");
        modal.thenClose(mrOk);
        EXPECT_EQ(ShowModal(&d), mrOk);
        // The fallback serves windows that find the queue empty. The hook queued by thenClose()
        // was used up by the call before.
        modal.fallback = [](QDialog &w) { w.done(mrYes); };
        EXPECT_EQ(ShowModal(&d), mrYes);
    }
}

// A box nobody scripted inside a scripted modal window, where the run waits
// for a user (the environment says so, or the box runs its own loop outside
// the messages service): the test fails with the box's caption and text and
// goes on, instead of waiting for ever.
TEST(TestSupport, AnUnplannedBoxInsideAScriptedModalFailsTheTestInsteadOfWaiting)
{
    // Unsets the variable that makes dialogs answer themselves, so the boxes below would really
    // wait for a user.
    Attended attended;
    orvik::testing::FailingUnansweredDialogs failing;
    QDialog janela;
    ModalScript modal;
    // Each case has a name for the trace, a call that raises the box, and the text that the
    // failure must contain: the caption and, for a message box, its message.
    const struct {
        const char *nome;
        std::function<void()> caixa;
        const char *falha;
    } casos[] = {
        {"through the messages service",
         [] { MessageDlg(QStringLiteral("Rateio indisponível"), MsgDlgType::mtError, mbOK); },
         "\"Erro\": Rateio indisponível"},
        {"a box of its own", [&janela] { QMessageBox::warning(&janela, QStringLiteral("Aviso próprio"), QStringLiteral("Sem serviço")); },
         "\"Aviso próprio\": Sem serviço"},
        {"a window's own loop", [&janela] {
             QDialog outra(&janela);
             outra.setWindowTitle(QStringLiteral("Laço próprio"));
             // exec() is called directly, without ShowModal(), so neither the messages service nor
             // the script's queue sees this window open.
             outra.exec();
         },
         "\"Laço próprio\""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QElapsedTimer relogio;
        relogio.start();
        // The hook runs inside ShowModal(&janela), so the box opens on top of a scripted window.
        // done() is reached only once the box has returned, which makes the mrOk below proof that
        // it did not block.
        modal.then([&](QDialog &d) {
            EXPECT_NONFATAL_FAILURE(c.caixa(), c.falha);
            d.done(mrOk);
        });
        EXPECT_EQ(ShowModal(&janela), mrOk);
        // A wide limit: it tells a box that was closed from one that waits, and does not measure
        // speed.
        EXPECT_LT(relogio.elapsed(), 10000);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// ---- ShowModal ----

namespace {
class Window : public QDialog {
public:
    Window()
    {
        setObjectName("F_Teste");
        setWindowTitle("Teste");
        ok = new QPushButton("OK", this);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    }
    void showEvent(QShowEvent *e) override
    {
        // Counts each real showing, which lets the tests see that one ShowModal() shows the window
        // once.
        ++shows;
        QDialog::showEvent(e);
    }
    // Created with the dialog as its parent, so Qt deletes the button together with the window.
    QPushButton *ok;
    int shows = 0;
};
} // namespace

TEST(Modal, HookReceivesTheShownWindowAndItsCloseIsTheResult)
{
    ModalScript script;
    Window w;
    bool visibleInHook = false;
    bool insideInHook = false;
    // The cast holds because w is the one window run under this script. The hook clicks a real
    // button, so the result travels through the window's own handler and not straight from the
    // script.
    script.then([&](QDialog &d) {
        visibleInHook = d.isVisible();
        insideInHook = InsideShowModal(&d);
        static_cast<Window &>(d).ok->click();
    });
    EXPECT_EQ(ShowModal(&w), mrOk);
    EXPECT_TRUE(visibleInHook);
    EXPECT_TRUE(insideInHook);
    EXPECT_EQ(w.shows, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(InsideShowModal(&w));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].objectName, "F_Teste");
    EXPECT_EQ(script.shown()[0].title, "Teste");
    EXPECT_EQ(script.shown()[0].result, mrOk);
}

TEST(Modal, WindowsNotClosedOrRejectedGiveCancel)
{
    ModalScript script;
    Window w;
    // The first hook returns without closing the window, and ShowModal() then closes it as
    // cancelled. The second rejects it, and the third closes it with a result of its own.
    script.then([](QDialog &) {}).then([](QDialog &d) { d.reject(); }).thenClose(mrYes);
    EXPECT_EQ(ShowModal(&w), mrCancel);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ShowModal(&w), mrCancel);
    EXPECT_EQ(ShowModal(&w), mrYes);
    // Queue empty: closed as with Esc, and the test is told no hook answered.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowModal(&w), mrCancel), "no script answered window");
    // The same object was run four times, so a closed window must be ready to be shown again.
    EXPECT_EQ(w.shows, 4);
}

TEST(Modal, NestedWindowsTakeTheNextHookAndExceptionsLeaveNothingOpen)
{
    ModalScript script;
    Window outer, inner;
    int innerResult = -1;
    // The hook for the outer window is still running when it opens the inner one, which takes the
    // next hook in the queue. That one is queued below, before ShowModal(&outer) starts.
    script.then([&](QDialog &d) {
        innerResult = ShowModal(&inner);
        d.done(mrNo);
    });
    script.thenClose(mrAbort);
    EXPECT_EQ(ShowModal(&outer), mrNo);
    EXPECT_EQ(innerResult, mrAbort);
    ASSERT_EQ(script.shown().size(), 2u);   // recorded as they close: inner first

    // The exception passes through ShowModal() to the caller, and on the way the window is hidden
    // and its inside-modal mark is removed.
    script.then([](QDialog &) { throw Error("falhou"); });
    EXPECT_THROW(ShowModal(&outer), Error);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(InsideShowModal(&outer));
}

TEST(Modal, WithoutScriptTheDialogRunsItsOwnLoop)
{
    Attended attended;
    ASSERT_EQ(ModalScript::current(), nullptr);
    Window w;
    QTimer::singleShot(0, &w, [&] { w.done(mrYes); });
    EXPECT_EQ(ShowModal(&w), mrYes);
    // QDialog::reject() ends the dialog with the result Rejected, which ShowModal() hands back as
    // mrCancel.
    QTimer::singleShot(0, &w, [&] { w.reject(); });
    EXPECT_EQ(ShowModal(&w), mrCancel);
}

// ---- guarded dispatch ----

namespace {
// The handler is global to the application, so it must not outlive the locals its lambda captured.
// The destructor sets an empty handler and not the previous one, so these scopes are not made for
// nesting.
struct HandlerScope {
    explicit HandlerScope(ExceptionHandler h) { SetApplicationExceptionHandler(std::move(h)); }
    ~HandlerScope() { SetApplicationExceptionHandler({}); }
};

struct Receiver : QObject {
    QString got;
    // The text is stored before the throw, so the test can tell a slot that ran and failed from
    // one that was not called.
    void setText(const QString &t)
    {
        got = t;
        throw Error("recebido " + t);
    }
};
} // namespace

TEST(Guard, ExceptionsOfConnectedHandlersReachTheApplicationHandler)
{
    MessageScript messages;
    QStringList seen;
    QObject *seenSender = nullptr;
    HandlerScope scope([&](QObject *sender, const std::exception &e) {
        seenSender = sender;
        seen << ExceptionMessage(e);
    });

    QPushButton button;
    QLineEdit edit;
    Receiver receiver;
    // Slots run in the order they were connected. On textChanged both errors are expected, so the
    // first failing handler must not keep the next from running.
    Connect(&button, &QPushButton::clicked, [] { throw DatabaseError("ORA-00001: violação"); });
    Connect(&button, &QPushButton::clicked, &button, [](bool) { Abort(); });
    Connect(&edit, &QLineEdit::textChanged, &receiver, &Receiver::setText);
    Connect(&edit, &QLineEdit::textChanged, &edit, [](const QString &) { throw std::runtime_error("std"); });
    // An int is not a std::exception, so there is no message to take. The handler receives a
    // generic one, "Erro desconhecido.".
    Connect(&edit, &QLineEdit::returnPressed, [] { throw 42; });

    button.click();   // returns normally: nothing unwinds through Qt
    edit.setText("x");
    emit edit.returnPressed();

    // Four entries for five handlers: the one that called Abort() leaves no trace.
    EXPECT_EQ(seen, QStringList({"ORA-00001: violação", "recebido x", "std", "Erro desconhecido."}));
    EXPECT_EQ(seenSender, &edit);
    EXPECT_EQ(receiver.got, "x");
    EXPECT_TRUE(messages.shown().empty());
}

TEST(Guard, WithoutHandlerTheRawMessageIsShownAndAbortStaysSilent)
{
    // An earlier test that left its handler behind would take the error, and no box would be
    // shown.
    ASSERT_FALSE(ApplicationExceptionHandler());
    MessageScript messages;
    // The result says whether the body ran to its end: false for an error and also for the silent
    // Abort(), true for the empty one.
    EXPECT_FALSE(Guard([] { throw DatabaseError("relation \"x\" does not exist"); }));
    EXPECT_FALSE(Guard([] { Abort(); }));
    EXPECT_TRUE(Guard([] {}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "relation \"x\" does not exist");
    EXPECT_EQ(messages.shown()[0].type, MsgDlgType::mtError);
}

TEST(Guard, AFailingHandlerShowsItsOwnErrorAndAnAbortingOneNothing)
{
    MessageScript messages;
    {
        // The handler's own error takes the place of the one it was given, so "original" is not
        // shown.
        HandlerScope scope([](QObject *, const std::exception &) { throw Error("tradução falhou"); });
        Guard([] { throw Error("original"); });
    }
    {
        // Abort() inside the handler ends the matter silently: neither "outro" nor another text
        // appears, and the list below keeps a single entry.
        HandlerScope scope([](QObject *, const std::exception &) { Abort(); });
        Guard([] { throw Error("outro"); });
    }
    EXPECT_EQ(messages.texts(), QStringList{"tradução falhou"});
}
