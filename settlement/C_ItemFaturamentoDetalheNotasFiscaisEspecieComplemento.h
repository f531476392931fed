#pragma once
// The visual class of one species line of a settlement's complement or own
// note: species with its lookup, quantity, unit value and total.
#include "framework/ui/U_DetailGrid5.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(QWidget *owner = nullptr,
                                                                      orvik::DataSource *Especie = nullptr);

    orvik::DataSource *DS_EspecieComplemento = nullptr;
    orvik::TDBEdit *DBEditEspecie = nullptr;
    orvik::SpeedButton *b_especie = nullptr;
    orvik::TDBText *DBText_DESCRICAO = nullptr;
    orvik::TDBEdit *DBEditQuantidade = nullptr;
    QLabel *lblValorUnitario = nullptr;
    orvik::TDBEdit *DBEditValorUnitario = nullptr;
    orvik::TDBEdit *DBEditValorTotal = nullptr;
};
