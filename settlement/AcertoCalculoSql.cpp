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

QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace

QString SqlQuantidadeItens()
{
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

QString SqlCalculaSubTotalBonus()
{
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

QString SqlBonus()
{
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

QString SqlCalculaAcerto()
{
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

QString SqlForaDoEstado()
{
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

} // namespace settlement
