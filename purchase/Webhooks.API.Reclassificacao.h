#pragma once
// TReclassificacao: the webhook document "Reclassificacao" of a romaneio whose
// shipped lots were entered under another product (kind "FAT"): the romaneio's
// sales order and the lots grouped by product shipped, product entered and
// warehouse. Read on the main connection and sent through TConexao when the
// resource is on under "KestrovaWebhooks".
#include <QJsonObject>
#include <QObject>
#include <QString>

class TReclassificacao : public QObject {
    Q_OBJECT
public:
    explicit TReclassificacao(QObject *owner = nullptr);

    // Sends romaneio `AId_Reclassificacao` (its number as text; not a number
    // binds 0) of kind `ATipoReclassificacao`. `result` is "OK" when sent and
    // accepted, when the resource is off or when the romaneio has no sales
    // order to report; otherwise the text of what went wrong. Nothing is raised.
    void Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao, QString &result,
                              const QString &AJsonRetorno, const QString &ATipoReclassificacao);
};
