#pragma once
// What the data grid and the grid views share: the column, the table model
// over a dataset, the cell drawing hook and the table that keeps its current
// row on the dataset's current record.
#include "framework/db/DataSource.h"
#include "framework/ui/DeferredError.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

namespace orvik {

class DataGridBase;
class Field;
class Query;
enum class DataSetState;

enum class ColumnKind { Text, CheckBox, Lookup, Hyperlink };

// One column of a grid: the field it shows, its title and its cell kind.
class TColumn : public QObject {
    Q_OBJECT
public:
    explicit TColumn(QObject *parent = nullptr);

    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &name);
    // The title; the field's DisplayLabel when none was given.
    QString Caption() const;
    void SetCaption(const QString &caption);
    int Width() const { return m_width; }
    void SetWidth(int width);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    // 0: numbers right-aligned, everything else left.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    int Index() const;                 // position among the grid's columns
    Field *GetField() const;           // nullptr while closed or unknown
    DataGridBase *Grid() const { return m_grid; }

    // Cell kinds. A check box shows ValueChecked as ticked and toggles on a
    // click; a lookup shows ListField of the ListSource row whose KeyField is
    // the value and edits through a drop-down; a hyperlink opens its text on a
    // single click (OnHyperlinkClick, else http and https addresses in the
    // browser).
    ColumnKind Kind() const { return m_kind; }
    void SetCheckBox(const QString &valueChecked = QStringLiteral("1"),
                     const QString &valueUnchecked = QStringLiteral("0"));
    QString ValueChecked() const { return m_valueChecked; }
    QString ValueUnchecked() const { return m_valueUnchecked; }
    void SetLookup(DataSource *listSource, const QString &keyField, const QString &listField);
    DataSource *ListSource() const { return m_listSource; }
    QString KeyField() const { return m_keyField; }
    QString ListField() const { return m_listField; }
    QString LookupText(const QVariant &key) const;
    void SetHyperlink();
    void SetText();                    // back to a plain text cell

    // A "..." button in the focused cell that runs OnButtonClick.
    bool Ellipsis() const { return m_ellipsis; }
    void SetEllipsis(bool on);
    // A value chosen in the cell is posted at once.
    bool ImmediatePost() const { return m_immediatePost; }
    void SetImmediatePost(bool on) { m_immediatePost = on; }

    std::function<void(TColumn &column)> OnButtonClick;
    // After a value typed or chosen in the cell reached the field.
    std::function<void(TColumn &column, const QVariant &value)> OnEditValueChanged;
    std::function<void(TColumn &column, const QString &url)> OnHyperlinkClick;

Q_SIGNALS:
    void changed();

private:
    friend class DataGridBase;
    void touch();
    DataGridBase *m_grid = nullptr;
    QString m_fieldName;
    QString m_caption;
    int m_width = 0;
    bool m_visible = true;
    bool m_readOnly = false;
    Qt::Alignment m_alignment;
    ColumnKind m_kind = ColumnKind::Text;
    QString m_valueChecked = QStringLiteral("1");
    QString m_valueUnchecked = QStringLiteral("0");
    QPointer<DataSource> m_listSource;
    QString m_keyField;
    QString m_listField;
    mutable QHash<QString, QString> m_lookupCache;
    mutable bool m_lookupValid = false;
    DataSourceLink m_listLink;
    bool m_ellipsis = false;
    bool m_immediatePost = false;
};

// A cell about to be drawn. The handler may change the font, the colours or
// the text, or draw the cell itself and set Handled. Value(name) reads a field
// of the row being drawn (the dataset's current record is another one).
struct CellDraw {
    Query *DataSet = nullptr;
    int RecNo = 0;
    TColumn *Column = nullptr;
    QPainter *Painter = nullptr;
    QRect Rect;
    bool Selected = false;     // the row is selected
    bool Focused = false;      // the grid's focused cell, while the grid has the focus
    QString Text;
    QFont Font;
    QColor TextColor;
    QColor Background;         // invalid: the grid's own
    bool Handled = false;

    QVariant Value(const QString &fieldName) const;
};

// The rows of a dataset as a table model; column i is the grid's column i.
// Rows can be kept in another order than the dataset's (sorting in the view).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataGridBase *grid);

    void SetDataSource(DataSource *source);
    DataSource *GetDataSource() const { return m_source; }
    Query *DataSet() const;
    bool DataSetActive() const;

    int RecNoOfRow(int row) const;
    int RowOfRecNo(int recNo) const;
    void SetSort(TColumn *column, Qt::SortOrder order);   // nullptr: the dataset's order
    void Reload();                                         // columns or sort changed

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Puts the dataset in edit for a change of the current record; false when
    // it cannot be changed.
    bool EditCurrent();

    // A cell whose value or drawing raised (an OnCalcFields or OnGetText
    // failing): it shows CellErrorText() in red until the data changes.
    bool CellFailed(const QModelIndex &index) const;
    void MarkCellFailed(const QModelIndex &index) const;

Q_SIGNALS:
    void currentRecordChanged();   // the dataset moved, or its rows changed
    void rowsReloaded();
    void valuesChanged();          // values may differ (not sent for a mere move)

private:
    QVariant cellData(const QModelIndex &index, int role) const;
    void datasetLayout();
    void datasetState();
    void datasetChanged(Field *field);
    void buildOrder();
    TColumn *column(int c) const;
    DataGridBase *m_grid;
    QPointer<DataSource> m_source;
    DataSourceLink m_link;
    int m_rows = 0;
    std::vector<int> m_order;      // row -> recNo; empty: the dataset's order
    std::vector<int> m_rowOf;      // recNo - 1 -> row
    QPointer<TColumn> m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    DataSetState m_lastState{};
    int m_lastRecNo = 0;
    mutable QSet<quint64> m_failedCells;
};

// A table over a DataSetModel whose current row is the dataset's current
// record both ways. Base of TDBGrid and of the grid views' tables.
class DataGridBase : public QTableView {
    Q_OBJECT
public:
    explicit DataGridBase(QWidget *parent = nullptr);
    ~DataGridBase() override;

    DataSource *GetDataSource() const { return m_model->GetDataSource(); }
    void SetDataSource(DataSource *source);
    Query *DataSet() const { return m_model->DataSet(); }
    DataSetModel *Model() const { return m_model; }

    int ColumnCount() const { return int(m_columns.size()); }
    TColumn *Column(int index) const { return m_columns.value(index); }
    TColumn *ColumnByFieldName(const QString &fieldName) const;
    void ClearColumns();

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool MultiSelect() const;
    void SetMultiSelect(bool on);
    QList<int> SelectedRows() const;   // RecNo of the selected rows, ascending
    QList<int> SelectedRowsInOrder() const;   // the same, in the order the user selected them

    int FocusedColumnIndex() const;    // -1 when none
    void SetFocusedColumnIndex(int index);

    // Internal, for the model and the delegate.
    virtual bool ColumnFocusable(const TColumn &) const { return true; }
    virtual void DrawCell(CellDraw &) {}
    void ColumnChanged(TColumn *column);
    int ColumnIndex(const TColumn *column) const { return int(m_columns.indexOf(const_cast<TColumn *>(column))); }
    void PrepareColumns();            // default columns, before the model reloads
    // Inside a catch block of a cell's read or drawing: the error is reported
    // once after the paint; the grid's data changing accepts a new report.
    void CellError(const QModelIndex &index) noexcept;
    void CellsChanged();

protected:
    void addColumn(TColumn *column);
    void ReplaceHeader(QHeaderView *header);   // a header drawn differently (bands)
    virtual void TitleClicked(TColumn &) {}
    virtual void FocusedColumnChanged(TColumn * /*previous*/, TColumn * /*current*/) {}
    virtual void CellDoubleClicked(TColumn &) {}
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void followDataSet();
    virtual void applyColumns();
    int firstFocusableColumn() const;
    QList<TColumn *> m_columns;
    bool m_autoColumns = false;      // no columns of its own: one per visible field
    QList<int> m_selectionOrder;     // RecNo of rows as they were selected
    bool m_defaultColumns = false;   // the columns were built that way

private:
    void connectHeader();
    DataSetModel *m_model;
    QPointer<TColumn> m_focusedColumn;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_applying = false;
    DeferredErrorReport m_cellErrors{this};
};

} // namespace orvik
