#pragma once
// The receivables' and purchase orders' services the sales hooks of the
// e-document window call: the card checkout, the boleto registration client,
// the boleto engine's trade bills and boletos, and the reclassification
// webhook. Those libraries link this one, so they are reached through these
// members, which compraplug assigns at load; until then each answers that the
// service is not available (a failed step, never a silent success).
#include <QString>
#include <functional>

class QTextEdit;
class QWidget;

namespace orvik {
class Query;
}

namespace orvik::edoc::vendas {

struct ServicosVendas {
    // TCieloCheckout: the payment query of the order's payment link (recorded
    // in its card history) and the capture; "OK" or the error text.
    std::function<QString(const QString &pedido)> ConsultarPagamentoCheckoutOrderNumber;
    std::function<QString(const QString &pedido)> CapturarTransacao;

    // The boleto engine's title query (the registration client's columns, tag
    // "/*PRG# 9070*/", the optional sections CRITERIO-00 over key 10 and
    // CRITERIO-01 over key 9, parameters OPCAO_VALOR and DATA_BASE); empty
    // while the registration is not available.
    std::function<QString()> SqlParametrosPlugBoleto;
    // The registration client: register the titles, fetch their PDFs into the
    // boleto history, print one PDF of them.
    std::function<void(orvik::Query &titulos, orvik::Query &observacoes, QTextEdit *log)> RegistraBoletosPlug;
    std::function<void(orvik::Query &titulos)> BaixaPDFBoletosPlug;
    std::function<void(orvik::Query &titulos, QTextEdit *log)> ImprimeBoletosPlug;

    // The boleto engine of the company over the scratch keys: the trade bills
    // of key 8 previewed (false when there is none), the boletos of keys 7 and
    // 9 generated in view mode (true when the run concluded).
    std::function<bool(QWidget *janela, double empresa)> VisualizaDuplicatas;
    std::function<bool(QWidget *janela, double empresa)> VisualizaBoletos;

    // TReclassificacao: the webhook of a load's reclassification; "OK" or the
    // error text.
    std::function<QString(const QString &id, const QString &operacao, const QString &tipo)> PostReclassificacao;
};

// The services of this library load.
ServicosVendas &Servicos();
// Back to the answers of an installation without them (for tests).
void RestauraServicosVendas();

} // namespace orvik::edoc::vendas
