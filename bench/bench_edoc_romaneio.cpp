// The e-document window on 200 loads holding 5,000 outgoing NF-e: the load
// list (Q_Romaneio over the loads under scratch key 14) opened and its grid
// filled (every cell's text of every row), against the same statement read
// through raw libpq with the 200 loads written in.
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridView.h"
#include "BenchMain.h"

namespace {

// The SQL text in preenche and in BM_RawRomaneio carries its own 200 and 5000, so a change to
// these constants has to be made there too.
constexpr int kCargas = 200;
constexpr int kNotas = 5000;

void preenche(PGconn *c)
{
    // MOD spreads the notes evenly, 25 to a load: note 200 goes to load 1 and note 201 to load 2.
    // Note g has order g and NF-e g, so joining those tables adds no rows. ANALYZE comes last so
    // that the planner has statistics on the filled tables.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (1, 'Frigorífico', 'MS', '12.345.678/0001-95');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (1, 'Transportes Rápido');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Cartão', 'CA'), (2, 'Boleto', 'CO');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) SELECT g, 1 FROM generate_series(1, 200) g;
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca, marchant, distribuir)
  SELECT g, 9000 + g, 1, 1 + MOD(g, 2), MOD(g, 3), 0 FROM generate_series(1, 5000) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido,
       sequencial_transportadora, reentrega, peso_bruto)
  SELECT g, 1, 1 + MOD(g, 200), g, 1, CASE WHEN MOD(g, 7) = 0 THEN 1 ELSE 0 END, g * 1.25 FROM generate_series(1, 5000) g;
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
       sequencial_nota_saida, numero_documento, serie, especie, data_emissao, valor_total, razao_social,
       chave_acesso, emitente)
  SELECT g, 1, CASE WHEN MOD(g, 4) = 0 THEN 'A' ELSE 'D' END, 1, 1, g, CAST(g AS VARCHAR), '1', 'NFE',
         DATE '2026-12-01', g * 10.5, 'Cliente ' || g, '5026121234567800019055001' || LPAD(CAST(g AS VARCHAR), 9, '0')
         || '1123456787', 0
  FROM generate_series(1, 5000) g;
ANALYZE;
)SQL");
}

// Takes the text from a real form, so the raw run follows any change to the window's query.
QString sqlJanela()
{
    auto *f = orvik::CreateForm<TF_eDoc>();
    const QString sql = f->Q_Romaneio->SQL.Text();
    f->Free();
    return sql;
}

void BM_RawRomaneio(benchmark::State &state)
{
    QString sql = sqlJanela();
    // The derived table keeps the alias and both columns, so the rest of the statement stands as
    // it is. QString::replace changes nothing when the text is not found, so this literal has to
    // match the query's wording exactly.
    sql.replace("FROM ORVIK.CLAUSULA_IN CI",
                "FROM (SELECT 14 CHAVE, g NUMERO FROM generate_series(1, 200) g) CI");
    bench::Leitura l;
    l.esperadas = kNotas;
    bench::LeRaw(state, {sql.toUtf8()}, l);
}
BENCHMARK(BM_RawRomaneio)->Unit(benchmark::kMillisecond);

void BM_JanelaRomaneio(benchmark::State &state)
{
    bench::Banco banco;
    LimpaClausulaIn(14);
    for (int r = 1; r <= kCargas; ++r)
        InsereClausulaIn(14, r);
    auto *f = orvik::CreateForm<TF_eDoc>();
    orvik::DataSetModel *model = f->cxGridDBTRomaneio->Site()->Model();
    int linhas = 0;
    for (auto _ : state) {
        // Reopening on each pass puts the execution of the statement inside the measured time,
        // along with the cell reads.
        f->Q_Romaneio->Close();
        f->Q_Romaneio->Open();
        linhas = model->rowCount();
        const int colunas = model->columnCount();
        for (int row = 0; row < linhas; ++row)
            for (int col = 0; col < colunas; ++col)
                benchmark::DoNotOptimize(model->data(model->index(row, col), Qt::DisplayRole));
        // A short list would fill faster, so a wrong count ends the run as an error instead of
        // giving a time. The break still reaches Free.
        if (linhas != kNotas) {
            state.SkipWithError("the list lost notes");
            break;
        }
    }
    state.counters["rows"] = linhas;
    f->Free();
}
BENCHMARK(BM_JanelaRomaneio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_edoc_romaneio", preenche); }
