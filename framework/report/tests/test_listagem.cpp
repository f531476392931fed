// Listing reports built from a list window's grid: the list's print button end
// to end, the page turning landscape and the columns left out, alignment by
// grid kind, the company logo, the older listing, and the grid's spreadsheet.
#include "ReportTestUtil.h"
#include "XlsTestUtil.h"
#include "XlsxTestUtil.h"

#include "framework/db/Query.h"
#include "framework/report/GridExport.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Listagem.h"
#include "framework/report/U_Listagem5.h"
#include "framework/report/U_Preview.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_EntryGrid5.h"

#include <QBuffer>
#include <QLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

// The listing goes to standard output, one table line per image. The wait lasts at most 30
// seconds; if the tool is not installed the result is an empty string, so a test that counts
// images in it fails on the count instead of crashing.
QString PdfImages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The picture is encoded straight into memory. A buffer has no file suffix to tell the format by,
// so "PNG" is named in the call. PNG loses nothing, which lets a test compare a pixel with the
// exact colour asked for here.
QByteArray Png(const QColor &color)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The list of banks, captioned "Banco".
class TF_Banco : public TF_EntryGrid5 {
public:
    TF_Banco()
    {
        DBGrid1 = new TDBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        layout()->addWidget(DBGrid1);
        DBGrid1->SetDataSource(DS_MainTable);
        DBGrid1->AddColumn("codigo", "Código", 60);
        DBGrid1->AddColumn("nome", "Nome", 220);
        DBGrid1->AddColumn("saldo", "Saldo", 100);
        DBGrid1->AddColumn("abertura", "Abertura", 90);
        Grid = DBGrid1;
        // The list's own SELECT is the second line, wrapped as the derived table X, with the ORDER
        // BY outside the wrapper. The four selected names must match the fields of the grid
        // columns added above.
        MainTable->SQL.Assign({"SELECT * FROM (", "SELECT codigo, nome, saldo, abertura FROM banco", ") X",
                               "ORDER BY codigo"});
        setWindowTitle("Banco");
    }
    // The title is set again after the base class has run, so whatever the base does to it,
    // "Banco" stands. The printed title "Listagem Banco" depends on this caption.
    void RetranslateUi() override
    {
        TF_EntryGrid5::RetranslateUi();
        setWindowTitle("Banco");
    }
    TDBGrid *DBGrid1;
};

class ListagemTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the statements below would still run on a fixture that was not set up.
        ASSERT_FALSE(HasFatalFailure());
        exec("CREATE TABLE banco (codigo int PRIMARY KEY, nome varchar(40), saldo numeric(12,2), abertura date)");
        // The three rows cover the cases the tests need: a balance with cents, a negative one, a
        // zero and a missing date. The names are also out of step with the codes when sorted
        // descending, which the spreadsheet test relies on.
        exec("INSERT INTO banco VALUES (1, 'Banco do Brasil', 1520.75, '2024-03-02'), "
             "(2, 'Bradesco', -30, '2024-03-01'), (3, 'Sicredi', 0, NULL)");
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Modelo')");
        database();
        // Company 1 is made the current one after its row exists; it is the same row that
        // logotipo() later updates.
        Query q;
        q.SQL.Add("SELECT pkg_orvik.set_empresa(1)");
        q.Open();
        query.SQL.Add("SELECT codigo, nome, saldo, abertura FROM banco ORDER BY codigo");
        query.Open();
        source.SetDataSet(&query);
    }
    // Overwrites the logo of the company row that SetUp inserted, so a second call in the same
    // test replaces the first picture.
    void logotipo(const QByteArray &png)
    {
        Query q;
        q.SQL.Add("UPDATE orvik_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 1");
        q.ParamByName("logo").SetAsBytes(png);
        q.ExecSQL();
    }
    // The title's and the value's alignment of each listed column.
    static QStringList alinhamentos(const Band &header, const Band &detail)
    {
        QStringList out;
        // Tests the right-align bit alone: a centred item would read "L" as well.
        const auto h = [](const Item &item) {
            return (static_cast<const TextItem &>(item).Alignment & Qt::AlignRight) ? "R" : "L";
        };
        // Title and value are paired by position, so the header band must hold its labels in the
        // same order as the detail band's items and have at least as many. The casts are unchecked
        // and count on labels in the header and text items in both bands.
        for (size_t i = 0; i < detail.Items().size(); ++i) {
            const Item &title = *header.Items()[i];
            // One entry is the caption, then the title's letter, then the value's. A left-aligned
            // title "Saldo" over right-aligned values gives "Saldo:LR".
            out << static_cast<const LabelItem &>(title).Caption + ":" + h(title) + h(*detail.Items()[i]);
        }
        return out;
    }
    // Serves both listing classes, which share no base class here but have the same two band
    // members.
    template <class L>
    static QStringList alinhamentos(const L &l)
    {
        return alinhamentos(*l.ColumnHeaderBand1, *l.DetailBand1);
    }

    // The query is declared before the source that points to it, so it is destroyed after it.
    Query query;
    DataSource source;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ListagemTest, PrintButtonOfAListPreviewsTheGridsColumnsUnderTheListTitle)
{
    logotipo(Png(Qt::darkBlue));
    // The installed function outlives the list window, so the test takes it out again with nullptr
    // once the click is done.
    InstalaListagemGrade(&ListaGrade);
    auto *list = CreateForm<TF_Banco>();
    list->show();
    const QString pdf = dir.filePath("listagem.pdf");
    ModalScript modal;
    QSize pageSize;
    // The hook is queued before the click because the preview is modal: the click does not return
    // until the dialog closes. The page size is read and the PDF written inside the hook, while
    // the viewer still holds its pages, and both are checked afterwards.
    modal.then([&](QDialog &d) {
        auto &preview = dynamic_cast<TF_Preview &>(d);
        ReportPages *pages = preview.ppViewer1->Pages();
        ASSERT_NE(pages, nullptr);
        pageSize = pages->PageSize(0).toSize();
        pages->WritePdf(pdf);
        d.done(mrCancel);
    });
    QTest::mouseClick(list->B_Print, Qt::LeftButton);
    InstalaListagemGrade(nullptr);
    list->Free();

    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(modal.shown()[0].title, "Visualização");
    EXPECT_EQ(pageSize, QSize(210, 297));   // portrait: the columns fit
    const QString text = PdfText(pdf, 0, true);
    for (const QString &expected :
         {QString("Listagem Banco"), QString("Código"), QString("Saldo"), QString("Abertura"), QString("Banco do Brasil"),
          QString("1520,75"), QString("02/03/2024"), QString("ORVIK - Sistemas Corporativos"), QString("Emissão:")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The line must end right after the 1, so neither "10" nor "1 de 2" would match.
    EXPECT_TRUE(text.contains(QRegularExpression("Página: +1\\n")));
    // One row a line, in the grid's column order.
    EXPECT_TRUE(text.contains(QRegularExpression("1 +Banco do Brasil +1520,75 +02/03/2024"))) << text.toStdString();
    // Counts the table lines for page 1 whose type is "image". The logo is the one picture
    // expected; a mask listed under another type would not be counted.
    EXPECT_EQ(PdfImages(pdf).count(QRegularExpression("\\n +1 +\\d+ image")), 1) << PdfImages(pdf).toStdString();
}

TEST_F(ListagemTest, WideGridTurnsLandscapeMovesTheFooterAndLeavesOutWhatStillDoesNotFit)
{
    TDBGrid grid;
    grid.SetDataSource(&source);
    for (int i = 0; i < 6; ++i)
        grid.AddColumn("nome", QString("Nome %1").arg(i + 1), 200);   // 53 mm each

    TF_Listagem5 listagem;
    // Both positions are taken before CriaRelatorio, which moves them, to serve as the portrait
    // baseline for the differences below.
    const double emissao = listagem.QRSysData1->Left;
    const double pagina = listagem.QRSysData2->Left;
    listagem.CriaRelatorio(&grid);
    listagem.QRLabel1->Caption = "Listagem Larga";

    EXPECT_TRUE(listagem.Layout().Landscape);
    EXPECT_EQ(listagem.QuickRep->Page.Orientation, QPageLayout::Landscape);
    // At 96 pixels an inch, 200 pixels are 52.9 mm. Five columns take 264.6 mm and leave about 12
    // mm for the gaps; a sixth would bring them to 317.5 mm, too wide even for the landscape page.
    ASSERT_EQ(listagem.Layout().Printed.size(), 5u);   // 5 x 53 mm and the gaps fit 277 mm
    ASSERT_EQ(listagem.Layout().Dropped.size(), 1u);
    EXPECT_NEAR(listagem.QRSysData1->Left - emissao, 87, 0.01);   // 297 - 210
    EXPECT_NEAR(listagem.QRSysData2->Left - pagina, 87, 0.01);
    EXPECT_EQ(listagem.QRLabel4->Left, 0);

    const auto pages = listagem.QuickRep->Prepare();
    EXPECT_NEAR(pages->PageSize(0).width(), 297, 0.5);
    const QStringList t = pages->PageTexts(0);
    // All six columns show the same field, so the numbered titles are what tells a printed column
    // from a dropped one.
    EXPECT_TRUE(t.contains("Nome 5"));
    EXPECT_FALSE(t.contains("Nome 6"));
    const std::vector<PageItem> items = TextItems(*pages, 0);
    const PageItem *rotulo = FindText(items, "Página:");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_GT(rotulo->rect.left(), 210);   // beyond the portrait page's width
}

TEST_F(ListagemTest, GridViewsRightAlignTextsAndDatesWhereTheDataGridLeftAlignsThem)
{
    TDBGrid grid;
    grid.SetDataSource(&source);
    for (const char *f : {"codigo", "nome", "saldo", "abertura"})
        grid.AddColumn(f, f, 60);
    TcxGrid holder;
    auto *view = new TcxGridTableView(&holder);
    view->SetDataSource(&source);
    for (const char *f : {"codigo", "nome", "saldo", "abertura"})
        view->AddColumn(f, f, 60);
    view->Column(1)->SetVisible(false);   // a table view lists hidden columns too

    TF_Listagem5 deGrade, deVisao;
    deGrade.CriaRelatorio(&grid);
    deVisao.CriaRelatorio(view);
    // Numbers are right-aligned from either kind of grid. Text and date columns are where the two
    // lists differ, and the title takes the same side as its values.
    EXPECT_EQ(alinhamentos(deGrade), (QStringList{"codigo:RR", "nome:LL", "saldo:RR", "abertura:LL"}));
    EXPECT_EQ(alinhamentos(deVisao), (QStringList{"codigo:RR", "nome:RR", "saldo:RR", "abertura:RR"}));

    // A banded view lists its visible columns only, also leaving out a hidden band.
    TcxGrid holder2;
    auto *banded = new TcxGridBandedTableView(&holder2);
    banded->SetDataSource(&source);
    banded->AddBand("Banco");
    banded->AddBand("Valores");
    for (const char *f : {"codigo", "nome", "saldo", "abertura"})
        banded->AddColumn(f, f, 60);
    // The two columns go missing for different reasons: "saldo" is itself visible but sits in band
    // 1, which is hidden below, while "abertura" is hidden by its own flag in a band that stays
    // visible.
    banded->ColumnByFieldName("saldo")->SetBand(1);
    banded->ColumnByFieldName("abertura")->SetVisible(false);
    banded->Band(1)->SetVisible(false);
    TF_Listagem5 deBandas;
    deBandas.CriaRelatorio(banded);
    EXPECT_EQ(alinhamentos(deBandas), (QStringList{"codigo:RR", "nome:RR"}));

    // Without a data set nothing is built.
    TDBGrid semDados;
    // The grid has no data source at all. CriaRelatorio must return without failing, and the
    // detail band still exists but holds no items.
    TF_Listagem5 vazia;
    vazia.CriaRelatorio(&semDados);
    EXPECT_TRUE(vazia.DetailBand1->Items().empty());
}

TEST_F(ListagemTest, LogoIsReadOncePerReportAndAHiddenLogoIsNotRead)
{
    logotipo(Png(Qt::red));
    TDBGrid grid;
    grid.SetDataSource(&source);
    grid.AddColumn("nome", "Nome", 100);
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grid);
    listagem.QuickRep->Prepare();
    ASSERT_FALSE(listagem.QRImage1->Picture.isNull());
    EXPECT_EQ(listagem.QRImage1->Picture.pixelColor(0, 0), QColor(Qt::red));

    // The stored logo is now green, yet the same listing must keep the red picture it loaded for
    // its first run. A green pixel here would mean that Prepare had read the logo again.
    logotipo(Png(Qt::green));
    listagem.QuickRep->Prepare();
    EXPECT_EQ(listagem.QRImage1->Picture.pixelColor(0, 0), QColor(Qt::red));

    TF_Listagem5 semLogo;
    // The image is hidden before the report is built and prepared. The picture staying null,
    // although a logo is stored, shows that it was not loaded.
    semLogo.QRImage1->Visible = false;
    semLogo.CriaRelatorio(&grid);
    semLogo.QuickRep->Prepare();
    EXPECT_TRUE(semLogo.QRImage1->Picture.isNull());
}

TEST_F(ListagemTest, OlderListingTakesVisibleColumnsWithTheirOwnAlignment)
{
    TDBGrid grid;
    grid.SetDataSource(&source);
    grid.AddColumn("codigo", "Código", 60);
    grid.AddColumn("nome", "Nome", 150)->SetAlignment(Qt::AlignRight);
    grid.AddColumn("saldo", "Saldo", 80);
    grid.AddColumn("abertura", "Abertura", 80)->SetVisible(false);
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grid);
    listagem.QRLabel1->Caption = "Listagem Banco";

    ASSERT_EQ(listagem.DetailBand1->Items().size(), 3u);
    // Titles stay on the left in this listing whatever their values do. The numeric columns are
    // right-aligned without being told to, and "Nome" is because the column was set so above.
    EXPECT_EQ(alinhamentos(listagem), (QStringList{"Código:LR", "Nome:LR", "Saldo:LR"}));
    const QStringList texts = listagem.QuickRep->Prepare()->PageTexts(0);
    // The list is searched for a whole text, not for a part of one, so a text with an extra blank
    // in front would not match.
    EXPECT_TRUE(texts.contains("ORVIK - Sistemas Corporativos"));   // no leading blank in the older footer
    EXPECT_TRUE(texts.contains("Listagem Banco"));
}

TEST_F(ListagemTest, GridSpreadsheetHasTheVisibleColumnsAndEveryRowInTheGridsOrder)
{
    TcxGrid holder;
    auto *view = new TcxGridTableView(&holder);
    view->SetDataSource(&source);
    view->AddColumn("nome", "Nome", 120);
    view->AddColumn("codigo", "Código", 60)->SetVisible(false);
    view->AddColumn("saldo", "Saldo", 80);
    view->AddColumn("abertura", "Abertura", 80);
    holder.show();
    // Descending by name gives Sicredi, Bradesco, Banco do Brasil, which is codes 3, 2, 1. The
    // query itself stays ordered by code, so rows exported in query order would fail the checks on
    // A2 and A4.
    view->Column(0)->SetSortOrder(SortOrder::Descending);

    const QString arquivo = dir.filePath("bancos.xlsx");
    ExportaGradeXlsx(&holder, arquivo, false);
    const QString sheet = XlsxSheet(arquivo);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(XlsxText(arquivo, sheet, "A1"), "Nome");
    EXPECT_EQ(XlsxText(arquivo, sheet, "B1"), "Saldo");
    EXPECT_EQ(XlsxText(arquivo, sheet, "C1"), "Abertura");
    // Three visible columns fill A to C. An empty D1 shows that the hidden "codigo" took no place.
    EXPECT_TRUE(XlsxCell(sheet, "D1").isEmpty());
    EXPECT_EQ(XlsxText(arquivo, sheet, "A2"), "Sicredi");   // by name, descending, as the grid shows them
    EXPECT_EQ(XlsxText(arquivo, sheet, "A4"), "Banco do Brasil");
    EXPECT_TRUE(XlsxCell(sheet, "B4").contains("<v>1520.75</v>"));
    // Dates are stored as a count of days. 1 January 2024 is day 45292, and 2 March comes 61 days
    // later in that leap year: 45353.
    EXPECT_TRUE(XlsxCell(sheet, "C4").contains("<v>45353</v>"));   // 02/03/2024
    EXPECT_TRUE(XlsxCell(sheet, "C2").isEmpty());                  // no date

    // The legacy name gets the older binary format, dates as text.
    const QString legado = dir.filePath("bancos.xls");
    ExportaGradeXlsx(&holder, legado, true);
    const XlsBook book = ReadXls(legado);
    ASSERT_TRUE(book.problems.isEmpty()) << book.problems.join("; ").toStdString();
    // The whole map is compared, so a cell too many fails as much as a wrong one. There is no
    // entry at {1, 2}: Sicredi has no date and gets no cell, while its zero balance is written as
    // 0.
    const std::map<std::pair<int, int>, QVariant> cells{
        {{0, 0}, "Nome"},    {{0, 1}, "Saldo"},           {{0, 2}, "Abertura"},
        {{1, 0}, "Sicredi"}, {{1, 1}, 0.0},               {{2, 0}, "Bradesco"},
        {{2, 1}, -30.0},     {{2, 2}, "01/03/2024"},      {{3, 0}, "Banco do Brasil"},
        {{3, 1}, 1520.75},   {{3, 2}, "02/03/2024"}};
    EXPECT_EQ(book.cells, cells);
    // The query has stood on its first record since SetUp. Both exports went through the rows in
    // another order and must leave it there.
    EXPECT_EQ(query.RecNo(), 1);   // the data set did not move
}
