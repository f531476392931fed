// The integration-API connection against a fake service on 127.0.0.1: the
// request it sends, how it reads the replies, and the call log kept on its
// own connection.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/net/Webhooks.API.Conn.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// GoogleTest finds these printers through the argument's namespace. QString and QStringList are
// global, so the printers must be too; inside the unnamed namespace below they would not be found.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// A port on 127.0.0.1 that is bound but not listening: connections are refused.
class RefusingPort {
public:
    // Binding without listening reserves the port, so a connection attempt is turned down at once
    // and no other program can take the port in the meantime.
    RefusingPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed structure leaves the port at 0, which asks the system for a free one;
        // getsockname then reads back which it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    // The socket stays open as long as the object, so the object must outlive the calls made to
    // url().
    ~RefusingPort() { ::close(m_fd); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Every message Qt logs while it lives, whatever the category's level.
class LogCapture {
public:
    // Only one capture can live at a time, because the handler finds its object through the static
    // s_current.
    LogCapture()
    {
        // Set before the handler is installed, so that the first message already finds its target.
        s_current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("orvik.*=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        // Undone in reverse: the handler goes first, and s_current is cleared only when messages
        // no longer come here.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    QString text() const
    {
        // Messages may be logged from other threads, so reading takes the same lock as the
        // handler.
        QMutexLocker lock(&m_mutex);
        return m_lines.join('\n');
    }

private:
    // Static because Qt takes a plain function pointer. Messages are kept here and not passed on
    // to the previous handler.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (s_current) {
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_lines << msg;
        }
    }
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Must equal the text RequestJson raises, letter for letter; the two change together.
const QString kFormato = QStringLiteral("Atenção Json fora do padrão esperado pelo Kestrova ERP! Campos esperados: "
                                        "status e message, por favor verifique!");

class Conexao : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure inside the base SetUp only leaves that function, so it must be checked
        // here before the tables are used.
        if (HasFatalFailure())
            return;
        // A variable that is not set gives a null array, which TearDown tells apart from one set
        // to an empty value.
        m_key = qgetenv("ORVIK_SECRET_KEY");
        // Must be in place before orvik::Encrypt writes the stored password below, since
        // RequestJson later decrypts it under the same variable.
        qputenv("ORVIK_SECRET_KEY", "MDVwSqX3Smd4QFVyR4UkKvOzCfO5EHW1BKtgQvIoDXV=");
        database();
        // The address ends with "/": exactly one "/" must separate it from the path.
        exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
             "(1, 'KestrovaWebhooks', '" + peer.url() + "/', ' hook ', '" + orvik::Encrypt("s3nh@ secreta") + "'),"
             "(2, 'Desligada', NULL, NULL, NULL)");
        // Resources 10 and 11 belong to the service with an address. Resource 12 belongs to
        // "Desligada", whose address is NULL, and so counts as off.
        exec("INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure) VALUES (10, 1, 'OrdemCompraAnimais', 'webhooks/ordem-compra'), "
             "(11, 1, 'Reclassificacao', 'webhooks/reclassificacao'), (12, 2, 'AcertoPecuarista', 'acerto')");
    }
    void TearDown() override
    {
        if (m_key.isNull())
            qunsetenv("ORVIK_SECRET_KEY");
        else
            qputenv("ORVIK_SECRET_KEY", m_key);
        DbTest::TearDown();
    }

    // operacao picks the HTTP method, while metodoLog picks both the envelope's operacao and the
    // log word. modo is passed as AJsonRetorno.
    QString request(TConexao &c, const QString &idDocumento, const QString &modo, int &status,
                    const QString &operacao = "I", const QString &metodoLog = "I",
                    const QString &servico = "webhooks/ordem-compra")
    {
        QJsonObject doc = c.RetornaHeadJson("OrdemCompraAnimais", c.RetornaOperacao(metodoLog), idDocumento);
        doc.insert("dados", QJsonObject{{"numero", 7}, {"pecuarista", "José Araújo"}});
        return c.RequestJson("KestrovaWebhooks", operacao, servico, idDocumento, doc, status, metodoLog, modo);
    }
    // One line per log row of the document, oldest first: id|situacao|resolve|id_resolve.
    QStringList logRows(const QString &chave)
    {
        // concat_ws leaves NULL values out, which would shift the fields, so a missing id_resolve
        // is written as "-".
        const QString rows = scalar("SELECT string_agg(concat_ws('|', id_integracao_log, situacao, "
                                    "resolve_integracao, COALESCE(CAST(id_resolve_integracao AS text), '-')), "
                                    "E'\\n' ORDER BY id_integracao_log) FROM orvik_mat.integracao_log "
                                    "WHERE chave = '" + chave + "'");
        // Without rows the aggregate is NULL. Splitting an empty text would give a list of one
        // empty line, so that case returns an empty list.
        return rows.isEmpty() ? QStringList() : rows.split('\n');
    }

    // GoogleTest builds a new fixture object for each test, so replies and request counts do not
    // carry over.
    FakeHttpPeer peer;
    QByteArray m_key;
};

TEST_F(Conexao, PostsTheDocumentWithBasicAuthAndLogsTheConcludedCall)
{
    peer.on("POST", "/webhooks/ordem-compra",
            FakeReply{200, R"({"status":"OK","mensagem":"Recebido"})"});
    TConexao c;
    int status = 0;
    // The log word comes from the caller's letter; the method is always the operation's.
    EXPECT_EQ(request(c, "15", "N", status, "I", "U"), "OK");
    EXPECT_EQ(status, 200);

    const auto sent = peer.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/webhooks/ordem-compra");
    // The user is stored as ' hook ' and the password encrypted, so this match shows that the
    // blanks were trimmed and the password decrypted before sending.
    EXPECT_EQ(sent.header("Authorization"), "Basic " + QByteArray("hook:s3nh@ secreta").toBase64());
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(body.value("documento").toString(), "OrdemCompraAnimais");
    EXPECT_EQ(body.value("operacao").toString(), "update");
    // Compared by type as well, since the id enters as the text "15" and must leave as a number.
    EXPECT_TRUE(body.value("id_integracao").isDouble());
    EXPECT_EQ(body.value("id_integracao").toInt(), 15);
    EXPECT_EQ(body.value("dados").toObject().value("pecuarista").toString(), "José Araújo");

    // The log word follows the "U" although the request was a POST. The reply was sent with
    // "mensagem" and is stored with "message", in both columns because no separate error text was
    // given.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_integracao_recurso, identificador, situacao, resolve_integracao, "
                     "json_retorno, mensagem_retorno) FROM orvik_mat.integracao_log"),
              QString(R"(10|ALTERAÇÃO|Integração Concluida|0|{"status":"OK","message":"Recebido"}|{"status":"OK","message":"Recebido"})"));
    // Compared as parsed objects, so the check does not depend on how the text is laid out.
    EXPECT_EQ(QJsonDocument::fromJson(scalar("SELECT json_envio FROM orvik_mat.integracao_log").toUtf8()).object(),
              body);
    EXPECT_EQ(scalar("SELECT concat_ws('|', ultima_mensagem, ponteiro_integracao IS NOT NULL) "
                     "FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 10"),
              "Integração OK|t");
}

TEST_F(Conexao, MethodsFollowTheOperationLetter)
{
    peer.on("*", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"OK","message":""})"});
    TConexao c;
    int status = 0;
    request(c, "1", "N", status, "U", "U");
    EXPECT_EQ(peer.lastRequest().method, "PUT");
    request(c, "1", "N", status, "D", "D");
    EXPECT_EQ(peer.lastRequest().method, "DELETE");
    EXPECT_FALSE(peer.lastRequest().body.isEmpty());   // DELETE carries the document
    EXPECT_EQ(peer.requestCount(), 2);
    // Other letters send nothing: the empty reply is out of format.
    try {
        // "G" is a known kind without a request, so the empty reply raises the format error. The
        // call is still logged, with its own word.
        request(c, "1", "N", status, "G", "G");
        FAIL() << "no error";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), kFormato);
    }
    EXPECT_EQ(peer.requestCount(), 2);
    EXPECT_EQ(scalar("SELECT identificador FROM orvik_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
              "CONSULTA");
}

TEST_F(Conexao, RepliesAreReadByTheirStatusAndMessage)
{
    struct Case {
        const char *reply;
        const char *mode;
        const char *result;   // nullptr: raises `error`
        const char *error;
    };
    // Mode "S" returns the reply's text and "N" judges its status. "statusCode" passes the text
    // search but is no status key, so that reply comes back unjudged. The last case is valid JSON
    // containing both words, yet a string instead of an object.
    const Case cases[] = {
        {R"({"status":"OK","message":"x"})", "S", R"({"status":"OK","message":"x"})", nullptr},
        {R"({"status":"OK","mensagem":"x"})", "N", "OK", nullptr},
        // Only the first "mensagem" is renamed, and only in quotes.
        {R"({"status":"Erro","mensagem":"a","dados":{"mensagem":"b"}})", "S",
         R"({"status":"Erro","message":"a","dados":{"mensagem":"b"}})", nullptr},
        {R"({"message":"sem situação","statusCode":1})", "N", R"({"message":"sem situação","statusCode":1})",
         nullptr},
        {R"({"status":"Erro","message":"Pedido 7 não existe"})", "N", nullptr, "Pedido 7 não existe"},
        {R"("status message")", "N", nullptr, "A resposta do serviço não é um objeto JSON."},
    };
    TConexao c;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.reply);
        // Sets the reply for this case before the call; the connection is shared by all of them.
        peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, k.reply});
        int status = 0;
        if (k.result) {
            EXPECT_EQ(request(c, "3", k.mode, status), QString::fromUtf8(k.result));
        } else {
            try {
                request(c, "3", k.mode, status);
                ADD_FAILURE() << "no error";
            } catch (const orvik::Error &e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(k.error));
            }
        }
    }
}

TEST_F(Conexao, StatusOtherThanOkLogsAConcludedCallThenAPendingOne)
{
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"Erro","message":"Lote bloqueado"})"});
    TConexao c;
    int status = 0;
    EXPECT_THROW(request(c, "8", "N", status), orvik::Error);
    const QStringList rows = logRows("8");
    // The 200 is logged before the body's status is read, and the error raised from that status is
    // then logged as 404.
    ASSERT_EQ(rows.size(), 2);
    // The first row was stored with resolve 0, so the second call's update does not touch it and
    // its id_resolve stays empty.
    EXPECT_TRUE(rows[0].endsWith("|Integração Concluida|0|-")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].endsWith("|Integração Pendente (Cliente)|1|-")) << rows[1].toStdString();
    const QJsonObject retorno =
        QJsonDocument::fromJson(scalar("SELECT json_retorno FROM orvik_mat.integracao_log "
                                       "ORDER BY id_integracao_log DESC LIMIT 1").toUtf8()).object();
    // Even though the service answered 200, the pending row holds the local error document around
    // the service's message.
    EXPECT_EQ(retorno, (QJsonObject{{"errorCode", "404"}, {"status", "Erro"}, {"message", "Lote bloqueado"}}));
}

TEST_F(Conexao, OutOfFormatReplyRaisesAndLogsTheRawReply)
{
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"ok":true})"});
    TConexao c;
    int status = 0;
    try {
        request(c, "4", "N", status);
        FAIL() << "no error";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), kFormato);
    }
    // Unlike other errors, this one keeps the service's text in json_retorno and puts the
    // explanation in mensagem_retorno.
    EXPECT_EQ(scalar("SELECT concat_ws('|', situacao, resolve_integracao, json_retorno, mensagem_retorno) "
                     "FROM orvik_mat.integracao_log"),
              R"(Integração Pendente (Cliente)|1|{"ok":true}|)" + kFormato);
}

TEST_F(Conexao, HttpErrorStatusesReturnWithoutRaising)
{
    struct Case {
        int status;
        QByteArray body;
        QString situacao;
    };
    // 403 and 404 lie within 300-414 and 500 within 500-511. 422 lies in neither range, so it gets
    // the unknown text but is still pending.
    const Case cases[] = {
        {403, "", "Integração Pendente (Cliente)"},
        {404, R"({"erro":"rota"})", "Integração Pendente (Cliente)"},
        {500, "falha interna", "Integração Pendente (Servidor)"},
        {422, "dados inválidos", "ERRO DESCONHECIDO"},
    };
    TConexao c;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.status);
        peer.on("POST", "/webhooks/ordem-compra", FakeReply{k.status, k.body, "text/plain"});
        int status = 0;
        // The status doubles as the document key, so each case reads only its own log row.
        const QString chave = QString::number(k.status);
        const QString result = request(c, chave, "N", status);
        EXPECT_EQ(status, k.status);
        // Only a 403 without a body is replaced by an error document; the other bodies come back
        // unchanged.
        if (k.status == 403)
            EXPECT_EQ(QJsonDocument::fromJson(result.toUtf8()).object().value("message").toString(),
                      "403 : Permissão negada");
        else
            EXPECT_EQ(result, QString::fromUtf8(k.body));
        // The "-" shows that json_retorno is NULL: the body of an error status is returned to the
        // caller but not logged.
        EXPECT_EQ(scalar("SELECT concat_ws('|', situacao, resolve_integracao, COALESCE(json_retorno, '-')) "
                         "FROM orvik_mat.integracao_log WHERE chave = '" + chave + "'"),
                  k.situacao + "|1|-");
    }
}

TEST_F(Conexao, RefusedConnectionIsLoggedAsServiceOffline)
{
    RefusingPort port;
    // Changed before the call, because RequestJson reads the address anew each time.
    exec("UPDATE orvik_mat.integracao_api SET url = '" + port.url() + "' WHERE id_integracao_api = 1");
    TConexao c;
    // A value no service can answer, so the check below proves that the variable was left alone.
    int status = -1;
    EXPECT_THROW(request(c, "5", "N", status), orvik::HttpError);
    EXPECT_EQ(status, -1);   // no answer, no status
    // The situation comes from 10061, logged in place of the missing HTTP status.
    EXPECT_EQ(scalar("SELECT concat_ws('|', situacao, resolve_integracao) FROM orvik_mat.integracao_log"),
              "Conexão Recusada (Servidor não está online)|1");
    EXPECT_EQ(scalar("SELECT ultima_mensagem FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 10"),
              "Não Houve Integração");
}

TEST_F(Conexao, TwoFailuresThenASuccessLeaveNothingPending)
{
    TConexao c;
    int status = 0;
    auto answer = [&](const QString &chave, FakeReply reply) {
        peer.on("POST", "/webhooks/ordem-compra", reply);
        return request(c, chave, "N", status);
    };
    // The second failure resolves the first row and becomes the pending one; the success then
    // resolves the second and is itself stored with 0.
    answer("9", FakeReply{503, "ocupado"});
    answer("9", FakeReply{500, "falha"});
    // Another document in between is not touched by the resolution.
    answer("10", FakeReply{500, "falha"});
    EXPECT_EQ(answer("9", FakeReply{200, R"({"status":"OK","message":""})"}), "OK");

    const QStringList rows = logRows("9");
    ASSERT_EQ(rows.size(), 3);
    const QString id2 = rows[1].section('|', 0, 0), id3 = rows[2].section('|', 0, 0);
    // section from field 2 takes the rest of the line, resolve and id_resolve together. Each row
    // names the call right after it, not the last one.
    EXPECT_EQ(rows[0].section('|', 2), "0|" + id2);
    EXPECT_EQ(rows[1].section('|', 2), "0|" + id3);
    EXPECT_EQ(rows[2].section('|', 1), "Integração Concluida|0|-");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.integracao_log WHERE chave = '9' AND resolve_integracao = 1"),
              "0");
    // Its key differs, so the success of document 9 leaves it at 1.
    EXPECT_EQ(logRows("10").value(0).section('|', 2), "1|-");
    // Calls that found an earlier pending row leave the resource's last message alone.
    EXPECT_EQ(scalar("SELECT ultima_mensagem FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 10"),
              "Integração com pendências");
}

TEST_F(Conexao, LogSurvivesARollbackOfTheCallersTransaction)
{
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{500, "falha"});
    orvik::Database &db = database();
    db.StartTransaction();
    db.Execute("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (77, 'Pecuarista')");
    {
        // Created while the caller's transaction is open and gone before the rollback, as a sender
        // would do it.
        TConexao c;
        int status = 0;
        request(c, "77", "N", status);
    }
    db.Rollback();
    // Shows that the rollback did take effect, without which the surviving log row would prove
    // nothing.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.entidade"), "0");
    EXPECT_EQ(logRows("77").size(), 1);
}

TEST_F(Conexao, MissingServiceAnswersWithoutSendingOrLogging)
{
    TConexao c;
    int status = 0;
    QJsonObject doc;
    // "Desligada" exists with a NULL address, while "Nenhuma" below has no row; both end with an
    // empty url and the same answer.
    const QString result = c.RequestJson("Desligada", "I", "acerto", "1", doc, status, "I", "N");
    EXPECT_EQ(QJsonDocument::fromJson(result.toUtf8()).object(),
              (QJsonObject{{"errorCode", "404"}, {"status", "Erro"}, {"message", "URL API não informado."}}));
    EXPECT_EQ(c.RequestJson("Nenhuma", "I", "x", "1", doc, status, "I", "N"), result);
    EXPECT_EQ(peer.requestCount(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.integracao_log"), "0");
}

TEST_F(Conexao, ResourcesServicePathsAndEnvelopeHead)
{
    TConexao c;
    // Part of the service's name is enough and case is ignored; the resource must match in full.
    EXPECT_TRUE(c.RecursoHabilitado("kestrova", "ORDEMCOMPRAANIMAIS"));
    EXPECT_FALSE(c.RecursoHabilitado("Desligada", "AcertoPecuarista"));   // no address
    EXPECT_FALSE(c.RecursoHabilitado("Outra", "OrdemCompraAnimais"));
    EXPECT_EQ(c.RetornaNomeServico("KestrovaWebhooks", "reclassificacao"), "webhooks/reclassificacao");
    // A name without a row is used as the path itself.
    EXPECT_EQ(c.RetornaNomeServico("KestrovaWebhooks", "Inexistente"), "Inexistente");
    EXPECT_EQ(c.RetornaOperacao("D"), "delete");
    EXPECT_EQ(c.RetornaOperacao("I"), "insert");
    EXPECT_EQ(c.RetornaOperacao("U"), "update");
    EXPECT_EQ(c.RetornaOperacao(""), "update");
    const QJsonObject head = c.RetornaHeadJson("Reclassificacao", "delete", "1234");
    // QJsonObject writes its keys in alphabetical order, which is why id_integracao stands before
    // operacao, and the id has no quotes.
    EXPECT_EQ(QJsonDocument(head).toJson(QJsonDocument::Compact),
              R"({"documento":"Reclassificacao","id_integracao":1234,"operacao":"delete"})");
}

TEST_F(Conexao, WebhookIsSentOnlyWhenItsResourceIsOn)
{
    peer.on("POST", "/webhooks/reclassificacao", FakeReply{200, R"({"status":"OK","message":""})"});
    // Counts how often the document's content is built, to show that it is not built for a
    // resource that is off.
    int built = 0;
    auto dados = [&] {
        ++built;
        return QJsonObject{{"romaneio", 55}};
    };
    EXPECT_EQ(EnviaWebhook("Reclassificacao", "55", "D", "N", dados), "OK");
    ASSERT_EQ(peer.requestCount(), 1);
    const QJsonObject body = QJsonDocument::fromJson(peer.lastRequest().body).object();
    EXPECT_EQ(peer.lastRequest().method, "POST");   // every webhook is a POST
    EXPECT_EQ(body.value("operacao").toString(), "delete");
    EXPECT_EQ(body.value("dados").toObject().value("romaneio").toInt(), 55);
    EXPECT_EQ(scalar("SELECT identificador FROM orvik_mat.integracao_log"), "EXCLUSÃO");

    // Renaming the resource makes the lookup find nothing, which is the same as switching it off.
    exec("UPDATE orvik_mat.integracao_recurso SET nome_recurso = 'ReclassificacaoAntiga' "
         "WHERE id_integracao_recurso = 11");
    // "OK" is returned here as well, so only the unchanged counts below tell that nothing was
    // sent.
    EXPECT_EQ(EnviaWebhook("Reclassificacao", "55", "D", "N", dados), "OK");
    EXPECT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(built, 1);

    // Errors come back as the result's text.
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{200, R"({"status":"Erro","message":"Recusado"})"});
    EXPECT_EQ(EnviaWebhook("OrdemCompraAnimais", "1", "I", "N", dados), "Recusado");
}

TEST_F(Conexao, NoSecretReachesTheLogs)
{
    // Installed before the connections are made, so that their messages are captured too.
    LogCapture capture;
    peer.on("POST", "/webhooks/ordem-compra", FakeReply{500, "falha"});
    {
        TConexao c;
        int status = 0;
        request(c, "6", "N", status);
    }
    RefusingPort port;
    exec("UPDATE orvik_mat.integracao_api SET url = '" + port.url() + "'");
    {
        TConexao c;
        int status = 0;
        // The second path: the error text of a failed send is stored in the log and must not carry
        // the login either.
        EXPECT_THROW(request(c, "6", "N", status), orvik::Error);
    }
    // The password could also appear as the encoded pair of the Authorization header, so both
    // forms are searched for.
    const QString credentials = QString::fromLatin1(QByteArray("hook:s3nh@ secreta").toBase64());
    const QString table = scalar("SELECT string_agg(concat_ws('|', identificador, chave, situacao, json_envio, "
                                 "json_retorno, mensagem_retorno), E'\\n') FROM orvik_mat.integracao_log");
    // An empty table would pass the search below without checking anything.
    EXPECT_FALSE(table.isEmpty());
    for (const QString &text : {capture.text(), table}) {
        EXPECT_FALSE(text.contains("s3nh@")) << text.toStdString();
        EXPECT_FALSE(text.contains(credentials)) << text.toStdString();
    }
}

} // namespace
