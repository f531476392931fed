#pragma once
// Database of a benchmark: a statement run or the process ends, and a fresh
// database cloned from the test template (ORVIK_BENCH_DB names another server).
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

namespace bench {

inline void run(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n%s", sql, PQerrorMessage(c));
        std::exit(1);
    }
    PQclear(r);
}

// Creates `name` from the template (schema and packages) and returns its
// connection string, or "" when the server cannot be reached.
inline QString CloneTemplate(const char *name)
{
    QString server = qEnvironmentVariable("ORVIK_BENCH_DB");
    if (server.isEmpty()) {
        const QString dir = QStringLiteral(ORVIK_TEST_PGDIR);
        const QString cmd = QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db template '%1' >/dev/null").arg(dir);
        if (std::system(cmd.toUtf8().constData()) != 0)
            return {};
        server = QStringLiteral("host='%1/sock' user=postgres").arg(dir);
    }
    PGconn *admin = PQconnectdb((server + " dbname=postgres").toUtf8().constData());
    if (PQstatus(admin) != CONNECTION_OK)
        return {};
    run(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QLatin1String(name)).toUtf8().constData());
    run(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE orvik_template").arg(QLatin1String(name)).toUtf8().constData());
    PQfinish(admin);
    return server + " dbname=" + QLatin1String(name);
}

} // namespace bench
