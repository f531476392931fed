// "&Confirmar Alterações" of the weighing reclassification over a lot of 1,000
// weighings (each row: its class, the weighing and its slaughter registration
// in one transaction), against the same statements sent through raw libpq.
#include "purchase/abate/U_ReclassificacaoPesagens.h"
#include "framework/ui/ToolBar.h"
#include "BenchMain.h"

#include <string>

namespace {

// Must equal the row counts of the two generate_series(1, 1000) in the fill; the raw loop also
// uses it as the highest weighing id.
constexpr int kPesagens = 1000;

// The 40 classes are 20 weight bands for each of two species: g / 2 is a whole-number division, so
// g = 8 and g = 9 both give 200 to 249.999, for species 1 and 2. A weighing's two halves are equal
// and add up to a whole number from 200 to 498, so the total falls in a band and never in the gap
// between 249.999 and 250. Weighing 7 has species 2 and 107 + 107 = 214, which leads to class 9.
// Each weighing has one slaughter registration with the same number.
void preenche(PGconn *c)
{
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MS');
INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade) VALUES (1, 1, 'Pecuarista', 'F');
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate,
       id_linha_producao, id_entidade_proprietario) VALUES (1, 1, 'AP', DATE '2030-03-15', 1, 1);
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia)
  VALUES (1, 1, 1, '1', 1);
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca');
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (1, 'Macho');
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa');
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
  SELECT g, 1, 1 + g % 2, 'Classe ' || g, (g / 2) * 50, (g / 2) * 50 + 49.999 FROM generate_series(0, 39) g;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
       id_qualidade_carcaca, id_classificacao_pesagem, peso1, peso2)
  SELECT g, 1, 1 + g % 2, 1, 1, 0, 100 + g % 150, 100 + g % 150 FROM generate_series(1, 1000) g;
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate)
  SELECT g, 1, g, g FROM generate_series(1, 1000) g;
ANALYZE;
)SQL");
}

void BM_ConfirmarAlteracoes(benchmark::State &state)
{
    bench::Banco banco;
    auto *f = orvik::CreateForm<TF_ReclassificacaoPesagens>(1.0);
    f->show();
    for (auto _ : state) {
        // One click confirms the whole lot, so an iteration covers all 1,000 weighings and not a
        // single one.
        f->B_Confirmar->Click();
        // The list is counted after each click, so a run that lost rows is reported as an error
        // instead of a time.
        if (f->Q_Pesagens->RecordCount() != kPesagens) {
            state.SkipWithError("weighings");
            break;
        }
    }
    state.counters["rows"] = kPesagens;
    f->Free();
}
BENCHMARK(BM_ConfirmarAlteracoes)->Unit(benchmark::kMillisecond);

// The same statements, values bound, one transaction per weighing; the list
// read again at the end as the window does.
void BM_RawStatements(benchmark::State &state)
{
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    // Sends one statement with its values as text and returns the first column of the first row,
    // or an empty string when there is no row. The result is copied into a std::string before
    // PQclear frees the memory behind it.
    auto exec = [c](const char *sql, std::initializer_list<std::string> valores) {
        std::vector<const char *> v;
        // An empty string becomes a null pointer, which libpq sends as SQL NULL. The pointers
        // refer to the strings in valores, which live until the call ends.
        for (const std::string &s : valores)
            v.push_back(s.empty() ? nullptr : s.c_str());
        PGresult *r = PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        std::string primeiro = ok && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return primeiro;
    };
    for (auto _ : state) {
        for (int i = 1; i <= kPesagens; ++i) {
            // Species and weight are worked out with the fill's own formulas instead of being
            // read, so a change to the fill must be repeated here. The weight is the sum of both
            // halves: for i = 7, 2 * (100 + 7) = 214.
            const std::string id = std::to_string(i);
            const std::string especie = std::to_string(1 + i % 2);
            const std::string peso = std::to_string(2 * (100 + i % 150));
            exec("BEGIN", {});
            // The ordering and LIMIT 1 give one definite class even if bands overlap. The id goes
            // straight into the first UPDATE below.
            const std::string classe =
                exec("SELECT id_classificacao_pesagem FROM orvik_pec.classificacao_pesagem WHERE id_especie_gado = $1 "
                     "AND codigo_empresa = $2 AND NVL(ativo, 1) = 1 AND $3 BETWEEN peso_inicial AND peso_final "
                     "ORDER BY peso_inicial, id_classificacao_pesagem LIMIT 1",
                     {especie, "1", peso});
            // Both updates run between the enable and disable calls, and the whole group lies
            // inside the weighing's transaction.
            exec("SELECT pkg_rpl.enable_replication_mode()", {});
            // The two empty values reach the _b columns as NULL. After the first pass the rows
            // already hold these values, yet PostgreSQL still writes a new row version for each,
            // so later passes do the same updates.
            exec("UPDATE orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = $1, id_qualidade_carcaca = $2, "
                 "id_tipificacao_gado = $3, id_especie_gado = $4, id_tipificacao_gado_b = $5, "
                 "id_qualidade_carcaca_b = $6, modificado = 1 WHERE id_carcaca_pesagem = $7",
                 {classe, "1", "1", especie, "", "", id});
            exec("UPDATE orvik_pec.registro_abate SET id_especie = $1, id_qualidade = $2, id_qualidade_b = $3, "
                 "id_tipificacao = $4, id_tipificacao_b = $5 WHERE id_carcaca_pesagem = $6",
                 {especie, "1", "", "1", "", id});
            exec("SELECT pkg_rpl.disable_replication_mode()", {});
            exec("COMMIT", {});
        }
        // PQexec brings the whole result to the client before it returns, so the transfer of the
        // 1,000 rows is timed although only their count is used.
        PGresult *r = PQexec(c, "SELECT * FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 1");
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
    state.counters["rows"] = kPesagens;
    PQfinish(c);
}
BENCHMARK(BM_RawStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_reclassificacao", preenche); }
