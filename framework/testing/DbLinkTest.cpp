/*
 * Gives a test extra databases that stand behind named links. Create clones one per name, keeps an
 * admin connection to it and publishes its connection string in an environment variable; Exec and
 * Scalar work over that admin connection, and Drop undoes it all.
 */
#include "framework/testing/DbLinkTest.h"

#include "framework/db/DatabaseLink.h"
#include "framework/testing/DbAdmin.h"

#include <QStringList>
#include <libpq-fe.h>
#include <utility>

namespace orvik::testing {

using admin::connectOrFail;
using admin::run;
using admin::serverBase;

QString TestLinks::Create(const QString &name, const QString &testDatabase)
{
    // Names are matched trimmed and in capitals, so asking again in another spelling returns the
    // existing database.
    const QString key = name.trimmed().toUpper();
    if (m_links.contains(key))
        return serverBase() + " dbname=" + m_links[key].dbName;
    Link link;
    // Numbered from the count of links, so the first for database t is t_l1. Names stay distinct
    // because links are removed only all together, in Drop.
    link.dbName = testDatabase + "_l" + QString::number(m_links.size() + 1);
    link.setting = orvik::LinkSettingName(key);
    QString error;
    if (!admin::cloneTemplate(link.dbName, &error)) {
        ADD_FAILURE() << "cannot create the link's database: " << error.toStdString();
        return {};
    }
    const QString info = serverBase() + " dbname=" + link.dbName;
    link.admin = connectOrFail(info);
    qputenv(link.setting.toLatin1().constData(), info.toUtf8());
    m_links.insert(key, link);
    return info;
}

void TestLinks::Exec(const QString &name, const QString &sql)
{
    const auto it = m_links.constFind(name.trimmed().toUpper());
    ASSERT_TRUE(it != m_links.constEnd() && it->admin) << "no link database " << name.toStdString();
    QString error;
    ASSERT_TRUE(run(it->admin, sql, &error)) << sql.toStdString() << "\n" << error.toStdString();
}

QString TestLinks::Scalar(const QString &name, const QString &sql)
{
    const auto it = m_links.constFind(name.trimmed().toUpper());
    if (it == m_links.constEnd() || !it->admin) {
        ADD_FAILURE() << "no link database " << name.toStdString();
        return {};
    }
    return admin::scalar(it->admin, sql);
}

void TestLinks::Drop()
{
    orvik::CloseLinks();
    // Emptying the member first makes a second Drop find nothing to do.
    const QMap<QString, Link> links = std::exchange(m_links, {});
    for (const Link &link : links) {
        qunsetenv(link.setting.toLatin1().constData());
        if (link.admin) {
            // A transaction a failed test left prepared would keep the database from being dropped.
            PGresult *r = PQexec(link.admin, "SELECT gid FROM pg_prepared_xacts WHERE database = current_database()");
            QStringList gids;
            for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
                gids << QString::fromUtf8(PQgetvalue(r, i, 0));
            PQclear(r);
            // ROLLBACK PREPARED must run in the database where the transaction was prepared, hence
            // before this connection is finished.
            for (const QString &gid : gids)
                run(link.admin, "ROLLBACK PREPARED '" + gid + "'");
            PQfinish(link.admin);
        }
        // A database can't be dropped from a session connected to it, so this goes through
        // postgres; FORCE ends sessions still open on it.
        if (PGconn *server = connectOrFail(serverBase() + " dbname=postgres")) {
            run(server, "DROP DATABASE IF EXISTS " + link.dbName + " WITH (FORCE)");
            PQfinish(server);
        }
    }
}

} // namespace orvik::testing
