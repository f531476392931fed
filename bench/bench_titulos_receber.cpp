// The receivable title query over 100,000 titles of one company (the computed
// values included), read through Query with its before-open rule, the same
// statement read through raw libpq, and its floor (the plain joins).
#include "receivables/titles/TituloReceberConsulta.h"
#include "BenchTitulos.h"

namespace {

// Every title of company 1 (all three status boxes ticked).
void Seleciona(orvik::Query &q)
{
    // Company 1 owns every title the fill inserts, so this filter removes nothing and the whole
    // table is read.
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    // The bare letter is bound here, while main's list holds it with SQL quotes around it, because
    // there it is written into the statement's text. The two must stay equal for the raw reading
    // to select the same titles.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString(QStringLiteral("S"));
}

// The plain joins of the title query with the columns they give; each value the statement computes is read as
// the title's value.
constexpr const char *kPiso = R"SQL(,
       T.SEQUENCIAL_TITULO_RECEBER CHAVE, 0 "check", E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       C.NOME_FANTAZIA, C.RAZAO_SOCIAL, C.ID_ENTIDADE, C.CGC, EMI.RAZAO_SOCIAL EMITENTE, CED.NOME_FANTAZIA,
       CED.RAZAO_SOCIAL, CID.DESCRICAO CIDADE_CLIENTE, R.RAZAO_SOCIAL, EMP.DESCRICAO DESCRICAO_EMPENHO,
       LOC.RAZAO_SOCIAL, P.RAZAO_SOCIAL, OC.DESCRICAO, CC.NUMERO_CONTA, CC.NOME, CCR.NUMERO_CONTA, CCR.NOME,
       B.DESCRICAO, BCR.DESCRICAO, N.NOTA_SAIDA, N.ESPECIE, N.SERIE, EC.TIPO, EC.DESCRICAO, I.DESCRICAO, I.MASCARA,
       I.CIFRA, P.CGC, P.ENDERECO, P.UF, P.CIDADE, MN.CIFRA CIFRA_MOEDA_NACIONAL,
       T.VALOR VALOR_LIQUIDO, T.VALOR VALOR_CONVERTIDO, T.VALOR VALOR_TOTAL_CONVERTIDO, T.VALOR VALOR_CANCELADO,
       T.VALOR VALOR_ATUALIZADO, T.VALOR VALOR_ABERTO, T.VALOR VALOR_ATUALIZADO_DOLAR, T.VALOR VALOR_ABERTO_DOLAR,
       T.VALOR VALOR_RECEBIDO_GRID, T.VALOR VALOR_CAMBIO, T.VALOR COTACAO_HOJE
  FROM ORVIK_FIN.TITULO_RECEBER T
  JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN ORVIK_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  JOIN ORVIK_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN ORVIK_FIN.CLIENTE CED ON CED.CODIGO_CLIENTE = T.CODIGO_CEDENTE
  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = C.CEP
  LEFT JOIN ORVIK_FIN.CIDADE CID ON CID.ID_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.BANCO BCR ON BCR.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG
  LEFT JOIN ORVIK_FIN.INDICE MN ON MN.CODIGO_INDICE = CFG.MOEDA_NACIONAL
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)
   AND UPPER(T.USUARIO_CRIACAO) = 'POSTGRES'
   AND T.CODIGO_EMPRESA = 1
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)SQL";

} // namespace

// Gives bench::RunTitulos everything that is particular to receivables: rows, statement,
// before-open rule, values, floor and benchmark names. The floor starts with the marker string
// given just before it, a comma, a line break and the CHAVE column, and has no SELECT of its own,
// so the columns in front of it must come from the full statement. If that column is renamed or
// its indentation changes in the query, the marker and the head of the floor must change with it.
int main(int argc, char **argv)
{
    // Static, so the description lives as long as the program. The expense group and code 100 are
    // inserted before the titles that refer to them; the floor joins EMPENHO with an inner join,
    // so a title without a matching code would vanish from its result. Titles are numbered g + 1
    // and shared evenly, 200 to each of the 500 customers: g = 500 gives title 501, customer 1 and
    // value 600. Due dates run from 30 days ago to 59 days ahead, so overdue and future titles are
    // both present. Issuer, assignor, representative and bank accounts are not filled, so those
    // left joins find no partner and give NULLs. The lambda passes only the query to the
    // before-open rule.
    static const bench::TitulosBench titulos{
        "orvik_bench_titulos_receber",
        {"INSERT INTO orvik_ger.grupo_empenho VALUES (1, 'Receitas', 'R')",
         "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Vendas', 1)",
         "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) "
         "SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g",
         "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
         "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, codigo_empenho, "
         "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, "
         "usuario_criacao, origem) "
         "SELECT g + 1, 1, 1, 1, 'R' || g, 1 + g % 500, 100, CURRENT_DATE - g % 90, CURRENT_DATE - 30 + g % 90, "
         "CURRENT_DATE - 30 + g % 90, 100 + g % 1000, 1, 2, 0.1, 'postgres', 'D' FROM generate_series(1, 100000) g"},
        receivables::SqlTituloReceber,
        [](orvik::Query &q) { receivables::AntesDeAbrirTituloReceber(q); },
        Seleciona,
        {{"EMPRESA", "1"}, {"CHAVE", "0"}, {"ABERTO", "'S'"}, {"LIQUIDADO", "'S'"}, {"VENCIDO", "'S'"}},
        ",\n       T.SEQUENCIAL_TITULO_RECEBER CHAVE",
        kPiso,
        "BM_RawTitulosReceber",
        "BM_QueryTitulosReceber",
        "BM_PisoTitulosReceber"};
    // The run's result is returned as the exit code of the program.
    return bench::RunTitulos(titulos, argc, argv);
}
