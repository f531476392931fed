#pragma once
// A title query over 100,000 titles of one company (every row computing its
// values), read through Query with its before-open rule, the same statement
// read through raw libpq, and its floor: the same rows and stored columns read
// through raw libpq over the plain joins, without the values the statement
// computes per row. The payable and the receivable benchmarks share this body;
// each names its rows, statement, rule, selection and floor.
#include "BenchMain.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace bench {

struct TitulosBench {
    const char *banco;                       // the database cloned for the run
    std::vector<const char *> linhas;        // the rows of its own after the company, currency and title kind
    QString (*sql)();                        // the title statement
    void (*antesDeAbrir)(orvik::Query &);    // its before-open rule
    void (*seleciona)(orvik::Query &);       // the parameters' values
    // The same values as written into the raw statement (HOJE and USUARIO come from the rule).
    std::vector<std::pair<const char *, QString>> valores;
    // The floor: the statement's stored columns (its select list up to `fimColunas`) followed by `piso`
    // (the plain joins' columns, FROM, WHERE and ORDER BY, its values written in).
    const char *fimColunas;
    const char *piso;
    const char *nomeRaw;                     // the benchmarks' names
    const char *nomeQuery;
    const char *nomePiso;
};

namespace detail {

inline void preencheTitulos(const TitulosBench &b, PGconn *c)
{
    run(c, "INSERT INTO orvik.config_orvik (moeda_nacional) VALUES (1)");
    run(c, "INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    run(c, "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')");
    run(c, "INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)");
    run(c, "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
           "VALUES (1, 'DUP', 'Duplicata')");
    for (const char *linha : b.linhas)
        run(c, linha);
    run(c, "ANALYZE");
}

// The statement the before-open rule builds, with its values written in.
inline QByteArray StatementText(const TitulosBench &b)
{
    Banco banco;
    orvik::Query q;
    q.SQL.SetText(b.sql());
    b.seleciona(q);
    b.antesDeAbrir(q);
    QString sql = q.SQL.Text();
    std::vector<std::pair<const char *, QString>> valores = {
        {"HOJE", QStringLiteral("DATE '%1'").arg(q.ParamByName("HOJE").AsDate().toString(Qt::ISODate))},
        {"USUARIO", "'postgres'"}};
    valores.insert(valores.end(), b.valores.begin(), b.valores.end());
    for (const auto &[nome, valor] : valores)
        sql.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(QLatin1String(nome))), valor);
    sql.replace(QStringLiteral("::"), QStringLiteral(":"));
    return sql.toUtf8();
}

inline void RawTitulos(benchmark::State &state, const TitulosBench &b)
{
    LeRaw(state, {StatementText(b)}, {.esperadas = 100000, .contador = nullptr});
}

inline void PisoTitulos(benchmark::State &state, const TitulosBench &b)
{
    const QByteArray sql = StatementText(b);
    const qsizetype inicio = sql.indexOf(' ', sql.indexOf("*/")) + 1;
    const qsizetype fim = sql.indexOf(b.fimColunas);
    if (fim < 0) {
        state.SkipWithError("the statement's stored columns were not found");
        return;
    }
    LeRaw(state, {"SELECT " + sql.mid(inicio, fim - inicio) + b.piso},
          {.esperadas = 100000, .contador = nullptr});
}

inline void QueryTitulos(benchmark::State &state, const TitulosBench &b)
{
    Banco banco;
    orvik::Query q;
    q.BeforeOpen = b.antesDeAbrir;
    const auto liga = [&b](orvik::Query &consulta) {
        consulta.SQL.SetText(b.sql());
        b.seleciona(consulta);
    };
    Reabre(state, {&q}, liga, [&] {
        q.Last();
        if (q.RecordCount() != 100000) {
            state.SkipWithError("wrong row count");
            return false;
        }
        benchmark::DoNotOptimize(q.FieldByName("VALOR_ATUALIZADO").AsFloat());
        return true;
    });
}

} // namespace detail

// The benchmark program's body: the rows, then the three benchmarks.
inline int RunTitulos(const TitulosBench &b, int argc, char **argv)
{
    benchmark::RegisterBenchmark(b.nomePiso, [&b](benchmark::State &s) { detail::PisoTitulos(s, b); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(b.nomeRaw, [&b](benchmark::State &s) { detail::RawTitulos(s, b); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(b.nomeQuery, [&b](benchmark::State &s) { detail::QueryTitulos(s, b); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return Main(argc, argv, b.banco, [&b](PGconn *c) { detail::preencheTitulos(b, c); });
}

} // namespace bench
