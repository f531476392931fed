#include "framework/ui/BarrasPadrao.h"

#include <QHash>
#include <QIcon>
#include <QPointer>

namespace orvik {

QIcon IconePadrao(QStyle *style, QStyle::StandardPixmap glyph)
{
    // Every list and record window asks for the same dozen glyphs, and the
    // style builds each one anew: they are kept per style (a style replaced
    // by the application starts over).
    static QPointer<QStyle> deQual;
    static QHash<int, QIcon> icones;
    if (deQual != style) {
        icones.clear();
        deQual = style;
    }
    auto it = icones.find(int(glyph));
    if (it == icones.end())
        it = icones.insert(int(glyph), style->standardIcon(glyph));
    return *it;
}

} // namespace orvik
