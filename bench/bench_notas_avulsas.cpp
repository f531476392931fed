// The standalone outgoing-note list opened for a 30-day period holding 5,000
// of one company's 100,000 notes (the rest spread over earlier years, 20,000
// of another company), with customers, categories, electronic notes and a
// divergence on some; the grid's first page painted. Against the same
// statement with the same values read through raw libpq.
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "BenchMain.h"

#include <QDate>

namespace {

// Notes 1 to 5,000 get issue dates 0 to 29 days back (g % 30) and every later note is at least 31
// days old, so a window from 30 days ago to today holds just those 5,000. Status cycles with g % 4
// through NULL, 'G', 'I' and NULL. Electronic notes exist for 1, 4, 7 and so on; the UPDATE links
// them back with sequencial_nota_saida % 3 = 1, so the series step and that remainder must change
// together. ANALYZE runs last so the planner's statistics describe the filled tables.
void preenche(PGconn *c)
{
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MS'), (2, 'Filial', 'MS');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie) VALUES (1, '1', 'NF');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao)
  SELECT g, 'Categoria ' || g, 1, 'V' FROM generate_series(1, 20) g;
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, cidade)
  SELECT g, 'Cliente ' || g, 'MS', 'Campo Grande' FROM generate_series(1, 2000) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, codigo_indice, sequencial_categoria_pedido,
       codigo_cliente, situacao)
  SELECT g, CASE WHEN g <= 100000 THEN 1 ELSE 2 END, 'M', g, 'NF', '1',
         CASE WHEN g <= 5000 THEN CURRENT_DATE - g % 30 ELSE CURRENT_DATE - 31 - g % 1500 END,
         CURRENT_DATE, 100 + g % 900, 100 + g % 900, 1, 1 + g % 20, 1 + g % 2000,
         CASE g % 4 WHEN 0 THEN NULL WHEN 1 THEN 'G' WHEN 2 THEN 'I' ELSE NULL END
  FROM generate_series(1, 120000) g;
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao, emitente)
  SELECT g, g, 'A', 0 FROM generate_series(1, 120000, 3) g;
UPDATE orvik_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida WHERE sequencial_nota_saida % 3 = 1;
INSERT INTO orvik_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)
  SELECT g, g, 'Divergência' FROM generate_series(4, 120000, 40) g;
ANALYZE;
)SQL");
}

// Every status, as the list reads them from scratch key 0.
QByteArray textoBruto()
{
    // Placeholders are swapped as plain text, so each search string must match the statement
    // letter for letter; one that does not match changes nothing and raises no error.
    QString sql = notes_out::avulsa::SqlNotaSaida();
    sql.replace(":EMPRESA", "1");
    const QDate hoje = QDate::currentDate();
    // The window follows this machine's date while the rows follow the database's CURRENT_DATE, so
    // the expected 5,000 relies on the two clocks being close.
    sql.replace(":DATA_INICIAL", "DATE '" + hoje.addDays(-30).toString(Qt::ISODate) + "'");
    sql.replace(":DATA_FINAL", "DATE '" + hoje.toString(Qt::ISODate) + "'");
    sql.replace("(SELECT CARACTER FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)", "('P', 'D', 'G', 'I', 'C', 'R')");
    return sql.toUtf8();
}

void BM_RawNotasAvulsas(benchmark::State &state) { bench::LeRaw(state, {textoBruto()}, {.esperadas = 5000}); }
BENCHMARK(BM_RawNotasAvulsas)->Unit(benchmark::kMillisecond);

void BM_ListaNotasAvulsas(benchmark::State &state)
{
    bench::Banco banco;
    {
        // The company is set on the session before the form exists, and the block ends this query
        // before the measured part.
        orvik::Query q;
        q.SQL.SetText("SELECT pkg_orvik.set_empresa(1)");
        q.Open();
    }
    auto *lista = orvik::CreateForm<TF_Nota_Avulsa>();
    lista->show();
    for (orvik::TCheckBox *cb : {lista->CkbEmitidas, lista->CkbCanceladas, lista->CkbDenegadas})
        cb->SetChecked(true);
    int linhas = 0;
    for (auto _ : state) {
        // The handler is called directly, so each pass is one full search without a simulated
        // mouse click.
        lista->B_LocalizaClick(nullptr);
        // grab() renders the window into a pixmap at once, which puts the painting inside the
        // measured time without waiting for the event loop.
        benchmark::DoNotOptimize(lista->grab());
        linhas = lista->Q_Nota_Saida->RecordCount();
    }
    // Checked once, after the loop, against the count of the last search; 5,000 must follow the
    // fill if its size changes.
    if (linhas != 5000)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = linhas;
    lista->Free();
}
BENCHMARK(BM_ListaNotasAvulsas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_avulsas", preenche); }
