#include "framework/ui/DBMemo.h"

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

TDBMemo::TDBMemo(QWidget *parent) : DataAware(parent)
{
    setTabChangesFocus(true);
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        if (Field *f = GetField())
            f->SetAsString(toPlainText());
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        if (!userEdited()) {
            showField();
            return;
        }
        fireChange();
    });
}

void TDBMemo::showField()
{
    Field *f = GetField();
    const QString text = f ? f->Text() : QString();
    if (text == toPlainText())
        return;
    m_loading = true;
    setPlainText(text);
    m_loading = false;
}

void TDBMemo::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (changesText(e, true) && !isReadOnly() && !DataLink().Editing() && !editBeforeChange()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

} // namespace orvik
