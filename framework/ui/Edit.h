#pragma once
// Plain single-line edit with our events (OnEnter, OnExit, OnChange,
// OnKeyDown, OnKeyPress, OnClick); OnChange runs on every change of the text,
// by the user or by code.
#include "framework/ui/PlainControl.h"

#include <QLineEdit>

namespace orvik {

class TEdit : public PlainControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &t) { setText(t); }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

} // namespace orvik
