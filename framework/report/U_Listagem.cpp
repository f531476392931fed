/*
 * Turns the visible columns of a data grid into a listing and previews it. CriaRelatorio picks the
 * columns and their alignment, then hands them to ListaColunas with the grid's data set. Unlike
 * TF_Listagem5, it lets a column's own alignment come before the field's type.
 */
#include "framework/report/U_Listagem.h"

#include "framework/db/Field.h"
#include "framework/report/ReportData.h"
#include "framework/report/U_Listagem5.h"
#include "framework/ui/DBGrid.h"

#include <QApplication>

using namespace orvik;
using namespace orvik::report;

TF_Listagem::TF_Listagem(QObject *owner) : TCF_Listagem(owner) {}

void TF_Listagem::CriaRelatorio(TDBGrid *Grid)
{
    if (!Grid || !Grid->DataSet())
        return;
    Grid->PrepareColumns();
    std::vector<ReportColumn> columns;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        TColumn *c = Grid->Column(i);
        if (!c->Visible())
            continue;
        ReportColumn rc = ColunaDaGrade(*c);
        // The column's own alignment; by default the field's (numbers right).
        Qt::Alignment a = c->Alignment() & Qt::AlignHorizontal_Mask;
        // Only the horizontal bits were kept, so a column with just a vertical alignment also
        // falls back to its field; one without a field goes left.
        if (!a) {
            const Field *f = c->GetField();
            a = f && IsNumericType(f->DataType) ? Qt::AlignRight : Qt::AlignLeft;
        }
        rc.Alignment = a;
        columns.push_back(rc);
    }
    // Must come before the title loop, which reaches only labels already in the header band.
    ListaColunas(*Grid->DataSet(), columns);
    // The titles take the title's alignment, which the grid leaves at the left.
    for (const auto &item : ColumnHeaderBand1->Items())
        if (auto *title = dynamic_cast<LabelItem *>(item.get()))
            title->Alignment = Qt::AlignLeft | Qt::AlignTop;
}

namespace orvik {

void ListaGradeAntiga(QObject *grade, const QString &titulo)
{
    // The cast gives null for a null object as well as for another class, and both go on to
    // ListaGrade.
    auto *grid = qobject_cast<TDBGrid *>(grade);
    if (!grid) {
        ListaGrade(grade, titulo);
        return;
    }
    TF_Listagem listagem(qApp);
    listagem.CriaRelatorio(grid);
    listagem.QRLabel1->Caption = titulo;
    listagem.Preview();
}

} // namespace orvik
