/*
 * Lays items out on a grid of day columns and position rows and translates between grid cells and
 * viewport points. ItemRect goes from item to pixels, DayAt and PositionAt go back, and both
 * directions subtract or add the same scroll bar values, so they must change together. Items live
 * in a vector, and selection, press and hover are kept as indexes into it, with -1 for none. A
 * press selects and arms a drag, a long enough move starts it, and the release hands the target
 * day to MoveItem, where OnItemMove has the last word. Hovering runs a separate timer that ends in
 * a tooltip.
 */
#include "framework/ui/Planner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace orvik {

Planner::Planner(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, moves arrive only while a button is held and hovering would start no hint.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { showHint(); });
}

void Planner::SetPeriod(const QDate &start, const QDate &end)
{
    m_start = start;
    // An end before the start shrinks the period to the start day alone.
    m_end = end < start ? start : end;
    updateScrollBars();
    viewport()->update();
}

int Planner::DayCount() const
{
    // Both ends count: from the 1st to the 7th daysTo gives 6, so 7 days.
    return m_start.isValid() ? int(m_start.daysTo(m_end)) + 1 : 0;
}

void Planner::SetFirstVisibleDay(const QDate &day)
{
    if (!m_start.isValid())
        return;
    // The scroll bar clamps the value, so a day before the period shows its start, and a day near
    // the end may not reach the left edge.
    horizontalScrollBar()->setValue(int(m_start.daysTo(day)) * m_dayWidth);
    viewport()->update();
}

QDate Planner::FirstVisibleDay() const
{
    if (!m_start.isValid())
        return {};
    // Integer division, so a partly hidden column still counts as the first: scrolled to 200 with
    // columns of 170, the second day is returned.
    return m_start.addDays(horizontalScrollBar()->value() / m_dayWidth);
}

void Planner::SetDayNames(const QStringList &names)
{
    m_dayNames = names.size() == 7 ? names : QStringList();
    viewport()->update();
}

QString Planner::DayTitle(const QDate &day) const
{
    // QDate counts Monday as 1 and Sunday as 7; the names start on Sunday.
    const int d = day.dayOfWeek() % 7;
    QString name;
    if (m_dayNames.size() == 7)
        name = m_dayNames.at(d);
    else {
        const QString names[] = {tr("Domingo"), tr("Segunda"), tr("Terça"), tr("Quarta"),
                                 tr("Quinta"), tr("Sexta"), tr("Sábado")};
        name = names[d];
    }
    return name + "\n" + day.toString("dd/MM/yyyy");
}

void Planner::SetPositions(int count)
{
    m_positions = std::max(1, count);
    updateScrollBars();
    viewport()->update();
}

// An item at position 120 raises the default 100 rows to 121; the stored count itself does not
// change.
int Planner::Positions() const
{
    int highest = m_positions;
    for (const auto &item : m_items)
        highest = std::max(highest, item.position + 1);
    return highest;
}

void Planner::SetDayWidth(int px)
{
    // The minimum also keeps the divisions by m_dayWidth away from zero, as the one in
    // SetPositionHeight does for rows.
    m_dayWidth = std::max(20, px);
    updateScrollBars();
    viewport()->update();
}

void Planner::SetPositionHeight(int px)
{
    m_rowHeight = std::max(10, px);
    updateScrollBars();
    viewport()->update();
}

int Planner::HeaderHeight() const
{
    // Room for the two lines of DayTitle plus some padding.
    return 2 * fontMetrics().height() + 8;
}

void Planner::Clear()
{
    hideHint();
    m_items.clear();
    // These indexes would otherwise point into the emptied vector. OnItemSelect is not called.
    m_selected = m_pressed = m_hintItem = -1;
    m_dragging = false;
    updateScrollBars();
    viewport()->update();
}

// Items are appended and removed just by Clear, so the returned index holds until then. A negative
// position becomes 0.
int Planner::AddItem(const PlannerItem &item)
{
    m_items.push_back(item);
    m_items.back().position = std::max(0, item.position);
    updateScrollBars();
    viewport()->update();
    return int(m_items.size()) - 1;
}

int Planner::FindItem(const QVariant &key) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].key == key)
            return int(i);
    return -1;
}

// When two items share a cell, the one added first is returned.
int Planner::ItemAt(const QDate &day, int position) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].day == day && m_items[i].position == position)
            return int(i);
    return -1;
}

QRect Planner::ItemRect(int index) const
{
    if (index < 0 || index >= ItemCount() || !m_start.isValid())
        return {};
    const PlannerItem &item = m_items[std::size_t(index)];
    if (item.day < m_start || item.day > m_end)
        return {};
    const int x = int(m_start.daysTo(item.day)) * m_dayWidth - horizontalScrollBar()->value();
    const int y = HeaderHeight() + item.position * m_rowHeight - verticalScrollBar()->value();
    // The inset of one pixel per side leaves the grid lines visible: two days after the start,
    // unscrolled and 170 wide, x is 341 and the width 168.
    return QRect(x + 1, y + 1, m_dayWidth - 2, m_rowHeight - 2);
}

QDate Planner::DayAt(const QPoint &pos) const
{
    // Division truncates toward zero, so without this test a point slightly left of the viewport
    // would fall on a visible day. The height is not looked at: a point on a day title gives that
    // day.
    if (!m_start.isValid() || pos.x() < 0)
        return {};
    const QDate day = m_start.addDays((pos.x() + horizontalScrollBar()->value()) / m_dayWidth);
    return day > m_end ? QDate() : day;
}

int Planner::PositionAt(const QPoint &pos) const
{
    if (pos.y() < HeaderHeight())
        return -1;
    const int p = (pos.y() - HeaderHeight() + verticalScrollBar()->value()) / m_rowHeight;
    return p < Positions() ? p : -1;
}

int Planner::ItemAtPoint(const QPoint &pos) const
{
    const QDate day = DayAt(pos);
    const int position = PositionAt(pos);
    return day.isValid() && position >= 0 ? ItemAt(day, position) : -1;
}

// An index out of range clears the selection. The callback comes last, once the new state is
// stored, and does not run for a cleared or unchanged selection.
void Planner::SetSelected(int index)
{
    if (index < -1 || index >= ItemCount())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    viewport()->update();
    if (index >= 0 && OnItemSelect)
        OnItemSelect(index);
}

// Without an OnItemMove handler nothing moves. The invalid day that DayAt gives outside the period
// is refused here, as is the item's own day.
bool Planner::MoveItem(int index, const QDate &day)
{
    if (index < 0 || index >= ItemCount() || !day.isValid() || day == m_items[std::size_t(index)].day)
        return false;
    if (!OnItemMove || !OnItemMove(index, day))
        return false;
    // The handler may have rebuilt the items; move only what is still there.
    if (index < ItemCount())
        m_items[std::size_t(index)].day = day;
    viewport()->update();
    return true;
}

// The range is what does not fit: 7 days of 170 make 1190, so a viewport 800 wide scrolls up to
// 390. Must run after a change to the period, sizes, items or viewport.
void Planner::updateScrollBars()
{
    const QSize vp = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, DayCount() * m_dayWidth - vp.width()));
    horizontalScrollBar()->setPageStep(vp.width());
    horizontalScrollBar()->setSingleStep(m_dayWidth);
    verticalScrollBar()->setRange(0, std::max(0, HeaderHeight() + Positions() * m_rowHeight - vp.height()));
    verticalScrollBar()->setPageStep(vp.height());
    verticalScrollBar()->setSingleStep(m_rowHeight);
}

void Planner::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void Planner::paintItem(QPainter &p, const PlannerItem &item, const QRect &r, bool selected) const
{
    p.fillRect(r, selected ? SelectedColor : (item.background.isValid() ? item.background : ItemColor));
    p.setPen(QColor(128, 128, 128));
    // drawRect with a thin pen paints one pixel beyond the width and height, hence the -1.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setDocumentMargin(2);
    // Paragraphs stack tight, as lines of the item.
    doc.setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 0px; }"));
    // Plain text (the header rules write one) keeps its line breaks.
    if (Qt::mightBeRichText(item.text))
        doc.setHtml(item.text);
    else
        doc.setPlainText(item.text);
    // Wraps the text at the cell's width; what is too tall is cut by the clip below.
    doc.setTextWidth(r.width());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, selected ? SelectedTextColor
                                                  : (item.fontColor.isValid() ? item.fontColor : palette().color(QPalette::Text)));
    ctx.clip = QRectF(0, 0, r.width(), r.height());
    p.save();
    // Moved first, so that the clip and the document both work from the cell's own corner;
    // restore() undoes the two together.
    p.translate(r.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

void Planner::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().color(QPalette::Base));
    if (!m_start.isValid())
        return;
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const int header = HeaderHeight();
    const int first = sx / m_dayWidth;
    // Scrolled to 200 in a viewport 800 wide with columns of 170, days 1 to 5 are drawn.
    const int last = std::min(DayCount() - 1, (sx + area.width()) / m_dayWidth);
    const QColor grid(200, 200, 200);

    // Position lines and day separators.
    p.setPen(grid);
    for (int row = sy / m_rowHeight; row <= (sy + area.height()) / m_rowHeight && row <= Positions(); ++row) {
        const int y = header + row * m_rowHeight - sy;
        p.drawLine(0, y, area.width(), y);
    }
    // One line more than there are columns, to close the last one on the right.
    for (int d = first; d <= last + 1; ++d) {
        const int x = d * m_dayWidth - sx;
        p.drawLine(x, 0, x, area.height());
    }

    // Items, the selected one last so its frame is whole.
    for (int i = 0; i < ItemCount(); ++i) {
        // The selected and the dragged item are painted after the others, so they are left out
        // here.
        if (i == m_selected || (m_dragging && i == m_pressed))
            continue;
        const QRect r = ItemRect(i);
        if (!r.isEmpty() && r.intersects(area))
            paintItem(p, m_items[std::size_t(i)], r, false);
    }
    if (m_selected >= 0 && !(m_dragging && m_selected == m_pressed)) {
        const QRect r = ItemRect(m_selected);
        if (!r.isEmpty())
            paintItem(p, m_items[std::size_t(m_selected)], r, true);
    }
    if (m_dragging && m_pressed >= 0) {
        const QRect from = ItemRect(m_pressed);
        // Shifted by the distance from the press, so the item keeps its place under the pointer.
        QRect ghost = from.translated(m_dragPos - m_pressPos);
        p.setOpacity(0.7);
        paintItem(p, m_items[std::size_t(m_pressed)], ghost, true);
        p.setOpacity(1);
    }

    // Day titles on top of everything.
    const QColor face = palette().color(QPalette::Button);
    // Drawn after the items so that rows scrolled upward disappear behind the titles.
    for (int d = first; d <= last; ++d) {
        const QRect r(d * m_dayWidth - sx, 0, m_dayWidth, header);
        p.fillRect(r, face);
        p.setPen(grid.darker(150));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, DayTitle(m_start.addDays(d)));
    }
}

void Planner::mousePressEvent(QMouseEvent *e)
{
    hideHint();
    if (e->button() != Qt::LeftButton)
        return;
    const int hit = ItemAtPoint(e->position().toPoint());
    SetSelected(hit);
    m_pressed = hit;
    m_pressPos = m_dragPos = e->position().toPoint();
    m_dragging = false;
}

void Planner::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // Tests drive moves without button state, so the press is what counts.
    if (m_pressed >= 0) {
        // Shorter moves count as a shaky click and do not move the item.
        if (!m_dragging && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = true;
        if (m_dragging) {
            m_dragPos = pos;
            viewport()->update();
        }
        return;
    }
    const int hit = ItemAtPoint(pos);
    // The delay starts on entering an item and is not restarted by moves within it; m_hintPos
    // below still follows the pointer, so the hint opens where it rests.
    if (hit != m_hintItem) {
        hideHint();
        m_hintItem = hit;
        if (hit >= 0 && !m_items[std::size_t(hit)].hint.isEmpty())
            m_hintTimer.start(HintDelay);
    }
    m_hintPos = pos;
}

void Planner::mouseReleaseEvent(QMouseEvent *e)
{
    // The drag state is copied and cleared first, so OnItemMove runs with no drag in progress,
    // even if it opens a window. Only the day is passed on: a drop on another row leaves the
    // position alone.
    const int pressed = m_pressed;
    const bool dragged = m_dragging;
    m_pressed = -1;
    m_dragging = false;
    viewport()->update();
    if (pressed >= 0 && dragged)
        MoveItem(pressed, DayAt(e->position().toPoint()));
}

void Planner::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int hit = ItemAtPoint(e->position().toPoint());
    if (hit < 0)
        return;
    SetSelected(hit);
    // A double click is followed by one more release; disarming here keeps it from counting as a
    // drop.
    m_pressed = -1;
    m_dragging = false;
    if (OnItemDblClick)
        OnItemDblClick(hit);
}

void Planner::keyPressEvent(QKeyEvent *e)
{
    // The planner is read with the mouse: keys pass to the window.
    e->ignore();
}

void Planner::leaveEvent(QEvent *e)
{
    hideHint();
    m_hintItem = -1;
    QAbstractScrollArea::leaveEvent(e);
}

bool Planner::viewportEvent(QEvent *e)
{
    // Hints come from our own delay, not the style's.
    if (e->type() == QEvent::ToolTip)
        return true;
    if (e->type() == QEvent::Leave) {
        hideHint();
        // Forgetting the item lets its hint start again when the pointer comes back to it.
        m_hintItem = -1;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void Planner::showHint()
{
    // The items may have changed while the timer ran.
    if (m_hintItem < 0 || m_hintItem >= ItemCount())
        return;
    m_shownHint = m_items[std::size_t(m_hintItem)].hint;
    QToolTip::showText(viewport()->mapToGlobal(m_hintPos), m_shownHint, viewport());
}

// Stops a waiting hint as well as a visible one. m_hintItem is kept, so after a press the same
// item gives no new hint until the pointer has left it.
void Planner::hideHint()
{
    m_hintTimer.stop();
    // The tooltip is shared by the whole application, so it is closed just when this planner put
    // one up.
    if (!m_shownHint.isEmpty())
        QToolTip::hideText();
    m_shownHint.clear();
}

} // namespace orvik
