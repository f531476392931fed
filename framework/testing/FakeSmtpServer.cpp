/*
 * Accepts SMTP sessions on a loopback port, keeps the mails and command lines it receives, and
 * reads the mails back as MIME. One background thread serves the clients one after another; a
 * finished mail is stored raw under the mutex that the test's accessors also take. The MIME half
 * works only when asked: FakeMail parses its raw data anew on each call, splitting multiparts
 * recursively into decoded leaf parts. stop() ends the thread before it closes the listening
 * socket.
 */
#include "framework/testing/FakeSmtpServer.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvik::testing {

// MIME reading -------------------------------------------------------------------

namespace {

// Headers and undecoded body of a whole mail or of one part within it.
struct Entity {
    QList<QPair<QByteArray, QByteArray>> headers; // names lower case, unfolded
    QByteArray body;
    // The first header of that name wins. The comparison is exact, so name must be given in lower
    // case; a missing header gives an empty value.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers)
            if (h.first == name)
                return h.second;
        return {};
    }
};

// Splits at the first blank line. Without one, all of the input counts as headers and the body is
// empty.
Entity parseEntity(const QByteArray &raw)
{
    Entity e;
    qsizetype split = raw.indexOf("\r\n\r\n");
    const QByteArray head = split < 0 ? raw : raw.left(split);
    e.body = split < 0 ? QByteArray() : raw.mid(split + 4);
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        // A line that starts with a blank continues the header above it: "Subject: a" followed by
        // " b" becomes "a b". Lines with no colon, or with nothing before it, are dropped.
        if ((l.startsWith(' ') || l.startsWith('\t')) && !e.headers.isEmpty()) {
            e.headers.last().second += ' ' + l.trimmed();
        } else if (const qsizetype colon = l.indexOf(':'); colon > 0) {
            e.headers.append({l.left(colon).trimmed().toLower(), l.mid(colon + 1).trimmed()});
        }
    }
    return e;
}

// Decodes the quoted-printable of bodies and, with underscoreIsSpace, the Q form of header words,
// where "_" stands for a space. The result is bytes, not text: "=C3=A9" gives the two bytes C3 A9,
// which decodeCharset turns into one character.
QByteArray decodeQuotedPrintable(const QByteArray &in, bool underscoreIsSpace)
{
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        // A soft line break vanishes from the output. It is tested first because the next branch
        // would read the CR LF as hex digits.
        if (c == '=' && in.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else if (c == '=' && i + 2 < in.size()) {
            // Two hex digits make one byte; i moves on by 2 here and by 1 in the loop. A "=" with
            // fewer than two characters after it falls through and is copied as it stands.
            out += char(QByteArray::fromHex(in.mid(i + 1, 2)).at(0));
            i += 2;
        } else {
            out += (underscoreIsSpace && c == '_') ? ' ' : c;
        }
    }
    return out;
}

// A missing or unknown charset is read as UTF-8.
QString decodeCharset(const QByteArray &data, const QByteArray &charset)
{
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
    return decoder.isValid() ? decoder.decode(data) : QString::fromUtf8(data);
}

// Replaces each encoded word by its text and copies what lies between them.
QString decodeWords(const QByteArray &value)
{
    // The last group swallows white space only when another encoded word seems to follow, since
    // blanks between two such words are not part of the text: "=?UTF-8?Q?a_b?= =?UTF-8?Q?c?="
    // gives "a bc". Before plain text the blank stays.
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    QString out;
    qsizetype last = 0;
    const QString v = QString::fromLatin1(value);
    for (auto it = word.globalMatch(v); it.hasNext();) {
        const auto m = it.next();
        out += v.mid(last, m.capturedStart() - last);
        const QByteArray text = m.captured(3).toLatin1();
        const QByteArray bytes = m.captured(2).toUpper() == u"B" ? QByteArray::fromBase64(text)
                                                                   : decodeQuotedPrintable(text, true);
        out += decodeCharset(bytes, m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    return out + v.mid(last);
}

// A parameter of a structured header value, e.g. boundary or filename; the
// RFC 2231 form (filename*=charset'lang'percent-encoded) is decoded too.
QString headerParam(const QByteArray &value, const QByteArray &param)
{
    // The name must follow the start or a semicolon, so looking for "name" does not hit the end of
    // "filename". A quoted value may hold semicolons and blanks; an unquoted one ends at the first
    // of them.
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1(\\*?)=(\"([^\"]*)\"|[^;\\s]*)")
                                    .arg(QRegularExpression::escape(QString::fromLatin1(param))),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return {};
    const QByteArray v = (m.captured(3).isNull() ? m.captured(2) : m.captured(3)).toLatin1();
    if (m.captured(1) != u"*")
        return decodeWords(v);
    // UTF-8''a%20b.txt splits at the quotes into charset, language and text and gives "a b.txt".
    // Without exactly three fields the value is returned undecoded.
    const QList<QByteArray> f = v.split('\'');
    return f.size() == 3 ? decodeCharset(QByteArray::fromPercentEncoding(f[2]), f[0]) : QString::fromLatin1(v);
}

// Walks the MIME tree depth first, so out receives the leaf parts in the order they stand in the
// mail. Multipart containers themselves are not listed.
void collectParts(const Entity &e, std::vector<FakeMailPart> &out)
{
    const QByteArray type = e.header("content-type");
    const QByteArray mime = type.split(';').first().trimmed().toLower();
    if (mime.startsWith("multipart/")) {
        const QByteArray boundary = "--" + headerParam(type, "boundary").toLatin1();
        QList<QByteArray> chunks;
        qsizetype pos = e.body.indexOf(boundary);
        while (pos >= 0) {
            // The content starts after the delimiter's line. With no line end, indexOf gives -1
            // and start becomes 1, which the start < 2 test below catches. "--" right after the
            // boundary marks the closing delimiter.
            qsizetype start = e.body.indexOf("\r\n", pos) + 2;
            if (e.body.mid(pos + boundary.size(), 2) == "--" || start < 2)
                break;
            // The line end before a delimiter belongs to the delimiter, not to the part. With
            // boundary b, "--b", CRLF, "X", CRLF, "--b--" gives start 5, next 6 and the chunk "X";
            // pos then becomes 8, the closing delimiter.
            qsizetype next = e.body.indexOf("\r\n" + boundary, start);
            // A part with no delimiter after it is left out.
            if (next < 0)
                break;
            chunks.append(e.body.mid(start, next - start));
            pos = next + 2;
        }
        for (const QByteArray &c : chunks)
            collectParts(parseEntity(c), out);
        return;
    }
    FakeMailPart part;
    part.contentType = mime.isEmpty() ? QByteArray("text/plain") : mime;
    part.charset = headerParam(type, "charset").toLatin1();
    // The disposition's filename takes precedence; the name parameter of Content-Type is the
    // fallback. An empty fileName is what text() and attachments() use to tell body text from
    // attachments.
    part.fileName = headerParam(e.header("content-disposition"), "filename");
    if (part.fileName.isEmpty())
        part.fileName = headerParam(type, "name");
    const QByteArray encoding = e.header("content-transfer-encoding").toLower();
    // fromBase64 skips the line breaks inside the encoded body. Encodings other than these two, or
    // none, leave the bytes as received.
    if (encoding == "base64")
        part.data = QByteArray::fromBase64(e.body);
    else if (encoding == "quoted-printable")
        part.data = decodeQuotedPrintable(e.body, false);
    else
        part.data = e.body;
    out.push_back(part);
}

} // namespace

// Any letter case of name works, as stored names are lower case. Encoded words are decoded; a
// missing header gives an empty string.
QString FakeMail::header(const QByteArray &name) const
{
    return decodeWords(parseEntity(data).header(name.toLower()));
}

std::vector<FakeMailPart> FakeMail::parts() const
{
    std::vector<FakeMailPart> out;
    collectParts(parseEntity(data), out);
    return out;
}

// The first plain text part without a file name, decoded by its own charset; empty when the mail
// has none, for example when it is HTML only.
QString FakeMail::text() const
{
    for (const FakeMailPart &p : parts())
        if (p.contentType == "text/plain" && p.fileName.isEmpty())
            return decodeCharset(p.data, p.charset);
    return {};
}

// Any part with a file name counts, whether its disposition says attachment or inline.
std::vector<FakeMailPart> FakeMail::attachments() const
{
    std::vector<FakeMailPart> out;
    for (const FakeMailPart &p : parts())
        if (!p.fileName.isEmpty())
            out.push_back(p);
    return out;
}

// The server ----------------------------------------------------------------------

struct FakeSmtpServer::Impl {
    // Used by the server thread until stop() has joined it. mutex guards the credentials, mails
    // and commands; stopping is atomic because the polling loops read it without the lock.
    int listenFd = -1;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    QString user, password;
    bool checkCredentials = false;
    std::vector<FakeMail> mails;
    QStringList commands;

    bool sendAll(int fd, const QByteArray &text)
    {
        qsizetype sent = 0;
        while (sent < text.size()) {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a connection
            // closed by the client into an error return; otherwise SIGPIPE could end the test
            // process.
            const ssize_t n = ::send(fd, text.constData() + sent, size_t(text.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    // One CRLF-terminated line; false on close, stop or 10 s of silence.
    bool readLine(int fd, QByteArray &buffer, QByteArray &line)
    {
        // Set once per call: bytes that arrive without completing a line do not extend it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stopping) {
            // Buffered bytes are looked at before the socket. One recv may bring several lines,
            // and what follows the first stays in buffer for the next call.
            if (const qsizetype eol = buffer.indexOf("\r\n"); eol >= 0) {
                line = buffer.left(eol);
                buffer.remove(0, eol + 2);
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The short poll lets the loop notice stopping within about 50 ms even when the client
            // is silent.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, n);
        }
        return false;
    }

    // Until setCredentials is called, any user and password are accepted.
    bool credentialsOk(const QString &u, const QString &p)
    {
        std::lock_guard lock(mutex);
        return !checkCredentials || (u == user && p == password);
    }

    // Runs one client's dialogue until QUIT, a failed send or read, or stop(). The caller closes
    // fd. authUser lasts for the whole connection, while mail and inMail describe the current
    // message only.
    void session(int fd)
    {
        QByteArray buffer, line;
        QString authUser;
        FakeMail mail;
        bool inMail = false;
        auto reply = [&](const QByteArray &text) { return sendAll(fd, text + "\r\n"); };
        auto record = [&](const QByteArray &l) {
            std::lock_guard lock(mutex);
            commands << QString::fromUtf8(l);
        };
        // A refused login leaves the session open, so the client may try again.
        auto finishAuth = [&](const QString &u, const QString &p) {
            if (credentialsOk(u, p)) {
                authUser = u;
                return reply("235 2.7.0 Authentication successful");
            }
            return reply("535 5.7.8 Authentication credentials invalid");
        };
        // The line is recorded as it came over the wire and decoded only afterwards, so commands()
        // shows the base64 form.
        auto readAuthLine = [&](QByteArray &out) {
            if (!readLine(fd, buffer, out))
                return false;
            record(out);
            out = QByteArray::fromBase64(out);
            return true;
        };

        if (!reply("220 127.0.0.1 fake ESMTP"))
            return;
        while (readLine(fd, buffer, line)) {
            record(line);
            // The verb is compared in upper case, so "mail" works like "MAIL"; commands keeps the
            // client's spelling.
            const QByteArray verb = line.split(' ').first().toUpper();
            const QByteArray arg = line.mid(verb.size()).trimmed();
            bool ok = true;
            if (verb == "EHLO") {
                // "250-" announces another line and "250 " ends the reply, so the line with the
                // blank must stay last.
                ok = reply("250-127.0.0.1 greets you\r\n250-AUTH PLAIN LOGIN\r\n250-8BITMIME\r\n250 SIZE 52428800");
            } else if (verb == "HELO") {
                ok = reply("250 127.0.0.1");
            } else if (verb == "AUTH") {
                const QList<QByteArray> words = arg.split(' ');
                const QByteArray mech = words.first().toUpper();
                if (mech == "PLAIN") {
                    QByteArray payload;
                    // The client may send the payload with the command or wait for the empty 334
                    // prompt.
                    if (words.size() > 1)
                        payload = QByteArray::fromBase64(words.at(1));
                    else if (!reply("334 ") || !readAuthLine(payload))
                        return;
                    // The payload holds three fields separated by NUL bytes: an identity, which is
                    // ignored here, then user and password.
                    const QList<QByteArray> f = payload.split('\0');
                    ok = f.size() == 3 ? finishAuth(QString::fromUtf8(f[1]), QString::fromUtf8(f[2]))
                                       : reply("501 5.5.2 Malformed AUTH PLAIN");
                } else if (mech == "LOGIN") {
                    QByteArray u, p;
                    // The first prompt is skipped when the user name came with the command; the
                    // password is asked for either way.
                    if (words.size() > 1)
                        u = QByteArray::fromBase64(words.at(1));
                    else if (!reply("334 VXNlcm5hbWU6") || !readAuthLine(u))
                        return;
                    if (!reply("334 UGFzc3dvcmQ6") || !readAuthLine(p))
                        return;
                    ok = finishAuth(QString::fromUtf8(u), QString::fromUtf8(p));
                } else {
                    ok = reply("504 5.5.4 Unrecognized authentication type");
                }
            } else if (verb == "MAIL") {
                // The lock covers only the read of the flag, so no reply is sent while it is held.
                bool needLogin;
                {
                    std::lock_guard lock(mutex);
                    needLogin = checkCredentials && authUser.isEmpty();
                }
                if (needLogin) {
                    ok = reply("530 5.7.0 Authentication required");
                } else {
                    // Starting from an empty mail drops the recipients of a message that was begun
                    // but not finished.
                    mail = FakeMail{};
                    // Takes the text between the angle brackets and ignores parameters after them:
                    // in "FROM:<x> SIZE=9" they stand at 5 and 7, so mid(6, 1) gives "x". "<>"
                    // gives an empty sender.
                    mail.from = QString::fromUtf8(arg.mid(arg.indexOf('<') + 1, arg.indexOf('>') - arg.indexOf('<') - 1));
                    mail.authUser = authUser;
                    inMail = true;
                    ok = reply("250 2.1.0 Ok");
                }
            } else if (verb == "RCPT") {
                if (!inMail) {
                    ok = reply("503 5.5.1 Need MAIL first");
                } else {
                    mail.recipients << QString::fromUtf8(
                        arg.mid(arg.indexOf('<') + 1, arg.indexOf('>') - arg.indexOf('<') - 1));
                    ok = reply("250 2.1.5 Ok");
                }
            } else if (verb == "DATA") {
                if (!inMail || mail.recipients.isEmpty()) {
                    ok = reply("503 5.5.1 Need RCPT first");
                    continue;
                }
                if (!reply("354 End data with <CR><LF>.<CR><LF>"))
                    return;
                QByteArray data;
                while (true) {
                    // A connection lost before the final dot leaves no mail behind. Message lines
                    // are not recorded in commands.
                    if (!readLine(fd, buffer, line))
                        return;
                    if (line == ".")
                        break;
                    // Clients double a leading dot so that it cannot be taken for the end; one is
                    // removed again, "..a" becoming ".a". The CRLF that readLine cut off is put
                    // back, as parseEntity looks for it.
                    data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
                }
                mail.data = data;
                {
                    // Stored before the 250 goes out, so a client that has seen the reply finds
                    // its mail in messages().
                    std::lock_guard lock(mutex);
                    mails.push_back(mail);
                }
                inMail = false;
                ok = reply("250 2.0.0 Ok: queued");
            } else if (verb == "RSET") {
                // Clearing the flag is enough, because the next MAIL starts a new mail. The login
                // stays in force.
                inMail = false;
                ok = reply("250 2.0.0 Ok");
            } else if (verb == "NOOP") {
                ok = reply("250 2.0.0 Ok");
            } else if (verb == "QUIT") {
                reply("221 2.0.0 Bye");
                return;
            } else {
                ok = reply("502 5.5.2 Command not recognized");
            }
            if (!ok)
                return;
        }
    }

    // Sessions run on this same thread, so a second client waits in the listen queue until the
    // first is done.
    void serve()
    {
        while (!stopping) {
            pollfd p{listenFd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0)
                continue;
            session(fd);
            ::close(fd);
        }
    }
};

FakeSmtpServer::FakeSmtpServer() : d(std::make_unique<Impl>())
{
    d->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    const bool ok = d->listenFd >= 0 && ::bind(d->listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
                    ::listen(d->listenFd, 8) == 0 &&
                    ::getsockname(d->listenFd, reinterpret_cast<sockaddr *>(&addr), &len) == 0;
    EXPECT_TRUE(ok) << "fake SMTP server could not listen on 127.0.0.1";
    d->port = ntohs(addr.sin_port);
    // The socket is already listening, so a client may connect before the thread gets to its first
    // accept.
    d->thread = std::thread([this] { d->serve(); });
}

FakeSmtpServer::~FakeSmtpServer() { stop(); }

int FakeSmtpServer::port() const { return d->port; }

// Also affects a session in progress: its next AUTH or MAIL sees the new values.
void FakeSmtpServer::setCredentials(const QString &user, const QString &password)
{
    std::lock_guard lock(d->mutex);
    d->user = user;
    d->password = password;
    d->checkCredentials = true;
}

// Returns a copy, which later mails do not change; it can still be taken after stop().
std::vector<FakeMail> FakeSmtpServer::messages() const
{
    std::lock_guard lock(d->mutex);
    return d->mails;
}

QStringList FakeSmtpServer::commands() const
{
    std::lock_guard lock(d->mutex);
    return d->commands;
}

void FakeSmtpServer::stop()
{
    // The order matters: the thread polls and accepts on listenFd, so it must have ended before
    // the descriptor is closed. A second call finds nothing to join or close.
    d->stopping = true;
    if (d->thread.joinable())
        d->thread.join();
    if (d->listenFd >= 0) {
        ::close(d->listenFd);
        d->listenFd = -1;
    }
}

} // namespace orvik::testing
