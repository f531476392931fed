/*
 * Runs the assignable key and click handlers under Guard; plainKey tells its caller whether a key
 * is finished, goes on unchanged or goes on as another character.
 */
#include "framework/ui/PlainControl.h"

#include "framework/ui/Guard.h"

#include <QKeyEvent>

namespace orvik {

bool PlainEvents::plainKey(ControlEvents &, QWidget *self, QKeyEvent *e, bool keyDownConsumed, QChar &replaced)
{
    if (keyDownConsumed)
        return true;
    const QString text = e->text();
    if (!OnKeyPress || text.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QChar key = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ? QChar(13) : text.at(0);
    const QChar original = key;
    // A false result from Guard swallows the key just as a Key set to 0 does.
    if (!Guard(self, [&] { OnKeyPress(self, key); }) || key.isNull()) {
        e->accept();
        return true;
    }
    if (key != original)
        replaced = key;
    return false;
}

void PlainEvents::fireClick(QWidget *self)
{
    if (OnClick)
        Guard(self, [&] { OnClick(self); });
}

} // namespace orvik
