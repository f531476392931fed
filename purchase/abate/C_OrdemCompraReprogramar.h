#pragma once
// The visual class of the reprogramming dialog: the new slaughter and shipping
// dates and the button that moves the order. Its logic is TF_OrdemCompraReprogramar.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class TcxDateEdit;
}

class TCF_OrdemCompraReprogramar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraReprogramar(QWidget *owner = nullptr);

    orvik::TcxDateEdit *edtDataAbate = nullptr;
    orvik::TcxDateEdit *edtDataEmbarque = nullptr;
    orvik::SpeedButton *btnReprogramar = nullptr;
};
