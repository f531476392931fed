// The payable title query over 100,000 titles of one company (every row
// calling its server functions), read through Query with its before-open rule
// and the same statement read through raw libpq.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "payables/TituloPagarConsulta.h"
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
    g_conninfo = bench::CloneTemplate("orvik_bench_titulos");
    if (g_conninfo.isEmpty())
        return false;
    PGconn *c = PQconnectdb(g_conninfo.toUtf8().constData());
    bench::run(c, "INSERT INTO orvik.config_orvik (moeda_nacional) VALUES (1)");
    bench::run(c, "INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    bench::run(c, "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')");
    bench::run(c, "INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)");
    bench::run(c, "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
               "VALUES (1, 'DUP', 'Duplicata')");
    bench::run(c, "INSERT INTO orvik_fin.especie_titulo_usuario VALUES (1, 'POSTGRES')");
    bench::run(c, "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) "
               "SELECT g, 'Fornecedor ' || g FROM generate_series(1, 500) g");
    bench::run(c, "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
               "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento_original, "
               "data_vencimento, valor, codigo_indice, multa, mora_diaria, usuario_criacao, origem) "
               "SELECT g + 1, 1, 1, 1, 'T' || g, 1 + g % 500, CURRENT_DATE - g % 90, CURRENT_DATE - 30 + g % 90, "
               "CURRENT_DATE - 30 + g % 90, 100 + g % 1000, 1, 2, 0.1, 'postgres', 'D' FROM generate_series(1, 100000) g");
    bench::run(c, "INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
               "SELECT g * 10, CURRENT_DATE - 1, 50 FROM generate_series(1, 10000) g");
    bench::run(c, "ANALYZE");
    PQfinish(c);
    return true;
}

// The returns wizard's selection: every title of company 1 the user may see.
void Seleciona(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    q.ParamByName("CHAVE").SetAsInteger(0);
    q.ParamByName("RETORNO_PAGFOR").SetAsInteger(0);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p).SetAsString({});
}

// The statement the before-open rule builds, with its values written in.
QByteArray StatementText()
{
    orvik::Database db(nullptr, "Data_Base");
    db.Params << "SERVER NAME=" + g_conninfo;
    db.Open();
    orvik::Query q;
    q.SQL.SetText(payables::SqlTituloPagar());
    Seleciona(q);
    payables::AntesDeAbrirTituloPagar(q);
    QString sql = q.SQL.Text();
    const QString hoje = QStringLiteral("DATE '%1'").arg(q.ParamByName("HOJE").AsDate().toString(Qt::ISODate));
    const std::pair<const char *, QString> valores[] = {
        {"HOJE", hoje}, {"USUARIO", "'postgres'"}, {"EMPRESA", "1"}, {"CHAVE", "0"}, {"RETORNO_PAGFOR", "0"},
        {"ABERTO", "NULL"}, {"LIQUIDADO", "NULL"}, {"VENCIDO", "NULL"}};
    for (const auto &[nome, valor] : valores)
        sql.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(QLatin1String(nome))), valor);
    sql.replace(QStringLiteral("::"), QStringLiteral(":"));
    return sql.toUtf8();
}

void BM_RawTitulos(benchmark::State &state)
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
BENCHMARK(BM_RawTitulos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QueryTitulos(benchmark::State &state)
{
    orvik::Database db(nullptr, "Data_Base");
    db.Params << "SERVER NAME=" + g_conninfo;
    db.Open();
    orvik::Query q;
    q.BeforeOpen = [](orvik::Query &t) { payables::AntesDeAbrirTituloPagar(t); };
    for (auto _ : state) {
        q.Close();
        q.SQL.SetText(payables::SqlTituloPagar());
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
BENCHMARK(BM_QueryTitulos)->Unit(benchmark::kMillisecond)->Iterations(3);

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
