/*
 * Calls the server package through a SELECT, which may write, so the call sits in a transaction;
 * the text is copied before the query closes, and an exception on the way skips the commit.
 */
#include "receivables/boleto/NossoNumero.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

namespace receivables {

QString GeraNossoNumero(orvik::Database &db, qint64 titulo)
{
    orvik::Transaction tx(db);
    orvik::Query q;
    q.SetDatabase(&db);
    q.SQL.SetText(QStringLiteral("SELECT /*PRG# 9070*/ PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber)"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsInteger(titulo);
    q.Open();
    const QString numero = q.Fields(0).AsString();
    q.Close();
    tx.Commit();
    return numero;
}

} // namespace receivables
