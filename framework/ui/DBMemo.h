#pragma once
#include "framework/ui/DataAwareText.h"
#include <QPlainTextEdit>

namespace orvik {

extern template class DataAwareText<QPlainTextEdit>;

// Multi-line text of a field.
class TDBMemo : public DataAwareText<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);

protected:
    QString fieldText(const Field &f) const override;
    QString stored() const override { return toPlainText(); }
    void load(const QString &text) override { setPlainText(text); }
};

class TcxDBMemo : public TDBMemo {
    Q_OBJECT
public:
    using TDBMemo::TDBMemo;
};

} // namespace orvik
