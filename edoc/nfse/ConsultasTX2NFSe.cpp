/*
 * Assembles the SQL of the service note's TX2 text from macros that expand to string literals,
 * which the preprocessor joins with the text around them. The titles text comes first in use: both
 * RPS queries take it as their :DADOS_IMPRESSAO parameter. Those two queries share joins,
 * grouping, tax sums and the issuer's registration, and their city filters exclude each other, so
 * a note gets its row from at most one of them. Titles and Cavroli items are read by separate
 * queries with one row per record. The macros are undefined at the end and stay private to this
 * source.
 */
#include "edoc/nfse/ConsultasTX2NFSe.h"

namespace orvik::edoc::tx2nfse {

// The receivable titles of the note's outgoing note and their customer.
#define ORVIK_NFSE_TITULOS                                                                                   \
    "FROM ORVIK_NFE.NOTA_FISCAL NF\n"                                                                        \
    "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"                                 \
    "JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n" \
    "JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"

// Folds all titles of the note into one text of '|'-separated name=value pairs. A single title
// shows its due date, more than one shows 'Parcelado': two titles of 500 give
// ValorTotalLiquido=1000,00 and DataVencimentoFatura=Parcelado. The 0 before the decimal point in
// the format keeps the leading zero, so 0.5 becomes 0,50. An aggregate without GROUP BY returns a
// row even when nothing matches; the HAVING removes it, so a note without titles gives no row.
const char *const kQ_DadosImpressaoNFSe =
    "SELECT 'NumeroFatura=' || MAX(T.NUMERO_TITULO) ||\n"
    "  '|ValorTotalLiquido=' || REPLACE(TO_CHAR(SUM(T.VALOR), 'FM999999999990.00'), '.', ',') ||\n"
    "  '|DataVencimentoFatura=' ||\n"
    "    CASE WHEN COUNT(*) = 1 THEN TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY') ELSE 'Parcelado' END ||\n"
    "  '|PrestacaoServ=xxxxx' ||\n"
    "  '|ValorExtenso=' || TRIM(ORVIK.EXTENSO(SUM(T.VALOR))) ||\n"
    "  '|EndCobranca=' || NVL(MAX(NVL(CL.ENDERECO_COBRANCA, CL.ENDERECO)), '') DADOSIMPRESSAO\n" ORVIK_NFSE_TITULOS
    "LEFT JOIN ORVIK_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "HAVING COUNT(*) > 0";

// The note with its company (town by the company's postal code), recipient
// entity, environment and service items, grouped by note.
#define ORVIK_NFSE_FONTES                                                                              \
    "FROM ORVIK_NFE.NOTA_FISCAL NF\n"                                                                  \
    "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"            \
    "JOIN ORVIK_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"       \
    "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"                               \
    "LEFT JOIN ORVIK_FIN.CEP CE ON ORVIK.SO_NUMERO(CE.CEP) = ORVIK.SO_NUMERO(E.CEP)\n"                 \
    "LEFT JOIN ORVIK_FIN.CIDADE C ON C.ID_CIDADE = CE.CODIGO_CIDADE\n"                                 \
    "LEFT JOIN ORVIK_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = NVL(NF.ID_ENTIDADE_DEST, NF.ID_ENTIDADE)\n" \
    "LEFT JOIN ORVIK_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"                       \
    "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"

// Serves both RPS queries, so it lists the plain columns of either one, for instance
// EMAIL_FINANCEIRO and TIPO_DEST, which only the Cavroli layout selects. A new column outside an
// aggregate must be added here as well, or the database rejects the query. The grouping turns a
// note with several service items into one RPS row.
#define ORVIK_NFSE_AGRUPAMENTO                                                                                   \
    "GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, C.CODIGO_MUNICIPIO_IBGE,\n"     \
    "  NF.NOME_DEST, NF.RAZAO_SOCIAL, NF.LOGRADOURO_DEST, NF.NUMERO_DEST, NF.MUNICIPIO_DEST,\n"                  \
    "  NF.CODIGO_MUNICIPIO_DEST, NF.UF_DEST, NF.PAIS_DEST, NF.TELEFONE_DEST, NF.CEP_DEST, NF.BAIRRO_DEST,\n"     \
    "  NF.CNPJ_CPF_DEST, NF.INSCRICAO_ESTADUAL_DEST, NF.TIPO_DEST, V.IDENTIFICACAO_AMBIENTE_NFE,\n"              \
    "  E.INSCRICAO_MUNICIPAL, E.RAZAO_SOCIAL, E.EMAIL_FINANCEIRO, NS.CODIGO_ATIVIDADE_SERVICO,\n"                \
    "  ENT.INSCRICAO_MUNICIPAL, NS.OBSERVACOES_CORPO"

// Withheld taxes: each item's amount rounded to the cent, then summed.
#define ORVIK_NFSE_RETENCOES(PIS, COFINS, CSLL, IR, INSS)                                        \
    "  SUM(ROUND(NVL(I.BASE_CALCULO_PIS, 0) * NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0) / 100, 2)) " PIS ",\n"       \
    "  SUM(ROUND(NVL(I.BASE_CALCULO_COFINS, 0) * NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0) / 100, 2)) " COFINS ",\n" \
    "  SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(I.CSLL, 0) / 100, 2)) " CSLL ",\n"                  \
    "  SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(I.IRRF, 0) / 100, 2)) " IR ",\n"                    \
    "  SUM(ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(I.INSS, 0) / 100, 2)) " INSS ",\n"

// The company's own registration is used only when the environment is set and differs from 2. A
// missing parameter row or a null environment counts as 2 and gives '555555'. The text ends
// without an alias, because the two layouts name this field differently and add their own right
// after the macro.
#define ORVIK_NFSE_INSCRICAO_EMISSOR                                                                   \
    "  CASE WHEN NVL(V.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN '555555'\n"                            \
    "       ELSE NULLIF(TRIM(E.INSCRICAO_MUNICIPAL), '') END "

// The withheld taxes are rounded item by item before they are added: two items with a PIS base of
// 10.30 at 0.65 % give 0.07 + 0.07 = 0.14, while rounding the sum would give 0.13. PIS and COFINS
// use their own bases, the other three the item's total. NVL in the city filter keeps a company
// without a city in this layout; a bare <> against null is not true and would lose the row.
const char *const kQ_TagsNFSe =
    "SELECT NULLIF(TRIM(NF.NUMERO_DOCUMENTO), '') NumeroRps, NULLIF(TRIM(NF.SERIE), '') SerieRps,\n"
    "  NF.DATA_EMISSAO DataEmissao, 6 TipoTributacao, C.CODIGO_MUNICIPIO_IBGE CodigoCidadePrestacao,\n"
    "  NULLIF(TRIM(NVL(NF.NOME_DEST, NF.RAZAO_SOCIAL)), '') RazaoSocialTomador,\n"
    "  NULLIF(TRIM(NF.LOGRADOURO_DEST), '') EnderecoTomador, NULLIF(TRIM(NF.NUMERO_DEST), '') NumeroTomador,\n"
    "  NULLIF(TRIM(NF.MUNICIPIO_DEST), '') DescricaoCidadeTomador, NF.CODIGO_MUNICIPIO_DEST CodigoCidadeTomador,\n"
    "  NULLIF(TRIM(NF.UF_DEST), '') UfTomador, NULLIF(TRIM(NF.PAIS_DEST), '') PaisTomador,\n"
    "  NULLIF(TRIM(NF.TELEFONE_DEST), '') TelefoneTomador, NULLIF(TRIM(NF.CEP_DEST), '') CepTomador,\n"
    "  NULLIF(TRIM(NF.BAIRRO_DEST), '') BairroTomador, NULLIF(TRIM(NF.CNPJ_CPF_DEST), '') CpfCnpjTomador,\n"
    "  NULLIF(TRIM(NF.INSCRICAO_ESTADUAL_DEST), '') InscricaoEstadualTomador,\n" ORVIK_NFSE_INSCRICAO_EMISSOR
    "InscricaoMunicipalPrestador,\n"
    "  E.RAZAO_SOCIAL razaoSocialPrestador, NS.CODIGO_ATIVIDADE_SERVICO CodigoTributacaoMunicipio,\n"
    "  NULLIF(TRIM(ENT.INSCRICAO_MUNICIPAL), '') InscricaoMunicipalTomador,\n" ORVIK_NFSE_RETENCOES(
        "ValorPis", "ValorCofins", "ValorCsll", "ValorIr", "ValorInss")
    "  SUM(I.QUANTIDADE) QuantidadeServicos, NULLIF(TRIM(MAX(I.DESCRICAO)), '') DiscriminacaoServico,\n"
    "  MAX(I.VALOR_UNITARIO) ValorUnitarioServico, MAX(I.ISS) AliquotaISS, 2 IssRetido,\n"
    "  NF.ID_NOTA_FISCAL idIntegracao,\n"
    "  CAST(:DADOS_IMPRESSAO AS VARCHAR) || '|Observacao=' || NVL(NS.OBSERVACOES_CORPO, '') dadosimpressao,\n"
    "  NF.ID_NOTA_FISCAL\n" ORVIK_NFSE_FONTES "  AND NVL(UPPER(TRIM(E.CIDADE)), ' ') <> 'CAVROLI'\n" ORVIK_NFSE_AGRUPAMENTO;

// Draws on the same joins and grouping as kQ_TagsNFSe but with this layout's field names, which is
// why the tax aliases are passed to the macro. The city test needs no NVL, since a null city fails
// the equality and belongs to the general layout. The recipient's name fills both the legal and
// the trade name, and the telephone also serves as fax. The carrier columns are typed nulls, so
// they exist in the row without being written.
const char *const kQ_TagsNFSeCavroli =
    "SELECT NULLIF(TRIM(NF.NUMERO_DOCUMENTO), '') Numerort, NULLIF(TRIM(NF.SERIE), '') codigoseriert,\n"
    "  NF.DATA_EMISSAO DataEmissaoRT, 0 NumeroNfd, NULLIF(TRIM(NF.SERIE), '') CodSerieDocumento,\n"
    "  MAX(I.CODIGO_NATUREZA_OPERACAO) CodNaturezaOperacao, C.CODIGO_MUNICIPIO_IBGE CodigoCidade,\n" ORVIK_NFSE_INSCRICAO_EMISSOR
    "InscricaoMunicipalEmissor,\n"
    "  NF.DATA_EMISSAO DataEmissao,\n"
    "  NULLIF(TRIM(NVL(NF.NOME_DEST, NF.RAZAO_SOCIAL)), '') RazaoTomador,\n"
    "  NULLIF(TRIM(NVL(NF.NOME_DEST, NF.RAZAO_SOCIAL)), '') NomeFantasiaTomador,\n"
    "  NULLIF(TRIM(NF.LOGRADOURO_DEST), '') EnderecoTomador, NULLIF(TRIM(NF.NUMERO_DEST), '') NumeroEnderecoTomador,\n"
    "  NULLIF(TRIM(NF.MUNICIPIO_DEST), '') CidadeTomador, NULLIF(TRIM(NF.UF_DEST), '') EstadoTomador,\n"
    "  NULLIF(TRIM(NF.PAIS_DEST), '') PaisTomador, NULLIF(TRIM(NF.TELEFONE_DEST), '') FoneTomador,\n"
    "  NULLIF(TRIM(NF.TELEFONE_DEST), '') FaxTomador, NULLIF(TRIM(NF.CEP_DEST), '') CepTomador,\n"
    "  NULLIF(TRIM(NF.BAIRRO_DEST), '') BairroTomador, NULLIF(TRIM(E.EMAIL_FINANCEIRO), '') EmailTomador,\n"
    "  NULLIF(TRIM(NF.TIPO_DEST), '') tppessoa, NULLIF(TRIM(NF.CNPJ_CPF_DEST), '') CpfCnpjTomador,\n"
    "  NULLIF(TRIM(NF.INSCRICAO_ESTADUAL_DEST), '') InscricaoEstadualTomador,\n"
    "  NULLIF(TRIM(ENT.INSCRICAO_MUNICIPAL), '') InscricaoMunicipalTomador,\n"
    "  NULLIF(TRIM(NS.OBSERVACOES_CORPO), '') Observacao,\n"
    "  CAST(NULL AS VARCHAR) RazaoTransportadora, CAST(NULL AS VARCHAR) CpfCnpjTransportadora,\n"
    "  CAST(NULL AS VARCHAR) EnderecoTransportadora,\n" ORVIK_NFSE_RETENCOES("Pis", "Cofins", "Csll", "Irrf", "Inss")
    "  CAST(NULL AS VARCHAR) DescDeducoesConstrucao, 0 TotalDeducoesConstrucao, 'True' TributadoNoMunicipio,\n"
    "  NULLIF(CAST(:DADOS_IMPRESSAO AS VARCHAR), '') DADOSIMPRESSAO, NF.ID_NOTA_FISCAL idIntegracao,\n"
    "  NF.ID_NOTA_FISCAL\n" ORVIK_NFSE_FONTES "  AND UPPER(TRIM(E.CIDADE)) = 'CAVROLI'\n" ORVIK_NFSE_AGRUPAMENTO;

// COUNT(*) OVER () repeats the total number of titles on each row, so a reader knows it from the
// first row without a second query. Titles with the same due date and number are still ordered by
// their key, which keeps the sequence stable between runs.
const char *const kQ_FaturaNFSe =
    "SELECT T.VALOR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, COUNT(*) OVER () CONT, T.SEQUENCIAL_TITULO_RECEBER\n"
    ORVIK_NFSE_TITULOS "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER";

// Unlike the RPS queries this one does not group: each service item keeps its own row, quantity,
// price and rate. The activity code belongs to the outgoing note and therefore repeats on all
// rows. A note without service items gives no row because the joins are inner ones.
const char *const kQ_ItensNFSeCavroli =
    "SELECT I.QUANTIDADE Quantidade, NULLIF(TRIM(I.DESCRICAO), '') Descricao,\n"
    "  NS.CODIGO_ATIVIDADE_SERVICO Codatividade, I.VALOR_UNITARIO ValorUnitario, I.ISS Aliquota,\n"
    "  I.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
    "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
    "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "JOIN ORVIK_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

#undef ORVIK_NFSE_TITULOS
#undef ORVIK_NFSE_FONTES
#undef ORVIK_NFSE_AGRUPAMENTO
#undef ORVIK_NFSE_RETENCOES
#undef ORVIK_NFSE_INSCRICAO_EMISSOR

} // namespace orvik::edoc::tx2nfse
