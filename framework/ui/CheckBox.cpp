#include "framework/ui/CheckBox.h"

#include <QKeyEvent>

namespace orvik {

TCheckBox::TCheckBox(QWidget *parent) : PlainControl<QCheckBox>(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        fireChange();
        click();
    });
}

} // namespace orvik
