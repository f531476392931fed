#pragma once
// Editor of a product exempt from the price list on an ICMS group item.
#include "framework/ui/U_DetailGrid5.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBText;
}

class TCF_GrupoIcmsItemProdutoPauta : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_GrupoIcmsItemProdutoPauta(QWidget *owner, orvik::DataSource *pauta);

    QLabel *Label1 = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_PRODUTO = nullptr;
    orvik::SpeedButton *B_CODIGO_PRODUTO = nullptr;
    orvik::TDBText *DBText_DESCRICAO_PRODUTO = nullptr;
};
