// How each item turns into drawing items for the current row.
#include "framework/db/Errors.h"

#include <QCoreApplication>
#include "framework/db/Format.h"
#include "framework/report/ReportEngine_p.h"

#include <QImage>
#include <cmath>

namespace orvik::report {

namespace {

// Day 0 of the serial dates (30/12/1899), the day of a time given alone.
const QDate kSerialDateEpoch(1899, 12, 30);

// Text is measured on a 1200 dpi device: fine enough that the widths taken
// here hold when painted on screen, paper or PDF.
constexpr double MeasureDpi = 1200.0;

// This image is never painted on; it only lends its resolution to QFontMetricsF. Being static, it
// is built once and its address stays valid for every Metrics made from it.
QPaintDevice *MeasureDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // Qt stores resolution in whole dots per metre: 1200 / 0.0254 = 47244.09 becomes 47244,
        // which still rounds back to 1200 dpi.
        img.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return img;
    }();
    return &device;
}

// 1200 measured pixels are one inch, so they come back as 25.4 mm; MmToPx is the exact inverse.
double PxToMm(double px) { return px * 25.4 / MeasureDpi; }
double MmToPx(double mm) { return mm * MeasureDpi / 25.4; }

// The low 16 bits of the flags later reach QPainter as Qt alignment; PageVars travels in the same
// field and is tested on its own when painting.
PageItem TextPiece(const QRectF &r, const QString &text, int font, quint32 flags, const QColor &color)
{
    PageItem i;
    i.kind = PageItem::Text;
    i.rect = r;
    i.text = text;
    i.font = font;
    i.flags = flags;
    i.color = color.rgba();
    return i;
}

// The rectangle only carries the two end points, a as top-left and b as bottom-right, so its width
// or height may be zero. Paint draws from one corner to the other.
PageItem LinePiece(QPointF a, QPointF b, double width, const QColor &color, Qt::PenStyle style = Qt::SolidLine)
{
    PageItem i;
    i.kind = PageItem::Line;
    i.rect = QRectF(a, b);
    i.penWidth = float(width);
    i.color = color.rgba();
    i.penStyle = quint8(style);
    return i;
}

// The column type or the type held by the variant decides which formatter runs, and numbers are
// tested first. A null gives empty text whatever the format; text and other values that no
// formatter handles come back as the fallback.
QString FormatValue(const QVariant &v, FieldType type, const QString &format, const QString &fallback)
{
    if (!v.isValid() || v.isNull())
        return {};
    const int mt = v.metaType().id();
    const bool number = IsNumericType(type) || mt == QMetaType::Int || mt == QMetaType::LongLong ||
                        mt == QMetaType::Double || mt == QMetaType::UInt || mt == QMetaType::ULongLong;
    if (number)
        return FormatFloat(format, v.toDouble());
    if (mt == QMetaType::QDate)
        return FormatDateTime(format, DateToDateTime(v.toDate()));
    // FormatDateTime needs a full date and time, so a time alone borrows the epoch day; a format
    // with date parts would show 30/12/1899.
    if (mt == QMetaType::QTime)
        return FormatDateTime(format, QDateTime(kSerialDateEpoch, v.toTime()));
    if (mt == QMetaType::QDateTime || IsDateTimeType(type))
        return FormatDateTime(format, v.toDateTime());
    return fallback;
}

// Remembers the column position in the item, so that a name lookup is not repeated for every row.
// The cached position is used only for the same data set, within its field count and while the
// name there still matches; the name check catches a data set whose columns have changed since.
int ResolveIndex(const ReportData &d, const QString &field, int &cached, const ReportData *&cachedOf)
{
    if (cachedOf != &d || cached < 0 || cached >= d.FieldCount() ||
        d.FieldName(cached).compare(field, Qt::CaseInsensitive) != 0) {
        cached = d.IndexOf(field);
        cachedOf = &d;
    }
    return cached;
}

// The item's own data set wins over the report's; with neither, the error names the field.
ReportData &DataOf(const Report &report, ReportData *own, const QString &field)
{
    ReportData *d = own ? own : report.DataSet();
    if (!d)
        throw Error(
            QCoreApplication::translate("Report", "O campo %1 não tem conjunto de dados no relatório").arg(field));
    return *d;
}

} // namespace

// ---------------------------------------------------------------- metrics

const LayoutContext::Metrics &LayoutContext::MetricsOf(const QFont &font)
{
    for (const auto &m : cache)
        if (m->font == font)
            return *m;
    auto m = std::make_unique<Metrics>();
    m->font = font;
    m->fm = std::make_unique<QFontMetricsF>(font, MeasureDevice());
    m->lineSpacing = PxToMm(m->fm->lineSpacing());
    // Entries are held by pointer, so a reference already handed out survives when the vector
    // grows. WrapText keeps such a reference for its whole run.
    cache.push_back(std::move(m));
    return *cache.back();
}

double LayoutContext::TextWidth(const QFont &font, const QString &text)
{
    return PxToMm(MetricsOf(font).fm->horizontalAdvance(text));
}

// Fills each line greedily and measures the whole candidate line, not the sum of its words. Runs
// of spaces shrink to one and leading spaces are dropped. The result holds at least one entry,
// because even empty text splits into one empty paragraph.
QStringList WrapText(LayoutContext &ctx, const QFont &font, const QString &text, double width)
{
    const QFontMetricsF &fm = *ctx.MetricsOf(font).fm;
    // Half a measured pixel, about 0.01 mm, keeps conversion rounding from breaking a line that
    // exactly fits.
    const double limit = MmToPx(width) + 0.5;
    QStringList out;
    QString plain = text;
    plain.remove(u'\r');
    for (const QString &para : plain.split(u'\n')) {
        QString line;
        for (const QString &word : para.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(candidate) <= limit) {
                line = candidate;
                continue;
            }
            // The line so far is closed without the word, and the word opens the next one. There
            // is nothing to close when the word was the first of its paragraph.
            if (!line.isEmpty())
                out << line;
            line = word;
            // A word wider than the line is cut where it stops fitting.
            while (line.size() > 1 && fm.horizontalAdvance(line) > limit) {
                // The whole piece is known not to fit, so the search starts one character shorter.
                // It stops at one character even if that is too wide, which guarantees progress:
                // at width 0, "abc" becomes "a", "b" and "c".
                int n = line.size() - 1;
                while (n > 1 && fm.horizontalAdvance(line.left(n)) > limit)
                    --n;
                out << line.left(n);
                line = line.mid(n);
            }
        }
        // Closes the paragraph. A blank paragraph adds an empty line here, which keeps its
        // vertical space.
        out << line;
    }
    return out;
}

// ---------------------------------------------------------------- text items

void TextItem::Lay(LayoutContext &ctx, LaidOut &out)
{
    // The text is settled, handler included, before anything is measured, so wrapping and height
    // follow what is finally shown.
    QString text = Text(ctx);
    if (OnGetText)
        OnGetText(text);
    const double lineH = ctx.MetricsOf(Font).lineSpacing;
    QStringList lines;
    double width = Width;
    if (WordWrap) {
        // Without a set width, wrapped text takes the rest of the band, while unwrapped text is as
        // wide as it measures.
        if (width <= 0)
            width = std::max(0.0, ctx.bandWidth - Left);
        // 1.2 mm is the 0.6 mm padding on both sides, and must agree with pad below: a framed text
        // 40 mm wide wraps at 38.8 mm.
        lines = WrapText(ctx, Font, text, Frame != FrameNone ? std::max(0.0, width - 1.2) : width);
    } else {
        // The text is painted as a single line, so breaks become spaces: "A\r\nB" turns into "A
        // B".
        text.replace(u'\n', u' ').remove(u'\r');
        lines << text;
        if (width <= 0)
            width = ctx.TextWidth(Font, text) + 0.2;
    }
    // Only wrapped text can outgrow its design. With Height 5 and lines of 4 mm, three lines give
    // a height of 12 beside a designHeight of 5, while one line stays at 5.
    double height = Height > 0 ? Height : lineH;
    out.designHeight = height;
    if (WordWrap)
        height = std::max(height, lines.size() * lineH);
    out.height = height;

    const QRectF box(Left, Top, width, height);
    // A framed text keeps off its frame.
    const double pad = Frame != FrameNone ? 0.6 : 0.0;
    const double textLeft = Left + pad, textWidth = std::max(0.0, width - 2 * pad);
    // Items are painted in the order they are added, so the background has to come before the text
    // and the frame.
    if (Background.isValid()) {
        PageItem bg;
        bg.kind = PageItem::Rect;
        bg.rect = box;
        bg.fill = Background.rgba();
        bg.penWidth = 0;
        out.items.push_back(bg);
    }
    const int font = ctx.pages->InternFont(Font);
    const quint32 extra = ExtraFlags();
    // A single line gets the whole box and its full alignment, so it can be centred vertically.
    if (lines.size() == 1) {
        if (!lines.front().isEmpty())
            out.items.push_back(TextPiece(QRectF(textLeft, Top, textWidth, height), lines.front(), font,
                                          quint32(Alignment) | extra, Color));
    } else {
        // Several lines are stacked from the top, each in its own strip of lineH, so only the
        // horizontal alignment still applies. Empty lines add no item but keep their strip.
        const quint32 flags = quint32(Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | extra;
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                out.items.push_back(
                    TextPiece(QRectF(textLeft, Top + i * lineH, textWidth, lineH), lines[i], font, flags, Color));
    }
    // The frame follows the box as laid out, so it also surrounds text that has grown.
    if (Frame & FrameTop)
        out.items.push_back(LinePiece(box.topLeft(), box.topRight(), FrameWidth, Color));
    if (Frame & FrameBottom)
        out.items.push_back(LinePiece(box.bottomLeft(), box.bottomRight(), FrameWidth, Color));
    if (Frame & FrameLeft)
        out.items.push_back(LinePiece(box.topLeft(), box.bottomLeft(), FrameWidth, Color));
    if (Frame & FrameRight)
        out.items.push_back(LinePiece(box.topRight(), box.bottomRight(), FrameWidth, Color));
}

// Without a format the data set's own display text is used; with one, that text still serves for
// values the format cannot apply to.
QString DataItem::Text(LayoutContext &ctx) const
{
    const ReportData &d = DataOf(*ctx.report, DataSet, DataField);
    const int i = ResolveIndex(d, DataField, m_index, m_indexOf);
    if (DisplayFormat.isEmpty())
        return d.DisplayText(i);
    return FormatValue(d.Value(i), d.DataType(i), DisplayFormat, d.DisplayText(i));
}

// ---------------------------------------------------------------- running values

void CalcItem::Reset()
{
    // The zeros for minimum and maximum are placeholders: Accumulate replaces them on the first
    // value because the count is 0.
    m_sum = m_min = m_max = 0;
    m_count = 0;
}

// Takes one row into the running values. Expression wins over DataField; with neither, the row
// counts with a value of 0, which is enough for Count. Field values 4, null and 6 leave sum 10,
// count 2, minimum 4 and maximum 6, hence an average of 5.
void CalcItem::Accumulate(const ReportData *data)
{
    double v = 0;
    if (Expression) {
        v = Expression();
    } else if (!DataField.isEmpty()) {
        if (!data)
            throw Error(QCoreApplication::translate("Report", "O campo %1 não tem conjunto de dados no relatório")
                            .arg(DataField));
        const QVariant value = data->Value(ResolveIndex(*data, DataField, m_index, m_indexOf));
        if (!value.isValid() || value.isNull())
            return;   // a null neither adds nor counts
        v = value.toDouble();
    }
    if (m_count == 0 || v < m_min)
        m_min = v;
    if (m_count == 0 || v > m_max)
        m_max = v;
    m_sum += v;
    ++m_count;
}

// With nothing accumulated since Reset every kind gives 0, and the average does not divide by the
// zero count.
double CalcItem::Value() const
{
    switch (Kind) {
    case CalcKind::Sum: return m_sum;
    case CalcKind::Count: return double(m_count);
    case CalcKind::Average: return m_count ? m_sum / double(m_count) : 0.0;
    case CalcKind::Min: return m_min;
    case CalcKind::Max: return m_max;
    }
    return 0;
}

// A format applies to counts as well; without one, a count prints as a whole number and the rest
// go through FloatToStr.
QString CalcItem::Text(LayoutContext &) const
{
    if (!DisplayFormat.isEmpty())
        return FormatFloat(DisplayFormat, Value());
    if (Kind == CalcKind::Count)
        return QString::number(m_count);
    return FloatToStr(Value());
}

// ---------------------------------------------------------------- system data

QString SysDataItem::Text(LayoutContext &ctx) const
{
    const auto fmt = [&](const QString &def) { return DisplayFormat.isEmpty() ? def : DisplayFormat; };
    switch (Kind) {
    case SysDataKind::Date: return FormatDateTime(fmt(QStringLiteral("dd/mm/yyyy")), ctx.printTime);
    case SysDataKind::Time: return FormatDateTime(fmt(QStringLiteral("hh:nn")), ctx.printTime);
    case SysDataKind::DateTime: return FormatDateTime(fmt(QStringLiteral("dd/mm/yyyy hh:nn")), ctx.printTime);
    // The page kinds return placeholders, not numbers, as the final page count is not known during
    // layout. They are filled in when the page is painted or its texts are read: "%1/%2" on page 3
    // of 12 becomes "3/12". A custom format must carry the placeholders itself.
    case SysDataKind::PageNumber: return fmt(QStringLiteral("%1"));
    case SysDataKind::PageCount: return fmt(QStringLiteral("%2"));
    case SysDataKind::PageNofM: return fmt(QCoreApplication::translate("Report", "Página %1 de %2"));
    }
    return {};
}

// Only texts with this flag have their placeholders replaced, so a "%1" in ordinary data prints as
// it stands.
quint32 SysDataItem::ExtraFlags() const
{
    const bool page =
        Kind == SysDataKind::PageNumber || Kind == SysDataKind::PageCount || Kind == SysDataKind::PageNofM;
    return page ? PageItem::PageVars : 0u;
}

// ---------------------------------------------------------------- graphics

void ImageItem::Lay(LayoutContext &ctx, LaidOut &out)
{
    // Set before the early return, so a row without a picture still reserves the space.
    out.height = Height;
    QImage image = Picture;
    if (!DataField.isEmpty()) {
        const ReportData &d = DataOf(*ctx.report, DataSet, DataField);
        const QByteArray bytes = d.Value(ResolveIndex(d, DataField, m_index, m_indexOf)).toByteArray();
        // The same blob on every page (a logo) is decoded and kept once.
        if (bytes != m_lastBlob) {
            // Reusing the decoded image also keeps its cacheKey, by which InternImage recognises
            // it; decoding again would give a new key and a second stored copy. Empty or
            // undecodable bytes leave a null image, and nothing is drawn.
            m_lastBlob = bytes;
            m_lastImage = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
        }
        image = m_lastImage;
    }
    if (image.isNull())
        return;
    QRectF r(Left, Top, Width, Height);
    // The picture is scaled into the box and centred: 200x100 pixels in a 40x40 mm box become
    // 40x20 mm, 10 mm below the top. A fit that matches neither branch fills the box.
    if (Fit == ImageFit::KeepAspect) {
        QSizeF s = image.size();
        s.scale(r.size(), Qt::KeepAspectRatio);
        r = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, s.width(),
                   s.height());
    } else if (Fit == ImageFit::Natural) {
        // Natural size follows the resolution stored in the image, or 96 dpi if it has none, where
        // 96 pixels make 25.4 mm.
        const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
        r.setSize(QSizeF(image.width() * 1000.0 / dpmX, image.height() * 1000.0 / dpmY));
    }
    PageItem i;
    i.kind = PageItem::Image;
    i.rect = r;
    i.image = ctx.pages->InternImage(image);
    out.items.push_back(i);
}

void LineItem::Lay(LayoutContext &ctx, LaidOut &out)
{
    // The distance between double lines grows with the pen but is at least 0.6 mm: a 0.1 mm pen
    // gives 0.6, a 0.5 mm pen 1.5.
    const double gap = std::max(0.6, PenWidth * 3);
    if (Orientation == Qt::Horizontal) {
        const double width = Width > 0 ? Width : std::max(0.0, ctx.bandWidth - Left);
        out.items.push_back(LinePiece({Left, Top}, {Left + width, Top}, PenWidth, Color, Style));
        if (Double)
            out.items.push_back(LinePiece({Left, Top + gap}, {Left + width, Top + gap}, PenWidth, Color, Style));
        // The second line and its thickness count towards the height, so a double 0.3 mm pen needs
        // 0.9 + 0.3 = 1.2 mm.
        out.height = std::max(Height, Double ? gap + PenWidth : PenWidth);
    } else {
        out.items.push_back(LinePiece({Left, Top}, {Left, Top + Height}, PenWidth, Color, Style));
        if (Double)
            out.items.push_back(LinePiece({Left + gap, Top}, {Left + gap, Top + Height}, PenWidth, Color, Style));
        out.height = Height;
    }
}

void ShapeItem::Lay(LayoutContext &, LaidOut &out)
{
    PageItem i;
    i.kind = Kind == ShapeKind::Ellipse ? PageItem::Ellipse : PageItem::Rect;
    i.rect = QRectF(Left, Top, Width, Height);
    i.penWidth = float(PenWidth);
    i.color = Color.rgba();
    // A fill of 0 has zero alpha, which Paint reads as no fill. Likewise a radius of 0 gives
    // square corners.
    i.fill = Brush.isValid() ? Brush.rgba() : 0u;
    i.radius = Kind == ShapeKind::RoundRect ? float(Radius) : 0.f;
    out.items.push_back(i);
    out.height = Height;
}

void BarcodeItem::Lay(LayoutContext &ctx, LaidOut &out)
{
    out.height = Height;
    QString data = Data;
    if (!DataField.isEmpty()) {
        const ReportData &d = DataOf(*ctx.report, DataSet, DataField);
        data = d.DisplayText(ResolveIndex(d, DataField, m_index, m_indexOf));
    }
    if (data.isEmpty())
        return;
    // An encoding error is not caught here and ends the layout of the item. The size check below
    // it prevents a division by zero.
    const BarcodeShape shape = EncodeBarcode(Type, data);
    if (shape.width <= 0 || shape.height <= 0)
        return;
    // The caption is taken out of Height, so showing it shortens the bars and leaves the item's
    // height unchanged.
    const double textH = ShowText ? ctx.MetricsOf(Font).lineSpacing : 0;
    const double barsH = std::max(0.0, Height - textH);
    // Millimetres per module, separately for each axis: 95 modules across 38 mm give 0.4 mm each.
    // A QR code uses the smaller scale for both, so 25x25 modules in 30x20 mm are drawn at 0.8 mm
    // from the top-left corner.
    double sx = Width / shape.width;
    double sy = barsH / shape.height;
    if (Type == Symbology::QRCode)
        sx = sy = std::min(sx, sy);   // square modules
    for (const QRectF &b : shape.bars) {
        PageItem i;
        i.kind = PageItem::Rect;
        i.rect = QRectF(Left + b.left() * sx, Top + b.top() * sy, b.width() * sx, b.height() * sy);
        i.fill = 0xff000000u;
        // An outline would widen the bars and narrow the gaps between them.
        i.penWidth = 0;
        out.items.push_back(i);
    }
    if (ShowText) {
        const QString hrt = shape.text.isEmpty() ? data : shape.text;
        out.items.push_back(TextPiece(QRectF(Left, Top + barsH, Width, textH), hrt, ctx.pages->InternFont(Font),
                                      Qt::AlignHCenter | Qt::AlignTop, Qt::black));
    }
}

} // namespace orvik::report
