#pragma once
#include "framework/ui/DBControl.h"
#include <QLineEdit>

namespace orvik {

// Single-line edit of a field: display format when idle, edit format and edit
// mask while focused; numbers right-aligned.
class TDBEdit : public DataAware<QLineEdit> {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    void writeField();
    bool m_loading = false;
    bool m_focused = false;
    QString m_mask;          // edit mask of the bound field, as the field states it
};

} // namespace orvik
