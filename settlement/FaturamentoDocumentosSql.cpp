/*
 * Builds the SELECT texts behind the printed documents; nothing is run here, and callers bind the
 * named parameters themselves. Small helpers return fragments of SQL for a punctuated tax number,
 * a money text, the contract's lists and the company columns, and the three public functions
 * insert them into their statements through numbered markers. Some fragments are correlated
 * subqueries that name aliases of the statement around them: AC for the settlement, NE for the
 * note and IX for the currency index. A statement that takes such a fragment has to join those
 * tables under exactly these aliases, and renaming one means changing the fragments too.
 */
#include "settlement/FaturamentoDocumentosSql.h"

namespace settlement {

namespace {

// A CPF or CNPJ reduced to digits and punctuated (up to 11 digits as a CPF).
QString documento(const QString &coluna)
{
    // The column expression is repeated at each %1, so it should be a plain column reference.
    // Stripping comes first, which makes the length test count digits whether or not the stored
    // text is punctuated: 12345678901 and 123.456.789-01 both have 11 and come out as
    // 123.456.789-01. A null column makes the test null, which sends it to the ELSE branch.
    return QStringLiteral(
               "CASE WHEN LENGTH(REGEXP_REPLACE(%1, '[^0-9]', '', 'g')) <= 11\n"
               "     THEN SUBSTR(REGEXP_REPLACE(%1, '[^0-9]', '', 'g'), 1, 3) || '.' ||\n"
               "          SUBSTR(REGEXP_REPLACE(%1, '[^0-9]', '', 'g'), 4, 3) || '.' ||\n"
               "          SUBSTR(REGEXP_REPLACE(%1, '[^0-9]', '', 'g'), 7, 3) || '-' ||\n"
               "          SUBSTR(REGEXP_REPLACE(%1, '[^0-9]', '', 'g'), 10, 2)\n"
               "     ELSE ORVIK.FORMATA_CNPJ(%1) END")
        .arg(coluna);
}

// Heads of a note's species items, else of every note of its settlement.
const char *const kCabecas =
    "COALESCE(NULLIF((SELECT SUM(I.QUANTIDADE) FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I\n"
    "                  WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), 0),\n"
    "         (SELECT SUM(I.QUANTIDADE) FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I\n"
    "            JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL A2 ON A2.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "           WHERE A2.ID_ACERTO = AC.ID_ACERTO), 0)";

// A value with the currency symbol and group separators ("R$ 1.234,56").
QString moeda(const QString &valor, const QString &cifra)
{
    // TO_CHAR writes 1234.56 as 1,234.56, and TRANSLATE then exchanges comma and point character
    // by character in one pass, giving 1.234,56; two nested REPLACE calls would merge the two
    // signs. The final 0 of the integer part makes zero print as 0,00. A null symbol drops out
    // together with its space, while a null value makes the whole text null.
    return QStringLiteral("COALESCE(%2 || ' ', '') || TRANSLATE(TO_CHAR(%1, 'FM999,999,999,990.00'), ',.', '.,')")
        .arg(valor, cifra);
}

// Every note of the settlement ("10 emitida em: 05/01/2026, ...") and the
// payables of the note (due "05/JAN/2026 - R$ 1.234,56", joined by " / ").
QString contrato()
{
    // Both lists are scalar subqueries, so they add no rows to the statement around them, and each
    // is null when nothing matches. The first follows the settlement (AC) and covers all its
    // notes; the second follows the row's own note (NE). Payables due on the same day are ordered
    // by their key, which keeps the printed order stable. Their amounts all carry the symbol of
    // the outer row's index (IX).
    return QStringLiteral(
               "(SELECT STRING_AGG(N2.NOTA_ENTRADA || ' emitida em: ' || TO_CHAR(N2.DATA_EMISSAO, 'DD/MM/YYYY'), ', '\n"
               "                   ORDER BY N2.NOTA_ENTRADA)\n"
               "   FROM ORVIK_PEC.ACERTO_NOTA_FISCAL A2\n"
               "   JOIN ORVIK_MAT.NOTA_ENTRADA N2 ON N2.SEQUENCIAL_NOTA_ENTRADA = A2.SEQUENCIAL_NOTA_ENTRADA\n"
               "  WHERE A2.ID_ACERTO = AC.ID_ACERTO) AS NOTA_ENTRADA_CONTRATO,\n"
               "(SELECT STRING_AGG(TO_CHAR(T2.DATA_VENCIMENTO, 'DD') || '/' ||\n"
               "                   SUBSTR(ORVIK.MES_EXTENSO(T2.DATA_VENCIMENTO), 1, 3) || '/' ||\n"
               "                   TO_CHAR(T2.DATA_VENCIMENTO, 'YYYY') || ' - ' || %1, ' / '\n"
               "                   ORDER BY T2.DATA_VENCIMENTO, T2.SEQUENCIAL_TITULO_PAGAR)\n"
               "   FROM ORVIK_FIN.TITULO_PAGAR T2\n"
               "  WHERE T2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) AS VENCIMENTO_CONTRATO")
        .arg(moeda(QStringLiteral("T2.VALOR"), QStringLiteral("IX.CIFRA")));
}

// `prefixo` is the table alias the columns are read from, and `sufixo` is appended to the output
// names. A statement that also selects another party's ENDERECO or similar needs a suffix to keep
// the names apart.
QString empresa(const QString &prefixo, const QString &sufixo)
{
    // The output names don't match their content one to one: "Filial" holds street and number,
    // "Endereço" holds city and CEP, and FAX holds FONE. With the suffix _EMPRESA the same three
    // become FILIAL_EMPRESA, ENDERECO_EMPRESA and FONE_EMPRESA.
    return QStringLiteral("%1.RAZAO_SOCIAL AS RAZAO_SOCIAL%2, %1.UF AS UF%2,\n"
                          "TRIM(COALESCE(%1.ENDERECO, '') || ' ' || COALESCE(%1.NUMERO, '')) AS %3,\n"
                          "COALESCE(%1.CIDADE, '') || '-' || COALESCE(%1.CEP, '') AS %4,\n"
                          "%1.CIDADE AS CIDADE%2, COALESCE(%1.CIDADE, '') || ' - ' || COALESCE(%1.UF, '') AS CIDADE_UF%2,\n"
                          "%1.FONE AS %5, %1.CGC AS CGC%2, %1.INSCRICAO_ESTADUAL AS INSCRICAO_ESTADUAL%2")
        .arg(prefixo, sufixo, sufixo.isEmpty() ? QStringLiteral("\"Filial\"") : QStringLiteral("FILIAL") + sufixo,
             sufixo.isEmpty() ? QStringLiteral("\"Endereço\"") : QStringLiteral("ENDERECO") + sufixo,
             sufixo.isEmpty() ? QStringLiteral("FAX") : QStringLiteral("FONE") + sufixo);
}

} // namespace

QString SqlLinhasDocumentos()
{
    // The inner joins drop a line whose note is not linked to the settlement or whose payable is
    // absent, while the left joins keep a line that lacks supplier, property or city. CPF_CNPJ is
    // the raw number in Spanish, else the property's CNPJ if there is one, else the punctuated
    // number. The lateral CB works out the head count once for the three columns that use it; a
    // note whose items sum to 0 counts as having none and takes the settlement's total.
    return QStringLiteral(
               "SELECT /*PRG# 3423*/ FP.ID_ACERTO_FORMA_PAGAMENTO, FP.VALOR, FP.SEQUENCIAL_TITULO_PAGAR, FP.DATA,\n"
               "       ORVIK.DATA_EXTENSO(FP.DATA, CAST(:ESPANHOL AS integer) = 1) AS \"Vencimento\",\n"
               "       ORVIK.MES_EXTENSO(FP.DATA, CAST(:ESPANHOL AS integer) = 1) || ' de ' || TO_CHAR(FP.DATA, 'YYYY')\n"
               "         AS \"Mes Ano Vencimento\",\n"
               "       CAST(EXTRACT(DAY FROM FP.DATA) AS integer) AS \"Dia\",\n"
               "       EN.NOME, PR.INSCRICAO_PRODUTOR AS RG_INSCRICAO, CI.UF, CI.DESCRICAO AS CIDADE,\n"
               "       PR.DESCRICAO AS ENDERECO,\n"
               "       CASE WHEN CAST(:ESPANHOL AS integer) = 1 THEN EN.CPF_CNPJ\n"
               "            WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE\n"
               "            ELSE %1 END AS CPF_CNPJ,\n"
               "       NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA,\n"
               "       ORVIK.DATA_EXTENSO(TP.DATA_EMISSAO, CAST(:ESPANHOL AS integer) = 1) AS \"Emissão\",\n"
               "       NE.TOTAL_PRODUTOS AS \"VALOR NOTA ENTRADA\", NE.DATA_EMISSAO AS \"EMISSAO NOTA ENTRADA\",\n"
               "       CB.CABECAS,\n"
               "       TRIM(LOWER(REPLACE(REPLACE(ORVIK.EXTENSO(CB.CABECAS, 1), 'reais', ''), 'real', '')))\n"
               "         AS CABECAS_EXTENSO,\n"
               "       CB.CABECAS || ' (' ||\n"
               "         TRIM(LOWER(REPLACE(REPLACE(ORVIK.EXTENSO(CB.CABECAS, 1), 'reais', ''), 'real', ''))) || ') '\n"
               "         AS CABECAS_EXTENSO_NPR,\n"
               "       AC.VALOR_LIQUIDO,\n"
               "       ORVIK.EXTENSO_ESPANHOL(FP.VALOR, NE.CODIGO_INDICE) AS VALOR_TOTAL_EXTENSO,\n"
               "       IX.CIFRA AS SIFRAO, PA.OBSERVACAO_NPR,\n"
               "       %2\n"
               "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
               "  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = FP.ID_ACERTO\n"
               "  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL ANF\n"
               "    ON ANF.ID_ACERTO = FP.ID_ACERTO AND ANF.SEQUENCIAL_NOTA_ENTRADA = FP.SEQUENCIAL_NOTA_ENTRADA\n"
               "  JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA\n"
               "  JOIN ORVIK_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = FP.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN ORVIK_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE\n"
               "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL\n"
               "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
               "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
               "  LEFT JOIN ORVIK_FIN.INDICE IX ON IX.CODIGO_INDICE = NE.CODIGO_INDICE\n"
               "  LEFT JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
               "  CROSS JOIN LATERAL (SELECT %3 AS CABECAS) CB\n"
               " WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO = 'C'\n"
               " ORDER BY FP.ID_ACERTO_FORMA_PAGAMENTO DESC")
        .arg(documento(QStringLiteral("EN.CPF_CNPJ")), contrato(), QString::fromUtf8(kCabecas));
}

QString SqlEmpresaDocumentos()
{
    // MIN reduces several parent companies to one: if branch 7 is listed under companies 2 and 5,
    // company 2 is read. With no parent, MIN gives null and COALESCE falls back to :EMPRESA
    // itself.
    return QStringLiteral("SELECT /*PRG# 3423*/ E.CODIGO_EMPRESA, %1\n"
                          "  FROM ORVIK_FIS.EMPRESA E\n"
                          " WHERE E.CODIGO_EMPRESA = CASE WHEN CAST(:ESPANHOL AS integer) = 1\n"
                          "        THEN COALESCE((SELECT MIN(F.CODIGO_EMPRESA) FROM ORVIK_FIS.FILIAL F\n"
                          "                        WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA), :EMPRESA)\n"
                          "        ELSE :EMPRESA END")
        .arg(empresa(QStringLiteral("E"), QString()));
}

QString SqlContratoDocumentos()
{
    // The settlement is joined by its parameter alone, so the caller must pass a payable and a
    // settlement that belong together; an unknown settlement yields no row. The supplier is the
    // payable's own, else the note's. VALOR is this payable's amount, whereas VALOR_VENCIMENTOS
    // adds up all payables of its note: with payables of 1000 and 500, the first gives 1000 and
    // 1500. A payable without a note still gives a row, with that sum at 0 and the heads taken
    // from the whole settlement.
    return QStringLiteral(
               "SELECT /*PRG# 3423*/ %1,\n"
               "       TP.SEQUENCIAL_TITULO_PAGAR, ORVIK.DATA_EXTENSO(TP.DATA_EMISSAO) AS \"Emissão\",\n"
               "       ORVIK.DATA_EXTENSO(TP.DATA_VENCIMENTO) AS \"Vencimento\",\n"
               "       TO_CHAR(TP.DATA_VENCIMENTO, 'DD/MM/YYYY') AS DATA_VENCIMENTO,\n"
               "       CAST(EXTRACT(DAY FROM TP.DATA_VENCIMENTO) AS integer) AS DIA_VENCIMENTO,\n"
               "       ORVIK.MES_EXTENSO(TP.DATA_VENCIMENTO) AS MES_VENCIMENTO,\n"
               "       TO_CHAR(TP.DATA_VENCIMENTO, 'YYYY') AS ANO_VENCIMENTO,\n"
               "       TP.VALOR, ORVIK.EXTENSO(TP.VALOR, COALESCE(TP.CODIGO_INDICE, 1)) AS VALOR_EXTENSO,\n"
               "       FO.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR, %2 AS CPF_CNPJ,\n"
               "       PR.INSCRICAO_PRODUTOR AS RG_INSCRICAO,\n"
               "       TRIM(COALESCE(FO.ENDERECO, '') || ' ' || COALESCE(FO.NUMERO, '')) AS ENDERECO,\n"
               "       COALESCE(BA.DESCRICAO, 'NÃO INFORMADO') AS DESCRICAO_BANCO,\n"
               "       COALESCE(FO.CODIGO_AGENCIA, 'NÃO INFORMADO') AS CODIGO_AGENCIA,\n"
               "       COALESCE(FO.CONTA_CORRENTE_FORNECEDOR, 'NÃO INFORMADO') AS CONTA_CORRENTE_FORNECEDOR,\n"
               "       PA.OBSERVACAO_NPR, NE.NOTA_ENTRADA, CB.CABECAS,\n"
               "       TRIM(LOWER(REPLACE(REPLACE(ORVIK.EXTENSO(CB.CABECAS, 1), 'reais', ''), 'real', '')))\n"
               "         AS CABECAS_EXTENSO,\n"
               "       CB.CABECAS || ' (' ||\n"
               "         TRIM(LOWER(REPLACE(REPLACE(ORVIK.EXTENSO(CB.CABECAS, 1), 'reais', ''), 'real', ''))) || ') '\n"
               "         AS CABECAS_EXTENSO_NPR,\n"
               "       VV.VALOR_VENCIMENTOS, ORVIK.EXTENSO(VV.VALOR_VENCIMENTOS, 1) AS VALOR_CONTRATO_EXTENSO,\n"
               "       %3\n"
               "  FROM ORVIK_FIN.TITULO_PAGAR TP\n"
               "  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = :ID_ACERTO\n"
               "  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA\n"
               "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TP.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = COALESCE(TP.CODIGO_FORNECEDOR,\n"
               "                                                                     NE.CODIGO_FORNECEDOR)\n"
               "  LEFT JOIN ORVIK_FIN.BANCO BA ON BA.CODIGO_BANCO = FO.CODIGO_BANCO\n"
               "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL\n"
               "  LEFT JOIN ORVIK_FIN.INDICE IX ON IX.CODIGO_INDICE = COALESCE(TP.CODIGO_INDICE, 1)\n"
               "  LEFT JOIN ORVIK_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = TP.CODIGO_EMPRESA\n"
               "  CROSS JOIN LATERAL (SELECT %4 AS CABECAS) CB\n"
               "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(T3.VALOR), 0) AS VALOR_VENCIMENTOS\n"
               "                        FROM ORVIK_FIN.TITULO_PAGAR T3\n"
               "                       WHERE T3.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA) VV\n"
               " WHERE TP.SEQUENCIAL_TITULO_PAGAR = :TITULO")
        .arg(empresa(QStringLiteral("E"), QStringLiteral("_EMPRESA")), documento(QStringLiteral("FO.CGC")), contrato(),
             QString::fromUtf8(kCabecas));
}

} // namespace settlement
