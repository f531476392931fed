#pragma once
#include <QChar>
#include <QList>
#include <QString>

namespace orvik {

// Edit masks in the form "mask;saveLiterals;blank" of the window designs.
struct EditMaskFormat {
    QString qtMask;              // QLineEdit::inputMask; "" for none
    bool saveLiterals = true;
    QChar blank = u'_';
    QList<bool> literal;         // per displayed position: a fixed character

    static EditMaskFormat Parse(const QString &editMask);
    // The value a masked edit holds: literals kept or dropped as the mask says;
    // "" when nothing but literals and blanks was typed.
    QString Value(const QString &displayText) const;
};

} // namespace orvik
