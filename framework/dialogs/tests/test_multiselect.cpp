// The multi-select lookup: ticks in the cache across searches, the active /
// inactive filter, the list it returns and how every way out resets it.
#include "DialogsTestSupport.h"

#include "framework/dialogs/U_PesquisaGlobal5Report.h"
#include "framework/ui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Each test sets parametrosPesquisa, queues a script for the dialog and then calls Open(), which
// returns after the script has closed the window. The scripts therefore copy what they see into
// outer variables, and most checks follow Open(). One form serves the whole test, so a second
// Open() also shows what the first one left behind.
class MultiSelectTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // form would be built on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        f.reset(CreateForm<TF_PesquisaGlobal5Report>());
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. Left to the unique_ptr, it would be
        // destroyed with the test object, after TearDown has run.
        f.reset();
        DialogsTest::TearDown();
    }
    // The where argument is pasted between the table name and ORDER BY, so it must be empty or a
    // complete WHERE clause. SEL supplies the tick column, 0 meaning unticked, and ativo feeds the
    // active filter.
    void several(const QString &where = {})
    {
        f->parametrosPesquisa.Sql =
            "SELECT 0 SEL, codigo, descricao \"Descrição\", ativo FROM public.animal " + where + " ORDER BY codigo";
        // The number 1 yields codigo although SEL stands first in the statement, as the lists of
        // codes expected below show.
        f->parametrosPesquisa.ResultField = 1;
        f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    }
    // Makes the shown dialog the active window, so clicks reach its grid.
    void activate(QDialog &d)
    {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        settle();
    }
    // The row counts from 0 in the grid, while the query's records count from 1, so clickTick(1)
    // hits record 2. Column 0 holds the tick.
    void clickTick(int row)
    {
        TcxGridSite *site = f->cxGrid1DBTableView1->Site();
        // visualRect gives viewport coordinates, which is why the click is sent to the viewport
        // and not to the grid widget itself.
        const QPoint p = site->visualRect(site->model()->index(row, 0)).center();
        QTest::mouseClick(site->viewport(), Qt::LeftButton, {}, p);
        settle();
    }
    // Reads just the rows the query lists at the moment. A ticked row that a search has left out
    // is missing here, though the dialog still remembers it.
    QStringList ticked()
    {
        QStringList out;
        for (int r = 1; r <= f->Query->RecordCount(); ++r)
            if (f->Query->ValueAt(r, f->Query->Fields(0)).toString() == "1")
                out << f->Query->ValueAt(r, f->Query->FieldByName("codigo")).toString();
        return out;
    }
    QStringList shownColumns()
    {
        QStringList out;
        TcxGridTableView *v = f->cxGrid1DBTableView1;
        for (int i = 0; i < v->ColumnCount(); ++i)
            if (!v->Site()->isColumnHidden(i))
                out << v->Column(i)->FieldName();
        return out;
    }
    std::unique_ptr<TF_PesquisaGlobal5Report> f;
};

// The active rows are 1, 2 and 4, so grid row 1 is animal 2. After the search for "boi" the list
// is 1 and 4, and the same grid row 1 is now animal 4. With the search cleared both ticks show
// again, and OK returns 2 and 4.
TEST_F(MultiSelectTest, TicksSurviveSearchesAndTheListFollowsThem)
{
    several();
    ModalScript modal;
    QStringList atShow, columns, afterSearch, ticksAfterSearch, ticksBack;
    // Both start as the opposite of what is expected, so the test fails if the script never runs.
    bool filterShown = false, ticksShown = false;
    modal.then([&](QDialog &d) {
        activate(d);
        atShow = columnValues(*f->Query, "codigo");
        filterShown = f->pnlAtivo->isVisible();
        ticksShown = f->pnlMultiplasSelecao->isVisible();
        columns = shownColumns();
        clickTick(1);   // Vaca
        f->Word_Search->setText("boi");
        f->B_Localiza->Click();
        afterSearch = columnValues(*f->Query, "codigo");
        clickTick(1);   // Boi D'Agua
        ticksAfterSearch = ticked();
        f->Word_Search->clear();
        f->Localizar1->Click();
        ticksBack = ticked();
        f->B_OK->Click();
    });
    const std::optional<QStringList> r = f->Open();
    // Opens on the active rows, without the active flag as a column.
    EXPECT_EQ(atShow, (QStringList{"1", "2", "4"}));
    EXPECT_TRUE(filterShown);
    EXPECT_TRUE(ticksShown);
    EXPECT_EQ(columns, (QStringList{"sel", "codigo", "Descrição"}));
    EXPECT_EQ(afterSearch, (QStringList{"1", "4"}));
    // Animal 2 is ticked too, but the search hides it, so it is absent until the list is widened
    // again.
    EXPECT_EQ(ticksAfterSearch, QStringList{"4"});
    EXPECT_EQ(ticksBack, (QStringList{"2", "4"}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (QStringList{"2", "4"}));
}

TEST_F(MultiSelectTest, TicksOfAnEarlierSearchJoinTheListAfterTheListedOnes)
{
    several();
    ModalScript modal;
    modal.then([&](QDialog &) {
        f->b_SelecionarTodos->Click();        // 1, 2, 4
        f->b_InverterSelecao->Click();        // none
        // With no tick left, the last record, animal 4, becomes current and the double click is
        // the sole source of the result.
        f->Query->Last();
        f->cxGrid1DBTableView1DblClick(f->cxGrid1DBTableView1);   // ticks 4 and leaves with OK
    });
    EXPECT_EQ(f->Open(), std::optional<QStringList>(QStringList{"4"}));

    // Closing the dialog resets the parameters, so they must be filled in again before the second
    // Open().
    several();
    modal.then([&](QDialog &) {
        // Record 2 is made current so that the check below can tell whether ticking everything
        // moved the cursor.
        f->Query->SetRecNo(2);
        f->b_SelecionarTodos->Click();
        EXPECT_EQ(ticked(), (QStringList{"1", "2", "4"}));
        EXPECT_EQ(f->Query->RecNo(), 2);   // back on the row that was current
        f->b_DesmarcarTodos->Click();
        EXPECT_TRUE(ticked().isEmpty());
        f->b_InverterSelecao->Click();
        EXPECT_EQ(ticked(), (QStringList{"1", "2", "4"}));
        f->Word_Search->setText("vaca");
        f->B_Localiza->Click();               // the single match leaves with OK
    });
    // The search leaves animal 2 as the listed row, so it comes first. The ticks on 1 and 4, no
    // longer listed, follow it, which gives 2, 1, 4 and not the order of the codes.
    EXPECT_EQ(f->Open(), std::optional<QStringList>(QStringList({"2", "1", "4"})));
}

// The dialog opens with chkAtivos ticked and chkInativos clear, so the first click leaves neither.
// That is refused with a message and the list stays at 1, 2, 4. The clicks after it move to the
// inactive rows and then to both kinds.
TEST_F(MultiSelectTest, ActiveFilterBoxesAndRowColours)
{
    several();
    ModalScript modal;
    MessageScript messages;
    QStringList inactive, both, afterRefusal;
    QColor selected, background, activeRow, inactiveRow;
    modal.then([&](QDialog &) {
        f->chkAtivos->click();              // neither box ticked
        afterRefusal = columnValues(*f->Query, "codigo");
        f->chkInativos->click();            // only inactive
        inactive = columnValues(*f->Query, "codigo");
        CellDraw cell;
        cell.DataSet = f->Query;
        // Record 1 is a different animal under each filter: 3, inactive, while only inactive rows
        // are listed, and 1, active, once both boxes are ticked.
        cell.RecNo = 1;
        f->cxGrid1DBTableView1CustomDrawCell(cell);
        inactiveRow = cell.TextColor;
        f->chkAtivos->click();              // both
        both = columnValues(*f->Query, "codigo");
        CellDraw first;
        first.DataSet = f->Query;
        first.RecNo = 1;
        f->cxGrid1DBTableView1CustomDrawCell(first);
        activeRow = first.TextColor;
        // The same active cell is drawn again as selected, where white on the dark background
        // takes the place of black.
        first.Selected = true;
        f->cxGrid1DBTableView1CustomDrawCell(first);
        selected = first.TextColor;
        background = first.Background;
        f->B_Cancela->Click();
    });
    // Cancelling gives an empty optional, which a caller can tell apart from a list without
    // entries.
    EXPECT_FALSE(f->Open().has_value());
    EXPECT_EQ(messages.texts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
    EXPECT_EQ(afterRefusal, (QStringList{"1", "2", "4"}));
    EXPECT_EQ(inactive, (QStringList{"3", "5"}));
    EXPECT_EQ(both, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(inactiveRow, QColor(Qt::red));
    EXPECT_EQ(activeRow, QColor(Qt::black));
    EXPECT_EQ(selected, QColor(Qt::white));
    EXPECT_EQ(background, QColor(10, 36, 106));
}

// When the statement finds a single row there is nothing to choose. The dialog closes by itself
// with that row's code, though SEL is still 0, and the script never presses OK.
TEST_F(MultiSelectTest, OneCandidateIsReturnedWithoutATick)
{
    several("WHERE codigo = 2");
    ModalScript modal;
    bool closedAtShow = false;
    modal.then([&](QDialog &) {
        // Pending events are processed first, so that the window has had its chance to close
        // before its visibility is read.
        settle();
        closedAtShow = !f->isVisible();
    });
    EXPECT_EQ(f->Open(), std::optional<QStringList>(QStringList{"2"}));
    EXPECT_TRUE(closedAtShow);
}

TEST_F(MultiSelectTest, SingleSelectionReturnsTheCurrentRowWithoutTicksOrFilter)
{
    f->parametrosPesquisa.Sql = "SELECT codigo, descricao FROM public.animal ORDER BY codigo";
    // Here 2 means descricao, the second of the two columns, so field numbers count from 1. The
    // result is a text and not a code.
    f->parametrosPesquisa.ResultField = 2;
    f->parametrosPesquisa.DefaultField = 2;
    ModalScript modal;
    QStringList columns;
    QString searchColumn;
    // These start as true because false is expected, so a script that never ran would be noticed.
    bool filterShown = true, ticksShown = true;
    modal.then([&](QDialog &) {
        columns = shownColumns();
        searchColumn = f->ComboBox1->currentText();
        filterShown = f->pnlAtivo->isVisible();
        ticksShown = f->pnlMultiplasSelecao->isVisible();
        // Record 3 is animal 3, an inactive one. Under the active filter the third row would have
        // been animal 4, so the result also shows that nothing was filtered.
        f->Query->SetRecNo(3);
        f->cxGrid1DBTableView1DblClick(f->cxGrid1DBTableView1);
    });
    EXPECT_EQ(f->Open(), std::optional<QStringList>(QStringList{"Novilho"}));
    EXPECT_EQ(columns, (QStringList{"codigo", "descricao"}));
    EXPECT_EQ(searchColumn, "descricao");
    EXPECT_FALSE(filterShown);
    EXPECT_FALSE(ticksShown);
}

TEST_F(MultiSelectTest, CancelAndErrorsGiveNoListAndResetTheParameters)
{
    // Lists the values the parameters must return to after Open(), whatever way it ended: no
    // statement, result field 1, search field 2, operator 3, no name for the active field and
    // multiple selection off.
    auto isReset = [&] {
        const TParametrosPesquisa &p = f->parametrosPesquisa;
        return p.Sql.isEmpty() && p.ResultField.toInt() == 1 && p.DefaultField.toInt() == 2
            && p.DefaultOperator.toInt() == 3 && p.nomeCampoAtivo.isEmpty() && !p.utilizaMultiplasSelecao;
    };
    several();
    // several() leaves the operator alone, so it is moved off its default of 3 here; otherwise its
    // reset could not be seen.
    f->parametrosPesquisa.DefaultOperator = 4;
    ModalScript modal;
    modal.thenClose(mrCancel);
    EXPECT_FALSE(f->Open().has_value());
    EXPECT_TRUE(isReset());
    EXPECT_FALSE(f->Query->Active());

    MessageScript messages;
    // The column does not exist, so the statement fails in the database. The error message must
    // name it, and Open() again gives no list.
    f->parametrosPesquisa.Sql = "SELECT nada FROM public.animal";
    EXPECT_FALSE(f->Open().has_value());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(messages.shown()[0].text.contains("nada"));
    EXPECT_TRUE(isReset());
    // The count is still the one from the cancelled run: the failing statement never brought the
    // window up.
    EXPECT_EQ(modal.shown().size(), 1u);
}

} // namespace
