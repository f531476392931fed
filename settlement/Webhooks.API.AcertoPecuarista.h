#pragma once
// TAcertoPecuarista: the settlement webhook document. When the resource
// "AcertoPecuarista" of "KestrovaWebhooks" is on, a settlement's closing ("I")
// or release ("D") is posted as one JSON document, keys in a fixed order:
// documento, operacao, id_integracao and dados (the settlement, its payment
// lines and its fiscal documents with their items; the order's producer notes
// left out).
#include <QObject>
#include <QString>

namespace orvik {
class Query;
}

class TAcertoPecuarista : public QObject {
    Q_OBJECT
public:
    explicit TAcertoPecuarista(QObject *owner = nullptr);

    orvik::Query *TDadosAcerto = nullptr;
    orvik::Query *TFormaPagamentoAcerto = nullptr;
    orvik::Query *TDocumentoAcerto = nullptr;
    orvik::Query *TItemDocumentoAcerto = nullptr;

    // Posts settlement AId_Acerto; result "OK" when the service took it or the
    // resource is off, else the error text (nothing is raised for an error).
    void Post_AcertoPecuarista(const QString &AId_Acerto, const QString &AOperacao, QString &result,
                               const QString &AJsonRetorno);
};
