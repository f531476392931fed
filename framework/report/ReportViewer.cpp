/*
 * Shows a shared set of report pages one at a time in a scroll area and sends them to a printer.
 * GotoPage and SetZoom recompute the scroll bars and ask for a repaint; paintEvent then renders
 * the current page at the resolution Dpi() gives and keeps the image, so scrolling only moves it.
 * m_page counts from 1 and is 0 without pages, while ReportPages counts from 0, hence the m_page -
 * 1 in its calls.
 */
#include "framework/report/ReportViewer.h"

#include "framework/report/ReportPages.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace orvik::report {

ReportViewer::ReportViewer(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // Scrolling only asks for a repaint: paintEvent reads the bars' values, which are pixels, to
    // place the page.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetPages(std::shared_ptr<ReportPages> pages)
{
    // The cached image is known only by page number and resolution, so it must be dropped here;
    // otherwise page 1 of the new set could show page 1 of the old one. m_page goes to 0 so that
    // GotoPage(1) sees a change and does its full work. With an empty set GotoPage returns early,
    // and the EmitStatus after it is what reports that there are no pages.
    m_pages = std::move(pages);
    m_cachePage = -1;
    m_page = 0;
    GotoPage(1);
    EmitStatus();
}

int ReportViewer::PageCount() const { return m_pages ? m_pages->PageCount() : 0; }

void ReportViewer::GotoPage(int page)
{
    const int n = PageCount();
    // std::clamp needs 1 <= n, so an empty set is handled apart. PriorPage on page 1 asks for 0,
    // gets 1 and returns below without a signal.
    const int target = n == 0 ? 0 : std::clamp(page, 1, n);
    if (target == m_page)
        return;
    m_page = target;
    // Pages may differ in size, so the ranges are recomputed before the new page is put at its
    // top.
    UpdateScroll();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT pageChanged(m_page);
    EmitStatus();
}

void ReportViewer::SetZoom(ZoomMode mode, int percent)
{
    m_zoom = mode;
    // Zero or a negative percentage keeps the last one.
    if (percent > 0)
        m_percent = percent;
    UpdateScroll();
    viewport()->update();
}

// Resolution at which the page is painted. Percent scales the screen's own: 150 on a 96 dpi screen
// gives 144. The fitted modes work back from the free pixels: a viewport 860 wide less 2 * 30
// leaves 800, and 800 * 25.4 / 210 mm is about 96.8 dpi. WholePage takes the smaller of the width
// and height results so that both fit. The floor of 50 pixels keeps the result positive in a tiny
// window.
double ReportViewer::Dpi() const
{
    const double screen = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    if (!m_pages || m_page == 0 || m_zoom == ZoomMode::Percent)
        return screen * m_percent / 100.0;
    const QSizeF mm = m_pages->PageSize(m_page - 1);
    const double availW = std::max(50, viewport()->width() - 2 * DeadSpace);
    const double availH = std::max(50, viewport()->height() - 2 * DeadSpace);
    const double byWidth = availW * 25.4 / mm.width();
    if (m_zoom == ZoomMode::PageWidth)
        return byWidth;
    return std::min(byWidth, availH * 25.4 / mm.height());
}

int ReportViewer::ZoomPercent() const
{
    const double screen = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    return qRound(Dpi() * 100.0 / screen);
}

QSize ReportViewer::PageSizePx() const
{
    if (!m_pages || m_page == 0)
        return {};
    const QSizeF mm = m_pages->PageSize(m_page - 1);
    const double dpi = Dpi();
    return QSize(qRound(MmToDots(mm.width(), dpi)), qRound(MmToDots(mm.height(), dpi)));
}

// Page and margins together make up the scrolled area. A page 1131 pixels high gives 1191; in a
// viewport of 700 the maximum is 491, where the bottom margin is just in view. A page that fits
// gets the range 0 to 0, so AtTop and AtBottom are then both true.
void ReportViewer::UpdateScroll()
{
    const QSize s = PageSizePx();
    const int fullW = s.width() + 2 * DeadSpace, fullH = s.height() + 2 * DeadSpace;
    verticalScrollBar()->setRange(0, std::max(0, fullH - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, fullW - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void ReportViewer::ScrollSteps(int steps)
{
    QScrollBar *v = verticalScrollBar();
    // QScrollBar keeps the value within its range, so steps past either end stop there.
    v->setValue(v->value() + steps * v->singleStep());
}

void ReportViewer::ScrollSidewaysSteps(int steps)
{
    QScrollBar *h = horizontalScrollBar();
    h->setValue(h->value() + steps * h->singleStep());
}

bool ReportViewer::AtTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool ReportViewer::AtBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }
void ReportViewer::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void ReportViewer::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

QString ReportViewer::Status() const { return m_status; }

void ReportViewer::EmitStatus()
{
    const QString s = PageCount() == 0
                          ? QCoreApplication::translate("Report", "Nenhuma página")
                          : QCoreApplication::translate("Report", "Página %1 de %2").arg(m_page).arg(PageCount());
    // GotoPage and SetPages may both call this for one change; the comparison lets a single signal
    // out.
    if (s == m_status)
        return;
    m_status = s;
    Q_EMIT statusChanged(m_status);
}

bool ReportViewer::Print()
{
    if (!m_pages || PageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_pages->Title);
    // Presets the dialog's range; the numbers are read back only if the user chose a page range,
    // otherwise 1 and 0 print the whole set.
    printer.setFromTo(1, PageCount());
    if (!orvik::PrintDialog(&printer))
        return false;
    const bool range = printer.printRange() == QPrinter::PageRange;
    m_pages->Print(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : 0);
    return true;
}

void ReportViewer::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (!m_pages || m_page == 0)
        return;
    const double dpi = Dpi();
    // Rendering is the costly step, so it is done only when the page or the resolution has
    // changed.
    if (m_cachePage != m_page || !qFuzzyCompare(m_cacheDpi, dpi)) {
        m_cache = m_pages->RenderPage(m_page - 1, dpi);
        m_cachePage = m_page;
        m_cacheDpi = dpi;
    }
    const int fullW = m_cache.width() + 2 * DeadSpace;
    // Centred when page and margins are narrower than the viewport: an image of 400 in 860 starts
    // at 230. Otherwise it starts at the left margin, moved by the scroll value.
    const int x = fullW < viewport()->width() ? (viewport()->width() - m_cache.width()) / 2
                                              : DeadSpace - horizontalScrollBar()->value();
    const int y = DeadSpace - verticalScrollBar()->value();
    // The shadow goes first, 4 pixels right and down, so the page covers all but its right and
    // bottom edges.
    p.fillRect(QRect(x + 4, y + 4, m_cache.width(), m_cache.height()), QColor(0, 0, 0, 90));
    p.drawImage(x, y, m_cache);
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // In the fitted modes the page size depends on the viewport, so the ranges must follow each
    // resize.
    UpdateScroll();
}

} // namespace orvik::report
