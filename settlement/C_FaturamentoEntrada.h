#pragma once
// The visual class of the incoming invoicing window: the order grid base with
// the list's and totals' statement templates, the fifth total, the legend of
// the row colours, the hidden "Visualizar Todos" switch and the hidden
// "Atalhos" item. Its logic is TF_FaturamentoEntrada (U_FaturamentoEntrada.h).
#include "settlement/C_OrdemCompra.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
} // namespace orvik

class TCF_FaturamentoEntrada : public TCF_OrdemCompra {
    Q_OBJECT
public:
    explicit TCF_FaturamentoEntrada(QWidget *owner = nullptr);

    // Templates: each search copies their text into the queries it opens.
    orvik::Query *MainTableOld = nullptr;
    orvik::Query *Q_TotalOrdemCompraOld = nullptr;
    orvik::Query *Q_TotalGeralOld = nullptr;

    orvik::Query *Q_TotalOrdemCompra = nullptr;
    orvik::DataSource *DS_TotalOrdemCompra = nullptr;
    orvik::Query *Q_TotalGeral = nullptr;
    orvik::DataSource *DS_TotalGeral = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_ParametrosMateriais = nullptr;

    QLabel *Label5 = nullptr;
    orvik::TDBText *DBText5 = nullptr;

    QFrame *Panel_Legenda = nullptr;
    QLabel *Label_Legenda = nullptr;
    QLabel *Label_Pendente = nullptr;
    QLabel *Label_Faturada = nullptr;
    QLabel *Label_Impressa = nullptr;
    QLabel *Label_Cancelada = nullptr;

    orvik::TCheckBox *CheckBox1 = nullptr; // "Visualizar Todos", never shown

    QMenu *PopupMenu2 = nullptr;
    orvik::MenuItem *Detalhe1 = nullptr;
    orvik::MenuItem *Atalhos1 = nullptr;   // hidden; its key comes from PARAMETROS.FUNCAO
};
