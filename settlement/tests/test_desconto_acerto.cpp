// The settlement parameters dialog on an individual's settlement: which of
// the rancher's advances may be chosen, the cap of a chosen value, Ok's
// checks and save, closing; the advances tab's legal-entity links; and the
// closing check that counts the supplier's paid advances.
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/db/Errors.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/NumEdit.h"
#include "settlement/AcertoFundos.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include <QItemSelectionModel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using settlement::testing::ItemFaturamentoDetalheTest;
using settlement::testing::NotasAcertoTest;
using settlement::testing::adiciona;
using settlement::testing::erro;

namespace {

// The order's advances: 900 a paid purchase advance (500, account 7), 901 an
// unpaid one (200), 902 an ICMS advance not yet due (100), 903 an overdue one
// (80); 950 a paid supplier advance of 400 of the rancher, of which a
// reimbursement receivable of 100 had 30 received.
const char *const kAdiantamentos =
    "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (7, 'Adiantamentos');"
    "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa,"
    "  origem, codigo_fornecedor, data_emissao) VALUES"
    "  (900, 1, CURRENT_DATE, 500, CURRENT_DATE, 'M', 700, CURRENT_DATE - 2),"
    "  (901, 1, CURRENT_DATE, 200, NULL, 'M', 700, CURRENT_DATE - 2),"
    "  (902, 1, CURRENT_DATE + 5, 100, NULL, 'M', 700, CURRENT_DATE - 2),"
    "  (903, 1, CURRENT_DATE - 5, 80, NULL, 'M', 700, CURRENT_DATE - 2),"
    "  (950, 1, CURRENT_DATE, 400, CURRENT_DATE, 'A', 700, CURRENT_DATE - 2);"
    "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor,"
    "  sequencial_titulo_pagar, codigo_empenho) VALUES (1, 1, 'COMPRA', 500, 900, 7), (2, 1, 'COMPRA', 200, 901, 7),"
    "  (3, 1, 'ICMS COMPRA', 100, 902, NULL), (4, 1, 'ICMS COMPRA', 80, 903, NULL);"
    "INSERT INTO orvik_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor,"
    "  sequencial_titulo_pagar, valor) VALUES (1, 1, 700, 950, 400);"
    "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, valor_recebido,"
    "  data_vencimento) VALUES (960, 1, 100, 30, CURRENT_DATE);"
    "INSERT INTO orvik_fin.adiantamento_resarcimento (sequencial_titulo_receber, id_adiantamento_fornecedor)"
    "  VALUES (960, 1)";

// The order pays 60 % in 30 days and 40 % in cash.
const char *const kDuasParcelas =
    "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DP', 'D');"
    "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES"
    "  (30, '30 dias', 30, 'PR'), (1, 'A vista', 0, 'VI');"
    "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
    "  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, porcentagem, data) VALUES"
    "  (1, 1, 30, 1, 'PR', 60, CURRENT_DATE), (2, 1, 1, 1, 'VI', 40, CURRENT_DATE)";

// A statement on the library's connection, which the chosen advances belong to.
void naBiblioteca(const QString &sql)
{
    Query q;
    q.SQL.SetText(sql);
    q.ExecSQL();
}

// The connection's chosen advances as "id:value" in id order, such as "900:500.00 906:300.00".
// STRING_AGG over no rows is NULL, which reads back as an empty string, so "" means nothing is
// chosen.
QString escolhidos()
{
    return SelectValue("SELECT STRING_AGG(id_adiantamento_compra_gado || ':' || valor, ' '"
                       " ORDER BY id_adiantamento_compra_gado) FROM orvik_pec.temp_adiantamento_nota_entrada")
        .toString();
}

// Starts each test with settlement 41 saved and its incoming note known, the header standing on
// that settlement, and the advances in place but none chosen.
class DescontoAcertoTest : public ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        ItemFaturamentoDetalheTest::SetUp();
        abre();
        novo([](TF_ItemFaturamentoDetalhe &) {});
        // Inserted after the settlement has been made, so saving it finds no advances yet and they
        // first matter in the dialogs the tests open.
        exec(kAdiantamentos);
        nota = SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41").toInt();
        ASSERT_GT(nota, 0);
        // The header query is read again to see the new settlement and put on row 41 before the
        // dialog is opened from it.
        cabecalho->AtivaQueryAcerto();
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    }
    // The dialog through the header's "&Parâmetros"; `acao` runs in it, the
    // messages it shows are returned.
    QStringList parametros(const std::function<void(TF_FaturamentoDetalheDesconto &)> &acao)
    {
        QStringList textos;
        ModalScript modal;
        // The hook has to be set before the click, because the click runs the modal dialog and
        // returns only once it is closed. The cast to a reference throws if a different dialog
        // turns up.
        modal.then([&](QDialog &d) {
            auto &p = dynamic_cast<TF_FaturamentoDetalheDesconto &>(d);
            MessageScript m;
            m.answerDefaults();
            acao(p);
            // The messages are copied before the dialog is cancelled, so what closing may show is
            // not part of the result.
            textos = m.texts();
            // An Ok that went through has closed the dialog already; cancelling is for the actions
            // that leave it open, and it counts as leaving without confirming.
            if (d.isVisible())
                d.done(mrCancel);
        });
        cabecalho->Parametros2->Click();
        // A hook still pending would mean that no dialog opened and the action did not run.
        EXPECT_EQ(modal.pendingHooks(), 0);
        return textos;
    }
    // The stored amounts of the settlement as one row, so a test can compare the whole of it
    // before and after a refused Ok.
    QVariantMap acerto41()
    {
        return SelectRow("SELECT valor_bruto, valor_liquido, valor_adiantamento, adiantamento_compra, aliquota_funrural"
                         " FROM orvik_pec.acerto WHERE id_acerto = 41");
    }
    // The incoming note of settlement 41, to which chosen advances are linked on saving.
    int nota = 0;
};

} // namespace

// A purchase advance must have been paid, while an ICMS advance may still be unpaid as long as it
// is not overdue: 902 is due in five days and goes in, 903 was due five days ago and does not.
// Each case opens the dialog afresh, so no choice carries over.
TEST_F(DescontoAcertoTest, EachAdvanceIsAddedByTheStateOfItsPayable)
{
    const struct {
        int chave;
        QString mensagem, escolhido;
    } casos[] = {
        {901, QString::fromUtf8("O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo "
                                "no acerto!"),
         ""},
        {902, "", "902:100.00"},
        {903, QString::fromUtf8("O adiantamento está vencido! Efetue a liquidação do título 903 para poder inclui-lo no "
                                "acerto!"),
         ""},
        // The supplier advance's cap: 400 less 30 received back less 70 still open.
        {950, "", "950:300.00"},
        {900, "", "900:500.00"},
    };
    for (const auto &c : casos) {
        QString lidos, maximo;
        QStringList erros;
        const QStringList textos = parametros([&](TF_FaturamentoDetalheDesconto &p) {
            SavePicture(&p, "parametros-acerto");
            // A refusal can reach the test as the returned error text or as a shown message; both
            // are gathered so that the case need not say which.
            const QString e = adiciona(p, {c.chave});
            if (!e.isEmpty())
                erros << e;
            // Read while the dialog is open, since closing it without an Ok removes the chosen
            // rows.
            lidos = escolhidos();
            maximo = SelectValue("SELECT STRING_AGG(CAST(valor_maximo AS varchar), ' ') FROM "
                                 "orvik_pec.temp_adiantamento_nota_entrada")
                         .toString();
        });
        EXPECT_EQ(textos + erros, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.chave;
        EXPECT_EQ(lidos, c.escolhido) << c.chave;
        if (!c.escolhido.isEmpty()) {
            // A new choice starts at its cap, so the part after the colon serves for both:
            // "950:300.00" expects a maximum of 300.00.
            EXPECT_EQ(maximo, c.escolhido.section(':', 1)) << c.chave;
        }
        // Closed without a confirmed Ok: the connection's chosen rows go.
        EXPECT_EQ(escolhidos(), "") << c.chave;
    }
}

// Covers two limits on a choice: a payable already linked to the note in part cannot be added
// again, and the value of a chosen row can be lowered but not raised above its cap.
TEST_F(DescontoAcertoTest, AnAdvancePartlyOnTheNoteStopsTheSelectionAndAValueAboveItsCapIsRefused)
{
    // 100 of payable 900 is on the note already.
    exec(QString("INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
                 "  sequencial_titulo_pagar, codigo_empenho, valor) VALUES (1, %1, 900, 7, 100)")
             .arg(nota));
    QStringList parcial, acima;
    QString depoisParcial, depoisAcima, depoisAceito;
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        {
            // A message script of its own keeps the messages of this step apart from those of the
            // edits further down.
            MessageScript m;
            // In list order: the one on the note stops the next.
            adiciona(p, {900, 902});
            parcial = m.texts();
            // 902 would be accepted alone; nothing chosen at this point shows that the refusal of
            // 900 ended the whole selection.
            depoisParcial = escolhidos();
        }
        adiciona(p, {950});
        Query &t = *p.Q_TempAdiantamento;
        ASSERT_TRUE(t.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 950));
        {
            MessageScript m;
            // 350 is above the 300 left of the supplier advance (400 less 30 less 70). The refusal
            // shows its message and then aborts the post.
            t.Edit();
            t.FieldByName("VALOR").SetAsFloat(350);
            EXPECT_THROW(t.Post(), AbortException);
            acima = m.texts();
            // The refused post leaves the row in edit state; cancelling restores the stored 300,
            // so the next edit starts from a clean row.
            t.Cancel();
            depoisAcima = escolhidos();
        }
        t.Edit();
        t.FieldByName("VALOR").SetAsFloat(250);
        t.Post();
        depoisAceito = escolhidos();
        // The total box of the dialog follows the accepted post at once, without waiting for Ok.
        EXPECT_DOUBLE_EQ(p.edtAdiantamentoCompra->Value(), 250);
    });
    EXPECT_EQ(parcial, QStringList{QString::fromUtf8("Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua "
                                                     "e efetue um único lançamento com o valor total.")});
    EXPECT_EQ(depoisParcial, "");
    EXPECT_EQ(acima, QStringList{QString::fromUtf8("Operação não permitida! O Valor informado 350,00 é maior que o valor "
                                                   "máximo 300,00 (Valor - Ressarcimento em Aberto).")});
    EXPECT_EQ(depoisAcima, "950:300.00");
    EXPECT_EQ(depoisAceito, "950:250.00");
}

// Runs the same settlement through three Ok clicks: nothing chosen, too much chosen, and a valid
// choice. The first two must leave the stored row equal to the one read at the start.
TEST_F(DescontoAcertoTest, OkChecksTheAdvancesAgainstTheGrossAndSavesTheSettlementWithItsLinks)
{
    const QVariantMap antes = acerto41();
    // Nothing chosen and no expense: nothing changes, the dialog stays.
    bool ficou = false;
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        p.B_Ok->Click();
        // ParametrosConfirmados is a static flag, read here before the helper cancels the dialog.
        // It is 1 after an Ok with nothing chosen although the dialog stays open, and 0 after the
        // refused advance below, so the flag alone does not tell whether anything was saved.
        ficou = p.isVisible() && TF_FaturamentoDetalheDesconto::ParametrosConfirmados == 1;
    });
    EXPECT_TRUE(ficou);
    EXPECT_EQ(acerto41(), antes);

    // An advance above the gross is refused and nothing is written.
    exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa)"
         "  VALUES (905, 1, CURRENT_DATE, 5000, CURRENT_DATE);"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor,"
         "  sequencial_titulo_pagar) VALUES (5, 1, 'COMPRA', 5000, 905)");
    QString recusa, restantes;
    ficou = false;
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        adiciona(p, {905});
        MessageScript m;
        // This refusal comes as an exception out of the click, not as a message; its text is
        // caught for the checks after the dialog.
        recusa = erro([&] { p.B_Ok->Click(); });
        restantes = escolhidos();
        ficou = p.isVisible() && TF_FaturamentoDetalheDesconto::ParametrosConfirmados == 0;
    });
    // The text is checked from both ends, which leaves the gross amount in the middle open.
    EXPECT_TRUE(recusa.startsWith(QString::fromUtf8("Operação não permitida! O Valor do Adiantamento (5.000,00) é maior "
                                                    "que o Valor Bruto do Acerto (")))
        << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(QString::fromUtf8(")! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada")))
        << recusa.toStdString();
    // The chosen row outlives the refusal inside the open dialog, so its value can still be
    // lowered as the message asks.
    EXPECT_EQ(restantes, "905:5000.00");
    EXPECT_TRUE(ficou);
    EXPECT_EQ(acerto41(), antes);

    // A valid choice: the settlement is saved, its save links the advance to
    // the note and binds the payable.
    // A Funrural-free order (priced on its producer-note heads) takes rate 0.
    exec("UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 1 WHERE id_ordem_compra_gado = 1;"
         "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,"
         "  id_especie_gado, quantidade) VALUES (1, 1, 1, 10)");
    bool fechou = false;
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        // The 905 of the dialog before went when that one closed unconfirmed, so 900 is the single
        // choice here.
        adiciona(p, {900});
        p.B_Ok->Click();
        fechou = !p.isVisible();
    });
    EXPECT_TRUE(fechou);
    const QVariantMap depois = acerto41();
    EXPECT_DOUBLE_EQ(depois.value("VALOR_ADIANTAMENTO").toDouble(), 500);
    EXPECT_DOUBLE_EQ(depois.value("ADIANTAMENTO_COMPRA").toDouble(), 500);
    EXPECT_DOUBLE_EQ(depois.value("ALIQUOTA_FUNRURAL").toDouble(), 0);
    // With a Funrural rate of 0 the advance is the whole gap between gross and net.
    EXPECT_DOUBLE_EQ(depois.value("VALOR_LIQUIDO").toDouble(), depois.value("VALOR_BRUTO").toDouble() - 500);
    EXPECT_EQ(SelectValue(QString("SELECT STRING_AGG(sequencial_titulo_pagar || ':' || valor, ' ') FROM "
                                  "orvik_pec.adiantamento_nota_entrada WHERE sequencial_nota_entrada = %1")
                              .arg(nota))
                  .toString(),
              "900:500.00");
    // The payable carries the note's number too, beside the link row; both have to be written by
    // the save.
    EXPECT_EQ(SelectValue("SELECT sequencial_nota_entrada FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 900")
                  .toInt(),
              nota);
    // A confirmed Ok clears the connection's choices as well, so the next dialog starts empty.
    EXPECT_EQ(escolhidos(), "");
}

// Payables 900 of order 1 and 906 of order 2 go onto one note, 500 + 300 = 800. The second Ok
// finds them linked rather than chosen and must arrive at the same 800, neither 0 nor 1600.
TEST_F(DescontoAcertoTest, AdvancesOfTheGroupsOtherOrdersAreLinkedAndConfirmingAgainDeductsThemOnce)
{
    // Order 2 of the same owner has a paid purchase advance of 300 (payable
    // 906); the order pays in two terms, 60 % and 40 %.
    exec("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_compra,"
         "  id_entidade_proprietario, id_propriedade_rural) VALUES (2, 1, 'RE', CURRENT_DATE - 9, 10, 100);"
         "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa,"
         "  origem, codigo_fornecedor, data_emissao) VALUES (906, 1, CURRENT_DATE, 300, CURRENT_DATE, 'M', 700,"
         "  CURRENT_DATE - 2);"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor,"
         "  sequencial_titulo_pagar, codigo_empenho) VALUES (6, 2, 'COMPRA', 300, 906, 7)");
    exec(kDuasParcelas);
    auto links = [&] {
        return SelectValue(QString("SELECT STRING_AGG(sequencial_titulo_pagar || ':' || valor, ' ' ORDER BY"
                                   " sequencial_titulo_pagar) FROM orvik_pec.adiantamento_nota_entrada"
                                   " WHERE sequencial_nota_entrada = %1")
                               .arg(nota))
            .toString();
    };
    // The advance is also spread over the payment lines; their shares are summed because it is the
    // total that must match the settlement.
    auto partesDasLinhas = [] {
        return SelectValue("SELECT SUM(valor_adiantamento) FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41")
            .toDouble();
    };
    QStringList oferecidos;
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        EXPECT_EQ(adiciona(p, {900, 906}), "");
        p.B_Ok->Click();
    });
    EXPECT_EQ(links(), "900:500.00 906:300.00");
    EXPECT_EQ(SelectValue("SELECT sequencial_nota_entrada FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 906")
                  .toInt(),
              nota);
    const QVariantMap uma = acerto41();
    EXPECT_DOUBLE_EQ(uma.value("VALOR_ADIANTAMENTO").toDouble(), 800);
    EXPECT_DOUBLE_EQ(uma.value("VALOR_LIQUIDO").toDouble(), uma.value("VALOR_BRUTO").toDouble() - 800);
    EXPECT_DOUBLE_EQ(partesDasLinhas(), 800);

    // Confirmed again with nothing new: the same advance, the lines' shares
    // as before, and the advances used are no longer offered.
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        // The offered list is read before Ok, while the dialog is open and its query at hand.
        Query &q = *p.Q_Adiantamento;
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << q.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").AsString();
        p.B_Ok->Click();
    });
    const QVariantMap duas = acerto41();
    EXPECT_DOUBLE_EQ(duas.value("VALOR_ADIANTAMENTO").toDouble(), 800);
    // The net is compared with the one of the first save, so a second deduction would show here
    // even if the stored advance stayed right.
    EXPECT_DOUBLE_EQ(duas.value("VALOR_LIQUIDO").toDouble(), uma.value("VALOR_LIQUIDO").toDouble());
    EXPECT_DOUBLE_EQ(partesDasLinhas(), 800);
    EXPECT_EQ(links(), "900:500.00 906:300.00");
    EXPECT_FALSE(oferecidos.contains("900")) << oferecidos.join(' ').toStdString();
    EXPECT_FALSE(oferecidos.contains("906")) << oferecidos.join(' ').toStdString();
}

// The net with both funds withheld is 3256.67 - 500 - 63.51 = 2693.16. Its 60 % is 1615.896 and
// its 40 % is 1077.264, stored as 1615.90 and 1077.26, which add up to the net again.
TEST_F(DescontoAcertoTest, TheStateFundsAreWithheldFromTheNetAndThePaymentLines)
{
    // FUNDEPEC 0.3 % and FUNDEINFRA 1.65 % of the gross 3,256.67: 9.77 and
    // 53.74; the order pays 60 % and 40 %.
    exec("UPDATE orvik_pec.parametros SET descontar_fundepec = 1, aliquota_fundepec = 0.3, descontar_fundeinfra = 1,"
         "  aliquota_fundeinfra = 1.65 WHERE codigo_empresa = 1");
    exec(kDuasParcelas);
    // One row with the gross, the net, the sum of both funds and the payment lines, the larger
    // share first, so two states can be compared as a whole.
    auto valores = [] {
        return SelectRow("SELECT a.valor_bruto, a.valor_liquido, a.valor_fundepec + a.valor_fundeinfra AS fundos,"
                         "  (SELECT STRING_AGG(ROUND(f.valor, 2) || '', ' ' ORDER BY f.percentagem DESC)"
                         "     FROM orvik_pec.acerto_forma_pagamento f WHERE f.id_acerto = a.id_acerto) AS linhas"
                         "  FROM orvik_pec.acerto a WHERE a.id_acerto = 41");
    };
    // As the editor does: each fund by the server, then the row read again.
    auto fundos = [&](bool calcula) {
        for (settlement::Fundo f : {settlement::Fundo::Fundepec, settlement::Fundo::Fundeinfra})
            calcula ? settlement::CalculaFundo(f, 41, 1) : settlement::DesfazFundo(f, 41, 1);
        // The funds are written on the server, so the header's open query holds old values until
        // it is read again; reading again also loses the position, hence the Locate.
        cabecalho->AtivaQueryAcerto();
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    };
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        adiciona(p, {900});
        p.B_Ok->Click();
    });
    fundos(true);
    const QVariantMap retidos = valores();
    EXPECT_DOUBLE_EQ(retidos.value("FUNDOS").toDouble(), 63.51);
    EXPECT_DOUBLE_EQ(retidos.value("VALOR_LIQUIDO").toDouble(), 3256.67 - 500 - 63.51);
    EXPECT_EQ(retidos.value("LINHAS").toString(), "1615.90 1077.26");

    // Saved again with the funds stored: they stay withheld.
    parametros([&](TF_FaturamentoDetalheDesconto &p) { p.B_Ok->Click(); });
    // This Ok chooses nothing new, yet it rebuilds the settlement: net and lines must still be
    // short of the 63.51 instead of going back to 2756.67.
    EXPECT_EQ(valores(), retidos);
    // The editor's "Total Líquido" takes every fund off.
    fundos(true);
    Query &a = *cabecalho->Q_Acerto;
    // The advance of 500 is not part of this gap, which holds Funrural and the funds. The funds
    // have been calculated a second time by now and must still count as 63.51, not 127.02.
    EXPECT_NEAR(a.FieldByName("CUSTO_TOTAL").AsFloat() - a.FieldByName("CUSTO_LIQUIDO").AsFloat(),
                a.FieldByName("VALOR_FUNRURAL").AsFloat() + 63.51, 0.001);

    // Undone, the net and the lines get them back.
    fundos(false);
    const QVariantMap desfeitos = valores();
    // Undoing gives back the funds but keeps the advance: 3256.67 - 500 = 2756.67, of which 60 %
    // is 1654.00 and 40 % is 1102.67.
    EXPECT_DOUBLE_EQ(desfeitos.value("VALOR_LIQUIDO").toDouble(), 3256.67 - 500);
    EXPECT_EQ(desfeitos.value("LINHAS").toString(), "1654.00 1102.67");
}

// Half of 2756.67 is 1378.335; rounding both halves up gives 1378.34 twice, or 2756.68, one cent
// over the net. Half of 2702.93 is 1351.465 and has the same problem, so the lines need their
// cents settled after the save and after the fund is calculated or undone.
TEST_F(DescontoAcertoTest, ThePaymentLinesPayTheNetToTheCent)
{
    // Halves of a net whose half has a third decimal: 2,756.67 after the
    // advance of 500, 2,702.93 after FUNDEINFRA 1.65 % (53.74).
    exec("UPDATE orvik_pec.parametros SET descontar_fundeinfra = 1, aliquota_fundeinfra = 1.65 WHERE codigo_empresa = 1;"
         "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DP', 'D');"
         "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES"
         "  (30, '30 dias', 30, 'PR'), (1, 'A vista', 0, 'VI');"
         "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
         "  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, porcentagem, data) VALUES"
         "  (1, 1, 30, 1, 'PR', 50, CURRENT_DATE), (2, 1, 1, 1, 'VI', 50, CURRENT_DATE)");
    // Compares the stored net and the sum of the lines with one expected amount, and counts the
    // lines so that a single line carrying the whole net does not pass.
    auto confere = [](const char *passo, double liquido) {
        const QVariantMap r = SelectRow("SELECT a.valor_liquido, (SELECT SUM(f.valor) FROM orvik_pec.acerto_forma_pagamento f"
                                        "  WHERE f.id_acerto = a.id_acerto) AS linhas,"
                                        " (SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento f"
                                        "  WHERE f.id_acerto = a.id_acerto) AS quantas"
                                        " FROM orvik_pec.acerto a WHERE a.id_acerto = 41");
        EXPECT_DOUBLE_EQ(r.value("VALOR_LIQUIDO").toDouble(), liquido) << passo;
        EXPECT_DOUBLE_EQ(r.value("LINHAS").toDouble(), liquido) << passo;
        EXPECT_EQ(r.value("QUANTAS").toInt(), 2) << passo;
    };
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        adiciona(p, {900});
        p.B_Ok->Click();
    });
    confere("lines made by the save", 2756.67);
    settlement::CalculaFundo(settlement::Fundo::Fundeinfra, 41, 1);
    confere("the fund withheld", 2702.93);
    settlement::DesfazFundo(settlement::Fundo::Fundeinfra, 41, 1);
    confere("the fund undone", 2756.67);
}

// "Cancela Nota" of the incoming note list: with a reprint note the
// settlement's payment lines and advance links go to the new note and the
// settlement keeps the cancelled one among its cancelled notes; when the
// reprint note is cancelled in turn without another, its advance is free and
// offered again for the order.
TEST_F(DescontoAcertoTest, ACancelledNotesLinesAndAdvancesFollowTheReprintOrAreFreed)
{
    // Two terms give two payment lines, so moving just one of them to the new note would be
    // noticed.
    exec(kDuasParcelas);
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        adiciona(p, {900});
        p.B_Ok->Click();
    });
    // Gathers in one row what has to move together. The argument picks the note whose links are
    // listed; the other columns do not depend on it. The lines' notes are listed DISTINCT, so two
    // different numbers would give a text that does not convert to one note. A payable bound to no
    // note reads "-".
    auto estado = [](int notaDoAcerto) {
        const QString n = QString::number(notaDoAcerto);
        return SelectRow("SELECT (SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41) AS acerto,"
                         " (SELECT STRING_AGG(DISTINCT CAST(sequencial_nota_entrada AS text), ' ')"
                         "    FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41) AS linhas,"
                         " (SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41) AS quantas,"
                         " (SELECT STRING_AGG(sequencial_titulo_pagar || ':' || valor, ' ')"
                         "    FROM orvik_pec.adiantamento_nota_entrada WHERE sequencial_nota_entrada = " + n + ") AS ligados,"
                         " (SELECT COUNT(*) FROM orvik_pec.adiantamento_nota_entrada) AS ligacoes,"
                         " (SELECT COALESCE(CAST(sequencial_nota_entrada AS text), '-') FROM orvik_fin.titulo_pagar"
                         "   WHERE sequencial_titulo_pagar = 900) AS titulo,"
                         " (SELECT STRING_AGG(CAST(sequencial_nota_entrada AS text), ' ')"
                         "    FROM orvik_pec.acerto_nota_cancelada WHERE id_acerto = 41) AS canceladas");
    };
    // Opens the dialog just to look through the offered advances and leaves it without Ok. The
    // result is the offered value with two decimals, or "" when 900 is not in the list.
    auto oferecido900 = [&] {
        QString valor;
        parametros([&](TF_FaturamentoDetalheDesconto &p) {
            Query &q = *p.Q_Adiantamento;
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").AsInteger() == 900)
                    valor = QString::number(q.FieldByName("VALOR").AsFloat(), 'f', 2);
        });
        return valor;
    };
    QVariantMap e = estado(nota);
    // Asserted so that the checks after the cancellation start from a note that really had lines
    // and a link.
    ASSERT_EQ(e.value("LINHAS").toInt(), nota);
    ASSERT_EQ(e.value("LIGADOS").toString(), "900:500.00");

    // The second argument asks for a reprint note: 1 makes one here, and 0 cancels without one
    // further down.
    exec(QString("CALL pkg_acerto.cancelar_nota(%1, 1)").arg(nota));
    const int reimpressa = SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41").toInt();
    ASSERT_NE(reimpressa, nota);
    e = estado(reimpressa);
    EXPECT_EQ(e.value("LINHAS").toInt(), reimpressa);
    EXPECT_EQ(e.value("QUANTAS").toInt(), 2);
    EXPECT_EQ(e.value("LIGADOS").toString(), "900:500.00");
    // The count covers the whole link table: one row means the link was moved, while a copy left
    // on the cancelled note would make it two.
    EXPECT_EQ(e.value("LIGACOES").toInt(), 1);
    EXPECT_EQ(e.value("TITULO").toInt(), reimpressa);
    EXPECT_EQ(e.value("CANCELADAS").toInt(), nota);
    // Linked to the reprint, the advance is still in use and so must not be offered.
    EXPECT_EQ(oferecido900(), "");

    exec(QString("CALL pkg_acerto.cancelar_nota(%1, 0)").arg(reimpressa));
    e = estado(reimpressa);
    // Without another reprint the settlement and its lines keep pointing at the cancelled note;
    // just the advance is let go.
    EXPECT_EQ(e.value("ACERTO").toInt(), reimpressa);
    EXPECT_EQ(e.value("LINHAS").toInt(), reimpressa);
    EXPECT_EQ(e.value("LIGACOES").toInt(), 0);
    EXPECT_EQ(e.value("TITULO").toString(), "-");
    // Freeing the advance clears the note on its payable but must not delete the payable.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 900").toInt(), 1);
    EXPECT_EQ(oferecido900(), "500.00");
}

// A released settlement saved again gets new payment lines: the titles the
// first close made of the old lines go with them, so the second close leaves
// the note one title per line; a title already paid in part refuses the new
// lines, naming it, and the save leaves lines and titles as they were.
TEST_F(DescontoAcertoTest, NewLinesOfAReleasedSettlementReplaceTheTitlesOfTheOldOnes)
{
    exec(kDuasParcelas);
    // Releasing a closed settlement asks for a login; this employee is active and has the right to
    // release.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, situacao, liberar_acerto)"
         "  VALUES (1, 'Liberador', 'liberador', 'A', 1)");
    // The note's titles (its advance 900 aside) and the settlement's lines,
    // each as "value due-date".
    const QString daNota = " FROM orvik_fin.titulo_pagar WHERE sequencial_nota_entrada = " + QString::number(nota) +
                           " AND sequencial_titulo_pagar <> 900";
    // Advance 900 is also a payable of the note, which is why it is kept out of the titles. The
    // text has the same form and order as that of the lines below, so the two can be compared
    // directly.
    const auto titulos = [&] {
        return SelectValue("SELECT STRING_AGG(valor || ' ' || CAST(data_vencimento AS date), ', '"
                           " ORDER BY data_vencimento, valor)" + daNota).toString();
    };
    const auto linhas = [&] {
        return SelectValue("SELECT STRING_AGG(valor || ' ' || data, ', ' ORDER BY data, valor)"
                           " FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41").toString();
    };
    // Closes the settlement and returns the messages shown; an empty list means that it closed
    // without a question.
    const auto encerra = [&] {
        MessageScript m;
        m.answerDefaults();
        cabecalho->B_Encerrar->Click();
        return m.texts();
    };
    // The same button releases a settlement that is closed already. The login dialog is not worked
    // through: the hook sets its result fields and ends it with Ok, and the messages that follow
    // are answered with Yes.
    const auto libera = [&] {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &login = static_cast<TF_LoginOrdemCompra &>(d);
            login.conectou = true;
            login.current_user = QStringLiteral("liberador");
            d.done(mrOk);
        });
        MessageScript m;
        m.responder = [](const ShownMessage &) -> std::optional<int> { return mrYes; };
        cabecalho->B_Encerrar->Click();
        return m.texts();
    };
    const auto encerrado = [] {
        return SelectValue("SELECT encerrado FROM orvik_pec.acerto WHERE id_acerto = 41").toInt();
    };
    const QStringList liberado{QString::fromUtf8("Deseja liberar o Acerto selecionado? "),
                               QString::fromUtf8("Acerto Liberado! ")};
    const QStringList semAdiantamento{
        QString::fromUtf8("Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?")};
    parametros([&](TF_FaturamentoDetalheDesconto &p) {
        adiciona(p, {900});
        p.B_Ok->Click();
    });
    EXPECT_EQ(encerra(), QStringList{});
    ASSERT_EQ(encerrado(), 1);
    // The first close makes one title per payment line, with the same value and date.
    ASSERT_EQ(titulos(), linhas());

    // Released, the order's terms changed, the parameters confirmed again.
    EXPECT_EQ(libera(), liberado);
    ASSERT_EQ(encerrado(), 0);
    // Turns 60 and 40 into 70 and 30 (60 × 2 - 50, 40 × 2 - 50). The sum stays at 100 while both
    // lines change, so titles left from the first close would differ from the new lines.
    exec("UPDATE orvik_pec.forma_pagamento_ordem_compra SET porcentagem = porcentagem * 2 - 50");
    // Advance 900 is linked already and none is newly chosen, hence the question; its default
    // answer goes on with the save.
    EXPECT_EQ(parametros([](TF_FaturamentoDetalheDesconto &p) { p.B_Ok->Click(); }), semAdiantamento);
    // The old titles go when the lines are replaced, not at the next close, so between the two the
    // note has none but its advance.
    EXPECT_EQ(titulos(), "");
    EXPECT_EQ(encerra(), QStringList{});
    ASSERT_EQ(encerrado(), 1);
    EXPECT_EQ(titulos(), linhas());
    // Two titles after the second close; four would mean that the old ones had been kept beside
    // the new.
    EXPECT_EQ(SelectValue("SELECT COUNT(*)" + daNota).toInt(), 2);

    // A title paid in part is not replaced by new lines.
    const QVariantMap pago = SelectRow("SELECT t.sequencial_titulo_pagar, t.numero_titulo FROM orvik_fin.titulo_pagar t"
                                       " WHERE t.sequencial_nota_entrada = " + QString::number(nota) +
                                       " AND t.sequencial_titulo_pagar <> 900 ORDER BY t.data_vencimento LIMIT 1");
    // 100 is paid on the title with the earliest due date. Releasing still works after that; it is
    // the replacement of the lines that has to be refused.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" +
         pago.value("SEQUENCIAL_TITULO_PAGAR").toString() + ", CURRENT_DATE, 100)");
    EXPECT_EQ(libera(), liberado);
    ASSERT_EQ(encerrado(), 0);
    const QString antes = titulos(), linhasAntes = linhas();
    // Swaps 70 and 30, so a save that got through in spite of the paid title would show in the
    // lines.
    exec("UPDATE orvik_pec.forma_pagamento_ordem_compra SET porcentagem = 100 - porcentagem");
    QString recusa;
    parametros([&](TF_FaturamentoDetalheDesconto &p) { recusa = erro([&] { p.B_Ok->Click(); }); });
    EXPECT_TRUE(recusa.contains(QString::fromUtf8("O Título %1 (%2) já foi baixado.")
                                    .arg(pago.value("SEQUENCIAL_TITULO_PAGAR").toString(),
                                         pago.value("NUMERO_TITULO").toString())))
        << recusa.toStdString();
    // Lines and titles are checked after the refusal, since a save stopped halfway could have
    // removed either of them.
    EXPECT_EQ(linhas(), linhasAntes);
    EXPECT_EQ(titulos(), antes);
    // The refused save leaves a settlement that can be closed again, its titles still matching its
    // lines.
    EXPECT_EQ(encerra(), QStringList{});
    EXPECT_EQ(titulos(), linhas());
}

// The _dados table holds the choices of several connections, told apart by sessao, while
// escolhidos reads through the name that shows just the current one. A row under session -1 stands
// for another user's dialog and must outlive this one closing.
TEST_F(DescontoAcertoTest, ClosingUnconfirmedClearsOnlyThisConnectionsChoices)
{
    exec("INSERT INTO orvik_pec.temp_adiantamento_nota_entrada_dados (sessao, id_ordem_compra_gado,"
         "  id_adiantamento_compra_gado, valor, tipo) VALUES (-1, 1, 900, 10, 'COMPRA')");
    parametros([&](TF_FaturamentoDetalheDesconto &p) { adiciona(p, {902}); });
    EXPECT_EQ(escolhidos(), "");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.temp_adiantamento_nota_entrada_dados WHERE sessao = -1").toInt(),
              1);
}

// The supplier advance of 400 counts as pending once it is paid and something of it is still open.
// Unpaid it does not count, nor when 400 of 400 has been received back.
TEST_F(DescontoAcertoTest, ClosingCountsTheSuppliersPaidAdvancesAsPending)
{
    // Only the supplier advance is left: the order's are deducted elsewhere.
    exec("DELETE FROM orvik_pec.adiantamento_compra_gado");
    const QString pergunta = QString::fromUtf8("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no "
                                               "acerto. Deseja continuar?");
    const struct {
        const char *caso, *preparo;
        bool pergunta;
    } casos[] = {
        {"paid and open", "UPDATE orvik_fin.titulo_pagar SET data_baixa = CURRENT_DATE WHERE sequencial_titulo_pagar = 950",
         true},
        {"not paid yet", "UPDATE orvik_fin.titulo_pagar SET data_baixa = NULL WHERE sequencial_titulo_pagar = 950", false},
        {"received back whole",
         "UPDATE orvik_fin.titulo_pagar SET data_baixa = CURRENT_DATE WHERE sequencial_titulo_pagar = 950;"
         "UPDATE orvik_fin.titulo_receber SET valor = 400, valor_recebido = 400 WHERE sequencial_titulo_receber = 960",
         false},
    };
    for (const auto &c : casos) {
        // The statements change rows shared by the cases, so each one sets the payment date it
        // needs instead of relying on the case before.
        exec(c.preparo);
        QStringList textos;
        bool segue = true;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
            {
                MessageScript m;
                // Answers No to the pending question and leaves other messages to the defaults, so
                // a false result below can be put down to that question.
                m.responder = [&](const ShownMessage &s) -> std::optional<int> {
                    return s.text == pergunta ? std::optional<int>(IDNO) : std::nullopt;
                };
                m.answerDefaults();
                // The check is called directly on the open editor; it returns false when the
                // question is answered No and true when there is nothing to ask.
                segue = e.VerificaAdiantamentosPendentes();
                textos = m.texts();
            }
            // Nothing pending any more, so the editor closes.
            exec("UPDATE orvik_fin.titulo_pagar SET data_baixa = NULL WHERE sequencial_titulo_pagar = 950");
            // A second script takes the messages of the closing itself, after the texts of the
            // check have been copied.
            MessageScript m;
            m.answerDefaults();
            d.done(mrCancel);
        });
        MessageScript mensagens;
        mensagens.answerDefaults();
        // The click opens the editor and returns after the hook has closed it, so the results are
        // complete for the checks below.
        cabecalho->SpeedButton5->Click();
        EXPECT_EQ(textos.contains(pergunta), c.pergunta) << c.caso << ": " << textos.join(" | ").toStdString();
        EXPECT_EQ(segue, !c.pergunta) << c.caso;
    }
}

// ---- The advances tab of a legal entity's settlement -----------------------------

TEST_F(NotasAcertoTest, ChosenAdvancesBecomeLinksOfTheNoteAllOrNone)
{
    exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo, valor)"
         "  VALUES (1, 1, 'COMPRA', 10), (2, 1, 'COMPRA', 20), (3, 1, 'COMPRA', 3)");
    nota(60, "J", 1000);
    const int entrada =
        SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto_nota_fiscal WHERE id_acerto_nota_fiscal = 60")
            .toInt();
    ASSERT_GT(entrada, 0);
    // An older link of the note, and a fault in the third new one.
    exec(QString("INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
                 "  id_adiantamento_compra_gado, valor) VALUES (1, %1, 9, 5);"
                 "CREATE FUNCTION orvik_pec.falha_terceiro() RETURNS trigger LANGUAGE plpgsql AS $$"
                 " BEGIN IF NEW.valor = 3 THEN RAISE EXCEPTION 'falha no terceiro'; END IF; RETURN NEW; END $$;"
                 "CREATE TRIGGER falha_terceiro BEFORE INSERT ON orvik_pec.adiantamento_nota_entrada"
                 "  FOR EACH ROW EXECUTE FUNCTION orvik_pec.falha_terceiro()")
             .arg(entrada));
    // The choices go in through the library's connection because the editor reads those of its own
    // session. The values are 10, 20 and 3, and 3 is the one the trigger refuses.
    auto escolhe = [] {
        for (int id : {1, 2, 3})
            naBiblioteca(QString("INSERT INTO orvik_pec.temp_adiantamento_nota_entrada_dados (id_ordem_compra_gado,"
                                 " id_adiantamento_compra_gado, valor, tipo, titulo_pagar) VALUES (1, %1, %2, 'COMPRA', 0)")
                             .arg(id)
                             .arg(id == 1 ? 10 : id == 2 ? 20 : 3));
    };
    auto links = [&] {
        return SelectValue(QString("SELECT STRING_AGG(id_adiantamento_compra_gado || ':' || valor, ' ' ORDER BY "
                                   "id_adiantamento_compra_gado) FROM orvik_pec.adiantamento_nota_entrada "
                                   "WHERE sequencial_nota_entrada = %1")
                               .arg(entrada))
            .toString();
    };
    // The advances go elsewhere before each editor closes, so closing asks nothing.
    auto pagos = [&] { exec("UPDATE orvik_pec.adiantamento_compra_gado SET valor = 0"); };
    // Gives the advances back the values that were set to 0 before the first editor closed, so the
    // second run starts from the same amounts.
    auto devolve = [&] {
        exec("UPDATE orvik_pec.adiantamento_compra_gado SET valor = CASE id_adiantamento_compra_gado WHEN 1 THEN 10 "
             "WHEN 2 THEN 20 ELSE 3 END");
    };
    QStringList erros;
    editor(
        [&](TF_ItemFaturamentoDetalhe &e) {
            ASSERT_TRUE(e.Q_AcertoNotaFiscal->Locate("ID_ACERTO_NOTA_FISCAL", 60));
            e.PageControl1->setCurrentWidget(e.TS_Adiantamentos);
            escolhe();
            ModalScript dialogo;
            // Confirmed without changing values: the chosen rows stay for the links.
            dialogo.then([&](QDialog &d) {
                // Stands in for a confirmed Ok: the editor goes by this static flag, and closing
                // the dialog this way spares the checks of its own button.
                TF_FaturamentoDetalheDesconto::ParametrosConfirmados = 1;
                d.done(mrOk);
            });
            MessageScript m;
            m.answerDefaults();
            // The failure may come out of the click as an exception or be shown as a message, so
            // both end up in the same list.
            try {
                e.SpeedButton3->Click();
            } catch (const std::exception &ex) {
                erros << QString::fromUtf8(ex.what());
            }
            erros << m.texts();
            pagos();
        });
    EXPECT_TRUE(erros.join(" | ").contains(QString::fromUtf8("Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): ")))
        << erros.join(" | ").toStdString();
    // Link 9 was there before and stays; 1:10.00 or 2:20.00 beside it would mean that part of the
    // failed attempt had been kept.
    EXPECT_EQ(links(), "9:5.00");
    // The choices are cleared after a failure too, so they have to be made again before the second
    // attempt.
    EXPECT_EQ(escolhidos(), "");

    // Without the fault all three are written, the older link kept.
    exec("DROP TRIGGER falha_terceiro ON orvik_pec.adiantamento_nota_entrada");
    devolve();
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        ASSERT_TRUE(e.Q_AcertoNotaFiscal->Locate("ID_ACERTO_NOTA_FISCAL", 60));
        escolhe();
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            TF_FaturamentoDetalheDesconto::ParametrosConfirmados = 1;
            d.done(mrOk);
        });
        MessageScript m;
        m.answerDefaults();
        e.SpeedButton3->Click();
        pagos();
    });
    // The new links are added to the older one of the note, not written in its place.
    EXPECT_EQ(links(), "1:10.00 2:20.00 3:3.00 9:5.00");
    EXPECT_EQ(escolhidos(), "");
}
