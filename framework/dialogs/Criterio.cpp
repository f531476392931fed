/*
 * Turns one filter row into an SQL condition with bound parameters and can run a finished
 * statement as a trial. MontaCriterio chooses the SQL form by the operator and has each typed text
 * converted to the field's type. The caller puts the condition into a statement, then binds the
 * returned values with AtribuiValores. Passing the same list of used names to successive calls
 * keeps the parameters of several conditions apart.
 */
#include "framework/dialogs/Criterio.h"
#include "framework/db/Format.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/Guard.h"

#include <QCoreApplication>

namespace orvik {

// MontaCriterio compares against these same words. A name added here also needs a branch there, or
// it ends in the "Operador inválido" error.
const QStringList OperadoresCriterio = {
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),     QStringLiteral("DIFERENTE"),
    QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
    QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),      QStringLiteral("MAIOR IGUAL"),
    QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

DataInvalida::DataInvalida(const QString &texto)
    : Error(QCoreApplication::translate("Criterio", "Data inválida: %1").arg(texto))
{
}

namespace {

bool ehTexto(const Field &f) { return f.DataType == FieldType::String || f.DataType == FieldType::Memo; }
bool ehData(const Field &f) { return f.DataType == FieldType::Date || f.DataType == FieldType::DateTime; }

// The typed text as a value of the field's type.
ValorCriterio tipado(const Field &campo, const QString &texto)
{
    // The name in the returned value stays empty; MontaCriterio fills it in when it creates the
    // parameter.
    const QString t = texto.trimmed();
    if (ehTexto(campo))
        return {{}, t, FieldType::String};
    if (ehData(campo)) {
        const std::optional<QDate> data = LeDataDMA(t);
        if (!data)
            throw DataInvalida(t);
        if (campo.DataType == FieldType::Date)
            return {{}, *data, FieldType::Date};
        return {{}, DateToDateTime(*data), FieldType::DateTime};
    }
    // Numbers are bound as such: text that is no number is refused by the server.
    return {{}, t, FieldType::Numeric};
}

} // namespace

// With field abate, operator " maior igual " and value "10", the operator becomes MAIOR IGUAL and
// the result is "abate" >= :FILTRO_1, with 10 in valores.
CriterioSql MontaCriterio(const Field &campo, const QString &operador, const QString &valor1,
                          const QString &valor2, QStringList &usados)
{
    CriterioSql c;
    // The stored name has no colon, as ParamByName gets it; only the returned placeholder carries
    // one. The value is taken by copy so that its name can be set.
    auto parametro = [&](ValorCriterio v) {
        v.nome = NovoParametro(usados, QStringLiteral("FILTRO_"));
        c.valores.push_back(v);
        return ':' + v.nome;
    };
    const QString coluna = EntreAspas(campo.FieldName);
    const QString op = operador.trimmed().toUpper();

    static const QList<QPair<QString, QString>> comparacoes = {
        {"IGUAL", "="}, {"DIFERENTE", "<>"}, {"MAIOR", ">"},
        {"MAIOR IGUAL", ">="}, {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
    // Whole names are compared, so MAIOR can't catch MAIOR IGUAL and the order of the table
    // doesn't matter.
    for (const auto &[nome, sql] : comparacoes)
        if (op == nome) {
            c.sql = coluna + ' ' + sql + ' ' + parametro(tipado(campo, valor1));
            return c;
        }
    if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") || op == QLatin1String("CONTENDO")) {
        const QString v = valor1.trimmed();
        // "ana" becomes ana%, %ana or %ana%. An empty value leaves only wildcards, which match any
        // text that isn't null.
        const QString padrao = op == QLatin1String("INICIADO")     ? v + '%'
                               : op == QLatin1String("FINALIZADO") ? '%' + v
                                                                   : '%' + v + '%';
        // A pattern is text: the column is read as text too.
        c.sql = ColunaComoTexto(campo) + " LIKE " + parametro({{}, padrao, FieldType::String});
        return c;
    }
    if (op == QLatin1String("ENTRE")) {
        // The lower bound gets its parameter in a statement of its own. C++ doesn't fix the order
        // in which the operands of + are evaluated, so two calls in one expression could number
        // the bounds the other way round.
        const QString de = parametro(tipado(campo, valor1));
        c.sql = coluna + " BETWEEN " + de + " AND " + parametro(tipado(campo, valor2));
        return c;
    }
    if (op == QLatin1String("NULO")) {
        c.sql = coluna + " IS NULL ";
        return c;
    }
    if (op == QLatin1String("DENTRO")) {
        // Blank items are dropped: "10, ,20" gives IN (:FILTRO_1, :FILTRO_2). Without the test, a
        // trailing comma would add an empty value.
        QStringList itens;
        for (const QString &item : valor1.split(u','))
            if (!item.trimmed().isEmpty())
                itens << parametro(tipado(campo, item));
        // An empty list matches nothing.
        c.sql = coluna + " IN (" + (itens.isEmpty() ? QStringLiteral("NULL") : itens.join(QStringLiteral(", "))) + ')';
        return c;
    }
    throw Error(QCoreApplication::translate("Criterio", "Operador inválido: %1").arg(operador));
}

void AtribuiValores(Query &consulta, const std::vector<ValorCriterio> &valores)
{
    for (const ValorCriterio &v : valores) {
        Param &p = consulta.ParamByName(v.nome);
        p.DataType = v.tipo;
        p.SetValue(v.valor);
    }
}

bool TestaConsulta(Query &consulta, QString *erro)
{
    try {
        // A trial leaves nothing behind: its transaction (a savepoint inside
        // the caller's) is always undone.
        Transaction tentativa(*consulta.GetDatabase());
        consulta.Open();
        consulta.Close();
        return true;
    } catch (const std::exception &e) {
        // Stack unwinding has already destroyed the transaction object here, so the query is
        // closed after the undo. It ends closed on either outcome, and the caller has to open it
        // again to read rows.
        consulta.Close();
        if (erro)
            *erro = ExceptionMessage(e);
        return false;
    }
}

} // namespace orvik
