#pragma once
// What the two number-range voiding windows share: the form post to the
// e-document manager, the reading of its reply, the checks of a range and the
// voiding record's life. The record is written without protocol just before
// the request, so a voiding the manager accepted is never lost; it is
// completed with the protocol on acceptance and removed on refusal.
#include "edoc/ManagerEdoc.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace orvik {
class Query;
}

namespace orvik::edoc {

using CamposFormulario = QList<QPair<QString, QString>>;

// The pairs as "name=value" lines joined by CR LF, form-encoded as a whole.
QString ArquivoFormulario(const CamposFormulario &campos);
// An application/x-www-form-urlencoded body of the pairs, values encoded.
QByteArray CorpoFormulario(const CamposFormulario &campos);

// Posts the fields to the manager's base address + caminho with its cookie and
// answers the reply text (transport failures raise orvik::HttpError).
QString PostaInutilizacao(const ParametrosManager &p, const QString &caminho, const CamposFormulario &campos,
                          int connectTimeoutMs, int timeoutMs);

// Raises the refusal when the reply holds "EXCEPTION", "REJEICAO" or
// "Rejeição" (any case) or lacks "|102|": the text after its second comma.
void ValidaExceptionInutilizacao(const QString &retorno);

// The protocol and the text of an accepted voiding. After the protocol the
// NF-e replies carry the status up to a comma, the CT-e ones up to a blank.
struct RetornoInutilizacao {
    QString protocolo;
    QString texto;
};
RetornoInutilizacao LeRetornoInutilizacao(const QString &retorno, bool cte);

// "Deseja realmente Inutilizar essa faixa de numeração?": true on Yes.
bool ConfirmaInutilizacao();

// Posts the window's entry record `q` (SERIE, NUMERO_INICIAL, NUMERO_FINAL,
// MOTIVO), runs the range checks on it (`emitente` between the series and the
// order of the range) and lets `empresa` give it its company. An error that is
// no check's refusal is raised again as "Problemas ao Inutilizar numeração!"
// and its message.
void PreparaRegistro(orvik::Query &q, const std::function<void()> &emitente, const std::function<void()> &empresa);

// Runs the send (`envia` answers the reply text to show) and shows that text,
// or "Problemas ao inutilizar faixa de numeração!" and the error. True when
// the numbers were voided and recorded.
bool ExecutaEnvio(const std::function<QString()> &envia);

// A range typed in a voiding window.
struct FaixaInutilizacao {
    QString serie;
    QString inicial;
    QString final_;
    QString motivo;
};
// The checks before a voiding, in order; each refusal is shown and aborts.
// `emitente` runs between the series and the order of the range.
void VerificaFaixa(const FaixaInutilizacao &faixa, const std::function<void()> &emitente = {});

// The voiding records of one table (names fixed by the caller's code).
class RegistroInutilizacao {
public:
    RegistroInutilizacao(QString tabela, QString chave) : m_tabela(std::move(tabela)), m_chave(std::move(chave)) {}

    // The record without protocol, DATA_CRIACAO and USUARIO_CRIACAO from the
    // server, in its own unit of work (`colunas` holds the key too).
    void GravaPendente(const QVariantMap &colunas) const;
    void Completa(const QVariant &id, const QString &protocolo) const;
    // Removes a record left without protocol; errors are dropped.
    void RemovePendente(const QVariant &id) const noexcept;

    // The whole send: the pending record, `envia` (the post), the reply's
    // judgement, then the protocol. A refusal or a failed post removes the
    // record and raises; a failure after acceptance keeps it and raises a
    // message that the numbers are voided.
    RetornoInutilizacao Inutiliza(const QVariantMap &colunas, const std::function<QString()> &envia,
                                  bool cte) const;

private:
    QString m_tabela;
    QString m_chave;
};

} // namespace orvik::edoc
