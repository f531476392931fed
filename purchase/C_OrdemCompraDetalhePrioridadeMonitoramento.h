#pragma once
// The visual class of the monitoring request dialog: the property (when the
// order has two), the priority and the observation of the request. Its logic
// is TF_OrdemCompraDetalhePrioridadeMonitoramento.
#include "framework/ui/U_Single_Form.h"

class QFrame;

namespace orvik {
class DataSource;
class Query;
class TDBLookupComboBox;
class TMemo;
class TRadioGroup;
} // namespace orvik

class TCF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget *owner = nullptr);

    orvik::SpeedButton *btnSolicitar = nullptr;
    orvik::SpeedButton *btnCancelar = nullptr;
    QFrame *pnlPropriedade = nullptr;
    orvik::TDBLookupComboBox *cbPropriedade = nullptr;
    orvik::TRadioGroup *rgPrioridade = nullptr;
    orvik::TMemo *mmObservacao = nullptr;
    // The properties in the IN-list key 26.
    orvik::Query *Q_Propriedade = nullptr;
    orvik::DataSource *DS_Propriedade = nullptr;
};
