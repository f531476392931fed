#include "framework/net/Mail.h"

#include "framework/net/Curl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <curl/curl.h>
#include <memory>

Q_LOGGING_CATEGORY(lcMail, "orvik.mail", QtInfoMsg)

namespace orvik {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Mail", text); }

// An address as it may stand in an envelope command and a header: no spaces,
// controls or characters that end or split the field.
bool validAddress(const QString &a)
{
    static const QRegularExpression re(QStringLiteral("^[^\\s<>,;:\"()\\[\\]\\\\@]+@[^\\s<>,;:\"()\\[\\]\\\\@]+$"));
    return re.match(a).hasMatch();
}

QString oneLine(const QString &s)
{
    QString out = s;
    out.replace(u'\r', u' ').replace(u'\n', u' ');
    return out;
}

// A header value: as it is when plain ASCII, else RFC 2047 encoded words of
// at most 75 characters split on whole UTF-8 characters.
QByteArray headerText(const QString &value)
{
    const QString v = oneLine(value);
    bool ascii = true;
    for (QChar c : v)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return v.toLatin1();
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const qsizetype n = v.at(i).isHighSurrogate() && i + 1 < v.size() ? 2 : 1;
        const QByteArray bytes = v.mid(i, n).toUtf8();
        i += n - 1;
        if (chunk.size() + bytes.size() > 39) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words.join("\r\n ");
}

QByteArray wrappedBase64(const QByteArray &data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

QByteArray contentTypeToken(const QByteArray &type, const QByteArray &fallback)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
    return re.match(QString::fromLatin1(type)).hasMatch() ? type : fallback;
}

QByteArray attachmentHeaders(const MailAttachment &a)
{
    QString name = oneLine(a.fileName);
    name.remove(u'"').remove(u'\\');
    QByteArray type = a.contentType;
    if (type.isEmpty())
        type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
    type = contentTypeToken(type, "application/octet-stream");
    bool ascii = true;
    for (QChar c : name)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    const QByteArray typeName = ascii ? name.toLatin1() : headerText(name);
    const QByteArray disposition =
        ascii ? "filename=\"" + name.toLatin1() + '"'
              : "filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
    return "Content-Type: " + type + "; name=\"" + typeName + "\"\r\n" +
           "Content-Disposition: attachment; " + disposition + "\r\n" +
           "Content-Transfer-Encoding: base64\r\n";
}

QByteArray randomHex(int bytes)
{
    QByteArray raw(bytes, '\0');
    for (char &c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    return raw.toHex();
}

QString serverName(const MailServer &s) { return s.host + u':' + QString::number(s.port); }

MailError sendError(CURL *c, CURLcode code, const char *detail, const MailServer &server)
{
    const QString where = serverName(server);
    const QString why = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    long osErrno = 0, reply = 0;
    curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &osErrno);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    if (reply == 530)
        return MailError(tr("O servidor de e-mail %1 exige autenticação.").arg(where));
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return MailError(tr("O servidor de e-mail %1 recusou o usuário ou a senha.").arg(where));
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ECONNREFUSED)
            return MailError(tr("Conexão recusada pelo servidor de e-mail %1.").arg(where));
        return MailError(tr("Não foi possível conectar ao servidor de e-mail %1: %2").arg(where, why));
    case CURLE_OPERATION_TIMEDOUT:
        return MailError(tr("Tempo esgotado na comunicação com o servidor de e-mail %1.").arg(where));
    case CURLE_COULDNT_RESOLVE_HOST:
        return MailError(tr("Servidor de e-mail não encontrado: %1").arg(where));
    case CURLE_USE_SSL_FAILED:
        return MailError(tr("O servidor de e-mail %1 não oferece conexão segura (STARTTLS).").arg(where));
    default:
        if (curl::IsTlsError(code))
            return MailError(tr("Falha na conexão segura com o servidor de e-mail %1: %2").arg(where, why));
        return MailError(tr("Falha no envio do e-mail por %1: %2").arg(where, why));
    }
}

struct Upload {
    const QByteArray *data;
    qsizetype offset = 0;
};

size_t readUpload(char *buffer, size_t size, size_t count, void *user)
{
    auto *u = static_cast<Upload *>(user);
    const size_t n = qMin(size * count, size_t(u->data->size() - u->offset));
    memcpy(buffer, u->data->constData() + u->offset, n);
    u->offset += qsizetype(n);
    return n;
}

} // namespace

QByteArray ComposeMail(const MailMessage &message)
{
    const QString domain = message.from.section(u'@', 1);
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray date = QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() +
                            QStringLiteral(" %1%2%3")
                                .arg(offset < 0 ? u'-' : u'+')
                                .arg(qAbs(offset) / 60, 2, 10, QChar(u'0'))
                                .arg(qAbs(offset) % 60, 2, 10, QChar(u'0'))
                                .toLatin1();
    QStringList to;
    for (const QString &t : message.to)
        to << oneLine(t);

    QByteArray out;
    out += "Date: " + date + "\r\n";
    out += "From: " + oneLine(message.from).toUtf8() + "\r\n";
    out += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    out += "Subject: " + headerText(message.subject) + "\r\n";
    out += "Message-ID: <" + randomHex(16) + '@' + (domain.isEmpty() ? QByteArray("orvik") : oneLine(domain).toUtf8()) +
           ">\r\n";
    out += "MIME-Version: 1.0\r\n";

    // Base64 keeps the text byte for byte whatever its line lengths and dots.
    const QByteArray textHeaders = "Content-Type: " + contentTypeToken(message.bodyType, "text/plain") +
                                   "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n";
    const QByteArray text = wrappedBase64(message.body.toUtf8());
    if (message.attachments.empty())
        return out + textHeaders + "\r\n" + text;

    const QByteArray boundary = "=_orvik_" + randomHex(12);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + textHeaders + "\r\n" + text;
    for (const MailAttachment &a : message.attachments)
        out += "--" + boundary + "\r\n" + attachmentHeaders(a) + "\r\n" + wrappedBase64(a.data);
    out += "--" + boundary + "--\r\n";
    return out;
}

void SendMail(const MailServer &server, const MailMessage &message)
{
    static const QRegularExpression hostRe(QStringLiteral("^[A-Za-z0-9.-]+$|^\\[?[0-9A-Fa-f:.]+\\]?$"));
    if (server.host.isEmpty() || !hostRe.match(server.host).hasMatch() || server.port <= 0 || server.port > 65535)
        throw MailError(tr("Servidor de e-mail inválido: %1").arg(serverName(server)));
    if (!validAddress(message.from))
        throw MailError(tr("Endereço de e-mail inválido: %1").arg(message.from));
    if (message.to.isEmpty())
        throw MailError(tr("Informe ao menos um destinatário do e-mail."));
    for (const QString &t : message.to)
        if (!validAddress(t))
            throw MailError(tr("Endereço de e-mail inválido: %1").arg(t));

    curl::GlobalInit();
    std::unique_ptr<CURL, void (*)(CURL *)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw MailError(tr("Não foi possível iniciar o envio de e-mail."));
    CURL *c = curl.get();

    QString host = server.host;
    if (host.contains(u':') && !host.startsWith(u'['))
        host = u'[' + host + u']';
    const QByteArray url = (server.security == MailSecurity::Ssl ? QByteArray("smtps://") : QByteArray("smtp://")) +
                           host.toUtf8() + ':' + QByteArray::number(server.port);
    const QByteArray from = '<' + message.from.toUtf8() + '>';
    const QByteArray user = server.user.toUtf8(), password = server.password.toUtf8();
    const QByteArray data = ComposeMail(message);
    Upload upload{&data};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_slist *rcpt = nullptr;
    for (const QString &t : message.to)
        rcpt = curl_slist_append(rcpt, ('<' + t.toUtf8() + '>').constData());
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> rcptList(rcpt, curl_slist_free_all);

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(server.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(server.timeoutMs));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(server.security == MailSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    if (server.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));

    qCDebug(lcMail).noquote() << "sending mail through" << serverName(server) << "from" << message.from << "to"
                              << message.to.join(u',') << "with" << message.attachments.size() << "attachments";
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        MailError error = sendError(c, code, errorText, server);
        qCWarning(lcMail).noquote() << error.Message();
        throw error;
    }
}

int Enviar(const QString &HostPop3, int PortaPop3, const QString &UsuarioPop3, const QString &SenhaPop3,
           const QString &HostSmtp, int PortaSmtp, const QString &UsuarioSmtp, const QString &SenhaSmtp,
           const QString &Remetente, const QString &Reservado, const QString &Destinatario, const QString &Assunto,
           const QString &Anexo, const QString &Corpo, int Autenticacao, int ConexaoSegura,
           const QString &TipoConteudo, int Opcao1, int Opcao2)
{
    Q_UNUSED(HostPop3);
    Q_UNUSED(PortaPop3);
    Q_UNUSED(UsuarioPop3);
    Q_UNUSED(SenhaPop3);
    Q_UNUSED(Reservado);
    Q_UNUSED(Opcao1);
    Q_UNUSED(Opcao2);
    try {
        MailServer server;
        server.host = HostSmtp.trimmed();
        server.port = PortaSmtp > 0 ? PortaSmtp : (ConexaoSegura == 1 ? 465 : 25);
        server.security = ConexaoSegura == 1 ? (server.port == 465 ? MailSecurity::Ssl : MailSecurity::StartTls)
                                             : MailSecurity::None;
        server.authenticate = Autenticacao == 1;
        server.user = UsuarioSmtp.trimmed();
        server.password = SenhaSmtp;

        MailMessage message;
        message.from = Remetente.trimmed();
        for (const QString &t : Destinatario.split(QRegularExpression(QStringLiteral("[;,]"))))
            if (!t.trimmed().isEmpty())
                message.to << t.trimmed();
        message.subject = Assunto;
        message.body = Corpo;
        if (!TipoConteudo.trimmed().isEmpty())
            message.bodyType = TipoConteudo.trimmed().toLatin1();
        if (!Anexo.isEmpty()) {
            QFile file(Anexo);
            if (!file.open(QIODevice::ReadOnly))
                throw MailError(tr("Não foi possível ler o anexo %1.").arg(Anexo));
            message.attachments.push_back({QFileInfo(Anexo).fileName(), file.readAll(), {}});
        }
        SendMail(server, message);
        return 1;
    } catch (const std::exception &e) {
        qCWarning(lcMail).noquote() << "e-mail not sent:"
                                    << (dynamic_cast<const Error *>(&e) ? static_cast<const Error &>(e).Message()
                                                                        : QString::fromUtf8(e.what()));
        return 0;
    }
}

} // namespace orvik
