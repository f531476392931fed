#pragma once
// The visual class of the installment dialog of a payable title: count,
// installment value, term mode with its base date, days or fixed day, the
// origin of the installments and the forecast panel (collection place and
// issue date). Its logic is TF_GerarParcelasContasPagar.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class TEdit;
class TNumEdit;
class TRadioGroup;
class TcxDateEdit;
} // namespace orvik

class TCF_GerarParcelasContasPagar : public TFilter {
    Q_OBJECT
public:
    explicit TCF_GerarParcelasContasPagar(QWidget *owner = nullptr);

    orvik::TEdit *Edit_Parcelas = nullptr;
    QLabel *Label_ValorParcela = nullptr;
    orvik::TRadioGroup *RG_Prazo = nullptr;
    QLabel *Label_DataBase = nullptr;
    orvik::TcxDateEdit *Date_Base = nullptr;
    QLabel *Label_Dias = nullptr;
    orvik::TEdit *Edit_Dias = nullptr;
    QLabel *Label_DiaFixo = nullptr;
    orvik::TNumEdit *NumEdit_DiaFixo = nullptr;
    orvik::TRadioGroup *RG_Origem = nullptr;
    QFrame *Panel_Previsao = nullptr;
    orvik::TEdit *Edit_Local = nullptr;
    orvik::SpeedButton *b_Local = nullptr;
    QLabel *Label_RazaoLocal = nullptr;
    orvik::TcxDateEdit *Date_Emissao = nullptr;
};
