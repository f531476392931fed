#include "framework/ui/ControlRules_p.h"

#include <QKeyEvent>
#include <QVariant>
#include <cmath>

namespace orvik::controls {

bool isNumeric(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

// A key that changes the text of an edit.
bool changesText(const QKeyEvent *e, bool multiLine)
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine && !mods;
    case Qt::Key_Insert:
        return e->modifiers() & Qt::ShiftModifier;
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Y:
        if (mods == Qt::ControlModifier)
            return true;
        break;
    default:
        break;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// Field text against a list of alternatives ("S;Sim"); numbers compare by value.
bool matchesValue(Field &f, const QString &alternatives)
{
    const QString text = f.AsString();
    for (const QString &alt : alternatives.split(u';')) {
        if (text.compare(alt, Qt::CaseInsensitive) == 0)
            return true;
        if (isNumeric(f.DataType)) {
            bool ok = false;
            const double v = alt.toDouble(&ok);
            if (ok && std::abs(v - f.AsFloat()) < 1e-9)
                return true;
        }
    }
    return false;
}

bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return std::abs(da - db) < 1e-9;
    return a.toString() == b.toString();
}

bool isListKey(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

} // namespace orvik::controls
