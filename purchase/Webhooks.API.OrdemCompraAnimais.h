#pragma once
// TOrdemCompraAnimais: the webhook document "OrdemCompraAnimais" of a cattle
// purchase order (its header, payment terms and items), read on the main
// connection, so inside the caller's transaction, and sent through TConexao
// when the resource is on under "KestrovaWebhooks".
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace orvik {
class Query;
}

class TOrdemCompraAnimais : public QObject {
    Q_OBJECT
public:
    explicit TOrdemCompraAnimais(QObject *owner = nullptr);

    // Sends order `AId_OrdemCompraAnimais` (its number as text; not a number
    // binds 0) with the operation letter. `result` is "OK" when sent and
    // accepted or when the resource is off; otherwise the text of what went
    // wrong. Nothing is raised.
    void Post_OrdemCompraAnimais(const QString &AId_OrdemCompraAnimais, const QString &AOperacao, QString &result,
                                 const QString &AJsonRetorno);

    // The document's `dados` for an order; raises when the order does not exist.
    static QJsonObject DadosOrdemCompraAnimais(double id);
};

namespace purchase {
// The current row of `q` as a webhook object: texts as strings (null ""),
// numbers in their shortest form (null 0, or null for a fixed-point column),
// dates "yyyy-MM-dd hh:mm:ss" (null stays null); keys are the column names in lower case.
QJsonObject RegistroJson(const orvik::Query &q);
}
