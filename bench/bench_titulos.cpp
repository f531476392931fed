// The payable title query over 100,000 titles of one company (every row
// calling its server functions), read through Query with its before-open rule
// and the same statement read through raw libpq.
#include "payables/TituloPagarConsulta.h"
#include "BenchTitulos.h"

namespace {

// The returns wizard's selection: every title of company 1 the user may see.
void Seleciona(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    q.ParamByName("RETORNO_PAGFOR").SetAsInteger(0);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString({});
}

} // namespace

int main(int argc, char **argv)
{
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
        "BM_RawTitulos",
        "BM_QueryTitulos"};
    return bench::RunTitulos(titulos, argc, argv);
}
