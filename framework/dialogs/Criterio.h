#pragma once
// Criteria of the filter dialogs, built from a field chosen among the list's
// fields, an operator and the typed values. The field name is checked and
// quoted; every value is a bound parameter of the field's type (dates typed
// as dd/mm/yyyy). Nothing typed becomes statement text.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace orvik {

class Query;

// A value to bind to the parameter `nome` of a rewritten statement.
struct ValorCriterio {
    QString nome;
    QVariant valor;
    FieldType tipo = FieldType::Unknown;
};

struct CriterioSql {
    QString sql;                         // e.g. "\"abate\" BETWEEN :FILTRO_1 AND :FILTRO_2"
    std::vector<ValorCriterio> valores;
};

// The operators of the criteria rows, as the rows store them.
extern const QStringList OperadoresCriterio;   // "CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", ...

// A typed date that is not dd/mm/yyyy.
class DataInvalida : public Error {
public:
    explicit DataInvalida(const QString &texto);
};

// One condition on `campo`: operator `operador` (one of OperadoresCriterio)
// with its values (trimmed; "DENTRO" takes `valor1` as a comma-separated
// list, "ENTRE" both values, "NULO" none). New parameters take names
// FILTRO_n not in `usados`, which receives them. Throws DataInvalida for an
// unreadable date and Error for an unknown operator.
CriterioSql MontaCriterio(const Field &campo, const QString &operador, const QString &valor1,
                          const QString &valor2, QStringList &usados);

// Binds the values to the parameters of `consulta` (after its text is set).
void AtribuiValores(Query &consulta, const std::vector<ValorCriterio> &valores);

// Tries `consulta`: opens and closes it. Inside an open transaction the try
// runs under a savepoint, so a refused statement leaves the transaction
// usable. Returns false with the database's message in `erro`.
bool TestaConsulta(Query &consulta, QString *erro = nullptr);

} // namespace orvik
