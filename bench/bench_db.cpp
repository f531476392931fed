// Reading 100,000 rows of eight mixed columns through Query and through raw
// libpq, and 10,000 cached inserts applied in one transaction.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "BenchDb.h"

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

namespace {

// Compares the dataset layer with raw libpq for reading rows and for inserting them. main() calls
// prepare() before the benchmarks, which creates the orvik_bench database, fills rows8, leaves
// ins8 empty and stores the connection string here; the four benchmarks then open their own
// connections from it. The two reads share kSelect and add the same columns into a sum, so they do
// equal work. The two insert benchmarks write the same 10,000 rows and empty ins8 with the clock
// stopped.
QString g_conninfo;

using bench::run;

// A database of our own, filled once.
bool prepare()
{
    // The value must be a connection string in keyword=value form and not a URI, because a dbname
    // is appended to it below. When it is unset, the script starts a local cluster and the string
    // is built from its directory.
    QString server = qEnvironmentVariable("ORVIK_BENCH_DB");
    if (server.isEmpty()) {
        const QString dir = QStringLiteral(ORVIK_TEST_PGDIR);
        const QString cmd = QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db start '%1'").arg(dir);
        if (std::system(cmd.toUtf8().constData()) != 0) {
            std::fprintf(stderr, "cannot start the test cluster in %s\n", qPrintable(dir));
            return false;
        }
        // libpq takes a host that begins with a slash as the directory of a Unix socket.
        server = QStringLiteral("host='%1/sock' user=postgres").arg(dir);
    }
    // The session is on the postgres database because a server refuses to drop the database one is
    // connected to.
    PGconn *admin = PQconnectdb((server + " dbname=postgres").toUtf8().constData());
    if (PQstatus(admin) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(admin));
        return false;
    }
    // Whatever orvik_bench held on that server is lost, and FORCE ends sessions still using it.
    // DROP and CREATE DATABASE cannot run inside a transaction block, so they are sent as two
    // separate commands.
    run(admin, "DROP DATABASE IF EXISTS orvik_bench WITH (FORCE)");
    run(admin, "CREATE DATABASE orvik_bench");
    PQfinish(admin);
    g_conninfo = server + " dbname=orvik_bench";
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    run(c, "CREATE TABLE rows8 (id int primary key, codigo varchar(20), nome varchar(60), qtd numeric(12,3), "
           "preco numeric(14,2), dia date, momento timestamp(0), ativo boolean)");
    // Row 7, for example, has qtd 10.500, preco 1.00, dia 2024-01-08, momento 08:07 and ativo
    // false. The remainder by 365 keeps dia within 2024, while preco is rounded to the two
    // decimals of its column.
    run(c, "INSERT INTO rows8 SELECT g, 'C' || g, 'Produto número ' || g, g * 1.5, g / 7.0, "
           "date '2024-01-01' + g % 365, timestamp '2024-01-01 08:00' + g * interval '1 minute', g % 2 = 0 "
           "FROM generate_series(1, 100000) g");
    run(c, "CREATE TABLE ins8 (id int primary key, codigo varchar(20), nome varchar(60), qtd numeric(12,3), "
           "preco numeric(14,2), dia date, momento timestamp(0), ativo boolean)");
    run(c, "ANALYZE");
    PQfinish(c);
    return true;
}

// BM_RawLibpqRead takes the columns by position, 0 to 7, so a change of order here must be made
// there too.
const char *kSelect = "select id, codigo, nome, qtd, preco, dia, momento, ativo from rows8 order by id";

// Reads the first ten characters of an ISO text by fixed position, so "2024-01-08" and "2024-01-08
// 08:07:00" give the same date. The text must be at least that long and the session's date style
// must be ISO.
QDate isoDate(const char *t)
{
    // The length bounds the parse, which needs no terminator after the digits. Text that is no
    // number leaves 0.
    auto num = [](const char *p, int n) {
        int v = 0;
        std::from_chars(p, p + n, v);
        return v;
    };
    return QDate(num(t, 4), num(t + 5, 2), num(t + 8, 2));
}

// The same reading work as a form does through fields: text, numbers, dates.
void BM_RawLibpqRead(benchmark::State &state)
{
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    qint64 sum = 0;
    for (auto _ : state) {
        // The final 0 asks for results as text, which is why numbers and dates are parsed below.
        PGresult *r = PQexecParams(c, kSelect, 0, nullptr, nullptr, nullptr, nullptr, 0);
        const int n = PQntuples(r);
        for (int i = 0; i < n; ++i) {
            int id = 0;
            const char *t = PQgetvalue(r, i, 0);
            std::from_chars(t, t + PQgetlength(r, i, 0), id);
            const QString codigo = QString::fromUtf8(PQgetvalue(r, i, 1), PQgetlength(r, i, 1));
            const QString nome = QString::fromUtf8(PQgetvalue(r, i, 2), PQgetlength(r, i, 2));
            double qtd = 0, preco = 0;
            t = PQgetvalue(r, i, 3);
            std::from_chars(t, t + PQgetlength(r, i, 3), qtd);
            t = PQgetvalue(r, i, 4);
            std::from_chars(t, t + PQgetlength(r, i, 4), preco);
            const QDate dia = isoDate(PQgetvalue(r, i, 5));
            t = PQgetvalue(r, i, 6);
            // In "2024-01-01 08:07:00" the hour starts at 11, the minute at 14 and the second at
            // 17; atoi stops at the colon or at the end.
            const QDateTime momento(isoDate(t), QTime(std::atoi(t + 11), std::atoi(t + 14), std::atoi(t + 17)));
            const bool ativo = PQgetvalue(r, i, 7)[0] == 't';
            // All eight columns go into the sum, and the sum into DoNotOptimize, so the compiler
            // cannot drop a conversion as unused.
            sum += id + codigo.size() + nome.size() + qint64(qtd + preco) + dia.day() + momento.time().minute() + ativo;
        }
        PQclear(r);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100000);
    PQfinish(c);
}
BENCHMARK(BM_RawLibpqRead)->Unit(benchmark::kMillisecond);

void BM_QueryRead(benchmark::State &state)
{
    orvik::Database db(nullptr, QStringLiteral("Data_Base"));
    db.Params = QStringList{QStringLiteral("SERVER NAME=") + g_conninfo};
    // Opened before the loop, so connecting is not part of the measured time.
    db.Open();
    orvik::Query q;
    q.SQL.SetText(QString::fromLatin1(kSelect));
    qint64 sum = 0;
    for (auto _ : state) {
        q.Open();
        // The fields are looked up by name once per opening and not once per row, which would add
        // 800,000 lookups to a pass.
        orvik::Field &id = q.FieldByName("ID"), &codigo = q.FieldByName("CODIGO"), &nome = q.FieldByName("NOME"),
                     &qtd = q.FieldByName("QTD"), &preco = q.FieldByName("PRECO"), &dia = q.FieldByName("DIA"),
                     &momento = q.FieldByName("MOMENTO"), &ativo = q.FieldByName("ATIVO");
        while (!q.Eof()) {
            const QString c = codigo.AsString();
            const QString n = nome.AsString();
            sum += id.AsInteger() + c.size() + n.size() + qint64(qtd.AsFloat() + preco.AsFloat()) + dia.AsDate().day()
                   + momento.AsDateTime().time().minute() + ativo.AsBoolean();
            q.Next();
        }
        // Closing makes the next iteration's Open run the statement again.
        q.Close();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_QueryRead)->Unit(benchmark::kMillisecond);

void BM_CachedInserts(benchmark::State &state)
{
    orvik::Database db(nullptr, QStringLiteral("Data_Base"));
    db.Params = QStringList{QStringLiteral("SERVER NAME=") + g_conninfo};
    db.Open();
    orvik::UpdateSql upd;
    // The parameters carry the names of the dataset's fields, from which the row's values come.
    upd.InsertSQL.SetText(QStringLiteral("insert into ins8 (id, codigo, nome, qtd, preco, dia, momento, ativo) "
                                         "values (:ID, :CODIGO, :NOME, :QTD, :PRECO, :DIA, :MOMENTO, :ATIVO)"));
    orvik::Query q;
    // The condition is never true: the dataset gets the table's columns and no rows, so the rows
    // it holds are the appended ones.
    q.SQL.SetText(QStringLiteral("select * from ins8 where 1 = 0"));
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    const QDate day(2024, 5, 17);
    const QDateTime moment(day, QTime(8, 0));
    for (auto _ : state) {
        // Emptying the table frees ids 1 to 10000 of the primary key, and reopening gives the
        // dataset a fresh start. Both stay outside the measured time.
        state.PauseTiming();
        db.Execute(QStringLiteral("truncate ins8"));
        q.Close();
        q.Open();
        state.ResumeTiming();
        for (int i = 1; i <= 10000; ++i) {
            q.Append();
            q.FieldByName("ID").SetAsInteger(i);
            q.FieldByName("CODIGO").SetAsString(QStringLiteral("C%1").arg(i));
            q.FieldByName("NOME").SetAsString(QStringLiteral("Produto número %1").arg(i));
            q.FieldByName("QTD").SetAsFloat(i * 1.5);
            q.FieldByName("PRECO").SetAsFloat(i / 7.0);
            q.FieldByName("DIA").SetAsDate(day);
            q.FieldByName("MOMENTO").SetAsDateTime(moment);
            q.FieldByName("ATIVO").SetAsBoolean(i % 2 == 0);
            q.Post();
        }
        // The cached rows are sent inside one transaction, and CommitUpdates comes after Commit so
        // that the cache is settled once the database has kept the rows.
        db.StartTransaction();
        q.ApplyUpdates();
        db.Commit();
        q.CommitUpdates();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CachedInserts)->Unit(benchmark::kMillisecond);

// The same rows inserted one statement each through raw libpq, for scale.
void BM_RawLibpqInserts(benchmark::State &state)
{
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    const char *sql = "insert into ins8 (id, codigo, nome, qtd, preco, dia, momento, ativo) "
                      "values ($1, $2, $3, $4, $5, $6, $7, $8)";
    for (auto _ : state) {
        state.PauseTiming();
        run(c, "truncate ins8");
        state.ResumeTiming();
        // One transaction around the 10,000 statements means one commit, as in BM_CachedInserts.
        // Committing row by row would mostly measure the log being flushed.
        run(c, "begin");
        for (int i = 1; i <= 10000; ++i) {
            // Seventeen significant digits carry a double without loss; the column then rounds, so
            // 1 / 7.0 is stored as 0.14. The array owns the texts and must live until PQexecParams
            // returns, since values holds bare pointers into it.
            const QByteArray v[8] = {QByteArray::number(i), "C" + QByteArray::number(i),
                                     "Produto número " + QByteArray::number(i), QByteArray::number(i * 1.5, 'g', 17),
                                     QByteArray::number(i / 7.0, 'g', 17), "2024-05-17", "2024-05-17 08:00:00",
                                     i % 2 == 0 ? "t" : "f"};
            const char *values[8];
            for (int k = 0; k < 8; ++k)
                values[k] = v[k].constData();
            PGresult *r = PQexecParams(c, sql, 8, nullptr, values, nullptr, nullptr, 0);
            // After one failed statement the server rejects the rest of the transaction, so the
            // run ends here.
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                std::exit(1);
            PQclear(r);
        }
        run(c, "commit");
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    PQfinish(c);
}
BENCHMARK(BM_RawLibpqInserts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Takes the library's own flags out of argv before anything else happens.
    benchmark::Initialize(&argc, argv);
    if (!prepare())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
