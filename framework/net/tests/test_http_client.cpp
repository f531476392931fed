#include "framework/net/HttpClient.h"
#include "framework/testing/FakeHttpPeer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using orvik::HttpClient;
using orvik::HttpError;
using orvik::HttpRequest;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// A socket bound on 127.0.0.1 that either refuses connections (not listening)
// or, listening with a full queue, lets connection attempts hang.
class LocalSocket {
public:
    explicit LocalSocket(bool listening)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        if (listening) {
            ::listen(m_fd, 0);
            // Fill the accept queue so that further handshakes are dropped.
            for (int i = 0; i < 2; ++i) {
                const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                ::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof a);
                m_clients.push_back(c);
            }
            ::usleep(50000);
        }
    }
    ~LocalSocket()
    {
        for (int c : m_clients)
            ::close(c);
        ::close(m_fd);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
    std::vector<int> m_clients;
};

HttpRequest request(const QByteArray &method, const QString &url)
{
    HttpRequest r;
    r.method = method;
    r.url = url;
    return r;
}

HttpError::Kind failureKind(const HttpRequest &r, QString *message = nullptr)
{
    try {
        HttpClient().send(r);
    } catch (const HttpError &e) {
        if (message)
            *message = e.Message();
        return e.kind();
    }
    ADD_FAILURE() << "no HttpError for " << r.url.toStdString();
    return HttpError::Other;
}

TEST(HttpClient, EachMethodSendsItsBodyAndReadsTheReply)
{
    FakeHttpPeer peer;
    const struct {
        QByteArray method;
        QByteArray body;
    } cases[] = {
        {"GET", ""}, {"POST", "{\"a\":1}"}, {"PUT", "{\"b\":2}"}, {"DELETE", "{\"id\":3}"}, {"PATCH", "{\"c\":\"ç\"}"},
    };
    for (const auto &c : cases) {
        FakeReply reply;
        reply.status = 201;
        reply.body = "reply to " + c.method;
        reply.headers = {{"X-Reply", c.method}};
        peer.on(c.method, "/api/doc", reply);

        HttpRequest r = request(c.method, peer.url() + "/api/doc?id=7&k=a%20b");
        r.body = c.body;
        r.headers = {{"Content-Type", "application/json"}, {"X-Custom", "v1"}};
        const auto response = HttpClient().send(r);

        EXPECT_EQ(response.status, 201) << c.method.constData();
        EXPECT_EQ(response.body, "reply to " + c.method);
        EXPECT_EQ(response.header("x-reply"), c.method);
        const auto got = peer.lastRequest();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.path, "/api/doc");
        EXPECT_EQ(got.query, "id=7&k=a%20b");
        EXPECT_EQ(got.body, c.body) << c.method.constData();
        EXPECT_EQ(got.header("X-Custom"), "v1");
        EXPECT_EQ(got.header("Content-Type"), "application/json");
    }
    EXPECT_EQ(peer.requestCount(), 5);
}

TEST(HttpClient, ErrorStatusIsAResponseNotAnException)
{
    FakeHttpPeer peer;
    FakeReply forbidden;
    forbidden.status = 403;
    peer.on("POST", "/denied", forbidden);
    FakeReply failed;
    failed.status = 500;
    failed.body = "{\"status\":\"Erro\",\"message\":\"falhou\"}";
    peer.on("POST", "/broken", failed);

    const auto r403 = HttpClient().post(peer.url() + "/denied", "{}");
    EXPECT_EQ(r403.status, 403);
    EXPECT_TRUE(r403.body.isEmpty());
    EXPECT_FALSE(r403.ok());
    const auto r500 = HttpClient().post(peer.url() + "/broken", "{}");
    EXPECT_EQ(r500.status, 500);
    EXPECT_EQ(r500.body, failed.body);
    // Unscripted routes answer 404 so a test sees what it forgot.
    EXPECT_EQ(HttpClient().get(peer.url() + "/nothing").status, 404);
}

TEST(HttpClient, ScriptedRepliesComeInOrderAndTheLastRepeats)
{
    FakeHttpPeer peer;
    FakeReply a, b;
    a.status = 500;
    b.status = 200;
    peer.on("POST", "/doc", std::vector<FakeReply>{a, a, b});
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(HttpClient().post(peer.url() + "/doc", "x").status);
    EXPECT_EQ(seen, (std::vector<int>{500, 500, 200, 200}));
}

TEST(HttpClient, BasicAndBearerAuthentication)
{
    FakeHttpPeer peer;
    peer.on("*", "*", FakeReply{});

    HttpRequest basic = request("POST", peer.url() + "/a");
    basic.user = "integra";
    basic.password = "s3nh@:ç";
    basic.body = "{}";
    HttpClient().send(basic);
    EXPECT_EQ(peer.lastRequest().header("Authorization"), "Basic " + QByteArray("integra:s3nh@:ç").toBase64());

    HttpRequest bearer = request("GET", peer.url() + "/b");
    bearer.bearerToken = "tok-123";
    HttpClient().send(bearer);
    EXPECT_EQ(peer.lastRequest().header("Authorization"), "Bearer tok-123");

    HttpClient().get(peer.url() + "/c");
    EXPECT_TRUE(peer.lastRequest().header("Authorization").isEmpty());
}

TEST(HttpClient, MultipartBodyKeepsFieldsAndFiles)
{
    FakeHttpPeer peer;
    peer.on("*", "/upload", FakeReply{});
    const QByteArray pdf = QByteArray("%PDF-1.4\r\n\0\x01\xff binary\r\n--not-a-boundary\r\n", 40);

    for (const QByteArray method : {"POST", "PUT"}) {
        HttpRequest r = request(method, peer.url() + "/upload");
        r.parts = {{"descricao", "Ordem 12", {}, {}}, {"arquivo", pdf, "ORDEM_COMPRA.PDF", "application/pdf"}};
        EXPECT_EQ(HttpClient().send(r).status, 200);

        const auto got = peer.lastRequest();
        EXPECT_EQ(got.method, method);
        EXPECT_TRUE(got.header("Content-Type").startsWith("multipart/form-data; boundary="));
        ASSERT_EQ(got.parts.size(), 2u);
        std::map<QByteArray, orvik::testing::FakePart> byName;
        for (const auto &p : got.parts)
            byName[p.name] = p;
        EXPECT_EQ(byName["descricao"].data, "Ordem 12");
        EXPECT_TRUE(byName["descricao"].fileName.isEmpty());
        EXPECT_EQ(byName["arquivo"].data, pdf);
        EXPECT_EQ(byName["arquivo"].fileName, "ORDEM_COMPRA.PDF");
        EXPECT_EQ(byName["arquivo"].contentType, "application/pdf");
    }
}

TEST(HttpClient, LargeFormBodiesReachThePeerWhole)
{
    FakeHttpPeer peer;
    peer.on("POST", "/lote", FakeReply{});
    HttpRequest r = request("POST", peer.url() + "/lote");
    r.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // Well over the 8 KB a url-encoded form may hold in the HTTP library's own parser.
    r.body = "Lote=" + QByteArray(200000, 'x') + "&fim=1";
    EXPECT_EQ(HttpClient().send(r).status, 200);
    EXPECT_EQ(peer.lastRequest().body, r.body);
}

TEST(HttpClient, RedirectsAreFollowedWithinLimits)
{
    FakeHttpPeer peer, other;
    FakeReply moved;
    moved.status = 302;
    moved.headers = {{"Location", "/new"}};
    peer.on("GET", "/old", moved);
    FakeReply done;
    done.body = "here";
    peer.on("GET", "/new", done);

    const auto followed = HttpClient().get(peer.url() + "/old");
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "here");
    EXPECT_EQ(followed.url, peer.url() + "/new");

    HttpRequest noFollow = request("GET", peer.url() + "/old");
    noFollow.followRedirects = false;
    const auto stopped = HttpClient().send(noFollow);
    EXPECT_EQ(stopped.status, 302);
    EXPECT_EQ(stopped.header("Location"), "/new");

    FakeReply loop;
    loop.status = 302;
    loop.headers = {{"Location", "/loop"}};
    peer.on("GET", "/loop", loop);
    EXPECT_EQ(failureKind(request("GET", peer.url() + "/loop")), HttpError::TooManyRedirects);

    // Credentials stay with the address they were given for.
    FakeReply away;
    away.status = 302;
    away.headers = {{"Location", (other.url() + "/elsewhere").toUtf8()}};
    peer.on("GET", "/away", away);
    other.on("GET", "/elsewhere", done);
    HttpRequest withUser = request("GET", peer.url() + "/away");
    withUser.user = "u";
    withUser.password = "p";
    EXPECT_EQ(HttpClient().send(withUser).body, "here");
    EXPECT_FALSE(peer.lastRequest().header("Authorization").isEmpty());
    EXPECT_TRUE(other.lastRequest().header("Authorization").isEmpty());

    // Only web addresses, also as redirect targets.
    FakeReply toFile;
    toFile.status = 302;
    toFile.headers = {{"Location", "file:///etc/hostname"}};
    peer.on("GET", "/file", toFile);
    EXPECT_EQ(failureKind(request("GET", peer.url() + "/file")), HttpError::BadRequest);
    EXPECT_EQ(failureKind(request("GET", "file:///etc/hostname")), HttpError::BadRequest);
    EXPECT_EQ(failureKind(request("GET", "")), HttpError::BadRequest);
}

TEST(HttpClient, TransportFailuresRaiseClearErrors)
{
    {
        LocalSocket closed(false);
        QString message;
        EXPECT_EQ(failureKind(request("POST", closed.url()), &message), HttpError::ConnectionRefused);
        EXPECT_TRUE(message.contains("Conexão recusada")) << message.toStdString();
        EXPECT_TRUE(message.contains(closed.url())) << message.toStdString();
    }
    {
        FakeHttpPeer peer;
        FakeReply slow;
        slow.delayMs = 3000;
        peer.on("GET", "/slow", slow);
        HttpRequest r = request("GET", peer.url() + "/slow");
        r.timeoutMs = 300;
        QElapsedTimer t;
        t.start();
        QString message;
        EXPECT_EQ(failureKind(r, &message), HttpError::Timeout);
        EXPECT_LT(t.elapsed(), 2000);
        EXPECT_TRUE(message.contains("Tempo esgotado")) << message.toStdString();
    }
    {
        FakeHttpPeer peer;
        FakeReply drop;
        drop.closeWithoutReply = true;
        peer.on("POST", "/drop", drop);
        EXPECT_EQ(failureKind(request("POST", peer.url() + "/drop")), HttpError::NoReply);
        EXPECT_EQ(peer.requestCount(), 1);
    }
    {
        LocalSocket full(true);
        HttpRequest r = request("GET", full.url());
        r.connectTimeoutMs = 300;
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(failureKind(r), HttpError::ConnectTimeout);
        EXPECT_LT(t.elapsed(), 2000);
    }
}

TEST(HttpClient, ServerCertificateIsVerified)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl is not available to make a test certificate";

    FakeHttpPeer peer({cert, key});
    peer.on("*", "*", FakeReply{});
    ASSERT_TRUE(peer.url().startsWith("https://"));
    QString message;
    EXPECT_EQ(failureKind(request("GET", peer.url() + "/x"), &message), HttpError::Tls);
    EXPECT_TRUE(message.contains("conexão segura")) << message.toStdString();
    EXPECT_EQ(peer.requestCount(), 0);
}

TEST(HttpClient, RedactionMasksCredentials)
{
    const orvik::HttpHeaders headers = {{"Authorization", "Basic dTpw"},
                                        {"proxy-authorization", "Bearer abc"},
                                        {"Cookie", "sid=1"},
                                        {"X-Api-Token", "tok"},
                                        {"X-Senha", "pw"},
                                        {"Content-Type", "application/json"}};
    const orvik::HttpHeaders redacted = orvik::RedactHeaders(headers);
    const orvik::HttpHeaders want = {{"Authorization", "Basic ***"}, {"proxy-authorization", "Bearer ***"},
                                     {"Cookie", "***"},             {"X-Api-Token", "***"},
                                     {"X-Senha", "***"},            {"Content-Type", "application/json"}};
    EXPECT_EQ(redacted, want);

    const struct {
        const char *url;
        const char *want;
    } urls[] = {
        {"http://user:pw@host:8080/a", "http://user:***@host:8080/a"},
        {"https://host/a?token=abc&x=1", "https://host/a?token=***&x=1"},
        {"https://host/a?x=1", "https://host/a?x=1"},
    };
    for (const auto &u : urls)
        EXPECT_EQ(orvik::RedactUrl(u.url), u.want) << u.url;
}

QStringList *g_log = nullptr;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &msg) { g_log->append(msg); }

TEST(HttpClient, NoCredentialReachesTheLog)
{
    FakeHttpPeer peer;
    peer.on("*", "*", FakeReply{});
    QStringList log;
    g_log = &log;
    QLoggingCategory::setFilterRules("orvik.net.debug=true");
    const auto previous = qInstallMessageHandler(captureLog);

    HttpRequest r = request("POST", peer.url().replace("http://", "http://svc:url-secret@") + "/a?token=query-secret");
    r.user = "svc";
    r.password = "basic-secret";
    r.headers = {{"Cookie", "cookie-secret"}, {"X-Api-Key", "key-secret"}};
    r.body = "{}";
    HttpClient().send(r);
    r.bearerToken = "bearer-secret";
    HttpClient().send(r);
    LocalSocket closed(false);
    r.url = closed.url().replace("http://", "http://svc:url-secret@");
    EXPECT_THROW(HttpClient().send(r), HttpError);

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules("orvik.net.debug=false");
    g_log = nullptr;

    const QString all = log.join('\n');
    EXPECT_GE(log.size(), 4) << all.toStdString();
    EXPECT_TRUE(all.contains("Authorization: Basic ***")) << all.toStdString();
    EXPECT_TRUE(all.contains("Authorization: Bearer ***")) << all.toStdString();
    const QStringList secrets = {"url-secret",    "query-secret",  "basic-secret",
                                 "cookie-secret", "key-secret",    "bearer-secret",
                                 QString::fromLatin1(QByteArray("svc:basic-secret").toBase64())};
    for (const QString &secret : secrets)
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
    // The peer did get them.
    EXPECT_EQ(peer.requests().front().header("Cookie"), "cookie-secret");
}

} // namespace
