/*
 * Sends documents to the configured services and records the outcome of the calls. EnviaWebhook
 * checks the resource, builds the envelope and hands it to RequestJson, which reads the service's
 * address and login, sends, judges the reply and passes the result to GravaLogIntegracao. The
 * three kept queries are shared by the methods, so values must be copied out before another
 * statement is put into the same query. Older pending rows of the same call are resolved together
 * with the insertion of the new row.
 */
#include "framework/net/Webhooks.API.Conn.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/net/Secret.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>

using orvik::Database;
using orvik::Query;

namespace {

// Kinds an operation letter maps to. RequestJson derives two of them: one picks the HTTP method,
// the other only the word in the log.
enum TipoOperacao { opInclusao, opAlteracao, opExclusao, opConsulta, opPatch };

QString palavraLog(int operacao)
{
    switch (operacao) {
    case opInclusao: return QStringLiteral("INCLUSÃO");
    case opAlteracao: return QStringLiteral("ALTERAÇÃO");
    case opExclusao: return QStringLiteral("EXCLUSÃO");
    case opConsulta: return QStringLiteral("CONSULTA");
    default: return QStringLiteral("PATCH");
    }
}

// Logged for a refused connection, which has no HTTP status. It lies outside the status ranges of
// SituacaoIntegracao, so it cannot be mistaken for a reply.
constexpr int kConexaoRecusada = 10061;

// A statement of a query kept by the connection, with fresh text.
Query &prepara(Query *q, const QStringList &lines)
{
    // Closed first because its last use may have left it open, as GravaLogIntegracao does when no
    // resource matches.
    q->Close();
    q->SQL.Assign(lines);
    return *q;
}

} // namespace

TConexao::TConexao(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("Conexao"));
    Conexao = new Database(this, QStringLiteral("Conexao"));
    Conexao->setObjectName(QStringLiteral("Conexao"));
    auto query = [this](const char *name) {
        auto *q = new Query(this);
        q->setObjectName(QLatin1String(name));
        q->SetDatabase(Conexao);
        q->RequestLive = false;
        return q;
    };
    TDadosAPI = query("TDadosAPI");
    TIntegracaoRecurso = query("TIntegracaoRecurso");
    TIntegracaoLog = query("TIntegracaoLog");
    // Set before DataModuleCreate opens the connection; a handler set afterwards would miss that
    // connect and the role would not be enabled.
    Conexao->AfterConnect = [this](Database &db) { ConexaoAfterConnect(db); };
    // Inside a constructor a virtual call runs this class's own version, so an override in a
    // derived class is not used here.
    DataModuleCreate();
}

TConexao::~TConexao()
{
    // An exception leaving a destructor ends the program, so a failure to close is dropped.
    try {
        Conexao->Close();
    } catch (...) {
    }
}

void orvik::ConfiguraSegundaConexao(Database &conexao, const QString &semBiblioteca)
{
    // The missing connection is reported before conexao is touched, so its parameters stay as they
    // were.
    Database *library = Database::Find(QStringLiteral("Data_Base"));
    if (!library)
        throw orvik::Error(semBiblioteca);
    conexao.Params = QStringList{
        QStringLiteral("SERVER NAME=") + library->ParamValue(QStringLiteral("SERVER NAME")),
        QStringLiteral("USER NAME=") + library->ParamValue(QStringLiteral("USER NAME")),
        QStringLiteral("PASSWORD=") + library->ParamValue(QStringLiteral("PASSWORD")),
        QStringLiteral("DEFAULT COMPANY=") + library->ParamValue(QStringLiteral("DEFAULT COMPANY")),
    };
}

void TConexao::DataModuleCreate()
{
    orvik::ConfiguraSegundaConexao(*Conexao, tr("A conexão da biblioteca (Data_Base) não existe."));
    Conexao->Open();
}

void TConexao::ConexaoAfterConnect(Database &db)
{
    // The application role comes from membership: no role password travels.
    db.Execute(QStringLiteral("SET ROLE orvik_user"));
}

bool TConexao::RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso)
{
    // A query of its own, not tied to Conexao as the three kept ones are. strpos accepts part of
    // the service's name and takes % and _ literally: "kestrova" finds "KestrovaWebhooks".
    Query q;
    q.SQL.Assign({"SELECT 1 FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                  "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                  "WHERE UPPER(R.NOME_RECURSO) = UPPER(:recurso)",
                  "AND strpos(UPPER(A.NOME), UPPER(:api)) > 0 AND A.URL IS NOT NULL"});
    q.ParamByName("recurso").SetAsString(ANomeRecurso);
    q.ParamByName("api").SetAsString(ANomeApi);
    q.Open();
    return !q.IsEmpty();
}

// One column of the first resource whose column `chave` equals `valor` (without
// regard to case) under a service named like `api` that has an address.
QString TConexao::ColunaRecurso(const QString &coluna, const QString &chave, const QString &valor,
                                const QString &api)
{
    // coluna and chave are joined into the statement text, so they must be plain column names, as
    // the literals of both callers are; valor and api are bound as parameters. The order by id
    // settles which row counts when several match.
    Query &q = prepara(TIntegracaoRecurso,
                       {"SELECT R." + coluna + " FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                        "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                        "WHERE UPPER(R." + chave + ") = UPPER(:valor)",
                        "AND strpos(UPPER(A.NOME), UPPER(:api)) > 0 AND A.URL IS NOT NULL",
                        "ORDER BY R.ID_INTEGRACAO_RECURSO"});
    q.ParamByName("valor").SetAsString(valor);
    q.ParamByName("api").SetAsString(api);
    q.Open();
    const QString resultado = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return resultado;
}

QString TConexao::RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso)
{
    const QString servico = ColunaRecurso("STORED_PROCEDURE", "NOME_RECURSO", ANomeRecurso, ANomeApi);
    return servico.isEmpty() ? ANomeRecurso : servico;
}

// RetornaNomeServico turned round: from "webhooks/ordem-compra" back to "OrdemCompraAnimais", for
// GravaLogIntegracao, which is given only the path.
QString TConexao::RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico)
{
    const QString nome = ColunaRecurso("NOME_RECURSO", "STORED_PROCEDURE", AServico, ANomeApi);
    return nome.isEmpty() ? AServico : nome;
}

QString TConexao::RetornaOperacao(const QString &AOperacao) const
{
    if (AOperacao == QLatin1String("D"))
        return QStringLiteral("delete");
    if (AOperacao == QLatin1String("I"))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

QJsonObject TConexao::RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                      const QString &Aid_integracao) const
{
    QJsonObject head;
    head.insert(QStringLiteral("documento"), ADocumento);
    head.insert(QStringLiteral("operacao"), AOperacao);
    // Written as a JSON number: " 15 " becomes 15, and a text that is not a number becomes 0. A
    // double holds whole ids exactly up to 2^53.
    head.insert(QStringLiteral("id_integracao"), Aid_integracao.trimmed().toDouble());
    return head;
}

// Gives local failures the same status and message fields a service reply must have. errorCode is
// the fixed text "404" whatever the cause, the empty 403 reply included.
QString TConexao::RetornaJsonErro(const QString &AMensagem) const
{
    QJsonObject erro;
    erro.insert(QStringLiteral("errorCode"), QStringLiteral("404"));
    erro.insert(QStringLiteral("status"), QStringLiteral("Erro"));
    erro.insert(QStringLiteral("message"), AMensagem);
    return QString::fromUtf8(QJsonDocument(erro).toJson(QJsonDocument::Compact));
}

int TConexao::RetornaTipoOperacao(const QString &AOperacao) const
{
    // Only the first character counts, in upper case. Emptiness is tested first because at(0)
    // needs a character; an empty text ends as opPatch.
    switch (AOperacao.isEmpty() ? u'\0' : AOperacao.at(0).unicode()) {
    case u'I': return opInclusao;
    case u'U': return opAlteracao;
    case u'D': return opExclusao;
    case u'G': return opConsulta;
    default: return opPatch;
    }
}

TConexao::Situacao TConexao::SituacaoIntegracao(int StatusCode)
{
    // Stored texts, read by the integration console: never translated.
    if (StatusCode >= 200 && StatusCode <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    // The ranges leave gaps: 404 falls here and 503 in the server's range, while 422 matches none
    // and ends as unknown. Everything outside 200-299 gets resolve 1 and so stays pending.
    if (StatusCode >= 300 && StatusCode <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), 1};
    if (StatusCode >= 500 && StatusCode <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), 1};
    if (StatusCode == kConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

QString TConexao::RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                              const QString &Aid_integracao, const QJsonObject &AJson, int &AStatusCode,
                              const QString &AMetodoLog, const QString &AJsonRetorno)
{
    return RequestJson(ANomeApi, AOperacao, AServico, Aid_integracao,
                       QJsonDocument(AJson).toJson(QJsonDocument::Compact), AStatusCode, AMetodoLog, AJsonRetorno);
}

QString TConexao::RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                              const QString &Aid_integracao, const QByteArray &envio, int &AStatusCode,
                              const QString &AMetodoLog, const QString &AJsonRetorno)
{
    const QString envioTexto = QString::fromUtf8(envio);
    // The two letters are independent: AOperacao "I" with AMetodoLog "U" sends a POST and logs
    // "ALTERAÇÃO".
    const int metodo = RetornaTipoOperacao(AOperacao);
    const int operacaoLog = RetornaTipoOperacao(AMetodoLog);

    // The name must match in full here, apart from case, while RecursoHabilitado accepts part of
    // it. Of several rows the lowest id is used.
    Query &api = prepara(TDadosAPI, {"SELECT URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA",
                                     "FROM ORVIK_MAT.INTEGRACAO_API WHERE UPPER(NOME) = UPPER(:nome)",
                                     "ORDER BY ID_INTEGRACAO_API"});
    api.ParamByName("nome").SetAsString(ANomeApi);
    api.Open();
    QString url = api.IsEmpty() ? QString() : api.FieldByName("URL").AsString();
    const QString usuario = api.IsEmpty() ? QString() : api.FieldByName("USUARIO").AsString();
    QString senha = api.IsEmpty() ? QString() : api.FieldByName("SENHA").AsString();
    api.Close();
    // Covers both an unknown service and one without an address. Nothing was sent, so there is no
    // log row and no exception.
    if (url.isEmpty())
        return RetornaJsonErro(tr("URL API não informado."));
    // Trailing slashes go, so that the join below puts a single one between address and path:
    // "host/" and "acerto" give "host/acerto".
    while (url.endsWith(u'/'))
        url.chop(1);
    // Stands before the try block, so an error raised here reaches the caller without a log row.
    senha = orvik::DecryptStored(senha);

    orvik::HttpRequest request;
    request.url = url + u'/' + AServico;
    request.headers = {
        {"Content-Type", "application/json"},
        {"Content-Encoding", "UTF-8"},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
    };
    request.user = usuario;
    request.password = senha;
    request.connectTimeoutMs = ConnectTimeoutMs;
    request.timeoutMs = TimeoutMs;

    QString resposta;
    // Tells the handler below to log the raw reply with the message beside it, instead of an error
    // document.
    bool foraDoPadrao = false;
    int statusErro = 0;   // an HTTP error status answered by the service
    try {
        int status = AStatusCode;
        if (metodo == opInclusao || metodo == opAlteracao || metodo == opExclusao) {
            request.method = metodo == opInclusao ? "POST" : metodo == opAlteracao ? "PUT" : "DELETE";
            request.body = envio;
            const orvik::HttpResponse response = idHTTP.send(request);
            // Written only once send has returned: after a refused connection the caller still
            // finds its own value.
            AStatusCode = status = response.status;
            resposta = QString::fromUtf8(response.body);
            if (!response.ok())
                statusErro = response.status;
        }
        if (!statusErro) {
            QString lida = resposta;
            // A reply may use the Portuguese key. The quotes count in the length, 8 + 2 = 10, and
            // only the first occurrence is renamed, so a later nested one keeps its name.
            const qsizetype at = lida.indexOf(QLatin1String("\"mensagem\""));
            if (at >= 0)
                lida.replace(at, 10, QStringLiteral("\"message\""));
            // This searches the text, not parsed keys, so "statusCode" passes for status. When the
            // letter sent no request, the reply is empty and fails here.
            if (!lida.contains(QLatin1String("status")) || !lida.contains(QLatin1String("message"))) {
                foraDoPadrao = true;
                throw orvik::Error(tr("Atenção Json fora do padrão esperado pelo Kestrova ERP! Campos esperados: "
                                      "status e message, por favor verifique!"));
            }
            // Logged by HTTP status before the reply's own status is read. A 200 carrying status
            // "Erro" therefore leaves a concluded row and then, through the handler below, a
            // pending one.
            GravaLogIntegracao(AServico, operacaoLog, status, Aid_integracao, envioTexto, lida, QString(), ANomeApi,
                               QString());
            if (AJsonRetorno != QLatin1String("N"))
                return lida;
            const QJsonDocument doc = QJsonDocument::fromJson(lida.toUtf8());
            if (!doc.isObject())
                throw orvik::Error(tr("A resposta do serviço não é um objeto JSON."));
            const QJsonObject obj = doc.object();
            // Reached when the word status stood elsewhere in the text, as in "statusCode"; with
            // no status to judge, the reply is returned as it is.
            if (!obj.contains(QLatin1String("status")))
                return lida;
            // Going through a variant lets a number be compared as text too; only the exact "OK"
            // counts as success.
            if (obj.value(QLatin1String("status")).toVariant().toString() == QLatin1String("OK"))
                return QStringLiteral("OK");
            throw orvik::Error(obj.value(QLatin1String("message")).toVariant().toString());
        }
    } catch (const orvik::Error &e) {
        // The cast gives null for other error types. Any failure but a refused connection is
        // logged as 404.
        const auto *http = dynamic_cast<const orvik::HttpError *>(&e);
        const bool recusada = http && http->kind() == orvik::HttpError::ConnectionRefused;
        // For an out-of-format reply the raw text fills the reply column and the message stands
        // beside it. Otherwise the error document fills both, since an empty MensagemErro falls
        // back to Retorno.
        GravaLogIntegracao(AServico, operacaoLog, recusada ? kConexaoRecusada : 404, Aid_integracao, envioTexto,
                           foraDoPadrao ? resposta : RetornaJsonErro(e.Message()), QString(), ANomeApi,
                           foraDoPadrao ? e.Message() : QString());
        // A bare throw keeps the error's real type, so callers can still catch orvik::HttpError.
        throw;
    }

    // The service answered with an error status: reported, not raised.
    const QString resultado = statusErro == 403 && resposta.isEmpty() ? RetornaJsonErro(tr("403 : Permissão negada"))
                                                                        : resposta;
    // The reply column is passed empty: the body goes back to the caller, and the row keeps only
    // the situation derived from the status.
    GravaLogIntegracao(AServico, operacaoLog, statusErro, Aid_integracao, envioTexto, QString(), QString(), ANomeApi,
                       QString());
    return resultado;
}

void TConexao::GravaLogIntegracao(const QString &Servico, int Operacao, int StatusCode, const QString &Chave,
                                  const QString &Envio, const QString &Retorno, QString Identificador,
                                  const QString &NomeApi, const QString &MensagemErro)
{
    Identificador = Identificador.isEmpty() ? palavraLog(Operacao) : Identificador + u' ' + palavraLog(Operacao);
    const Situacao situacao = SituacaoIntegracao(StatusCode);
    const QString mensagem = MensagemErro.isEmpty() ? Retorno : MensagemErro;

    // Must finish before the next statement is prepared, because it uses the same
    // TIntegracaoRecurso query.
    const QString nomeRecurso = RetornaNomeRecurso(NomeApi, Servico);
    Query &recurso = prepara(TIntegracaoRecurso,
                             {"SELECT ID_INTEGRACAO_RECURSO FROM ORVIK_MAT.INTEGRACAO_RECURSO",
                              "WHERE UPPER(NOME_RECURSO) = UPPER(:nome)",
                              "AND strpos(UPPER(STORED_PROCEDURE), UPPER(:servico)) > 0",
                              "ORDER BY ID_INTEGRACAO_RECURSO"});
    recurso.ParamByName("nome").SetAsString(nomeRecurso);
    recurso.ParamByName("servico").SetAsString(Servico);
    recurso.Open();
    // A path that belongs to no resource leaves no log row and raises nothing.
    if (recurso.IsEmpty())
        return;
    const double idRecurso = recurso.Fields(0).AsFloat();
    recurso.Close();

    // Drawn ahead of the transaction because both the update and the insert need the id. Sequences
    // do not take numbers back, so a later failure leaves a gap.
    double idLog = 0;
    try {
        Query &seq = prepara(TIntegracaoLog, {"SELECT nextval('orvik_mat.sq_integracao_log') FROM DUAL"});
        seq.Open();
        idLog = seq.Fields(0).AsFloat();
        seq.Close();
    } catch (const orvik::Error &) {
        throw orvik::Error(tr("Sequence %1 não existe!").arg(QStringLiteral("orvik_mat.sq_integracao_log")));
    }

    // Joins the writes below, so that older rows are not seen as resolved by a row that does not
    // exist.
    orvik::Transaction tx(*Conexao);
    // Only the newest call of a document stays to be resolved.
    Query &resolve = prepara(TIntegracaoLog,
                             {"UPDATE ORVIK_MAT.INTEGRACAO_LOG",
                              "SET RESOLVE_INTEGRACAO = 0, ID_RESOLVE_INTEGRACAO = :novo",
                              "WHERE ID_INTEGRACAO_RECURSO = :recurso AND ID_INTEGRACAO_LOG < :novo",
                              "AND IDENTIFICADOR IS NOT DISTINCT FROM CAST(:identificador AS varchar)",
                              "AND CHAVE IS NOT DISTINCT FROM CAST(:chave AS varchar)",
                              "AND RESOLVE_INTEGRACAO = 1"});
    resolve.ParamByName("novo").SetAsFloat(idLog);
    resolve.ParamByName("recurso").SetAsFloat(idRecurso);
    // The identifier contains the log word, so a later "ALTERAÇÃO" does not resolve a pending
    // "INCLUSÃO" of the same key. IS NOT DISTINCT FROM also pairs NULL with NULL, which = would
    // not.
    resolve.ParamByName("identificador").SetAsString(Identificador);
    resolve.ParamByName("chave").SetAsString(Chave);
    resolve.ExecSQL();
    // Must be read now: insere below is the same TIntegracaoLog query with new text.
    const bool haviaPendente = resolve.RowsAffected() > 0;

    Query &insere = prepara(TIntegracaoLog,
                            {"INSERT INTO ORVIK_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,",
                             "  TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO,",
                             "  MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)",
                             "VALUES (:id, :recurso, :momento, :identificador, :chave, :situacao, :envio,",
                             "  :retorno, :mensagem, :resolve)"});
    insere.ParamByName("id").SetAsFloat(idLog);
    insere.ParamByName("recurso").SetAsFloat(idRecurso);
    insere.ParamByName("momento").SetAsDateTime(QDateTime::currentDateTime());
    insere.ParamByName("identificador").SetAsString(Identificador);
    insere.ParamByName("chave").SetAsString(Chave);
    insere.ParamByName("situacao").SetAsString(situacao.situacao);
    insere.ParamByName("envio").SetAsString(Envio);
    insere.ParamByName("retorno").SetAsString(Retorno);
    insere.ParamByName("mensagem").SetAsString(mensagem);
    insere.ParamByName("resolve").SetAsInteger(situacao.resolve);
    insere.ExecSQL();

    // The resource's pointer and message change only when this call resolved no older row. After a
    // failure, the retry that succeeds leaves them as the failure set them.
    if (!haviaPendente) {
        Query &marca = prepara(TIntegracaoRecurso,
                               {"UPDATE ORVIK_MAT.INTEGRACAO_RECURSO",
                                "SET PONTEIRO_INTEGRACAO = :momento, ULTIMA_MENSAGEM = :mensagem",
                                "WHERE ID_INTEGRACAO_RECURSO = :recurso"});
        marca.ParamByName("momento").SetAsDateTime(QDateTime::currentDateTime());
        marca.ParamByName("mensagem").SetAsString(situacao.ultimaMensagem);
        marca.ParamByName("recurso").SetAsFloat(idRecurso);
        marca.ExecSQL();
    }
    tx.Commit();
}

QString EnviaWebhook(const QString &ANomeRecurso, const QString &AId, const QString &AOperacao,
                     const QString &AJsonRetorno, const std::function<QJsonObject()> &ADados)
{
    static const QString api = QStringLiteral("KestrovaWebhooks");
    try {
        // Opened inside the try, so that a failed connection also comes back as text.
        TConexao conexao;
        // Checked before ADados is called, so the document is not built for a resource that is
        // off.
        if (!conexao.RecursoHabilitado(api, ANomeRecurso))
            return QStringLiteral("OK");
        QJsonObject envelope = conexao.RetornaHeadJson(ANomeRecurso, conexao.RetornaOperacao(AOperacao), AId);
        envelope.insert(QStringLiteral("dados"), ADados ? ADados() : QJsonObject());
        int status = 0;
        // The letter is fixed to "I", which makes the request a POST; AOperacao reaches the
        // service inside the envelope and chooses the log word.
        return conexao.RequestJson(api, QStringLiteral("I"), conexao.RetornaNomeServico(api, ANomeRecurso), AId,
                                   envelope, status, AOperacao, AJsonRetorno);
    } catch (const orvik::AbortException &) {
        // An abort is passed on instead of becoming text. Its clause comes first because handlers
        // are tried in order.
        throw;
    } catch (const orvik::Error &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}
