// The traceability fill and XML of one order with 2,000 boxes and 500 slaughter
// inputs, against the same statements (orders, boxes, inputs) read through raw libpq.
#include "BenchMain.h"
#include "logistics/traceability/U_IntegracaoSafeTrace.h"

#include <QRegularExpression>

namespace {

// Entry lots 1 to 2,000 belong to table 10 and are the boxes of order 500, 40 for each of its 50
// items. Lots 2,001 to 2,500 have no table; quarteio and pesagem_desossa use 2000 + g to reach
// them and g to reach the carcass weighings, which gives the 500 inputs. Input 1 thus ties lot
// 2,001 to weighing 1, slaughter lot 2, purchase order 2 and property 100. Some inserts name no
// columns and depend on the column order of their tables.
void Preenche(PGconn *c)
{
    // The statements go one by one in this order, with ANALYZE last so that the statistics cover
    // all the rows.
    for (const char *sql : {
             "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, sif) VALUES (1, 'Frigorífico', "
             "'11.222.333/0001-44', '1234')",
             "INSERT INTO orvik_ven.parametros (codigo_empresa, integra_safe_trace, destinatario_safe_trace) "
             "VALUES (1, 1, 'q@frigorifico.test')",
             "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) "
             "VALUES (80, 'Rede', '55.666.777/0001-88', 1)",
             "INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) "
             "SELECT g, g, 'Produto ' || g, CAST(7890000000000 + g AS varchar) FROM generate_series(1, 50) g",
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) "
             "VALUES (500, 1, 80, 900)",
             "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida) "
             "VALUES (1, 1, 500, 4321)",
             "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "SELECT g, 500, g FROM generate_series(1, 50) g",
             "INSERT INTO orvik_pcp.familia VALUES (1, 'Traseiro')",
             "INSERT INTO orvik_pcp.tabela_pcp VALUES (10, 1, 'Desossa')",
             "INSERT INTO orvik_pcp.ordem_producao VALUES (20, 10, LOCALTIMESTAMP(0), '5555')",
             "INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, data_producao, peso, numero_caixa, codigo_sif, "
             "data_abate, id_tabela_pcp) SELECT g, LOCALTIMESTAMP(0), 10 + g % 20, 'CX' || g, '1234', CURRENT_DATE, "
             "CASE WHEN g <= 2000 THEN 10 END FROM generate_series(1, 2500) g",
             "INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, "
             "sequencial_produto, peso, id_lote_entrada) SELECT g, 1 + g % 50, 1 + g % 50, 10, g "
             "FROM generate_series(1, 2000) g",
             "INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana')",
             "INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (5, 'Pecuarista', '123.456.789-01')",
             "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
             "VALUES (100, 'Fazenda', 5)",
             "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa, "
             "id_propriedade_rural) SELECT g, 'F', 1, 100 FROM generate_series(1, 10) g",
             "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, "
             "sequencia) SELECT g, g, 1, CURRENT_DATE, g FROM generate_series(1, 10) g",
             "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) "
             "SELECT g, 1 + g % 10, 250, 248 FROM generate_series(1, 500) g",
             "INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, "
             "sequencia_abate, sexo, numero_dentes, id_qualidade) "
             "SELECT g, 1 + g % 10, g, g, 'M', 4, 1 FROM generate_series(1, 500) g",
             "INSERT INTO orvik_pcp.quarteio SELECT g, 2000 + g, g, 1 + g % 2 FROM generate_series(1, 500) g",
             "INSERT INTO orvik_pec.pesagem_desossa SELECT g, 20, 2000 + g, g, LOCALTIMESTAMP(0) "
             "FROM generate_series(1, 500) g",
             "ANALYZE"})
        bench::run(c, sql);
}

// A statement with its values written in.
QByteArray ComValores(QString sql)
{
    // The lookbehind skips a name after a double colon, so a PostgreSQL cast is not taken for a
    // placeholder. The word boundary keeps :PEDIDO from matching the start of a longer name, as an
    // underscore or a further letter counts as part of the word. A statement without one of the
    // names passes through unchanged.
    sql.replace(QRegularExpression(QStringLiteral("(?<!:):ROMANEIO\\b")), QStringLiteral("900"));
    sql.replace(QRegularExpression(QStringLiteral("(?<!:):PEDIDO\\b")), QStringLiteral("500"));
    // Written as a PostgreSQL array literal with one element, the table that the order's 2,000
    // lots carry in the fill.
    sql.replace(QRegularExpression(QStringLiteral("(?<!:):TABELAS\\b")), QStringLiteral("'{10}'"));
    return sql.toUtf8();
}

void BM_RawSafeTrace(benchmark::State &state)
{
    namespace st = orvik::logistics::safetrace;
    // All three texts are built beforehand from fixed numbers, so the text of the boxes and inputs
    // statements does not depend on rows returned by an earlier one.
    bench::LeRaw(state, {ComValores(st::SqlPedidosDaCarga()), ComValores(st::SqlCaixasDoPedido()),
                         ComValores(st::SqlEntradasDasTabelas())},
                 {.esperadas = 1, .contador = nullptr});
}

void BM_QuerySafeTrace(benchmark::State &state)
{
    bench::Banco banco;
    for (auto _ : state) {
        // 500 and 900 are the order and load numbers of the fill, the same ones ComValores writes
        // into the raw statements. The data are built afresh in each pass, so no pass profits from
        // the objects of the one before.
        const auto r = orvik::logistics::safetrace::GeraDadosRomaneio(500, 900);
        // Declared inside the loop so that every pass starts with an empty text.
        QString xml;
        orvik::logistics::safetrace::GeraXMLRomaneio(*r->pedidos()[0], QString(), xml);
        // The counts are those of the fill. Checking them here keeps a pass that found fewer boxes
        // or inputs, and so had less XML to write, from being reported as a fast one.
        if (r->pedidos()[0]->caixas().size() != 2000 || r->pedidos()[0]->entradas().size() != 500) {
            state.SkipWithError("wrong counts");
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            break;
        }
        // Using the size keeps the compiler from treating the generated XML as unused.
        benchmark::DoNotOptimize(xml.size());
    }
}

} // namespace

// Five passes are fixed for both benchmarks instead of letting the library choose a number from
// the elapsed time.
BENCHMARK(BM_RawSafeTrace)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuerySafeTrace)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_safetrace", Preenche); }
