#pragma once
// The visual class of the pauta surcharge editor: the species with its
// lookup and description, and the amount.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_DetalhesAcrescimoPauta : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_DetalhesAcrescimoPauta(QWidget *owner = nullptr, orvik::DataSource *Lista = nullptr);

    orvik::DataSource *DS_MainTable = nullptr;
    orvik::TDBEdit *DBEdit_ID_ESPECIE_GADO = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::TDBText *DBText_DESCRICAO = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ACRESCIMO = nullptr;
};
