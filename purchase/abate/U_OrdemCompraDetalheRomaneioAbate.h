#pragma once
// TF_OrdemCompraDetalheRomaneioAbate: the slaughter romaneio of layout N, one
// line per slaughter registration of a lot with its grading, occurrences,
// destination and chamber, then the occurrences' discounts, the lot's price
// lines, the negotiation with Funrural and Fundesa, and the farm, plant and
// carcass weights. The window is never shown: visualizarRomaneio previews the
// report.
#include "framework/report/U_Print_Form5.h"

#include <memory>

class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(QWidget *owner = nullptr);
    ~TF_OrdemCompraDetalheRomaneioAbate() override;

    orvik::Query *QRelatorio = nullptr;
    orvik::Query *Q_Ocorrencias = nullptr;
    orvik::Query *Q_ResumoAbate = nullptr;
    orvik::Query *Q_Negociacao = nullptr;

    // Opens the four queries for the lot and previews the report.
    void visualizarRomaneio(double lote);
    // Opens the queries for the lot (what visualizarRomaneio previews).
    void AbreConsultas(double lote);
    // The report over the opened queries.
    std::unique_ptr<orvik::report::Report> ppReport();
};
