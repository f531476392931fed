#pragma once
#include "framework/ui/DBControl.h"
#include <QTextEdit>

namespace orvik {

// Formatted text of a field (bold, italic, lists, ...). The field keeps it as
// Markdown, so a list that shows the first characters of the field still reads.
class TDBRichEdit : public DataAware<QTextEdit> {
    Q_OBJECT
public:
    explicit TDBRichEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void showField();
    QString stored() const;
    bool m_loading = false;
};

class TcxDBRichEdit : public TDBRichEdit {
    Q_OBJECT
public:
    using TDBRichEdit::TDBRichEdit;
};

} // namespace orvik
