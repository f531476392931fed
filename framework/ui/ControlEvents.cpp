#include "framework/ui/ControlEvents.h"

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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include "framework/ui/ControlRules_p.h"

namespace orvik {

namespace {

// The control taking the focus back after a refused exit; controls the focus
// passes through meanwhile neither enter nor leave.
QPointer<QWidget> g_refocus;

bool leavesWindowOnly(const QFocusEvent *e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

ControlEvents::~ControlEvents() = default;

ControlEvents *ControlEvents::Of(QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *c = dynamic_cast<ControlEvents *>(w))
            return c;
    return nullptr;
}

bool ControlEvents::refocusing() const
{
    return g_refocus == m_self;
}

void ControlEvents::focusEntered(QFocusEvent *)
{
    if ((g_refocus && g_refocus != m_self) || m_inside)
        return;
    m_inside = true;
    if (OnEnter)
        Guard(m_self, [&] { OnEnter(m_self); });
}

void ControlEvents::focusLeft(QFocusEvent *e)
{
    if (leavesWindowOnly(e) || !m_inside)
        return;
    QWidget *now = QApplication::focusWidget();
    if (now && (now == m_self || m_self->isAncestorOf(now)))
        return;   // moved inside the control
    if (m_exitDone || (g_refocus && g_refocus != m_self)) {
        m_inside = false;
        return;
    }
    try {
        if (!exitCheck()) {
            keepFocus(nullptr);
            return;
        }
        m_inside = false;
        if (OnExit)
            OnExit(m_self);
    } catch (...) {
        keepFocus(std::current_exception());
    }
}

// The exit was refused: the focus goes back once the focus change is over
// (Qt cannot veto it), and then the error is shown.
void ControlEvents::keepFocus(std::exception_ptr error)
{
    m_inside = true;
    g_refocus = m_self;
    QPointer<QWidget> self = m_self;
    QMetaObject::invokeMethod(
        qApp,
        [self, error] {
            if (self) {
                self->setFocus(Qt::OtherFocusReason);
                if (auto *edit = qobject_cast<QLineEdit *>(self.data()))
                    edit->selectAll();
            }
            if (g_refocus == self)
                g_refocus = nullptr;
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (...) {
                    HandleCurrentException(self);
                }
            }
        },
        Qt::QueuedConnection);
}

bool ControlEvents::keyDownEvent(QKeyEvent *e)
{
    if (!OnKeyDown)
        return false;
    int key = e->key();
    Guard(m_self, [&] { OnKeyDown(m_self, key, e->modifiers()); });
    if (key == 0) {
        e->accept();
        return true;
    }
    return false;
}

void ControlEvents::fireChange()
{
    if (OnChange)
        Guard(m_self, [&] { OnChange(m_self); });
}

bool ControlEvents::Leave()
{
    if (!exitCheck())
        return false;
    if (OnExit)
        OnExit(m_self);
    return true;
}

void ClearActiveControl(QWidget *window)
{
    QWidget *top = window ? window->window() : nullptr;
    QWidget *focused = top ? top->focusWidget() : nullptr;
    if (!focused)
        return;
    ControlEvents *control = ControlEvents::Of(focused);
    if (control) {
        if (!control->Leave())
            return;
        control->m_exitDone = true;
    }
    focused->clearFocus();
    if (control) {
        control->m_exitDone = false;
        control->m_inside = false;
    }
}

} // namespace orvik
