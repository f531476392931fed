#pragma once
// Plain edit with an edit mask in the form "mask;saveLiterals;blank"
// (EditMask.h); Text() is the value the mask keeps ("" when nothing but
// literals and blanks was typed).
#include "framework/ui/Edit.h"
#include "framework/ui/EditMask.h"

namespace orvik {

class TMaskEdit : public TEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget *parent = nullptr);

    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString &mask);
    QString Text() const;
    void SetText(const QString &t);

private:
    QString m_editMask;
    EditMaskFormat m_format;
};

} // namespace orvik
