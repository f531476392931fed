// Editing a lot's price lines after a second login: the columns the mode
// opens by the order's weight kind, the line's kind and the parameters; what
// the typed cells recompute; the line's post with its release, heads and
// motive checks and the species' negotiated price; the exact truncation of
// the line total.
#include "LotesFixture.h"

#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "purchase/U_OrdemCompraDetalheJustificativa.h"

#include <QTest>

using namespace orvik;
using namespace purchase::testing;

namespace {

// Amounts are parsed from text, so expected values never pass through a binary double. A literal
// that does not parse fails the test, but the function still returns.
Currency c(const char *texto)
{
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QByteArrayView(texto), &v)) << texto;
    return v;
}

class PrecosLoteTest : public LotesTest {
protected:
    void SetUp() override
    {
        LotesTest::SetUp();
        // Lot 31 of the dead-weight order is closed, so its prices may change.
        exec(R"SQL(
UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0) WHERE id_lote_abate = 31;
INSERT INTO orvik_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, permite_alterar_precos_lote)
  VALUES (8, 8, 'Gerente de Compras', 'comprador', 1);
)SQL");
    }

    // The second login of the mode, accepted or cancelled.
    static void login(ModalScript &janelas, bool aceita)
    {
        // The login dialog is modal, so its handler has to be queued before the click that opens
        // it; it then runs inside the dialog and presses one of the two buttons.
        janelas.then([aceita](QDialog &d) {
            auto &l = static_cast<TF_LoginOrdemCompra &>(d);
            if (!aceita) {
                l.B_Cancel->Click();
                return;
            }
            l.Edit1->setText("comprador");
            l.Edit2->clear();
            // The password is entered key by key into an emptied edit, so the control receives
            // real key events, unlike the user name, which is set at once.
            QTest::keyClicks(l.Edit2, "compra123");
            l.B_Ok->Click();
        });
    }

    // Starts the mode on the lots tab.
    void modo(TF_OrdemCompraDetalhe &e, bool aceita = true)
    {
        // The order matters: the lots tab is opened first, the login script is installed next, and
        // only then is the mode's button pressed. The pending count of 0 proves that the login was
        // really shown; without it a mode that skipped the login would go unnoticed.
        abreLotes(e);
        ModalScript janelas;
        login(janelas, aceita);
        e.SpeedButton1->Click();
        EXPECT_EQ(janelas.pendingHooks(), 0);
        settle();
    }

    // Types into a cell of the current line as the grid does; false when the
    // column takes nothing.
    static bool digita(TF_OrdemCompraDetalhe &e, TcxGridColumn *coluna, const QVariant &valor)
    {
        // Values go through the grid's model with the edit role, the path an in-place editor uses,
        // so the column's own refusal and recalculation apply. RecNo counts from 1 and model rows
        // from 0, hence the minus one.
        QAbstractItemModel *m = e.cxGrid1DBBandedTableView1->Site()->model();
        const int linha = e.Q_LoteAbatePreco->RecNo() - 1;
        return m->setData(m->index(linha, coluna->Index()), valor, Qt::EditRole);
    }

    // The price columns the grid lets the user type into, by name.
    static QStringList editaveis(TF_OrdemCompraDetalhe &e)
    {
        // Only the current line is asked, since the same column can be open on one line and closed
        // on another. The names come back sorted, so the callers must sort what they expect before
        // comparing.
        QStringList out;
        QAbstractItemModel *m = e.cxGrid1DBBandedTableView1->Site()->model();
        const int linha = e.Q_LoteAbatePreco->RecNo() - 1;
        for (int i = 0; i < e.cxGrid1DBBandedTableView1->ColumnCount(); ++i)
            if (m->flags(m->index(linha, i)) & Qt::ItemIsEditable)
                out << e.cxGrid1DBBandedTableView1->Column(i)->objectName();
        out.sort();
        return out;
    }

    static void posta(Query &q)
    {
        try {
            q.Post();
        } catch (const AbortException &) {
        }
    }
};

TEST_F(PrecosLoteTest, TheModeOpensTheColumnsOfTheOrderAndTheLine)
{
    // These four columns are open in each accepted case below except the condemned carcass line,
    // which loses the settled heads.
    const QStringList comuns = {"colEspecieNota", "colEspeciePauta", "colQuantidadeAcerto", "colValorFunrural"};
    const QStringList vivo = comuns + QStringList{"colClassificacao", "colDescontoEfetuado", "colPeso", "colQualidade",
                                                  "colQuantidade", "colTipificacao", "colValorUnitario"};
    // An empty sql leaves the settings as they are; otherwise it runs before the editor opens.
    // Order 1 is the dead-weight order and order 3 the live-weight one, so the order number also
    // picks which kind of line is current.
    struct Caso {
        const char *nome;
        int ordem;
        const char *sql;
        bool aceita;
        QStringList esperado;
    } casos[] = {
        {"login cancelled", 1, "", false, {}},
        {"dead weight, user may change prices", 1, "", true, comuns + QStringList{"colDescontoEfetuado", "colValorUnitario"}},
        {"dead weight, user may not", 1, "UPDATE orvik_rh.funcionario SET permite_alterar_precos_lote = 0", true,
         comuns + QStringList{"colDescontoEfetuado"}},
        {"strict quota", 1, "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2", true,
         comuns + QStringList{"colDescontoEfetuado"}},
        {"discount control", 1, "UPDATE orvik_pec.parametro_ordem_compra_gado SET controle_desconto = 1", true, comuns},
        {"live weight line", 3, "", true, vivo},
        {"live weight, settlement by destination", 3,
         "UPDATE orvik_pec.parametro_ordem_compra_gado SET segmentar_acerto_vivo_destino = 1", true,
         comuns + QStringList{"colClassificacao", "colDescontoEfetuado", "colQualidade", "colValorUnitario"}},
        {"condemned carcass line", 3,
         "UPDATE orvik_pec.lote_abate_preco SET id_lote_abate_preco_condenacao = 5 WHERE id_lote_abate_preco = 6", true,
         {"colEspecieNota", "colEspeciePauta", "colPeso", "colValorFunrural", "colValorUnitario"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (*caso.sql)
            exec(caso.sql);
        abre("O");
        noEditor(lista->B_Altera, caso.ordem, [&](TF_OrdemCompraDetalhe &e) {
            modo(e, caso.aceita);
            EXPECT_EQ(e.login_alteracao_LoteAbatePreco, caso.aceita);
            // A live-weight order edits its live-weight lines.
            EXPECT_EQ(e.Q_LoteAbatePreco->FieldByName("TIPO_PESO").AsString(), caso.ordem == 3 ? "Vivo" : "Morto");
            // The case is const and its list is written for reading, so a copy is sorted to match
            // the order editaveis returns.
            QStringList esperado = caso.esperado;
            esperado.sort();
            EXPECT_EQ(editaveis(e), esperado);
            // Runs only for the live-weight case with unchanged settings. Moving to the
            // dead-weight tab must recompute the open columns for the new line: weight, heads,
            // quality and typification close, while discount and unit price stay open.
            if (caso.ordem == 3 && caso.aceita && !*caso.sql) {
                // The dead-weight line of a live-weight order.
                e.PageControlPrecosLote->setCurrentWidget(e.TabSheetPesoMorto);
                settle();
                QStringList morto = comuns + QStringList{"colDescontoEfetuado", "colValorUnitario"};
                morto.sort();
                EXPECT_EQ(editaveis(e), morto);
            }
        });
        lista->Free();
        // The pointer is cleared after Free because the list form is gone; the next round opens a
        // fresh one, which reads the settings of its own case.
        lista = nullptr;
        // Puts back each setting a case may have changed. A new case that touches another column
        // must have it reset here too, or its change leaks into the cases after it.
        exec("UPDATE orvik_rh.funcionario SET permite_alterar_precos_lote = 1;"
             "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 0, controle_desconto = 0, "
             "segmentar_acerto_vivo_destino = 0;"
             "UPDATE orvik_pec.lote_abate_preco SET id_lote_abate_preco_condenacao = NULL");
    }
}

TEST_F(PrecosLoteTest, LineTotalsAreCutToCentsFromTheExactProduct)
{
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // The cut goes toward zero on both sides: -2.5099 becomes -2.5 and not -2.51, and 0.0099
        // disappears. Trailing zeros are not printed, so 100.00 reads as "100".
        const struct {
            const char *valor, *cortado;
        } cortes[] = {{"100.0099", "100"}, {"-2.5099", "-2.5"}, {"7.1", "7.1"}, {"0.0099", "0"}};
        for (const auto &t : cortes)
            EXPECT_EQ(TF_OrdemCompraDetalhe::TruncaValor(2, c(t.valor)).ToString(), t.cortado) << t.valor;
        // By arroba: 463 x 300 / 15; 1,999.419994 is cut, not rounded at the fourth decimal first.
        EXPECT_EQ(e.TotalLinha(c("463"), c("300")).ToString(), "9260");
        // The product is 29,991.29991, divided by 15. Rounded first to the four decimals of a
        // currency it would be 1,999.4200 and the result 1999.42, one cent too much.
        EXPECT_EQ(e.TotalLinha(c("100.001"), c("299.91")).ToString(), "1999.41");
        // The purchase unit changes while the editor is already open, and the next call follows
        // it: 463 x 300 without the division by 15. The total therefore must not depend on a unit
        // remembered from the opening.
        exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K'");
        EXPECT_EQ(e.TotalLinha(c("463"), c("300")).ToString(), "138900");
    });
}

TEST_F(PrecosLoteTest, ALiveWeightLineFollowsItsCellsAndIsPostedWithItsYield)
{
    // A yield of 52 % and a weight discount of 5 kg are stored beforehand, because the two act at
    // different moments: the discount at once while typing, the yield only at the post.
    exec("UPDATE orvik_pec.lote_abate_preco SET percentual_aproveitamento = 52, desconto_peso = 5 "
         "WHERE id_lote_abate_preco = 6;"
         "UPDATE orvik_pec.parametros SET digita_funrural_ordem_compra = 1");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        modo(e);
        ASSERT_DOUBLE_EQ(e.v_aliquota_funrural, 0);
        Query &p = *e.Q_LoteAbatePreco;
        // Gross 1,000 kg: the settled heads follow the heads; the net weight
        // loses the weight discount; total and Funrural (the company's 2.3 %) follow.
        ASSERT_TRUE(digita(e, e.colPeso, "1000"));
        EXPECT_EQ(p.FieldByName("QUANTIDADE_ACERTO").AsInteger(), 8);
        EXPECT_EQ(p.FieldByName("PESO_LIQUIDO").AsCurrency().ToString(), "995");
        // 995 x 290 / 15 = 19,236.666, cut to 19236.66; 2.3 % of that cut total gives 442.4432
        // with four decimals.
        EXPECT_EQ(p.FieldByName("TOTAL").AsCurrency().ToString(), "19236.66");
        EXPECT_EQ(p.FieldByName("VALOR_DESCONTO_FUNRURAL").AsCurrency().ToString(), "442.4432");
        ASSERT_TRUE(digita(e, e.colDescontoEfetuado, "10"));
        // The typed 10 % takes 100 kg off the gross weight and the 5 kg still come off: 1,000 -
        // 100 - 5 = 895. The yield has no part in this figure yet.
        EXPECT_EQ(p.FieldByName("PESO_LIQUIDO").AsCurrency().ToString(), "895");
        EXPECT_EQ(p.FieldByName("TOTAL").AsCurrency().ToString(), "17303.33");
        EXPECT_EQ(p.FieldByName("VALOR_DESCONTO_FUNRURAL").AsCurrency().ToString(), "397.9766");
        // Posted: (1,000 - 10 %) x 52 % - 5 kg.
        p.Post();
        // 900 x 52 % = 468, less 5 kg, is 463; the total is worked out again from it, 463 x 290 /
        // 15 = 8951.33.
        EXPECT_EQ(p.FieldByName("PESO_LIQUIDO").AsCurrency().ToString(), "463");
        EXPECT_EQ(p.FieldByName("TOTAL").AsCurrency().ToString(), "8951.33");
        EXPECT_EQ(scalar("SELECT peso || ' ' || desconto || ' ' || peso_liquido || ' ' || quantidade_acerto || ' ' || "
                         "valor_desconto_funrural FROM orvik_pec.lote_abate_preco WHERE id_lote_abate_preco = 6"),
                  "1000.000 10.0000 463.000 8 397.98");
        // Leaving, the net weight no longer agrees with the weighing: kept as typed.
        script.answer(mrNo);
    });
    // Exactly one text is expected, which also proves that the post itself showed no message.
    EXPECT_EQ(script.texts(),
              QStringList({"Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"}));
}

// The editor's save writes the header and the pending lot price in one
// transaction: a price line its checks refuse leaves the header as it was.
TEST_F(PrecosLoteTest, ALotPriceTheSaveRefusesLeavesTheHeaderUnwritten)
{
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        modo(e);
        // A header change is left pending beside the line change, so there is something the
        // refused save could have written.
        campo("Observação").SetAsString("Frete por conta do pecuarista");
        ASSERT_TRUE(digita(e, e.colQuantidadeAcerto, "11"));   // more heads than the lot has
        EXPECT_THROW(e.B_Grava->Click(), AbortException);
        EXPECT_EQ(script.texts().last(), "Quantidade maior que a permitida! ");
        // The header stays in edit after the refusal, so the user can correct the line and save
        // again without losing the typed text.
        EXPECT_EQ(e.Lista->MainTable->State(), DataSetState::Edit);
    });
    // Read from the table after the editor has closed; '-' stands for null, so the typed remark
    // never reached the database.
    EXPECT_EQ(scalar("SELECT COALESCE(observacao, '-') FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "-");
}

TEST_F(PrecosLoteTest, ADeadWeightLineChecksItsHeadsAndAsksTheMotiveOfAPrice)
{
    // Weighings of line 1's class, typification, species and quality, stored out of key order.
    exec(R"SQL(
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_classificacao_pesagem, id_tipificacao_gado,
  id_especie_gado, id_qualidade_carcaca, peso1, peso2) VALUES
  (14, 31, 1, 1, 71, 1, 130, 130), (12, 31, 1, 1, 71, 1, 110, 110), (13, 31, 1, 1, 71, 1, 120, 120),
  (11, 31, 1, 1, 71, 1, 100, 100);
INSERT INTO orvik_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES (1, 'Erro de tipificação');
UPDATE orvik_pec.parametros SET utiliza_motivo_reclassificacao = 1;
)SQL");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        modo(e);
        Query &p = *e.Q_LoteAbatePreco;
        ASSERT_EQ(p.FieldByName("ID_LOTE_ABATE_PRECO").AsInteger(), 1);
        // 11 of the lot's 15 heads, with 5 on the other line: refused, the line stays in edit.
        ASSERT_TRUE(digita(e, e.colQuantidadeAcerto, "11"));
        EXPECT_THROW(p.Post(), AbortException);
        EXPECT_EQ(script.texts().last(), "Quantidade maior que a permitida! ");
        EXPECT_EQ(p.State(), DataSetState::Edit);
        // The refusal also moves the focus to the column at fault, where the heads can be
        // corrected.
        EXPECT_EQ(e.cxGrid1DBBandedTableView1->FocusedColumn(), e.colQuantidadeAcerto);
        // Two heads weigh the two first weighings: 420 kg less the line's 1 %.
        ASSERT_TRUE(digita(e, e.colQuantidadeAcerto, "2"));
        // The weighings count by key, not by the order they were stored: 11 weighs 200 and 12
        // weighs 220, 420 together, and 1 % less is 415.8. Taking the first two inserted, 14 and
        // 12, would give 480.
        EXPECT_EQ(p.FieldByName("PESO_LIQUIDO").AsCurrency().ToString(), "415.8");
        // 415.8 x 300 / 15 = 8,316.
        EXPECT_EQ(p.FieldByName("TOTAL").AsCurrency().ToString(), "8316");
        p.Post();
        EXPECT_EQ(scalar("SELECT quantidade_acerto || ' ' || peso_liquido FROM orvik_pec.lote_abate_preco "
                         "WHERE id_lote_abate_preco = 1"),
                  "2 415.800");

        // A new price asks the motive; without one nothing is written.
        {
            // Each dialog visit has its own script in its own block, so the handler of one post
            // cannot answer the next one.
            ModalScript janelas;
            janelas.then([](QDialog &d) { static_cast<TF_OrdemCompraDetalheJustificativa &>(d).SpeedButton1->Click(); });
            // The typed 320 stays in the line after the refusal; the second post further down
            // sends it without typing it again.
            ASSERT_TRUE(digita(e, e.colValorUnitario, "320"));
            EXPECT_THROW(p.Post(), AbortException);
            EXPECT_EQ(janelas.pendingHooks(), 0);
        }
        EXPECT_EQ(script.texts().last(), "Para alterar o Valor unitário, é necessário informar a Justificativa! ");
        EXPECT_EQ(p.State(), DataSetState::Edit);
        EXPECT_EQ(scalar("SELECT valor_unitario || ' ' || COALESCE(id_motivo_reclassificacao::text, '-') "
                         "FROM orvik_pec.lote_abate_preco WHERE id_lote_abate_preco = 1"),
                  "300.000000 -");
        {
            ModalScript janelas;
            janelas.then([](QDialog &d) {
                auto &j = static_cast<TF_OrdemCompraDetalheJustificativa &>(d);
                // Picks the only motive inserted above; its key is then stored on the line with
                // the new price.
                j.cbMotivo->setCurrentIndex(0);
                j.SpeedButton2->Click();
            });
            p.Post();
            EXPECT_EQ(janelas.pendingHooks(), 0);
        }
        EXPECT_EQ(scalar("SELECT valor_unitario || ' ' || id_motivo_reclassificacao FROM orvik_pec.lote_abate_preco "
                         "WHERE id_lote_abate_preco = 1"),
                  "320.000000 1");
    });
}

TEST_F(PrecosLoteTest, AReleasedLotCancelsTheLinesChanges)
{
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        modo(e);
        Query &p = *e.Q_LoteAbatePreco;
        // The release is written after the mode has started, as another user could do it. The post
        // must therefore read the lot's state again instead of relying on what was loaded when the
        // editor opened.
        exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat_wf = LOCALTIMESTAMP(0) WHERE id_lote_abate = 41");
        ASSERT_TRUE(digita(e, e.colQuantidadeAcerto, "7"));
        EXPECT_THROW(p.Post(), AbortException);
        EXPECT_EQ(script.texts().last(), "Atenção! Não é possivel alterar as informações pois o lote ja foi liberado "
                                         "para o Faturamento. Por favor, verifique.");
        // Unlike the heads check, which leaves the line in edit, a released lot drops the changes:
        // the line returns to browse and shows its 8 heads again.
        EXPECT_EQ(p.State(), DataSetState::Browse);
        EXPECT_EQ(p.FieldByName("QUANTIDADE_ACERTO").AsInteger(), 8);
    });
    EXPECT_EQ(scalar("SELECT NVL(quantidade_acerto, quantidade) FROM orvik_pec.lote_abate_preco "
                     "WHERE id_lote_abate_preco = 6"),
              "8");
}

TEST_F(PrecosLoteTest, ANewNoteSpeciesTakesItsItemsPriceAndAPriceAboveItAsksARelease)
{
    exec(R"SQL(
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba, situacao) VALUES
  (60, 3, 71, 8, 18, 300, 'O'), (61, 3, 72, 4, 16, 280, 'O');
UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, utiliza_liberacao_preco = 1;
)SQL");
    struct Caso {
        const char *nome;
        const char *sql;
        const char *linha;   // unit prices of line 6 after the change: negotiated, adjusted
        const char *itens;   // the items' price situations
    } casos[] = {
        {"adjusted price 0 takes the calculated one", "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 0",
         "280.00 280.000000", "O O"},
        {"adjusted above the calculated price", "", "280.00 290.000000", "A A"},
        {"a price already released", "INSERT INTO orvik_pec.lote_abate_preco_liberado (id_lote_abate_preco, preco_liberado) "
                                     "VALUES (6, 290)",
         "280.00 290.000000", "O O"},
        {"strict quota: nothing follows", "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2",
         "290.00 290.000000", "O O"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The line, the releases, the item states and the quota setting are reset before the
        // case's own statement runs. In the other order the reset would wipe out what the case has
        // just prepared.
        exec("UPDATE orvik_pec.lote_abate_preco SET id_especie_gado_nota = 71, valor_unitario = 290, "
             "valor_unitario_original = 290 WHERE id_lote_abate_preco = 6;"
             "DELETE FROM orvik_pec.lote_abate_preco_liberado;"
             "UPDATE orvik_pec.item_ordem_compra_gado SET situacao = 'O';"
             "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1");
        if (*caso.sql)
            exec(caso.sql);
        abre("O");
        noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
            modo(e);
            // The note species drop-down posts at once.
            ASSERT_TRUE(digita(e, e.colEspecieNota, 72));
            // No Post is called here: the line is already in browse because choosing the species
            // posts it.
            EXPECT_EQ(e.Q_LoteAbatePreco->State(), DataSetState::Browse);
        });
        EXPECT_EQ(scalar("SELECT valor_unitario_original || ' ' || valor_unitario FROM orvik_pec.lote_abate_preco "
                         "WHERE id_lote_abate_preco = 6"),
                  caso.linha);
        // The states are joined by item key, so the first letter belongs to item 60 and the second
        // to item 61.
        EXPECT_EQ(scalar("SELECT string_agg(situacao, ' ' ORDER BY id_item_ordem_compra_gado) "
                         "FROM orvik_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 3"),
                  caso.itens);
        lista->Free();
        lista = nullptr;
    }
}

} // namespace
