#pragma once
#include "framework/ui/DBControl.h"
#include "framework/ui/RadioGroup.h"

namespace orvik {

// Radio group over a field: item i stands for Values[i], or for its caption
// when Values is shorter.
class TDBRadioGroup : public TRadioGroup, public DBControl {
    Q_OBJECT
public:
    explicit TDBRadioGroup(QWidget *parent = nullptr);
    explicit TDBRadioGroup(const QString &title, QWidget *parent = nullptr);

    QStringList Values() const { return m_values; }
    void SetValues(const QStringList &values);
    QString Value() const;   // value of the chosen item; "" when none

    bool allowChange() override;

protected:
    void userChanged() override;
    bool exitCheck() override;

private:
    void init();
    void showField();
    QStringList m_values;
};

class TcxDBRadioGroup : public TDBRadioGroup {
    Q_OBJECT
public:
    using TDBRadioGroup::TDBRadioGroup;
};

} // namespace orvik
