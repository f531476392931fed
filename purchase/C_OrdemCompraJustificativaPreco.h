#pragma once
// The visual class of the price justification: one memo, "&Confirmar" and
// "C&ancelar". Its logic is TF_OrdemCompraJustificativaPreco.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class TMemo;
}

class TCF_OrdemCompraJustificativaPreco : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraJustificativaPreco(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Cancelar = nullptr;
    orvik::TMemo *MemoJustificativa = nullptr;

    void RetranslateUi() override;
};
