/*
 * Lays out a bar of controls from left to right, with click handlers held in OnClick. A control
 * joins m_order through the ChildAdded event its parent receives, so creating it with the bar as
 * parent is enough. Showing the bar, a layout request, or showing or hiding a control leads to
 * Arrange, which sorts by left edge and then closes the gaps. The left edges therefore serve as
 * both the input and the result of the layout.
 */
#include "framework/ui/ToolBar.h"

#include "framework/ui/Guard.h"

#include <QChildEvent>
#include <QFrame>
#include <algorithm>

namespace orvik {

namespace {
constexpr const char *TagProperty = "Tag";
constexpr int SeparatorWidth = 8;
} // namespace

int TagOf(const QObject *component)
{
    // A property that was never set converts to 0, the same answer as for a null component.
    return component ? component->property(TagProperty).toInt() : 0;
}

void SetTag(QObject *component, int tag)
{
    if (component)
        component->setProperty(TagProperty, tag);
}

SpeedButton::SpeedButton(QWidget *parent, const QString &name) : QToolButton(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);   // speed buttons never take the focus
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(16, 16));
    setMinimumSize(65, 26);
    resize(65, 26);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(8);
    setFont(f);
    // Navy only while it can be clicked: a disabled button keeps the style's grey.
    QPalette p = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(p);
    // OnClick is looked up at each click, so assigning a new handler needs no new connection.
    Connect(this, &QToolButton::clicked, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void SpeedButton::Click()
{
    // Calls the handler directly without emitting clicked(), so slots connected to that signal do
    // not run.
    if (OnClick)
        OnClick(this);
}

MenuItem::MenuItem(QObject *parent, const QString &name) : QAction(parent)
{
    setObjectName(name);
    Connect(this, &QAction::triggered, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void MenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

ToolBar::ToolBar(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

SpeedButton *ToolBar::AddButton(const QString &name)
{
    return new SpeedButton(this, name);
}

QWidget *ToolBar::AddSeparator(const QString &name)
{
    auto *sep = new QFrame(this);
    sep->setObjectName(name);
    sep->setFrameShape(QFrame::VLine);
    sep->setFrameShadow(QFrame::Sunken);
    sep->resize(SeparatorWidth, ButtonHeight);
    return sep;
}

QSize ToolBar::sizeHint() const
{
    int width = 0;
    // Tests isHidden, not isVisible, so the controls still count while the bar itself is not on
    // screen.
    for (QWidget *w : m_order)
        if (!w->isHidden())
            width += w->width();
    // Controls sit at y = 1, so a height of 26 gives 29: one pixel above and two below.
    return {width, ButtonHeight + 3};
}

void ToolBar::Arrange()
{
    // A nested call would sort by left edges that are only partly updated.
    if (m_arranging)
        return;
    m_arranging = true;
    // Stable: controls on the same left edge keep their order.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    int left = 0;
    for (QWidget *w : m_order) {
        // A caption wider than the button widens it.
        if (auto *b = qobject_cast<SpeedButton *>(w))
            b->resize(std::max(b->minimumWidth(), b->sizeHint().width()), ButtonHeight);
        // A hidden control keeps its place in the order at no width.
        w->move(left, 1);
        if (!w->isHidden())
            left += w->width();
    }
    m_arranging = false;
    updateGeometry();
}

bool ToolBar::event(QEvent *e)
{
    if (e->type() == QEvent::ChildAdded) {
        // The child may still be under construction, so only its QWidget part is used here.
        auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child());
        if (w && !m_order.contains(w)) {
            m_order.append(w);
            w->installEventFilter(this);
            // New controls go to the end of the bar.
            int right = 0;
            for (QWidget *o : m_order)
                if (o != w)
                    right = std::max(right, o->x() + (o->isHidden() ? 0 : o->width()));
            // A first button goes to x = 1; at 65 wide it ends at 66, so the next goes to 67.
            // Arrange later moves them to 0 and 65.
            w->move(right + 1, 1);
        }
    } else if (e->type() == QEvent::ChildRemoved) {
        // A child being destroyed is no longer a QWidget, so it is only compared by address.
        auto *w = static_cast<QChildEvent *>(e)->child();
        m_order.removeIf([w](QWidget *o) { return o == w; });
    } else if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) {
        Arrange();
    }
    return QWidget::event(e);
}

bool ToolBar::eventFilter(QObject *watched, QEvent *e)
{
    // These events also arrive while the bar is invisible, unlike Show and Hide.
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        Arrange();
    return QWidget::eventFilter(watched, e);
}

} // namespace orvik
