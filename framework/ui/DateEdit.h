#pragma once
#include "framework/ui/ControlEvents.h"
#include <QDate>
#include <QLineEdit>
#include <functional>

class QAction;

namespace orvik {

// Date edit: typed as dd/mm/yyyy through a mask or picked from a calendar;
// an empty date is a null QDate. The clear button is off unless asked for.
class TcxDateEdit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget *parent = nullptr);

    QDate Date() const;          // throws Error on a text that is not a date
    void SetDate(const QDate &date);
    bool ShowClearButton() const;
    void SetShowClearButton(bool show);

    // Runs when the user changed the date (calendar, clear button, or typed
    // text when the edit is left).
    std::function<void(QObject *sender)> OnEditValueChanged;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool exitCheck() override;
    virtual bool beforeUserChange() { return !isReadOnly(); }
    virtual void userChanged();
    void setDateText(const QDate &date);
    bool m_typed = false;         // typed text not yet taken as the value

private:
    void popupCalendar();
    void clearDate();
    QAction *m_clear;
    QDate m_last;
};

} // namespace orvik
