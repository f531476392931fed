#pragma once
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>

class QFocusEvent;
class QKeyEvent;

namespace orvik {

// Enter, exit, change and key events of our controls (single assignable
// handlers; the sender is the control). An exception or Abort() thrown by
// OnExit keeps the focus in the control.
class ControlEvents {
public:
    virtual ~ControlEvents();
    std::function<void(QObject *sender)> OnEnter;
    std::function<void(QObject *sender)> OnExit;
    std::function<void(QObject *sender)> OnChange;
    // Runs before the control handles the key; setting key to 0 consumes it.
    std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)> OnKeyDown;

    // The control of ours that `w` is or lies inside (the buttons of a radio
    // group), or nullptr.
    static ControlEvents *Of(QWidget *w);
    QWidget *Widget() const { return m_self; }

    // What leaving the control does, without moving the focus: writes the
    // pending value and runs OnExit; throws what they throw. Returns false when
    // the control keeps the focus by its own rule (a number out of range).
    bool Leave();

protected:
    explicit ControlEvents(QWidget *self) : m_self(self) {}
    // Writes or checks the value on leaving; throws to keep the focus, or
    // returns false to keep it silently.
    virtual bool exitCheck() { return true; }
    // Called from the widget's focus and key handlers.
    void focusEntered(QFocusEvent *e);
    void focusLeft(QFocusEvent *e);
    bool keyDownEvent(QKeyEvent *e);   // true when a handler consumed the key
    void fireChange();                // runs OnChange
    // Focus is coming back after a refused exit: the text stays as typed.
    bool refocusing() const;

private:
    friend void ClearActiveControl(QWidget *window);
    void keepFocus(std::exception_ptr error);
    QWidget *m_self;
    bool m_inside = false;       // the focus is in the control (entered, not yet left)
    bool m_exitDone = false;     // ClearActiveControl already ran the exit
};

// Sets the active control of `window` to none: a control that holds typed
// text writes it into its field and runs its exit handler, then loses the
// focus. Errors reach the caller and the control keeps the focus. A caller
// that must not run the exit handler takes OnExit away first.
void ClearActiveControl(QWidget *window);

// A widget with our events: its focus changes run OnEnter and the exit.
template <class Base>
class WithEvents : public Base, public ControlEvents {
public:
    template <class... Args>
        requires std::is_constructible_v<Base, Args...>
    explicit WithEvents(Args &&...args) : Base(std::forward<Args>(args)...), ControlEvents(this) {}

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        Base::focusInEvent(e);
        focusEntered(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        Base::focusOutEvent(e);
        focusLeft(e);
    }
};

} // namespace orvik
