#pragma once
// TF_Global_Form5: the toolbar window every newer window derives from, and the
// plumbing all base forms share: creation through CreateForm, the published
// handlers as virtual methods, key preview, ShowModal and Close.
//
// A window is two classes: TCF_X builds its controls in its constructor (as
// public members whose objectName is the member's name) and sets their texts
// in RetranslateUi; TF_X derives from it, binds its handlers and overrides the
// published handlers, calling the base handler first. Create it with
//     auto *f = orvik::CreateForm<TF_X>(owner);
// (which runs FormCreate once the object is whole) and release it with
// f->Free() or deleteLater() (which run FormDestroy).
#include "framework/ui/ToolBar.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QKeyEvent;
class QKeySequence;
class QMenu;

namespace orvik {

class Query;

// Rights denied to the user of the connection (pkg_orvik.get_no_insert & co).
struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
DireitosUsuario LeDireitosUsuario();

// Title-click sort: rewrites the order part of a list statement (after the
// marker lines) and reopens the query. `criterioNoTexto`: append the criteria
// marker only when the statement lacks it anywhere (list forms), rather than
// whenever no order marker was found.
void OrdenaConsulta(Query &query, const QString &fieldName, const QString &direction, bool criterioNoTexto);
// The same for the query behind a data grid's column, by that column.
class TColumn;
void OrdenaPelaColuna(TColumn *column, bool criterioNoTexto);

template <class T, class... A>
T *CreateForm(A &&...args);

} // namespace orvik

enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);
    ~TF_Global_Form5() override;

    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    orvik::ToolBar *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;

    int ShowModal();        // the modal result (mrOk, mrCancel, ...)
    void Close();           // runs FormClose; closes unless it answers caNone
    void Free();            // FormDestroy, then the object is deleted

    // The focused control of this window; none (nullptr) makes a data-aware
    // control that still holds typed text write it into its field first.
    QWidget *ActiveControl() const;
    void SetActiveControl(QWidget *control);

    // Published handlers; a derived form overrides and calls the base first.
    virtual void FormCreate(QObject *Sender);
    virtual void FormShow(QObject *Sender);
    virtual void FormActivate(QObject *Sender);
    virtual void FormClose(QObject *Sender, TCloseAction &Action);
    virtual void FormDestroy(QObject *Sender);
    // Every key pressed in the window with its modifiers (Qt::Key_F12 with
    // Ctrl, Qt::Key_T with Ctrl, Qt::Key_F5, ...). With KeyPreview it runs
    // before the focused control sees the key and before FormKeyPress;
    // without it, for the keys no control took. Set Key to 0 to swallow the key.
    virtual void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // Keys typed while the window has the focus (with KeyPreview). Key 13 is
    // Enter; set Key to 0 to swallow the key, or to another character to type that.
    virtual void FormKeyPress(QObject *Sender, QChar &Key);

    // Sets the captions and hints; derived TCF_ classes override it, call the
    // base and end their constructor with it. Runs again when the language changes.
    virtual void RetranslateUi();

    void done(int result) override;

    // A menu item owned by this window, added to `menu`.
    orvik::MenuItem *NewMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut);
    // Gives `control` (or the window itself) `menu` as its right-click menu;
    // the items' shortcuts then act while the focus is inside `control`.
    void SetPopupMenu(QWidget *control, QMenu *menu);

protected:
    bool KeyPreview = false;     // the window sees every key before the focused control
    bool Sizeable = false;       // single border unless set
    void SetShowHandler(std::function<void(QObject *)> handler) { m_onShow = std::move(handler); }
    const std::function<void(QObject *)> &ShowHandler() const { return m_onShow; }
    // The Enter rule: a data grid moves to its next column (wrapping) and keeps
    // the key; a memo keeps it when `memoKeepsEnter`; elsewhere the key is
    // swallowed and the focus moves to the next control.
    void RegraEnter(QChar &Key, bool memoKeepsEnter);

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // FormKeyDown for a key; false when the window swallowed it.
    bool runFormKeyDown(const QKeyEvent *e);
    QAction *ControlMenuItem(QWidget *focused, const QKeyEvent *key) const;
    template <class T, class... A>
    friend T *orvik::CreateForm(A &&...args);
    void RunFormCreate();
    void RunFormDestroy();

    std::function<void(QObject *)> m_onShow;
    QList<QPair<QPointer<QWidget>, QPointer<QMenu>>> m_controlMenus;
    bool m_created = false;
    bool m_destroyed = false;
    bool m_activatedByShow = false;
    bool m_filterInstalled = false;
};

namespace orvik {

template <class T, class... A>
T *CreateForm(A &&...args)
{
    T *form = new T(std::forward<A>(args)...);
    try {
        static_cast<TF_Global_Form5 *>(form)->RunFormCreate();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

} // namespace orvik
