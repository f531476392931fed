// The e-document window's expedition file of one note with 2,000 weighed boxes
// in a fixed-width layout of 12 fields (11 of them formatted by the database,
// one statement per field over its distinct values), against the same
// statements (the data, the layout's formats and the formatting of each
// column) through raw libpq, and against their floor: the layout's formats and
// the data read, no value formatted.
#include "edoc/vendas/ExpedicaoEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "BenchMain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <vector>

namespace {

// Times the making of a fixed-width expedition file in three ways. LeExpedicao reads the twelve
// formats and the note's data, then either copies the values as they came (the floor) or has the
// database format a column's distinct values in one statement, and joins the columns into lines.
// BM_JanelaExpedicao hands the same data statement to the window's ExpedicaoEdoc, which writes a
// real file. Columns are matched by position alone, so the select list of kDados, the layout's
// ordem and kChamadas must keep the same twelve in the same order.
constexpr int kCaixas = 2000;
constexpr int kLayout = 1;

void preenche(PGconn *c)
{
    // The 2000 in generate_series must equal kCaixas, which the benchmarks check. The number of
    // distinct values sets the cost of a column: the note number has 1, the weight 37 (10 to 19 in
    // steps of 0.25), the lot 21 (L0 to L20) and the box number 2,000.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (1, 'Frigorífico', 'MS', '12.345.678/0001-95');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES (1, 'Atacado', '11.222.333/0001-81', 1);
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa) VALUES (1, 9001, 1);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido) VALUES (1, 1, 1, 1);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota_saida,
       numero_documento, serie, especie, data_emissao, data_hora_emissao)
VALUES (1, 1, 'A', 1, 1, '5401', '1', 'NFE', DATE '2026-12-18', TIMESTAMP '2026-12-18 14:35:20');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao)
  SELECT g, 1000 + g, 'Corte Bovino Resfriado ' || g FROM generate_series(1, 20) g;
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto)
  SELECT g, 1, g FROM generate_series(1, 20) g;
INSERT INTO orvik_ven.item_saida_produto_lote (id_item_saida_produto_lote, sequencial_item_saida_produto, lote, peso,
       numero_caixa, data_producao)
  SELECT g, 1 + MOD(g, 20), 'L' || (g / 100), 10 + MOD(g, 37) * 0.25, g, DATE '2026-12-10' + MOD(g, 5)
  FROM generate_series(1, 2000) g;
INSERT INTO orvik_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, expedicao, formato)
VALUES (1, 'Largura fixa', 1, 1, 'F');
INSERT INTO orvik_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES
  (1, 'NUMERO_NOTA', '000000000', 1), (1, 'SERIE', 'XXX', 2), (1, 'HORA_EMISSAO', 'HH24MI', 3),
  (1, 'CNPJ_EMITENTE', '99999999999999', 4), (1, 'CNPJ_DESTINATARIO', 'XXXXXXXXXXXXXX', 5),
  (1, 'NUMERO_PEDIDO', '0000000000', 6), (1, 'CODIGO_PRODUTO', '000000', 7),
  (1, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 8), (1, 'LOTE', 'XXXXXXXXXX', 9),
  (1, 'NUMERO_CAIXA', '9999999999', 10), (1, 'PESO_LIQUIDO', '000000,000', 11), (1, 'DATA_PRODUCAO', 'ddmmyyyy', 12);
ANALYZE;
)SQL");
}

// The window benchmark uses this text too, with $1 turned into a named parameter, so both sides
// read the same data.
const char *const kDados =
    "SELECT TMP.\"numero_nota\" AS \"Numero Nota\", TMP.\"serie\" AS \"Serie\", TMP.\"hora_emissao\" AS \"Hora Emissao\",\n"
    " TMP.\"cnpj_emitente\" AS \"CNPJ Emitente\", TMP.\"cnpj_destinatario\" AS \"CNPJ Destinatario\",\n"
    " TMP.\"numero_pedido\" AS \"Numero Pedido\", TMP.\"codigo_produto\" AS \"Codigo Produto\",\n"
    " TMP.\"descricao_produto\" AS \"Descricao Produto\", TMP.\"lote\" AS \"Lote\", TMP.\"numero_caixa\" AS \"Numero Caixa\",\n"
    " TMP.\"peso_liquido\" AS \"Peso Liquido\", TMP.\"data_producao\" AS \"Data Producao\"\n"
    " FROM (SELECT V.* FROM ORVIK_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V WHERE V.ID_NOTA_FISCAL = $1) TMP";
// The position is counted by ROW_NUMBER and not read from ORDEM, so gaps do not matter: orders 1,
// 5 and 9 would be positions 1, 2 and 3.
const char *const kFormato =
    "SELECT X.FORMATO FROM (SELECT A.FORMATO, ROW_NUMBER() OVER (ORDER BY A.ORDEM) POSICAO\n"
    " FROM ORVIK_VEN.V_ARQUIVO_EXPEDICAO A WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = $1) X WHERE X.POSICAO = $2";
// FM removes the padding TO_CHAR adds, while zeros in the mask still print: 5401 under 000000000
// gives 000005401. Ordering by POSICAO makes result row k belong to array element k, on which
// LeExpedicao relies.
const char *const kNumero =
    "SELECT TRIM(LPAD(TO_CHAR(CAST(X.VALOR AS NUMERIC), 'FM' || $2), LENGTH($2))) AS RESULTADO\n"
    "  FROM UNNEST(CAST($1 AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO";
// The value must arrive as day, month, year and time: 18/12/2026 14:35:20 under HH24MI gives 1435.
const char *const kHora = "SELECT TO_CHAR(TO_TIMESTAMP(X.VALOR, 'DD/MM/YYYY HH24:MI:SS'), $2) AS RESULTADO\n"
                          "  FROM UNNEST(CAST($1 AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO";
// The second parameter is a width and not a mask. RPAD fills with spaces up to it and cuts what is
// longer, so L7 at width 10 gets eight spaces.
const char *const kTexto = "SELECT RPAD(X.VALOR, CAST($2 AS INTEGER)) AS RESULTADO\n"
                           "  FROM UNNEST(CAST($1 AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO";

// The statement each column costs in the fixed width (none: the date, written as it reads).
enum class Chamada { Numero, Texto, Hora, Nenhuma };
// Indexed by the column's position in kDados. The last entry is the production date, which is
// copied as read.
const Chamada kChamadas[12] = {Chamada::Numero, Chamada::Texto,  Chamada::Hora,   Chamada::Numero,
                               Chamada::Texto,  Chamada::Numero, Chamada::Numero, Chamada::Texto,
                               Chamada::Texto,  Chamada::Numero, Chamada::Numero, Chamada::Nenhuma};

// Returns true when the statement gave a result set. With resultado the caller then owns the
// result and must PQclear it; without it the result is cleared here. On failure it is cleared as
// well, *resultado is untouched and the benchmark is marked as skipped.
bool consulta(PGconn *c, const char *sql, std::vector<QByteArray> valores, benchmark::State &state,
              PGresult **resultado = nullptr)
{
    std::vector<const char *> ps;
    for (const QByteArray &v : valores)
        ps.push_back(v.isNull() ? nullptr : v.constData());
    PGresult *r = PQexecParams(c, sql, int(ps.size()), nullptr, ps.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        state.SkipWithError(PQerrorMessage(c));
        PQclear(r);
        return false;
    }
    if (resultado)
        *resultado = r;
    else
        PQclear(r);
    return true;
}

// The layout's formats and the note's data, and with `formata` every column
// formatted by one statement over its values, the file written.
void LeExpedicao(benchmark::State &state, bool formata)
{
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    for (auto _ : state) {
        std::vector<QByteArray> formatos;
        for (int p = 1; p <= 12; ++p) {
            PGresult *r = nullptr;
            // This break leaves the inner loop alone; the size check further down sees fewer than
            // 12 formats and ends the benchmark.
            if (!consulta(c, kFormato, {QByteArray::number(kLayout), QByteArray::number(p)}, state, &r))
                break;
            // TO_CHAR reads a dot as the decimal point and a comma as a separator of thousands, so
            // 000000,000 becomes 000000.000. The length, used as the width of text columns, does
            // not change.
            formatos.push_back(QByteArray(PQgetvalue(r, 0, 0)).replace(',', '.'));
            PQclear(r);
        }
        PGresult *dados = nullptr;
        // The size is tested first, so the data is not read after a failed format.
        if (formatos.size() != 12 || !consulta(c, kDados, {"1"}, state, &dados))
            break;
        const int linhas = PQntuples(dados);
        std::vector<std::vector<QByteArray>> colunas(12);
        bool falhou = false;
        for (int col = 0; col < 12 && !falhou; ++col) {
            const char *sql = kChamadas[col] == Chamada::Numero ? kNumero
                              : kChamadas[col] == Chamada::Hora ? kHora
                              : kChamadas[col] == Chamada::Texto ? kTexto
                                                                 : nullptr;
            // The floor takes this path for the twelve columns, the full run for the date.
            if (!sql || !formata) {
                for (int row = 0; row < linhas; ++row)
                    colunas[size_t(col)].emplace_back(PQgetvalue(dados, row, col));
                continue;
            }
            // Each distinct value once, as the window sends them; every row takes its value's text.
            QHash<QByteArray, int> vistos;
            // Holds, for each row, the position of its value in the array sent: lots L0, L0, L1
            // give 0, 0, 1 and the array {"L0","L1"}.
            std::vector<int> indice;
            QByteArray valores = "{";
            for (int row = 0; row < linhas; ++row) {
                QByteArray valor(PQgetvalue(dados, row, col));
                // A NULL also arrives as an empty text. The numeric cast would raise an error on
                // it, while it accepts 0; the replacement is made for text columns as well.
                if (valor.isEmpty())
                    valor = "0";
                auto it = vistos.constFind(valor);
                if (it == vistos.constEnd()) {
                    // The quotes keep a value with spaces or commas as one array element. Quotes
                    // and backslashes are not escaped, so the values must have none.
                    valores += (vistos.isEmpty() ? "\"" : ",\"") + valor + '"';
                    // The size is taken before the insertion, so the first value gets 0, matching
                    // its place in the array.
                    it = vistos.insert(valor, int(vistos.size()));
                }
                indice.push_back(*it);
            }
            valores += '}';
            // A text column passes its mask's length (XXX gives 3), the others the mask itself.
            const QByteArray segundo = kChamadas[col] == Chamada::Texto ? QByteArray::number(formatos[size_t(col)].size())
                                                                        : formatos[size_t(col)];
            PGresult *r = nullptr;
            if (!consulta(c, sql, {valores, segundo}, state, &r)) {
                falhou = true;
                break;
            }
            // Spreads the formatted values back over the rows: r has one row per distinct value,
            // colunas one entry per box.
            for (const int k : indice)
                colunas[size_t(col)].emplace_back(PQgetvalue(r, k, 0));
            PQclear(r);
        }
        // Cleared before the failure test, so both ways out release it.
        PQclear(dados);
        if (falhou)
            break;
        QByteArray arquivo;
        // The values are held by column, so each line takes the same row from the twelve in turn.
        // The text stays in memory; no file is created here.
        for (int row = 0; row < linhas; ++row) {
            for (const auto &coluna : colunas)
                arquivo += coluna[size_t(row)];
            arquivo += "\r\n";
        }
        // A different count would make the times those of another amount of work, so the run is
        // marked as skipped.
        if (linhas != kCaixas || colunas[0].size() != size_t(kCaixas)) {
            state.SkipWithError("the note lost boxes");
            break;
        }
        benchmark::DoNotOptimize(arquivo.size());
    }
    state.counters["rows"] = kCaixas;
    PQfinish(c);
}

void BM_PisoExpedicao(benchmark::State &state) { LeExpedicao(state, false); }
BENCHMARK(BM_PisoExpedicao)->Unit(benchmark::kMillisecond);

void BM_RawExpedicao(benchmark::State &state) { LeExpedicao(state, true); }
BENCHMARK(BM_RawExpedicao)->Unit(benchmark::kMillisecond);

void BM_JanelaExpedicao(benchmark::State &state)
{
    bench::Banco banco;
    auto *f = orvik::CreateForm<TF_eDoc>();
    // The form owns this object, so it must not be used after f->Free().
    auto *expedicao = f->findChild<orvik::edoc::vendas::ExpedicaoEdoc *>();
    // The process id keeps two runs at the same time from writing to one file.
    const QString arquivo = QDir::temp().filePath(QStringLiteral("bench_expedicao_%1.txt").arg(QCoreApplication::applicationPid()));
    orvik::Query dados;
    dados.SQL.SetText(QString::fromLatin1(kDados).replace(QLatin1String("$1"), QLatin1String(":ID_NOTA_FISCAL")));
    for (auto _ : state) {
        // Closing first makes Open read the data again, so the query is part of each iteration as
        // it is in LeExpedicao.
        dados.Close();
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(1);
        dados.Open();
        // F is the formato that preenche() stored for this layout.
        expedicao->gerarArquivoLayoutTexto(dados, QStringLiteral("F"), kLayout, arquivo);
        if (dados.RecordCount() != kCaixas) {
            state.SkipWithError("the note lost boxes");
            break;
        }
    }
    state.counters["rows"] = kCaixas;
    // Reached after a break too, so the temporary file does not stay behind on a wrong count.
    QFile::remove(arquivo);
    f->Free();
}
BENCHMARK(BM_JanelaExpedicao)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_edoc_expedicao", preenche); }
