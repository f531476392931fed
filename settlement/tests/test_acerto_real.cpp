// Real settlements: the list of an order's real settlements, its editor with
// the lots, advances and lines, the save handler's lines and the release.
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "settlement/U_DetalheAcertoFormaPagamentoSituacao.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "settlement/U_RFaturamentoEntradaSituacao.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace orvik;
using namespace orvik::testing;
using settlement::testing::adiciona;
using settlement::testing::erro;

namespace {

// The order's lot is a real one worth 1,000.00 (750 kg at 20 per arroba);
// the order pays 30 % at 30 days and 70 % in cash; species 2 is the one not
// posted to accounting.
const char *const kReal =
    "UPDATE orvik_pec.lote_abate SET situacao_lote = 'R' WHERE id_lote_abate = 1;"
    "UPDATE orvik_pec.lote_abate_preco SET peso_liquido = 750 WHERE id_lote_abate = 1;"
    "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
    "  (1, 'DP', 'Duplicata'), (2, 'NC', 'Nao contabil');"
    "UPDATE orvik_pec.parametros SET especie_nao_contabilizar = 2 WHERE codigo_empresa = 1;"
    "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES"
    "  (30, '30 dias', 30, 'PR'), (1, 'A vista', 0, 'VI');"
    "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (1, 'A vista'), (2, 'A prazo');"
    "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
    "  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, porcentagem, data) VALUES"
    "  (1, 1, 30, 1, 'PR', 30, CURRENT_DATE), (2, 1, 1, 1, 'VI', 70, CURRENT_DATE)";

// Real settlement 60 of the order's lot, worth 1,000.00.
const char *const kAcerto60 =
    "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
    "  situacao_acerto, id_propriedade_rural, encerrado) VALUES (60, 1, CURRENT_DATE, 1000, 1000, 'R', 100, 0);"
    "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (60, 60, 1)";

// Lots 2 and 3 of the order, real ones worth 500.00 and 250.00.
const char *const kLotes2e3 =
    "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate,"
    "  data_liberacao_fat, situacao_lote) VALUES (2, 1, 1, CURRENT_DATE, LOCALTIMESTAMP(0), 'R'),"
    "  (3, 1, 1, CURRENT_DATE, LOCALTIMESTAMP(0), 'R');"
    "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade,"
    "  quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES"
    "  (2, 2, 'M', 5, 5, 375, 375, 20, 1), (3, 3, 'M', 2, 2, 187.5, 187.5, 20, 1)";

// Adds the real settlement forms to the base fixture. A test first lays its rows with exec, then
// calls abreReais, and only then reads or clicks reais or calls editor, because the list form has
// to be open before a settlement can be chosen in it.
class AcertoRealTest : public settlement::testing::ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        // The base goes first: kReal mostly updates rows of lot 1, order 1 and company 1 that it
        // doesn't insert itself, and an UPDATE that finds no row changes nothing and raises no
        // error.
        ItemFaturamentoDetalheTest::SetUp();
        // 750 kg are 50 arrobas of 15 kg, so at 20 each the lot is worth 1,000.00, and the terms
        // split it into 300.00 at 30 days and 700.00 in cash.
        exec(kReal);
    }
    void TearDown() override
    {
        // Null when a test ends before abreReais has created the form. It goes before the base
        // teardown because it was built on lista, which belongs to the base.
        if (reais)
            reais->Free();
        ItemFaturamentoDetalheTest::TearDown();
    }
    // Opens the list of entry settlements, stands on order 1 and opens the list of real
    // settlements over it. The row has to be chosen before the second form is created, since that
    // form gets lista as its source.
    void abreReais()
    {
        lista = CreateForm<TF_FaturamentoEntrada>();
        ativa(lista);
        ASSERT_TRUE(lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
        reais = CreateForm<TF_FaturamentoDetalheSituacao>(nullptr, lista);
        ativa(reais);
        settle();
    }
    // The real editor on settlement `id` (0: a new one); `acao` runs in it.
    void editor(int id, const std::function<void(TF_ItemFaturamentoDetalheSituacao &)> &acao)
    {
        // A new settlement needs no row. For an existing one the list has to stand on it, as
        // SpeedButton5 opens the editor on the current row.
        if (id != 0) {
            ASSERT_TRUE(reais->Q_OutroAcerto->Locate("ID_ACERTO", id));
        }
        // The editor is modal, so the Click at the end returns only once it has closed. The hook
        // is therefore queued first and runs inside that Click, which also keeps the references
        // captured by acao alive while it runs.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            acao(static_cast<TF_ItemFaturamentoDetalheSituacao &>(d));
            // acao may already have closed the editor, for example through B_Grava, so it is
            // cancelled only while still on screen.
            if (d.isVisible())
                d.done(mrCancel);
        });
        MessageScript mensagens;
        // Messages that acao doesn't catch with a script of its own get their default answer, so
        // that no box is left waiting.
        mensagens.answerDefaults();
        (id == 0 ? reais->SpeedButton4 : reais->SpeedButton5)->Click();
    }
    // Gives the real lines of a settlement as one text of code:days from
    // today:value:species:commitment, with the higher form code first. 300.00 at 30 days reads
    // "30:30:300.00:2:2". Lines whose situation isn't 'R' are left out, and a settlement without
    // lines gives an empty text.
    QString linhas(int acerto)
    {
        return SelectValue(QString("SELECT STRING_AGG(codigo_forma_pagamento || ':' || (data - CURRENT_DATE) || ':' ||"
                                   " valor || ':' || sequencial_especie_titulo || ':' || codigo_empenho, ' '"
                                   " ORDER BY codigo_forma_pagamento DESC) FROM orvik_pec.acerto_forma_pagamento"
                                   " WHERE id_acerto = %1 AND situacao_pagamento = 'R'")
                               .arg(acerto))
            .toString();
    }
    // Counts the lots in a subquery and not a join, so a settlement that has lost its last lot
    // still comes back, with LOTES at 0. The values are read from the map under upper-case names.
    QVariantMap acerto(int id)
    {
        return SelectRow("SELECT valor_bruto, valor_liquido, valor_adiantamento, valor_funrural, aliquota_funrural,"
                         " (SELECT COUNT(*) FROM orvik_pec.acerto_lote al WHERE al.id_acerto = a.id_acerto) AS lotes"
                         " FROM orvik_pec.acerto a WHERE id_acerto = :ID",
                         {{"ID", id}});
    }
    TF_FaturamentoDetalheSituacao *reais = nullptr;
};

} // namespace

TEST_F(AcertoRealTest, ARancherWhoIsNoSupplierGetsNoRealSettlement)
{
    // Without this relation the order's rancher no longer counts as a supplier. The row goes
    // before the list opens, so the check can't have seen it.
    exec("DELETE FROM orvik_ven.relacionamento_entidade WHERE id_entidade = 10 AND id_tipo_entidade = 30");
    abreReais();
    MessageScript m;
    // No dialog hook is queued here, because the refusal has to come before an editor opens.
    reais->SpeedButton4->Click();
    EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("É necessário cadastrar o Pecuarista como Fornecedor! ")});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto").toInt(), 0);
}

// Covers both ways lines get their values: opening a new settlement creates them from the order's
// terms, and a later save keeps the same lines and spreads the changed net over them.
TEST_F(AcertoRealTest, TheFirstSaveMakesTheLinesOfTheTermsAndLaterSavesValueThemAgain)
{
    abreReais();
    QString primeiras;
    editor(0, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        SavePicture(&e, "editor-acerto-real");
        // One rancher, one property, one lot: the lot is taken and the settlement saved.
        EXPECT_EQ(e.Q_LotesAbatidos->RecordCount(), 1);
        // The first settlement created in these tests gets id 41, and they read it by that number.
        // The lines are read before the edit below, so they show what the opening save made on its
        // own.
        primeiras = linhas(41);
        Query &a = e.Acerto();
        // The opening save normally leaves the dataset browsing, and a field can be set only in an
        // edit state. Edit is skipped when one is already under way.
        if (a.State() == DataSetState::Browse)
            a.Edit();
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(1200);
        e.B_Grava->Click();
    });
    // 30 days count from the slaughter date (today), the cash form's account is EMPENHO_A_VISTA.
    EXPECT_EQ(primeiras, "30:30:300.00:2:2 1:0:700.00:2:1");
    // 30 % and 70 % of the new net of 1,200.00. The species is 2 although the terms carry 1,
    // because real lines take the company's especie_nao_contabilizar.
    EXPECT_EQ(linhas(41), "30:30:360.00:2:2 1:0:840.00:2:1");
    const QVariantMap a = acerto(41);
    // The gross still comes from the lot: typing another net doesn't change it.
    EXPECT_DOUBLE_EQ(a.value("VALOR_BRUTO").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(a.value("VALOR_FUNRURAL").toDouble(), 0);
    EXPECT_EQ(a.value("LOTES").toInt(), 1);
    // A real settlement is saved without an entry note, so the link stays null.
    EXPECT_TRUE(SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41").isNull());
    // Taking the lot into the settlement also marks the lot itself as integral.
    EXPECT_EQ(SelectValue("SELECT integral FROM orvik_pec.lote_abate WHERE id_lote_abate = 1").toInt(), 1);
}

// Halves of a net with an odd cent: the lines the first save makes and the
// lines a later save values again pay the net, the last one taking the cent.
TEST_F(AcertoRealTest, TheRealLinesPayTheNetToTheCent)
{
    // 50 arrobas at 20.0002 make 1,000.01, whose half is 500.005. Rounding both lines up would pay
    // 1,000.02, a cent too much.
    exec("UPDATE orvik_pec.forma_pagamento_ordem_compra SET porcentagem = 50;"
         "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 20.0002 WHERE id_lote_abate = 1");
    abreReais();
    QString primeiras;
    editor(0, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        primeiras = linhas(41);
        Query &a = e.Acerto();
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // Half of this net is 600.015: the first line rounds to 600.02 and the last gets what
        // remains, 600.01.
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(1200.03);
        e.B_Grava->Click();
    });
    EXPECT_EQ(primeiras, "30:30:500.01:2:2 1:0:500.00:2:1");
    EXPECT_EQ(linhas(41), "30:30:600.02:2:2 1:0:600.01:2:1");
    // The lines adapt to the net and not the other way round, so the typed value is stored
    // unchanged.
    EXPECT_DOUBLE_EQ(acerto(41).value("VALOR_LIQUIDO").toDouble(), 1200.03);
}

// An advance blocks any change of the lots. The test goes through the refusals, the removal of the
// advances and then the same lot removal, which now works and leaves an empty settlement.
TEST_F(AcertoRealTest, LotsWaitForTheAdvancesToGoAndTheOnlyLotRemovedValuesItAtZero)
{
    exec(kAcerto60);
    exec("INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, id_acerto, valor)"
         "  VALUES (1, 60, 100)");
    abreReais();
    QStringList recusas;
    QVariantMap semAdiantamentos;
    editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        // SpeedButton6 removes a lot and SpeedButton4 adds one; both are refused while settlement
        // 60 has its advance of 100.00.
        for (SpeedButton *b : {e.SpeedButton6, e.SpeedButton4}) {
            // A script for each click keeps the texts apart, so a button that showed nothing would
            // leave the list one entry short.
            MessageScript m;
            b->Click();
            recusas << m.texts();
        }
        // The refusal also brings the advances tab to the front, where the user has to delete
        // them.
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TS_Adiantamentos);
        MessageScript m;
        // Answers yes to whatever the next two clicks ask: SpeedButton8 deletes the advances and
        // SpeedButton6 the lot.
        m.responder = [](const ShownMessage &) -> std::optional<int> { return IDYES; };
        e.SpeedButton8->Click();
        // Read between the two clicks, since the lot removal then sets the values to zero and
        // would hide what deleting the advances did to the net.
        semAdiantamentos = acerto(60);
        e.SpeedButton6->Click();
    });
    const QString texto =
        QString::fromUtf8("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.");
    EXPECT_EQ(recusas, (QStringList{texto, texto}));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.adiantamento_nota_entrada").toInt(), 0);
    EXPECT_DOUBLE_EQ(semAdiantamentos.value("VALOR_LIQUIDO").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(semAdiantamentos.value("VALOR_ADIANTAMENTO").toDouble(), 0);
    // The settlement row outlives its last lot, with gross and net at zero and not at the old
    // 1,000.00.
    const QVariantMap a = acerto(60);
    EXPECT_EQ(a.value("LOTES").toInt(), 0);
    EXPECT_DOUBLE_EQ(a.value("VALOR_BRUTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 0);
}

// With two lots left, a total that took in only one of them would show as 500.00 or 250.00; the
// sum of 750.00 proves both were valued.
TEST_F(AcertoRealTest, RemovingOneOfThreeLotsValuesEveryLotLeft)
{
    // Lots 2 and 3 of the order, worth 500.00 and 250.00, in settlement 60 too.
    exec(kAcerto60);
    // 375 kg are 25 arrobas and 187.5 kg are 12.5, which at 20 make 500.00 and 250.00. The lots
    // have to exist before the rows below link them to the settlement.
    exec(kLotes2e3);
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (61, 60, 2), (62, 60, 3);"
         "UPDATE orvik_pec.acerto SET valor_bruto = 1750, valor_liquido = 1750 WHERE id_acerto = 60");
    abreReais();
    editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        // The removal acts on the current lot, so the sums below hold only if the editor opens on
        // lot 1. A failed assertion leaves just this lambda, and editor() still closes the dialog.
        ASSERT_EQ(e.Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsInteger(), 1);
        e.SpeedButton6->Click();
    });
    const QVariantMap a = acerto(60);
    EXPECT_EQ(a.value("LOTES").toInt(), 2);
    EXPECT_DOUBLE_EQ(a.value("VALOR_BRUTO").toDouble(), 750);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 750);
}

// A settlement of lots 1 and 2 (1,000.00 and 500.00) with an expense of 100.00:
// removing the first lot values the one left less the expense, and adding
// the first lot back in the same editor takes the expense off only once.
TEST_F(AcertoRealTest, TheExpenseStaysOffTheNetWhenLotsLeaveAndComeBack)
{
    exec(kAcerto60);
    exec(kLotes2e3);
    // The stored row starts out consistent: 1,500.00 gross less 100.00 of expense is 1,400.00 net.
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (61, 60, 2);"
         "UPDATE orvik_pec.acerto SET valor_bruto = 1500, valor_liquido = 1400, valor_despesas = 100"
         " WHERE id_acerto = 60");
    // The lot search runs on this global form, so it has to exist before SpeedButton4 is clicked
    // in the editor. The unique_ptr below owns it; the global is only a second pointer.
    F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(F_PesquisaGlobal5);
    abreReais();
    ASSERT_TRUE(reais->Q_OutroAcerto->Locate("ID_ACERTO", 60));
    QVariantMap semOPrimeiro;
    // editor() queues a single dialog and this test needs two. Hooks run in the order they are
    // queued: the first gets the editor, the second the search that opens inside the editor's
    // SpeedButton4 click.
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalheSituacao &>(d);
        ASSERT_EQ(e.Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsInteger(), 1);
        e.SpeedButton6->Click();
        // Taken while only lot 2 is left: 500.00 less the expense of 100.00 gives 400.00.
        semOPrimeiro = acerto(60);
        e.SpeedButton4->Click();
        d.done(mrCancel);
    });
    modal.then([&](QDialog &d) {
        auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
        // Confirms only when lot 1 is in the search. Otherwise it cancels, and the lot count below
        // fails instead of another lot being taken.
        p.done(p.Query->Locate("Lote", 1) ? mrOk : mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    reais->SpeedButton5->Click();
    // Proves that the search really opened; a hook still waiting would mean the click added
    // nothing.
    EXPECT_EQ(modal.pendingHooks(), 0);
    // The form is destroyed at the end of the test, so the global lets go of it first.
    F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(semOPrimeiro.value("LOTES").toInt(), 1);
    EXPECT_DOUBLE_EQ(semOPrimeiro.value("VALOR_LIQUIDO").toDouble(), 400);
    const QVariantMap a = acerto(60);
    EXPECT_EQ(a.value("LOTES").toInt(), 2);
    // 1,000.00 and 500.00 less 100.00. Taking the expense off again when the lot comes back would
    // give 1,300.00.
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 1400);
    EXPECT_DOUBLE_EQ(SelectValue("SELECT valor_despesas FROM orvik_pec.acerto WHERE id_acerto = 60").toDouble(), 100);
}

// A new settlement: lot 1 (1,000.00), an expense of 100.00 through the
// parameters dialog, then lots 2 (500.00) and 3 (250.00): the net has the
// expense off once.
TEST_F(AcertoRealTest, AnExpenseChosenBetweenLotsComesOffTheNetOnce)
{
    exec(kLotes2e3);
    F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(F_PesquisaGlobal5);
    abreReais();
    // Makes a hook that picks one lot in the search. The number is captured by value because the
    // hook runs long after this call has returned.
    auto escolhe = [](int lote) {
        return [lote](QDialog &d) {
            auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
            p.done(p.Query->Locate("Lote", lote) ? mrOk : mrCancel);
        };
    };
    double aposDespesa = 0;
    ModalScript modal;
    // The clicks here and the hooks queued below have to match in order: search for lot 1,
    // parameters dialog, search for lot 2, search for lot 3. With three lots free the new
    // settlement doesn't take one by itself, so lot 1 is added by hand too.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalheSituacao &>(d);
        e.SpeedButton4->Click();
        e.SpeedButton3->Click();
        // Read before the other lots come in: 1,000.00 less 100.00 is 900.00.
        aposDespesa = acerto(41).value("VALOR_LIQUIDO").toDouble();
        e.SpeedButton4->Click();
        e.SpeedButton4->Click();
        d.done(mrCancel);
    });
    modal.then(escolhe(1));
    modal.then([](QDialog &d) {
        auto &p = dynamic_cast<TF_FaturamentoDetalheDesconto &>(d);
        p.edtDespesa->SetValue(100);
        p.B_Ok->Click();
        // B_Ok closes the dialog when it accepts the values; this closes it in the other case, so
        // the editor below it can go on.
        if (d.isVisible())
            d.done(mrCancel);
    });
    modal.then(escolhe(2));
    modal.then(escolhe(3));
    MessageScript mensagens;
    mensagens.answerDefaults();
    reais->SpeedButton4->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    F_PesquisaGlobal5 = nullptr;
    EXPECT_DOUBLE_EQ(aposDespesa, 900);
    const QVariantMap a = acerto(41);
    EXPECT_EQ(a.value("LOTES").toInt(), 3);
    // 1,750.00 of lots less one expense. If adding a lot took the expense off again, the net would
    // be 1,550.00 or lower.
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 1650);
    EXPECT_DOUBLE_EQ(SelectValue("SELECT valor_despesas FROM orvik_pec.acerto WHERE id_acerto = 41").toDouble(), 100);
}

// Follows an advance from the parameters dialog into the settlement: the link row, the advance
// total, the net and the payment lines all have to change together.
TEST_F(AcertoRealTest, AdvancesChosenForARealSettlementAreLinkedToIt)
{
    exec(kAcerto60);
    // The lines start at 300.00 and 700.00, which is 30 % and 70 % of 1,000.00. The advance of
    // 200.00 hangs on payable 900, which is already settled.
    exec("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,"
         "  sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento) VALUES"
         "  (1, 60, 30, 2, CURRENT_DATE + 30, 30, 300, 2, 'R'), (2, 60, 1, 2, CURRENT_DATE, 70, 700, 1, 'R');"
         "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa)"
         "  VALUES (900, 1, CURRENT_DATE, 200, CURRENT_DATE);"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor,"
         "  sequencial_titulo_pagar) VALUES (1, 1, 'COMPRA', 200, 900)");
    abreReais();
    QString recusa;
    editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        // A script of its own for the dialog opened from inside the editor, whose own hook is
        // still running at this point.
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &p = dynamic_cast<TF_FaturamentoDetalheDesconto &>(d);
            // The dialog has to know that it works for a real settlement.
            EXPECT_EQ(p.situacao_lote, "R");
            EXPECT_EQ(adiciona(p, {900}), "");
            // erro gives back the text of an error raised by the click, so an empty text means
            // that the confirmation went through.
            recusa = erro([&] { p.B_Ok->Click(); });
            if (d.isVisible())
                d.done(mrCancel);
        });
        e.SpeedButton3->Click();
        // The editor's own list shows the new link at once, without being opened again.
        EXPECT_EQ(e.Q_AdiantamentosNotaEntrada->RecordCount(), 1);
    });
    EXPECT_EQ(recusa, "");
    // The link is by settlement: the place of the note number shows '-', as a real settlement has
    // no note.
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(id_acerto || ':' || NVL(CAST(sequencial_nota_entrada AS varchar), '-') ||"
                          " ':' || sequencial_titulo_pagar || ':' || valor, ' ') FROM orvik_pec.adiantamento_nota_entrada")
                  .toString(),
              "60:-:900:200.00");
    const QVariantMap a = acerto(60);
    EXPECT_DOUBLE_EQ(a.value("VALOR_ADIANTAMENTO").toDouble(), 200);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), a.value("VALOR_BRUTO").toDouble() - 200);
    // The lines keep their share of the new net value.
    const double liquido = a.value("VALOR_LIQUIDO").toDouble();
    // With the gross at 1,000.00 the net is 800.00, and the lines read "240.00 560.00".
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(CAST(valor AS varchar), ' ' ORDER BY id_acerto_forma_pagamento) FROM "
                          "orvik_pec.acerto_forma_pagamento")
                  .toString(),
              QString::number(liquido * 0.3, 'f', 2) + " " + QString::number(liquido * 0.7, 'f', 2));
    // Once confirmed, the dialog leaves no rows of its choice behind in the temporary table.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.temp_adiantamento_nota_entrada").toInt(), 0);
}

TEST_F(AcertoRealTest, AClosedRealSettlementShowsRedAndIsReleased)
{
    exec(kAcerto60);
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 60");
    abreReais();
    Query &q = *reais->Q_OutroAcerto;
    // Calls the grid's draw handler directly on a cell of settlement 60 and returns the text
    // colour it chose. It finds the row anew on each call, since the release in between may move
    // the list.
    auto cor = [&] {
        EXPECT_TRUE(q.Locate("ID_ACERTO", 60));
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        cell.Column = reais->DBGrid_Acerto->Column(0);
        reais->DBGrid_AcertoDrawColumnCell(reais->DBGrid_Acerto, cell);
        return cell.TextColor;
    };
    SavePicture(reais, "acertos-reais");
    EXPECT_EQ(cor(), QColor(Qt::red));
    // The release button is on only while the current settlement is closed, as the check after the
    // release shows.
    EXPECT_TRUE(reais->SpeedButton3->isEnabled());
    // Its editor opens locked.
    editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        for (SpeedButton *b : {e.SpeedButton4, e.SpeedButton6, e.SpeedButton1, e.SpeedButton5, e.SpeedButton2,
                               e.SpeedButton12, e.SpeedButton9, e.B_Grava})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    });
    // A closed one still prints its documents.
    EXPECT_TRUE(reais->SpeedButton8->isEnabled());
    MessageScript m;
    // Yes to the question; the notice that follows is recorded by the same script.
    m.responder = [](const ShownMessage &) -> std::optional<int> { return IDYES; };
    reais->SpeedButton3->Click();
    EXPECT_EQ(m.texts(), (QStringList{"Deseja liberar o Acerto selecionado? ", "Acerto Liberado! "}));
    EXPECT_EQ(SelectValue("SELECT encerrado FROM orvik_pec.acerto WHERE id_acerto = 60").toInt(), 0);
    // An invalid colour is what a default QColor holds, so the handler has left the cell alone and
    // the row is no longer red.
    EXPECT_FALSE(cor().isValid());
    EXPECT_FALSE(reais->SpeedButton3->isEnabled());
}

// The limit is on the sum of the lines: raising the first from 30 to 40 beside the other's 70
// makes 110.
TEST_F(AcertoRealTest, ALineAboveAHundredPercentIsNotSaved)
{
    exec(kAcerto60);
    exec("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,"
         "  sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento) VALUES"
         "  (1, 60, 30, 2, CURRENT_DATE + 30, 30, 300, 2, 'R'), (2, 60, 1, 2, CURRENT_DATE, 70, 700, 1, 'R')");
    abreReais();
    QStringList textos;
    editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
        ASSERT_TRUE(e.Q_FormaPagamento->Locate("ID_ACERTO_FORMA_PAGAMENTO", 1));
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &l = dynamic_cast<TF_DetalheAcertoFormaPagamentoSituacao &>(d);
            MessageScript m;
            m.answerDefaults();
            // The enter and exit handlers are called by hand around the change, in the order the
            // focus would trigger them for a user typing in the field.
            l.DBEdit_PERCENTAGEMEnter(l.DBEdit_PERCENTAGEM);
            e.Q_FormaPagamento->FieldByName("PERCENTAGEM").SetAsFloat(40);
            l.DBEdit_PERCENTAGEMExit(l.DBEdit_PERCENTAGEM);
            // erro takes the exception of the refused save, so the hook goes on to copy the texts
            // and close the dialog.
            erro([&] { l.B_Grava->Click(); });
            textos = m.texts();
            if (d.isVisible())
                d.done(mrCancel);
        });
        e.SpeedButton5->Click();
    });
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Porcentagem não deve ultrapassar a 100% !"))) << textos.join(" | ").toStdString();
    // The percentage was changed only in the dataset; the stored line keeps its 30.
    EXPECT_EQ(SelectValue("SELECT percentagem FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto_forma_pagamento = 1")
                  .toDouble(),
              30);
}

TEST_F(AcertoRealTest, EachOccurrenceSavesTheSettlementAndNoneTakesTheNetBelowZero)
{
    exec(kAcerto60);
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Desconto', 'D'), (2, 'Bonus', 'C');"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, data, codigo_ocorrencia, observacao, valor)"
         "  VALUES (100, 60, CURRENT_DATE, 2, 'credito', 100)");
    abreReais();
    // The net of 1,000.00 and the stored credit of 100.00 leave 1,100.00 for debits: 1,050.00
    // fits, while 1,200.00 would end at -100.00. gravadas counts the credit too, so 1 means that
    // the new occurrence was refused.
    const struct {
        const char *caso;
        int codigo;
        double valor;
        QString mensagem;
        int gravadas;
    } casos[] = {
        {"a debit within the net value and the credit", 1, 1050, "", 2},
        {"a debit beyond them", 1, 1200,
         QString::fromUtf8("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser "
                           "menor que zero!"),
         1},
        {"an unknown code", 9, 10, QString::fromUtf8("Código da Ocorrência não cadastrado!"), 1},
    };
    for (const auto &c : casos) {
        // Removes what the case before has saved but keeps the credit, so each case starts from
        // the same 1,100.00.
        exec("DELETE FROM orvik_pec.ocorrencia_acerto WHERE id_ocorrencia_acerto <> 100");
        QStringList textos;
        editor(60, [&](TF_ItemFaturamentoDetalheSituacao &e) {
            e.PageControl1->setCurrentWidget(e.TS_Ocorrencias);
            // Starts the new occurrence; the fields below can be set only after it.
            e.SpeedButton7->Click();
            Query &o = *e.Q_OcorrenciaAcerto;
            o.FieldByName("DATA").SetValue(QDate::currentDate());
            o.FieldByName("CODIGO_OCORRENCIA").SetAsInteger(c.codigo);
            o.FieldByName("OBSERVACAO").SetAsString("teste");
            o.FieldByName("VALOR").SetAsFloat(c.valor);
            MessageScript m;
            erro([&] { o.Post(); });
            textos = m.texts();
            // A refused Post leaves the dataset in its insert state. Cancelling drops the row, so
            // closing the editor doesn't run into it again.
            if (o.State() != DataSetState::Browse)
                o.Cancel();
        });
        EXPECT_EQ(textos, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.ocorrencia_acerto WHERE id_acerto = 60").toInt(), c.gravadas)
            << c.caso;
    }
}

TEST_F(AcertoRealTest, RealSettlementPrintsOnePromissoryNotePagePerRealLine)
{
    exec(kAcerto60);
    exec("UPDATE orvik_fis.empresa SET cidade = 'Nova Crixás' WHERE codigo_empresa = 1;"
         "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor,"
         "  situacao_pagamento) VALUES (1, 60, DATE '2027-01-05', 1234.56, 'R'), (2, 60, DATE '2027-02-01', 500, 'R'),"
         "  (3, 60, DATE '2027-03-31', 265.44, 'R'), (4, 60, DATE '2027-03-31', 99, 'C')");
    abreReais();
    ASSERT_TRUE(reais->Q_OutroAcerto->Locate("ID_ACERTO", 60));
    ASSERT_TRUE(reais->SpeedButton8->isEnabled());
    std::vector<QStringList> paginas;
    bool escolhaFixa = false, semEmitente = false;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_RFaturamentoEntradaSituacao &>(d);
        // For a real settlement the promissory note is chosen beforehand and the choice is locked.
        escolhaFixa = f.rbNotaPromissoria->isChecked() && !f.rbNotaPromissoria->isEnabled() &&
                      !f.rbNotaPromissoriaRural->isEnabled() && !f.rbRecibo->isEnabled();
        semEmitente = !f.GB_Emitente->isVisibleTo(&f);
        ModalScript preview;
        preview.then([&](QDialog &p) {
            auto &v = dynamic_cast<TF_Preview &>(p);
            // The texts are copied while the preview is open, as its pages are read through the
            // viewer.
            for (int i = 0; i < v.ppViewer1->Pages()->PageCount(); ++i)
                paginas.push_back(v.ppViewer1->Pages()->PageTexts(i));
            p.done(mrCancel);
        });
        // "&Imprime" asks for the printer first: cancelled, nothing shows.
        MessageScript impressora;
        impressora.answerPrint(false);
        f.B_Imprime->Click();
        // The preview hook is still unused here, so it is B_Visualiza that triggers it.
        EXPECT_TRUE(preview.shown().empty());
        f.B_Visualiza->Click();
        d.done(mrCancel);
    });
    reais->SpeedButton8->Click();
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_TRUE(escolhaFixa);
    EXPECT_TRUE(semEmitente);
    ASSERT_EQ(paginas.size(), 3u);
    for (const QStringList &p : paginas)
        for (const char *t : {"1ª Via", "2ª Via", "Cópia", "Pecuarista Dez", "123.456.789-09", "Não Negociável"})
            EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(paginas[0].contains("Cinco"));
    EXPECT_TRUE(paginas[0].contains(" dia(s) do mes de "));
    EXPECT_TRUE(paginas[0].contains("JANEIRO   de 2027"));
    EXPECT_TRUE(paginas[0].contains("(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"));
    EXPECT_TRUE(paginas[2].contains("Trinta e Um"));
    // The city is only the start of a longer text, so the page is joined and searched as one
    // string.
    EXPECT_TRUE(paginas[0].join('|').contains(QString::fromUtf8("Nova Crixás, ")));
}
