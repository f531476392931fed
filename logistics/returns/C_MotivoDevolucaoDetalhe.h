#pragma once
// The editor of one return reason: code, description, responsible sector and
// the three flags, bound to the reason list's current row.
#include "framework/ui/U_DetailGrid2.h"

class TF_MotivoDevolucao;

namespace orvik {
class DataSource;
class Query;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
} // namespace orvik

class TCF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TCF_MotivoDevolucaoDetalhe(QWidget *owner = nullptr);

    // The list whose current reason this editor edits; set by the list.
    TF_MotivoDevolucao *Lista = nullptr;

    orvik::TDBText *DBText1 = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;
    orvik::TDBLookupComboBox *cmbSetorOcorrenciaDevolucao = nullptr;
    orvik::TDBCheckBox *ckbQuebraPeso = nullptr;
    orvik::TDBCheckBox *ckbConfirmar = nullptr;
    orvik::TDBCheckBox *ckbAtivo = nullptr;
    orvik::Query *qrySetorOcorrenciaDevolucao = nullptr;
    orvik::DataSource *DS_SetorOcorrenciaDevolucao = nullptr;

    // Binds the controls to the list's data source.
    void Vincula(orvik::DataSource *fonte);

    // The base texts, then the window's own title again.
    void RetranslateUi() override;
};
