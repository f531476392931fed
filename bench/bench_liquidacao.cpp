// The settlement workbench's open-title list over 100,000 open titles of one
// company (every row with its fine, interest and updated value at the base
// date), read through Query, the same statement read through raw libpq, and
// its floor: the same rows and columns over the plain joins, each computed
// value read as the title's value.
#include "receivables/settlement/C_Recebimento_Titulo.h"
#include "BenchMain.h"

namespace {

// Both Raw and PelaQuery take their text from here, so their timings differ in how the rows are
// read and not in what the server is asked. The ORDER BY is appended to the constant, which
// therefore has to end where that clause may follow. The title sequence as second key gives titles
// with the same due date a fixed order.
QString Sql()
{
    return QString::fromUtf8(TCF_Recebimento_Titulo::kSqlTituloAberto) +
           QStringLiteral("\n ORDER BY V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_RECEBER");
}

void Raw(benchmark::State &state)
{
    QString sql = Sql();
    // The parameter names become literals here because PostgreSQL does not know the :NAME form.
    // The whole CAST goes, as CURRENT_DATE is already a date. A replace that finds nothing changes
    // nothing, so these strings have to match the spelling in the constant exactly; otherwise the
    // name reaches the server and the statement fails.
    sql.replace(QStringLiteral("CAST(:DATA_BASE AS date)"), QStringLiteral("CURRENT_DATE"));
    sql.replace(QStringLiteral(":EMPRESA"), QStringLiteral("1"));
    sql.replace(QStringLiteral(":LOCAL"), QStringLiteral("1"));
    bench::LeRaw(state, {sql.toUtf8()}, {.esperadas = 100000, .contador = nullptr});
}

// Each computed column is filled with T.VALOR under its real alias, so the result keeps its width
// and row count while the server does no arithmetic. The filter and order match the measured load:
// open titles of company 1, local 1. A column added to the open-title statement needs a
// counterpart here, or the floor no longer reads the same shape.
constexpr const char *kPiso = R"SQL(
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, E.CODIGO_ESPECIE, T.NUMERO_TITULO,
       C.RAZAO_SOCIAL DESCRICAO, T.DATA_VENCIMENTO, T.VALOR, T.VALOR VALOR_ABERTO, T.VALOR_RECEBIDO,
       T.VALOR ACRESCIMO1, T.VALOR DESCONTO1, T.VALOR DIAS_ATRASO, T.DATA_DESCONTO, T.DESCONTO, T.ABATIMENTO,
       T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA, T.NUMERO_TITULO_BANCO,
       T.VALOR VALOR_MULTA, T.VALOR VALOR_MORA, T.VALOR VALOR_ATUALIZADO
  FROM ORVIK_FIN.TITULO_RECEBER T
  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA = 1 AND T.CODIGO_EMPRESA_LOCAL = 1
   AND T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS EP)
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)SQL";

void Piso(benchmark::State &state)
{
    bench::LeRaw(state, {QByteArray(kPiso)}, {.esperadas = 100000, .contador = nullptr});
}

// The first lambda supplies text and parameters, the second consumes and checks the result. The
// values are the ones Raw writes in: today, 1 and 1. The query is declared after the connection,
// so it is destroyed first.
void PelaQuery(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query q;
    bench::Reabre(
        state, {&q},
        [](orvik::Query &t) {
            t.SQL.SetText(Sql());
            t.ParamByName("DATA_BASE").SetAsDate(QDate::currentDate());
            t.ParamByName("EMPRESA").SetAsInteger(1);
            t.ParamByName("LOCAL").SetAsInteger(1);
        },
        [&] {
            // The cursor goes to the last row before the count is taken, so the time covers
            // reaching the end of the list and not just opening it.
            q.Last();
            if (q.RecordCount() != 100000) {
                state.SkipWithError("wrong row count");
                return false;
            }
            // Reading one computed field from the last row makes its conversion part of the work;
            // DoNotOptimize keeps the compiler from dropping a value nobody uses.
            benchmark::DoNotOptimize(q.FieldByName("VALOR_ATUALIZADO").AsFloat());
            return true;
        });
}

} // namespace

int main(int argc, char **argv)
{
    // A fixed count of three iterations stops the library from choosing its own, which keeps runs
    // over this many rows short and comparable.
    benchmark::RegisterBenchmark("BM_PisoTitulosAbertos", Piso)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_RawTitulosAbertos", Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_QueryTitulosAbertos", PelaQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::Main(argc, argv, "orvik_bench_liquidacao", [](PGconn *c) {
        // The statements run in list order, so the titles come after the company, kind and client
        // rows they refer to. Title 45, for example, gets client 46, was issued 45 days ago, falls
        // due in 15 days, is worth 145 and has its discount until 3 days from now. Remainders 0 to
        // 29 of g % 90 give overdue titles, the others titles due today or later. ANALYZE comes
        // last so that the planner's statistics describe the filled tables.
        for (const char *sql :
             {"INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')",
              "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')",
              "INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)",
              "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
              "VALUES (1, 'DUP', 'Duplicata')",
              "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) "
              "SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g",
              "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
              "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, data_emissao, "
              "data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, desconto, "
              "data_desconto, usuario_criacao, origem) "
              "SELECT g, 1, 1, 1, 'R' || g, 1 + g % 500, CURRENT_DATE - g % 90, CURRENT_DATE - 30 + g % 90, "
              "CURRENT_DATE - 30 + g % 90, 100 + g % 1000, 1, 2, 0.1, 5, CURRENT_DATE + g % 7, 'postgres', 'D' "
              "FROM generate_series(1, 100000) g",
              "ANALYZE"})
            bench::run(c, sql);
    });
}
