/*
 * Supplies the window base: toolbar header, life cycle, keyboard handling and the sorting of grid
 * queries. Showing the window runs FormCreate once, then FormShow and FormActivate; closing goes
 * through done, where FormClose decides whether it hides, stays open or is freed, and FormDestroy
 * runs once before deletion. While installed, an application-wide event filter offers each key
 * press to the menu of the focused control, then to FormKeyDown and FormKeyPress, before the
 * control gets it. Sorting rewrites the SQL text from its last ORDER BY marker on.
 */
#include "framework/ui/U_Global_Form5.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orvik {

namespace {
const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString OrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// A plain child frame paints no background of its own, so the white palette shows only with
// autoFillBackground on.
QFrame *whitePanel(QWidget *parent, const QString &name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}
} // namespace

DireitosUsuario LeDireitosUsuario()
{
    Query q;
    // NVL turns a null answer into 0, which counts as granted.
    q.SQL.Add("SELECT NVL(pkg_orvik.get_NO_INSERT(),0) NO_INSERT, NVL(pkg_orvik.get_NO_UPDATE(),0) NO_UPDATE, "
              "NVL(pkg_orvik.get_NO_DELETE(),0) NO_DELETE from DUAL");
    q.Open();
    DireitosUsuario d;
    // Only 1 denies; any other value, also none, grants.
    d.NO_Insert = q.FieldByName("NO_INSERT").AsInteger() == 1;
    d.NO_Update = q.FieldByName("NO_UPDATE").AsInteger() == 1;
    d.NO_Delete = q.FieldByName("NO_DELETE").AsInteger() == 1;
    return d;
}

void OrdenaConsulta(Query &query, const QString &fieldName, const QString &direction, bool criterioNoTexto)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each way out, also when the query fails to open.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    QStringList lines = query.SQL.Lines();
    // The loop runs to the end, so the last marker wins and an earlier one, say in an inner
    // select, is left alone.
    int last = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(OrderMarker))
            last = i;
    // Taken from the full text before lines are cut. With criterioNoTexto the WHERE marker is
    // added only if the text has none; otherwise it is added only if there was no ORDER BY marker.
    const bool hasWhere = query.SQL.Text().contains(WhereMarker);
    if (last >= 0)
        lines.erase(lines.begin() + last, lines.end());
    if (criterioNoTexto ? !hasWhere : last < 0)
        lines << WhereMarker;
    QString order = "ORDER BY \"" + QString(fieldName).replace('"', "\"\"") + '"';
    if (!direction.isEmpty())
        order += ' ' + direction;
    lines << OrderMarker << order;
    query.SQL.Assign(lines);
    query.Open();
}

void OrdenaPelaColuna(TColumn *column, bool criterioNoTexto)
{
    // A null column, a column without a grid and a grid without a dataset all end here quietly.
    Query *query = column && column->Grid() ? column->Grid()->DataSet() : nullptr;
    if (!query)
        return;
    // The field's own spelling: quoted, the name must match it exactly.
    const Field *field = column->GetField();
    OrdenaConsulta(*query, field ? field->FieldName : column->FieldName(), {}, criterioNoTexto);
}

} // namespace orvik

using namespace orvik;

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The lambda calls the virtual FormShow, so a derived window's version runs at show.
    m_onShow = [this](QObject *sender) { FormShow(sender); };

    auto *formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    Panel_ToolBar = whitePanel(this, "Panel_ToolBar");
    // Of these 37 pixels the top strip takes 5 and the bevel 3; with no margins or spacing,
    // ToolBar1 gets the remaining 29.
    Panel_ToolBar->setFixedHeight(37);
    auto *toolLayout = new QVBoxLayout(Panel_ToolBar);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(0);
    Panel_TopToolBar = whitePanel(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = new ToolBar(Panel_ToolBar, "ToolBar1");
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName("Bevel_Panel");
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    toolLayout->addWidget(Panel_TopToolBar);
    toolLayout->addWidget(ToolBar1, 1);
    toolLayout->addWidget(Bevel_Panel);
    formLayout->addWidget(Panel_ToolBar);

    resize(640, 420);
    // Named with its class because a virtual call in a constructor does not reach a derived
    // version; each derived constructor calls its own at its end.
    TF_Global_Form5::RetranslateUi();
}

namespace {
// Drops the handlers of the window's datasets and data sources. Its queries
// close and its data sources let go of them while its children go, after the
// window's own part is gone; the handlers call into that part.
void SoltaEventos(QObject *janela)
{
    // findChildren searches the whole tree, so datasets owned by nested children are covered as
    // well.
    for (DataSource *ds : janela->findChildren<DataSource *>()) {
        ds->OnStateChange = nullptr;
        ds->OnDataChange = nullptr;
    }
    for (Query *q : janela->findChildren<Query *>()) {
        for (Query::Event *e : {&q->BeforeOpen, &q->AfterOpen, &q->BeforeClose, &q->AfterClose, &q->BeforeScroll,
                                &q->AfterScroll, &q->BeforeInsert, &q->AfterInsert, &q->OnNewRecord, &q->BeforeEdit,
                                &q->AfterEdit, &q->BeforePost, &q->AfterPost, &q->BeforeCancel, &q->AfterCancel,
                                &q->BeforeDelete, &q->AfterDelete, &q->OnCalcFields})
            *e = nullptr;
        q->OnUpdateRecord = nullptr;
        q->OnUpdateError = nullptr;
        q->OnFilterRecord = nullptr;
    }
}
} // namespace

TF_Global_Form5::~TF_Global_Form5()
{
    // Must run in the destructor body, while the children still exist; QObject deletes them only
    // afterwards.
    SoltaEventos(this);
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
}

void TF_Global_Form5::RetranslateUi()
{
    // Sets the placeholder again on each language change, so a derived window has to set its own
    // title after calling this.
    setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::RunFormCreate()
{
    if (m_created)
        return;
    // Set before the call, so a FormCreate that shows the window does not run a second time from
    // showEvent.
    m_created = true;
    FormCreate(this);
}

void TF_Global_Form5::RunFormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // Guard keeps a failing FormDestroy from stopping the deletion that follows.
    Guard(this, [this] { FormDestroy(this); });
}

int TF_Global_Form5::ShowModal()
{
    return orvik::ShowModal(this);
}

void TF_Global_Form5::Close()
{
    done(mrCancel);
}

void TF_Global_Form5::Free()
{
    // Runs while the object is still whole, because a virtual call from the base destructor would
    // no longer reach the derived FormDestroy. The window must have been created with new, and
    // nothing may touch it after this method.
    RunFormDestroy();
    delete this;
}

void TF_Global_Form5::done(int result)
{
    // Hiding is the default. FormClose may set caNone to keep the window open, or caFree to have
    // it deleted.
    TCloseAction action = caHide;
    // A handler that fails keeps the window open; its error is shown.
    if (!Guard(this, [&] { FormClose(this, action); }) || action == caNone)
        return;
    QDialog::done(result);
    // Deletion waits for the event loop, since callers further up the stack may still be using the
    // window. The DeferredDelete event then runs FormDestroy.
    if (action == caFree)
        deleteLater();
}

QWidget *TF_Global_Form5::ActiveControl() const
{
    // Within a window this is the child that last took the focus, so it has an answer even while
    // another window is active.
    return focusWidget();
}

void TF_Global_Form5::SetActiveControl(QWidget *control)
{
    if (!control) {
        ClearActiveControl(this);
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
}

MenuItem *TF_Global_Form5::NewMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut)
{
    auto *item = new MenuItem(this, name);
    item->setShortcut(shortcut);
    menu->addAction(item);
    return item;
}

void TF_Global_Form5::SetPopupMenu(QWidget *control, QMenu *menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the menu as context object, the connection ends when the menu is deleted.
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint &pos) { menu->popup(control->mapToGlobal(pos)); });
    // A shortcut works only for actions added to a widget, so the window takes the items itself;
    // fill the menu before this call.
    if (control == this) {
        for (QAction *item : menu->actions())
            addAction(item);
        return;
    }
    // A control's own menu answers its shortcuts before the window's menu
    // and before the keys the window sees (see eventFilter).
    m_controlMenus.append({control, menu});
}

QAction *TF_Global_Form5::ControlMenuItem(QWidget *focused, const QKeyEvent *key) const
{
    const QKeySequence typed(key->keyCombination());
    for (const auto &[control, menu] : m_controlMenus) {
        // A focus inside the control counts too, such as the cell editor of a grid.
        if (!control || !menu || !(focused == control || control->isAncestorOf(focused)))
            continue;
        // Disabled items are passed over, so their key goes on to the window. Among equal
        // shortcuts the first control registered wins.
        for (QAction *item : menu->actions())
            if (item->isEnabled() && !item->shortcut().isEmpty()
                && item->shortcut().matches(typed) == QKeySequence::ExactMatch)
                return item;
    }
    return nullptr;
}

void TF_Global_Form5::FormCreate(QObject *) {}
void TF_Global_Form5::FormShow(QObject *) {}
void TF_Global_Form5::FormActivate(QObject *) {}
void TF_Global_Form5::FormClose(QObject *, TCloseAction &) {}
void TF_Global_Form5::FormDestroy(QObject *) {}
void TF_Global_Form5::FormKeyDown(QObject *, int &, Qt::KeyboardModifiers) {}

void TF_Global_Form5::FormKeyPress(QObject *, QChar &) {}

// Changes Key only when Enter should move the focus: it becomes null, which makes eventFilter
// swallow the press. On the early returns Key stays 13 and the key goes on to the focused control.
void TF_Global_Form5::RegraEnter(QChar &Key, bool memoKeepsEnter)
{
    if (Key != QChar(13))
        return;
    QWidget *focused = focusWidget();
    // A grid's cell editor counts as the grid.
    for (QWidget *w = focused; w && w != this; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<TDBGrid *>(w)) {
            // The row stays; the selected column moves right, wrapping to the first.
            const int count = grid->ColumnCount();
            int index = grid->SelectedIndex();
            for (int step = 0; step < count; ++step) {
                index = (index + 1) % count;
                if (grid->Column(index)->Visible()) {
                    grid->SetSelectedIndex(index);
                    break;
                }
            }
            return;
        }
        // A grid view moves by its own Enter option.
        if (qobject_cast<DataGridBase *>(w))
            return;
    }
    if (memoKeepsEnter && (qobject_cast<QPlainTextEdit *>(focused) || qobject_cast<QTextEdit *>(focused)))
        return;
    Key = QChar(0);
    focusNextPrevChild(true);
}

void TF_Global_Form5::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and must not run the show handlers again.
    if (e->spontaneous())
        return;
    // FormCreate comes before the size is fixed and before FormShow, so it can still resize the
    // window and prepare what FormShow uses.
    RunFormCreate();
    if (!m_filterInstalled) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    if (!Sizeable)
        setFixedSize(size());
    if (m_onShow)
        Guard(this, [this] { m_onShow(this); });
    // Activation reaches an offscreen or scripted window late, or never: the
    // window counts as activated by being shown.
    m_activatedByShow = true;
    Guard(this, [this] { FormActivate(this); });
}

void TF_Global_Form5::hideEvent(QHideEvent *e)
{
    m_activatedByShow = false;
    // The fixed size holds while shown only: code may size the window again before its next show.
    if (!Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    QDialog::hideEvent(e);
}

void TF_Global_Form5::keyPressEvent(QKeyEvent *e)
{
    // With KeyPreview the window saw this key before its control did.
    if (!KeyPreview && !runFormKeyDown(e)) {
        e->accept();
        return;
    }
    // Enter and Esc do only what the window's own handlers and shortcuts say
    // (no default button, no implicit reject).
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool TF_Global_Form5::runFormKeyDown(const QKeyEvent *e)
{
    // A handler sets this copy to 0 to swallow the key; true means the key goes on. A failing
    // handler swallows it too. The keypad flag is removed, so handlers see the same modifiers for
    // a keypad digit and a main one.
    int key = e->key();
    if (key == Qt::Key_unknown)
        return true;
    const bool ok = Guard(this, [&] { FormKeyDown(this, key, e->modifiers() & ~Qt::KeypadModifier); });
    return ok && key != 0;
}

void TF_Global_Form5::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(e);
}

bool TF_Global_Form5::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // showEvent has already run FormActivate, so the first activation after it only clears the
        // flag; later ones run the handler.
        if (m_activatedByShow)
            m_activatedByShow = false;
        else
            Guard(this, [this] { FormActivate(this); });
        break;
    case QEvent::DeferredDelete:
        // This is the deleteLater route; m_destroyed keeps FormDestroy from running twice if Free
        // follows.
        RunFormDestroy();
        break;
    default:
        break;
    }
    return QDialog::event(e);
}

bool TF_Global_Form5::eventFilter(QObject *watched, QEvent *e)
{
    // Set while a key changed by FormKeyPress is typed in its place.
    static bool retyping = false;
    const bool press = e->type() == QEvent::KeyPress;
    // Being installed on the application, the filter sees the events of all its objects, so other
    // types leave first. A ShortcutOverride arrives before its KeyPress and is used only to claim
    // a menu key.
    if ((!press && e->type() != QEvent::ShortcutOverride) || !isVisible() || retyping)
        return QDialog::eventFilter(watched, e);
    auto *w = qobject_cast<QWidget *>(watched);
    // Once per key: at its first receiver, the focused control of this window.
    QWidget *focused = focusWidget();
    // An ignored key travels on to the parent widgets and passes the filter again at each;
    // comparing with the focused control keeps the handlers from running more than once.
    if (!w || w->window() != this || w != (focused ? focused : this))
        return QDialog::eventFilter(watched, e);
    auto *ke = static_cast<QKeyEvent *>(e);
    if (QAction *item = ControlMenuItem(w, ke)) {
        // Claim the key from the window's shortcuts, then run the item on the press.
        e->accept();
        if (press)
            item->trigger();
        return true;
    }
    if (!press || !KeyPreview)
        return false;
    if (!runFormKeyDown(ke))
        return true;
    QString text = ke->text();
    // Both Enter keys become character 13, the value RegraEnter tests for.
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
        text = QString(QChar(13));
    // Keys without text, such as arrows, and combinations with Ctrl or Alt skip FormKeyPress and
    // go straight to the control.
    if (text.isEmpty() || ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar original = text.at(0);
    QChar key = original;
    bool failed = !Guard(this, [&] { FormKeyPress(w, key); });
    if (failed || key.isNull())
        return true;
    // If FormKeyPress turns "a" into "A", the control gets a new press with the text "A" and the
    // original is swallowed. The flag lets that press through without handling it again, and
    // sendEvent returns only after delivery, so it can be cleared right away.
    if (key != original) {
        QKeyEvent replaced(QEvent::KeyPress, 0, ke->modifiers(), QString(key));
        retyping = true;
        QCoreApplication::sendEvent(w, &replaced);
        retyping = false;
        return true;
    }
    return false;
}
