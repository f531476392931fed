#include "framework/ui/DBComboBox.h"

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

TDBComboBox::TDBComboBox(QWidget *parent) : DataAware(parent)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return m_readOnly; };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        if (Field *f = GetField())
            f->SetText(currentText());
    };
    connect(this, &QComboBox::currentIndexChanged, this, [this] { userChange(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { userChange(); });
}

void TDBComboBox::SetItems(const QStringList &items)
{
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    showField();
}

void TDBComboBox::showField()
{
    Field *f = GetField();
    const QString text = f ? f->Text() : QString();
    m_loading = true;
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
    m_loading = false;
}

void TDBComboBox::userChange()
{
    if (m_loading)
        return;
    if (!userEdited()) {
        showField();
        return;
    }
    fireChange();
}

void TDBComboBox::showPopup()
{
    if (m_readOnly || (!DataLink().Editing() && !editBeforeChange()))
        return;
    QComboBox::showPopup();
}

void TDBComboBox::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    const bool changes = isListKey(e) || changesText(e, false);
    if (changes && (m_readOnly || (!DataLink().Editing() && !editBeforeChange()))) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TDBComboBox::wheelEvent(QWheelEvent *e)
{
    if (hasFocus() && !m_readOnly && DataLink().Editing())
        QComboBox::wheelEvent(e);
    else
        e->ignore();
}

} // namespace orvik
