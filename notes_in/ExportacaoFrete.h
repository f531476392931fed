#pragma once
// The freight text file of the selected incoming notes, one line for a
// transport partner: the first note's supplier and carrier, the notes'
// weights and values taken together. Numbers are written with a point
// whatever the user's language.
#include <QString>
#include <QStringList>

namespace orvik {
class Query;
}

namespace orvik::notas_entrada {

// The export query: one row per note listed under key 0 of ORVIK.CLAUSULA_IN,
// ordered by number.
QStringList SqlExportacaoFrete();

// The line written from the query's current row; `notas` is how many notes
// were selected (two or more give the "DIVERSOS" form).
QString LinhaExportacaoFrete(const orvik::Query &q, int notas);

// The export file (setting ORVIK_FRETE_ARQUIVO; default FRETENFE.TXT in the
// user's home folder) and its backup, the same path with extension ".OLD".
QString ArquivoExportacaoFrete();
QString ArquivoExportacaoFreteAnterior(const QString &arquivo);

} // namespace orvik::notas_entrada
