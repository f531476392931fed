// The incoming note list's first open: 100,000 service notes of one company
// (and 20,000 of another), the list created and shown as the export shows it
// (its MainTable opened once, the grid painted), against the same statement
// with the same values read through raw libpq.
#include "framework/routines/U_ORVIK.h"
#include "notes_in/ListaNotaEntrada.h"
#include "notes_in/U_NotaEntrada.h"
#include "BenchMain.h"

namespace {

void preenche(PGconn *c)
{
    // Notes up to 100,000 go to company 1 and the rest to company 2. The user is linked to both,
    // so it is the company value in the statement that has to keep the second group out. Note
    // 100,001, for example, belongs to company 2, has supplier 2 (1 + 100001 % 500) and is dated 1
    // January 2020 plus 1 day. Supplier numbers are padded with zeros to the 14 characters of cgc.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MS'), (2, 'Filial', 'MS');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik.config_orvik (plano_contas_unificado) VALUES (0);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 1, 'Gado');
INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa) VALUES (10, 'Compra', 1);
INSERT INTO orvik_pec.parametros (codigo_empresa, serie, categoria_a_prazo, sequencial_grupo_icms) VALUES (1, '1', 10, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, controla_numeracao_nota, especie_materia_prima, serie_materia_prima)
  VALUES (1, 1, 'NFE', '1');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) SELECT g, g, 'Fornecedor ' || g FROM generate_series(1, 500) g;
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade)
  SELECT g, 'Fornecedor ' || g, lpad(CAST(g AS text), 14, '0'), g FROM generate_series(1, 500) g;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, valor_total, origem, situacao, sequencial_categoria_entrada,
       codigo_indice)
  SELECT g, CASE WHEN g <= 100000 THEN 1 ELSE 2 END, 1 + g % 500, g, '1', 'NFE', DATE '2020-01-01' + (g % 2000),
         DATE '2020-01-01' + (g % 2000), 1000 + g % 97, 1000 + g % 97, 'F', 'F', 10, 1
  FROM generate_series(1, 120000) g;
ANALYZE;
)SQL");
}

// The statement the shown list opens, its values written in for libpq.
QByteArray textoBruto()
{
    // The SQL arrives as a list of lines and is joined first, so that the replacements work on the
    // whole text. The filter marker is itself an SQL comment: if it were not replaced, the
    // statement would still run, only without the service-note condition. The condition comes from
    // the library function, so it is not repeated here.
    QString sql = orvik::notas_entrada::SqlListaNotaEntrada(false).join('\n');
    sql.replace("/*FILTRO*/", orvik::notas_entrada::CondicaoFiltro(orvik::notas_entrada::FiltroNota::Servico));
    sql.replace(":CODIGO_EMPRESA", "1");
    return sql.toUtf8();
}

void BM_RawQuery(benchmark::State &state) { bench::LeRaw(state, {textoBruto()}); }
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

void BM_ListFirstOpen(benchmark::State &state)
{
    // The connection stays open for all passes, and the company is set on it once, before the
    // first list is created.
    bench::Banco banco;
    {
        orvik::Query q;
        q.SQL.SetText("SELECT pkg_orvik.set_empresa(1)");
        q.Open();
    }
    int linhas = 0;
    // A new form in each pass makes every open a first open. Creating, showing, painting and
    // counting are timed; freeing is not.
    for (auto _ : state) {
        auto *lista = orvik::CreateForm<TF_NotaEntrada>();
        lista->show();
        benchmark::DoNotOptimize(lista->grab());
        // The count is copied out while the form still exists, because the form is freed before
        // the loop ends.
        linhas = lista->MainTable->RecordCount();
        state.PauseTiming();
        lista->Free();
        state.ResumeTiming();
    }
    // The last pass's count is reported beside the time, where it can be compared with the 100,000
    // notes of company 1.
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListFirstOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_ne", preenche); }
