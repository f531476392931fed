#pragma once
// The visual class of "Compra Referente": what the purchase of a rural
// promissory note refers to. Its logic is TF_NotaEntradaDetalheCompraReferente.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class TEdit;
}

class TCF_NotaEntradaDetalheCompraReferente : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_NotaEntradaDetalheCompraReferente(QWidget *owner = nullptr);

    orvik::TEdit *Edit1 = nullptr;
};
