#pragma once
#include "framework/ui/DBControl.h"
#include <QComboBox>

namespace orvik {

// Combo box over a text field: the field holds the chosen (or typed) text.
// Not editable by default (a drop-down list); setEditable(true) lets the user type.
class TDBComboBox : public DataAware<QComboBox> {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void showField();
    void userChange();
    bool m_readOnly = false;
    bool m_loading = false;
};

} // namespace orvik
