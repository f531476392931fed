// The settlement workbench's settled list over one period holding 100,000
// settlements of the four kinds (25,000 direct rows, bank movements, cheques
// and conversions), read through Query, and the same statement read through
// raw libpq.
#include "receivables/settlement/C_Recebimento_Titulo.h"
#include "BenchMain.h"

namespace {

// The text is the same constant that PelaQuery opens, with its five parameters written in as
// literals. Both functions must use equal values, or the two timings would be about different
// results.
void Raw(benchmark::State &state)
{
    QString sql = QString::fromUtf8(TCF_Recebimento_Titulo::kSqlBaixa);
    // The parentheses keep the subtraction together as one operand wherever the constant uses the
    // parameter. The seeded settlement dates run from today back to 59 days ago (g % 60), so a
    // start 60 days back takes in every one of them.
    sql.replace(QStringLiteral(":DATA_INICIAL"), QStringLiteral("(CURRENT_DATE - 60)"));
    sql.replace(QStringLiteral(":DATA_FINAL"), QStringLiteral("CURRENT_DATE"));
    // The seeded rows belong to company 1 and to four settlement types, yet 0 is passed for both
    // EMPRESA and TIPO_BAIXA. The expected 100,000 rows can only come back if 0 lets all of them
    // through, so a change to how the statement treats 0 shows up as a wrong count.
    sql.replace(QStringLiteral(":EMPRESA"), QStringLiteral("0"));
    sql.replace(QStringLiteral(":LOCAL"), QStringLiteral("1"));
    sql.replace(QStringLiteral(":TIPO_BAIXA"), QStringLiteral("0"));
    bench::LeRaw(state, {sql.toUtf8()}, {.esperadas = 100000, .contador = nullptr});
}

// Text and parameters are set in the first lambda, and the second walks the result and checks it.
// A count other than 100,000 marks the benchmark as failed, so a timing over a partial list is not
// reported as valid.
void PelaQuery(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query q;
    bench::Reabre(
        state, {&q},
        [](orvik::Query &b) {
            b.SQL.SetText(QString::fromUtf8(TCF_Recebimento_Titulo::kSqlBaixa));
            // The start is computed on the client and bound as a date, while Raw leaves the same
            // subtraction to the server.
            b.ParamByName("DATA_INICIAL").SetAsDate(QDate::currentDate().addDays(-60));
            b.ParamByName("DATA_FINAL").SetAsDate(QDate::currentDate());
            b.ParamByName("EMPRESA").SetAsInteger(0);
            b.ParamByName("LOCAL").SetAsInteger(1);
            b.ParamByName("TIPO_BAIXA").SetAsInteger(0);
        },
        [&] {
            // Moving to the last row comes before the count and the field read, so the measured
            // work includes getting to the end of the list.
            q.Last();
            if (q.RecordCount() != 100000) {
                state.SkipWithError("wrong row count");
                return false;
            }
            // The total is read from the last row and handed to DoNotOptimize, so the conversion
            // to a floating-point number cannot be optimized away.
            benchmark::DoNotOptimize(q.FieldByName("VALOR_TOTAL").AsFloat());
            return true;
        });
}

} // namespace

int main(int argc, char **argv)
{
    // Both benchmarks run exactly three iterations, so their averages rest on the same number of
    // reads.
    benchmark::RegisterBenchmark("BM_RawLiquidados", Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_QueryLiquidados", PelaQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
    // The callback receives a plain libpq connection and fills the tables through it, so none of
    // the loading goes through Query.
    return bench::Main(argc, argv, "orvik_bench_liquidados", [](PGconn *c) {
        // The 100,000 titles are split by number into four ranges that do not overlap: 1 to 25,000
        // direct, to 50,000 bank, to 75,000 cheque, to 100,000 conversion. Each title is thus
        // settled once, and the list has one row per title. When a range is changed, the
        // statements that share it must change together, because the same g serves as key on both
        // sides of each link. Neighbouring string literals join into one statement, so a comma
        // marks where a statement ends.
        for (const char *sql :
             {"INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')",
              "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')",
              "INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)",
              "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
              "VALUES (1, 'DUP', 'Duplicata')",
              "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) "
              "SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g",
              "INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
              "(1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (3, 'Cheque', 'C', 1), (6, 'Conversão', 'V', 1)",
              "INSERT INTO orvik_fin.banco (codigo_banco, nome, descricao) VALUES (1, 'Banco', 'Banco')",
              "INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, nome, "
              "codigo_empresa, ativa) VALUES (1, 1, '1', 'Conta', 1, 'S')",
              "INSERT INTO orvik_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C')",
              "INSERT INTO orvik_fin.historico_bancario (codigo_historico_bancario, descricao) VALUES (10, 'Recebimento')",
              "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
              "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, data_emissao, "
              "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, origem) "
              "SELECT g, 1, 1, 1, 'R' || g, 1 + g % 500, CURRENT_DATE - 90, CURRENT_DATE - 30, CURRENT_DATE - 30, "
              "100 + g % 1000, 1, 'postgres', 'D' FROM generate_series(1, 100000) g",
              "INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
              "valor_liquido, data) SELECT g, 2, 100 + g % 1000, 100 + g % 1000, CURRENT_DATE - g % 60 "
              "FROM generate_series(1, 25000) g",
              "INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
              "data, codigo_historico, codigo_especie_movimento, documento, valor, origem, codigo_empresa) "
              "SELECT g, 1, CURRENT_DATE - g % 60, 10, 'DEP', 'D' || g, 100 + g % 1000, 'R', 1 "
              "FROM generate_series(25001, 50000) g",
              "INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
              "codigo_tipo_baixa, valor_bruto, valor_liquido, data) "
              "SELECT g, g, 1, 100 + g % 1000, 100 + g % 1000, CURRENT_DATE - g % 60 FROM generate_series(25001, 50000) g",
              "INSERT INTO orvik_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, numero_cheque, data, valor, "
              "codigo_empresa) SELECT g, 1, g, CURRENT_DATE - g % 60, 100 + g % 1000, 1 FROM generate_series(50001, 75000) g",
              "INSERT INTO orvik_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
              "codigo_tipo_baixa, valor_bruto, valor_liquido, data) "
              "SELECT g, g, 3, 100 + g % 1000, 100 + g % 1000, CURRENT_DATE - g % 60 FROM generate_series(50001, 75000) g",
              "INSERT INTO orvik_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) "
              "SELECT g, g FROM generate_series(50001, 75000) g",
              "INSERT INTO orvik_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
              "SELECT g, CURRENT_DATE - g % 60, 1 + g % 500 FROM generate_series(75001, 100000) g",
              "INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem) "
              "SELECT g, g FROM generate_series(75001, 100000) g",
              "ANALYZE"})
            bench::run(c, sql);
    });
}
