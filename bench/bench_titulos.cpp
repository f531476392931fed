// The payable title query over 100,000 titles of one company (every row
// computing its values), read through Query with its before-open rule, the
// same statement read through raw libpq, and its floor (the plain joins).
#include "payables/TituloPagarConsulta.h"
#include "BenchTitulos.h"

namespace {

// The returns wizard's selection: every title of company 1 the user may see.
void Seleciona(orvik::Query &q)
{
    // These bindings must agree with the name and value pairs in main, which give the raw
    // statement its literals; otherwise the two readings select different titles.
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    q.ParamByName("RETORNO_PAGFOR").SetAsInteger(0);
    // The three status parameters share one value here and correspond to the three NULL entries in
    // main's list.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString({});
}

// The plain joins of the title query with the columns they give; each value the statement computes is read as
// the title's value.
constexpr const char *kPiso = R"SQL(,
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO, I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,
       L.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, F.RAZAO_SOCIAL FAVORECIDO, F.CGC, F.TIPO_PESSOA, F.NOME_FANTASIA,
       FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO, P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO, B.DESCRICAO DESCRICAO_BANCO,
       F_FAV_CCE.CGC CGC_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO_CCE, CCE.CODIGO_BANCO, CCE.AGENCIA,
       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, CCE.CNPJ_CPF_FAVORECIDO, BFAV_CCE.NOME BANCO_FAV,
       CFG.MOEDA_NACIONAL, T.VALOR VALOR_CAMBIO, T.VALOR COTACAO_HOJE, T.VALOR VALOR_TITULO, T.VALOR VALOR_TOTAL,
       T.VALOR VALOR_LIQUIDO, T.VALOR VALOR_ATUALIZADO, T.VALOR VALOR_ATUALIZADO_DOLAR, T.VALOR VALOR_LIQUIDO_DOLAR,
       T.VALOR VALOR_ABERTO, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE
  FROM ORVIK_FIN.TITULO_PAGAR T
  JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN ORVIK_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN ORVIK_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO
                                          AND F_FAV_CCE.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN ORVIK_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG
  LEFT JOIN ORVIK_VEN.V_ORDEM_VENDA_TITULO_PAGAR OV ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)
   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)
   AND UPPER(T.USUARIO_CRIACAO) = 'POSTGRES'
   AND EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO_USUARIO ETU
                WHERE ETU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(ETU.USUARIO) = 'POSTGRES')
   AND T.CODIGO_EMPRESA = 1
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL";

} // namespace

// Describes the benchmark as data and leaves the work to bench::RunTitulos: the rows to insert,
// the function that gives the statement, the rule to run before opening, the bound values, their
// literal counterparts, the floor and the three benchmark names. The floor text has no SELECT of
// its own. It opens with a comma and the same column as the marker string passed just before it,
// so it is the tail of a statement whose start comes from the full query. Line break and spaces in
// the marker are significant and must follow the statement's text.
int main(int argc, char **argv)
{
    // Static, so the description lives until the program ends. Titles are numbered g + 1, from 2
    // to 100,001, with 200 for each of the 500 suppliers, due from 30 days ago to 59 days ahead
    // and worth 100 to 1,099. Payments of 50 go to titles 10, 20 and so on up to 100,000, one in
    // ten, and never reach a title's face value: title 10 comes from g = 9, is worth 109 and has
    // 50 paid. The creator 'postgres' and the user row 'POSTGRES' are what the floor's filters
    // compare in upper case, so both are needed for it to return rows.
    static const bench::TitulosBench titulos{
        "orvik_bench_titulos",
        {"INSERT INTO orvik_fin.especie_titulo_usuario VALUES (1, 'POSTGRES')",
         "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) "
         "SELECT g, 'Fornecedor ' || g FROM generate_series(1, 500) g",
         "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
         "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento_original, "
         "data_vencimento, valor, codigo_indice, multa, mora_diaria, usuario_criacao, origem) "
         "SELECT g + 1, 1, 1, 1, 'T' || g, 1 + g % 500, CURRENT_DATE - g % 90, CURRENT_DATE - 30 + g % 90, "
         "CURRENT_DATE - 30 + g % 90, 100 + g % 1000, 1, 2, 0.1, 'postgres', 'D' FROM generate_series(1, 100000) g",
         "INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
         "SELECT g * 10, CURRENT_DATE - 1, 50 FROM generate_series(1, 10000) g"},
        payables::SqlTituloPagar,
        [](orvik::Query &q) { payables::AntesDeAbrirTituloPagar(q); },
        Seleciona,
        {{"EMPRESA", "1"}, {"CHAVE", "0"}, {"RETORNO_PAGFOR", "0"},
         {"ABERTO", "NULL"}, {"LIQUIDADO", "NULL"}, {"VENCIDO", "NULL"}},
        ",\n       E.CODIGO_ESPECIE",
        kPiso,
        "BM_RawTitulos",
        "BM_QueryTitulos",
        "BM_PisoTitulos"};
    // The result of the run becomes the program's exit code.
    return bench::RunTitulos(titulos, argc, argv);
}
