// Transaction (savepoints when nested, rollback that never hides the first
// error) and SaveUpdates, the one save of a header with its child lists.
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

using namespace orvik;

namespace {

// notas() and itens() do not see the uncommitted work done through database(). The tests use this
// to tell work that was only executed from work that was committed.
class TransactionTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE nota (id int primary key, texto varchar(20))");
        exec("CREATE TABLE item (nota int, seq int, qtd numeric(10,2) CHECK (qtd > 0), PRIMARY KEY (nota, seq))");
        database();
    }

    // string_agg over no rows gives null, so the outer coalesce turns an empty table into an empty
    // text that can be compared.
    QString notas() { return scalar("select coalesce(string_agg(id || ':' || texto, ' ' order by id), '') from nota"); }
    QString itens() { return scalar("select coalesce(string_agg(nota || '/' || seq, ' ' order by nota, seq), '') from item"); }
    void insere(int id, const char *texto)
    {
        database().Execute("INSERT INTO nota VALUES ($1, $2)", {id, QString::fromUtf8(texto)});
    }
};

TEST_F(TransactionTest, NestedWorkIsASavepointThatNeverCommitsTheCallersWork)
{
    Database &db = database();
    {
        // The scope is part of the test: a Transaction that reaches the end of its block without
        // Commit is rolled back there.
        Transaction outer(db);
        EXPECT_FALSE(outer.Nested());
        insere(1, "fora");
        {
            Transaction inner(db);
            EXPECT_TRUE(inner.Nested());
            insere(2, "dentro");
            // After an error PostgreSQL refuses further statements until a rollback. Going back to
            // the inner savepoint clears that state and takes note 2 along, while note 1, inserted
            // before the savepoint, stays.
            EXPECT_THROW(insere(1, "repetida"), DatabaseError);   // the inner piece fails
        }   // and is undone alone
        EXPECT_FALSE(db.TransactionFailed());
        {
            Transaction inner(db);
            insere(3, "guardada");
            inner.Commit();   // releases the savepoint only
        }
        EXPECT_TRUE(db.InTransaction());
        EXPECT_EQ(notas(), "");   // nothing is visible to others yet
        outer.Commit();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(notas(), "1:fora 3:guardada");

    // The caller's rollback takes the committed inner work with it.
    {
        // Never committed, so the end of the block undoes note 4, although the inner Commit
        // succeeded.
        Transaction outer(db);
        {
            Transaction inner(db);
            insere(4, "some");
            inner.Commit();
        }
    }
    EXPECT_EQ(notas(), "1:fora 3:guardada");
}

TEST_F(TransactionTest, ADroppedConnectionDuringRollbackReportsTheFirstError)
{
    Database &db = database();
    Query pid;
    pid.SQL.SetText("select pg_backend_pid() as pid");
    pid.Open();
    // Identifies the server process behind this connection. It is read beforehand, while the
    // connection still answers.
    const QString backend = pid.FieldByName("pid").AsString();
    pid.Close();
    try {
        Transaction tx(db);
        insere(1, "perdida");
        // The server goes away while the work is under way...
        exec("SELECT pg_terminate_backend(" + backend + ")");
        // tx is destroyed while this exception is on its way. In C++ a second exception leaving a
        // destructor at that moment ends the program, so the failed rollback has to stay silent.
        throw Error("o primeiro erro");
        // ...and the rollback that follows cannot reach it.
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "o primeiro erro");
    }
    EXPECT_EQ(notas(), "");

    // Commit of a transaction that failed raises instead of reporting success.
    db.Close();
    db.Open();
    {
        Transaction tx(db);
        insere(5, "x");
        EXPECT_THROW(insere(5, "y"), DatabaseError);
        // PostgreSQL answers a COMMIT in a failed transaction with a rollback and no error, so
        // Commit has to notice the failure itself. Otherwise note 5 would seem saved.
        EXPECT_THROW(tx.Commit(), DatabaseError);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(notas(), "");
}

// Unlike a master and detail, these two queries are not linked: each gets its own id parameter and
// the items get their NOTA by hand. What joins them is the single call to SaveUpdates.
class SaveTest : public TransactionTest {
protected:
    void SetUp() override
    {
        TransactionTest::SetUp();
        nota.SQL.SetText("select id, texto from nota where id = :id");
        // No note 10 exists yet, so both queries open empty.
        nota.ParamByName("id").SetAsInteger(10);
        nota.CachedUpdates = true;
        nota.UpdateObject = &notaUpd;
        notaUpd.InsertSQL.SetText("insert into nota (id, texto) values (:ID, :TEXTO)");
        notaUpd.ModifySQL.SetText("update nota set texto = :TEXTO where id = :OLD_ID");
        item.SQL.SetText("select nota, seq, qtd from item where nota = :id order by seq");
        item.ParamByName("id").SetAsInteger(10);
        item.CachedUpdates = true;
        item.UpdateObject = &itemUpd;
        itemUpd.InsertSQL.SetText("insert into item (nota, seq, qtd) values (:NOTA, :SEQ, :QTD)");
        itemUpd.ModifySQL.SetText("update item set qtd = :QTD where nota = :OLD_NOTA and seq = :OLD_SEQ");
        nota.Open();
        item.Open();
    }

    // A header being inserted with three typed item rows.
    void digita(double terceira)
    {
        nota.Insert();
        nota.FieldByName("ID").SetAsInteger(10);
        nota.FieldByName("TEXTO").SetAsString("cabeçalho");
        const double qtds[] = {1, 2, terceira};
        for (int seq = 1; seq <= 3; ++seq) {
            item.Append();
            item.FieldByName("NOTA").SetAsInteger(10);
            item.FieldByName("SEQ").SetAsInteger(seq);
            item.FieldByName("QTD").SetAsFloat(qtds[seq - 1]);
            item.Post();
        }
    }

    Query nota, item;
    UpdateSql notaUpd, itemUpd;
};

TEST_F(SaveTest, AFaultInTheThirdItemLeavesNothingWrittenAndEverythingPending)
{
    digita(0);   // breaks the item's check
    int desfeitos = 0, ganchos = 0;
    // The first function runs once the rows are applied, the second after the work was undone. The
    // third item fails during the apply, so only the second one runs.
    EXPECT_THROW(SaveUpdates(database(), {&nota, &item}, [&] { ++ganchos; }, [&] { ++desfeitos; }), DatabaseError);
    EXPECT_EQ(desfeitos, 1);
    EXPECT_EQ(ganchos, 0);
    EXPECT_FALSE(database().InTransaction());
    EXPECT_EQ(notas(), "");
    EXPECT_EQ(itens(), "");
    EXPECT_TRUE(nota.UpdatesPending());
    EXPECT_EQ(item.RecordCount(), 3);
    EXPECT_TRUE(item.UpdatesPending());

    // Corrected, the same save writes the four rows together.
    item.Last();
    item.Edit();
    // This edit is not posted either; the save picks it up.
    item.FieldByName("QTD").SetAsFloat(3);
    SaveUpdates(database(), {&nota, &item}, [&] {
        ++ganchos;
        EXPECT_TRUE(database().InTransaction());
        EXPECT_EQ(notas(), "");   // the hook runs before the commit
    });
    // Still 1 after two saves, since the failed one never reached the hook.
    EXPECT_EQ(ganchos, 1);
    EXPECT_EQ(notas(), "10:cabeçalho");
    EXPECT_EQ(itens(), "10/1 10/2 10/3");
    EXPECT_FALSE(nota.UpdatesPending());
    EXPECT_FALSE(item.UpdatesPending());
    EXPECT_FALSE(database().InTransaction());
}

TEST_F(SaveTest, AFailingHookUndoesTheSaveAndASaveInsideTheCallersTransactionLeavesItOpen)
{
    digita(3);
    // The hook runs inside the transaction, so its exception still undoes rows that were already
    // applied, and they stay pending for the next save.
    EXPECT_THROW(SaveUpdates(database(), {&nota, &item}, [] { throw Error("gancho"); }), Error);
    EXPECT_EQ(itens(), "");
    EXPECT_TRUE(item.UpdatesPending());

    Database &db = database();
    Transaction caller(db);
    insere(1, "do chamador");
    // Inside the caller's transaction the save is only a nested piece. It clears the pending marks
    // when that piece is done, before the caller has committed.
    SaveUpdates(db, {&nota, &item});
    EXPECT_TRUE(db.InTransaction());   // the caller commits, not the save
    EXPECT_FALSE(item.UpdatesPending());
    EXPECT_EQ(itens(), "");            // not visible outside yet
    caller.Commit();
    EXPECT_EQ(notas(), "1:do chamador 10:cabeçalho");
    EXPECT_EQ(itens(), "10/1 10/2 10/3");
}

TEST_F(SaveTest, AFailedApplyInsideTheCallersTransactionKeepsTheCallersWork)
{
    Database &db = database();
    Transaction caller(db);
    insere(1, "antes");
    item.Append();
    item.FieldByName("NOTA").SetAsInteger(10);
    item.FieldByName("SEQ").SetAsInteger(1);
    // A negative qtd breaks the CHECK, so the insert fails in the database and not in the Post.
    item.FieldByName("QTD").SetAsFloat(-1);
    item.Post();
    EXPECT_THROW(item.ApplyUpdates(), DatabaseError);
    // ApplyUpdates undoes its own part when it fails, even without SaveUpdates. Without that, the
    // insert of note 2 would be refused and note 1 lost.
    EXPECT_FALSE(db.TransactionFailed());   // only the apply was undone
    insere(2, "depois");
    caller.Commit();
    EXPECT_EQ(notas(), "1:antes 2:depois");
    EXPECT_TRUE(item.UpdatesPending());
}

} // namespace
