/*
 * Adds change and click events to a plain text editor and gives its text as lines.
 */
#include "framework/ui/Memo.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvik {

TMemo::TMemo(QWidget *parent) : PlainControl<QPlainTextEdit>(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { fireChange(); });
}

QStringList TMemo::Lines() const
{
    const QString t = toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}

void TMemo::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        click();
}

} // namespace orvik
