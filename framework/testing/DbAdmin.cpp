/*
 * Opens plain libpq connections to the test cluster and runs single statements on them, reporting
 * trouble as test failures or through an error text. Connections returned to a caller are the
 * caller's to finish.
 */
#include "framework/testing/DbAdmin.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

namespace orvik::testing::admin {

namespace {
void quietNotices(void *, const char *) {}
} // namespace

QString quoteConnValue(const QString &v)
{
    QString out = v;
    // Backslashes are doubled first; in the other order the one added before a quote would be
    // doubled too. So a'b becomes a\'b.
    out.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + out + "'";
}

QString serverBase()
{
    // A host that is an absolute path makes libpq use the Unix socket in that directory.
    return "host=" + quoteConnValue(qEnvironmentVariable("ORVIK_TEST_PGDIR") + "/sock") + " user=postgres";
}

PGconn *connectOrFail(const QString &info)
{
    PGconn *c = PQconnectdb(info.toUtf8().constData());
    PQsetNoticeProcessor(c, quietNotices, nullptr);
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is read before PQfinish, which is needed
        // even after a failed connect.
        ADD_FAILURE() << "cannot connect (" << info.toStdString() << "): " << PQerrorMessage(c);
        PQfinish(c);
        return nullptr;
    }
    return c;
}

bool run(PGconn *c, const QString &sql, QString *error)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!ok && error)
        *error = QString::fromUtf8(PQerrorMessage(c));
    PQclear(r);
    return ok;
}

QString scalar(PGconn *c, const QString &sql)
{
    if (!c)
        return {};
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    else if (PQresultStatus(r) != PGRES_TUPLES_OK)
        ADD_FAILURE() << sql.toStdString() << "\n" << PQerrorMessage(c);
    PQclear(r);
    return out;
}

bool cloneTemplate(const QString &dbName, QString *error)
{
    PGconn *server = connectOrFail(serverBase() + " dbname=postgres");
    if (!server)
        return false;
    run(server, "DROP DATABASE IF EXISTS " + dbName);
    bool created = false;
    // PostgreSQL refuses to copy a template that has other sessions, so failures are retried every
    // 100 ms, up to 50 times. The error text may remain from an earlier attempt; the result tells
    // success.
    for (int attempt = 0; attempt < 50 && !created; ++attempt) {
        created = run(server, "CREATE DATABASE " + dbName + " TEMPLATE orvik_template", error);
        if (!created)
            usleep(100 * 1000);
    }
    PQfinish(server);
    return created;
}

} // namespace orvik::testing::admin
