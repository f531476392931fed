#pragma once
// Plain check box with our events; OnClick runs whenever the tick changes,
// by the user or by code.
#include "framework/ui/PlainControl.h"

#include <QCheckBox>

namespace orvik {

class TCheckBox : public PlainControl<QCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }

};

} // namespace orvik
