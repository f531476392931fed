#pragma once
// Data-aware controls. Each shows one field of a data source's current record,
// puts the dataset in edit when the user starts typing (when the data source's
// AutoEdit allows it) and writes the typed value into the field when the
// control is left, when the form's active control is cleared, or when the
// dataset asks for pending values (Post runs UpdateRecord).
//
//   auto *ed = new TDBEdit(panel);
//   ed->setObjectName("DBEdit1");
//   ed->SetDataSource(DS_MainTable);
//   ed->SetDataField("Número Ordem Compra");
//   ed->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
//
// Every control keeps Qt's own properties (setEnabled, setReadOnly, palette).
// The class names are those the window designs use, one class per kind of
// control (TcxDBMemo is its own class), so rules that go by the exact class
// of a control can compare typeid.
#include "framework/db/DataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <type_traits>

class QButtonGroup;
class QFocusEvent;
class QKeyEvent;

namespace orvik {

class Field;
class Query;

// Enter, exit, change and key events of our controls (single assignable
// handlers; the sender is the control). An exception or Abort() thrown by
// OnExit keeps the focus in the control.
class ControlEvents {
public:
    virtual ~ControlEvents();
    std::function<void(QObject *sender)> OnEnter;
    std::function<void(QObject *sender)> OnExit;
    std::function<void(QObject *sender)> OnChange;
    // Runs before the control handles the key; setting key to 0 consumes it.
    std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)> OnKeyDown;

    // The control of ours that `w` is or lies inside (the buttons of a radio
    // group), or nullptr.
    static ControlEvents *Of(QWidget *w);
    QWidget *Widget() const { return m_self; }

    // What leaving the control does, without moving the focus: writes the
    // pending value and runs OnExit; throws what they throw. Returns false when
    // the control keeps the focus by its own rule (a number out of range).
    bool Leave();

protected:
    explicit ControlEvents(QWidget *self) : m_self(self) {}
    // Writes or checks the value on leaving; throws to keep the focus, or
    // returns false to keep it silently.
    virtual bool exitCheck() { return true; }
    // Called from the widget's focus and key handlers.
    void focusEntered(QFocusEvent *e);
    void focusLeft(QFocusEvent *e);
    bool keyDownEvent(QKeyEvent *e);   // true when a handler consumed the key
    void fireChange();                // runs OnChange
    // Focus is coming back after a refused exit: the text stays as typed.
    bool refocusing() const;

private:
    friend void ClearActiveControl(QWidget *window);
    void keepFocus(std::exception_ptr error);
    QWidget *m_self;
    bool m_inside = false;       // the focus is in the control (entered, not yet left)
    bool m_exitDone = false;     // ClearActiveControl already ran the exit
};

// Sets the active control of `window` to none: a control that holds typed
// text writes it into its field and runs its exit handler, then loses the
// focus. Errors reach the caller and the control keeps the focus. A caller
// that must not run the exit handler takes OnExit away first.
void ClearActiveControl(QWidget *window);

// Binding of one control to one field of a data source.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QWidget *control);

    DataSource *GetDataSource() const { return m_source; }
    void SetDataSource(DataSource *source);
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &name);

    Query *DataSet() const;
    bool Active() const;               // bound to an open dataset
    Field *GetField() const;           // nullptr while unbound, closed or unknown
    bool CanModify() const;            // the control, the field and the dataset allow changes
    bool Editing() const;              // dataset in edit or insert, and CanModify
    bool Edit();                       // auto-edit; true when the record may now be changed
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    void UpdateRecord();               // writes the pending value; throws

    // Set by the control.
    std::function<bool()> ControlReadOnly;
    std::function<void()> OnDataChange;     // show the field's value
    std::function<void()> OnUpdateData;     // write the control's value into the field
    std::function<void()> OnActiveChange;   // bound field found or lost

private:
    void refresh(bool bindingChanged);   // dataset, fields or binding changed
    QPointer<DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
    bool m_modified = false;
    bool m_wasActive = false;
};

// The binding every data-aware control has.
class DBControl {
public:
    virtual ~DBControl();
    DataSource *GetDataSource() const { return m_link->GetDataSource(); }
    void SetDataSource(DataSource *source) { m_link->SetDataSource(source); }
    QString DataField() const { return m_link->FieldName(); }
    void SetDataField(const QString &name) { m_link->SetFieldName(name); }
    Field *GetField() const { return m_link->GetField(); }
    // Writes a pending typed value into the field (what leaving the control does
    // before its exit handler).
    void UpdateRecord() { m_link->UpdateRecord(); }
    FieldDataLink &DataLink() const { return *m_link; }

    static DBControl *Of(QWidget *w);

protected:
    explicit DBControl(QWidget *self);
    bool editBeforeChange();   // auto-edit before a user change; beeps and returns false when refused
    // The user changed the value (typing, paste, choice): auto-edit and mark it
    // pending; false when the record may not change (show the field again).
    bool userEdited();

private:
    FieldDataLink *m_link;
};

// A widget with our events: its focus changes run OnEnter and the exit.
template <class Base>
class WithEvents : public Base, public ControlEvents {
public:
    template <class... Args>
        requires std::is_constructible_v<Base, Args...>
    explicit WithEvents(Args &&...args) : Base(std::forward<Args>(args)...), ControlEvents(this) {}

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        Base::focusInEvent(e);
        focusEntered(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        Base::focusOutEvent(e);
        focusLeft(e);
    }
};

// A widget bound to a field; leaving it writes the pending value.
template <class Base>
class DataAware : public WithEvents<Base>, public DBControl {
public:
    template <class... Args>
        requires std::is_constructible_v<Base, Args...>
    explicit DataAware(Args &&...args) : WithEvents<Base>(std::forward<Args>(args)...), DBControl(this) {}

protected:
    bool exitCheck() override
    {
        UpdateRecord();
        return true;
    }
};

// Single-line edit of a field: display format when idle, edit format and edit
// mask while focused; numbers right-aligned.
class TDBEdit : public DataAware<QLineEdit> {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    void writeField();
    bool m_loading = false;
    bool m_focused = false;
    QString m_mask;          // edit mask of the bound field, as the field states it
};

// Multi-line text of a field.
class TDBMemo : public DataAware<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    bool m_loading = false;
};

class TcxDBMemo : public TDBMemo {
    Q_OBJECT
public:
    using TDBMemo::TDBMemo;
};

// Read-only text of a field in its display format.
class TDBText : public QLabel, public DBControl {
    Q_OBJECT
public:
    explicit TDBText(QWidget *parent = nullptr);
};

// Check box over a field: ticked when the field holds one of ValueChecked
// (';' separates alternatives), writes the first alternative. Boolean fields
// are read and written as such.
class TDBCheckBox : public DataAware<QCheckBox> {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget *parent = nullptr);
    explicit TDBCheckBox(const QString &text, QWidget *parent = nullptr);

    QString ValueChecked() const { return m_checked; }
    void SetValueChecked(const QString &v);
    QString ValueUnchecked() const { return m_unchecked; }
    void SetValueUnchecked(const QString &v);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // Runs whenever the tick changes, by the user or by a new record.
    std::function<void(QObject *sender)> OnClick;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showField();
    QString m_checked = QStringLiteral("1");
    QString m_unchecked = QStringLiteral("0");
    bool m_readOnly = false;
    bool m_loading = false;
};

class TcxDBCheckBox : public TDBCheckBox {
    Q_OBJECT
public:
    using TDBCheckBox::TDBCheckBox;
};

// Radio group: a captioned box with one radio button per item, laid out in
// Columns columns; ItemIndex -1 when none is chosen.
class TRadioGroup : public QGroupBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);
    explicit TRadioGroup(const QString &title, QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &items);
    int ItemIndex() const { return m_index; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // Runs whenever ItemIndex changes, by the user or by code.
    std::function<void(QObject *sender)> OnClick;

    // Internal, for the buttons.
    virtual bool allowChange();
    void buttonFocus(QFocusEvent *e, bool in);
    bool buttonKey(QKeyEvent *e);

protected:
    virtual void userChanged() {}
    bool m_loading = false;

private:
    void rebuild();
    QStringList m_items;
    int m_index = -1;
    int m_columns = 1;
    bool m_readOnly = false;
    QButtonGroup *m_group;
};

class TcxRadioGroup : public TRadioGroup {
    Q_OBJECT
public:
    using TRadioGroup::TRadioGroup;
};

// Radio group over a field: item i stands for Values[i], or for its caption
// when Values is shorter.
class TDBRadioGroup : public TRadioGroup, public DBControl {
    Q_OBJECT
public:
    explicit TDBRadioGroup(QWidget *parent = nullptr);
    explicit TDBRadioGroup(const QString &title, QWidget *parent = nullptr);

    QStringList Values() const { return m_values; }
    void SetValues(const QStringList &values);
    QString Value() const;   // value of the chosen item; "" when none

    bool allowChange() override;

protected:
    void userChanged() override;
    bool exitCheck() override;

private:
    void init();
    void showField();
    QStringList m_values;
};

class TcxDBRadioGroup : public TDBRadioGroup {
    Q_OBJECT
public:
    using TDBRadioGroup::TDBRadioGroup;
};

// Combo box over a text field: the field holds the chosen (or typed) text.
// Not editable by default (a drop-down list); setEditable(true) lets the user type.
class TDBComboBox : public DataAware<QComboBox> {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void showField();
    void userChange();
    bool m_readOnly = false;
    bool m_loading = false;
};

// Lookup combo box: lists ListField of the rows of ListSource and stands for
// their KeyField. Bound to a field, choosing a row writes its key into the
// field at once; unbound, KeyValue holds the choice.
class TDBLookupComboBox : public DataAware<QComboBox> {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget *parent = nullptr);

    DataSource *ListSource() const { return m_listSource; }
    void SetListSource(DataSource *source);
    QString KeyField() const { return m_keyField; }
    void SetKeyField(const QString &name);
    QString ListField() const { return m_listField; }
    void SetListField(const QString &name);
    QVariant KeyValue() const { return m_key; }
    void SetKeyValue(const QVariant &key);
    QString Text() const { return currentText(); }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    // OnClick runs when the user chose a row; OnCloseUp when the list closes.
    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnCloseUp;

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void fillList();
    void showKey();
    void choose(int index);
    QPointer<DataSource> m_listSource;
    QList<QMetaObject::Connection> m_listConnections;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
    bool m_listDirty = true;
    bool m_readOnly = false;
    bool m_loading = false;
};

// Date edit: typed as dd/mm/yyyy through a mask or picked from a calendar;
// an empty date is a null QDate. The clear button is off unless asked for.
class TcxDateEdit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget *parent = nullptr);

    QDate Date() const;          // throws Error on a text that is not a date
    void SetDate(const QDate &date);
    bool ShowClearButton() const;
    void SetShowClearButton(bool show);

    // Runs when the user changed the date (calendar, clear button, or typed
    // text when the edit is left).
    std::function<void(QObject *sender)> OnEditValueChanged;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool exitCheck() override;
    virtual bool beforeUserChange() { return !isReadOnly(); }
    virtual void userChanged();
    void setDateText(const QDate &date);
    bool m_typed = false;         // typed text not yet taken as the value

private:
    void popupCalendar();
    void clearDate();
    QAction *m_clear;
    QDate m_last;
};

// Date edit over a date or timestamp field.
class TDBDateEdit : public TcxDateEdit, public DBControl {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool exitCheck() override;
    bool beforeUserChange() override;
    void userChanged() override;

private:
    void showField();
    bool m_loading = false;
};

class TcxDBDateEdit : public TDBDateEdit {
    Q_OBJECT
public:
    using TDBDateEdit::TDBDateEdit;
};

// Picture held in a binary field, shown scaled to fit when Stretch is on.
class TDBImage : public QLabel, public DBControl {
    Q_OBJECT
public:
    explicit TDBImage(QWidget *parent = nullptr);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool s);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void showField();
    QPixmap m_pixmap;
    bool m_stretch = false;
};

// Edit masks in the form "mask;saveLiterals;blank" of the window designs.
struct EditMaskFormat {
    QString qtMask;              // QLineEdit::inputMask; "" for none
    bool saveLiterals = true;
    QChar blank = u'_';
    QList<bool> literal;         // per displayed position: a fixed character

    static EditMaskFormat Parse(const QString &editMask);
    // The value a masked edit holds: literals kept or dropped as the mask says;
    // "" when nothing but literals and blanks was typed.
    QString Value(const QString &displayText) const;
};

} // namespace orvik
