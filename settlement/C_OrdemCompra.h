#pragma once
// TCF_OrdemCompra: the grid base of the incoming invoicing window (components
// only): the company panel, a second tool bar with the order-state buttons,
// the totals panel, the read-only order grid and the list query of the list
// base with its data source and update object.
#include "framework/ui/U_EntryGrid5.h"

class QLabel;

namespace orvik {
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class ToolBar;
} // namespace orvik

class TCF_OrdemCompra : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompra(QWidget *owner = nullptr);

    QFrame *Panel_Empresa = nullptr;
    QLabel *Label_Empresa = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;

    // "&Fechar", "&Cancelar", "C&alcular", "A&provar".
    orvik::ToolBar *ToolBar2 = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::SpeedButton *SpeedButton2 = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;

    orvik::TDBGrid *DBGrid1 = nullptr;

    // Totals: four captions with their values (bound by the derived window).
    QFrame *Panel_Totais = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    orvik::TDBText *DBText1 = nullptr;
    orvik::TDBText *DBText2 = nullptr;
    orvik::TDBText *DBText3 = nullptr;
    orvik::TDBText *DBText4 = nullptr;
};
