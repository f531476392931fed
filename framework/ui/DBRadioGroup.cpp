#include "framework/ui/DBRadioGroup.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/ui/Guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include "framework/ui/ControlRules_p.h"

namespace orvik {

using namespace controls;

TDBRadioGroup::TDBRadioGroup(QWidget *parent) : TRadioGroup(parent), DBControl(this)
{
    init();
}

TDBRadioGroup::TDBRadioGroup(const QString &title, QWidget *parent) : TRadioGroup(title, parent), DBControl(this)
{
    init();
}

void TDBRadioGroup::init()
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        if (Field *f = GetField())
            f->SetText(Value());
    };
}

void TDBRadioGroup::SetValues(const QStringList &values)
{
    m_values = values;
    showField();
}

QString TDBRadioGroup::Value() const
{
    const int i = ItemIndex();
    if (i < 0)
        return {};
    return i < m_values.size() ? m_values[i] : Items().value(i);
}

void TDBRadioGroup::showField()
{
    Field *f = GetField();
    const QString text = f ? f->Text() : QString();
    int index = -1;
    for (int i = 0; f && i < Items().size() && index < 0; ++i)
        if ((i < m_values.size() ? m_values[i] : Items()[i]) == text)
            index = i;
    SetItemIndex(index);
}

bool TDBRadioGroup::allowChange()
{
    // Showing the field's value (another row) is no change of the user's: the
    // dataset must not go into edit for it.
    if (m_loading)
        return true;
    return !isReadOnly() && (DataLink().Editing() || editBeforeChange());
}

void TDBRadioGroup::userChanged()
{
    DataLink().Modified();
}

bool TDBRadioGroup::exitCheck()
{
    UpdateRecord();
    return true;
}

} // namespace orvik
