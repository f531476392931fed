#pragma once
// Drawing a title's nosso número for its boleto.
#include <QString>
#include <QtGlobal>

namespace orvik {
class Database;
}

namespace receivables {

// Draws (or keeps) the title's nosso número through the server package and
// returns the title's NUMERO_TITULO_BANCO. Its own transaction when none is
// open; inside a caller's transaction a savepoint, so the caller's rollback
// also gives the number back.
QString GeraNossoNumero(orvik::Database &db, qint64 titulo);

} // namespace receivables
