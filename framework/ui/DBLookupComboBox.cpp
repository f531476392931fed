#include "framework/ui/DBLookupComboBox.h"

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

TDBLookupComboBox::TDBLookupComboBox(QWidget *parent) : DataAware(parent)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return m_readOnly; };
    link.OnDataChange = [this] {
        Field *f = GetField();
        m_key = f ? f->Value() : QVariant();
        showKey();
    };
    connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
}

void TDBLookupComboBox::SetListSource(DataSource *source)
{
    m_listSource = source;
    m_listLink.Attach(source, {.StateChanged =
                                   [this] {
                                       if (count() == 0 || !m_listSource->DataSet()
                                           || !m_listSource->DataSet()->Active()) {
                                           m_listDirty = true;
                                           showKey();
                                       }
                                   },
                               .DataChanged =
                                   [this](Field *f) {
                                       if (!f)
                                           m_listDirty = true;   // read again when next shown or opened
                                   },
                               .LayoutChanged =
                                   [this] {
                                       m_listDirty = true;
                                       showKey();
                                   }});
    m_listDirty = true;
    showKey();
}

void TDBLookupComboBox::SetKeyField(const QString &name)
{
    m_keyField = name;
    m_listDirty = true;
    showKey();
}

void TDBLookupComboBox::SetListField(const QString &name)
{
    m_listField = name;
    m_listDirty = true;
    showKey();
}

void TDBLookupComboBox::SetKeyValue(const QVariant &key)
{
    m_key = key;
    showKey();
}

void TDBLookupComboBox::fillList()
{
    m_listDirty = false;
    m_loading = true;
    clear();
    Query *q = m_listSource ? m_listSource->DataSet() : nullptr;
    if (q && q->Active()) {
        Field *key = q->FindField(m_keyField);
        Field *shown = q->FindField(m_listField.section(u';', 0, 0));
        if (key && shown) {
            const int n = q->RecordCount();
            for (int r = 1; r <= n; ++r)
                addItem(q->DisplayTextAt(r, *shown), q->ValueAt(r, *key));
        }
    }
    m_loading = false;
}

void TDBLookupComboBox::showKey()
{
    if (m_listDirty)
        fillList();
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i)
        if (sameKey(itemData(i), m_key))
            index = i;
    m_loading = true;
    setCurrentIndex(index);
    m_loading = false;
}

void TDBLookupComboBox::choose(int index)
{
    if (m_loading || index < 0)
        return;
    const QVariant key = itemData(index);
    if (GetDataSource() || !DataField().isEmpty()) {
        // Bound: the key goes into the field at once.
        const bool ok = (DataLink().Editing() || editBeforeChange()) && Guard(this, [&] {
            if (Field *f = GetField())
                f->SetValue(key);
        });
        if (!ok) {
            showKey();
            return;
        }
    }
    m_key = key;
    if (OnClick)
        Guard(this, [&] { OnClick(this); });
}

void TDBLookupComboBox::showPopup()
{
    if (m_readOnly || ((GetDataSource() && !DataLink().Editing()) && !editBeforeChange()))
        return;
    if (m_listDirty)
        showKey();
    QComboBox::showPopup();
}

void TDBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The row clicked in the list is chosen after the list hides; the handler
    // reads the new key, so it runs once that is done.
    QMetaObject::invokeMethod(
        this, [this] {
            if (OnCloseUp)
                Guard(this, [&] { OnCloseUp(this); });
        },
        Qt::QueuedConnection);
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    const bool changes = isListKey(e) || changesText(e, false);
    if (changes && (m_readOnly || (GetDataSource() && !DataLink().Editing() && !editBeforeChange()))) {
        e->accept();
        return;
    }
    if (changes && m_listDirty)
        showKey();
    QComboBox::keyPressEvent(e);
}

void TDBLookupComboBox::wheelEvent(QWheelEvent *e)
{
    if (hasFocus() && !m_readOnly && (!GetDataSource() || DataLink().Editing()))
        QComboBox::wheelEvent(e);
    else
        e->ignore();
}

} // namespace orvik
