#pragma once
// Database links: other databases reached by name ("MASTER", a unit's link).
// A link is configured as a setting of the installation, never written into
// SQL text: ORVIK_DBLINK_<NAME> holds the libpq connection string of that
// database (a service name of pg_service.conf or host/dbname/user; a password
// belongs in the login's password file, not in the setting). The name is
// matched without regard to case; characters other than letters and digits
// become "_" in the setting's name ("FRIG02.WORLD" -> ORVIK_DBLINK_FRIG02_WORLD).
//
// The connection of a link is an ordinary Database registered as "@NAME"
// (opened on first use, application role by SET ROLE orvik_user, kept open
// until CloseLinks), so Query reaches it with DatabaseName "@MASTER".
//
// Work on both sides as one unit:
//
//     orvik::LinkedTransaction tx(local, orvik::LinkDatabase("MASTER"));
//     ... statements on both connections ...
//     tx.Commit();
//
// Inside a caller's transaction both sides are savepoints and the linked side
// stays open until the caller's transaction ends: it is prepared (two-phase
// commit) before the local COMMIT and committed after it, or rolled back with
// it. The linked server needs max_prepared_transactions above 0.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

namespace orvik {

class Database;

// The setting that configures a link ("" for a name that cannot be one).
QString LinkSettingName(const QString &linkName);
// True when the name is a link of this installation (its setting is not empty).
bool LinkConfigured(const QString &linkName);
// The link's connection, opened when needed. An empty or unknown name raises
// "O link de banco de dados "X" não está configurado nesta instalação (ORVIK_DBLINK_X)."
Database &LinkDatabase(const QString &linkName);
// Closes and forgets every link connection (a setting changed; the end of a test).
void CloseLinks();

class Transaction;

// One unit of work on a local connection and a linked one (see above).
class LinkedTransaction {
public:
    LinkedTransaction(Database &local, Database &linked);
    ~LinkedTransaction();
    LinkedTransaction(const LinkedTransaction &) = delete;
    LinkedTransaction &operator=(const LinkedTransaction &) = delete;

    // Both sides, or neither; raises what failed (both undone then).
    void Commit();
    void Rollback();
    bool Nested() const;

private:
    void rollbackQuietly() noexcept;

    Database &m_local;
    Database &m_linked;
    Transaction *m_localTx = nullptr;
    QString m_linkedSavepoint;   // set when the linked side joined an open unit
    bool m_done = false;
};

// The joined linked work of a local connection, ended by its Commit and Rollback
// (framework/db/Database.cpp); LinkedTransaction joins it.
namespace linkwork {
using Prepared = QList<QPair<QPointer<Database>, QByteArray>>;   // connection, transaction id
void Enlist(Database &local, Database &linked);
bool Enlisted(const Database &local, const Database &linked);
// PREPARE TRANSACTION on each joined connection with open work; on a failure
// every joined side is rolled back (those prepared too) and the error raised.
Prepared PrepareEnlisted(Database &local);
// COMMIT PREPARED (after the local COMMIT) or ROLLBACK PREPARED (it failed).
// A commit that cannot reach a side raises, naming the transaction left prepared there.
void FinishPrepared(const Prepared &prepared, bool commit);
void RollbackEnlisted(Database &local) noexcept;
} // namespace linkwork

} // namespace orvik
