#pragma once
// Grid views: the richer grid of the newer windows. A TcxGrid is the control
// on the form; it shows one table view (or banded table view) whose columns
// name their fields, with bands over the titles, footer sums, per-column
// editing and focusing, ellipsis buttons, check-box, lookup and hyperlink
// cells, and rows that can be sorted in the view.
//
//   cxGrid1 = new TcxGrid(panel);
//   view = new TcxGridDBBandedTableView(cxGrid1);
//   view->setObjectName("cxGrid1DBBandedTableView1");
//   view->SetDataSource(DS_LotePreco);
//   view->AddBand("Pesagem");
//   auto *peso = view->AddColumn("PESO", "Peso Bruto", 80);
//   peso->SetBand(0);
//   peso->SetFooter(FooterKind::Sum, "##,###,##0.00");
//   auto *clas = view->AddColumn("CLASSIFICACAO", "Clas.");
//   clas->SetEllipsis(true);
//   clas->OnButtonClick = [this](TColumn &) { PesquisaClassificacao(); };
//   view->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &cell) {
//       if (cell.Value("SITUACAO_APROVACAO").toString() == "R") cell.TextColor = Qt::red;
//   };
#include "framework/ui/GridModel.h"

#include <QFrame>

namespace orvik {

class TcxGridTableView;
class TcxGridBandedTableView;

enum class FooterKind { None, Sum, Count };
enum class SortOrder { None, Ascending, Descending };

class TcxGridColumn : public TColumn {
    Q_OBJECT
public:
    using TColumn::TColumn;

    // Options.Editing: the cell takes typed values.
    bool Editing() const { return !ReadOnly(); }
    void SetEditing(bool on) { SetReadOnly(!on); }
    // Options.Focusing: the cell can become the focused one.
    bool Focusing() const { return m_focusing; }
    void SetFocusing(bool on);
    // Band of a banded view (index of AddBand); columns show grouped by band.
    int Band() const { return m_band; }
    void SetBand(int band);
    FooterKind Footer() const { return m_footer; }
    QString FooterFormat() const { return m_footerFormat; }
    // Sum or count of the column over every row, in `format` (FormatFloat
    // pattern; the field's DisplayFormat when empty).
    void SetFooter(FooterKind kind, const QString &format = {});
    // Rows of the view in this column's order (a click on the title toggles it).
    orvik::SortOrder SortOrder() const { return m_sortOrder; }
    void SetSortOrder(orvik::SortOrder order);

    TcxGridTableView *View() const;

private:
    friend class TcxGridTableView;
    friend class TcxGridSite;
    bool m_focusing = true;
    int m_band = 0;
    int m_added = 0;   // order of AddColumn
    FooterKind m_footer = FooterKind::None;
    QString m_footerFormat;
    orvik::SortOrder m_sortOrder = orvik::SortOrder::None;
};

using TcxGridDBColumn = TcxGridColumn;
using TcxGridDBBandedColumn = TcxGridColumn;

class TcxGridBand : public QObject {
    Q_OBJECT
public:
    explicit TcxGridBand(TcxGridBandedTableView *view);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    // The band's width; setting it spreads the width over its visible columns
    // in proportion to theirs.
    int Width() const;
    void SetWidth(int width);
    int Index() const;

private:
    TcxGridBandedTableView *m_view;
    QString m_caption;
    bool m_visible = true;
};

// The table inside a view.
class TcxGridSite : public DataGridBase {
    Q_OBJECT
public:
    explicit TcxGridSite(TcxGridTableView *view);
    TcxGridTableView *View() const { return m_view; }

    bool ColumnFocusable(const TColumn &column) const override;
    void DrawCell(CellDraw &cell) override;

protected:
    void TitleClicked(TColumn &column) override;
    void FocusedColumnChanged(TColumn *previous, TColumn *current) override;
    void CellDoubleClicked(TColumn &column) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *e) override;
    void applyColumns() override;

private:
    friend class TcxGridTableView;
    friend class TcxGridBandedTableView;
    void nextCell();
    void groupColumnsByBand();
    TcxGridTableView *m_view;
};

class TcxGridTableView : public QWidget {
    Q_OBJECT
public:
    // A TcxGrid parent shows the view.
    explicit TcxGridTableView(QWidget *parent = nullptr);

    DataSource *GetDataSource() const { return m_site->GetDataSource(); }
    void SetDataSource(DataSource *source) { m_site->SetDataSource(source); }
    Query *DataSet() const { return m_site->DataSet(); }

    TcxGridColumn *AddColumn(const QString &fieldName, const QString &caption = {}, int width = 0);
    int ColumnCount() const { return m_site->ColumnCount(); }
    TcxGridColumn *Column(int index) const;
    TcxGridColumn *ColumnByFieldName(const QString &fieldName) const;
    TcxGridColumn *FocusedColumn() const;
    void SetFocusedColumn(TcxGridColumn *column);

    // OptionsData.Editing: false makes every cell read-only.
    bool Editing() const { return !m_site->isReadOnly(); }
    void SetEditing(bool on) { m_site->setReadOnly(!on); }
    bool MultiSelect() const { return m_site->MultiSelect(); }
    void SetMultiSelect(bool on) { m_site->SetMultiSelect(on); }
    QList<int> SelectedRows() const { return m_site->SelectedRows(); }
    QList<int> SelectedRowsInOrder() const { return m_site->SelectedRowsInOrder(); }
    // OptionsBehavior.GoToNextCellOnEnter: Enter moves to the next cell,
    // from the last column to the first of the next row.
    bool GoToNextCellOnEnter() const { return m_nextOnEnter; }
    void SetGoToNextCellOnEnter(bool on) { m_nextOnEnter = on; }
    // A click on a title sorts the rows by that column, toggling the direction.
    bool ColumnSorting() const { return m_columnSorting; }
    void SetColumnSorting(bool on) { m_columnSorting = on; }

    // The footer's value and text under a column (null / "" without a footer).
    QVariant FooterValue(const TcxGridColumn *column) const;
    QString FooterText(const TcxGridColumn *column) const;

    TcxGridSite *Site() const { return m_site; }

    std::function<void(TcxGridTableView &view, CellDraw &cell)> OnCustomDrawCell;
    std::function<void(TcxGridTableView &view, TcxGridColumn *column)> OnCellDblClick;
    std::function<void(TcxGridTableView &view, TcxGridColumn *previous, TcxGridColumn *focused)> OnFocusedItemChanged;

    // Internal.
    void ColumnLayoutChanged();
    void SortChanged(TcxGridColumn *column);
    void updateFooter();

protected:
    virtual void orderColumns() {}
    void watchHeader();
    TcxGridSite *m_site;

private:
    friend class TcxGridSite;
    QWidget *m_footer;
    bool m_nextOnEnter = false;
    bool m_columnSorting = true;
    mutable bool m_footerValid = false;
    mutable QHash<const TcxGridColumn *, QVariant> m_footerValues;
};

class TcxGridBandedTableView : public TcxGridTableView {
    Q_OBJECT
public:
    explicit TcxGridBandedTableView(QWidget *parent = nullptr);

    TcxGridBand *AddBand(const QString &caption, int width = 0);
    int BandCount() const { return int(m_bands.size()); }
    TcxGridBand *Band(int index) const { return m_bands.value(index); }

protected:
    void orderColumns() override;

private:
    QList<TcxGridBand *> m_bands;
};

using TcxGridDBTableView = TcxGridTableView;
using TcxGridDBBandedTableView = TcxGridBandedTableView;

// The grid control on the form; it shows its view.
class TcxGrid : public QFrame {
    Q_OBJECT
public:
    explicit TcxGrid(QWidget *parent = nullptr);
    TcxGridTableView *View() const { return m_view; }
    void SetView(TcxGridTableView *view);

private:
    QPointer<TcxGridTableView> m_view;
};

} // namespace orvik
