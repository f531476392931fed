#pragma once
// Internals shared by the report items and the layout engine.
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"

#include <QFontMetricsF>
#include <memory>
#include <vector>

namespace orvik::report {

// What an item lays out: drawing items in band coordinates (millimetres from
// the band's top-left corner) and the height the item really takes.
struct LaidOut {
    std::vector<PageItem> items;
    double height = 0;          // as laid out
    double designHeight = -1;   // as designed; -1: the item's Height
};

struct LayoutContext {
    ReportPages *pages = nullptr;     // font and picture tables
    Report *report = nullptr;         // owner of the band being laid out
    double bandWidth = 0;
    QDateTime printTime;

    // Metrics taken on a fine-grained device, in millimetres.
    struct Metrics {
        QFont font;
        std::unique_ptr<QFontMetricsF> fm;
        double lineSpacing = 0;   // millimetres
    };
    const Metrics &MetricsOf(const QFont &font);
    double TextWidth(const QFont &font, const QString &text);   // millimetres
    std::vector<std::unique_ptr<Metrics>> cache;
};

// Lines of `text` broken at word boundaries to fit `width` millimetres;
// explicit line breaks are kept and a word too long for a line is cut.
QStringList WrapText(LayoutContext &ctx, const QFont &font, const QString &text, double width);

// Modules of a barcode in the symbol's own units.
struct BarcodeShape {
    double width = 0, height = 0;
    std::vector<QRectF> bars;
    QString text;   // human-readable line
};
// Throws orvik::Error with the library's reason when the data cannot be encoded.
BarcodeShape EncodeBarcode(Symbology type, const QString &data);

} // namespace orvik::report
