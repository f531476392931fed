/*
 * Stores each message twice, as UTF-8 for what() and as QString for Message(), and throws the
 * silent abort.
 */
#include "framework/db/Errors.h"

namespace orvik {

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

DatabaseError::DatabaseError(const QString &message, const QString &sqlState, const QString &detail)
    : Error(message), m_sqlState(sqlState), m_detail(detail)
{
}

void Abort() { throw AbortException(); }

} // namespace orvik
