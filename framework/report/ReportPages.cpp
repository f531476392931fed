/*
 * Keeps finished pages in a temporary file and draws them again on an image, a PDF or a printer.
 * AddPage appends a serialised page and notes its offset and length; ReadPage brings it back and
 * holds on to the last one read. Fonts and images stay in memory in shared tables, and the stored
 * items refer to them by position. Paint is the single drawing routine behind RenderPage, WritePdf
 * and Print, which differ in the device and resolution they pass it.
 */
#include "framework/report/ReportPages.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cmath>

namespace orvik::report {

namespace {

// The fields must be written in the same order and with the same types as the reader below
// expects, so a new field has to be added to both.
QDataStream &operator<<(QDataStream &s, const PageItem &i)
{
    s << quint8(i.kind) << i.rect << i.text << i.font << i.image << i.flags << i.color << i.fill << i.penWidth
      << i.penStyle << i.radius;
    return s;
}

QDataStream &operator>>(QDataStream &s, PageItem &i)
{
    quint8 kind = 0;
    s >> kind >> i.rect >> i.text >> i.font >> i.image >> i.flags >> i.color >> i.fill >> i.penWidth >> i.penStyle
        >> i.radius;
    i.kind = PageItem::Kind(kind);
    return s;
}

// Replaces each marker by name instead of using QString::arg, which fills the lowest marker
// present: a text holding only "%2" would then get the page number. The text is a copy, so the
// stored item keeps its markers.
QString ResolvePageVars(QString text, int page, int count)
{
    text.replace(QLatin1String("%1"), QString::number(page));
    text.replace(QLatin1String("%2"), QString::number(count));
    return text;
}

// Qt wants the portrait size plus an orientation, so 297x210 mm is passed as 210x297 turned to
// landscape. The zero margins leave the origin at the corner of the sheet.
QPageLayout LayoutFor(const QSizeF &mm)
{
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

// QTemporaryFile deletes its file when destroyed, so the stored pages last as long as the
// ReportPages that owns them.
struct ReportPages::Store {
    QTemporaryFile file;
};

ReportPages::ReportPages() : m_store(std::make_unique<Store>()) {}
// Defined here, where Store is a complete type, as unique_ptr needs to delete it.
ReportPages::~ReportPages() = default;

void ReportPages::AddPage(const Page &page)
{
    // The file is created with the first page, so an empty report never touches the disk.
    if (!m_store->file.isOpen() && !m_store->file.open())
        throw Error(QCoreApplication::translate("Report", "Não foi possível criar o arquivo temporário das páginas: %1")
                        .arg(m_store->file.errorString()));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        // Fixes the encoding; ReadPage must set the same version.
        s.setVersion(QDataStream::Qt_6_4);
        s << quint32(page.items.size());
        for (const PageItem &i : page.items)
            s << i;
    }
    // ReadPage moves the file position, so each write seeks the end explicitly.
    const qint64 offset = m_store->file.size();
    if (!m_store->file.seek(offset) || m_store->file.write(bytes) != bytes.size())
        throw Error(QCoreApplication::translate("Report", "Não foi possível gravar as páginas do relatório: %1")
                        .arg(m_store->file.errorString()));
    // Recorded only after the write has succeeded, so a failed page gets no entry. Both vectors
    // gain one entry per page and share the same index.
    m_index.emplace_back(offset, qint32(bytes.size()));
    m_sizes.push_back(page.size);
}

// Returns a copy of the zero-based page. Although const, it moves the file position and replaces
// the cached page, so calls must not overlap between threads. An index out of range throws
// std::out_of_range from at().
Page ReportPages::ReadPage(int index) const
{
    if (index == m_cachedIndex && m_cached)
        return *m_cached;
    const auto [offset, length] = m_index.at(size_t(index));
    auto page = std::make_shared<Page>();
    page->size = m_sizes.at(size_t(index));
    if (!m_store->file.seek(offset))
        throw Error(QCoreApplication::translate("Report", "Não foi possível ler as páginas do relatório: %1")
                        .arg(m_store->file.errorString()));
    const QByteArray bytes = m_store->file.read(length);
    if (bytes.size() != length)
        throw Error(QCoreApplication::translate("Report", "Não foi possível ler as páginas do relatório: %1")
                        .arg(m_store->file.errorString()));
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 n = 0;
    s >> n;
    page->items.resize(n);
    for (PageItem &i : page->items)
        s >> i;
    // The cache changes only once the page has been read in full, so an error leaves the previous
    // page in place.
    m_cachedIndex = index;
    m_cached = page;
    return *page;
}

QSizeF ReportPages::PageSize(int index) const { return m_sizes.at(size_t(index)); }

// Stored pages hold these positions, so entries must not be removed or reordered while the pages
// exist.
int ReportPages::InternFont(const QFont &font)
{
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font)
            return int(i);
    m_fonts.push_back(font);
    return int(m_fonts.size() - 1);
}

// The key identifies shared image data, not equal pixels: copies of one QImage match, while the
// same picture loaded twice is stored twice. m_images and m_imageKeys must grow together.
int ReportPages::InternImage(const QImage &image)
{
    // A logo repeated on every page is kept once.
    const qint64 key = image.cacheKey();
    for (size_t i = 0; i < m_imageKeys.size(); ++i)
        if (m_imageKeys[i] == key)
            return int(i);
    m_images.push_back(image);
    m_imageKeys.push_back(key);
    return int(m_images.size() - 1);
}

void ReportPages::Paint(int index, QPainter &p, double dpiX, double dpiY) const
{
    const Page page = ReadPage(index);
    const auto X = [&](double mm) { return MmToDots(mm, dpiX); };
    const auto Y = [&](double mm) { return MmToDots(mm, dpiY); };
    const auto devRect = [&](const QRectF &r) { return QRectF(X(r.left()), Y(r.top()), X(r.width()), Y(r.height())); };
    // Fonts are sized in points against the device's own resolution; correct
    // for a painter whose device reports another one.
    const int deviceDpi = p.device() ? p.device()->logicalDpiY() : int(dpiY);
    // With dpiY 300 on a device reporting 96, the scale is 3.125 and a 10 pt font is set at 31.25
    // pt. When both agree it is 1 and the font is left alone.
    const double fontScale = deviceDpi > 0 ? dpiY / deviceDpi : 1.0;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem &i : page.items) {
        const QRectF r = devRect(i.rect);
        // Half a dot is the least pen width, so that hairlines do not vanish at low resolutions.
        QPen pen(QColor::fromRgba(i.color), std::max(X(i.penWidth), 0.5), Qt::PenStyle(i.penStyle));
        const QBrush brush = qAlpha(i.fill) ? QBrush(QColor::fromRgba(i.fill)) : QBrush(Qt::NoBrush);
        switch (i.kind) {
        case PageItem::Text: {
            if (qAlpha(i.fill))
                p.fillRect(r, brush);
            QFont f = m_fonts.at(size_t(i.font));
            if (!qFuzzyCompare(fontScale, 1.0))
                f.setPointSizeF(f.pointSizeF() * fontScale);
            p.setFont(f);
            p.setPen(QColor::fromRgba(i.color));
            const QString t = (i.flags & PageItem::PageVars) ? ResolvePageVars(i.text, index + 1, PageCount()) : i.text;
            // Wrapping was settled during layout, so each item is one line here. TextDontClip lets
            // a text slightly wider than its rectangle show in full.
            p.drawText(r, int(i.flags & 0xffffu) | Qt::TextDontClip | Qt::TextSingleLine, t);
            break;
        }
        case PageItem::Line:
            p.setPen(pen);
            p.drawLine(QPointF(X(i.rect.left()), Y(i.rect.top())), QPointF(X(i.rect.right()), Y(i.rect.bottom())));
            break;
        case PageItem::Rect:
            // A width of 0 means no outline; without this test the half-dot minimum above would
            // draw one.
            p.setPen(i.penWidth > 0 ? pen : QPen(Qt::NoPen));
            p.setBrush(brush);
            if (i.radius > 0)
                p.drawRoundedRect(r, X(i.radius), Y(i.radius));
            else
                p.drawRect(r);
            break;
        case PageItem::Ellipse:
            p.setPen(i.penWidth > 0 ? pen : QPen(Qt::NoPen));
            p.setBrush(brush);
            p.drawEllipse(r);
            break;
        case PageItem::Image:
            p.drawImage(r, m_images.at(size_t(i.image)));
            break;
        }
    }
    p.restore();
}

QImage ReportPages::RenderPage(int index, double dpi) const
{
    // Fonts come in whole pixel sizes: at screen resolutions a text can be a few
    // percent wider than laid out. Painting finer and scaling down keeps it true.
    const double factor = dpi < 200 ? std::ceil(200 / dpi) : 1.0;
    // At 96 dpi the factor is ceil(2.08) = 3, so the page is painted at 288 dpi and then reduced.
    const double fine = dpi * factor;
    const QSizeF mm = PageSize(index);
    QImage img(qRound(MmToDots(mm.width(), fine)), qRound(MmToDots(mm.height(), fine)), QImage::Format_RGB32);
    // Set before painting, so that the device reports the resolution handed to Paint and fonts
    // need no correction.
    img.setDotsPerMeterX(qRound(fine / 0.0254));
    img.setDotsPerMeterY(qRound(fine / 0.0254));
    img.fill(Qt::white);
    {
        QPainter p(&img);
        Paint(index, p, fine, fine);
    }
    if (factor == 1.0)
        return img;
    // The size is computed from the page again, so it equals that of a direct rendering at this
    // dpi despite rounding.
    QImage out = img.scaled(qRound(MmToDots(mm.width(), dpi)), qRound(MmToDots(mm.height(), dpi)),
                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDotsPerMeterX(qRound(dpi / 0.0254));
    out.setDotsPerMeterY(qRound(dpi / 0.0254));
    return out;
}

// Gives texts in painting order with page numbers filled in as Paint does; a wrapped text yields
// one entry per line.
QStringList ReportPages::PageTexts(int index) const
{
    QStringList out;
    const Page page = ReadPage(index);
    for (const PageItem &i : page.items)
        if (i.kind == PageItem::Text)
            out << ((i.flags & PageItem::PageVars) ? ResolvePageVars(i.text, index + 1, PageCount()) : i.text);
    return out;
}

void ReportPages::WritePdf(const QString &fileName) const
{
    QPdfWriter writer(fileName);
    // The same 1200 dpi at which text is measured during layout, so the widths agree.
    writer.setResolution(1200);
    writer.setTitle(Title);
    writer.setCreator(QStringLiteral("ORVIK"));
    // The first page starts with begin(), so its layout must already be set. Later pages set
    // theirs just before newPage() for the same reason.
    if (PageCount() > 0)
        writer.setPageLayout(LayoutFor(PageSize(0)));
    QPainter p;
    if (!p.begin(&writer))
        throw Error(QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1")
                        .arg(QFileInfo(fileName).absoluteFilePath()));
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0) {
            writer.setPageLayout(LayoutFor(PageSize(i)));
            writer.newPage();
        }
        Paint(i, p, writer.resolution(), writer.resolution());
    }
    if (!p.end())
        throw Error(QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1")
                        .arg(QFileInfo(fileName).absoluteFilePath()));
}

// Page numbers count from 1 and include both ends; a toPage of 0 or past the end means the last
// page. Of 5 pages, (2, 0) prints 2 to 5, (4, 9) prints 4 and 5, and (6, 0) prints nothing.
void ReportPages::Print(QPrinter &printer, int fromPage, int toPage) const
{
    const int last = toPage <= 0 || toPage > PageCount() ? PageCount() : toPage;
    const int first = std::max(1, fromPage);
    if (first > last)
        return;
    // Puts the origin at the corner of the paper instead of the printable area, as the item
    // positions expect.
    printer.setFullPage(true);
    printer.setDocName(Title);
    printer.setPageLayout(LayoutFor(PageSize(first - 1)));
    QPainter p;
    if (!p.begin(&printer))
        throw Error(QCoreApplication::translate("Report", "Não foi possível iniciar a impressão"));
    for (int i = first - 1; i < last; ++i) {
        if (i > first - 1) {
            printer.setPageLayout(LayoutFor(PageSize(i)));
            printer.newPage();
        }
        Paint(i, p, printer.resolution(), printer.resolution());
    }
    p.end();
}

} // namespace orvik::report
