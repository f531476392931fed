#pragma once
// Plain combo box with our events: a drop-down list unless made editable.
// OnChange runs when the chosen item or typed text changes, OnClick when the
// user chose an item.
#include "framework/ui/PlainControl.h"

#include <QComboBox>
#include <QStringList>

namespace orvik {

class TComboBox : public PlainControl<QComboBox> {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    // Read-only: shows its value, opens no list and takes no typing.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    bool m_readOnly = false;

};

} // namespace orvik
