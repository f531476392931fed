#pragma once
#include "framework/ui/DataAwareText.h"
#include <QTextEdit>

namespace orvik {

extern template class DataAwareText<QTextEdit>;

// Formatted text of a field (bold, italic, lists, ...). The field keeps it as
// Markdown, so a list that shows the first characters of the field still reads.
class TDBRichEdit : public DataAwareText<QTextEdit> {
    Q_OBJECT
public:
    explicit TDBRichEdit(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    QString fieldText(const Field &f) const override;
    QString stored() const override;
    void load(const QString &text) override { setMarkdown(text); }
};

class TcxDBRichEdit : public TDBRichEdit {
    Q_OBJECT
public:
    using TDBRichEdit::TDBRichEdit;
};

} // namespace orvik
