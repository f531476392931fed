#include "framework/ui/EditMask.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/ui/Guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include "framework/ui/ControlRules_p.h"

namespace orvik {

using namespace controls;

EditMaskFormat EditMaskFormat::Parse(const QString &editMask)
{
    EditMaskFormat format;
    QString mask = editMask;
    // "mask;save;blank": the two last sections, when present, are the flags.
    const int last = int(mask.lastIndexOf(u';'));
    if (last >= 0) {
        const QString tail = mask.mid(last + 1);
        const int prev = int(mask.lastIndexOf(u';', last - 1));
        if (prev >= 0) {
            format.saveLiterals = mask.mid(prev + 1, last - prev - 1) != u"0";
            if (!tail.isEmpty())
                format.blank = tail.at(0);
            mask.truncate(prev);
        } else {
            format.saveLiterals = tail != u"0";
            mask.truncate(last);
        }
    }
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        const QChar next = i + 1 < mask.size() ? mask.at(i + 1) : QChar();
        switch (c.unicode()) {
        case '!':
            continue;   // trailing-blank handling: nothing to do here
        case '>':
        case '<':
            if ((c == u'<' && next == u'>') || (c == u'>' && next == u'<')) {
                out += u'!';
                ++i;
            } else {
                out += c;
            }
            continue;
        case '\\':
            if (i + 1 < mask.size()) {
                out += u'\\';
                out += mask.at(++i);
                format.literal << true;
            }
            continue;
        case 'L': out += u'A'; break;
        case 'l': out += u'a'; break;
        case 'A': out += u'N'; break;
        case 'a': out += u'n'; break;
        case 'C': out += u'X'; break;
        case 'c': out += u'x'; break;
        case '0': out += u'9'; break;
        case '9': out += u'0'; break;
        case '#': out += u'#'; break;
        case '_':
            out += u' ';
            format.literal << true;
            continue;
        default:
            if (qtSpecial.contains(c))
                out += u'\\';
            out += c;
            format.literal << true;
            continue;
        }
        format.literal << false;
    }
    if (!out.isEmpty())
        format.qtMask = out + u';' + format.blank;
    return format;
}

QString EditMaskFormat::Value(const QString &displayText) const
{
    QString out;
    bool typed = false;
    for (int i = 0; i < displayText.size(); ++i) {
        const bool lit = i < literal.size() && literal[i];
        const QChar c = displayText.at(i);
        if (lit) {
            if (saveLiterals)
                out += c;
        } else if (c != blank) {
            out += c;
            typed = true;
        }
    }
    return typed ? out : QString();
}

} // namespace orvik
