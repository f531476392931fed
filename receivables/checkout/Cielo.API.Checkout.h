#pragma once
// TCieloCheckout: the card payment-link client of the sales orders. Each
// operation reads the order and its charge species, sends one request through
// a TKestrovaCheckoutConn of its own, and records the outcome on the order and
// in ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO. The result is "OK" or the text of
// the first error; no operation raises.
#include <QObject>
#include <QString>

class TKestrovaCheckoutConn;

class TCieloCheckout : public QObject {
    Q_OBJECT
public:
    explicit TCieloCheckout(QObject *owner = nullptr);

    QString CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno);
    QString CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno);
    QString CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno);

    // The value of the first member named `value` (any case), depth first
    // through nested objects and the first element of arrays; "" when none.
    static QString getCamposJsonString(const QString &json, const QString &value);
    // The payment status number of a status text (Portuguese or English).
    static int RetornaStatusTransacao(const QString &status);

    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;

private:
    enum class Operacao {
        CriarLink,
        AtualizarLink,
        ConsultarLink,
        ExcluirLink,
        PagamentoOrderNumber,
        PagamentoIDLink,
        Capturar,
        Cancelar
    };
    QString Executa(Operacao op, const QString &AIdPedido, QString &AJsonRetorno);
};
