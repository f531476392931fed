#pragma once
// Editor of one aggregated tax of an ICMS group item: order, tax type, rate
// and the formulas used on sale and on return.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBMemo;
class TDBText;
}

class TCF_Grupo_Icms_Item_Imposto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Grupo_Icms_Item_Imposto(QWidget *owner, orvik::DataSource *impostos);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    orvik::TDBEdit *DBEdit_ORDEM = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_TIPO_IMPOSTO = nullptr;
    orvik::SpeedButton *B_CODIGO_TIPO_IMPOSTO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_TIPO_IMPOSTO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA = nullptr;
    orvik::TDBMemo *DBMemo_FORMULA = nullptr;
    orvik::TDBMemo *DBMemo_FORMULA_DEVOLUCAO = nullptr;
};
