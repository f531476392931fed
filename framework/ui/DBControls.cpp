#include "framework/ui/DBControls.h"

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

namespace orvik {

namespace {

// The control taking the focus back after a refused exit; controls the focus
// passes through meanwhile neither enter nor leave.
QPointer<QWidget> g_refocus;

bool isNumeric(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

bool leavesWindowOnly(const QFocusEvent *e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// A key that changes the text of an edit.
bool changesText(const QKeyEvent *e, bool multiLine)
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine && !mods;
    case Qt::Key_Insert:
        return e->modifiers() & Qt::ShiftModifier;
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Y:
        if (mods == Qt::ControlModifier)
            return true;
        break;
    default:
        break;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// Field text against a list of alternatives ("S;Sim"); numbers compare by value.
bool matchesValue(Field &f, const QString &alternatives)
{
    const QString text = f.AsString();
    for (const QString &alt : alternatives.split(u';')) {
        if (text.compare(alt, Qt::CaseInsensitive) == 0)
            return true;
        if (isNumeric(f.DataType)) {
            bool ok = false;
            const double v = alt.toDouble(&ok);
            if (ok && std::abs(v - f.AsFloat()) < 1e-9)
                return true;
        }
    }
    return false;
}

bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return std::abs(da - db) < 1e-9;
    return a.toString() == b.toString();
}

} // namespace

// ---------------------------------------------------------------- events

ControlEvents::~ControlEvents() = default;

ControlEvents *ControlEvents::Of(QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *c = dynamic_cast<ControlEvents *>(w))
            return c;
    return nullptr;
}

bool ControlEvents::refocusing() const
{
    return g_refocus == m_self;
}

void ControlEvents::focusEntered(QFocusEvent *)
{
    if ((g_refocus && g_refocus != m_self) || m_inside)
        return;
    m_inside = true;
    if (OnEnter)
        Guard(m_self, [&] { OnEnter(m_self); });
}

void ControlEvents::focusLeft(QFocusEvent *e)
{
    if (leavesWindowOnly(e) || !m_inside)
        return;
    QWidget *now = QApplication::focusWidget();
    if (now && (now == m_self || m_self->isAncestorOf(now)))
        return;   // moved inside the control
    if (m_exitDone || (g_refocus && g_refocus != m_self)) {
        m_inside = false;
        return;
    }
    try {
        if (!exitCheck()) {
            keepFocus(nullptr);
            return;
        }
        m_inside = false;
        if (OnExit)
            OnExit(m_self);
    } catch (...) {
        keepFocus(std::current_exception());
    }
}

// The exit was refused: the focus goes back once the focus change is over
// (Qt cannot veto it), and then the error is shown.
void ControlEvents::keepFocus(std::exception_ptr error)
{
    m_inside = true;
    g_refocus = m_self;
    QPointer<QWidget> self = m_self;
    QMetaObject::invokeMethod(
        qApp,
        [self, error] {
            if (self) {
                self->setFocus(Qt::OtherFocusReason);
                if (auto *edit = qobject_cast<QLineEdit *>(self.data()))
                    edit->selectAll();
            }
            if (g_refocus == self)
                g_refocus = nullptr;
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (...) {
                    HandleCurrentException(self);
                }
            }
        },
        Qt::QueuedConnection);
}

bool ControlEvents::keyDownEvent(QKeyEvent *e)
{
    if (!OnKeyDown)
        return false;
    int key = e->key();
    Guard(m_self, [&] { OnKeyDown(m_self, key, e->modifiers()); });
    if (key == 0) {
        e->accept();
        return true;
    }
    return false;
}

void ControlEvents::fireChange()
{
    if (OnChange)
        Guard(m_self, [&] { OnChange(m_self); });
}

bool ControlEvents::Leave()
{
    if (!exitCheck())
        return false;
    if (OnExit)
        OnExit(m_self);
    return true;
}

void ClearActiveControl(QWidget *window)
{
    QWidget *top = window ? window->window() : nullptr;
    QWidget *focused = top ? top->focusWidget() : nullptr;
    if (!focused)
        return;
    ControlEvents *control = ControlEvents::Of(focused);
    if (control) {
        if (!control->Leave())
            return;
        control->m_exitDone = true;
    }
    focused->clearFocus();
    if (control) {
        control->m_exitDone = false;
        control->m_inside = false;
    }
}

// ---------------------------------------------------------------- data link

FieldDataLink::FieldDataLink(QWidget *control) : QObject(control) {}

void FieldDataLink::SetDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections << connect(source, &DataSource::stateChanged, this, [this] { refresh(false); });
        m_connections << connect(source, &DataSource::layoutChanged, this, [this] { refresh(true); });
        m_connections << connect(source, &DataSource::dataChanged, this, [this](Field *f) {
            if (f && f != GetField())
                return;
            m_modified = false;
            if (OnDataChange)
                OnDataChange();
        });
        // Runs inside Post: errors go back to whoever posts.
        m_connections << connect(source, &DataSource::updateRecord, this, [this] { UpdateRecord(); });
    }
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

// ---------------------------------------------------------------- edit

TDBEdit::TDBEdit(QWidget *parent) : DataAware(parent)
{
    FieldDataLink &link = DataLink();
    link.ControlReadOnly = [this] { return isReadOnly(); };
    link.OnDataChange = [this] { showField(); };
    link.OnUpdateData = [this] { writeField(); };
    link.OnActiveChange = [this] {
        Field *f = GetField();
        m_mask = f ? f->EditMask : QString();
        setAlignment((f && isNumeric(f->DataType) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        setMaxLength(f && f->DataType == FieldType::String && f->Size > 0 && m_mask.isEmpty() ? f->Size : 32767);
    };
    // Keys auto-edit before they type; this catches paste and drop too.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading && !userEdited())
            showField();
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        fireChange();
    });
}

void TDBEdit::showField()
{
    Field *f = GetField();
    const bool editText = m_focused && DataLink().CanModify();
    const QString text = !f ? QString() : editText ? f->Text() : f->DisplayText();
    const QString mask = editText && !m_mask.isEmpty() ? EditMaskFormat::Parse(m_mask).qtMask : QString();
    m_loading = true;
    if (inputMask() != mask)
        setInputMask(mask);
    if (this->text() != text || !mask.isEmpty())
        setText(text);
    m_loading = false;
}

void TDBEdit::writeField()
{
    Field *f = GetField();
    if (!f)
        return;
    const QString value = inputMask().isEmpty() ? text() : EditMaskFormat::Parse(m_mask).Value(displayText());
    f->SetText(value);
}

void TDBEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_focused = true;
    if (!DataLink().IsModified()) {
        showField();
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
            || e->reason() == Qt::ShortcutFocusReason)
            selectAll();
    }
    focusEntered(e);
}

void TDBEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
    if (!hasFocus() && !refocusing() && e->reason() != Qt::PopupFocusReason) {
        m_focused = false;
        if (!DataLink().IsModified())
            showField();
    }
}

void TDBEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (changesText(e, false) && !isReadOnly() && !DataLink().Editing() && !editBeforeChange()) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- memo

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

// ---------------------------------------------------------------- label

TDBText::TDBText(QWidget *parent) : QLabel(parent), DBControl(this)
{
    DataLink().OnDataChange = [this] {
        Field *f = GetField();
        setText(f ? f->DisplayText() : QString());
    };
}

// ---------------------------------------------------------------- check box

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

// ---------------------------------------------------------------- radio group

namespace {

class GroupButton : public QRadioButton {
public:
    GroupButton(const QString &text, TRadioGroup *group) : QRadioButton(text, group), m_group(group) {}

protected:
    void nextCheckState() override
    {
        if (m_group->allowChange())
            QRadioButton::nextCheckState();
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QRadioButton::focusInEvent(e);
        m_group->buttonFocus(e, true);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QRadioButton::focusOutEvent(e);
        m_group->buttonFocus(e, false);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!m_group->buttonKey(e))
            QRadioButton::keyPressEvent(e);
    }

private:
    TRadioGroup *m_group;
};

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : TRadioGroup(QString(), parent) {}

TRadioGroup::TRadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), ControlEvents(this), m_group(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == m_index)
            return;
        m_index = id;
        if (!m_loading)
            userChanged();
        if (OnClick)
            Guard(this, [&] { OnClick(this); });
    });
}

void TRadioGroup::SetItems(const QStringList &items)
{
    m_items = items;
    rebuild();
}

void TRadioGroup::SetColumns(int columns)
{
    m_columns = qMax(1, columns);
    rebuild();
}

void TRadioGroup::rebuild()
{
    const int keep = m_index;
    for (QAbstractButton *b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    auto *grid = static_cast<QGridLayout *>(layout());
    const int n = int(m_items.size());
    const int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i) {
        auto *b = new GroupButton(m_items[i], this);
        m_group->addButton(b, i);
        grid->addWidget(b, i % qMax(rows, 1), i / qMax(rows, 1));   // filled column by column
    }
    m_index = -1;
    m_loading = true;
    if (keep >= 0 && keep < n)
        m_group->button(keep)->setChecked(true);
    m_loading = false;
}

void TRadioGroup::SetItemIndex(int index)
{
    index = qBound(-1, index, int(m_items.size()) - 1);
    if (index == m_index)
        return;
    m_loading = true;
    if (index >= 0) {
        m_group->button(index)->setChecked(true);
    } else {
        m_group->setExclusive(false);
        for (QAbstractButton *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
        m_index = -1;
        if (OnClick)
            Guard(this, [&] { OnClick(this); });
    }
    m_loading = false;
}

bool TRadioGroup::allowChange()
{
    return !m_readOnly;
}

void TRadioGroup::buttonFocus(QFocusEvent *e, bool in)
{
    if (in)
        focusEntered(e);
    else
        focusLeft(e);
}

bool TRadioGroup::buttonKey(QKeyEvent *e)
{
    return keyDownEvent(e);
}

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

// ---------------------------------------------------------------- combo box

namespace {

bool isListKey(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

} // namespace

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

// ---------------------------------------------------------------- lookup combo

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
    for (const auto &c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    m_listSource = source;
    if (source) {
        auto reload = [this] {
            m_listDirty = true;
            showKey();
        };
        m_listConnections << connect(source, &DataSource::layoutChanged, this, reload);
        m_listConnections << connect(source, &DataSource::stateChanged, this, [this] {
            if (count() == 0 || !m_listSource->DataSet() || !m_listSource->DataSet()->Active()) {
                m_listDirty = true;
                showKey();
            }
        });
        m_listConnections << connect(source, &DataSource::dataChanged, this, [this](Field *f) {
            if (!f)
                m_listDirty = true;   // read again when next shown or opened
        });
    }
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

// ---------------------------------------------------------------- date edit

namespace {
const QString DateMask = QStringLiteral("99/99/9999;_");
}

TcxDateEdit::TcxDateEdit(QWidget *parent) : QLineEdit(parent), ControlEvents(this)
{
    QAction *calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setToolTip(tr("Calendário"));
    connect(calendar, &QAction::triggered, this, [this] { popupCalendar(); });
    m_clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    m_clear->setToolTip(tr("Limpar"));
    m_clear->setVisible(false);
    connect(m_clear, &QAction::triggered, this, [this] { clearDate(); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        fireChange();
    });
}

QDate TcxDateEdit::Date() const
{
    const QString t = text();
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return StrToDate(t);
}

void TcxDateEdit::SetDate(const QDate &date)
{
    m_last = date.isValid() ? date : QDate();
    m_typed = false;
    setDateText(m_last);
}

void TcxDateEdit::setDateText(const QDate &date)
{
    setText(date.isValid() ? DateToStr(date) : QString());
}

bool TcxDateEdit::ShowClearButton() const
{
    return m_clear->isVisible();
}

void TcxDateEdit::SetShowClearButton(bool show)
{
    m_clear->setVisible(show);
}

void TcxDateEdit::userChanged()
{
    if (OnEditValueChanged)
        OnEditValueChanged(this);
}

bool TcxDateEdit::exitCheck()
{
    if (m_typed) {
        const QDate d = Date();   // throws on a text that is not a date
        m_typed = false;
        if (d != m_last) {
            m_last = d;
            userChanged();
        }
    }
    return true;
}

void TcxDateEdit::popupCalendar()
{
    if (!beforeUserChange())
        return;
    auto *popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    QDate shown = m_last;
    Guard(this, [&] { shown = Date(); });
    calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    layout->addWidget(calendar);
    connect(calendar, &QCalendarWidget::clicked, this, [this, popup](const QDate &date) {
        popup->close();
        m_typed = false;
        setDateText(date);
        if (date != m_last) {
            m_last = date;
            Guard(this, [&] { userChanged(); });
        }
    });
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(width() - popup->width(), height())));
    popup->show();
    calendar->setFocus();
}

void TcxDateEdit::clearDate()
{
    if (!beforeUserChange())
        return;
    m_typed = false;
    setDateText({});
    if (m_last.isValid()) {
        m_last = {};
        Guard(this, [&] { userChanged(); });
    }
}

void TcxDateEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // The mask only while typing: an idle empty date shows nothing.
    if (!isReadOnly() && inputMask().isEmpty()) {
        const QString t = text();
        setInputMask(DateMask);
        setText(t);
        if (e->reason() != Qt::MouseFocusReason)
            selectAll();
    }
    focusEntered(e);
}

void TcxDateEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
    if (!hasFocus() && !refocusing() && !m_typed && e->reason() != Qt::PopupFocusReason) {
        setInputMask(QString());
        setDateText(m_last);
    }
}

void TcxDateEdit::keyPressEvent(QKeyEvent *e)
{
    if (keyDownEvent(e))
        return;
    if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        popupCalendar();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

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

// ---------------------------------------------------------------- image

TDBImage::TDBImage(QWidget *parent) : QLabel(parent), DBControl(this)
{
    setAlignment(Qt::AlignCenter);
    DataLink().OnDataChange = [this] { showField(); };
}

void TDBImage::SetStretch(bool s)
{
    m_stretch = s;
    showField();
}

void TDBImage::showField()
{
    Field *f = GetField();
    m_pixmap = QPixmap();
    if (f && !f->IsNull())
        m_pixmap.loadFromData(f->AsBytes());
    if (m_pixmap.isNull())
        clear();
    else if (m_stretch)
        setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(m_pixmap);
}

void TDBImage::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (m_stretch && !m_pixmap.isNull())
        setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---------------------------------------------------------------- edit masks

EditMaskFormat EditMaskFormat::Parse(const QString &editMask)
{
    EditMaskFormat format;
    QString mask = editMask;
    // "mask;save;blank": the two last sections, when present, are the flags.
    const int last = int(mask.lastIndexOf(u';'));
    if (last >= 0) {
        const QString tail = mask.mid(last + 1);
        const int prev = int(mask.lastIndexOf(u';', last - 1));
        if (prev >= 0) {
            format.saveLiterals = mask.mid(prev + 1, last - prev - 1) != u"0";
            if (!tail.isEmpty())
                format.blank = tail.at(0);
            mask.truncate(prev);
        } else {
            format.saveLiterals = tail != u"0";
            mask.truncate(last);
        }
    }
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        const QChar next = i + 1 < mask.size() ? mask.at(i + 1) : QChar();
        switch (c.unicode()) {
        case '!':
            continue;   // trailing-blank handling: nothing to do here
        case '>':
        case '<':
            if ((c == u'<' && next == u'>') || (c == u'>' && next == u'<')) {
                out += u'!';
                ++i;
            } else {
                out += c;
            }
            continue;
        case '\\':
            if (i + 1 < mask.size()) {
                out += u'\\';
                out += mask.at(++i);
                format.literal << true;
            }
            continue;
        case 'L': out += u'A'; break;
        case 'l': out += u'a'; break;
        case 'A': out += u'N'; break;
        case 'a': out += u'n'; break;
        case 'C': out += u'X'; break;
        case 'c': out += u'x'; break;
        case '0': out += u'9'; break;
        case '9': out += u'0'; break;
        case '#': out += u'#'; break;
        case '_':
            out += u' ';
            format.literal << true;
            continue;
        default:
            if (qtSpecial.contains(c))
                out += u'\\';
            out += c;
            format.literal << true;
            continue;
        }
        format.literal << false;
    }
    if (!out.isEmpty())
        format.qtMask = out + u';' + format.blank;
    return format;
}

QString EditMaskFormat::Value(const QString &displayText) const
{
    QString out;
    bool typed = false;
    for (int i = 0; i < displayText.size(); ++i) {
        const bool lit = i < literal.size() && literal[i];
        const QChar c = displayText.at(i);
        if (lit) {
            if (saveLiterals)
                out += c;
        } else if (c != blank) {
            out += c;
            typed = true;
        }
    }
    return typed ? out : QString();
}

} // namespace orvik
