#pragma once
// A fake e-document manager on 127.0.0.1 over FakeHttpPeer: documents kept per
// family and access key, consults answered in the order of the request's
// field list, the service status, mode changes, the configuration read by
// "modo?GetConfig=1" (and the CT-e's "modo?getconfig"), the certificate's
// expiry date, PDFs of documents under /pdf/<key>.pdf, and manager exceptions
// for keys it does not hold. Requests are recorded by the peer; formulario()
// reads a form body back into its fields.
#include "framework/testing/FakeHttpPeer.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <mutex>

class FakeManager {
public:
    explicit FakeManager(orvik::testing::FakeHttpPeer &peer) : base(peer.url()), m_peer(peer)
    {
        m_peer.respond([this](const orvik::testing::FakeRequest &r) { return responder(r); });
    }
    ~FakeManager() { m_peer.respond(nullptr); }
    FakeManager(const FakeManager &) = delete;
    FakeManager &operator=(const FakeManager &) = delete;

    QString delimitador = QStringLiteral("|");

    // A document of a family ("nfe", "cte", ...): its fields by consult name.
    void documento(const QString &familia, const QString &chave, const QMap<QString, QString> &campos)
    {
        std::lock_guard lock(m_mutex);
        m_documentos[{familia, chave}] = campos;
    }
    void status(const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_status = texto;
    }
    // The name=value lines of a family's "modo?GetConfig=1".
    void configuracao(const QString &familia, const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_configuracao[familia] = texto;
    }
    // The CT-e's "modo?getconfig" answer.
    void modoCTe(const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_modoCTe = texto;
    }
    // The certificate's expiry as the manager writes it ("DD/MM/YYYY HH24:MI:SS"),
    // or any answer (an exception line, empty).
    void certificado(const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_certificado = texto;
    }
    // The PDF of a document, served at /pdf/<key>.pdf (content as given).
    void pdf(const QString &chave, const QByteArray &conteudo)
    {
        std::lock_guard lock(m_mutex);
        m_pdfs[chave] = conteudo;
    }
    // The lines the batch consult ("Filtro=lote=N") answers, whatever the batch.
    void lote(const QString &linhas)
    {
        std::lock_guard lock(m_mutex);
        m_lote = linhas;
    }
    // The answer of a family's "envia" (the batch post); "OK" unless set.
    void respostaEnvio(const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_envio = texto;
    }
    // The answer of "resolve" for a key; "OK" unless set.
    void respostaResolve(const QString &chave, const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_resolve[chave] = texto;
    }
    // The authorised XML of "xml?ChaveNota=KEY"; an exception line for others.
    // The reply of one family's operation ("nfe", "cancela"), before any other rule.
    void resposta(const QString &familia, const QString &operacao, const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_respostas[{familia, operacao}] = texto;
    }
    void xml(const QString &chave, const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_xml[chave] = texto;
    }
    // The base address the print replies point at.
    QString base;

    // The fields of a form body ("a=1&b=2", values form-encoded).
    static QMap<QString, QString> formulario(const QByteArray &corpo)
    {
        QMap<QString, QString> campos;
        for (const QByteArray &par : corpo.split('&')) {
            const int igual = par.indexOf('=');
            if (igual < 0)
                continue;
            campos[QString::fromUtf8(par.left(igual))] = Decodifica(par.mid(igual + 1));
        }
        return campos;
    }
    static QString Decodifica(QByteArray valor)
    {
        valor.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(valor));
    }

private:
    // The argument after "name=" in a query, up to the next "&".
    static QString Argumento(const QString &query, const QString &nome)
    {
        for (const QString &parte : query.split(u'&')) {
            if (parte.startsWith(nome + u'='))
                return Decodifica(parte.mid(nome.size() + 1).toUtf8());
        }
        return {};
    }

    orvik::testing::FakeReply texto(const QString &corpo, int status = 200)
    {
        orvik::testing::FakeReply r;
        r.status = status;
        r.body = corpo.toUtf8();
        r.contentType = "text/plain; charset=utf-8";
        return r;
    }

    orvik::testing::FakeReply responder(const orvik::testing::FakeRequest &r)
    {
        std::lock_guard lock(m_mutex);
        const QStringList partes = r.path.split(u'/', Qt::SkipEmptyParts); // ManagerAPIWeb, family, operation
        if (partes.size() == 2 && partes[0] == QLatin1String("pdf")) {
            const QString chave = partes[1].section(u'.', 0, 0);
            if (!m_pdfs.count(chave))
                return texto(QStringLiteral("not found"), 404);
            orvik::testing::FakeReply pdf;
            pdf.body = m_pdfs[chave];
            pdf.contentType = "application/pdf";
            return pdf;
        }
        if (partes.size() != 3 || partes[0] != QLatin1String("ManagerAPIWeb"))
            return texto(QStringLiteral("not found"), 404);
        const QString familia = partes[1];
        const QString operacao = partes[2];
        if (const auto it = m_respostas.find({familia, operacao}); it != m_respostas.end())
            return texto(it->second);
        if (operacao == QLatin1String("status"))
            return texto(m_status);
        if (operacao == QLatin1String("modo") && r.query.contains(QLatin1String("GETVENCIMENTOCERTIFICADO")))
            return texto(m_certificado);
        if (operacao == QLatin1String("modo") && r.query.startsWith(QLatin1String("GetConfig=1")))
            return texto(m_configuracao[familia]);
        if (operacao == QLatin1String("modo") && r.query == QLatin1String("getconfig"))
            return texto(m_modoCTe);
        if (operacao == QLatin1String("modo") && r.query.startsWith(QLatin1String("ImprimirUnidadeTributada=")))
            return texto(QStringLiteral("OK"));
        if (operacao == QLatin1String("imprime")) {
            const QString chave = Argumento(r.query, QStringLiteral("ChaveNota"));
            if (!m_pdfs.count(chave))
                return texto(QStringLiteral("x") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                             delimitador + QStringLiteral("Documento não encontrado"));
            return texto(base + QStringLiteral("/pdf/") + chave + QStringLiteral(".pdf"));
        }
        if (operacao == QLatin1String("modo"))
            return texto(QStringLiteral("OK") + delimitador + QStringLiteral(" Modo alterado para ") +
                         Argumento(r.query, QStringLiteral("Modo")));
        if (operacao == QLatin1String("consulta") && Argumento(r.query, QStringLiteral("Filtro")).startsWith("lote="))
            return texto(m_lote);
        if (operacao == QLatin1String("envia") && !m_envio.isEmpty())
            return texto(m_envio);
        if (operacao == QLatin1String("resolve")) {
            const QString chave = formulario(r.body).value(QStringLiteral("chaveNota"));
            return texto(m_resolve.count(chave) ? m_resolve[chave] : QStringLiteral("OK"));
        }
        if (operacao == QLatin1String("xml")) {
            // The CT-e export names it "chavenota".
            QString chave = Argumento(r.query, QStringLiteral("ChaveNota"));
            if (chave.isEmpty())
                chave = Argumento(r.query, QStringLiteral("chavenota"));
            if (!m_xml.count(chave))
                return texto(QStringLiteral("x") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                             delimitador + QStringLiteral("XML não encontrado"));
            return texto(m_xml[chave]);
        }
        if (operacao == QLatin1String("consulta")) {
            // "Filtro=chave=KEY": the filter's own "=" stays in the argument.
            const QString filtro = Argumento(r.query, QStringLiteral("Filtro"));
            const QString chave = filtro.section(u'=', 1);
            const auto it = m_documentos.find({familia, chave});
            // The NFS-e lookups answer in words when nothing matches.
            if (it == m_documentos.end() && familia == QLatin1String("nfse"))
                return texto(QStringLiteral("Nenhum registro encontrado"));
            if (it == m_documentos.end())
                return texto(QStringLiteral("x") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                             delimitador + QStringLiteral("Documento não encontrado"));
            QStringList campos;
            for (const QString &nome : Argumento(r.query, QStringLiteral("Campos")).split(u','))
                campos << it->second.value(nome);
            return texto(campos.join(delimitador) + QStringLiteral("\r\n"));
        }
        // Sends, resolves, cancellations, e-mails: accepted.
        return texto(QStringLiteral("OK"));
    }

    orvik::testing::FakeHttpPeer &m_peer;
    std::mutex m_mutex;
    std::map<std::pair<QString, QString>, QMap<QString, QString>> m_documentos;
    QString m_status;
    std::map<QString, QString> m_configuracao;
    QString m_modoCTe;
    QString m_certificado;
    std::map<QString, QByteArray> m_pdfs;
    QString m_lote;
    QString m_envio;
    std::map<QString, QString> m_resolve;
    std::map<QString, QString> m_xml;
    std::map<std::pair<QString, QString>, QString> m_respostas;
};
