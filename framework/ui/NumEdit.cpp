/*
 * Keeps a number as the edit's own text and works the double out of that text each time it is
 * asked for. A key passes keyDownEvent, is reduced to one character, goes through filterKey and
 * then, unless consumed there, reaches QLineEdit. Without the focus the widget paints
 * PaintedText() itself, so text() stays a plain number. TDBNumEdit plugs a field into the same
 * path: beforeChange asks for edit state ahead of a change, filterChanged reports changes made by
 * the filter, and exitCheck ends in UpdateRecord. In that class an empty text means null.
 */
#include "framework/ui/NumEdit.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/ui/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFrame>

namespace orvik {

namespace {

// A control code is the letter's place in the alphabet (C is 3), which lets filterKey judge
// shortcuts and typed characters alike as one QChar.
constexpr QChar CtrlC = u'\x03';
constexpr QChar CtrlV = u'\x16';
constexpr QChar CtrlX = u'\x18';
constexpr QChar BackspaceChar = u'\b';

// 2 gives ".00"; 0 gives nothing, so no separator is left hanging.
QString decimalsPattern(int decimals)
{
    return decimals > 0 ? QString(u'.') + QString(decimals, u'0') : QString();
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent), ControlEvents(this)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set before the connect below, so the initial zero fires no change.
    setText(FixedText(0));
    connect(this, &QLineEdit::textChanged, this, [this] {
        fireChange();
    });
}

QString TNumEdit::FixedText(double value) const
{
    // -0.0 compares equal to 0 and is replaced here, which keeps a minus sign off a zero.
    return FormatFloat(u'0' + decimalsPattern(m_decimals), value == 0 ? 0.0 : value);
}

QString TNumEdit::PaintedText() const
{
    const double v = Value();
    return m_showSeparator ? FormatFloat(QStringLiteral("#,##0") + decimalsPattern(m_decimals), v) : FixedText(v);
}

// With a comma as DecimalSeparator, "-1.234,50" drops the point, builds "01234.50" and gives
// -1234.5.
double TNumEdit::Value() const
{
    // "0", the digits and the first decimal separator; anything else is dropped.
    const QString t = text();
    // The leading zero lets an empty text parse as 0 and ",5" as 0.5.
    QString built = QStringLiteral("0");
    bool separator = false;
    for (QChar c : t) {
        if (c.isDigit()) {
            built += c;
        } else if (c == DecimalSeparator && !separator) {
            built += u'.';
            separator = true;
        }
    }
    double v = QLocale::c().toDouble(built);
    if (t.startsWith(u'-') && built != u"0")
        v = -v;
    return v == 0 ? 0.0 : v;
}

// The text is the sole store of the value, so decimals that FixedText does not write are gone from
// Value() too. Replacing the text drops the selection, hence the selectAll while focused.
void TNumEdit::SetValue(double value)
{
    setText(FixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals)
{
    // Read before m_decimals changes, then written back in the new format.
    const double v = Value();
    m_decimals = qMax(0, decimals);
    SetValue(v);
}

void TNumEdit::SetShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

void TNumEdit::SetAlignment(Qt::Alignment horizontal)
{
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // An empty text is left alone, since TDBNumEdit uses it for null.
    if (!refocusing() && !text().isEmpty())
        setText(FixedText(Value()));
    selectAll();
    // The click that brings the focus keeps the whole text selected.
    m_clickSelects = e->reason() == Qt::MouseFocusReason;
    focusEntered(e);
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    // Cleared so that a focus click whose press never arrived cannot swallow a later one.
    m_clickSelects = false;
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
    update();
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    // The focus event comes ahead of the press that caused it. Passing that press on would place
    // the caret and lose the selection, so it is used up here; the next click acts normally.
    if (m_clickSelects) {
        m_clickSelects = false;
        selectAll();
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

// Both limits are inclusive: with 0..100, 100 passes and 100.5 does not. On failure the text is
// selected, so the next digit typed replaces it.
bool TNumEdit::exitCheck()
{
    const double v = Value();
    if ((m_min == 0 && m_max == 0) || (m_min <= v && v <= m_max)) {
        update();
        return true;
    }
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        QApplication::beep();
    selectAll();
    return false;
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Shift and the keypad flag are left out, so keypad digits still count as plain typing.
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QChar c;
    if (e->key() == Qt::Key_Backspace) {
        c = BackspaceChar;
    } else if (mods == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        // Control characters: only the clipboard keys pass.
        c = e->key() == Qt::Key_C ? CtrlC : e->key() == Qt::Key_V ? CtrlV : e->key() == Qt::Key_X ? CtrlX : QChar();
        if (c.isNull()) {
            QApplication::beep();
            e->accept();
            return;
        }
    } else if (!mods && e->text().size() == 1 && e->text().at(0).isPrint()) {
        c = e->text().at(0);
    } else {
        // Keys that type nothing (arrows, Home, Enter, Esc, Tab) are the edit's
        // own; Delete still changes the text.
        const bool deletes = e->key() == Qt::Key_Delete || (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier));
        if (deletes && !beforeChange()) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (filterKey(e, c))
        return;
    if (c.isPrint()) {
        // The key reaches the edit with the character the filter settled on.
        QKeyEvent typed(QEvent::KeyPress, e->key(), e->modifiers(), QString(c));
        QLineEdit::keyPressEvent(&typed);
        e->setAccepted(typed.isAccepted());
    } else {
        QLineEdit::keyPressEvent(e);
    }
}

// Returns true when the key is finished with, false when QLineEdit should still handle it. The
// cheap refusals come before beforeChange, so a character that could never be typed does not put a
// record into edit state.
bool TNumEdit::filterKey(QKeyEvent *e, QChar c)
{
    auto refuse = [e] {
        QApplication::beep();
        e->accept();
        return true;
    };
    auto consumed = [this, e] {
        filterChanged();
        e->accept();
        return true;
    };
    if (c == u',' || c == u'.')
        c = DecimalSeparator;
    if (!(c.isDigit() || c == DecimalSeparator || c == u'-' || c == BackspaceChar || c == CtrlC || c == CtrlV || c == CtrlX))
        return refuse();
    const QString t = text();
    const bool selected = hasSelectedText();
    const bool allSelected = selected && selectedText().size() == t.size();
    const double value = Value();
    // Typing 3 in front of "-5" would give "3-5", which Value() reads as 35.
    if (value < 0 && cursorPosition() == 0 && !selected && c != u'-')
        return refuse();   // nothing goes in front of the minus sign
    if (c == DecimalSeparator && m_decimals == 0)
        return refuse();
    // Copying changes nothing, so it needs no permission.
    if (c != CtrlC && !beforeChange()) {
        e->accept();
        return true;
    }
    if (c == u'-' && !allSelected) {
        // The sign toggles instead of being typed.
        const int pos = cursorPosition();
        if (value > 0) {
            setText(u'-' + t);
            // setText moves the caret to the end; shifting the old place by one keeps it between
            // the same digits: "12,5" at 1 becomes "-12,5" at 2.
            setCursorPosition(pos + 1);
        } else if (value < 0) {
            setText(t.mid(1));
            setCursorPosition(qMax(0, pos - 1));
        }
        return consumed();
    }
    const int separatorAt = int(t.indexOf(DecimalSeparator));
    if (c == DecimalSeparator && !allSelected) {
        // A second separator just moves the caret behind the first: in "12,50" from 1 to 3. The
        // text is unchanged, so filterChanged is not called.
        if (separatorAt >= 0) {
            setCursorPosition(separatorAt + 1);
            e->accept();
            return true;
        }
        // No separator yet: digits further than Decimals behind the caret go.
        if (selected)
            del();
        // Read again because del() may have changed the text since t was taken. With two decimals,
        // "12345" and the caret at 1 is cut to "123", and the insert makes it "1,23".
        QString rest = text();
        const int pos = cursorPosition();
        if (rest.size() - pos > m_decimals) {
            rest.truncate(pos + m_decimals);
            setText(rest);
            setCursorPosition(pos);
        }
        insert(QString(DecimalSeparator));
        return consumed();
    }
    const int pos = cursorPosition();
    if (separatorAt >= 0 && pos > separatorAt && !selected && t.size() - separatorAt - 1 >= m_decimals) {
        // The decimal part is full.
        if (pos == t.size()) {
            if (c != BackspaceChar)
                return refuse();
        } else if (c.isDigit()) {
            // Inside a full decimal part a digit pushes out the last one: in "12,50" with the
            // caret at 3, typing 7 first leaves "12,5", then QLineEdit inserts and gives "12,75".
            setText(t.left(t.size() - 1));
            setCursorPosition(pos);
            filterChanged();
        }
    }
    return false;
}

void TNumEdit::paintEvent(QPaintEvent *e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);   // the edit's own text margin
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // visualAlignment swaps left and right in right-to-left layouts.
    p.drawText(r, int(QStyle::visualAlignment(layoutDirection(), alignment())), PaintedText());
}

// ---------------------------------------------------------------- data-aware

TDBNumEdit::TDBNumEdit(QWidget *parent) : TNumEdit(parent), DBControl(this)
{
    // The base constructor left a formatted zero; with no field value yet the edit must read as
    // null.
    setText(QString());
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    // Blank text is stored as null, not as 0, although Value() would give 0 for it.
    link.OnUpdateData = [this] {
        Field *f = GetField();
        if (!f)
            return;
        if (text().trimmed().isEmpty())
            f->Clear();
        else
            f->SetAsFloat(Value());
    };
    // textEdited comes from user edits, not from setText. If userEdited() refuses, the field's
    // value replaces what was typed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading && !userEdited())
            showField();
    });
}

void TDBNumEdit::showField()
{
    Field *f = GetField();
    m_loading = true;
    if (!f || f->IsNull())
        setText(QString());
    else
        SetValue(f->AsFloat());
    m_loading = false;
    update();
}

QString TDBNumEdit::PaintedText() const
{
    // Without this test a null would be painted as a zero.
    return text().isEmpty() ? QString() : TNumEdit::PaintedText();
}

bool TDBNumEdit::beforeChange()
{
    return DataLink().Editing() || editBeforeChange();
}

void TDBNumEdit::filterChanged()
{
    // The filter rewrites the text with setText, which emits no textEdited, so the link is told
    // here.
    DataLink().Modified();
}

bool TDBNumEdit::exitCheck()
{
    // The range is tested first, so an out-of-range value returns before UpdateRecord.
    if (!TNumEdit::exitCheck())
        return false;
    UpdateRecord();
    return true;
}

void TDBNumEdit::focusOutEvent(QFocusEvent *e)
{
    // The base goes first because leaving can bring the focus back, which the test below must see.
    // Modified text is not overwritten.
    TNumEdit::focusOutEvent(e);
    // A null shown as "0,00" while focused goes back to empty.
    if (!hasFocus() && !refocusing() && !DataLink().IsModified())
        showField();
}

} // namespace orvik
