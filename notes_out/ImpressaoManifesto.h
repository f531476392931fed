#pragma once
// The cargo manifest on its pre-printed form, shared by the manifest list's
// "&Imprime" and the bill list's conference report: the rows of a bill's
// manifests (one per note line) and their layout by line and column.
#include <QDate>
#include <QString>

namespace orvik {
class Query;
namespace report {
class RDprint;
}
}

namespace notes_out {

// One row per note line of every manifest of :ID_FRETE_CTRC; `ordenaPorNota`
// orders them by note number (the manifest list does, the bill list not).
QString SqlRelatorioManifesto(bool ordenaPorNota);

// The form's set-up: 170 columns, 51 lines at six lines per inch, 20
// characters per inch, Epson on "LPT1" through the spooler.
void ConfiguraJobManifesto(orvik::report::RDprint &job);

// Prints the open job's pages from the rows of `linhas` (opened by the
// caller). `cidade` is the footer's city; `dia` the date printed. The form
// counts its lines from 0: line N of the form is the job's line N + 1.
// `estiloPadrao` is the job's default style, for the texts the form prints in
// the default font (the bill list's job is bold, the manifest list's plain).
// Returns the number of rows printed.
int ImprimeManifesto(orvik::report::RDprint &job, orvik::Query &linhas, const QString &cidade, const QDate &dia,
                     unsigned estiloPadrao = 0);

// The month of a date as the form prints it: the month's name in upper case.
QString MesManifesto(const QDate &dia);

} // namespace notes_out
