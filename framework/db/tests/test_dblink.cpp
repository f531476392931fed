// Database links: configured by setting, reached as "@NAME", and work on both
// sides that commits or rolls back as one (two-phase on the linked side).
#include "framework/db/Database.h"
#include "framework/db/DatabaseLink.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/testing/DbLinkTest.h"
#include "QtPrint.h"

using namespace orvik;

namespace {

TEST(DatabaseLinkSetting, NamesBecomeTheirSettingAndAnUnknownLinkIsRefusedByName)
{
    // Names are trimmed and upper-cased, and a dot, hyphen or space becomes an underscore: "a-b c"
    // gives ORVIK_DBLINK_A_B_C. An empty name gives an empty setting, not the bare prefix.
    const struct {
        const char *link, *setting;
    } cases[] = {
        {"MASTER", "ORVIK_DBLINK_MASTER"},
        {" master ", "ORVIK_DBLINK_MASTER"},
        {"FRIG02.WORLD", "ORVIK_DBLINK_FRIG02_WORLD"},
        {"a-b c", "ORVIK_DBLINK_A_B_C"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkSettingName(QString::fromUtf8(c.link)), QString::fromUtf8(c.setting)) << c.link;

    // Clears a value the environment might already hold, so that the link is surely unknown.
    qunsetenv("ORVIK_DBLINK_NOWHERE");
    EXPECT_FALSE(LinkConfigured("nowhere"));
    try {
        LinkDatabase("nowhere");
        ADD_FAILURE() << "an unknown link opened";
    } catch (const Error &e) {
        // The whole text is compared: it must show the link's name in upper case and the setting
        // to fill in.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "O link de banco de dados \"NOWHERE\" não está configurado nesta instalação (ORVIK_DBLINK_NOWHERE).");
    }
    // A name of blanks alone is refused as well.
    EXPECT_THROW(LinkDatabase("  "), Error);
}

class DatabaseLinkTest : public orvik::testing::DbLinkTest {
protected:
    void SetUp() override
    {
        orvik::testing::DbLinkTest::SetUp();
        linkDatabase("MASTER");
        exec("CREATE TABLE caixa (id int primary key, lado text)");
        // The unique check on ref is deferred to COMMIT, so a duplicate passes its INSERT and
        // makes the commit itself fail.
        exec("CREATE TABLE trava (id int primary key, ref int, CONSTRAINT trava_ref UNIQUE (ref) DEFERRABLE INITIALLY DEFERRED)");
        execLink("MASTER", "CREATE TABLE caixa (id int primary key, lado text)");
        // The link works as orvik_user, which needs rights on a table that execLink created.
        execLink("MASTER", "GRANT ALL ON caixa TO orvik_user");
        database();
    }

    // Lists the committed ids in order, such as "1 2". string_agg gives null over no rows, so
    // coalesce turns an empty table into an empty string.
    QString local() { return scalar("select coalesce(string_agg(id::text, ' ' order by id), '') from caixa"); }
    QString remoto() { return scalarLink("MASTER", "select coalesce(string_agg(id::text, ' ' order by id), '') from caixa"); }
    static void insere(Database &db, int id) { db.Execute("INSERT INTO caixa VALUES ($1, 'x')", {id}); }
};

TEST_F(DatabaseLinkTest, AConfiguredLinkReadsTheSecondDatabaseThroughAQuery)
{
    // Each side gets a different row under the same table name, so the value read tells which
    // database answered.
    execLink("MASTER", "INSERT INTO caixa VALUES (7, 'remota')");
    exec("INSERT INTO caixa VALUES (1, 'local')");
    EXPECT_TRUE(LinkConfigured("master"));
    Database &link = LinkDatabase("master");
    EXPECT_EQ(&link, &LinkDatabase("MASTER"));   // one connection per link
    // The link is registered under "@" and its upper-case name, which is how a query reaches it
    // through DatabaseName.
    EXPECT_EQ(Database::Find("@MASTER"), &link);

    Query q;
    q.DatabaseName = "@MASTER";
    q.SQL.Add("SELECT lado, current_user AS papel FROM caixa WHERE id = :id");
    q.ParamByName("id").SetValue(7);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("lado").AsString(), "remota");
    EXPECT_EQ(q.FieldByName("papel").AsString(), "orvik_user");   // the application role, as the host's connection
}

TEST_F(DatabaseLinkTest, AQueryMovedToTheLinkWhileOpenIsNoLongerTheLocalConnections)
{
    Query q;
    q.SQL.Add("SELECT count(*) FROM caixa");
    q.Open();
    q.SetDatabase(&LinkDatabase("MASTER"));
    EXPECT_FALSE(q.Active());   // it closed where it was open
    q.Open();
    // If the query were still listed with its first connection, this Close() would close it too.
    database().Close();         // closing the first connection leaves it alone
    EXPECT_TRUE(q.Active());
}

TEST_F(DatabaseLinkTest, OwnUnitCommitsBothSidesOrNeither)
{
    Database &db = database();
    Database &link = LinkDatabase("MASTER");
    {
        // Neither connection has a transaction open, so this unit is the outermost on both sides
        // and its Commit() really commits.
        LinkedTransaction tx(db, link);
        EXPECT_FALSE(tx.Nested());
        insere(db, 1);
        insere(link, 2);
        tx.Commit();
    }
    EXPECT_EQ(local(), "1");
    EXPECT_EQ(remoto(), "2");
    // A prepared transaction outlives its session and keeps its locks until it is resolved, so
    // none may be left behind.
    EXPECT_EQ(scalarLink("MASTER", "select count(*) from pg_prepared_xacts"), "0");

    {
        LinkedTransaction tx(db, link);
        insere(db, 3);
        insere(link, 4);
    }   // left without Commit
    EXPECT_EQ(local(), "1");
    EXPECT_EQ(remoto(), "2");

    // The linked side fails: the commit raises and the local side is undone too.
    {
        LinkedTransaction tx(db, link);
        insere(db, 5);
        // Id 2 was committed on the linked side by the first block, so this is a duplicate key.
        // The local insert of 5 was fine and must still be undone.
        EXPECT_THROW(insere(link, 2), DatabaseError);
        EXPECT_THROW(tx.Commit(), DatabaseError);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_FALSE(link.InTransaction());
    EXPECT_EQ(local(), "1");
    EXPECT_EQ(remoto(), "2");
}

TEST_F(DatabaseLinkTest, ALocalCommitThatFailsTakesThePreparedLinkedWorkBack)
{
    // The local COMMIT itself fails (a deferred check): the linked side was
    // already prepared and must not stay.
    Database &db = database();
    Database &link = LinkDatabase("MASTER");
    exec("INSERT INTO trava VALUES (1, 10)");
    {
        LinkedTransaction tx(db, link);
        insere(link, 8);
        insere(db, 9);
        // Repeats ref 10 from the committed row. The INSERT passes because the check is deferred,
        // and the local COMMIT then fails on it.
        db.Execute("INSERT INTO trava VALUES (2, 10)");
        EXPECT_THROW(tx.Commit(), DatabaseError);
    }
    EXPECT_EQ(local(), "");
    EXPECT_EQ(remoto(), "");
    // The linked work must have been rolled back by name, not merely left prepared and out of
    // sight.
    EXPECT_EQ(scalarLink("MASTER", "select count(*) from pg_prepared_xacts"), "0");
    EXPECT_FALSE(link.InTransaction());
}

TEST_F(DatabaseLinkTest, InsideTheCallersTransactionBothSidesWaitForTheCallersEnd)
{
    Database &db = database();
    Database &link = LinkDatabase("MASTER");
    // The same steps run with both endings; the deletes below clear what the committing round
    // left.
    for (const bool callerCommits : {true, false}) {
        SCOPED_TRACE(callerCommits ? "caller commits" : "caller rolls back");
        exec("DELETE FROM caixa");
        execLink("MASTER", "DELETE FROM caixa");
        // Opened before any linked unit, so this is the real transaction on db. It is a plain
        // Transaction that knows nothing of the link and ends only db, so the link's work has to
        // follow the end of db's transaction.
        Transaction caller(db);
        insere(db, 1);
        {
            LinkedTransaction tx(db, link);
            EXPECT_TRUE(tx.Nested());
            insere(db, 2);
            insere(link, 3);
            tx.Commit();
        }
        {
            // A second unit in the same caller: its own failure undoes only itself, on both sides.
            LinkedTransaction tx(db, link);
            // This block ends without Commit(), so 4 and 5 are undone at once, while 1, 2 and 3
            // wait for the caller.
            insere(db, 4);
            insere(link, 5);
        }
        // The inner Commit() has returned, yet the linked transaction stays open: committing it
        // now could not be taken back if the caller rolled back.
        EXPECT_TRUE(link.InTransaction());
        EXPECT_EQ(remoto(), "");   // nothing visible before the caller ends
        if (callerCommits) {
            caller.Commit();
            EXPECT_EQ(local(), "1 2");
            EXPECT_EQ(remoto(), "3");
        } else {
            caller.Rollback();
            EXPECT_EQ(local(), "");
            EXPECT_EQ(remoto(), "");
        }
        EXPECT_FALSE(link.InTransaction());
    }
}

TEST_F(DatabaseLinkTest, ALinkThatCannotConnectSaysWhichLink)
{
    // The directory does not exist, so the connection fails at once without any network wait.
    qputenv("ORVIK_DBLINK_QUEBRADO", "host=/nonexistent dbname=x user=postgres");
    try {
        LinkDatabase("quebrado");
        ADD_FAILURE() << "a broken link opened";
    } catch (const Error &e) {
        // Only the start is compared, since the rest is the reason the connection attempt gave.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível conectar ao link de banco de dados \"QUEBRADO\": "))
            << e.what();
    }
    qunsetenv("ORVIK_DBLINK_QUEBRADO");
}

} // namespace
