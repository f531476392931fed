/*
 * Finds the shared "Data_Base" connection, raising when it is not registered, and turns exceptions
 * into trimmed text.
 */
#include "purchase/abate/Abate.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"

namespace purchase::abate {

orvik::Database &BancoDados()
{
    orvik::Database *db = orvik::Database::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw orvik::Error(QStringLiteral("Data_Base"));
    return *db;
}

QString MensagemErro(const std::exception &e)
{
    // Other exceptions fall back to what(), decoded as UTF-8.
    if (const auto *erro = dynamic_cast<const orvik::Error *>(&e))
        return erro->Message().trimmed();
    return QString::fromUtf8(e.what()).trimmed();
}

} // namespace purchase::abate
