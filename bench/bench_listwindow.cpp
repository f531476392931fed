// A list window over 100,000 rows: time to the first painted picture and time
// to scroll to the end, against reading the same query through raw libpq.
#include "framework/ui/DBGrid.h"
#include "framework/ui/U_EntryGrid5.h"
#include "BenchMain.h"

#include <QLayout>

namespace {

// The two marker comments mean nothing to the server, so the raw benchmark can send this text
// unchanged while the window opens the very same string.
const char *kSelect = "SELECT * FROM (select id, codigo, nome, qtd, preco, dia, momento, ativo from rows8) X\n"
                      "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"id\"";

// Values vary by row and type so that each column needs real formatting. Row 10 holds C10, 15.000,
// 1.43 (10 / 7 rounded to two places), 2024-01-11, 08:10 on the first day, and true.
void preenche(PGconn *c)
{
    bench::run(c, "CREATE TABLE rows8 (id int primary key, codigo varchar(20), nome varchar(60), qtd numeric(12,3), "
                  "preco numeric(14,2), dia date, momento timestamp(0), ativo boolean)");
    bench::run(c, "INSERT INTO rows8 SELECT g, 'C' || g, 'Produto número ' || g, g * 1.5, g / 7.0, "
                  "date '2024-01-01' + g % 365, timestamp '2024-01-01 08:00' + g * interval '1 minute', g % 2 = 0 "
                  "FROM generate_series(1, 100000) g");
    bench::run(c, "ANALYZE");
}

void BM_RawQuery(benchmark::State &state) { bench::LeRaw(state, {kSelect}, {.coluna = 2, .contador = nullptr}); }
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

// The connection is the first member, so it exists before the form is created and outlives the
// Free call in the destructor. The grid is created with the form as its parent and is not released
// separately.
struct ListWindow {
    bench::Banco banco;
    TF_EntryGrid5 *form = nullptr;
    orvik::TDBGrid *grid = nullptr;

    ListWindow()
    {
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

// Each pass builds a new window, so no rows or layout carry over from the one before. Creating and
// freeing the window count in the time; only hiding it is left out.
void BM_ListWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        ListWindow w;
        w.form->MainTable->Open();
        w.form->show();
        // Grabbing renders the widget into a pixmap at once, so painting is measured without
        // waiting for the event loop.
        benchmark::DoNotOptimize(w.form->grab());
        state.PauseTiming();
        w.form->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListWindowFirstPaint)->Unit(benchmark::kMillisecond);

// Opening and the first paint happen before the loop. Going back to the first row and repainting
// is done with the clock stopped, so each pass starts from the top and times only the jump and the
// paint at the end.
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

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_list", preenche); }
