/*
 * Sends JSON requests to REST endpoints configured in the database and records the exchanges
 * there. RecursoHabilitado and RetornaNomeServico look up a resource and its path; RequestJson
 * reads the address and credentials, builds the URL, sends, judges the status and hands request
 * and reply to GravaLogIntegracao. The three query objects share one connection, opened on first
 * use, and are refilled for each statement. HTTP failures come back as an error reply in JSON,
 * while a failed log write leaves just a warning.
 */
#include "receivables/checkout/KestrovaCheckout.API.Conn.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/net/Webhooks.API.Conn.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimeZone>

using orvik::Database;
using orvik::Query;

namespace {

Q_LOGGING_CATEGORY(lcCheckout, "orvik.net.checkout")

constexpr int kConexaoRecusada = 10061;

// An empty text gives the null character, so the switches below fall to their default instead of
// reading past the end.
QChar Letra(const QString &texto) { return texto.isEmpty() ? QChar() : texto.at(0); }

// Decided by the first letter alone, in upper case: "I" and "INSERT" give POST, while "i", "X" and
// "" give PATCH.
QByteArray Metodo(const QString &operacao)
{
    switch (Letra(operacao).unicode()) {
    case u'I': return "POST";
    case u'U': return "PUT";
    case u'G': return "GET";
    case u'D': return "DELETE";
    default: return "PATCH";
    }
}

// Chosen by the same letters as Metodo but from a separate argument, so the logged word can differ
// from the method sent.
QString PalavraLog(const QString &operacao)
{
    switch (Letra(operacao).unicode()) {
    case u'I': return QStringLiteral("INCLUSÃO");
    case u'U': return QStringLiteral("ALTERAÇÃO");
    case u'G': return QStringLiteral("CONSULTA");
    case u'D': return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

// Closing comes before the text is replaced, which ends the previous result: whatever is still
// needed from it must be copied out first.
Query &Prepara(Query *q, const QStringList &linhas)
{
    q->Close();
    q->SQL.Assign(linhas);
    return *q;
}

} // namespace

// Opens nothing; the first call to Conexao does that. The connection and the queries are children
// of this object, so Qt deletes them with it.
TKestrovaCheckoutConn::TKestrovaCheckoutConn(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("KestrovaCheckoutConn"));
    FDConnection = new Database(this, QStringLiteral("FDConnection"));
    auto query = [this](const char *nome) {
        auto *q = new Query(this);
        q->setObjectName(QLatin1String(nome));
        q->SetDatabase(FDConnection);
        q->RequestLive = false;
        return q;
    };
    TDadosAPI = query("TDadosAPI");
    TIntegracaoRecurso = query("TIntegracaoRecurso");
    TIntegracaoLog = query("TIntegracaoLog");
    // The hook fires when the connection opens, after construction, so a derived class's override
    // of the virtual method is the one called.
    FDConnection->AfterConnect = [this](Database &db) { FDConnectionAfterConnect(db); };
}

// An exception leaving a destructor would end the program, hence the catch-all in Fecha.
TKestrovaCheckoutConn::~TKestrovaCheckoutConn() { Fecha(); }

Database &TKestrovaCheckoutConn::Conexao()
{
    if (!FDConnection->Connected()) {
        FDConnectionBeforeConnect(*FDConnection);
        FDConnection->Open();
    }
    return *FDConnection;
}

void TKestrovaCheckoutConn::Fecha()
{
    try {
        FDConnection->Close();
    } catch (...) {
    }
}

// Inside RequestJson an error raised here becomes the message of the error reply, whereas
// RecursoHabilitado and RetornaNomeServico let it through to their caller.
void TKestrovaCheckoutConn::FDConnectionBeforeConnect(Database &db)
{
    orvik::ConfiguraSegundaConexao(db, tr("Não foi possível conectar ao banco de dados."));
}

void TKestrovaCheckoutConn::FDConnectionAfterConnect(Database &db)
{
    // The application role comes from membership: no role password travels.
    db.Execute(QStringLiteral("SET ROLE orvik_user"));
    // Comes after the role change, so the function is called as orvik_user.
    db.Execute(QStringLiteral("SELECT orvik.set_nls_parameters()"));
}

bool TKestrovaCheckoutConn::RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso)
{
    Conexao();
    Query &q = Prepara(TIntegracaoRecurso,
                       {"SELECT 1 FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                        "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                        "WHERE UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) AND R.ID_INTEGRACAO_API = :API",
                        "AND A.URL IS NOT NULL"});
    q.ParamByName("RECURSO").SetAsString(ANomeRecurso);
    // The id arrives as text: " 1 " becomes 1, and text that is not a number becomes 0.
    q.ParamByName("API").SetAsFloat(AIdAPI.trimmed().toDouble());
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

QString TKestrovaCheckoutConn::RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso)
{
    Conexao();
    // With duplicate names the row with the lowest ID_INTEGRACAO_RECURSO wins, because the first
    // row of the ordered result is read.
    Query &q = Prepara(TIntegracaoRecurso,
                       {"SELECT R.STORED_PROCEDURE FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                        "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                        "WHERE UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) AND R.ID_INTEGRACAO_API = :API",
                        "AND A.URL IS NOT NULL ORDER BY R.ID_INTEGRACAO_RECURSO"});
    q.ParamByName("RECURSO").SetAsString(ANomeRecurso);
    q.ParamByName("API").SetAsFloat(AIdAPI.trimmed().toDouble());
    q.Open();
    const QString servico = q.IsEmpty() ? ANomeRecurso : q.Fields(0).AsString();
    q.Close();
    return servico;
}

// The id goes in as a JSON number: "100" is written as 100 without quotes, and text that is not a
// number as 0.
QJsonObject TKestrovaCheckoutConn::RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                                   const QString &Aid_integracao) const
{
    QJsonObject head;
    head.insert(QStringLiteral("documento"), ADocumento);
    head.insert(QStringLiteral("operacao"), AOperacao);
    head.insert(QStringLiteral("id_integracao"), Aid_integracao.trimmed().toDouble());
    return head;
}

// Compares the whole text, unlike Metodo: "D" gives delete, but "DELETE", "G" and "" give update.
QString TKestrovaCheckoutConn::RetornaOperacao(const QString &AOperacao) const
{
    if (AOperacao == QLatin1String("D"))
        return QStringLiteral("delete");
    if (AOperacao == QLatin1String("I"))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

// Building the text through QJsonObject escapes quotes and line breaks, so a service's body can
// sit in the message and the result still parses.
QString TKestrovaCheckoutConn::RetornaJsonErro(const QString &AMensagem, int AStatusCode)
{
    QJsonObject erro;
    erro.insert(QStringLiteral("errorCode"), QString::number(AStatusCode));
    erro.insert(QStringLiteral("status"), QStringLiteral("Erro"));
    erro.insert(QStringLiteral("message"), AMensagem);
    return QString::fromUtf8(QJsonDocument(erro).toJson(QJsonDocument::Compact));
}

QString TKestrovaCheckoutConn::RetornaJsonLinkExpirado()
{
    const QString agora = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // Built from the inside out, since insertion copies the value: the payment must be complete
    // before it enters the order, and the order before the list.
    QJsonObject pagamento{{"$id", "3"}, {"price", "0"}, {"numberOfPayments", "1"}, {"createdDate", agora},
                          {"status", "EXPIRED"}};
    QJsonObject pedido{{"$id", "2"}, {"orderNumber", ""}, {"createdDate", agora}, {"payment", pagamento}};
    QJsonObject lista{{"$id", "1"}, {"productId", ""}, {"createdDate", agora}, {"orders", QJsonArray{pedido}}};
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

QString TKestrovaCheckoutConn::RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                                           const QString &ARecurso, const QString &Aid_integracao,
                                           const QJsonObject &AJson, const QString &AParametro, int &AStatusCode,
                                           QString &AJsonRetorno, const QString &AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    // Cleared first, so a failure before any reply cannot leave the text of an earlier call in the
    // caller's variable.
    AJsonRetorno.clear();
    QString resultado = QStringLiteral("OK");
    // Serialised once, so the body passed to the client and the JSON_ENVIO logged are the same
    // text. An empty object becomes {}.
    const QByteArray envio = QJsonDocument(AJson).toJson(QJsonDocument::Compact);
    try {
        Query &api = Prepara(TDadosAPI, {"SELECT URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN",
                                         "FROM ORVIK_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :API"});
        Conexao();
        api.ParamByName("API").SetAsFloat(AIdAPI.trimmed().toDouble());
        api.Open();
        // A missing API row gives an empty address and so ends like a row without one: status 500
        // and no request.
        QString url = api.IsEmpty() ? QString() : api.FieldByName("URL").AsString();
        const QString usuario = api.IsEmpty() ? QString() : api.FieldByName("USUARIO").AsString();
        const QString senhaGuardada = api.IsEmpty() ? QString() : api.FieldByName("SENHA").AsString();
        const QString tokenGuardado = api.IsEmpty() ? QString() : api.FieldByName("TOKEN").AsString();
        api.Close();

        QString falha;
        QByteArray recebido;
        if (url.isEmpty()) {
            AStatusCode = 500;
            falha = tr("URL API não informado.");
        } else {
            // One slash is dropped here and one is put back below: "/api/" with "v1/links" and "p"
            // ends in "/api/v1/links/p".
            if (url.endsWith(u'/'))
                url.chop(1);
            orvik::HttpRequest req;
            req.method = Metodo(AOperacao);
            QString caminho = AServico;
            if (!AParametro.isEmpty())
                caminho += u'/' + AParametro;
            req.url = caminho.startsWith(u'/') ? url + caminho : url + u'/' + caminho;
            req.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
            req.body = envio;
            if (AAutenticacao == TAutenticacao::BASIC) {
                req.user = usuario;
                // This stands outside the inner try, so an exception from here goes to the outer
                // catch and skips both the request and the log.
                req.password = orvik::DecryptStored(senhaGuardada);
            } else {
                req.bearerToken = orvik::DecryptStored(tokenGuardado);
            }
            req.connectTimeoutMs = ConnectTimeoutMs;
            req.timeoutMs = TimeoutMs;
            try {
                const orvik::HttpResponse resp = RESTClient.send(req);
                recebido = resp.body;
                AJsonRetorno = QString::fromUtf8(resp.body);
                AStatusCode = resp.status;
                // Redirects count as failures too: 299 passes, 300 does not.
                if (resp.status >= 300) {
                    // The status stays 404 here, so the log files the call as a 404 although the
                    // caller gets "OK".
                    if (AVerificaVigencia && resp.body.isEmpty() && resp.status == 404 && !ADataVigente)
                        AJsonRetorno = RetornaJsonLinkExpirado();
                    else
                        falha = tr("Erro ao executar ") + QString::fromUtf8(resp.body);
                }
            } catch (const orvik::HttpError &e) {
                // No HTTP status exists in this case. A refused connection gets its own code so
                // that the log can tell it from other transport failures, which are 0.
                AStatusCode = e.kind() == orvik::HttpError::ConnectionRefused ? kConexaoRecusada : 0;
                qCWarning(lcCheckout) << "checkout call failed:" << e.Message();
                falha = tr("Erro ao executar ");
            }
        }
        const QString envioTexto = QString::fromUtf8(envio);
        if (!falha.isEmpty()) {
            // The error reply replaces the service's body in AJsonRetorno; the body survives
            // inside the message.
            resultado = RetornaJsonErro(falha, AStatusCode);
            AJsonRetorno = resultado;
            GravaLogIntegracao(AIdAPI, ARecurso, resultado, envioTexto, Aid_integracao, AStatusCode, AMetodoLog);
        } else {
            // Logs what was received rather than AJsonRetorno, so the expired-link substitute does
            // not appear in the log.
            GravaLogIntegracao(AIdAPI, ARecurso, QString::fromUtf8(recebido), envioTexto, Aid_integracao,
                               AStatusCode, AMetodoLog);
        }
    } catch (const orvik::Error &e) {
        // Failures outside the HTTP exchange, such as the database lookup, land here. AStatusCode
        // is whatever it held last, which is the caller's starting value if nothing had been
        // received.
        resultado = RetornaJsonErro(e.Message(), AStatusCode);
    } catch (const std::exception &e) {
        resultado = RetornaJsonErro(QString::fromUtf8(e.what()), AStatusCode);
    }
    return resultado;
}

void TKestrovaCheckoutConn::GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso,
                                               const QString &ARetorno, const QString &AEnvio,
                                               const QString &Aid_integracao, int AStatusCode,
                                               const QString &AMetodoLog)
{
    const TConexao::Situacao situacao = TConexao::SituacaoIntegracao(AStatusCode);
    try {
        Database &db = Conexao();
        Query &recurso = Prepara(TIntegracaoRecurso,
                                 {"SELECT ID_INTEGRACAO_RECURSO FROM ORVIK_MAT.INTEGRACAO_RECURSO",
                                  "WHERE UPPER(NOME_RECURSO) = UPPER(:RECURSO) AND ID_INTEGRACAO_API = :API",
                                  "ORDER BY ID_INTEGRACAO_RECURSO"});
        recurso.ParamByName("RECURSO").SetAsString(ARecurso);
        recurso.ParamByName("API").SetAsFloat(AIdAPI.trimmed().toDouble());
        recurso.Open();
        // An unknown resource name, such as an empty one, ends the log without a row, because the
        // row needs a resource id.
        if (recurso.IsEmpty()) {
            recurso.Close();
            return;
        }
        const double idRecurso = recurso.Fields(0).AsFloat();
        recurso.Close();

        double idLog = 0;
        try {
            // Drawn before the transaction starts, so a failing sequence leaves nothing to roll
            // back. A number drawn for an insert that then fails is not reused.
            Query &seq = Prepara(TIntegracaoLog, {"SELECT nextval('orvik_mat.sq_integracao_log')"});
            seq.Open();
            idLog = seq.Fields(0).AsFloat();
            seq.Close();
        } catch (const orvik::Error &) {
            throw orvik::Error(tr("Sequence %1 não existe!").arg(QStringLiteral("ORVIK_MAT.SQ_INTEGRACAO_LOG")));
        }

        // The log row and the resource's last-call mark are committed together or not at all.
        db.StartTransaction();
        try {
            // One clock reading serves both statements, so PONTEIRO_INTEGRACAO equals the
            // TIMESTAMP_LOG of the row written with it.
            const QDateTime agora = QDateTime::currentDateTime();
            Query &insere = Prepara(TIntegracaoLog,
                                    {"INSERT INTO ORVIK_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,",
                                     "  TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO,",
                                     "  JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO)",
                                     "VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :RESOLVE,",
                                     "  :ENVIO, :RETORNO, :RETORNO)"});
            insere.ParamByName("ID").SetAsFloat(idLog);
            insere.ParamByName("RECURSO").SetAsFloat(idRecurso);
            insere.ParamByName("MOMENTO").SetAsDateTime(agora);
            insere.ParamByName("IDENTIFICADOR").SetAsString(PalavraLog(AMetodoLog));
            insere.ParamByName("CHAVE").SetAsString(Aid_integracao);
            insere.ParamByName("SITUACAO").SetAsString(situacao.situacao);
            insere.ParamByName("RESOLVE").SetAsInteger(situacao.resolve);
            insere.ParamByName("ENVIO").SetAsString(AEnvio);
            // The parameter occurs twice in the statement, so this one assignment fills
            // JSON_RETORNO and MENSAGEM_RETORNO.
            insere.ParamByName("RETORNO").SetAsString(ARetorno);
            insere.ExecSQL();
            Query &marca = Prepara(TIntegracaoRecurso,
                                   {"UPDATE ORVIK_MAT.INTEGRACAO_RECURSO",
                                    "SET PONTEIRO_INTEGRACAO = :MOMENTO, ULTIMA_MENSAGEM = :MENSAGEM",
                                    "WHERE ID_INTEGRACAO_RECURSO = :RECURSO"});
            marca.ParamByName("MOMENTO").SetAsDateTime(agora);
            marca.ParamByName("MENSAGEM").SetAsString(situacao.ultimaMensagem);
            marca.ParamByName("RECURSO").SetAsFloat(idRecurso);
            marca.ExecSQL();
            db.Commit();
        } catch (...) {
            db.Rollback();
            throw;
        }
    } catch (const std::exception &e) {
        // The log never stops the call it records.
        qCWarning(lcCheckout) << "integration log not written:" << e.what();
    }
}
