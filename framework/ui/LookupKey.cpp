/*
 * Puts an event filter on a field so that a plain F3 clicks a button before the field sees the
 * key.
 */
#include "framework/ui/LookupKey.h"

#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace orvik {

namespace {

// Lives as a child of the button: the binding goes with it.
class LookupKeyFilter : public QObject {
public:
    LookupKeyFilter(QWidget *field, SpeedButton *button) : QObject(button), m_button(button)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // The keypad flag is ignored, but F3 with Shift, Ctrl or Alt goes on to the field.
        if (k->key() != Qt::Key_F3 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A button that is gone, disabled or hidden leaves the key to the field instead of
        // swallowing it.
        if (!m_button || !m_button->isEnabled() || !m_button->isVisibleTo(m_button->window()))
            return false;
        Guard(watched, [this] { m_button->Click(); });
        return true;
    }

private:
    QPointer<SpeedButton> m_button;
};

} // namespace

void BindLookupKey(QWidget *field, SpeedButton *button)
{
    if (field && button)
        new LookupKeyFilter(field, button);
}

} // namespace orvik
