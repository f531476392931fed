// A grouped report of 50,000 rows read through Query, about 1,000 pages,
// laid out and written to PDF: time of each step and memory in use. The same
// report printing one row in five (about 200 pages) runs first, so that the
// two memory figures show what the page count itself costs.
// The database comes from ORVIK_BENCH_DB (a libpq connection string) or from
// the test cluster of this build folder, started on demand.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace orvik;
using namespace orvik::report;

namespace {

// Resident memory of this process: the second number in statm counts pages, taken here as 4 KB
// each, so 25600 pages give 102400 KB. The result is 0 when the file cannot be opened.
long ResidentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// Highest resident size since the process started, which Linux gives in KB. It never goes down, so
// a small run placed after a large one would report the large one's peak.
long PeakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Builds the report over `q`, lays it out, writes it to `pdf` and prints one line of figures.
// `every` is a divisor and must not be 0.
void Run(Query &q, int every, const QString &pdf)
{
    Report r(QStringLiteral("Pesagens"));
    r.SetDataSet(q);
    Band &ph = r.PageHeader(12);
    ph.Label(0, 0, QStringLiteral("Relatório de Pesagens")).Bold().FontSize(14);
    ph.HLine(10);
    Group &lot = r.AddGroup(QStringLiteral("LOTE"));
    lot.Header(6).Text(0, 0, 40, QStringLiteral("LOTE")).Bold();
    Band &d = r.Detail(4.5);
    d.Text(0, 0, 20, QStringLiteral("CARCACA"));
    d.Text(25, 0, 50, QStringLiteral("ESPECIE"));
    d.Text(80, 0, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight();
    d.Text(115, 0, 30, QStringLiteral("PESO2")).Format("#,##0.00").AlignRight();
    Field &carcass = q.FieldByName(QStringLiteral("CARCACA"));
    // Rows are hidden here, not filtered in the query: with `every` at 5, carcasses 0, 5, 10 and
    // so on print, 10,000 of the 50,000. The lambda holds references to locals, which is fine
    // because Prepare() runs before Run returns.
    d.BeforePrint = [&](Band &b) { b.Visible = carcass.AsInteger() % every == 0; };
    lot.Footer(6).Sum(80, 0, 30, QStringLiteral("PESO")).Format("#,##0.00").AlignRight();
    lot.Footer().Sum(115, 0, 30, QStringLiteral("PESO2")).Format("#,##0.00").AlignRight();
    r.PageFooter(6).SysData(100, 0, 90, SysDataKind::PageNofM).AlignRight();

    QElapsedTimer t;
    t.start();
    const std::unique_ptr<ReportPages> pages = r.Prepare();
    const qint64 laid = t.elapsed();
    const long afterLayout = ResidentKb();
    pages->WritePdf(pdf);
    // The timer keeps running across both steps, so the PDF's share is the total less the layout.
    const qint64 written = t.elapsed() - laid;
    std::printf("%5d pages: layout %6lld ms, PDF %6lld ms, total %6lld ms; resident after layout %ld KB, "
                "after PDF %ld KB, peak %ld KB; PDF %lld KB\n",
                pages->PageCount(), laid, written, laid + written, afterLayout, ResidentKb(), PeakKb(),
                QFile(pdf).size() / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, as that is when Qt loads its platform
    // plugin. A value already in the environment is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QString server = qEnvironmentVariable("ORVIK_BENCH_DB");
    if (server.isEmpty()) {
        const QString dir = QStringLiteral(ORVIK_TEST_PGDIR);
        // The shell command runs to its end before the connection is tried; a nonzero status ends
        // the program with 1.
        if (std::system(QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db start '%1'").arg(dir).toUtf8().constData()) != 0) {
            std::fprintf(stderr, "cannot start the test cluster in %s\n", qPrintable(dir));
            return 1;
        }
        server = QStringLiteral("host='%1/sock' user=postgres dbname=postgres").arg(dir);
    }
    Database db(nullptr, QStringLiteral("Data_Base"));
    db.Params = QStringList{QStringLiteral("SERVER NAME=") + server};
    db.Open();

    Query q;
    // Integer division makes 1,000 lots of 50 rows: g from 0 to 49 is lot 0, 50 starts lot 1.
    // Ordering by g keeps each lot's rows together for the LOTE group.
    q.SQL.SetText(QStringLiteral("select g / 50 as lote, g as carcaca, 'NOVILHO ' || (g % 7) as especie, "
                                 "cast(120.5 + g % 100 as numeric(10,2)) as peso, "
                                 "cast(118.25 + g % 90 as numeric(10,2)) as peso2 "
                                 "from generate_series(0, 49999) g order by g"));
    QElapsedTimer t;
    t.start();
    q.Open();
    std::printf("query: 50000 rows in %lld ms, resident %ld KB\n", t.elapsed(), ResidentKb());

    // Both PDFs go away with this directory when main returns.
    QTemporaryDir dir;
    Run(q, 5, dir.filePath("fifth.pdf"));
    Run(q, 1, dir.filePath("all.pdf"));
    return 0;
}
