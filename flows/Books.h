#pragma once
// The books a flow keeps whole, each read again from the database by its own
// statement (not through the routines that wrote it). Every check returns ""
// while its book holds, else a text that starts with the book's name and says
// what disagrees, so a test's failure names the broken book.
#include <QDate>
#include <QList>
#include <QString>

namespace flows::livros {

// The day's purchase limit: its committed value and available cash against
// what the closed orders' instalments and the open titles of closed
// settlements due that day take from the planned cash.
QString CaixaDoDia(int empresa, const QDate &dia);

// A lot's dead-weight price lines: there are some; by class, typification
// and quality they hold the heads and the gross weight of the lot's carcass
// weighings; each is priced at its order's price for the class's species.
QString PrecosDoLote(int lote);

// A settlement: its net is its gross less the advances it deducts, and its
// payment lines add up to its net.
QString Acerto(int acerto);

// An incoming note: its cattle items add up to its products total, and their
// heads to the heads of the settlements' lots that issued it.
QString ItensDaNota(int nota);

// The payables of a settlement's note: each payment line has a title of its
// own, of the note and of the line's value and day; the note's own titles
// (its advance titles aside) are those of its lines and add up to the
// settlement's net, which is what its payment lines pay, and the note's value
// less what it withholds (its advance entries).
QString TitulosDaNota(int acerto);

// The advances a settlement deducts: each of these payable titles is linked
// once to the settlement's note, for what the settlement deducts of it, and
// the links add up to the settlement's advance.
QString AdiantamentosLigados(int acerto, const QList<int> &titulos);

// Payments: every one of these payment rows is still there, each paid
// title's paid value is what its payment rows paid, and what was paid by a
// payment instruction is of that instruction's title and within it.
QString Pagamentos(const QList<int> &pagamentos);

} // namespace flows::livros
