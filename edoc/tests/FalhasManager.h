#pragma once
// The ways one request to the manager can fail, as a table for the tests of
// each family: the manager's own refusal (an exception line), an HTTP error
// status, an answer later than the client's total time-out, a connection
// dropped without answer and a body that is no reply of the manager. The
// time-out case needs ORVIK_EDOC_TIMEOUT_TOTAL at 1 (second) before the window
// is made, so the fake answers after 1.5 s.
#include "framework/testing/FakeHttpPeer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

struct FalhaManager {
    const char *nome;
    bool recusa;      // the manager refused: the family's refusal rule applies
    const char *trecho; // what the red line says of it
    orvik::testing::FakeReply resposta;
};

inline std::vector<FalhaManager> FalhasManager(const QString &excecao)
{
    auto texto = [](const QByteArray &corpo, int status = 200, int atraso = 0) {
        orvik::testing::FakeReply r;
        r.status = status;
        r.body = corpo;
        r.contentType = "text/plain; charset=utf-8";
        r.delayMs = atraso;
        return r;
    };
    orvik::testing::FakeReply queda;
    queda.closeWithoutReply = true;
    return {
        {"refused", true, "Falha do manager", texto(("x|" + excecao + "|Falha do manager").toUtf8())},
        {"http500", false, "respondeu 500", texto("Internal Server Error", 500)},
        {"timeout", false, "Tempo esgotado", texto("OK", 200, 1500)},
        {"dropped", false, "fechou a conexão", queda},
        {"malformed", false, "", texto("<html><body>Bad Gateway</body></html>")},
    };
}

// True when a line of the log in red contains `trecho`.
template <typename Log>
bool LinhaVermelha(const Log &log, const QString &trecho)
{
    const QStringList linhas = log.Linhas();
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(trecho) && log.CorDaLinha(i) == QColor(Qt::red))
            return true;
    return false;
}

// One request of a family's send or resolve that the table makes fail.
struct OperacaoManager {
    const char *nome;
    QByteArray metodo;
    QString caminho;
    bool resolve;           // runs the resolve, else the send
    bool pedidoResolve;     // the failing request is the resolve itself
    const char *malformado; // the red line of a body that is no reply; null: the consult's result line
};

// Each operation under each failure: its route answers with the failure while
// `executa` runs, then `confere` checks the case (recusado: the manager
// refused the resolve itself, the one case that goes back to typing).
inline void PercorreFalhas(orvik::testing::FakeHttpPeer &peer, const std::vector<OperacaoManager> &operacoes,
                           const QString &excecao, const std::function<void(const OperacaoManager &)> &executa,
                           const std::function<void(const OperacaoManager &, const FalhaManager &, bool)> &confere)
{
    for (const OperacaoManager &op : operacoes) {
        for (const FalhaManager &falha : FalhasManager(excecao)) {
            SCOPED_TRACE(std::string(op.nome) + " " + falha.nome);
            peer.on(op.metodo, op.caminho, falha.resposta);
            executa(op);
            peer.on(op.metodo, op.caminho, std::vector<orvik::testing::FakeReply>{});
            confere(op, falha, falha.recusa && op.pedidoResolve);
        }
    }
}

// What the log says of a case: the failure in red (or, for a body that is no
// reply, its own red line or the consult's `resultado`), and for a resolve
// without answer the red `continua` line.
template <typename Log>
void ConfereLogFalha(const Log &log, const OperacaoManager &op, const FalhaManager &falha, bool recusado,
                     const QString &resultado, const QString &continua)
{
    const QString todas = log.Linhas().join(QStringLiteral(" / "));
    if (*falha.trecho || op.malformado) {
        const QString trecho = QString::fromUtf8(*falha.trecho ? falha.trecho : op.malformado);
        EXPECT_TRUE(LinhaVermelha(log, trecho)) << trecho.toStdString() << " in " << todas.toStdString();
    } else {
        EXPECT_TRUE(todas.contains(resultado)) << todas.toStdString();
    }
    if (!recusado && op.pedidoResolve && *falha.trecho) {
        EXPECT_TRUE(LinhaVermelha(log, continua)) << todas.toStdString();
    }
}
