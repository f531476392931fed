// A list window over 100,000 rows: time to the first painted picture and time
// to scroll to the end, against reading the same query through raw libpq.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/U_EntryGrid5.h"
#include "BenchDb.h"

#include <QApplication>
#include <QLayout>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

namespace {

QString g_conninfo;
const char *kSelect = "SELECT * FROM (select id, codigo, nome, qtd, preco, dia, momento, ativo from rows8) X\n"
                      "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"id\"";

bool prepare()
{
    g_conninfo = bench::CloneTemplate("orvik_bench_list");
    if (g_conninfo.isEmpty())
        return false;
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    bench::run(c, "CREATE TABLE rows8 (id int primary key, codigo varchar(20), nome varchar(60), qtd numeric(12,3), "
                  "preco numeric(14,2), dia date, momento timestamp(0), ativo boolean)");
    bench::run(c, "INSERT INTO rows8 SELECT g, 'C' || g, 'Produto número ' || g, g * 1.5, g / 7.0, "
                  "date '2024-01-01' + g % 365, timestamp '2024-01-01 08:00' + g * interval '1 minute', g % 2 = 0 "
                  "FROM generate_series(1, 100000) g");
    bench::run(c, "ANALYZE");
    PQfinish(c);
    return true;
}

void BM_RawQuery(benchmark::State &state)
{
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    for (auto _ : state) {
        PGresult *r = PQexec(c, kSelect);
        benchmark::DoNotOptimize(PQgetvalue(r, PQntuples(r) - 1, 2));
        PQclear(r);
    }
    PQfinish(c);
}
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

struct ListWindow {
    orvik::Database db{nullptr, "Data_Base"};
    TF_EntryGrid5 *form = nullptr;
    orvik::TDBGrid *grid = nullptr;

    ListWindow()
    {
        db.Params << "SERVER NAME=" + g_conninfo;
        db.Open();
        form = orvik::CreateForm<TF_EntryGrid5>(nullptr);
        grid = new orvik::TDBGrid(form);
        grid->setObjectName("Grid");
        grid->SetDataSource(form->DS_MainTable);
        form->layout()->addWidget(grid);
        form->Grid = grid;
        form->resize(900, 600);
        form->MainTable->SQL.SetText(kSelect);
    }
    ~ListWindow() { form->Free(); }
};

void BM_ListWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        ListWindow w;
        w.form->MainTable->Open();
        w.form->show();
        benchmark::DoNotOptimize(w.form->grab());
        state.PauseTiming();
        w.form->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ListWindowScrollToEnd(benchmark::State &state)
{
    ListWindow w;
    w.form->MainTable->Open();
    w.form->show();
    w.form->grab();
    for (auto _ : state) {
        w.form->MainTable->Last();
        benchmark::DoNotOptimize(w.form->grab());
        state.PauseTiming();
        w.form->MainTable->First();
        w.form->grab();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListWindowScrollToEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORVIK_UNATTENDED", "1");
    QApplication app(argc, argv);
    if (!prepare()) {
        std::fprintf(stderr, "no database for the benchmark\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
