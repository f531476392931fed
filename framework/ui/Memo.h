#pragma once
// Plain multi-line text with our events; Enter types a line break.
#include "framework/ui/PlainControl.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace orvik {

class TMemo : public PlainControl<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString &t) { setPlainText(t); }
    QStringList Lines() const;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

} // namespace orvik
