/*
 * Draws and drives a data table with sortable titles, optional bands over them and a totals row
 * below. Column and band setters store their value and pass it to the view, which reorders,
 * reloads, sorts or refreshes the footer. User input enters through the site, which turns title
 * clicks into sort changes and Enter into cell moves, and passes double clicks and focus changes
 * to the view's callbacks. Footer totals are cached in the view and computed when first asked for,
 * usually while painting. Column indexes double as header section numbers, so regrouping columns
 * by band changes both together.
 */
#include "framework/ui/GridView.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/ui/Guard.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

namespace orvik {

namespace {

// The sum and count row under the columns.
class FooterBar : public QWidget {
public:
    explicit FooterBar(TcxGridTableView *view) : QWidget(view), m_view(view)
    {
        // Reads the site's row height, so the view must have created its site before it creates
        // this bar.
        setFixedHeight(view->Site()->verticalHeader()->defaultSectionSize() + 6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        TcxGridSite *site = m_view->Site();
        QHeaderView *header = site->horizontalHeader();
        // Header positions count from the site's viewport, while this bar spans the whole view.
        // The origin is the shift between the two: with the viewport 20 pixels into a site at 0, a
        // section at 100 is drawn from 121, including the 1 pixel inset.
        const int origin = site->viewport()->geometry().left() + site->geometry().left();
        // Columns scrolled partly out to the left would otherwise paint over the area beside the
        // viewport.
        p.setClipRect(QRect(origin, 0, site->viewport()->width(), height()));
        for (int i = 0; i < m_view->ColumnCount(); ++i) {
            TcxGridColumn *c = m_view->Column(i);
            if (header->isSectionHidden(i) || c->Footer() == FooterKind::None)
                continue;
            const QRect cell(origin + header->sectionViewportPosition(i) + 1, 2, header->sectionSize(i) - 2, height() - 4);
            QStyleOptionFrame frame;
            frame.rect = cell;
            frame.state = QStyle::State_Sunken;
            frame.lineWidth = 1;
            frame.palette = palette();
            p.fillRect(cell, palette().color(QPalette::Base));
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
            Field *f = c->GetField();
            // An explicit alignment on the column wins. Without one, fields other than String and
            // Memo go right, and a column with no field goes left.
            const bool right = c->Alignment() ? bool(c->Alignment() & Qt::AlignRight)
                                              : (f && f->DataType != FieldType::String && f->DataType != FieldType::Memo);
            QString text;
            // FooterText may compute the totals right here, and that can throw. Catching per cell
            // keeps the exception out of Qt's paint code and lets the loop go on to the remaining
            // columns.
            try {
                text = m_view->FooterText(c);
                p.setPen(palette().color(QPalette::Text));
            } catch (...) {
                // A sum over a failing calculated field: reported after the paint.
                site->CellError(QModelIndex());
                text = CellErrorText();
                p.setPen(Qt::red);
            }
            p.drawText(cell.adjusted(4, 0, -4, 0), (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
    }

private:
    TcxGridTableView *m_view;
};

// Column titles under the band captions.
class BandedHeader : public QHeaderView {
public:
    BandedHeader(TcxGridBandedTableView *view, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_view(view) {}

    // Uses the base class's sizeHint by name, because the override below adds this height and
    // would call itself forever. With a base height of 24, the header is 24 high without bands and
    // 48 with them.
    int bandHeight() const { return m_view->BandCount() > 0 ? QHeaderView::sizeHint().height() : 0; }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(s.height() + bandHeight());
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        // Pushes each title into the lower part of its section, leaving the top strip free for the
        // band captions that paintEvent draws.
        QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logical);
    }

    void paintEvent(QPaintEvent *e) override
    {
        QHeaderView::paintEvent(e);
        const int h = bandHeight();
        if (h == 0)
            return;
        QPainter p(viewport());
        for (int b = 0; b < m_view->BandCount(); ++b) {
            TcxGridBand *band = m_view->Band(b);
            if (!band->Visible())
                continue;
            // Finds the span from the leftmost to the rightmost shown column of the band. The
            // starting values are inverted, so a band with no shown column keeps left above right
            // and is skipped below. One rectangle is enough because the view keeps the columns of
            // a band next to each other.
            int left = INT_MAX, right = INT_MIN;
            for (int i = 0; i < m_view->ColumnCount(); ++i) {
                if (m_view->Column(i)->Band() != b || isSectionHidden(i))
                    continue;
                left = qMin(left, sectionViewportPosition(i));
                right = qMax(right, sectionViewportPosition(i) + sectionSize(i));
            }
            if (left >= right)
                continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, h);
            opt.text = band->Caption();
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            opt.section = b;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

    // The band row is not a title: no sort, no resize from there.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->position().y() < bandHeight()) {
            // Remembers where the press began, so that its release is swallowed too, even if the
            // mouse has moved down onto a title. The base class then never sees a release without
            // its press.
            m_inBand = true;
            e->accept();
            return;
        }
        m_inBand = false;
        QHeaderView::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (m_inBand) {
            m_inBand = false;
            e->accept();
            return;
        }
        QHeaderView::mouseReleaseEvent(e);
    }

private:
    TcxGridBandedTableView *m_view;
    bool m_inBand = false;
};

} // namespace

// ---------------------------------------------------------------- column

TcxGridTableView *TcxGridColumn::View() const
{
    // Null when the column does not sit in a TcxGridSite. The setters below test for that and then
    // only store their value.
    auto *site = qobject_cast<TcxGridSite *>(Grid());
    return site ? site->View() : nullptr;
}

// Nothing is refreshed here: the flag is read through ColumnFocusable when a move looks for a
// target, and a cell that already has the focus keeps it.
void TcxGridColumn::SetFocusing(bool on)
{
    m_focusing = on;
}

// Moves the column among its neighbours in a banded view, so an index taken before this call may
// point to another column afterwards.
void TcxGridColumn::SetBand(int band)
{
    m_band = band;
    if (TcxGridTableView *v = View())
        v->ColumnLayoutChanged();
}

void TcxGridColumn::SetFooter(FooterKind kind, const QString &format)
{
    m_footer = kind;
    m_footerFormat = format;
    if (TcxGridTableView *v = View())
        v->updateFooter();
}

void TcxGridColumn::SetSortOrder(orvik::SortOrder order)
{
    m_sortOrder = order;
    if (TcxGridTableView *v = View())
        v->SortChanged(this);
}

// ---------------------------------------------------------------- band

TcxGridBand::TcxGridBand(TcxGridBandedTableView *view) : QObject(view), m_view(view) {}

void TcxGridBand::SetCaption(const QString &caption)
{
    m_caption = caption;
    m_view->Site()->horizontalHeader()->viewport()->update();
}

void TcxGridBand::SetVisible(bool visible)
{
    m_visible = visible;
    m_view->ColumnLayoutChanged();
}

// The position in the view's band list, which is the number columns store as their band. It is -1
// while the band is not in the list yet.
int TcxGridBand::Index() const
{
    for (int i = 0; i < m_view->BandCount(); ++i)
        if (m_view->Band(i) == this)
            return i;
    return -1;
}

int TcxGridBand::Width() const
{
    int w = 0;
    const int self = Index();
    QHeaderView *header = m_view->Site()->horizontalHeader();
    for (int i = 0; i < m_view->ColumnCount(); ++i)
        if (m_view->Column(i)->Band() == self && !header->isSectionHidden(i))
            w += header->sectionSize(i);
    return w;
}

// Shares the width out in proportion to the current sizes and does nothing without visible
// columns, with a zero total or with a width that is not positive. Hidden sections have size 0, so
// a band hidden as a whole ends up in that case.
void TcxGridBand::SetWidth(int width)
{
    const int self = Index();
    QList<TcxGridColumn *> cols;
    int total = 0;
    QHeaderView *header = m_view->Site()->horizontalHeader();
    for (int i = 0; i < m_view->ColumnCount(); ++i) {
        TcxGridColumn *c = m_view->Column(i);
        if (c->Band() == self && c->Visible()) {
            cols << c;
            total += header->sectionSize(i);
        }
    }
    if (cols.isEmpty() || total <= 0 || width <= 0)
        return;
    int used = 0;
    for (int k = 0; k < cols.size(); ++k) {
        // Integer division drops fractions, so the last column takes what is left. Columns of 33,
        // 33 and 34 set to 200 become 66, 66 and 68. The minimum of 8 per column wins over the
        // requested width, so a very small width leaves the band wider than asked.
        const int w = k + 1 == cols.size() ? width - used
                                           : qMax(8, header->sectionSize(cols[k]->Index()) * width / total);
        used += w;
        cols[k]->SetWidth(qMax(8, w));
    }
}

// ---------------------------------------------------------------- site

TcxGridSite::TcxGridSite(TcxGridTableView *view) : DataGridBase(view), m_view(view)
{
    setFrameShape(QFrame::NoFrame);
    setTabKeyNavigation(false);
}

bool TcxGridSite::ColumnFocusable(const TColumn &column) const
{
    auto *c = qobject_cast<const TcxGridColumn *>(&column);
    return !c || c->Focusing();
}

void TcxGridSite::DrawCell(CellDraw &cell)
{
    if (m_view->OnCustomDrawCell)
        m_view->OnCustomDrawCell(*m_view, cell);
}

// Steps from unsorted to ascending, then between descending and ascending. Clicks do not lead back
// to unsorted; that takes SetSortOrder with None.
void TcxGridSite::TitleClicked(TColumn &column)
{
    auto *c = qobject_cast<TcxGridColumn *>(&column);
    if (!c || !m_view->ColumnSorting())
        return;
    c->SetSortOrder(c->SortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
}

void TcxGridSite::FocusedColumnChanged(TColumn *previous, TColumn *current)
{
    if (m_view->OnFocusedItemChanged)
        m_view->OnFocusedItemChanged(*m_view, qobject_cast<TcxGridColumn *>(previous),
                                     qobject_cast<TcxGridColumn *>(current));
}

void TcxGridSite::CellDoubleClicked(TColumn &column)
{
    if (m_view->OnCellDblClick)
        m_view->OnCellDblClick(*m_view, qobject_cast<TcxGridColumn *>(&column));
}

void TcxGridSite::applyColumns()
{
    DataGridBase::applyColumns();
    // A hidden band hides its columns.
    auto *banded = qobject_cast<TcxGridBandedTableView *>(m_view);
    // Runs after the base class so that its hiding comes last. In a plain view the cast gives null
    // and the loop does not start.
    for (int i = 0; banded && i < ColumnCount(); ++i) {
        // Band returns null for a number that has no band, so a column pointing to a band not
        // added yet stays as the base class left it.
        TcxGridBand *band = banded->Band(static_cast<TcxGridColumn *>(Column(i))->Band());
        if (band && !band->Visible())
            setColumnHidden(i, true);
    }
}

// std::sort does not keep the order of equal elements, so the order of adding is part of the key.
// Columns A, B and C added with bands 1, 0 and 1 show as B, A, C.
void TcxGridSite::groupColumnsByBand()
{
    // Columns show grouped by band, in the order they were added.
    std::sort(m_columns.begin(), m_columns.end(), [](TColumn *a, TColumn *b) {
        auto *x = static_cast<TcxGridColumn *>(a), *y = static_cast<TcxGridColumn *>(b);
        return std::pair(x->Band(), x->m_added) < std::pair(y->Band(), y->m_added);
    });
}

// Looks right of the current cell for a shown, focusable column, then goes to the first focusable
// column of the next row. From the last such cell of the last row it stays put.
void TcxGridSite::nextCell()
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return;
    for (int col = cur.column() + 1; col < ColumnCount(); ++col)
        if (!isColumnHidden(col) && ColumnFocusable(*Column(col))) {
            setCurrentIndex(Model()->index(cur.row(), col));
            return;
        }
    if (cur.row() + 1 < Model()->rowCount())
        setCurrentIndex(Model()->index(cur.row() + 1, firstFocusableColumn()));
}

void TcxGridSite::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // While an editor is open, Enter is left to the base class and the move happens in
    // closeEditor, once the editor is done.
    if (enter && m_view->GoToNextCellOnEnter() && state() != QAbstractItemView::EditingState) {
        nextCell();
        e->accept();
        return;
    }
    DataGridBase::keyPressEvent(e);
}

void TcxGridSite::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    DataGridBase::closeEditor(editor, hint);
    // Qt's delegates send this hint when Enter commits the editor. Escape and Tab come with other
    // hints and do not trigger this move.
    if (hint == QAbstractItemDelegate::SubmitModelCache && m_view->GoToNextCellOnEnter())
        nextCell();
}

void TcxGridSite::scrollContentsBy(int dx, int dy)
{
    DataGridBase::scrollContentsBy(dx, dy);
    // The footer is a separate widget that does not scroll with the table, so it must be redrawn
    // at the new column positions. Vertical scrolling does not affect it.
    if (dx)
        m_view->m_footer->update();
}

void TcxGridSite::resizeEvent(QResizeEvent *e)
{
    DataGridBase::resizeEvent(e);
    m_view->m_footer->update();
}

// ---------------------------------------------------------------- view

TcxGridTableView::TcxGridTableView(QWidget *parent) : QWidget(parent), m_site(new TcxGridSite(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_site);
    // Needs m_site, and must itself exist before watchHeader connects to it.
    m_footer = new FooterBar(this);
    m_footer->hide();
    layout->addWidget(m_footer);
    setFocusProxy(m_site);
    // Changed data only marks the totals as stale. They are computed again at the next request, so
    // several changes in a row cost one pass over the rows.
    auto dropFooter = [this] {
        m_footerValid = false;
        m_footer->update();
    };
    connect(m_site->Model(), &DataSetModel::valuesChanged, this, dropFooter);
    watchHeader();
    // Comes last because SetView puts this view in the grid's layout and shows it. In a banded
    // view the derived part is not constructed yet at this point, so SetView may use only what the
    // base class offers.
    if (auto *grid = qobject_cast<TcxGrid *>(parent))
        grid->SetView(this);
}

void TcxGridTableView::watchHeader()
{
    connect(m_site->horizontalHeader(), &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
}

TcxGridColumn *TcxGridTableView::AddColumn(const QString &fieldName, const QString &caption, int width)
{
    auto *c = new TcxGridColumn(m_site);
    // Read before the column is added, so the first one gets 0. groupColumnsByBand uses it to keep
    // the order of adding within a band.
    c->m_added = m_site->ColumnCount();
    c->SetFieldName(fieldName);
    if (!caption.isEmpty())
        c->SetCaption(caption);
    c->SetWidth(width);
    m_site->addColumn(c);
    // A new column has band 0, so in a banded view it lands at the end of that band until SetBand
    // moves it.
    ColumnLayoutChanged();
    return c;
}

TcxGridColumn *TcxGridTableView::Column(int index) const
{
    return qobject_cast<TcxGridColumn *>(m_site->Column(index));
}

TcxGridColumn *TcxGridTableView::ColumnByFieldName(const QString &fieldName) const
{
    return qobject_cast<TcxGridColumn *>(m_site->ColumnByFieldName(fieldName));
}

TcxGridColumn *TcxGridTableView::FocusedColumn() const
{
    return Column(m_site->FocusedColumnIndex());
}

void TcxGridTableView::SetFocusedColumn(TcxGridColumn *column)
{
    if (column)
        m_site->SetFocusedColumnIndex(column->Index());
}

void TcxGridTableView::ColumnLayoutChanged()
{
    // The order must be settled before the reload and the footer refresh, which work on the
    // columns by position.
    orderColumns();
    m_site->Model()->Reload();
    m_site->horizontalHeader()->viewport()->update();
    updateFooter();
}

// Clears the other columns through the member and not through SetSortOrder, which would call back
// into this method for each of them. A column set to None passes a null column to the model and
// hides the arrow.
void TcxGridTableView::SortChanged(TcxGridColumn *column)
{
    // One sorting column at a time.
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i) != column)
            Column(i)->m_sortOrder = SortOrder::None;
    const bool sorted = column->SortOrder() != SortOrder::None;
    m_site->Model()->SetSort(sorted ? column : nullptr,
                             column->SortOrder() == SortOrder::Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_site->horizontalHeader()->setSortIndicatorShown(sorted);
    if (sorted)
        m_site->horizontalHeader()->setSortIndicator(column->Index(), column->SortOrder() == SortOrder::Descending
                                                                          ? Qt::DescendingOrder
                                                                          : Qt::AscendingOrder);
}

void TcxGridTableView::updateFooter()
{
    bool any = false;
    for (int i = 0; i < ColumnCount() && !any; ++i)
        any = Column(i)->Footer() != FooterKind::None;
    // The bar takes up room only while at least one column has a footer.
    m_footer->setVisible(any);
    m_footerValid = false;
    m_footer->update();
}

// Fills the cache for all columns in one go and answers from it until the flag is dropped. If
// reading a value throws, the flag stays false, so the next call clears the partial results and
// starts over. Columns without a footer or a field get no entry and yield a null value.
QVariant TcxGridTableView::FooterValue(const TcxGridColumn *column) const
{
    if (!m_footerValid) {
        m_footerValues.clear();
        Query *q = DataSet();
        // Without an active data set there are no rows to read, and a footer with a field shows 0,
        // not an empty text.
        const int n = q && m_site->Model()->DataSetActive() ? q->RecordCount() : 0;
        for (int i = 0; i < ColumnCount(); ++i) {
            TcxGridColumn *c = Column(i);
            Field *f = c->GetField();
            if (c->Footer() == FooterKind::None || !f)
                continue;
            double sum = 0;
            int count = 0;
            // Record numbers start at 1. Null values are left out of both results: 10, null and 5
            // give a sum of 15 and a count of 2.
            for (int r = 1; r <= n; ++r) {
                const QVariant v = q->ValueAt(r, *f);
                if (v.isNull())
                    continue;
                ++count;
                sum += v.toDouble();
            }
            m_footerValues.insert(c, c->Footer() == FooterKind::Sum ? QVariant(sum) : QVariant(count));
        }
        m_footerValid = true;
    }
    return m_footerValues.value(column);
}

// The column's own format comes first, then the field's DisplayFormat, then plain number text. A
// format also applies to counts, so a pattern with decimals shows them there too.
QString TcxGridTableView::FooterText(const TcxGridColumn *column) const
{
    const QVariant v = FooterValue(column);
    if (v.isNull())
        return {};
    QString format = column->FooterFormat();
    if (format.isEmpty())
        if (Field *f = column->GetField())
            format = f->DisplayFormat;
    if (!format.isEmpty())
        return FormatFloat(format, v.toDouble());
    return column->Footer() == FooterKind::Count ? QString::number(v.toInt()) : FloatToStr(v.toDouble());
}

// ---------------------------------------------------------------- banded view

TcxGridBandedTableView::TcxGridBandedTableView(QWidget *parent) : TcxGridTableView(parent)
{
    // Done here and not in the base constructor, because the header asks the view for its bands,
    // and the band list exists only from this point on.
    m_site->ReplaceHeader(new BandedHeader(this, m_site));
    // The base constructor connected the header that has just been replaced; the new one needs its
    // own connection for the footer to follow column resizing.
    watchHeader();
}

TcxGridBand *TcxGridBandedTableView::AddBand(const QString &caption, int width)
{
    auto *band = new TcxGridBand(this);
    band->SetCaption(caption);
    // Must come before SetWidth, which finds the band's columns through Index. A width given here
    // acts only on visible columns that already carry this band's number.
    m_bands << band;
    m_site->doItemsLayout();   // the header grows by the band row
    if (width > 0)
        band->SetWidth(width);
    return band;
}

void TcxGridBandedTableView::orderColumns()
{
    m_site->groupColumnsByBand();
}

// ---------------------------------------------------------------- grid

TcxGrid::TcxGrid(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
}

// The former view is hidden, not deleted, and can be set again later. Passing null leaves the grid
// with no view.
void TcxGrid::SetView(TcxGridTableView *view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->hide();
    m_view = view;
    if (view) {
        if (view->parentWidget() != this)
            view->setParent(this);
        layout()->addWidget(view);
        // Needed because setParent hides a widget, and a view set earlier was hidden when another
        // replaced it.
        view->show();
        setFocusProxy(view);
    }
}

} // namespace orvik
