/*
 * Builds and previews a listing from a data grid, a table view or a banded view. Each
 * CriaRelatorio gathers its columns in grid order, Colunas converts them and sets their alignment
 * by field type, and Lista passes them on if there is a data set. ListaGrade picks the overload
 * from the object's class and runs the whole job.
 */
#include "framework/report/U_Listagem5.h"

#include "framework/db/Field.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"

#include <QApplication>

using namespace orvik;
using namespace orvik::report;

namespace {

// Which alignment rule applies: Grade for a TDBGrid, Visao for both kinds of view. A String field
// goes left under Grade and right under Visao; a Float goes right under both.
enum class Regra { Grade, Visao };

// Right for numbers; the views also right-align texts and dates.
Qt::Alignment Alinhamento(const TColumn &column, Regra regra)
{
    const Field *f = column.GetField();
    // A column without a field has no type to judge by, so it goes left.
    if (!f)
        return Qt::AlignLeft;
    switch (f->DataType) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Numeric:
        return Qt::AlignRight;
    case FieldType::String:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return regra == Regra::Visao ? Qt::AlignRight : Qt::AlignLeft;
    default:
        return Qt::AlignLeft;
    }
}

std::vector<ReportColumn> Colunas(const QList<TColumn *> &columns, Regra regra)
{
    std::vector<ReportColumn> out;
    for (TColumn *c : columns) {
        ReportColumn rc = ColunaDaGrade(*c);
        // Set after ColunaDaGrade, so the field's type decides whatever alignment that call gave.
        rc.Alignment = Alinhamento(*c, regra);
        out.push_back(rc);
    }
    return out;
}

// A column that belongs to no band counts as being in a visible one.
bool BandaVisivel(const TcxGridBandedTableView &view, const TcxGridColumn &column)
{
    const TcxGridBand *band = view.Band(column.Band());
    return !band || band->Visible();
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject *owner) : TCF_Listagem5(owner) {}

void TF_Listagem5::Lista(Query *dataSet, const std::vector<ReportColumn> &columns)
{
    if (dataSet)
        ListaColunas(*dataSet, columns);
}

void TF_Listagem5::CriaRelatorio(TDBGrid *Grid)
{
    if (!Grid)
        return;
    // Comes before the columns are counted and read. Visible() is not tested here, unlike in
    // TF_Listagem.
    Grid->PrepareColumns();
    QList<TColumn *> columns;
    for (int i = 0; i < Grid->ColumnCount(); ++i)
        columns << Grid->Column(i);
    Lista(Grid->DataSet(), Colunas(columns, Regra::Grade));
}

void TF_Listagem5::CriaRelatorio(TcxGridTableView *cxGridTV)
{
    if (!cxGridTV)
        return;
    QList<TColumn *> columns;
    for (int i = 0; i < cxGridTV->ColumnCount(); ++i)
        columns << cxGridTV->Column(i);
    Lista(cxGridTV->DataSet(), Colunas(columns, Regra::Visao));
}

void TF_Listagem5::CriaRelatorio(TcxGridBandedTableView *cxGridBDTV)
{
    if (!cxGridBDTV)
        return;
    QList<TColumn *> columns;
    for (int i = 0; i < cxGridBDTV->ColumnCount(); ++i) {
        TcxGridColumn *c = cxGridBDTV->Column(i);
        // Both tests are needed: a column can be visible itself while its band is hidden.
        if (c->Visible() && BandaVisivel(*cxGridBDTV, *c))
            columns << c;
    }
    Lista(cxGridBDTV->DataSet(), Colunas(columns, Regra::Visao));
}

namespace orvik {

void ListaGrade(QObject *grade, const QString &titulo)
{
    TF_Listagem5 listagem(qApp);
    // The banded view is tried first: if it is also a TcxGridTableView, the plain cast would
    // accept it and columns of hidden bands would be listed. An object of none of these classes
    // adds no columns, yet the title and preview still follow.
    if (auto *banded = qobject_cast<TcxGridBandedTableView *>(grade))
        listagem.CriaRelatorio(banded);
    else if (auto *view = qobject_cast<TcxGridTableView *>(grade))
        listagem.CriaRelatorio(view);
    else if (auto *grid = qobject_cast<TDBGrid *>(grade))
        listagem.CriaRelatorio(grid);
    listagem.QRLabel1->Caption = titulo;
    listagem.Preview();
}

} // namespace orvik
