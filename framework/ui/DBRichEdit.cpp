#include "framework/ui/DBRichEdit.h"

#include "framework/db/Field.h"
#include "framework/ui/ControlRules_p.h"

#include <QKeyEvent>
#include <QMimeData>

namespace orvik {

using namespace controls;

TDBRichEdit::TDBRichEdit(QWidget *parent) : DataAware(parent)
{
    setTabChangesFocus(true);
    setAcceptRichText(true);
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        if (Field *f = GetField())
            f->SetAsString(stored());
    };
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        if (!userEdited()) {
            showField();
            return;
        }
        fireChange();
    });
}

QString TDBRichEdit::stored() const
{
    // An empty document is an empty field, not a blank line.
    return toPlainText().isEmpty() ? QString() : toMarkdown().trimmed();
}

void TDBRichEdit::showField()
{
    Field *f = GetField();
    const QString text = f ? f->AsString() : QString();
    if (text == stored())
        return;
    m_loading = true;
    setMarkdown(text);
    m_loading = false;
}

void TDBRichEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (changesText(e, true) && !isReadOnly() && !DataLink().Editing() && !editBeforeChange()) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TDBRichEdit::insertFromMimeData(const QMimeData *source)
{
    if (!isReadOnly() && !DataLink().Editing() && !editBeforeChange())
        return;
    QTextEdit::insertFromMimeData(source);
}

} // namespace orvik
