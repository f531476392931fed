#pragma once
// Shows one page of a set of report pages at a time, scrolled vertically,
// zoomed to the page width, the whole page or a percentage. Each page is
// painted only when it is shown.
#include <QAbstractScrollArea>
#include <QImage>
#include <memory>

namespace orvik::report {

class ReportPages;

class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void SetPages(std::shared_ptr<ReportPages> pages);
    ReportPages *Pages() const { return m_pages.get(); }
    int PageCount() const;
    int PageNo() const { return m_page; }     // 1-based; 0 without pages

    void GotoPage(int page);                  // clamped to the pages there are
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(m_page - 1); }
    void NextPage() { GotoPage(m_page + 1); }
    void LastPage() { GotoPage(PageCount()); }

    void SetZoom(ZoomMode mode, int percent = 100);
    ZoomMode Zoom() const { return m_zoom; }
    int ZoomPercent() const;                  // the scale in effect, against the screen

    int DeadSpace = 30;                       // pixels around the page

    // Vertical scrolling in the scroll bar's single steps.
    void ScrollSteps(int steps);
    // Horizontal scrolling in single steps (a page wider than the window).
    void ScrollSidewaysSteps(int steps);
    bool AtTop() const;
    bool AtBottom() const;
    void ScrollToTop();
    void ScrollToBottom();

    QString Status() const;
    // The print dialog, then the pages chosen; false when the dialog was cancelled.
    bool Print();

Q_SIGNALS:
    void pageChanged(int page);
    void statusChanged(const QString &status);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double Dpi() const;
    QSize PageSizePx() const;
    void UpdateScroll();
    void EmitStatus();

    std::shared_ptr<ReportPages> m_pages;
    int m_page = 0;
    ZoomMode m_zoom = ZoomMode::PageWidth;
    int m_percent = 100;
    QImage m_cache;
    int m_cachePage = -1;
    double m_cacheDpi = 0;
    QString m_status;
};

} // namespace orvik::report
