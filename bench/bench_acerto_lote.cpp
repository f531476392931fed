// Adding a lot of 5,000 price lines to a settlement of ten lots: the pricing
// statements of the settlement editor (item count, note subtotal, in-state
// result) and the writes of the add (the settlement's values and category, the
// lot's whole/partial mark from its first price line, the link), run through
// the dataset layer with bound values, against the same statements with the
// same values written in, through raw libpq. Each iteration is rolled back.
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "settlement/AcertoCalculoSql.h"
#include "BenchMain.h"

#include <QVariantMap>
#include <utility>
#include <vector>

namespace {

// Times the eight statements that add lot 11 to settlement 1, once through the dataset layer and
// once through raw libpq. passos() gives the statements with their values: BM_AddLot binds them to
// an orvik::Query inside a Transaction, while BM_RawStatements has bruto() write them into the
// text and sends that between BEGIN and ROLLBACK. BM_RawStep and BM_Step time a single statement,
// chosen by its index in that list. Undoing the work at the end of an iteration is part of the
// method, as the next one must again find lot 11 outside the settlement.
void preenche(PGconn *c)
{
    // The ids are spaced so the two price line inserts cannot meet: lots 1 to 10 take 100 * l + g,
    // from 101 to 1020, and lot 11 takes 10001 to 15000. Lot 11 exists in lote_abate but gets no
    // row in acerto_lote, since linking it is what the benchmarks do. ANALYZE comes last so that
    // the planner's statistics count the 5,000 lines.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'GO');
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) VALUES (1, 'A');
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'Goiás', 'CO');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo)
  SELECT g, 'Espécie ' || g, 'M' FROM generate_series(1, 8) g;
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade) VALUES (1, 1, 'Pecuarista', 'F');
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (1, 'Fazenda', 1);
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate, data_compra,
       id_entidade_proprietario, id_propriedade_rural, codigo_indice, usuario, peso_morto)
  VALUES (1, 1, 'RE', DATE '2030-03-15', DATE '2030-03-10', 1, 1, 1, 'comprador', 1);
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, data_liberacao_fat,
       situacao_lote, integral)
  SELECT g, 1, 1, DATE '2030-03-15', TIMESTAMP '2030-03-16 10:00', 'C', 1 FROM generate_series(1, 11) g;
-- Ten lots of 20 lines each in the settlement; lot 11 with 5,000 lines.
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, quantidade_acerto,
       peso, peso_liquido, valor_unitario, id_especie_gado_nota)
  SELECT 100 * l + g, l, 'M', 2, 2, 500, 490, 300 + g, 1 + g % 4 FROM generate_series(1, 10) l, generate_series(1, 20) g;
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, quantidade_acerto,
       peso, peso_liquido, valor_unitario, id_especie_gado_nota)
  SELECT 10000 + g, 11, 'M', 2, 2, 500, 490 + g % 7, 300 + g % 50, 1 + g % 8 FROM generate_series(1, 5000) g;
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,
       id_propriedade_rural, id_entidade, numero_nota, aliquota_icms, id_acerto) VALUES (1, 1, 1, 1, 1, '1', 12, 1);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, id_propriedade_rural, situacao_acerto)
  VALUES (1, 1, DATE '2030-03-16', 1, 'C');
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) SELECT g, 1, g FROM generate_series(1, 10) g;
ANALYZE;
)SQL");
}

// The keys of valores are parameter names without the colon, spelled as in sql, because bruto()
// looks for them with a case-sensitive replace.
struct Passo {
    QString sql;
    QVariantMap valores;
    // True for a statement that returns rows. It decides between Open and ExecSQL in the dataset
    // benchmarks, so a wrong value would run a write as a read.
    bool leitura;
};

// The add of lot 11 as the editor runs it, with the values the editor binds.
std::vector<Passo> passos()
{
    // These are fixed values, not results of the step before (QUANTIDADE_ITEM is 12 whatever the
    // count returns). That lets BM_Step and BM_RawStep run a later step without the earlier ones.
    const QVariantMap subtotal{{"ID_ACERTO", 1},       {"ID_LOTE_ABATE", 11},  {"ALIQUOTA_FUNRURAL", 2.3},
                               {"SITUACAO", 1},        {"DESPESA", 0},         {"UF", QStringLiteral("GO")},
                               {"ADIANTAMENTO_ICMS", 0}, {"QUANTIDADE_ITEM", 12}, {"CODIGO_EMPRESA", 1},
                               {"VALOR_INCENTIVO", 0}, {"RATEAR_ITENS_VALOR_UN", 0}};
    // The amounts agree with the UPDATE below: 2.3 percent of a subtotal of 1000 is 23, which
    // leaves the net value of 977.
    const QVariantMap resultado{{"ID_LOTE_ABATE", 11}, {"CODIGO_EMPRESA", 1},    {"FORA_ESTADO", 0},
                                {"SUBTOTAL_NOTA", 1000}, {"ADIANTAMENTO", 0},  {"ALIQUOTA_FUNRURAL", 2.3},
                                {"FUNRURAL", 23},        {"BONUS_FIDELIDADE", 0}, {"BONUS_QUALIDADE", 0},
                                {"VALOR_INCENTIVO", 0}};
    // The positions, 0 to 7, are the arguments of the two step benchmarks, so a step added or
    // removed here also changes their DenseRange. The link comes last, with id 11 following the
    // ten that preenche() stored.
    return {
        {settlement::SqlQuantidadeItens(), {{"ID_ACERTO", 1}, {"ID_LOTE_ABATE", 11}}, true},
        {settlement::SqlCalculaSubTotal(), subtotal, true},
        {settlement::SqlCalculaAcerto(), resultado, true},
        {QStringLiteral("UPDATE ORVIK_PEC.ACERTO SET VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO,\n"
                        "       VALOR_FUNRURAL = :VALOR_FUNRURAL, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL\n"
                        " WHERE ID_ACERTO = :ID_ACERTO"),
         {{"VALOR_BRUTO", 1000}, {"VALOR_LIQUIDO", 977}, {"VALOR_FUNRURAL", 23}, {"ALIQUOTA_FUNRURAL", 2.3},
          {"ID_ACERTO", 1}},
         false},
        {QStringLiteral("UPDATE ORVIK_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA WHERE ID_ACERTO = :ID_ACERTO"),
         {{"CATEGORIA", 5}, {"ID_ACERTO", 1}},
         false},
        {QStringLiteral("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVIK_PEC.LOTE_ABATE_PRECO\n"
                        " WHERE ID_LOTE_ABATE = :LOTE ORDER BY ID_LOTE_ABATE_PRECO LIMIT 1"),
         {{"LOTE", 11}},
         true},
        {QStringLiteral("UPDATE ORVIK_PEC.LOTE_ABATE SET INTEGRAL = :INTEGRAL WHERE ID_LOTE_ABATE = :LOTE"),
         {{"INTEGRAL", 1}, {"LOTE", 11}},
         false},
        {QStringLiteral("INSERT INTO ORVIK_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)\n"
                        "VALUES (:ID_ACERTO_LOTE, :ID_ACERTO, :LOTE)"),
         {{"ID_ACERTO_LOTE", 11}, {"ID_ACERTO", 1}, {"LOTE", 11}},
         false},
    };
}

// A statement with its values written in, longest names first.
QByteArray bruto(const Passo &p)
{
    QString sql = p.sql;
    QStringList nomes = p.valores.keys();
    // The replace below also matches the start of a longer name, hence the order. In the last
    // step, taking ID_ACERTO first would turn :ID_ACERTO_LOTE into 1_LOTE; with ID_ACERTO_LOTE
    // first, the row becomes 11, 1, 11.
    std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &n : nomes) {
        const QVariant v = p.valores.value(n);
        // Text is quoted and numbers are written bare, so UF becomes 'GO' and the rate 2.3. Quotes
        // inside a text are not doubled, so a text value here must not contain one.
        sql.replace(QLatin1Char(':') + n, v.typeId() == QMetaType::QString ? "'" + v.toString() + "'" : v.toString());
    }
    return sql.toUtf8();
}

void BM_RawStatements(benchmark::State &state)
{
    // The connection and the finished texts are made before the loop, which keeps their cost out
    // of the measured time.
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    std::vector<QByteArray> sqls;
    for (const Passo &p : passos())
        sqls.push_back(bruto(p));
    for (auto _ : state) {
        // BEGIN and ROLLBACK are timed too, as the transaction is in BM_AddLot.
        bench::run(c, "BEGIN");
        for (const QByteArray &sql : sqls) {
            PGresult *r = PQexec(c, sql.constData());
            const auto st = PQresultStatus(r);
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
                // The message belongs to the connection, so it is handed over before PQfinish.
                // Closing the connection also ends the open transaction, which is why no ROLLBACK
                // is sent on this path.
                state.SkipWithError(PQerrorMessage(c));
                PQclear(r);
                PQfinish(c);
                return;
            }
            // An UPDATE or INSERT without RETURNING has no row to read, and a SELECT may find
            // none.
            if (st == PGRES_TUPLES_OK && PQntuples(r) > 0)
                benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        // Without this, the next iteration would insert link 11 a second time and price a
        // settlement that already has the lot.
        bench::run(c, "ROLLBACK");
    }
    PQfinish(c);
}
BENCHMARK(BM_RawStatements)->Unit(benchmark::kMillisecond);

void BM_AddLot(benchmark::State &state)
{
    bench::Banco banco;
    const std::vector<Passo> lista = passos();
    for (auto _ : state) {
        orvik::Transaction tx(banco.db);
        for (const Passo &p : lista) {
            // A new Query for each step puts its construction, the setting of its text and the
            // binding in the measured time. It is destroyed before tx, which outlives the inner
            // loop.
            orvik::Query q;
            q.SQL.SetText(p.sql);
            for (auto it = p.valores.begin(); it != p.valores.end(); ++it)
                q.ParamByName(it.key()).SetValue(it.value());
            if (p.leitura) {
                q.Open();
                // Reading the first column makes the value pass through the field layer, the
                // counterpart of PQgetvalue in the raw benchmark.
                benchmark::DoNotOptimize(q.Fields(0).Value());
            } else {
                q.ExecSQL();
            }
        }
        // Leaving without Commit rolls the add back.
    }
}
BENCHMARK(BM_AddLot)->Unit(benchmark::kMillisecond);

// One statement of the add alone (its index), each way, to see where the time goes.
void BM_RawStep(benchmark::State &state)
{
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    // The text is built once, untimed. An index past the end of the list makes at() throw.
    const QByteArray sql = bruto(passos().at(size_t(state.range(0))));
    for (auto _ : state) {
        bench::run(c, "BEGIN");
        bench::run(c, sql.constData());
        bench::run(c, "ROLLBACK");
    }
    PQfinish(c);
}
// The bounds are inclusive: eight runs, for the eight entries of passos().
BENCHMARK(BM_RawStep)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_Step(benchmark::State &state)
{
    bench::Banco banco;
    // The step runs alone on the rows as filled: index 7, for example, inserts the link without
    // the settlement's values having been updated.
    const Passo p = passos().at(size_t(state.range(0)));
    for (auto _ : state) {
        orvik::Transaction tx(banco.db);
        orvik::Query q;
        q.SQL.SetText(p.sql);
        for (auto it = p.valores.begin(); it != p.valores.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        // No field is read afterwards, so a read step is timed up to the end of Open.
        if (p.leitura)
            q.Open();
        else
            q.ExecSQL();
    }
}
BENCHMARK(BM_Step)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_acerto_lote", preenche); }
