// Spreadsheet export read back from the workbook's XML, and listing columns
// laid out on the page.
#include "MemoryData.h"
#include "ReportTestUtil.h"

#include "framework/db/Errors.h"
#include "framework/report/Listing.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/report/XlsxExport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

// Has unzip print one member of the archive to its standard output. When nothing is printed the
// result is an empty string.
QString Member(const QString &xlsx, const QString &member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The <c> element of a cell, e.g. Cell(sheet, "A2").
QString Cell(const QString &sheet, const QString &ref)
{
    // Takes either a self-closed element or one up to its </c>. The closing quote after the
    // reference keeps "A1" from matching A10.
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*?(/>|>.*?</c>)").arg(ref));
    return re.match(sheet).captured(0);
}

// A text cell holds only an index in its <v>; the text is the <si> entry at that position in
// sharedStrings.xml, counted from 0.
QString SharedString(const QString &xlsx, const QString &cell)
{
    const int index = QRegularExpression("<v>(\\d+)</v>").match(cell).captured(1).toInt();
    const QString strings = Member(xlsx, "xl/sharedStrings.xml");
    QRegularExpressionMatchIterator it = QRegularExpression("<si><t[^>]*>(.*?)</t></si>").globalMatch(strings);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == index)
            return m.captured(1);
    }
    return {};
}

// Two lots chosen to tell the typing modes apart: CODIGO and TEXTO are text fields holding
// "00123", "12,5" and "09/03/2024", which ByText converts and ByFieldType must not. The second
// PESO is null. With the titles in row 1, the lots land in rows 2 and 3 of the sheet.
MemoryData Lots()
{
    return MemoryData(
        {{"CODIGO"},
         {"PESO", FieldType::Float},
         {"ABATE", FieldType::Date},
         {"CABECAS", FieldType::Integer},
         {"TEXTO"}},
        {{"00123", 450.5, QDate(2024, 3, 9), 7, "12,5"}, {"A-7", QVariant(), QDate(2024, 3, 10), 8, "09/03/2024"}});
}

} // namespace

TEST(XlsxExport, ByFieldTypeKeepsDigitTextsAsTextAndWritesTypedCells)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lotes.xlsx");
    MemoryData data = Lots();
    WriteXlsx(data, ColumnsOf(data), file, {QStringLiteral("Relatório"), XlsxTyping::ByFieldType});
    const QString sheet = Member(file, "xl/worksheets/sheet1.xml");

    EXPECT_TRUE(Member(file, "xl/workbook.xml").contains("name=\"Relatório\""));
    EXPECT_EQ(SharedString(file, Cell(sheet, "A1")), "CODIGO");
    EXPECT_TRUE(Cell(sheet, "A2").contains("t=\"s\""));
    EXPECT_EQ(SharedString(file, Cell(sheet, "A2")), "00123");
    EXPECT_TRUE(Cell(sheet, "B2").contains("<v>450.5</v>"));
    // A number cell has no t attribute, whereas shared strings carry t="s".
    EXPECT_FALSE(Cell(sheet, "B2").contains("t=\""));
    EXPECT_TRUE(Cell(sheet, "C2").contains("<v>45360</v>"));   // 09/03/2024 as a date serial
    EXPECT_TRUE(Cell(sheet, "C2").contains(" s=\""));          // with a date style
    EXPECT_TRUE(Cell(sheet, "D3").contains("<v>8</v>"));
    EXPECT_TRUE(Cell(sheet, "E2").contains("t=\"s\""));        // "12,5" stays the text it is
    EXPECT_TRUE(Cell(sheet, "B3").isEmpty());                  // null: no cell
    // FitWidths is off by default, so no column width may have been set.
    EXPECT_FALSE(sheet.contains("<cols>"));
}

TEST(XlsxExport, ByTextWritesNumbersAndDatesFoundInTextsAndWidensColumns)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lotes.xlsx");
    MemoryData data = Lots();
    // In order: the library's default sheet name, typing by text, titles only together with a
    // first row, and fitted widths.
    XlsxOptions byText{{}, XlsxTyping::ByText, true, true};
    WriteXlsx(data, ColumnsOf(data, 5), file, byText);
    const QString sheet = Member(file, "xl/worksheets/sheet1.xml");

    // The leading zeros are lost, which is the price of reading "00123" as a number.
    EXPECT_TRUE(Cell(sheet, "A2").contains("<v>123</v>"));
    EXPECT_FALSE(Cell(sheet, "A2").contains("t=\""));
    EXPECT_TRUE(Cell(sheet, "A3").contains("t=\"s\""));        // "A-7" is no number
    EXPECT_TRUE(Cell(sheet, "E2").contains("<v>12.5</v>"));
    // The same serial as the real date field has in the test above, this time obtained by parsing
    // "09/03/2024".
    EXPECT_TRUE(Cell(sheet, "E3").contains("<v>45360</v>"));
    // Widths: a value widens its column to its length + 10, a title to its length + 3.
    const auto width = [&](int col) {
        // Looks for min equal to max because WriteXlsx sets each column by itself.
        const QRegularExpression re(QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"([0-9.]+)\"").arg(col));
        return re.match(sheet).captured(1).toDouble();
    };
    // The title "CODIGO" asks for 6 + 3 = 9 and loses to the value's 15. The tolerance is there
    // because the library stores a width slightly above the one requested.
    EXPECT_NEAR(width(1), 5 + 10, 1.0);    // "00123"
    EXPECT_NEAR(width(5), 10 + 10, 1.0);   // "09/03/2024"

    // An empty data set gives a workbook without the title row.
    MemoryData empty({{"CODIGO"}});
    WriteXlsx(empty, ColumnsOf(empty), dir.filePath("vazio.xlsx"), byText);
    EXPECT_FALSE(Member(dir.filePath("vazio.xlsx"), "xl/worksheets/sheet1.xml").contains("<row"));
    // With default options the titles are written before the data is looked at, so an empty set
    // still gets row 1.
    WriteXlsx(empty, ColumnsOf(empty), dir.filePath("titulos.xlsx"));
    EXPECT_TRUE(Member(dir.filePath("titulos.xlsx"), "xl/worksheets/sheet1.xml").contains("<row r=\"1\""));

    // The missing directory is found when the library writes the file, and Workbook::Close() turns
    // its error code into the exception.
    EXPECT_THROW(WriteXlsx(data, ColumnsOf(data), dir.filePath("no/such/dir/x.xlsx")), orvik::Error);
}

TEST(Listing, WideColumnsTurnThePageAndThoseBeyondItAreLeftOut)
{
    MemoryData data({{"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}, {"C6"}, {"VALOR", FieldType::Float}, {"C8"}});
    // VALOR gets 10.25, 20.5 and 30.75, the source of the 61,50 and 30,75 expected below.
    for (int i = 0; i < 3; ++i)
        data.Append({"a", "b", "c", "d", "e", "f", 10.25 * (i + 1), "h"});
    std::vector<ReportColumn> cols;
    for (int i = 0; i < 8; ++i)
        cols.push_back({QStringLiteral("Coluna %1").arg(i + 1), data.FieldName(i), 40});
    // Column 6 now shows VALOR in place of its own field. Column 8 is then the sole one that could
    // bring an "h" onto the page, so its absence proves that the column was dropped.
    cols[5].FieldName = "VALOR";
    cols[5].DisplayFormat = "#,##0.00";
    cols[5].Alignment = Qt::AlignRight;
    cols[5].FooterSum = true;

    Report r;
    r.SetDataSet(&data);
    const ListingLayout layout = AddListingColumns(r, cols);
    EXPECT_TRUE(layout.Landscape);
    EXPECT_EQ(r.Page.Orientation, QPageLayout::Landscape);
    // Seven columns of 40 mm with six gaps of 1 mm make the 286; six columns end at 245.
    ASSERT_EQ(layout.Printed.size(), 6u);   // 6 x 40 mm and the gaps fit 277 mm; a 7th would end at 286
    ASSERT_EQ(layout.Dropped.size(), 2u);
    EXPECT_EQ(layout.Dropped[0].Title, "Coluna 7");

    const auto pages = r.Prepare();
    const QStringList t = pages->PageTexts(0);
    EXPECT_TRUE(t.contains("Coluna 6"));
    EXPECT_FALSE(t.contains("Coluna 7"));
    EXPECT_FALSE(t.contains("h"));
    EXPECT_TRUE(t.contains("61,50"));   // the sum of the summed column
    const std::vector<PageItem> items = TextItems(*pages, 0);
    const PageItem *value = FindText(items, "30,75");
    ASSERT_NE(value, nullptr);
    // The flags can hold more than the horizontal alignment, so they are masked before comparing.
    EXPECT_EQ(value->flags & Qt::AlignHorizontal_Mask, quint32(Qt::AlignRight));
    EXPECT_NEAR(pages->PageSize(0).width(), 297, 0.5);

    // Columns that fit portrait leave the page as it is.
    Report narrow;
    narrow.SetDataSet(&data);
    // Two columns of 40 mm are far from filling a portrait page, so nothing is turned or dropped.
    const ListingLayout small = AddListingColumns(narrow, {cols[0], cols[1]});
    EXPECT_FALSE(small.Landscape);
    EXPECT_TRUE(small.Dropped.empty());
}
