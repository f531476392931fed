#pragma once
#include "framework/ui/DBControl.h"
#include <QCheckBox>

namespace orvik {

// Check box over a field: ticked when the field holds one of ValueChecked
// (';' separates alternatives), writes the first alternative. Boolean fields
// are read and written as such.
class TDBCheckBox : public DataAware<QCheckBox> {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget *parent = nullptr);
    explicit TDBCheckBox(const QString &text, QWidget *parent = nullptr);

    QString ValueChecked() const { return m_checked; }
    void SetValueChecked(const QString &v);
    QString ValueUnchecked() const { return m_unchecked; }
    void SetValueUnchecked(const QString &v);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // Runs whenever the tick changes, by the user or by a new record.
    std::function<void(QObject *sender)> OnClick;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    QString m_checked = QStringLiteral("1");
    QString m_unchecked = QStringLiteral("0");
    bool m_readOnly = false;
    bool m_loading = false;
};

class TcxDBCheckBox : public TDBCheckBox {
    Q_OBJECT
public:
    using TDBCheckBox::TDBCheckBox;
};

} // namespace orvik
