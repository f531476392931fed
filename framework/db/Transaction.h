#pragma once
// One unit of work on a connection. Outside any transaction it is the
// transaction (BEGIN ... COMMIT); inside one that is already open it is a
// savepoint, so a nested piece never commits its caller's work and its
// failure undoes only itself. Leaving the scope without Commit() rolls back;
// the destructor never throws, so the error that is unwinding stays the one
// reported even when the rollback itself fails (a dropped connection).
//
//     orvik::Transaction tx(db);
//     ... statements ...
//     tx.Commit();
#include <QList>
#include <QString>
#include <functional>

namespace orvik {

class Database;
class Query;

class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // COMMIT, or RELEASE of the savepoint. Raises when the work failed earlier.
    void Commit();
    // Undoes the work now; raises what the server answers. Further calls do nothing.
    void Rollback();
    // True when this is a savepoint inside a transaction opened by someone else.
    bool Nested() const { return !m_savepoint.isEmpty(); }
    bool Active() const { return !m_done; }

private:
    void rollbackQuietly() noexcept;

    Database &m_db;
    QString m_savepoint;
    bool m_done = false;
};

// The one save of cached changes: in one Transaction, runs `first` (a post
// or a delete whose handlers may write at once), posts (a row being edited or
// inserted) and applies `tables` in order (a header before its child lists),
// runs `beforeCommit` (a form's commit hook), commits, then marks each
// table's cache committed. On any failure the work is undone, every table
// keeps its pending changes, `onFailure` runs (its own errors are dropped)
// and the first error is raised. Inside a caller's transaction the work is a
// savepoint and the caller commits.
void SaveUpdates(Database &db, const std::function<void()> &first, const QList<Query *> &tables,
                 const std::function<void()> &beforeCommit = {}, const std::function<void()> &onFailure = {});
inline void SaveUpdates(Database &db, const QList<Query *> &tables, const std::function<void()> &beforeCommit = {},
                        const std::function<void()> &onFailure = {})
{
    SaveUpdates(db, {}, tables, beforeCommit, onFailure);
}

} // namespace orvik
