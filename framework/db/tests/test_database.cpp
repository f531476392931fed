// Database: connection from parameters, adopted handles, registry, transactions.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"

#include <QElapsedTimer>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "QtPrint.h"

#include <libpq-fe.h>

using namespace orvik;

namespace {

class DatabaseTest : public orvik::testing::DbTest {
protected:
    // Goes through the fixture's scalar(), not through database(): an insert still open in a
    // transaction there does not show in this count.
    QString count(const QString &table) { return scalar("SELECT count(*) FROM " + table); }
};

TEST_F(DatabaseTest, OpensFromParamsWithLoginAndRunsAfterConnect)
{
    // Roles belong to the whole PostgreSQL server, so the name is built from the database name to
    // keep it from clashing with a role of another test database.
    const QString role = "r_" + databaseName();
    // The password holds a space and a quote, so it survives only if the connection string escapes
    // it. The quote is doubled here for the SQL literal alone; the PASSWORD line gives it once.
    exec("CREATE ROLE " + role + " LOGIN PASSWORD 'S3nh@ '' x'");
    Database db(nullptr, "DB_Login");
    // The server line holds no user; the login comes from its own lines.
    db.Params = QStringList{"SERVER NAME=" + connInfoAs("nobody").replace("user='nobody'", ""),
                            "USER NAME=" + role, "PASSWORD=S3nh@ ' x"};
    QString seenUser;
    // Runs a query on the connection it is handed, so the connection must already be usable while
    // Open() is still running. session_user is the login role, which a SET ROLE would not change.
    db.AfterConnect = [&](Database &d) {
        Query q;
        q.SetDatabase(&d);
        q.SQL.SetText("select session_user");
        q.Open();
        seenUser = q.Fields(0).AsString();
    };
    db.Open();
    EXPECT_TRUE(db.Connected());
    EXPECT_FALSE(db.HandleAdopted());
    EXPECT_EQ(seenUser, role);

    // Needs a server that really asks for the password: under trust authentication a wrong one
    // would be let in.
    Database wrong(nullptr, "DB_Wrong");
    wrong.Params = QStringList{"SERVER NAME=" + connInfoAs("nobody").replace("user='nobody'", ""), "USER NAME=" + role,
                               "PASSWORD=bad"};
    EXPECT_THROW(wrong.Open(), DatabaseError);
    EXPECT_FALSE(wrong.Connected());
    db.Close();
    // DROP ROLE refuses a role that still owns objects or holds privileges, so those go first.
    exec("DROP OWNED BY " + role);
    exec("DROP ROLE " + role);
}

TEST_F(DatabaseTest, AfterConnectFailureReachesTheCallerAndKeepsTheConnection)
{
    Database db(nullptr, "DB_Hook");
    db.Params = QStringList{"SERVER NAME=" + connInfo()};
    // The hook fails after the login has succeeded. Its error must come out of Open(), yet the
    // connection stays open and the query below still runs on it.
    db.AfterConnect = [](Database &) { throw Error("no role"); };
    EXPECT_THROW(db.Open(), Error);
    EXPECT_TRUE(db.Connected());
    Query q;
    q.SetDatabase(&db);
    q.SQL.SetText("select 1 as one");
    q.Open();
    EXPECT_EQ(q.FieldByName("one").AsInteger(), 1);
}

TEST_F(DatabaseTest, AdoptedHandleIsNeverClosed)
{
    // The test opens this handle itself through libpq and so must end it with PQfinish.
    PGconn *host = PQconnectdb(connInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        Database db(nullptr, "DB_Adopt");
        bool hookRan = false;
        db.AfterConnect = [&](Database &) { hookRan = true; };
        db.AdoptHandle(host);
        EXPECT_TRUE(db.Connected());
        EXPECT_TRUE(db.HandleAdopted());
        EXPECT_FALSE(hookRan);
        Query q;
        q.SetDatabase(&db);
        q.SQL.SetText("select 1 as one");
        q.Open();
        db.Close();               // closes the dataset, forgets the handle
        EXPECT_FALSE(q.Active());
        EXPECT_FALSE(db.Connected());
        db.AdoptHandle(host);
        db.ReleaseHandle();
        EXPECT_FALSE(db.Connected());
        db.AdoptHandle(host);     // destroyed while holding it
    }
    // The handle has now been let go in three ways: Close(), ReleaseHandle() and the destructor.
    // PQstatus only reads the client's own record, so a real query follows to prove that the
    // session still answers.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PGresult *r = PQexec(host, "select 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(host);
}

TEST_F(DatabaseTest, RegistryMatchesNamesWithoutCase)
{
    Database db(nullptr, "Data_Base_Reg");
    EXPECT_EQ(Database::Find("data_base_reg"), &db);
    EXPECT_EQ(Database::Find("DATA_BASE_REG"), &db);
    EXPECT_EQ(Database::Find("other"), nullptr);
    {
        // Ends with this block, and its destructor must take the name out of the registry, or Find
        // would return a dangling pointer.
        Database gone(nullptr, "Gone");
    }
    EXPECT_EQ(Database::Find("gone"), nullptr);

    // A query reaches its database by name.
    Database &main = database();
    Query q;
    q.DatabaseName = "DATA_BASE";
    EXPECT_EQ(q.GetDatabase(), &main);
    q.DatabaseName = "nowhere";
    // An unknown name raises here, while Database::Find answers it with null.
    EXPECT_THROW(q.GetDatabase(), Error);
}

TEST_F(DatabaseTest, TransactionsCommitRollbackAndAutocommit)
{
    exec("CREATE TABLE t (id int primary key)");
    Database &db = database();
    EXPECT_FALSE(db.InTransaction());

    db.Execute("INSERT INTO t VALUES ($1)", {1});
    EXPECT_EQ(count("t"), "1");   // outside a transaction: committed at once

    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    // The refused second start leaves the first transaction open: the next insert belongs to it
    // and is undone by the Rollback.
    EXPECT_THROW(db.StartTransaction(), Error);
    db.Execute("INSERT INTO t VALUES ($1)", {2});
    EXPECT_EQ(count("t"), "1");   // not yet seen by others
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(count("t"), "1");

    db.StartTransaction();
    db.Execute("INSERT INTO t VALUES ($1)", {3});
    db.Commit();
    EXPECT_EQ(count("t"), "2");
}

TEST_F(DatabaseTest, CommitAfterAFailedStatementReportsTheRollback)
{
    exec("CREATE TABLE t (id int primary key)");
    Database &db = database();
    db.StartTransaction();
    db.Execute("INSERT INTO t VALUES (1)");
    // The duplicate key puts the whole transaction in the failed state, so the first insert is
    // lost as well.
    EXPECT_THROW(db.Execute("INSERT INTO t VALUES (1)"), DatabaseError);
    try {
        // PostgreSQL answers COMMIT in a failed transaction with a plain ROLLBACK and no error.
        // Commit() has to turn that into an exception, or the caller would take lost work for
        // saved.
        db.Commit();
        FAIL() << "commit of a failed transaction must not succeed";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.SqlState(), "25P02");
    }
    // The failed Commit() has already ended the transaction, so no Rollback() is needed after it.
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(count("t"), "0");
}

TEST_F(DatabaseTest, ServerErrorCarriesMessageAndState)
{
    try {
        database().Execute("SELECT * FROM no_such_table");
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.SqlState(), "42P01");
        EXPECT_TRUE(e.Message().contains("no_such_table"));
    }
}

TEST(DatabaseTimeout, AServerThatNeverAnswersEndsInAMessage)
{
    // A listener on 127.0.0.1 that never accepts: the connection hangs at the start-up.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero from the initialiser, so the system picks a free one; getsockname
    // reads it back for the SERVER NAME line.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    // The kernel completes TCP connections for a listening socket without accept(), so the client
    // does connect and then waits for a start-up reply that never comes.
    ASSERT_EQ(::listen(fd, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    qputenv("ORVIK_DB_CONNECT_TIMEOUT", "2");
    Database db(nullptr, "Timeout_Base");
    db.Params << QString("SERVER NAME=host=127.0.0.1 port=%1 dbname=x").arg(ntohs(addr.sin_port)) << "USER NAME=u";
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(db.Open(), DatabaseError);
    // The bound is in milliseconds and well above the configured timeout, so a slow machine does
    // not fail the test while an endless wait does.
    EXPECT_LT(t.elapsed(), 8000);
    // The environment belongs to the whole process; a value left set would shorten the timeout of
    // later tests.
    qunsetenv("ORVIK_DB_CONNECT_TIMEOUT");
    ::close(fd);
}

} // namespace
