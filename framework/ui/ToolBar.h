#pragma once
// The toolbar pieces every window header is made of: the flat speed button,
// the tool bar that lines its controls up from the left, and the menu item.
// Buttons and menu items carry one assignable click handler (OnClick), as the
// dataset events do: binding a handler replaces the previous one.
#include <QAction>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace orvik {

using ClickHandler = std::function<void(QObject *Sender)>;

// The Tag every component carries (0 unless set); the tool bar orders by it.
int TagOf(const QObject *component);
void SetTag(QObject *component, int tag);

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    // Flat, 65 x 26, bold caption with its '&' accelerator (navy while enabled, the
    // style's grey when disabled), glyph above the caption.
    explicit SpeedButton(QWidget *parent = nullptr, const QString &name = {});

    ClickHandler OnClick;   // run by a user click (guarded) and by Click()
    void Click();           // runs OnClick at once; its exceptions reach the caller
};

class MenuItem : public QAction {
    Q_OBJECT
public:
    explicit MenuItem(QObject *parent = nullptr, const QString &name = {});

    ClickHandler OnClick;
    void Click();
};

// Lines up its child controls from the left in their order, skipping hidden
// ones; moving a control (its left edge) changes its place in the order.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget *parent = nullptr, const QString &name = {});

    int ButtonWidth = 70;
    int ButtonHeight = 26;

    SpeedButton *AddButton(const QString &name);
    QWidget *AddSeparator(const QString &name = {});
    // Controls on the bar, in their order.
    QList<QWidget *> Controls() const { return m_order; }
    // Re-reads the order from the controls' left edges and lays them out again.
    void Arrange();

    QSize sizeHint() const override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QList<QWidget *> m_order;
    bool m_arranging = false;
};

} // namespace orvik
