/*
 * Declares a form that exposes its widgets, queries and data sources as public pointers. They
 * start null and the constructor fills them in, so they are usable once it has returned. The
 * pointers of the two sides mirror each other, because one builder routine fills either set.
 */
#pragma once
// The boxes of an origin order and of a destination order side by side, with
// the four move buttons between them.
#include "framework/ui/U_Single_Form.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class SpeedButton;
class TcxGrid;
class TcxGridTableView;
class TNumEdit;
} // namespace orvik

class TCF_ExportacaoProdutosExpedidos : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_ExportacaoProdutosExpedidos(QWidget *owner = nullptr);

    QGroupBox *GroupOrigem = nullptr;
    QLabel *lblPedOrigem = nullptr;
    orvik::TNumEdit *nedtPedOrigem = nullptr;
    orvik::SpeedButton *btnPsqPedOrigem = nullptr;
    // Despite the similar names, this label holds the client text next to the order number, while
    // lblPedOrigem is the caption in front of it.
    QLabel *lblPedidoOrigem = nullptr;
    QLabel *lblItemOrigem = nullptr;
    orvik::TNumEdit *Edt_ItemOrigem = nullptr;
    orvik::SpeedButton *b_item_origem = nullptr;
    QLabel *lb_ItemOrigem = nullptr;
    orvik::TcxGrid *cxGridOrigem = nullptr;
    orvik::TcxGridTableView *cxGridOrigemDBTableView1 = nullptr;

    QWidget *PanelBotoes = nullptr;
    orvik::SpeedButton *btnOrigemDestino = nullptr;
    orvik::SpeedButton *btnOrigemDestinoTodos = nullptr;
    orvik::SpeedButton *btnDestinoOrigem = nullptr;
    orvik::SpeedButton *btnDestinoOrigemTodos = nullptr;

    QGroupBox *GroupDestino = nullptr;
    QLabel *lblPedDestino = nullptr;
    orvik::TNumEdit *nedtPedDestino = nullptr;
    orvik::SpeedButton *btnPsqPedDestino = nullptr;
    QLabel *lblPedidoDestino = nullptr;
    QLabel *lblItemDestino = nullptr;
    orvik::TNumEdit *Edt_ItemDestino = nullptr;
    orvik::SpeedButton *b_item_destino = nullptr;
    QLabel *Lb_ItemDestino = nullptr;
    orvik::TcxGrid *cxGridDestino = nullptr;
    orvik::TcxGridTableView *cxGridDestinoDBTableView1 = nullptr;

    // Each query and its data source are created by one call; the source feeds the grid of the
    // same side.
    orvik::Query *Q_Origem = nullptr;
    orvik::DataSource *DS_Origem = nullptr;
    orvik::Query *Q_Destino = nullptr;
    orvik::DataSource *DS_Destino = nullptr;

    void RetranslateUi() override;
};
