#include "framework/ui/DBDateEdit.h"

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

TDBDateEdit::TDBDateEdit(QWidget *parent) : TcxDateEdit(parent), DBControl(this)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        Field *f = GetField();
        if (!f)
            return;
        const QDate d = Date();
        if (d.isValid())
            f->SetAsDate(d);
        else
            f->Clear();
    };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading)
            DataLink().Modified();
    });
}

void TDBDateEdit::showField()
{
    Field *f = GetField();
    m_loading = true;
    SetDate(f && !f->IsNull() ? f->AsDate() : QDate());
    m_loading = false;
}

bool TDBDateEdit::beforeUserChange()
{
    return !isReadOnly() && (DataLink().Editing() || editBeforeChange());
}

void TDBDateEdit::userChanged()
{
    DataLink().Modified();
    TcxDateEdit::userChanged();
}

bool TDBDateEdit::exitCheck()
{
    TcxDateEdit::exitCheck();
    UpdateRecord();
    return true;
}

void TDBDateEdit::keyPressEvent(QKeyEvent *e)
{
    if (changesText(e, false) && !isReadOnly() && !DataLink().Editing() && !editBeforeChange()) {
        e->accept();
        return;
    }
    TcxDateEdit::keyPressEvent(e);
}

} // namespace orvik
