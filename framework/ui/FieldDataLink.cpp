#include "framework/ui/FieldDataLink.h"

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

FieldDataLink::FieldDataLink(QWidget *control) : QObject(control) {}

void FieldDataLink::SetDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Runs inside Post: errors of UpdateRecord go back to whoever posts.
    m_link.Attach(source, {.StateChanged = [this] { refresh(false); },
                           .DataChanged =
                               [this](Field *f) {
                                   if (f && f != GetField())
                                       return;
                                   m_modified = false;
                                   if (OnDataChange)
                                       OnDataChange();
                               },
                           .LayoutChanged = [this] { refresh(true); },
                           .UpdateRecord = [this] { UpdateRecord(); }});
    refresh(true);
}

void FieldDataLink::SetFieldName(const QString &name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    refresh(true);
}

Query *FieldDataLink::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

bool FieldDataLink::Active() const
{
    Query *q = DataSet();
    return q && m_source->Enabled && q->Active();
}

Field *FieldDataLink::GetField() const
{
    // Looked up each time: a dataset may rebuild its fields when it reopens.
    if (!Active() || m_fieldName.isEmpty())
        return nullptr;
    return DataSet()->FindField(m_fieldName);
}

bool FieldDataLink::CanModify() const
{
    Field *f = GetField();
    if (!f || f->ReadOnly || f->Calculated || (ControlReadOnly && ControlReadOnly()))
        return false;
    return DataSet()->CanModify();
}

bool FieldDataLink::Editing() const
{
    if (!CanModify())
        return false;
    const DataSetState s = DataSet()->State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool FieldDataLink::Edit()
{
    if (!CanModify())
        return false;
    if (DataSet()->State() == DataSetState::Browse && m_source->AutoEdit)
        DataSet()->Edit();
    return Editing();
}

void FieldDataLink::UpdateRecord()
{
    if (!m_modified)
        return;
    if (GetField() && OnUpdateData)
        OnUpdateData();
    m_modified = false;
}

void FieldDataLink::refresh(bool bindingChanged)
{
    // A state change alone keeps what is shown: reloading would move the
    // caret of a control that is just starting an edit.
    const bool active = Active();
    if (!bindingChanged && active == m_wasActive)
        return;
    m_wasActive = active;
    m_modified = false;
    if (OnActiveChange)
        OnActiveChange();
    if (OnDataChange)
        OnDataChange();
}

} // namespace orvik
