/*
 * Shows the records of a Query in a QTableView and writes cell edits back to it. The model maps
 * view rows to record numbers counted from 1, asks the dataset for texts and values on demand, and
 * turns dataset notifications into model signals. Position travels both ways: moving the grid's
 * current cell moves the dataset's record, and a record change moves the current cell, with
 * m_syncing keeping the second from triggering the first. The delegate paints, edits and clicks
 * cells by the column's kind. Reload rebuilds columns, row count and sort order together, because
 * each mapping between rows and records depends on them.
 */
#include "framework/ui/GridModel.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Guard.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>

namespace orvik {

namespace {

// Decides both numeric sorting and default right alignment. A null field counts as not numeric, so
// the result of GetField can be passed without a test.
bool isNumericField(const Field *f)
{
    if (!f)
        return false;
    switch (f->DataType) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Numeric:
        return true;
    default:
        return false;
    }
}

// A null value is unchecked, and a Boolean field is read directly. Any other value is compared
// with the alternatives of ValueChecked, split at semicolons and without regard to case: with
// "S;1", a field holding "s" is checked.
bool isChecked(const TColumn &c, const QVariant &v, const Field *f)
{
    if (v.isNull())
        return false;
    if (f && f->DataType == FieldType::Boolean)
        return v.toBool();
    const QString text = v.toString();
    for (const QString &alt : c.ValueChecked().split(u';')) {
        if (text.compare(alt, Qt::CaseInsensitive) == 0)
            return true;
        // Texts that differ may still be the same number, such as "1.00" against the alternative
        // "1". Both sides must parse, so an alternative that is not a number cannot match 0.
        bool okA = false, okB = false;
        const double a = alt.toDouble(&okA), b = v.toDouble(&okB);
        if (okA && okB && std::abs(a - b) < 1e-9)
            return true;
    }
    return false;
}

// Brings lookup keys to one text form, so that an integer 5 in one dataset meets a double 5.0 in
// the other as "5". Seventeen significant digits keep different doubles apart. Strings stay as
// they are: the code "007" does not become "7".
QString keyText(const QVariant &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString)
        return QString::number(d, 'g', 17);
    return v.toString();
}

// Rect of the "..." button at the right of a cell.
QRect ellipsisRect(const QRect &cell)
{
    // The button is as wide as the cell is high, up to 20 pixels. QRect::right() is left + width -
    // 1, hence the + 1: a cell from x = 0, 100 wide and 18 high, gets a button covering 82 to 99.
    const int w = qMin(cell.height(), 20);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

} // namespace

// ---------------------------------------------------------------- column

TColumn::TColumn(QObject *parent) : QObject(parent) {}

// The setters below end in this call: listeners hear of the change first, then the grid applies
// widths and visibility again and repaints. A column that has no grid yet just emits the signal.
void TColumn::touch()
{
    Q_EMIT changed();
    if (m_grid)
        m_grid->ColumnChanged(this);
}

void TColumn::SetFieldName(const QString &name)
{
    m_fieldName = name;
    touch();
}

// Falls back in steps: the caption that was set, the field's DisplayLabel, the field's own name,
// and without a field the configured field name. The test is isNull, so an empty but non-null
// caption gives a blank title, while a null QString brings the fallback back.
QString TColumn::Caption() const
{
    if (!m_caption.isNull())
        return m_caption;
    if (Field *f = GetField())
        return f->DisplayLabel.isEmpty() ? f->FieldName : f->DisplayLabel;
    return m_fieldName;
}

void TColumn::SetCaption(const QString &caption)
{
    m_caption = caption;
    touch();
}

void TColumn::SetWidth(int width)
{
    m_width = width;
    touch();
}

void TColumn::SetVisible(bool visible)
{
    m_visible = visible;
    touch();
}

void TColumn::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    touch();
}

void TColumn::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    touch();
}

int TColumn::Index() const
{
    return m_grid ? m_grid->ColumnIndex(this) : -1;
}

// Looks the field up by name on each call and keeps no pointer, so the result follows a dataset
// that is closed, reopened or exchanged. It is null without a grid, an active dataset or a field
// name, and callers have to allow for that.
Field *TColumn::GetField() const
{
    Query *q = m_grid ? m_grid->DataSet() : nullptr;
    return q && q->Active() && !m_fieldName.isEmpty() ? q->FindField(m_fieldName) : nullptr;
}

// Both texts may hold alternatives separated by semicolons. All those of valueChecked read as
// checked, but setData writes the first one: with "S;Y", ticking the box in a non-Boolean field
// stores "S".
void TColumn::SetCheckBox(const QString &valueChecked, const QString &valueUnchecked)
{
    m_kind = ColumnKind::CheckBox;
    m_valueChecked = valueChecked;
    m_valueUnchecked = valueUnchecked;
    touch();
}

// Makes the cells show a text from another dataset, found by the key that the column's own field
// holds. listField may name several fields separated by semicolons; the text comes from the first.
void TColumn::SetLookup(DataSource *listSource, const QString &keyField, const QString &listField)
{
    m_kind = ColumnKind::Lookup;
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    m_lookupValid = false;
    // Marks the cache stale and asks for a repaint; the list is read again when a cell next needs
    // its text. Several notifications in a row therefore lead to a single rebuild.
    auto drop = [this] {
        m_lookupValid = false;
        if (m_grid)
            m_grid->viewport()->update();
    };
    m_listLink.Attach(listSource, {.StateChanged = drop,
                                   .DataChanged =
                                       [drop](Field *f) {
                                           // A change of one field in the list keeps the cache. A
                                           // notification without a field, a change of state or a
                                           // new layout drops it.
                                           if (!f)
                                               drop();
                                       },
                                   .LayoutChanged = drop});
    touch();
}

// Reads the whole list once into a map from key text to display text and answers later calls from
// it, so painting many rows does not search the list for each. A null key, or one that is not in
// the list, gives an empty text; when keys repeat, the last record wins.
QString TColumn::LookupText(const QVariant &key) const
{
    if (key.isNull())
        return {};
    if (!m_lookupValid) {
        m_lookupCache.clear();
        Query *q = m_listSource ? m_listSource->DataSet() : nullptr;
        Field *k = q && q->Active() ? q->FindField(m_keyField) : nullptr;
        Field *t = q && q->Active() ? q->FindField(m_listField.section(u';', 0, 0)) : nullptr;
        if (k && t) {
            const int n = q->RecordCount();
            for (int r = 1; r <= n; ++r)
                m_lookupCache.insert(keyText(q->ValueAt(r, *k)), q->DisplayTextAt(r, *t));
        }
        // Set even when the list is absent or inactive: the empty cache then stands until the
        // list's next notification, instead of being retried for each painted cell.
        m_lookupValid = true;
    }
    return m_lookupCache.value(keyText(key));
}

void TColumn::SetHyperlink()
{
    m_kind = ColumnKind::Hyperlink;
    touch();
}

void TColumn::SetText()
{
    m_kind = ColumnKind::Text;
    touch();
}

void TColumn::SetEllipsis(bool on)
{
    m_ellipsis = on;
    touch();
}

// RecNo is the record being painted, which need not be the dataset's current one. A draw handler
// can so judge a cell by another field of the same record without moving the dataset.
QVariant CellDraw::Value(const QString &fieldName) const
{
    return DataSet ? DataSet->ValueAt(RecNo, DataSet->FieldByName(fieldName)) : QVariant();
}

// ---------------------------------------------------------------- model

DataSetModel::DataSetModel(DataGridBase *grid) : QAbstractTableModel(grid), m_grid(grid) {}

// Setting the same source again does nothing. After attaching the handlers it reloads by itself,
// so the rows are right before the new source sends any notification; a null source leaves zero
// rows.
void DataSetModel::SetDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_link.Attach(source, {.StateChanged = [this] { datasetState(); },
                           .DataChanged = [this](Field *f) { datasetChanged(f); },
                           .LayoutChanged = [this] { datasetLayout(); }});
    datasetLayout();
}

Query *DataSetModel::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

// Requires the source's Enabled flag as well as an open dataset. While the source is disabled,
// Reload counts zero rows even though the dataset still has records.
bool DataSetModel::DataSetActive() const
{
    Query *q = DataSet();
    return q && m_source->Enabled && q->Active();
}

TColumn *DataSetModel::column(int c) const
{
    return m_grid->Column(c);
}

// Fills two inverse tables: m_order gives the record number of a view row, m_rowOf the view row of
// a record. Sorting records holding 30, 10, 20 upwards gives m_order {2, 3, 1} and m_rowOf {2, 0,
// 1}. Both stay empty without a sort field, and rows then follow the records. m_rows must already
// be counted, as it sizes the tables.
void DataSetModel::buildOrder()
{
    m_order.clear();
    m_rowOf.clear();
    Query *q = DataSet();
    Field *f = m_sortColumn && DataSetActive() ? m_sortColumn->GetField() : nullptr;
    if (!f)
        return;
    m_order.resize(size_t(m_rows));
    for (int i = 0; i < m_rows; ++i)
        m_order[size_t(i)] = i + 1;
    // The keys are read once beforehand: the sort compares each of them many times, and reading a
    // value may run calculated fields.
    std::vector<QVariant> keys(static_cast<size_t>(m_rows));
    for (int i = 0; i < m_rows; ++i)
        keys[size_t(i)] = q->ValueAt(i + 1, *f);
    const bool numeric = isNumericField(f);
    auto less = [&](int a, int b) {
        const QVariant &x = keys[size_t(a - 1)], &y = keys[size_t(b - 1)];
        // Two nulls compare as equal, so neither precedes the other; std::stable_sort needs that
        // to get a consistent order.
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();   // nulls first
        if (numeric)
            return x.toDouble() < y.toDouble();
        if (x.typeId() == QMetaType::QDate || x.typeId() == QMetaType::QDateTime)
            return x.toDateTime() < y.toDateTime();
        return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
    };
    // Descending swaps the arguments instead of reversing the sorted list. Records with equal keys
    // thus keep their dataset order in both directions, while nulls move to the end.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(m_order.begin(), m_order.end(), less);
    else
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return less(b, a); });
    m_rowOf.resize(size_t(m_rows));
    for (int row = 0; row < m_rows; ++row)
        m_rowOf[size_t(m_order[size_t(row)] - 1)] = row;
}

// A null column returns the view to dataset order. The records themselves are not moved; Reload
// builds the new mapping and resets the model.
void DataSetModel::SetSort(TColumn *column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    Reload();
}

// The order of the steps matters. The columns have to be ready before endResetModel, when the view
// asks for their number, and m_rows has to be counted before buildOrder uses it. State and record
// number are remembered here, so that the next notification is compared with what the view now
// shows.
void DataSetModel::Reload()
{
    beginResetModel();
    m_failedCells.clear();
    m_grid->CellsChanged();
    m_grid->PrepareColumns();
    m_rows = DataSetActive() ? DataSet()->RecordCount() : 0;
    m_lastState = DataSetActive() ? DataSet()->State() : DataSetState::Inactive;
    buildOrder();
    m_lastRecNo = DataSetActive() ? DataSet()->RecNo() : 0;
    endResetModel();
    // These go out after the reset, when the view can be asked for sections and cells again. The
    // grid applies its column widths on the first and, on the last, restores the current cell that
    // the reset cleared.
    Q_EMIT rowsReloaded();
    Q_EMIT valuesChanged();
    Q_EMIT currentRecordChanged();
}

void DataSetModel::datasetLayout()
{
    Reload();
}

void DataSetModel::datasetState()
{
    const DataSetState state = DataSetActive() ? DataSet()->State() : DataSetState::Inactive;
    // The test sees two states and not what led from one to the other, so a cancelled edit that
    // returns to Browse counts as well and also reloads a sorted view.
    const bool posted = (m_lastState == DataSetState::Edit || m_lastState == DataSetState::Insert)
        && state == DataSetState::Browse;
    m_lastState = state;
    // A sorted view puts a posted record in its place.
    if (posted && !m_order.empty()) {
        Reload();
        return;
    }
    Q_EMIT valuesChanged();
    // In dataset order the rows keep their places, so refreshing them is enough; datasetChanged
    // reloads by itself if their number has changed.
    datasetChanged(nullptr);
}

// With a field, one value of the current record changed; with null, the position or the data as a
// whole did. If the row count still matches, the rows stay and dataChanged covers the current row
// or all of them. The failed marks go first, so each cell gets another try.
void DataSetModel::datasetChanged(Field *field)
{
    m_failedCells.clear();
    m_grid->CellsChanged();
    const int rows = DataSetActive() ? DataSet()->RecordCount() : 0;
    if (rows != m_rows) {
        Reload();   // rows came or went: insert, delete, cancel, reopen
        return;
    }
    const int recNo = DataSetActive() ? DataSet()->RecNo() : 0;
    // Separates new content from mere navigation. Without a field, a move from record 3 to 4 does
    // not emit valuesChanged, while a notification that finds record 3 still current does.
    if (field || recNo == m_lastRecNo)
        Q_EMIT valuesChanged();
    m_lastRecNo = recNo;
    if (m_rows > 0) {
        if (field) {
            const int row = RowOfRecNo(DataSet()->RecNo());
            if (row >= 0)
                Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        } else {
            Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
        }
    }
    Q_EMIT currentRecordChanged();
}

// Returns 0 for a row outside the view, which cannot be mistaken for a record because record
// numbers start at 1. Unsorted, row 0 is record 1.
int DataSetModel::RecNoOfRow(int row) const
{
    if (row < 0 || row >= m_rows)
        return 0;
    return m_order.empty() ? row + 1 : m_order[size_t(row)];
}

// The inverse of RecNoOfRow, with -1 for no row. The upper bound is the count of the last Reload,
// so a record added since then gives -1 instead of an index past the table.
int DataSetModel::RowOfRecNo(int recNo) const
{
    if (recNo < 1 || recNo > m_rows)
        return -1;
    return m_rowOf.empty() ? recNo - 1 : m_rowOf[size_t(recNo - 1)];
}

// The rows of a table have no children, so a valid parent gets 0, here and in columnCount.
int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid->ColumnCount();
}

bool DataSetModel::CellFailed(const QModelIndex &index) const
{
    // Packs row and column into one 64-bit key, the row in the upper half: row 2, column 3 gives
    // 0x200000003. MarkCellFailed must build the key the same way. The casts to quint32 keep a
    // negative column from spilling into the row's half.
    return m_failedCells.contains((quint64(quint32(index.row())) << 32) | quint32(index.column()));
}

// A mark lasts until the next Reload or datasetChanged. It is keyed by view row and not by record
// number, so it must not outlive the sort order it was made in.
void DataSetModel::MarkCellFailed(const QModelIndex &index) const
{
    m_failedCells.insert((quint64(quint32(index.row())) << 32) | quint32(index.column()));
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    // Reading a cell runs the dataset's calculated fields and text handlers; an
    // error there must not leave through the view's painting.
    // A failed cell shows the marker in red; its other roles read as usual.
    auto failed = [](int role) -> std::optional<QVariant> {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QVariant(CellErrorText());
        case Qt::ForegroundRole:
            return QVariant(QColor(Qt::red));
        case Qt::CheckStateRole:
            return QVariant();
        default:
            return std::nullopt;
        }
    };
    try {
        // A marked cell answers text, colour and check state from the marker, so a failing handler
        // does not run again at each repaint. For the remaining roles, such as alignment, nullopt
        // lets the call go on to cellData.
        if (CellFailed(index))
            if (auto v = failed(role))
                return *v;
        return cellData(index, role);
    } catch (...) {
        MarkCellFailed(index);
        m_grid->CellError(index);
        return failed(role).value_or(QVariant());
    }
}

QVariant DataSetModel::cellData(const QModelIndex &index, int role) const
{
    TColumn *c = column(index.column());
    if (!c || !DataSetActive())
        return {};
    Field *f = c->GetField();
    const int recNo = RecNoOfRow(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        if (!f)
            return {};
        switch (c->Kind()) {
        case ColumnKind::CheckBox:
            return {};
        case ColumnKind::Lookup:
            return c->LookupText(DataSet()->ValueAt(recNo, *f));
        default:
            return DataSet()->DisplayTextAt(recNo, *f);
        }
    }
    case Qt::EditRole: {
        if (!f)
            return {};
        // Lookup, check box and hyperlink columns hand out the raw value; the lookup editor needs
        // it as the key to find its item by.
        if (c->Kind() != ColumnKind::Text)
            return DataSet()->ValueAt(recNo, *f);
        // The current record gives the field's own Text, which is what an editor starts from.
        // Other records have just their display text to offer.
        if (recNo == DataSet()->RecNo())
            return f->Text();
        return DataSet()->DisplayTextAt(recNo, *f);
    }
    case Qt::CheckStateRole:
        if (c->Kind() != ColumnKind::CheckBox || !f)
            return {};
        return isChecked(*c, DataSet()->ValueAt(recNo, *f), f) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = c->Alignment();
        // An alignment of 0 means that none was set: numbers then go right and the rest left. A
        // numeric lookup key stays left because the cell shows a text, and a check box is centred
        // whatever was set.
        if (!a)
            a = isNumericField(f) && c->Kind() == ColumnKind::Text ? Qt::AlignRight : Qt::AlignLeft;
        if (c->Kind() == ColumnKind::CheckBox)
            a = Qt::AlignHCenter;
        return QVariant::fromValue(a | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

// Puts the current record into edit unless it is there already, and tells whether it can be
// written. From Browse this needs the source's AutoEdit; a record already in Edit or Insert passes
// without it. The state is read again at the end, so the answer tells what Edit() achieved.
bool DataSetModel::EditCurrent()
{
    Query *q = DataSet();
    if (!DataSetActive() || !q->CanModify())
        return false;
    if (q->State() == DataSetState::Browse) {
        if (!m_source->AutoEdit)
            return false;
        q->Edit();
    }
    return q->State() == DataSetState::Edit || q->State() == DataSetState::Insert;
}

// Writes go to the dataset's current record, hence the order: make the cell's record current, put
// it into edit, then set the field. Exceptions from the dataset or a handler pass through to the
// caller, which is why the delegate wraps its calls in Guard.
bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TColumn *c = column(index.column());
    if (!c || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    Field *f = c->GetField();
    Query *q = DataSet();
    if (!f)
        return false;
    const int recNo = RecNoOfRow(index.row());
    if (q->RecNo() != recNo)
        q->SetRecNo(recNo);
    if (!EditCurrent())
        return false;
    QVariant written = value;
    if (role == Qt::CheckStateRole) {
        const bool on = value.toInt() == Qt::Checked;
        if (f->DataType == FieldType::Boolean) {
            f->SetAsBoolean(on);
        } else {
            written = (on ? c->ValueChecked() : c->ValueUnchecked()).section(u';', 0, 0);
            f->SetAsString(written.toString());
        }
    } else if (role == Qt::EditRole) {
        // A lookup stores the key of the chosen item and not the text shown; what was typed goes
        // through SetText instead.
        if (c->Kind() == ColumnKind::Lookup)
            f->SetValue(value);
        else
            f->SetText(value.toString());
    } else {
        return false;
    }
    // Runs after the field is written and before an immediate post, so the handler can still fill
    // other fields of the same record. For a Boolean check box it receives the check state, for
    // other check boxes the text stored.
    if (c->OnEditValueChanged)
        c->OnEditValueChanged(*c, written);
    // The state is tested again because the handler may have ended the edit itself, and then there
    // is nothing left to post.
    if (c->ImmediatePost() && (q->State() == DataSetState::Edit || q->State() == DataSetState::Insert))
        q->Post();
    return true;
}

// Grid, column, field and dataset can each forbid editing. A check box is user-checkable but not
// editable, so the view opens no editor over it, and a hyperlink is neither because its click
// opens the address.
Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TColumn *c = column(index.column());
    if (!c || !DataSetActive())
        return fl;
    Field *f = c->GetField();
    const bool editable = f && !m_grid->isReadOnly() && !c->ReadOnly() && !f->ReadOnly && !f->Calculated
        && DataSet()->CanModify() && c->Kind() != ColumnKind::Hyperlink;
    if (editable)
        fl |= c->Kind() == ColumnKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    TColumn *c = column(section);
    return c ? c->Caption() : QVariant();
}

// ---------------------------------------------------------------- delegate

namespace {

// Draws three dots at x = 3, 7 and 11. The one-pixel outline makes each 1 by 1 rectangle cover 2
// by 2 pixels.
QIcon ellipsisIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i)
        p.drawRect(3 + i * 4, 11, 1, 1);
    return QIcon(pm);
}

// Chooses painting, editor and mouse handling by the column's kind. Text and lookup cells get an
// editor widget, while check boxes, links and the painted button are served straight from events.
// Writes and handlers run inside Guard, so an exception from them is dealt with there.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGridBase *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Fills a CellDraw with the usual text, font and colour, lets the grid's DrawCell change it,
    // and then carries the result over into the style option. When DrawCell sets Handled, it has
    // painted the cell itself and nothing is added.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        TColumn *c = m_grid->Column(index.column());
        const bool selected = opt.state & QStyle::State_Selected;
        CellDraw cell;
        cell.DataSet = m_grid->DataSet();
        cell.RecNo = m_grid->Model()->RecNoOfRow(index.row());
        cell.Column = c;
        cell.Painter = painter;
        cell.Rect = opt.rect;
        cell.Selected = selected;
        cell.Focused = index == m_grid->currentIndex() && m_grid->hasFocus();
        cell.Text = opt.text;
        cell.Font = opt.font;
        const QColor defaultText = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        cell.TextColor = defaultText;
        if (c && c->Kind() == ColumnKind::Hyperlink) {
            cell.Font.setUnderline(true);
            if (!selected)
                cell.TextColor = opt.palette.color(QPalette::Link);
        }
        // The handler gets the painter that the following cells also use. Saving and restoring
        // around the try block undoes its pen, font or clipping, even when it throws.
        painter->save();
        bool ok = true;
        try {
            m_grid->DrawCell(cell);
        } catch (...) {
            ok = false;
            m_grid->Model()->MarkCellFailed(index);
            m_grid->CellError(index);
        }
        painter->restore();
        if (ok && cell.Handled)
            return;
        // The cell's text was read above; when that failed it is the marker, in red.
        if (!ok || m_grid->Model()->CellFailed(index)) {
            cell.Text = CellErrorText();
            cell.TextColor = QColor(Qt::red);
        }
        opt.text = cell.Text;
        opt.font = cell.Font;
        // The style picks one of these two palette roles depending on selection, so both get the
        // colour. Background likewise replaces the highlight, and a coloured row keeps its colour
        // while selected.
        if (cell.TextColor != defaultText) {
            opt.palette.setColor(QPalette::Text, cell.TextColor);
            opt.palette.setColor(QPalette::HighlightedText, cell.TextColor);
        }
        if (cell.Background.isValid()) {
            opt.backgroundBrush = cell.Background;
            opt.palette.setColor(QPalette::Highlight, cell.Background);
        }
        // Our own focus mark is the row highlight; no dotted rectangle.
        opt.state &= ~QStyle::State_HasFocus;
        QStyle *style = m_grid->style();
        // Painted in two steps: the empty item for background and selection, then a box of the
        // style's own size in the middle of the cell, since the item's built-in indicator would
        // not be centred.
        if (c && c->Kind() == ColumnKind::CheckBox) {
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            opt.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
            QStyleOptionButton box;
            box.state = QStyle::State_Enabled | (opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            const QSize sz = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, m_grid).size();
            box.rect = QRect(opt.rect.center() - QPoint(sz.width() / 2, sz.height() / 2), sz);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_grid);
            return;
        }
        const bool button = c && c->Ellipsis() && index == m_grid->currentIndex() && (index.flags() & Qt::ItemIsEditable);
        // The item is narrowed before it is drawn, so a long text is cut off in front of the
        // button instead of running under it.
        if (button)
            opt.rect.setRight(ellipsisRect(option.rect).left() - 1);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
        if (button) {
            QStyleOptionButton b;
            b.rect = ellipsisRect(option.rect);
            b.state = QStyle::State_Enabled | QStyle::State_Raised;
            b.text = QStringLiteral("...");
            style->drawControl(QStyle::CE_PushButton, &b, painter, m_grid);
        }
    }

    // Null tells the view to open no editor; check box and hyperlink columns rely on that, because
    // editorEvent serves them. The editor does not touch the dataset until the user types, so
    // merely opening it leaves the record in Browse.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        TColumn *c = m_grid->Column(index.column());
        if (!c)
            return nullptr;
        // The editor's signal handlers keep this pointer, so it has to notice when the grid goes
        // away.
        QPointer<DataGridBase> grid = m_grid;
        auto startEdit = [grid](QWidget *editor) {
            // The first change in the cell puts the record in edit.
            if (!grid)
                return true;
            bool editing = false;
            Guard(grid, [&] { editing = grid->Model()->EditCurrent(); });
            if (!editing)
                QApplication::beep();
            Q_UNUSED(editor);
            return editing;
        };
        if (c->Kind() == ColumnKind::Lookup) {
            auto *combo = new QComboBox(parent);
            Query *q = c->ListSource() ? c->ListSource()->DataSet() : nullptr;
            Field *k = q && q->Active() ? q->FindField(c->KeyField()) : nullptr;
            Field *t = q && q->Active() ? q->FindField(c->ListField().section(u';', 0, 0)) : nullptr;
            // Each item shows the list's text and carries the key as its data. With an inactive
            // list or an unknown field the combo stays empty, and setModelData then finds no
            // current item and writes nothing.
            if (k && t)
                for (int r = 1; r <= q->RecordCount(); ++r)
                    combo->addItem(q->DisplayTextAt(r, *t), q->ValueAt(r, *k));
            return combo;
        }
        if (c->Kind() != ColumnKind::Text)
            return nullptr;
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        Field *f = c->GetField();
        if (f && !f->EditMask.isEmpty())
            edit->setInputMask(EditMaskFormat::Parse(f->EditMask).qtMask);
        // The length limit is left to the mask when there is one, since the mask already fixes the
        // number of positions.
        if (f && f->DataType == FieldType::String && f->Size > 0 && f->EditMask.isEmpty())
            edit->setMaxLength(f->Size);
        edit->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
        // textEdited fires for typing but not for setText, so putting the old text back does not
        // call this again. Only a record still in Browse is asked to start editing; if that is
        // refused, the typed change is undone at once.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, startEdit, grid, index] {
            if (grid && grid->DataSet() && grid->DataSet()->State() == DataSetState::Browse && !startEdit(edit))
                edit->setText(index.data(Qt::EditRole).toString());
        });
        if (c->Ellipsis()) {
            QAction *button = edit->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
            QPointer<TColumn> column = c;
            QObject::connect(button, &QAction::triggered, edit, [this, edit, column, index] {
                runButton(column, edit, index);
            });
        }
        return edit;
    }

    // Keys are compared through keyText, so an integer key finds an item whose key is a double. A
    // key that is not in the list leaves nothing selected, which setModelData treats as no change.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const QVariant key = index.data(Qt::EditRole);
            for (int i = 0; i < combo->count(); ++i)
                if (keyText(combo->itemData(i)) == keyText(key)) {
                    combo->setCurrentIndex(i);
                    return;
                }
            combo->setCurrentIndex(-1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            // The record's own changes refresh the cell, but not over what the user typed.
            if (!edit->isModified())
                edit->setText(index.data(Qt::EditRole).toString());
        }
    }

    // An unchanged value is not written, so stepping through cells with an open editor does not
    // put records into edit. setText clears the modified flag of a QLineEdit, so text refreshed
    // from the record does not count as typed. A masked edit turns its displayed text back into
    // the field's value through the mask.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        QVariant value;
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (combo->currentIndex() < 0)
                return;
            value = combo->currentData();
            if (keyText(value) == keyText(index.data(Qt::EditRole)))
                return;
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            value = edit->inputMask().isEmpty() ? edit->text()
                : EditMaskFormat::Parse(m_grid->Column(index.column())->GetField()
                        ? m_grid->Column(index.column())->GetField()->EditMask : QString()).Value(edit->displayText());
            if (!edit->isModified() && value.toString() == index.data(Qt::EditRole).toString())
                return;
        } else {
            return;
        }
        Guard(m_grid, [&] { model->setData(index, value, Qt::EditRole); });
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }

    // Returning true marks the event as used, and the view then opens no editor for it. A
    // read-only check box also consumes its click or space, without changing anything.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        TColumn *c = m_grid->Column(index.column());
        if (!c)
            return false;
        const bool release = event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool press = event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const QPoint pos = (press || release) ? static_cast<QMouseEvent *>(event)->position().toPoint() : QPoint();
        switch (c->Kind()) {
        case ColumnKind::CheckBox: {
            const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
            if ((release && option.rect.contains(pos)) || space) {
                if (!(index.flags() & Qt::ItemIsUserCheckable))
                    return true;
                const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                Guard(m_grid, [&] { model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole); });
                return true;
            }
            return false;
        }
        case ColumnKind::Hyperlink:
            if (release && option.rect.contains(pos)) {
                const QString url = index.data(Qt::DisplayRole).toString();
                if (url.isEmpty())
                    return true;
                if (c->OnHyperlinkClick) {
                    Guard(m_grid, [&] { c->OnHyperlinkClick(*c, url); });
                } else {
                    // Addresses come from outside: only web links are opened.
                    const QUrl u(url);
                    if (u.scheme() == u"http" || u.scheme() == u"https")
                        QDesktopServices::openUrl(u);
                }
                return true;
            }
            return false;
        default:
            // These conditions repeat the ones paint uses, so a press counts where the button is
            // actually drawn. Change both places together.
            if (press && c->Ellipsis() && index == m_grid->currentIndex() && (index.flags() & Qt::ItemIsEditable)
                && ellipsisRect(option.rect).contains(pos)) {
                m_buttonPressed = true;
                runButton(c, nullptr, index);
                return true;
            }
            if (release && m_buttonPressed) {
                m_buttonPressed = false;   // the button's click opens no editor
                return true;
            }
            return false;
        }
    }

private:
    // Serves both forms of the button: `edit` is the open editor, or null when the button painted
    // in the cell was pressed. The column arrives as null if it was deleted while the editor was
    // open, and nothing happens then.
    void runButton(TColumn *column, QLineEdit *edit, const QModelIndex &index) const
    {
        if (!column || !column->OnButtonClick)
            return;
        Guard(m_grid, [&] {
            // The button edits its cell: the record goes into edit as typing would.
            const QAbstractItemModel *m = index.model();
            // The index may belong to a proxy model set over this one, and the cast to
            // DataSetModel would fail on that, so the loop goes down to the innermost source.
            while (auto *proxy = qobject_cast<const QAbstractProxyModel *>(m))
                m = proxy->sourceModel();
            if (auto *model = qobject_cast<DataSetModel *>(const_cast<QAbstractItemModel *>(m)))
                model->EditCurrent();
            column->OnButtonClick(*column);
        });
        // The handler may have written the field: the cell shows it.
        if (edit)
            edit->setText(index.data(Qt::EditRole).toString());
    }

    DataGridBase *m_grid;
    // Spans the press and the release of one click on the painted button.
    bool m_buttonPressed = false;
};

} // namespace

// ---------------------------------------------------------------- table

DataGridBase::DataGridBase(QWidget *parent) : QTableView(parent), m_model(new DataSetModel(this))
{
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    connect(m_model, &DataSetModel::rowsReloaded, this, [this] { applyColumns(); });
    connect(m_model, &DataSetModel::currentRecordChanged, this, [this] { followDataSet(); });
    connectHeader();
}

// Qt drops the old header together with its connections, so the settings made in the constructor
// and both signal handlers have to be given to the new one.
void DataGridBase::ReplaceHeader(QHeaderView *header)
{
    setHorizontalHeader(header);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connectHeader();
    applyColumns();
}

void DataGridBase::connectHeader()
{
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        if (TColumn *c = Column(logical))
            Guard(this, [&] { TitleClicked(*c); });
    });
    // Keeps the width the user drags to, so that the next applyColumns does not undo it. Sizes set
    // by applyColumns itself are left out through m_applying, and size 0 comes from hiding, which
    // must not erase the width. m_width is written directly because SetWidth would lay out the
    // columns again during the drag.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        TColumn *c = Column(logical);
        if (c && !m_applying && size > 0)
            c->m_width = size;
    });
}

DataGridBase::~DataGridBase() = default;

void DataGridBase::SetDataSource(DataSource *source)
{
    m_model->SetDataSource(source);
}

TColumn *DataGridBase::ColumnByFieldName(const QString &fieldName) const
{
    for (TColumn *c : m_columns)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// The first column added by hand deletes the generated ones. From then on the list is neither
// empty nor marked as default, so PrepareColumns leaves it alone.
void DataGridBase::addColumn(TColumn *column)
{
    if (m_defaultColumns) {
        qDeleteAll(m_columns);
        m_columns.clear();
        m_defaultColumns = false;
    }
    column->m_grid = this;
    m_columns.append(column);
    m_model->Reload();
}

// The Reload calls PrepareColumns, which fills the empty list again from the dataset's visible
// fields when automatic columns are on.
void DataGridBase::ClearColumns()
{
    qDeleteAll(m_columns);
    m_columns.clear();
    m_defaultColumns = false;
    m_model->Reload();
}

// Called from the catch blocks of data and paint while the exception is still current. It must not
// throw itself, as that would end the program through noexcept.
void DataGridBase::CellError(const QModelIndex &) noexcept
{
    m_cellErrors.Capture();
}

void DataGridBase::CellsChanged() { m_cellErrors.Rearm(); }

// Runs in each Reload and makes the generated columns anew, so they follow a query whose fields
// have changed. Pointers to generated columns do not survive it.
void DataGridBase::PrepareColumns()
{
    if (!m_autoColumns || (!m_columns.isEmpty() && !m_defaultColumns))
        return;
    // Without columns of its own the grid shows every visible field.
    qDeleteAll(m_columns);
    m_columns.clear();
    m_defaultColumns = true;
    Query *q = DataSet();
    if (!q || !q->Active())
        return;
    for (int i = 0; i < q->FieldCount(); ++i) {
        const Field &f = q->Fields(i);
        if (!f.Visible)
            continue;
        // The members are set directly because the setters would call the grid's ColumnChanged in
        // the middle of a model reset.
        auto *c = new TColumn(this);
        c->m_grid = this;
        c->m_fieldName = f.FieldName;
        // DisplayWidth counts characters: 10 of them at an average of 7 pixels give 78 with the
        // margin.
        if (f.DisplayWidth > 0)
            c->m_width = f.DisplayWidth * fontMetrics().averageCharWidth() + 8;
        m_columns.append(c);
    }
}

void DataGridBase::ColumnChanged(TColumn *)
{
    applyColumns();
    // Without columns the range would run from 0 to -1, so nothing is announced.
    if (m_model->columnCount() > 0)
        Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    viewport()->update();
}

// Columns without a width are sized by their caption, at least 64 pixels: a caption of 40 gets 64,
// one of 100 gets 116. While m_applying is set, the header's resize signal does not store these
// computed sizes as chosen widths. The loop also stops at the header's count, which can lag behind
// the column list.
void DataGridBase::applyColumns()
{
    m_applying = true;
    QHeaderView *header = horizontalHeader();
    for (int i = 0; i < ColumnCount() && i < header->count(); ++i) {
        TColumn *c = m_columns[i];
        setColumnHidden(i, !c->Visible());
        const int width = c->Width() > 0 ? c->Width()
                                         : qMax(64, fontMetrics().horizontalAdvance(c->Caption()) + 16);
        if (header->sectionSize(i) != width && c->Visible())
            header->resizeSection(i, width);
    }
    m_applying = false;
}

// An open editor is closed first and its text dropped, so that an edit begun before the switch is
// not written after it.
void DataGridBase::setReadOnly(bool readOnly)
{
    if (readOnly && state() == QAbstractItemView::EditingState)
        if (QWidget *editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_readOnly = readOnly;
    viewport()->update();
}

bool DataGridBase::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void DataGridBase::SetMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Gives record numbers and not view rows, in ascending order, so the result does not depend on how
// the view is sorted.
QList<int> DataGridBase::SelectedRows() const
{
    QList<int> out;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        out << m_model->RecNoOfRow(i.row());
    std::sort(out.begin(), out.end());
    return out;
}

// Gives records in the order they were picked: clicking 5, then 2, then 9 returns 5, 2, 9, where
// SelectedRows returns 2, 5, 9.
QList<int> DataGridBase::SelectedRowsInOrder() const
{
    // A reload clears the selection without telling selectionChanged: only
    // rows still selected count, and any the record missed follow in row order.
    const QList<int> selected = SelectedRows();
    QList<int> out;
    for (int recNo : m_selectionOrder)
        if (selected.contains(recNo) && !out.contains(recNo))
            out << recNo;
    for (int recNo : selected)
        if (!out.contains(recNo))
            out << recNo;
    return out;
}

// Deselected rows are taken out before selected ones are added, so a record picked again later
// goes to the end of the order. Record numbers are stored because view rows change with the sort.
void DataGridBase::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    for (const QItemSelectionRange &r : deselected)
        for (int row = r.top(); row <= r.bottom(); ++row)
            m_selectionOrder.removeAll(m_model->RecNoOfRow(row));
    for (const QItemSelectionRange &r : selected)
        for (int row = r.top(); row <= r.bottom(); ++row)
            if (const int recNo = m_model->RecNoOfRow(row); !m_selectionOrder.contains(recNo))
                m_selectionOrder << recNo;
}

int DataGridBase::FocusedColumnIndex() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

// Without a current cell the row comes from the dataset's current record. An index out of range,
// or no row at all, leaves the focus where it is.
void DataGridBase::SetFocusedColumnIndex(int index)
{
    if (index < 0 || index >= ColumnCount())
        return;
    int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (row < 0 && DataSet() && m_model->DataSetActive())
        row = m_model->RowOfRecNo(DataSet()->RecNo());
    if (row >= 0)
        setCurrentIndex(m_model->index(row, index));
}

// Returns 0 even when no column accepts focus, so currentChanged checks whether the answer differs
// from the present column before it moves.
int DataGridBase::firstFocusableColumn() const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (!isColumnHidden(i) && ColumnFocusable(*m_columns[i]))
            return i;
    return 0;
}

// Brings the current cell to the dataset's record and keeps the column if it still exists.
// m_syncing makes currentChanged return early, so the move is not sent back to the dataset as a
// new SetRecNo.
void DataGridBase::followDataSet()
{
    Query *q = DataSet();
    if (!q || !m_model->DataSetActive())
        return;
    const int row = m_model->RowOfRecNo(q->RecNo());
    if (row < 0)
        return;
    int col = currentIndex().isValid() ? currentIndex().column() : firstFocusableColumn();
    if (col >= ColumnCount())
        col = firstFocusableColumn();
    const QModelIndex idx = m_model->index(row, col);
    if (idx == currentIndex())
        return;
    m_syncing = true;
    // With multiple selection the current cell moves without touching the selected rows, so
    // records the user has picked stay picked while the dataset moves.
    const auto flags = MultiSelect() ? QItemSelectionModel::NoUpdate
                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(idx, flags);
    scrollTo(idx);
    m_syncing = false;
}

// Takes a move made in the view to the dataset first, then checks whether the column may have the
// focus, and reports a new column last. A failure in an earlier step leaves the later ones out.
void DataGridBase::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    Query *q = DataSet();
    if (q && m_model->DataSetActive()) {
        const int recNo = m_model->RecNoOfRow(current.row());
        // The way back is queued because the view is still in the middle of changing its current
        // cell here.
        if (q->RecNo() != recNo && !Guard(this, [&] { q->SetRecNo(recNo); })) {
            // The dataset stayed (a post failed): so does the grid.
            QMetaObject::invokeMethod(this, [this] { followDataSet(); }, Qt::QueuedConnection);
            return;
        }
    }
    TColumn *c = Column(current.column());
    if (c && !ColumnFocusable(*c)) {
        // A column that takes no focus hands it back.
        const int back = previous.isValid() && previous.column() != current.column() ? previous.column()
                                                                                      : firstFocusableColumn();
        // setCurrentIndex enters this method again for the new cell, and that call reports the
        // column, hence the return. If there is no other column to go to, the focus stays, which
        // also ends the recursion.
        if (back != current.column()) {
            setCurrentIndex(m_model->index(current.row(), back));
            return;
        }
    }
    // Moving up or down within a column reports nothing. The member is updated before the handler
    // runs, so a focus change made inside the handler is compared with the new column.
    if (c != m_focusedColumn) {
        TColumn *before = m_focusedColumn;
        m_focusedColumn = c;
        Guard(this, [&] { FocusedColumnChanged(before, c); });
    }
}

// Lets the keyboard skip columns that take no focus: when column 2 takes none, Right from column 1
// lands on 3. If no column further on accepts it, the cursor stays where it was.
QModelIndex DataGridBase::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex idx = QTableView::moveCursor(action, modifiers);
    if (!idx.isValid() || idx.column() == currentIndex().column())
        return idx;
    TColumn *c = Column(idx.column());
    if (!c || ColumnFocusable(*c))
        return idx;
    // The search goes on in the direction of the key, except that End has already landed at the
    // far right and so looks back to the left.
    const int step = (action == MoveLeft || action == MovePrevious || action == MoveEnd) ? -1 : 1;
    for (int col = idx.column() + step; col >= 0 && col < ColumnCount(); col += step)
        if (!isColumnHidden(col) && ColumnFocusable(*m_columns[col]))
            return m_model->index(idx.row(), col);
    return currentIndex();
}

// The base class goes first, so an editor opened by the double click is in place before the grid's
// own handler runs.
void DataGridBase::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (TColumn *c = Column(idx.column()))
        Guard(this, [&] { CellDoubleClicked(*c); });
}

} // namespace orvik
