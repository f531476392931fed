// The base forms through a small list and editor over a test table, driven
// through their widgets on the offscreen platform.
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/testing/DbTest.h"
#include "FormsTestSupport.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Consult_Form5.h"
#include "framework/ui/U_DetailGrid5.h"
#include "framework/ui/U_EntryGrid5.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The editor of a bank: its fields on the list's data source, and a child grid.
using TF_BancoDetalhe = BancoEditor<TF_DetailGrid5>;

// The list of banks, captioned "Banco".
class TF_Banco : public TF_EntryGrid5 {
public:
    // Builds the list over the banco table: a grid, a memo and an edit on the window, then the
    // statements that read and write the table. The editor is not made here but in FormCreate.
    explicit TF_Banco(QWidget *owner = nullptr) : TF_EntryGrid5(owner)
    {
        DBGrid1 = new TDBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        layout()->addWidget(DBGrid1);
        // Qt's default tab order follows the order of creation, so EditBusca comes right after
        // MemoNota. EnterRuleOfTheListForm relies on that when it expects the focus to land there.
        MemoNota = new QPlainTextEdit(this);
        layout()->addWidget(MemoNota);
        EditBusca = new QLineEdit(this);
        layout()->addWidget(EditBusca);
        DBGrid1->SetDataSource(DS_MainTable);
        DBGrid1->AddColumn("codigo", "Código", 60);
        DBGrid1->AddColumn("nome", "Nome", 200);
        // The name with a space is the alias given in the statement below. Sorting by it works
        // only when the order part puts the name in quotes.
        DBGrid1->AddColumn("Data Abate", "Data Abate", 100);
        DBGrid1->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
        Grid = DBGrid1;
        // The select is wrapped as X so that a WHERE or ORDER BY added after the last line can use
        // the aliases of the inner select. It is exactly three lines long, which the grid view
        // test counts on when it skips them with mid(3).
        MainTable->SQL.Assign({"SELECT * FROM (", "SELECT codigo, nome, obs, data_abate \"Data Abate\" FROM banco",
                               ") X"});
        UPD_MainTable->InsertSQL.SetText("INSERT INTO banco (codigo, nome, obs) VALUES (:codigo, :nome, :obs)");
        // The row is found by :OLD_codigo while codigo is itself among the columns written, so the
        // same statement can also change the key.
        UPD_MainTable->ModifySQL.SetText(
            "UPDATE banco SET codigo = :codigo, nome = :nome, obs = :obs WHERE codigo = :OLD_codigo");
        UPD_MainTable->DeleteSQL.SetText("DELETE FROM banco WHERE codigo = :OLD_codigo");
        for (SpeedButton *b : {B_Novo, B_Altera, B_Exclui})
            b->OnClick = [this](QObject *s) { B_NovoClick(s); };
        // Comes last because the texts need the controls. Called inside this constructor it runs
        // TF_Banco's own version, which calls the base one first.
        RetranslateUi();
    }
    void RetranslateUi() override
    {
        TF_EntryGrid5::RetranslateUi();
        setWindowTitle(tr("Banco"));
    }
    void FormCreate(QObject *Sender) override
    {
        TF_EntryGrid5::FormCreate(Sender);
        // The editor works on the list's own data source, so both show the same current record and
        // an edit made in one is seen in the other. Until this line has run, Editor is null and
        // the three buttons must not be clicked.
        Editor = CreateForm<TF_BancoDetalhe>(this, DS_MainTable);
    }
    // Shared by the three buttons, which are told apart by Sender. Whatever is neither B_Novo nor
    // B_Altera deletes, after asking, so a further button bound here would need its own branch.
    void B_NovoClick(QObject *Sender)
    {
        if (Sender == B_Novo)
            Editor->NovoRegistro(*MainTable);
        else if (Sender == B_Altera)
            Editor->AlteraRegistro(*MainTable);
        else
            Editor->ExcluiRegistro(*MainTable, true, 0);
    }

    TDBGrid *DBGrid1;
    QPlainTextEdit *MemoNota;
    QLineEdit *EditBusca;
    TF_BancoDetalhe *Editor = nullptr;
};

// Gives each test a table of two banks and at most one open list. The fixture frees whatever
// `list` points to, so a test that frees the window itself has to set the pointer to null, or
// TearDown would free it twice.
class BaseFormsTest : public FormsTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE banco (codigo int PRIMARY KEY, nome varchar(40) NOT NULL, obs text, data_abate date)");
        // By name Banco do Brasil comes first, by date Bradesco does (March 1 before March 2). The
        // two sorts therefore give different first rows, and the title click test can tell them
        // apart.
        exec("INSERT INTO banco VALUES (1, 'Banco do Brasil', NULL, '2024-03-02'), (2, 'Bradesco', 'nota', "
             "'2024-03-01')");
        database();
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, because its queries work on the
        // test's database.
        if (list)
            list->Free();
        DbTest::TearDown();
    }
    TF_Banco *abreLista()
    {
        list = CreateForm<TF_Banco>();
        // Shown with show and not ShowModal, so control comes back to the test while the window
        // stays open.
        list->show();
        return list;
    }
    // The stored banks in one string ordered by code, such as "1:Banco do Brasil 2:Bradesco". For
    // an empty table string_agg gives NULL, which the tests read as an empty string.
    QString nomes() { return scalar("SELECT string_agg(codigo || ':' || nome, ' ' ORDER BY codigo) FROM banco"); }

    TF_Banco *list = nullptr;
};

} // namespace

TEST_F(BaseFormsTest, ButtonsFollowWhetherTheListHasRecords)
{
    // The rights alone are the typed list test's (test_generations.cpp).
    struct Case {
        const char *name;
        int noDelete;
        bool empty;
        bool altera, exclui, print;
    };
    // The last three values are what is expected of the edit, delete and print buttons. The third
    // case denies deletion on top of an empty list, so that both reasons for a disabled button
    // meet.
    const Case cases[] = {
        {"records", 0, false, true, true, true},
        {"empty", 0, true, false, false, false},
        {"delete denied, empty", 1, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        direitos(0, 0, c.noDelete);
        // Rights and rows are settled before the window is created, so it opens on them. The first
        // case adds bank 9 to the two of SetUp; the other two cases leave the table empty.
        exec(c.empty ? "DELETE FROM banco" : "INSERT INTO banco VALUES (9, 'Nove', NULL, NULL) ON CONFLICT DO NOTHING");
        abreLista();
        // Expected in all three cases: none of them denies insertion, and an empty list must still
        // accept its first record.
        EXPECT_TRUE(list->B_Novo->isEnabled());
        EXPECT_EQ(list->B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(list->B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(list->B_Print->isEnabled(), c.print);
        EXPECT_EQ(list->Altera1->isEnabled(), c.altera);
        EXPECT_EQ(list->Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(list->Imprime1->isEnabled(), c.print);
        list->Free();
        // The next round opens a new window, and after the last one TearDown must find nothing to
        // free.
        list = nullptr;
    }
}

TEST_F(BaseFormsTest, HiddenButtonsAreLeftAlone)
{
    abreLista();
    list->B_Print->hide();
    // Enabled by hand while hidden, so the button is in a state that an empty list would change if
    // it were visible. Once the list is empty, B_Altera is off and this one must still be on.
    list->B_Print->setEnabled(true);
    list->MainTable->Close();
    // Added after the line that closes the wrapped select, so the condition applies to its result
    // and the reopened list has no rows.
    list->MainTable->SQL.Add("WHERE 1 = 0");
    list->MainTable->Open();
    EXPECT_FALSE(list->B_Altera->isEnabled());
    EXPECT_TRUE(list->B_Print->isEnabled());
}

TEST_F(BaseFormsTest, DeletingTheLastRecordThroughTheEditorDisablesAtOnce)
{
    // Leaves a single bank, so that the delete below empties the list.
    exec("DELETE FROM banco WHERE codigo = 2");
    abreLista();
    ASSERT_TRUE(list->B_Exclui->isEnabled());
    MessageScript messages;
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    messages.answer(mrYes);
    clica(list->B_Exclui);
    EXPECT_EQ(messages.texts(), QStringList({"Deseja excluir registro?"}));
    EXPECT_EQ(nomes(), "");
    // The delete is already stored and nothing waits in the cache. The buttons below must have
    // followed without the list being reopened.
    EXPECT_FALSE(list->MainTable->UpdatesPending());
    EXPECT_FALSE(list->B_Altera->isEnabled());
    EXPECT_FALSE(list->B_Exclui->isEnabled());
    EXPECT_FALSE(list->B_Print->isEnabled());
    EXPECT_TRUE(list->B_Novo->isEnabled());
}

TEST_F(BaseFormsTest, AnsweringNoToTheDeleteQuestionChangesNothing)
{
    abreLista();
    MessageScript messages;
    messages.answer(mrNo);
    clica(list->B_Exclui);
    EXPECT_EQ(messages.texts(), QStringList({"Deseja excluir registro?"}));
    EXPECT_EQ(list->MainTable->RecordCount(), 2);
    EXPECT_FALSE(list->MainTable->UpdatesPending());
    // After a refusal the editor holds no dataset, so it is not left attached to the list's table.
    EXPECT_EQ(list->Editor->MainTable, nullptr);
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
}

TEST_F(BaseFormsTest, AFailedDeleteRollsBackAndBringsTheRecordBack)
{
    // The foreign key makes the database itself refuse to delete bank 1, so the failure comes
    // while the change is being applied and not from a check in the form.
    exec("CREATE TABLE conta (banco int REFERENCES banco (codigo))");
    exec("INSERT INTO conta VALUES (1)");
    abreLista();
    int commits = 0;
    // The hook receives 1 for a delete; a save passes 0, as the test of the caller's transaction
    // shows. Its counter must still be 0 after the refused delete, which means the hook runs only
    // once the delete itself has gone through.
    TF_DetailGrid5::OnCommitScope hook(*list->Editor, [&](int acao) {
        EXPECT_EQ(acao, 1);
        ++commits;
    });
    EXPECT_THROW(list->Editor->ExcluiRegistro(*list->MainTable, false, mrYes), DatabaseError);
    EXPECT_FALSE(database().InTransaction());
    // Two records again: the row removed from the cached dataset is back, and no pending delete is
    // left that a later save would try once more.
    EXPECT_EQ(list->MainTable->RecordCount(), 2);
    EXPECT_FALSE(list->MainTable->UpdatesPending());
    EXPECT_EQ(commits, 0);

    // Without asking, Retorno decides; the hook runs inside the transaction.
    list->MainTable->Last();
    // The current record is now bank 2, which no account refers to, so the two calls differ only
    // in the answer they are given.
    list->Editor->ExcluiRegistro(*list->MainTable, false, mrNo);
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
    list->Editor->ExcluiRegistro(*list->MainTable, false, mrYes);
    EXPECT_EQ(nomes(), "1:Banco do Brasil");
    EXPECT_EQ(commits, 1);
}

TEST_F(BaseFormsTest, ACommitHookThatFailsRollsBackAndKeepsTheRecordInEdit)
{
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    TF_DetailGrid5::OnCommitScope hook(*editor, [](int) { throw Error("falhou no gancho"); });
    MessageScript messages;
    ModalScript modal;
    // This body runs while the click on B_Altera at the end of the test is holding the editor
    // open, so it has to be queued before that click. The same pattern is used by the other tests
    // that open the editor.
    modal.then([&](QDialog &) {
        ativa(editor);
        EXPECT_EQ(QApplication::focusWidget(), editor->EditNome);   // FirstTabField
        digita(editor->EditNome, "Banco Central");
        clica(editor->B_Grava);
        EXPECT_EQ(messages.texts(), QStringList({"falhou no gancho"}));
        EXPECT_TRUE(editor->isVisible());
        // The failed save must leave the record open with the typed text and the change still
        // pending, so that the user can try again without typing it twice. The database, in
        // contrast, shows the old name.
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Edit);
        EXPECT_EQ(editor->MainTable->FieldByName("nome").AsString(), "Banco Central");
        EXPECT_TRUE(editor->MainTable->UpdatesPending());
        EXPECT_FALSE(database().InTransaction());
        EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
        // Corrected, it saves.
        editor->OnCommit = nullptr;
        clica(editor->B_Grava);
        EXPECT_FALSE(editor->isVisible());
    });
    clica(list->B_Altera);
    // Zero means that the editor really opened and the body above ran. Without this check its
    // expectations could be skipped unnoticed.
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(nomes(), "1:Banco Central 2:Bradesco");
    EXPECT_EQ(list->MainTable->State(), DataSetState::Browse);
    EXPECT_FALSE(list->MainTable->UpdatesPending());
    EXPECT_EQ(editor->OnCommit, nullptr);
}

TEST_F(BaseFormsTest, SavingInsideTheCallersTransactionLeavesTheCommitToTheCaller)
{
    exec("CREATE TABLE historico (texto varchar(40))");
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    Database &db = database();
    // The caller opens the transaction and writes a row before the editor is used, so the save
    // finds a transaction already running and must neither commit it nor roll it back.
    db.StartTransaction();
    db.Execute("INSERT INTO historico VALUES ('antes')");
    // Neither of the values that the hook is given, so a hook that never ran would show up as -1.
    int hook = -1;
    TF_DetailGrid5::OnCommitScope scope(*editor, [&](int acao) {
        hook = acao;
        EXPECT_TRUE(db.InTransaction());
        // The row of historico has been inserted but not committed, and scalar counts 0. It reads
        // from outside this transaction, which is what lets the test tell a commit from a write.
        EXPECT_EQ(scalar("SELECT count(*) FROM historico"), "0");
    });
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        digita(editor->EditNome, "Itau");
        clica(editor->B_Grava);
    });
    editor->AlteraRegistro(*list->MainTable);
    EXPECT_EQ(hook, 0);
    // The save was a savepoint of the caller's transaction, which stays open.
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM historico"), "0");
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
    // Up to here both the row of historico and the new name were invisible from outside; this one
    // commit brings out the two together.
    db.Commit();
    EXPECT_EQ(scalar("SELECT count(*) FROM historico"), "1");
    EXPECT_EQ(nomes(), "1:Itau 2:Bradesco");
}

// What the post's handlers write at once belongs to the save: a failing
// cached update takes it away with the rest.
TEST_F(BaseFormsTest, AFailingSaveUndoesWhatTheAfterPostWroteAndKeepsTheNewRecordAsTyped)
{
    exec("CREATE TABLE historico (texto varchar(40))");
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    // Execute writes the trace at once, while the bank's own row waits in the cache until the save
    // applies it. The trace is therefore already written when the insert fails.
    list->MainTable->AfterPost = [](Query &q) {
        q.GetDatabase()->Execute("INSERT INTO historico VALUES ($1)", {q.FieldByName("codigo").AsString()});
    };
    const auto historico = [&] { return scalar("SELECT coalesce(string_agg(texto, ' '), '') FROM historico"); };
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        digita(editor->EditCodigo, "2");   // the key of a bank already stored
        digita(editor->EditNome, "Caixa");
        clica(editor->B_Grava);
        EXPECT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(database().InTransaction());
        EXPECT_EQ(historico(), "");
        EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
        // Still the new record, with what was typed.
        EXPECT_EQ(editor->MainTable->GetUpdateStatus(), UpdateStatus::Inserted);
        EXPECT_EQ(editor->MainTable->FieldByName("nome").AsString(), "Caixa");
        digita(editor->EditCodigo, "3");
        clica(editor->B_Grava);
        EXPECT_FALSE(editor->isVisible());
    });
    clica(list->B_Novo);
    EXPECT_EQ(modal.pendingHooks(), 0);
    // Still the one message of the first attempt, so the second save went through silently.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco 3:Caixa");
    // Two posts took place, with codes 2 and 3, but the trace of the first was rolled back. A
    // result of "2 3" would mean that it had survived.
    EXPECT_EQ(historico(), "3");
    EXPECT_FALSE(list->MainTable->UpdatesPending());
}

TEST_F(BaseFormsTest, AFailingDeleteUndoesWhatTheDeleteHandlersWrote)
{
    exec("CREATE TABLE historico (texto varchar(40))");
    exec("CREATE TABLE conta (banco int REFERENCES banco (codigo))");
    exec("INSERT INTO conta VALUES (1)");
    abreLista();
    // An account kept before the delete and a trace after it, both written at once.
    list->MainTable->BeforeDelete = [](Query &q) {
        q.GetDatabase()->Execute("DELETE FROM conta WHERE banco <> $1", {q.FieldByName("codigo").Value()});
    };
    list->MainTable->AfterDelete = [](Query &q) {
        q.GetDatabase()->Execute("INSERT INTO historico VALUES ('excluido')");
    };
    exec("INSERT INTO conta VALUES (2)");
    const auto resto = [&] {
        return scalar("SELECT coalesce((SELECT string_agg(texto, ' ') FROM historico), '') || '/' || "
                      "(SELECT string_agg(banco::text, ' ' ORDER BY banco) FROM conta)");
    };
    EXPECT_THROW(list->Editor->ExcluiRegistro(*list->MainTable, false, mrYes), DatabaseError);
    EXPECT_FALSE(database().InTransaction());
    // Before the slash stand the traces, after it the accounts. "/1 2" means that no trace
    // remained and that the account of bank 2, removed by BeforeDelete, is back.
    EXPECT_EQ(resto(), "/1 2");
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco");
    EXPECT_EQ(list->MainTable->RecordCount(), 2);
    EXPECT_FALSE(list->MainTable->UpdatesPending());

    // Once the bank's account is gone it deletes, with what its handlers write.
    exec("DELETE FROM conta WHERE banco = 1");
    // Makes bank 1 current whatever row the cancelled delete left current. The assertion stops the
    // test before a wrong bank could be deleted.
    ASSERT_TRUE(list->MainTable->Locate("codigo", 1));
    list->Editor->ExcluiRegistro(*list->MainTable, false, mrYes);
    EXPECT_EQ(nomes(), "2:Bradesco");
    // The account of bank 1 was deleted by hand above and that of bank 2 goes through
    // BeforeDelete, this time for good.
    EXPECT_EQ(scalar("SELECT count(*) FROM conta"), "0");
    EXPECT_EQ(scalar("SELECT texto FROM historico"), "excluido");
}

TEST_F(BaseFormsTest, RightsAsOneTableOverAHeaderAndItemsEditor)
{
    exec("CREATE TABLE agencia (banco int REFERENCES banco, numero int, PRIMARY KEY (banco, numero))");
    exec("INSERT INTO agencia VALUES (2, 10), (2, 20)");
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    // The bank's agencies: a child list saved with the bank by the editor, or
    // row by row by an item editor.
    Query agencias;
    UpdateSql agenciasUpd;
    agencias.SQL.SetText("SELECT banco, numero FROM agencia WHERE banco = :codigo ORDER BY numero");
    // The child query takes :codigo from the current record of the list, so it shows the agencies
    // of the bank being edited.
    agencias.MasterSource = list->DS_MainTable;
    agencias.CachedUpdates = true;
    agencias.UpdateObject = &agenciasUpd;
    agenciasUpd.InsertSQL.SetText("INSERT INTO agencia VALUES (:banco, :numero)");
    agenciasUpd.DeleteSQL.SetText("DELETE FROM agencia WHERE banco = :OLD_banco AND numero = :OLD_numero");
    // A new agency takes its bank from the master record, so the code below fills in only the
    // number.
    agencias.OnNewRecord = [&](Query &q) { q.FieldByName("banco").SetValue(list->MainTable->FieldByName("codigo").Value()); };
    agencias.Open();
    // Hands the child list to the bank editor, which then saves its pending rows together with the
    // bank.
    editor->DetailTables = {&agencias};
    auto *itemEditor = CreateForm<TF_DetailGrid5>(editor);
    auto lista = [&] { return scalar("SELECT coalesce(string_agg(banco || '/' || numero, ' ' ORDER BY banco, numero), '') FROM agencia"); };

    struct Case {
        const char *name;
        int noInsert, noUpdate;
        const char *bancos;
        const char *agencias;
    };
    // The second case starts from what the first one stored. First 2/10 is removed and 2/30 added,
    // which gives "2/20 2/30"; then bank 3 brings 3/40. The cases cannot be reordered without
    // changing the expected strings.
    const Case cases[] = {
        // Update right without insert or delete right: items are added and removed under the editor's right.
        {"update only", 1, 0, "1:Banco do Brasil 2:Itau", "2/20 2/30"},
        // Insert right without update right: a new bank saves after an intermediate post.
        {"insert only", 0, 1, "1:Banco do Brasil 2:Itau 3:Caixa", "2/20 2/30 3/40"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The delete right follows the insert right. The first case denies inserting and deleting,
        // the second denies only updating.
        direitos(c.noInsert, c.noUpdate, c.noInsert);
        MessageScript messages;
        ModalScript modal;
        const bool novo = c.noUpdate;
        modal.then([&](QDialog &) {
            if (novo) {
                list->MainTable->FieldByName("codigo").SetAsInteger(3);
                list->MainTable->FieldByName("nome").SetAsString("Caixa");
                list->MainTable->Post();   // the child list needs the new key
                list->MainTable->Edit();
                // The record is in the Edit state although it was never stored. A check that went
                // by the state alone would ask for the update right, which this user lacks.
                ASSERT_EQ(list->MainTable->State(), DataSetState::Edit);
                // A row typed in the editor's own child grid: pending, saved with the bank.
                agencias.Insert();
                agencias.FieldByName("numero").SetAsInteger(40);
                agencias.Post();
            } else {
                list->MainTable->FieldByName("nome").SetAsString("Itau");
                agencias.First();
                // Deletes the first agency in order of number. The user may not delete, yet this
                // must pass, because the agencies are part of a bank that the user may update.
                itemEditor->ExcluiRegistro(agencias, false, mrYes);   // 2/10
                itemEditor->NovoRegistro(agencias);                    // 2/30, the next hook
            }
            editor->Grava();
            // Ends the modal run in which NovoRegistro or AlteraRegistro is waiting below.
            editor->done(mrOk);
        });
        // The second body is for the item editor, which opens while the first body is still
        // running. The hooks are taken in the order in which they were queued, so this one must
        // come after the editor's.
        if (!novo)
            modal.then([&](QDialog &) {
                agencias.FieldByName("numero").SetAsInteger(30);
                itemEditor->Grava();
                itemEditor->done(mrOk);
            });
        if (novo) {
            editor->NovoRegistro(*list->MainTable);
        } else {
            ASSERT_TRUE(list->MainTable->Locate("codigo", 2));
            editor->AlteraRegistro(*list->MainTable);
        }
        // No message at all is the point of both cases: neither save may be refused for the right
        // that the user lacks. The texts are printed when one does appear.
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(nomes(), c.bancos);
        EXPECT_EQ(lista(), c.agencias);
    }

    // Without update right the record is read-only and saving is refused.
    direitos(0, 1, 0);
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        EXPECT_FALSE(editor->B_Grava->isEnabled());
        // Calling Grava directly goes past the disabled button and shows that the save itself
        // refuses, with a message and an AbortException.
        EXPECT_THROW(editor->Grava(), AbortException);
        editor->done(mrCancel);
    });
    editor->AlteraRegistro(*list->MainTable);
    EXPECT_EQ(messages.texts(), QStringList({"Usuário sem permissão para alterar registros."}));
    itemEditor->Free();
}

TEST_F(BaseFormsTest, NovoInTheEditorSavesStartsTheNextRecordAndRunsTheShowLogicAgain)
{
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        EXPECT_EQ(editor->shows, 1);
        digita(editor->EditCodigo, "3");
        digita(editor->EditNome, "Santander");
        QTest::keyClick(editor, Qt::Key_Insert);   // Novo1 clicks B_Novo
        EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco 3:Santander");
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Insert);
        // The editor counts its FormShow calls: one when it opened and a second for the next
        // record, although the window was never closed in between.
        EXPECT_EQ(editor->shows, 2);
        // Running the show logic again also puts the focus back on FirstTabField, so typing can go
        // on as in a newly opened editor.
        EXPECT_EQ(QApplication::focusWidget(), editor->EditNome);
        digita(editor->EditCodigo, "4");
        digita(editor->EditNome, "Sicredi");
        // Unlike Insert, which saves and goes on with a new record, this item saves and closes the
        // window.
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);   // Grava1
        EXPECT_FALSE(editor->isVisible());
    });
    clica(list->B_Novo);
    EXPECT_EQ(nomes(), "1:Banco do Brasil 2:Bradesco 3:Santander 4:Sicredi");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(list->MainTable->RecordCount(), 4);
}

TEST_F(BaseFormsTest, ConsultaShowsTheRecordWithSavingDisabledAndGivesTheStatesBack)
{
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    // Disabled beforehand to tell restoring from enabling. After the consultation the other three
    // must be on and this one still off; code that simply enabled all four would fail the last
    // check.
    editor->Novo1->setEnabled(false);
    ModalScript modal;
    modal.then([&](QDialog &) {
        EXPECT_FALSE(editor->B_Grava->isEnabled());
        EXPECT_FALSE(editor->B_Novo->isEnabled());
        EXPECT_FALSE(editor->Grava1->isEnabled());
        EXPECT_FALSE(editor->Novo1->isEnabled());
        // The record is only shown, so the dataset never leaves Browse and there is nothing to
        // cancel on the way out.
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Browse);
        clica(editor->B_Sair);
    });
    editor->ConsultaRegistro(*list->MainTable);
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(editor->B_Novo->isEnabled());
    EXPECT_TRUE(editor->Grava1->isEnabled());
    EXPECT_FALSE(editor->Novo1->isEnabled());
}

TEST_F(BaseFormsTest, TitleClickRewritesTheOrderPart)
{
    abreLista();
    QHeaderView *header = list->DBGrid1->horizontalHeader();
    // Clicks the real header, 5 pixels inside the left edge of the column and halfway down, so
    // that the whole path through OnTitleClick is covered.
    auto clicaTitulo = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // The statement before any sort. Each click is compared with these lines plus its own order
    // part, so the second click must replace the order of the first and not add to it.
    const QStringList base = list->MainTable->SQL.Lines();

    clicaTitulo(1);
    EXPECT_EQ(list->MainTable->SQL.Lines(),
              base + QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    EXPECT_TRUE(list->MainTable->Active());
    EXPECT_EQ(list->MainTable->FieldByName("nome").AsString(), "Banco do Brasil");

    clicaTitulo(2);
    EXPECT_EQ(list->MainTable->SQL.Lines(),
              base + QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Data Abate\""}));
    // Bradesco has the earlier date, so it is now the first row, where the sort by name gave Banco
    // do Brasil.
    EXPECT_EQ(list->MainTable->FieldByName("nome").AsString(), "Bradesco");
}

TEST_F(BaseFormsTest, TitleClickKeepsTheCriteriaPartAndTheParameters)
{
    // The list rule adds the criteria marker only when the text lacks it; the
    // general rule whenever no order marker was found.
    const QStringList filtered = {"SELECT * FROM (", "SELECT codigo, nome \"Nome do \"\"Banco\"\"\" FROM banco",
                                  ") X", "/* Clausula WHERE */", "WHERE codigo >= :minimo"};
    const QStringList order = {"/* Clausula ORDER BY */", "ORDER BY \"Nome do \"\"Banco\"\"\""};
    struct Case {
        bool lista;
        QStringList before;
        QStringList after;
    };
    // Only the second case gains another criteria marker, placed after the WHERE line that is
    // already there. The last two have an order marker, so what stands from that marker on is
    // replaced and both rules give the same text, also when the old order was descending.
    const Case cases[] = {
        {true, filtered, filtered + order},
        {false, filtered, filtered + QStringList({"/* Clausula WHERE */"}) + order},
        {true, filtered + QStringList({"/* Clausula ORDER BY */", "ORDER BY \"codigo\" DESC"}), filtered + order},
        {false, filtered + QStringList({"/* Clausula ORDER BY */", "ORDER BY \"codigo\""}), filtered + order},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lista);
        Query q;
        q.SQL.Assign(c.before);
        // Set before the first Open. With 2 as the minimum only Bradesco qualifies, so a record
        // count of 1 after the sort shows that rewriting the text did not lose the value.
        q.ParamByName("minimo").SetAsInteger(2);
        q.Open();
        // The name is passed as the field is called, without quoting; OrdenaConsulta has to add
        // the outer quotes and double the inner ones.
        OrdenaConsulta(q, "Nome do \"Banco\"", {}, c.lista);
        EXPECT_EQ(q.SQL.Lines(), c.after);
        EXPECT_TRUE(q.Active());
        EXPECT_EQ(q.RecordCount(), 1);   // the parameter kept its value
    }
}

TEST_F(BaseFormsTest, EnterRuleOfTheListForm)
{
    abreLista();
    ativa(list);
    // In a grid the column moves right, wrapping to the first; the row stays.
    list->DBGrid1->setFocus();
    list->MainTable->Last();
    // The grid has columns 0 to 2. From 1 the first Enter goes to 2, and the second wraps to 0.
    list->DBGrid1->SetSelectedIndex(1);
    QTest::keyClick(list->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(list->DBGrid1->SelectedIndex(), 2);
    QTest::keyClick(list->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(list->DBGrid1->SelectedIndex(), 0);
    // The list stands on the second of its two rows. Wrapping to the first column must not take it
    // to another record.
    EXPECT_EQ(list->MainTable->RecNo(), 2);
    EXPECT_EQ(QApplication::focusWidget(), list->DBGrid1);
    // A memo does not keep Enter here: the focus moves on.
    list->MemoNota->setFocus();
    QTest::keyClick(list->MemoNota, Qt::Key_Return);
    // An empty memo shows that the key was swallowed; had it only been followed by a focus move, a
    // line break would be left here.
    EXPECT_EQ(list->MemoNota->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), list->EditBusca);
}

namespace {
// A filter dialog that stands for TF_FiltroGlobal2: it shows what it was
// given, adds a row and answers as told.
class FiltroFalso : public FiltroDialogo {
public:
    explicit FiltroFalso(bool aceita) : aceita(aceita)
    {
        // The criteria rows live only in the dataset: the updates are cached and the insert
        // statement is nothing but a comment, so no row reaches a table.
        criterios.SQL.SetText(SqlCriteriosFiltro());
        criterios.CachedUpdates = true;
        upd.InsertSQL.SetText("/* memória */");
        criterios.UpdateObject = &upd;
    }
    Query &Criterios() override { return criterios; }
    void Filtro(Query &mainTable) override
    {
        // Counted before the dialog adds its own row, so it is the number of criteria handed over
        // by the list. The count also goes into VALOR1, where "B1" marks a row added after one was
        // received.
        recebidos = criterios.RecordCount();
        criterios.Append();
        criterios.FieldByName("CAMPO").SetAsString("nome");
        criterios.FieldByName("VALOR1").SetAsString(QString("B%1").arg(recebidos));
        criterios.Post();
        if (aceita) {
            QStringList lines = mainTable.SQL.Lines();
            const int at = int(lines.indexOf("/* Clausula WHERE */"));
            // Cuts the statement at an earlier criteria marker, so that accepting twice does not
            // stack two WHERE parts. An order part standing after the marker goes with it. When
            // there is no marker, indexOf gives -1 and the text is kept whole.
            if (at >= 0)
                lines = lines.mid(0, at);
            mainTable.SQL.Assign(lines + QStringList({"/* Clausula WHERE */", "WHERE nome LIKE 'B%'"}));
            mainTable.Open();
        }
        ok = aceita;
    }
    bool OK() const override { return ok; }

    Query criterios;
    UpdateSql upd;
    bool aceita;
    bool ok = false;
    // Static because the dialog is handed over as a unique_ptr and may be gone by the time the
    // test looks at the number.
    static inline int recebidos = -1;
};
} // namespace

TEST_F(BaseFormsTest, TheFilterStartsFromTheLastAcceptedCriteria)
{
    // A bank whose name does not begin with B, so the accepted filter leaves two of the three
    // rows.
    exec("INSERT INTO banco VALUES (3, 'Caixa', NULL, NULL)");
    abreLista();
    ativa(list);
    // One answer for each time the dialog is opened: accepted, cancelled, accepted.
    QList<bool> respostas = {true, false, true};
    InstalaDialogoFiltro([&](QWidget *) { return std::make_unique<FiltroFalso>(respostas.takeFirst()); });

    clica(list->B_Filtro);
    EXPECT_EQ(FiltroFalso::recebidos, 0);
    EXPECT_EQ(list->MainTable->RecordCount(), 2);
    // The row added by the accepted dialog has been taken over by the list, to be offered the next
    // time.
    EXPECT_EQ(list->Q_Criterio_Filtro2->RecordCount(), 1);

    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);   // cancelled: nothing kept
    EXPECT_EQ(FiltroFalso::recebidos, 1);
    EXPECT_EQ(list->Q_Criterio_Filtro2->RecordCount(), 1);
    EXPECT_EQ(list->MainTable->RecordCount(), 2);

    clica(list->B_Filtro);
    // Again 1 and not 2: the row added in the cancelled dialog was dropped. Accepting this one
    // leaves two rows, the last of them with "B1".
    EXPECT_EQ(FiltroFalso::recebidos, 1);
    ASSERT_EQ(list->Q_Criterio_Filtro2->RecordCount(), 2);
    list->Q_Criterio_Filtro2->Last();
    EXPECT_EQ(list->Q_Criterio_Filtro2->FieldByName("VALOR1").AsString(), "B1");

    // A sort after a filter keeps the filter.
    list->CliqueTitulo(list->DBGrid1->Column(1));
    EXPECT_EQ(list->MainTable->RecordCount(), 2);
    // The list rule finds the marker left by the filter and adds no second one, and the two rows
    // show that the condition is still in force.
    EXPECT_EQ(list->MainTable->SQL.Lines().count("/* Clausula WHERE */"), 1);

    list->Close();   // the remembered rows end with the window
    EXPECT_FALSE(list->Q_Criterio_Filtro2->Active());
    // The installed function captures a local of this test, so it has to be taken out before the
    // test returns.
    InstalaDialogoFiltro(nullptr);
}

TEST_F(BaseFormsTest, PrintListsTheFirstGridSetUnderTheListTitle)
{
    abreLista();
    ativa(list);
    QList<QPair<QObject *, QString>> listados;
    InstalaListagemGrade([&](QObject *grade, const QString &titulo) { listados.append({grade, titulo}); });
    clica(list->B_Print);
    QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(listados.size(), 2);
    EXPECT_EQ(listados[0].first, list->DBGrid1);
    // The title is built from the caption of the window, "Banco", so it follows RetranslateUi.
    EXPECT_EQ(listados[0].second, "Listagem Banco");
    list->Grid = nullptr;
    clica(list->B_Print);   // no grid set: nothing
    EXPECT_EQ(listados.size(), 2);
    // Removed before the test ends, because the function writes into the local list above.
    InstalaListagemGrade(nullptr);
}

TEST_F(BaseFormsTest, TheToolbarHeaderLaysTheButtonsOutInOrder)
{
    abreLista();
    // Wide enough for the seven visible buttons to stand in one row, which the last check on the
    // right edge needs.
    list->resize(760, 360);
    ativa(list);
    EXPECT_EQ(list->Template_Panel1->height(), 41);
    EXPECT_EQ(list->Panel_ToolBar->height(), 37);
    EXPECT_EQ(list->Panel_TopToolBar->height(), 5);
    EXPECT_EQ(list->Bevel_Panel->height(), 3);
    EXPECT_TRUE(list->B_Pesquisa_Principal->isHidden());
    // The visible buttons from left to right. B_Pesquisa_Principal is hidden and belongs between
    // B_Localiza and B_Filtro, so it is checked on its own further down.
    const QList<SpeedButton *> order = {list->B_Novo, list->B_Altera,   list->B_Exclui, list->B_Localiza,
                                        list->B_Filtro, list->B_Print, list->B_Sair};
    // Right edge of the previous button. Each button must start there or fewer than 10 pixels
    // later: after one at 0 with a width of 65, the next may start at 65 to 74. A hidden button
    // that kept its space would break this.
    int right = 0;
    for (SpeedButton *b : order) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_GE(b->x(), right);   // left to right, no overlap, no gap for the hidden one
        EXPECT_LT(b->x(), right + 10);
        EXPECT_GE(b->width(), 65);
        EXPECT_EQ(b->height(), 26);
        right = b->x() + b->width();
    }
    EXPECT_LE(right, list->ToolBar1->width());
    // Showing a hidden button puts it back in its place.
    list->B_Pesquisa_Principal->show();
    // Here the edges must meet exactly, and B_Filtro must have moved right by the width of the
    // button shown.
    EXPECT_EQ(list->B_Pesquisa_Principal->x(), list->B_Localiza->x() + list->B_Localiza->width());
    EXPECT_EQ(list->B_Filtro->x(), list->B_Pesquisa_Principal->x() + list->B_Pesquisa_Principal->width());
    list->B_Pesquisa_Principal->hide();

    // From here on pictures are saved, and only when a folder for them is set; no behaviour is
    // checked.
    if (!PicturesFolder().isEmpty()) {
        SavePicture(list, "lista_banco");
        ModalScript modal;
        list->Editor->resize(420, 300);
        modal.then([&](QDialog &) { SavePicture(list->Editor, "editor_banco"); });
        clica(list->B_Altera);
    }
}

TEST_F(BaseFormsTest, TheExitLogicOfTheFieldBeingTypedRunsOnceBeforeTheSave)
{
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    QStringList exits;
    // Notes what the field holds at the moment the exit logic runs. "Safra" means that the typed
    // text had already been written to the field, and a single entry means that saving and closing
    // did not run the logic twice.
    editor->EditNome->OnExit = [&](QObject *sender) {
        EXPECT_EQ(sender, editor->EditNome);
        exits << editor->MainTable->FieldByName("nome").AsString();
    };
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        digita(editor->EditNome, "Safra");
        clica(editor->B_Grava);
        EXPECT_FALSE(editor->isVisible());
    });
    clica(list->B_Altera);
    EXPECT_EQ(exits, QStringList({"Safra"}));
    EXPECT_EQ(nomes(), "1:Safra 2:Bradesco");
    EXPECT_TRUE(editor->EditNome->OnExit != nullptr);   // given back
}

TEST_F(BaseFormsTest, GridViewSortAlternatesAndAViewIsListed)
{
    abreLista();
    auto *cxGrid1 = new TcxGrid(list);
    auto *view = new TcxGridDBTableView(cxGrid1);
    view->SetDataSource(list->DS_MainTable);
    TcxGridColumn *nome = view->AddColumn("nome", "Nome");
    list->layout()->addWidget(cxGrid1);
    // With no data grid set, printing has to fall back on the grid view, which the last check
    // expects to be listed.
    list->Grid = nullptr;
    list->cxGridTV = view;

    list->CliqueTituloCxGrid(view, nome);
    // Skips the three lines of the statement itself. The first click on an unsorted column writes
    // ASC, whereas a title click in the data grid writes no direction.
    EXPECT_EQ(list->MainTable->SQL.Lines().mid(3),
              QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\" ASC"}));
    // Puts the column in the ascending state by hand, as the next click has to find it in order to
    // turn the sort round to DESC.
    nome->SetSortOrder(orvik::SortOrder::Ascending);
    list->CliqueTituloCxGrid(view, nome);
    EXPECT_EQ(list->MainTable->SQL.Lines().mid(3),
              QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\" DESC"}));
    list->MainTable->First();
    // In descending order Bradesco comes before Banco do Brasil.
    EXPECT_EQ(list->MainTable->FieldByName("nome").AsString(), "Bradesco");

    QObject *listed = nullptr;
    InstalaListagemGrade([&](QObject *grade, const QString &) { listed = grade; });
    clica(list->B_Print);
    EXPECT_EQ(listed, view);
    InstalaListagemGrade(nullptr);
}

namespace {
// A consultation over the banks whose code parameter is typed in an edit.
class TF_ConsultaBanco : public TF_Consult_Form5 {
public:
    TF_ConsultaBanco()
    {
        Q_Parametro = new Query(this);
        // Returns no rows but does give a field of integer type, to which the edit can be bound.
        // With cached updates a row can be added to it without a table behind it.
        Q_Parametro->SQL.SetText("SELECT CAST(NULL AS integer) codigo FROM DUAL WHERE 1 = 0");
        Q_Parametro->CachedUpdates = true;
        DS_Parametro = new DataSource(this, Q_Parametro);
        EditCodigo = new TDBEdit(this);
        EditCodigo->SetDataSource(DS_Parametro);
        EditCodigo->SetDataField("codigo");
        Q_Banco = new Query(this);
        Q_Banco->SQL.Assign({"SELECT * FROM (", "SELECT codigo, nome FROM banco WHERE codigo >= :codigo", ") X"});
        DS_Banco = new DataSource(this, Q_Banco);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->SetDataSource(DS_Banco);
        DBGrid1->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
        layout()->addWidget(EditCodigo);
        layout()->addWidget(DBGrid1);
        B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    }
    void FormShow(QObject *Sender) override
    {
        TF_Consult_Form5::FormShow(Sender);
        Q_Parametro->Open();
        // The edit needs a record to write into, so an empty one is added each time the window is
        // shown.
        Q_Parametro->Append();
    }
    void B_LocalizaClick(QObject *Sender) override
    {
        // The base handler runs before the parameter is read. The test below clicks the button
        // while the edit still holds typed text, and expects that text in the field by then.
        TF_Consult_Form5::B_LocalizaClick(Sender);
        // Closed, given the new value and opened again, so that the search runs with the parameter
        // just typed.
        Q_Banco->Close();
        Q_Banco->ParamByName("codigo").SetValue(Q_Parametro->FieldByName("codigo").Value());
        Q_Banco->Open();
    }

    Query *Q_Parametro;
    DataSource *DS_Parametro;
    TDBEdit *EditCodigo;
    Query *Q_Banco;
    DataSource *DS_Banco;
    TDBGrid *DBGrid1;
};
} // namespace

TEST_F(BaseFormsTest, ConsultationSearchTakesTheValueStillBeingTyped)
{
    TF_ConsultaBanco *form = CreateForm<TF_ConsultaBanco>();
    ativa(form);
    EXPECT_TRUE(form->b_grafico->isHidden());
    EXPECT_EQ(form->B_Sair->toolTip(), "Fechar a janela");
    form->EditCodigo->setFocus();
    // Typed without leaving the edit, so the text may not be in the field yet when the button is
    // clicked.
    QTest::keyClicks(form->EditCodigo, "2");
    clica(form->B_Localiza);
    EXPECT_EQ(form->Q_Parametro->FieldByName("codigo").AsInteger(), 2);
    // The statement asks for codes from 2 up, which leaves Bradesco alone.
    ASSERT_EQ(form->Q_Banco->RecordCount(), 1);
    EXPECT_EQ(form->Q_Banco->FieldByName("nome").AsString(), "Bradesco");
    // Sorting keeps the parameter.
    form->CliqueTitulo(form->DBGrid1->Column(1));
    EXPECT_EQ(form->Q_Banco->SQL.Lines().last(), "ORDER BY \"nome\"");
    EXPECT_EQ(form->Q_Banco->RecordCount(), 1);
    // This window is not the fixture's `list`, so the test has to free it itself.
    form->Free();
}

TEST_F(BaseFormsTest, AChildGridsMenuAnswersItsShortcutsBeforeTheWindow)
{
    abreLista();
    TF_BancoDetalhe *editor = list->Editor;
    QStringList clicked;
    editor->Adiciona1->OnClick = [&](QObject *) { clicked << "Adiciona1"; };
    editor->Modifica1->OnClick = [&](QObject *) { clicked << "Modifica1"; };
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        editor->GridFilhos->setFocus();
        editor->GridFilhos->SetSelectedIndex(0);
        // Insert belongs to Adiciona1 in the grid's menu and to Novo1 in the window's. With the
        // focus in the grid the first must win; Novo1 would save the bank and start a new one, and
        // the state checked below would then be Insert.
        QTest::keyClick(editor->GridFilhos, Qt::Key_Insert);
        // Enter is the shortcut of Modifica1 here, so the item must take the key before the Enter
        // rule moves the grid to another column.
        QTest::keyClick(editor->GridFilhos, Qt::Key_Return);
        EXPECT_EQ(clicked, QStringList({"Adiciona1", "Modifica1"}));
        EXPECT_EQ(editor->GridFilhos->SelectedIndex(), 0);   // the Enter rule did not run
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Edit);   // nor did Novo1
        // Outside the grid the window's own item answers.
        editor->MemoObs->setFocus();
        QTest::keyClick(editor->MemoObs, Qt::Key_Insert);
        // Still two entries: with the focus in the memo, the items of the grid's menu no longer
        // answer the key.
        EXPECT_EQ(clicked.size(), 2);
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Insert);   // saved, and the next record started
        clica(editor->B_Sair);
    });
    clica(list->B_Altera);
    EXPECT_EQ(modal.pendingHooks(), 0);
}
