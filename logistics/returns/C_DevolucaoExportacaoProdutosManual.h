#pragma once
// The shipped quantities of one order typed by hand: the order with its
// search button and client, and its items in a grid whose quantity and weight
// are edited.
#include "framework/ui/U_Single_Form.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class SpeedButton;
class TDBGrid;
class TNumEdit;
class UpdateSql;
} // namespace orvik

class TCF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_DevolucaoExportacaoProdutosManual(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    orvik::TNumEdit *EditPedido = nullptr;
    orvik::SpeedButton *b_pedido = nullptr;
    QLabel *Label4 = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::Query *Q_Item_Pedido = nullptr;
    orvik::UpdateSql *Upd_Item = nullptr;
    orvik::DataSource *DS_Item_Pedido = nullptr;

    // The base texts, then the window's own title again.
    void RetranslateUi() override;
};
