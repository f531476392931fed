#include "framework/ui/DBRichEdit.h"

#include "framework/db/Field.h"

#include <QMimeData>

namespace orvik {

TDBRichEdit::TDBRichEdit(QWidget *parent) : DataAwareText(parent) { setAcceptRichText(true); }

QString TDBRichEdit::fieldText(const Field &f) const { return f.AsString(); }

QString TDBRichEdit::stored() const
{
    // An empty document is an empty field, not a blank line.
    return toPlainText().isEmpty() ? QString() : toMarkdown().trimmed();
}

void TDBRichEdit::insertFromMimeData(const QMimeData *source)
{
    if (refusesChange())
        return;
    QTextEdit::insertFromMimeData(source);
}

} // namespace orvik
