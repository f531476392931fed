#pragma once
// TF_Listagem5: a listing of whatever a list window's grid shows, column by
// column, without a designed layout. The caller creates it, calls one
// CriaRelatorio, sets the title QRLabel1, previews it and frees it:
//
//   TF_Listagem5 listagem(qApp);
//   listagem.CriaRelatorio(Grid);
//   listagem.QRLabel1->Caption = tr("Listagem ") + windowTitle();
//   listagem.Preview();
//
// A grid wider than the portrait page turns it landscape; columns that still
// do not fit are left out.
#include "framework/report/C_Listagem5.h"

namespace orvik {
class TDBGrid;
class TcxGridTableView;
class TcxGridBandedTableView;
}

class TF_Listagem5 : public TCF_Listagem5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *owner = nullptr);

    // Every column of a data grid or table view, the visible columns of a
    // banded view. Numbers are right-aligned; the views right-align texts and
    // dates too. Nothing is built when the grid has no data set.
    void CriaRelatorio(orvik::TDBGrid *Grid);
    void CriaRelatorio(orvik::TcxGridTableView *cxGridTV);
    void CriaRelatorio(orvik::TcxGridBandedTableView *cxGridBDTV);

private:
    void Lista(orvik::Query *dataSet, const std::vector<orvik::report::ReportColumn> &columns);
};

namespace orvik {
// The listing print of the list windows (TF_EntryGrid5's B_Print): a
// TF_Listagem5 of `grade` (a TDBGrid, TcxGridTableView or
// TcxGridBandedTableView) titled `titulo`, previewed and freed.
void ListaGrade(QObject *grade, const QString &titulo);
}
