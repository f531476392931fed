#pragma once
// What the benchmark programs share: the program's body (Qt offscreen, the
// benchmark's database cloned and filled once, then every registered
// benchmark), the library's connection to that database, and the timed loops
// (a statement read through raw libpq; queries closed, bound and opened again).
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "BenchDb.h"

#include <QApplication>
#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <initializer_list>
#include <libpq-fe.h>

namespace bench {

// The connection string of the benchmark's database (set by Main).
inline QString g_conninfo;

// The library's connection "Data_Base" on the benchmark's database.
struct Banco {
    orvik::Database db{nullptr, "Data_Base"};
    Banco()
    {
        db.Params << "SERVER NAME=" + g_conninfo;
        db.Open();
    }
};

// The program's body: `banco` cloned from the template and filled by
// `preenche`, then the benchmarks registered with BENCHMARK or before the call.
template <class Preenche>
int Main(int argc, char **argv, const char *banco, Preenche preenche)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORVIK_UNATTENDED", "1");
    QApplication app(argc, argv);
    g_conninfo = CloneTemplate(banco);
    if (g_conninfo.isEmpty()) {
        std::fprintf(stderr, "no database for the benchmark\n");
        return 1;
    }
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    preenche(c);
    PQfinish(c);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reads `sql` through raw libpq every iteration. `linhas`: the rows of the
// read, checked (the run stops with an error when they differ) when `esperadas`
// is not -1; the last count goes into the counter `contador` when one is named.
struct Leitura {
    int coluna = 0;                      // the column of the last row kept from the optimiser
    int esperadas = -1;
    const char *contador = "rows";
};

inline void LeRaw(benchmark::State &state, std::initializer_list<QByteArray> sqls, Leitura l = {})
{
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    int linhas = 0;
    for (auto _ : state) {
        bool primeira = true;
        for (const QByteArray &sql : sqls) {
            PGresult *r = PQexec(c, sql.constData());
            const int n = PQntuples(r);
            if (PQresultStatus(r) != PGRES_TUPLES_OK || (primeira && l.esperadas >= 0 && n != l.esperadas)) {
                state.SkipWithError(PQerrorMessage(c));
                PQclear(r);
                PQfinish(c);
                return;
            }
            if (primeira)
                linhas = n;
            primeira = false;
            benchmark::DoNotOptimize(PQgetvalue(r, n - 1, l.coluna));
            PQclear(r);
        }
    }
    if (l.contador)
        state.counters[l.contador] = linhas;
    PQfinish(c);
}

// Every iteration closes the queries, binds their values with `liga`, opens
// them again and runs `depois`, which returns false (after SkipWithError) to stop.
template <class Liga, class Depois>
void Reabre(benchmark::State &state, std::initializer_list<orvik::Query *> consultas, Liga liga, Depois depois)
{
    for (auto _ : state) {
        for (orvik::Query *q : consultas) {
            q->Close();
            liga(*q);
            q->Open();
        }
        if (!depois())
            break;
    }
}

} // namespace bench
