#pragma once
// The observation texts already used by other rows of the same fiscal benefit.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
}

class TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(QWidget *owner = nullptr);

    orvik::Query *Q_Observacoes = nullptr;
    orvik::DataSource *DS_Observacoes = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Retornar = nullptr;

};
