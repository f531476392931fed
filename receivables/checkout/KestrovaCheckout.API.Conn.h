#pragma once
// TKestrovaCheckoutConn: calls one REST endpoint of a service described in the
// integration console (INTEGRACAO_API / INTEGRACAO_RECURSO) and logs each call
// in INTEGRACAO_LOG. It has its own database connection (the library's second
// connection), so what it writes does not depend on the caller's transaction.
// One instance serves one operation of the card payment-link client.
#include "framework/net/HttpClient.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace orvik {
class Database;
class Query;
}

enum class TAutenticacao { BASIC, OAUTH2 };

class TKestrovaCheckoutConn : public QObject {
    Q_OBJECT
public:
    explicit TKestrovaCheckoutConn(QObject *owner = nullptr);
    ~TKestrovaCheckoutConn() override;

    orvik::Database *FDConnection = nullptr;
    orvik::Query *TDadosAPI = nullptr;
    orvik::Query *TIntegracaoRecurso = nullptr;
    orvik::Query *TIntegracaoLog = nullptr;
    orvik::HttpClient RESTClient;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;

    // Connects on first use; raises "Não foi possível conectar ao banco de
    // dados." when the library's connection is not there to copy.
    orvik::Database &Conexao();
    void Fecha();

    virtual void FDConnectionBeforeConnect(orvik::Database &db);
    virtual void FDConnectionAfterConnect(orvik::Database &db);

    // "OK", or an error reply ({"errorCode", "status": "Erro", "message"}).
    // Never raises. AOperacao's first letter gives the method (I POST, U PUT,
    // G GET, D DELETE, anything else PATCH), AMetodoLog's the log word.
    // AParametro is appended to the service path after a "/" (already encoded
    // by the caller). With AVerificaVigencia, a 404 without body while the
    // authorisation is no longer current (ADataVigente false) is answered with
    // the expired-link reply and counts as success.
    QString RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                        const QString &ARecurso, const QString &Aid_integracao, const QJsonObject &AJson,
                        const QString &AParametro, int &AStatusCode, QString &AJsonRetorno,
                        const QString &AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);
    // A resource of that name (any case) of that API, whose API has an address.
    bool RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso);
    // The resource's service path; ANomeRecurso itself when there is no such resource.
    QString RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso);
    QJsonObject RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                const QString &Aid_integracao) const;
    QString RetornaOperacao(const QString &AOperacao) const;

    // The error reply; errorCode is the call's real status.
    static QString RetornaJsonErro(const QString &AMensagem, int AStatusCode);
    // The service's list of a link's orders, with one expired payment.
    static QString RetornaJsonLinkExpirado();

private:
    void GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso, const QString &ARetorno,
                            const QString &AEnvio, const QString &Aid_integracao, int AStatusCode,
                            const QString &AMetodoLog);
    bool m_conectada = false;
};
