#pragma once
// What the lookup and filter dialogs share when they rewrite a list statement:
// the marker lines, field names checked against the query and quoted, a column
// read as text, and dates typed as dd/mm/yyyy. Typed values never enter the
// text: the dialogs bind them as parameters.
#include "framework/db/Field.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvik {

class Query;

extern const QString MarcadorWhere;     // "/* Clausula WHERE */"
extern const QString MarcadorOrderBy;   // "/* Clausula ORDER BY */"

// Index of the last line that holds `marcador`; -1 when none does.
int UltimaLinhaCom(const QStringList &linhas, const QString &marcador);

// `nome` in double quotes, inner double quotes doubled.
QString EntreAspas(const QString &nome);

// The field of `consulta` named `nome` (without regard to case); throws Error
// when the query has no such field.
Field &CampoDaConsulta(const Query &consulta, const QString &nome);

// The column of `campo`, quoted, as a text expression: text columns as they
// are, dates as dd/mm/yyyy, anything else cast to text. Used wherever a typed
// value is compared as text (LIKE, the lookups' searches).
QString ColunaComoTexto(const Field &campo);

// A date typed as dd/mm/yyyy (day and month may have one digit); nullopt when
// the text is no such date.
std::optional<QDate> LeDataDMA(const QString &texto);

// The first of prefixo1, prefixo2, ... that is not in `usados` (compared
// without regard to case); `usados` receives it.
QString NovoParametro(QStringList &usados, const QString &prefixo);

// Names of the parameters of `consulta`, or of a statement's text.
QStringList NomesParametros(Query &consulta);
QStringList NomesParametros(const QStringList &linhas);

// A parameter of a statement as it was before a rewrite.
struct ValorParametro {
    QString nome;
    QVariant valor;
    FieldType tipo = FieldType::Unknown;
};
std::vector<ValorParametro> GuardaParametros(Query &consulta);
// Gives each kept value back to the parameter of the same name, when the
// statement still has it.
void DevolveParametros(Query &consulta, const std::vector<ValorParametro> &valores);

} // namespace orvik
