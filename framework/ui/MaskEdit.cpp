/*
 * Keeps the mask as given beside its parsed form, which drives both Qt's input mask and the
 * reading of the value.
 */
#include "framework/ui/MaskEdit.h"

namespace orvik {

TMaskEdit::TMaskEdit(QWidget *parent) : TEdit(parent) {}

void TMaskEdit::SetEditMask(const QString &mask)
{
    m_editMask = mask;
    m_format = EditMaskFormat::Parse(mask);
    setInputMask(m_format.qtMask.isEmpty() ? QString() : m_format.qtMask + QLatin1Char(';') + m_format.blank);
}

QString TMaskEdit::Text() const
{
    // displayText() still holds the blanks, which text() strips.
    return m_format.qtMask.isEmpty() ? text() : m_format.Value(displayText());
}

void TMaskEdit::SetText(const QString &t)
{
    setText(t);
}

} // namespace orvik
