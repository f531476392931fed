// The Excel 97-2003 (.xls) export read back through the compound file and its
// records: every row and cell, accented text, the shared strings split over
// records, the format's limits, and (when one is installed) a spreadsheet
// program's own reading of the file.
#include "MemoryData.h"
#include "XlsTestUtil.h"

#include "framework/db/Errors.h"
#include "framework/report/XlsExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

constexpr int Rows = 2000;
// Neither number is a multiple of 10, otherwise Nome would return the repeated text before it
// reached the long ones.
constexpr int LongRow = 1001, TooLongRow = 1003;

// Gives the text for data row i. The same function builds the data and the expected cells, so it
// must depend on i alone.
QString Nome(int i)
{
    if (i % 10 == 0)
        return QStringLiteral("Frigorífico Ávila — Câmara fria");   // repeated: one shared string
    if (i == LongRow)
        return QString(20000, QChar(u'ã'));                          // more than one record of UTF-16
    if (i == TooLongRow)
        return QString(40000, QChar(u'é'));
    return QStringLiteral("Açougue São João nº %1").arg(i);
}

// Builds the rows with gaps at different intervals: PESO is null when i % 7 is 3, ABATE when i %
// 11 is 5. Every fifth PESAGEM falls on midnight, and EXTRA has no declared type, so it alternates
// text and numbers. The weights are multiples of 0.25, which a double holds exactly, so they can
// be compared for equality.
MemoryData Abates()
{
    MemoryData data({{"NOME"},
                     {"PESO", FieldType::Float},
                     {"ABATE", FieldType::Date},
                     {"CABECAS", FieldType::Integer},
                     {"PESAGEM", FieldType::DateTime},
                     {"EXTRA", FieldType::Unknown}});
    for (int i = 0; i < Rows; ++i) {
        const QDate day = QDate(2024, 1, 1).addDays(i);
        data.Append({Nome(i), i % 7 == 3 ? QVariant() : QVariant(i * 1.25 - 300),
                     i % 11 == 5 ? QVariant() : QVariant(day), i, QDateTime(day, i % 5 == 0 ? QTime(0, 0) : QTime(i % 24, 30, 15)),
                     i % 2 ? QVariant(qlonglong(i) * 1000000) : QVariant(QStringLiteral("lote %1").arg(i))});
    }
    return data;
}

QString Problems(const XlsBook &book) { return book.problems.join(QStringLiteral("; ")); }

// A file that cannot be opened reads as empty, so a caller cannot tell it from an empty one.
QByteArray Contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Writes the 2000 rows, then checks the container and record structure, a few cells spelled out by
// hand, and finally every cell against values worked out again from the row number. The
// hand-written cells guard against an error shared by the data and the recomputed values.
TEST(XlsExport, EveryRowReadsBackFromTheCompoundFileWithTypedCellsAndAccents)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("abates.xls");
    MemoryData data = Abates();
    WriteXls(data, ColumnsOf(data), file);

    const XlsBook book = ReadXls(file);
    ASSERT_TRUE(book.problems.isEmpty()) << Problems(book).toStdString();
    EXPECT_EQ(book.signature, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    EXPECT_EQ(book.biffVersion, 0x0600);
    EXPECT_EQ(book.globalsKind, 0x0005);
    EXPECT_EQ(book.sheetKind, 0x0010);
    EXPECT_EQ(book.codepage, 1200);
    EXPECT_EQ(book.sheetName, "Sheet1");
    EXPECT_GT(book.streamSize, 4096u);                 // past the mini stream: regular sectors
    // Rounds up to whole sectors of 512 bytes: a stream of 4097 bytes needs (4097 + 511) / 512 =
    // 9, one of 4096 needs 8.
    EXPECT_EQ(book.streamSectorsChained, (book.streamSize + 511) / 512);
    EXPECT_GE(book.Count(book.globals, 0x00E0), 16);  // cells use the sixteenth XF
    EXPECT_GE(book.Count(book.globals, 0x003C), 2);   // the SST went on in CONTINUE records
    // With fewer than two records the index below would fall before the start, so the test stops
    // here.
    ASSERT_GE(book.sheet.size(), 2u);
    EXPECT_EQ(book.sheet[book.sheet.size() - 2], 0x023E);   // WINDOW2, then EOF
    // The titles take sheet row 0, so data row i is found at sheet row i + 1.
    EXPECT_EQ(book.dimRows, quint32(Rows + 1));
    EXPECT_EQ(book.dimCols, 6);

    const QStringList titles{"NOME", "PESO", "ABATE", "CABECAS", "PESAGEM", "EXTRA"};
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(book.Cell(0, c), QVariant(titles[c]));

    // A few cells as a user reads them.
    EXPECT_EQ(book.Cell(2, 0), QVariant(QStringLiteral("Açougue São João nº 1")));
    EXPECT_EQ(book.Cell(1, 1), QVariant(-300.0));
    EXPECT_EQ(book.Cell(1, 2), QVariant(QStringLiteral("01/01/2024")));
    EXPECT_EQ(book.Cell(1, 4), QVariant(QStringLiteral("01/01/2024")));              // midnight: the date alone
    // Data row 1: one day after the first of January, at QTime(1 % 24, 30, 15).
    EXPECT_EQ(book.Cell(2, 4), QVariant(QStringLiteral("02/01/2024 01:30:15")));
    // The last data row is i = 1999, and 1999 days after 01/01/2024 is 22/06/2029. Its remainder
    // by 11 is 8, so the date is not one of the nulls.
    EXPECT_EQ(book.Cell(Rows, 2), QVariant(QStringLiteral("22/06/2029")));
    EXPECT_EQ(book.Cell(LongRow + 1, 0).toString(), Nome(LongRow));
    EXPECT_EQ(book.Cell(TooLongRow + 1, 0).toString(), QString(32767, QChar(u'é')));   // the format's cell limit

    // Every row, in order, each cell of the type its field has.
    int mismatches = 0;
    // Counts the cells that should exist, starting with the six titles. Of 12006 possible cells,
    // 286 null weights and 182 null dates drop out, which leaves 11538.
    size_t written = titles.size();
    for (int i = 0; i < Rows; ++i) {
        const int r = i + 1;
        const QDate day = QDate(2024, 1, 1).addDays(i);
        // Dates and times are expected as text and integers as doubles, because that is how the
        // reader hands back the cells of this export.
        const QVariantList expected{
            QVariant(i == TooLongRow ? Nome(i).left(32767) : Nome(i)),
            i % 7 == 3 ? QVariant() : QVariant(i * 1.25 - 300),
            i % 11 == 5 ? QVariant() : QVariant(day.toString("dd/MM/yyyy")),
            QVariant(double(i)),
            QVariant(day.toString("dd/MM/yyyy")
                     + (i % 5 == 0 ? QString() : QTime(i % 24, 30, 15).toString(" hh:mm:ss"))),
            i % 2 ? QVariant(double(i) * 1000000) : QVariant(QStringLiteral("lote %1").arg(i))};
        for (int c = 0; c < expected.size(); ++c) {
            written += expected[c].isValid();
            const QVariant got = book.Cell(r, c);
            // The types are compared as well, since QVariant treats an integer and a double of the
            // same value as equal.
            if (got.metaType() != expected[c].metaType() || got != expected[c]) {
                // Only the first five differences are printed, so a systematic error does not
                // flood the output; the total is checked after the loop.
                if (++mismatches <= 5)
                    ADD_FAILURE() << "row " << r << " column " << c << ": " << got.toString().left(40).toStdString()
                                  << " instead of " << expected[c].toString().left(40).toStdString();
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(book.cells.size(), written);   // nulls leave no cell

    // Repeated texts are stored once; the total counts every text cell.
    EXPECT_LT(book.sst.size(), qsizetype(book.sstTotal));
    // Nome(0) is the text of every tenth row, 200 in all, yet it may appear only once in the
    // table.
    EXPECT_EQ(book.sst.count(Nome(0)), 1);
}

// Each case gives columns, rows and the exact map of cells expected, keyed by row and column.
// Comparing whole maps also catches a cell that should not be there.
TEST(XlsExport, SmallSheetsStayOutOfTheMiniStreamAndEmptyValuesLeaveNoCell)
{
    struct Case {
        const char *name;
        std::vector<MemoryData::Column> columns;
        std::vector<QVariantList> rows;
        std::map<std::pair<int, int>, QVariant> cells;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The second case covers the gaps: the empty title, the empty text and the null leave no entry
    // in the map, while the NaN is expected as the text of FloatToStr. Its last row gives only
    // three of the five values, and the other two leave no cell either.
    const std::vector<Case> cases{
        {"no rows: the titles alone", {{"Nome"}, {"Peso", FieldType::Float}}, {}, {{{0, 0}, "Nome"}, {{0, 1}, "Peso"}}},
        {"an untitled column, an empty text, a null, a number that is none, times",
         {{""}, {"Peso", FieldType::Float}, {"Obs"}, {"Hora", FieldType::Time}, {"Dia", FieldType::Date}},
         {{"a", nan, "", QTime(6, 5, 4), QDateTime(QDate(2024, 3, 9), QTime(10, 0))}, {QVariant(), 2.5, "ç"}},
         {{{0, 1}, "Peso"},
          {{0, 2}, "Obs"},
          {{0, 3}, "Hora"},
          {{0, 4}, "Dia"},
          {{1, 0}, "a"},
          {{1, 1}, FloatToStr(nan)},
          {{1, 3}, "06:05:04"},
          {{1, 4}, "09/03/2024"},
          {{2, 1}, 2.5},
          {{2, 2}, "ç"}}},
        {"no columns", {}, {{}, {}}, {}},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryData data(c.columns, c.rows);
        const QString file = dir.filePath("pequena.xls");
        WriteXls(data, ColumnsOf(data), file);
        const XlsBook book = ReadXls(file);
        EXPECT_TRUE(book.problems.isEmpty()) << Problems(book).toStdString();
        // A compound file keeps streams shorter than 4096 bytes in the mini stream, so even a
        // sheet with no cells must reach this size.
        EXPECT_GE(book.streamSize, 4096u);
        EXPECT_EQ(book.cells, c.cells);
        // Map keys sort by row first, so the last key holds the highest row: {2, 2} gives 3 rows.
        // Without cells, -1 gives 0 rows, even when the data has rows, as in the case without
        // columns.
        const int lastRow = c.cells.empty() ? -1 : c.cells.rbegin()->first.first;
        EXPECT_EQ(book.dimRows, quint32(lastRow + 1));
    }
}

// Fills the sheet to its last row, reads it back, and then uses the same file to show that refused
// exports leave it alone.
TEST(XlsExport, LargestSheetNeedsTheDifatAndWhatDoesNotFitIsRefusedWithoutTouchingTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("grande.xls");
    std::vector<MemoryData::Column> columns;
    for (int c = 0; c < 12; ++c)
        columns.push_back({QStringLiteral("Peso %1").arg(c), FieldType::Float});
    MemoryData data(columns);
    // Starts at 1 because the titles use one of the XlsMaxRows rows; r is therefore also the sheet
    // row of the data.
    for (int r = 1; r < XlsMaxRows; ++r) {
        QVariantList row;
        // Each value names its own place: row 3, column 4 holds 3.04, so a misplaced cell would
        // show.
        for (int c = 0; c < 12; ++c)
            row << r + c / 100.0;
        data.Append(row);
    }
    WriteXls(data, ColumnsOf(data), file);
    const XlsBook book = ReadXls(file);
    ASSERT_TRUE(book.problems.isEmpty()) << Problems(book).toStdString();
    // The header has room for 109 FAT sectors. With 128 entries each and sectors of 512 bytes they
    // cover 7,143,424 bytes, and a larger file must list the others in DIFAT sectors.
    EXPECT_GT(book.fatSectors, 109u);   // more FAT than the header lists
    EXPECT_GE(book.difatSectors, 1u);
    EXPECT_EQ(book.dimRows, quint32(XlsMaxRows));
    EXPECT_EQ(book.cells.size(), size_t(XlsMaxRows) * 12);
    EXPECT_EQ(book.Cell(XlsMaxRows - 1, 11), QVariant(XlsMaxRows - 1 + 0.11));
    EXPECT_EQ(book.Cell(1, 0), QVariant(1.0));

    // One row too many, too many columns, or a folder that is not there: an
    // error, and the file written before stays as it was.
    const QByteArray before = Contents(file);
    // The sheet was exactly full, so one repeated row is enough to pass the limit.
    data.Append(data.Rows().back());
    EXPECT_THROW(WriteXls(data, ColumnsOf(data), file), Error);
    std::vector<MemoryData::Column> wide(XlsMaxColumns + 1, MemoryData::Column{"Nome"});
    MemoryData tooWide(wide, {QVariantList(XlsMaxColumns + 1, "x")});
    EXPECT_THROW(WriteXls(tooWide, ColumnsOf(tooWide), file), Error);
    // The bytes are compared after both refusals, so neither may have truncated or replaced the
    // file.
    EXPECT_EQ(Contents(file), before);
    EXPECT_THROW(WriteXls(tooWide, ColumnsOf(tooWide, 3), dir.filePath("no/such/dir/x.xls")), Error);
}

// Converts the export to CSV with whichever program is found first and compares the lines. Without
// one the test is skipped, not failed.
TEST(XlsExport, SpreadsheetProgramReadsTheSameCells)
{
    QString program = QStandardPaths::findExecutable("ssconvert");
    // Fixed before the other searches, because it also selects the form of the command line:
    // ssconvert takes just the two file names.
    const bool office = program.isEmpty();
    if (office)
        program = QStandardPaths::findExecutable("libreoffice");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("soffice");
    if (program.isEmpty())
        GTEST_SKIP() << "neither ssconvert nor libreoffice is installed";

    QTemporaryDir dir;
    const QString file = dir.filePath("abates.xls");
    MemoryData data({{"Nome"}, {"Peso", FieldType::Float}, {"Abate", FieldType::Date}},
                    {{"Açougue São João", 450.5, QDate(2024, 3, 9)}, {"Câmara", -3, QVariant()}});
    WriteXls(data, ColumnsOf(data), file);

    const QString csv = dir.filePath("abates.csv");
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // The profile lies in the temporary folder, so the conversion neither depends on the user's
    // own office settings nor changes them.
    if (office)
        p.start(program, {"--headless", "-env:UserInstallation=file://" + dir.filePath("perfil"), "--convert-to",
                          "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", dir.path(), file});
    else
        p.start(program, {file, csv});
    // False when the program does not start or takes longer than two minutes.
    ASSERT_TRUE(p.waitForFinished(120000));
    QStringList lines = QString::fromUtf8(Contents(csv)).split('\n', Qt::SkipEmptyParts);
    // Evens out line ends and quoting between the programs. Removing every quote is harmless here,
    // as no cell contains a quote or a comma.
    for (QString &l : lines)
        l = l.trimmed().remove('"');
    EXPECT_EQ(lines, QStringList({"Nome,Peso,Abate", "Açougue São João,450.5,09/03/2024", "Câmara,-3,"}))
        << p.readAllStandardError().toStdString();
}
