#pragma once
// The set-up dialog of a serial port ("Configuração da Porta"): port, speed,
// data bits, parity, stop bits and flow control. Its logic is TF_ConfiguraPorta.
#include "framework/ui/U_Filter.h"

namespace orvik {
class TComboBox;
}

class TCF_ConfiguraPorta : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_ConfiguraPorta(QWidget *owner = nullptr);

    orvik::TComboBox *cbPorta = nullptr;           // typed or picked from the ports found
    orvik::TComboBox *cbVelocidade = nullptr;
    orvik::TComboBox *cbBitsDados = nullptr;
    orvik::TComboBox *cbParidade = nullptr;
    orvik::TComboBox *cbBitsParada = nullptr;
    orvik::TComboBox *cbControleFluxo = nullptr;
};
