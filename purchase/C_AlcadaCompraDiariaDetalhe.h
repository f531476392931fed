#pragma once
// The visual class of the daily purchase limit editor: company, day, planned
// cash and the amounts computed from them, over the list's current row. Its
// logic is TF_AlcadaCompraDiariaDetalhe (U_AlcadaCompraDiariaDetalhe.h).
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TEdit;
} // namespace orvik

class TCF_AlcadaCompraDiariaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Lista: the data source of the list's MainTable.
    TCF_AlcadaCompraDiariaDetalhe(QWidget *owner, orvik::DataSource *Lista);

    orvik::DataSource *DS_MainTable;
    orvik::TEdit *edtEmpresa = nullptr;
    orvik::TDBDateEdit *cxDatalInicioVigencia = nullptr;
    orvik::TDBEdit *edtCaixaPrevisto = nullptr;
    orvik::TDBEdit *edtTotalPagar = nullptr;
    orvik::TDBEdit *edtCaixaDisponivel = nullptr;
};
