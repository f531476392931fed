#pragma once
// The form kit: how every window lays out its controls. A window's visual
// class builds its controls in its constructor with one FormKit (the window
// and the context its captions are translated in) and FormRows (a panel laid
// out in rows: caption, then the row's controls left to right):
//
//   FormKit kit(this, staticMetaObject);              // captions of TCF_X
//   FormRows rows(kit, TS_Geral);
//   rows.Row(QT_TR_NOOP("Empresa"))
//       .Add(DBEdit_EMPRESA, "DBEdit_EMPRESA", Bind{DS_Main, "CODIGO_EMPRESA"}, 80)
//       .Lookup(B_EMPRESA, "B_EMPRESA")              // F3 in DBEdit_EMPRESA clicks it
//       .Add(DBText_RAZAO, "DBText_RAZAO", Bind{DS_Main, "RAZAO_SOCIAL"});
//   rows.Line(DBCheck_ATIVO, "DBCheck_ATIVO", Bind{DS_Main, "ATIVO"}).Text(QT_TR_NOOP("Ativo"));
//
// Every control is a public member named as its objectName; every caption
// (labels, check boxes, group boxes, tabs, radio items, grid column titles,
// hints) follows the language by itself (Caption.h), so a window needs no
// RetranslateUi for the texts the kit set. docs/ARCHITECTURE.md shows a whole
// window.
#include "framework/ui/Caption.h"
#include "framework/ui/DBControl.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QLabel>
#include <QString>

#include <initializer_list>
#include <type_traits>
#include <vector>

class QColor;
class QGridLayout;
class QGroupBox;
class QMetaObject;
class QTabWidget;

namespace orvik {

class DataSource;
class Query;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
class TDBText;

// The field a data-aware control shows.
struct Bind {
    DataSource *source = nullptr;
    QString field;
};

class FormKit {
public:
    // `context`: the visual class (staticMetaObject inside TCF_X's constructor),
    // whose name lupdate files the QT_TR_NOOP captions of that file under.
    FormKit(QWidget *form, const QMetaObject &context);
    FormKit(QWidget *form, const char *context);

    QWidget *Form() const { return m_form; }
    const char *Context() const { return m_context; }
    QString Tr(const char *source) const;

    // A control of type T named `name`, child of `parent`.
    template <class T>
    T *Make(QWidget *parent, const QString &name) const
    {
        auto *w = new T(parent);
        w->setObjectName(name);
        return w;
    }
    // The same bound to a field (T is a data-aware control).
    template <class T>
    T *Make(QWidget *parent, const QString &name, const Bind &bind) const
    {
        T *w = Make<T>(parent, name);
        w->SetDataSource(bind.source);
        w->SetDataField(bind.field);
        return w;
    }

    // Captions that follow the language.
    void Title(const char *caption) const;                    // the window's title
    void Caption(QWidget *w, const char *caption) const;      // label, button, check box, group box
    void Caption(QAction *a, const char *caption) const;
    void Hint(QWidget *w, const char *hint) const;
    void Hint(QAction *a, const char *hint) const;
    // Radio group items with the value each stands for (a bound group; values
    // may be left empty for an unbound one), laid out in `columns`.
    void Items(QWidget *group, std::initializer_list<const char *> captions, const QStringList &values = {},
               int columns = 0) const;

    // A tool bar button in `bar` (ToolBar1 of the base forms), with caption and hint.
    SpeedButton *Button(ToolBar *bar, const QString &name, const char *caption, const char *hint = nullptr) const;
    // The F3 lookup button of `field`: F3 in the field clicks it while it is enabled.
    SpeedButton *LookupButton(QWidget *parent, const QString &name, QWidget *field) const;
    // A plain button with a caption.
    SpeedButton *TextButton(QWidget *parent, const QString &name, const char *caption, int width = 120) const;
    // A legend entry: a bold caption in the colour a list shows its rows of that
    // kind in (caption nullptr: the window writes the text itself).
    QLabel *Legend(QWidget *parent, const QString &name, const char *caption, const QColor &color) const;

    // Tab pages: the tab control fills `parent`'s layout (when it has one);
    // a page may scroll instead of growing the window.
    QTabWidget *Tabs(QWidget *parent, const QString &name) const;
    QWidget *Page(QTabWidget *tabs, const QString &name, const char *caption, bool scroll = false) const;

    // A grid showing `source`, with its table view.
    TcxGrid *Grid(QWidget *parent, const QString &name, TcxGridTableView *&view, const QString &viewName,
                  DataSource *source) const;
    // A column of `view` over `field`, captioned and `width` pixels wide.
    TcxGridColumn *Column(TcxGridTableView *view, const QString &name, const QString &field, const char *caption,
                          int width = 0) const;

    // A query owned by the window, with its data source "DS_" + the name
    // without its first two letters (Q_ITENS -> DS_ITENS) when `ds` is given.
    Query *NewQuery(const QString &name, const QString &sql, DataSource **ds = nullptr) const;

private:
    QWidget *m_form;
    const char *m_context;
};

// A panel laid out in rows on a grid: column 0 holds the row's caption, the
// controls follow in columns 1, 2, ...; the last control of a row reaches the
// right edge, and column 3 (the description after code, button) takes the
// spare width unless StretchColumn says otherwise.
class FormRows {
public:
    FormRows(const FormKit &kit, QWidget *panel);
    ~FormRows();
    FormRows(const FormRows &) = delete;
    FormRows &operator=(const FormRows &) = delete;
    FormRows(FormRows &&) noexcept;

    QWidget *Panel() const { return m_panel; }
    QGridLayout *Layout() const { return m_grid; }
    const FormKit &Kit() const { return m_kit; }
    void StretchColumn(int column);
    void Margins(int left, int top, int right, int bottom);

    // Starts a row with its caption (a label named `labelName`, or "Label_" +
    // the first control's name when empty); nullptr: no caption.
    FormRows &Row(const char *caption = nullptr, const QString &labelName = {});
    // The same, handing back the caption label (a window that shows, hides or
    // recaptions it keeps it as a member).
    FormRows &Row(QLabel *&label, const char *caption, const QString &labelName = {});

    // Adds a control to the current row; `member` receives it. `width` > 0
    // fixes its width (it then keeps to the left of its cell).
    template <class T>
    FormRows &Add(T *&member, const QString &name, int width = 0)
    {
        member = m_kit.Make<T>(m_panel, name);
        place(member, width);
        return *this;
    }
    template <class T>
    FormRows &Add(T *&member, const QString &name, const Bind &bind, int width = 0)
    {
        member = m_kit.Make<T>(m_panel, name);
        place(member, width);
        if constexpr (std::is_base_of_v<TRadioGroup, T>) {
            m_pendingBind = bind;   // bound once its items exist (see Items)
        } else {
            member->SetDataSource(bind.source);
            member->SetDataField(bind.field);
        }
        return *this;
    }
    // A whole row for one control (check box, radio group, memo, group, grid).
    template <class T>
    FormRows &Line(T *&member, const QString &name, int height = 0)
    {
        Row();
        Add(member, name);
        heightOf(member, height);
        return *this;
    }
    template <class T>
    FormRows &Line(T *&member, const QString &name, const Bind &bind, int height = 0)
    {
        Row();
        Add(member, name, bind);
        heightOf(member, height);
        return *this;
    }
    // An existing widget in the current row.
    FormRows &Widget(QWidget *w, int width = 0);
    // The F3 lookup button of the row's last control.
    FormRows &Lookup(SpeedButton *&member, const QString &name);
    // The description of a code row: the field's text in a sunken panel, at
    // least 200 pixels wide, so that it reads as shown, not typed.
    FormRows &Description(TDBText *&member, const QString &name, const Bind &bind);
    // The last control is at least `width` wide and keeps to the left of its cell.
    FormRows &AtLeast(int width);
    // The last control spans `columns` grid columns (the row's last control
    // otherwise reaches the right edge); the next control follows it.
    FormRows &Span(int columns);
    // The current row takes the spare height.
    FormRows &Grow();
    // Caption of the last control (check box, group box, button).
    FormRows &Text(const char *caption);
    FormRows &Hint(const char *hint);
    // Items of the last radio group or combo box; a bound radio group gets its
    // data binding after its items, so the stored value finds its item.
    FormRows &Items(std::initializer_list<const char *> captions, const QStringList &values = {}, int columns = 0);
    // A group box across the whole row, captioned; returns the rows inside it.
    FormRows Group(QGroupBox *&member, const QString &name, const char *caption);
    // The rest of the height stays empty (ends the panel).
    void End();

private:
    void place(QWidget *w, int width);
    void heightOf(QWidget *w, int height);
    void closeRow();
    void bindPending();
    QLabel *m_pendingLabel = nullptr;
    const FormKit &m_kit;
    QWidget *m_panel;
    QGridLayout *m_grid;
    int m_row = -1;
    int m_column = 1;
    QWidget *m_last = nullptr;
    int m_lastColumn = 0;
    bool m_lastFixed = false;
    int m_lastSpan = 0;   // 0: to the right edge
    Bind m_pendingBind;
};

} // namespace orvik
