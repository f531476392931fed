/*
 * Owns or borrows one libpq connection and runs its transactions. Open builds the connection from
 * Params and then calls AfterConnect; AdoptHandle takes a ready handle instead, which Close and
 * ReleaseHandle drop without finishing it. Commit and Rollback also decide the fate of linked
 * connections joined through linkwork: these are prepared before the local COMMIT and finished
 * after it, or rolled back with it. Every instance is in a process-wide list for lookup by name,
 * from constructor to destructor.
 */
#include "framework/db/Database.h"

#include "framework/db/DatabaseLink.h"
#include "framework/db/Errors.h"
#include "framework/db/Pg.h"
#include "framework/db/Query.h"

#include <libpq-fe.h>

namespace orvik {

namespace {
std::vector<Database *> &registry()
{
    // Built on first use, so a Database constructed during static initialisation already finds the
    // list.
    static std::vector<Database *> list;
    return list;
}

// Replaces libpq's default processor, which prints server notices to stderr.
void quietNotices(void *, const char *) {}
} // namespace

Database::Database(QObject *owner, const QString &databaseName) : QObject(owner), m_name(databaseName)
{
    setObjectName(databaseName);
    registry().push_back(this);
}

Database::~Database()
{
    // An exception must not leave a destructor; whatever Close raises is dropped, and the entry
    // still leaves the registry below.
    try {
        Close();
    } catch (...) {
    }
    auto &list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Database *Database::Find(const QString &databaseName)
{
    // Names are not checked for duplicates: of two databases with the same name, the one
    // constructed first is found.
    for (Database *db : registry())
        if (db->m_name.compare(databaseName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

QString Database::ParamValue(const QString &name) const
{
    for (const QString &line : Params) {
        // Only the first "=" splits the line: "SERVER NAME=host=db port=5433" gives the value
        // "host=db port=5433". A line without "=" counts as a name with an empty value.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void Database::Open()
{
    if (Connected())
        return;
    // Each value goes in its own keyword, so nothing in a value can add settings;
    // "SERVER NAME" alone may be a whole connection string.
    const QByteArray server = ParamValue(QStringLiteral("SERVER NAME")).trimmed().toUtf8();
    const QByteArray user = ParamValue(QStringLiteral("USER NAME")).toUtf8();
    const QByteArray password = ParamValue(QStringLiteral("PASSWORD")).toUtf8();
    std::vector<const char *> keys, values;
    // An unreachable server gives a message instead of a frozen window; a
    // connect_timeout written in "SERVER NAME" itself comes later and wins.
    const QByteArray timeout = ConnectTimeout();
    keys.push_back("connect_timeout");
    values.push_back(timeout.constData());
    if (!server.isEmpty()) {
        keys.push_back("dbname");
        values.push_back(server.constData());
    }
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(user.constData());
    }
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back("client_encoding");
    values.push_back("UTF8");
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 lets libpq expand dbname as a connection string. Later keywords win over earlier
    // ones, so a user or password from Params overrides one inside that string. The arrays hold
    // bare pointers into the byte arrays above, which must live until this call returns.
    PGconn *conn = PQconnectdbParams(keys.data(), values.data(), 1);
    // A failed attempt still returns an object to be freed, and its message must be copied before
    // PQfinish.
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    PQsetNoticeProcessor(conn, quietNotices, nullptr);
    m_conn = conn;
    m_adopted = false;
    // A failing connect step reaches the caller; the connection stays open
    // without whatever the step would have set (role, company).
    if (AfterConnect)
        AfterConnect(*this);
}

void Database::Close()
{
    // Datasets close while the connection still exists.
    CloseDataSets();
    // Closing ends an open transaction, and with it any linked work joined to it.
    linkwork::RollbackEnlisted(*this);
    if (m_conn && !m_adopted) {
        pg::forget(m_conn);
        PQfinish(m_conn);
    }
    m_conn = nullptr;
    m_adopted = false;
}

QByteArray Database::ConnectTimeout()
{
    bool ok = false;
    const int seconds = qEnvironmentVariable("ORVIK_DB_CONNECT_TIMEOUT").toInt(&ok);
    // "30" gives 30; an unset, non-numeric, zero or negative setting gives 10.
    return QByteArray::number(ok && seconds > 0 ? seconds : 10);
}

bool Database::Connected() const
{
    return m_conn != nullptr;
}

void Database::AdoptHandle(PGconn *handle)
{
    // Adopting the same handle again leaves the datasets open. Any other handle, null included,
    // closes the present connection first.
    if (m_conn == handle && m_adopted)
        return;
    Close();
    m_conn = handle;
    m_adopted = handle != nullptr;
}

void Database::ReleaseHandle()
{
    if (!m_adopted)
        return;
    CloseDataSets();
    m_conn = nullptr;
    m_adopted = false;
}

void Database::CloseDataSets()
{
    // A copy, because a dataset may detach itself from m_dataSets while it closes.
    const QList<Query *> sets = m_dataSets;
    for (Query *q : sets)
        q->Close();
}

namespace {
PGconn *checked(PGconn *conn)
{
    if (!conn)
        throw Error(QStringLiteral("Database is not connected"));
    return conn;
}
} // namespace

void Database::StartTransaction()
{
    if (InTransaction())
        throw Error(QStringLiteral("Transaction already active"));
    PQclear(pg::exec(checked(m_conn), "BEGIN"));
}

void Database::Commit()
{
    PGconn *conn = checked(m_conn);
    const auto status = PQtransactionStatus(conn);
    // With no local transaction there is nothing for the linked work to be committed with, so it
    // is rolled back and the call returns normally.
    if (status == PQTRANS_IDLE) {
        linkwork::RollbackEnlisted(*this);
        return;
    }
    if (status == PQTRANS_INERROR) {
        // The server would turn this COMMIT into a rollback: say so.
        PQclear(pg::exec(conn, "ROLLBACK"));
        linkwork::RollbackEnlisted(*this);
        throw DatabaseError(QStringLiteral("The transaction failed earlier and was rolled back"), QStringLiteral("25P02"));
    }
    // Work of linked connections first: prepared, it can still go either way with ours.
    linkwork::Prepared prepared;
    try {
        prepared = linkwork::PrepareEnlisted(*this);
    } catch (...) {
        // Plain PQexec reports failure in its result and does not throw, so the error from the
        // linked side is the one that reaches the caller.
        PQclear(PQexec(conn, "ROLLBACK"));
        throw;
    }
    QByteArray tag;
    try {
        PGresult *res = pg::exec(conn, "COMMIT");
        // The tag points into the result and must be copied before PQclear. It matters because
        // PostgreSQL can answer COMMIT with the tag ROLLBACK and no error; the linked sides then
        // have to be undone as well.
        tag = PQcmdStatus(res);
        PQclear(res);
    } catch (...) {
        linkwork::FinishPrepared(prepared, false);
        throw;
    }
    if (tag == "ROLLBACK") {
        linkwork::FinishPrepared(prepared, false);
        throw DatabaseError(QStringLiteral("The transaction failed earlier and was rolled back"), QStringLiteral("25P02"));
    }
    // The local work is permanent from here on: an error raised by this call no longer undoes it.
    linkwork::FinishPrepared(prepared, true);
}

void Database::Rollback()
{
    PGconn *conn = checked(m_conn);
    if (PQtransactionStatus(conn) != PQTRANS_IDLE) {
        try {
            PQclear(pg::exec(conn, "ROLLBACK"));
        } catch (...) {
            // The linked sides are rolled back even when the local ROLLBACK fails, before the
            // error goes on.
            linkwork::RollbackEnlisted(*this);
            throw;
        }
    }
    linkwork::RollbackEnlisted(*this);
}

bool Database::InTransaction() const
{
    if (!m_conn)
        return false;
    const auto status = PQtransactionStatus(m_conn);
    // A failed transaction counts as open, since it still needs its ROLLBACK.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool Database::TransactionFailed() const
{
    return m_conn && PQtransactionStatus(m_conn) == PQTRANS_INERROR;
}

void Database::Execute(const QString &sql, const QVariantList &values)
{
    pg::Binder binder;
    // Order matters: the first value becomes $1.
    for (const QVariant &v : values)
        binder.add(v);
    PQclear(pg::exec(checked(m_conn), sql.toUtf8(), binder));
}

void Database::attachDataSet(Query *q)
{
    if (!m_dataSets.contains(q))
        m_dataSets.append(q);
}

void Database::detachDataSet(Query *q)
{
    m_dataSets.removeAll(q);
}

} // namespace orvik
