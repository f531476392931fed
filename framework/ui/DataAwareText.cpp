#include "framework/ui/DataAwareText.h"

#include "framework/db/Field.h"
#include "framework/ui/ControlRules_p.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orvik {

template <class Base>
DataAwareText<Base>::DataAwareText(QWidget *parent) : DataAware<Base>(parent)
{
    this->setTabChangesFocus(true);
    FieldDataLink &link = this->DataLink();
    link.ControlReadOnly = [this] { return this->isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] {
        if (Field *f = this->GetField())
            f->SetAsString(stored());
    };
    m_changed = QObject::connect(this, &Base::textChanged, this, [this] {
        if (m_loading)
            return;
        if (!this->userEdited()) {
            showField();
            return;
        }
        this->fireChange();
    });
}

template <class Base>
DataAwareText<Base>::~DataAwareText()
{
    // The control's own part is gone: nothing may reach its text rules any more.
    QObject::disconnect(m_changed);
    FieldDataLink &link = this->DataLink();
    link.OnDataChange = nullptr;
    link.OnUpdateData = nullptr;
}

template <class Base>
void DataAwareText<Base>::showField()
{
    Field *f = this->GetField();
    const QString text = f ? fieldText(*f) : QString();
    if (text == stored())
        return;
    m_loading = true;
    load(text);
    m_loading = false;
}

template <class Base>
bool DataAwareText<Base>::refusesChange()
{
    return !this->isReadOnly() && !this->DataLink().Editing() && !this->editBeforeChange();
}

template <class Base>
void DataAwareText<Base>::keyPressEvent(QKeyEvent *e)
{
    if (this->keyDownEvent(e))
        return;
    if (controls::changesText(e, true) && refusesChange()) {
        e->accept();
        return;
    }
    Base::keyPressEvent(e);
}

template class DataAwareText<QPlainTextEdit>;
template class DataAwareText<QTextEdit>;

} // namespace orvik
