/*
 * Sends mail through orvik::SendMail and the flag-based orvik::Enviar to an in-process
 * FakeSmtpServer, then checks what that server recorded: envelope, login user, headers, text and
 * attachments. Two helpers supply a working server setting and a working message, and the failure
 * cases spoil one thing in them at a time. RawSmtp talks to the fake directly, so its login
 * replies and dot handling are checked without relying on the mail client. Tests that expect a
 * login set the server's credentials before sending. The Enviar fixture also changes the process's
 * current directory, which has to be put back afterwards.
 */
#include "framework/net/Mail.h"
#include "framework/testing/FakeSmtpServer.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using orvik::MailError;
using orvik::MailMessage;
using orvik::MailSecurity;
using orvik::MailServer;
using orvik::testing::FakeSmtpServer;

namespace {

// Bytes that trip naive senders: a NUL, high bytes, a line with a lone dot and
// one starting with a dot, and lines longer than SMTP allows.
QByteArray samplePdf()
{
    QByteArray pdf("%PDF-1.4\r\n", 10);
    // The explicit length keeps the leading NUL; built from the bare literal, the array would stop
    // there and come out empty.
    pdf += QByteArray("\0\x01\x02\xfe\xff", 5);
    pdf += "\r\n.\r\n.hidden\r\n";
    // A run of 1500 bytes without a break cannot travel as one SMTP line, so the data arrives
    // whole only if the sender encodes it. The arrival test allows 999 bytes per line: 998 plus
    // the CR left by splitting at LF.
    pdf += QByteArray(1500, 'x') + "\n%%EOF\n";
    return pdf;
}

// Gives settings that work against the fake as it stands, with the right password by default. The
// login flag is left at its default, and the tests that want no login clear it themselves.
MailServer fakeServer(const FakeSmtpServer &smtp, const QString &password = "senha-certa")
{
    MailServer s;
    s.host = smtp.host();
    s.port = smtp.port();
    s.security = MailSecurity::None;
    s.user = "comprador@frigorifico.com.br";
    s.password = password;
    s.connectTimeoutMs = 3000;
    s.timeoutMs = 10000;
    return s;
}

// The subject and body hold non-ASCII characters, so both need encoding. The body also has a space
// before a line break, a line with a lone dot that would end the SMTP data early if sent bare, and
// no final line break; all of that must survive.
MailMessage orderMail()
{
    MailMessage m;
    m.from = "comprador@frigorifico.com.br";
    m.to = {"pecuarista@fazenda.com.br"};
    m.subject = "Referente à Ordem de Compra 1234 – negociação";
    m.body = "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de "
             "Compra 1234\r\n.\r\nAté logo";
    // The content type is left empty here, and the arrival test expects the sender to fill in
    // application/pdf.
    m.attachments.push_back({"ORDEM_COMPRA.PDF", samplePdf(), {}});
    return m;
}

TEST(Mail, MessageArrivesIntactWithAttachment)
{
    FakeSmtpServer smtp;
    smtp.setCredentials("comprador@frigorifico.com.br", "senha-certa");
    MailMessage m = orderMail();
    // This one tests a given content type, a file name with a space and accents, and bare LF line
    // ends that must not turn into CRLF.
    m.attachments.push_back({"relatório ção.txt", "linha 1\nlinha 2\n", "text/plain"});
    orvik::SendMail(fakeServer(smtp), m);

    const auto mails = smtp.messages();
    ASSERT_EQ(mails.size(), 1u);
    const auto &got = mails.front();
    EXPECT_EQ(got.from, m.from);
    EXPECT_EQ(got.recipients, QStringList{"pecuarista@fazenda.com.br"});
    EXPECT_EQ(got.authUser, "comprador@frigorifico.com.br");
    EXPECT_EQ(got.header("Subject"), m.subject);
    EXPECT_EQ(got.header("From"), m.from);
    EXPECT_EQ(got.header("To"), "pecuarista@fazenda.com.br");
    EXPECT_FALSE(got.header("Date").isEmpty());
    // The part of the Message-ID after the @ has to be the domain of the sender's address.
    EXPECT_TRUE(got.header("Message-ID").endsWith("@frigorifico.com.br>"));
    EXPECT_EQ(got.text(), m.body);

    const auto files = got.attachments();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].fileName, "ORDEM_COMPRA.PDF");
    EXPECT_EQ(files[0].contentType, "application/pdf");
    EXPECT_EQ(files[0].data, samplePdf());
    EXPECT_EQ(files[1].fileName, "relatório ção.txt");
    EXPECT_EQ(files[1].data, "linha 1\nlinha 2\n");

    // No line of the message is longer than SMTP allows.
    for (const QByteArray &line : got.data.split('\n'))
        EXPECT_LE(line.size(), 999);
}

// A bare SMTP client, to drive the fake through both login mechanisms.
class RawSmtp {
public:
    // Connects to the loopback address and reads the greeting at once. Left unread, the greeting
    // would be taken as the answer to the first command and shift each later reply by one.
    explicit RawSmtp(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(port));
        ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        read();
    }
    ~RawSmtp() { ::close(m_fd); }
    // Sends a line and returns the reply code of the answer.
    int say(const QByteArray &line)
    {
        // The line end is added here, so a text for DATA is passed with a final dot and no break:
        // "body\r\n." goes out as "body\r\n.\r\n", which closes the message.
        const QByteArray out = line + "\r\n";
        ::send(m_fd, out.constData(), size_t(out.size()), MSG_NOSIGNAL);
        return read();
    }

private:
    // Collects bytes until a complete reply is there and returns the code of its last line, or -1
    // when the connection closes or fails first.
    int read()
    {
        // Replies end with a line whose fourth character is a space.
        QByteArray got;
        char buf[512];
        while (true) {
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                return -1;
            // A reply can arrive in several pieces, so the test below looks at all that has come
            // so far, not just the latest piece.
            got.append(buf, n);
            // Text that ends in a line break leaves an empty last element, so the last full line
            // is at size() - 2. For "250-a\r\n250 b\r\n" the parts are "250-a\r", "250 b\r" and
            // "", and the middle one has the space at index 3, giving 250.
            const QList<QByteArray> lines = got.split('\n');
            if (got.endsWith("\r\n") && lines.size() >= 2 && lines[lines.size() - 2].size() > 3 &&
                lines[lines.size() - 2].at(3) == ' ')
                return lines[lines.size() - 2].left(3).toInt();
        }
    }
    int m_fd = -1;
};

TEST(FakeSmtp, ChecksPlainAndLoginCredentials)
{
    FakeSmtpServer smtp;
    smtp.setCredentials("u@x.com", "pw");
    // AUTH PLAIN takes an empty identity, the user and the password with NULs between them: 1 + 7
    // + 1 + 2 = 11 bytes. The length must be given because the text starts with a NUL.
    const QByteArray plainOk = QByteArray("\0u@x.com\0pw", 11).toBase64();
    const QByteArray plainBad = QByteArray("\0u@x.com\0no", 11).toBase64();
    {
        RawSmtp c(smtp.port());
        EXPECT_EQ(c.say("EHLO me"), 250);
        // A sender is refused with 530 until a login succeeds. The failed login that follows must
        // leave the session usable for another try.
        EXPECT_EQ(c.say("MAIL FROM:<u@x.com>"), 530);
        EXPECT_EQ(c.say("AUTH PLAIN " + plainBad), 535);
        // Without credentials on the command line the server prompts with 334 and takes the next
        // line as the credentials.
        EXPECT_EQ(c.say("AUTH PLAIN"), 334);
        EXPECT_EQ(c.say(plainOk), 235);
        EXPECT_EQ(c.say("MAIL FROM:<u@x.com>"), 250);
        EXPECT_EQ(c.say("RCPT TO:<v@y.com>"), 250);
        EXPECT_EQ(c.say("DATA"), 354);
        // A line that starts with a dot is sent with a second one, which the receiver removes, so
        // "..dot" is recorded as ".dot" further down.
        EXPECT_EQ(c.say("Subject: a\r\n\r\n..dot\r\n."), 250);
        EXPECT_EQ(c.say("QUIT"), 221);
    }
    {
        RawSmtp c(smtp.port());
        EXPECT_EQ(c.say("EHLO me"), 250);
        EXPECT_EQ(c.say("AUTH LOGIN"), 334);
        EXPECT_EQ(c.say(QByteArray("u@x.com").toBase64()), 334);
        EXPECT_EQ(c.say(QByteArray("no").toBase64()), 535);
        // The user name may come with the command itself; the 334 is then already the prompt for
        // the password.
        EXPECT_EQ(c.say("AUTH LOGIN " + QByteArray("u@x.com").toBase64()), 334);
        EXPECT_EQ(c.say(QByteArray("pw").toBase64()), 235);
        EXPECT_EQ(c.say("MAIL FROM:<u@x.com>"), 250);
        EXPECT_EQ(c.say("RCPT TO:<w@y.com>"), 250);
        EXPECT_EQ(c.say("DATA"), 354);
        EXPECT_EQ(c.say("Subject: b\r\n\r\nbody\r\n."), 250);
    }
    const auto mails = smtp.messages();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].data, "Subject: a\r\n\r\n.dot\r\n");
    EXPECT_EQ(mails[0].header("Subject"), "a");
    EXPECT_EQ(mails[1].recipients, QStringList{"w@y.com"});
    EXPECT_EQ(mails[1].authUser, "u@x.com");
}

TEST(Mail, FailuresSendNothingAndSayWhy)
{
    // Each case names itself for the failure output, spoils the working settings or message, and
    // gives a part of the error text it must lead to.
    const struct {
        const char *name;
        std::function<void(MailServer &, MailMessage &)> change;
        const char *expected;
    } cases[] = {
        {"wrong password", [](MailServer &s, MailMessage &) { s.password = "errada"; }, "recusou o usuário ou a senha"},
        {"no login on a server that wants one", [](MailServer &s, MailMessage &) { s.authenticate = false; },
         "exige autenticação"},
        {"STARTTLS not offered", [](MailServer &s, MailMessage &) { s.security = MailSecurity::StartTls; },
         "não oferece conexão segura"},
        {"header injection in an address",
         [](MailServer &, MailMessage &m) { m.to = {"a@b.com>\r\nRCPT TO:<c@d.com"}; }, "Endereço de e-mail inválido"},
        {"no recipient", [](MailServer &, MailMessage &m) { m.to.clear(); }, "destinatário"},
        {"bad host", [](MailServer &s, MailMessage &) { s.host = "evil/host"; }, "Servidor de e-mail inválido"},
    };
    for (const auto &c : cases) {
        FakeSmtpServer smtp;
        smtp.setCredentials("comprador@frigorifico.com.br", "senha-certa");
        // Server, settings and message are made anew for each case, so one case's change or
        // recorded mail cannot reach the next.
        MailServer s = fakeServer(smtp);
        MailMessage m = orderMail();
        c.change(s, m);
        try {
            orvik::SendMail(s, m);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const MailError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << c.name << ": " << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains("senha-certa")) << c.name;
        }
        EXPECT_TRUE(smtp.messages().empty()) << c.name;
        // The password never travels before TLS when TLS was asked for.
        if (QByteArray(c.name).startsWith("STARTTLS")) {
            // Looks at the commands received, not the messages, since a login attempt would leave
            // no message behind.
            EXPECT_TRUE(smtp.commands().filter(QRegularExpression("^AUTH")).isEmpty());
        }
    }

    FakeSmtpServer gone;
    // The port is read while the server still runs, so after stop() the settings point to a real
    // port where nobody listens.
    MailServer s = fakeServer(gone);
    gone.stop();
    try {
        orvik::SendMail(s, orderMail());
        ADD_FAILURE() << "no error for a closed port";
    } catch (const MailError &e) {
        EXPECT_TRUE(e.Message().contains("Conexão recusada")) << e.Message().toStdString();
    }
}

TEST(Mail, HeaderValuesStayOnOneLine)
{
    FakeSmtpServer smtp;
    MailMessage m = orderMail();
    // The line break tries to start a second header. CR and LF must each become a space, hence the
    // two spaces in the expected subject and no Bcc header.
    m.subject = "Ordem 1\r\nBcc: intruso@fora.com";
    MailServer s = fakeServer(smtp);
    s.authenticate = false;
    orvik::SendMail(s, m);
    ASSERT_EQ(smtp.messages().size(), 1u);
    const auto got = smtp.messages().front();
    EXPECT_TRUE(got.header("Bcc").isEmpty());
    EXPECT_EQ(got.header("Subject"), "Ordem 1  Bcc: intruso@fora.com");
    EXPECT_EQ(got.recipients, QStringList{"pecuarista@fazenda.com.br"});
}

TEST(Mail, ComposedTextOnlyMessage)
{
    MailMessage m;
    m.from = "a@b.com";
    m.to = {"c@d.com", "e@f.com"};
    m.subject = "Plain";
    m.body = "Olá";
    const QByteArray raw = orvik::ComposeMail(m);
    orvik::testing::FakeMail parsed;
    // Filling in the raw data is enough for the parsing methods; no server takes part, so the
    // envelope fields stay unset.
    parsed.data = raw;
    EXPECT_EQ(parsed.header("To"), "c@d.com, e@f.com");
    EXPECT_EQ(parsed.header("Subject"), "Plain");
    EXPECT_TRUE(parsed.header("Content-Type").startsWith("text/plain; charset=UTF-8"));
    EXPECT_EQ(parsed.text(), "Olá");
    EXPECT_TRUE(parsed.attachments().empty());
}

class Enviar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first assertion, because TearDown also runs after a failed SetUp and
        // would otherwise change to an empty path.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        QFile f("ORDEM_COMPRA.PDF");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(samplePdf());
    }
    // Leaves the temporary folder before m_dir is destroyed and deletes it.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // Wraps the long positional argument list, so a test states just what it varies. The same
    // buyer and password fill both account positions, and the defaults mean login on and secure
    // connection off.
    int send(const FakeSmtpServer &smtp, const QString &password, const QString &to, const QString &attachment,
             int authenticate = 1, int secure = 0)
    {
        const QString buyer = "comprador@frigorifico.com.br";
        // The orvik:: qualifier is needed: inside this fixture, plain Enviar means the fixture
        // class itself.
        return orvik::Enviar(smtp.host(), 110, buyer, password, smtp.host(), smtp.port(), buyer, password, buyer, "",
                             to, "Referente à Ordem de Compra 77", attachment,
                             "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
                             "referente a Ordem de Compra 77",
                             authenticate, secure, "text/plain", 0, 1);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(Enviar, ReturnsOneWhenTheServerTookTheMessage)
{
    FakeSmtpServer smtp;
    smtp.setCredentials("comprador@frigorifico.com.br", "pw");
    // Recipients are separated by semicolons. The space after the first must be trimmed, and the
    // trailing semicolon must not add an empty third recipient.
    ASSERT_EQ(send(smtp, "pw", "pecuarista@fazenda.com.br; socio@fazenda.com.br;", "ORDEM_COMPRA.PDF"), 1);
    const auto mails = smtp.messages();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, (QStringList{"pecuarista@fazenda.com.br", "socio@fazenda.com.br"}));
    EXPECT_EQ(mails[0].header("Subject"), "Referente à Ordem de Compra 77");
    EXPECT_TRUE(mails[0].text().startsWith("Prezado Fornecedor \r\n\r\nSegue"));
    ASSERT_EQ(mails[0].attachments().size(), 1u);
    EXPECT_EQ(mails[0].attachments()[0].fileName, "ORDEM_COMPRA.PDF");
    EXPECT_EQ(mails[0].attachments()[0].data, samplePdf());
}

TEST_F(Enviar, ReturnsZeroAndSendsNothingOnFailure)
{
    FakeSmtpServer smtp;
    smtp.setCredentials("comprador@frigorifico.com.br", "pw");
    EXPECT_EQ(send(smtp, "wrong", "pecuarista@fazenda.com.br", "ORDEM_COMPRA.PDF"), 0);
    // An attachment that cannot be found fails the whole send; the mail must not go out without
    // it.
    EXPECT_EQ(send(smtp, "pw", "pecuarista@fazenda.com.br", "MISSING.PDF"), 0);
    EXPECT_EQ(send(smtp, "pw", "", "ORDEM_COMPRA.PDF"), 0);
    // A secure connection was configured and the server offers none.
    EXPECT_EQ(send(smtp, "pw", "pecuarista@fazenda.com.br", "ORDEM_COMPRA.PDF", 1, 1), 0);
    EXPECT_TRUE(smtp.messages().empty());
    // Without a login flag no login is attempted.
    FakeSmtpServer open;
    // An empty attachment name means no attachment and is no error, unlike a name whose file is
    // missing.
    EXPECT_EQ(send(open, "ignored", "pecuarista@fazenda.com.br", "", 0), 1);
    ASSERT_EQ(open.messages().size(), 1u);
    EXPECT_TRUE(open.messages()[0].authUser.isEmpty());
    EXPECT_TRUE(open.messages()[0].attachments().empty());
}

} // namespace
