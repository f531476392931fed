/*
 * Assembles two query texts over the same balance idea: an advance's value less what is already
 * chosen, linked to notes or reimbursed. Nothing is executed or bound here; the caller runs the
 * text with ORDEM, FORNECEDOR and EMPRESA, plus DATA_ENTRADA for the closing check. Each text
 * opens with the shared GRUPO and ADIANTAMENTOS CTEs, adds a LINHAS CTE that unites order advances
 * with financial ones, and keeps the rows still above zero. The fragments meet only through SQL
 * aliases such as AD, V, AF, TP, RS and F, so renaming one means changing every fragment that uses
 * it.
 */
#include "settlement/AdiantamentosSql.h"

namespace settlement {

namespace {

// The rancher's supplier group and the order advances of both order sources;
// `comAcerto`: the other orders count only once they have a settlement.
QString ctes(bool comAcerto)
{
    // The order's own advances enter without any condition, while those of other orders need a
    // payable, the same company, a type other than ICMS COMPRA and an owner in GRUPO. The <>
    // :ORDEM test keeps the two halves of the UNION ALL apart, so no advance is listed twice. NVL
    // on TIPO lets an advance without a type through, since a bare null comparison would drop it.
    // The optional condition sits between two AND lines, and the last fragment closes the CTE
    // without a comma, so the caller's text must begin with one.
    return QStringLiteral(
               "WITH GRUPO AS (\n"
               "  SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE FROM ORVIK_MAT.FORNECEDOR F\n"
               "   WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
               "      OR F.CGC_MATRIZ = (SELECT M.CGC_MATRIZ FROM ORVIK_MAT.FORNECEDOR M WHERE M.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
               "      OR F.CGC = (SELECT M.CGC_MATRIZ FROM ORVIK_MAT.FORNECEDOR M WHERE M.CODIGO_FORNECEDOR = :FORNECEDOR)),\n"
               "ADIANTAMENTOS AS (\n"
               "  SELECT AC.*, 1 AS DA_ORDEM FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC WHERE AC.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
               "  UNION ALL\n"
               "  SELECT AC.*, 0 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC\n"
               "    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO\n"
               "   WHERE AC.ID_ORDEM_COMPRA_GADO <> :ORDEM AND O.CODIGO_EMPRESA = :EMPRESA\n"
               "     AND NVL(AC.TIPO, ' ') <> 'ICMS COMPRA' AND AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL\n") +
           (comAcerto ? QStringLiteral("     AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO A "
                                       "WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)\n")
                      : QString()) +
           QStringLiteral("     AND EXISTS (SELECT 1 FROM GRUPO G WHERE G.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO))");
}

// What of an order advance is chosen (T; for this order's own advances only
// this order's rows), linked to settlement notes (N) and linked to real
// settlements (R, null without any).
const char *const kValoresOrdem = R"SQL(
    CROSS JOIN LATERAL (SELECT
      NVL((SELECT SUM(T.VALOR) FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
            WHERE (AD.DA_ORDEM = 0 OR T.ID_ORDEM_COMPRA_GADO = :ORDEM)
              AND T.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
              AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(AD.SEQUENCIAL_TITULO_PAGAR, AD.ID_ADIANTAMENTO_COMPRA_GADO)), 0) AS T,
      NVL((SELECT SUM(L.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
            WHERE L.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
              AND (L.ID_ADIANTAMENTO_COMPRA_GADO = AD.ID_ADIANTAMENTO_COMPRA_GADO
                   OR (L.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND L.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR))
              AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF
                           WHERE AF.SEQUENCIAL_NOTA_ENTRADA = L.SEQUENCIAL_NOTA_ENTRADA)), 0) AS N,
      (SELECT SUM(L.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
         JOIN ORVIK_PEC.ACERTO R ON R.ID_ACERTO = L.ID_ACERTO AND R.SITUACAO_ACERTO = 'R'
        WHERE L.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
          AND (L.ID_ADIANTAMENTO_COMPRA_GADO = AD.ID_ADIANTAMENTO_COMPRA_GADO
               OR (L.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND L.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR))) AS R) V)SQL";

// The reimbursement receivables of a supplier advance AF: what of them was
// received (RECEBIDO, nominal) and what is still open (ABERTO).
const char *const kRessarcimento = R"SQL(
    CROSS JOIN LATERAL (SELECT NVL(SUM(PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL(TR.SEQUENCIAL_TITULO_RECEBER)), 0) AS RECEBIDO,
                               NVL(SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER)), 0) AS ABERTO
                          FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO AR
                          JOIN ORVIK_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
                         WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR) RS)SQL";

// The group's supplier advances paid through a payable of origin "A" that is
// no order advance's; `baixados`: paid ones only.
QString financeiros(bool baixados)
{
    // The lateral sums have no GROUP BY, so each yields exactly one row and neither drops nor
    // multiplies a payable. With a payable of 1000, 100 compensated, 200 chosen, 300 linked to
    // notes and 50 received back, VALOR is 350; an open reimbursement of 100 stays in its own
    // column, and the caller tests 250 > 0. PAGO_NOTAS takes no part in VALOR: it only decides
    // whether a payable already bound to a note still qualifies. The NOT EXISTS on order advances
    // prevents the same payable from also arriving through ADIANTAMENTOS. Columns must keep their
    // order, because the UNION ALL matches by position.
    return QStringLiteral(
               "  SELECT TP.SEQUENCIAL_TITULO_PAGAR AS ID_ADIANTAMENTO_COMPRA_GADO, TP.SEQUENCIAL_TITULO_PAGAR,\n"
               "         TP.CODIGO_EMPENHO, CAST('FINANCEIRO' AS varchar(20)) AS TIPO,\n"
               "         CAST('FINANCEIRO' AS varchar(60)) AS DESCRICAO, 1 AS TITULO_PAGAR, TP.DATA_EMISSAO,\n"
               "         TP.VALOR - PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(TP.SEQUENCIAL_TITULO_PAGAR)\n"
               "         - F.T - F.N - RS.RECEBIDO AS VALOR,\n"
               "         RS.ABERTO AS RESSARCIMENTO_ABERTO\n"
               "    FROM ORVIK_FIN.TITULO_PAGAR TP\n"
               "    JOIN ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR") +
           QString::fromUtf8(kRessarcimento) +
           QStringLiteral(
               "\n    CROSS JOIN LATERAL (SELECT\n"
               "      NVL((SELECT SUM(T.VALOR) FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T\n"
               "            WHERE T.ID_ADIANTAMENTO_COMPRA_GADO = TP.SEQUENCIAL_TITULO_PAGAR AND T.TITULO_PAGAR = 1), 0) AS T,\n"
               "      NVL((SELECT SUM(L.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L\n"
               "            WHERE L.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
               "              AND L.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL), 0) AS N,\n"
               "      NVL((SELECT SUM(VN.VALOR_PAGO) FROM ORVIK_MAT.VENCIMENTOS_NOTA VN\n"
               "            WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) AS PAGO_NOTAS) F\n"
               "   WHERE TP.ORIGEM = 'A' AND AF.CODIGO_EMPRESA = :EMPRESA\n"
               "     AND TP.CODIGO_FORNECEDOR IN (SELECT G.CODIGO_FORNECEDOR FROM GRUPO G)\n") +
           (baixados ? QStringLiteral("     AND TP.DATA_BAIXA IS NOT NULL\n") : QString()) +
           QStringLiteral(
               "     AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC\n"
               "                      WHERE AC.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
               "     AND ((NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA VN\n"
               "                        WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
               "           AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
               "          OR TP.VALOR > F.PAGO_NOTAS + RS.RECEBIDO)\n"
               "     AND TP.VALOR > F.N AND TP.VALOR > F.T");
}

// The receivables reimbursing the supplier advance behind an order advance's
// payable (of the company, not rejected, not a trip advance): `coluna`, per
// receivable, summed.
QString ressarcidoOrdem(const QString &coluna, const QString &condicao)
{
    // Yields a scalar expression to be subtracted inside a query that has the alias AD. Only the
    // link through the payable and the trip exclusion are fixed here; company and approval tests
    // come in through `condicao`, which must start with AND and may use AF, AR and TR. An advance
    // without a payable matches no row, because its null number equals nothing, and NVL then turns
    // the empty sum into 0 so the caller's subtraction does not become null.
    return QStringLiteral("NVL((SELECT SUM(") + coluna +
           QStringLiteral(") FROM ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF\n"
                          "        JOIN ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
                          "        JOIN ORVIK_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n"
                          "       WHERE AF.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR\n"
                          "         AND NOT EXISTS (SELECT 1 FROM ORVIK_VEN.ADIANTAMENTO_VIAGEM AV\n"
                          "                          WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR)\n") +
           condicao + QStringLiteral("), 0)");
}

} // namespace

// The key column holds the payable number when there is one, else the order advance's own id,
// which is the same NVL that kValoresOrdem uses to find the chosen amounts; changing one side
// alone would make chosen values look available again. LISTADAS filters before the window sum
// runs, so VALOR_TOTAL covers just the rows returned.
QString SqlAdiantamentosDisponiveis()
{
    // The reimbursed part of an order advance counts for a payable of origin
    // "A" not rejected in approval that has cost rows.
    const QString ressarcido = ressarcidoOrdem(
        QStringLiteral("TR.VALOR - PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("         AND EXISTS (SELECT 1 FROM ORVIK_FIN.TITULO_PAGAR P\n"
                       "                      WHERE P.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR AND P.ORIGEM = 'A'\n"
                       "                        AND NVL(P.SITUACAO_APROVACAO, 'N') <> 'R'\n"
                       "                        AND EXISTS (SELECT 1 FROM ORVIK_FIN.CUSTO_TITULO_PAGAR C\n"
                       "                                     WHERE C.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR))"));
    // For an order advance of 1000 with 200 chosen, 300 linked to notes, no real settlement and a
    // 100 receivable of which 60 is open, VALOR is 1000 - 200 - 300 - 0 - 40 = 460. Order rows
    // carry 0 as open reimbursement, so LISTADAS tests their VALOR alone. The LEFT JOIN keeps rows
    // without a commitment, whose EMPENHO stays null; commitment 1234 shows as 00001234 followed
    // by its description.
    return ctes(false) +
           QStringLiteral(",\nLINHAS AS (\n"
                          "  SELECT NVL(AD.SEQUENCIAL_TITULO_PAGAR, AD.ID_ADIANTAMENTO_COMPRA_GADO) AS ID_ADIANTAMENTO_COMPRA_GADO,\n"
                          "         AD.SEQUENCIAL_TITULO_PAGAR, AD.CODIGO_EMPENHO, AD.TIPO,\n"
                          "         CAST(CASE WHEN AD.DA_ORDEM = 1 THEN 'ORDEM COMPRA - ' || AD.TIPO\n"
                          "                   ELSE 'ORDEM COMPRA - ' || AD.ID_ORDEM_COMPRA_GADO END AS varchar(60)) AS DESCRICAO,\n"
                          "         CASE WHEN AD.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END AS TITULO_PAGAR,\n"
                          "         CAST(NULL AS date) AS DATA_EMISSAO,\n"
                          "         AD.VALOR - V.T - V.N - NVL(V.R, 0) - ") +
           ressarcido +
           QStringLiteral(" AS VALOR,\n"
                          "         CAST(0 AS numeric) AS RESSARCIMENTO_ABERTO\n"
                          "    FROM ADIANTAMENTOS AD") +
           QString::fromUtf8(kValoresOrdem) + QStringLiteral("\n  UNION ALL\n") + financeiros(false) +
           QStringLiteral(
               "),\n"
               "LISTADAS AS (SELECT * FROM LINHAS WHERE VALOR - RESSARCIMENTO_ABERTO > 0)\n"
               "SELECT /*PRG# 3321*/ L.ID_ADIANTAMENTO_COMPRA_GADO, L.SEQUENCIAL_TITULO_PAGAR, L.CODIGO_EMPENHO,\n"
               "       CASE WHEN L.CODIGO_EMPENHO IS NOT NULL\n"
               "            THEN TO_CHAR(L.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO END AS EMPENHO,\n"
               "       L.TIPO, L.DESCRICAO, L.TITULO_PAGAR, L.VALOR AS \"Valor\", L.RESSARCIMENTO_ABERTO,\n"
               "       SUM(L.VALOR) OVER () AS VALOR_TOTAL\n"
               "  FROM LISTADAS L\n"
               "  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO\n"
               " ORDER BY L.DESCRICAO, L.ID_ADIANTAMENTO_COMPRA_GADO");
}

// Differs from the dialog's list in its use of real settlements, its date limit and its stricter
// sources: other orders must have a settlement and financial payables must be paid. A null
// DATA_ENTRADA makes the final date comparison unknown, so the query would then return no rows.
QString SqlAdiantamentosPendentes()
{
    // Received back on the reimbursement of a booked, not rejected receivable.
    const QString recebido = ressarcidoOrdem(
        QStringLiteral("PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL(TR.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("         AND AF.CODIGO_EMPRESA = :EMPRESA AND NVL(TR.SITUACAO_APROVACAO, 'N') <> 'R'\n"
                       "         AND TR.CODIGO_EMPENHO IS NOT NULL"));
    // The CASE depends on V.R staying null when no real settlement is linked, so wrapping that sum
    // in NVL would disable the reimbursement branch. Take 1000 with 100 chosen and 300 linked to
    // notes: if R is 300 the open value is 900, and if R is null with 200 received back it is 400.
    // Advances without a payable have no issue date and borrow DATA_ENTRADA, which lets them pass
    // the date filter. The first SELECT names the columns, so X.VALOR lands in the quoted "Valor"
    // that the outer query must use.
    return ctes(true) +
           QStringLiteral(",\nLINHAS AS (\n"
                          "  SELECT CAST(CASE WHEN AD.DA_ORDEM = 1 THEN 'ORDEM COMPRA - ' || AD.TIPO\n"
                          "                   ELSE 'ORDEM COMPRA - ' || AD.ID_ORDEM_COMPRA_GADO END AS varchar(60)) AS TIPO,\n"
                          "         NVL(TP.DATA_EMISSAO, CAST(:DATA_ENTRADA AS date)) AS DATA_EMISSAO,\n"
                          "         AD.VALOR - V.T - V.N + CASE WHEN V.R IS NOT NULL THEN V.R ELSE -") +
           recebido +
           QStringLiteral(" END AS \"Valor\",\n"
                          "         CAST(0 AS numeric) AS RESSARCIMENTO_ABERTO\n"
                          "    FROM ADIANTAMENTOS AD\n"
                          "    LEFT JOIN ORVIK_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR") +
           QString::fromUtf8(kValoresOrdem) +
           QStringLiteral("\n  UNION ALL\n  SELECT X.DESCRICAO, NVL(X.DATA_EMISSAO, CAST(:DATA_ENTRADA AS date)), X.VALOR, X.RESSARCIMENTO_ABERTO FROM (\n") +
           financeiros(true) +
           QStringLiteral(") X)\n"
                          "SELECT /*PRG# 3331*/ L.* FROM LINHAS L\n"
                          " WHERE L.\"Valor\" - L.RESSARCIMENTO_ABERTO > 0 AND L.DATA_EMISSAO <= CAST(:DATA_ENTRADA AS date)");
}

} // namespace settlement
