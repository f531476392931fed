#pragma once
// Statements the invoiced-note windows share.
#include <QVariant>

namespace orvik {
class Database;
}

namespace notes_out {

// Gives the batches distributed to the items of note `nota` back to their
// orders (DISTRIBUIDO 0, no item).
void LiberaLotesDistribuidos(orvik::Database &db, const QVariant &nota);

} // namespace notes_out
