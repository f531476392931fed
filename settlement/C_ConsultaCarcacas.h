#pragma once
// The visual class of the carcass classification view of an order: a
// read-only banded grid of the carcasses whose classification was changed.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class Query;
class TcxGrid;
class TcxGridBandedTableView;
} // namespace orvik

class TCF_ConsultaCarcacas : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_ConsultaCarcacas(QWidget *owner = nullptr);

    orvik::Query *Q_Carcacas = nullptr;
    orvik::DataSource *DS_Carcacas = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridBandedTableView *cxGrid1DBBandedTableView1 = nullptr;

    void RetranslateUi() override;
};
