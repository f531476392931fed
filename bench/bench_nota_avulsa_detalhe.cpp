// The standalone-note editor shown on a note with 2,000 items, 200 titles and
// 500 tax-summary rows (the show sequence: parameters, the detail lists, the
// category's panels), against its three detail statements read through raw
// libpq; and the coupon search over 100,000 coupons of one device (each with
// its note and an item), through the library's query against raw libpq.
#include "framework/db/Field.h"
#include "framework/routines/U_ORVIK.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "BenchMain.h"

#include <QDate>

namespace {

// The rows serve two separate measurements: note 1 with its details for the editor, and the
// coupons of device 50 for the search. They share nota_saida, so the editor's list is opened on a
// table that also holds the 100,000 coupon notes.
void preenche(PGconn *c)
{
    // The details add up to note 1's total of 200,000: 2,000 items of 100, and 200 titles of
    // 1,000. Natures run from 5.001 to 5.500, and the items cycle through them, so item 499 gets
    // 5.500 and item 500 gets 5.001. Each nature has one tax row, type 1 for even g and 20 for
    // odd, with 12 percent of 400 giving 48. Coupon notes take keys from 11 upwards (10 + g),
    // which leaves key 1 to the edited note.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, id_pais) VALUES (1, 'Frigorífico', 'MS', 1);
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie, controla_numeracao_nota) VALUES (1, '1', 'NF', 1);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        cupom_fiscal_referenciado) VALUES (1, 'Venda', 1, 1, 'V', 1);
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'Cliente', 1);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) VALUES (1, 'Cliente', 'MS', 1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1), (20, 'FECP', 1);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  SELECT 5 + g / 1000.0, 'Natureza ' || g, 'S', 'DE' FROM generate_series(1, 500) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, codigo_indice, sequencial_categoria_pedido,
       codigo_cliente, uf)
  VALUES (1, 1, 'M', 1, 'NF', '1', CURRENT_DATE, CURRENT_DATE, 200000, 200000, 1, 1, 1, 'MS');
INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, descricao, quantidade, peso, valor_unitario, valor_total,
       codigo_natureza_operacao, tipo)
  SELECT 1, 'Item ' || g, 1 + g % 10, 10 + g % 100, 10, 100, 5 + (1 + g % 500) / 1000.0, 'P' FROM generate_series(1, 2000) g;
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
       sequencial_especie_titulo, data_emissao, data_vencimento, origem)
  SELECT g, 1, 1, '1/' || g, 1000, 1, CURRENT_DATE, CURRENT_DATE + g, 'F' FROM generate_series(1, 200) g;
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT g, 1 FROM generate_series(1, 200) g;
INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto,
       codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, origem)
  SELECT 1, 5 + g / 1000.0, CASE WHEN g % 2 = 0 THEN 1 ELSE 20 END, 1, 400, 12, 48, 'A' FROM generate_series(1, 500) g;
-- 100,000 coupons of device 50, each with its note and one item.
INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao) VALUES (2, '59', 'CF-e SAT');
INSERT INTO orvik_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 2);
INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa, descricao) VALUES (50, 1, 'Caixa 1');
INSERT INTO orvik_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (50, 'ECF1', 'Caixa 1', 1);
INSERT INTO orvik_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, situacao, data_emissao)
  SELECT g, 50, 1, g, 'A', CURRENT_DATE - g % 365 FROM generate_series(1, 100000) g;
INSERT INTO orvik_pdv.cupom_item (id_cupom, sequencial_ins, sequencial_produto, quantidade, valor_unitario)
  SELECT g, 1, 1, 1 + g % 5, 9.9 FROM generate_series(1, 100000) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie, data_emissao,
       id_cupom, id_nota_fiscal, situacao)
  SELECT 10 + g, 1, 'P', g, 'CF', '1', CURRENT_DATE - g % 365, g, 10 + g, 'I' FROM generate_series(1, 100000) g;
ANALYZE;
)SQL");
}

// The parameter is replaced in both spellings because QString::replace is case-sensitive by
// default. The text comes from the editor's own query object, so a change to the form's SQL
// reaches the raw benchmark without an edit here.
QByteArray Texto(const orvik::Query &q)
{
    QString sql = q.SQL.Text();
    sql.replace(":SEQUENCIAL_NOTA_SAIDA", "1").replace(":sequencial_nota_saida", "1");
    return sql.toUtf8();
}

// The connection comes first because the form needs it: it is open before the constructor body
// runs and is closed only after the destructor has freed the list.
struct Editor {
    bench::Banco banco;
    TF_Nota_Avulsa *lista = nullptr;
    Editor()
    {
        // The company is set on the connection before the form exists, so whatever the form reads
        // while being created already runs with it.
        banco.db.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        lista = orvik::CreateForm<TF_Nota_Avulsa>();
        // The button's handler is called directly to run the list's search. BM_MostraEditorNota
        // depends on it, since it then looks for note 1 in Q_Nota_Saida.
        lista->B_LocalizaClick(nullptr);
    }
    ~Editor() { lista->Free(); }
};

void BM_RawDetalhesNota(benchmark::State &state)
{
    // The three texts are declared outside the block because they must outlive the editor they are
    // copied from. Once the block ends, the form and its connection are gone and only the raw
    // reads remain to be timed.
    QByteArray itens, titulos, tributacao;
    {
        Editor e;
        TF_Nota_Avulsa_Detalhe &d = *e.lista->Detalhe();
        itens = Texto(*d.Q_Item_Servico);
        titulos = Texto(*d.Q_Titulo_Receber);
        tributacao = Texto(*d.Q_Tributacao);
    }
    // The 2,000 expected rows are the items, the first of the three statements; the titles and the
    // tax rows have 200 and 500.
    bench::LeRaw(state, {itens, titulos, tributacao}, {.esperadas = 2000});
}
BENCHMARK(BM_RawDetalhesNota)->Unit(benchmark::kMillisecond);

void BM_MostraEditorNota(benchmark::State &state)
{
    Editor e;
    TF_Nota_Avulsa_Detalhe &d = *e.lista->Detalhe();
    // The list has to stand on note 1 before the editor is shown, as the detail counts checked
    // below belong to that note. If it is not found, the function returns before any timing.
    if (!e.lista->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1)) {
        state.SkipWithError("note 1 not listed");
        return;
    }
    // The show handler is called directly on the same editor in each pass, so the time holds the
    // loading sequence without creating the form again.
    for (auto _ : state)
        d.FormShow(nullptr);
    // The counts are checked once after the loop, outside the timing, and describe the state left
    // by the last pass.
    if (d.Q_Item_Servico->RecordCount() != 2000 || d.Q_Titulo_Receber->RecordCount() != 200 ||
        d.Q_Tributacao->RecordCount() != 500)
        state.SkipWithError("wrong row counts");
    state.counters["rows"] = d.Q_Item_Servico->RecordCount();
}
BENCHMARK(BM_MostraEditorNota)->Unit(benchmark::kMillisecond);

// The coupons are dated from today back to 364 days ago (g % 365), so a limit of 400 days takes in
// all of them. The date is written as a quoted ISO literal, which PostgreSQL reads the same way
// under any date style. Zero for NUMERO and ID_NOTA has to exclude nothing, or the 100,000
// expected rows would not come back.
QByteArray TextoCupons()
{
    QString sql = notes_out::avulsa::SqlCupons();
    sql.replace(":PDV", "50").replace(":DATA", "DATE '" + QDate::currentDate().addDays(-400).toString(Qt::ISODate) + "'");
    sql.replace(":NUMERO", "0").replace(":ID_NOTA", "0");
    return sql.toUtf8();
}

void BM_RawPesquisaCupons(benchmark::State &state) { bench::LeRaw(state, {TextoCupons()}, {.esperadas = 100000}); }
BENCHMARK(BM_RawPesquisaCupons)->Unit(benchmark::kMillisecond);

// The text is set once before the measurement, and the lambda only supplies parameters. Their
// values have to stay equal to those in TextoCupons for the two coupon timings to be comparable.
void BM_PesquisaCupons(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query q;
    q.SQL.SetText(notes_out::avulsa::SqlCupons());
    bench::Reabre(
        state, {&q},
        [](orvik::Query &c) {
            c.ParamByName("PDV").SetValue(50);
            c.ParamByName("DATA").SetValue(QDate::currentDate().addDays(-400));
            c.ParamByName("NUMERO").SetValue(0);
            c.ParamByName("ID_NOTA").SetValue(0);
        },
        [&] {
            // A wrong count marks the benchmark as failed, which catches a filter that lost
            // coupons or a join that repeated them.
            if (q.RecordCount() != 100000) {
                state.SkipWithError("wrong row count");
                return false;
            }
            return true;
        });
    state.counters["rows"] = q.RecordCount();
}
BENCHMARK(BM_PesquisaCupons)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_avulsa_detalhe", preenche); }
