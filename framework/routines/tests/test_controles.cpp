// Audit log, the control switching routines, the record-changed test, the
// grid export file choice and the toolbar order.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvik;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class AuditTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        saved = GradeEntradaCriada;
    }
    void TearDown() override
    {
        GradeEntradaCriada = saved;
        delete own;
        DbTest::TearDown();
    }
    // "Data_Base" signed in as `user` instead of the superuser.
    void connectAs(const QString &user)
    {
        own = new Database(nullptr, "Data_Base");
        own->Params = QStringList{"SERVER NAME=" + connInfoAs(user)};
        own->Open();
    }
    QString rows() { return scalar("SELECT count(*) FROM orvik.log_orvik"); }

    bool saved = false;
    Database *own = nullptr;
};

} // namespace

TEST_F(AuditTest, WritesOnlyWhenEnabledForAnotherUserAfterAListFormWasCreated)
{
    struct Case {
        const char *config;   // nullptr: no configuration row
        const char *user;
        bool listCreated;
        bool written;
    };
    const Case cases[] = {
        {"1", "postgres", true, false},
        {"NULL", "postgres", true, false},
        {nullptr, "postgres", true, false},
        {"0", "orvik", true, false},
        {"0", "postgres", false, false},
        {"0", "postgres", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "no row") + " " + c.user);
        exec("DELETE FROM orvik.config_orvik");
        exec("DELETE FROM orvik.log_orvik");
        if (c.config)
            exec(QString("INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (%1)").arg(c.config));
        connectAs(c.user);
        GradeEntradaCriada = c.listCreated;
        GravaLogAuditoria("Preço de 10,00 para 12,50", "Alteração", "TF_OrdemCompra");
        EXPECT_EQ(rows(), c.written ? "1" : "0");
        delete own;
        own = nullptr;
    }
    EXPECT_EQ(scalar("SELECT usuario || '|' || form || '|' || action || '|' || observacao || '|' || "
                     "(abs(extract(epoch from data - LOCALTIMESTAMP)) < 60) FROM orvik.log_orvik"),
              "postgres|TF_OrdemCompra|Alteração|Preço de 10,00 para 12,50|true");
}

TEST_F(AuditTest, StaysInsideTheCallersTransactionAndSwallowsItsOwnErrors)
{
    exec("INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0)");
    exec("CREATE TABLE obra (id int)");
    GradeEntradaCriada = true;
    Database &db = database();
    db.StartTransaction();
    db.Execute("INSERT INTO obra VALUES (1)");
    GravaLogAuditoria("texto", "Inclusão", "TF_Teste");
    // A form name longer than its column fails inside the write: swallowed.
    GravaLogAuditoria("texto", "Inclusão", QString(200, 'X'));
    ASSERT_TRUE(db.InTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM obra"), "0");   // the caller's work is not committed
    db.Execute("INSERT INTO obra VALUES (2)");             // and its transaction is still usable
    db.Commit();
    EXPECT_EQ(scalar("SELECT count(*) FROM obra"), "2");
    EXPECT_EQ(rows(), "1");

    db.StartTransaction();
    GravaLogAuditoria("outro", "Exclusão", "TF_Teste");
    db.Rollback();
    EXPECT_EQ(rows(), "1");
}

TEST_F(AuditTest, InsideAFailedTransactionItIsSkippedSoTheRealErrorStays)
{
    exec("INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0)");
    GradeEntradaCriada = true;
    Database &db = database();
    db.StartTransaction();
    EXPECT_THROW(db.Execute("SELECT 1/0"), DatabaseError);
    EXPECT_NO_THROW(GravaLogAuditoria("x", "Alteração", "TF_Teste"));
    db.Rollback();
    EXPECT_EQ(rows(), "0");
}

TEST_F(AuditTest, AnErrorReadingTheConfigurationReachesTheCaller)
{
    exec("ALTER TABLE orvik.config_orvik DROP COLUMN ativa_log_auditoria");
    database();
    GradeEntradaCriada = true;
    EXPECT_THROW(GravaLogAuditoria("x", "y", "z"), DatabaseError);
}

TEST(Controles, PermissionHookGrantsEverything)
{
    EXPECT_TRUE(VerificaPermissao("print", "TF_Print_Form"));
}

TEST(Controles, HabilitaControlesWalksEveryContainerAndSwitchesEachKind)
{
    QWidget root;
    auto *panel = new QFrame(&root);          // holds a single edit
    auto *inPanel = new QLineEdit(panel);
    auto *dbEdit = new TDBEdit(&root);
    auto *memo = new QPlainTextEdit(&root);
    auto *date = new TcxDateEdit(&root);
    auto *button = new QPushButton(&root);
    auto *speed = new SpeedButton(&root);
    auto *check = new TDBCheckBox(&root);
    auto *radio = new TRadioGroup(&root);
    radio->SetItems({"A", "B"});
    auto *lookup = new TDBLookupComboBox(&root);
    auto *combo = new TDBComboBox(&root);     // not a kind this routine switches
    auto *label = new QLabel(&root);
    auto *cxGrid = new TcxGrid(&root);
    new TcxGridTableView(cxGrid);
    auto *dbGrid = new TDBGrid(&root);         // not a kind this routine switches either

    HabilitaControles(&root, false);
    EXPECT_TRUE(inPanel->isReadOnly());
    EXPECT_TRUE(inPanel->isEnabled());
    EXPECT_TRUE(dbEdit->isReadOnly());
    for (QWidget *w : std::initializer_list<QWidget *>{memo, date, button, speed, check, radio, lookup, cxGrid})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_FALSE(date->isReadOnly());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(dbGrid->isEnabled());

    HabilitaControles(&root, true);
    EXPECT_FALSE(inPanel->isReadOnly());
    EXPECT_FALSE(dbEdit->isReadOnly());
    for (QWidget *w : std::initializer_list<QWidget *>{memo, date, button, speed, check, radio, lookup, cxGrid})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
}

TEST(Controles, HabilitaControlesEdicaoTakesAOneControlPanelAsAField)
{
    QWidget root;
    auto *single = new QFrame(&root);
    auto *alone = new QLineEdit(single);
    auto *group = new QFrame(&root);
    auto *first = new QLineEdit(group);
    auto *second = new TDBEdit(group);
    auto *button = new QPushButton(&root);
    auto *radio = new TcxDBRadioGroup(&root);
    radio->SetItems({"Sim", "Não"});
    auto *number = new TNumEdit(&root);   // a custom edit of no exact kind: left as it is

    HabilitaControlesEdicao(&root, 0);
    EXPECT_FALSE(alone->isReadOnly());   // its panel was not walked
    EXPECT_TRUE(first->isReadOnly());
    EXPECT_TRUE(second->isReadOnly());
    EXPECT_EQ(second->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(radio->isReadOnly());
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_FALSE(number->isReadOnly());

    HabilitaControlesEdicao(&root, 1);
    EXPECT_FALSE(first->isReadOnly());
    EXPECT_EQ(second->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(radio->isReadOnly());

    HabilitaControlesEdicao(&root, 2);   // only 1 enables buttons
    EXPECT_FALSE(button->isEnabled());
}

namespace {
class MyDBEdit : public TDBEdit {
public:
    using TDBEdit::TDBEdit;
};
} // namespace

TEST(Controles, HabilitaCampoEdicaoActsOnTheExactClassesOnly)
{
    QWidget root;
    auto *edit = new TDBEdit(&root);
    auto *own = new MyDBEdit(&root);
    auto *memo = new TDBMemo(&root);
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);

    edit->setEnabled(false);
    HabilitaCampoEdicao(edit, 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->isEnabled());   // the enabled state is left as it was
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(edit->palette().color(QPalette::Base), menu);
    HabilitaCampoEdicao(edit, 5);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));

    HabilitaCampoEdicao(own, 0);
    EXPECT_FALSE(own->isReadOnly());

    HabilitaCampoEdicao(memo, 0);   // a memo stays in the tab order to scroll its text
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);

    HabilitaCampo(edit, 0x80);   // the high bit does not count
    EXPECT_TRUE(edit->isReadOnly());
    HabilitaCampo(edit, 0x81);
    EXPECT_FALSE(edit->isReadOnly());
}

namespace {
class RecordTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE item (id int, nome varchar(30), obs text)");
        exec("INSERT INTO item VALUES (1, 'um', 'nota')");
        database();
        q.SQL.SetText("select id, nome, obs from item");
        q.CachedUpdates = true;
    }
    Query q;
};
} // namespace

TEST_F(RecordTest, RegistroFoiAlteradoByState)
{
    EXPECT_FALSE(RegistroFoiAlterado(nullptr));
    EXPECT_FALSE(RegistroFoiAlterado(&q));   // closed
    q.Open();
    EXPECT_FALSE(RegistroFoiAlterado(&q));   // browse

    q.Edit();
    EXPECT_FALSE(RegistroFoiAlterado(&q));
    q.FieldByName("nome").SetAsString("um");   // the same value again
    EXPECT_FALSE(RegistroFoiAlterado(&q));
    q.FieldByName("nome").SetAsString("UM");
    EXPECT_TRUE(RegistroFoiAlterado(&q));
    q.Cancel();
    q.Edit();
    q.FieldByName("obs").SetAsString("outra nota");
    EXPECT_TRUE(RegistroFoiAlterado(&q));
    q.Cancel();

    q.Append();
    EXPECT_FALSE(RegistroFoiAlterado(&q));   // every field empty
    q.FieldByName("id").SetAsInteger(2);
    EXPECT_TRUE(RegistroFoiAlterado(&q));
    q.Cancel();

    q.Close();
    q.SQL.SetText("select id, nome, obs from item where 1 = 0");
    q.Open();
    EXPECT_FALSE(RegistroFoiAlterado(&q));   // no current record
}

TEST(Controles, ExportFileChoice)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("lista.xlsx");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    MessageScript script;
    script.answerText(dir.filePath("semextensao"));
    EXPECT_EQ(SelecionaArquivoExportacao(), dir.filePath("semextensao.xlsx"));
    EXPECT_EQ(script.shown()[0].caption, "Exportar dados do grid");

    script.cancelText();
    EXPECT_EQ(SelecionaArquivoExportacao(), "");

    script.answerText(existing).answer(mrNo);
    EXPECT_EQ(SelecionaArquivoExportacao(), "");
    EXPECT_EQ(script.last()->text, "Arquivo já existe. Deseja substituí-lo?");
    script.answerText(existing).answer(mrYes);
    EXPECT_EQ(SelecionaArquivoExportacao(), existing);
}

TEST(Controles, ExportByExtensionThroughTheInstalledWriter)
{
    QTemporaryDir dir;
    QObject grade;
    QStringList written;
    InstalaExportadorGrade([&](QObject *g, const QString &arquivo, bool legado) {
        EXPECT_EQ(g, &grade);
        written << QFileInfo(arquivo).fileName() + (legado ? " legado" : "");
    });
    MessageScript script;
    script.answerText(dir.filePath("a.XLSX"));
    ExportaGridExcel(&grade);
    EXPECT_EQ(script.last()->text, "Exportação do grid concluída.");
    script.answerText(dir.filePath("b.xls"));
    ExportaGridExcel(&grade);
    script.answerText(dir.filePath("c.ods"));
    try {
        ExportaGridExcel(&grade);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "Extensão de arquivo não suportada!");
    }
    EXPECT_EQ(written, QStringList({"a.XLSX", "b.xls legado"}));

    // A failing write shows no success message.
    InstalaExportadorGrade([](QObject *, const QString &, bool) { throw Error("arquivo bloqueado"); });
    script.clear();
    script.answerText(dir.filePath("d.xlsx"));
    EXPECT_THROW(ExportaGridExcel(&grade), Error);
    EXPECT_FALSE(script.texts().contains("Exportação do grid concluída."));
    script.cancelText();
    ExportaGridExcel(&grade);   // cancelled: nothing
    InstalaExportadorGrade(nullptr);
}

TEST(Controles, ToolBarButtonsAreLaidOutByTag)
{
    ToolBar bar;
    SpeedButton *a = bar.AddButton("A");
    SpeedButton *b = bar.AddButton("B");
    SpeedButton *c = bar.AddButton("C");
    SpeedButton *hidden = bar.AddButton("D");
    SpeedButton *repeated = bar.AddButton("E");
    SetTag(a, 2);
    SetTag(b, 0);
    SetTag(c, 1);
    SetTag(hidden, 3);
    hidden->hide();
    SetTag(repeated, 2);   // a later control with a tag already taken stays where it is
    bar.Arrange();
    const int before = repeated->x();

    ReordenaBotoesToolBar(&bar);
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(c->x(), b->width());
    EXPECT_EQ(a->x(), b->width() + c->width());
    EXPECT_EQ(bar.Controls().mid(0, 3), QList<QWidget *>({b, c, a}));
    EXPECT_EQ(repeated->x(), before);
}
