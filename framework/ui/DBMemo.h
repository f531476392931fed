#pragma once
#include "framework/ui/DBControl.h"
#include <QPlainTextEdit>

namespace orvik {

// Multi-line text of a field.
class TDBMemo : public DataAware<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    bool m_loading = false;
};

class TcxDBMemo : public TDBMemo {
    Q_OBJECT
public:
    using TDBMemo::TDBMemo;
};

} // namespace orvik
