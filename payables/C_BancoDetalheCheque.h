#pragma once
// The visual class of the cheque layout designer ("Cheque"): the sheet's
// lines and width and a drawn cheque whose parts are buttons. Its logic is
// TF_BancoDetalheCheque.
#include "framework/ui/U_Single_Form5.h"

class QFrame;

namespace orvik {
class DataSource;
class TDBNumEdit;
} // namespace orvik

class TCF_BancoDetalheCheque : public TF_Single_Form5 {
    Q_OBJECT
public:
    TCF_BancoDetalheCheque(QWidget *owner, orvik::DataSource *banco);

    orvik::TDBNumEdit *DBEdit_QUANTIDADE_LINHAS = nullptr;
    orvik::TDBNumEdit *DBEdit_LARGURA = nullptr;
    QFrame *Panel_Cheque = nullptr;
    orvik::SpeedButton *B_Valor = nullptr;
    orvik::SpeedButton *B_Extenso1 = nullptr;
    orvik::SpeedButton *B_Extenso2 = nullptr;
    orvik::SpeedButton *B_Nominal = nullptr;
    orvik::SpeedButton *B_Data = nullptr;
    orvik::SpeedButton *B_Ano = nullptr;
};
