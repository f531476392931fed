// Reports over the dataset layer: a grouped report read from a real query.
#include "ReportTestUtil.h"

#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/testing/DbTest.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;

namespace {

class ReportQueryTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        database();
    }
};

} // namespace

TEST_F(ReportQueryTest, GroupsAndSumsFollowTheQueryRows)
{
    Query q;
    // Integer division numbers the lots from 0: g 1 to 40 give lot 0, and g 121 to 130 give lot 3,
    // so the last group has only ten rows. The order by keeps each lot's rows together, which a
    // group break needs.
    q.SQL.SetText(
        QStringLiteral("select (g - 1) / 40 as lote, g as carcaca, cast(g * 1.25 + 200 as numeric(12,2)) as peso "
                       "from generate_series(1, 130) g order by g"));
    q.Open();
    q.FieldByName("PESO").DisplayFormat = QStringLiteral("#,##0.00");

    Report r(QStringLiteral("Pesagens"));
    r.SetDataSet(q);
    Group &lot = r.AddGroup(QStringLiteral("LOTE"));
    // OnGetText gets the field's text by reference and rewrites it, so lot 0 prints as "Lote 0".
    lot.Header(6).Text(0, 0, 40, QStringLiteral("LOTE")).OnGetText = [](QString &t) { t = "Lote " + t; };
    r.Detail(5).Text(0, 0, 20, QStringLiteral("CARCACA"));
    r.Detail().Text(30, 0, 30, QStringLiteral("PESO")).AlignRight();   // the field's own display format
    lot.Footer(6).Text(0, 0, 40, QStringLiteral("LOTE")).OnGetText = [](QString &t) { t = "Fim do lote " + t; };
    lot.Footer().Sum(30, 0, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight();
    r.PageFooter(6).SysData(0, 0, 60, SysDataKind::PageNofM);
    const auto pages = r.Prepare();
    ASSERT_GE(pages->PageCount(), 3);

    // The texts of all pages go into one list, so a footer can be compared with its neighbours by
    // index.
    QStringList flow;
    for (int p = 0; p < pages->PageCount(); ++p)
        flow << pages->PageTexts(p);
    for (int l = 0; l < 4; ++l) {
        // The database works out the expected sum itself. It comes back as text with a decimal
        // point, hence the C locale when it is parsed.
        const QString sum = scalar(QStringLiteral("select cast(sum(g * 1.25 + 200) as text) "
                                                  "from generate_series(1, 130) g where (g - 1) / 40 = %1")
                                       .arg(l));
        const int end = flow.indexOf(QStringLiteral("Fim do lote %1").arg(l));
        ASSERT_GE(end, 0) << l;
        EXPECT_EQ(flow.at(end + 1), FormatFloat("#,##0.00", QLocale::c().toDouble(sum)));
        // The text before the footer must be the weight of the lot's last row: g = 40 for lot 0
        // gives 250, and qMin stops lot 3 at g = 130, which gives 362.5.
        EXPECT_EQ(flow.at(end - 1), FormatFloat("#,##0.00", qMin(130, (l + 1) * 40) * 1.25 + 200));
    }
    // The first row, 1 * 1.25 + 200, with the decimal comma of the display format.
    EXPECT_TRUE(flow.contains(QStringLiteral("201,25")));
    EXPECT_EQ(flow.count(QStringLiteral("Página 1 de %1").arg(pages->PageCount())), 1);
}
