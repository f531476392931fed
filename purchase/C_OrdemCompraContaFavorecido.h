#pragma once
// The visual class of the payee account dialog: the bank account, the payee
// and the document over the order editor's current account link. Its logic
// is TF_OrdemCompraContaFavorecido (U_OrdemCompraContaFavorecido.h).
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
} // namespace orvik

class TCF_OrdemCompraContaFavorecido : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Conta: the data source of the editor's account links.
    TCF_OrdemCompraContaFavorecido(QWidget *owner, orvik::DataSource *Conta);

    orvik::DataSource *DS_Conta;
    QGroupBox *gbFavorecido = nullptr;
    orvik::TDBEdit *DBEdit3 = nullptr;          // bank
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit4 = nullptr;          // agency and its digit
    orvik::TDBEdit *DBEdit8 = nullptr;
    orvik::TDBEdit *DBEdit5 = nullptr;          // account and its digit
    orvik::TDBEdit *DBEdit9 = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;          // payee name
    orvik::TDBRadioGroup *DBRadioGroup1 = nullptr;
    orvik::TDBRadioGroup *rdgTipoFavorecido = nullptr;
    QLabel *lblCnpjCpf = nullptr;
    orvik::TDBEdit *edtCnpjCpf = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr; // the rancher's known accounts
};
