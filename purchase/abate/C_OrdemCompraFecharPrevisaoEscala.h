#pragma once
// The visual class of the forecast close dialog: the slaughter date and the
// button that closes or reopens the forecast. Its logic is
// TF_OrdemCompraFecharPrevisaoEscala.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class TcxDateEdit;
}

class TCF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraFecharPrevisaoEscala(QWidget *owner = nullptr);

    orvik::TcxDateEdit *edtDataAbate = nullptr;
    orvik::SpeedButton *btnFechar = nullptr;
};
