#pragma once
// Mail through SMTP on libcurl: plain-text body, file attachments, login, and
// STARTTLS or implicit TLS as the mailbox is configured (server certificates
// are verified). Enviar is the stand-in for the mail library's entry point.
#include "framework/db/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvik {

enum class MailSecurity {
    None,     // plain SMTP
    StartTls, // SMTP upgraded with STARTTLS; refused when the server does not offer it
    Ssl,      // TLS from the first byte (smtps, usually port 465)
};

struct MailServer {
    QString host;
    int port = 587;
    MailSecurity security = MailSecurity::StartTls;
    bool authenticate = true;
    QString user;
    QString password; // never logged
    int connectTimeoutMs = 15000;
    int timeoutMs = 120000;
};

struct MailAttachment {
    QString fileName;         // the name the recipient sees
    QByteArray data;
    QByteArray contentType;   // empty: guessed from the file name
};

struct MailMessage {
    QString from;
    QStringList to;
    QString subject;
    QString body;
    QByteArray bodyType = "text/plain"; // sent with charset UTF-8
    std::vector<MailAttachment> attachments;
};

class MailError : public Error {
public:
    using Error::Error;
};

// The message as sent: headers and MIME body with CRLF line ends.
QByteArray ComposeMail(const MailMessage &message);
// Sends one message; raises MailError with a text for the user on any failure.
void SendMail(const MailServer &server, const MailMessage &message);

// The mail library's send: one message with at most one attached file (a path,
// read from disk) to the addresses of Destinatario (separated by ";" or ",").
// ConexaoSegura 1 uses implicit TLS on port 465 and STARTTLS on any other port;
// Autenticacao 1 logs in with UsuarioSmtp and SenhaSmtp. The POP3 arguments,
// Reservado and the last two numbers are accepted and not used. Returns 1 when
// the server took the message, 0 otherwise (the reason is logged).
int Enviar(const QString &HostPop3, int PortaPop3, const QString &UsuarioPop3, const QString &SenhaPop3,
           const QString &HostSmtp, int PortaSmtp, const QString &UsuarioSmtp, const QString &SenhaSmtp,
           const QString &Remetente, const QString &Reservado, const QString &Destinatario, const QString &Assunto,
           const QString &Anexo, const QString &Corpo, int Autenticacao, int ConexaoSegura,
           const QString &TipoConteudo, int Opcao1, int Opcao2);

} // namespace orvik
