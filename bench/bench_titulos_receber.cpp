// The receivable title query over 100,000 titles of one company (the computed
// values included: every row calls its server functions), read through Query
// with its before-open rule, and the same statement read through raw libpq.
#include "receivables/titles/TituloReceberConsulta.h"
#include "BenchTitulos.h"

namespace {

// Every title of company 1 (all three status boxes ticked).
void Seleciona(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString(QStringLiteral("S"));
}

} // namespace

int main(int argc, char **argv)
{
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
        "BM_RawTitulosReceber",
        "BM_QueryTitulosReceber"};
    return bench::RunTitulos(titulos, argc, argv);
}
