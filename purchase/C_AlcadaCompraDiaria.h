#pragma once
// The visual class of the daily purchase limits list: the company over the
// banded grid of its days. Its logic is TF_AlcadaCompraDiaria
// (U_AlcadaCompraDiaria.h).
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class TDBLookupComboBox;
class TcxGrid;
class TcxGridBandedTableView;
class TcxGridColumn;
} // namespace orvik

class TCF_AlcadaCompraDiaria : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_AlcadaCompraDiaria(QWidget *owner = nullptr);
    void RetranslateUi() override;

    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *cbEmpresa = nullptr;
    orvik::Query *qryEmpresa = nullptr;
    orvik::DataSource *DS_qryEmpresa = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridBandedTableView *view_CompraDiaria = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaId = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaData = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaCaixaPrevisto = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaValorComprado = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaValorFaturado = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaTotalPagar = nullptr;
    orvik::TcxGridColumn *view_CompraDiariaCaixaDisponivel = nullptr;
};
