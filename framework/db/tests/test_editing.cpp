// Editing, states, events, silent aborts and cached updates through UpdateSql.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

using namespace orvik;

namespace {

// Gives each test a table of three rows and a query that caches its changes and writes them
// through the statements of upd. Tests change the rows through q and compare what reached the
// server with table().
class EditingTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The two-decimal scale of qtd is why table() shows 1 as 1.00.
        exec("CREATE TABLE item (id int primary key, nome varchar(30) not null, qtd numeric(10,2), situacao char(1))");
        exec("INSERT INTO item VALUES (1, 'um', 1, 'A'), (2, 'dois', 2, 'A'), (3, 'tres', 3, 'A')");
        database();
        q.SQL.SetText("select id, nome, qtd, situacao from item order by id");
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        upd.InsertSQL.SetText("insert into item (id, nome, qtd, situacao) values (:ID, :NOME, :QTD, :SITUACAO)");
        // The row is found by its old key, so an edit may change id itself; with :ID here a
        // changed key would match nothing.
        upd.ModifySQL.SetText("update item set id = :ID, nome = :NOME, qtd = :QTD, situacao = :SITUACAO where id = :OLD_ID");
        upd.DeleteSQL.SetText("delete from item where id = :OLD_ID");
    }

    // Shows the server's rows, not the dataset's, as id:nome:qtd:situacao in key order, such as
    // "1:um:1.00:A". A null qtd or situacao appears as "-"; without the coalesce one null would
    // drop its whole row from the string.
    QString table() { return scalar("select string_agg(id || ':' || nome || ':' || coalesce(qtd::text, '-') || ':' || "
                                    "coalesce(situacao, '-'), ' ' order by id) from item"); }

    Query q;
    UpdateSql upd;
};

TEST_F(EditingTest, CachedInsertModifyDeleteApplyAndCommit)
{
    // Defaults set in AfterInsert reach the database through the insert statement.
    q.AfterInsert = [](Query &x) {
        x.FieldByName("SITUACAO").SetAsString("N");
        x.FieldByName("QTD").SetAsFloat(0);
    };
    q.Open();
    q.Append();
    EXPECT_EQ(q.State(), DataSetState::Insert);
    // True before the test types anything, because the two writes in AfterInsert have already
    // touched the new row.
    EXPECT_TRUE(q.Modified());
    q.FieldByName("ID").SetAsInteger(4);
    q.FieldByName("NOME").SetAsString("quatro");
    q.Post();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Inserted);
    // The row has never been on the server, so it has no old value.
    EXPECT_TRUE(q.FieldByName("ID").OldValue().isNull());

    ASSERT_TRUE(q.Locate("ID", 2));
    q.Edit();
    q.FieldByName("ID").SetAsInteger(20);      // the key itself changes: OLD_ID finds the row
    q.FieldByName("NOME").SetAsString("vinte");
    q.Post();
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    // Post() keeps the old value while the change is cached; :OLD_ID will bind 2, not 20.
    EXPECT_EQ(q.FieldByName("ID").OldValue().toInt(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "vinte");

    ASSERT_TRUE(q.Locate("ID", 3));
    q.Delete();
    // Three rows, one appended and one deleted leave three in view. The deleted row is out of
    // sight but still pending.
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(table(), "1:um:1.00:A 2:dois:2.00:A 3:tres:3.00:A");   // nothing sent yet

    q.ApplyUpdates();
    EXPECT_EQ(table(), "1:um:1.00:A 4:quatro:0.00:N 20:vinte:2.00:A");
    // Applying and committing the cache are separate steps, so that a caller such as SaveUpdates
    // can commit the transaction in between and keep the changes pending if that fails.
    EXPECT_TRUE(q.UpdatesPending());   // until committed
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    ASSERT_TRUE(q.Locate("ID", 20));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
    // CommitUpdates() makes the current values the old ones. The next round then looks for id 20,
    // where a leftover 2 would reach no row.
    EXPECT_EQ(q.FieldByName("ID").OldValue().toInt(), 20);

    // A second round starts from the applied values.
    q.Edit();
    q.FieldByName("QTD").SetAsFloat(7.5);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(table(), "1:um:1.00:A 4:quatro:0.00:N 20:vinte:7.50:A");
}

TEST_F(EditingTest, FailedApplyInsideATransactionLeavesEverythingPending)
{
    q.Open();
    // Three changes; the third breaks a constraint.
    q.First();
    q.Edit();
    q.FieldByName("NOME").SetAsString("UM");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").SetAsString("DOIS");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.Post();
    // Added after the edits, so the cache holds a value the server will now refuse. The stored
    // names have two letters or more, so the constraint itself is accepted; only the pending "x"
    // breaks it.
    exec("ALTER TABLE item ADD CONSTRAINT nome_longo CHECK (length(nome) > 1)");

    Database &db = database();
    // The transaction is the caller's, so undoing the statements that had already passed is the
    // caller's job too, through the Rollback below.
    db.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    db.Rollback();
    EXPECT_EQ(table(), "1:um:1.00:A 2:dois:2.00:A 3:tres:3.00:A");
    EXPECT_TRUE(q.UpdatesPending());
    for (int id : {1, 2, 3}) {
        ASSERT_TRUE(q.Locate("ID", id));
        // Rows 1 and 2 must be pending as well: their changes raised no objection, but the
        // rollback took them back, and marking them as saved would lose them.
        EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    }

    // Corrected, the same cache applies in full.
    q.Edit();
    // The cursor is still on id 3, where the last Locate of the loop left it.
    q.FieldByName("NOME").SetAsString("TRES");
    q.Post();
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    // Comes after the database commit: had that failed, the cache would still hold the changes for
    // another try.
    q.CommitUpdates();
    EXPECT_EQ(table(), "1:UM:1.00:A 2:DOIS:2.00:A 3:TRES:3.00:A");
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(EditingTest, ApplyWithoutTransactionIsAllOrNothing)
{
    q.Open();
    q.Append();
    q.FieldByName("ID").SetAsInteger(5);
    q.FieldByName("NOME").SetAsString("cinco");
    q.Post();
    q.Append();
    // The insert of 5 has nothing wrong with it, but this one collides with an existing key. With
    // no transaction open, ApplyUpdates() must supply its own, or row 5 would stay on the server.
    q.FieldByName("ID").SetAsInteger(1);   // duplicate key
    q.FieldByName("NOME").SetAsString("dup");
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_FALSE(database().InTransaction());
    // Still the three rows of SetUp: neither insert remains.
    EXPECT_EQ(scalar("select count(*) from item"), "3");
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(EditingTest, ChangeThatReachesNoRowFails)
{
    q.Open();
    // Goes around the dataset, which still shows the row. The later UPDATE then matches nothing,
    // and the server counts that as success with zero rows, so the dataset itself has to check the
    // count.
    exec("DELETE FROM item WHERE id = 2");   // another user removed it
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Edit();
    q.FieldByName("NOME").SetAsString("perdido");
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL() << "an update of a vanished row must not pass for saved";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Message(), "Update failed");
    }
    // The change is not dropped with the error, so the user's input is still there.
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(EditingTest, CancelRevertAndCancelUpdates)
{
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("mudou");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");
    EXPECT_FALSE(q.UpdatesPending());

    q.Insert();   // before the current row
    // The new row takes the place of the current one, so it is row 1 of 4 until Cancel() removes
    // it.
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.RecordCount(), 4);
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
    // The cursor returns to the row it was on before the insert.
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);

    q.Edit();
    q.FieldByName("NOME").SetAsString("mudou");
    q.Post();
    // Cancel() drops an edit in progress, while this undoes one that is already posted to the
    // cache, for the current row alone.
    q.RevertRecord();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);

    q.Edit();
    q.FieldByName("NOME").SetAsString("mudou");
    q.Post();
    q.Last();
    q.Delete();
    q.Append();
    q.FieldByName("ID").SetAsInteger(9);
    q.FieldByName("NOME").SetAsString("nove");
    q.Post();
    // One row deleted and one appended leave three, the same number as after the undo. The count
    // alone therefore proves nothing, and the names are compared below.
    EXPECT_EQ(q.RecordCount(), 3);
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 3);
    QStringList names;
    for (q.First(); !q.Eof(); q.Next())
        names << q.FieldByName("NOME").AsString();
    // The deleted row is back in its old place, the modified one has its first value and the
    // appended one is gone.
    EXPECT_EQ(names, (QStringList{"um", "dois", "tres"}));
}

TEST_F(EditingTest, InMemoryTableOverDual)
{
    Query mem;
    UpdateSql comments;
    // A statement made only of comments is never sent, so each kind of change stays in the
    // dataset. Both comment styles are covered here.
    comments.InsertSQL.SetText("/* inserido para permitir inserir */");
    comments.ModifySQL.SetText("/* inserido para permitir alterar */");
    comments.DeleteSQL.SetText("-- inserido para permitir excluir");
    mem.CachedUpdates = true;
    mem.UpdateObject = &comments;
    // The condition is never true, so the query brings only the columns with their types and
    // lengths, and the rows are all made on the client.
    mem.SQL.SetText("select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo from dual where 1 = 0");
    mem.Open();
    EXPECT_TRUE(mem.IsEmpty());
    // The length comes from the cast to varchar(30), as there is no table column behind the field.
    EXPECT_EQ(mem.FieldByName("CAMPO").Size, 30);
    for (const char *campo : {"NOME", "QTD", "ID"}) {
        mem.Append();
        mem.FieldByName("CONECTOR").SetAsString("E");
        mem.FieldByName("CAMPO").SetAsString(campo);
        mem.Post();
    }
    mem.First();
    mem.Edit();
    mem.FieldByName("CONECTOR").SetAsString("OU");
    mem.Post();
    mem.Last();
    mem.Delete();
    // Has nothing to send but must still succeed, so that code which saves its datasets need not
    // treat this one apart.
    mem.ApplyUpdates();
    mem.CommitUpdates();
    // Three rows were added and the last, "ID", deleted: NOME and QTD remain after the commit of
    // the cache.
    EXPECT_EQ(mem.RecordCount(), 2);
    mem.First();
    EXPECT_EQ(mem.FieldByName("CONECTOR").AsString(), "OU");
    mem.Next();
    EXPECT_EQ(mem.FieldByName("CAMPO").AsString(), "QTD");
    EXPECT_FALSE(database().InTransaction());
}

TEST_F(EditingTest, RefreshRecordTakesNewValuesWithoutAStatement)
{
    // Names a table that does not exist, so any attempt to write the row would raise.
    upd.ModifySQL.SetText("update no_such_table set x = :NOME");   // would fail if sent
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("relido");
    // Ends the edit by taking the typed value as what the server holds: it becomes both current
    // and old value, and the row counts as unmodified.
    q.RefreshRecord();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "relido");
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), "relido");
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
    EXPECT_FALSE(q.UpdatesPending());
    q.ApplyUpdates();
    // The server still has "um", since RefreshRecord() changes only the dataset's picture of the
    // row.
    EXPECT_EQ(table(), "1:um:1.00:A 2:dois:2.00:A 3:tres:3.00:A");
}

TEST_F(EditingTest, WithoutCacheAnUpdateObjectAppliesAtOnce)
{
    // Without the cache, Post() and Delete() run the statements of upd themselves, and there is
    // nothing to apply or commit afterwards.
    q.CachedUpdates = false;
    q.Open();
    q.Edit();
    q.FieldByName("QTD").SetAsFloat(10);
    q.Post();
    EXPECT_EQ(table(), "1:um:10.00:A 2:dois:2.00:A 3:tres:3.00:A");
    q.Next();
    q.Delete();
    EXPECT_EQ(table(), "1:um:10.00:A 3:tres:3.00:A");
    EXPECT_EQ(q.RecordCount(), 2);

    // A refused change keeps the edit for correction.
    q.Edit();
    // After the delete the cursor stands on id 3, so this key collides with row 1 and the server
    // refuses the update.
    q.FieldByName("ID").SetAsInteger(1);
    EXPECT_THROW(q.Post(), DatabaseError);
    // The state changes only once the server has accepted the row; the typed value stays until the
    // user corrects or cancels it.
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_FALSE(q.UpdatesPending());
}

// Fields known by a quoted alias are written through :"Alias" parameters; a
// the old value of the key comes from :"OLD_Alias".
TEST_F(EditingTest, QuotedAliasFieldsAreWrittenByTheirAlias)
{
    // The aliases hold spaces, mixed case and an accent, so they can be bound only as quoted
    // parameters.
    q.SQL.SetText("select id AS \"Número Item\", nome AS \"Nome do Item\", qtd, situacao from item order by id");
    // The OLD_ prefix goes inside the quotes, in front of the alias as it is written.
    upd.ModifySQL.SetText("update item set nome = :\"Nome do Item\", qtd = :QTD where id = :\"OLD_Número Item\"");
    q.Open();
    q.Edit();
    q.FieldByName("Nome do Item").SetAsString("primeiro");
    q.FieldByName("QTD").SetAsFloat(7);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(table(), "1:primeiro:7.00:A 2:dois:2.00:A 3:tres:3.00:A");
}

TEST_F(EditingTest, AbortInBeforeHandlersLeavesStateAsItWas)
{
    q.Open();
    q.Next();
    // The handlers read these flags by reference, so the test can let one step through at a time.
    // abortScroll starts off because inserting and deleting fire BeforeScroll too and would be
    // stopped there instead.
    bool abortPost = true, abortDelete = true, abortEdit = true, abortScroll = false, abortInsert = true;
    q.BeforePost = [&](Query &) { if (abortPost) Abort(); };
    q.BeforeDelete = [&](Query &) { if (abortDelete) Abort(); };
    q.BeforeEdit = [&](Query &) { if (abortEdit) Abort(); };
    q.BeforeInsert = [&](Query &) { if (abortInsert) Abort(); };
    q.BeforeScroll = [&](Query &) { if (abortScroll) Abort(); };

    // Abort() throws AbortException out of the method that fired the handler, and that method must
    // not have changed anything yet.
    EXPECT_THROW(q.Edit(), AbortException);
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_THROW(q.Insert(), AbortException);
    EXPECT_EQ(q.State(), DataSetState::Browse);
    // The refused insert must leave no empty row behind.
    EXPECT_EQ(q.RecordCount(), 3);

    abortEdit = false;
    q.Edit();
    q.FieldByName("NOME").SetAsString("editado");
    EXPECT_THROW(q.Post(), AbortException);
    EXPECT_EQ(q.State(), DataSetState::Edit);                 // the edit is kept
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "editado");
    EXPECT_TRUE(q.Modified());
    abortPost = false;
    q.Post();
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);

    EXPECT_THROW(q.Delete(), AbortException);
    EXPECT_EQ(q.RecordCount(), 3);
    // Neither the row nor the cursor has moved.
    EXPECT_EQ(q.RecNo(), 2);

    abortScroll = true;
    EXPECT_THROW(q.Next(), AbortException);
    EXPECT_EQ(q.RecNo(), 2);
}

TEST_F(EditingTest, EventOrder)
{
    QStringList log;
    // Builds a handler that adds its own name to the log. The log is captured by reference and
    // outlives the handlers' use; the name is a pointer to a string literal and so stays valid.
    auto rec = [&](const char *name) { return [&log, name](Query &) { log << name; }; };
    q.BeforeInsert = rec("BeforeInsert");
    q.OnNewRecord = rec("OnNewRecord");
    q.AfterInsert = rec("AfterInsert");
    q.BeforeScroll = rec("BeforeScroll");
    q.AfterScroll = rec("AfterScroll");
    q.BeforePost = rec("BeforePost");
    q.AfterPost = rec("AfterPost");
    q.BeforeCancel = rec("BeforeCancel");
    q.AfterCancel = rec("AfterCancel");
    q.BeforeEdit = rec("BeforeEdit");
    q.AfterEdit = rec("AfterEdit");
    q.BeforeDelete = rec("BeforeDelete");
    q.AfterDelete = rec("AfterDelete");
    q.BeforeOpen = rec("BeforeOpen");
    q.AfterOpen = rec("AfterOpen");
    q.BeforeClose = rec("BeforeClose");
    q.AfterClose = rec("AfterClose");
    q.Open();
    q.Append();
    q.FieldByName("ID").SetAsInteger(8);
    q.FieldByName("NOME").SetAsString("oito");
    q.Post();
    q.Edit();
    q.Cancel();
    q.Delete();
    q.Close();
    // Opening fires AfterScroll without a BeforeScroll, as there was no row to leave. Insert and
    // delete fire BeforeScroll after their own Before event and AfterScroll last. Post and a
    // cancelled edit stay on the row and fire no scroll. Handlers may rely on this order.
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen", "AfterScroll", "BeforeInsert", "BeforeScroll", "OnNewRecord",
                                "AfterInsert", "AfterScroll", "BeforePost", "AfterPost", "BeforeEdit", "AfterEdit",
                                "BeforeCancel", "AfterCancel", "BeforeDelete", "BeforeScroll", "AfterDelete",
                                "AfterScroll", "BeforeClose", "AfterClose"}));
}

TEST_F(EditingTest, FieldEventsAndRules)
{
    q.Open();
    Field &nome = q.FieldByName("NOME");
    Field &qtd = q.FieldByName("QTD");
    QStringList log;
    // Runs with the new value already readable through the field; throwing refuses it, and the
    // field goes back to the value it had.
    nome.OnValidate = [&](Field &f) {
        log << "validate " + f.AsString();
        if (f.AsString() == "ruim")
            throw Error("Nome inválido");
    };
    nome.OnChange = [&](Field &f) { log << "change " + f.AsString(); };

    // A write in browse raises and starts no edit.
    EXPECT_THROW(
        try { nome.SetAsString("bom"); } catch (const Error &e) {
            // The text is checked here and the error thrown again, so that the outer EXPECT_THROW
            // still sees it.
            EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
            throw;
        },
        Error);
    EXPECT_EQ(q.State(), DataSetState::Browse);
    // The state is checked before the handlers run, so a refused write triggers neither of them.
    EXPECT_TRUE(log.isEmpty());
    q.Edit();
    nome.SetAsString("bom");
    EXPECT_THROW(nome.SetAsString("ruim"), Error);
    EXPECT_EQ(nome.AsString(), "bom");
    // OnValidate comes before OnChange, and a refused value never reaches OnChange: there is no
    // "change ruim".
    EXPECT_EQ(log, (QStringList{"validate bom", "change bom", "validate ruim"}));

    // Text goes through the plant's locale; a bad number is refused.
    qtd.SetText("1.234,5");
    // The dot groups thousands and the comma marks decimals, so "1.234,5" reads as 1234.5.
    EXPECT_DOUBLE_EQ(qtd.AsFloat(), 1234.5);
    EXPECT_THROW(qtd.SetText("12abc"), Error);
    // Text that is a number only at its start is refused whole, not cut to 12, and the earlier
    // value stays.
    EXPECT_DOUBLE_EQ(qtd.AsFloat(), 1234.5);
    qtd.SetText("");
    // Empty text means no value, not zero.
    EXPECT_TRUE(qtd.IsNull());

    // Required fields must be filled before the row is posted.
    nome.Required = true;
    nome.Clear();
    EXPECT_THROW(q.Post(), Error);
    // The check comes before the row leaves the edit, so the user can fill the field and post
    // again.
    EXPECT_EQ(q.State(), DataSetState::Edit);
    nome.SetAsString("ok");
    q.Post();

    // Makes the dataset read-only, so Edit() is refused even though UpdateSql statements are set.
    q.RequestLive = false;
    EXPECT_THROW(q.Edit(), Error);
    EXPECT_THROW(nome.SetAsString("x"), Error);
}

TEST_F(EditingTest, CheckBrowseModeOnScroll)
{
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("movido");
    q.Next();   // posts the pending edit
    EXPECT_EQ(q.State(), DataSetState::Browse);
    q.Prior();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "movido");
    // The scroll only posts to the cache; the change still waits for ApplyUpdates().
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);

    q.Append();   // nothing typed: dropped on scroll
    q.First();
    // Had the untouched row been posted instead, there would be four rows, one of them empty.
    EXPECT_EQ(q.RecordCount(), 3);
}

} // namespace
