#pragma once
// The cargo manifests of a company in the states ticked: company box, state
// boxes and the grid of manifests with their bills.
#include "framework/ui/U_EntryGrid2.h"

class QGroupBox;

namespace orvik {
class DataSource;
class TCheckBox;
class TDBGrid;
class TDBLookupComboBox;
class UpdateSql;
namespace report {
class RDprint;
}
}

class TCF_ManifestoCarga : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_ManifestoCarga(QWidget *owner = nullptr);

    orvik::Query *Q_ManifestoCarga = nullptr;
    orvik::UpdateSql *UPD_ManifestoCarga = nullptr;
    orvik::DataSource *DS_ManifestoCarga = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Relatorio = nullptr;
    orvik::report::RDprint *RDprint1 = nullptr;

    orvik::TDBLookupComboBox *Combo_Empresa = nullptr;
    QGroupBox *GroupBox_Situacao = nullptr;
    orvik::TCheckBox *CB_Geradas = nullptr;
    orvik::TCheckBox *CB_Impressos = nullptr;
    orvik::TCheckBox *CB_Cancelados = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;

    // B_Print is "&Imprime".
    orvik::SpeedButton *B_Cancelar = nullptr;
    orvik::SpeedButton *B_Liberar = nullptr;
};
