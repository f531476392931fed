/*
 * Turns the choices of a title search into pieces of SQL. The three status flags become a list of
 * section tags, and a typed text becomes an operator and a value that have to be used together,
 * since both depend on the same Operador. Nothing here touches the database or keeps state.
 */
#include "framework/routines/PesquisaTitulos.h"

namespace orvik {

namespace {
QString tag(const char *s) { return QStringLiteral("CRITERIO-%1").arg(QLatin1String(s)); }
bool operadorTexto(const QString &op)
{
    return op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado");
}
} // namespace

QStringList SecoesSituacaoTitulo(const QString &aberto, const QString &liquidado, const QString &vencido)
{
    // The flags join in the order open, settled, overdue: "N", "N", "S" gives "NNS", hence
    // sections A and C. The comparison is exact, so a lower-case flag matches no case and gives an
    // empty list.
    const QString chave = aberto + liquidado + vencido;
    if (chave == QLatin1String("SNN"))
        return {tag("A"), tag("B")};
    if (chave == QLatin1String("SSN"))
        return {tag("F")};
    if (chave == QLatin1String("SNS"))
        return {tag("A")};
    if (chave == QLatin1String("NSN"))
        return {tag("D")};
    if (chave == QLatin1String("NSS"))
        return {tag("C")};
    if (chave == QLatin1String("NNS"))
        return {tag("A"), tag("C")};
    return {};
}

QString PesquisaTexto::OperadorSql() const { return operadorTexto(Operador) ? QStringLiteral("LIKE") : Operador; }

QString PesquisaTexto::Valor() const
{
    QString valor = CaixaTexto == Maiusculas ? Texto.toUpper() : CaixaTexto == Minusculas ? Texto.toLower() : Texto;
    valor = valor.trimmed();
    // An empty text becomes "%%", which LIKE matches against any non-null value.
    if (Operador == QLatin1String("Contendo"))
        return u'%' + valor + u'%';
    if (Operador == QLatin1String("Iniciado"))
        return valor + u'%';
    if (Operador == QLatin1String("Finalizado"))
        return u'%' + valor;
    return valor;
}

QString SqlEmpresasPermitidasLista(const QString &tag)
{
    return QStringLiteral("SELECT %1 CODIGO_EMPRESA, DESCRICAO FROM (\n"
                          "  SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL "
                          "DESCRICAO\n"
                          "    FROM ORVIK_FIS.EMPRESA WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                          "  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X\n"
                          " ORDER BY DESCRICAO")
        .arg(tag);
}

} // namespace orvik
