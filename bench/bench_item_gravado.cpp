// One more item saved on a standalone note of 1,000 items through the item
// form (the editor's check, the row, the tax summary, the discount spread,
// the items reopened, the totals and the summary again, in one transaction),
// against the same reads and writes through raw libpq.
#include "BenchMain.h"
#include "framework/db/Field.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QDialog>
#include <string>

namespace {

// The columns of a stored item that passes the editor's check (sold out of the state).
constexpr const char *kColunasItem =
    "sequencial_nota_saida, tipo, codigo_produto, sequencial_produto, codigo_material, descricao, "
    "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, icms, "
    "aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe, codigo_natureza_operacao, situacao_tributaria_ipi, "
    "situacao_tributaria_pis, situacao_tributaria_cofins, codigo_almoxarifado";

// Builds one note with 1,000 items and the lookup rows that the item check reads: tax situations,
// operation nature, list price and stock. Both benchmarks add product 100 to this note, so its
// codes here must agree with PreencheItem and with the raw INSERT.
void preenche(PGconn *c)
{
    // Weights run from 10 to 16 and the total is weight times 30.5: item 1 weighs 11, totals
    // 335.50 and, being odd, pays 7%. Natures run from 6.101 to 6.120. As 20 is even, each nature
    // carries a single rate, 6.101 always 12%, the pair the new items use. The ids are written by
    // hand, so setval moves the sequence on and the next item gets 1001. The summary is generated
    // once here, so the first measured save finds one in place.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, id_pais) VALUES (1, 'Frigorífico', 'MS', 1);
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, tabela_pauta, codigo_pais_empresa)
  VALUES (0, 1, 50, 55);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie, controla_numeracao_nota, utiliza_nfe)
  VALUES (1, '1', 'NF', 0, 1);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        nota_complemento, nota_servico_eletronica, controle_patrimonial,
                                        lancar_item_valor_total) VALUES (1, 'Venda', 1, 1, 'V', 0, 0, 0, 0);
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO'), ('SP', 'São Paulo', 'SE');
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa, tipo_entidade, rg_inscricao, uf, simples_nacional,
                                consumidor_final) VALUES (1, 'Cliente', 1, 'J', '1234', 'SP', 0, 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) VALUES (1, 'Cliente', 'SP', 1);
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');
INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (1, 'Câmara fria', 1);
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, unidade_tributavel,
                                            codigo_ncm, codigo_situacao_ipi, aliquota_ipi)
  VALUES (1, '0201', 'Carnes bovinas', 'KG', '02013000', '50', 0);
INSERT INTO orvik_mat.material (codigo_material, descricao, nome, tipo_material, codigo_unidade_medida,
                                id_classificacao_fiscal, codigo_almoxarifado) VALUES (500, 'Carne', 'Carne', 'P', 'KG', 1, 1);
INSERT INTO orvik_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (1, 500);
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 10, 'Carnes');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, sequencial_grupo_icms,
                               id_classificacao_fiscal, codigo_material, quantidade_caixa, natureza, tributa_ipi)
  VALUES (1000, 100, 'Picanha', 'KG', 1, 1, 500, 1, 'P', 0);
INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
    sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, icms_diferido,
    possui_excec_simples_nacional, aliquota_interna_dest_difal, tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal,
    reducao_substituicao, icms_interno)
  VALUES (1, 1, 'SE', 1, 6.101, '000', 12, 0, 0, 0, 0, 'G', 0, 0, 0);
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (50, 1000, 30.5);
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
                                           codigo_tipo_reducao, substituicao_tributaria, diferimento)
  VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0);
INSERT INTO orvik_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero, operacao) VALUES ('50', 'Saída tributada', 1, 0, 'S');
INSERT INTO orvik_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('01', 'Tributável', 'S', 1, 0);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  SELECT 6.100 + g / 1000.0, 'Venda fora do estado ' || g, 'S', 'FE' FROM generate_series(1, 20) g;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, despesas_acessorias, codigo_indice,
       sequencial_categoria_pedido, codigo_cliente, uf)
  VALUES (1, 1, 'M', 1, 'NF', '1', CURRENT_DATE, CURRENT_DATE, 0, 0, 0, 1, 1, 1, 'SP');
INSERT INTO orvik_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 25);
-- 1,000 items over 20 natures and two ICMS rates.
INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
       sequencial_produto, codigo_material, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
       valor_total, codigo_situacao_tributaria, icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe,
       codigo_natureza_operacao, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
       codigo_almoxarifado, modalidade_icms, motredadrem)
  SELECT g, 1, 'P', 100, 1000, 500, 'Picanha ' || g, 'KG', 1, 10 + g % 7, 30.5, (10 + g % 7) * 30.5, '000',
         CASE WHEN g % 2 = 0 THEN 12 ELSE 7 END, CASE WHEN g % 2 = 0 THEN 12 ELSE 7 END, (10 + g % 7) * 30.5,
         (10 + g % 7) * 30.5 * CASE WHEN g % 2 = 0 THEN 0.12 ELSE 0.07 END, 6.100 + (1 + g % 20) / 1000.0,
         '50', '01', '01', 1, 3, 9
    FROM generate_series(1, 1000) g;
SELECT setval('orvik_mat.sq_item_nota_servico', 1000);
SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(1);
ANALYZE;
)SQL");
}

// The standalone-note list with note 1 chosen, and its editor's item form.
struct Editor {
    // Members are built before the constructor body and destroyed after the destructor body, so
    // the database is there for the whole life of the list.
    bench::Banco banco;
    TF_Nota_Avulsa *lista = nullptr;
    Editor()
    {
        // Done before any editor is opened, because ItemClick later relies on an item form being
        // available.
        notes_out::avulsa::InstalaFormularioItemDoEditor();
        // The company has to be set before the list runs its search.
        banco.db.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        lista = orvik::CreateForm<TF_Nota_Avulsa>();
        // Runs the search as a click would, with no sender. It fills Q_Nota_Saida, where the
        // caller then looks for note 1.
        lista->B_LocalizaClick(nullptr);
    }
    // The struct owns the list; the editor reached through Detalhe() must not be used after this.
    ~Editor() { lista->Free(); }
};

// Counts the items of note 1, or gives -1 if the query fails, which keeps a failure apart from an
// empty note. The result is cleared in both cases.
int Itens(PGconn *c)
{
    PGresult *r = PQexec(c, "SELECT COUNT(*) FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = 1");
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// The new item's values, as the item form holds them once typed.
void PreencheItem(orvik::Query &q, int n)
{
    // The figures agree with each other: weight 12 × 30.5 = 366, and 12% of 366 = 43.92. The total
    // follows the weight, not the quantity of 1. The number n makes each description different.
    const QVariantMap valores{{"TIPO", "P"}, {"CODIGO_PRODUTO", 100}, {"SEQUENCIAL_PRODUTO", 1000},
                              {"CODIGO_MATERIAL", 500}, {"DESCRICAO", QStringLiteral("Picanha nova %1").arg(n)},
                              {"CODIGO_UNIDADE_MEDIDA", "KG"}, {"QUANTIDADE", 1}, {"PESO", 12},
                              {"VALOR_UNITARIO", 30.5}, {"VALOR_TOTAL", 366}, {"CODIGO_SITUACAO_TRIBUTARIA", "000"},
                              {"ICMS", 12}, {"BASE_CALCULO_ICMS", 366}, {"VALOR_ICMS_NFE", 43.92},
                              {"CODIGO_NATUREZA_OPERACAO", 6.101}, {"SITUACAO_TRIBUTARIA_IPI", "50"},
                              {"SITUACAO_TRIBUTARIA_PIS", "01"}, {"SITUACAO_TRIBUTARIA_COFINS", "01"},
                              {"CODIGO_ALMOXARIFADO", 1}};
    // QVariantMap is walked in key order, so the fields are set alphabetically and not in the
    // order written above.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q.FieldByName(it.key()).SetValue(it.value());
}

// The timed loop runs inside the editor's modal callback, and each pass opens the item form with a
// callback of its own. The locals below are captured by reference and carry the outcome out of
// both dialogs.
void BM_GravaItemFormulario(benchmark::State &state)
{
    Editor e;
    // Besides checking that the note is there, this places the cursor on the record that
    // AlteraRegistro opens below. It comes before the connection is made, so the early return has
    // nothing to close.
    if (!e.lista->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1)) {
        state.SkipWithError("note 1 not listed");
        return;
    }
    // A separate connection sees only committed rows, so the count at the end also proves that the
    // saves were committed.
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    const int antes = Itens(c);
    int gravados = 0;
    bool falhou = false;
    std::string erroGravacao;
    orvik::ModalScript modal;
    // Only registers the callback; nothing in it runs until AlteraRegistro opens the editor.
    modal.then([&](QDialog &d) {
        // The cast holds because the editor is the first dialog to open after this registration.
        auto &editor = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        for (auto _ : state) {
            // Opening the item form and typing are not timed: the save is.
            state.PauseTiming();
            // Registered again on every pass, ahead of the ItemClick that opens the form it
            // handles.
            modal.then([&](QDialog &janela) {
                auto &f = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(janela);
                PreencheItem(*f.MainTable, gravados);
                // Created after the fields are filled, so it gathers the messages of the save and
                // not those of the typing.
                orvik::MessageScript mensagens;
                // The clock runs from here to the pause after the try block, which is reached
                // whether Grava() returns or throws.
                state.ResumeTiming();
                try {
                    f.Grava();
                    // Reached only if Grava() did not throw. The same counter numbers the next
                    // description: "Picanha nova 0", then 1, and so on.
                    ++gravados;
                } catch (const std::exception &erro) {
                    // The exception ends here so that the pause and the closing of the form still
                    // take place; the reason is kept for the outer loop to report.
                    falhou = true;
                    erroGravacao = erro.what();
                }
                state.PauseTiming();
                // A message shown during the save counts as a failure even if nothing was thrown.
                // Its text is added after any exception text.
                if (!mensagens.texts().isEmpty()) {
                    falhou = true;
                    erroGravacao += mensagens.texts().join(QLatin1Char('|')).toStdString();
                }
                // Closes the item form, which lets ItemClick return to the loop.
                f.done(orvik::mrOk);
            });
            editor.ItemClick(notes_out::avulsa::OperacaoItemNota::Adiciona);
            // Balances the pause at the top of the pass, so the clock is running again when the
            // loop takes its next step.
            state.ResumeTiming();
            // Reported here and not in the inner callback, because the loop can only be left from
            // this level.
            if (falhou) {
                state.SkipWithError(("the save failed: " + erroGravacao).c_str());
                break;
            }
        }
        // Drops the pending edit of the note itself before closing; the items were already stored
        // by their own saves.
        editor.MainTable->Cancel();
        editor.done(orvik::mrCancel);
    });
    // Opens the editor and thereby runs the whole benchmark. It returns once the callback has
    // closed the dialog.
    e.lista->Detalhe()->AlteraRegistro(*e.lista->Q_Nota_Saida);
    // Compares the growth and not a fixed total, so items left by an earlier run do not matter:
    // from 1,000, forty saves must give 1,040.
    if (!falhou && Itens(c) != antes + gravados)
        state.SkipWithError("the items were not stored");
    state.counters["items"] = Itens(c);
    PQfinish(c);
}
// Each pass leaves one more item on the note, so the work grows slightly. The fixed count gives
// this benchmark and the raw one the same growth.
BENCHMARK(BM_GravaItemFormulario)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same work as raw statements: the check's reads, the row, the summary,
// the spread, the items read again, the note's discounts, the summary again
// and its rows, in one transaction.
void BM_RawGravaItem(benchmark::State &state)
{
    // The two texts are taken from the editor's own queries, so the raw side reads exactly what
    // the form reads. The block destroys the form before the timing starts; the byte arrays are
    // copies and outlive it.
    QByteArray itens, tributacao;
    {
        Editor e;
        TF_Nota_Avulsa_Detalhe &d = *e.lista->Detalhe();
        auto texto = [](const orvik::Query &q) {
            QString sql = q.SQL.Text();
            // QString::replace is case-sensitive by default, so each spelling of the parameter
            // needs its own call.
            sql.replace(":SEQUENCIAL_NOTA_SAIDA", "1").replace(":sequencial_nota_saida", "1");
            return sql.toUtf8();
        };
        itens = texto(*d.Q_Item_Servico);
        tributacao = texto(*d.Q_Tributacao);
    }
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    const int antes = Itens(c);
    int n = 0;
    for (auto _ : state) {
        // The values are matched to kColunasItem by position: 21 columns after the id, 21 values
        // after nextval. Adding or moving a column means changing both. The text is built inside
        // the timed loop.
        const QByteArray insere =
            QStringLiteral("INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, %1) "
                           "SELECT nextval('orvik_mat.sq_item_nota_servico'), 1, 'P', 100, 1000, 500, 'Picanha nova %2', "
                           "'KG', 1, 12, 30.5, 366, '000', 12, 12, 366, 43.92, 6.101, '50', '01', '01', 1")
                .arg(QLatin1String(kColunasItem))
                .arg(n++)
                .toUtf8();
        // The order matters: the row must exist before the summary and the spread are computed,
        // and the items are read after the spread. The summary is generated and read twice, as the
        // save does. COMMIT is in the list, so its cost is timed.
        const QByteArray passos[] = {
            "BEGIN",
            "SELECT descricao FROM orvik_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '000'",
            "SELECT descricao FROM orvik_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = '50'",
            "SELECT tipo_natureza, nome, cfop_combustivel FROM orvik_mat.natureza_operacao "
            "WHERE codigo_natureza_operacao = 6.101 AND operacao = 'S'",
            "SELECT ip.preco FROM orvik_ven.item_preco ip JOIN orvik_ven.produto p ON p.sequencial_produto = ip.sequencial_produto "
            "WHERE p.codigo_produto = 100 AND ip.sequencial_tabela_preco = (SELECT tabela_pauta FROM orvik.config_orvik) "
            "AND ip.preco > 0",
            "SELECT descricao FROM orvik_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_tributaria = '01'",
            "SELECT 1 FROM orvik_mat.estoque WHERE codigo_almoxarifado = 1 AND codigo_material = 500",
            insere,
            "SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(1)",
            tributacao,
            "SELECT pkg_item_nota_servico.rateio_valor_desconto(1)",
            itens,
            "SELECT COALESCE(SUM(valor), 0) FROM orvik_mat.nota_saida_desconto WHERE sequencial_nota_saida = 1",
            "SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(1)",
            tributacao,
            "COMMIT",
        };
        for (const QByteArray &sql : passos) {
            PGresult *r = PQexec(c, sql.constData());
            const auto st = PQresultStatus(r);
            // BEGIN, INSERT and COMMIT answer COMMAND_OK, while the SELECTs answer TUPLES_OK, even
            // with no rows.
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                // The message belongs to the connection, so it is handed over before PQfinish.
                // Closing the connection rolls back the transaction still open.
                state.SkipWithError(PQerrorMessage(c));
                PQclear(r);
                PQfinish(c);
                return;
            }
            // Touches the last row, since libpq already holds the whole result. With no rows the
            // index would be -1, hence the count check.
            if (st == PGRES_TUPLES_OK && PQntuples(r) > 0)
                benchmark::DoNotOptimize(PQgetvalue(r, PQntuples(r) - 1, 0));
            PQclear(r);
        }
    }
    // n rose by one per pass, so it is also the number of rows that must have been added.
    if (Itens(c) != antes + n)
        state.SkipWithError("the items were not stored");
    state.counters["items"] = Itens(c);
    PQfinish(c);
}
BENCHMARK(BM_RawGravaItem)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_item_gravado", preenche); }
