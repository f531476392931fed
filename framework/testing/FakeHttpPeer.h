#pragma once
// A scripted HTTP peer for tests: a cpp-httplib server on 127.0.0.1 with an
// ephemeral port, served on background threads. Each test scripts replies per
// route (status, body, headers, delay, or dropping the connection unanswered)
// and reads back what the peer received.
#include "framework/net/HttpClient.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace orvik::testing {

struct FakeReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json"; // sent only with a body
    orvik::HttpHeaders headers{};
    int delayMs = 0;                // wait before answering (or before dropping)
    bool closeWithoutReply = false; // drop the connection without a byte of answer
};

struct FakePart {
    QByteArray name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

struct FakeRequest {
    QByteArray method;
    QString path;    // decoded, without the query
    QString query;   // raw text after "?", empty when none
    QString target;  // the request target as sent (path and query, still encoded)
    orvik::HttpHeaders headers;
    QByteArray body; // empty for multipart bodies: see parts
    std::vector<FakePart> parts;
    QByteArray header(QByteArrayView name) const { return orvik::HeaderValue(headers, name); }
};

class FakeHttpPeer {
public:
    struct Options {
        QString certFile; // both set: serve HTTPS with this certificate
        QString keyFile;
    };
    FakeHttpPeer();
    explicit FakeHttpPeer(const Options &options);
    ~FakeHttpPeer();
    FakeHttpPeer(const FakeHttpPeer &) = delete;
    FakeHttpPeer &operator=(const FakeHttpPeer &) = delete;

    // "http://127.0.0.1:PORT" (https for a TLS peer), without a trailing "/".
    QString url() const;
    int port() const;

    // Replies for METHOD PATH, one per request in order; the last one repeats.
    // "*" as method or path matches anything; a later script for the same
    // route replaces the earlier one. Unscripted requests get 404.
    void on(const QByteArray &method, const QString &path, std::vector<FakeReply> replies);
    void on(const QByteArray &method, const QString &path, const FakeReply &reply);

    // Answers the requests no scripted route matches. It runs on the peer's
    // thread with the peer locked: it must not call back into the peer.
    void respond(std::function<FakeReply(const FakeRequest &)> replier);

    std::vector<FakeRequest> requests() const;
    int requestCount() const;
    FakeRequest lastRequest() const; // fails the test when nothing arrived

    void stop(); // also done by the destructor; wakes delayed replies

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orvik::testing
