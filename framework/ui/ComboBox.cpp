#include "framework/ui/ComboBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace orvik {

TComboBox::TComboBox(QWidget *parent) : PlainControl<QComboBox>(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { fireChange(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { fireChange(); });
    connect(this, &QComboBox::activated, this, [this] { click(); });
}

void TComboBox::SetItems(const QStringList &items)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void TComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void TComboBox::keyPressEvent(QKeyEvent *e)
{
    // Tab, Enter and Esc still move on or leave; every other key would change the value.
    const int k = e->key();
    if (m_readOnly && k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Return && k != Qt::Key_Enter
        && k != Qt::Key_Escape) {
        keyDownEvent(e);
        e->accept();
        return;
    }
    PlainControl<QComboBox>::keyPressEvent(e);
}

void TComboBox::wheelEvent(QWheelEvent *e)
{
    if (m_readOnly || !hasFocus())
        e->ignore();
    else
        QComboBox::wheelEvent(e);
}

} // namespace orvik
