#include "framework/ui/DateEdit.h"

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
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include "framework/ui/ControlRules_p.h"

namespace orvik {

using namespace controls;

namespace {
const QString DateMask = QStringLiteral("99/99/9999;_");
}

TcxDateEdit::TcxDateEdit(QWidget *parent) : QLineEdit(parent), ControlEvents(this)
{
    QAction *calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setToolTip(tr("Calendário"));
    connect(calendar, &QAction::triggered, this, [this] { popupCalendar(); });
    m_clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    m_clear->setToolTip(tr("Limpar"));
    m_clear->setVisible(false);
    connect(m_clear, &QAction::triggered, this, [this] { clearDate(); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        fireChange();
    });
}

QDate TcxDateEdit::Date() const
{
    const QString t = text();
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return StrToDate(t);
}

void TcxDateEdit::SetDate(const QDate &date)
{
    m_last = date.isValid() ? date : QDate();
    m_typed = false;
    setDateText(m_last);
}

void TcxDateEdit::setDateText(const QDate &date)
{
    setText(date.isValid() ? DateToStr(date) : QString());
}

bool TcxDateEdit::ShowClearButton() const
{
    return m_clear->isVisible();
}

void TcxDateEdit::SetShowClearButton(bool show)
{
    m_clear->setVisible(show);
}

void TcxDateEdit::userChanged()
{
    if (OnEditValueChanged)
        OnEditValueChanged(this);
}

bool TcxDateEdit::exitCheck()
{
    if (m_typed) {
        const QDate d = Date();   // throws on a text that is not a date
        m_typed = false;
        if (d != m_last) {
            m_last = d;
            userChanged();
        }
    }
    return true;
}

void TcxDateEdit::popupCalendar()
{
    if (!beforeUserChange())
        return;
    auto *popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    QDate shown = m_last;
    Guard(this, [&] { shown = Date(); });
    calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    layout->addWidget(calendar);
    connect(calendar, &QCalendarWidget::clicked, this, [this, popup](const QDate &date) {
        popup->close();
        m_typed = false;
        setDateText(date);
        if (date != m_last) {
            m_last = date;
            Guard(this, [&] { userChanged(); });
        }
    });
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(width() - popup->width(), height())));
    popup->show();
    calendar->setFocus();
}

void TcxDateEdit::clearDate()
{
    if (!beforeUserChange())
        return;
    m_typed = false;
    setDateText({});
    if (m_last.isValid()) {
        m_last = {};
        Guard(this, [&] { userChanged(); });
    }
}

void TcxDateEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // The mask only while typing: an idle empty date shows nothing.
    if (!isReadOnly() && inputMask().isEmpty()) {
        const QString t = text();
        setInputMask(DateMask);
        setText(t);
        if (e->reason() != Qt::MouseFocusReason)
            selectAll();
    }
    focusEntered(e);
}

void TcxDateEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
    if (!hasFocus() && !refocusing() && !m_typed && e->reason() != Qt::PopupFocusReason) {
        setInputMask(QString());
        setDateText(m_last);
    }
}

void TcxDateEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        popupCalendar();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace orvik
