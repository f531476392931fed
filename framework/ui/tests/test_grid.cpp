// The data grid and the grid views over a real dataset, driven with clicks
// and keys.
#include "ControlsTestSupport.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/db/Errors.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>

using namespace orvik;
using namespace orvik::testing;

namespace {

// visualRect() answers in viewport coordinates, so the point is good for events sent to viewport()
// and not for the table itself. A row scrolled out of sight gives a point outside the viewport.
QPoint cellCenter(QTableView *t, int row, int col)
{
    return t->visualRect(t->model()->index(row, col)).center();
}

// The click goes to the viewport because that child widget, not the view around it, takes the
// mouse in a Qt item view. Passing Qt::ControlModifier in mods adds or removes a row in a
// multi-select grid.
void clickCell(QTableView *t, int row, int col, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, cellCenter(t, row, col));
    settle();
}

void clickTitle(QTableView *t, int col)
{
    QHeaderView *h = t->horizontalHeader();
    // The middle of the section keeps the press away from its edges, where a header starts a
    // resize. Six pixels above the lower border lands on the bottom line of the header, and
    // sectionViewportPosition() already allows for horizontal scrolling.
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() - 6);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    settle();
}

// Types into the current cell: the first key opens the editor, the rest go to it.
void typeInCell(QTableView *t, const QString &text)
{
    // For "20" the grid gets "2" and the editor that took the focus gets "0". The editor stays
    // open with the text uncommitted, so the caller must press Return or move the focus away. The
    // cell has to be editable, otherwise the focus does not move and the rest goes to whatever
    // holds it.
    QTest::keyClicks(t, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

QString cell(QTableView *t, int row, int col)
{
    // data() without a role is the display text, after formats, lookups and the error marker have
    // been applied, so a null reads as "". The row is the row of the view, which is not the
    // record's position once the view is sorted.
    return t->model()->index(row, col).data().toString();
}

// Pixels of a clearly red text colour inside a rectangle of the grab.
int redPixels(const QImage &img, const QRect &r)
{
    int n = 0;
    // QRect::bottom() and right() are the last pixels inside the rectangle, hence the <= in both
    // loops. The rectangle must be in the coordinates of the image: a grab of the viewport matches
    // visualRect(), a grab of the window needs a translation.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // QColor(220, 0, 0) passes, while a pixel half blended into white, about (237, 128,
            // 128), fails on green and blue. Just the solid parts of the letters count, so the
            // tests ask for more than a few pixels and not for an exact number.
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++n;
        }
    return n;
}

class GridTest : public ProductsTest {};

TEST_F(GridTest, ShowsTheRowsAndFollowsTheDataSet)
{
    // The comma and the dot of the pattern stand for the separators of the running locale: 1234.5
    // comes out below as "1.234,50".
    field("PRECO").DisplayFormat = "#,##0.00";
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&source);
    w.showActive();

    // Without columns of its own: every visible field, titled by its label.
    EXPECT_EQ(grid->ColumnCount(), products.FieldCount());
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), field("NOME").DisplayLabel);

    // The first column added by hand replaces the automatic ones, which is why the count below is
    // 3 and not FieldCount() plus 3.
    grid->AddColumn("NOME", "Nome", 120);
    grid->AddColumn("PRECO", "Preço");
    grid->AddColumn("DATA");
    ASSERT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(cell(grid, 0, 0), "Picanha");
    EXPECT_EQ(cell(grid, 0, 1), "1.234,50");
    // The third product has no price; a null stays blank and does not become "0,00".
    EXPECT_EQ(cell(grid, 2, 1), "");
    EXPECT_EQ(cell(grid, 0, 2), "05/03/2024");
    // The role also carries a vertical flag, so the right alignment is tested as a bit and not by
    // equality.
    EXPECT_TRUE(grid->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Preço");
    EXPECT_EQ(grid->columnWidth(0), 120);

    // The dataset moves the grid, and the grid moves the dataset.
    products.Last();
    // View rows count from 0 and RecNo() from 1, so the last of three records is row 2 here and
    // record 3 below.
    EXPECT_EQ(grid->currentIndex().row(), 2);
    clickCell(grid, 1, 0);
    EXPECT_EQ(products.RecNo(), 2);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(products.RecNo(), 3);
    grid->SetSelectedIndex(1);
    EXPECT_EQ(grid->SelectedColumn()->FieldName(), "PRECO");

    // A change of a field shows at once; a reopened dataset comes back whole.
    products.Edit();
    field("NOME").SetAsString("Costela");
    // Nothing has been posted: the grid reads the edit buffer of the current record. Cancel() then
    // drops the change, so the dataset closes with nothing pending.
    EXPECT_EQ(cell(grid, 2, 0), "Costela");
    products.Cancel();
    products.Close();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    products.Open();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(GridTest, KeepsTheCurrentRecordInSightOverManyRows)
{
    // Locals are destroyed in reverse order, so the window goes first, then the data source, then
    // the query. Declared after the window, the query would be gone while a grid could still refer
    // to it.
    Query many;
    many.SQL.SetText("select g as n, 'linha ' || g as texto from generate_series(1, 2000) g order by g");
    DataSource ds(nullptr, &many);
    many.Open();
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&ds);
    w.showActive();
    ASSERT_EQ(grid->model()->rowCount(), 2000);
    many.Last();
    // visualRect() of a row that is scrolled away lies outside the viewport, so the intersection
    // fails unless the grid followed the dataset. A partly visible row is enough.
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
    EXPECT_EQ(cell(grid, grid->currentIndex().row(), 1), "linha 2000");
    // From row 2000 back to 1000 the grid has to scroll upwards, the opposite way from the Last()
    // above.
    many.SetRecNo(1000);
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
    EXPECT_EQ(cell(grid, grid->currentIndex().row(), 0), "1000");
}

TEST_F(GridTest, TitleClickAndDoubleClickEvents)
{
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&source);
    grid->AddColumn("NOME");
    auto *preco = grid->AddColumn("PRECO");
    QList<TColumn *> clicked;
    grid->OnTitleClick = [&](TColumn &c) { clicked << &c; };
    int doubleClicks = 0;
    grid->OnDblClick = [&](QObject *) { ++doubleClicks; };
    // A read-only grid has no editable cells, so the double click below cannot open an editor.
    grid->setReadOnly(true);
    w.showActive();

    clickTitle(grid, 1);
    ASSERT_EQ(clicked.size(), 1);
    // Pointers are compared: the handler must receive the very column object that AddColumn()
    // returned, not a copy with the same field.
    EXPECT_EQ(clicked.first(), preco);
    EXPECT_EQ(products.RecNo(), 1);   // a title is not a row

    // QTest sends an ordinary press and release before the double click itself. The handler must
    // still count one, and the record has to follow the mouse to row 1, which is record 2.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(grid, 1, 0));
    settle();
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(products.RecNo(), 2);
}

TEST_F(GridTest, EditsCellsUnlessReadOnly)
{
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&source);
    grid->AddColumn("NOME");
    grid->AddColumn("PRECO");
    w.showActive();

    clickCell(grid, 1, 0);
    grid->setFocus();
    typeInCell(grid, "Cupim");
    QWidget *editor = QApplication::focusWidget();
    // Fatal on purpose: the Return below goes to this widget, and without an editor it would reach
    // some other control.
    ASSERT_TRUE(qobject_cast<QLineEdit *>(editor));
    // The first key already puts the dataset into Edit, before any text has been committed to the
    // field.
    EXPECT_EQ(products.State(), DataSetState::Edit);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(products.RecNo(), 2);
    EXPECT_EQ(field("NOME").AsString(), "Cupim");
    // Return wrote the text to the field and left the record in Edit on the same row, so the test
    // posts it itself.
    products.Post();

    // A cell still being typed reaches its field before the grid's exit handler.
    QString seenOnExit;
    grid->OnExit = [&](QObject *) { seenOnExit = field("PRECO").AsString(); };
    QTest::keyClick(grid, Qt::Key_Right);
    typeInCell(grid, "77");
    // The focus is taken away with "77" still in the editor. The editor has to commit before
    // OnExit runs, or the handler would read the old price.
    ClearActiveControl(&w);
    EXPECT_EQ(seenOnExit, "77");
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), 77);
    // seenOnExit is declared after w and so dies before it. A handler left in place could write to
    // a dead string if the grid lost the focus while the window is being destroyed.
    grid->OnExit = nullptr;
    products.Post();

    grid->setReadOnly(true);
    EXPECT_FALSE(grid->model()->index(0, 0).flags() & Qt::ItemIsEditable);
    grid->setFocus();
    QTest::keyClicks(grid, "X");
    settle();
    EXPECT_EQ(products.State(), DataSetState::Browse);
    EXPECT_EQ(field("NOME").AsString(), "Cupim");

    // A read-only field or column is never editable.
    grid->setReadOnly(false);
    // Either flag is enough by itself: column 1 is locked while its field stays writable, then the
    // field of column 0 is locked while its column stays writable.
    grid->Column(1)->SetReadOnly(true);
    EXPECT_FALSE(grid->model()->index(0, 1).flags() & Qt::ItemIsEditable);
    field("NOME").ReadOnly = true;
    EXPECT_FALSE(grid->model()->index(0, 0).flags() & Qt::ItemIsEditable);
}

TEST_F(GridTest, MultiSelectGivesTheChosenRecords)
{
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&source);
    grid->SetMultiSelect(true);
    w.showActive();
    clickCell(grid, 0, 0);
    clickCell(grid, 2, 0, Qt::ControlModifier);
    // The plain click chose row 0 alone and the Ctrl click added row 2. The list holds record
    // numbers, so rows 0 and 2 read as 1 and 3.
    EXPECT_EQ(grid->SelectedRows(), (QList<int>{1, 3}));
    EXPECT_EQ(products.RecNo(), 3);
    // Moving the dataset keeps the user's choice.
    products.First();
    EXPECT_EQ(grid->SelectedRows(), (QList<int>{1, 3}));

    // The order of choosing: the second row, the third, then the first; a
    // row unselected and chosen again goes to the end.
    clickCell(grid, 1, 0);
    clickCell(grid, 2, 0, Qt::ControlModifier);
    clickCell(grid, 0, 0, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRowsInOrder(), (QList<int>{2, 3, 1}));
    // The first Ctrl click takes record 3 out, leaving 2, 1; the second appends it, giving 2, 1,
    // 3. SelectedRows() gives the same set in ascending order.
    clickCell(grid, 2, 0, Qt::ControlModifier);
    clickCell(grid, 2, 0, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRowsInOrder(), (QList<int>{2, 1, 3}));
    EXPECT_EQ(grid->SelectedRows(), (QList<int>{1, 2, 3}));
}

TEST_F(GridTest, CustomDrawingReadsTheDrawnRow)
{
    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&source);
    grid->AddColumn("NOME", "Nome", 150);
    grid->AddColumn("TIPO", "Tipo", 60);
    QMap<int, QString> seen;
    // c.Value() reads the row being drawn, whichever record is current. Keying by RecNo makes
    // repaints harmless, since a row drawn twice just overwrites its entry.
    grid->OnDrawColumnCell = [&](QObject *, CellDraw &c) {
        seen[c.RecNo] = c.Value("NOME").toString();
        if (c.Value("TIPO").toString() == "I") {
            c.TextColor = QColor(220, 0, 0);
            c.Font.setBold(true);
        }
    };
    w.showActive();
    products.First();   // the inactive row 2 is drawn in the plain colours
    // grab() paints before it returns, so the handler has run for the visible rows and the picture
    // shares its coordinates with visualRect().
    const QImage img = grid->viewport()->grab().toImage();
    EXPECT_EQ(seen.value(1), "Picanha");
    EXPECT_EQ(seen.value(2), "Alcatra");
    EXPECT_EQ(seen.value(3), "Fraldinha");
    const QRect row2 = grid->visualRect(grid->model()->index(1, 0)).united(grid->visualRect(grid->model()->index(1, 1)));
    const QRect row3 = grid->visualRect(grid->model()->index(2, 0));
    EXPECT_GT(redPixels(img, row2), 10);
    // Row 3 is drawn after the red one, so a colour or font carried over from one cell to the next
    // would show up here.
    EXPECT_EQ(redPixels(img, row3), 0);
    EXPECT_EQ(products.RecNo(), 1);   // drawing did not move the dataset
}

// A calculated field failing while the grid paints: the paint completes, the
// cell shows the error marker in red, and one report follows the paint (no box
// opens inside it, and repaints of the same data add none).
TEST_F(GridTest, ACalculationFailingWhileTheGridPaintsIsReportedOnceAfterThePaint)
{
    Query q;
    q.SQL.SetText("select id, nome from produto order by id");
    q.AddCalcField("ROTULO", FieldType::String, 40);
    q.OnCalcFields = [](Query &d) {
        // Failing on the middle record alone leaves good rows on both sides, which shows that one
        // bad calculation does not spoil the others.
        if (d.FieldByName("ID").AsInteger() == 2)
            throw Error("Cálculo impossível");
        d.FieldByName("ROTULO").SetAsString("ok " + d.FieldByName("NOME").AsString());
    };
    DataSource ds(nullptr, &q);
    q.Open();

    Window w;
    auto *grid = w.add(new TDBGrid);
    grid->SetDataSource(&ds);
    grid->AddColumn("NOME", "Nome", 120);
    grid->AddColumn("ROTULO", "Rótulo", 160);
    MessageScript messages;
    bool insidePaint = false;
    messages.responder = [&](const ShownMessage &) -> std::optional<int> {
        // Once true it stays true, so a later report outside the paint cannot hide an earlier one
        // that came inside it.
        insidePaint = insidePaint || grid->viewport()->paintingActive();
        return mrOk;
    };
    w.show();
    const QImage img = grid->viewport()->grab().toImage();
    EXPECT_TRUE(messages.shown().empty());   // nothing opened inside the paint
    settle();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Cálculo impossível");
    EXPECT_FALSE(insidePaint);
    EXPECT_EQ(cell(grid, 0, 1), "ok Picanha");
    EXPECT_EQ(cell(grid, 1, 1), CellErrorText());
    EXPECT_EQ(cell(grid, 1, 0), "Alcatra");   // the row's other cells read as usual
    // img was taken before the report, so the red marker belongs to the same paint in which the
    // calculation failed.
    EXPECT_GT(redPixels(img, grid->visualRect(grid->model()->index(1, 1))), 5);

    grid->viewport()->grab();
    settle();
    EXPECT_EQ(messages.shown().size(), 1u);
}

// ---------------------------------------------------------------- grid views

class GridViewTest : public ProductsTest {
protected:
    // gtest calls just the most derived SetUp(), so the base version has to be called here, and
    // first, to prepare the products before the groups are opened.
    void SetUp() override
    {
        ProductsTest::SetUp();
        grupos.SQL.SetText("select id, descricao from grupo order by id");
        gruposSource.SetDataSet(&grupos);
        grupos.Open();
    }
    Query grupos;
    // Declared after grupos and therefore destroyed before it, so the source does not outlive its
    // dataset.
    DataSource gruposSource;
};

TEST_F(GridViewTest, FooterSumsAndCounts)
{
    field("PRECO").DisplayFormat = "#,##0.00";
    Window w;
    auto *grid = w.add(new TcxGrid);
    auto *view = new TcxGridDBTableView(grid);
    view->SetDataSource(&source);
    auto *nome = view->AddColumn("NOME", "Nome");
    auto *preco = view->AddColumn("PRECO", "Preço");
    auto *id = view->AddColumn("ID", "Código");
    w.showActive();
    EXPECT_EQ(view->FooterText(preco), "");   // no footer asked

    preco->SetFooter(FooterKind::Sum, "##,###,##0.00");
    nome->SetFooter(FooterKind::Count);
    id->SetFooter(FooterKind::Sum);            // the field's own format (none)
    // 1234.50 plus 10.00, with the null price of the third product adding nothing. The # places
    // without a digit print nothing, so no zeros lead the number. The ids below give 1 + 2 + 3 =
    // 6.
    EXPECT_EQ(view->FooterText(preco), "1.244,50");
    EXPECT_EQ(view->FooterText(nome), "3");
    EXPECT_EQ(view->FooterText(id), "6");
    EXPECT_DOUBLE_EQ(view->FooterValue(preco).toDouble(), 1244.5);

    // Typed in the grid: the sum follows.
    products.SetRecNo(2);
    view->Site()->setFocus();
    view->SetFocusedColumn(preco);
    typeInCell(view->Site(), "20");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), 20);
    // Record 2 went from 10 to 20, so the sum rises from 1244.50 to 1254.50, and that before
    // Post().
    EXPECT_EQ(view->FooterText(preco), "1.254,50");
    products.Post();
    products.Append();
    field("ID").SetAsInteger(4);
    field("PRECO").SetAsFloat(0.5);
    // The appended record counts although it is not posted: 1254.50 + 0.50. It has no name, so the
    // count next to it stays at 3 with four rows in the grid.
    EXPECT_EQ(view->FooterText(preco), "1.255,00");
    EXPECT_EQ(view->FooterText(nome), "3");    // a null name is not counted
}

TEST_F(GridViewTest, BandsGroupTheirColumnsOverTheTitles)
{
    Window w;
    auto *grid = w.add(new TcxGrid);
    // A second grid without bands, there to give the normal header height that the banded one is
    // measured against.
    auto *plain = new TcxGridDBTableView(w.add(new TcxGrid));
    plain->SetDataSource(&source);
    plain->AddColumn("NOME");
    auto *view = new TcxGridDBBandedTableView(grid);
    view->SetDataSource(&source);
    view->AddBand("Produto");
    TcxGridBand *valores = view->AddBand("Valores");
    auto *preco = view->AddColumn("PRECO", "Preço", 80);
    preco->SetBand(1);
    // No SetBand() here: the column falls into band 0 and so moves in front of PRECO, which was
    // added earlier but belongs to band 1.
    view->AddColumn("NOME", "Nome", 100);
    auto *data = view->AddColumn("DATA", "Data", 60);
    data->SetBand(1);
    w.showActive();

    // Columns show by band, in the order added.
    EXPECT_EQ(view->Column(0)->FieldName(), "NOME");
    EXPECT_EQ(view->Column(1), preco);
    EXPECT_EQ(view->Column(2), data);
    EXPECT_EQ(preco->Index(), 1);
    EXPECT_EQ(cell(view->Site(), 0, 0), "Picanha");
    // The band row sits over the titles.
    EXPECT_GT(view->Site()->horizontalHeader()->height(), plain->Site()->horizontalHeader()->height() * 3 / 2);
    EXPECT_EQ(valores->Width(), 140);
    // The new width is shared out in proportion: 280 is twice 80 + 60, so PRECO grows from 80 to
    // 160.
    valores->SetWidth(280);
    EXPECT_EQ(valores->Width(), 280);
    EXPECT_EQ(view->Site()->columnWidth(1), 160);
    // Hiding a band hides its own columns, 1 and 2, and leaves the column of the other band alone.
    valores->SetVisible(false);
    EXPECT_TRUE(view->Site()->isColumnHidden(1));
    EXPECT_TRUE(view->Site()->isColumnHidden(2));
    EXPECT_FALSE(view->Site()->isColumnHidden(0));
}

TEST_F(GridViewTest, ColumnOptionsAndCellKinds)
{
    Window w;
    auto *grid = w.add(new TcxGrid);
    auto *view = new TcxGridDBTableView(grid);
    view->SetDataSource(&source);
    auto *nome = view->AddColumn("NOME", "Nome", 120);
    auto *id = view->AddColumn("ID", "Código");
    auto *ativo = view->AddColumn("ATIVO", "Ativo");
    auto *grupo = view->AddColumn("GRUPO", "Grupo", 100);
    auto *obs = view->AddColumn("OBS", "Link");
    id->SetFocusing(false);
    ativo->SetCheckBox();
    grupo->SetLookup(&gruposSource, "ID", "DESCRICAO");
    obs->SetHyperlink();
    nome->SetEllipsis(true);
    // The handlers all write to one list, so a single comparison at the end checks which events
    // came and also their order.
    QStringList events;
    nome->OnButtonClick = [&](TColumn &c) {
        events << "button " + c.FieldName();
        field("NOME").SetAsString("Escolhido");
    };
    ativo->OnEditValueChanged = [&](TColumn &, const QVariant &v) { events << "ativo " + v.toString(); };
    obs->OnHyperlinkClick = [&](TColumn &, const QString &url) { events << "link " + url; };
    view->OnCellDblClick = [&](TcxGridTableView &, TcxGridColumn *c) { events << "dbl " + c->FieldName(); };
    view->OnFocusedItemChanged = [&](TcxGridTableView &, TcxGridColumn *, TcxGridColumn *c) {
        // The column is null when no column has the focus, so it is tested before its name is
        // read.
        events << "focus " + (c ? c->FieldName() : QString());
    };
    w.showActive();
    TcxGridSite *site = view->Site();

    // Lookup cells show the list text; a chosen key is written.
    EXPECT_EQ(cell(site, 0, 3), "Bovinos");
    EXPECT_EQ(cell(site, 1, 3), "Suínos");
    EXPECT_EQ(cell(site, 2, 3), "");
    // setData() takes the key, 3, and the cell then shows the list text for it. field() reads the
    // current record, so the check after it also needs the dataset to stand on the third row.
    EXPECT_TRUE(site->model()->setData(site->model()->index(2, 3), 3, Qt::EditRole));
    EXPECT_EQ(field("GRUPO").AsInteger(), 3);
    EXPECT_EQ(cell(site, 2, 3), "Aves");
    products.Post();

    // Check boxes toggle on a click and write their values.
    clickCell(site, 0, 2);
    EXPECT_EQ(products.RecNo(), 1);
    EXPECT_EQ(field("ATIVO").AsString(), "0");
    EXPECT_EQ(site->model()->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    products.Post();

    // A column that takes no focus is stepped over.
    events.clear();
    // ID sits between NOME and ATIVO and takes no focus, so Right goes from column 0 to column 2.
    // A click on ID leaves the focus where it was.
    clickCell(site, 0, 0);
    QTest::keyClick(site, Qt::Key_Right);
    EXPECT_EQ(view->FocusedColumn(), ativo);
    clickCell(site, 0, 1);
    EXPECT_EQ(view->FocusedColumn(), ativo);

    // The ellipsis button of the focused cell.
    clickCell(site, 0, 0);
    const QRect r = site->visualRect(site->model()->index(0, 0));
    // The button is at the right end of the cell, so four pixels in from the edge hits it. The
    // click before this one gave the cell the focus.
    QTest::mouseClick(site->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 4, r.center().y()));
    settle();
    EXPECT_EQ(field("NOME").AsString(), "Escolhido");
    products.Post();

    clickCell(site, 0, 4);
    QTest::mouseDClick(site->viewport(), Qt::LeftButton, {}, cellCenter(site, 1, 1));
    settle();
    EXPECT_EQ(products.RecNo(), 2);
    // The log was cleared after the check box test, so no "ativo" entry appears. One click on OBS
    // gives both the focus and the link event. The double click on ID is reported with no focus
    // event, as that column takes none.
    EXPECT_EQ(events, (QStringList{"focus NOME", "focus ATIVO", "focus NOME", "button NOME", "focus OBS",
                                   "link linha 1", "dbl ID"}))
        << events.join(" | ").toStdString();
}

TEST_F(GridViewTest, EditingSwitchAndEnterToTheNextCell)
{
    Window w;
    auto *grid = w.add(new TcxGrid);
    auto *view = new TcxGridDBTableView(grid);
    view->SetDataSource(&source);
    auto *nome = view->AddColumn("NOME");
    auto *tipo = view->AddColumn("TIPO");
    nome->SetEditing(false);
    view->SetGoToNextCellOnEnter(true);
    w.showActive();
    TcxGridSite *site = view->Site();
    EXPECT_FALSE(site->model()->index(0, 0).flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(site->model()->index(0, 1).flags() & Qt::ItemIsEditable);
    // The view's switch overrides its columns: TIPO allows editing by itself and is still locked
    // while the view is.
    view->SetEditing(false);
    EXPECT_FALSE(site->model()->index(0, 1).flags() & Qt::ItemIsEditable);
    view->SetEditing(true);

    clickCell(site, 0, 0);
    QTest::keyClick(site, Qt::Key_Return);
    EXPECT_EQ(view->FocusedColumn(), tipo);
    // TIPO is the last column, so Enter wraps to the first column of the next record. NOME cannot
    // be edited but still takes the focus.
    QTest::keyClick(site, Qt::Key_Return);
    EXPECT_EQ(view->FocusedColumn(), nome);
    EXPECT_EQ(products.RecNo(), 2);
}

TEST_F(GridViewTest, TitleClicksSortTheRowsInTheView)
{
    Window w;
    auto *grid = w.add(new TcxGrid);
    auto *view = new TcxGridDBTableView(grid);
    view->SetDataSource(&source);
    auto *nome = view->AddColumn("NOME");
    auto *preco = view->AddColumn("PRECO");
    w.showActive();
    TcxGridSite *site = view->Site();

    clickTitle(site, 0);
    EXPECT_EQ(nome->SortOrder(), SortOrder::Ascending);
    EXPECT_EQ(cell(site, 0, 0), "Alcatra");
    EXPECT_EQ(cell(site, 1, 0), "Fraldinha");
    EXPECT_EQ(cell(site, 2, 0), "Picanha");
    clickTitle(site, 0);
    EXPECT_EQ(nome->SortOrder(), SortOrder::Descending);
    EXPECT_EQ(cell(site, 0, 0), "Picanha");
    // Rows of the view lead to their records.
    clickCell(site, 2, 0);
    EXPECT_EQ(field("NOME").AsString(), "Alcatra");
    products.First();
    EXPECT_EQ(site->currentIndex().row(), 0);

    // One sorting column at a time; nulls first.
    preco->SetSortOrder(SortOrder::Ascending);
    EXPECT_EQ(nome->SortOrder(), SortOrder::None);
    EXPECT_EQ(cell(site, 0, 0), "Fraldinha");
    EXPECT_EQ(cell(site, 2, 0), "Picanha");
    // A posted change takes its place.
    products.Locate("ID", 2);
    products.Edit();
    field("PRECO").SetAsFloat(5000);
    products.Post();
    // With 5000 Alcatra passes Picanha's 1234.50 and moves from row 1 to row 2. The current cell
    // goes with its record and does not stay on the old row.
    EXPECT_EQ(cell(site, 2, 0), "Alcatra");
    EXPECT_EQ(site->currentIndex().row(), 2);
}

TEST_F(GridViewTest, RendersAFormWithItsControls)
{
    field("PRECO").DisplayFormat = "#,##0.00";
    Window w;
    w.resize(640, 520);
    auto *nome = bound(w, new TDBEdit, "NOME");
    bound(w, new TDBCheckBox("Ativo"), "ATIVO");
    auto *tipo = w.add(new TDBRadioGroup("Tipo"));
    tipo->SetItems({"Ativo", "Inativo"});
    // Items and values pair up by position: a field holding "A" selects "Ativo", and "I" selects
    // "Inativo".
    tipo->SetValues({"A", "I"});
    tipo->SetColumns(2);
    tipo->SetDataSource(&source);
    tipo->SetDataField("TIPO");
    auto *grupo = w.add(new TDBLookupComboBox);
    grupo->SetListSource(&gruposSource);
    grupo->SetKeyField("ID");
    grupo->SetListField("DESCRICAO");
    grupo->SetDataSource(&source);
    grupo->SetDataField("GRUPO");
    auto *data = w.add(new TDBDateEdit);
    data->SetShowClearButton(true);
    data->SetDataSource(&source);
    data->SetDataField("DATA");
    auto *valor = w.add(new TNumEdit);
    valor->SetValue(1234567.5);
    auto *grid = w.add(new TcxGrid);
    auto *view = new TcxGridDBBandedTableView(grid);
    view->SetDataSource(&source);
    view->AddBand("Produto");
    view->AddBand("Valores");
    view->AddColumn("NOME", "Nome", 140);
    view->AddColumn("ATIVO", "Ativo", 50)->SetCheckBox();
    auto *preco = view->AddColumn("PRECO", "Preço", 100);
    preco->SetBand(1);
    preco->SetFooter(FooterKind::Sum, "##,###,##0.00");
    auto *g = view->AddColumn("GRUPO", "Grupo", 100);
    g->SetLookup(&gruposSource, "ID", "DESCRICAO");
    g->SetBand(1);
    view->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &c) {
        if (c.Value("TIPO").toString() == "I")
            c.TextColor = QColor(220, 0, 0);
    };
    w.showActive();
    // Leaves row 2 out of the current-row colours, so its red text can be counted. The third
    // record also has no group, hence the empty combo text expected below.
    products.Last();
    nome->setFocus();
    settle();

    const QImage img = w.grab().toImage();
    SavePicture(img, "controls");
    // The second row's red text and the painted number are on the picture.
    TcxGridSite *site = view->Site();
    // This picture is of the whole window, so the row's rectangle has to be moved from viewport to
    // window coordinates before its pixels are counted.
    const QRect row2 = site->visualRect(site->model()->index(1, 0)).translated(site->viewport()->mapTo(&w, QPoint()));
    EXPECT_GT(redPixels(img, row2), 10);
    EXPECT_EQ(valor->PaintedText(), "1.234.567,50");
    EXPECT_EQ(view->FooterText(preco), "1.244,50");
    EXPECT_EQ(grupo->currentText(), "");
    EXPECT_EQ(data->text(), "31/12/2023");
}

} // namespace
