#pragma once
// A fake e-document manager for the point-of-sale coupons on a FakeHttpPeer:
// coupons per family ("nfce", "nfe") and key answered in the order of the
// consult's field list (an unknown key answers an empty text), the state a
// send, resolve or cancel leaves, the status and mode replies, and canned
// answers of the other operations. Requests are recorded by the peer.
#include "framework/testing/FakeHttpPeer.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>

class FakeManagerPDV {
public:
    explicit FakeManagerPDV(orvik::testing::FakeHttpPeer &peer) : m_peer(peer)
    {
        m_peer.respond([this](const orvik::testing::FakeRequest &r) { return responder(r); });
    }
    ~FakeManagerPDV() { m_peer.respond(nullptr); }
    FakeManagerPDV(const FakeManagerPDV &) = delete;
    FakeManagerPDV &operator=(const FakeManagerPDV &) = delete;

    using Campos = QMap<QString, QString>;
    // A coupon the manager holds, by consult field name.
    void documento(const QString &familia, const QString &chave, const Campos &campos)
    {
        std::lock_guard lock(m_mutex);
        m_documentos[{familia, chave}] = campos;
    }
    // What the manager holds of a coupon once a send of its family arrived.
    void aposEnvio(const QString &familia, const QString &chave, const Campos &campos)
    {
        std::lock_guard lock(m_mutex);
        m_aposEnvio[{familia, chave}] = campos;
    }
    void aposResolve(const QString &familia, const QString &chave, const Campos &campos)
    {
        std::lock_guard lock(m_mutex);
        m_aposResolve[{familia, chave}] = campos;
    }
    // The answer of an operation ("envia", "resolve", "cancela", ...).
    void resposta(const QString &operacao, const QString &texto)
    {
        std::lock_guard lock(m_mutex);
        m_respostas[operacao] = texto;
    }
    // Whether "cancela" cancels the coupon (its answer is "resposta" or a protocol line).
    bool cancela = true;

    static QMap<QString, QString> formulario(const QByteArray &corpo)
    {
        QMap<QString, QString> campos;
        for (const QByteArray &par : corpo.split('&')) {
            const int igual = par.indexOf('=');
            if (igual >= 0)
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
    static QString Argumento(const QString &query, const QString &nome)
    {
        for (const QString &parte : query.split(u'&'))
            if (parte.startsWith(nome + u'='))
                return Decodifica(parte.mid(nome.size() + 1).toUtf8());
        return {};
    }
    static orvik::testing::FakeReply texto(const QString &corpo, int status = 200)
    {
        orvik::testing::FakeReply r;
        r.status = status;
        r.body = corpo.toUtf8();
        r.contentType = "text/plain; charset=utf-8";
        return r;
    }
    QString respostaDe(const QString &operacao, const QString &padrao) const
    {
        const auto it = m_respostas.find(operacao);
        return it == m_respostas.end() ? padrao : it->second;
    }

    orvik::testing::FakeReply responder(const orvik::testing::FakeRequest &r)
    {
        std::lock_guard lock(m_mutex);
        const QStringList partes = r.path.split(u'/', Qt::SkipEmptyParts);
        if (partes.size() == 2 && partes[1] == QLatin1String("printmanager"))
            return texto(respostaDe(QStringLiteral("printmanager"), QStringLiteral("OK")));
        if (partes.size() != 3 || partes[0] != QLatin1String("ManagerAPIWeb"))
            return texto(QStringLiteral("not found"), 404);
        const QString familia = partes[1];
        const QString operacao = partes[2];
        const QMap<QString, QString> form = formulario(r.body);
        if (operacao == QLatin1String("consulta")) {
            const QString chave = Argumento(r.query, QStringLiteral("Filtro")).section(u'=', 1, 1).section(u' ', 0, 0);
            const auto it = m_documentos.find({familia, chave});
            if (it == m_documentos.end())
                return texto(QString());
            QStringList campos;
            for (const QString &nome : Argumento(r.query, QStringLiteral("Campos")).split(u','))
                campos << it->second.value(nome);
            return texto(campos.join(u'|') + QStringLiteral("\r\n"));
        }
        if (operacao == QLatin1String("envia")) {
            for (const auto &[chave, campos] : m_aposEnvio)
                if (chave.first == familia)
                    m_documentos[chave] = campos;
            return texto(respostaDe(operacao, QStringLiteral("OK")));
        }
        if (operacao == QLatin1String("resolve")) {
            const auto it = m_aposResolve.find({familia, form.value(QStringLiteral("chaveNota"))});
            if (it != m_aposResolve.end())
                m_documentos[it->first] = it->second;
            return texto(respostaDe(operacao, QStringLiteral("Resolvido")));
        }
        if (operacao == QLatin1String("cancela")) {
            const auto it = m_documentos.find({familia, form.value(QStringLiteral("ChaveNota"))});
            if (cancela && it != m_documentos.end()) {
                it->second[QStringLiteral("situacao")] = QStringLiteral("CANCELADA");
                return texto(respostaDe(operacao, QStringLiteral("135999|135|Evento registrado e vinculado a NFC-e")));
            }
            return texto(respostaDe(operacao, QStringLiteral("|573|Rejeicao: Duplicidade de evento")));
        }
        return texto(respostaDe(operacao, QStringLiteral("OK")));
    }

    orvik::testing::FakeHttpPeer &m_peer;
    std::mutex m_mutex;
    std::map<std::pair<QString, QString>, Campos> m_documentos;
    std::map<std::pair<QString, QString>, Campos> m_aposEnvio;
    std::map<std::pair<QString, QString>, Campos> m_aposResolve;
    std::map<QString, QString> m_respostas;
};
