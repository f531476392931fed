#pragma once
// The visual class of the settlement editor: for now the settlement's date,
// rancher and property, on the header's current settlement row.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_ItemFaturamentoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_ItemFaturamentoDetalhe(QWidget *owner = nullptr, orvik::DataSource *Acerto = nullptr);

    orvik::DataSource *DS_Acerto = nullptr;
    QFrame *Panel1 = nullptr;
    orvik::TDBDateEdit *DBDate_DATA = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_ENTIDADE = nullptr;
    orvik::TDBText *DBText_PROPRIETARIO = nullptr;
    orvik::TDBEdit *DBEdit_ID_PROPRIEDADE_RURAL = nullptr;
    orvik::TDBText *DBText_DESCRICAO = nullptr;
};
