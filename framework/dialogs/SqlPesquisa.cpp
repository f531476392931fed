#include "framework/dialogs/SqlPesquisa.h"

#include "framework/db/Errors.h"
#include "framework/db/Params.h"
#include "framework/db/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace orvik {

const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

int UltimaLinhaCom(const QStringList &linhas, const QString &marcador)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(marcador))
            return i;
    return -1;
}

QString EntreAspas(const QString &nome)
{
    return '"' + QString(nome).replace('"', QStringLiteral("\"\"")) + '"';
}

Field &CampoDaConsulta(const Query &consulta, const QString &nome)
{
    Field *campo = consulta.FindField(nome.trimmed());
    if (!campo)
        throw Error(QCoreApplication::translate("SqlPesquisa", "Campo '%1' não encontrado.").arg(nome.trimmed()));
    return *campo;
}

QString ColunaComoTexto(const Field &campo)
{
    const QString coluna = EntreAspas(campo.FieldName);
    switch (campo.DataType) {
    case FieldType::String:
    case FieldType::Memo:
        return coluna;
    case FieldType::Date:
    case FieldType::DateTime:
        return "TO_CHAR(" + coluna + ", 'DD/MM/YYYY')";
    default:
        return "CAST(" + coluna + " AS VARCHAR)";
    }
}

std::optional<QDate> LeDataDMA(const QString &texto)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = formato.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return std::nullopt;
    return data;
}

QString NovoParametro(QStringList &usados, const QString &prefixo)
{
    for (int n = 1;; ++n) {
        const QString nome = prefixo + QString::number(n);
        if (!usados.contains(nome, Qt::CaseInsensitive)) {
            usados << nome;
            return nome;
        }
    }
}

QStringList NomesParametros(Query &consulta)
{
    QStringList nomes;
    Params &p = consulta.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        nomes << p[i].Name;
    return nomes;
}

QStringList NomesParametros(const QStringList &linhas)
{
    Query texto;
    texto.SQL.Assign(linhas);
    return NomesParametros(texto);
}

std::vector<ValorParametro> GuardaParametros(Query &consulta)
{
    std::vector<ValorParametro> valores;
    Params &p = consulta.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        valores.push_back({p[i].Name, p[i].Value(), p[i].DataType});
    return valores;
}

void DevolveParametros(Query &consulta, const std::vector<ValorParametro> &valores)
{
    for (const ValorParametro &v : valores) {
        if (Param *p = consulta.GetParams().FindParam(v.nome)) {
            p->DataType = v.tipo;
            p->SetValue(v.valor);
        }
    }
}

} // namespace orvik
