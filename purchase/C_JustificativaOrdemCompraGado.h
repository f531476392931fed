#pragma once
// The visual class of the cancellation justification: one memo on the order
// list's current order, and "&Gravar". Its logic is TF_JustificativaOrdemCompraGado.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class TDBMemo;
} // namespace orvik

class TCF_JustificativaOrdemCompraGado : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Ordem: the data source of the order list's MainTable.
    TCF_JustificativaOrdemCompraGado(QWidget *owner, orvik::DataSource *Ordem);

    orvik::DataSource *DS_Ordem;
    orvik::TDBMemo *DBMemo1 = nullptr;

    void RetranslateUi() override;
};
