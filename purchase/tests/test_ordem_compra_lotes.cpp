// The order editor's slaughter lots: the price lines of the lot in focus with
// their computed columns, the lot's totals and bonuses, the lot buttons by
// the lot's state, and whether a first lot may be created.
#include "LotesFixture.h"

#include "framework/ui/GridView.h"
#include "notes_in/U_Acerto.h"
#include "purchase/AberturaAcerto.h"

#include <QCheckBox>

using namespace orvik;
using namespace purchase::testing;

namespace {

TEST_F(LotesTest, DeadWeightOrderListsItsDeadWeightLinesWithTheirValues)
{
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        EXPECT_FALSE(abaVisivel(e.TabSheetPesoVivo));
        Query &p = *e.Q_LoteAbatePreco;
        // By arroba: weight x price / 15, four decimals; the sums two.
        EXPECT_EQ(colunas(p, {"ID_LOTE_ABATE_PRECO", "TIPO_PESO", "TOTAL", "UNITARIO_CALCULADO", "DESCONTO",
                              "DESCONTO EFETUADO", "UNIDADE_DESCONTO", "DESCONTO_CLASSIFICACAO", "PERCENTUAL_TOTAL",
                              "PERCENTUAL_ESPECIE", "TIPIFICACAO", "QUANTIDADE_ACERTO"}),
                  QStringList({"1 Morto 59110 306,9 1,5 1 % 2 78,01 78,01 Mac 10",
                               "2 Morto 16666,6667 250 1,5 0 R$ 3,5 21,99 21,99 Mac 5"}));
        // The sum is taken from the four-decimal line totals and then cut to cents: 59110 +
        // 16666,6667 = 75776,6667, shown as 75776,67.
        EXPECT_EQ(p.FieldByName("TOTAL_GERAL").AsString(), "75776,67");
        // 15 head are the 10 and 5 of QUANTIDADE_ACERTO in the two rows above.
        EXPECT_EQ(p.FieldByName("QUANTIDADE_TOTAL").AsInteger(), 15);
        // DisplayText follows the field's display format, with thousands separators and four fixed
        // decimals, while AsString gives the bare number 59110. A change to the format breaks this
        // line and not the column comparison.
        EXPECT_EQ(p.FieldByName("TOTAL").DisplayText(), "59.110,0000");
        // The footers sum the listed lines.
        EXPECT_EQ(e.cxGrid1DBBandedTableView1->FooterText(e.colPesoLiquido), "3.955,50");
        // The editor's own starting quantity is a member and not a query field; after the lots are
        // opened it must hold the same 15 head as the lines.
        EXPECT_DOUBLE_EQ(e.quantidade_inicial, 15);
        foto(e, "ordem_compra_lotes");
    });
}

// The purchase unit decides the divisor of a line's total. By 'K' the weight times price stands as
// it is, 886650 and 250000; by 'A' it is divided by 15. The shares barely change, since both lines
// are divided alike.
TEST_F(LotesTest, TotalsByPurchaseUnitAndWithoutValue)
{
    // sql is run before the list is opened; esperado holds one string per price line, in the order
    // the query lists them.
    struct Caso {
        const char *sql;
        QStringList esperado;   // TOTAL and PERCENTUAL_TOTAL of lines 1 and 2
    };
    // The cases build on each other, because nothing restores the database between them: the
    // second has to set the unit back to 'A' before it zeroes the prices. With a grand total of 0
    // the percentage must come out as 0, not as an error or an empty value.
    const Caso casos[] = {
        {"UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K'", {"886650 78,01", "250000 21,99"}},
        {"UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'A';"
         "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 0",
         {"0 0", "0 0"}},
    };
    // The list is opened anew for every case, after the SQL has run, so that the changed parameter
    // and prices are what the editor loads.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        exec(c.sql);
        abre("O");
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            abreLotes(e);
            EXPECT_EQ(colunas(*e.Q_LoteAbatePreco, {"TOTAL", "PERCENTUAL_TOTAL"}), c.esperado);
        });
        // The next pass assigns a new form to lista. Releasing this one and clearing the pointer
        // keeps a freed form from being reached or released again later.
        lista->Free();
        lista = nullptr;
    }
}

// Order 3 is bought by live weight but its lot has a line of each kind. The price tabs share
// Q_LoteAbatePreco, so the page on show decides which lines the query holds, while the lot's
// totals stay with the order's own kind.
TEST_F(LotesTest, LiveWeightOrderShowsBothKindsAndTotalsItsOwn)
{
    abre("O");
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        EXPECT_TRUE(abaVisivel(e.TabSheetPesoVivo));
        EXPECT_EQ(colunas(*e.Q_LoteAbatePreco, {"ID_LOTE_ABATE_PRECO", "TIPO_PESO", "DESCONTO"}),
                  QStringList({"5 Morto 1,5"}));
        // The two columns trade places with the page: classification belongs to the dead-weight
        // lines, the weight discount to the live-weight ones. Both are checked again after the
        // page change.
        EXPECT_TRUE(e.colClassificacao->Visible());
        EXPECT_FALSE(e.colDescontoPeso->Visible());
        // Changing the page must refilter the query that was read above; the rows below come from
        // the same object, without opening the lots again.
        e.PageControlPrecosLote->setCurrentWidget(e.TabSheetPesoVivo);
        settle();
        // A live-weight line takes no typification discount.
        EXPECT_EQ(colunas(*e.Q_LoteAbatePreco, {"ID_LOTE_ABATE_PRECO", "TIPO_PESO", "DESCONTO", "TOTAL"}),
                  QStringList({"6 Vivo 0 40600"}));
        EXPECT_FALSE(e.colClassificacao->Visible());
        EXPECT_TRUE(e.colDescontoPeso->Visible());
        // The lot's totals count the order's kind only.
        EXPECT_EQ(e.Q_TotalLAPreco->FieldByName("TOTAL_GERAL").AsString(), "40600");
        EXPECT_EQ(e.Q_TotalLAPreco->FieldByName("TOTAL_CABECAS").AsInteger(), 8);
    });
}

// The net value is built in steps: gross, less Funrural, plus bonuses, where each bonus is a
// percentage of the gross already reduced by Funrural. A settlement replaces the computed Funrural
// with its own, so the bonuses move with it.
TEST_F(LotesTest, LotTotalsWithFunruralBonusesAndSettlements)
{
    // Bonuses need the programme switched on in the parameters and the order taking part in it;
    // lot 31 is also enabled for the EU. The rates are 2 for loyalty, 1 for the EU and 0.5 + 0.5
    // for quality. Lot 32 has no price lines and serves to share a settlement with lot 31 later
    // on.
    exec(R"SQL(
UPDATE orvik_pec.parametro_ordem_compra_gado SET programa_bonus = 1;
UPDATE orvik_pec.parametros SET imprime_inss = 1;
UPDATE orvik_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE id_ordem_compra_gado = 1;
UPDATE orvik_pec.lote_abate SET habilitado_ue = 1 WHERE id_lote_abate = 31;
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia)
  VALUES (32, 1, 1, 'L32', 2);
INSERT INTO orvik_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) VALUES (1, 1, 2);
INSERT INTO orvik_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate, bonus_ue,
  bonus_peso, bonus_acabamento) VALUES (1, 1, 31, 1, 0.5, 0.5);
)SQL");
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        Query &t = *e.Q_TotalLAPreco;
        // The totals are opened again on every call, since the test changes the rate, the
        // settlements and the order between calls and an open query would keep its old rows.
        auto totais = [&] {
            e.AbreTotaisLote();
            return colunas(t, {"TOTAL_GERAL", "TOTAL_CABECAS", "VALOR_FUNRURAL", "BONUS_FIDELIDADE", "BONUS_UE",
                               "BONUS_QUALIDADE", "VALOR_LIQUIDO"});
        };
        // Each line's Funrural rounded to cents, gross rounded per note species.
        e.v_aliquota_funrural = 2.3;
        // Funrural by line at 2,3 %: 59110 gives 1359,53 and 16666,6667 gives 383,33, together
        // 1742,86. That leaves 74033,81, on which 2 % is 1480,68 and 1 % is 740,34, taken once for
        // the EU and once for quality. 74033,81 + 1480,68 + 740,34 + 740,34 = 76995,17.
        EXPECT_EQ(totais(), QStringList({"75776,67 15 1742,86 1480,68 740,34 740,34 76995,17"}));
        // A live settlement of two lots charges half its Funrural to each; a cancelled one nothing.
        exec(R"SQL(
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado, valor_funrural)
  VALUES (1, 1, 0, 0, 1000), (2, 1, 0, 1, 9000);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31), (2, 1, 32), (3, 2, 31);
)SQL");
        // Settlement 1 covers lots 31 and 32, so lot 31 bears 1000 / 2 = 500 in place of the
        // 1742,86. The bonuses are now taken on 75276,67: 1505,53 and twice 752,77, which brings
        // the net to 78287,74. The 9000 of the cancelled settlement leaves no trace.
        EXPECT_EQ(totais(), QStringList({"75776,67 15 500 1505,53 752,77 752,77 78287,74"}));
        // Without the bonus programme no bonus, and the panel says "Valor Total".
        exec("UPDATE orvik_pec.ordem_compra_gado SET participa_programa_bonus = 0 WHERE id_ordem_compra_gado = 1");
        // The UPDATE above goes straight to the table, while the row loaded by the list keeps its
        // earlier value. The field is set as well so that both agree when the totals are computed.
        lista->MainTable->FieldByName("PARTICIPA_PROGRAMA_BONUS").SetAsInteger(0);
        // Only the Funrural share is left to take off: 75776,67 - 500 = 75276,67.
        EXPECT_EQ(totais(), QStringList({"75776,67 15 500 0 0 0 75276,67"}));
        EXPECT_EQ(e.lblValorBruto->text(), "Valor Bruto");
    });
}

// The buttons of the lot area by the lot's state.
TEST_F(LotesTest, LotButtonRule)
{
    // One state of a lot and what the editor must allow in it. The SQL prepares the state, the
    // editor is opened on the order, and the eight enabled flags are compared as a whole.
    struct Caso {
        const char *nome;
        // Order 1 has lot 31; order 5 is created below and has no lot.
        int ordem;
        const char *sql;
        // Makes the test call AtivaBotoesLote(true) on top of the normal opening, so the result
        // depends on what that opening left behind.
        bool aposGeracao;
        // SpeedButton1, 2, 3, 4, 5, release button, the commission edit, the adviser edit (negotiation)
        std::array<bool, 8> ligados;
        // Expected value of liberado_faturamento: true when the release button would release the
        // order, false when it would undo a release or there is nothing to release. It also picks
        // the expected tooltip.
        bool ofereceLiberacao;
    };
    // Read the cases as a sequence of questions. A closed settlement outweighs the lot's dates;
    // failing that, a closed slaughter without release opens everything and offers the release;
    // once released, the button undoes it, but only while no settlement holds the lot. "SELECT 1"
    // stands in the cases that need no preparation.
    const Caso casos[] = {
        {"A: no lot", 5, "SELECT 1", false,
         {false, false, false, false, true, false, false, false}, false},
        {"B: closed settlement", 1,
         "UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0);"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 1, 0);"
         "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31)",
         false, {false, false, true, false, true, false, false, false}, false},
        {"C1: slaughter closed", 1, "UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0)", false,
         {true, true, true, true, true, true, true, true}, true},
        {"C2: released, no settlement", 1,
         "UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0), data_liberacao_fat = LOCALTIMESTAMP(0)",
         false, {false, true, true, true, true, true, false, false}, false},
        {"C2: released by workflow, with an open settlement", 1,
         "UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0), data_liberacao_fat_wf = LOCALTIMESTAMP(0);"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 0, 0);"
         "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31)",
         false, {false, true, true, true, true, false, false, false}, false},
        {"C3: dead weight, slaughter open", 1, "SELECT 1", false, {false, true, true, true, true, false, false, false},
         false},
        // After the weighing generation a closed settlement is not looked at and the
        // negotiation stays as it was (closed here by the step before).
        {"after the generation: C1 with a closed settlement", 1,
         "UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0);"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 1, 0);"
         "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31)",
         true, {true, true, true, false, true, true, true, false}, true},
    };
    ordem(5, 0);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share one database, so the marks the previous one left must go first. The
        // links to lots are deleted before the settlements they point to.
        exec("DELETE FROM orvik_pec.acerto_lote; DELETE FROM orvik_pec.acerto;"
             "UPDATE orvik_pec.lote_abate SET data_encerramento = NULL, data_liberacao_fat = NULL,"
             " data_liberacao_fat_wf = NULL");
        exec(c.sql);
        abre("O");
        noEditor(lista->B_Altera, c.ordem, [&](TF_OrdemCompraDetalhe &e) {
            abreLotes(e);
            // Closing the negotiation leaves the adviser edit, whose exit reads the commission type again.
            e.SpeedButton4->setEnabled(false);
            // The controls are brought to a known closed state before the rule runs. An enabled
            // flag read at the end was therefore switched on by the rule itself and is not a
            // leftover of the first opening.
            e.liberaDadosNegociacao(false);
            e.digita_comissao = true;
            e.DigitaValorComissao();
            // The flag may still be true from the opening above. Cleared here, it can be true
            // below only if the calls that follow set it.
            e.liberado_faturamento = false;
            // Opening the lots again applies the button rule to the state just prepared.
            e.AbreLotesAbate();
            if (c.aposGeracao)
                e.AtivaBotoesLote(true);
            // The order must match the comment on Caso::ligados, position by position; swapping
            // two entries here would compare the wrong controls without any compile error.
            const std::array<bool, 8> ligados{e.SpeedButton1->isEnabled(), e.SpeedButton2->isEnabled(),
                                              e.SpeedButton3->isEnabled(), e.SpeedButton4->isEnabled(),
                                              e.SpeedButton5->isEnabled(), e.b_LiberaFaturamento->isEnabled(),
                                              e.DBEdit_ValorComissao->isEnabled(), e.DBEdit1->isEnabled()};
            EXPECT_EQ(ligados, c.ligados);
            EXPECT_EQ(e.liberado_faturamento, c.ofereceLiberacao);
            // The tooltip is compared only while the button can be used. Both texts still occur:
            // C1 offers the release and the released lot without a settlement offers to undo it.
            if (e.b_LiberaFaturamento->isEnabled()) {
                EXPECT_EQ(e.b_LiberaFaturamento->toolTip(),
                          c.ofereceLiberacao ? "Libera Ordem de Compra para o Faturamento."
                                             : "Desfaz Liberação da Ordem de Compra para o Faturamento.");
            }
        });
        lista->Free();
        lista = nullptr;
    }
}

// LancarLoteAbatePreco takes the order's number, so one editor, opened on order 1, can ask about
// three orders: 3 was received, 1 has a lot, 5 has neither.
TEST_F(LotesTest, AFirstLotOnlyForAnOrderNeitherReceivedNorWithALot)
{
    exec(R"SQL(
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (7, 3);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 7, 71, 3);
)SQL");
    ordem(5, 0);
    abre("O");
    MessageScript script;
    // Each refusal shows a message that waits for an answer. Two are queued for the two refusals;
    // the accepted order 5 must not show one, which the count below confirms.
    script.answer(IDOK).answer(IDOK);
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Order 3 has a lot too, as well as its receipt, yet the message is the one about the
        // receipt: that check comes first.
        EXPECT_FALSE(e.LancarLoteAbatePreco(3));
        EXPECT_FALSE(e.LancarLoteAbatePreco(1));
        EXPECT_TRUE(e.LancarLoteAbatePreco(5));
    });
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].caption, "Atenção");
    EXPECT_EQ(script.shown()[0].text, "Esta Ordem de Compra já foi recebida.\nCaso deseje incluir um novo lote, faça "
                                      "através do programa \"Altera Escala do Abate\"");
    EXPECT_EQ(script.shown()[1].text, "Já existe um Lote Abate lançado para esta Ordem de Compra\nCaso deseje incluir "
                                      "um novo lote, somente será possível após o Recebimento do Gado, através do "
                                      "programa \"Altera Escala do Abate\"");
}

// The note and the EU flag are posted through the lot query itself, and the stored row is read
// with separate SQL after the editor's callback.
TEST_F(LotesTest, SettlementNoteAndEuFlagAreWrittenAtOnce)
{
    // The flag is set on the rural property before the list opens; with it, the EU column of the
    // lot grid accepts edits.
    exec("UPDATE orvik_pec.propriedade_rural SET habilitado_ue = 1 WHERE id_propriedade_rural = 100");
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        EXPECT_TRUE(e.cxGrid2HabilitadoUE->Editing());
        Query &l = *e.Q_LoteAbate;
        l.Edit();
        l.FieldByName("OBSERVACOES_ACERTO").SetAsString("Pagar em duas vezes");
        l.FieldByName("HABILITADO_UE").SetAsInteger(1);
        l.Post();
        // Price lines are never inserted from the screen.
        try {
            // A refused insert may surface as AbortException, which is expected and swallowed. The
            // state check afterwards is what decides: a row left in Insert would fail it whether
            // or not an exception came.
            e.Q_LoteAbatePreco->Append();
        } catch (const AbortException &) {
        }
        EXPECT_EQ(e.Q_LoteAbatePreco->State(), DataSetState::Browse);
    });
    EXPECT_EQ(scalar("SELECT observacoes_acerto || '/' || habilitado_ue FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"),
              "Pagar em duas vezes/1");
}

// LotesImprimirAcerto leaves the chosen lots in orvik.clausula_in. Settlement 1 joins lots 32 and
// 33, while lot 31 belongs to no settlement, so the current lot alone decides between one number
// and two.
TEST_F(LotesTest, SettlementReportLots)
{
    exec(R"SQL(
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia)
  VALUES (32, 1, 1, 'L32', 2), (33, 1, 1, 'L33', 3);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto) VALUES (1, 1, 'E');
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 32), (2, 1, 33);
)SQL");
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        // Reads the list back sorted, from the rows with key 1, so the comparisons do not depend
        // on the order of insertion.
        auto clausula = [&] {
            QStringList v;
            Query q;
            q.SQL.SetText("SELECT numero FROM orvik.clausula_in WHERE chave = 1 ORDER BY 1");
            q.Open();
            for (; !q.Eof(); q.Next())
                v << q.Fields(0).AsString();
            return v;
        };
        // Not ticked: the current lot; a lot settled with others brings them all.
        e.LotesImprimirAcerto();
        // Lot 31 is the current one when the lots open and stands alone.
        EXPECT_EQ(clausula(), QStringList({"31"}));
        e.Q_LoteAbate->Locate("ID_LOTE_ABATE", 32);
        e.LotesImprimirAcerto();
        // 31 is gone from the list: each call replaces the numbers of the call before instead of
        // adding to them.
        EXPECT_EQ(clausula(), QStringList({"32", "33"}));
        // Ticked with fewer than two rows selected: every lot.
        e.chkImprimeReciboUnico->setChecked(true);
        e.LotesImprimirAcerto();
        // With the single receipt ticked, lots 31, 32 and 33 are all listed even though 31 is not
        // in the settlement of the others.
        EXPECT_EQ(clausula(), QStringList({"31", "32", "33"}));
    });
}

// "Acerto" opens the settlement records through the opener their window
// registers; without one it stays disabled whatever the order's state says.
TEST_F(LotesTest, SettlementButtonByTheOrdersSettlementsAndTheOpener)
{
    // Billing from the order, an order in state 'AC' and a price line with especie_pauta are the
    // ground the button stands on. The steps below then vary the opener, the settlement and
    // especie_pauta one after another.
    exec(R"SQL(
INSERT INTO orvik.config_orvik (gera_faturamento_ordem_compra) VALUES (1);
UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AC' WHERE id_ordem_compra_gado = 1;
UPDATE orvik_pec.lote_abate_preco SET especie_pauta = 71 WHERE id_lote_abate_preco = 1;
)SQL");
    QList<std::pair<double, bool>> aberturas;
    // The registration outlives the test, and the opener registered below refers to the local
    // aberturas. The destructor clears it on every way out, a failed assertion included; declared
    // after aberturas, it runs before that list is destroyed.
    struct Desregistra {
        ~Desregistra() { purchase::RegistraAbreAcerto({}); }
    } desregistra;
    // Opens order 1 from scratch, because each change in the database must be loaded anew, and
    // presses the button if it is enabled. The return value is the state it had; the press itself
    // shows up in aberturas.
    auto botao = [&] {
        bool ligado = false;
        abre("O");
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            ligado = e.btnAcerto->isEnabled();
            if (ligado)
                e.btnAcerto->Click();
        });
        lista->Free();
        lista = nullptr;
        return ligado;
    };
    // A settlement without its incoming note yet.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 0, 0)");
    // A settlement and a complete price are there, so the missing opener alone keeps the button
    // off.
    EXPECT_FALSE(botao());
    purchase::RegistraAbreAcerto([&](double ordem, bool modal) { aberturas << std::pair{ordem, modal}; });
    EXPECT_TRUE(botao());
    // One press gives one call, with the number of the order being edited and the request to open
    // modally.
    EXPECT_EQ(aberturas, (QList<std::pair<double, bool>>{{1, true}}));
    // No settlement, or no complete lot price: off.
    exec("DELETE FROM orvik_pec.acerto");
    EXPECT_FALSE(botao());
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 0, 0);"
         "UPDATE orvik_pec.lote_abate_preco SET especie_pauta = NULL");
    // The settlement is back, so this time it is the missing especie_pauta that turns the button
    // off.
    EXPECT_FALSE(botao());
}

// A received order whose current lot is in a closed settlement: its payment
// terms are locked and, edited, the order takes the read-only treatment; an
// open or cancelled settlement of that lot locks nothing.
TEST_F(LotesTest, ReceivedOrderLockedOnceItsCurrentLotIsSettled)
{
    // The settlement starts open and is linked to lot 31; the loop then changes just its two
    // flags, so the lock can be traced to them.
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = 1;"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 0, 0);"
         "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31)");
    struct Caso {
        const char *acerto; // encerrado, cancelado
        bool travado;
    };
    // A closed settlement locks only while it is not cancelled, which is why "1, 1" expects the
    // same as an open one.
    const Caso casos[] = {{"0, 0", false}, {"1, 1", false}, {"1, 0", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.acerto);
        // The text of the case is placed inside a row assignment, so its first number goes to
        // encerrado and the second to cancelado.
        exec(QString("UPDATE orvik_pec.acerto SET (encerrado, cancelado) = (%1) WHERE id_acerto = 1").arg(c.acerto));
        abre("O");
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            // The lock looks at the lot in focus. Were another lot current, the expectations below
            // would say nothing about settlement 1, so the callback stops here.
            ASSERT_EQ(e.Q_LoteAbate->FieldByName("ID_LOTE_ABATE").AsInteger(), 31);
            EXPECT_EQ(e.Q_LoteAbate->FieldByName("EXISTE_ACERTO").AsInteger(), c.travado ? 1 : 0);
            // The payment terms are locked both ways, at the button and in the grid's editing.
            EXPECT_EQ(e.SpeedButton15->isEnabled(), !c.travado);
            EXPECT_EQ(e.view_FormaPagamento->Editing(), !c.travado);
            // The read-only treatment (a later step gives the currency edit back).
            EXPECT_EQ(e.DBCheckBox4->isEnabled(), !c.travado);
            EXPECT_EQ(e.cxDBRadioGroupNegociacao->isEnabled(), !c.travado);
            // The exit button must stay enabled in every case, or a locked order could not be
            // left.
            EXPECT_TRUE(e.B_Sair->isEnabled());
        });
        lista->Free();
        lista = nullptr;
    }
}

// The ICMS collection guides of the order: only guides of notes with their
// electronic document, by note number, with the CFOP as printed.
TEST_F(LotesTest, IcmsGuidesOfTheOrdersNotes)
{
    // Four guides, of which two may appear: G-3 belongs to note 803, which has no id_nota_fiscal,
    // and G-9 to order 3. Note 801 has the higher number, 552, so sorting by note number puts G-2
    // before G-1. The blanks around the entity's name must not reach the screen.
    exec(R"SQL(
UPDATE orvik_ven.entidade SET nome = '  Fazenda Boa Vista  ', uf = 'MT' WHERE id_entidade = 10;
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (900, 'Fazenda Boa Vista', 10);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal) VALUES (7001);
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
  valor_icms, id_nota_fiscal) VALUES (801, 1, 900, 552, 1200.5, 7001), (802, 1, 900, 551, 300, 7001),
  (803, 1, 900, 550, 99, NULL);
INSERT INTO orvik_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, sequencial_nota_entrada,
  codigo_natureza_operacao, numero_guia, valor_pagamento) VALUES
  (1, 801, 1.101, 'G-1', 1200.5), (1, 802, 1.101, 'G-2', 300), (1, 803, 1.101, 'G-3', 99), (3, 801, 1.101, 'G-9', 1);
)SQL");
    // The parameter decides whether the guide tab exists for the user, so both settings are tried
    // on the same data.
    for (int informa : {0, 1}) {
        SCOPED_TRACE(informa);
        exec(QString("UPDATE orvik_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = %1").arg(informa));
        abre("O");
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_EQ(abaVisivel(e.TbS_GuiaRecolhimentoICMS), informa == 1);
            // This leaves the callback only; the list is still released after it.
            if (!informa)
                return;
            EXPECT_EQ(colunas(*e.Qr_OrdemComprasGuia, {"NOTA_ENTRADA", "CODIGO_ENTIDADE", "NOME", "UF", "CFOP",
                                                       "NUMERO_GUIA"}),
                      QStringList({"551 110 Fazenda Boa Vista MT 1101 G-2", "552 110 Fazenda Boa Vista MT 1101 G-1"}));
            // 1200,50 + 300 = 1500,50; the 99 of the note left out is not in the sum.
            EXPECT_EQ(e.cxGridGuiaView->FooterText(e.cxGridGuiaView->ColumnByFieldName("VALOR_ICMS")), "1.500,50");
            EXPECT_FALSE(e.cxGridGuiaView->Editing());
            e.PageControl2->setCurrentWidget(e.TbS_GuiaRecolhimentoICMS);
            foto(e, "ordem_compra_guias_icms");
        });
        lista->Free();
        lista = nullptr;
    }
}

// The lot in focus gives the weighing sheets their header; an item's class
// tolerance moves its heaviest carcasses of the lot once.
TEST_F(LotesTest, WeighingHeaderOfTheLotAndTheClassTolerance)
{
    // Item 70 tolerates 2 head moving from class 1 to class 2 for species 71. By the sum of both
    // weights, carcasses 2 and 3 lead with 280 and 260, followed by 1 with 240 and by 5, which
    // lacks its second weight. Carcass 4 is the heaviest at 400 but of species 72, so it must stay
    // put.
    exec(R"SQL(
UPDATE orvik_pec.lote_abate SET data_inicio = TIMESTAMP '2026-12-01 07:05:00', data_fim = TIMESTAMP '2026-12-01 09:40:00'
  WHERE id_lote_abate = 31;
UPDATE orvik_pec.ordem_compra_gado SET id_destino_abate = 1, observacao = 'Embarque cedo' WHERE id_ordem_compra_gado = 1;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, quantidade_tolerancia, de_classificacao, para_classificacao) VALUES (70, 1, 71, 10, 2, 1, 2);
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_classificacao_pesagem, id_especie_gado,
  peso1, peso2) VALUES (1, 31, 1, 71, 120, 120), (2, 31, 1, 71, 140, 140), (3, 31, 1, 71, 130, 130),
  (4, 31, 1, 72, 200, 200), (5, 31, 1, 71, 110, NULL);
)SQL");
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &h = *e.Q_PesagemCarcaca;
        // The fields below are read from the current row, so the header must be exactly one row
        // for the lot.
        ASSERT_EQ(h.RecordCount(), 1);
        // Joined into one string, a failure shows the whole header. Pesadas is 5: it counts all
        // carcasses of the lot, the one of the other species and the one without a second weight
        // included.
        EXPECT_EQ(QStringList({h.FieldByName("Lote").AsString(), h.FieldByName("Ordem Compra").AsString(),
                               h.FieldByName("DESCRICAO_DESTINO").AsString(), h.FieldByName("OBSERVACOES").AsString(),
                               h.FieldByName("HORA_INICIO").AsString(), h.FieldByName("HORA_FIM").AsString(),
                               h.FieldByName("DATA_INICIO").AsString(), h.FieldByName("Pesadas").AsString(),
                               h.FieldByName("NUMERO_LOTE").AsString()})
                      .join('|'),
                  "31|1|SIF - Abate SIF|Embarque cedo|07:05|09:40|01/12/2026|5|L31");
        // The two heaviest of class 1 and species 71 go to class 2; another
        // run moves the next ones, never the same twice.
        e.AtualizaCarcaca_Pesagem();
        // An untouched carcass may hold null in modificado; NVL turns it into 0, since a null
        // would make the whole concatenated entry vanish from string_agg.
        EXPECT_EQ(scalar("SELECT string_agg(id_carcaca_pesagem || ':' || id_classificacao_pesagem || ':' || "
                         "NVL(modificado, 0), ' ' ORDER BY id_carcaca_pesagem) FROM orvik_pec.carcaca_pesagem"),
                  "1:1:0 2:2:1 3:2:1 4:1:0 5:1:0");
        // The tolerance of 2 applies per run, so this run takes the remaining carcasses of class 1
        // and species 71, numbers 1 and 5. The missing second weight does not exclude number 5.
        e.AtualizaCarcaca_Pesagem();
        EXPECT_EQ(scalar("SELECT string_agg(id_carcaca_pesagem || ':' || id_classificacao_pesagem, ' ' "
                         "ORDER BY id_carcaca_pesagem) FROM orvik_pec.carcaca_pesagem"),
                  "1:2 2:2 3:2 4:1 5:2");
    });
}

// "Acerto" with the settlement records registered as the host's library does:
// the order's own settlements, modally, released afterwards.
TEST_F(LotesTest, SettlementButtonOpensTheOrdersSettlementRecords)
{
    // Settlement 2 belongs to order 3 and is there to show that the window is limited to the order
    // it was opened for.
    exec(R"SQL(
INSERT INTO orvik.config_orvik (gera_faturamento_ordem_compra) VALUES (1);
UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AC' WHERE id_ordem_compra_gado = 1;
UPDATE orvik_pec.lote_abate_preco SET especie_pauta = 71 WHERE id_lote_abate_preco = 1;
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto, encerrado, cancelado, valor_liquido)
  VALUES (1, 1, 'C', 0, 0, 100), (2, 3, 'C', 0, 0, 200);
)SQL");
    // The real opener is registered here, so the press goes all the way to the settlement window.
    purchase::RegistraAbreAcerto(AbreAcertoOrdem);
    // Without this the opener would stay registered for later tests, and one that expects the
    // button off without an opener would fail.
    struct Desregistra {
        ~Desregistra() { purchase::RegistraAbreAcerto({}); }
    } desregistra;
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Pressing a disabled button opens nothing, so the test stops here rather than fail on the
        // results further down.
        ASSERT_TRUE(e.btnAcerto->isEnabled());
        ModalScript modal;
        QStringList listados;
        double ordem = 0;
        // The hook runs while the window is open modally. It copies what it needs into locals,
        // since the window is released by the time the press returns.
        modal.then([&](QDialog &d) {
            // A cast to a reference throws if some other dialog comes up, instead of reading it as
            // a settlement window.
            auto &acerto = dynamic_cast<TF_Acerto &>(d);
            ordem = acerto.FIdOrdemCompraGado;
            Query &q = *acerto.MainTable;
            for (q.First(); !q.Eof(); q.Next())
                listados << q.FieldByName("ID_ACERTO").AsString();
            d.done(mrCancel);
        });
        e.btnAcerto->Click();
        // No hook left waiting means the window really opened; otherwise the checks inside it
        // would have been skipped unnoticed.
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(ordem, 1);
        EXPECT_EQ(listados, QStringList({"1"}));
        // The global pointer must be null again once the window is released, or later code would
        // find a form that no longer exists.
        EXPECT_EQ(F_Acerto, nullptr);
    });
}

} // namespace
