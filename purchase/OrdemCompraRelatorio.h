#pragma once
// The printed purchase order (ppReport1, with its advances sub-report) and the
// approval attachment (ppReportAnexo), over one order with its items
// (Q_Relatorio) and its advances (Q_RelatorioAdiantamento). Q_Relatorio also
// carries the company's mail settings for the order e-mail.
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

namespace purchase {

QString SqlRelatorioOrdemCompra();
QString SqlRelatorioAdiantamento();

class TRelatorioOrdemCompra {
    // Its texts belong to the order list window.
    Q_DECLARE_TR_FUNCTIONS(TF_OrdemCompra)

public:
    TRelatorioOrdemCompra();
    ~TRelatorioOrdemCompra();

    std::unique_ptr<orvik::Query> Q_Relatorio;
    std::unique_ptr<orvik::Query> Q_RelatorioAdiantamento;

    // Reopens Q_Relatorio for one order.
    void AbreRelatorio(double idOrdemCompraGado);
    // Closes both queries.
    void Fecha();

    // The order report and the approval attachment over the open Q_Relatorio.
    std::unique_ptr<orvik::report::Report> MontaRelatorio();
    std::unique_ptr<orvik::report::Report> MontaAnexo();

private:
    void cabecalhoPagina(orvik::report::Report &r, bool anexo);
    void cabecalhoGrupo(orvik::report::Report &r, bool anexo);
    void rodapeGrupo(orvik::report::Report &r);
    const QImage &logotipo();

    QImage m_logo;
    bool m_logoLido = false;
};

} // namespace purchase
