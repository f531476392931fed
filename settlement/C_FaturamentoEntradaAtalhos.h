#pragma once
// The visual class of the supervisor shortcuts of incoming invoicing: four
// buttons and the Funrural rate box, with their keys in a popup menu.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class Query;
class TCheckBox;
} // namespace orvik

class TCF_FaturamentoEntradaAtalhos : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_FaturamentoEntradaAtalhos(QWidget *owner = nullptr);

    orvik::SpeedButton *B_VisualizaTodos = nullptr;
    orvik::SpeedButton *B_InsereAcertoReal = nullptr;
    orvik::SpeedButton *B_Recalcular = nullptr;
    orvik::SpeedButton *B_VisualizaAliquota = nullptr;
    orvik::TCheckBox *CheckBox_Aliquota = nullptr;

    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *VisualizaTodos1 = nullptr;
    orvik::MenuItem *InsereAcertoReal1 = nullptr;
    orvik::MenuItem *Recalcular1 = nullptr;
    orvik::MenuItem *VisualizaAliquota1 = nullptr;
    orvik::MenuItem *UtilizaAliquota1 = nullptr;

    orvik::Query *Q_Parametros = nullptr;
};
