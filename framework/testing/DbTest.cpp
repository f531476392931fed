#include "framework/testing/DbTest.h"

#include "framework/db/Database.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <atomic>
#include <libpq-fe.h>
#include <unistd.h>

namespace orvik::testing {

namespace {
std::atomic<int> g_counter{0};

QString quoteConnValue(const QString &v)
{
    QString out = v;
    out.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + out + "'";
}

void quietNotices(void *, const char *) {}

PGconn *connectOrFail(const QString &info)
{
    PGconn *c = PQconnectdb(info.toUtf8().constData());
    PQsetNoticeProcessor(c, quietNotices, nullptr);
    if (PQstatus(c) != CONNECTION_OK) {
        ADD_FAILURE() << "cannot connect (" << info.toStdString() << "): " << PQerrorMessage(c);
        PQfinish(c);
        return nullptr;
    }
    return c;
}

bool run(PGconn *c, const QString &sql, QString *error = nullptr)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!ok && error)
        *error = QString::fromUtf8(PQerrorMessage(c));
    PQclear(r);
    return ok;
}
} // namespace

void DbTest::SetUp()
{
    const QString dir = qEnvironmentVariable("ORVIK_TEST_PGDIR");
    ASSERT_FALSE(dir.isEmpty()) << "ORVIK_TEST_PGDIR is not set: run the suite through scripts/test or ctest";
    m_socketDir = dir + "/sock";
    const QString base = "host=" + quoteConnValue(m_socketDir) + " user=postgres";
    PGconn *server = connectOrFail(base + " dbname=postgres");
    ASSERT_NE(server, nullptr);
    m_dbName = QString("t_%1_%2").arg(getpid()).arg(g_counter++);
    QString error;
    run(server, "DROP DATABASE IF EXISTS " + m_dbName);
    // The template may be briefly in use by a sibling's clone; retry.
    bool created = false;
    for (int attempt = 0; attempt < 50 && !created; ++attempt) {
        created = run(server, "CREATE DATABASE " + m_dbName + " TEMPLATE orvik_template", &error);
        if (!created)
            usleep(100 * 1000);
    }
    PQfinish(server);
    ASSERT_TRUE(created) << error.toStdString();
    m_connInfo = base + " dbname=" + m_dbName;
    m_admin = connectOrFail(m_connInfo);
    ASSERT_NE(m_admin, nullptr);
}

orvik::Database &DbTest::database()
{
    if (!m_database) {
        m_database = new orvik::Database(nullptr, QStringLiteral("Data_Base"));
        m_database->Params = QStringList{QStringLiteral("SERVER NAME=") + m_connInfo};
        m_database->Open();
    }
    return *m_database;
}

void DbTest::TearDown()
{
    delete m_database;
    m_database = nullptr;
    if (m_admin)
        PQfinish(m_admin);
    m_admin = nullptr;
    if (m_dbName.isEmpty())
        return;
    if (PGconn *server = connectOrFail("host=" + quoteConnValue(m_socketDir) + " user=postgres dbname=postgres")) {
        run(server, "DROP DATABASE IF EXISTS " + m_dbName + " WITH (FORCE)");
        PQfinish(server);
    }
}

QString DbTest::connInfoAs(const QString &user, const QString &password) const
{
    QString info = "host=" + quoteConnValue(m_socketDir) + " dbname=" + m_dbName + " user=" + quoteConnValue(user);
    if (!password.isEmpty())
        info += " password=" + quoteConnValue(password);
    return info;
}

void DbTest::exec(const QString &sql)
{
    ASSERT_NE(m_admin, nullptr);
    QString error;
    ASSERT_TRUE(run(m_admin, sql, &error)) << sql.toStdString() << "\n" << error.toStdString();
}

QString DbTest::scalar(const QString &sql)
{
    if (!m_admin)
        return {};
    PGresult *r = PQexec(m_admin, sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    else if (PQresultStatus(r) != PGRES_TUPLES_OK)
        ADD_FAILURE() << sql.toStdString() << "\n" << PQerrorMessage(m_admin);
    PQclear(r);
    return out;
}

} // namespace orvik::testing
