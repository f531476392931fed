#pragma once
// The client of the system's integration API. The console tables
// (ORVIK_MAT.INTEGRACAO_API / _RECURSO) say where each service lives and which
// resources are on; every call is logged in INTEGRACAO_LOG through a second,
// autocommit connection, so the log survives a rollback of the caller's work.
// A sender creates one TConexao per document and frees it afterwards.
#include "framework/net/HttpClient.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

namespace orvik {
class Database;
class Query;
}

namespace orvik {
// Sets `conexao` up as a second connection of the library: the "SERVER NAME",
// "USER NAME" and "PASSWORD" (and "DEFAULT COMPANY") of "Data_Base"; the
// caller enables the application role after connecting. Raises `semBiblioteca`
// when "Data_Base" does not exist.
void ConfiguraSegundaConexao(Database &conexao, const QString &semBiblioteca);
} // namespace orvik

class TConexao : public QObject {
    Q_OBJECT
public:
    // Opens the second connection from the parameters of "Data_Base".
    explicit TConexao(QObject *owner = nullptr);
    ~TConexao() override;

    orvik::Database *Conexao = nullptr;
    orvik::Query *TDadosAPI = nullptr;
    orvik::Query *TIntegracaoRecurso = nullptr;
    orvik::Query *TIntegracaoLog = nullptr;
    orvik::HttpClient idHTTP;
    // Limits of each call; the user interface waits while it lasts.
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;

    virtual void DataModuleCreate();
    virtual void ConexaoAfterConnect(orvik::Database &db);

    // Whether the resource is switched on under a service whose name contains
    // ANomeApi and that has an address (on the library's own connection).
    bool RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso);
    // The resource's service path; ANomeRecurso itself when there is none.
    QString RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso);
    // "delete" for "D", "insert" for "I", "update" otherwise.
    QString RetornaOperacao(const QString &AOperacao) const;
    // The envelope's head: documento, operacao and id_integracao (a number).
    QJsonObject RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                const QString &Aid_integracao) const;
    // Sends one document to the service's path AServico ("I" POST, "U" PUT,
    // "D" DELETE; other letters send nothing), logs the call and returns the
    // reply. AMetodoLog only chooses the log word. With AJsonRetorno "N" a
    // reply {"status": "OK"} returns "OK" and another status raises its
    // message. An HTTP error status returns an error document without
    // raising; any other failure is logged and raised.
    QString RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                        const QString &Aid_integracao, const QJsonObject &AJson, int &AStatusCode,
                        const QString &AMetodoLog, const QString &AJsonRetorno);
    // The same with the document already written (UTF-8 JSON), for documents
    // whose keys must keep their order.
    QString RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                        const QString &Aid_integracao, const QByteArray &AEnvio, int &AStatusCode,
                        const QString &AMetodoLog, const QString &AJsonRetorno);

    // Situation of a call by its HTTP status (10061: connection refused).
    struct Situacao {
        QString situacao;       // SITUACAO of the log row
        QString ultimaMensagem; // ULTIMA_MENSAGEM of the resource
        int resolve;            // RESOLVE_INTEGRACAO
    };
    static Situacao SituacaoIntegracao(int StatusCode);

private:
    QString RetornaJsonErro(const QString &AMensagem) const;
    QString RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico);
    QString ColunaRecurso(const QString &coluna, const QString &chave, const QString &valor, const QString &api);
    int RetornaTipoOperacao(const QString &AOperacao) const;
    void GravaLogIntegracao(const QString &Servico, int Operacao, int StatusCode, const QString &Chave,
                            const QString &Envio, const QString &Retorno, QString Identificador,
                            const QString &NomeApi, const QString &MensagemErro);
};

// Sends a webhook document: when the resource is on under "KestrovaWebhooks",
// builds the envelope (documento = the resource, operacao from AOperacao,
// id_integracao = AId, dados from ADados) and POSTs it to the resource's path.
// Returns "OK" when the resource is off, else RequestJson's result, or the
// text of any error raised on the way.
QString EnviaWebhook(const QString &ANomeRecurso, const QString &AId, const QString &AOperacao,
                     const QString &AJsonRetorno, const std::function<QJsonObject()> &ADados);
