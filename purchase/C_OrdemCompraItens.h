#pragma once
// The visual class of the item dialog: one cattle item of an order (breed,
// species, heads, average weight, unit value, payment form, commission rate,
// justification), every control bound to the order editor's items. Its logic
// is TF_OrdemCompraItens (U_OrdemCompraItens.h).
#include "framework/ui/U_DetailGrid5.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
} // namespace orvik

class TCF_OrdemCompraItens : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Itens: the data source of the editor's items query.
    TCF_OrdemCompraItens(QWidget *owner, orvik::DataSource *Itens);

    orvik::DataSource *DS_Itens;

    orvik::TDBEdit *DBEdit5 = nullptr;          // breed code
    orvik::SpeedButton *b_raca = nullptr;
    orvik::TDBText *DBText_Raca = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;          // species
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;          // heads
    orvik::TDBEdit *DBEdit3 = nullptr;          // average weight
    QLabel *lblUnidade = nullptr;               // the company's purchase unit
    orvik::TDBEdit *DBEdit4 = nullptr;          // unit value
    orvik::TDBRadioGroup *DBRadioGroup1 = nullptr;   // payment form
    QLabel *lblComissao = nullptr;
    orvik::TDBEdit *DBEdit6 = nullptr;          // commission rate
    QLabel *lblJustificativa = nullptr;
    orvik::TDBMemo *mmJustificativa = nullptr;
};
