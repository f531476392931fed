#pragma once
// The visual class of the cash view: the base date over the next seven
// working days of a company's daily purchase limits. Its logic is
// TF_DisponibilidadeCaixaDetalhe (U_DisponibilidadeCaixaDetalhe.h).
#include "framework/ui/U_Consult_Form5.h"

namespace orvik {
class DataSource;
class Query;
class TcxDateEdit;
class TcxGrid;
class TcxGridBandedTableView;
class TcxGridColumn;
} // namespace orvik

class TCF_DisponibilidadeCaixaDetalhe : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TCF_DisponibilidadeCaixaDetalhe(QWidget *owner = nullptr);
    void RetranslateUi() override;

    orvik::TcxDateEdit *cxDatalInicioVigencia = nullptr;   // "Data Base"
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridBandedTableView *view_Disponibilidade = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeData = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeCaixaPrevisto = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeValorComprado = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeValorFaturado = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeTotalPagar = nullptr;
    orvik::TcxGridColumn *view_DisponibilidadeCaixaDisponivel = nullptr;
    orvik::Query *Q_AlcadaCompraDiaria = nullptr;
    orvik::DataSource *DS_AlcadaCompraDiaria = nullptr;
};
