#pragma once
// Finished pages of a report or a text job: each page a list of drawing items
// in millimetres, kept in a temporary file so that memory holds only the page
// index, and painted on demand onto any device (preview, printer, PDF, image).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace orvik::report {

struct PageItem {
    enum Kind : quint8 { Text, Line, Rect, Ellipse, Image };
    // Flag of a text whose %1 and %2 become the page number and page count when painted.
    static constexpr quint32 PageVars = 0x40000000u;

    Kind kind = Text;
    QRectF rect;           // page-absolute millimetres; a line runs from topLeft to bottomRight
    QString text;
    qint32 font = -1;      // index of ReportPages::Font
    qint32 image = -1;     // index of ReportPages::Picture
    quint32 flags = 0;     // Qt::Alignment of a text, plus PageVars
    QRgb color = 0xff000000u;   // text or pen colour
    QRgb fill = 0;              // background or brush; alpha 0 means none
    float penWidth = 0.2f;      // millimetres
    quint8 penStyle = 1;        // Qt::PenStyle
    float radius = 0;           // rounded corners of a Rect, millimetres
};

struct Page {
    QSizeF size;                  // millimetres
    std::vector<PageItem> items;
};

class ReportPages {
public:
    ReportPages();
    ~ReportPages();
    ReportPages(const ReportPages &) = delete;
    ReportPages &operator=(const ReportPages &) = delete;

    QString Title;

    int PageCount() const { return int(m_index.size()); }
    void AddPage(const Page &page);     // throws orvik::Error when the page file cannot be written
    Page ReadPage(int index) const;
    QSizeF PageSize(int index) const;   // millimetres

    int InternFont(const QFont &font);
    int InternImage(const QImage &image);
    QFont Font(int index) const { return m_fonts.at(size_t(index)); }
    QImage Picture(int index) const { return m_images.at(size_t(index)); }

    // Paints page `index` with its top-left corner at the painter's origin, at
    // the given device resolution (dots per inch).
    void Paint(int index, QPainter &painter, double dpiX, double dpiY) const;
    QImage RenderPage(int index, double dpi) const;
    // Texts of a page, resolved as painted (page numbers included); for checks.
    QStringList PageTexts(int index) const;

    // The whole set to a PDF file; throws orvik::Error when it cannot be written.
    void WritePdf(const QString &fileName) const;
    // Pages from..to (1-based; 0 means to the last) to a printer set up by the caller.
    void Print(QPrinter &printer, int fromPage = 1, int toPage = 0) const;

private:
    struct Store;
    std::unique_ptr<Store> m_store;
    std::vector<std::pair<qint64, qint32>> m_index;   // offset and length in the page file
    std::vector<QSizeF> m_sizes;
    std::vector<QFont> m_fonts;
    std::vector<QImage> m_images;
    std::vector<qint64> m_imageKeys;
    mutable int m_cachedIndex = -1;
    mutable std::shared_ptr<Page> m_cached;
};

// Millimetres to device dots and back.
inline double MmToDots(double mm, double dpi) { return mm * dpi / 25.4; }

} // namespace orvik::report
