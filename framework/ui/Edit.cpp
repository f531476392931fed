#include "framework/ui/Edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvik {

TEdit::TEdit(QWidget *parent) : PlainControl<QLineEdit>(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { fireChange(); });
}

void TEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        click();
}

} // namespace orvik
