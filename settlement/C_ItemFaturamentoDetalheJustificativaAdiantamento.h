#pragma once
// The visual class of the justification for closing a settlement while the
// rancher still has advances not deducted: a memo of at most 400 characters,
// "C&onfirmar" and "&Cancelar".
#include "framework/ui/U_Global_Form5.h"

namespace orvik {
class TMemo;
}

class TCF_ItemFaturamentoDetalheJustificativaAdiantamento : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_ItemFaturamentoDetalheJustificativaAdiantamento(QWidget *owner = nullptr);

    orvik::TMemo *mmJustificativa = nullptr;
    orvik::SpeedButton *b_Confirmar = nullptr;
    orvik::SpeedButton *b_Cancelar = nullptr;
};
