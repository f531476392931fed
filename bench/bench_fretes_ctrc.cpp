// The road freight bill list opened for a 30-day period holding 20,000 bills
// of one company (every join of its statement filled: parties, consignee,
// cities, cargo nature, outgoing note, carrier, driver, vehicle), another
// 20,000 of a second company and 20,000 older ones around them; the grid's
// first page painted. Against the same statement with the same values read
// through raw libpq.
#include "framework/ui/CheckBox.h"
#include "framework/ui/DateEdit.h"
#include "notes_out/FreteSql.h"
#include "notes_out/U_Fretes_CTRC.h"
#include "BenchMain.h"

#include <QDate>

namespace {

// Bills 1 to 20,000 belong to company 1 and are dated CURRENT_DATE - g % 30, so 0 to 29 days back.
// Bills 20,001 to 40,000 are also company 1's but lie 30 to 329 days back, and the rest are
// company 2's. Both benchmarks expect exactly the first 20,000, so a change to these ranges has to
// be carried into their row counts.
void preenche(PGconn *c)
{
    // Every foreign code is kept inside its table's range by a modulo, so the joins find a row.
    // Drivers are matched by codigo_funcionario, not by id: 71 + g % 20 gives 71 to 90, the codes
    // made by 70 + g. Only the first 20,000 bills carry an outgoing note.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES
  (1, 'Frigorífico', '11.111.111/0001-11', 'MS'), (2, 'Filial', '22.222.222/0001-22', 'SP');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0);
INSERT INTO orvik_ven.parametros (codigo_empresa, controla_ctrc_empresa, utiliza_cte) VALUES (1, 1, 0), (2, 1, 0);
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, endereco, numero, cidade, fone)
  SELECT g, 'Entidade ' || g, 'J', lpad(CAST(g AS text), 14, '0'), CAST(g AS text), 'MS', 'Rua ' || g, CAST(g AS text),
         'Campo Grande', '67 3333-0000' FROM generate_series(1, 500) g;
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) SELECT g, 'Cidade ' || g, 'MS' FROM generate_series(1, 50) g;
INSERT INTO orvik_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA'), (2, 'SEBO');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade, cidade, endereco, numero)
  SELECT g, 'Transportadora ' || g, lpad(CAST(g AS text), 14, '9'), g, 'Dourados', 'Av ' || g, '1'
  FROM generate_series(1, 20) g;
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, codigo_funcionario, id_entidade)
  SELECT g, 'Motorista ' || g, 70 + g, 100 + g FROM generate_series(1, 20) g;
INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, rntrc)
  SELECT g, 'Cavalo ' || g, 'ABC' || lpad(CAST(g AS text), 4, '0'), 'MS', '12345678' FROM generate_series(1, 50) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie)
  SELECT g, 1, g, '1' FROM generate_series(1, 20000) g;
INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, liberado,
       situacao_cte, quempaga, id_entidade_remetente, id_entidade_destinatario, id_entidade_consignatario,
       id_natureza_carga, id_cidade_coleta, id_cidade_entrega, id_cidade_placa, codigo_natureza_operacao,
       situacao_tributacao_icms, codigo_veiculo, codigo_motorista, transportadora, sequencial_nota_saida,
       total_fatura, peso_frete, valor_subtotal, valor_total, base_calculo, aliquota, valor_icms, tipo_preco,
       propriedade_rural_remetente, propriedade_rural_destinatario, unidade_medida)
  SELECT g, CASE WHEN g <= 40000 THEN 1 ELSE 2 END, g, 'U',
         CASE WHEN g <= 20000 THEN CURRENT_DATE - g % 30 ELSE CURRENT_DATE - 30 - g % 300 END,
         'P', 0, 'D', g % 2, 1 + g % 500, 1 + (g * 7) % 500, 1 + (g * 13) % 500, 1 + g % 2, 1 + g % 50,
         1 + (g * 3) % 50, 1 + (g * 11) % 50, 6.352, '000', 1 + g % 50, 71 + g % 20, 1 + g % 20,
         CASE WHEN g <= 20000 THEN g END, 5000 + g % 997, 15000, 1200, 1383.20, 1235, 12, 148.20, 1, 0, 0, 1
  FROM generate_series(1, 60000) g;
ANALYZE;
)SQL");
}

// Starts from the same SqlFretes() text and writes the values in as SQL literals, because PQexec
// takes no named parameters.
QByteArray textoBruto()
{
    QString sql = notes_out::SqlFretes();
    sql.replace(":EMPRESA", "1");
    sql.replace(":Pendentes", "'P'").replace(":Impressos", "'I'").replace(":Cancelados", "'C'");
    // CURRENT_DATE - 29 up to CURRENT_DATE is 30 days with both ends counted, the same span the
    // form benchmark sets.
    sql.replace(":DATA_INICIAL", "(CURRENT_DATE - 29)").replace(":DATA_FINAL", "CURRENT_DATE");
    return sql.toUtf8();
}

void BM_RawFretes(benchmark::State &state) { bench::LeRaw(state, {textoBruto()}, {.esperadas = 20000}); }
BENCHMARK(BM_RawFretes)->Unit(benchmark::kMillisecond);

// The list shown once (today's bills), then each iteration opens the 30-day
// period with every state ticked and paints the grid.
void BM_ListaFretesPeriodo(benchmark::State &state)
{
    // Declared first, so it is destroyed after everything below that uses the database.
    bench::Banco banco;
    {
        // The company is set before the form is created. The block ends the query's life here,
        // ahead of the form's own queries.
        orvik::Query q;
        q.SQL.SetText("SELECT pkg_orvik.set_empresa(1)");
        q.Open();
    }
    auto *lista = orvik::CreateForm<TF_Fretes_CTRC>();
    lista->show();
    // Ticking the states and moving the start date happen before the loop, so their cost is not
    // timed.
    lista->CB_Impressos->SetChecked(true);
    lista->CB_Cancelados->SetChecked(true);
    // Only the start moves; the end date stays as the form set it.
    lista->Date_Inicial->SetDate(QDate::currentDate().addDays(-29));
    int linhas = 0;
    for (auto _ : state) {
        lista->FiltrarTipo();
        // grab() renders the widget into a pixmap, which makes the painting part of each timed
        // pass.
        benchmark::DoNotOptimize(lista->grab());
        linhas = lista->Q_Fretes->RecordCount();
    }
    // Checks the last pass only, since linhas is overwritten each time. SkipWithError does not
    // leave the function, so the form is still freed below.
    if (linhas != 20000)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = linhas;
    lista->Free();
}
BENCHMARK(BM_ListaFretesPeriodo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_fretes", preenche); }
