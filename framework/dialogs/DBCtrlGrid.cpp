/*
 * Shows one record per row, but only the current record has live controls: the panel holding them
 * is moved over its row, and the other rows are painted to resemble it. Dataset changes arrive at
 * follow, which adjusts the first visible record, the scroll bar and the panel. The scroll bar
 * works the other way through scrolled, which moves the current record and then also ends in
 * follow. Record numbers and m_top count from 1, screen rows from 0. A separate navigator offers
 * insert and delete buttons for a data source.
 */
#include "framework/dialogs/DBCtrlGrid.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridTexts.h"
#include "framework/ui/Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

namespace orvik {

TDBCtrlGrid::TDBCtrlGrid(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    m_panel = new QWidget(this);
    m_panel->setObjectName("DBCtrlGridPanel");
    m_panel->setAutoFillBackground(true);
    m_bar = new QScrollBar(Qt::Vertical, this);
    // The bar's value is the number of the first visible record, so it starts at 1.
    m_bar->setMinimum(1);
    Connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
    place();
}

void TDBCtrlGrid::SetDataSource(DataSource *source)
{
    m_source = source;
    // The three notifications share one handler, since follow works everything out again from the
    // dataset. The direct call below shows the state the source is already in, or clears the
    // display for a null source.
    m_link.Attach(source, {.StateChanged = [this] { follow(); },
                           .DataChanged = [this](Field *) { follow(); },
                           .LayoutChanged = [this] { follow(); }});
    follow();
}

Query *TDBCtrlGrid::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

void TDBCtrlGrid::SetRowCount(int rows)
{
    m_rowCount = qMax(1, rows);
    updateGeometry();
    follow();
}

void TDBCtrlGrid::SetPanelHeight(int height)
{
    // The lower limit also keeps the height from being 0, because mousePressEvent divides by it.
    m_panelHeight = qMax(8, height);
    updateGeometry();
    follow();
}

QSize TDBCtrlGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // The width follows the rightmost control on the panel, so the hint is only meaningful once
    // the controls have been placed there.
    return {m_panel->childrenRect().right() + 8 + m_bar->sizeHint().width() + frame,
            m_rowCount * m_panelHeight + frame};
}

QRect TDBCtrlGrid::rowRect(int row) const
{
    const QRect area = contentsRect();
    return {area.left(), area.top() + row * m_panelHeight, area.width() - m_bar->width(), m_panelHeight};
}

// With m_top 4 and three rows, records 4 to 6 give rows 0 to 2, and record 7 gives -1.
int TDBCtrlGrid::RowOfRecNo(int recNo) const
{
    const int row = recNo - m_top;
    return row >= 0 && row < m_rowCount ? row : -1;
}

void TDBCtrlGrid::place()
{
    const QRect area = contentsRect();
    const int w = m_bar->sizeHint().width();
    // QRect::right() is the last pixel inside the area, hence the + 1: with width 100 from 0 and a
    // bar of 16, the bar starts at 84 and ends at 99.
    m_bar->setGeometry(area.right() - w + 1, area.top(), w, area.height());
    Query *q = DataSet();
    const bool rows = q && q->Active() && q->RecordCount() > 0;
    const int row = rows ? RowOfRecNo(q->RecNo()) : -1;
    // Covers a closed or empty dataset as well as a current record outside the visible rows.
    if (row < 0) {
        m_panel->hide();
    } else {
        m_panel->setGeometry(rowRect(row));
        m_panel->show();
    }
}

void TDBCtrlGrid::follow()
{
    m_cellErrors.Rearm();
    Query *q = DataSet();
    const int count = q && q->Active() ? q->RecordCount() : 0;
    const int cur = count > 0 ? q->RecNo() : 1;
    // Moves the window just far enough to show the current record: with m_top 1, five rows and
    // record 8, m_top becomes 4. While scrolled is moving the record, the position chosen on the
    // bar has to stand, so this is skipped.
    if (!m_scrolling) {
        if (cur < m_top)
            m_top = cur;
        else if (cur >= m_top + m_rowCount)
            m_top = cur - m_rowCount + 1;
    }
    // With 12 records and five rows the top stays within 1 to 8. With fewer records than rows it
    // is 1, so deletions don't leave the list scrolled past its end.
    m_top = qBound(1, m_top, qMax(1, count - m_rowCount + 1));
    {
        // Changing the range or value would emit valueChanged and enter scrolled again, which can
        // move the current record.
        const QSignalBlocker block(m_bar);
        m_bar->setMaximum(qMax(1, count - m_rowCount + 1));
        m_bar->setPageStep(m_rowCount);
        m_bar->setValue(m_top);
        m_bar->setEnabled(count > m_rowCount);
    }
    place();
    update();
}

void TDBCtrlGrid::scrolled(int top)
{
    Query *q = DataSet();
    m_top = top;
    if (q && q->Active() && q->RecordCount() > 0) {
        // The current record stays on screen, as the grid moves it along.
        const int cur = q->RecNo();
        // SetRecNo can bring follow back in through the data link before this method is done; the
        // flag keeps it from shifting m_top. The destructor of fim clears the flag even if
        // SetRecNo throws, otherwise follow would no longer bring the current record into view.
        m_scrolling = true;
        struct Fim {
            bool &f;
            ~Fim() { f = false; }
        } fim{m_scrolling};
        // With five rows and record 3 current, scrolling to top 6 selects record 6. Scrolling back
        // to top 1 from record 8 selects record 5, the last one visible.
        if (cur < m_top)
            q->SetRecNo(m_top);
        else if (cur >= m_top + m_rowCount)
            q->SetRecNo(m_top + m_rowCount - 1);
    }
    follow();
}

void TDBCtrlGrid::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    place();
}

void TDBCtrlGrid::wheelEvent(QWheelEvent *e)
{
    // The wheel goes through the bar, whose range limits the step and whose signal runs scrolled.
    // Accepting the event keeps a surrounding scroll area from moving too.
    m_bar->setValue(m_bar->value() + (e->angleDelta().y() < 0 ? 1 : -1));
    e->accept();
}

void TDBCtrlGrid::mousePressEvent(QMouseEvent *e)
{
    Query *q = DataSet();
    const QRect area = contentsRect();
    const int row = (e->position().toPoint().y() - area.top()) / m_panelHeight;
    if (!q || !q->Active() || row < 0 || row >= m_rowCount)
        return QFrame::mousePressEvent(e);
    const int recNo = m_top + row;
    // The last rows can be blank when there are fewer records than rows; a click there selects
    // nothing.
    if (recNo > q->RecordCount())
        return;
    const QPoint inRow = e->position().toPoint() - rowRect(row).topLeft();
    Guard(this, [&] {
        // The click hit a painted image, not a control. Selecting the record brings the panel onto
        // this row, so the same offset within the panel then finds the live control that takes the
        // focus.
        q->SetRecNo(recNo);
        if (QWidget *alvo = m_panel->childAt(inRow))
            alvo->setFocus(Qt::MouseFocusReason);
    });
}

void TDBCtrlGrid::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    Query *q = DataSet();
    if (!q || !q->Active())
        return;
    QPainter p(this);
    p.setClipRect(contentsRect().adjusted(0, 0, -m_bar->width(), 0));
    for (int row = 0; row < m_rowCount; ++row) {
        const int recNo = m_top + row;
        if (recNo > q->RecordCount())
            break;
        // The live panel covers the current record, so that row is painted only while the panel is
        // hidden.
        if (recNo != q->RecNo() || m_panel->isHidden())
            drawRecord(p, row, recNo);
        p.setPen(palette().color(QPalette::Mid));
        const QRect r = rowRect(row);
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

void TDBCtrlGrid::drawRecord(QPainter &p, int row, int recNo)
{
    Query *q = DataSet();
    const QPoint origin = rowRect(row).topLeft();
    // Only direct children are drawn; a control nested in a container on the panel doesn't appear
    // in the painted rows.
    for (QWidget *w : m_panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden reports an explicit hide. isVisible would be false for every control whenever
        // the panel itself is hidden.
        if (w->isHidden())
            continue;
        const QRect r = w->geometry().translated(origin);
        QString text;
        if (DBControl *c = DBControl::Of(w)) {
            if (Field *f = c->GetField()) {
                // The text is read by record number, without moving the current record. An
                // exception must not leave a paint event in Qt, so a failing cell shows the error
                // text and painting goes on.
                try {
                    text = q->DisplayTextAt(recNo, *f);
                } catch (...) {
                    m_cellErrors.Capture();   // reported after the paint
                    text = CellErrorText();
                }
            }
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
        }
        p.setFont(w->font());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.rect = r;
            // Focus and hover belong to the live control; copied into the option they would show
            // up in every painted row.
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            opt.currentText = text;
            style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &p, this);
            // The label is drawn with the origin moved to the cell and a rectangle starting at
            // 0,0. Save and restore keep that shift from affecting the controls drawn next.
            p.save();
            p.translate(r.topLeft());
            opt.rect = QRect(QPoint(), r.size());
            style()->drawControl(QStyle::CE_ComboBoxLabel, &opt, &p, this);
            p.restore();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = r;
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
            p.setPen(edit->palette().color(QPalette::Text));
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else if (!text.isEmpty()) {
            p.setPen(w->palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

TDBNavigator::TDBNavigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    nbInsert = new SpeedButton(this, "nbInsert");
    nbDelete = new SpeedButton(this, "nbDelete");
    for (SpeedButton *b : {nbInsert, nbDelete}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(26, 24);
        b->resize(26, 24);
        layout->addWidget(b);
    }
    nbInsert->setText(QStringLiteral("+"));
    nbDelete->setText(QStringLiteral("−"));
    nbInsert->setToolTip(GridText(QStringLiteral("cxNavigatorHint_Insert"), QStringLiteral("Insert record")));
    nbDelete->setToolTip(GridText(QStringLiteral("cxNavigatorHint_Delete"), QStringLiteral("Delete record")));
    nbInsert->OnClick = [this](QObject *) {
        if (Query *q = m_source ? m_source->DataSet() : nullptr)
            q->Insert();
    };
    nbDelete->OnClick = [this](QObject *) {
        if (Query *q = m_source ? m_source->DataSet() : nullptr)
            if (q->Active() && !q->IsEmpty())
                q->Delete();
    };
    refresh();
}

void TDBNavigator::SetDataSource(DataSource *source)
{
    m_source = source;
    m_link.Attach(source, {.StateChanged = [this] { refresh(); },
                           .DataChanged = [this](Field *) { refresh(); },
                           .LayoutChanged = [this] { refresh(); }});
    refresh();
}

void TDBNavigator::refresh()
{
    Query *q = m_source ? m_source->DataSet() : nullptr;
    const bool active = q && q->Active();
    nbInsert->setEnabled(active && q->CanModify());
    // Deleting needs a record, while inserting is also possible in an empty dataset. The test of
    // active comes first because q may be null.
    nbDelete->setEnabled(active && q->CanModify() && !q->IsEmpty());
}

} // namespace orvik
