// The incoming invoicing window as a user drives it: which orders it lists and
// in which colour, the search and its refusals, the totals, the supervisor
// shortcuts behind a second login and the carcass view.
#include "FaturamentoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/U_EntryGrid5.h"
#include "settlement/U_ConsultaCarcacas.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_FaturamentoPesquisa.h"

#include <QDate>
#include <QLineEdit>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Each test seeds its own orders and then calls abre(); the window is not opened in SetUp because
// it loads its list on opening.
class FaturamentoEntradaTest : public settlement::testing::FaturamentoFixture {
protected:
    void TearDown() override
    {
        // The window goes before the base tears down; the check covers a test that ended before
        // opening it.
        if (janela)
            janela->Free();
        FaturamentoFixture::TearDown();
    }

    // Seed before calling this. Rows changed afterwards show up after a new search, which is why
    // some tests call Pesquisa() or press the search button again.
    void abre()
    {
        janela = CreateForm<TF_FaturamentoEntrada>();
        ativa(janela);
        settle();
    }

    // Returns the orders in the sequence of the list, so the comparisons check the sorting too.
    // The cursor ends after the last row; Locate again before using the current order.
    QList<int> ordens()
    {
        QList<int> out;
        Query &q = *janela->MainTable;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QString::fromUtf8("Número Ordem Compra")).AsInteger();
        return out;
    }

    // The font colour the grid gives the row of an order.
    QColor cor(int ordem)
    {
        Query &q = *janela->MainTable;
        EXPECT_TRUE(q.Locate(QString::fromUtf8("Número Ordem Compra"), ordem));
        // The cell is filled by hand and given to the draw handler, which writes the colour into
        // it. The first column is used, so the result is the colour of the row and not that of a
        // value column.
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        cell.Column = janela->DBGrid1->Column(0);
        janela->DBGrid1DrawColumnCell(janela->DBGrid1, cell);
        return cell.TextColor;
    }

    TF_FaturamentoEntrada *janela = nullptr;
};

// One order per case of the colour rule, plus order 6, which has no producer note and so must be
// missing until all orders are asked for.
TEST_F(FaturamentoEntradaTest, ListsOrdersWithProducerNotesColouredByTheirSettlements)
{
    ordem(1);                                   // no settlement
    ordem(2);
    acerto(21, 2, 0, false);                    // settlement without value nor lot
    ordem(3);
    acerto(31, 3, 1000, true, "F", true);       // printed for internal use
    acerto(32, 3, 500, true, "C");              // cancelled
    ordem(4);
    acerto(41, 4, 1000, true, "C");
    acerto(42, 4, 500, true, "C");
    ordem(5);
    acerto(51, 5, 1000, true, "F", true);
    acerto(52, 5, 500, true, "F");              // neither printed nor cancelled
    ordem(6, false);                            // no producer note yet
    abre();

    EXPECT_EQ(ordens(), QList<int>({1, 2, 3, 4, 5}));
    // Order 2 stays black because its settlement has neither value nor lot. Order 3 is green since
    // the one not cancelled is printed, 4 is brown since both are cancelled, and 5 is blue because
    // 52 is still neither, although 51 is printed.
    const struct {
        int ordem;
        QColor cor;
    } casos[] = {{1, Qt::black}, {2, Qt::black}, {3, QColor(0, 128, 0)}, {4, QColor(145, 61, 4)}, {5, Qt::blue}};
    for (const auto &c : casos)
        EXPECT_EQ(cor(c.ordem), c.cor) << "order " << c.ordem;
    EXPECT_EQ(janela->windowTitle(), "Faturamento de Entrada");
    EXPECT_TRUE(janela->B_Novo->isHidden());
    EXPECT_TRUE(janela->B_Exclui->isHidden());
    for (SpeedButton *b : {janela->SpeedButton1, janela->SpeedButton2, janela->SpeedButton3, janela->SpeedButton4})
        EXPECT_FALSE(b->isEnabled());
    SavePicture(janela, "faturamento_entrada");

    // Every order, also without producer notes, through the shortcuts window.
    TF_FaturamentoEntradaAtalhos &atalhos = *janela->F_FaturamentoEntradaAtalhos;
    // The shortcuts are enabled directly, without the login, which has its own test below.
    atalhos.Habilita(true, true, false, false);
    ativa(&atalhos);
    // The key goes to the shortcuts window but acts on the invoicing window: it ticks the box
    // there and reloads the list without a separate search.
    QTest::keyClick(&atalhos, Qt::Key_T, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(janela->CheckBox1->Checked());
    EXPECT_EQ(ordens(), QList<int>({1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(janela->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 6));
    // An order without a producer note can be listed but not altered. Moving to order 1 enables
    // the button again, so its state follows the current row.
    EXPECT_FALSE(janela->B_Altera->isEnabled());
    EXPECT_EQ(janela->Campo("SITUACAO_OC").toString(), "R");
    ASSERT_TRUE(janela->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
    EXPECT_TRUE(janela->B_Altera->isEnabled());
    EXPECT_EQ(janela->Campo("SITUACAO_OC").toString(), "C");
    atalhos.hide();
}

TEST_F(FaturamentoEntradaTest, ASelectedCellOfTheValueColumnsKeepsTheSelectionColour)
{
    ordem(1);
    abre();
    // The assertion after this stops the test if the grid did not get the focus, so the colours
    // below are checked on a focused grid.
    janela->DBGrid1->setFocus();
    settle();
    ASSERT_TRUE(janela->DBGrid1->hasFocus());
    // Looked up by field name, so a change in the order of the columns does not matter; a missing
    // column is caught by the null check after the loop.
    TColumn *compra = nullptr;
    for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
        if (janela->DBGrid1->Column(i)->FieldName() == QString::fromUtf8("Valor Total Compra"))
            compra = janela->DBGrid1->Column(i);
    ASSERT_NE(compra, nullptr);
    for (bool selecionada : {false, true}) {
        // A new cell for each round, so that the colours set for the unselected one cannot carry
        // over to the selected one.
        CellDraw cell;
        cell.DataSet = janela->MainTable;
        cell.RecNo = janela->MainTable->RecNo();
        cell.Column = compra;
        cell.Selected = selecionada;
        janela->DBGrid1DrawColumnCell(janela->DBGrid1, cell);
        // White text on the grid's own selection colour, never on the light yellow.
        EXPECT_EQ(cell.Background, selecionada ? QColor() : QColor(255, 255, 217)) << selecionada;
        // An unselected cell is black on light yellow. For a selected one the text turns white and
        // the background stays invalid, which means the handler did not set it.
        EXPECT_EQ(cell.TextColor, selecionada ? QColor(Qt::white) : QColor(Qt::black)) << selecionada;
    }
}

// Three settlements on one order: 11 ordinary with a lot, 12 of situation 'R' with a lot, 13
// without a lot. The amounts differ, so the total tells which ones were counted.
TEST_F(FaturamentoEntradaTest, SettlementValueCountsOrdinarySettlementsWithLotsUnlessAllAreShown)
{
    ordem(1);
    acerto(11, 1, 1000, true);
    acerto(12, 1, 300, true);
    exec("UPDATE orvik_pec.acerto SET situacao_acerto = 'R' WHERE id_acerto = 12;"
         "UPDATE orvik_pec.acerto SET valor_funrural = 23, valor_fundepec = 2 WHERE id_acerto = 11");
    acerto(13, 1, 700, false);                  // no lot: not counted
    abre();
    // A function and not a stored value, because the field has to be read again after the second
    // search.
    auto valor = [this] { return janela->Campo("Valor Total Acerto").toDouble(); };
    // 1000 + 23 + 2: the two deductions of settlement 11 are added back to its value. The 300 and
    // the 700 are left out.
    EXPECT_DOUBLE_EQ(valor(), 1025);
    janela->CheckBox1->SetChecked(true);
    janela->Pesquisa();
    // Showing all orders adds the 300 of settlement 12, 1025 + 300. The 700 of settlement 13 stays
    // out even now, since it has no lot.
    EXPECT_DOUBLE_EQ(valor(), 1325);
}

TEST_F(FaturamentoEntradaTest, ReversedDatesWarnAndLeaveListAndTotals)
{
    ordem(1);
    item(1, 1, 1, 10, 450, 300);
    // The item needs a price line for the order to enter the totals that are checked before and
    // after the refusal.
    preco(1, 1);
    abre();
    TF_FaturamentoPesquisa &p = *janela->F_FaturamentoPesquisa;
    EXPECT_EQ(janela->Q_TotalOrdemCompra->FieldByName("QUANTIDADE").AsInteger(), 1);
    p.cxDateEdit1->SetDate(QDate::currentDate().addDays(1));
    MessageScript mensagens;
    p.SpeedButton1->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Data Inicial não pode ser maior que a Data Final!"});
    EXPECT_EQ(ordens(), QList<int>({1}));
    // The refusal must come before anything is closed or reloaded: the totals query is still open
    // and keeps its count.
    EXPECT_TRUE(janela->Q_TotalOrdemCompra->Active());
    EXPECT_EQ(janela->Q_TotalOrdemCompra->FieldByName("QUANTIDADE").AsInteger(), 1);

    // Without the date filter the dates are ignored, whatever they hold.
    p.show();
    settle();
    clickButton(p.CheckBox7);
    // Unticking the filter also empties the date, so the reversed dates set above are gone.
    EXPECT_FALSE(p.cxDateEdit1->Date().isValid());
    // 400 days back is outside the dates of the filter, so finding the order shows that the dates
    // were really ignored.
    exec("UPDATE orvik_pec.ordem_compra_gado SET data_abate = CURRENT_DATE - 400");
    p.SpeedButton1->Click();
    EXPECT_EQ(ordens(), QList<int>({1}));
    clickButton(p.CheckBox7);
    p.SpeedButton1->Click();
    // The same order disappears once the filter is back, which shows that the box and not some
    // other condition let it through.
    EXPECT_TRUE(ordens().isEmpty());
    p.hide();
}

TEST_F(FaturamentoEntradaTest, SearchByAdviserRancherAndNumber)
{
    ordem(1);
    // Order 2 has no adviser, so a search by adviser separates the two orders.
    ordem(2, true, "id_entidade_acessor = NULL");
    abre();
    TF_FaturamentoPesquisa &p = *janela->F_FaturamentoPesquisa;
    p.show();
    settle();
    EXPECT_TRUE(p.NumEdit1->isHidden());
    EXPECT_EQ(p.windowTitle(), "Pesquisa Ordens de Compra");

    MessageScript mensagens;
    digita(p.NumEdit4, "130");
    // The code is checked when the field is left, so the exit handler is called after typing. A
    // code that is no adviser is reset to 0 and cannot reach the search.
    p.NumEdit4Exit(p.NumEdit4);
    EXPECT_EQ(mensagens.texts(), QStringList{"O Código selecionado não é um assessor válido! "});
    EXPECT_EQ(p.NumEdit4->Value(), 0);

    digita(p.NumEdit4, "120");
    p.NumEdit4Exit(p.NumEdit4);
    p.SpeedButton1->Click();
    EXPECT_EQ(ordens(), QList<int>({1}));
    // 0 lifts the adviser filter. Left at 120 it would exclude order 2, which has no adviser, and
    // the search by number would find nothing.
    digita(p.NumEdit4, "0");
    p.NumEdit4Exit(p.NumEdit4);
    digita(p.NumEdit6, "2");
    p.SpeedButton1->Click();
    EXPECT_EQ(ordens(), QList<int>({2}));
    p.hide();
}

TEST_F(FaturamentoEntradaTest, TotalsCountEachItemOnceAndDividePerArroba)
{
    ordem(1);
    item(1, 1, 1, 10, 450, 300);
    item(2, 1, 2, 5, 300, 250);
    preco(1, 1);
    preco(2, 1);                                // a second price line counts nothing twice
    ordem(2);                                   // no complete price line: outside the totals
    item(3, 2, 1, 7, 450, 300);
    acerto(11, 1, 1000, true);
    abre();
    Query &t = *janela->Q_TotalOrdemCompra;
    // Counts orders, not items: order 1 has two items, and order 2 has no price line.
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("TOTAL BOI").AsInteger(), 10);
    EXPECT_EQ(t.FieldByName("TOTAL VACA").AsInteger(), 5);
    // 450 / 15 × 300 × 10 + 300 / 15 × 250 × 5
    EXPECT_DOUBLE_EQ(t.FieldByName("TOTAL REAIS").AsFloat(), 115000);
    Query &g = *janela->Q_TotalGeral;
    // Not divided by 15, unlike the total above: 450 × 300 × 10 + 300 × 250 × 5 = 1350000 +
    // 375000.
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_TOTAL_COMPRA").AsFloat(), 1725000);
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_TOTAL_ACERTO").AsFloat(), 1000);
    EXPECT_EQ(janela->DBText5->text(), "1.000,00");

    // A company buying by the kilogram does not divide.
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K' WHERE codigo_empresa = 1");
    // The unit of purchase takes effect with the new search. The reference t stays valid because
    // the window reloads the same query object.
    janela->Pesquisa();
    EXPECT_DOUBLE_EQ(t.FieldByName("TOTAL REAIS").AsFloat(), 1725000);
}

TEST_F(FaturamentoEntradaTest, ShortcutKeyFromParametersAsksALoginFirst)
{
    ordem(1);
    abre();
    EXPECT_EQ(janela->Atalhos1->shortcut(), QKeySequence("Ctrl+Shift+F2"));
    TF_FaturamentoEntradaAtalhos &atalhos = *janela->F_FaturamentoEntradaAtalhos;
    // Presses the shortcut, logs in with the given password and returns how many dialogs appeared,
    // so one run serves the refused and the accepted login.
    auto tentativa = [&](const QString &senha) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &login = static_cast<TF_LoginFaturamento &>(d);
            login.Edit1->setText("comprador");
            login.Edit2->setText(senha);
            login.B_Ok->Click();
            // A refused password leaves the login open. It has to be closed here, or the key press
            // that opened it would not return.
            if (login.isVisible())
                d.done(mrCancel);
        });
        MessageScript mensagens;
        mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrOk); };
        // Activated again on each attempt, because a shortcut fires only in the active window and
        // the login has taken the focus in between.
        ativa(janela);
        janela->DBGrid1->setFocus();
        settle();
        QTest::keyClick(janela->DBGrid1, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        return modal.shown().size();
    };
    EXPECT_EQ(tentativa("errada"), 1);
    EXPECT_FALSE(atalhos.isVisible());
    EXPECT_EQ(tentativa("compra123"), 1);
    EXPECT_TRUE(atalhos.isVisible());
    EXPECT_EQ(atalhos.windowTitle(), "Atalhos para o Faturamento de Entrada");
    EXPECT_EQ(atalhos.B_VisualizaAliquota->text(), "Visualiza &Alíquota Senar");
    // The login decides which shortcuts are enabled: for this user two are and two are not.
    EXPECT_TRUE(atalhos.B_VisualizaTodos->isEnabled());
    EXPECT_TRUE(atalhos.B_InsereAcertoReal->isEnabled());
    EXPECT_FALSE(atalhos.B_Recalcular->isEnabled());
    EXPECT_FALSE(atalhos.B_VisualizaAliquota->isEnabled());
    atalhos.hide();

    // A company without a key text has no shortcut.
    janela->DBLookupComboBox1->SetKeyValue(2);
    // The handler is called as if the user had picked company 2 from the list; it reads the
    // shortcut of the newly chosen company.
    janela->DBLookupComboBox1CloseUp(janela->DBLookupComboBox1);
    EXPECT_TRUE(janela->Atalhos1->shortcut().isEmpty());
}

TEST_F(FaturamentoEntradaTest, CarcassViewOnlyForOrdersWithChangedCarcasses)
{
    ordem(1);
    ordem(2);
    // Only the lot of order 2 gets changed carcasses, so order 1 is the case where the view must
    // not be offered.
    exec("UPDATE orvik_pec.carcaca_pesagem SET modificado = 1, numero_carcaca1 = 7, numero_carcaca2 = 8, "
         "id_classificacao_pesagem = 1, id_tipificacao_gado = 1, id_qualidade_carcaca = 1 WHERE id_lote_abate = 2");
    QStringList listadas;
    // The hook collects the titles of the listed grids. It holds a reference to the local list, so
    // it has to be removed before the test ends.
    InstalaListagemGrade([&](QObject *, const QString &titulo) { listadas << titulo; });
    abre();
    ASSERT_TRUE(janela->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
    EXPECT_FALSE(janela->B_Print->isEnabled());
    ASSERT_TRUE(janela->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 2));
    EXPECT_TRUE(janela->B_Print->isEnabled());

    QStringList linhas, bandas;
    ModalScript modal;
    // The grid is read while the view is open, since its query and bands belong to that window.
    modal.then([&](QDialog &d) {
        auto &v = static_cast<TF_ConsultaCarcacas &>(d);
        Query &q = *v.Q_Carcacas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QString::fromUtf8("Número Carcaça1")).DisplayText() + "/" +
                          q.FieldByName("Total").DisplayText() + "/" + q.FieldByName("SIGLA").AsString();
        for (int b = 0; b < v.cxGrid1DBBandedTableView1->BandCount(); ++b)
            bandas << v.cxGrid1DBBandedTableView1->Band(b)->Caption();
        d.done(mrOk);
    });
    janela->B_Print->Click();
    EXPECT_EQ(listadas.size(), 1);
    // Carcass 7 appears as 0007 and the total with a decimal comma: DisplayText gives the value as
    // the user sees it, not as it is stored.
    EXPECT_EQ(linhas, QStringList{"0007/261,0/C"});
    EXPECT_EQ(bandas, QStringList({"", "Carcaça 1", "Carcaça 2", ""}));
    InstalaListagemGrade(nullptr);
}

} // namespace
