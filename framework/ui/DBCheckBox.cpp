#include "framework/ui/DBCheckBox.h"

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

TDBCheckBox::TDBCheckBox(QWidget *parent) : TDBCheckBox(QString(), parent) {}

TDBCheckBox::TDBCheckBox(const QString &text, QWidget *parent)
    : DataAware(text, parent)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return m_readOnly; };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        Field *f = GetField();
        if (!f)
            return;
        if (f->DataType == FieldType::Boolean)
            f->SetAsBoolean(isChecked());
        else
            f->SetAsString((isChecked() ? m_checked : m_unchecked).section(u';', 0, 0));
    };
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (OnClick)
            Guard(this, [&] { OnClick(this); });
    });
}

void TDBCheckBox::SetValueChecked(const QString &v)
{
    m_checked = v;
    showField();
}

void TDBCheckBox::SetValueUnchecked(const QString &v)
{
    m_unchecked = v;
    showField();
}

void TDBCheckBox::showField()
{
    Field *f = GetField();
    bool on = false;
    if (f && !f->IsNull())
        on = f->DataType == FieldType::Boolean ? f->AsBoolean() : matchesValue(*f, m_checked);
    m_loading = true;
    setChecked(on);
    m_loading = false;
}

void TDBCheckBox::nextCheckState()
{
    if (m_readOnly || (!DataLink().Editing() && !editBeforeChange()))
        return;
    QCheckBox::nextCheckState();
    DataLink().Modified();
}

void TDBCheckBox::keyPressEvent(QKeyEvent *e)
{
    if (!keyDownEvent(e))
        QCheckBox::keyPressEvent(e);
}

} // namespace orvik
