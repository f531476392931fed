// Freight generation from a shipping list: who pays by the list's freight
// code, the sender fixed to the company's own entity, the manual and the
// automatic composition (weights, value and carrier from the orders with
// their tares), the price and carrier checks, the remarks, the eleven
// arguments of the package in order and what its body stores; the options
// dialog opening the bill list narrowed to the shipping list.
#include "FreteFixture.h"
#include "notes_out/faturadas/FreteNotaFaturada.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/U_GerarFrete.h"
#include "notes_out/faturadas/FreteNotaFaturada.h"
#include "notes_out/U_Nota_Faturada_CTRC.h"

#include <QGroupBox>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

// Seeds one shipping list, 900, with three notes on it and gives the tests two ways into the
// generation window: Gera runs a step inside it and leaves the rest to the step, while
// GeraComPreco fills in the least that generates bills. A test that calls GravaChamadas first sees
// only the arguments handed over; without it the real package body runs and stores bills.
class GerarFrete : public FreteTest {
protected:
    void SetUp() override
    {
        // The base data has to exist first: the SQL below updates a parameter row and refers to
        // company 1 and entity 20, none of which it inserts itself.
        FreteTest::SetUp();
        // Notes 81 and 82 weigh 1000 and 500 with 10 and 5 items. Note 83 is cancelled ('C') with
        // 700 and 7, so a sum that wrongly included it would show 2200 and 22 instead of 1500 and
        // 15. Carriers 5 and 6 differ in whether they accept the subcontracting remark. The
        // orders' freights, 300 and 200, matter only to the automatic composition.
        exec(R"SQL(
UPDATE orvik_ven.parametros SET observacao_ctrc = 'CARGA SEGURADA';
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, aceita_obs_subcontrato) VALUES
  (5, 'Trans Cinco', 1), (6, 'Trans Seis', 0);
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, frete, marca_veiculo, placa_veiculo, uf_placa,
                                sequencial_transportadora)
  VALUES (900, 1, 'E', 'SCANIA', 'QWE1R23', 'MS', 5);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (72, 'Destinatário SA', 20);
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, valor_frete)
  VALUES (501, 1501, 1, 72, 300), (502, 1502, 1, 72, 200);
INSERT INTO orvik_ven.item_romaneio (sequencial_item_romaneio, sequencial_romaneio, sequencial_pedido) VALUES
  (1, 900, 501), (2, 900, 502);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, valor_total, codigo_cliente,
                                  sequencial_romaneio, sequencial_pedido, situacao) VALUES
  (81, 1, 4321, '1', 5000, 72, 900, 501, 'I'), (82, 1, 4322, '1', 3000, 72, 900, 502, 'I'),
  (83, 1, 4323, '1', 999, 72, 900, 502, 'C');
INSERT INTO orvik_ven.embalagem (codigo_embalagem, descricao, peso) VALUES (1, 'Caixa', 0.5);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               peso_embalagem_individual, quantidade_embalagem, codigo_embalagem, tara_producao) VALUES
  (1, '1', 'Dianteiro', 'CCO', 1, 1, 1, 1), (2, '2', 'Costela', 'CX', 0.2, 2, 1, 0.1);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, peso) VALUES
  (1, 81, 1, 10, 1000), (2, 82, 2, 5, 500), (3, 83, 2, 7, 700);
)SQL");
    }
    // Replaces the package's function by one that writes its arguments and the handed notes into a
    // table, so a test can compare the call as one string. No bill is stored once this has run.
    void GravaChamadas()
    {
        // The parameter types must match the package's own: with different ones PostgreSQL would
        // add an overload instead of replacing the function. trim_scale drops trailing zeros, so
        // 900.00 is recorded as 900. concat_ws skips nulls, so the remark goes through COALESCE to
        // keep its place as an empty string; a null in any other argument would lose its place and
        // shift the ones after it. The notes are read from clausula_in under key 1.
        exec(R"SQL(
CREATE TABLE orvik_pec.chamada_gerar_frete (n serial PRIMARY KEY, argumentos text, notas text);
GRANT ALL ON orvik_pec.chamada_gerar_frete TO PUBLIC;
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.gerar_frete(
  p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric,
  p_id_natureza_carga numeric, p_quem_paga numeric, p_observacao text, p_sequencial_transportadora numeric,
  p_considerar_peso numeric, p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric)
RETURNS void LANGUAGE sql SECURITY DEFINER AS $$
  INSERT INTO orvik_pec.chamada_gerar_frete (argumentos, notas) VALUES (
    concat_ws('|', trim_scale(p_sequencial_romaneio), trim_scale(p_id_entidade_remetente), trim_scale(p_id_preco_frete),
              trim_scale(p_id_natureza_carga), trim_scale(p_quem_paga), COALESCE(p_observacao, ''),
              trim_scale(p_sequencial_transportadora), trim_scale(p_considerar_peso), trim_scale(p_valor_frete),
              trim_scale(p_peso_nota), trim_scale(p_tipo_frete)),
    (SELECT string_agg(CAST(trim_scale(numero) AS text), ',' ORDER BY numero) FROM orvik.clausula_in WHERE chave = 1))
$$;
)SQL");
    }
    // Runs `passo` in the generation window of the notes `notas` of shipping list 900.
    void Gera(const QList<qint64> &notas, const std::function<void(TF_GerarFrete &)> &passo)
    {
        FreteTest::Lista();   // the connection, the company and the lookups
        auto *g = CreateForm<TF_GerarFrete>(nullptr, notes_out::NotasRomaneio{900, frete, notas});
        // Frees the window on every way out of Gera, including an exception thrown by the step. It
        // is declared before the modal script, so the script is destroyed first.
        struct Libera {
            TF_GerarFrete *g;
            ~Libera() { g->Free(); }
        } libera{g};
        // The hook must be queued before ShowModal, which returns only when the window closes.
        // Everything in `passo` therefore runs inside the window's modal loop.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &w = static_cast<TF_GerarFrete &>(d);
            ativa(&w);
            passo(w);
            // A step that generated bills has already closed the window; only one that left it
            // open needs the cancel here, without which ShowModal would not return.
            if (w.isVisible())
                w.done(mrCancel);
        });
        g->ShowModal();
    }
    // Generates the bills of `notas` with price 7 and carrier 5, the bill list closed at once.
    void GeraComPreco(const QList<qint64> &notas)
    {
        // Only price and carrier are typed; the load nature and the remark stay as the window
        // opened them. The bill list opens inside the click, so its closing is queued beforehand.
        Gera(notas, [&](TF_GerarFrete &g) {
            digita(g.Edit_PrecoFrete, "7");
            g.SaiPrecoFrete();
            digita(g.Edit_Transportadora, "5");
            ModalScript lista;
            lista.thenClose(mrOk);
            g.B_GerarFrete->Click();
        });
    }
    // The freight code Gera hands over, read at each call: changing it between two calls affects
    // only the next window. "E" selects payer index 0 and "C" index 1.
    QString frete = QStringLiteral("E");
};

TEST_F(GerarFrete, ManualModeTakesTheTypedCompositionAndHandsTheElevenArgumentsInOrder)
{
    GravaChamadas();
    MessageScript messages;
    // The cancelled note 83 is passed on purpose: it must be missing from the weights and item
    // count, yet still be among the notes handed to the package.
    Gera({81, 82, 83}, [&](TF_GerarFrete &g) {
        EXPECT_TRUE(g.GroupBox_Manual->isVisible());
        EXPECT_FALSE(g.GroupBox_Automatico->isVisible());
        EXPECT_EQ(g.RG_QuemPaga->ItemIndex(), 0);   // FRETE "E": "Pago"
        // The company's own entity sends, fixed.
        EXPECT_EQ(g.Edit_Remetente->Text(), "10");
        EXPECT_FALSE(g.Edit_Remetente->isEnabled());
        EXPECT_EQ(g.Label_NomeRemetente->text(), "Remetente Ltda");
        // The weights of the notes, a cancelled one left out.
        EXPECT_DOUBLE_EQ(g.Edit_PesoNotas->Value(), 1500);
        EXPECT_DOUBLE_EQ(g.Edit_ConsiderarPeso->Value(), 1500);
        EXPECT_DOUBLE_EQ(g.Edit_QtdeItens->Value(), 15);
        // A price of another company is refused and keeps the focus.
        digita(g.Edit_PrecoFrete, "99");
        EXPECT_FALSE(g.SaiPrecoFrete());
        EXPECT_EQ(messages.last()->text, QStringLiteral("Código preço frete inválido!"));
        digita(g.Edit_PrecoFrete, "7");
        // An ASSERT inside the lambda leaves only the lambda. Gera then cancels the window, and
        // the checks after it still run and fail for want of a recorded call.
        ASSERT_TRUE(g.SaiPrecoFrete());
        EXPECT_EQ(g.Label_DescricaoPreco->text(), "CAMPO GRANDE");
        EXPECT_EQ(g.Label_TipoFrete->text(), "CARNE");
        EXPECT_DOUBLE_EQ(g.Edit_ValorTonelada->Value(), 80);
        digita(g.Edit_NaturezaCarga, "1");
        g.SaiNaturezaCarga(g.Edit_NaturezaCarga, g.Label_NaturezaCarga);
        EXPECT_EQ(g.Label_NaturezaCarga->text(), "CARNE BOVINA");
        // The transport remark needs a carrier that accepts it, and is glued to the remark.
        g.B_ObservacaoTransporte->Click();
        EXPECT_EQ(messages.last()->text, "Informe a Transportadora!");
        digita(g.Edit_Transportadora, "6");
        g.SaiTransportadora();
        g.B_ObservacaoTransporte->Click();
        EXPECT_EQ(messages.last()->text, QStringLiteral("Observação não permitida para esta Transportadora! "));
        digita(g.Edit_Transportadora, "5");
        g.SaiTransportadora();
        EXPECT_EQ(g.Label_Transportadora->text(), "Trans Cinco");
        focusOn(g.Memo_Observacao);
        // F8 brings in the observacao_ctrc parameter set in SetUp. The memo is still empty here,
        // so the result is that text alone.
        QTest::keyClick(g.Memo_Observacao, Qt::Key_F8);
        EXPECT_EQ(g.Memo_Observacao->Text(), "CARGA SEGURADA");
        // The vehicle's make, plate and state come from the row of shipping list 900, and the
        // carrier's name from the one typed last.
        g.B_ObservacaoTransporte->Click();
        EXPECT_EQ(g.Memo_Observacao->Text(), "CARGA SEGURADATRANSPORTE SUBCONTRATADO COM Trans Cinco, PROPRIETARIA DO "
                                             "VEICULO MARCA SCANIA, PLACA QWE1R23, UF MS");
        SavePicture(&g, "gerar_frete_manual");
        // Generation: the package, then the bill list.
        ModalScript lista;
        lista.thenClose(mrOk);
        g.B_GerarFrete->Click();
        EXPECT_EQ(lista.shown().size(), 1u);
        EXPECT_EQ(lista.shown().front().className, "TF_Fretes_CTRC");
        EXPECT_FALSE(g.isVisible());
    });
    // Read in order: shipping list 900, sender 10, price 7, load nature 1, payer index 0, the
    // remark, carrier 5, considered weight 1500, value 80 per ton, note weight 1500, freight type
    // 1. The part after the slash is the notes, all three of them.
    EXPECT_EQ(scalar("SELECT argumentos || ' / ' || notas FROM orvik_pec.chamada_gerar_frete"),
              "900|10|7|1|0|CARGA SEGURADATRANSPORTE SUBCONTRATADO COM Trans Cinco, PROPRIETARIA DO VEICULO MARCA "
              "SCANIA, PLACA QWE1R23, UF MS|5|1500|80|1500|1 / 81,82,83");

    // Another freight code: "A Pagar"; typing stops at 200 characters.
    frete = QStringLiteral("C");
    Gera({81}, [&](TF_GerarFrete &g) {
        EXPECT_EQ(g.RG_QuemPaga->ItemIndex(), 1);
        focusOn(g.Memo_Observacao);
        QTest::keyClicks(g.Memo_Observacao, QString(205, u'x'));
        EXPECT_EQ(g.Memo_Observacao->Text().size(), 200);
    });
}

// The composition follows the calcula_frete_automatico parameter, which has to be set before the
// window opens. No price is typed in this mode.
TEST_F(GerarFrete, AutomaticModeTakesWeightsValueAndCarrierFromTheOrders)
{
    GravaChamadas();
    // Item 11 proves that 'CCO' goods get no tare: with the packaged formula its 10 packages would
    // add (1 * 1 + 0.5 + 1) * 10 = 25. Item 13 has no weight of its own, so it counts through its
    // batches: batch 1 brings its total tare of 7, while batch 2 has a tare of 0 and takes that of
    // one package, 1.0.
    exec(R"SQL(
UPDATE orvik_ven.parametros SET calcula_frete_automatico = 1;
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso,
                                   quantidade_faturar) VALUES
  (11, 501, 1, 1000, 10),   -- 'CCO' without batches: its weight alone
  (12, 502, 2, 400, 4),     -- packaged, without batches: (0.2 * 2 + 0.5 + 0.1) a package
  (13, 502, 2, 0, 0);       -- packaged, with batches
INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, tara_total) VALUES (1, 7), (2, 0);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
                                        id_lote_entrada)
  VALUES (21, 13, 2, 100, 1), (22, 13, 2, 50, 2);
)SQL");
    MessageScript messages;
    Gera({81, 82}, [&](TF_GerarFrete &g) {
        EXPECT_FALSE(g.GroupBox_Manual->isVisible());
        EXPECT_TRUE(g.GroupBox_Automatico->isVisible());
        // 1000 + (400 + 1.0 * 4) + (100 + 7) + (50 + 1.0)
        EXPECT_DOUBLE_EQ(g.Edit_PesoNotas->Value(), 1562);
        EXPECT_DOUBLE_EQ(g.Edit_ConsiderarPeso->Value(), 1562);
        // In this mode the field holds the sum of the orders' freights, 300 + 200, and not a price
        // per ton.
        EXPECT_DOUBLE_EQ(g.Edit_ValorTonelada->Value(), 500);
        // Nobody typed a carrier: 5 is the one on the shipping list's row, as the orders inserted
        // in SetUp name none.
        EXPECT_EQ(g.Edit_Transportadora->Text(), "5");
        EXPECT_EQ(g.Label_Transportadora->text(), "Trans Cinco");
        EXPECT_EQ(g.RG_TipoFrete->ItemIndex(), 0);
        // The package receives the chosen index plus one, so index 2 must arrive as the final 3 of
        // the recorded call.
        g.RG_TipoFrete->SetItemIndex(2);
        digita(g.Edit_NaturezaCargaAuto, "2");
        SavePicture(&g, "gerar_frete_automatico");
        ModalScript lista;
        lista.thenClose(mrOk);
        g.B_GerarFrete->Click();
    });
    // The price goes out as 0 because none applies, and the empty remark shows as two adjoining
    // bars. The orders' total of 500 takes the place of the value per ton.
    EXPECT_EQ(scalar("SELECT argumentos FROM orvik_pec.chamada_gerar_frete"), "900|10|0|2|0||5|1562|500|1562|3");
}

// GravaChamadas is not called here, so the bills checked are those the real package body writes.
TEST_F(GerarFrete, ThePackageStoresAPendingBillPerNoteAndEditarCtrcOpensThemNarrowed)
{
    MessageScript messages;
    GeraComPreco({81, 82});
    // Both bills carry the value of the whole load, 80 * 1500 / 1000 = 120.00, whereas
    // total_fatura is each note's own value. Recipient 20 is the entity of client 72, the client
    // of both notes.
    EXPECT_EQ(scalar("SELECT string_agg(numero_ctrc || situacao || sequencial_nota_saida || ':' || id_entidade_destinatario "
                     "|| ':' || valor_total || ':' || total_fatura, ',' ORDER BY numero_ctrc) FROM orvik_pec.frete_ctrc"),
              "1P81:20:120.00:5000.00,2P82:20:120.00:3000.00");
    // Its date is earlier than that of any bill of the shipping list, so a start date or a listing
    // that took this bill in would fail the checks below.
    Frete(3, 50, "C", "data_emissao = CURRENT_DATE - 5");   // no note of the shipping list

    // "Editar CTRC": the shipping list's bills, from the first bill's date, every state ticked.
    exec("UPDATE orvik_pec.frete_ctrc SET data_emissao = CURRENT_DATE - 3 WHERE numero_ctrc = 1 AND codigo_empresa = 1 "
         "AND sequencial_nota_saida = 81");
    auto *opcoes = CreateForm<TF_Nota_Faturada_CTRC>(nullptr, notes_out::NotasRomaneio{900, "E", {81, 82}});
    struct Libera {
        TF_Nota_Faturada_CTRC *o;
        ~Libera() { o->Free(); }
    } libera{opcoes};
    ativa(opcoes);
    EXPECT_EQ(opcoes->RadioGroup1->ItemIndex(), 0);
    SavePicture(opcoes, "opcoes_ctrc");
    // Filled inside the hook, while the bill list is still open, and compared after it has closed.
    // If the list never opened it would stay empty and the last check would fail.
    QList<qint64> listados;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &l = static_cast<TF_Fretes_CTRC &>(d);
        EXPECT_EQ(l.EmpresaSelecionada(), 1);
        // Bill 1 was moved three days back and bill 2 was not, so the period must start at the
        // earlier of the two.
        EXPECT_EQ(l.Date_Inicial->Date(), hoje.addDays(-3));
        EXPECT_EQ(l.Date_Final->Date(), hoje);
        EXPECT_TRUE(l.CB_Pendentes->Checked() && l.CB_Impressos->Checked() && l.CB_Cancelados->Checked());
        orvik::Query &q = *l.Q_Fretes;
        for (q.First(); !q.Eof(); q.Next())
            listados << q.FieldByName("NUMERO_CTRC").AsInteger();
        d.done(mrOk);
    });
    opcoes->SpeedButton2->Click();
    EXPECT_EQ(listados, (QList<qint64>{1, 2}));
}


// The bills a generation stores take the number and series the bill detail
// proposes: the numbering group's next number (companies numbering together)
// and the freight-exit category's series, or the CT-e counter in production.
TEST_F(GerarFrete, GeneratedBillsContinueTheBillDetailsNumbering)
{
    // Company 2 also has controla_ctrc_empresa at 0, which puts it in the same numbering group as
    // company 1. Category 9 supplies the series 'F'.
    exec("INSERT INTO orvik_ven.parametros (codigo_empresa, controla_ctrc_empresa) VALUES (2, 0);"
         "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (9, 'Fretes', 'F')");
    // Number 5 belongs to company 2, yet it makes 6 the next number for company 1.
    Frete(1, 5, "P", "codigo_empresa = 2");
    Parametros("utiliza_cte = 0, identificacao_ambiente_cte = 2, controla_ctrc_empresa = 0, categoria_frete_saida = 9");
    MessageScript messages;
    GeraComPreco({81, 82});
    EXPECT_EQ(scalar("SELECT string_agg(numero_ctrc || serie, ',' ORDER BY numero_ctrc) FROM orvik_pec.frete_ctrc "
                     "WHERE codigo_empresa = 1"),
              "6F,7F");
    // After 6 and 7 were stored, the detail window must propose 8: both ways of creating a bill
    // share one sequence.
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) { EXPECT_EQ(e.MainTable->FieldByName("NUMERO_CTRC").AsInteger(), 8); });

    // With CT-e in production the group's numbering no longer counts. The counter's last number is
    // 41, so the next bill is 42 in series '3', which the query below joins into "423".
    Parametros("utiliza_cte = 1, identificacao_ambiente_cte = 1, serie_cte = '3'");
    exec("INSERT INTO orvik_mat.numeracao_nfe (codigo_empresa, modelo, serie, ultimo_numero) VALUES (1, 'CTE', '3', 41)");
    GeraComPreco({81});
    EXPECT_EQ(scalar("SELECT numero_ctrc || serie FROM orvik_pec.frete_ctrc WHERE codigo_empresa = 1 AND serie = '3'"),
              "423");
}

TEST_F(GerarFrete, TheInvoicedListsFreightButtonOpensTheGenerationAndTheOptionsOnItsNotes)
{
    FreteTest::Lista();
    // What the invoiced-note list hands its freight seam: the shipping list and the selected notes.
    const notes_out::NotasRomaneio notas{900, "E", {81, 82, 83}};
    QStringList abertas;
    ModalScript modal;
    // The hooks run in the order the dialogs open, so the first one meets the generation window
    // and the second the options.
    modal.then([&](QDialog &d) {
        auto *g = qobject_cast<TF_GerarFrete *>(&d);
        ASSERT_NE(g, nullptr);
        abertas << d.windowTitle();
        EXPECT_EQ(g->RG_QuemPaga->ItemIndex(), 0);   // the list's FRETE "E"
        EXPECT_DOUBLE_EQ(g->Edit_PesoNotas->Value(), 1500);   // its notes
        d.done(mrCancel);
    });
    modal.then([&](QDialog &d) {
        EXPECT_NE(qobject_cast<TF_Nota_Faturada_CTRC *>(&d), nullptr);
        abertas << d.windowTitle();
        d.done(mrCancel);
    });
    // Each call returns only when its dialog is closed by its hook, so the two dialogs never
    // overlap and the titles are collected in call order.
    notes_out::FreteNotaFaturada().GerarFrete(nullptr, notas);
    notes_out::FreteNotaFaturada().OpcoesCtrc(nullptr, notas);
    EXPECT_EQ(abertas, (QStringList{"Gerar Frete", "Opções"}));
    // A hook left over would mean that one of the dialogs did not open.
    EXPECT_EQ(modal.pendingHooks(), 0);
}

} // namespace
