/*
 * Opens a transaction or a savepoint on construction and undoes it on destruction unless Confirma
 * succeeded.
 */
#include "edoc/Trabalho.h"

#include "framework/db/Database.h"

namespace orvik::edoc {

Trabalho::Trabalho(orvik::Database &db) : m_db(db)
{
    m_savepoint = db.InTransaction();
    if (m_savepoint)
        db.Execute(QStringLiteral("SAVEPOINT orvik_edoc_trabalho"));
    else
        db.StartTransaction();
}

Trabalho::~Trabalho()
{
    if (!m_aberto)
        return;
    // Destructors are noexcept, so an exception escaping from the rollback would terminate the
    // program.
    try {
        if (m_savepoint)
            m_db.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT orvik_edoc_trabalho"));
        else
            m_db.Rollback();
    } catch (...) {
    }
}

void Trabalho::Confirma()
{
    if (m_savepoint)
        m_db.Execute(QStringLiteral("RELEASE SAVEPOINT orvik_edoc_trabalho"));
    else
        m_db.Commit();
    // Reached only when the commit or release did not throw; otherwise the destructor still rolls
    // back.
    m_aberto = false;
}

} // namespace orvik::edoc
