// Band reports: groups and sums, page breaks, growing texts, keep-together,
// sub-reports, handlers, system data, barcodes and the PDF output.
#include "MemoryData.h"
#include "ReportTestUtil.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"

#include <QBuffer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

// Carcasses of a lot: species, class and weight, sorted by species and class.
MemoryData Carcasses(int species, int classes, int perClass)
{
    MemoryData d({{"ESPECIE"}, {"CLASSE"}, {"SEQ", FieldType::Integer}, {"PESO", FieldType::Float}});
    // seq runs on through all groups, so SEQ identifies a row in the whole set: with one class of
    // 11 rows per species, species 2 starts at 22. Nesting the loops this way keeps the rows of a
    // group adjacent, which the groups in the reports rely on. The weights carry up to three
    // decimals, 102.083 for SEQ 1, so a printed sum shows whether rounding came after adding.
    int seq = 0;
    for (int s = 0; s < species; ++s)
        for (int c = 0; c < classes; ++c)
            for (int i = 0; i < perClass; ++i, ++seq)
                d.Append({QStringLiteral("ESP%1").arg(s), QStringLiteral("CL%1").arg(c), seq,
                          100.25 + seq * 1.5 + (seq % 3) * 0.333});
    return d;
}

QString Money(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

} // namespace

// The 126 rows of 5 mm need 630 mm, while a page has 277 mm between its margins, so the report has
// to run to three pages or more, with breaks inside the groups.
TEST(ReportEngine, TwoLevelGroupsPrintTheirHeadersFootersAndSumsOnEveryPage)
{
    MemoryData data = Carcasses(3, 3, 14);
    Report r(QStringLiteral("Romaneio"));
    r.SetDataSet(&data);
    r.PageHeader(12).Label(0, 0, QStringLiteral("Romaneio de Abate")).Bold().FontSize(14);
    r.ColumnHeader(6).Label(40, 0, 30, QStringLiteral("Peso")).Bold().AlignRight();
    // Groups nest in the order they are added: ESPECIE is the outer one, CLASSE the inner one.
    Group &species = r.AddGroup(QStringLiteral("ESPECIE"));
    Group &cls = r.AddGroup(QStringLiteral("CLASSE"));
    species.Header(7).Text(0, 1, 60, QStringLiteral("ESPECIE")).Bold().OnGetText = [](QString &t) {
        t = "Espécie " + t;
    };
    cls.Header(6).Text(5, 0, 60, QStringLiteral("CLASSE")).OnGetText = [](QString &t) { t = "Classe " + t; };
    // A band gets its height on first use. Calling Detail, Footer or Summary without one returns
    // the same band, so items can be added to it in several statements.
    r.Detail(5).Text(10, 0, 20, QStringLiteral("SEQ"));
    r.Detail().Text(40, 0, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight();
    // The inner footer shows the class of its own group, not of the row that ended it.
    cls.Footer(6).Text(5, 0, 30, QStringLiteral("CLASSE")).OnGetText = [](QString &t) { t = "Total " + t; };
    cls.Footer().Sum(40, 0, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight().Named("SumClass");
    species.Footer(7).Sum(40, 1, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight().Named("SumSpecies");
    species.Footer().Count(80, 1, 20).Named("CountSpecies");
    r.Summary(8).Sum(40, 2, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight();
    // The text holds the final page count, which is known after the last page has been laid out.
    r.PageFooter(8).SysData(0, 2, 190, SysDataKind::PageNofM).AlignRight();

    const auto pages = r.Prepare();
    ASSERT_GE(pages->PageCount(), 3);

    // Expected sums from the fixture itself.
    std::map<QString, double> byClass, bySpecies;
    std::map<QString, int> countSpecies;
    double total = 0;
    for (const QVariantList &row : data.Rows()) {
        byClass[row[0].toString() + row[1].toString()] += row[3].toDouble();
        bySpecies[row[0].toString()] += row[3].toDouble();
        countSpecies[row[0].toString()] += 1;
        total += row[3].toDouble();
    }

    QStringList flow;
    for (int p = 0; p < pages->PageCount(); ++p) {
        const QStringList texts = pages->PageTexts(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages->PageCount()))) << p;
        EXPECT_EQ(texts.count(QStringLiteral("Romaneio de Abate")), 1) << p;
        EXPECT_EQ(texts.indexOf(QStringLiteral("Peso")), 1) << p;   // column titles under the page header
        // Joining the pages into one list lets the searches below follow a class across a page
        // break.
        flow << texts;
    }
    // In reading order: each class total follows its rows and carries its own sum.
    for (int s = 0; s < 3; ++s) {
        const QString sp = QStringLiteral("ESP%1").arg(s);
        const int head = flow.indexOf("Espécie " + sp);
        ASSERT_GE(head, 0);
        for (int c = 0; c < 3; ++c) {
            const QString cl = QStringLiteral("CL%1").arg(c);
            // CL0 to CL2 occur under each species, so the search starts at this species' own
            // header.
            const int classHead = flow.indexOf("Classe " + cl, head);
            const int classTotal = flow.indexOf("Total " + cl, head);
            ASSERT_GT(classHead, head);
            ASSERT_GT(classTotal, classHead);
            // The footer's texts are listed from left to right, so the sum at 40 mm comes right
            // after the class at 5 mm.
            EXPECT_EQ(flow.at(classTotal + 1), Money(byClass[sp + cl])) << sp.toStdString() << cl.toStdString();
        }
        EXPECT_TRUE(flow.contains(Money(bySpecies[sp])));
        EXPECT_TRUE(flow.contains(QString::number(countSpecies[sp])));
    }
    EXPECT_EQ(flow.count(Money(total)), 1);

    // The same pages in a PDF, read back.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("romaneio.pdf");
    pages->WritePdf(pdf);
    for (int p = 1; p <= pages->PageCount(); ++p)
        EXPECT_TRUE(PdfText(pdf, p).contains(QStringLiteral("Página %1 de %2").arg(p).arg(pages->PageCount()))) << p;
    EXPECT_TRUE(PdfText(pdf).contains(Money(total)));
}

// The page label ends at 190 mm, much further right than the row numbers between 0 and 20 mm, so
// its line must be the longest in the text of the page.
TEST(ReportEngine, PageNumberSitsAtTheRightEdgeOfTheFooter)
{
    MemoryData data = Carcasses(1, 1, 120);
    Report r;
    r.SetDataSet(&data);
    r.Detail(5).Text(0, 0, 20, QStringLiteral("SEQ"));
    r.PageFooter(6).SysData(100, 1, 90, SysDataKind::PageNofM).AlignRight();
    const auto pages = r.Prepare();
    ASSERT_GT(pages->PageCount(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("p.pdf");
    pages->WritePdf(pdf);
    for (int p = 1; p <= pages->PageCount(); ++p) {
        const QString text = PdfText(pdf, p, true);
        const QString label = QStringLiteral("Página %1 de %2").arg(p).arg(pages->PageCount());
        const QStringList lines = text.split('\n');
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(label); });
        ASSERT_NE(line, lines.end()) << p;
        // Right-aligned: nothing follows it, and it ends where the longest line ends.
        EXPECT_TRUE(line->trimmed().endsWith(label));
        int widest = 0;
        // Trailing blanks are cut but leading ones count, because they carry the horizontal
        // position in the extracted text. QString(l) makes a copy, as remove changes the string it
        // is called on.
        for (const QString &l : lines)
            widest = std::max(widest,
                              int(l.trimmed().isEmpty() ? 0 : QString(l).remove(QRegularExpression("\\s+$")).size()));
        EXPECT_EQ(QString(*line).remove(QRegularExpression("\\s+$")).size(), widest);
    }
}

TEST(ReportEngine, GrowingMemoPushesWhatFollowsDown)
{
    MemoryData data({{"N"}, {"OBS"}});
    const QString longText =
        QStringLiteral("Gado recebido com atraso por causa da chuva na estrada de terra; "
                       "conferir as notas do produtor e a guia de transito animal antes do abate.");
    data.Append({"1", longText});
    data.Append({"2", "curta"});
    data.Append({"3", longText});

    Report r;
    r.SetDataSet(&data);
    // The 10 mm are a minimum: the band grows when the memo wraps to more lines than fit, and the
    // short memo of row 2 leaves it at 10.
    Band &d = r.Detail(10);
    d.Text(0, 0, 10, QStringLiteral("N"));
    DataItem &memo = d.Memo(10, 0, 40, QStringLiteral("OBS"));
    d.Label(10, 5, 40, QStringLiteral("abaixo")).Italic();   // below the memo: moves with it
    d.Label(60, 0, 30, QStringLiteral("ao lado"));           // beside it: stays
    const auto pages = r.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    const std::vector<PageItem> items = TextItems(*pages, 0);

    const auto tops = [&](const QString &text) {
        std::vector<double> out;
        for (const PageItem &i : items)
            if (i.text == text)
                out.push_back(i.rect.top());
        return out;
    };
    const std::vector<double> rows = {tops("1").at(0), tops("2").at(0), tops("3").at(0)};
    const std::vector<double> below = tops("abaixo"), beside = tops("ao lado");
    ASSERT_EQ(below.size(), 3u);

    // The memo of row 1 wrapped into several lines, all above "abaixo".
    double lastMemoLine = 0;
    int memoLines = 0;
    // A memo line is told by its place: inside row 1, at the 10 mm margin plus the item's own 10
    // mm. The label below the memo has the same left edge and is left out by its text.
    for (const PageItem &i : items)
        if (i.rect.top() >= rows[0] && i.rect.top() < rows[1] && i.rect.left() == 10 + 10 && i.text != "abaixo") {
            lastMemoLine = std::max(lastMemoLine, i.rect.bottom());
            ++memoLines;
        }
    EXPECT_GE(memoLines, 3);
    EXPECT_GE(below[0] + 1e-9, lastMemoLine);
    EXPECT_GE(rows[1] + 1e-9, below[0] + 3);   // the next row starts under the moved label
    // The short memo keeps the band's height; beside items never move.
    EXPECT_NEAR(rows[2] - rows[1], 10.0, 1e-6);
    EXPECT_NEAR(below[1] - rows[1], 5.0, 1e-6);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(beside[k], rows[k], 1e-6);
    EXPECT_GT(rows[1] - rows[0], 10.0);
    (void)memo;
}

// A whole group takes 13 bands of 8 mm, 104 mm with header and footer. Two of them use 208 of the
// 277 mm on a page and a third would need 312, so kept groups go two to a page. Loose bands fill a
// page with 34, which cuts the third group after its header and seven rows.
TEST(ReportEngine, KeepTogetherMovesAGroupThatWouldSplitToTheNextPage)
{
    // Groups of 11 rows of 8 mm: two fit on a page only if whole; the third must move.
    const auto build = [](Report &r, MemoryData &data, bool keep) {
        r.SetDataSet(&data);
        Group &g = r.AddGroup(QStringLiteral("ESPECIE"));
        g.KeepTogether = keep;
        g.Header(8).Text(0, 0, 50, QStringLiteral("ESPECIE")).Bold();
        r.Detail(8).Text(10, 0, 30, QStringLiteral("SEQ")).OnGetText = [](QString &t) { t = "Linha " + t; };
        g.Footer(8).Count(10, 0, 30);
    };
    MemoryData a = Carcasses(6, 1, 11), b = Carcasses(6, 1, 11);
    Report kept, loose;
    build(kept, a, true);
    build(loose, b, false);
    const auto keptPages = kept.Prepare();
    const auto loosePages = loose.Prepare();

    int splitsLoose = 0;
    for (int s = 0; s < 6; ++s) {
        QList<int> keptAt, looseAt;
        for (int i = 0; i < 11; ++i) {
            const QString seq = QStringLiteral("Linha %1").arg(s * 11 + i);
            keptAt << PageOf(*keptPages, seq);
            looseAt << PageOf(*loosePages, seq);
        }
        // The header has to share the page with the rows, or a group title could stay alone at the
        // foot of the page before.
        keptAt << PageOf(*keptPages, QStringLiteral("ESP%1").arg(s));
        EXPECT_EQ(std::count(keptAt.begin(), keptAt.end(), keptAt.front()), keptAt.size()) << "group " << s;
        if (looseAt.front() != looseAt.back())
            ++splitsLoose;
    }
    EXPECT_GT(splitsLoose, 0);   // the fixture does split groups when they are not kept together
    // Keeping groups whole can leave space unused but cannot save pages, so the count must be at
    // least that of the loose report.
    EXPECT_GT(keptPages->PageCount(), loosePages->PageCount() - 1);
}

TEST(ReportEngine, NewPageGroupsStartEachGroupOnItsOwnPage)
{
    MemoryData data = Carcasses(3, 1, 4);
    Report r;
    r.SetDataSet(&data);
    r.Title(10).Label(0, 0, QStringLiteral("Título"));
    Group &g = r.AddGroup(QStringLiteral("ESPECIE"));
    g.NewPage = true;
    g.Header(6).Text(0, 0, 40, QStringLiteral("ESPECIE"));
    r.Detail(5).Text(0, 0, 40, QStringLiteral("SEQ"));
    const auto pages = r.Prepare();
    // The first group starts without a break: it shares page 0 with the title, and a break before
    // it would give four pages.
    ASSERT_EQ(pages->PageCount(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(PageOf(*pages, QStringLiteral("ESP%1").arg(s)), s);
    EXPECT_EQ(PageOf(*pages, QStringLiteral("Título")), 0);
}

TEST(ReportEngine, SubReportRunsOverTheDetailRowsOfEachMasterRow)
{
    MemoryData orders({{"ORDEM", FieldType::Integer}, {"ITEM"}, {"VALOR", FieldType::Float}});
    orders.Append({10, "Boi", 1000.0});
    orders.Append({10, "Vaca", 500.0});
    orders.Append({11, "Novilha", 300.0});
    orders.Append({12, "Boi", 700.0});
    const std::map<int, std::vector<QVariantList>> advances = {
        {10, {{"Banco A", 150.0}, {"Banco B", 50.5}}},
        {12, {{"Banco C", 99.99}}},
    };
    // adto starts without rows; the footer's handler fills it for each order before the sub-report
    // runs.
    MemoryData adto({{"FAVORECIDO"}, {"VALOR", FieldType::Float}});

    Report r;
    r.SetDataSet(&orders);
    Group &g = r.AddGroup(QStringLiteral("ORDEM"));
    g.Header(6).Text(0, 0, 40, QStringLiteral("ORDEM")).OnGetText = [](QString &t) { t = "Ordem " + t; };
    r.Detail(5).Text(5, 0, 40, QStringLiteral("ITEM"));
    // The label at 14 mm lies inside the space the sub-report needs: starting at 6 mm, its title
    // and two rows reach 21 mm for order 10, so the label has to be pushed down and the 20 mm band
    // has to grow.
    Band &footer = g.Footer(20);
    footer.Label(0, 0, QStringLiteral("Totais")).Bold();
    footer.Sum(60, 0, 30, QStringLiteral("VALOR")).Format("#,##0.00");
    Report &sub = footer.SubReport(0, 6, &adto);
    sub.Title(5).Label(0, 0, QStringLiteral("Adiantamentos")).Bold();
    sub.Detail(5).Text(5, 0, 40, QStringLiteral("FAVORECIDO"));
    sub.Detail().Text(60, 0, 30, QStringLiteral("VALOR")).Format("#,##0.00");
    sub.Summary(5).Label(5, 0, QStringLiteral("Total Adiantamento"));
    sub.Summary().Sum(60, 0, 30, QStringLiteral("VALOR")).Format("#,##0.00");
    footer.Label(0, 14, QStringLiteral("Fim da ordem"));
    // As the order report does: reopen the advances for the order and show them only when there are some.
    footer.BeforePrint = [&](Band &) {
        // At the footer, orders must still stand on a row of the order being closed, not on the
        // first row of the next one; otherwise order 10 would look up the advances of order 11.
        const int order = orders.Value(0).toInt();
        adto.SetRows(advances.count(order) ? advances.at(order) : std::vector<QVariantList>{});
        // Visible is set at each footer, both ways: order 11 hides the sub-report and order 12 has
        // to show it again.
        sub.Visible = !adto.IsEmpty();
    };

    const auto pages = r.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    const QStringList t = pages->PageTexts(0);
    const std::vector<PageItem> items = TextItems(*pages, 0);

    EXPECT_EQ(t.count("Adiantamentos"), 2);
    EXPECT_EQ(t.count("Total Adiantamento"), 2);
    EXPECT_EQ(t.count("Fim da ordem"), 3);
    // This is 150.00 + 50.50. The sub-report's sums start from zero on each run: carried over,
    // order 12 would show 300.49 instead of 99.99.
    EXPECT_TRUE(t.contains(Money(200.5)));   // order 10's advances
    EXPECT_TRUE(t.contains(Money(99.99)));   // order 12's
    EXPECT_TRUE(t.contains(Money(1500)));    // order 10's items

    // Order 11 has no advances: its footer goes straight from the totals to the end line.
    const int o11 = t.indexOf("Ordem 11");
    const int o12 = t.indexOf("Ordem 12");
    const int end11 = t.indexOf("Fim da ordem", o11);
    ASSERT_LT(end11, o12);
    EXPECT_EQ(t.mid(o11, end11 - o11).count("Adiantamentos"), 0);
    // What stands below the sub-report in its band prints after the sub-report's rows.
    double lastAdvance = 0, endOfFirst = 1e9;
    for (const PageItem &i : items) {
        if (i.text == "Banco B")
            lastAdvance = i.rect.bottom();
        if (i.text == "Fim da ordem")
            endOfFirst = std::min(endOfFirst, i.rect.top());
    }
    EXPECT_GE(endOfFirst + 1e-9, lastAdvance);
}

TEST(ReportEngine, BeforePrintHandlersChangeTextsAndVisibility)
{
    MemoryData data({{"NOME"}, {"ATIVO", FieldType::Integer}});
    data.Append({"Ana", 1});
    data.Append({"Bruno", 0});
    data.Append({"Carla", 1});
    Report r;
    r.SetDataSet(&data);
    LabelItem &user = r.PageFooter(6).Label(0, 0, QStringLiteral("Usuário:"));
    r.BeforePrint = [&](Report &) { user.Caption = QStringLiteral("Usuário: comprador"); };
    Band &d = r.Detail(5);
    d.Text(0, 0, 40, QStringLiteral("NOME"));
    LabelItem &state = d.Label(50, 0, 30, QString());
    state.BeforePrint = [&](LabelItem &l) { l.Caption = data.Value(1).toInt() ? "ativo" : "inativo"; };
    LabelItem &flag = d.Label(90, 0, 30, QStringLiteral("revisar"));
    // The handler runs for each printed row and reads the row the data stands on. It assigns both
    // outcomes, so no row depends on what the row before left behind.
    flag.BeforePrint = [&](LabelItem &l) { l.Visible = data.Value(0).toString() == "Carla"; };
    d.BeforePrint = [&](Band &b) { b.Visible = data.Value(0).toString() != "Bruno"; };

    const auto pages = r.Prepare();
    const QStringList t = pages->PageTexts(0);
    // The exact list checks order and absence together: Bruno's hidden band takes its labels
    // along, and revisar appears for Carla alone.
    EXPECT_EQ(t, (QStringList{"Ana", "ativo", "Carla", "ativo", "revisar", "Usuário: comprador"}));
}

TEST(ReportEngine, ABandTallerThanAPageContinuesOnTheNextPagesWithoutLosingLines)
{
    QStringList lines;
    // The number, padded as in 007, makes each line unique, and the lines are short enough not to
    // wrap in the 190 mm memo, so one printed text stands for one line.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Cláusula %1 do termo de aceite.").arg(i, 3, 10, QChar('0'));
    MemoryData data({{"TERMO"}}, {{lines.join('\n')}});
    Report r;
    r.SetDataSet(&data);
    r.PageHeader(10).Label(0, 0, QStringLiteral("Cabeçalho"));
    r.Detail(5).Memo(0, 0, 190, QStringLiteral("TERMO"));
    r.PageFooter(10).SysData(0, 0, 50, SysDataKind::PageNumber);
    const auto pages = r.Prepare();
    ASSERT_GE(pages->PageCount(), 3);

    QStringList seen;
    // This is the lowest edge allowed for memo lines: 297 mm less the 10 mm margin and the 10 mm
    // footer, so 277 mm from the top of the sheet.
    const double limit = r.Page.SizeMm().height() - r.Page.Margins.bottom() - 10;
    for (int p = 0; p < pages->PageCount(); ++p) {
        EXPECT_TRUE(pages->PageTexts(p).contains("Cabeçalho"));
        EXPECT_TRUE(pages->PageTexts(p).contains(QString::number(p + 1)));
        for (const PageItem &i : TextItems(*pages, p))
            if (i.text.startsWith("Cláusula")) {
                seen << i.text;
                EXPECT_LE(i.rect.bottom(), limit + 1e-6);
                EXPECT_GE(i.rect.top(), r.Page.Margins.top() + 10 - 1e-6);
            }
    }
    // Comparing the whole lists shows a line lost at a page break as well as one printed twice or
    // out of order.
    EXPECT_EQ(seen, lines);
}

TEST(ReportEngine, FirstPageHeaderAndLastPageFooterCanBeLeftOut)
{
    MemoryData data = Carcasses(1, 1, 130);
    Report r;
    r.SetDataSet(&data);
    r.PageHeaderOnFirstPage = false;
    r.PageFooterOnLastPage = false;
    r.PageHeader(8).Label(0, 0, QStringLiteral("cabeça"));
    r.Detail(5).Text(0, 0, 30, QStringLiteral("SEQ"));
    r.PageFooter(8).Label(0, 0, QStringLiteral("rodapé"));
    const auto pages = r.Prepare();
    // Three pages are needed so that at least one page is neither first nor last and must carry
    // both header and footer.
    ASSERT_GE(pages->PageCount(), 3);
    const int last = pages->PageCount() - 1;
    for (int p = 0; p <= last; ++p) {
        EXPECT_EQ(pages->PageTexts(p).contains("cabeça"), p > 0) << p;
        EXPECT_EQ(pages->PageTexts(p).contains("rodapé"), p < last) << p;
    }
}

TEST(ReportEngine, TwoPassReportsKnowThePageCountInTheirHandlers)
{
    MemoryData data = Carcasses(1, 1, 140);
    Report r;
    // The handler below compares with the total, which a single pass cannot know while it is still
    // adding pages; with TwoPass the second pass finds the count ready.
    r.TwoPass = true;
    r.SetDataSet(&data);
    r.Detail(5).Text(0, 0, 30, QStringLiteral("SEQ"));
    LabelItem &last = r.PageFooter(6).Label(0, 0, 100, QString());
    last.BeforePrint = [&](LabelItem &l) {
        l.Caption = r.PageNo() == r.PageCount() ? QStringLiteral("última folha") : QStringLiteral("continua");
    };
    const auto pages = r.Prepare();
    ASSERT_GE(pages->PageCount(), 3);
    for (int p = 0; p < pages->PageCount(); ++p)
        EXPECT_TRUE(pages->PageTexts(p).contains(p + 1 == pages->PageCount() ? "última folha" : "continua")) << p;
    EXPECT_EQ(r.PageCount(), pages->PageCount());
}

TEST(ReportEngine, DisplayFormatsAndSystemData)
{
    // The third entry of a field is its display format. It applies where an item has no format of
    // its own: 1234.5 prints as 1234,5 under 0.0 and as 1.234,50 under the item's #,##0.00.
    MemoryData data({{"VALOR", FieldType::Float, "0.0"}, {"DATA", FieldType::Date}, {"NOTA"}});
    data.Append({1234.5, QDate(2024, 3, 9), QVariant()});
    data.Append({QVariant(), QVariant(), "x"});
    Report r;
    r.PrintDateTime = QDateTime(QDate(2024, 5, 17), QTime(8, 5, 0));
    r.SetDataSet(&data);
    Band &d = r.Detail(5);
    d.Text(0, 0, 30, QStringLiteral("VALOR")).Named("fmt").Format("#,##0.00");
    d.Text(40, 0, 30, QStringLiteral("VALOR")).Named("own");
    d.Text(80, 0, 30, QStringLiteral("DATA")).Format("dd/mm/yyyy");
    d.Text(120, 0, 30, QStringLiteral("NOTA"));
    Band &f = r.PageFooter(6);
    f.SysData(0, 0, 60, SysDataKind::DateTime);
    // The item's format decides what is printed, so a Date item with h:nn shows the time too; nn
    // stands for minutes and h has no leading zero.
    f.SysData(70, 0, 60, SysDataKind::Date).Format("mm/dd/yyyy h:nn");
    // Null values print no text at all, not an empty one: row 1 gives three texts and row 2 just
    // its x.
    const auto pages = r.Prepare();
    EXPECT_EQ(pages->PageTexts(0),
              (QStringList{"1.234,50", "1234,5", "09/03/2024", "x", "17/05/2024 08:05", "05/17/2024 8:05"}));
}

// The field name is looked up by Prepare, not when the item is added, so the error appears there.
TEST(ReportEngine, MissingFieldFailsThePreparation)
{
    MemoryData data({{"A"}}, {{"1"}});
    Report r;
    r.SetDataSet(&data);
    r.Detail(5).Text(0, 0, 30, QStringLiteral("B"));
    EXPECT_THROW(r.Prepare(), orvik::Error);
}

TEST(ReportEngine, EmptyDataPrintsTitleAndSummaryWithoutRows)
{
    MemoryData data({{"A"}});
    Report r;
    r.SetDataSet(&data);
    r.Title(5).Label(0, 0, QStringLiteral("Ordem de Compra"));
    r.Detail(5).Text(0, 0, 30, QStringLiteral("A"));
    r.Summary(5).Count(0, 0, 30);
    const auto pages = r.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->PageTexts(0), (QStringList{"Ordem de Compra", "0"}));
}

TEST(ReportEngine, BarcodesDrawTheirModules)
{
    Report r;
    // Without a data set the detail band prints once, which is enough for fixed values.
    Band &d = r.Detail(30);
    const QString boleto = QStringLiteral("23793381286000782713695000063305975520000370000");
    // Interleaved 2 of 5 encodes digits in pairs, so the length must be even: 44 digits make 22
    // pairs.
    const QString line = boleto.left(44);
    d.Barcode(0, 0, 103, 13, Symbology::Interleaved2of5).Value(line);
    d.Barcode(120, 0, 20, 20, Symbology::QRCode).Value(QStringLiteral("00020126580014br.gov.bcb.pix"));
    const auto pages = r.Prepare();
    const Page page = pages->ReadPage(0);
    // The first symbol spans 10 to 113 mm on the page and the second starts at 130, so a left edge
    // of 115 separates their bars.
    std::vector<QRectF> i25, qr;
    for (const PageItem &i : page.items)
        if (i.kind == PageItem::Rect)
            (i.rect.left() < 115 ? i25 : qr).push_back(i.rect);

    // 22 digit pairs of 5 bars, a start of 2 bars and a stop of 2.
    EXPECT_EQ(i25.size(), 22u * 5 + 4);
    double narrow = 1e9, wide = 0, right = 0;
    for (const QRectF &b : i25) {
        narrow = std::min(narrow, b.width());
        wide = std::max(wide, b.width());
        right = std::max(right, b.right());
        EXPECT_NEAR(b.height(), 13, 1e-6);
    }
    EXPECT_NEAR(wide / narrow, 3.0, 0.01);
    EXPECT_NEAR(right, 10 + 103, 1e-6);   // the symbol spans the item's width
    ASSERT_FALSE(qr.empty());
    // Square modules: every run of dark modules is whole modules wide and high.
    double module = 1e9;
    for (const QRectF &m : qr)
        module = std::min({module, m.width(), m.height()});
    for (const QRectF &m : qr) {
        EXPECT_NEAR(m.width() / module, std::round(m.width() / module), 1e-6);
        EXPECT_NEAR(m.height() / module, std::round(m.height() / module), 1e-6);
    }
    QRectF qrBox;
    for (const QRectF &m : qr)
        qrBox |= m;
    EXPECT_NEAR(qrBox.width(), qrBox.height(), 1e-6);

    // Code 128 of a field, with its text under the bars.
    MemoryData lots({{"LOTE"}}, {{"LT-2024/15"}});
    Report labels;
    labels.SetDataSet(&lots);
    labels.Detail(20).Barcode(0, 0, 60, 15, Symbology::Code128).Field(QStringLiteral("LOTE")).WithText();
    const auto labelPages = labels.Prepare();
    EXPECT_EQ(labelPages->PageTexts(0), QStringList{"LT-2024/15"});
    double barsBottom = 0, textTop = 1e9;
    int bars = 0;
    for (const PageItem &i : labelPages->ReadPage(0).items) {
        if (i.kind == PageItem::Rect) {
            ++bars;
            barsBottom = std::max(barsBottom, i.rect.bottom());
        } else if (i.kind == PageItem::Text) {
            textTop = i.rect.top();
        }
    }
    // With one symbol per character there are 12, counting start and check, of three bars each,
    // plus a stop of four, 40 in all. Packing digits in pairs can take fewer, so the test asks
    // just for more than 20.
    EXPECT_GT(bars, 20);
    EXPECT_LE(barsBottom, textTop + 1e-6);

    Report bad;
    bad.Detail(20).Barcode(0, 0, 50, 10, Symbology::Interleaved2of5).Value(QStringLiteral("12AB"));
    EXPECT_THROW(bad.Prepare(), orvik::Error);
}

TEST(ReportEngine, PdfCarriesPaperSizeAndOrientation)
{
    QTemporaryDir dir;
    Report r(QStringLiteral("Romaneio de Abate"));
    // Letter is 8.5 by 11 inches; at 72 points per inch, landscape gives 792 by 612.
    r.Page.Size = QPageSize::Letter;
    r.Page.Orientation = QPageLayout::Landscape;
    r.Detail(5).Label(0, 0, QStringLiteral("Lote 15"));
    r.ExportPdf(dir.filePath("letter.pdf"));
    const QString info = PdfInfo(dir.filePath("letter.pdf"));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains("Romaneio de Abate"));
    EXPECT_TRUE(PdfText(dir.filePath("letter.pdf")).contains("Lote 15"));

    // The page settings are read at each export, so one report can be written again on other
    // paper. A4 is 595.28 by 841.89 points, and the pattern allows for either rounding.
    r.Page.Size = QPageSize::A4;
    r.Page.Orientation = QPageLayout::Portrait;
    r.ExportPdf(dir.filePath("a4.pdf"));
    EXPECT_TRUE(PdfInfo(dir.filePath("a4.pdf"))
                    .contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));

    EXPECT_THROW(r.ExportPdf(dir.filePath("missing/folder/x.pdf")), orvik::Error);

    // Printing without the dialog to a printer set up by the caller (here its PDF output).
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    // False skips the print dialog, and the report goes to the caller's printer on the A4 paper
    // set above.
    EXPECT_TRUE(r.Print(false, &printer));
    EXPECT_TRUE(PdfText(dir.filePath("printed.pdf")).contains("Lote 15"));
    EXPECT_TRUE(PdfInfo(dir.filePath("printed.pdf")).contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12]")));
}

TEST(ReportEngine, KeptTogetherSubReportMovesWholeToTheNextPage)
{
    MemoryData rows = Carcasses(1, 1, 48);
    MemoryData block({{"LINHA"}});
    for (int i = 0; i < 8; ++i)
        block.Append({QStringLiteral("Resumo %1").arg(i)});
    Report r;
    r.SetDataSet(&rows);
    r.Detail(5).Text(0, 0, 30, QStringLiteral("SEQ"));
    // The summary band has no height of its own, so the block's 46 mm come from the sub-report
    // alone: a 6 mm title and eight rows of 5 mm.
    Report &summary = r.Summary(0).SubReport(0, 0, &block);
    summary.KeepTogether = true;
    summary.Title(6).Label(0, 0, QStringLiteral("Total Geral")).Bold();
    summary.Detail(5).Text(0, 0, 60, QStringLiteral("LINHA"));
    const auto pages = r.Prepare();
    // 48 rows of 5 mm leave 37 mm on the first page: too little for the 46 mm block.
    ASSERT_EQ(pages->PageCount(), 2);
    // Row 47 is the last one, so the first page keeps all the rows and just the block moves.
    EXPECT_EQ(PageOf(*pages, QStringLiteral("47")), 0);
    EXPECT_EQ(PageOf(*pages, QStringLiteral("Total Geral")), 1);
    EXPECT_EQ(PageOf(*pages, QStringLiteral("Resumo 7")), 1);

    // Without KeepTogether the 37 mm take the title and six lines, 36 mm in all; Resumo 6 and
    // Resumo 7 go to the next page.
    summary.KeepTogether = false;
    const auto loose = r.Prepare();
    EXPECT_EQ(PageOf(*loose, QStringLiteral("Total Geral")), 0);
    EXPECT_EQ(PageOf(*loose, QStringLiteral("Resumo 7")), 1);
}

TEST(ReportEngine, ImagesFromABlobAreDecodedAndKeptOnce)
{
    // The picture is 2:1 like the 20 by 10 mm item, so KeepAspect fills the item exactly and both
    // sizes can be checked.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
    }
    MemoryData data({{"N"}, {"LOGO", FieldType::Blob}});
    for (int i = 0; i < 3; ++i)
        data.Append({QString::number(i), png});
    data.Append({"3", QByteArray()});
    Report r;
    r.SetDataSet(&data);
    r.Detail(12).Image(0, 0, 20, 10).Fitting(ImageFit::KeepAspect).DataField = QStringLiteral("LOGO");
    const auto pages = r.Prepare();
    std::vector<PageItem> images;
    for (const PageItem &i : pages->ReadPage(0).items)
        if (i.kind == PageItem::Image)
            images.push_back(i);
    ASSERT_EQ(images.size(), 3u);   // the empty blob prints nothing
    for (const PageItem &i : images) {
        // Equal blobs share one stored picture, so the three items carry the same image value.
        EXPECT_EQ(i.image, images.front().image);
        EXPECT_NEAR(i.rect.width(), 20, 1e-6);
        EXPECT_NEAR(i.rect.height(), 10, 1e-6);
    }
    // PNG loses nothing, so the decoded pixel must equal the original one.
    EXPECT_EQ(pages->Picture(images.front().image).pixel(5, 5), logo.pixel(5, 5));
}
