#pragma once
// Controls of the print form base (TF_Print_Form5): the toolbar with view,
// print, export (hidden), send (hidden) and exit, and the print dialog.
#include "framework/ui/U_Global_Form5.h"

namespace orvik {
class TPrintDialog;
}

class TCF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_Print_Form5(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Visualiza = nullptr;
    orvik::SpeedButton *B_Imprime = nullptr;
    orvik::SpeedButton *B_Exportar = nullptr;   // hidden
    orvik::SpeedButton *B_Envia = nullptr;      // hidden
    orvik::SpeedButton *B_Sair = nullptr;
    orvik::TPrintDialog *PrintDialog1 = nullptr;

    void RetranslateUi() override;
};
