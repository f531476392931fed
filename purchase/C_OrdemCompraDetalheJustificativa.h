#pragma once
// The visual class of the reclassification-motive dialog: a label and the
// list of motives. Its logic is TF_OrdemCompraDetalheJustificativa.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class Query;
class TComboBox;
} // namespace orvik

class TCF_OrdemCompraDetalheJustificativa : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraDetalheJustificativa(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    orvik::TComboBox *cbMotivo = nullptr;
    orvik::Query *Q_Motivo = nullptr;
};
