#pragma once
// The visual class of one row of an order's discount table: its species,
// class with the weight range, typification, quality, company and the
// percentage. Its logic is TF_TabelaDescontoDetalhe.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_TabelaDescontoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_TabelaDescontoDetalhe(QWidget *owner = nullptr);

    // Bound to the list the dialog is given.
    orvik::DataSource *DS_TabelaDesconto = nullptr;
    orvik::TDBEdit *edtEspecie = nullptr;
    orvik::SpeedButton *btnEspecie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *edtClassificacao = nullptr;
    orvik::SpeedButton *btnClassificacao = nullptr;
    orvik::TDBText *DBText_Classificacao = nullptr;
    orvik::TDBText *DBText_PesoInicial = nullptr;
    orvik::TDBText *DBText_PesoFinal = nullptr;
    orvik::TDBEdit *edtTipificacao = nullptr;
    orvik::SpeedButton *btnTipificacao = nullptr;
    orvik::TDBText *DBText_Tipificacao = nullptr;
    orvik::TDBEdit *edtQualidade = nullptr;
    orvik::SpeedButton *btnQualidade = nullptr;
    orvik::TDBText *DBText_Qualidade = nullptr;
    orvik::TDBEdit *edtPercentual = nullptr;
    orvik::TDBText *DBText_Empresa = nullptr;
};
