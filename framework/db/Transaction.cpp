#include "framework/db/Transaction.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"

#include <QPointer>

namespace orvik {

Transaction::Transaction(Database &db) : m_db(db)
{
    if (!db.Connected())
        db.Open();
    if (db.InTransaction()) {
        const QString name = db.NewSavepointName();
        db.Execute(QStringLiteral("SAVEPOINT ") + name);
        m_savepoint = name;
    } else {
        db.StartTransaction();
    }
}

Transaction::~Transaction()
{
    if (!m_done)
        rollbackQuietly();
}

void Transaction::Commit()
{
    if (m_done)
        throw Error(QStringLiteral("The transaction has already ended"));
    if (Nested()) {
        if (m_db.TransactionFailed())
            throw DatabaseError(QStringLiteral("The transaction failed earlier and its work was undone"),
                                QStringLiteral("25P02"));
        m_db.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    } else {
        // A failed COMMIT leaves nothing open: the server ended the transaction.
        m_done = true;
        m_db.Commit();
    }
    m_done = true;
}

void Transaction::Rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (Nested()) {
        m_db.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        m_db.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    } else {
        m_db.Rollback();
    }
}

void Transaction::rollbackQuietly() noexcept
{
    try {
        Rollback();
    } catch (...) {
        // The error already unwinding (or none) is the one to report; a lost
        // connection has undone the work on the server anyway.
    }
}

void SaveUpdates(Database &db, const std::function<void()> &first, const QList<Query *> &tables,
                 const std::function<void()> &beforeCommit, const std::function<void()> &onFailure)
{
    try {
        Transaction tx(db);
        if (first)
            first();
        for (Query *t : tables)
            if (t && t->Active())
                t->Post();
        for (Query *t : tables)
            if (t && t->Active() && t->CachedUpdates)
                t->ApplyUpdates();
        if (beforeCommit)
            beforeCommit();
        // A hook may have ended the transaction itself; nothing is left to commit then.
        if (db.InTransaction())
            tx.Commit();
    } catch (...) {
        if (onFailure) {
            try {
                onFailure();
            } catch (...) {
            }
        }
        throw;
    }
    for (Query *t : tables)
        if (t && t->Active() && t->CachedUpdates)
            t->CommitUpdates();
}

} // namespace orvik
