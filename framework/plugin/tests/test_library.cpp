// The library frame: start, hand-over through DBSync, opening of main windows
// with the server clock check, LibExit; and the data module.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/plugin/Exports.h"
#include "framework/plugin/Library.h"
#include "framework/plugin/SharedDialogs.h"
#include "framework/plugin/U_Datamodule_Library.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/dialogs/DBCtrlGrid.h"
#include "framework/ui/U_Erro.h"
#include "framework/ui/U_Global_Form5.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <libpq-fe.h>

using namespace orvik;
using namespace orvik::plugin;

namespace {

// The host's side: its own connection with an open transaction.
class LibraryTest : public orvik::testing::DbTest {
protected:
    // The library starts before the host connects. The transaction opened at the end stays open
    // during the test, so what the host writes is visible only through its own handle.
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; this check stops the
        // derived one too.
        ASSERT_FALSE(HasFatalFailure());
        IniciaBiblioteca({});
        ASSERT_NE(DataModule_Library, nullptr);
        host = PQconnectdb(connInfo().toUtf8().constData());
        ASSERT_EQ(PQstatus(host), CONNECTION_OK);
        hostExec("BEGIN");
    }
    // The library lets go of the host's handle in LibExit before PQfinish closes it. Closing the
    // connection rolls back the open transaction, which undoes hand-over rows, renamed tables and
    // temporary views.
    void TearDown() override
    {
        LibExit();
        FinalizaBiblioteca();
        // The clocks set by the tests capture locals by reference, so none may stay installed
        // after its test.
        SetLocalClock({});
        if (host)
            PQfinish(host);
        DbTest::TearDown();
    }

    // Reports a failing statement with its text but lets the test go on.
    void hostExec(const QString &sql)
    {
        PGresult *r = PQexec(host, sql.toUtf8().constData());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << sql.toStdString() << ": " << PQerrorMessage(host);
        PQclear(r);
    }
    // First column of the first row; empty when the query returns no row or fails.
    QString hostScalar(const QString &sql)
    {
        PGresult *r = PQexec(host, sql.toUtf8().constData());
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    }
    // The order goes to n_value, which decides the position of the line in the parameter list.
    void handOver(const QString &name, const QString &value, int order)
    {
        hostExec(QString("INSERT INTO orvik.orvik_session (name, c_value, n_value) VALUES ('%1', '%2', %3)")
                     .arg(name, value)
                     .arg(order));
    }
    QStringList params() const { return DataModule_Library->Database1->Params; }
    int language() const { return DataModule_Library->siLangDispatcher_Main->ActiveLanguage(); }

    // Owned by the fixture: the library may adopt this handle but must leave closing it to
    // TearDown.
    PGconn *host = nullptr;
};

} // namespace

TEST_F(LibraryTest, HandOverRowsBecomeParameterLinesInOrderAndAreDeleted)
{
    // The rows are inserted out of order, so the expected list can only come from sorting by
    // n_value.
    handOver("*BDE*USER NAME", "X", 3);
    handOver("*BDE*SERVER NAME", "host=/srv", 1);
    handOver("*BDE*DEFAULT COMPANY", "5", 4);
    // The same name twice: both lines are kept, and ParamValue answers with the first, 5 rather
    // than 7.
    handOver("*BDE*DEFAULT COMPANY", "7", 6);
    handOver("*BDE*LANGUAGE", "2", 2);
    // Every "*BDE*" in the name is removed, not just the leading one, so this becomes "AB=" with
    // an empty value.
    handOver("*BDE*A*BDE*B", "", 5);
    handOver("BDEUSER NAME", "no asterisks", 0);
    // LIKE is case-sensitive in PostgreSQL, so this row is neither read nor deleted, just like the
    // one without asterisks.
    handOver("*bde*USER NAME", "lower case", 0);
    // Written in the host's open transaction: no other session sees them.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.orvik_session"), "0");

    DBSync(nullptr, host, nullptr);

    EXPECT_EQ(params(), QStringList({"SERVER NAME=host=/srv", "LANGUAGE=2", "USER NAME=X", "DEFAULT COMPANY=5", "AB=",
                                     "DEFAULT COMPANY=7"}));
    EXPECT_EQ(DataModule_Library->Database1->ParamValue("DEFAULT COMPANY"), "5");
    EXPECT_EQ(language(), TsiLangDispatcher::Spanish);
    EXPECT_EQ(hostScalar("SELECT string_agg(name, ',' ORDER BY name) FROM orvik.orvik_session"),
              "*bde*USER NAME,BDEUSER NAME");
    // The library works through the host's handle and leaves its transaction open.
    EXPECT_EQ(DataModule_Library->Database1->Handle(), host);
    EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS);
}

TEST_F(LibraryTest, LanguageParameterSelectsTheLanguageWithPortugueseAsDefault)
{
    // "abc" and the empty text do not parse and give Portuguese (1). "9" does parse and is passed
    // on, and the dispatcher still ends on 1. The case without a row follows "2", so it shows that
    // the language is reset and not carried over.
    const struct {
        const char *value;   // nullptr: no LANGUAGE row
        int language;
    } cases[] = {{"3", 3}, {"abc", 1}, {"2", 2}, {nullptr, 1}, {"", 1}, {"9", 1}};
    for (const auto &c : cases) {
        if (c.value)
            handOver("*BDE*LANGUAGE", c.value, 1);
        // Each call deletes the row it read, so the cases do not pile up.
        DBSync(nullptr, host, nullptr);
        EXPECT_EQ(language(), c.language) << (c.value ? c.value : "(none)");
    }
}

TEST_F(LibraryTest, SecondDBSyncWithoutRowsEmptiesTheParameterList)
{
    handOver("*BDE*USER NAME", "X", 1);
    handOver("*BDE*LANGUAGE", "3", 2);
    DBSync(nullptr, host, nullptr);
    ASSERT_EQ(params().size(), 2);

    // The first call consumed the rows, and the list is replaced as a whole, not merged, so
    // nothing of the earlier parameters remains.
    DBSync(nullptr, host, nullptr);
    EXPECT_TRUE(params().isEmpty());
    EXPECT_EQ(language(), TsiLangDispatcher::Portuguese);
    EXPECT_EQ(hostScalar("SELECT 1"), "1");   // the handle still works
}

TEST_F(LibraryTest, FailedHandOverLeavesTheParametersAsTheyWere)
{
    const QStringList before = params();
    // The rename is made in the host's transaction and seen through the adopted handle. Reading
    // the rows therefore fails before DBSync reaches the assignment of Params.
    hostExec("ALTER TABLE orvik.orvik_session RENAME TO orvik_session_old");
    EXPECT_THROW(DBSync(nullptr, host, nullptr), DatabaseError);
    EXPECT_EQ(params(), before);
}

TEST_F(LibraryTest, ExceptionHandlerIsInstalledByDBSyncAndRemovedByLibExitWithoutClosingTheHandle)
{
    DBSync(nullptr, host, nullptr);
    ASSERT_TRUE(ApplicationExceptionHandler());
    // The error form words the error; a message the server does not know reads as it came.
    MessageScript messages;
    ModalScript modal;
    QString shown;
    // The reaction is scripted before the error is raised, because the error form is modal and
    // must be closed from inside its own run.
    modal.then([&](QDialog &d) {
        ASSERT_EQ(&d, F_Erro);
        shown = F_Erro->Memo1->toPlainText();
        d.done(mrOk);
    });
    Guard([] { throw DatabaseError("ORA-20001: falhou"); });
    EXPECT_EQ(shown, "ORA-20001: falhou");
    // The error went to the error form, not to the plain message box that serves when the form is
    // missing.
    EXPECT_TRUE(messages.shown().empty());

    // TearDown calls LibExit again; by then the dialog pointers and the data module are null, so
    // the second pass has nothing left to free.
    LibExit();
    EXPECT_FALSE(ApplicationExceptionHandler());
    EXPECT_EQ(DataModule_Library, nullptr);
    // Deleting the data module closes its database, yet the adopted connection survives because it
    // is only released.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(hostScalar("SELECT 2"), "2");
}

TEST_F(LibraryTest, WithoutHandleTheRowsAreReadOverAnOwnConnectionThatIsThenClosed)
{
    // Written through the fixture's exec and not in the host's open transaction, whose uncommitted
    // rows the library's separate connection could not see. The quotes in the connection text are
    // doubled because it sits inside an SQL literal.
    exec("INSERT INTO orvik.orvik_session VALUES ('*BDE*SERVER NAME', '" + connInfo().replace("'", "''") +
         "', 1), ('*BDE*DEFAULT COMPANY', '4', 2)");
    Database &db = *DataModule_Library->Database1;
    // With a null handle DBSync opens the database with the parameters it already holds, so these
    // must lead to the test server.
    db.Params = QStringList{"SERVER NAME=" + connInfo(), "DEFAULT COMPANY=1"};

    DBSync(nullptr, nullptr, nullptr);

    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(db.ParamValue("DEFAULT COMPANY"), "4");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.orvik_session"), "0");
    // The next connection uses the handed-over parameters and runs the connect steps.
    db.Open();
    // The values are written to a table so that the test's other connection can read them. Company
    // 4 comes from the handed-over row, not from the 1 set above, and orvik_user from the SET ROLE
    // step.
    db.Execute("CREATE TEMP TABLE t AS SELECT pkg_orvik.get_empresa() AS e, current_user AS u");
    db.Execute("INSERT INTO orvik.orvik_session (name, c_value) SELECT 'probe', e || '/' || u FROM t");
    EXPECT_EQ(scalar("SELECT c_value FROM orvik.orvik_session WHERE name = 'probe'"), "4/orvik_user");
}

// ---- opening main windows ----

namespace {
class MainWindow : public QDialog {
public:
    MainWindow() { setObjectName("F_Principal"); }
};
// Plays the part of a form's library-wide reference, which ExibeFormulario must null when the
// window is freed.
MainWindow *F_Principal = nullptr;
} // namespace

TEST_F(LibraryTest, ModalWindowOpensOnlyWithinThreeHoursOfTheServerClock)
{
    DBSync(nullptr, host, nullptr);
    // Inside the host's transaction LOCALTIMESTAMP stays fixed.
    const QDateTime server = QDateTime::fromString(hostScalar("SELECT to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD\"T\"HH24:MI:SS')"),
                                                   Qt::ISODate);
    ASSERT_TRUE(server.isValid());
    // The limit itself is still accepted: 3 * 3600 s is 10,800,000 ms, which is not greater than
    // the maximum, while one second more in either direction is refused.
    const struct {
        qint64 offsetSecs;
        bool shown;
    } cases[] = {{3 * 3600, true}, {-3 * 3600, true}, {0, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}};
    for (const auto &c : cases) {
        SetLocalClock([&] { return server.addSecs(c.offsetSecs); });
        MessageScript messages;
        ModalScript modal;
        modal.thenClose(mrOk);
        F_Principal = new MainWindow;
        // Taken before the call because F_Principal is nulled by it. The QPointer shows that the
        // window was really deleted, and not merely that the reference was cleared.
        QPointer<MainWindow> form = F_Principal;

        ExibeFormulario(F_Principal, true);

        EXPECT_EQ(modal.shown().size(), c.shown ? 1u : 0u) << c.offsetSecs;
        if (c.shown)
            EXPECT_TRUE(messages.shown().empty()) << c.offsetSecs;
        else
            EXPECT_EQ(messages.texts(), QStringList{"Data/hora do servidor é muito diferente do computador local."})
                << c.offsetSecs;
        EXPECT_EQ(F_Principal, nullptr);
        EXPECT_TRUE(form.isNull()) << "the window is freed in both cases";
    }
}

TEST_F(LibraryTest, NonModalWindowReadsTheClocksButOpensWhateverTheySay)
{
    DBSync(nullptr, host, nullptr);
    int clockReads = 0;
    SetLocalClock([&] {
        ++clockReads;
        // Far beyond the three-hour limit, which would stop a modal window.
        return QDateTime::currentDateTime().addDays(2);
    });
    MessageScript messages;
    F_Principal = new MainWindow;
    MainWindow *form = F_Principal;
    ExibeFormulario(F_Principal, false);

    EXPECT_EQ(F_Principal, form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(clockReads, 1);
    EXPECT_TRUE(messages.shown().empty());   // two days apart, and no warning
    // Closing is up to the user of a modeless window, so the test deletes it; the destroyed signal
    // then runs the clearing function passed by the template.
    delete form;
    EXPECT_EQ(F_Principal, nullptr);

    // The server is asked as well: when it cannot answer, no window shows and none is left behind.
    hostExec("CREATE TEMP VIEW dual AS SELECT 1 AS dummy WHERE 1 / 0 = 1");
    F_Principal = new MainWindow;
    QPointer<MainWindow> failed = F_Principal;
    // The temporary view hides the regular dual for this session and its condition divides by
    // zero, so asking the server for its time raises. ExibeFormulario then clears the reference,
    // deletes the window and rethrows.
    EXPECT_ANY_THROW(ExibeFormulario(F_Principal, false));
    EXPECT_TRUE(failed.isNull());
    EXPECT_EQ(F_Principal, nullptr);
    EXPECT_TRUE(messages.shown().empty());
}

// ---- exports never raise to the host ----

namespace {
// A form that fails at the end of its creation, after the base class has done its part.
class TF_Falha : public TF_Global_Form5 {
public:
    using TF_Global_Form5::TF_Global_Form5;
    void FormCreate(QObject *Sender) override
    {
        TF_Global_Form5::FormCreate(Sender);
        throw orvik::Error("Janela indisponível");
    }
};
TF_Falha *F_Falha = nullptr;
} // namespace

ORVIK_EXPORT_FORM(Ex_F_Falha, F_Falha, TF_Falha)

// An export whose window cannot be created, and a hand-over that fails, come
// back to the host normally with the error form shown.
TEST_F(LibraryTest, AnExportThatFailsReturnsToTheHostWithTheErrorFormShown)
{
    DBSync(nullptr, host, nullptr);
    MessageScript messages;
    ModalScript modal;
    QStringList shown;
    // Also checks that the window shown is the shared error form, then closes it so that the
    // export can return.
    auto errorForm = [&](QDialog &d) {
        ASSERT_EQ(&d, F_Erro);
        shown << F_Erro->Memo1->toPlainText();
        d.done(mrOk);
    };
    // One reaction for each of the two failures below, used in order.
    modal.then(errorForm).then(errorForm);

    Ex_F_Falha(nullptr, true);
    // The failed creation leaves no dangling reference behind.
    EXPECT_EQ(F_Falha, nullptr);

    const QStringList before = params();
    hostExec("ALTER TABLE orvik.orvik_session RENAME TO orvik_session_old");
    // RunExport catches what DBSync throws and reports it, so control comes back here normally.
    RunExport([&] { DBSync(nullptr, host, nullptr); });
    EXPECT_EQ(params(), before);

    // Must be fatal, since the lines below index both entries.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Janela indisponível");
    // The wording of this message is the server's, so just the table name is checked.
    EXPECT_TRUE(shown[1].contains("orvik_session")) << shown[1].toStdString();
    EXPECT_TRUE(messages.shown().empty());
}

// ---- data module ----

TEST_F(LibraryTest, ConnectStepsSetRoleAndCompanyFromDefaultCompany)
{
    // A value that is not a number and a missing parameter both fall back to company 1.
    const struct {
        const char *line;   // nullptr: no DEFAULT COMPANY
        const char *company;
    } cases[] = {{"DEFAULT COMPANY=7", "7"}, {"DEFAULT COMPANY=x", "1"}, {nullptr, "1"}};
    Database &db = *DataModule_Library->Database1;
    for (const auto &c : cases) {
        // The connect steps run when a connection is opened, so each case needs a fresh one to
        // pick up its parameters.
        db.Close();
        db.Params = QStringList{"SERVER NAME=" + connInfo()};
        if (c.line)
            db.Params << c.line;
        db.Open();
        // The probe row of the previous case is still in the table and would otherwise be read
        // again.
        db.Execute("DELETE FROM orvik.orvik_session WHERE name = 'probe'");
        db.Execute("INSERT INTO orvik.orvik_session (name, c_value) "
                   "SELECT 'probe', pkg_orvik.get_empresa() || '/' || current_user || '/' || current_setting('datestyle')");
        EXPECT_EQ(scalar("SELECT c_value FROM orvik.orvik_session WHERE name = 'probe'"),
                  QString(c.company) + "/orvik_user/ISO, DMY")
            << (c.line ? c.line : "(none)");
    }
    // Takes effect at once on the open connection, without running the connect steps again.
    DataModule_Library->SetEmpresa(12);
    db.Execute("UPDATE orvik.orvik_session SET c_value = pkg_orvik.get_empresa() WHERE name = 'probe'");
    EXPECT_EQ(scalar("SELECT c_value FROM orvik.orvik_session WHERE name = 'probe'"), "12");
}

TEST(DataModule, DefaultParametersAndCaseInsensitiveName)
{
    // Constructing the module opens no connection, so this test needs no database fixture.
    TDataModule_Library dm;
    const QStringList p = dm.Database1->Params;
    EXPECT_EQ(p.first(), "NET PROTOCOL=TNS");
    EXPECT_TRUE(p.contains("LANGDRIVER=BLLT1PT0"));
    EXPECT_EQ(dm.Database1->ParamValue("DEFAULT COMPANY"), "1");
    // Each line exists exactly once even when its environment variable is unset; the value is then
    // empty.
    for (const char *name : {"SERVER NAME", "USER NAME", "PASSWORD"})
        EXPECT_EQ(p.filter(QString(name) + "=").size(), 1) << name;
    // The component is named "Data_Base", so both spellings match only because the lookup ignores
    // case.
    EXPECT_EQ(Database::Find("data_base"), dm.Database1);
    EXPECT_EQ(Database::Find("Data_base"), dm.Database1);
}

TEST(DataModule, LocalizationFileBesideTheExecutableSelectsItsSecondLanguage)
{
    const QString file = TDataModule_Library::LocalizationFile();
    // The test writes and removes this file, so it must not start with a real one in place.
    ASSERT_FALSE(QFile::exists(file));
    {
        TDataModule_Library dm;   // no file: no error, untranslated
        EXPECT_FALSE(dm.cxLocalizer->Active);
        EXPECT_EQ(dm.cxLocalizer->Text("cxSFilterBoxAllCaption", "All"), "All");
    }
    const struct {
        const char *content;
        const char *expected;
    } cases[] = {
        {"[English]\ncxSFilterBoxAllCaption=All\n[Português]\ncxSFilterBoxAllCaption=Todos\n"
         "cxNavigatorHint_Insert=Inserir registro\n[Español]\ncxSFilterBoxAllCaption=Todas\n",
         "Todos"},
        {"; one language only\n[Português]\ncxSFilterBoxAllCaption=Tudo\n", "Tudo"},
    };
    for (const auto &c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        // Closed before the module is built, so that the whole content is on disk when the
        // constructor reads it.
        f.close();
        TDataModule_Library dm;
        EXPECT_TRUE(dm.cxLocalizer->Active);
        EXPECT_EQ(dm.cxLocalizer->Text("cxSFilterBoxAllCaption", "All"), c.expected);
        EXPECT_EQ(dm.cxLocalizer->Text("unknown", "fallback"), "fallback");
        // The grids show the file's texts; a text it lacks stays built in.
        TDBNavigator navigator;
        // Only the first file translates the insert hint; with the second the navigator keeps its
        // built-in English text.
        EXPECT_EQ(navigator.nbInsert->toolTip(), QString(c.expected) == "Todos" ? "Inserir registro" : "Insert record");
        EXPECT_EQ(navigator.nbDelete->toolTip(), "Delete record");
    }
    // The module's destructor removed the text source at the end of each pass.
    EXPECT_EQ(TDBNavigator().nbInsert->toolTip(), "Insert record");   // the module gone, the built-in texts
    QFile::remove(file);
    // A file that cannot be read stops the start.
    ASSERT_TRUE(QDir().mkdir(file));
    // A directory of that name passes the existence check but cannot be opened as a file, so
    // LoadFromFile raises out of the constructor.
    EXPECT_THROW(TDataModule_Library dm, Error);
    QDir().rmdir(file);
}

// ---- shared dialogs ----

TEST(Library, SharedDialogsAreCreatedInOrderAndOnlyTheMultiSelectLookupOutlivesLibExit)
{
    QStringList events;
    // Stand for the library-wide references that the real entries set on creation and null on
    // clearing.
    QObject *refs[5] = {};
    const char *names[5] = {"PG", "PG2", "PG5", "PG5Report", "Erro"};
    auto &entries = SharedDialogs();
    // The list is static and shared by the whole program, so it is copied here and put back at the
    // end.
    const auto saved = entries;
    for (int i = 0; i < 5; ++i) {
        // Entry 3 mirrors the multi-select lookup: created only on request and not freed by
        // LibExit. The others have the opposite flags.
        SharedDialog e{names[i], i == 3, i != 3};
        // The index is captured by value because the function runs long after the loop variable is
        // gone.
        e.create = [&, i] {
            auto *o = new QObject;
            QObject::connect(o, &QObject::destroyed, [&, i] { events << QString("free ") + names[i]; });
            events << QString("create ") + names[i];
            return refs[i] = o;
        };
        e.clear = [&, i] { refs[i] = nullptr; };
        // Appended behind the real dialogs, which are created as well but log no events. This may
        // move the entries in memory, so it has to happen before a start takes pointers to them.
        entries.push_back(e);
    }

    for (bool multiSelect : {false, true}) {
        events.clear();
        IniciaBiblioteca({multiSelect});
        // Connected again in each pass, because every start builds a new data module.
        QObject::connect(DataModule_Library, &QObject::destroyed, [&] { events << "free DataModule"; });
        LibExit();
        QStringList expected = {"create PG", "create PG2", "create PG5"};
        if (multiSelect)
            expected << "create PG5Report";
        // The dialogs go in creation order and the data module after them; "PG5Report" is missing
        // because LibExit skips it.
        expected << "create Erro" << "free PG" << "free PG2" << "free PG5" << "free Erro" << "free DataModule";
        EXPECT_EQ(events, expected) << multiSelect;
        EXPECT_EQ(refs[0], nullptr);
        EXPECT_EQ(refs[4], nullptr);
        EXPECT_EQ(refs[3] != nullptr, multiSelect);

        FinalizaBiblioteca();   // the library unloads
        EXPECT_EQ(refs[3], nullptr);
        // Without the multi-select lookup nothing was left to free, so the data module remains the
        // last event.
        EXPECT_EQ(events.last(), multiSelect ? "free PG5Report" : "free DataModule");
    }
    // Must follow FinalizaBiblioteca, which empties the list of created dialogs; its elements
    // point at the entries replaced here.
    entries = saved;
}
