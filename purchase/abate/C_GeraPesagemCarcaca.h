#pragma once
// The visual class of the carcass weighing generator: the lot it works on, the
// heads, species and mean half weight of a run, and the run and undo buttons.
// Its logic is TF_GeraPesagemCarcaca.
#include "framework/ui/U_Single_Form5.h"

class QDateTimeEdit;
class QLabel;

namespace orvik {
class TNumEdit;
}

class TCF_GeraPesagemCarcaca : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_GeraPesagemCarcaca(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Executa = nullptr;
    orvik::SpeedButton *B_Desfazer = nullptr;
    QLabel *lblOrdemCompra = nullptr;
    QLabel *lblDataAbate = nullptr;
    QLabel *lblLote = nullptr;
    orvik::TNumEdit *NumEdit1 = nullptr;   // heads
    orvik::TNumEdit *NumEdit3 = nullptr;   // species code
    orvik::SpeedButton *SpeedButton1 = nullptr;   // species lookup
    QLabel *lblEspecie = nullptr;
    orvik::TNumEdit *NumEdit2 = nullptr;   // mean half weight
    QDateTimeEdit *cxDateEdit1 = nullptr;
};
