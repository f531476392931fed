// The entry-note lookup of an outgoing item's indirect-export dialog over
// 50,000 entry items (25,000 entry notes) with 20,000 export links of outgoing
// items and 10,000 of orders: through the library's query, and the same
// statement through raw libpq.
#include "BenchMain.h"
#include "framework/db/Field.h"
#include "notes_out/avulsa/exportacao/ExportacaoSql.h"

namespace {

void preenche(PGconn *c)
{
    // The statements run in the order listed, each table after the filled tables its rows refer
    // to. The links of each kind hit distinct entry notes, since 7 and 13 share no factor with
    // 25000: link 1 ties outgoing item 1 to entry note 8 and takes 2 of the 11 units of material
    // 500 there. Material 501 gets no links.
    for (const char *sql : {
             "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um')",
             "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) "
             "SELECT g, 'Fornecedor ' || g FROM generate_series(1, 200) g",
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
             "(1.501, 'Compra para exportação', 'E'), (2.501, 'Compra para exportação fora', 'E'), (1.102, 'Compra', 'E')",
             "INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES "
             "(1, 100, 'Picanha', 500), (2, 101, 'Costela', 501)",
             // 25,000 entry notes of two items each (materials 500 and 501), two of
             // three bought for export, each with its NF-e record.
             "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
             "serie, especie, data_emissao, data_entrada) SELECT g, 1, 1 + g % 200, g, '1', 'NF', "
             "DATE '2026-01-01' + g % 300, DATE '2026-01-02' + g % 300 FROM generate_series(1, 25000) g",
             "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento) "
             "SELECT g, g, 0 FROM generate_series(1, 25000) g",
             "INSERT INTO orvik_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, "
             "codigo_unidade_medida, codigo_natureza_operacao) SELECT n, m, 10 + n % 7, 'KG', "
             "CASE n % 3 WHEN 0 THEN 1.501 WHEN 1 THEN 2.501 ELSE 1.102 END "
             "FROM generate_series(1, 25000) n, generate_series(500, 501) m",
             // 2,000 outgoing notes (half issued) of 10 items each, linked to 20,000 entries.
             "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao) "
             "SELECT g, 1, CASE WHEN g % 2 = 0 THEN 'I' END FROM generate_series(1, 2000) g",
             "INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto) "
             "SELECT g, 1 + (g - 1) / 10, 100 FROM generate_series(1, 20000) g",
             "INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
             "sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) "
             "SELECT g, g, 1 + (g * 7) % 25000, 500, 1 + g % 12, 'RE' || g FROM generate_series(1, 20000) g",
             // 1,000 orders (a tenth cancelled) of 10 items, 10,000 order export links.
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, situacao) "
             "SELECT g, 1, CASE WHEN g % 10 = 0 THEN 'C' ELSE 'A' END FROM generate_series(1, 1000) g",
             "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) "
             "SELECT g, 1 + (g - 1) / 10, 1, 1 FROM generate_series(1, 10000) g",
             "INSERT INTO orvik_ven.item_pedido_exportacao (sequencial_item_pedido, sequencial_nota_entrada, "
             "codigo_material, quantidade_exportada) SELECT g, 1 + (g * 13) % 25000, 500, 1 + g % 5 "
             "FROM generate_series(1, 10000) g",
             "ANALYZE"})
        bench::run(c, sql);
}

// The item the lookup is for: item 1 (product 100) of outgoing note 1.
const QVariantMap kParametros{{"codigo_produto", 100}, {"sequencial_item_nota_servico", 1}};

// Repeats the two values of kParametros by hand, so both places have to change together. They are
// plain numbers and need no quotes.
QByteArray Literal()
{
    QString sql = QString::fromUtf8(notes_out::avulsa::exportacao::kSqlPesquisaNotaEntrada);
    // Neither placeholder is the start of the other, so the two replacements could run in either
    // order.
    sql.replace(QLatin1String(":codigo_produto"), QStringLiteral("100"));
    sql.replace(QLatin1String(":sequencial_item_nota_servico"), QStringLiteral("1"));
    return sql.toUtf8();
}

// Counts the rows by running the lookup once through the library, so the figure follows the
// fixture and the query with no constant to maintain. Both benchmarks are held to it.
int Esperadas()
{
    // Declared ahead of q, so q is destroyed while this object still exists.
    bench::Banco banco;
    orvik::Query q;
    // The text goes in first, because the parameters are then reached by the names it contains.
    q.SQL.SetText(QString::fromUtf8(notes_out::avulsa::exportacao::kSqlPesquisaNotaEntrada));
    for (auto it = kParametros.begin(); it != kParametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    return q.RecordCount();
}

void BM_RawPesquisaEntradas(benchmark::State &state)
{
    // Both arguments are evaluated before LeRaw is entered, which keeps the counting query out of
    // its measurement.
    bench::LeRaw(state, {Literal()}, {.esperadas = Esperadas()});
}

void BM_PesquisaEntradas(benchmark::State &state)
{
    bench::Banco banco;
    // Taken once, ahead of the repeated openings, so that the counting run is not part of them.
    const int esperadas = Esperadas();
    orvik::Query q;
    q.SQL.SetText(QString::fromUtf8(notes_out::avulsa::exportacao::kSqlPesquisaNotaEntrada));
    bench::Reabre(
        state, {&q},
        [](orvik::Query &c) {
            // Both values are set again on the query that is passed in; the lambda captures
            // nothing, since kParametros has namespace scope.
            for (auto it = kParametros.begin(); it != kParametros.end(); ++it)
                c.ParamByName(it.key()).SetValue(it.value());
        },
        [&] {
            // Zero is refused as well: if the lookup found nothing, esperadas would be 0 too, and
            // an empty result would pass the comparison.
            if (q.RecordCount() != esperadas || esperadas == 0) {
                state.SkipWithError("the lookup lost its rows");
                return false;
            }
            return true;
        });
    state.counters["rows"] = q.RecordCount();
}

BENCHMARK(BM_RawPesquisaEntradas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaEntradas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_exportacao_entrada", preenche); }
