// The statements of an outgoing item's product exit (ICMS group item,
// classification, price-list value, CFOP proposal by product and by category)
// for 1,000 products out of 20,000, over 100,000 ICMS group items (1,000
// groups of 20 products, each with 5 regions × 20 categories). Through the
// dataset layer (queries bound and opened again per product) against the same
// statements with the values written in, read through raw libpq.
#include "notes_out/avulsa/item/ItemProdutoSql.h"
#include "BenchMain.h"

#include <QStringList>
#include <vector>

namespace {

// Cannot go above 1,000 with the step of 20 in Produto: index 999 gives product 19,981, while
// index 1,000 would give 20,001, which is not in the table.
constexpr int kProdutos = 1000;

// Products are grouped in runs of 20, so group 1 holds products 1 to 20. The ICMS rows come in
// runs of 100 per group, with the region changing at every row and the category at every fifth.
// Each group therefore has exactly one row for a given region and category: for R2 and category 7
// in group 1, it is row 32.
void preenche(PGconn *c)
{
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MS');
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, tabela_pauta) VALUES (0, 1, 1);
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'MS', 'R1'), ('SP', 'SP', 'R2'),
  ('PR', 'PR', 'R3'), ('RJ', 'RJ', 'R4'), ('BA', 'BA', 'R5');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao)
  SELECT g, 'Categoria ' || g, 1, 'V' FROM generate_series(1, 20) g;
INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (1, 'Central');
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, aliquota_ipi)
  SELECT g, 'C' || g, LPAD(CAST(g AS varchar), 8, '0'), g % 10 FROM generate_series(1, 100) g;
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms)
  SELECT g, g FROM generate_series(1, 1000) g;
INSERT INTO orvik_mat.material (codigo_material, nome, codigo_almoxarifado, id_classificacao_fiscal)
  SELECT g, 'Material ' || g, 1, 1 + g % 100 FROM generate_series(1, 20000) g;
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, sequencial_grupo_icms,
                               id_classificacao_fiscal, codigo_material, quantidade_caixa, natureza, tributa_ipi)
  SELECT g, g, 'Produto ' || g, 'KG', 1 + (g - 1) / 20, 1 + g % 100, g, 1, 'P', g % 2 FROM generate_series(1, 20000) g;
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
  SELECT 1, g, 10 + g % 50 FROM generate_series(1, 20000) g;
INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
                                       sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria,
                                       aliquota, reducao, tipo_fundo_pobreza_difal)
  SELECT g, 1 + (g - 1) / 100, 'R' || (1 + (g - 1) % 5), 1 + ((g - 1) / 5) % 20, 6.101, '000', 12, 0, 'P'
    FROM generate_series(1, 100000) g;
INSERT INTO orvik_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza)
  SELECT 'SP', g, 2 FROM generate_series(1, 100) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, sequencial_categoria_pedido, uf)
  VALUES (1, 1, 'M', 1, 7, 'SP');
ANALYZE;
)SQL");
}

// The product codes of the run: every 20th of the 20,000.
int Produto(int i) { return 1 + i * 20; }

// These values repeat the data of note 1: state SP, whose region is R2, and category 7. Only the
// product changes, and with it the group, since products 1, 21, 41 fall in groups 1, 2, 3.
QVariantMap ParametrosGrupo(int produto)
{
    return {{"SIMPLES", 0}, {"CONSUMIDOR", 0}, {"ESTADO_CLIENTE", "SP"}, {"CODIGO_EMPRESA", 1},
            {"CODIGO_PRODUTO", produto}, {"DESTINO", "R2"}, {"CATEGORIA", 7}};
}

// The statement with its values written in, for the raw read.
QByteArray ComValores(QString sql, const QVariantMap &valores)
{
    // Longest names first, so no name replaces part of another.
    QStringList nomes = valores.keys();
    // The order among names of equal length does not matter, as two different names of the same
    // length cannot be the start of one another.
    std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &n : nomes) {
        const QVariant &v = valores.value(n);
        // Text is quoted and numbers are not: DESTINO becomes 'R2', CATEGORIA becomes 7.
        const QString texto = v.typeId() == QMetaType::QString ? "'" + v.toString() + "'" : v.toString();
        sql.replace(":" + n, texto);
    }
    return sql.toUtf8();
}

void BM_RawSaidaProduto(benchmark::State &state)
{
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    // All 5,000 texts are built before the loop, so only sending them and reading the answers is
    // timed.
    std::vector<QByteArray> sqls;
    for (int i = 0; i < kProdutos; ++i) {
        const int p = Produto(i);
        sqls.push_back(ComValores(notes_out::avulsa::SqlGrupoIcmsItem(), ParametrosGrupo(p)));
        sqls.push_back(ComValores(notes_out::avulsa::SqlClassificacaoProduto(), {{"CODIGO_PRODUTO", p}}));
        sqls.push_back(ComValores(notes_out::avulsa::SqlPrecoPauta(), {{"SEQUENCIAL_PRODUTO", p}}));
        sqls.push_back(ComValores(notes_out::avulsa::SqlNaturezaGrupo(true), {{"NOTA", 1}, {"CODIGO_PRODUTO", p}}));
        sqls.push_back(ComValores(notes_out::avulsa::SqlNaturezaGrupo(false), {{"NOTA", 1}}));
    }
    int linhas = 0;
    for (auto _ : state) {
        // Starts again at zero on each pass, so the check after the loop sees one pass and not the
        // sum of them.
        linhas = 0;
        for (const QByteArray &sql : sqls) {
            PGresult *r = PQexec(c, sql.constData());
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                // The error text lives in the connection and is passed on before the connection is
                // closed.
                state.SkipWithError(PQerrorMessage(c));
                PQclear(r);
                PQfinish(c);
                return;
            }
            linhas += PQntuples(r);
            for (int col = 0; col < PQnfields(r); ++col)
                benchmark::DoNotOptimize(PQgetvalue(r, 0, col));
            PQclear(r);
        }
    }
    // One row is expected from each of the five statements per product, so 5,000 in all.
    if (linhas != 5 * kProdutos)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = linhas;
    PQfinish(c);
}
BENCHMARK(BM_RawSaidaProduto)->Unit(benchmark::kMillisecond);

// Runs the same five statements per product, in the same order as the raw side, but keeps five
// queries and changes only their parameters.
void BM_SaidaProduto(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query grupo, classificacao, preco, porProduto, porCategoria;
    // The texts are set once, outside the loop, so a pass pays for binding and opening but not for
    // setting the SQL.
    grupo.SQL.SetText(notes_out::avulsa::SqlGrupoIcmsItem());
    classificacao.SQL.SetText(notes_out::avulsa::SqlClassificacaoProduto());
    preco.SQL.SetText(notes_out::avulsa::SqlPrecoPauta());
    porProduto.SQL.SetText(notes_out::avulsa::SqlNaturezaGrupo(true));
    porCategoria.SQL.SetText(notes_out::avulsa::SqlNaturezaGrupo(false));
    // Closes the query before binding, so that Open() runs it afresh with the new values. It then
    // reads every field of the current record, as the raw side reads every column of the first
    // row, and returns the row count.
    const auto abre = [](orvik::Query &q, const QVariantMap &valores) {
        q.Close();
        for (auto it = valores.begin(); it != valores.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        q.Open();
        for (int col = 0; col < q.FieldCount(); ++col)
            benchmark::DoNotOptimize(q.Fields(col).Value());
        return q.RecordCount();
    };
    int linhas = 0;
    for (auto _ : state) {
        linhas = 0;
        for (int i = 0; i < kProdutos; ++i) {
            const int p = Produto(i);
            linhas += abre(grupo, ParametrosGrupo(p));
            linhas += abre(classificacao, {{"CODIGO_PRODUTO", p}});
            linhas += abre(preco, {{"SEQUENCIAL_PRODUTO", p}});
            linhas += abre(porProduto, {{"NOTA", 1}, {"CODIGO_PRODUTO", p}});
            // Its only parameter is the note, so the answer is the same for every product. It is
            // still opened each time, because the raw side sends it each time too.
            linhas += abre(porCategoria, {{"NOTA", 1}});
        }
    }
    // The same total as on the raw side, which shows that both read the same number of rows.
    if (linhas != 5 * kProdutos)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_SaidaProduto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_item_produto", preenche); }
