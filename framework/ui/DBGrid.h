#pragma once
// The data grid: the rows of a data source's dataset, its current row the
// dataset's current record.
//
//   Grid = new TDBGrid(this);
//   Grid->setObjectName("DBGrid1");
//   Grid->SetDataSource(DS_MainTable);
//   Grid->AddColumn("CODIGO", "Código", 60);
//   Grid->AddColumn("Data Abate", "Data Abate");
//   Grid->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
//   Grid->OnDrawColumnCell = [this](QObject *, CellDraw &cell) {
//       if (cell.Value("SITUACAO").toString() == "A") cell.TextColor = Qt::red;
//   };
//
// With no column added the grid shows every visible field, titled by its
// DisplayLabel. Enter is the form's (its Enter rule moves the column).
#include "framework/ui/DBControls.h"
#include "framework/ui/GridModel.h"

namespace orvik {

class TDBGrid : public WithEvents<DataGridBase> {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget *parent = nullptr);

    // Adds a column in display order; caption "" takes the field's DisplayLabel,
    // width 0 a width for the title.
    TColumn *AddColumn(const QString &fieldName, const QString &caption = {}, int width = 0);

    // The focused column.
    int SelectedIndex() const { return FocusedColumnIndex(); }
    void SetSelectedIndex(int index) { SetFocusedColumnIndex(index); }
    TColumn *SelectedColumn() const { return Column(SelectedIndex()); }

    std::function<void(TColumn &column)> OnTitleClick;
    std::function<void(QObject *sender, CellDraw &cell)> OnDrawColumnCell;
    std::function<void(QObject *sender)> OnDblClick;     // on a cell
    std::function<void(QObject *sender)> OnColEnter;
    std::function<void(QObject *sender)> OnColExit;

    void DrawCell(CellDraw &cell) override;

protected:
    void TitleClicked(TColumn &column) override;
    void FocusedColumnChanged(TColumn *previous, TColumn *current) override;
    void CellDoubleClicked(TColumn &column) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool exitCheck() override;
};

} // namespace orvik
