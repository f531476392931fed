/*
 * Exports a grid to a spreadsheet by presenting it as report data. GradeDe finds the grid behind
 * the object received, ExportaGradeXlsx picks and orders its columns, and GridData feeds the rows
 * to the .xls or .xlsx writer. GridData keeps its own row position and reads values by record
 * number.
 */
#include "framework/report/GridExport.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/XlsExport.h"
#include "framework/report/XlsxExport.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace orvik {

namespace {

// The rows of a grid's model, in the order the grid shows them.
class GridData : public report::ReportData {
public:
    // Keeps a reference to the grid and unowned column pointers, so both must outlive this object.
    // m_eof starts true: call First before reading.
    GridData(DataGridBase &grid, QList<TColumn *> columns) : m_grid(grid), m_columns(std::move(columns)) {}

    void First() override
    {
        m_row = 0;
        m_eof = rows() == 0;
    }
    // At the end the position stays on the last row and only m_eof changes: with 3 rows, the third
    // Next after First leaves m_row at 2 and sets m_eof.
    void Next() override
    {
        if (m_row + 1 < rows())
            ++m_row;
        else
            m_eof = true;
    }
    void Prior() override
    {
        if (m_row > 0)
            --m_row;
        m_eof = false;
    }
    bool Eof() const override { return m_eof; }
    bool IsEmpty() const override { return rows() == 0; }

    int FieldCount() const override { return int(m_columns.size()); }
    // The column's position serves as its name, so two columns showing the same field, or one
    // without a field, still have distinct names.
    QString FieldName(int index) const override { return QString::number(index); }
    QString DisplayLabel(int index) const override { return m_columns[index]->Caption(); }
    FieldType DataType(int index) const override
    {
        const TColumn *c = m_columns[index];
        const Field *f = c->GetField();
        // A lookup column exports the text found for its key, so it is typed as String even when
        // the key is numeric.
        if (!f || c->Kind() == ColumnKind::Lookup)
            return FieldType::String;
        return f->DataType;
    }
    QVariant Value(int index) const override
    {
        const TColumn *c = m_columns[index];
        const Field *f = c->GetField();
        if (!f)
            return {};
        const QVariant v = m_grid.DataSet()->ValueAt(recNo(), *f);
        if (c->Kind() == ColumnKind::Lookup)
            return v.isNull() ? QVariant() : QVariant(c->LookupText(v));
        return v;
    }
    QString DisplayText(int index) const override
    {
        const TColumn *c = m_columns[index];
        const Field *f = c->GetField();
        if (!f)
            return {};
        if (c->Kind() == ColumnKind::Lookup)
            return Value(index).toString();
        return m_grid.DataSet()->DisplayTextAt(recNo(), *f);
    }

private:
    // A missing or closed dataset counts as zero rows, so First sets m_eof at once.
    int rows() const { return m_grid.DataSet() && m_grid.DataSet()->Active() ? m_grid.Model()->rowCount() : 0; }
    int recNo() const { return m_grid.Model()->RecNoOfRow(m_row); }

    DataGridBase &m_grid;
    QList<TColumn *> m_columns;
    int m_row = 0;
    bool m_eof = true;
};

// Unwraps a TcxGrid to its view and a view to its site. `view` stays null for a plain grid, and a
// null or unrelated object gives a null result.
DataGridBase *GradeDe(QObject *grade, TcxGridTableView *&view)
{
    view = nullptr;
    if (auto *g = qobject_cast<TcxGrid *>(grade))
        grade = g->View();
    if ((view = qobject_cast<TcxGridTableView *>(grade)))
        return view->Site();
    return qobject_cast<DataGridBase *>(grade);
}

} // namespace

void ExportaGradeXlsx(QObject *grade, const QString &arquivo, bool legado)
{
    TcxGridTableView *view = nullptr;
    DataGridBase *grid = GradeDe(grade, view);
    if (!grid)
        throw Error(QCoreApplication::translate("GridExport", "Não há grade para exportar."));
    grid->PrepareColumns();
    auto *banded = qobject_cast<TcxGridBandedTableView *>(view);
    QList<TColumn *> columns;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        TColumn *c = grid->Column(i);
        if (!c->Visible() || grid->horizontalHeader()->isSectionHidden(i))
            continue;
        if (banded) {
            // A column with no band is kept; one in a hidden band is left out even if it is itself
            // visible.
            const TcxGridBand *band = banded->Band(static_cast<TcxGridColumn *>(c)->Band());
            if (band && !band->Visible())
                continue;
        }
        columns << c;
    }
    // In the order the grid shows them.
    std::sort(columns.begin(), columns.end(), [grid](TColumn *a, TColumn *b) {
        return grid->horizontalHeader()->visualIndex(a->Index()) < grid->horizontalHeader()->visualIndex(b->Index());
    });
    GridData data(*grid, columns);
    if (legado) {
        report::WriteXls(data, report::ColumnsOf(data), arquivo);
        return;
    }
    report::XlsxOptions options;
    // ColumnsOf assigns no widths, so the option is turned on for this writer.
    options.FitWidths = true;
    report::WriteXlsx(data, report::ColumnsOf(data), arquivo, options);
}

} // namespace orvik
