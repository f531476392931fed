/*
 * Builds, as QString text, the SQL statements that value a cattle settlement; no query is run
 * here. The statements are chained by name: the item count returns QUANTIDADE_ITEM, which the
 * subtotal statements take as a placeholder, and the Funrural, subtotal and bonus columns carry
 * the names of placeholders in the two result statements, so the count and subtotals come before
 * the results. Most statements are glued from shared WITH fragments, which read their inputs from
 * a one-row table P and the purchase order from O. Renaming a column of P or O therefore breaks
 * the fragments that read it.
 */
#include "settlement/AcertoCalculoSql.h"

namespace settlement {

namespace {

// The order of the lot being added (else of the settlement), its weight kind,
// the arroba divisor, FUNRURAL_LIVRE, the ICMS advance A when the order's
// accessory expenses reach the note, and the heads of its producer-note items.
const char *const kOrdem = R"SQL(
O AS (
  SELECT C.ID_ORDEM_COMPRA_GADO, CASE WHEN NVL(C.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END AS TIPO_PESO,
         CASE WHEN PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(P.EMPRESA) = '@' THEN 15 ELSE 1 END AS DIVISOR,
         NVL(C.FUNRURAL_LIVRE, 0) AS LIVRE,
         CASE WHEN NVL(PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(C.ID_ORDEM_COMPRA_GADO), 0) <> 0
              THEN P.ADIANTAMENTO_ICMS ELSE 0 END AS A,
         (SELECT SUM(I.QUANTIDADE) FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N
            JOIN ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR
           WHERE N.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) AS QNFP
    FROM P JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C
      ON C.ID_ORDEM_COMPRA_GADO = NVL((SELECT L.ID_ORDEM_COMPRA_GADO FROM ORVIK_PEC.LOTE_ABATE L
                                        WHERE L.ID_LOTE_ABATE = P.ID_LOTE),
                                       (SELECT A.ID_ORDEM_COMPRA_GADO FROM ORVIK_PEC.ACERTO A
                                        WHERE A.ID_ACERTO = P.ID_ACERTO))),
EST AS (SELECT E.CODIGO_REGIAO_UF FROM ORVIK_MAT.ESTADO E, P WHERE E.UF = P.UF))SQL";

// Parameters of the subtotal statements, typed once.
const char *const kParametrosSubTotal = R"SQL(P AS (
  SELECT CAST(:ID_ACERTO AS numeric) AS ID_ACERTO, NVL(CAST(:ID_LOTE_ABATE AS numeric), 0) AS ID_LOTE,
         NVL(CAST(:ALIQUOTA_FUNRURAL AS numeric), 0) AS R, NVL(CAST(:SITUACAO AS numeric), 0) AS SITUACAO,
         NVL(CAST(:DESPESA AS numeric), 0) AS DESPESA, CAST(:UF AS varchar) AS UF,
         NVL(CAST(:ADIANTAMENTO_ICMS AS numeric), 0) AS ADIANTAMENTO_ICMS,
         NVL(CAST(:QUANTIDADE_ITEM AS numeric), 0) AS QUANTIDADE_ITEM, CAST(:CODIGO_EMPRESA AS numeric) AS EMPRESA))SQL";

// The price lines of one lot and species of the order's weight kind, valued
// by the purchase unit.
const char *const kSomasEspecie = R"SQL(
  LEFT JOIN LATERAL (
    SELECT SUM(X.QUANTIDADE) AS ABATIDA, SUM(X.QUANTIDADE_ACERTO) AS ACERTADA,
           SUM(X.VALOR_UNITARIO * X.PESO_LIQUIDO / O.DIVISOR) AS G
      FROM ORVIK_PEC.LOTE_ABATE_PRECO X
     WHERE X.ID_LOTE_ABATE = R.ID_LOTE_ABATE AND X.ID_ESPECIE_GADO_NOTA = R.ESPECIE
       AND X.TIPO_PESO = O.TIPO_PESO) S ON TRUE))SQL";

// Species value V, heads and unit value of a (lot, species) row, then the
// expense spread in proportion to value (S1) and the ICMS share X and
// Funrural rate F of branch A.
const char *const kValores = R"SQL(
VAL AS (
  SELECT R.ID_LOTE_ABATE, R.ESPECIE, R.ABATIDA, R.ACERTADA,
         CASE WHEN O.LIVRE = 1 AND P.UF = 'SP' THEN R.G * 100 / (100 - P.R) / NULLIF(O.QNFP, 0) * O.QNFP
              WHEN O.LIVRE = 1 THEN ((R.G + O.A) * 100 / (100 - P.R) - O.A) / NULLIF(O.QNFP, 0) * O.QNFP
              ELSE R.G END AS V
    FROM ROWS_A R CROSS JOIN P CROSS JOIN O))SQL" R"SQL(,
UN AS (
  SELECT V.*,
         CASE WHEN P.SITUACAO = 1 THEN V.ACERTADA ELSE V.ABATIDA - V.ACERTADA END AS CABECAS,
         CASE WHEN NVL(V.ACERTADA, 0) = 0 THEN 0
              WHEN P.SITUACAO = 1 THEN V.V / V.ACERTADA
              WHEN V.ABATIDA - V.ACERTADA <> 0 THEN V.V / (V.ABATIDA - V.ACERTADA)
              ELSE 0 END AS UNITARIO
    FROM VAL V CROSS JOIN P),
SV AS (
  SELECT U.*, U.CABECAS * U.UNITARIO AS S, SUM(U.CABECAS * U.UNITARIO) OVER () AS TOTAL FROM UN U),
S1 AS (
  SELECT SV.*,
         CASE WHEN NVL(SV.TOTAL, 0) = 0 THEN SV.S ELSE SV.S - (SV.S / SV.TOTAL) * P.DESPESA END AS S1,
         CASE WHEN (SELECT MAX(CODIGO_REGIAO_UF) FROM EST) = 'DE' OR P.QUANTIDADE_ITEM = 0 THEN 0
              ELSE O.A / P.QUANTIDADE_ITEM END AS X,
         CASE WHEN O.LIVRE = 0 THEN P.R ELSE 0 END AS F
    FROM SV CROSS JOIN P CROSS JOIN O))SQL";

// Branch B: the settlement's returns, for an individual's settlement when the
// company adds them to the note.
const char *const kDevolucoes = R"SQL(
  SELECT SUM(D.QUANTIDADE * D.VALOR_UNITARIO) AS SUBTOTAL_NOTA, 0 AS SUBTOTALSEMADIANTA,
         SUM(D.QUANTIDADE) AS CABECAS_LOTE, SUM(D.QUANTIDADE) AS CABECAS_NOTA, 0 AS FUNRURAL
    FROM P
    JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = P.ID_ACERTO AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0
    JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.EMPRESA AND PA.SOMA_DEVOLUCAO_NOTA_ENTRADA = 1
    JOIN ORVIK_PEC.ACERTO_DEVOLUCAO D ON D.ID_ACERTO = P.ID_ACERTO
    JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO)SQL";

// The lot's gross: its price lines of the weight kind by note species, each
// group rounded.
const char *const kBrutoLote = R"SQL(
BRUTO AS (
  SELECT SUM(ROUND(G.V, 2)) AS BRUTO
    FROM (SELECT SUM(X.VALOR_UNITARIO * X.PESO_LIQUIDO / O.DIVISOR) AS V
            FROM ORVIK_PEC.LOTE_ABATE_PRECO X CROSS JOIN O CROSS JOIN P
           WHERE X.ID_LOTE_ABATE = P.ID_LOTE AND X.TIPO_PESO = O.TIPO_PESO
           GROUP BY X.ID_ESPECIE_GADO_NOTA) G))SQL";

// Parameters of the two result statements.
const char *const kParametrosResultado = R"SQL(P AS (
  SELECT NVL(CAST(:ID_LOTE_ABATE AS numeric), 0) AS ID_LOTE, CAST(NULL AS numeric) AS ID_ACERTO,
         CAST(:CODIGO_EMPRESA AS numeric) AS EMPRESA, CAST(NULL AS varchar) AS UF, 0 AS ADIANTAMENTO_ICMS,
         NVL(CAST(:SUBTOTAL_NOTA AS numeric), 0) AS SUBTOTAL_NOTA, NVL(CAST(:ADIANTAMENTO AS numeric), 0) AS ADIANTAMENTO,
         NVL(CAST(:ALIQUOTA_FUNRURAL AS numeric), 0) AS ALIQUOTA_FUNRURAL, NVL(CAST(:FUNRURAL AS numeric), 0) AS FUNRURAL,
         NVL(CAST(:BONUS_FIDELIDADE AS numeric), 0) AS BONUS_FIDELIDADE,
         NVL(CAST(:BONUS_QUALIDADE AS numeric), 0) AS BONUS_QUALIDADE))SQL";

// The fragments are plain char pointers, which QStringLiteral cannot take, so they are converted
// here at run time, with a fresh copy on each call. They fit together only if the caller supplies
// the glue: a fragment that opens a WITH table brings no leading comma, kSomasEspecie closes the
// parenthesis of the ROWS_A table its caller opened, and kDevolucoes is a bare SELECT for a UNION
// or a subquery. Order matters too, since a WITH table sees just those before it: P first, then O
// and EST, then ROWS_A, then the tables of kValores, which read all four.
QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace

// Counts the distinct pairs of note species and lot among the price lines of the given lot and of
// the settlement's lots. The subtotal statements divide the ICMS advance by this count and give
// one share to each of their lot and species rows, so the shares add up to the advance only while
// the count equals the number of those rows. With an advance of 300 and three pairs, each row gets
// 100. A count of 0 is legal: kValores tests for it before dividing and sets the share to 0. One
// row comes back even when nothing matches.
QString SqlQuantidadeItens()
{
    // DISTINCT turns price lines into items: lot 1 with two lines of species 7 and one of species
    // 8, plus lot 2 with one line of species 7, gives 3, not 4. The weight kind comes from each
    // lot's own order, 'V' when PESO_MORTO is null or 0, because a lot may hold lines of both
    // kinds and the other kind must not add items. Lines without a note species are skipped. A
    // null ID_LOTE_ABATE or ID_ACERTO switches off just its own half of the OR, and a lot matched
    // by both halves is still read once.
    return QStringLiteral(
        "SELECT /*PRG# 3331*/ COUNT(*) AS QUANTIDADE_ITEM FROM (\n"
        "  SELECT DISTINCT LP.ID_ESPECIE_GADO_NOTA, LP.ID_LOTE_ABATE\n"
        "    FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
        "    JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE\n"
        "    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
        "   WHERE LP.TIPO_PESO = CASE WHEN NVL(C.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END\n"
        "     AND LP.ID_ESPECIE_GADO_NOTA IS NOT NULL\n"
        "     AND (LP.ID_LOTE_ABATE = :ID_LOTE_ABATE\n"
        "          OR LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORVIK_PEC.ACERTO_LOTE AL\n"
        "                                   WHERE AL.ID_ACERTO = :ID_ACERTO))) Q");
}

// Returns one row even without lots or returns, because X0 is left-joined to the branches and the
// sums pass through NVL. UNION in LOTES keeps a lot already in the settlement from counting twice.
// Branch A rounds per species: 10000 after expense, an ICMS share of 200 and a rate of 1.5 give a
// subtotal of 10200 - 153 = 10047, 9850 without the advance, and Funrural 153. Branch C rounds
// each unit-value group before adding, and uses neither expense nor advance. With RATEAR other
// than 0 or 1, just the returns and the incentive count. A UF missing from ESTADO empties LINHAS.
QString SqlCalculaSubTotal()
{
    // Branch A spreads expense and ICMS advance over the species values
    // (RATEAR_ITENS_VALOR_UN 0); branch C groups lines by unit value (1);
    // branch B adds the returns.
    return QStringLiteral("WITH ") + u(kParametrosSubTotal) +
           QStringLiteral(",\n       X0 AS (SELECT NVL(CAST(:VALOR_INCENTIVO AS numeric), 0) AS INCENTIVO,\n"
                          "                     NVL(CAST(:RATEAR_ITENS_VALOR_UN AS numeric), 0) AS RATEAR),") +
           u(kOrdem) +
           QStringLiteral(",\nLOTES AS (\n"
                          "  SELECT AL.ID_LOTE_ABATE FROM ORVIK_PEC.ACERTO_LOTE AL, P WHERE AL.ID_ACERTO = P.ID_ACERTO\n"
                          "  UNION SELECT P.ID_LOTE FROM P WHERE P.ID_LOTE <> 0),\n"
                          "LINHAS AS (\n"
                          "  SELECT LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA, LP.VALOR_UNITARIO, LP.QUANTIDADE,\n"
                          "         LP.QUANTIDADE_ACERTO, NVL(LP.ID_ESPECIE_GADO_NOTA, CP.ID_ESPECIE_GADO) AS ESPECIE,\n"
                          "         LP.VALOR_UNITARIO * LP.PESO_LIQUIDO / O.DIVISOR AS VALOR_LINHA\n"
                          "    FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
                          "    JOIN O ON LP.TIPO_PESO = O.TIPO_PESO\n"
                          "    LEFT JOIN ORVIK_PEC.CLASSIFICACAO_PESAGEM CP\n"
                          "      ON CP.ID_CLASSIFICACAO_PESAGEM = LP.ID_CLASSIFICACAO_PESAGEM\n"
                          "    JOIN ORVIK_PEC.ESPECIE_GADO EG\n"
                          "      ON EG.ID_ESPECIE_GADO = NVL(LP.ID_ESPECIE_GADO_NOTA, CP.ID_ESPECIE_GADO)\n"
                          "   WHERE LP.PESO > 0 AND LP.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)\n"
                          "     AND EXISTS (SELECT 1 FROM EST)),\n"
                          "ROWS_A AS (\n"
                          "  SELECT R.ID_LOTE_ABATE, R.ESPECIE, S.ABATIDA, S.ACERTADA, S.G\n"
                          "    FROM (SELECT DISTINCT ID_LOTE_ABATE, ESPECIE FROM LINHAS) R CROSS JOIN O") +
           u(kSomasEspecie) + QStringLiteral(",") + u(kValores) +
           QStringLiteral(",\nPOR_ESPECIE AS (\n"
                          "  SELECT ROUND(SUM((S1 + X) - (S1 + X) * F / 100), 2) AS SUBTOTAL,\n"
                          "         ROUND(SUM(S1 - S1 * F / 100), 2) AS SEM_ADIANTAMENTO,\n"
                          "         ROUND(SUM(S1 + X), 2) AS SEM_FUNRURAL,\n"
                          "         SUM(CABECAS) AS CABECAS_NOTA, SUM(ABATIDA) AS CABECAS_LOTE\n"
                          "    FROM S1 GROUP BY ESPECIE),\n"
                          "GRUPO_C AS (\n"
                          "  SELECT G.ID_ESPECIE_GADO_NOTA, G.ID_LOTE_ABATE, SUM(G.VALOR) AS VALOR,\n"
                          "         SUM(G.QUANTIDADE) AS QUANTIDADE, SUM(G.QUANTIDADE_ACERTO) AS QUANTIDADE_ACERTO\n"
                          "    FROM (SELECT ID_ESPECIE_GADO_NOTA, ID_LOTE_ABATE, VALOR_UNITARIO,\n"
                          "                 ROUND(SUM(VALOR_LINHA), 2) AS VALOR, SUM(QUANTIDADE) AS QUANTIDADE,\n"
                          "                 SUM(QUANTIDADE_ACERTO) AS QUANTIDADE_ACERTO\n"
                          "            FROM LINHAS GROUP BY ID_ESPECIE_GADO_NOTA, ID_LOTE_ABATE, VALOR_UNITARIO) G\n"
                          "   GROUP BY G.ID_ESPECIE_GADO_NOTA, G.ID_LOTE_ABATE),\n"
                          "BRANCH_C AS (\n"
                          "  SELECT SUM(G.VALOR) AS VALOR, ROUND(SUM(CASE WHEN O.LIVRE = 1 THEN 0\n"
                          "                                         ELSE P.R / 100 * G.VALOR END), 2) AS FUNRURAL,\n"
                          "         SUM(G.QUANTIDADE) AS CABECAS_LOTE, SUM(G.QUANTIDADE_ACERTO) AS CABECAS_NOTA\n"
                          "    FROM GRUPO_C G CROSS JOIN O CROSS JOIN P),\n"
                          "RAMOS AS (\n"
                          "  SELECT SUM(SUBTOTAL) AS SUBTOTAL_NOTA, SUM(SEM_ADIANTAMENTO) AS SUBTOTALSEMADIANTA,\n"
                          "         SUM(CABECAS_LOTE) AS CABECAS_LOTE, SUM(CABECAS_NOTA) AS CABECAS_NOTA,\n"
                          "         SUM(SEM_FUNRURAL) - SUM(SUBTOTAL) AS FUNRURAL\n"
                          "    FROM POR_ESPECIE, X0 WHERE X0.RATEAR = 0\n"
                          "  UNION ALL") +
           u(kDevolucoes) +
           QStringLiteral("\n  UNION ALL\n"
                          "  SELECT VALOR - FUNRURAL, VALOR - FUNRURAL, CABECAS_LOTE, CABECAS_NOTA, FUNRURAL\n"
                          "    FROM BRANCH_C, X0 WHERE X0.RATEAR = 1)\n"
                          "SELECT NVL(SUM(R.SUBTOTAL_NOTA), 0) + X0.INCENTIVO AS SUBTOTAL_NOTA,\n"
                          "       NVL(SUM(R.SUBTOTALSEMADIANTA), 0) + X0.INCENTIVO AS SUBTOTALSEMADIANTA,\n"
                          "       NVL(SUM(R.CABECAS_LOTE), 0) AS QUANTIDADE_CABECAS_LOTE,\n"
                          "       NVL(SUM(R.CABECAS_NOTA), 0) AS QUANTIDADE_CABECAS_NOTA,\n"
                          "       NVL(SUM(R.FUNRURAL), 0) AS FUNRURAL, X0.INCENTIVO AS VALOR_INCENTIVO\n"
                          "  FROM X0 LEFT JOIN RAMOS R ON TRUE\n"
                          " GROUP BY X0.INCENTIVO");
}

// Gives the value of one lot not yet in the settlement, plus the settlement's returns. NOT EXISTS
// empties the lot's rows once the lot is linked to the settlement, so its value is not given
// again, while the returns still count. Unlike in SqlCalculaSubTotal, the ICMS share stays out of
// the value but remains in the Funrural base: 10000 after expense with a share of 200 and a rate
// of 1.5 gives 10000 - 153 = 9847, against 10047 there. Rounding is done on each species row of
// the lot, before the sum. With nothing to add, the single row holds 0.
QString SqlCalculaSubTotalBonus()
{
    // ROWS_A must offer ID_LOTE_ABATE, ESPECIE, ABATIDA, ACERTADA and G, the names kValores reads.
    // With FUNRURAL_LIVRE 1 the price is grossed up: 985 at a rate of 1.5 in SP becomes 985 * 100
    // / 98.5 = 1000; for another UF the advance is added before the division and taken off after
    // it. The rate must stay below 100, and an order without producer-note heads makes this value
    // null. Expense is spread by value: 6000 and 4000 with an expense of 100 become 5940 and 3960.
    // kDevolucoes yields five columns, so a subquery picks the one the UNION needs.
    return QStringLiteral("WITH /*PRG# 3331*/ ") + u(kParametrosSubTotal) + QStringLiteral(",") + u(kOrdem) +
           QStringLiteral(",\nROWS_A AS (\n"
                          "  SELECT R.ID_LOTE_ABATE, R.ESPECIE, S.ABATIDA, S.ACERTADA, S.G\n"
                          "    FROM (SELECT DISTINCT LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA AS ESPECIE\n"
                          "            FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
                          "            JOIN O ON LP.TIPO_PESO = O.TIPO_PESO\n"
                          "            JOIN ORVIK_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA\n"
                          "            CROSS JOIN P\n"
                          "           WHERE LP.PESO > 0 AND LP.ID_LOTE_ABATE = P.ID_LOTE AND EXISTS (SELECT 1 FROM EST)\n"
                          "             AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                          "                              WHERE AL.ID_ACERTO = P.ID_ACERTO\n"
                          "                                AND AL.ID_LOTE_ABATE = P.ID_LOTE)) R CROSS JOIN O") +
           u(kSomasEspecie) + QStringLiteral(",") + u(kValores) +
           QStringLiteral(",\nRAMOS AS (\n"
                          "  SELECT SUM(ROUND(S1 - (S1 + X) * F / 100, 2)) AS SUBTOTAL_NOTA FROM S1\n"
                          "  UNION ALL SELECT SUBTOTAL_NOTA FROM (") +
           u(kDevolucoes) +
           QStringLiteral(") B)\n"
                          "SELECT NVL(SUM(SUBTOTAL_NOTA), 0) AS SUBTOTAL_NOTA FROM RAMOS");
}

// Works out both bonuses of a lot, in money and in percent. The money columns also take over the
// bonus stored on the settlement, but only when it holds a lot other than this one; with this lot
// alone the stored amounts are ignored, so recalculating does not pile them up. That carried part
// is added outside the participation test, so it remains when the order takes no part in the
// programme, and it does not enter the PERC columns. A lot without a bonus record yields no row,
// and one with several yields a row for each, so the caller cannot count on exactly one.
QString SqlBonus()
{
    // Each percentage is rounded on its own before adding, which can differ from rounding the
    // total: a gross of 1000.50 with three quality bonuses of 0.5 gives 5.00 + 5.00 + 5.00 =
    // 15.00, while 1.5 percent at once would give 15.01. BONUS_UE counts only when HABILITADO_UE
    // is 1; a null there fails the test and adds 0. The derived table W has one row in every case:
    // OUTRO is a bare COUNT, ACERTO is left-joined, and MAX with NVL turns a missing settlement
    // into 0. Without that, the CROSS JOIN would drop the bonus rows of a lot with no settlement.
    return QStringLiteral(
        "SELECT /*PRG# 3331*/\n"
        "       CASE WHEN NVL(C.PARTICIPA_PROGRAMA_BONUS, 0) = 1\n"
        "            THEN ROUND(W.W * NVL(BP.BONUS_FIDELIDADE, 0) / 100, 2)\n"
        "               + CASE WHEN L.HABILITADO_UE = 1 THEN ROUND(W.W * NVL(BL.BONUS_UE, 0) / 100, 2) ELSE 0 END\n"
        "            ELSE 0 END + W.PRIOR_F AS BONUS_FIDELIDADE,\n"
        "       CASE WHEN NVL(C.PARTICIPA_PROGRAMA_BONUS, 0) = 1\n"
        "            THEN ROUND(W.W * NVL(BL.BONUS_PESO, 0) / 100, 2) + ROUND(W.W * NVL(BL.BONUS_ACABAMENTO, 0) / 100, 2)\n"
        "               + ROUND(W.W * NVL(BL.BONUS_IDADE, 0) / 100, 2)\n"
        "            ELSE 0 END + W.PRIOR_Q AS BONUS_QUALIDADE,\n"
        "       CASE WHEN NVL(C.PARTICIPA_PROGRAMA_BONUS, 0) = 1\n"
        "            THEN NVL(BP.BONUS_FIDELIDADE, 0) + CASE WHEN L.HABILITADO_UE = 1 THEN NVL(BL.BONUS_UE, 0) ELSE 0 END\n"
        "            ELSE 0 END AS PERC_BONUS_FIDELIDADE,\n"
        "       CASE WHEN NVL(C.PARTICIPA_PROGRAMA_BONUS, 0) = 1\n"
        "            THEN NVL(BL.BONUS_PESO, 0) + NVL(BL.BONUS_ACABAMENTO, 0) + NVL(BL.BONUS_IDADE, 0)\n"
        "            ELSE 0 END AS PERC_BONUS_QUALIDADE\n"
        "  FROM ORVIK_PEC.BONUS_PECUARISTA_LOTE BL\n"
        "  JOIN ORVIK_PEC.BONUS_PECUARISTA BP ON BP.ID_BONUS_PECUARISTA = BL.ID_BONUS_PECUARISTA\n"
        "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = BL.ID_LOTE_ABATE\n"
        "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = BP.ID_ORDEM_COMPRA_GADO\n"
        "  CROSS JOIN (\n"
        "    SELECT NVL(CAST(:VALOR_BRUTO_NOTA AS numeric), 0) AS W,\n"
        "           NVL(MAX(CASE WHEN OUTRO.N > 0 THEN A.VALOR_BONUS_FIDELIDADE END), 0) AS PRIOR_F,\n"
        "           NVL(MAX(CASE WHEN OUTRO.N > 0 THEN A.VALOR_BONUS_QUALIDADE END), 0) AS PRIOR_Q\n"
        "      FROM (SELECT COUNT(*) AS N FROM ORVIK_PEC.ACERTO_LOTE AL\n"
        "             WHERE AL.ID_ACERTO = :ID_ACERTO AND AL.ID_LOTE_ABATE <> :ID_LOTE_ABATE) OUTRO\n"
        "      LEFT JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = :ID_ACERTO) W\n"
        " WHERE BL.ID_LOTE_ABATE = :ID_LOTE_ABATE\n"
        " ORDER BY BL.ID_BONUS_PECUARISTA_LOTE");
}

// Produces one result line for each ICMS rate on the producer notes of the lot's order; an order
// without such notes, or a lot that is not found, gives no line. Each line carries the whole note
// subtotal, gross and bonuses but just the ICMS of its own rate, so lines must not be summed. A
// note subtotal of 9850, incentive 50, ICMS 120 and 30 and bonuses 100 and 60 give SUBTOTAL 10050
// and a net total of 10210. ADIANTAMENTOS and DESCONTO are passed through and not taken off here,
// so the bound subtotal has to be net of Funrural already.
QString SqlCalculaAcerto()
{
    // P holds ID_ACERTO as a typed null, so O finds the order through the lot alone. Both ICMS
    // sums are 0 unless FORA_ESTADO is non-zero and the package call returns non-zero for the
    // order; the CASE yields 0 and not null, because one null would blank both totals. The
    // incentive is added here, so SUBTOTAL_NOTA has to be bound without it. A price line of 300 kg
    // at 200 per arroba counts 200 * 300 / 15 = 4000 in BRUTO, which rounds by species before
    // adding: 10.004 and 20.004 make 30.00, not 30.01. Notes without a rate share one line, sorted
    // first.
    return QStringLiteral("WITH /*PRG# 3331*/ ") + u(kParametrosResultado) +
           QStringLiteral(",\nX0 AS (SELECT NVL(CAST(:VALOR_INCENTIVO AS numeric), 0) AS INCENTIVO,\n"
                          "              NVL(CAST(:FORA_ESTADO AS numeric), 0) AS FORA_ESTADO),") +
           u(kOrdem) + QStringLiteral(",") + u(kBrutoLote) +
           QStringLiteral(",\nNOTAS AS (\n"
                          "  SELECT N.ALIQUOTA_ICMS,\n"
                          "         SUM(CASE WHEN X0.FORA_ESTADO = 0\n"
                          "                    OR NVL(PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(O.ID_ORDEM_COMPRA_GADO), 0) = 0\n"
                          "                  THEN 0 ELSE NVL(N.VALOR_ICMS, 0) END) AS ICMS_O,\n"
                          "         SUM(CASE WHEN X0.FORA_ESTADO = 0\n"
                          "                    OR NVL(PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(O.ID_ORDEM_COMPRA_GADO), 0) = 0\n"
                          "                  THEN 0 ELSE NVL(N.VALOR_ICMS_FRETE_REC_ORIGEM, 0) END) AS ICMS_F\n"
                          "    FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N CROSS JOIN O CROSS JOIN X0\n"
                          "   WHERE N.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
                          "   GROUP BY N.ALIQUOTA_ICMS)\n"
                          "SELECT NVL(B.BRUTO, 0) + X0.INCENTIVO AS \"Valor Bruto\", N.ICMS_O AS \"ICMS Origem\",\n"
                          "       N.ALIQUOTA_ICMS, PKG_LOTE_ABATE.NOTAS_FISCAIS(P.ID_LOTE) AS NFP,\n"
                          "       P.SUBTOTAL_NOTA + X0.INCENTIVO + N.ICMS_O + N.ICMS_F AS SUBTOTAL,\n"
                          "       P.SUBTOTAL_NOTA + X0.INCENTIVO AS SUBTOTAL_NOTA, P.ADIANTAMENTO AS ADIANTAMENTOS,\n"
                          "       P.ALIQUOTA_FUNRURAL, P.FUNRURAL AS DESCONTO, P.BONUS_FIDELIDADE, P.BONUS_QUALIDADE,\n"
                          "       X0.INCENTIVO AS VALOR_INCENTIVO,\n"
                          "       P.SUBTOTAL_NOTA + X0.INCENTIVO + N.ICMS_O + N.ICMS_F + P.BONUS_FIDELIDADE\n"
                          "         + P.BONUS_QUALIDADE AS \"Total Liquido\"\n"
                          "  FROM NOTAS N CROSS JOIN P CROSS JOIN X0 CROSS JOIN BRUTO B\n"
                          " ORDER BY N.ALIQUOTA_ICMS NULLS FIRST");
}

// Produces result lines much like those of SqlCalculaAcerto, but with the ICMS amounts fixed at 0
// and no incentive. The subtotal therefore stays as bound, and the net total is that plus the
// bonuses: 9850 with bonuses of 100 and 60 gives 10010. The column lists are not the same: this
// one has "ICMS Frete" and no VALOR_INCENTIVO, which matters to code that reads both results by
// name or position. DISTINCT keeps one line per rate, since no amounts are summed over the notes;
// several notes at the same rate would otherwise repeat the same totals. Without matching notes
// there is no line.
QString SqlForaDoEstado()
{
    // The settlement is bound to X0.ACERTO and not to P, whose ID_ACERTO stays null, so it filters
    // the notes without changing which order O picks. With 0 or null, all notes of the order
    // count; with 12, just those whose ID_ACERTO is 12, and a note with no settlement reads as 0
    // and is left out. BRUTO is an aggregate without GROUP BY, so it yields a row even for a lot
    // without price lines; otherwise the CROSS JOIN would lose every rate line. NVL then shows
    // that gross as 0. Null amounts became 0 in P, which keeps the total from turning null.
    return QStringLiteral("WITH /*PRG# 3331*/ ") + u(kParametrosResultado) +
           QStringLiteral(",\nX0 AS (SELECT NVL(CAST(:ID_ACERTO AS numeric), 0) AS ACERTO),") + u(kOrdem) +
           QStringLiteral(",") + u(kBrutoLote) +
           QStringLiteral(",\nNOTAS AS (\n"
                          "  SELECT DISTINCT N.ALIQUOTA_ICMS\n"
                          "    FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N CROSS JOIN O CROSS JOIN X0\n"
                          "   WHERE N.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
                          "     AND (X0.ACERTO = 0 OR NVL(N.ID_ACERTO, 0) = X0.ACERTO))\n"
                          "SELECT NVL(B.BRUTO, 0) AS \"Valor Bruto\", 0 AS \"ICMS Origem\", 0 AS \"ICMS Frete\",\n"
                          "       N.ALIQUOTA_ICMS, PKG_LOTE_ABATE.NOTAS_FISCAIS(P.ID_LOTE) AS NFP,\n"
                          "       P.SUBTOTAL_NOTA AS SUBTOTAL, P.SUBTOTAL_NOTA, P.ADIANTAMENTO AS ADIANTAMENTOS,\n"
                          "       P.ALIQUOTA_FUNRURAL, P.FUNRURAL AS DESCONTO, P.BONUS_FIDELIDADE, P.BONUS_QUALIDADE,\n"
                          "       P.SUBTOTAL_NOTA + P.BONUS_FIDELIDADE + P.BONUS_QUALIDADE AS \"Total Liquido\"\n"
                          "  FROM NOTAS N CROSS JOIN P CROSS JOIN BRUTO B\n"
                          " ORDER BY N.ALIQUOTA_ICMS NULLS FIRST");
}

// Builds the note items, one row per species and unit, net of expense and, when DESTACA_FUNRURAL
// is 0, of Funrural. Values go from lot and species to species, then to the final group, and are
// rounded at the last two levels. For one species of 10000, expense 100, ICMS advance 200 and rate
// 1.5: 9900 after expense, less 10100 * 1.5 / 100 = 151.50, plus 200 if RATEAR_ICMS_ITENS is 1,
// gives 9948.50. The ICMS enters the Funrural base even when it is not spread. A VALOR_OCORRENCIA
// of 100 over three equal quantities takes 33, 33 and, from the first group, 34.
QString SqlCalculaItensNota()
{
    // P is written out here since it adds DESTACA and D, but it must keep the names kOrdem reads:
    // ID_LOTE, ID_ACERTO, EMPRESA, UF and ADIANTAMENTO_ICMS. In LV the test Q = QA matters: in
    // kilograms both hold the same weight, and their difference of 0 would make POR_ESPECIE drop
    // the row. By head, with SITUACAO other than 1, 20 slaughtered and 12 settled leave 8, while
    // 20 and 20 keep 20. GRAXA turns 3 rendering heads with 2 half carcasses into 2. Rendering,
    // dead and emergency rows are worth 0 in 'CB' and join a priced row only if its unit is 'CB'
    // too.
    return QStringLiteral("WITH /*PRG# 3321*/ P AS (\n"
                          "  SELECT CAST(:ID_ACERTO AS numeric) AS ID_ACERTO, NVL(CAST(:ID_LOTE_ABATE AS numeric), 0) AS ID_LOTE,\n"
                          "         NVL(CAST(:ALIQUOTA_FUNRURAL AS numeric), 0) AS R, NVL(CAST(:SITUACAO AS numeric), 0) AS SITUACAO,\n"
                          "         NVL(CAST(:DESTACA_FUNRURAL AS numeric), 0) AS DESTACA, NVL(CAST(:DESPESA AS numeric), 0) AS DESPESA,\n"
                          "         CAST(:UF AS varchar) AS UF, NVL(CAST(:ADIANTAMENTO_ICMS AS numeric), 0) AS ADIANTAMENTO_ICMS,\n"
                          "         NVL(CAST(:VALOR_OCORRENCIA AS numeric), 0) AS D, CAST(:CODIGO_EMPRESA AS numeric) AS EMPRESA),") +
           u(kOrdem) +
           QStringLiteral(",\n"
                          "LOTES AS (\n"
                          "  SELECT AL.ID_LOTE_ABATE FROM ORVIK_PEC.ACERTO_LOTE AL, P WHERE AL.ID_ACERTO = P.ID_ACERTO\n"
                          "  UNION SELECT P.ID_LOTE FROM P WHERE P.ID_LOTE <> 0),\n"
                          // The note's unit, the ICMS spread flag, the returns' value and the state's region.
                          "X AS (\n"
                          "  SELECT UPPER(NVL(PA.UNIDADE_MEDIDA_NOTA_ENTRADA, 'CB')) AS U, NVL(PA.RATEAR_ICMS_ITENS, 0) AS RATEAR,\n"
                          "         NVL(PA.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) AS SOMA_DEVOLUCAO,\n"
                          "         NVL(PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(P.ID_ACERTO), 0) AS DEVOLUCAO,\n"
                          "         (SELECT MAX(CODIGO_REGIAO_UF) FROM EST) AS REGIAO,\n"
                          "         PA.UNIDADE_MEDIDA_NOTA_ENTRADA AS UNIDADE\n"
                          "    FROM P CROSS JOIN O\n"
                          "    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
                          "    LEFT JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA),\n"
                          // Rendering heads of each lot by sex. Weighed in kilograms on live weight, the
                          // rendering weight already left the lot's kilograms: a carcass half of it
                          // counts half a head less (the halves graded apart and accounted alone,
                          // else every register of a rendering grading).
                          "GRAXA AS (\n"
                          "  SELECT G.ESPECIE,\n"
                          "         CASE WHEN X.U = 'KG' AND O.TIPO_PESO = 'V'\n"
                          "              THEN G.CABECAS - 0.5 * NVL(NULLIF(\n"
                          "                     (SELECT COUNT(*) FROM ORVIK_PEC.REGISTRO_ABATE R\n"
                          "                        JOIN ORVIK_PEC.CARCACA_PESAGEM C ON C.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM\n"
                          "                       WHERE R.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND R.ID_ESPECIE = G.ESPECIE\n"
                          "                         AND EXISTS (SELECT 1 FROM ORVIK_PEC.REGISTRO_ABATE_DIF D\n"
                          "                                      WHERE D.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE)\n"
                          "                         AND (C.SEQUENCIAL_CONTA_CORRENTE1 IS NULL) <> (C.SEQUENCIAL_CONTA_CORRENTE2 IS NULL)),\n"
                          "                     0),\n"
                          "                     (SELECT COUNT(*) FROM ORVIK_PEC.REGISTRO_ABATE R\n"
                          "                        JOIN ORVIK_PEC.TIPIFICACAO_GADO T\n"
                          "                          ON T.ID_TIPIFICACAO_GADO = NVL(R.ID_TIPIFICACAO_B, R.ID_TIPIFICACAO)\n"
                          "                       WHERE R.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND T.GRAXARIA = 1))\n"
                          "              ELSE G.CABECAS END AS QUANTIDADE\n"
                          "    FROM ORVIK_PEC.LOTE_ABATE L\n"
                          "    CROSS JOIN LATERAL (VALUES (L.ID_ESPECIE_GRAXA_MACHO, L.QTDE_GRAXA_BOI),\n"
                          "                               (L.ID_ESPECIE_GRAXA_FEMEA, L.QTDE_GRAXA_VACA)) G (ESPECIE, CABECAS)\n"
                          "    CROSS JOIN X CROSS JOIN O\n"
                          "   WHERE L.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES) AND NVL(G.CABECAS, 0) > 0),\n"
                          // Step 1: per lot and species, slaughtered and settled quantity and gross.
                          "LS AS (\n"
                          "  SELECT R.ID_LOTE_ABATE, R.ESPECIE,\n"
                          "         CASE WHEN X.U = 'KG' THEN Q.PESO - CASE WHEN O.TIPO_PESO = 'V' THEN Q.GRAXA_M ELSE 0 END\n"
                          "              ELSE Q.CABECAS END AS QA,\n"
                          "         CASE WHEN X.U = 'KG' THEN Q.PESO - CASE WHEN O.TIPO_PESO = 'V' THEN Q.GRAXA_M ELSE 0 END\n"
                          "              ELSE Q.ACERTADAS END AS Q,\n"
                          "         Q.G\n"
                          "    FROM (SELECT DISTINCT LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA AS ESPECIE\n"
                          "            FROM ORVIK_PEC.LOTE_ABATE_PRECO LP JOIN O ON LP.TIPO_PESO = O.TIPO_PESO\n"
                          "           WHERE LP.PESO > 0 AND LP.ID_ESPECIE_GADO_NOTA IS NOT NULL\n"
                          "             AND LP.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)) R\n"
                          "    CROSS JOIN O CROSS JOIN X\n"
                          "    CROSS JOIN LATERAL (\n"
                          "      SELECT SUM(CASE WHEN LP.TIPO_PESO = O.TIPO_PESO THEN LP.PESO_LIQUIDO END) AS PESO,\n"
                          "             NVL(SUM(CASE WHEN LP.TIPO_PESO = 'M' AND T.GRAXARIA = 1\n"
                          "                          THEN NVL(LP.QUANTIDADE_ACERTO, 0) END), 0) AS GRAXA_M,\n"
                          "             SUM(CASE WHEN LP.TIPO_PESO = O.TIPO_PESO AND NVL(T.GRAXARIA, 0) <> 1\n"
                          "                      THEN LP.QUANTIDADE END) AS CABECAS,\n"
                          "             SUM(CASE WHEN LP.TIPO_PESO = O.TIPO_PESO AND NVL(T.GRAXARIA, 0) <> 1\n"
                          "                      THEN LP.QUANTIDADE_ACERTO END) AS ACERTADAS,\n"
                          "             SUM(CASE WHEN LP.TIPO_PESO = O.TIPO_PESO\n"
                          "                      THEN LP.VALOR_UNITARIO * LP.PESO_LIQUIDO / O.DIVISOR END) AS G\n"
                          "        FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
                          "        LEFT JOIN ORVIK_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO\n"
                          "       WHERE LP.ID_LOTE_ABATE = R.ID_LOTE_ABATE AND LP.ID_ESPECIE_GADO_NOTA = R.ESPECIE) Q),\n"
                          // Subtotal of the lot and species, less the returns.
                          "LV AS (\n"
                          "  SELECT LS.*,\n"
                          "         CASE WHEN O.LIVRE = 1 AND P.UF = 'SP'\n"
                          "              THEN (LS.G / (100 - P.R) * 100) / NULLIF(O.QNFP, 0) * O.QNFP\n"
                          "              WHEN O.LIVRE = 1\n"
                          "              THEN ((LS.G + O.A) / (100 - P.R) * 100) / NULLIF(O.QNFP, 0) * O.QNFP - O.A\n"
                          "              ELSE LS.G END - X.DEVOLUCAO AS S,\n"
                          "         CASE WHEN P.SITUACAO = 1 OR LS.Q = LS.QA THEN LS.Q ELSE LS.QA - LS.Q END AS QUANTIDADE\n"
                          "    FROM LS CROSS JOIN P CROSS JOIN O CROSS JOIN X),\n"
                          // Steps 2 and 3: rows of quantity 0 go before the unit value is divided.
                          "POR_ESPECIE AS (\n"
                          "  SELECT ESPECIE, SUM(QUANTIDADE) AS QUANTIDADE, ROUND(SUM(S / QUANTIDADE * QUANTIDADE), 2) AS SI\n"
                          "    FROM LV WHERE NVL(QUANTIDADE, 0) <> 0 GROUP BY ESPECIE),\n"
                          // Steps 4 and 5: ICMS share, expense, Funrural.
                          "RATEIO AS (\n"
                          "  SELECT E.*, CASE WHEN X.REGIAO = 'DE' OR E.T = 0 THEN 0\n"
                          "                   ELSE ROUND(O.A * (E.SI * 100 / E.T) / 100, 2) END AS I,\n"
                          "         CASE WHEN E.T = 0 THEN E.SI ELSE E.SI - (E.SI / E.T) * P.DESPESA END AS SI1\n"
                          "    FROM (SELECT PE.*, SUM(PE.SI) OVER () AS T FROM POR_ESPECIE PE) E\n"
                          "    CROSS JOIN X CROSS JOIN O CROSS JOIN P),\n"
                          "LISTA AS (\n"
                          "  SELECT R.ESPECIE, X.UNIDADE, R.QUANTIDADE,\n"
                          "         R.SI1 - CASE WHEN P.DESTACA = 0 THEN (R.SI1 + R.I) * P.R / 100 ELSE 0 END\n"
                          "               + CASE WHEN X.RATEAR = 1 THEN R.I ELSE 0 END AS VALOR\n"
                          "    FROM RATEIO R CROSS JOIN X CROSS JOIN P\n"
                          // Step 6: returns, rendering, dead and emergency heads.
                          "  UNION ALL\n"
                          "  SELECT D.ID_ESPECIE_GADO, X.UNIDADE, D.QUANTIDADE, D.QUANTIDADE * D.VALOR_UNITARIO\n"
                          "    FROM ORVIK_PEC.ACERTO_DEVOLUCAO D CROSS JOIN X CROSS JOIN P\n"
                          "    JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = P.ID_ACERTO\n"
                          "   WHERE D.ID_ACERTO = P.ID_ACERTO AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0 AND X.SOMA_DEVOLUCAO = 1\n"
                          "  UNION ALL\n"
                          "  SELECT ESPECIE, 'CB', QUANTIDADE, 0 FROM GRAXA\n"
                          "  UNION ALL\n"
                          "  SELECT I.ID_ESPECIE_GADO, 'CB', SUM(C.QUANTIDADE_MORTO), 0\n"
                          "    FROM ORVIK_PEC.LOTE_ABATE_CURRAL C\n"
                          "    JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO\n"
                          "   WHERE C.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES) AND NVL(C.QUANTIDADE_MORTO, 0) > 0\n"
                          "   GROUP BY I.ID_ESPECIE_GADO\n"
                          "  UNION ALL\n"
                          "  SELECT I.ID_ESPECIE_GADO, 'CB', SUM(C.QUANTIDADE_EMERGENCIA), 0\n"
                          "    FROM ORVIK_PEC.LOTE_ABATE_CURRAL C\n"
                          "    JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO\n"
                          "   WHERE C.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES) AND NVL(C.QUANTIDADE_EMERGENCIA, 0) > 0\n"
                          "   GROUP BY I.ID_ESPECIE_GADO),\n"
                          // Step 7: groups and their share of the complement debit.
                          "GRUPOS AS (\n"
                          "  SELECT G.*, P.D * ROUND(G.Q / SUM(G.Q) OVER (), 2) AS PARTE,\n"
                          "         ROW_NUMBER() OVER (ORDER BY G.ESPECIE, G.UNIDADE) AS ORDEM\n"
                          "    FROM (SELECT L.ESPECIE, E.DESCRICAO, L.UNIDADE, SUM(L.QUANTIDADE) AS Q,\n"
                          "                 ROUND(SUM(L.VALOR), 2) AS S, TRUNC(SUM(L.VALOR) / NULLIF(SUM(L.QUANTIDADE), 0), 10) AS V\n"
                          "            FROM LISTA L LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = L.ESPECIE\n"
                          "           GROUP BY L.ESPECIE, E.DESCRICAO, L.UNIDADE) G CROSS JOIN P),\n"
                          // Step 8: the first group takes what the others' rounded shares leave.
                          "FINAL AS (\n"
                          "  SELECT G.*, CASE WHEN G.ORDEM = 1\n"
                          "                   THEN P.D - (SUM(G.PARTE) OVER () - G.PARTE) ELSE G.PARTE END AS PARTE_FINAL\n"
                          "    FROM GRUPOS G CROSS JOIN P)\n"
                          "SELECT F.ESPECIE, F.DESCRICAO AS ESPECIE_GADO, F.UNIDADE AS UNIDADE_MEDIDA_NOTA_ENTRADA, F.Q AS QUANTIDADE,\n"
                          "       CASE WHEN P.D = 0 THEN F.S ELSE F.S - F.PARTE_FINAL END AS SUBTOTAL,\n"
                          "       CASE WHEN P.D = 0 THEN ROUND(F.V, 6)\n"
                          "            ELSE ROUND((F.S - F.PARTE_FINAL) / NULLIF(F.Q, 0), 3) END AS \"VALOR UNITARIO\"\n"
                          "  FROM FINAL F CROSS JOIN P\n"
                          " ORDER BY F.ORDEM");
}

// Lists the note items by species and unit value, where SqlCalculaItensNota merges all prices of a
// species; no expense, ICMS or Funrural is applied. Lines of 300 and 320 at 10.00 give quantity
// 620 and total 6200.00; a return of 5 at the same price, species and unit joins them, making 625
// and 6250.00. UNION ALL is needed because UNION would fold two identical lines into one. Rounding
// comes after the sum. The left join and NVL on GRAXARIA keep lines without a grading. Returns
// need a PARAMETROS row with the flag at 1, while price lines stay without one, with a null unit.
QString SqlCalculaItensNotaValorUnitario()
{
    // Rendering lines stay out; each return counts one head.
    return QStringLiteral(
        "SELECT /*PRG# 3321*/ G.ID_ESPECIE_GADO_NOTA, G.VALOR_UNITARIO, G.UNIDADE_MEDIDA_NOTA_ENTRADA,\n"
        "       ROUND(SUM(G.VALOR), 2) AS VALOR_TOTAL, SUM(G.QUANTIDADE_NOTA) AS QUANTIDADE_NOTA,\n"
        "       SUM(G.CABECAS) AS QUANTIDADE_CABECA\n"
        "  FROM (\n"
        "  SELECT LP.ID_ESPECIE_GADO_NOTA, LP.VALOR_UNITARIO, PA.UNIDADE_MEDIDA_NOTA_ENTRADA,\n"
        "         LP.VALOR_UNITARIO * LP.PESO_LIQUIDO AS VALOR, LP.PESO_LIQUIDO AS QUANTIDADE_NOTA,\n"
        "         LP.QUANTIDADE AS CABECAS\n"
        "    FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
        "    JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE\n"
        "    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
        "    LEFT JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "    LEFT JOIN ORVIK_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO\n"
        "   WHERE LP.PESO > 0 AND NVL(T.GRAXARIA, 0) <> 1\n"
        "     AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END\n"
        "     AND (LP.ID_LOTE_ABATE = :ID_LOTE_ABATE\n"
        "          OR LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORVIK_PEC.ACERTO_LOTE AL\n"
        "                                   WHERE AL.ID_ACERTO = :ID_ACERTO))\n"
        "  UNION ALL\n"
        "  SELECT D.ID_ESPECIE_GADO, D.VALOR_UNITARIO, PA.UNIDADE_MEDIDA_NOTA_ENTRADA,\n"
        "         D.QUANTIDADE * D.VALOR_UNITARIO, D.QUANTIDADE, 1\n"
        "    FROM ORVIK_PEC.ACERTO_DEVOLUCAO D\n"
        "    JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO\n"
        "    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
        "    JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "   WHERE D.ID_ACERTO = :ID_ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 0\n"
        "     AND PA.SOMA_DEVOLUCAO_NOTA_ENTRADA = 1) G\n"
        " GROUP BY G.ID_ESPECIE_GADO_NOTA, G.VALOR_UNITARIO, G.UNIDADE_MEDIDA_NOTA_ENTRADA\n"
        " ORDER BY G.ID_ESPECIE_GADO_NOTA, G.VALOR_UNITARIO");
}

} // namespace settlement
