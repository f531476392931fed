// The order list's search: 50,000 orders, 2,000 of them on one line within
// the ±14-day window; MainTable opened and the planner filled, against the
// same statement with the same values read through raw libpq.
#include "framework/ui/Planner.h"
#include "purchase/OrdemCompraPlanejador.h"
#include "purchase/OrdemCompraSql.h"
#include "BenchMain.h"

#include <QDate>

namespace {

// The rows of the benchmark's database, filled once.
void preenche(PGconn *c)
{
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MS');
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, utiliza_fechamento_previsao) VALUES (1, 1);
INSERT INTO orvik_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
  VALUES (1, 1, 'Abate', 'M'), (2, 1, 'Abate 2', 'M');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj)
  SELECT g, g, 'Pecuarista ' || g, 'F', lpad(CAST(g AS text), 11, '0') FROM generate_series(1, 500) g;
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade)
  SELECT g, 'Fazenda ' || g, g FROM generate_series(1, 500) g;
-- 2,000 orders of line 1 within the window, 48,000 on line 2 or far from it.
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate,
       id_linha_producao, id_entidade_proprietario, id_propriedade_rural, id_entidade_acessor, codigo_indice, cabeca)
  SELECT g, 1, (ARRAY['PE','FE','AP','AC','RE','CA'])[1 + g % 6],
         CASE WHEN g <= 2000 THEN DATE '2030-03-15' + (g % 29) - 14 ELSE DATE '2026-01-01' + (g % 700) END,
         CASE WHEN g <= 2000 OR g % 2 = 0 THEN 1 ELSE 2 END, 1 + g % 500, 1 + g % 500, 1 + (g + 7) % 500, 1, 30
  FROM generate_series(1, 50000) g;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba)
  SELECT g, g, 1, 30, 17.5, 310 FROM generate_series(1, 50000) g;
ANALYZE;
)SQL");
}

// Centre of the window. The same date is written in the fill, and its limits, 14 days either side,
// stand as literals in textoBruto; all three must move together or the two benchmarks read
// different rows.
const QDate kBase(2030, 3, 15);

// Handed to bench::Reabre to bind the statement's values. It must give every name the same value
// as the list in textoBruto, otherwise the comparison is between two different searches.
void parametros(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("ID_LINHA_PRODUCAO").SetAsInteger(1);
    const char *s[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    // Parameter names count from 1 and the array from 0: 'PE' goes to SITUACAO1 and 'CA' to
    // SITUACAO6. All six statuses used by the fill are asked for, so status removes no order.
    for (int i = 0; i < 6; ++i)
        q.ParamByName(QString("SITUACAO%1").arg(i + 1)).SetAsString(s[i]);
    for (const char *n : {"ORDEM_COMPRA", "FECHAMENTO", "EMISSAO", "ASSESSOR", "ID_ORDEM_COMPRA_GADO",
                          "ID_ESPECIE_GADO", "PROPRIETARIO", "PROPRIETARIO_NOTA"})
        q.ParamByName(n).SetAsInteger(0);
    q.ParamByName("ABATE").SetAsInteger(1);
    q.ParamByName("DATA_INICIO").SetAsDate(kBase.addDays(-14));
    q.ParamByName("DATA_FIM").SetAsDate(kBase.addDays(14));
}

// The statement with its values written in, for libpq.
QByteArray textoBruto()
{
    QString sql = purchase::SqlOrdensCompra();
    // The order of the pairs matters, which is why they are in a list: :PROPRIETARIO_NOTA comes
    // before :PROPRIETARIO, since replacing the shorter name first would turn the longer one into
    // 0_NOTA and break the statement. Text and date values carry their own SQL quotes.
    const QList<QPair<QString, QString>> valores = {
        {":EMPRESA", "1"}, {":ID_LINHA_PRODUCAO", "1"}, {":SITUACAO1", "'PE'"}, {":SITUACAO2", "'FE'"},
        {":SITUACAO3", "'RE'"}, {":SITUACAO4", "'AC'"}, {":SITUACAO5", "'AP'"}, {":SITUACAO6", "'CA'"},
        {":ORDEM_COMPRA", "0"}, {":ABATE", "1"}, {":FECHAMENTO", "0"}, {":EMISSAO", "0"}, {":ASSESSOR", "0"},
        {":ID_ORDEM_COMPRA_GADO", "0"}, {":ID_ESPECIE_GADO", "0"}, {":PROPRIETARIO_NOTA", "0"},
        {":PROPRIETARIO", "0"}, {":DATA_INICIO", "'2030-03-01'"}, {":DATA_FIM", "'2030-03-29'"}};
    for (const auto &v : valores)
        sql.replace(v.first, v.second);
    return sql.toUtf8();
}

void BM_RawQuery(benchmark::State &state) { bench::LeRaw(state, {textoBruto()}); }
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

void BM_OpenAndFillPlanner(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Planner planner;
    // The period is set once, outside the measured part, and covers the same days that parametros
    // binds, so the orders found have a place in the planner.
    planner.SetPeriod(kBase.addDays(-14), kBase.addDays(14));
    orvik::Query q;
    q.SQL.SetText(purchase::SqlOrdensCompra());
    int itens = 0;
    // The callback fills the planner from the opened query and keeps the item count, so the
    // counter shown at the end belongs to the last fill.
    bench::Reabre(state, {&q}, parametros, [&] {
        purchase::PreenchePlanejador(q, planner, true);
        itens = planner.ItemCount();
        return true;
    });
    state.counters["items"] = itens;
}
BENCHMARK(BM_OpenAndFillPlanner)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_oc", preenche); }
