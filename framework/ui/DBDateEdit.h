#pragma once
#include "framework/ui/DBControl.h"
#include "framework/ui/DateEdit.h"

namespace orvik {

// Date edit over a date or timestamp field.
class TDBDateEdit : public TcxDateEdit, public DBControl {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool exitCheck() override;
    bool beforeUserChange() override;
    void userChanged() override;

private:
    void showField();
    bool m_loading = false;
};

class TcxDBDateEdit : public TDBDateEdit {
    Q_OBJECT
public:
    using TDBDateEdit::TDBDateEdit;
};

} // namespace orvik
