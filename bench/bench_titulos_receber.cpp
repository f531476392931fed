// The receivable title query over 100,000 titles of one company (the computed
// values included: every row calls its server functions), read through Query
// with its before-open rule, and the same statement read through raw libpq.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "receivables/titles/TituloReceberConsulta.h"
#include "BenchDb.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

namespace {

QString g_conninfo;

bool prepare()
{
    g_conninfo = bench::CloneTemplate("orvik_bench_titulos_receber");
    if (g_conninfo.isEmpty())
        return false;
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    bench::run(c, "INSERT INTO orvik.config_orvik (moeda_nacional) VALUES (1)");
    bench::run(c, "INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    bench::run(c, "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')");
    bench::run(c, "INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)");
    bench::run(c, "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
               "VALUES (1, 'DUP', 'Duplicata')");
    bench::run(c, "INSERT INTO orvik_ger.grupo_empenho VALUES (1, 'Receitas', 'R')");
    bench::run(c, "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) "
               "VALUES (100, 'Vendas', 1)");
    bench::run(c, "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) "
               "SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g");
    bench::run(c, "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
               "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, codigo_empenho, "
               "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, "
               "usuario_criacao, origem) "
               "SELECT g + 1, 1, 1, 1, 'R' || g, 1 + g % 500, 100, CURRENT_DATE - g % 90, CURRENT_DATE - 30 + g % 90, "
               "CURRENT_DATE - 30 + g % 90, 100 + g % 1000, 1, 2, 0.1, 'postgres', 'D' FROM generate_series(1, 100000) g");
    bench::run(c, "ANALYZE");
    PQfinish(c);
    return true;
}

// Every title of company 1 (all three status boxes ticked).
void Seleciona(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString(QStringLiteral("S"));
}

// The statement the before-open rule builds, with its values written in.
QByteArray StatementText()
{
    orvik::Database db(nullptr, "Data_Base");
    db.Params << "SERVER NAME=" + g_conninfo;
    db.Open();
    orvik::Query q;
    q.SQL.SetText(receivables::SqlTituloReceber());
    Seleciona(q);
    receivables::AntesDeAbrirTituloReceber(q);
    QString sql = q.SQL.Text();
    const QString hoje = QStringLiteral("DATE '%1'").arg(q.ParamByName("HOJE").AsDate().toString(Qt::ISODate));
    const std::pair<const char *, QString> valores[] = {
        {"HOJE", hoje}, {"USUARIO", "'postgres'"}, {"EMPRESA", "1"}, {"CHAVE", "0"},
        {"ABERTO", "'S'"}, {"LIQUIDADO", "'S'"}, {"VENCIDO", "'S'"}};
    for (const auto &[nome, valor] : valores)
        sql.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(QLatin1String(nome))), valor);
    sql.replace(QStringLiteral("::"), QStringLiteral(":"));
    return sql.toUtf8();
}

void BM_RawTitulosReceber(benchmark::State &state)
{
    const QByteArray sql = StatementText();
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    for (auto _ : state) {
        PGresult *r = PQexec(c, sql.constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 100000) {
            state.SkipWithError(PQerrorMessage(c));
            PQclear(r);
            break;
        }
        benchmark::DoNotOptimize(PQgetvalue(r, PQntuples(r) - 1, 0));
        PQclear(r);
    }
    PQfinish(c);
}
BENCHMARK(BM_RawTitulosReceber)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QueryTitulosReceber(benchmark::State &state)
{
    orvik::Database db(nullptr, "Data_Base");
    db.Params << "SERVER NAME=" + g_conninfo;
    db.Open();
    orvik::Query q;
    q.BeforeOpen = [](orvik::Query &t) { receivables::AntesDeAbrirTituloReceber(t); };
    for (auto _ : state) {
        q.Close();
        q.SQL.SetText(receivables::SqlTituloReceber());
        Seleciona(q);
        q.Open();
        q.Last();
        if (q.RecordCount() != 100000) {
            state.SkipWithError("wrong row count");
            break;
        }
        benchmark::DoNotOptimize(q.FieldByName("VALOR_ATUALIZADO").AsFloat());
    }
}
BENCHMARK(BM_QueryTitulosReceber)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (!prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
