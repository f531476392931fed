#pragma once
#include "framework/ui/ControlEvents.h"
#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;

namespace orvik {

// Radio group: a captioned box with one radio button per item, laid out in
// Columns columns; ItemIndex -1 when none is chosen.
class TRadioGroup : public QGroupBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);
    explicit TRadioGroup(const QString &title, QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &items);
    int ItemIndex() const { return m_index; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // Runs whenever ItemIndex changes, by the user or by code.
    std::function<void(QObject *sender)> OnClick;

    // Internal, for the buttons.
    virtual bool allowChange();
    void buttonFocus(QFocusEvent *e, bool in);
    bool buttonKey(QKeyEvent *e);

protected:
    virtual void userChanged() {}
    bool m_loading = false;

private:
    void rebuild();
    QStringList m_items;
    int m_index = -1;
    int m_columns = 1;
    bool m_readOnly = false;
    QButtonGroup *m_group;
};

class TcxRadioGroup : public TRadioGroup {
    Q_OBJECT
public:
    using TRadioGroup::TRadioGroup;
};

} // namespace orvik
