// The settlement editor as a user drives it from the header: a new settlement
// takes its only lot when the property is left and is priced, the Funrural
// rate, the whole/partial mark, a failed link leaving nothing behind, a
// settlement closed by another user, removing the only lot and closing, and
// the hidden fund button.
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Edit.h"
#include "framework/ui/NumEdit.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QTabWidget>

#include <memory>

using namespace orvik;
using namespace orvik::testing;
using settlement::testing::ItemFaturamentoDetalheTest;
using settlement::testing::NotasAcertoTest;
using settlement::testing::chaveNFe;

namespace {

// The lambda given to novo receives the open editor, so its expectations read the screen while the
// settlement is being made. The expectations after novo go back to the stored settlement 41 and to
// the tables, so a value that was shown but not saved would fail there. The lot link, the lot's
// mark and the producer note are checked apart because they live in different tables.
TEST_F(ItemFaturamentoDetalheTest, NewSettlementTakesItsOnlyLotAndIsPriced)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // One owner and one property: both filled, the producer note linked
        // and the only lot priced at once.
        EXPECT_EQ(e.DBText_PROPRIETARIO->text(), "Pecuarista Dez");
        EXPECT_EQ(e.DBText_DESCRICAO->text(), "Fazenda Cem");
        // The price line, the weight and the 10 heads come from the fixture's single lot. The
        // record count is checked before the quantity, so that the 10 is known to belong to one
        // lot and not to the first of several.
        EXPECT_EQ(e.Q_LotesAbatidos->RecordCount(), 1);
        EXPECT_EQ(e.Q_LotesAbatidos->FieldByName("QUANTIDADE").AsInteger(), 10);
        EXPECT_TRUE(e.GroupBox_Totais->isVisible());
        EXPECT_FALSE(e.DBEdit_CODIGO_ENTIDADE->isEnabled());
        SavePicture(&e, "editor-acerto");
    });
    // 2500 kg × 20 per arroba of 15 kg (3,333.33) less 2.3 % Funrural.
    const QVariantMap a = acerto(41);
    // 2,500 / 15 × 20 = 3,333.33, and 97.7 % of the unrounded value is 3,256.67. The gross stored
    // here already has the Funrural taken off, and with no advance in this test the net is the
    // same figure.
    EXPECT_DOUBLE_EQ(a.value("VALOR_BRUTO").toDouble(), 3256.67);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 3256.67);
    // 2.3 % of 3,333.33 is 76.6666. The stored 76.66 is the amount that adds back with the gross:
    // 3,256.67 + 76.66 = 3,333.33. A value rounded up to 76.67 would leave the parts one cent
    // above the lot's worth.
    EXPECT_DOUBLE_EQ(a.value("VALOR_FUNRURAL").toDouble(), 76.66);
    EXPECT_DOUBLE_EQ(a.value("ALIQUOTA_FUNRURAL").toDouble(), 2.3);
    EXPECT_EQ(a.value("LOTES").toInt(), 1);
    // The settlement takes the 10 heads of the lot, so the lot is marked as whole (1). The partial
    // case, where the price line settles 6 heads, expects 0 from the same helper.
    EXPECT_EQ(integral(), 1);
    // The producer note must point back to settlement 41. Later tests set this column to NULL
    // together with deleting the lot link, since both have to be undone before the lot and its
    // note can serve another settlement.
    EXPECT_EQ(SelectValue("SELECT id_acerto FROM orvik_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 1").toInt(),
              41);
}

// One open editor is asked for the rate again and again while the data around it changes. Nothing
// is priced between the calls, so a difference between two results comes from the parameter, the
// box, the rancher, the order or the settlement's state.
TEST_F(ItemFaturamentoDetalheTest, FunruralRateOfTheRancher)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // The cases build on one another and their order matters. After the second, the parameter
        // stays at 1.5, so the 2.3 of the third can come from the box alone. The fourth turns the
        // rancher into a legal entity; the fifth turns him back into an individual before freeing
        // the order, so that its 0 is owed to the order and not to the rancher.
        const struct {
            const char *caso;
            const char *preparo;
            bool caixa;
            double aliquota;
        } casos[] = {
            {"the company's rate of individuals", "", false, 2.3},
            {"after the parameter changes", "UPDATE orvik_pec.parametros SET funrural_pessoa_fisica = 1.5", false, 1.5},
            {"the supervisor's box gives exactly 2.3", "", true, 2.3},
            {"a legal entity gets 0", "UPDATE orvik_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 10",
             false, 0},
            {"a free order gets 0", "UPDATE orvik_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 10;"
                                    "UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 1",
             false, 0},
        };
        cabecalho->Q_Parametros->Close();
        for (const auto &c : casos) {
            // An empty preparo means the case runs on the data as the previous one left it. The
            // test of the first character skips sending an empty statement to the database.
            if (*c.preparo)
                exec(c.preparo);
            // An open dataset keeps the rows it read, so the parameters are closed and opened
            // again after the preparation. Without this the second case would still see the rate
            // read before the update and get 2.3 in place of 1.5.
            cabecalho->Q_Parametros->Close();
            cabecalho->Q_Parametros->Open();
            lista->F_FaturamentoEntradaAtalhos->CheckBox_Aliquota->SetChecked(c.caixa);
            // The state is put back to "N" before each call because the rate is worked out afresh
            // for a settlement not yet priced. In state "A" the stored rate would answer, and the
            // cases would no longer depend on what they prepare.
            cabecalho->situacao_acerto = "N";
            EXPECT_DOUBLE_EQ(e.AliquotaFunrural(), c.aliquota) << c.caso;
        }
        // A settlement past its first pricing keeps its stored rate.
        cabecalho->situacao_acerto = "A";
        // The order is no longer free, the rancher is an individual again, the box is unticked and
        // the parameter is still 1.5. A fresh calculation would therefore give 1.5, which is what
        // makes the 2.3 expected next recognisable as the rate stored with the settlement.
        exec("UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 0");
        EXPECT_DOUBLE_EQ(e.AliquotaFunrural(), 2.3);
    });
}

// Two runs on the same lot. The first saves a settlement of 6 of the 10 heads and expects the
// lot's mark at 0 with the link present. The second makes the database refuse the link, so that
// whatever the editor wrote before that insert has to be undone.
TEST_F(ItemFaturamentoDetalheTest, PartialLotAndAFailedLinkLeaveNothingHalfWritten)
{
    // The first price line settles 6 of 10 heads: a partial lot.
    exec("UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 6");
    // The header is opened after the update of the price line, so that the settlement is made from
    // the quantity of 6 and not from the fixture's own.
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    EXPECT_EQ(integral(), 0);
    EXPECT_EQ(acerto(41).value("LOTES").toInt(), 1);

    // A second settlement whose link insert fails: no values, no mark, no link.
    exec("UPDATE orvik_pec.lote_abate SET integral = 1;"
         "DELETE FROM orvik_pec.acerto_lote;"
         "UPDATE orvik_pec.nota_fiscal_produtor SET id_acerto = NULL;"
         "UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 10;"
         "CREATE FUNCTION orvik_pec.recusa_lote() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'vinculo recusado'; END $$;"
         "CREATE TRIGGER recusa BEFORE INSERT ON orvik_pec.acerto_lote FOR EACH ROW "
         "EXECUTE FUNCTION orvik_pec.recusa_lote()");
    // The snapshot is taken after the links were deleted and before the editor opens. It still
    // holds the values of the first pricing, so comparing the whole map later shows a changed
    // amount as well as a link left behind.
    const QVariantMap antes = acerto(41);
    // A modal dialog holds the caller until it closes, so the steps to run inside it are queued
    // before the click that opens it. The message answers are set up before that click for the
    // same reason: no code after the click runs while the editor is open.
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // Property 100 again: the only lot, no choice.
        e.AcertoNovo = true;
        // The trigger raises on the insert into acerto_lote, and the error must come out of the
        // handler. If it were swallowed there, the editor would go on as though the lot had been
        // added.
        EXPECT_ANY_THROW(e.SpeedButton4Click(nullptr));
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    // The rows were changed by direct statements, so the header's list is read again first. The
    // editor opens on the list's current row, which is why the Locate that follows is an ASSERT:
    // without row 41 the rest would run on another settlement or on none.
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    cabecalho->SpeedButton5->Click();
    // Equality of the whole map covers the amounts, the rate and the count of lots together. The
    // mark is checked on its own next because it belongs to the lot: the statements above set it
    // to 1 and the failed add must leave it so.
    EXPECT_EQ(acerto(41), antes);
    EXPECT_EQ(integral(), 1);
}

// Three stages on one settlement, in an order that counts. The refusal needs the lot still linked,
// the removal needs the settlement open again, and the deletion on closing needs the lot already
// removed.
TEST_F(ItemFaturamentoDetalheTest, ClosedElsewhereRemovingTheOnlyLotAndClosing)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    // The removal and the deletion below mean something only if a lot is linked now, so the test
    // stops here when it is not.
    ASSERT_EQ(acerto(41).value("LOTES").toInt(), 1);
    // The occurrence gives the removal something to delete. Without this row the count of 0
    // checked at the end would hold even if the removal left the occurrences alone.
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Frete', 'D');"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
         "VALUES (1, 41, 1, 10)");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));

    ModalScript modal;
    QStringList textos;
    QVariantMap semLote;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // The settlement had its lot when the editor opened, and the editor remembers that. The
        // closing step at the end of this hook meets a settlement that had lots at opening and has
        // none left.
        EXPECT_TRUE(e.LotesNaAbertura);
        // Another user closes the settlement: adding is refused, nothing written.
        exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 41");
        {
            // The script lives in its own block, so texts() holds the messages of this one click.
            // Those of the removal and of the closing go elsewhere and do not disturb the
            // comparison with a list of exactly one text.
            MessageScript m;
            e.SpeedButton4->Click();
            textos = m.texts();
        }
        // The settlement is opened again behind the editor's back, so that the removal is judged
        // on its own effect and not stopped by the closed mark.
        exec("UPDATE orvik_pec.acerto SET encerrado = 0 WHERE id_acerto = 41");
        // Removing the only lot zeroes the values and deletes the occurrences.
        e.SpeedButton6->Click();
        // The row is copied while the dialog is still open because closing it deletes the
        // settlement. The expectations after the click work on this copy; read at that point, the
        // database would have nothing to compare.
        semLote = acerto(41);
        semLote["OCORRENCIAS"] =
            SelectValue("SELECT COUNT(*) FROM orvik_pec.ocorrencia_acerto WHERE id_acerto = 41").toInt();
        // With no lot left there is nothing to total, so the group of totals is hidden again. The
        // first test expects the same group visible once the lot is priced.
        EXPECT_FALSE(e.GroupBox_Totais->isVisible());
        // The result is mrCancel, yet the closing still does work: it is this call that removes
        // the emptied settlement, as the last expectation of the test shows by finding no row 41.
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_EQ(textos, QStringList{QString::fromUtf8("Atenção! Acerto já foi encerrado. Por favor, verifique!")});
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_BRUTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_LIQUIDO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_FUNRURAL").toDouble(), 0);
    EXPECT_EQ(semLote.value("LOTES").toInt(), 0);
    EXPECT_EQ(semLote.value("OCORRENCIAS").toInt(), 0);
    // Closing the editor deleted the settlement emptied of lots.
    EXPECT_TRUE(SelectValue("SELECT id_acerto FROM orvik_pec.acerto WHERE id_acerto = 41").isNull());
}

TEST_F(ItemFaturamentoDetalheTest, AdvanceDeductedAndTheFundButton)
{
    // An advance of the order deducted in the final settlement.
    exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, "
         "deduz_acerto_final) VALUES (1, 1, 1)");
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // Ctrl+F12 shows, then hides "Calc. FUNDEPEC"; with Shift too it does nothing.
        auto tecla = [&e](Qt::KeyboardModifiers m) {
            int key = Qt::Key_F12;
            e.FormKeyDown(&e, key, m);
        };
        EXPECT_FALSE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier);
        EXPECT_TRUE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier);
        EXPECT_FALSE(e.B_Fundepec->isVisible());
    });
    // The header's advance of 1000 on a priced settlement: net minus it.
    exec("UPDATE orvik_pec.acerto SET valor_adiantamento = 1000 WHERE id_acerto = 41");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // The removal acts on the current lot, so the query is placed on its first row before the
        // button is pressed.
        e.Q_LotesAbatidos->First();
        e.SpeedButton6->Click();   // removing and re-adding prices with the advance
        EXPECT_EQ(acerto(41).value("LOTES").toInt(), 0);
        // The advance is set in two places, the stored row and the header's own member, before the
        // lot is added again. Pricing runs inside that click, so both have to hold 1000 by then.
        exec("UPDATE orvik_pec.acerto SET valor_adiantamento = 1000 WHERE id_acerto = 41");
        cabecalho->adiantamento = 1000;
        e.AcertoNovo = true;
        e.SpeedButton4->Click();
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    const QVariantMap a = acerto(41);
    EXPECT_DOUBLE_EQ(a.value("VALOR_ADIANTAMENTO").toDouble(), 1000);
    // The lot is worth the same as in the plain case, 3,256.67 after the Funrural, and the advance
    // comes off the net: 3,256.67 − 1,000 = 2,256.67. The advance itself stays recorded with its
    // full 1000.
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 3256.67 - 1000);
}

// The same two buttons are pressed with the lot linked, where both refuse, and after its removal,
// where both work. The test also follows the document mask from the grid to the lookup and checks
// that the shared lookup form is left without it.
TEST_F(ItemFaturamentoDetalheTest, ProducerNotesChangeOnlyWhileTheSettlementHasNoLots)
{
    // A second note of the property; the entry category generates no
    // financial records.
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,"
         "  id_propriedade_rural, id_entidade, numero_nota, valor_total) VALUES (2, 1, 1, 100, 10, '502', 1500);"
         "INSERT INTO orvik_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa,"
         "  sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro)"
         "  VALUES (1, 1, 5, 1.101, 2.101, 0);"
         // A company of country 5860 numbers its documents with a mask.
         "UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860;"
         "INSERT INTO orvik_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)"
         "  VALUES (1, '9-99;0;_')");
    // The lookup form is reached through a global pointer, so the test creates it and hands its
    // ownership to a unique_ptr. The pointer is set back to null at the end, before the form is
    // destroyed, so that it does not outlive the object it names.
    F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(F_PesquisaGlobal5);
    abre();
    ModalScript modal;
    QStringList recusas;
    QStringList oferecidas, mascaradas;
    // Two hooks are queued and taken in the order the dialogs open. The first is still running
    // when its click on SpeedButton18 opens the lookup, and the second hook answers that inner
    // dialog before the click returns.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // Both notes of the only property are linked and the lot priced.
        EXPECT_EQ(e.Q_NotaFiscalProdutor->RecordCount(), 2);
        // The mask 9-99 puts a dash after the first digit: note 501 shows as 5-01. It touches the
        // display text, while the stored number keeps its plain digits.
        EXPECT_EQ(e.Q_NotaFiscalProdutor->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR").DisplayText(), "5-01");
        EXPECT_TRUE(e.PageControl2->isTabVisible(e.PageControl2->indexOf(e.TS_DocumentosReferenciados)));
        // The category was given gera_financeiro = 0, so the panel saying so is visible and the
        // payment and return pages are disabled. They are looked up by widget because a tab's
        // index depends on its place in the page control.
        EXPECT_TRUE(e.Panel_GeraFinanceiro->isVisible());
        EXPECT_FALSE(e.PageControl1->isTabEnabled(e.PageControl1->indexOf(e.TS_Pagamento)));
        EXPECT_FALSE(e.PageControl1->isTabEnabled(e.PageControl1->indexOf(e.TS_Devolucoes)));
        {
            MessageScript m;
            // The page is changed to the notes first, so the return to the lots page checked at
            // the end of the block is an effect of the refusal and not the page the editor
            // happened to be on.
            e.PageControl2->setCurrentWidget(e.TS_DocumentosReferenciados);
            e.SpeedButton18->Click();
            e.SpeedButton20->Click();
            recusas = m.texts();
            EXPECT_EQ(e.PageControl2->currentWidget(), e.TS_Lotes);
        }
        // Still two notes: neither refused click changed the list.
        EXPECT_EQ(e.Q_NotaFiscalProdutor->RecordCount(), 2);
        // Without lots one note leaves and comes back through the lookup.
        e.SpeedButton6->Click();
        // Note 2 is selected by key because the removal acts on the current row. Which note leaves
        // matters: the lookup hook picks key 2 again, and the final count needs both linked.
        ASSERT_TRUE(e.Q_NotaFiscalProdutor->Locate("ID_NOTA_FISCAL_PRODUTOR", 2));
        e.SpeedButton20->Click();
        EXPECT_EQ(e.Q_NotaFiscalProdutor->RecordCount(), 1);
        e.SpeedButton18->Click();
        EXPECT_EQ(e.Q_NotaFiscalProdutor->RecordCount(), 2);
        d.done(mrCancel);
    });
    modal.then([&](QDialog &d) {
        auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
        // ValueAt counts rows from 1 up to and including RecordCount. Reading by row number leaves
        // the current row where it is, so the display text taken afterwards is that of the row the
        // lookup opened on.
        for (int r = 1; r <= p.Query->RecordCount(); ++r)
            oferecidas << p.Query->ValueAt(r, p.Query->FieldByName("Chave")).toString();
        mascaradas << p.Query->Fields(0).DisplayText();
        // If note 2 is not offered the dialog is cancelled, so the test goes on and fails on the
        // counts instead of waiting in an open dialog.
        if (p.Query->Locate("Chave", 2))
            p.done(mrOk);
        else
            p.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton4->Click();
    // No hook left over means that both dialogs really opened. Without this check the expectations
    // written inside a hook that did not run would be passed by silently.
    EXPECT_EQ(modal.pendingHooks(), 0);
    // The two texts differ slightly and come in the order of the clicks, SpeedButton18 for adding
    // and then SpeedButton20 for removing, so the list also tells which button gave which refusal.
    EXPECT_EQ(recusas, (QStringList{QString::fromUtf8("Operação não permitida! \rExistem Lotes Abatidos para este acerto!"),
                                    QString::fromUtf8("Operação não permitida! \rExistem Lotes abatidos para este acerto.")}));
    // Note 1 is offered although it is still linked to this settlement; the lookup lists both
    // notes of the property, not just the one that was removed.
    EXPECT_EQ(oferecidas, (QStringList{"1", "2"}));
    EXPECT_EQ(mascaradas, QStringList{"5-01"});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.nota_fiscal_produtor WHERE id_acerto = 41").toInt(), 2);
    // The lookup's own after-open is back: other lookups show their values as they are.
    pesquisa->Query->Close();
    pesquisa->Query->SQL.SetText("SELECT CAST('502' AS varchar) AS NOTA");
    pesquisa->Query->Open();
    EXPECT_EQ(pesquisa->Query->Fields(0).DisplayText(), "502");
    F_PesquisaGlobal5 = nullptr;
}

// Three attempts to close the same editor. The first meets notes that differ from the gross value,
// the second agrees on the notes and declines the question about the payables, the third accepts
// it. The question appears once the values agree, which fixes the order of the two checks.
TEST_F(ItemFaturamentoDetalheTest, ClosingChecksTheLegalEntitysNotesThenThePayables)
{
    // A legal entity's settlement of 3,256.67 whose authorised note says 4,000.00.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
         "  situacao_acerto, acerto_pessoa_juridica, id_propriedade_rural)"
         "  VALUES (50, 1, CURRENT_DATE, 3256.67, 3256.67, 'C', 1, 100);"
         "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1);"
         "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (50, 'A');"
         "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao,"
         "  origem, data_emissao, id_nota_fiscal) VALUES (50, 1, 50, 'F', 'F', CURRENT_DATE, 50);"
         "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota, valor)"
         "  VALUES (50, 50, 'J', 4000)");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 50));
    ModalScript modal;
    QStringList textos;
    // Both start as true, the failing value, so the expectations fail if the hook does not reach
    // the lines that set them.
    bool fechouComDivergencia = true, fechouSemTitulos = true;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // A legal entity's settlement hides the page of referenced documents, which the previous
        // test finds visible for an individual.
        EXPECT_FALSE(e.PageControl2->isTabVisible(e.PageControl2->indexOf(e.TS_DocumentosReferenciados)));
        {
            MessageScript m;
            // Asking the dialog to finish runs its closing checks, and these may keep it open.
            // Whether it is still visible right after the call tells if the close was refused; the
            // result code says nothing about that.
            d.done(mrCancel);
            fechouComDivergencia = !d.isVisible();
            textos = m.texts();
        }
        // Notes and gross agree: the payables are asked about next.
        exec("UPDATE orvik_pec.acerto_nota_fiscal SET valor = 3256.67");
        {
            MessageScript m;
            // Answering No must leave the editor open. The Yes in the last attempt lets it close,
            // which is also what allows the click on the header below to return.
            m.answer(mrNo);
            d.done(mrCancel);
            fechouSemTitulos = !d.isVisible();
            textos += m.texts();
        }
        MessageScript m;
        m.answer(mrYes);
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_FALSE(fechouComDivergencia);
    EXPECT_FALSE(fechouSemTitulos);
    // The size is asserted before the two texts are indexed, since reading past the end of the
    // list would stop the program and not just the test.
    ASSERT_EQ(textos.size(), 2);
    // The figures of the message add up: 4,000.00 − 3,256.67 − 0.00 returned = 743.33. The third
    // attempt's question is not collected, so two texts are expected and not three.
    EXPECT_EQ(textos[0], QString::fromUtf8("Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): "
                                           "4.000,00\rValor Bruto do Acerto(-):3.256,67\rValor Devolvido(-): 0,00\r"
                                           "Valor Divergente:743,33\r\rPor favor ajuste o valor da Devolução."));
    EXPECT_EQ(textos[1], QString::fromUtf8("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!\r"
                                           "Deseja continuar?"));
}

TEST_F(ItemFaturamentoDetalheTest, EnteringTheIcmsDemonstrationMarksTheEdit)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // The state starts at "A" so that the change to "D" can be seen. Typing comes after that
        // check, which shows that entering the field is enough to mark the edit. The text is typed
        // in small letters and must come out in capitals.
        cabecalho->situacao_acerto = "A";
        ativa(&e);
        e.DBEdit_ESPECIE_ICMS->setFocus();
        settle();
        EXPECT_EQ(cabecalho->situacao_acerto, "D");
        digita(e.DBEdit_ESPECIE_ICMS, "nfp");
        EXPECT_EQ(e.DBEdit_ESPECIE_ICMS->text(), "NFP");
    });
}

// The note is looked for straight after the first save, so it must have been written along with
// the lot. A second save then changes the ICMS figures, to show that an existing note is brought
// up to date.
TEST_F(ItemFaturamentoDetalheTest, AddingTheLotWritesTheIncomingNoteInTheSameSave)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    // The settlement is joined to its note, so a settlement without one gives no row at all. That
    // is why the emptiness is asserted first: the checks below would otherwise read absent values
    // as zeros and empty texts.
    const QVariantMap n = SelectRow(
        "SELECT n.origem, n.situacao, n.senha, n.valor_total, n.total_produtos, n.nota_entrada, n.serie, n.especie,"
        "       n.sequencial_nota_entrada, n.codigo_fornecedor, n.sequencial_categoria_entrada,"
        "       (SELECT COUNT(*) FROM orvik_pec.item_especie_nota i"
        "         WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS itens,"
        "       (SELECT COUNT(*) FROM orvik_mat.tributacao_entrada t"
        "         WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) AS tributos,"
        "       (SELECT af.tipo_nota FROM orvik_pec.acerto_nota_fiscal af WHERE af.id_acerto = a.id_acerto) AS tipo"
        "  FROM orvik_pec.acerto a JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada"
        " WHERE a.id_acerto = 41");
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(n.value("ORIGEM").toString(), "F");
    EXPECT_EQ(n.value("SITUACAO").toString(), "F");
    EXPECT_FALSE(n.value("SENHA").isNull());
    EXPECT_EQ(n.value("CODIGO_FORNECEDOR").toInt(), 700);
    EXPECT_EQ(n.value("SEQUENCIAL_CATEGORIA_ENTRADA").toInt(), 5);
    // The Funrural shown apart (the company's default): the item keeps it and
    // the note discounts it.
    EXPECT_DOUBLE_EQ(n.value("TOTAL_PRODUTOS").toDouble(), 3333.33);
    EXPECT_DOUBLE_EQ(n.value("VALOR_TOTAL").toDouble(), 3256.67);
    // No numbering scheme: the note's number is its own key.
    EXPECT_EQ(n.value("NOTA_ENTRADA").toInt(), n.value("SEQUENCIAL_NOTA_ENTRADA").toInt());
    EXPECT_EQ(n.value("ESPECIE").toString(), "NF");
    EXPECT_EQ(n.value("ITENS").toInt(), 1);
    EXPECT_GT(n.value("TRIBUTOS").toInt(), 0);
    EXPECT_EQ(n.value("TIPO").toString(), "F");

    // A later save of the settlement sums the producer notes' ICMS of the
    // note's species and the freight ICMS received at origin.
    exec("INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,"
         "  id_especie_gado, quantidade, base_calculo_icms, valor_icms) VALUES (1, 1, 1, 10, 1000, 120),"
         "  (2, 1, 2, 1, 100, 7);"
         "UPDATE orvik_pec.nota_fiscal_produtor SET valor_icms_frete_rec_origem = 30, base_calculo_icms = 1100,"
         "  valor_icms = 127 WHERE id_nota_fiscal_produtor = 1");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    ModalScript modal;
    // The hook presses the save button and nothing else, so the change in the note comes from an
    // ordinary save with no lot added or removed.
    modal.then([&](QDialog &d) { clica(static_cast<TF_ItemFaturamentoDetalhe &>(d).B_Grava); });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    // 120 of the note's species plus 30 of freight make 150. The 7 of species 2 stays out; had the
    // producer note's own total of 127 been used, the result would be 157.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT icms_rec_origem FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = "
                                 "(SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41)")
                         .toDouble(),
                     150);
}

// Twelve settlements of the same lot, one for each setting of place, Funrural display and advance
// deduction. The fixed amounts check the parts, and two further equalities check that the items
// make the products and that the total agrees with what the rancher is paid.
TEST_F(ItemFaturamentoDetalheTest, TheNoteAddsUpHoweverTheFunruralAndTheIcmsOfOriginShow)
{
    // The lot is worth 5,000.00 (2,500 kg at 30 the arroba); out of state the
    // property lies in MT and its producer note carries 400.00 of ICMS, which
    // the company prints as accessory expenses.
    exec("UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 30;"
         "INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MT', 'Mato Grosso', 'CO');"
         "INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (2, 'Barra do Garças', 'MT');"
         "INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('78600-000', 2);"
         "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,"
         "  id_especie_gado, quantidade, base_calculo_icms, valor_icms) VALUES (1, 1, 1, 10, 5000, 400);"
         "UPDATE orvik_pec.nota_fiscal_produtor SET base_calculo_icms = 5000, valor_icms = 400"
         " WHERE id_nota_fiscal_produtor = 1;"
         "UPDATE orvik_pec.parametros SET imprime_despesas_acessorias = 1 WHERE codigo_empresa = 1");
    // In state the Funrural is 115.00: display 0 gives 5,000 − 115 as products, 1 keeps 5,000 and
    // discounts 115, 2 leaves the total at 5,000. Out of state it is 5,400 × 2.3 % = 124.20:
    // display 0 gives 4,875.80 + 400 = 5,275.80, 1 gives 5,000 + 400 − 124.20, again 5,275.80. The
    // rows come in pairs for deduz because no advance is taken here, so that setting must change
    // nothing.
    const struct {
        const char *cep;
        int destaca;
        const char *deduz;
        double produtos, despesas, descontos, total;
    } casos[] = {
        // In state, Funrural 2.3 % of 5,000.00: deducted from the item, a
        // discount of the whole item, or kept in the total.
        {"76520-000", 0, "NULL", 4885.00, 0, 0, 4885.00},
        {"76520-000", 0, "1", 4885.00, 0, 0, 4885.00},
        {"76520-000", 1, "NULL", 5000.00, 0, 115.00, 4885.00},
        {"76520-000", 1, "1", 5000.00, 0, 115.00, 4885.00},
        {"76520-000", 2, "NULL", 5000.00, 0, 0, 5000.00},
        {"76520-000", 2, "1", 5000.00, 0, 0, 5000.00},
        // Out of state the ICMS of origin is counted once, as accessory
        // expenses, and bears the Funrural too (2.3 % of 5,400.00).
        {"78600-000", 0, "NULL", 4875.80, 400, 0, 5275.80},
        {"78600-000", 0, "1", 4875.80, 400, 0, 5275.80},
        {"78600-000", 1, "NULL", 5000.00, 400, 124.20, 5275.80},
        {"78600-000", 1, "1", 5000.00, 400, 124.20, 5275.80},
        {"78600-000", 2, "NULL", 5000.00, 400, 0, 5400.00},
        {"78600-000", 2, "1", 5000.00, 400, 0, 5400.00},
    };
    for (const auto &c : casos) {
        const std::string caso = std::string(c.cep) + " destaca " + std::to_string(c.destaca) + " deduz " + c.deduz;
        // deduz is a text and goes in without quotes, so that the word NULL becomes the SQL null
        // and "1" a number. The updates come before the header is opened, which lets the new
        // settlement start from the settings of its own case.
        exec(QString("UPDATE orvik_pec.propriedade_rural SET cep = '%1';"
                     "UPDATE orvik_pec.parametros SET destaca_funrural_nota = %2 WHERE codigo_empresa = 1;"
                     "UPDATE orvik.config_orvik SET deduz_adiantamento_nota_gado = %3")
                 .arg(c.cep)
                 .arg(c.destaca)
                 .arg(c.deduz));
        abre();
        novo([&](TF_ItemFaturamentoDetalhe &) {});
        // Each pass creates another settlement, so the highest key is the one just made. A fixed
        // key such as 41 would keep reading the first case.
        const QVariantMap n = SelectRow(
            "SELECT n.total_produtos, n.despesas_acessorias, n.descontos, n.valor_total, a.valor_liquido,"
            "       a.valor_funrural, (SELECT SUM(i.valor_total) FROM orvik_pec.item_especie_nota i"
            "                           WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS itens"
            "  FROM orvik_pec.acerto a JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada"
            " WHERE a.id_acerto = (SELECT MAX(id_acerto) FROM orvik_pec.acerto)");
        ASSERT_FALSE(n.isEmpty()) << caso;
        // The names are given in capitals, as the row map holds them. The parameter c hides the
        // loop's c inside this short function, while the expectations below use the case.
        auto v = [&n](const char *c) { return n.value(c).toDouble(); };
        EXPECT_DOUBLE_EQ(v("ITENS"), v("TOTAL_PRODUTOS")) << caso;
        EXPECT_DOUBLE_EQ(v("TOTAL_PRODUTOS"), c.produtos) << caso;
        EXPECT_DOUBLE_EQ(v("DESPESAS_ACESSORIAS"), c.despesas) << caso;
        EXPECT_DOUBLE_EQ(v("DESCONTOS"), c.descontos) << caso;
        EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), c.total) << caso;
        // What the rancher is paid, and the Funrural the total keeps.
        EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), v("VALOR_LIQUIDO") + (c.destaca == 2 ? v("VALOR_FUNRURAL") : 0)) << caso;
        // The lot is free again for the next case.
        exec("DELETE FROM orvik_pec.acerto_lote; UPDATE orvik_pec.nota_fiscal_produtor SET id_acerto = NULL");
    }
}

// The carcass data is laid once and the cases switch the unit, the grouping, the weight type and
// the carcass accounts. What is compared is the quantity on the incoming note's items: species 3
// for the rendering heads, species 1 for the heads of the lot's own item.
TEST_F(ItemFaturamentoDetalheTest, RenderingHeadsOnTheNoteAndItemsGroupedByUnitPrice)
{
    // Two rendering males (species 3) in the lot; three slaughter registers:
    // one of species 3 graded for rendering on side B only (carcass 11), two
    // of species 1 graded for rendering on side A, the last of them not on B.
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (3, 'Graxaria Macho', 'M');"
         "INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao, graxaria) VALUES (2, 'Graxaria', 1);"
         "UPDATE orvik_pec.lote_abate SET qtde_graxa_boi = 2, id_especie_graxa_macho = 3 WHERE id_lote_abate = 1;"
         "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) VALUES (11, 1), (12, 1);"
         "INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, id_especie,"
         "  id_tipificacao, id_tipificacao_b) VALUES (1, 1, 11, 3, 1, 2), (2, 1, 12, 1, 2, NULL), (3, 1, 1, 1, 2, 1)");
    // Register 1 gets a difference record and its carcass 11 has the first of its two account
    // columns filled. That is the half accounted alone; the following case fills both columns and
    // expects to fall back to the gradings.
    const char *umaMetade = "INSERT INTO orvik_pec.registro_abate_dif (id_registro_abate) VALUES (1);"
                            "UPDATE orvik_pec.carcaca_pesagem SET sequencial_conta_corrente1 = 5 WHERE id_carcaca_pesagem = 11";
    // In kilograms on live weight the gradings give 1 head, and the half accounted alone raises it
    // to 1.5. Notes in heads and dead weight take the lot's 2 rendering heads. Grouping by unit
    // price leaves no quantity for species 3 and puts the 10 heads on the lot's item, but a note
    // in heads ignores the grouping and keeps its 2.
    const struct {
        const char *caso;
        const char *unidade;
        int agrupar, pesoMorto;
        const char *preparo;
        double graxa;   // the rendering item's heads; -1 none
        int cabecas;    // heads of the lot's item; -1 none
    } casos[] = {
        {"a note in heads counts every rendering head", "CB", 0, 0, "", 2, -1},
        {"kilograms on dead weight", "KG", 0, 1, "", 2, -1},
        {"kilograms on live weight: half a head per rendering grading", "KG", 0, 0, "", 1, -1},
        {"a half graded apart and accounted alone", "KG", 0, 0, umaMetade, 1.5, -1},
        {"both halves accounted: the gradings again", "KG", 0, 0,
         "INSERT INTO orvik_pec.registro_abate_dif (id_registro_abate) VALUES (1);"
         "UPDATE orvik_pec.carcaca_pesagem SET sequencial_conta_corrente1 = 5, sequencial_conta_corrente2 = 6"
         " WHERE id_carcaca_pesagem = 11",
         1, -1},
        {"a difference of another species", "KG", 0, 0,
         "INSERT INTO orvik_pec.registro_abate_dif (id_registro_abate) VALUES (2);"
         "UPDATE orvik_pec.carcaca_pesagem SET sequencial_conta_corrente2 = 6 WHERE id_carcaca_pesagem = 12",
         1, -1},
        {"grouped by unit price in kilograms", "KG", 1, 0, "", -1, 10},
        {"grouping asked on a note in heads", "CB", 1, 0, "", 2, -1},
    };
    for (const auto &c : casos) {
        // Differences and accounts are cleared first because a case's preparation would otherwise
        // carry over into the next. The price line's weight type follows the order, M for dead
        // weight and V for live, so the two never disagree within a case.
        exec(QString("DELETE FROM orvik_pec.registro_abate_dif;"
                     "UPDATE orvik_pec.carcaca_pesagem SET sequencial_conta_corrente1 = NULL,"
                     "  sequencial_conta_corrente2 = NULL;"
                     "UPDATE orvik_pec.parametros SET unidade_medida_nota_entrada = '%1',"
                     "  agrupar_itens_valor_unitario = %2 WHERE codigo_empresa = 1;"
                     "UPDATE orvik_pec.ordem_compra_gado SET peso_morto = %3;"
                     "UPDATE orvik_pec.lote_abate_preco SET tipo_peso = '%4';")
                 .arg(c.unidade)
                 .arg(c.agrupar)
                 .arg(c.pesoMorto)
                 .arg(c.pesoMorto == 1 ? "M" : "V"));
        if (*c.preparo)
            exec(c.preparo);
        abre();
        novo([&](TF_ItemFaturamentoDetalhe &) {});
        // The subquery finds the incoming note of the latest settlement, since each case makes a
        // new one. It is pasted into the three queries below, so they are sure to speak of the
        // same note.
        const QString nota = "(SELECT a.sequencial_nota_entrada FROM orvik_pec.acerto a"
                             "  WHERE a.id_acerto = (SELECT MAX(id_acerto) FROM orvik_pec.acerto))";
        ASSERT_FALSE(SelectValue("SELECT " + nota).isNull()) << c.caso;
        // SUM over no rows gives NULL, not 0. The expectations turn that NULL into -1, which keeps
        // "no such item" apart from an item with zero heads.
        const QVariant graxa = SelectValue("SELECT SUM(quantidade) FROM orvik_pec.item_especie_nota"
                                           " WHERE id_especie_gado = 3 AND sequencial_nota_entrada = " + nota);
        const QVariant cabecas = SelectValue("SELECT SUM(quantidade_cabecas) FROM orvik_pec.item_especie_nota"
                                             " WHERE id_especie_gado = 1 AND sequencial_nota_entrada = " + nota);
        EXPECT_EQ(graxa.isNull() ? -1 : graxa.toDouble(), c.graxa) << c.caso;
        EXPECT_EQ(cabecas.isNull() ? -1 : cabecas.toInt(), c.cabecas) << c.caso;
        // The lot and the producer note are released so that the next case can settle the same lot
        // again; the settlements already made stay, and the queries go by the highest key.
        exec("DELETE FROM orvik_pec.acerto_lote; UPDATE orvik_pec.nota_fiscal_produtor SET id_acerto = NULL");
    }
}

// The advance is taken while the editor is still open on the settlement it has just priced. This
// needs the incoming note to be there already as the current note, because the link to the payable
// is made through it.
TEST_F(ItemFaturamentoDetalheTest, AnIndividualTakesAnAdvanceRightAfterPricing)
{
    // A paid purchase advance of 500 of the order.
    exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa,"
         "  origem, codigo_fornecedor, data_emissao) VALUES (900, 1, CURRENT_DATE, 500, CURRENT_DATE, 'M', 700,"
         "  CURRENT_DATE - 2);"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor,"
         "  sequencial_titulo_pagar) VALUES (1, 1, 'COMPRA', 500, 900)");
    abre();
    QStringList textos;
    int notas = 0;
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // The lot was priced as the property was filled: its note (no NF-e
        // record yet) is the current one.
        notas = e.Q_AcertoNotaFiscal->RecordCount();
        e.PageControl1->setCurrentWidget(e.TS_Adiantamentos);
        // This script is set inside the editor's own hook, since the discount dialog opens on top
        // of the editor. It is queued before the click on SpeedButton3, which holds until the
        // dialog is closed by B_Ok.
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &p = dynamic_cast<TF_FaturamentoDetalheDesconto &>(d);
            // The helper picks payable 900 and hands back a text, expected to be empty.
            EXPECT_EQ(settlement::testing::adiciona(p, {900}), "");
            p.B_Ok->Click();
        });
        MessageScript m;
        m.answerDefaults();
        e.SpeedButton3->Click();
        textos = m.texts();
    });
    EXPECT_EQ(notas, 1);
    // The absence of one particular refusal is checked, not the absence of messages. On failure
    // the texts are printed, which shows what was said instead.
    EXPECT_FALSE(textos.join(" ").contains(QString::fromUtf8("Necessário informar a nota fiscal do produtor")))
        << textos.join(" | ").toStdString();
    // The links are joined into one text, so a second link or another payable would show up as an
    // extra pair. A single 900:500.00 proves the payable, its amount and that it was linked once.
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(l.sequencial_titulo_pagar || ':' || l.valor, ' ')"
                          "  FROM orvik_pec.adiantamento_nota_entrada l"
                          "  JOIN orvik_pec.acerto a ON a.sequencial_nota_entrada = l.sequencial_nota_entrada"
                          " WHERE a.id_acerto = 41")
                  .toString(),
              "900:500.00");
    EXPECT_DOUBLE_EQ(acerto(41).value("VALOR_ADIANTAMENTO").toDouble(), 500);
}

// The two notes have different rates, so the stored rate tells where it was taken from: 7 from the
// pricing result's first row, 12 from the older note.
TEST_F(ItemFaturamentoDetalheTest, TheNewNotesIcmsRateIsTheOneOfThePricingResult)
{
    // A second producer note of the order at 7 %: the pricing result lists
    // its rate first, ahead of the older note's 12 %.
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,"
         "  id_propriedade_rural, id_entidade, numero_nota, aliquota_icms) VALUES (2, 1, 1, 100, 10, '502', 7)");
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    EXPECT_DOUBLE_EQ(SelectValue("SELECT n.aliquota_icms FROM orvik_pec.acerto a JOIN orvik_mat.nota_entrada n"
                                 "    ON n.sequencial_nota_entrada = a.sequencial_nota_entrada WHERE a.id_acerto = 41")
                         .toDouble(),
                     7);
}

TEST_F(ItemFaturamentoDetalheTest, TotalsShowTheirWholeValueInALargerFont)
{
    // A lot of 260,833.33 and a font larger than the default.
    exec("UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 1565");
    const QFont antes = QApplication::font();
    QFont maior = antes;
    // A font set in pixels reports a point size of -1, so enlarging by points would give an
    // invalid size. Whichever measure the font uses is the one multiplied by one and a half.
    if (antes.pointSizeF() > 0)
        maior.setPointSizeF(antes.pointSizeF() * 1.5);
    else
        maior.setPixelSize(antes.pixelSize() * 3 / 2);
    // The font belongs to the whole application and is set before the header is opened, so that
    // the forms take their sizes from it. It is put back after the editor closes, or the following
    // tests would run with the larger one.
    QApplication::setFont(maior);
    abre();
    QStringList cortados;
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // The width the text needs in the label's own font is compared with the room inside its
        // borders. Names and texts are gathered and not checked one by one, so a failure names the
        // cut totals together.
        for (TDBText *t : e.GroupBox_Totais->findChildren<TDBText *>())
            if (t->fontMetrics().horizontalAdvance(t->text()) > t->contentsRect().width())
                cortados << t->objectName() + ": " + t->text();
    });
    QApplication::setFont(antes);
    // 2,500 / 15 × 1,565 = 260,833.33, less 2.3 % gives about 254,834.17. The check makes sure
    // that long values really were on the screen, since a total of 0,00 would fit in nearly any
    // width.
    EXPECT_GT(acerto(41).value("VALOR_BRUTO").toDouble(), 250000);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(" | ").toStdString();
}

// The totals are read at three moments: in the new settlement, in the header just opened on the
// saved one, and in the editor opened to change it. The first reading is the measure for the other
// two.
TEST_F(ItemFaturamentoDetalheTest, AnExistingSettlementsTotalsShowFormatted)
{
    // A lot of 121,800.00 (2,500 kg at 730.80 the arroba).
    exec("UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 730.8");
    abre();
    // Each total becomes its object name and its text. The list is sorted so that two editors can
    // be compared without depending on the order in which their controls are found.
    auto totais = [](TF_ItemFaturamentoDetalhe &e) {
        QStringList textos;
        for (TDBText *t : e.GroupBox_Totais->findChildren<TDBText *>())
            textos << t->objectName() + ": " + t->text();
        textos.sort();
        return textos;
    };
    QStringList novos;
    novo([&](TF_ItemFaturamentoDetalhe &e) { novos = totais(e); });
    // 2,500 / 15 × 730.80 = 121,800.00. The formatted text is asserted here first, because the
    // comparisons that follow would also hold between two lists that were equally unformatted.
    ASSERT_TRUE(novos.contains("txtValorNegociado: R$ 121.800,00")) << novos.join(" | ").toStdString();
    // The header opened on the saved settlement: the editor's totals are bound
    // to its row from the first read, and "Modifica" shows them.
    abre();
    // The editor is read before it has been shown, straight from the header that owns it.
    EXPECT_EQ(totais(*cabecalho->F_ItemFaturamentoDetalhe), novos);
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    QStringList alterados;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        alterados = totais(static_cast<TF_ItemFaturamentoDetalhe &>(d));
        SavePicture(&d, "editor-acerto-modifica");
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_EQ(alterados, novos);
}

// Three saves under different conditions: a series with its own numbering, a save whose tax step
// is refused, and the same save with the refusal taken away. The last shows that the failure left
// nothing that hinders a later note.
TEST_F(ItemFaturamentoDetalheTest, IncomingNoteNumberedBySeriesAndAFailedTaxLeavesNoNote)
{
    // METODO_C without NF-e: series "1" takes the next number of the series.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, origem)"
         "  VALUES (900, 1, 77, '1', 'F');"
         "UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_C';"
         "UPDATE orvik_pec.parametros SET serie = '1' WHERE codigo_empresa = 1");
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    // Note 77 is the last of series "1", so the next is 78. Number, series and species are joined
    // into one text, and a NULL in one of them would make the whole result null and fail the
    // comparison.
    EXPECT_EQ(SelectValue("SELECT n.nota_entrada || '/' || n.serie || '/' || n.especie FROM orvik_pec.acerto a"
                          "  JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada"
                          " WHERE a.id_acerto = 41")
                  .toString(),
              "78/1/NF");

    // Series "3": the note's own key. The tax procedure fails: no note, no link, the row as it was.
    exec("DELETE FROM orvik_pec.acerto_lote; UPDATE orvik_pec.nota_fiscal_produtor SET id_acerto = NULL;"
         "UPDATE orvik_pec.parametros SET serie = '3' WHERE codigo_empresa = 1;"
         "CREATE FUNCTION orvik_mat.recusa_tributo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'tributo recusado'; END $$;"
         "CREATE TRIGGER recusa BEFORE INSERT ON orvik_mat.tributacao_entrada FOR EACH ROW "
         "EXECUTE FUNCTION orvik_mat.recusa_tributo()");
    // The count is taken after the first settlement's note and before the failing save, so
    // equality afterwards means that the refused note was taken back.
    const int notas = SelectValue("SELECT COUNT(*) FROM orvik_mat.nota_entrada").toInt();
    cabecalho->AtivaQueryAcerto();
    QStringList textos;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) { d.done(mrCancel); });
        MessageScript mensagens;
        // The editor closes without saving what the failed add left in the row.
        mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
            return m.text.startsWith("Dados alterados") ? std::optional<int>(mrNo) : std::nullopt;
        };
        mensagens.answerDefaults();
        cabecalho->SpeedButton4->Click();
        textos = mensagens.texts();
    }
    // The message joins the editor's own sentence to the text raised by the trigger, which proves
    // that the failure came from the tax insert and not from an earlier step.
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Erro ao gerar a Tributação Nota de Entrada: \rtributo recusado")))
        << textos.join(" | ").toStdString();
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_mat.nota_entrada").toInt(), notas);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_lote").toInt(), 0);
    // MAX gives null both when no later settlement exists and when one exists without a note, so
    // either outcome of the cancelled editor is accepted. What may not remain is a settlement
    // pointing to a note that was undone.
    EXPECT_TRUE(SelectValue("SELECT MAX(sequencial_nota_entrada) FROM orvik_pec.acerto WHERE id_acerto > 41").isNull());

    // Without the fault the same save numbers the note by its key.
    exec("DROP TRIGGER recusa ON orvik_mat.tributacao_entrada");
    cabecalho->AtivaQueryAcerto();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto a JOIN orvik_mat.nota_entrada n"
                          "    ON n.sequencial_nota_entrada = a.sequencial_nota_entrada"
                          " WHERE n.nota_entrada = n.sequencial_nota_entrada AND n.serie = '3'")
                  .toInt(),
              1);
}


// The first half removes the own note, 502, under changing conditions; the second posts new rows
// and compares the messages. It must end the first half with one note, since the dependent one
// blocks the removal of the rancher's.
TEST_F(NotasAcertoTest, NotesAreRemovedOnlyWhenNeitherAuthorisedNorNeededAndCheckedBeforePost)
{
    nota(501, "J", 1000, "1");
    nota(502, "P", 100);
    const QString documento = QStringLiteral("12345678000195");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        EXPECT_TRUE(e.GroupBox_NFPJ->isVisible());
        ASSERT_EQ(e.Q_AcertoNotaFiscal->RecordCount(), 2);
        SavePicture(&e, "editor-acerto-pj");
        // The situation shown is the word for the screen, while the table holds a letter: the
        // updates below write 'A' for authorised and 'D' for typing.
        EXPECT_EQ(e.Q_AcertoNotaFiscal->FieldByName("SITUACAO").AsString(), QString::fromUtf8("Digitação"));
        QStringList textos;
        {
            MessageScript m;
            // The rancher's note cannot go while the own note lives.
            ASSERT_TRUE(e.Q_AcertoNotaFiscal->Locate("ID_ACERTO_NOTA_FISCAL", 501));
            clica(e.SpeedButton19);
            // An authorised own note cannot go.
            exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = (SELECT id_nota_fiscal FROM "
                 "orvik_mat.nota_entrada n JOIN orvik_pec.acerto_nota_fiscal af ON af.sequencial_nota_entrada = "
                 "n.sequencial_nota_entrada WHERE af.id_acerto_nota_fiscal = 502)");
            // The situation was changed directly in the table, so the notes are read again with
            // 502 as the current row. Without this the button would judge the situation read
            // before the update.
            e.AbreNotas(502);
            clica(e.SpeedButton19);
            textos = m.texts();
        }
        EXPECT_EQ(textos, (QStringList{QString::fromUtf8("Atenção! Operação não permitida, primeiro exclua as Notas "
                                                         "Terceiro Complemento ou Própria!"),
                                       QString::fromUtf8("Atenção! Operação não permitida a Nota Fiscal está Autorizada!")}));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_nota_fiscal WHERE id_acerto = 50"), 2);
        // In typing it goes, with the incoming note made for it.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'");
        e.AbreNotas(502);
        // The incoming note's key is kept before the click because the row that holds it is gone
        // afterwards. It is then used to show that the incoming note was deleted too, not just its
        // link to the settlement.
        const int entrada = e.Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        clica(e.SpeedButton19);
        EXPECT_EQ(e.Q_AcertoNotaFiscal->RecordCount(), 1);
        EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                            .arg(entrada)),
                  0);

        // The checks before a note is posted.
        const struct {
            const char *caso;
            const char *tipo;
            QString chave;
            int categoria;
            QString mensagem;
        } casos[] = {
            {"a key of the property's CNPJ", "J", chaveNFe(documento, "001", "000001234"), 0, {}},
            {"a key of another issuer", "J", chaveNFe("99999999000191", "001", "000001234"), 0,
             QString::fromUtf8("O CNPJ: 99999999000191 informado na chave de acesso diverge do CNPJ/CPF cadastrado na "
                               "Propriedade rural ou Entidade: 12345678000195 !")},
            {"a complement without category", "C", chaveNFe(documento, "001", "000001234"), 0,
             QString::fromUtf8("Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório "
                               "informar a Categoria Entrada. Por favor verifique.")},
            {"an inactive complement category", "C", chaveNFe(documento, "001", "000001234"), 8,
             QString::fromUtf8("Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma "
                               "categoria de complemento!")},
            {"an active complement category", "C", chaveNFe(documento, "001", "000001234"), 7, {}},
        };
        for (const auto &c : casos) {
            Query &q = *e.Q_AcertoNotaFiscal;
            q.Append();
            q.FieldByName("TIPO_NOTA").SetAsString(c.tipo);
            // The number and the series are typed without the leading zeros that the key carries,
            // 1234 against 000001234 and 1 against 001. The first case expects these to be taken
            // as equal.
            q.FieldByName("NUMERO_NOTA").SetAsString("1234");
            q.FieldByName("SERIE").SetAsString("1");
            q.FieldByName("ESPECIE").SetAsString("NFe");
            q.FieldByName("VALOR").SetAsFloat(10);
            q.FieldByName("DATA_EMISSAO").SetValue(QDate(2026, 12, 10));
            q.FieldByName("CHAVE_ACESSO").SetAsString(c.chave);
            q.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetAsFloat(1);
            if (c.categoria)
                q.FieldByName("CATEGORIA_COMPLEMENTO").SetAsFloat(c.categoria);
            MessageScript m;
            // A refused post leaves by an exception in addition to its message. It is caught and
            // dropped because the case is judged by the texts shown, and the loop has to go on to
            // clean up the row.
            try {
                q.Post();
            } catch (...) {
            }
            EXPECT_EQ(m.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
            // A refused post leaves the row open for editing, so it is cancelled first.
            // CancelUpdates then also drops a row that did post but is still held as a pending
            // change, and the next case starts from the same list.
            if (q.State() != DataSetState::Browse)
                q.Cancel();
            q.CancelUpdates();
        }
    });
}

// The typed fields are compared twice: after a save that is stopped, and at the moment a save goes
// through. The first shows that the copy into the row comes before the checks, the second what
// finally reaches it.
TEST_F(NotasAcertoTest, TheTypedNoteIsCopiedIntoTheRowBeforeTheDateAndAdvanceChecks)
{
    // A second priced lot of the order is left unsettled.
    exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, situacao_lote)"
         "  VALUES (2, 1, 1, 'C')");
    auto coluna = [](Query &a, const char *c) { return a.FieldByName(c).AsString(); };
    QStringList recusa;
    bool parou = false, emEdicao = false;
    QStringList recusado, gravado;
    // Nine columns in a fixed order: number, species, series and value of the note, the same four
    // of the complement, and the financial return. The two expected lists at the end follow this
    // order.
    auto colunas = [&](Query &a) {
        return QStringList{coluna(a, "NOTA_ENTRADA"), coluna(a, "ESPECIE_NOTA_ENTRADA"), coluna(a, "SERIE_NOTA_ENTRADA"),
                           QString::number(a.FieldByName("VALOR_TOTAL_NOTA_ENTRADA").AsFloat()),
                           coluna(a, "NOTA_ENTRADA_COMPLEMENTO"), coluna(a, "ESPECIE_NOTA_COMPLEMENTO"),
                           coluna(a, "SERIE_NOTA_COMPLEMENTO"),
                           QString::number(a.FieldByName("VALOR_TOTAL_NOTA_COMPLEMENTO").AsFloat()),
                           coluna(a, "DEVOLUCAO_FINANCEIRA")};
    };
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        Query &a = *cabecalho->Q_Acerto;
        e.edtNumeroNota->SetText("777");
        e.edtEspecieNota->SetText("NFe");
        e.edtSerieNota->SetText("3");
        e.edtValorNota->SetValue(3256.67);
        // "Complemento" unticked: its number stays out, its value goes in.
        e.edtNumeroComplemento->SetText("778");
        e.edtValorComplemento->SetValue(120);
        // An advance above the gross value while a lot is left stops the post,
        // with the row already completed.
        if (a.State() == DataSetState::Browse)
            a.Edit();
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(0);
        // The advance of 5,000 exceeds the gross of 3,256.67, and the second lot inserted above is
        // still unsettled. Both are needed for the refusal expected here.
        a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(5000);
        {
            MessageScript m;
            m.answerDefaults();
            try {
                // The stop arrives as an AbortException and is caught here so the row can be
                // looked at in the state it was left in. Another kind of exception is not caught
                // and would fail the test.
                e.B_Grava->Click();
            } catch (const AbortException &) {
                parou = true;
            }
            recusa = m.texts();
        }
        // Still in edit means that nothing was posted. The columns are read right after, from this
        // unsaved row, before the values are corrected for the second save.
        emEdicao = a.State() != DataSetState::Browse;
        recusado = colunas(a);
        // Ticked, with a blank series: number and species go in.
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(3256.67);
        a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(0);
        e.CheckBox2->SetChecked(true);
        e.edtNumeroComplemento->SetText("778");
        e.edtEspecieComplemento->SetText("NFe");
        auto antes = a.AfterPost;
        // The row is copied as the post ends, before the earlier handler runs, because that
        // handler may move or read the list again. The earlier handler is then called so the save
        // goes on as usual.
        a.AfterPost = [&](Query &q) {
            gravado = colunas(q);
            if (antes)
                antes(q);
        };
        MessageScript m;
        m.answerDefaults();
        e.B_Grava->Click();
        // The handler put in holds references to variables of this block, so the earlier one has
        // to be restored before the block ends; a later post would otherwise write into variables
        // that no longer exist.
        a.AfterPost = antes;
    });
    EXPECT_TRUE(parou);
    EXPECT_EQ(recusa, QStringList{QString::fromUtf8("Operação não permitida! O Valor do Adiantamento (5.000,00) é maior "
                                                    "que o Valor Bruto do Acerto (3.256,67)!")});
    EXPECT_TRUE(emEdicao);
    // With the complement unticked its number reads 0 and its species and series are blank, while
    // its value of 120 is there. In the second list the ticked box brings in 778 and NFe, and the
    // series stays blank as typed.
    EXPECT_EQ(recusado, (QStringList{"777", "NFe", "3", "3256.67", "0", "", "", "120", "OC"}));
    EXPECT_EQ(gravado, (QStringList{"777", "NFe", "3", "3256.67", "778", "NFe", "", "120", "OC"}));
    EXPECT_EQ(SelectValue("SELECT devolucao_financeira FROM orvik_pec.acerto WHERE id_acerto = 50").toString(), "OC");
}

// The rancher's note is not typed but taken from a producer note through the lookup. The dialog
// copies its fields into the row, and the save makes the incoming note and its NF-e record from
// them.
TEST_F(NotasAcertoTest, RancherNoteFromAFreeProducerNoteGetsItsIncomingNoteInTheSave)
{
    // Offered: note 1 and note 5 (an NF-e with its key); not a complement, a
    // GTA or a note another settlement uses.
    const QString chave = chaveNFe("12345678000195", "001", "000000777");
    // Each row added is kept out by one reason: 2 is a complement, 3 is a GTA, 4 is in use by
    // settlement 60. Row 5 differs from these in all three and should be offered beside the
    // fixture's note 1.
    exec(QString("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,"
                 "  id_propriedade_rural, id_entidade, numero_nota, serie, especie, complemento, valor_total,"
                 "  modelo_documento_fiscal, chave_acesso, data_emissao) VALUES"
                 "  (2, 1, 100, 10, '2', '1', 'NFP', 1, 10, 4, NULL, NULL),"
                 "  (3, 1, 100, 10, '3', '1', 'GTA', 0, 10, 4, NULL, NULL),"
                 "  (4, 1, 100, 10, '4', '1', 'NFP', 0, 10, 4, NULL, NULL),"
                 "  (5, 1, 100, 10, '777', '1', 'NFe', 0, 3256.67, 5, '%1', DATE '2026-12-10');"
                 "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto) VALUES (60, 1, 'C');"
                 "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota,"
                 "  id_nota_fiscal_produtor) VALUES (600, 60, 'J', 4)")
             .arg(chave));
    QStringList oferecidas;
    editor(
        [&](TF_ItemFaturamentoDetalhe &e) {
            // The click holds until the note dialog closes. The two hooks passed after this lambda
            // answer the dialogs it brings up: the note dialog first, then the lookup opened from
            // inside it.
            e.SpeedButton17->Click();
            EXPECT_EQ(e.Q_AcertoNotaFiscal->RecordCount(), 1);
        },
        {[&](QDialog &d) {
             auto &n = dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscais &>(d);
             EXPECT_EQ(n.cxDBRadioTipoNota->Value(), "J");
             EXPECT_EQ(n.DBLookupComboBox1->Text(), "04 - Nota Fiscal de Produtor");
             // Visibility is asked relative to the dialog, which gives the control's own setting
             // even if a page or the window around it is not on screen.
             EXPECT_TRUE(n.b_NumeroNota->isVisibleTo(&n));
             EXPECT_FALSE(n.GroupBox_Especies->isVisibleTo(&n));
             SavePicture(&n, "nota-acerto-terceiro");
             n.b_NumeroNota->Click();
             Query &q = *n.Editor->Q_AcertoNotaFiscal;
             // The click returns after the lookup has closed, so these fields already hold what
             // was copied from note 5. They are checked before the save to separate a wrong copy
             // from a wrong write.
             EXPECT_EQ(q.FieldByName("NUMERO_NOTA").AsString(), "777");
             EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NFe");
             EXPECT_EQ(q.FieldByName("CHAVE_ACESSO").AsString(), chave);
             n.B_Grava->Click();
         },
         [&](QDialog &d) {
             auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
             for (int r = 1; r <= p.Query->RecordCount(); ++r)
                 oferecidas << p.Query->ValueAt(r, p.Query->FieldByName("ID")).toString();
             if (p.Query->Locate("ID", 5))
                 p.done(mrOk);
             else
                 p.done(mrCancel);
         }});
    EXPECT_EQ(oferecidas, (QStringList{"1", "5"}));
    // The inner joins need the link, the incoming note and the NF-e record all to exist, so one
    // missing piece gives no row and stops at the assertion. The filter on producer note 5 ties
    // the result to the note chosen in the lookup.
    const QVariantMap r = SelectRow("SELECT af.tipo_nota, af.sequencial_nota_entrada, n.valor_total, n.nota_entrada,"
                                    " n.especie, f.situacao, f.chave_acesso FROM orvik_pec.acerto_nota_fiscal af"
                                    " JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = af.sequencial_nota_entrada"
                                    " JOIN orvik_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal"
                                    " WHERE af.id_acerto = 50 AND af.id_nota_fiscal_produtor = 5");
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("TIPO_NOTA").toString(), "J");
    EXPECT_DOUBLE_EQ(r.value("VALOR_TOTAL").toDouble(), 3256.67);
    EXPECT_EQ(r.value("NOTA_ENTRADA").toInt(), 777);
    EXPECT_EQ(r.value("SITUACAO").toString(), "D");
    EXPECT_EQ(r.value("CHAVE_ACESSO").toString(), chave);
    // The key was copied from the producer note to the NF-e record; the source must still hold it
    // after the save.
    EXPECT_EQ(SelectValue("SELECT chave_acesso FROM orvik_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 5")
                  .toString(),
              chave);
}

// One dialog is taken through a complement that is refused and then turned into an own note, with
// its line added in a second dialog. The settlement's Funrural of 30 is set beforehand, because
// the save shares it out over the notes.
TEST_F(NotasAcertoTest, OwnNoteLinesMustMatchItsValueAndTheKeyFillsSeriesAndNumber)
{
    exec("UPDATE orvik_pec.acerto SET valor_funrural = 30, aliquota_funrural = 1.5 WHERE id_acerto = 50");
    nota(501, "J", 1000, "1");
    QStringList textos;
    double totalDaLinha = 0;
    editor([&](TF_ItemFaturamentoDetalhe &e) { e.SpeedButton17->Click(); },
           {[&](QDialog &d) {
                auto &n = dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscais &>(d);
                Query &q = *n.Editor->Q_AcertoNotaFiscal;
                // A complement's key: series 001 is 1, the number keeps its zeros.
                q.FieldByName("TIPO_NOTA").SetAsString("C");
                EXPECT_EQ(n.cxDBRadioTipoNota->ItemIndex(), 1);
                q.FieldByName("DATA_EMISSAO").SetValue(QDate(2026, 12, 10));
                q.FieldByName("CHAVE_ACESSO").SetAsString(chaveNFe("12345678000195", "001", "000004321"));
                // Leaving the key field is what fills the others, so the exit handler is called by
                // hand after the value is set. The series loses its zeros, 001 to 1, while the
                // number keeps them, and the model becomes 5.
                n.DBEdit10ChaveAcessoExit(nullptr);
                EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
                EXPECT_EQ(q.FieldByName("NUMERO_NOTA").AsString(), "000004321");
                EXPECT_EQ(q.FieldByName("MODELO_DOCUMENTO_FISCAL").AsInteger(), 5);
                // A complement issued after it entered is refused.
                q.FieldByName("DATA_EMISSAO").SetValue(QDate(2026, 12, 12));
                q.FieldByName("DATA_ENTRADA").SetValue(QDate(2026, 12, 11));
                {
                    MessageScript m;
                    clica(n.B_Grava);
                    textos << m.texts();
                }
                // An own note: numbered now, its lines must make its value.
                q.FieldByName("TIPO_NOTA").SetAsString("P");
                EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NFe");
                EXPECT_EQ(n.GroupBox_Especies->title(), "Itens");
                SavePicture(&n, "nota-acerto-propria");
                q.FieldByName("VALOR").SetAsFloat(500);
                // This click opens the line dialog answered by the second hook, and returns once
                // the line is saved. The sum checked next is therefore that of a line already
                // stored.
                n.b_adicionaEspecie->Click();
                EXPECT_FALSE(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() &&
                             SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_nota_fiscal WHERE tipo_nota = 'P'")
                                     .toInt() == 0);
                {
                    MessageScript m;
                    // The note is worth 500 and its line was made of 1 × 499.999, which does not
                    // reach it, so the check refuses. After the stored total becomes 500.004 the
                    // same check passes: a fraction below a cent above the value is let through.
                    EXPECT_FALSE(n.ValidaTotalEspecies());
                    textos << m.texts();
                }
                exec("UPDATE orvik_pec.acerto_especie_complemento SET valor_total = 500.004");
                // The line was changed by a direct statement, so the lines are read again before
                // the sum is checked; the dialog would otherwise still add up the old total.
                n.AbreEspecies();
                EXPECT_TRUE(n.ValidaTotalEspecies());
                n.B_Grava->Click();
            },
            [&](QDialog &d) {
                auto &l = dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento &>(d);
                Query &q = *l.MainTable;
                // A new line starts with one head, before anything is typed.
                EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 1);
                q.FieldByName("ID_ESPECIE_GADO").SetAsFloat(1);
                l.DBEditEspecieExit(nullptr);
                EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Boi");
                // 2.7 heads are 2 heads.
                q.FieldByName("QUANTIDADE").SetAsFloat(2.7);
                q.FieldByName("VALOR_UNITARIO").SetAsFloat(100);
                // The cut to whole heads happens on leaving the quantity: 2.7 becomes 2, and 2 ×
                // 100 gives 200, where the uncut quantity would give 270. The total is kept now
                // because the next lines overwrite it with the values really saved.
                l.DBEditQuantidadeExit(nullptr);
                totalDaLinha = q.FieldByName("VALOR_TOTAL").AsFloat();
                q.FieldByName("QUANTIDADE").SetAsFloat(1);
                q.FieldByName("VALOR_UNITARIO").SetAsFloat(499.999);
                l.DBEditValorUnitarioExit(nullptr);
                l.B_Grava->Click();
            }});
    EXPECT_DOUBLE_EQ(totalDaLinha, 200);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QString::fromUtf8("Data da Emissão é maior do que a data de Entrada! "));
    EXPECT_EQ(textos[1], QString::fromUtf8("Atenção! O Valor Total da Nota não confere com a soma do valor total lançado "
                                           "em Itens\rVerifique!"));
    // The own note and its incoming note with the line as its item.
    const QVariantMap r = SelectRow("SELECT n.valor_total, (SELECT COUNT(*) FROM orvik_pec.item_especie_nota i"
                                    "  WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS itens,"
                                    " af.especie, af.serie FROM orvik_pec.acerto_nota_fiscal af"
                                    " JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = af.sequencial_nota_entrada"
                                    " WHERE af.id_acerto = 50 AND af.tipo_nota = 'P'");
    // The row is found through the incoming note, so its presence alone shows that the own note
    // got one in the save. The item count of 1 then ties the line typed in the second dialog to
    // that note.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_DOUBLE_EQ(r.value("VALOR_TOTAL").toDouble(), 500);
    EXPECT_EQ(r.value("ITENS").toInt(), 1);
    EXPECT_EQ(r.value("ESPECIE").toString(), "NFe");
    EXPECT_EQ(r.value("SERIE").toString(), "2");
    // The settlement's Funrural spread over the notes by their value: the own
    // note (500, the lower key) 10, the rancher's (1000) what is left.
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(CAST(t.imposto_creditado AS varchar), ' ' ORDER BY af.id_acerto_nota_fiscal)"
                          "  FROM orvik_mat.tributacao_entrada t JOIN orvik_pec.acerto_nota_fiscal af"
                          "    ON af.sequencial_nota_entrada = t.sequencial_nota_entrada"
                          " WHERE af.id_acerto = 50 AND t.codigo_tipo_imposto = 9")
                  .toString(),
              "10.00 20.00");
}

} // namespace
