#pragma once
// Synchronous HTTP(S) client on libcurl. Calls block the calling thread for at
// most the request's total timeout. TLS peers are always verified. An HTTP
// error status is not an exception: the response carries it with its body.
// Transport failures (refused, timeout, TLS, name resolution, dropped
// connection) raise HttpError with a text the user can act on.
#include "framework/db/Errors.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace orvik {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// First value of a header, case-insensitively; empty when absent.
QByteArray HeaderValue(const HttpHeaders &headers, QByteArrayView name);

// One part of a multipart/form-data body: a field (no file name) or a file.
struct HttpPart {
    QByteArray name;
    QByteArray data;
    QString fileName;       // empty for a plain field
    QByteArray contentType; // empty: libcurl's default for the kind of part
};

struct HttpRequest {
    QByteArray method = "GET"; // GET, POST, PUT, DELETE, PATCH, HEAD, or any other token
    QString url;
    HttpHeaders headers;
    QByteArray body;            // sent whenever not empty, whatever the method
    std::vector<HttpPart> parts; // when not empty, the body is multipart/form-data
    // Basic authentication when user is set; bearer token when set. Neither is logged.
    QString user;
    QString password;
    QString bearerToken;
    int connectTimeoutMs = 10000;
    int timeoutMs = 60000;   // whole transfer, redirects included
    bool followRedirects = true;
    int maxRedirects = 5;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers; // of the final response after redirects
    QByteArray body;
    QString url;         // the final address after redirects
    QByteArray header(QByteArrayView name) const { return HeaderValue(headers, name); }
    bool ok() const { return status >= 200 && status <= 299; }
};

class HttpError : public Error {
public:
    enum Kind {
        ConnectionRefused, // nothing listens at the address
        ConnectFailed,     // unreachable network or host
        ConnectTimeout,
        Timeout,           // connected, but the answer did not come in time
        ResolveFailed,
        Tls,               // handshake or certificate verification failed
        NoReply,           // the peer closed the connection without a complete answer
        TooManyRedirects,
        BadRequest,        // malformed address or unsupported scheme
        Other,
    };
    HttpError(Kind kind, const QString &message, int curlCode = 0)
        : Error(message), m_kind(kind), m_curlCode(curlCode)
    {
    }
    Kind kind() const { return m_kind; }
    int curlCode() const { return m_curlCode; }

private:
    Kind m_kind;
    int m_curlCode;
};

class HttpClient {
public:
    HttpResponse send(const HttpRequest &request) const;

    HttpResponse get(const QString &url, const HttpHeaders &headers = {}) const;
    HttpResponse post(const QString &url, const QByteArray &body, const HttpHeaders &headers = {}) const;
    HttpResponse put(const QString &url, const QByteArray &body, const HttpHeaders &headers = {}) const;
    HttpResponse patch(const QString &url, const QByteArray &body, const HttpHeaders &headers = {}) const;
    HttpResponse del(const QString &url, const QByteArray &body = {}, const HttpHeaders &headers = {}) const;
};

// Log-safe forms: credentials in headers and in the address are masked.
bool IsSensitiveHeader(QByteArrayView name);
HttpHeaders RedactHeaders(const HttpHeaders &headers);
QString RedactUrl(const QString &url);
// "METHOD url" followed by one "Name: value" line per header, redacted.
QString DescribeRequest(const HttpRequest &request);

} // namespace orvik
