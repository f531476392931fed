#pragma once
// The visual class of the other-tax dialog of a note ("Detalhes do Imposto"):
// the tax with its lookup and name, base, rate and value of the editor's
// current other-tax line (DS_Outra_Tributacao).
#include "framework/ui/U_DetailGrid2.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_NotaEntradaDetalheOutraTributacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_NotaEntradaDetalheOutraTributacao(QWidget *owner, orvik::DataSource *OutraTributacao);

    orvik::DataSource *DS_Outra_Tributacao;
    orvik::TDBEdit *DBEdit1 = nullptr;      // tax type
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::TDBText *DBText1 = nullptr;      // tax name
    orvik::TDBEdit *DBEdit2 = nullptr;      // base
    orvik::TDBEdit *DBEdit3 = nullptr;      // rate
    orvik::TDBEdit *DBEdit4 = nullptr;      // value
};
