#include "framework/ui/DBControl.h"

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

DBControl::DBControl(QWidget *self) : m_link(new FieldDataLink(self)) {}

DBControl::~DBControl() = default;

DBControl *DBControl::Of(QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *c = dynamic_cast<DBControl *>(w))
            return c;
    return nullptr;
}

bool DBControl::editBeforeChange()
{
    bool editing = false;
    if (!Guard(static_cast<QObject *>(m_link->parent()), [&] { editing = m_link->Edit(); }))
        return false;
    if (!editing)
        QApplication::beep();
    return editing;
}

bool DBControl::userEdited()
{
    if (!m_link->Editing() && !editBeforeChange())
        return false;
    m_link->Modified();
    return true;
}

} // namespace orvik
