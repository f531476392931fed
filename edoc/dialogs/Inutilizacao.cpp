/*
 * Voids a range of document numbers through the Manager and keeps a database row in step with the
 * request. A window first calls PreparaRegistro, which posts and checks its entry record, then
 * wraps the sending in ExecutaEnvio, which turns the outcome into a message box and a bool. Inside
 * that wrapper RegistroInutilizacao::Inutiliza inserts the row, runs the caller's post, judges the
 * reply and stores the protocol. Exceptions tie the steps together: an AbortException passes
 * through silently, while an orvik::Error still has to be shown.
 */
#include "edoc/dialogs/Inutilizacao.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/net/HttpClient.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvik::edoc {

namespace {

// The context of the texts of this unit.
struct Inutilizacao {
    // Supplies a static tr() to the free functions and to RegistroInutilizacao, none of which is a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(Inutilizacao)
};

// Shows a check's refusal and stops the voiding.
[[noreturn]] void Recusa(const QString &texto, orvik::MsgDlgType tipo = orvik::MsgDlgType::mtError)
{
    orvik::MessageDlg(texto, tipo, orvik::mbOK);
    // Abort must not return, since the function is declared noreturn and VerificaFaixa relies on
    // it to skip the later checks.
    orvik::Abort();
}

} // namespace

QString ArquivoFormulario(const CamposFormulario &campos)
{
    QStringList linhas;
    for (const auto &[nome, valor] : campos)
        linhas << nome + u'=' + valor;
    return CodificaURL(linhas.join(QStringLiteral("\r\n")));
}

// Names are written as they stand and only values are encoded, so a name must hold no '&', '=' or
// blank. The pairs (Serie, 1) and (CTIni, 5) give "Serie=1&CTIni=5".
QByteArray CorpoFormulario(const CamposFormulario &campos)
{
    QStringList pares;
    for (const auto &[nome, valor] : campos)
        pares << nome + u'=' + CodificaURL(valor);
    return pares.join(u'&').toUtf8();
}

QString PostaInutilizacao(const ParametrosManager &p, const QString &caminho, const CamposFormulario &campos,
                          int connectTimeoutMs, int timeoutMs)
{
    orvik::HttpRequest req;
    req.method = "POST";
    req.url = p.EnderecoBase() + caminho;
    req.headers = {{"Cookie", p.Cookie()},
                   {"Content-Type", "application/x-www-form-urlencoded"}};
    req.body = CorpoFormulario(campos);
    req.connectTimeoutMs = connectTimeoutMs;
    req.timeoutMs = timeoutMs;
    const orvik::HttpResponse resp = orvik::HttpClient().send(req);
    const QString retorno = QString::fromUtf8(resp.body);
    // An error status raises here only when the body is blank. With text in it the reply goes back
    // to the caller, so that ValidaExceptionInutilizacao can show the Manager's own message.
    if (!resp.ok() && retorno.trimmed().isEmpty())
        throw orvik::Error(Inutilizacao::tr("O Manager respondeu com o status HTTP %1.").arg(resp.status));
    return retorno;
}

void ValidaExceptionInutilizacao(const QString &retorno)
{
    // Acceptance needs proof: "|102|" must be there and no refusal word may be. An empty reply is
    // therefore a refusal. "EXCEPTION" is matched in capitals only, the other two words in any
    // case.
    const bool recusa = retorno.contains(QLatin1String("EXCEPTION")) ||
                        retorno.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive) ||
                        retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) ||
                        !retorno.contains(QLatin1String("|102|"));
    if (!recusa)
        return;
    // The message stands after the second comma; a reply with fewer is shown whole.
    const qsizetype primeira = retorno.indexOf(u',');
    // In "EXCEPTION,E1,Serie invalida" the commas stand at 9 and 12, so the text starts at 13:
    // "Serie invalida". Later commas belong to the message and stay in it.
    const qsizetype segunda = primeira < 0 ? -1 : retorno.indexOf(u',', primeira + 1);
    QString texto = (segunda < 0 ? retorno : retorno.mid(segunda + 1)).trimmed();
    if (texto.isEmpty())
        texto = Inutilizacao::tr("O Manager não respondeu.");
    throw orvik::Error(texto);
}

RetornoInutilizacao LeRetornoInutilizacao(const QString &retorno, bool cte)
{
    QString resto = retorno.trimmed();
    // Both separators become blanks, so one search finds the end of the protocol whichever of them
    // the reply uses. With cte, "352|102|Inutilizado" turns into "352 102 Inutilizado" and yields
    // protocol "352" and text "Inutilizado".
    resto.replace(u'|', u' ').replace(u';', u' ');
    RetornoInutilizacao r;
    const qsizetype branco = resto.indexOf(u' ');
    r.protocolo = branco < 0 ? resto : resto.left(branco);
    resto = branco < 0 ? QString() : resto.mid(branco + 1);
    const qsizetype fim = resto.indexOf(cte ? u' ' : u',');
    // Without the separator fim is -1 and mid(0) keeps the whole rest, so a reply in another shape
    // still has a text to show.
    r.texto = resto.mid(fim + 1);
    return r;
}

void VerificaFaixa(const FaixaInutilizacao &faixa, const std::function<void()> &emitente)
{
    if (faixa.inicial.trimmed().isEmpty())
        Recusa(Inutilizacao::tr("O Campo faixa inicial deve ser preenchido!"));
    if (faixa.final_.trimmed().isEmpty())
        Recusa(Inutilizacao::tr("O Campo faixa final deve ser preenchido!"));
    if (faixa.serie.trimmed().isEmpty())
        Recusa(Inutilizacao::tr("O Campo Série deve ser preenchido!"));
    if (emitente)
        emitente();
    // Compared as numbers, because as text "9" would come after "10". Equal limits pass and void a
    // single number.
    if (faixa.final_.toDouble() < faixa.inicial.toDouble())
        Recusa(Inutilizacao::tr("O campo faixa inicial não pode ser maior que o campo faixa final!"), orvik::MsgDlgType::mtWarning);
    // Blanks at the ends do not count: 14 characters are refused, 15 pass.
    if (faixa.motivo.trimmed().size() < 15)
        Recusa(Inutilizacao::tr("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
}

bool ConfirmaInutilizacao()
{
    return orvik::MessageDlg(Inutilizacao::tr("Deseja realmente Inutilizar essa faixa de numeração?"),
                             orvik::MsgDlgType::mtConfirmation, orvik::mbYesNo) == orvik::mrYes;
}

void PreparaRegistro(orvik::Query &q, const std::function<void()> &emitente, const std::function<void()> &empresa)
{
    try {
        // Values still being typed are posted first, so the checks read what the record really
        // holds. A refused record stays posted, and a later change has to call Edit again.
        if (q.State() == orvik::DataSetState::Edit || q.State() == orvik::DataSetState::Insert)
            q.Post();
        VerificaFaixa({q.FieldByName("SERIE").AsString(), q.FieldByName("NUMERO_INICIAL").AsString(),
                       q.FieldByName("NUMERO_FINAL").AsString(), q.FieldByName("MOTIVO").AsString()},
                      emitente);
        // The company is set only after every check has passed, in an edit of its own.
        q.Edit();
        empresa();
        q.Post();
    } catch (const orvik::AbortException &) {
        // The refusal was already shown, so it passes on without the "Problemas" text that the
        // next handler adds.
        throw;
    } catch (const orvik::Error &e) {
        throw orvik::Error(Inutilizacao::tr("Problemas ao Inutilizar numeração!") + u'\n' + e.Message());
    }
}

// Only an orvik::Error becomes a message and false; an abort, or an exception of another type,
// goes on to the caller.
bool ExecutaEnvio(const std::function<QString()> &envia)
{
    try {
        const QString texto = envia();
        orvik::MessageDlg(texto, orvik::MsgDlgType::mtInformation, orvik::mbOK);
        return true;
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const orvik::Error &e) {
        orvik::MessageDlg(Inutilizacao::tr("Problemas ao inutilizar faixa de numeração!") + u'\n' + e.Message(),
                          orvik::MsgDlgType::mtError, orvik::mbOK);
        return false;
    }
}

// Builds the INSERT from the map: each key serves as column name and as parameter name, so ID and
// SERIE give "(ID, SERIE, DATA_CRIACAO, ...)" and "(:ID, :SERIE, LOCALTIMESTAMP(0), ...)". Keys go
// into the SQL text unquoted and must be fixed names; values are bound. An empty map would leave a
// leading comma and break the statement.
void RegistroInutilizacao::GravaPendente(const QVariantMap &colunas) const
{
    orvik::Query q;
    QStringList nomes, valores;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        valores << u':' + it.key();
    }
    q.SQL.Assign({QStringLiteral("INSERT INTO ") + m_tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) +
                      QStringLiteral(", DATA_CRIACAO, USUARIO_CRIACAO)"),
                  QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) +
                      QStringLiteral(", LOCALTIMESTAMP(0), SESSION_USER)")});
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    orvik::Transaction t(*q.GetDatabase());
    q.ExecSQL();
    // Committed before the request goes out, so the row does not depend on how the request ends.
    t.Commit();
}

void RegistroInutilizacao::Completa(const QVariant &id, const QString &protocolo) const
{
    orvik::Query q;
    q.SQL.Assign({QStringLiteral("UPDATE ") + m_tabela + QStringLiteral(" SET NUMERO_PROTOCOLO = :PROTOCOLO"),
                  QStringLiteral("WHERE ") + m_chave + QStringLiteral(" = :ID")});
    q.ParamByName("PROTOCOLO").SetAsString(protocolo);
    q.ParamByName("ID").SetValue(id);
    orvik::Transaction t(*q.GetDatabase());
    q.ExecSQL();
    t.Commit();
}

void RegistroInutilizacao::RemovePendente(const QVariant &id) const noexcept
{
    try {
        orvik::Query q;
        // The NULL condition keeps a row that already has its protocol from being deleted.
        q.SQL.Assign({QStringLiteral("DELETE FROM ") + m_tabela,
                      QStringLiteral("WHERE ") + m_chave + QStringLiteral(" = :ID AND NUMERO_PROTOCOLO IS NULL")});
        q.ParamByName("ID").SetValue(id);
        orvik::Transaction t(*q.GetDatabase());
        q.ExecSQL();
        // Inutiliza calls this while another exception is in flight. Any error here is swallowed,
        // because leaving a noexcept function by exception would end the program.
        t.Commit();
    } catch (...) {
    }
}

RetornoInutilizacao RegistroInutilizacao::Inutiliza(const QVariantMap &colunas, const std::function<QString()> &envia,
                                                    bool cte) const
{
    // `colunas` must hold the key column under the name in m_chave; otherwise the id is null and
    // the later UPDATE and DELETE match no row.
    const QVariant id = colunas.value(m_chave);
    GravaPendente(colunas);
    QString retorno;
    try {
        retorno = envia();
        ValidaExceptionInutilizacao(retorno);
    } catch (...) {
        // Failed posts and refusals both end here. Removing the row frees its key, so a window
        // that keeps its entry record can send it again under the same id.
        RemovePendente(id);
        throw;
    }
    const RetornoInutilizacao r = LeRetornoInutilizacao(retorno, cte);
    // Outside the try above on purpose: from here on the numbers are voided, so a failure must not
    // delete the row. The message carries the protocol, which would otherwise be lost with the
    // failed UPDATE.
    try {
        Completa(id, r.protocolo);
    } catch (const orvik::Error &e) {
        throw orvik::Error(Inutilizacao::tr("A faixa de numeração foi inutilizada pelo Manager (protocolo %1), mas o registro da "
                              "inutilização ficou sem o protocolo: %2")
                               .arg(r.protocolo, e.Message()));
    }
    return r;
}

} // namespace orvik::edoc
