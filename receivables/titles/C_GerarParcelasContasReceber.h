#pragma once
// The visual class of the instalment form of a receivable title: the count,
// the value of each instalment, the mode ("Fixo" keeps the first due date,
// "Projeção Dias" steps by the interval) with the due date or the interval.
// Its logic is TF_GerarParcelasContasReceber.
#include "framework/ui/U_Single_Form.h"

class QLabel;

namespace orvik {
class TEdit;
class TRadioGroup;
} // namespace orvik

class TCF_GerarParcelasContasReceber : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_GerarParcelasContasReceber(QWidget *owner = nullptr);

    orvik::SpeedButton *B_OK = nullptr;
    orvik::TEdit *Edit_Parcelas = nullptr;
    QLabel *Label_TituloValorParcela = nullptr;
    QLabel *Label_ValorParcela = nullptr;
    orvik::TRadioGroup *RG_Metodo = nullptr;
    QLabel *Label_TituloVencimento = nullptr;
    QLabel *Label_Vencimento = nullptr;
    QLabel *Label_Prazo = nullptr;
    orvik::TEdit *Edit_Prazo = nullptr;
};
