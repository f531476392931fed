/*
 * Builds the SQL text behind the payment receipts of payable titles and the cheque request, and
 * decides two small rules: the receipt's "referente ao" wording and which receipt dates are
 * accepted. No function here runs a query or keeps state; the caller binds the parameters and
 * executes the text. SqlRecibo and SqlReciboLayoutA read the chosen titles from ORVIK.CLAUSULA_IN
 * under CHAVE 0, so those keys must be stored before either runs. SqlRecibo returns a
 * CODIGO_FORNECEDOR per row, the parameter that the payment queries use to reach the same party's
 * titles. The fragments in the anonymous namespace are pasted into several queries, so a change to
 * one alters each query that uses it.
 */
#include "payables/TituloPagarRecibo.h"

#include <QCoreApplication>

namespace payables {

namespace {

// Money as the receipts write it: thousands with ".", cents with ",".
QString valorTexto(const QString &expressao)
{
    // TRANSLATE maps both characters in a single pass, so the swap can't undo itself as two
    // chained replacements would: 1234.5 becomes "1,234.50" and then "1.234,50". The mask holds
    // eight integer digits, so an amount of 100 million or more prints as "#" signs. A null amount
    // gives null, which also blanks any text it is concatenated to with ||.
    return QStringLiteral("TRANSLATE(TO_CHAR(%1, 'FM99,999,990.00'), ',.', '.,')").arg(expressao);
}

// The day in words of a receipt: "12 de Março de 2025".
QString dataPorExtenso(const QString &data)
{
    // arg() replaces each of the three %1 marks, so the date expression is evaluated three times
    // inside the SQL. The array is counted from 1, which lets the month number index it directly:
    // month 3 picks "Março". The day carries no leading zero, and a null date makes the whole text
    // null.
    return QStringLiteral(
               "EXTRACT(DAY FROM %1) || ' de ' || (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho',\n"
               "  'Julho', 'Agosto', 'Setembro', 'Outubro', 'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM %1)]\n"
               "  || ' de ' || EXTRACT(YEAR FROM %1)")
        .arg(data);
}

// The selected titles of the party :CODIGO_FORNECEDOR.
const char *const kTitulosParte =
    "PKG_TITULO_PAGAR.TITULOS_RECIBO(:CODIGO_FORNECEDOR, CAST(NULL AS TIMESTAMP))";

// What counts as a payment of a receipt.
const char *const kTipoConta = "TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')";

// The five sources of what a party was paid: payments, invoice payments,
// reversed payments (their movement) and their reversals (the generated
// movement, taking back what the payment paid), and the abatements of the
// title-updating numeric occurrences. Columns DATA, TIPO, DOCUMENTO, VALOR.
QString fontesPagamento()
{
    // The first SELECT names the columns and the other branches match it by position, so a column
    // added to one must be added to all five. UNION ALL keeps equal rows, which two identical
    // payments on one day need in order to both count. A reversed payment of 500 enters as +500 on
    // its own date and as -500 on the reversal's date, netting to zero while both rows stay
    // visible. Occurrences hold their amount as text, and those that don't convert to a value are
    // left out.
    return QStringLiteral(
               "  SELECT P.DATA, TB.DESCRICAO TIPO,\n"
               "         '(' || COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(M.DOCUMENTO, '0') DOCUMENTO,\n"
               "         P.VALOR_LIQUIDO VALOR\n"
               "    FROM %1 T JOIN ORVIK_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "    LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "  UNION ALL\n"
               "  SELECT F.DATA, TB.DESCRICAO, '(' || COALESCE(EF.CODIGO_ESPECIE, '') || ') ' || COALESCE(FT.NUMERO_TITULO, ''),\n"
               "         F.VALOR_LIQUIDO\n"
               "    FROM %1 T JOIN ORVIK_FIN.PAGAMENTO_FATURA F ON F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    LEFT JOIN ORVIK_FIN.TITULO_PAGAR FT ON FT.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_FATURA\n"
               "    LEFT JOIN ORVIK_FIN.ESPECIE_TITULO EF ON EF.SEQUENCIAL_ESPECIE_TITULO = FT.SEQUENCIAL_ESPECIE_TITULO\n"
               "    LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
               "  UNION ALL\n"
               "  SELECT E.DATA, TB.DESCRICAO,\n"
               "         '(' || COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(M.DOCUMENTO, '0'), E.VALOR_LIQUIDO\n"
               "    FROM %1 T JOIN ORVIK_FIN.ESTORNO_PAGAMENTO_TITULO E ON E.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    JOIN ORVIK_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
               "    LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_ESTORNADO\n"
               "    LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = E.CODIGO_TIPO_BAIXA\n"
               "  UNION ALL\n"
               "  SELECT EP.DATA, TB.DESCRICAO,\n"
               "         '(' || COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(M.DOCUMENTO, '0'), -E.VALOR_LIQUIDO\n"
               "    FROM %1 T JOIN ORVIK_FIN.ESTORNO_PAGAMENTO_TITULO E ON E.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    JOIN ORVIK_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
               "    LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_GERADO\n"
               "    LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = E.CODIGO_TIPO_BAIXA\n"
               "  UNION ALL\n"
               "  SELECT CAST(H.DATA AS DATE), O.DESCRICAO, '(OCOR.)',\n"
               "         ORVIK.TEXTO_PARA_VALOR(H.COMPLEMENTO)\n"
               "    FROM %1 T JOIN ORVIK_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    JOIN ORVIK_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
               "   WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1\n"
               "     AND O.CAMPO_MODIFICACAO = 'A' AND ORVIK.TEXTO_PARA_VALOR(H.COMPLEMENTO) IS NOT NULL\n")
        .arg(QLatin1String(kTitulosParte));
}

// The party's columns of a title row T (customer C or supplier F).
const char *const kParte =
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END TIPO_PESSOA,\n"
    "       COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN TRIM(COALESCE(C.ENDERECO, '') || ' ' || COALESCE(C.NUMERO, ''))\n"
    "            ELSE TRIM(COALESCE(F.ENDERECO, '') || ' ' || COALESCE(F.NUMERO, '')) END ENDERECO,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.UF ELSE F.UF END UF,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CIDADE ELSE F.CIDADE END CIDADE,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END CGC_PARTE,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.FONE ELSE F.FONE END FONE,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END BANCO,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CODIGO_AGENCIA IS NOT NULL\n"
    "            THEN F.CODIGO_AGENCIA || '-' || COALESCE(F.DIGITO_AGENCIA, '') END AGENCIA,\n"
    "       CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CONTA_CORRENTE_FORNECEDOR IS NOT NULL\n"
    "            THEN F.CONTA_CORRENTE_FORNECEDOR || '-' || COALESCE(F.DIGITO_CONTA_CORRENTE, '') END CONTA,\n";

// Charges and discounts of a title T on today, as the receipts count them.
const char *const kEncargos =
    "       CASE WHEN CURRENT_DATE > T.DATA_VENCIMENTO_ORIGINAL THEN COALESCE(T.MULTA, 0) ELSE 0 END MULTA_ATRASO,\n"
    "       CASE WHEN CURRENT_DATE > T.DATA_VENCIMENTO_ORIGINAL\n"
    "            THEN (CURRENT_DATE - T.DATA_VENCIMENTO_ORIGINAL) * COALESCE(T.MORA_DIARIA, 0) ELSE 0 END JUROS_ATRASO,\n"
    "       COALESCE(T.VALOR_JUROS, 0) VALOR_JUROS,\n"
    "       CASE WHEN T.VALOR = ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0\n"
    "            ELSE (COALESCE(T.DATA_BAIXA, CURRENT_DATE) - T.DATA_VENCIMENTO) * COALESCE(T.DESCONTO, 0) END DESCONTO,\n"
    "       COALESCE(T.ABATIMENTO, 0) ABATIMENTO,\n"
    "       CASE WHEN T.DATA_VENCIMENTO_ORIGINAL > CURRENT_DATE\n"
    "            THEN COALESCE(T.DESCONTO_DIARIO, 0) * (T.DATA_VENCIMENTO_ORIGINAL - CURRENT_DATE) ELSE 0 END\n"
    "         DESCONTO_DIARIO,\n"
    "       ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,\n";

} // namespace

// Company header for a receipt, by :CODIGO_EMPRESA. With `formatado` the same row also carries the
// tax number and state registration already punctuated; the raw CGC and INSCRICAO_ESTADUAL columns
// stay in both forms, so a reader of the plain form can use the other one too.
QString SqlEmpresaRecibo(bool formatado)
{
    // The %1 sits right after the last column, so the optional text brings its own leading comma
    // and an empty string leaves a valid select list. A company without TIPO_PESSOA is formatted
    // as 'J'. The quoted aliases "Filial" (street and number) and "Endereço" (city and CEP) keep
    // their case and accent, so they must be read back spelled exactly so.
    return QStringLiteral(
               "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,\n"
               "       TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) \"Filial\",\n"
               "       COALESCE(E.CIDADE, '') || '-' || COALESCE(E.CEP, '') \"Endereço\", E.CIDADE,\n"
               "       COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '') CIDADE_UF, E.FONE FAX, E.CGC,\n"
               "       E.INSCRICAO_ESTADUAL%1\n"
               "  FROM ORVIK_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        .arg(formatado ? QStringLiteral(
                             ",\n       CASE WHEN COALESCE(E.TIPO_PESSOA, 'J') = 'J' THEN ORVIK.FORMATA_CNPJ(E.CGC)\n"
                             "            ELSE ORVIK.FORMATA_CPF(E.CGC) END CGC_FORMATADO,\n"
                             "       ORVIK.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, COALESCE(E.TIPO_PESSOA, 'J'), E.UF)\n"
                             "         INSCRICAO_ESTADUAL_FORMATADO")
                       : QString());
}

// One row per party, company and settlement state: a party with settled and open titles gets two
// rows, told apart by BAIXA_LIQUIDADA. :SO_DATA 0 takes the stored titles whatever their payments;
// any other value keeps only those with a PAGAMENTO_TITULO row on :DATA, so a null :DATA then
// matches nothing. A payment found only in PAGAMENTO_FATURA doesn't satisfy that filter. A null
// :DATA dates the receipt today.
QString SqlRecibo()
{
    // The same list serves as the start of the SELECT and as the GROUP BY. Keeping it in one
    // string keeps the two equal, since the database refuses a selected column that is neither
    // grouped nor aggregated. A column added here can also split a party into more rows.
    const QString grupo = QStringLiteral(
        "X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL, X.ENDERECO, X.UF, X.CIDADE, X.CGC_PARTE, X.FONE,\n"
        "          X.BANCO, X.AGENCIA, X.CONTA, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.ATUAL_EMISSAO,\n"
        "          X.BAIXA_LIQUIDADA");
    // The inner query computes the amounts per title and the outer one adds them up. With MULTA 5,
    // MORA_DIARIA 0.50, VALOR_JUROS 2 and ten days past the original due date, ACRESCIMOS is 5 + 5
    // + 2 = 12; the days run to today, not to :DATA. SUM(SUM()) OVER totals the groups of a party:
    // settled 300 and open 200 give VALOR_TOTAL 300 and 200, but VALOR_TITULO 500 on both rows.
    // kEncargos and kParte end in a comma, so another column must follow them.
    return QStringLiteral("SELECT /*PRG #4043*/ ") + grupo +
           QStringLiteral(
               ",\n"
               "       SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO,\n"
               "       CASE WHEN X.TIPO_PESSOA = 'J' THEN ORVIK.FORMATA_CNPJ(X.CGC_PARTE)\n"
               "            ELSE ORVIK.FORMATA_CPF(X.CGC_PARTE) END CGC,\n"
               "       SUM(X.MULTA_ATRASO + X.JUROS_ATRASO + X.VALOR_JUROS) ACRESCIMOS,\n"
               "       SUM(X.DESCONTO + X.ABATIMENTO + X.DESCONTO_DIARIO) DESCONTOS,\n"
               "       PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP)) NUMERO_TITULO,\n"
               "       TRIM(PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP))) EMISSAO,\n"
               "       PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP)) VENCIMENTO,\n"
               "       TRIM(PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP)))\n"
               "         OBSERVACAO,\n"
               "       SUM(X.VALOR) VALOR_TOTAL,\n"
               "       SUM(SUM(X.VALOR)) OVER (PARTITION BY X.CODIGO_FORNECEDOR) VALOR_TITULO\n"
               "  FROM (\n"
               "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR,\n") +
           QLatin1String(kEncargos) + QLatin1String(kParte) +
           QStringLiteral(
               "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,\n"
               "       CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END BAIXA_LIQUIDADA,\n       ") +
           dataPorExtenso(QStringLiteral("COALESCE(CAST(:DATA AS DATE), CURRENT_DATE)")) +
           QStringLiteral(
               " ATUAL_EMISSAO\n"
               "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
               "  JOIN ORVIK.EMPRESAS_PERMITIDAS EP ON EP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
               "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
               " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)\n"
               "   AND (CAST(:SO_DATA AS INTEGER) = 0\n"
               "        OR EXISTS (SELECT 1 FROM ORVIK_FIN.PAGAMENTO_TITULO P\n"
               "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "                      AND P.DATA = CAST(:DATA AS DATE)))\n"
               "  ) X\n"
               " GROUP BY ") +
           grupo + QStringLiteral("\n ORDER BY X.RAZAO_SOCIAL, X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA");
}

// Net amount paid to the party :CODIGO_FORNECEDOR over the titles chosen for the receipt. It adds
// the very rows that SqlFormaPagamentoRecibo lists, so the printed lines and this total agree.
QString SqlPagamentoRecibo()
{
    // An aggregate without GROUP BY returns one row even when there is nothing to add; COALESCE
    // turns its null sum into 0, so the caller finds a number for a party without payments.
    return QStringLiteral("SELECT /*PRG #4043*/ COALESCE(SUM(X.VALOR), 0) VALOR_PAGO FROM (\n") + fontesPagamento() +
           QStringLiteral(") X");
}

// The payment lines of the receipt, one per source row and already labelled as text. There is no
// date filter: the party's whole payment history on the chosen titles appears, with reversals as
// negative amounts.
QString SqlFormaPagamentoRecibo()
{
    // RPAD both fills and cuts, so a type longer than 30 characters or a document longer than 35
    // is shortened to keep the columns aligned. The sort must stay qualified as X.DATA: a bare
    // DATA would mean the output text "Data: DD/MM/YYYY", which puts 05/02/2025 ahead of
    // 10/01/2025.
    return QStringLiteral("SELECT /*PRG #4043*/ 'Tipo: ' || RPAD(COALESCE(X.TIPO, ''), 30) TIPO,\n"
                          "       'Documento: ' || RPAD(COALESCE(X.DOCUMENTO, ''), 35) DOCUMENTO,\n"
                          "       'Data: ' || TO_CHAR(X.DATA, 'DD/MM/YYYY') DATA,\n"
                          "       'Valor : ' || ") +
           valorTexto(QStringLiteral("X.VALOR")) + QStringLiteral(" VALOR\n  FROM (\n") + fontesPagamento() +
           QStringLiteral(") X\n ORDER BY X.DATA");
}

// The payments made on :DATA to the party :CODIGO_FORNECEDOR, each with a ready sentence for the
// receipt. Only payment types that pass kTipoConta appear, taken from direct and invoice payments;
// reversals and occurrences are not part of it. QTD_BAIXAS, DATA_BAIXA and DATA_PAGAMENTO are the
// three values TextoReferente decides on.
QString SqlHistoricoPagamentoRecibo()
{
    // A title with more than one payment that day names each amount.
    const QString valorPagamento = QStringLiteral(" || ' no valor de ' || COALESCE(I.CIFRA, '') || ") +
                                   valorTexto(QStringLiteral("P.VALOR_LIQUIDO"));
    // Both arms of the type CASE append this piece, and it starts with || because it always
    // continues an expression. The COALESCEs matter: a payment without a bank movement finds no
    // bank, and one null here would turn the whole description null.
    const QString banco = QStringLiteral(" || ' do Banco ' || COALESCE(CAST(B.CODIGO_BANCO AS VARCHAR), '') || ' - ' "
                                         "|| COALESCE(B.DESCRICAO, '')");
    // A direct payment reads like "Cheque Nº 123 do Banco 1 - Nome", plus " no valor de
    // R$1.500,00" if its title has another payment that day; the empty literal after THEN gives
    // the appended || its left operand. Invoice payments name their amount in each case.
    // QTD_BAIXAS counts the title's payments of any date in both tables; its subqueries declare
    // their own TB, so kTipoConta tests the counted payment and not the outer one. SUM OVER ()
    // repeats the grand total on each row.
    return QStringLiteral(
               "SELECT /*PRG #4043*/ Y.*, SUM(Y.VALOR) OVER () TOTAL_VALOR_LIQUIDO FROM (\n"
               "  SELECT P.DATA DATA_PAGAMENTO, T.DATA_BAIXA, P.VALOR_LIQUIDO VALOR, T.SEQUENCIAL_TITULO_PAGAR,\n"
               "         'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO, P.OBSERVACAO, P.DATA_CRIACAO,\n"
               "         CASE WHEN P.CODIGO_TIPO_BAIXA = 29 THEN TB.DESCRICAO") +
           banco +
           QStringLiteral("\n              ELSE TB.DESCRICAO || ' Nº ' || COALESCE(M.DOCUMENTO, '')") + banco +
           QStringLiteral(" END\n"
                          "         || CASE WHEN (SELECT COUNT(*) FROM ORVIK_FIN.PAGAMENTO_TITULO P2\n"
                          "                        WHERE P2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                          "                          AND P2.DATA = P.DATA) > 1\n"
                          "                 THEN ''") +
           valorPagamento +
           QStringLiteral(
               " ELSE '' END DESCRICAO,\n"
               "         (SELECT COUNT(*) FROM ORVIK_FIN.PAGAMENTO_TITULO P3\n"
               "            JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P3.CODIGO_TIPO_BAIXA\n"
               "           WHERE P3.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") +
           QLatin1String(kTipoConta) +
           QStringLiteral(
               ")\n"
               "       + (SELECT COUNT(*) FROM ORVIK_FIN.PAGAMENTO_FATURA P4\n"
               "            JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P4.CODIGO_TIPO_BAIXA\n"
               "           WHERE P4.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") +
           QLatin1String(kTipoConta) +
           QStringLiteral(
               ") QTD_BAIXAS\n"
               "    FROM ") +
           QLatin1String(kTitulosParte) +
           QStringLiteral(
               " T\n"
               "    JOIN ORVIK_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "    LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "    LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
               "    LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO\n"
               "    LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(P.MOEDA_PAGAMENTO,\n"
               "              (SELECT MAX(MOEDA_NACIONAL) FROM ORVIK.CONFIG_ORVIK))\n"
               "   WHERE P.DATA = CAST(:DATA AS DATE) AND ") +
           QLatin1String(kTipoConta) +
           QStringLiteral(
               "\n  UNION ALL\n"
               "  SELECT F.DATA, T.DATA_BAIXA, F.VALOR_LIQUIDO, T.SEQUENCIAL_TITULO_PAGAR,\n"
               "         'Título No. ' || T.NUMERO_TITULO || ': ', F.OBSERVACAO, F.DATA_CRIACAO,\n"
               "         CASE WHEN F.CODIGO_TIPO_BAIXA = 29 THEN TB.DESCRICAO || ' do Banco 0 - '\n"
               "              ELSE TB.DESCRICAO || ' Nº ' || T.NUMERO_TITULO || ' do Banco 0 - ' END\n"
               "         || ' no valor de ' || COALESCE(I.CIFRA, '') || ") +
           valorTexto(QStringLiteral("F.VALOR_LIQUIDO")) +
           QStringLiteral(
               ",\n"
               "         (SELECT COUNT(*) FROM ORVIK_FIN.PAGAMENTO_TITULO P3\n"
               "            JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P3.CODIGO_TIPO_BAIXA\n"
               "           WHERE P3.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") +
           QLatin1String(kTipoConta) +
           QStringLiteral(
               ")\n"
               "       + (SELECT COUNT(*) FROM ORVIK_FIN.PAGAMENTO_FATURA P4\n"
               "            JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P4.CODIGO_TIPO_BAIXA\n"
               "           WHERE P4.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") +
           QLatin1String(kTipoConta) +
           QStringLiteral(
               ")\n"
               "    FROM ") +
           QLatin1String(kTitulosParte) +
           QStringLiteral(
               " T\n"
               "    JOIN ORVIK_FIN.PAGAMENTO_FATURA F ON F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "    JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
               "    LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(T.CODIGO_INDICE,\n"
               "              (SELECT MAX(MOEDA_NACIONAL) FROM ORVIK.CONFIG_ORVIK))\n"
               "   WHERE F.DATA = CAST(:DATA AS DATE) AND ") +
           QLatin1String(kTipoConta) + QStringLiteral("\n) Y\n ORDER BY Y.NUMERO_TITULO, Y.DATA_CRIACAO");
}

// The stored titles one row each, with no grouping by party and no parameter to bind. Party and
// company data come resolved from V_TITULO_PAGAR, so the customer or supplier choice made by
// kParte isn't repeated here, and the date in words is the title's due date.
QString SqlReciboLayoutA()
{
    // The outer SELECT exists because ACRESCIMOS and DESCONTOS add up aliases, which can't be used
    // at the level that defines them. MULTA_ATRASO differs from the one in kEncargos: here MULTA
    // is multiplied by the days from due date to settlement, or to today while open, so MULTA 2
    // settled five days late gives 10, where kEncargos counts a flat 2. Putting kEncargos in place
    // of these columns would change the amounts.
    return QStringLiteral(
               "SELECT /*PRG #4043*/ X.*, X.MULTA_ATRASO + X.JUROS_ATRASO + X.VALOR_JUROS ACRESCIMOS,\n"
               "       X.DESCONTO + X.ABATIMENTO + X.DESCONTO_DIARIO DESCONTOS FROM (\n"
               "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.NUMERO_TITULO, T.DATA_VENCIMENTO,\n"
               "       CASE WHEN CURRENT_DATE > T.DATA_VENCIMENTO_ORIGINAL\n"
               "            THEN (CURRENT_DATE - T.DATA_VENCIMENTO_ORIGINAL) * COALESCE(T.MORA_DIARIA, 0) ELSE 0 END\n"
               "         JUROS_ATRASO,\n"
               "       COALESCE(T.VALOR_JUROS, 0) VALOR_JUROS,\n"
               "       CASE WHEN T.VALOR = ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0\n"
               "            ELSE (COALESCE(T.DATA_BAIXA, CURRENT_DATE) - T.DATA_VENCIMENTO) * COALESCE(T.MULTA, 0) END\n"
               "         MULTA_ATRASO,\n"
               "       CASE WHEN T.VALOR = ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0\n"
               "            ELSE (COALESCE(T.DATA_BAIXA, CURRENT_DATE) - T.DATA_VENCIMENTO) * COALESCE(T.DESCONTO, 0) END\n"
               "         DESCONTO,\n"
               "       COALESCE(T.ABATIMENTO, 0) ABATIMENTO,\n"
               "       CASE WHEN T.DATA_VENCIMENTO_ORIGINAL > CURRENT_DATE\n"
               "            THEN COALESCE(T.DESCONTO_DIARIO, 0) * (T.DATA_VENCIMENTO_ORIGINAL - CURRENT_DATE) ELSE 0 END\n"
               "         DESCONTO_DIARIO,\n"
               "       ORVIK_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,\n"
               "       T.TIPO_PESSOA_PARTE TIPO_PESSOA, T.PARTE CODIGO_FORNECEDOR, T.NOME_PARTE RAZAO_SOCIAL,\n"
               "       T.ENDERECO_PARTE ENDERECO, T.CIDADE_PARTE CIDADE, T.UF_PARTE UF, T.FONE_PARTE FONE,\n"
               "       T.BANCO_PARTE BANCO, T.AGENCIA_PARTE AGENCIA, T.CONTA_PARTE CONTA,\n"
               "       UPPER(COALESCE(T.CIDADE_EMPRESA, '')) || ', ' || ") +
           dataPorExtenso(QStringLiteral("T.DATA_VENCIMENTO")) +
           QStringLiteral(
               " DATA_VENCIMENTO_DESC,\n"
               "       'Recebemos de ' || UPPER(COALESCE(T.RAZAO_SOCIAL_EMPRESA, '')) RECEBEMOS_DE,\n"
               "       CASE WHEN T.TIPO_PESSOA_PARTE = 'J' THEN ORVIK.FORMATA_CNPJ(T.CGC_PARTE)\n"
               "            ELSE ORVIK.FORMATA_CPF(T.CGC_PARTE) END CGC\n"
               "  FROM ORVIK_FIN.V_TITULO_PAGAR T\n"
               " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)\n"
               ") X ORDER BY X.NUMERO_TITULO, X.SEQUENCIAL_TITULO_PAGAR");
}

// Date of the latest payment of the title :TITULO, whether paid directly or through an invoice.
QString SqlUltimoPagamento()
{
    // Each inner MAX yields a row even for an empty table, null in that case, and the outer MAX
    // skips nulls. The result is therefore one row, null only when neither table has a dated
    // payment. :TITULO appears twice and must carry the same key in both places.
    return QStringLiteral("SELECT /*PRG #4043*/ MAX(D) FROM (\n"
                          "  SELECT MAX(DATA) D FROM ORVIK_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO\n"
                          "  UNION ALL\n"
                          "  SELECT MAX(DATA) FROM ORVIK_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO) X");
}

// Picks the receipt's wording from the title's payment count, its settlement date and the day of
// the payment. Settled on the payment day with one payment reads "total", with three reads
// "final"; any other payment is "parcial", including an earlier instalment of a title settled
// later. The first argument of translate() is the lookup context, so changing it or the Portuguese
// text loses an existing translation.
QString TextoReferente(int qtdBaixas, const QDate &dataBaixa, const QDate &dataPagamento)
{
    // With no counted payment there is nothing to refer to, so the text is empty rather than
    // "parcial".
    if (qtdBaixas <= 0)
        return {};
    // An open title has no settlement date: its payment is partial.
    const bool liquidouNoDia = dataBaixa.isValid() && dataBaixa == dataPagamento;
    // The isValid() test can't be dropped: two null QDate values compare equal, so an open title
    // with a missing payment date would pass as settled. Paid on the 10th and settled on the 20th,
    // the receipt of the 10th says "parcial" and only that of the 20th goes on to the choice
    // below.
    if (!liquidouNoDia)
        return QCoreApplication::translate("TF_Titulo_Pagar_DataPagamento", "referente ao pagamento parcial do(s):");
    // The count covers the title's whole life and not just this day, so 1 means a single payment
    // settled everything, while a higher count means this day closed a series.
    return qtdBaixas == 1
               ? QCoreApplication::translate("TF_Titulo_Pagar_DataPagamento", "referente ao pagamento total do(s):")
               : QCoreApplication::translate("TF_Titulo_Pagar_DataPagamento", "referente ao pagamento final do(s):");
}

// Accepts a receipt date within a plausible window. `hoje` comes from the caller, so the result
// depends on the arguments alone and not on the clock.
bool DataReciboValida(const QDate &data, const QDate &hoje)
{
    // Both ends are included. With `hoje` at 12/03/2025 the last accepted day is 10/03/2035, as
    // 3650 days ignore the leap days in between. A null `hoje` stays null after addDays and sorts
    // before any valid date, so every date is then refused.
    return data.isValid() && data >= QDate(1970, 1, 1) && data <= hoje.addDays(3650);
}

// Titles for a cheque request, with late interest and discount worked out per title and ordered by
// party and due date. The keys come in the :CHAVES parameter and not from ORVIK.CLAUSULA_IN, so
// this query doesn't depend on keys stored beforehand.
QString SqlSolicitacaoCheque()
{
    // GREATEST holds the days late at zero, so a title not yet due gets no negative interest:
    // MORA_DIARIA 1.50 gives 6.00 four days late and 0 before the due date. DESCONTO acts as a
    // percentage here, 5 on a value of 2000 giving 100, while kEncargos multiplies it by days.
    // :CHAVES is one array value such as {10,11}; an empty array returns no rows.
    return QStringLiteral(
        "SELECT /*PRG #4043*/ V.*, COALESCE(V.MORA_DIARIA, 0) * GREATEST(CURRENT_DATE - V.DATA_VENCIMENTO, 0)\n"
        "         VALOR_MORA,\n"
        "       V.VALOR * COALESCE(V.DESCONTO, 0) / 100 VALOR_DESCONTO\n"
        "  FROM ORVIK_FIN.V_TITULO_PAGAR V\n"
        " WHERE V.SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:CHAVES AS NUMERIC[]))\n"
        " ORDER BY V.NOME_PARTE, V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_PAGAR");
}

} // namespace payables
