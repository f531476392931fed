/*
 * Finds, searches for and displays bank accounts through one shared SELECT. The exact lookup
 * appends a condition on the number, while the search dialog wraps the same text as a subquery, so
 * both apply identical rules on activity, permission and company. Both also take their bound
 * values from parametros, so a placeholder added to the SELECT has to be bound there.
 */
#include "receivables/settlement/ContaDeposito.h"

#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"

#include <QLabel>

using namespace orvik;

namespace {
// The text ends inside its WHERE clause and has no ORDER BY, so another AND can be appended. The
// parentheses around the company test keep its ORs from bypassing the other conditions.
const char *const kContas =
    "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE,\n"
    "       C.CODIGO_BANCO, B.NOME NOME_BANCO, C.CODIGO_AGENCIA, A.NOME NOME_AGENCIA\n"
    "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
    "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
    "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
    " WHERE C.ATIVA = 'S' AND PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO, C.SEQUENCIAL_CONTA_CORRENTE) = 1\n"
    "   AND (:UTILIZA_EMPRESA_LOCAL <> 1 OR C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN\n"
    "        (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))";

QVariantMap parametros(double tipo, double local)
{
    return {{QStringLiteral("TIPO"), tipo},
            {QStringLiteral("UTILIZA_EMPRESA_LOCAL"), ::RetornaConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt()},
            {QStringLiteral("LOCAL"), local}};
}
} // namespace

namespace receivables {

QVariantMap ContaDeposito(double tipo, double local, const QString &numero)
{
    QVariantMap p = parametros(tipo, local);
    // Trimmed so that spaces typed around the number do not defeat the equality test.
    p.insert(QStringLiteral("NUMERO"), numero.trimmed());
    return SelectRow(QString::fromUtf8(kContas) + QStringLiteral("\n   AND C.NUMERO_CONTA = :NUMERO"), p);
}

QVariant PesquisaContaDeposito(double tipo, double local)
{
    // The quoted aliases become column names of X, which lets the filter and the order refer to
    // them.
    return PesquisaGlobal(QStringLiteral("SELECT \"Conta\", \"Nome\", \"Agência\" FROM (") + QString::fromUtf8(kContas) +
                              QStringLiteral(") X WHERE UPPER(\"Nome\") LIKE :WordSearch ORDER BY \"Nome\""),
                          1, true, parametros(tipo, local));
}

void MostraContaDeposito(const QVariantMap &conta, QLabel *nome, QLabel *banco, QLabel *nomeBanco, QLabel *agencia,
                         QLabel *nomeAgencia)
{
    nome->setText(conta.value(QStringLiteral("NOME")).toString());
    banco->setText(conta.value(QStringLiteral("CODIGO_BANCO")).toString());
    nomeBanco->setText(conta.value(QStringLiteral("NOME_BANCO")).toString());
    agencia->setText(conta.value(QStringLiteral("CODIGO_AGENCIA")).toString());
    nomeAgencia->setText(conta.value(QStringLiteral("NOME_AGENCIA")).toString());
}

} // namespace receivables
