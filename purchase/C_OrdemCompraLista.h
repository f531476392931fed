#pragma once
// The visual class of the purchase order list: the line and base date panel,
// the day planner of the orders, the state buttons and legend underneath, and
// the queries the list reads. Its logic is TF_OrdemCompra (U_OrdemCompra.h).
// (TCF_OrdemCompra names the settlement's grid base, hence this name.)
#include "framework/ui/U_EntryGrid5.h"

class QLabel;

namespace orvik {
class DataSource;
class Planner;
class Query;
class TDBLookupComboBox;
class TcxDateEdit;
} // namespace orvik

class TCF_OrdemCompraLista : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraLista(QWidget *owner = nullptr);

    // Upper panel.
    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    orvik::TcxDateEdit *cxDatePeriodo = nullptr;

    // Own tool bar buttons.
    orvik::SpeedButton *b_enviar = nullptr;
    orvik::SpeedButton *btnReprogramar = nullptr;
    orvik::SpeedButton *btnFecharPrevisao = nullptr;

    orvik::Planner *DBPlanner2 = nullptr;

    // Lower tool bar: the state buttons and the legend.
    QFrame *Panel2 = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::SpeedButton *SpeedButton2 = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;
    QLabel *Label_Legenda = nullptr;
    QLabel *Label_Pendentes = nullptr;
    QLabel *Label_Fechadas = nullptr;
    QLabel *Label_Aprovadas = nullptr;
    QLabel *Label_Recebidas = nullptr;
    QLabel *Label_Calculadas = nullptr;
    QLabel *Label_Canceladas = nullptr;

    // Glyphs the state buttons take from the state of the order (never shown).
    QLabel *ImageRetorna = nullptr;
    QLabel *ImageFechar = nullptr;
    QLabel *ImageCancelar = nullptr;
    QLabel *ImageCalcular = nullptr;
    QLabel *ImageAprovar = nullptr;

    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Permissao = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_Parametro_Compra = nullptr;
};
