#pragma once
// Day planner: one column per day of a period, each day a stack of numbered
// positions (0 to Positions()-1, growing when an item asks for a higher one),
// each item a cell with mini-HTML text drawn by QTextDocument. An item can be
// dragged to another day (OnItemMove decides whether it goes) and double
// clicked; its hint shows after HintDelay ms of hovering. The keyboard does
// not move through the planner.
#include <QAbstractScrollArea>
#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <vector>

namespace orvik {

struct PlannerItem {
    QVariant key;
    QDate day;
    int position = 0;
    QString text;      // mini-HTML
    QColor fontColor;  // invalid: the planner's text colour
    QColor background; // invalid: the planner's item colour
    QString hint;      // empty: no hint
};

class Planner : public QAbstractScrollArea {
    Q_DECLARE_TR_FUNCTIONS(orvik::Planner)

public:
    explicit Planner(QWidget *parent = nullptr);

    // Days shown: Start..End, both included.
    void SetPeriod(const QDate &start, const QDate &end);
    QDate Start() const { return m_start; }
    QDate End() const { return m_end; }
    int DayCount() const;
    // Scrolls so that this day is the first one visible.
    void SetFirstVisibleDay(const QDate &day);
    QDate FirstVisibleDay() const;

    // Names of the week days, Sunday first (seven entries; anything else
    // brings back the translated Portuguese names).
    void SetDayNames(const QStringList &names);
    QString DayTitle(const QDate &day) const;

    void SetPositions(int count);
    int Positions() const;
    void SetDayWidth(int px);
    int DayWidth() const { return m_dayWidth; }
    void SetPositionHeight(int px);
    int PositionHeight() const { return m_rowHeight; }
    int HeaderHeight() const;

    QColor ItemColor = QColor(255, 255, 128);
    QColor SelectedColor = QColor(0, 0, 128);
    QColor SelectedTextColor = Qt::white;
    int HintDelay = 2500;

    void Clear();
    int AddItem(const PlannerItem &item);
    int ItemCount() const { return int(m_items.size()); }
    const PlannerItem &Item(int index) const { return m_items.at(std::size_t(index)); }
    int FindItem(const QVariant &key) const;
    // The item at a day and position (-1 when none).
    int ItemAt(const QDate &day, int position) const;
    // Rectangle of an item in viewport coordinates (empty when not shown).
    QRect ItemRect(int index) const;
    // Day and position under a viewport point (invalid day / -1 outside).
    QDate DayAt(const QPoint &viewportPos) const;
    int PositionAt(const QPoint &viewportPos) const;
    int ItemAtPoint(const QPoint &viewportPos) const;

    int Selected() const { return m_selected; }
    void SetSelected(int index);

    // Moves an item to another day as a drop there would: OnItemMove decides;
    // answers whether the item moved.
    bool MoveItem(int index, const QDate &day);

    // An item was dropped on another day; true lets it go there.
    std::function<bool(int index, const QDate &day)> OnItemMove;
    std::function<void(int index)> OnItemDblClick;
    std::function<void(int index)> OnItemSelect;

    // The hint on show now (empty when none).
    QString ShownHint() const { return m_shownHint; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void leaveEvent(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;

private:
    void updateScrollBars();
    void paintItem(class QPainter &p, const PlannerItem &item, const QRect &r, bool selected) const;
    void showHint();
    void hideHint();

    QDate m_start;
    QDate m_end;
    QStringList m_dayNames;
    int m_positions = 100;
    int m_dayWidth = 170;
    int m_rowHeight = 96;
    std::vector<PlannerItem> m_items;
    int m_selected = -1;
    int m_pressed = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
    QPoint m_dragPos;
    QTimer m_hintTimer;
    int m_hintItem = -1;
    QPoint m_hintPos;
    QString m_shownHint;
};

} // namespace orvik
