/*
 * Builds the statements behind the payment history of one payable title and works out the figures
 * drawn from them. The functions that return text touch no database, so the caller loads the text,
 * sets the parameters and opens the query. The history statement can be passed to the routine that
 * totals it, which opens a query of its own. The currency summary takes three steps in order: its
 * statement is opened, its rows are read into a list, and the totals and visible lines are
 * calculated from that list without further queries. The remaining statements cover the title's
 * notes, advances, cancelled electronic payments and conversions. Nothing is kept between calls,
 * so column names and their order are the contract between the steps.
 */
#include "payables/TituloPagarHistorico.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"

#include <QDate>
#include <algorithm>
#include <memory>

using orvik::Currency;

namespace payables {

namespace {

// Columns shared by the invoice payments and those awaiting the workflow.
const char *const kFatura =
    "    SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA, P.DATA_CRIACAO, TB.DESCRICAO TIPO_BAIXA, P.USUARIO,\n"
    "           COALESCE(P.ACRESCIMO1, 0) + COALESCE(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "           COALESCE(P.DESCONTO1, 0) + COALESCE(P.DESCONTO2, 0) DESCONTOS,\n"
    "           P.VALOR_LIQUIDO, P.VALOR_BRUTO, CAST(NULL AS VARCHAR) CONC,\n"
    "           CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN ME.CIFRA ELSE MN.CIFRA END MOEDA,\n"
    "           CAST(0 AS NUMERIC) COTACAO, CAST(0 AS NUMERIC) BANCO, CAST('' AS VARCHAR) AGENCIA,\n"
    "           CAST('0' AS VARCHAR) CONTA, %1 SITUACAO, 0 ESTORNO,\n"
    "           COALESCE((SELECT '(DEV-NF: ' || CAST(D.NUMERO_NOTA AS VARCHAR) || ')'\n"
    "                       FROM ORVIK_MAT.NOTA_DEVOLUCAO_ABATIMENTO A\n"
    "                       JOIN ORVIK_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_DEVOLUCAO = A.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "                      WHERE A.ID_PAGAMENTO_FATURA = %2 LIMIT 1),\n"
    "                    '(' || COALESCE(EF.CODIGO_ESPECIE, '') || ') ' || COALESCE(F.NUMERO_TITULO, '')) DOCUMENTO,\n"
    "           P.OBSERVACAO\n"
    "      FROM %3 P\n"
    "      JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    "      LEFT JOIN ORVIK_FIN.TITULO_PAGAR F ON F.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_FATURA\n"
    "      LEFT JOIN ORVIK_FIN.ESPECIE_TITULO EF ON EF.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO\n"
    "      LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
    "      CROSS JOIN CFG\n"
    "      LEFT JOIN ORVIK_FIN.INDICE ME ON ME.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1\n"
    "      LEFT JOIN ORVIK_FIN.INDICE MN ON MN.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
    "     WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR%4\n";

// A reversal line seen through one of its two bank movements.
const char *const kEstorno =
    "    SELECT E.SEQUENCIAL_TITULO_PAGAR, %1 DATA, %2 DATA_CRIACAO, TB.DESCRICAO TIPO_BAIXA, %3 USUARIO,\n"
    "           COALESCE(E.ACRESCIMO1, 0) + COALESCE(E.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "           COALESCE(E.DESCONTO1, 0) + COALESCE(E.DESCONTO2, 0) DESCONTOS,\n"
    "           E.VALOR_LIQUIDO, E.VALOR_BRUTO, CASE WHEN M.SITUACAO = 'C' THEN '*' END CONC,\n"
    "           MP.CIFRA MOEDA, COALESCE(E.VALOR_COTACAO, 0) COTACAO, COALESCE(C.CODIGO_BANCO, 0) BANCO,\n"
    "           COALESCE(C.CODIGO_AGENCIA, '0') AGENCIA, COALESCE(C.NUMERO_CONTA, '0') CONTA,\n"
    "           'Aprovado' SITUACAO, %4 ESTORNO,\n"
    "           '(' || COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(M.DOCUMENTO, '0') DOCUMENTO,\n"
    "           E.OBSERVACAO\n"
    "      FROM ORVIK_FIN.ESTORNO_PAGAMENTO_TITULO E\n"
    "      JOIN ORVIK_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
    "      LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.%5\n"
    "      LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
    "      LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = E.CODIGO_TIPO_BAIXA\n"
    "      CROSS JOIN CFG\n"
    "      LEFT JOIN ORVIK_FIN.INDICE MP ON MP.CODIGO_INDICE = COALESCE(E.MOEDA_PAGAMENTO, CFG.MOEDA_NACIONAL)\n"
    "     WHERE E.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n";

// The aggregates without GROUP BY make CFG exactly one row even when the configuration table is
// empty, so the CROSS JOIN CFG in each branch neither drops nor multiplies payments. An unset
// national currency becomes 1, while unset foreign currencies stay NULL and match no title. The
// text is a WITH clause and must come before the first SELECT of the statement or subquery that
// uses CFG.
const char *const kConfiguracao =
    "WITH CFG AS (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,\n"
    "                    MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ORVIK.CONFIG_ORVIK)\n";

} // namespace

// UNION ALL matches columns by position, so a column added to one of the five branches must be
// added at the same place in the others. The WITH clause lives inside the derived table H and is
// not visible outside it, which is why the outer select joins a CFG of its own. VALOR_LIQUIDADO is
// a window sum over the whole result and is the same on every row. For a title in another
// currency, :DATA fixes the moment of both the settled amount and the index value, and a missing
// index counts as 1. A title without payments gives no rows.
QString SqlHistoricoPagamento()
{
    const QString pagamentos = QStringLiteral(
        "    SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA, P.DATA_CRIACAO, TB.DESCRICAO TIPO_BAIXA, P.USUARIO,\n"
        "           COALESCE(P.ACRESCIMO1, 0) + COALESCE(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
        "           COALESCE(P.DESCONTO1, 0) + COALESCE(P.DESCONTO2, 0) DESCONTOS,\n"
        "           P.VALOR_LIQUIDO, P.VALOR_BRUTO, CASE WHEN M.SITUACAO = 'C' THEN '*' END CONC,\n"
        "           MP.CIFRA MOEDA, COALESCE(P.VALOR_COTACAO, 0) COTACAO, COALESCE(C.CODIGO_BANCO, 0) BANCO,\n"
        "           COALESCE(C.CODIGO_AGENCIA, '0') AGENCIA, COALESCE(C.NUMERO_CONTA, '0') CONTA,\n"
        "           'Aprovado' SITUACAO, 0 ESTORNO,\n"
        "           '(' || COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(M.DOCUMENTO, '0') DOCUMENTO,\n"
        "           P.OBSERVACAO\n"
        "      FROM ORVIK_FIN.PAGAMENTO_TITULO P\n"
        "      LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "      LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "      LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
        "      CROSS JOIN CFG\n"
        "      LEFT JOIN ORVIK_FIN.INDICE MP ON MP.CODIGO_INDICE = COALESCE(P.MOEDA_PAGAMENTO, CFG.MOEDA_NACIONAL)\n"
        "     WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR /*FILTRO*/\n");
    // The four places of the template are the status, the key that looks up a return note, the
    // source table and an extra condition. DOCUMENTO shows the return note when the key finds one
    // and otherwise the kind and number of the invoice title. LIMIT 1 is needed because a subquery
    // used as a value may return one row at most.
    const QString faturas = QString::fromUtf8(kFatura).arg(QStringLiteral("'Aprovado'"),
                                                           QStringLiteral("P.ID_PAGAMENTO_FATURA"),
                                                           QStringLiteral("ORVIK_FIN.PAGAMENTO_FATURA"), QString());
    // An invoice payment awaiting approval has no abatement of a return yet.
    const QString aguardando = QString::fromUtf8(kFatura).arg(
        QStringLiteral("'Aguardando Aprovação'"), QStringLiteral("NULL"), QStringLiteral("ORVIK_GER.PAGAMENTO_FATURA_WF"),
        QStringLiteral(" AND P.SITUACAO = 'P'"));
    // Each row of the reversal table is shown as two lines with the same amounts. This one stands
    // for the payment that was reversed: it takes its own date and user, points to the reversed
    // bank movement and carries ESTORNO 0, so it counts as a positive amount.
    const QString estornado = QString::fromUtf8(kEstorno).arg(
        QStringLiteral("E.DATA"), QStringLiteral("E.DATA_CRIACAO"), QStringLiteral("E.USUARIO"), QStringLiteral("0"),
        QStringLiteral("SEQUENCIAL_MOVIMENTO_ESTORNADO"));
    // The counterpart takes date and user from the reversal header and points to the movement the
    // reversal generated. ESTORNO 1 makes the totals subtract it, so a reversed payment of 100
    // adds 100 on one line, takes 100 back on the other and leaves 0.
    const QString estorno = QString::fromUtf8(kEstorno).arg(
        QStringLiteral("EP.DATA"), QStringLiteral("EP.DATA_CRIACAO"), QStringLiteral("EP.USUARIO"), QStringLiteral("1"),
        QStringLiteral("SEQUENCIAL_MOVIMENTO_GERADO"));
    // VALOR_LIQUIDADO: what the approved rows settled; a reversal takes back
    // what its reversed payment settled.
    return QStringLiteral("SELECT /*PRG #4043*/ H.*,\n"
                          "       CASE WHEN T.CODIGO_INDICE IS NOT NULL AND T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL\n"
                          "            THEN ROUND(T.VALOR - PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR,\n"
                          "                         CAST(:DATA AS TIMESTAMP), T.CODIGO_INDICE), 2)\n"
                          "                 * COALESCE(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:DATA AS TIMESTAMP)), 1)\n"
                          "            ELSE PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,\n"
                          "       SUM(CASE WHEN H.SITUACAO <> 'Aprovado' THEN 0 WHEN H.ESTORNO = 0 THEN H.VALOR_LIQUIDO\n"
                          "                ELSE -H.VALOR_LIQUIDO END) OVER ()\n"
                          "         VALOR_LIQUIDADO\n"
                          "  FROM (\n") +
           QString::fromUtf8(kConfiguracao) + pagamentos + QStringLiteral("    UNION ALL\n") + faturas +
           QStringLiteral("    UNION ALL\n") + aguardando + QStringLiteral("    UNION ALL\n") + estornado +
           QStringLiteral("    UNION ALL\n") + estorno +
           QStringLiteral("  ) H\n"
                          "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
                          "  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG\n"
                          " ORDER BY H.DATA, H.DATA_CRIACAO, H.ESTORNO");
}

// Restricts the history to bank payments that are not tied to a payment modality.
QString FiltroSemModalidade()
{
    // The text relies on the alias P and on the WHERE condition in front of the marker, so
    // renaming the alias in the history statement breaks it at run time and not at compile time.
    return QStringLiteral("AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL");
}

Currency TotalBaixadoSemModalidade(const QString &sqlBaixa, qint64 titulo, const QDate &hoje)
{
    // A query of its own: the history grid keeps its rows and position.
    auto q = std::make_unique<orvik::Query>();
    // The order matters: the text has to be loaded before its marker can be replaced, and the
    // replacement and both parameters must be in place before the query is opened.
    q->SQL.SetText(sqlBaixa);
    SubstituiTextoSQL(q.get(), QStringLiteral("/*FILTRO*/"), FiltroSemModalidade());
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsInteger(titulo);
    // Even though the open amount is not read here, the statement refers to :DATA in that column,
    // so the parameter still needs a value.
    q->ParamByName(QStringLiteral("DATA")).SetAsDate(hoje);
    q->Open();
    Currency total;
    for (; !q->Eof(); q->Next()) {
        const Currency bruto = q->FieldByName(QStringLiteral("VALOR_BRUTO")).AsCurrency();
        // The sign comes from ESTORNO, because reversal rows carry positive amounts. Gross rows of
        // 100 and 50 with ESTORNO 0 followed by 50 with ESTORNO 1 give 100 + 50 - 50 = 100. This
        // total uses VALOR_BRUTO, whereas VALOR_LIQUIDADO in the statement sums VALOR_LIQUIDO, so
        // the two differ when there are charges or discounts.
        total += q->FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0 ? -bruto : bruto;
    }
    return total;
}

// Returns one row for each bank payment and each invoice payment, with two currencies: the one it
// was paid in and the one whose fixed total it belongs to. Reversals and payments awaiting the
// workflow are not part of it.
QString SqlResumoPagamento()
{
    // For a bank payment both currencies are the same. An invoice payment takes the title's
    // currency as MOEDA_PAGAMENTO, but its MOEDA_FIXA is either the first foreign currency or the
    // national one. Column names come from the first SELECT, and ORDER BY 3 means ORDEM, the bank
    // movement number. Invoice payments have ORDEM 0, as do bank payments without a movement, so
    // they come first.
    return QString::fromUtf8(kConfiguracao) +
           QStringLiteral(
               "SELECT /*PRG #4043*/ COALESCE(P.MOEDA_PAGAMENTO, CFG.MOEDA_NACIONAL) MOEDA_PAGAMENTO,\n"
               "       COALESCE(P.MOEDA_PAGAMENTO, CFG.MOEDA_NACIONAL) MOEDA_FIXA,\n"
               "       COALESCE(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0) ORDEM, P.VALOR_LIQUIDO VALOR\n"
               "  FROM ORVIK_FIN.PAGAMENTO_TITULO P CROSS JOIN CFG\n"
               " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               "UNION ALL\n"
               "SELECT COALESCE(T.CODIGO_INDICE, CFG.MOEDA_NACIONAL),\n"
               "       CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1\n"
               "            ELSE CFG.MOEDA_NACIONAL END,\n"
               "       0, F.VALOR_LIQUIDO\n"
               "  FROM ORVIK_FIN.PAGAMENTO_FATURA F\n"
               "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
               "  CROSS JOIN CFG\n"
               " WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               " ORDER BY 3");
}

// Copies the rows into plain values so that the calculation needs no open query. The query must
// already be open and must offer the four columns of SqlResumoPagamento.
QList<PagamentoResumo> LePagamentosResumo(orvik::Query &resumo)
{
    QList<PagamentoResumo> out;
    // First() rewinds, so a query that was already read is still taken from its first row.
    // Afterwards it stands at its end, and a caller that needs its position has to restore it. An
    // empty result gives an empty list.
    for (resumo.First(); !resumo.Eof(); resumo.Next())
        out << PagamentoResumo{int(resumo.FieldByName(QStringLiteral("MOEDA_PAGAMENTO")).AsInteger()),
                               int(resumo.FieldByName(QStringLiteral("MOEDA_FIXA")).AsInteger()),
                               resumo.FieldByName(QStringLiteral("ORDEM")).AsInteger(),
                               resumo.FieldByName(QStringLiteral("VALOR")).AsCurrency()};
    return out;
}

// Works in three stages: it finds up to two non-national payment currencies, totals the payments
// by fixed currency and by payment currency, and then decides which totals and which foreign lines
// are shown. Currency code 0 means none throughout, so a real currency must not use it.
ResumoLiquidado CalculaResumo(const QList<PagamentoResumo> &pagamentos, const MoedasConfiguracao &moedas,
                              bool temCifraEstrangeira1)
{
    ResumoLiquidado r;
    Currency fixa1, fixa2, pagamento1, pagamento2;
    // The non-national payment currencies by the order of their first bank movement.
    QList<PagamentoResumo> ordem = pagamentos;
    // The sort must be stable because several payments can share ORDEM 0, and these keep the order
    // in which they were read. A copy is sorted, so the caller's list stays as it was.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const PagamentoResumo &a, const PagamentoResumo &b) { return a.Ordem < b.Ordem; });
    for (const PagamentoResumo &p : ordem) {
        // National payments take neither of the two places, as they are totalled separately in
        // Nacional.
        if (p.MoedaPagamento == moedas.Nacional)
            continue;
        // The first currency met takes the first place and the next different one takes the
        // second; a third is ignored. With national currency 1 and payments in currency 2
        // (movement 7), 3 (movement 5) and 2 (movement 9), the sorted order is 3, 2, 2, so
        // MoedaPagamento1 is 3 and MoedaPagamento2 is 2.
        if (r.MoedaPagamento1 == 0)
            r.MoedaPagamento1 = p.MoedaPagamento;
        else if (r.MoedaPagamento2 == 0 && p.MoedaPagamento != r.MoedaPagamento1)
            r.MoedaPagamento2 = p.MoedaPagamento;
    }
    for (const PagamentoResumo &p : pagamentos) {
        // Each payment is tested twice, independently: here by its fixed currency and below by its
        // payment currency. One payment can therefore enter a total of each kind, and the two
        // kinds must not be added together. The tests against 0 keep an unconfigured foreign
        // currency from collecting rows whose code is 0.
        if (p.MoedaFixa == moedas.Nacional)
            r.Nacional += p.Valor;
        else if (moedas.Estrangeira1 != 0 && p.MoedaFixa == moedas.Estrangeira1)
            fixa1 += p.Valor;
        else if (moedas.Estrangeira2 != 0 && p.MoedaFixa == moedas.Estrangeira2)
            fixa2 += p.Valor;
        // These totals depend on the places assigned in the loop above, so that loop has to finish
        // first. A payment in a third foreign currency enters neither of them.
        if (r.MoedaPagamento1 != 0 && p.MoedaPagamento == r.MoedaPagamento1)
            pagamento1 += p.Valor;
        else if (r.MoedaPagamento2 != 0 && p.MoedaPagamento == r.MoedaPagamento2)
            pagamento2 += p.Valor;
    }
    // With the setting at 0 the fixed totals win, and a payment total is used only where the fixed
    // one is zero. For example, 80 paid by bank in a currency that is neither of the configured
    // foreign ones leaves fixa1 at zero, so Estrangeira1 becomes the 80 held in pagamento1. With
    // other settings only the payment totals count.
    if (moedas.ContaMoedaInternacional == 0) {
        r.Estrangeira1 = fixa1 != Currency() ? fixa1 : pagamento1;
        r.Estrangeira2 = fixa2 != Currency() ? fixa2 : pagamento2;
    } else {
        r.Estrangeira1 = pagamento1;
        r.Estrangeira2 = pagamento2;
    }
    // Without a symbol for the first foreign currency, with the setting at 0 and no foreign
    // payment, no foreign line is switched on. The totals above are already filled in, so Nacional
    // is still returned.
    if (!temCifraEstrangeira1 && moedas.ContaMoedaInternacional == 0 && r.MoedaPagamento1 == 0)
        return r;
    // Unless the setting is 1, a title without foreign payments still shows the first line under
    // the configured foreign currency, even if its amount is zero. The second line is not switched
    // on. The test above must run first, because its case would also satisfy this condition.
    if (moedas.ContaMoedaInternacional != 1 && r.MoedaPagamento1 == 0) {
        r.MostraLinha1 = true;
        r.MoedaLinha1 = moedas.Estrangeira1;
        return r;
    }
    // From here the lines follow the payment currencies found, and a place still at 0 hides its
    // line. With the setting at 1 and no foreign payment, both lines are hidden.
    r.MostraLinha1 = r.MoedaPagamento1 != 0;
    r.MoedaLinha1 = r.MoedaPagamento1;
    r.MostraLinha2 = r.MoedaPagamento2 != 0;
    r.MoedaLinha2 = r.MoedaPagamento2;
    return r;
}

// Lists the entry notes linked to a title by one of three routes: the note on the title itself,
// the note instalments, or a settlement. The conditions keep the routes apart, which UNION ALL
// needs because it does not remove duplicates. A title paid through a settlement appears only in
// the third branch, and a note with instalments is left out of the first.
QString SqlNotasTitulo()
{
    // This shared start ends in a comma, so each branch must continue with VALOR_PAGO,
    // VALOR_ADIANTAMENTO and ORDEM_COMPRA in that order.
    const QString colunas = QStringLiteral(
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
        "       CASE WHEN N.SEQUENCIAL_CATEGORIA_ENTRADA IS NULL THEN NULL\n"
        "            ELSE CAST(N.SEQUENCIAL_CATEGORIA_ENTRADA AS VARCHAR) || ' - ' || CE.DESCRICAO END CATEGORIA,\n"
        "       N.VALOR_TOTAL,\n");
    // The place holds the column that leads to the note, which differs by branch. The inner join
    // drops rows without a note, while a note without a category stays in the list.
    const QString nota = QStringLiteral(
        "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = %1\n"
        "  LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n");
    const QString ordemCompra = QStringLiteral(
        "       SUBSTR(PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA\n");
    // The test refers to the alias T, so it fits only the first two branches, where it is negated.
    // The third has no title table and checks the same link through the settlement number.
    const QString linhaAcerto = QStringLiteral(
        "EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP WHERE FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // The advance shown depends on the route. The first branch gives the title's own value when
    // its origin is A and it has no instalments. The second sums the note's instalments that
    // belong to titles of origin A, so a note split into 300 from an advance and 700 from another
    // title shows 300 for either title. The outer select exists so that the union can be sorted by
    // column name.
    return QStringLiteral("SELECT /*PRG #4043*/ * FROM (\n") + colunas +
           QStringLiteral(
               "       N.VALOR_TOTAL VALOR_PAGO,\n"
               "       CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
               "                 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
               "            THEN T.VALOR ELSE 0 END VALOR_ADIANTAMENTO,\n") +
           ordemCompra + QStringLiteral("  FROM ORVIK_FIN.TITULO_PAGAR T\n") +
           nota.arg(QStringLiteral("T.SEQUENCIAL_NOTA_ENTRADA")) +
           QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
                          "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
                          "   AND NOT ") +
           linhaAcerto + QStringLiteral("\nUNION ALL\n") + colunas +
           QStringLiteral("       V.VALOR_PAGO,\n"
                          "       (SELECT COALESCE(SUM(V2.VALOR_PAGO), 0) FROM ORVIK_MAT.VENCIMENTOS_NOTA V2\n"
                          "          JOIN ORVIK_FIN.TITULO_PAGAR T2 ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR\n"
                          "         WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND T2.ORIGEM = 'A')\n"
                          "         VALOR_ADIANTAMENTO,\n") +
           ordemCompra +
           QStringLiteral("  FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
                          "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n") +
           nota.arg(QStringLiteral("V.SEQUENCIAL_NOTA_ENTRADA")) +
           QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND NOT ") + linhaAcerto +
           QStringLiteral("\nUNION ALL\n") + colunas +
           // The settlement's advance once on each of its notes.
           QStringLiteral("       N.VALOR_TOTAL VALOR_PAGO, COALESCE(A.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,\n"
                          "       CAST(A.ID_ORDEM_COMPRA_GADO AS VARCHAR) || ' - ' || TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY')\n"
                          "         ORDEM_COMPRA\n"
                          "  FROM ORVIK_PEC.ACERTO A\n"
                          "  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO\n") +
           nota.arg(QStringLiteral("AN.SEQUENCIAL_NOTA_ENTRADA")) +
           QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
                          "                WHERE FP.ID_ACERTO = A.ID_ACERTO\n"
                          "                  AND FP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n"
                          ") X ORDER BY X.DATA_ENTRADA, X.NOTA_ENTRADA");
}

// The advance's value repeats on several rows, so it is taken with MAX while compensated and
// refunded amounts are summed. An advance of 1000 with instalments of 600 and a refund title of
// 300, of which 100 is open, gives 1000 - 600 - 200 = 200 as SALDO. VENCIMENTOS stays NULL when
// there are no instalments, which lets the note's value count instead, capped at the advance. The
// configured occurrence compensates whatever the instalments leave. The last branch supplies the
// value when nothing has been used yet. The outer aggregates return one row even for an unknown
// title.
QString SqlCompensacao()
{
    // Every source but the payments made with the advance counts only for an
    // advance (origin A) not rejected, charged to commitments and not a trip advance.
    return QStringLiteral(
        "WITH T AS (\n"
        "  SELECT T.*, (T.ORIGEM = 'A' AND COALESCE(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
        "               AND EXISTS (SELECT 1 FROM ORVIK_FIN.CUSTO_TITULO_PAGAR C\n"
        "                             JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
        "                            WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "               AND NOT EXISTS (SELECT 1 FROM ORVIK_VEN.ADIANTAMENTO_VIAGEM AV\n"
        "                                 JOIN ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF\n"
        "                                   ON AF.ID_ADIANTAMENTO_FORNECEDOR = AV.ID_ADIANTAMENTO_FORNECEDOR\n"
        "                                WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)) CONTA,\n"
        "         (SELECT SUM(V.VALOR_PAGO) FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
        "           WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) VENCIMENTOS,\n"
        "         EXISTS (SELECT 1 FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
        "                   JOIN ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF\n"
        "                     ON AF.ID_ADIANTAMENTO_FORNECEDOR = R.ID_ADIANTAMENTO_FORNECEDOR\n"
        "                  WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) RESARCIDO\n"
        "    FROM ORVIK_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT /*PRG #4043*/ COALESCE(MAX(X.VALOR_ADIANTAMENTO), 0) VALOR_ADIANTAMENTO,\n"
        "       COALESCE(SUM(X.COMPENSADO), 0) T_COMPENSADO, COALESCE(SUM(X.RESARCIDO), 0) T_RESARCIDO,\n"
        "       COALESCE(MAX(X.VALOR_ADIANTAMENTO), 0) - COALESCE(SUM(X.COMPENSADO), 0)\n"
        "         - COALESCE(SUM(X.RESARCIDO), 0) SALDO\n"
        "  FROM (\n"
        "    SELECT T.VALOR VALOR_ADIANTAMENTO, 0 COMPENSADO,\n"
        "           COALESCE(TR.VALOR, 0) - COALESCE(PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER), 0) RESARCIDO\n"
        "      FROM T\n"
        "      JOIN ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "      JOIN ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO R ON R.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
        "      JOIN ORVIK_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "     WHERE T.CONTA\n"
        "    UNION ALL\n"
        "    SELECT T.VALOR, T.VENCIMENTOS, 0 FROM T WHERE T.CONTA AND T.VENCIMENTOS IS NOT NULL\n"
        "    UNION ALL\n"
        "    SELECT T.VALOR, T.VALOR - COALESCE(T.VENCIMENTOS, 0), 0 FROM T\n"
        "     WHERE T.CONTA AND EXISTS (SELECT 1 FROM ORVIK_FIN.HISTORICO_OCORRENCIA H\n"
        "                                 JOIN ORVIK_FIN.PARAMETROS PA ON PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "                                WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "                                  AND H.ID_OCORRENCIA_PAGAR = PA.OCORRENCIA_ADIANTAMENTO)\n"
        "    UNION ALL\n"
        "    SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0 FROM T\n"
        "      JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
        "     WHERE T.CONTA AND T.VENCIMENTOS IS NULL\n"
        "    UNION ALL\n"
        "    SELECT 0, P.VALOR, 0 FROM ORVIK_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "     WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :SEQUENCIAL_TITULO_PAGAR\n"
        "    UNION ALL\n"
        "    SELECT T.VALOR, 0, 0 FROM T\n"
        "     WHERE T.CONTA AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND T.VENCIMENTOS IS NULL AND NOT T.RESARCIDO\n"
        "  ) X");
}

// Lists the titles that were paid with this advance, so the parameter holds the advance's own
// number. SqlTitulosAdiantamento reads the same table from the other side.
QString SqlTipoBaixaAdiantamento()
{
    return QStringLiteral(
        "SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_BAIXA, F.RAZAO_SOCIAL FORNECEDOR,\n"
        "       P.VALOR VALOR_PAGO\n"
        "  FROM ORVIK_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY P.DATA, P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO");
}

// The left joins keep a cancellation whose electronic payment or modality no longer exists. The
// modality of the linked row is preferred and the one stored in the history is the fallback. A
// RETORNO code outside the four listed gives NULL. The newest entry comes first, with the history
// number settling equal dates.
QString SqlCancelamentoPagFor()
{
    return QStringLiteral(
        "SELECT /*PRG #4043*/ H.SEQUENCIAL_PAGAMENTO, PE.NUMERO_PAGAMENTO, PE.DATA_PAGAMENTO,\n"
        "       COALESCE(M.MODALIDADE_PAGAMENTO, H.MODALIDADE_PAGAMENTO) MODALIDADE_PAGAMENTO,\n"
        "       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'\n"
        "                      WHEN 'F' THEN 'Finalizado' END RETORNO,\n"
        "       H.DATA_BAIXA, H.USUARIO, H.DATA\n"
        "  FROM ORVIK_FIN.HISTORICO_CANCELAMENTO_PAGFOR H\n"
        "  LEFT JOIN ORVIK_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO\n"
        "  LEFT JOIN ORVIK_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY H.DATA DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC");
}

// Finds the conversion the title belongs to, whether as origin or as destination, since the inner
// search does not look at TIPO. Taking the lowest item number with LIMIT 1 keeps the result to one
// row at most, and a title in no conversion gives none. VALOR_DESTINO is NULL if the conversion
// has no destination items.
QString SqlConversaoTitulo()
{
    return QStringLiteral(
        "SELECT /*PRG #4043*/ C.ID_CONVERSAO_TITULO_PAGAR, C.DATA, C.CODIGO_EMPRESA,\n"
        "       (SELECT SUM(D.VALOR) FROM ORVIK_FIN.ITEM_CONVERSAO_PAGAR I\n"
        "          JOIN ORVIK_FIN.TITULO_PAGAR D ON D.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        "         WHERE I.ID_CONVERSAO_TITULO_PAGAR = C.ID_CONVERSAO_TITULO_PAGAR AND I.TIPO = 'D') VALOR_DESTINO\n"
        "  FROM ORVIK_FIN.CONVERSAO_TITULO_PAGAR C\n"
        " WHERE C.ID_CONVERSAO_TITULO_PAGAR = (SELECT I.ID_CONVERSAO_TITULO_PAGAR FROM ORVIK_FIN.ITEM_CONVERSAO_PAGAR I\n"
        "                                       WHERE I.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "                                       ORDER BY I.ID_ITEM_CONVERSAO_PAGAR LIMIT 1)");
}

// Lists one side of a conversion, whose number comes from SqlConversaoTitulo. Titles of a company
// other than the conversion's are left out by the join.
QString SqlConversaoItens(bool destino)
{
    // Destination items (TIPO 'D') show the value of the title itself, while origin items ('O')
    // show the value recorded on the item. Both places depend on the same flag and have to change
    // together.
    return QStringLiteral(
               "SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, F.RAZAO_SOCIAL FORNECEDOR, T.DATA_EMISSAO,\n"
               "       T.DATA_VENCIMENTO, %1 VALOR, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO,\n"
               "       C.ID_CONVERSAO_TITULO_PAGAR, C.DATA, E.CODIGO_ESPECIE\n"
               "  FROM ORVIK_FIN.CONVERSAO_TITULO_PAGAR C\n"
               "  JOIN ORVIK_FIN.ITEM_CONVERSAO_PAGAR I ON I.ID_CONVERSAO_TITULO_PAGAR = C.ID_CONVERSAO_TITULO_PAGAR\n"
               "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
               "                               AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               " WHERE C.ID_CONVERSAO_TITULO_PAGAR = :ID_CONVERSAO_TITULO_PAGAR AND I.TIPO = '%2'\n"
               " ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
        .arg(destino ? QStringLiteral("T.VALOR") : QStringLiteral("I.VALOR"),
             destino ? QStringLiteral("D") : QStringLiteral("O"));
}

// Here the parameter is the paid title, and the rows are the advances used on it. VALOR_TITULO is
// the whole advance and VALOR_PAGO only the part applied to this title.
QString SqlTitulosAdiantamento()
{
    return QStringLiteral(
        "SELECT /*PRG #4043*/ A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, A.DATA_BAIXA,\n"
        "       F.RAZAO_SOCIAL FORNECEDOR, P.VALOR VALOR_PAGO\n"
        "  FROM ORVIK_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "  JOIN ORVIK_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY P.DATA, P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO");
}

} // namespace payables
