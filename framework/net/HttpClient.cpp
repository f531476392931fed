#include "framework/net/HttpClient.h"

#include "framework/net/Curl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>
#include <cerrno>
#include <curl/curl.h>
#include <memory>

Q_LOGGING_CATEGORY(lcNet, "orvik.net", QtInfoMsg)

namespace orvik {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("HttpClient", text); }

struct EasyDeleter {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    static_cast<QByteArray *>(user)->append(data, qsizetype(size * count));
    return size * count;
}

size_t writeHeader(char *data, size_t size, size_t count, void *user)
{
    auto *headers = static_cast<HttpHeaders *>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        headers->clear(); // a new response (after a redirect or a 100 Continue)
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

HttpError transportError(CURL *curl, CURLcode code, const char *detail, const HttpRequest &request)
{
    const QString where = RedactUrl(request.url);
    const QString why = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    long osErrno = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osErrno);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);

    switch (code) {
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ECONNREFUSED)
            return {HttpError::ConnectionRefused,
                    tr("Conexão recusada por %1: o servidor não está aceitando conexões.").arg(where), code};
        return {HttpError::ConnectFailed, tr("Não foi possível conectar a %1: %2").arg(where, why), code};
    case CURLE_OPERATION_TIMEDOUT:
        if (connectTime == 0)
            return {HttpError::ConnectTimeout,
                    tr("Tempo esgotado ao conectar a %1 (%2 ms).")
                        .arg(where)
                        .arg(qMin(request.connectTimeoutMs, request.timeoutMs)),
                    code};
        return {HttpError::Timeout,
                tr("Tempo esgotado aguardando a resposta de %1 (%2 ms).").arg(where).arg(request.timeoutMs), code};
    case CURLE_COULDNT_RESOLVE_HOST:
        return {HttpError::ResolveFailed, tr("Servidor não encontrado: %1").arg(where), code};
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return {HttpError::NoReply, tr("O servidor %1 fechou a conexão sem uma resposta completa.").arg(where),
                code};
    case CURLE_TOO_MANY_REDIRECTS:
        return {HttpError::TooManyRedirects, tr("Redirecionamentos demais a partir de %1.").arg(where), code};
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {HttpError::BadRequest, tr("Endereço inválido ou não suportado: %1").arg(where), code};
    default:
        if (curl::IsTlsError(code) || code == CURLE_USE_SSL_FAILED)
            return {HttpError::Tls, tr("Falha na conexão segura com %1: %2").arg(where, why), code};
        return {HttpError::Other, tr("Erro na comunicação com %1: %2").arg(where, why), code};
    }
}

bool hasHeader(const HttpHeaders &headers, QByteArrayView name)
{
    for (const auto &h : headers)
        if (QByteArrayView(h.first).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QByteArray HeaderValue(const HttpHeaders &headers, QByteArrayView name)
{
    for (const auto &h : headers)
        if (QByteArrayView(h.first).compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

HttpResponse HttpClient::send(const HttpRequest &request) const
{
    curl::GlobalInit();
    const QByteArray method = request.method.toUpper();
    const QByteArray url = request.url.toUtf8();
    if (request.url.trimmed().isEmpty())
        throw HttpError(HttpError::BadRequest, tr("Endereço inválido ou não suportado: %1").arg(request.url));

    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        throw HttpError(HttpError::Other, tr("Não foi possível iniciar a comunicação HTTP."));
    CURL *c = curl.get();
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResponse response;

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    // Addresses come from configuration rows: only web schemes, also on redirects.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A call that starts secure never continues in clear text after a redirect.
    const bool secure = request.url.trimmed().startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The integration peers speak HTTP/1.1; no HTTP/2 negotiation over TLS.
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(request.maxRedirects));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);

    // Credentials through libcurl's own options, so they are not replayed to
    // another host on a redirect.
    const QByteArray user = request.user.toUtf8(), password = request.password.toUtf8(),
                     bearer = request.bearerToken.toUtf8();
    if (!request.bearerToken.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BEARER));
        curl_easy_setopt(c, CURLOPT_XOAUTH2_BEARER, bearer.constData());
    } else if (!request.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    curl_slist *list = nullptr;
    for (const auto &[name, value] : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
        list = curl_slist_append(list, line.constData());
    }
    if (!hasHeader(request.headers, "Expect"))
        list = curl_slist_append(list, "Expect:"); // no 100-continue round trip
    std::unique_ptr<curl_slist, ListDeleter> headerList(list);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);

    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (!request.parts.empty()) {
        mime.reset(curl_mime_init(c));
        for (const HttpPart &p : request.parts) {
            curl_mimepart *part = curl_mime_addpart(mime.get());
            curl_mime_name(part, p.name.constData());
            curl_mime_data(part, p.data.constData(), size_t(p.data.size()));
            if (!p.fileName.isEmpty())
                curl_mime_filename(part, p.fileName.toUtf8().constData());
            if (!p.contentType.isEmpty())
                curl_mime_type(part, p.contentType.constData());
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
        if (method != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
    } else if (method == "GET" && request.body.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        const bool sendsBody = !request.body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH";
        if (sendsBody) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        }
        if (method != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    qCDebug(lcNet).noquote() << DescribeRequest(request);
    QElapsedTimer timer;
    timer.start();
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        HttpError error = transportError(c, code, errorText, request);
        qCWarning(lcNet).noquote() << method << RedactUrl(request.url) << "failed after" << timer.elapsed()
                                   << "ms:" << error.Message();
        throw error;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    char *effective = nullptr;
    curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
    response.url = effective ? QString::fromUtf8(effective) : request.url;
    qCDebug(lcNet).noquote() << method << RedactUrl(request.url) << "->" << response.status << "in"
                             << timer.elapsed() << "ms," << response.body.size() << "bytes";
    return response;
}

namespace {
HttpRequest simple(const char *method, const QString &url, const QByteArray &body, const HttpHeaders &headers)
{
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.body = body;
    r.headers = headers;
    return r;
}
} // namespace

HttpResponse HttpClient::get(const QString &url, const HttpHeaders &headers) const
{
    return send(simple("GET", url, {}, headers));
}
HttpResponse HttpClient::post(const QString &url, const QByteArray &body, const HttpHeaders &headers) const
{
    return send(simple("POST", url, body, headers));
}
HttpResponse HttpClient::put(const QString &url, const QByteArray &body, const HttpHeaders &headers) const
{
    return send(simple("PUT", url, body, headers));
}
HttpResponse HttpClient::patch(const QString &url, const QByteArray &body, const HttpHeaders &headers) const
{
    return send(simple("PATCH", url, body, headers));
}
HttpResponse HttpClient::del(const QString &url, const QByteArray &body, const HttpHeaders &headers) const
{
    return send(simple("DELETE", url, body, headers));
}

// Redaction ---------------------------------------------------------------------

namespace {
bool isSensitiveName(QByteArrayView name)
{
    const QByteArray n = name.toByteArray().toLower();
    static const char *const words[] = {"token", "secret", "password", "senha", "api-key", "apikey", "api_key"};
    for (const char *w : words)
        if (n.contains(w))
            return true;
    return false;
}
const QByteArray kMask = "***";
} // namespace

bool IsSensitiveHeader(QByteArrayView name)
{
    static const char *const names[] = {"authorization", "proxy-authorization", "cookie", "set-cookie"};
    for (const char *n : names)
        if (name.compare(QByteArrayView(n), Qt::CaseInsensitive) == 0)
            return true;
    return isSensitiveName(name);
}

HttpHeaders RedactHeaders(const HttpHeaders &headers)
{
    HttpHeaders out;
    out.reserve(headers.size());
    for (const auto &[name, value] : headers) {
        if (!IsSensitiveHeader(name)) {
            out.append({name, value});
            continue;
        }
        // Keep the scheme word of an Authorization value ("Basic", "Bearer"): it is not secret.
        const qsizetype space = value.indexOf(' ');
        const bool scheme = name.toLower().endsWith("authorization") && space > 0;
        out.append({name, scheme ? value.left(space + 1) + kMask : kMask});
    }
    return out;
}

QString RedactUrl(const QString &url)
{
    QUrl u(url);
    if (!u.isValid())
        return url;
    if (!u.password().isEmpty())
        u.setPassword(QString::fromLatin1(kMask));
    if (u.hasQuery()) {
        QUrlQuery q(u);
        auto items = q.queryItems(QUrl::FullyEncoded);
        for (auto &[key, value] : items)
            if (isSensitiveName(key.toUtf8()))
                value = QString::fromLatin1(kMask);
        q.setQueryItems(items);
        u.setQuery(q);
    }
    return u.toString(QUrl::FullyEncoded);
}

QString DescribeRequest(const HttpRequest &request)
{
    QString out = QString::fromLatin1(request.method.toUpper()) + u' ' + RedactUrl(request.url);
    HttpHeaders shown = RedactHeaders(request.headers);
    if (!request.bearerToken.isEmpty())
        shown.append({"Authorization", "Bearer " + kMask});
    else if (!request.user.isEmpty())
        shown.append({"Authorization", "Basic " + kMask});
    for (const auto &[name, value] : shown)
        out += QStringLiteral("\n%1: %2").arg(QString::fromUtf8(name), QString::fromUtf8(value));
    if (!request.parts.empty())
        out += QStringLiteral("\n(multipart, %1 parts)").arg(request.parts.size());
    else if (!request.body.isEmpty())
        out += QStringLiteral("\n(%1 bytes)").arg(request.body.size());
    return out;
}

} // namespace orvik
