/*
 * Opens databases by link name and ties work on them to a local transaction. LinkDatabase turns a
 * name into an environment setting and keeps one registered Database per name until CloseLinks.
 * LinkedTransaction opens both sides and enlists the linked one under the local connection in a
 * shared map. From then on Database::Commit and Rollback drive the linkwork functions:
 * PrepareEnlisted before the local COMMIT, FinishPrepared after it, RollbackEnlisted when the
 * local work is undone.
 */
#include "framework/db/DatabaseLink.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Transaction.h"

#include "framework/db/Pg.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <libpq-fe.h>
#include <vector>

namespace orvik {

namespace {
std::vector<QPointer<Database>> &openLinks()
{
    // Never destroyed: a Database closed during the program's exit still finds it.
    static auto *links = new std::vector<QPointer<Database>>;
    return *links;
}

QHash<const Database *, QList<QPointer<Database>>> &joined()
{
    // Keyed by the address of the local connection. The linked ones are held as QPointer, so one
    // destroyed in the meantime reads as null and is skipped.
    static auto *map = new QHash<const Database *, QList<QPointer<Database>>>;
    return *map;
}

// For cleanup where another error is already on its way or none may be raised: a missing
// connection and a failed statement are both ignored.
void quietExec(Database *db, const QByteArray &sql) noexcept
{
    if (db && db->Handle())
        PQclear(PQexec(db->Handle(), sql.constData()));
}

QString canonical(const QString &linkName)
{
    return linkName.trimmed().toUpper();
}
} // namespace

QString LinkSettingName(const QString &linkName)
{
    const QString name = canonical(linkName);
    if (name.isEmpty())
        return {};
    QString setting = QStringLiteral("ORVIK_DBLINK_");
    // The name is already in capitals here. Letters outside ASCII become "_" too: "são" gives
    // ORVIK_DBLINK_S_O. Different names can therefore share a setting, as "A.B" and "A_B" do.
    for (const QChar c : name)
        setting += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    return setting;
}

bool LinkConfigured(const QString &linkName)
{
    const QString setting = LinkSettingName(linkName);
    return !setting.isEmpty() && !qEnvironmentVariable(setting.toLatin1().constData()).trimmed().isEmpty();
}

Database &LinkDatabase(const QString &linkName)
{
    const QString name = canonical(linkName);
    const QString setting = LinkSettingName(name);
    // Read on each call, so a link whose setting was emptied raises even while its connection is
    // open. A changed setting takes effect only at the next connect.
    const QString conninfo = setting.isEmpty() ? QString() : qEnvironmentVariable(setting.toLatin1().constData()).trimmed();
    if (conninfo.isEmpty())
        throw Error(QStringLiteral("O link de banco de dados \"%1\" não está configurado nesta instalação (%2).")
                        .arg(name, setting.isEmpty() ? QStringLiteral("ORVIK_DBLINK_") : setting));
    const QString registered = QStringLiteral("@") + name;
    Database *db = Database::Find(registered);
    if (!db) {
        db = new Database(nullptr, registered);
        openLinks().push_back(QPointer<Database>(db));
        db->AfterConnect = [](Database &d) { d.Execute(QStringLiteral("SET ROLE orvik_user")); };
    }
    if (!db->Connected()) {
        db->Params = QStringList{QStringLiteral("SERVER NAME=") + conninfo};
        try {
            db->Open();
        } catch (const Error &e) {
            // Open can fail after the connection is up, when SET ROLE is refused. Without this
            // Close the next call would find the link connected and use it without the role.
            db->Close();
            throw Error(QStringLiteral("Não foi possível conectar ao link de banco de dados \"%1\": %2")
                            .arg(name, QString::fromUtf8(e.what())));
        }
    }
    return *db;
}

void CloseLinks()
{
    auto &links = openLinks();
    // References obtained from LinkDatabase end here; a link destroyed earlier reads as null, and
    // deleting null does nothing.
    for (const QPointer<Database> &db : links)
        delete db.data();
    links.clear();
}

LinkedTransaction::LinkedTransaction(Database &local, Database &linked) : m_local(local), m_linked(linked)
{
    if (&local == &linked)
        throw Error(QStringLiteral("A linked unit of work needs two connections"));
    if (!linked.Connected())
        linked.Open();
    m_localTx = new Transaction(local);
    try {
        // An idle linked connection starts a transaction and is enlisted. One already enlisted
        // under this local connection gets a savepoint, so this unit can be undone alone. Any
        // other open transaction is refused, because ending it would decide somebody else's work.
        if (linked.InTransaction()) {
            // Only a unit that this local transaction already holds may go on.
            if (!linkwork::Enlisted(local, linked))
                throw Error(QStringLiteral("The linked connection holds work of another unit"));
            m_linkedSavepoint = linked.NewSavepointName();
            linked.Execute(QStringLiteral("SAVEPOINT ") + m_linkedSavepoint);
        } else {
            linked.StartTransaction();
            linkwork::Enlist(local, linked);
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the local transaction is
        // released here.
        delete m_localTx;
        m_localTx = nullptr;
        throw;
    }
}

LinkedTransaction::~LinkedTransaction()
{
    // A unit that leaves scope without Commit or Rollback is undone on both sides.
    if (!m_done)
        rollbackQuietly();
    delete m_localTx;
}

bool LinkedTransaction::Nested() const
{
    return m_localTx && m_localTx->Nested();
}

void LinkedTransaction::Commit()
{
    if (m_done)
        throw Error(QStringLiteral("The transaction has already ended"));
    if (Nested()) {
        // Both sides stay open for the caller's COMMIT, which ends the linked one too.
        try {
            if (!m_linkedSavepoint.isEmpty()) {
                // Checked here because the server refuses RELEASE SAVEPOINT in a failed
                // transaction. In the branch without a savepoint no statement goes to the linked
                // side, so its failure would otherwise stay unseen until the caller's COMMIT.
                if (m_linked.TransactionFailed())
                    throw DatabaseError(QStringLiteral("The linked database's work failed earlier and was undone"),
                                        QStringLiteral("25P02"));
                m_linked.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_linkedSavepoint);
            } else if (m_linked.TransactionFailed()) {
                throw DatabaseError(QStringLiteral("The linked database's work failed earlier and was undone"),
                                    QStringLiteral("25P02"));
            }
            m_localTx->Commit();
        } catch (...) {
            rollbackQuietly();
            throw;
        }
        m_done = true;
        return;
    }
    // Set before the call: if the commit throws, the destructor does not roll back a second time.
    m_done = true;
    m_localTx->Commit();   // prepares, commits and finishes the enlisted linked side
}

void LinkedTransaction::Rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (!m_linkedSavepoint.isEmpty()) {
        // ROLLBACK TO undoes the work but keeps the savepoint itself, so RELEASE has to follow.
        m_linked.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_linkedSavepoint);
        m_linked.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_linkedSavepoint);
    } else if (Nested() && m_linked.InTransaction()) {
        // The linked side began with this unit: nothing of it may stay.
        m_linked.Rollback();
    }
    m_localTx->Rollback();   // a whole local rollback also ends the enlisted side
}

void LinkedTransaction::rollbackQuietly() noexcept
{
    try {
        Rollback();
    } catch (...) {
    }
    // Rollback may throw on the linked side before it reaches the local one; this second attempt
    // covers the local side by itself.
    try {
        m_localTx->Rollback();
    } catch (...) {
    }
}

namespace linkwork {

void Enlist(Database &local, Database &linked)
{
    if (&local == &linked)
        throw Error(QStringLiteral("A connection cannot join its own work"));
    // One entry per connection, so that no side is prepared twice.
    if (!Enlisted(local, linked))
        joined()[&local].append(QPointer<Database>(&linked));
}

bool Enlisted(const Database &local, const Database &linked)
{
    const auto it = joined().constFind(&local);
    if (it == joined().constEnd())
        return false;
    for (const QPointer<Database> &p : *it)
        if (p == &linked)
            return true;
    return false;
}

Prepared PrepareEnlisted(Database &local)
{
    // Takes the list out of the map: whatever the outcome, these sides are no longer enlisted and
    // the next unit starts empty.
    const QList<QPointer<Database>> sides = joined().take(&local);
    Prepared prepared;
    for (const QPointer<Database> &side : sides) {
        // A side that was destroyed, or whose transaction has already ended, has nothing to
        // prepare.
        if (!side || !side->InTransaction())
            continue;
        try {
            if (side->TransactionFailed())
                throw DatabaseError(QStringLiteral("The linked database's work failed earlier and was rolled back"),
                                    QStringLiteral("25P02"));
            // A name of ours, no outside text: PREPARE TRANSACTION takes no parameters.
            const QByteArray gid = "orvik_" + QUuid::createUuid().toByteArray(QUuid::Id128);
            PQclear(pg::exec(side->Handle(), "PREPARE TRANSACTION '" + gid + "'"));
            prepared.append({side, gid});
        } catch (...) {
            // After PREPARE TRANSACTION a session has no open transaction, so the sides already
            // prepared need ROLLBACK PREPARED by name, while the others, the failing one included,
            // need a plain ROLLBACK.
            FinishPrepared(prepared, false);
            for (const QPointer<Database> &rest : sides)
                if (rest && rest->InTransaction())
                    quietExec(rest.data(), "ROLLBACK");
            throw;
        }
    }
    return prepared;
}

void FinishPrepared(const Prepared &prepared, bool commit)
{
    QStringList left;
    for (const auto &[side, gid] : prepared) {
        if (!commit) {
            quietExec(side.data(), "ROLLBACK PREPARED '" + gid + "'");
            continue;
        }
        try {
            if (!side || !side->Handle())
                throw Error(QStringLiteral("connection closed"));
            PQclear(pg::exec(side->Handle(), "COMMIT PREPARED '" + gid + "'"));
        } catch (...) {
            // Failed commits are collected so that one unreachable side does not keep the others
            // from being committed; all the ids left over go into a single error.
            left << QString::fromLatin1(gid);
        }
    }
    if (!left.isEmpty())
        throw DatabaseError(QStringLiteral("The local work was committed; the linked database's prepared transaction %1 "
                                           "could not be committed and waits there for COMMIT PREPARED")
                                .arg(left.join(QStringLiteral(", "))),
                            QStringLiteral("XX000"));
}

void RollbackEnlisted(Database &local) noexcept
{
    const QList<QPointer<Database>> sides = joined().take(&local);
    // Covers failed transactions as well as healthy ones. Only plain libpq calls are used, as
    // nothing may throw from here.
    for (const QPointer<Database> &side : sides)
        if (side && side->Handle() && PQtransactionStatus(side->Handle()) != PQTRANS_IDLE)
            quietExec(side.data(), "ROLLBACK");
}

} // namespace linkwork

} // namespace orvik
