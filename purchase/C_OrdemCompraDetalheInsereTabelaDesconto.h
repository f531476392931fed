#pragma once
// The visual class of the bulk insert of discount-table rows into an order:
// the company, four filters with their searches and descriptions, the
// progress bar and "&Confirma". Its logic is TF_OrdemCompraDetalheInsereTabelaDesconto.
#include "framework/ui/U_Single_Form5.h"

class QLabel;
class QProgressBar;

namespace orvik {
class TNumEdit;
} // namespace orvik

class TCF_OrdemCompraDetalheInsereTabelaDesconto : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraDetalheInsereTabelaDesconto(QWidget *owner = nullptr);

    QLabel *lblEmpresa = nullptr;
    orvik::TNumEdit *edtEspecie = nullptr;
    orvik::SpeedButton *btnEspecie = nullptr;
    QLabel *lblEspecie = nullptr;
    orvik::TNumEdit *edtClassificacao = nullptr;
    orvik::SpeedButton *btnClassificacao = nullptr;
    QLabel *lblClassificacao = nullptr;
    orvik::TNumEdit *edtTipificacao = nullptr;
    orvik::SpeedButton *btnTipificacao = nullptr;
    QLabel *lblTipificacao = nullptr;
    orvik::TNumEdit *edtQualidade = nullptr;
    orvik::SpeedButton *btnQualidade = nullptr;
    QLabel *lblQualidade = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    orvik::SpeedButton *btnConfirma = nullptr;
};
