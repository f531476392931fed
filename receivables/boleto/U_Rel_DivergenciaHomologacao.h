#pragma once
// TF_Rel_DivergenciaHomologacao: the report of the settings of a homologated
// boleto account that changed, as the last homologation check of this
// connection listed them ("Divergências Homologação Boleto", US Letter).
#include "framework/ui/U_Filter.h"

#include <QImage>

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

class TF_Rel_DivergenciaHomologacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(QWidget *owner = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    orvik::Query *Q_DivergenciaHomologacaoBoleto = nullptr;

    // Previews the report; the query is closed afterwards.
    void Pr_ImprimeDivergenciaHomologacao();
    // The same report written as a PDF.
    void ExportaPdf(const QString &Arquivo);

private:
    std::unique_ptr<orvik::report::Report> Monta();
    QImage m_logotipo;
    bool m_logotipoCarregado = false;
};
