#pragma once
// F3 opens the lookup: F3 typed in a field clicks the lookup button beside it
// while the button is enabled and shown. The field's own OnKeyDown stays free
// for the window; the key is taken before it.
class QWidget;

namespace orvik {

class SpeedButton;

void BindLookupKey(QWidget *field, SpeedButton *button);

} // namespace orvik
