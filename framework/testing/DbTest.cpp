/*
 * Gives a test its own PostgreSQL database for as long as it runs. SetUp clones the template under
 * a fresh name and opens the superuser connection that exec and scalar use; database() opens the
 * library's connection later, on first use. TearDown closes both before it drops the database
 * through a separate connection to postgres.
 */
#include "framework/testing/DbTest.h"

#include "framework/db/Database.h"
#include "framework/testing/DbAdmin.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>
#include <unistd.h>

namespace orvik::testing {

namespace {
std::atomic<int> g_counter{0};
} // namespace

using admin::connectOrFail;
using admin::quoteConnValue;
using admin::run;

void DbTest::SetUp()
{
    const QString dir = qEnvironmentVariable("ORVIK_TEST_PGDIR");
    ASSERT_FALSE(dir.isEmpty()) << "ORVIK_TEST_PGDIR is not set: run the suite through scripts/test or ctest";
    m_socketDir = dir + "/sock";
    const QString base = "host=" + quoteConnValue(m_socketDir) + " user=postgres";
    // Process id plus counter keeps names apart between test processes running side by side and
    // between tests of one process: t_4711_0, then t_4711_1.
    m_dbName = QString("t_%1_%2").arg(getpid()).arg(g_counter++);
    QString error;
    ASSERT_TRUE(admin::cloneTemplate(m_dbName, &error)) << error.toStdString();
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
    // A database cannot be dropped from a session connected to it, hence the detour through
    // postgres; FORCE ends sessions still open on it.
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

void DbTest::whileAnotherSessionHolds(const QString &sql, const std::function<void()> &enquanto)
{
    PGconn *outra = PQconnectdb(m_connInfo.toUtf8().constData());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK) << PQerrorMessage(outra);
    std::atomic<bool> feito{false};
    QString erro;
    // feito is set even when the SQL fails, otherwise the loop below would wait forever; erro is
    // written before it and read only after it.
    std::thread sessao([&] {
        if (!run(outra, "BEGIN", &erro) || !run(outra, sql, &erro))
            erro = sql + "\n" + erro;
        feito = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PQclear(PQexec(outra, "COMMIT"));
    });
    while (!feito)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Joins and closes on every way out, including a failed assertion or an exception from
    // enquanto; destroying a thread that is still joinable would end the process.
    struct Fim {
        std::thread &sessao;
        PGconn *outra;
        ~Fim()
        {
            sessao.join();
            PQfinish(outra);
        }
    } fim{sessao, outra};
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    enquanto();
}

QString DbTest::scalar(const QString &sql)
{
    return admin::scalar(m_admin, sql);
}

} // namespace orvik::testing
