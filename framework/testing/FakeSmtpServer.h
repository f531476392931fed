#pragma once
// A plain SMTP server for tests on 127.0.0.1 with an ephemeral port. It
// accepts AUTH PLAIN and AUTH LOGIN (checked when credentials are set), records
// each message's envelope and DATA, and offers a small MIME reader so tests can
// check subject, text and attachments of what arrived.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace orvik::testing {

struct FakeMailPart {
    QByteArray contentType; // without parameters, lower case
    QByteArray charset;
    QString fileName;       // empty for inline text
    QByteArray data;        // transfer encoding undone
};

struct FakeMail {
    QString from;          // envelope MAIL FROM, without <>
    QStringList recipients;
    QString authUser;      // empty when the client did not log in
    QByteArray data;       // DATA as received, dot-stuffing undone

    // A header of the message (encoded words decoded); empty when absent.
    QString header(const QByteArray &name) const;
    // Leaf parts in order (the message itself when it is not multipart).
    std::vector<FakeMailPart> parts() const;
    // The first text/plain part without a file name, decoded from its charset.
    QString text() const;
    std::vector<FakeMailPart> attachments() const;
};

class FakeSmtpServer {
public:
    FakeSmtpServer();
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer &) = delete;
    FakeSmtpServer &operator=(const FakeSmtpServer &) = delete;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const;

    // When set, AUTH must match and MAIL FROM needs a login first.
    void setCredentials(const QString &user, const QString &password);

    std::vector<FakeMail> messages() const;
    // Every command line received, in order (AUTH payloads included).
    QStringList commands() const;

    void stop(); // also done by the destructor

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orvik::testing
