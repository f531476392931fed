#pragma once
// The slaughter romaneio reports of a lot that the order editor's print button
// previews: layout H (one line per carcass with both half numbers and weights
// and its class range, totals and summaries by species, typification and
// class; A4, the page count on every page) and layout M (carcasses by species
// in kilograms and arrobas, the priced class, typification and quality tables
// per species, the lot's value per species and the condemned carcasses; letter
// paper). Arrobas are truncated to four decimals, then rounded to three.
#include <QCoreApplication>
#include <QImage>
#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

namespace purchase {

class TRomaneioAbate {
    Q_DECLARE_TR_FUNCTIONS(TRomaneioAbate)

public:
    TRomaneioAbate();
    ~TRomaneioAbate();

    // Layout H.
    std::unique_ptr<orvik::Query> Q_RomaneioAbate;
    std::unique_ptr<orvik::Query> Q_ResumoRomaneioAbate;
    std::unique_ptr<orvik::Query> Q_ResumoRomaneioAbate2;
    // Layout M.
    std::unique_ptr<orvik::Query> Q_LayoutM;
    std::unique_ptr<orvik::Query> Q_TotalGeral;
    std::unique_ptr<orvik::Query> Q_Classificacao;
    std::unique_ptr<orvik::Query> Q_Tipificacao;
    std::unique_ptr<orvik::Query> Q_Qualidade;
    std::unique_ptr<orvik::Query> Q_TotalGeral_Classi;
    std::unique_ptr<orvik::Query> Q_Animais_Detalhe;
    std::unique_ptr<orvik::Query> Q_Condenados;

    // Open Q_RomaneioAbate (and its summaries) or Q_LayoutM (its totals and
    // Q_TotalGeral) for a lot; false when the lot has no carcass.
    bool AbreLayoutH(double lote);
    // Layout H over the carcasses of every lot of an order (filtra: the lots of
    // CLAUSULA_IN key 1), numbered across the lots, its summaries of lot `lote`
    // counting whole carcasses: the copy e-mailed with the settlement statement.
    bool AbreLayoutHOrdem(double ordem, bool filtra, double lote);
    // The lot of the summaries when set (the order-wide romaneio).
    double LoteResumo = 0;
    bool AbreLayoutM(double lote);

    // The reports over the opened queries.
    // email: the e-mailed copy ("Romaneo de Faena", one-decimal species quantities, no rule above the footer).
    std::unique_ptr<orvik::report::Report> rbRelatorioRomaneioAbate(bool email = false);
    std::unique_ptr<orvik::report::Report> ppLayout_M();

    // Handlers of the queries.
    void Q_RomaneioAbateAfterOpen(orvik::Query &DataSet);
    void Q_LayoutMAfterOpen(orvik::Query &DataSet);

private:
    const QImage &logotipo();
    QImage m_logo;
    bool m_logoLido = false;
};

} // namespace purchase
