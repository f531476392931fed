#pragma once
// The events of the plain (unbound) controls: those of every control of ours
// (OnEnter, OnExit, OnChange, OnKeyDown; ControlEvents.h) plus OnKeyPress and
// OnClick, each a single assignable handler as the dataset events are.
#include "framework/ui/ControlEvents.h"

#include <QChar>
#include <QKeyEvent>
#include <functional>

namespace orvik {

class PlainEvents {
public:
    // A typed character, after OnKeyDown; setting Key to 0 swallows it, another
    // character types that one instead.
    std::function<void(QObject *sender, QChar &Key)> OnKeyPress;
    std::function<void(QObject *sender)> OnClick;

protected:
    // OnKeyDown (through `events`) then OnKeyPress. Returns true when the key
    // was consumed; `replaced` receives another character to type instead.
    bool plainKey(ControlEvents &events, QWidget *self, QKeyEvent *e, bool keyDownConsumed, QChar &replaced);
    void fireClick(QWidget *self);
};

template <class Base>
class PlainControl : public WithEvents<Base>, public PlainEvents {
public:
    using WithEvents<Base>::WithEvents;

protected:
    // Runs the key events; the base control handles what they leave.
    void keyPressEvent(QKeyEvent *e) override
    {
        QChar replaced;
        const bool consumed = this->keyDownEvent(e);
        if (plainKey(*this, this, e, consumed, replaced))
            return;
        if (!replaced.isNull()) {
            QKeyEvent other(e->type(), 0, e->modifiers(), QString(replaced));
            Base::keyPressEvent(&other);
            return;
        }
        Base::keyPressEvent(e);
    }
    void click() { fireClick(this); }
};

} // namespace orvik
