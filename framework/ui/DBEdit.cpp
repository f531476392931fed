#include "framework/ui/DBEdit.h"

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
#include "framework/ui/EditMask.h"

namespace orvik {

using namespace controls;

TDBEdit::TDBEdit(QWidget *parent) : DataAware(parent)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] { writeField(); };
    link.OnActiveChange = [this] {
        Field *f = GetField();
        m_mask = f ? f->EditMask : QString();
        setAlignment((f && isNumeric(f->DataType) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        setMaxLength(f && f->DataType == FieldType::String && f->Size > 0 && m_mask.isEmpty() ? f->Size : 32767);
    };
    // Keys auto-edit before they type; this catches paste and drop too.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading && !userEdited())
            showField();
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        fireChange();
    });
}

void TDBEdit::showField()
{
    Field *f = GetField();
    const bool editText = m_focused && DataLink().CanModify();
    const QString text = !f ? QString() : editText ? f->Text() : f->DisplayText();
    const QString mask = editText && !m_mask.isEmpty() ? EditMaskFormat::Parse(m_mask).qtMask : QString();
    m_loading = true;
    if (inputMask() != mask)
        setInputMask(mask);
    if (this->text() != text || !mask.isEmpty())
        setText(text);
    m_loading = false;
}

void TDBEdit::writeField()
{
    Field *f = GetField();
    if (!f)
        return;
    const QString value = inputMask().isEmpty() ? text() : EditMaskFormat::Parse(m_mask).Value(displayText());
    f->SetText(value);
}

void TDBEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_focused = true;
    if (!DataLink().IsModified()) {
        showField();
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
            || e->reason() == Qt::ShortcutFocusReason)
            selectAll();
    }
    focusEntered(e);
}

void TDBEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
    if (!hasFocus() && !refocusing() && e->reason() != Qt::PopupFocusReason) {
        m_focused = false;
        if (!DataLink().IsModified())
            showField();
    }
}

void TDBEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (changesText(e, false) && !isReadOnly() && !DataLink().Editing() && !editBeforeChange()) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace orvik
