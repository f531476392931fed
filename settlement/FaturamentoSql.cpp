#include "settlement/FaturamentoSql.h"

namespace settlement {

namespace {

// The list's conditions over the order C, its last line the marker. Lots and
// species are tested with EXISTS, so each order is one row without DISTINCT.
const char *const kCondicoes = R"SQL(WHERE C.CODIGO_EMPRESA = :EMPRESA
  AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
  AND (:ORDEM_COMPRA = 0 OR C.DATA_COMPRA BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:ABATE = 0 OR C.DATA_ABATE BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:FECHAMENTO = 0 OR CAST(C.DATA_FECHAMENTO AS date) BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:EMISSAO = 0 OR C.DATA_EMISSAO BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:PROPRIETARIO = 0 OR NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO)
  AND (:ASSESSOR = 0 OR NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR)
  AND (:ID_ORDEM_COMPRA_GADO = 0 OR C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
  AND (:ID_ESPECIE_GADO = 0 OR EXISTS (SELECT 1 FROM ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO IE
                                        WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                          AND NVL(IE.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO))
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LL
               WHERE LL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND LL.DATA_LIBERACAO_FAT IS NOT NULL)
/*FILTRO*/)SQL";

// The keys of the listed orders, read once. The orders' rows and each value
// below join them, so every value is grouped once per statement and not read
// once per order; the list joins the orders table to the keys, which keeps its
// statistics (each value's outer join is then estimated at one row per order).
QString Ordens(const char *extra = "")
{
    return QStringLiteral("L AS (SELECT C.ID_ORDEM_COMPRA_GADO FROM ORVIK_PEC.ORDEM_COMPRA_GADO C\n") +
           QString::fromUtf8(kCondicoes) + QString::fromUtf8(extra) + QStringLiteral(")");
}

// The listed orders' values, one row per order that has any: grouped sets of
// ID_ORDEM_COMPRA_GADO and their value columns.

// The settlement value; the second marker's condition names the settlement "a".
const char *const kValorAcerto = R"SQL(SELECT A.ID_ORDEM_COMPRA_GADO,
                  SUM(A.VALOR_BRUTO + NVL(A.VALOR_FUNRURAL, 0) + NVL(A.VALOR_FUNDEPEC, 0)
                      + NVL(A.VALOR_FUNDEINFRA, 0)) AS VALOR
             FROM L JOIN ORVIK_PEC.ACERTO A ON A.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
            WHERE A.CANCELADO = 0
              AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL2 WHERE AL2.ID_ACERTO = A.ID_ACERTO)
              /*FILTRO2*/
            GROUP BY A.ID_ORDEM_COMPRA_GADO)SQL";

const char *const kValorCompra = R"SQL(SELECT I2.ID_ORDEM_COMPRA_GADO,
                  ROUND(SUM(I2.PESO_MEDIO * I2.VALOR_ARROBA * I2.QUANTIDADE), 2) AS VALOR
             FROM L JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I2 ON I2.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
            GROUP BY I2.ID_ORDEM_COMPRA_GADO)SQL";

const char *const kNotasProdutor = R"SQL(SELECT NP.ID_ORDEM_COMPRA_GADO, COUNT(*) AS QUANTIDADE
             FROM L JOIN ORVIK_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
            GROUP BY NP.ID_ORDEM_COMPRA_GADO)SQL";

const char *const kCarcacas = R"SQL(SELECT LC.ID_ORDEM_COMPRA_GADO, COUNT(*) AS QUANTIDADE
             FROM L JOIN ORVIK_PEC.LOTE_ABATE LC ON LC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
             JOIN ORVIK_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
            WHERE CP.MODIFICADO = 1
            GROUP BY LC.ID_ORDEM_COMPRA_GADO)SQL";

// All the order's settlements, those whose note is printed for internal use
// and those whose note is cancelled.
const char *const kAcertos = R"SQL(SELECT AC.ID_ORDEM_COMPRA_GADO, COUNT(*) AS ACERTOS,
                  COUNT(*) FILTER (WHERE NI.USO_INTERNO = 'I') AS IMPRESSA,
                  COUNT(*) FILTER (WHERE NI.SITUACAO = 'C') AS CANCELADA
             FROM L JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
             LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NI ON NI.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA
            GROUP BY AC.ID_ORDEM_COMPRA_GADO)SQL";

// The net value of the order's settlements, once per lot of the order each is linked to.
const char *const kValorLiquido = R"SQL(SELECT LV.ID_ORDEM_COMPRA_GADO, SUM(AV.VALOR_LIQUIDO) AS VALOR
             FROM L JOIN ORVIK_PEC.LOTE_ABATE LV ON LV.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
             JOIN ORVIK_PEC.ACERTO_LOTE ALV ON ALV.ID_LOTE_ABATE = LV.ID_LOTE_ABATE
             JOIN ORVIK_PEC.ACERTO AV ON AV.ID_ACERTO = ALV.ID_ACERTO AND AV.ID_ORDEM_COMPRA_GADO = LV.ID_ORDEM_COMPRA_GADO
            GROUP BY LV.ID_ORDEM_COMPRA_GADO)SQL";

// Released lots with a settlement and a pen.
const char *const kLotesAbate = R"SQL(SELECT LQ.ID_ORDEM_COMPRA_GADO, COUNT(*) AS QUANTIDADE
             FROM L JOIN ORVIK_PEC.LOTE_ABATE LQ ON LQ.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
            WHERE LQ.DATA_LIBERACAO_FAT IS NOT NULL
              AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE ALQ WHERE ALQ.ID_LOTE_ABATE = LQ.ID_LOTE_ABATE)
              AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LCQ WHERE LCQ.ID_LOTE_ABATE = LQ.ID_LOTE_ABATE)
            GROUP BY LQ.ID_ORDEM_COMPRA_GADO)SQL";

// Orders with at least one lot price line whose unit value, species of the
// note, discount and net weight are all filled.
const char *const kPrecoCompleto = R"SQL(
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LP JOIN ORVIK_PEC.LOTE_ABATE_PRECO P
                ON P.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
               WHERE LP.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                 AND P.VALOR_UNITARIO IS NOT NULL AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL
                 AND P.DESCONTO IS NOT NULL AND P.PESO_LIQUIDO IS NOT NULL))SQL";

// A grouped set joined to the order C as `nome`.
QString Junta(const char *valores, const char *nome)
{
    return QStringLiteral("\n  LEFT JOIN (%1) %2 ON %2.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO")
        .arg(QString::fromUtf8(valores), QLatin1String(nome));
}

} // namespace

QString SqlFaturamentoLista()
{
    return QString::fromUtf8(R"SQL(SELECT * FROM (
SELECT /*3320*/ O.*, CASE WHEN O.QUANTIA_NOTAS > 0 THEN 'C' ELSE 'R' END AS SITUACAO_OC FROM (
WITH )SQL") + Ordens() + QString::fromUtf8(R"SQL(
SELECT C.ID_ORDEM_COMPRA_GADO AS "Número Ordem Compra",
       C.DATA_COMPRA AS "Data",
       C.DATA_ABATE AS "Data Abate",
       A.CODIGO_ENTIDADE AS "Código Assessor", A.NOME AS "Assessor Pecuário",
       P.CODIGO_ENTIDADE AS "Código Pecuarista", P.NOME AS "Pecuarista",
       CASE PC.PREVIDENCIA_CONTRIBUICAO WHEN 'I' THEN 'Contribuinte Individual'
            WHEN 'S' THEN 'Segurado Especial' ELSE 'Não Informado' END AS PREVIDENCIA,
       C.USUARIO AS "Comprador",
       PR.DISTANCIA_TERRA AS "Distância Terra", PR.DISTANCIA_ASFALTO AS "Distância Asfalto",
       PR.DISTANCIA_TERRA + PR.DISTANCIA_ASFALTO AS "Distância Total",
       VC.VALOR AS "Valor Total Compra",
       VA.VALOR AS "Valor Total Acerto",
       C.SITUACAO AS "Situação",
       SUBSTR(PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) AS "Descrição Situação",
       C.CODIGO_EMPRESA AS "Empresa",
       C.ID_PROPRIEDADE_RURAL, PR.DESCRICAO AS "Propriedade Rural",
       C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO,
       C.QUANTIDADE_CAMINHAO AS "Quantidade Caminhão", C.DATA_EMBARQUE AS "Data Embarque",
       C.PESAR_BALANCA AS "Pesar Balança", C.PESO_MORTO AS "Peso Morto",
       C.FUNRURAL_LIVRE AS "Funrural",
       C.OBSERVACAO AS "Observação",
       CI.DESCRICAO AS "Cidade", CI.UF,
       C.ALIQUOTA_ICMS, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO, C.REDUCAO_ICMS, C.VALOR_ICMS,
       C.VALOR_FUNRURAL, C.ALIQUOTA_FUNRURAL, C.DATA_APROVACAO, C.USUARIO_APROVACAO, C.DATA_EMISSAO,
       C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE, C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA,
       C.ID_LINHA_PRODUCAO,
       CASE C.TIPO_FRETE WHEN 'C' THEN 'F' WHEN 'P' THEN 'C' END AS TIPO_FRETE,
       COALESCE(NP.QUANTIDADE, 0) AS QUANTIA_NOTAS,
       COALESCE(CC.QUANTIDADE, 0) AS QUANTIDADE_CARCACAS,
       C.COMPRA_TRANSFERENCIA,
       COALESCE(AN.ACERTOS, 0) AS ORDENS_COMPRA,
       NVL(VL.VALOR, 0) AS VL_LIQUIDO,
       COALESCE(LQ.QUANTIDADE, 0) AS QTD_LT_ABATE,
       COALESCE(AN.IMPRESSA, 0) AS IMPRESSA,
       COALESCE(AN.CANCELADA, 0) AS CANCELADA,
       C.PARTICIPA_PROGRAMA_BONUS, C.CODIGO_INDICE,
       P.ID_ENTIDADE AS ID_PECUARISTA
  FROM L JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)SQL") +
           Junta(kValorCompra, "VC") + Junta(kValorAcerto, "VA") + Junta(kNotasProdutor, "NP") + Junta(kCarcacas, "CC") +
           Junta(kAcertos, "AN") + Junta(kValorLiquido, "VL") + Junta(kLotesAbate, "LQ") + QString::fromUtf8(R"SQL(
  LEFT JOIN ORVIK_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN ORVIK_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN LATERAL (SELECT PC1.PREVIDENCIA_CONTRIBUICAO FROM ORVIK_PEC.PECUARISTA PC1
                      WHERE PC1.ID_ENTIDADE = P.ID_ENTIDADE ORDER BY PC1.ID_PECUARISTA LIMIT 1) PC ON TRUE
  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE
) O
) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Número Ordem Compra")SQL");
}

QString SqlFaturamentoTotalOrdemCompra()
{
    // Each item of a listed order counts once (the species filter keeps only
    // that species' items), whatever the number of its lots and price lines.
    // Every listed order is of :EMPRESA, so its purchase unit is read once.
    return QString::fromUtf8(R"SQL(SELECT /*3320*/ COUNT(DISTINCT C.ID_ORDEM_COMPRA_GADO) AS QUANTIDADE,
       SUM(CASE WHEN E.SEXO = 'M' THEN I.QUANTIDADE END) AS "TOTAL BOI",
       SUM(CASE WHEN E.SEXO = 'F' THEN I.QUANTIDADE END) AS "TOTAL VACA",
       ROUND(SUM(CASE WHEN (SELECT PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:EMPRESA)) = '@'
                      THEN I.PESO_MEDIO / 15 ELSE I.PESO_MEDIO END * I.VALOR_ARROBA * I.QUANTIDADE), 2)
         AS "TOTAL REAIS"
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                             AND (:ID_ESPECIE_GADO = 0 OR NVL(I.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO)
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
)SQL") + QString::fromUtf8(kCondicoes) + QString::fromUtf8(kPrecoCompleto);
}

QString SqlFaturamentoTotalGeral()
{
    // The sums over the orders are the sums of the grouped values (an order
    // without items or settlements adds nothing).
    return QStringLiteral("WITH ") + Ordens(kPrecoCompleto) +
           QStringLiteral("\nSELECT /*3320*/ (SELECT SUM(VC.VALOR) FROM (%1) VC) AS VALOR_TOTAL_COMPRA,\n"
                          "       (SELECT SUM(VA.VALOR) FROM (%2) VA) AS VALOR_TOTAL_ACERTO")
               .arg(QString::fromUtf8(kValorCompra), QString::fromUtf8(kValorAcerto));
}

QString FiltroNotasProdutor()
{
    return QStringLiteral("AND EXISTS(SELECT * FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR "
                          "WHERE NOTA_FISCAL_PRODUTOR.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)");
}

QString FiltroAcertoComum() { return QStringLiteral("and a.situacao_acerto = 'C'"); }

} // namespace settlement
