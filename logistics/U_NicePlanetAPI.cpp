/*
 * Exchanges JSON with a livestock-monitoring service and logs the exchanges in the database. A
 * call authenticates for a token, looks up the resource's address with buscarRecurso, sends the
 * request and maps the reply to a result. buscarRecurso overwrites shared fields, and autenticacao
 * uses it too, so a method must look up its own resource after authenticating; log rows take the
 * id of the resource found last. Failed transfers come back as a JSON object with status "error",
 * so callers treat them like a refusal by the service. The insert and update methods share
 * registrar, each with its own Operacao row.
 */
#include "logistics/U_NicePlanetAPI.h"
#include "framework/db/Format.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/net/HttpClient.h"
#include "framework/net/Secret.h"
#include "framework/ui/Messages.h"
#include "logistics/U_DataModuleKestrovaAPI.h"
#include "logistics/monitoring/JsonOrdenado.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvik;

namespace {

// Fixes the translation context to the client's name, so the free functions here share one set of
// translations with its methods.
QString tr(const char *texto)
{
    return QCoreApplication::translate("tNicePlanetAPI", texto);
}

// Only marked for translation here; the text is translated at each use through tr, because a
// constant is initialised before a translator can be installed.
const char *const kSucesso = QT_TRANSLATE_NOOP("tNicePlanetAPI", "Operação realizada com sucesso!");

// Raises for malformed text and for valid JSON of another kind, such as a list. The message quotes
// at most the first 200 characters of the reply.
QJsonObject objeto(const QString &texto)
{
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !d.isObject())
        throw Error(tr("Resposta do serviço não é um objeto JSON: %1").arg(texto.left(200)));
    return d.object();
}

// The counterpart of objeto for replies that must be a list. An error object from requisicaoJSON
// therefore raises here, with its text quoted in the message.
QJsonArray lista(const QString &texto)
{
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !d.isArray())
        throw Error(tr("Resposta do serviço não é uma lista JSON: %1").arg(texto.left(200)));
    return d.array();
}

// Flattens a scalar to text, so a field may arrive as 42 or "42" and read the same. Fifteen
// significant digits keep whole numbers of up to 15 digits out of exponent form. Null, missing,
// object and list values give an empty string.
QString texto(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// A date of the service as a date and time; invalid when it does not convert.
QDateTime data(const QString &convertida)
{
    // Expects the output of converterData. "15/03/2024 10:20:30" matches the first form;
    // "15/03/2024" has no time and is read by the second attempt.
    QDateTime d = QDateTime::fromString(convertida, "dd/MM/yyyy HH:mm:ss");
    if (!d.isValid())
        d = DateToDateTime(QDate::fromString(convertida, "dd/MM/yyyy"));
    return d;
}

// The state texts are stored by the caller as they stand: never translated.
QString descricaoSolicitacao(const QString &codigo, const QString &anterior)
{
    static const char *const textos[] = {"Em Aberto",
                                         "Em Análise",
                                         "Respondida",
                                         "Dados Insuficientes"};
    bool ok = false;
    const int i = codigo.toInt(&ok);
    // Only the single characters 0 to 3 select a text: "1" gives "Em Análise". The length test
    // refuses forms that toInt would accept, such as "01" or "+1"; those, like unknown codes,
    // return anterior.
    return ok && i >= 0 && i <= 3 && codigo.size() == 1 ? QString::fromUtf8(textos[i]) : anterior;
}

// Same rule as descricaoSolicitacao with the texts of the monitoring state: "3" is "Bloqueado"
// here but "Dados Insuficientes" there, so the two must not be exchanged.
QString descricaoMonitoramento(const QString &codigo, const QString &anterior)
{
    static const char *const textos[] = {"Em Aberto",
                                         "Liberado",
                                         "Alerta",
                                         "Bloqueado"};
    bool ok = false;
    const int i = codigo.toInt(&ok);
    return ok && i >= 0 && i <= 3 && codigo.size() == 1 ? QString::fromUtf8(textos[i]) : anterior;
}

// A JSON object of text members in the given order (the service reads them so).
QString objetoOrdenado(const QList<QPair<QString, QString>> &membros)
{
    QStringList partes;
    for (const auto &m : membros) {
        // QJsonObject would sort the members by name, so the object is put together by hand. Each
        // value is escaped by writing it as a one-element list and cutting off the brackets: a"b
        // becomes ["a\"b"] and then "a\"b". Names are not escaped, so they must be plain literals
        // as in the calls below.
        const QByteArray valor = QJsonDocument(QJsonArray{m.second}).toJson(QJsonDocument::Compact);
        partes << "\"" + m.first + "\":" + QString::fromUtf8(valor.mid(1, valor.size() - 2));
    }
    return "{" + partes.join(',') + "}";
}

// A failure that carries the texts of the exchange it ended.
struct Falha {
    // Not derived from std::exception, so a handler for that type lets it pass. obterMonitoramento
    // depends on this to tell a prepared failure from an unexpected one.
    QString mensagem, envio, retorno;
};

double numero(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw Error(tr("\"%1\" não é um número válido").arg(texto));
    return v;
}

} // namespace

// Gives a position counted from 1, and 0 when the character is absent: the last "}" of "a}b}c" is
// at 4. That makes the result usable directly as a length for left(). A search text that is not
// exactly one character also gives 0.
int ultimaPosicao(const QString &texto, const QString &caractere)
{
    if (caractere.size() != 1)
        return 0;
    return int(texto.lastIndexOf(caractere.at(0))) + 1;
}

// Drops whatever follows the last closing brace: {"a":1}xyz becomes {"a":1}. Text without a brace
// becomes empty, which objeto then refuses.
QString ajustarRetornoJSON(const QString &texto)
{
    return texto.left(ultimaPosicao(texto, QStringLiteral("}")));
}

// Built through QJsonDocument so that quotes and line breaks in the message are escaped.
QString jsonErro(const QString &mensagem)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("Erro"), mensagem}}).toJson(QJsonDocument::Compact));
}

QString converterData(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // Rearranges by fixed positions, without checking the input: "2024-03-15 10:20:30" gives
    // "15/03/2024 10:20:30", the last part being the blank and the time. A date alone gives
    // "15/03/2024". Whether the result is a real date is found out later by data().
    return t.mid(8, 2) + "/" + t.mid(5, 2) + "/" + t.mid(0, 4) + t.mid(10, 9);
}

// Creates the log module, publishes it in the process-wide pointer and binds it to this client's
// database before the first log row can be written. The settings named SMGEO are loaded at once;
// buscarRecurso loads them again for the resource it finds.
tNicePlanetAPI::tNicePlanetAPI(Database *dataBase) : FDataBase(dataBase)
{
    FLog = new TDMKestrovaAPI;
    DMKestrovaAPI = FLog;
    FLog->Q_InsereLog->SetDatabase(FDataBase);
    carregarApi(0);
}

tNicePlanetAPI::~tNicePlanetAPI()
{
    // The module's destructor also clears DMKestrovaAPI when that still points to it, so nothing
    // more is needed here.
    delete FLog;
}

// Loads address and login by id, or by the name SMGEO when the id is 0.
void tNicePlanetAPI::carregarApi(int idApi)
{
    Query q;
    q.SetDatabase(FDataBase);
    q.SQL.SetText(QString("SELECT /*PRG# 3380*/ url AS host, SPLIT_PART(url, ':', 3) AS porta, usuario, senha, "
                          "dominio FROM orvik_mat.integracao_api WHERE %1")
                      .arg(idApi != 0 ? "id_integracao_api = :ID" : "nome = 'SMGEO'"));
    // The parameter exists only in the statement variant that selects by id.
    if (idApi != 0)
        q.ParamByName("ID").SetAsInteger(idApi);
    q.Open();
    // Without a row the fields keep their values and no error is raised; buscarRecurso is the
    // method that reports missing settings.
    if (q.IsEmpty())
        return;
    FApiCarregada = true;
    FHost = q.FieldByName("HOST").AsString();
    FPorta = q.FieldByName("PORTA").AsString();
    FUsuario = q.FieldByName("USUARIO").AsString();
    // The password is stored encrypted and held decrypted in FSenha, so whatever is logged must
    // mask it, as autenticacao does.
    FSenha = DecryptStored(q.FieldByName("SENHA").AsString());
    FDominio = q.FieldByName("DOMINIO").AsString();
}

// Finds a resource by name, ignoring case, under the API set in the cattle-order parameters or an
// API that has it as its principal. With several matches the lowest resource id wins. It returns
// true or raises; there is no false result to handle.
bool tNicePlanetAPI::buscarRecurso(const QString &nome)
{
    Query q;
    q.SetDatabase(FDataBase);
    q.SQL.SetText("SELECT /*PRG# 3380*/ r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso, "
                  "r.stored_procedure FROM orvik_mat.integracao_recurso r JOIN orvik_mat.integracao_api a "
                  "ON a.id_integracao_api = r.id_integracao_api "
                  "WHERE NVL(a.id_integracao_api_principal, a.id_integracao_api) = "
                  "(SELECT MIN(niceplanet_id_api) FROM orvik_pec.parametro_ordem_compra_gado) "
                  "AND UPPER(r.nome_recurso) = UPPER(:NOME_RECURSO) ORDER BY r.id_integracao_recurso LIMIT 1");
    q.ParamByName("NOME_RECURSO").SetAsString(nome);
    q.Open();
    if (!q.IsEmpty()) {
        // Must precede the address below, because it sets FHost. It runs a query of its own, so
        // the fields of q can still be read afterwards.
        carregarApi(q.FieldByName("ID_INTEGRACAO_API").AsInteger());
        FServicoIdRecurso = q.FieldByName("ID_INTEGRACAO_RECURSO").AsInteger();
        FServico = q.FieldByName("STORED_PROCEDURE").AsString();
        FServicoHost = FHost + FServico;
        return true;
    }
    // Reached when the resource was not found. The second query only decides which message to
    // raise: no SMGEO settings at all, or settings without this resource.
    FServico.clear();
    Query api;
    api.SetDatabase(FDataBase);
    api.SQL.SetText("SELECT /*PRG# 3380*/ 1 FROM orvik_mat.integracao_api WHERE UPPER(nome) = 'SMGEO'");
    api.Open();
    if (api.IsEmpty())
        // Without the API no address is known: say so instead of calling an empty or earlier one.
        throw Error(tr("API SMGEO não parametrizada na KestrovaAPI! Por favor verifique"));
    throw Error(tr("Recurso ") + nome + tr(" não parametrizado na KestrovaAPI! Por farvor verifique"));
}

// Sends one request and does not let a std::exception from the transfer escape: an HTTP error or a
// broken connection becomes {"status":"error","message":...} in resposta. Callers must therefore
// look at the reply to learn whether it worked.
void tNicePlanetAPI::requisicaoJSON(const QString &url, const QString &corpo, QString &resposta, tMetodo metodo,
                                    const QString &token)
{
    HttpRequest r;
    static const char *const nomes[] = {"POST", "GET", "PUT"};
    // Indexed by the enum value, so the names must stay in the order of tMetodo.
    r.method = nomes[int(metodo)];
    r.url = url;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    if (!token.isEmpty())
        r.headers << qMakePair(QByteArray("X-Token"), token.toUtf8());
    // A GET carries no body; the corpo argument is ignored for it.
    if (metodo != tMetodo::GET)
        r.body = corpo.toUtf8();
    try {
        const HttpResponse h = HttpClient().send(r);
        // Raised so that a bad status takes the same way as a failed connection. At most 300 bytes
        // of the body go into the message.
        if (!h.ok())
            throw Error(QString("HTTP %1 %2").arg(h.status).arg(QString::fromUtf8(h.body.left(300))));
        resposta = QString::fromUtf8(h.body);
    } catch (const std::exception &e) {
        resposta = QString::fromUtf8(QJsonDocument(QJsonObject{{"status", "error"},
                                                               {"message", QString::fromUtf8(e.what())}})
                                         .toJson(QJsonDocument::Compact));
    }
}

void tNicePlanetAPI::gravarLogIntegracao(const QString &chave, const QString &identificador,
                                         const TResultado &resultado, double idRecurso)
{
    // The statement is shared by all log rows of this client. Each of its nine parameters is set
    // on every call, so no value of the previous row remains.
    Query &q = *FLog->Q_InsereLog;
    q.ParamByName("p_id_integracao_recurso").SetAsFloat(idRecurso);
    q.ParamByName("p_identificador").SetAsString(identificador);
    q.ParamByName("p_chave").SetAsString(chave);
    q.ParamByName("p_situacao").SetAsString(resultado.situacaoIntegracao);
    q.ParamByName("p_jsonenvio").SetAsString(resultado.jsonEnvio);
    q.ParamByName("p_jsonretorno").SetAsString(resultado.jsonRetorno);
    q.ParamByName("p_mensagemretorno").SetAsString(resultado.mensagemRetorno);
    q.ParamByName("p_resolve_pendencia").SetAsInteger(0);
    q.ParamByName("p_id_kestrovaapi_contingencia").SetAsInteger(0);
    q.ExecSQL();
}

// Obtains a token and logs the attempt. A refusal by the service returns normally with an empty
// token and its message in smessage, so callers must test the token; a missing resource, an
// unreadable reply or a failed log write raises with the SMGEO prefix.
TAutenticacao tNicePlanetAPI::autenticacao(const QString &chave, const QString &prefixo)
{
    TAutenticacao a;
    try {
        buscarRecurso("autenticacao");
        // This text with the real password is only sent; the masked version below is the one that
        // is kept and logged.
        const QString envio = objetoOrdenado({{"email", FUsuario}, {"senha", FSenha}, {"dominio", FDominio}});
        QString resposta;
        requisicaoJSON(FServicoHost, envio, resposta, tMetodo::POST, {});
        const QJsonObject r = objeto(resposta);
        // The password is never kept nor logged in clear.
        a.jsonEnviado = objetoOrdenado({{"email", FUsuario}, {"senha", "******"}, {"dominio", FDominio}});
        // The mask goes on a copy, since the token is still read from r. It is set only when the
        // member is there, so the log does not suggest a token that did not come.
        QJsonObject semToken = r;
        if (semToken.contains("X-Token"))
            semToken["X-Token"] = QStringLiteral("******");
        a.jsonRetorno = QString::fromUtf8(QJsonDocument(semToken).toJson(QJsonDocument::Compact));
        const QString token = texto(r.value("X-Token"));
        TResultado log;
        log.jsonEnvio = a.jsonEnviado;
        log.jsonRetorno = a.jsonRetorno;
        if (!token.isEmpty()) {
            a.status = QStringLiteral("Autenticado");
            a.token = token;
            log.situacaoIntegracao = QStringLiteral("Executada");
        } else {
            a.smessage = texto(r.value("message"));
            log.situacaoIntegracao = QStringLiteral("Falha na Execução");
            log.mensagemRetorno = a.smessage;
        }
        // With prefix "OC" and key 123 the row's key is "OC 123" and its identifier "OC - 123".
        // The resource id is the one of "autenticacao", looked up above.
        gravarLogIntegracao(prefixo + " " + chave, prefixo + " - " + chave, log, FServicoIdRecurso);
    } catch (const std::exception &e) {
        throw Error(tr("Autenticação SMGEO - ") + QString::fromUtf8(e.what()));
    }
    return a;
}

// Reads the rancher's service id from the local tables, without a request. It accepts the owner of
// the order or the holder of the property.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString &id_ordem_compra_gado,
                                                   const QString &id_propriedade_rural)
{
    Query q;
    q.SetDatabase(FDataBase);
    q.SQL.SetText("SELECT /*PRG# 3380*/ p.id_integracao FROM orvik_pec.pecuarista p JOIN orvik_pec.ordem_compra_gado o "
                  "ON o.id_entidade_proprietario = p.id_entidade WHERE o.id_ordem_compra_gado = :ORDEM "
                  "AND p.id_integracao IS NOT NULL "
                  "UNION ALL SELECT p.id_integracao FROM orvik_pec.pecuarista p JOIN orvik_pec.propriedade_rural r "
                  "ON r.id_entidade = p.id_entidade WHERE r.id_propriedade_rural = :PROPRIEDADE "
                  "AND p.id_integracao IS NOT NULL");
    // Both ids must be numeric even though one match is enough; an empty one raises before the
    // query runs.
    q.ParamByName("ORDEM").SetAsFloat(numero(id_ordem_compra_gado));
    q.ParamByName("PROPRIEDADE").SetAsFloat(numero(id_propriedade_rural));
    q.Open();
    TPecuarista p;
    // Not found is no exception: the id stays empty and status holds the reason, so callers test
    // the id.
    if (q.IsEmpty())
        p.status = tr("Pecuarista não encontrado para este domínio!");
    else
        p.idPecuarista = q.FieldByName("ID_INTEGRACAO").AsString();
    return p;
}

// The property's counterpart of listarPecuaristaOffline, which it also calls to fill the rancher.
// That second lookup runs even when the property was not found, so both ids must be tested
// separately.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString &id_ordem_compra_gado,
                                                     const QString &id_propriedade_rural)
{
    Query q;
    q.SetDatabase(FDataBase);
    q.SQL.SetText("SELECT /*PRG# 3380*/ r.codigo_fazenda_integracao AS id_integracao, r.id_integracao_vinculo "
                  "FROM orvik_pec.propriedade_rural r JOIN orvik_pec.ordem_compra_gado o "
                  "ON o.id_propriedade_rural = r.id_propriedade_rural WHERE o.id_ordem_compra_gado = :ORDEM "
                  "AND r.codigo_fazenda_integracao IS NOT NULL "
                  "UNION ALL SELECT r.codigo_fazenda_integracao, r.id_integracao_vinculo FROM orvik_pec.propriedade_rural r "
                  "WHERE r.id_propriedade_rural = :PROPRIEDADE AND r.codigo_fazenda_integracao IS NOT NULL");
    q.ParamByName("ORDEM").SetAsFloat(numero(id_ordem_compra_gado));
    q.ParamByName("PROPRIEDADE").SetAsFloat(numero(id_propriedade_rural));
    q.Open();
    TPropriedade p;
    if (q.IsEmpty()) {
        p.status = tr("Propriedade Rural não encontrado para este domínio!");
    } else {
        p.idPropriedade = q.FieldByName("ID_INTEGRACAO").AsString();
        p.idVinculo = q.FieldByName("ID_INTEGRACAO_VINCULO").AsString();
    }
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

// An empty idSolicitacao creates a request for analysis; a given one reads that request's state
// and then its monitoring. The failures raised inside the try blocks do not reach the caller: they
// are written into the result, with the message in smessage and status_servico, and one final log
// row is written for either outcome.
TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString &car, const QString &unidade_origem,
                                                  const QString &id_ordem_compra_gado, const QString &idSolicitacao,
                                                  bool exibirMensagem, const QString &prioridade,
                                                  const QString &observacao, const QString &id_propriedade_rural)
{
    TMonitoramento m;
    TResultado log;
    const bool nova = idSolicitacao.isEmpty();
    // For failures found before a request of this step was sent: the Falha carries no exchange, so
    // the texts already in log are kept.
    const auto falha = [&m](const QString &mensagem) {
        m.idSolicitacao.clear();
        m.status_servico = mensagem;
        throw Falha{mensagem, {}, {}};
    };
    try {
        // The inner block turns unexpected exceptions into a Falha holding the exchange logged so
        // far. The outer one then handles a single kind of failure.
        try {
            if (car.trimmed().isEmpty())
                falha(tr("Monitoramento Propriedade Rural - CAR não Informado"));
            const TAutenticacao a = autenticacao(id_ordem_compra_gado, "OC");
            // The failure takes the masked texts of the authentication, so the log shows the
            // exchange that really ended the call.
            if (a.token.isEmpty()) {
                m.idSolicitacao.clear();
                m.status_servico = a.smessage;
                throw Falha{a.smessage, a.jsonEnviado, a.jsonRetorno};
            }
            QString resposta;
            if (nova) {
                const TPropriedade p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
                if (p.idPropriedade.isEmpty())
                    falha(p.status);
                if (p.pecuarista.idPecuarista.isEmpty())
                    falha(tr("Vínculo não localizado para a propriedade CAR ") + car);
                // Looked up only now, because autenticacao left the fields pointing to its own
                // resource.
                buscarRecurso("solicitacao");
                const QString envio = objetoOrdenado({{"pecuarista", p.pecuarista.idPecuarista},
                                                      {"propriedade", p.idPropriedade},
                                                      {"unidade_origem", unidade_origem},
                                                      {"prioridade", prioridade},
                                                      {"observacoes", observacao}});
                requisicaoJSON(FServicoHost, envio, resposta, tMetodo::POST, a.token);
                // Stored before the reply is parsed, so that an unreadable reply is still logged
                // with what was sent.
                log.jsonEnvio = envio;
                log.jsonRetorno = resposta;
                const QJsonObject r = objeto(resposta);
                // The first test is the service's own error flag; the second also catches the
                // object that requisicaoJSON builds for a failed transfer.
                if (r.value("error").toBool() || r.value("status").toString() == QLatin1String("error")) {
                    m.smessage = texto(r.value("message"));
                    throw Falha{m.smessage, envio, resposta};
                }
                m.status_solicitacao = texto(r.value("status_solicitacao"));
                // Going through a variant accepts the id as a number or as numeric text: 42 and
                // "42" both give "42".
                m.idSolicitacao = QString::number(qint64(r.value("insert_id").toVariant().toLongLong()));
                const QString solicitada = converterData(texto(r.value("data_solicitacao")));
                // A date that is missing or does not convert leaves the member at its default.
                if (!solicitada.isEmpty() && data(solicitada).isValid())
                    m.data_solicitacao = data(solicitada);
                const QString concluida = converterData(texto(r.value("data_conclusao")));
                if (!concluida.isEmpty() && data(concluida).isValid())
                    m.data_conclusao = data(concluida);
                m.status_servico = texto(r.value("status"));
            } else {
                buscarRecurso("solicitacao_consulta");
                requisicaoJSON(FServicoHost + "/" + idSolicitacao, {}, resposta, tMetodo::GET, a.token);
                const QJsonArray consulta = lista(resposta);
                if (consulta.isEmpty())
                    throw Error(tr("Solicitação não localizada!"));
                const QJsonObject c = consulta.first().toObject();
                m.status_servico = texto(c.value("status"));
                m.status_solicitacao = texto(c.value("status_solicitacao"));
                m.parecer = texto(c.value("parecer"));
                const QString concluida = converterData(texto(c.value("data_conclusao")));
                if (!concluida.isEmpty())
                    m.data_conclusao = data(concluida);
                // Set only once the request was found. A failure before this point leaves the id
                // empty, and the final log row is then keyed by the order instead.
                m.idSolicitacao = idSolicitacao;
                // The first of the two exchanges is logged here, before the next buscarRecurso
                // replaces the resource id and the next reply overwrites resposta.
                if (FServicoIdRecurso != 0) {
                    TResultado intermediario;
                    intermediario.jsonEnvio = "idSolicitacao: " + idSolicitacao;
                    intermediario.jsonRetorno = resposta;
                    intermediario.mensagemRetorno = tr(kSucesso);
                    intermediario.situacaoIntegracao = QStringLiteral("Executada");
                    gravarLogIntegracao("idSolicitacao: " + idSolicitacao,
                                        "Ordem Compra Gado - " + id_ordem_compra_gado, intermediario,
                                        FServicoIdRecurso);
                }
                buscarRecurso("monitoramento");
                requisicaoJSON(FServicoHost + "/" + idSolicitacao, {}, resposta, tMetodo::GET, a.token);
                const QJsonArray monitoramentos = lista(resposta);
                if (monitoramentos.isEmpty()) {
                    const QString envio = "idSolicitacao: " + idSolicitacao;
                    // No monitoring exists yet. When the request has state 3 ("Dados
                    // Insuficientes") with an opinion, that opinion says why and becomes the
                    // message; otherwise a general one is used.
                    if (m.status_solicitacao == QLatin1String("3") && !m.parecer.isEmpty())
                        throw Falha{m.parecer, envio, resposta};
                    throw Falha{tr("Monitoramento não localizado!"), envio, resposta};
                }
                const QJsonObject r = monitoramentos.first().toObject();
                const auto campo = [&r](const char *k) { return texto(r.value(k)); };
                // An empty or unreadable date gives a null QDateTime, so the dates of the result
                // are either valid or null.
                const auto quando = [&r](const char *k) {
                    const QDateTime d = data(converterData(texto(r.value(k))));
                    return d.isValid() ? d : QDateTime();
                };
                m.monitoramento = campo("id");
                m.status_monitoramento = campo("situacao");
                m.bioma = campo("biomas");
                m.latitude = campo("latitude");
                m.longitude = campo("longitude");
                m.coordenadas_alteradas = campo("coordenadas_alteradas");
                m.tipo_monitoramento = campo("tipo_monitoramento");
                m.data_monitoramento = quando("data_monitoramento");
                m.analista = campo("analista");
                m.anotacoes = campo("anotacoes");
                m.status = campo("status");
                m.latitudeDecimal = campo("latitudeDecimal");
                m.longitudeDecimal = campo("longitudeDecimal");
                m.id_smba = campo("id_smba");
                m.nao_teve_comercializacao = campo("nao_teve_comercializacao");
                m.data_cadastro_partida = quando("data_cadastro_partida");
                m.user_alteracao_partida = campo("user_alteracao_partida");
                m.blockChainHash = campo("blockChainHash");
                m.analise_cartografica_complemento = campo("analise_cartografica_complemento");
                m.analise_cartografica_parecer = campo("analise_cartografica_parecer");
                // JSON decoding has already resolved the escapes, so the backslashes removed here
                // are ones that were part of the value itself.
                m.pdf = campo("PDF").remove('\\');
                // Replaces the opinion read from the request with that of the monitoring.
                m.parecer = campo("parecer");
                m.status_monitoramento_descricao = descricaoMonitoramento(m.status_monitoramento, {});
            }
            // A missing state counts as "0", which is described as "Em Aberto".
            if (m.status_solicitacao.isEmpty())
                m.status_solicitacao = QStringLiteral("0");
            m.status_solicitacao_descricao = descricaoSolicitacao(m.status_solicitacao, {});
            // A new request keeps the body it sent; a lookup had no body, so its log row names the
            // request id instead.
            log.jsonEnvio = nova ? log.jsonEnvio : "idSolicitacao: " + idSolicitacao;
            log.jsonRetorno = resposta;
            log.mensagemRetorno = tr(kSucesso);
            log.situacaoIntegracao = QStringLiteral("Executada");
            if (exibirMensagem)
                MessageDlg(tr(kSucesso), MsgDlgType::mtInformation, mbOK);
        } catch (const Falha &) {
            throw;
        } catch (const std::exception &e) {
            throw Falha{QString::fromUtf8(e.what()), log.jsonEnvio, log.jsonRetorno};
        }
    } catch (const Falha &f) {
        m.status_servico = f.mensagem;
        // A failure reports monitoring state "0", and a failed new request gets state "3". For a
        // lookup the request state stays as read, or empty when it was not reached.
        m.status_monitoramento = QStringLiteral("0");
        m.smessage = f.mensagem;
        if (nova)
            m.status_solicitacao = QStringLiteral("3");
        // The texts carried by the failure replace those in log only when there are any, so a
        // failure without an exchange does not erase what was recorded.
        if (!f.envio.isEmpty() || !f.retorno.isEmpty()) {
            log.jsonEnvio = f.envio;
            log.jsonRetorno = f.retorno;
        }
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = f.mensagem;
        if (exibirMensagem)
            MessageDlg(f.mensagem, MsgDlgType::mtWarning, mbOK);
    }
    // Reached after success and failure alike. Without a resource id there is nothing to file the
    // row under, so it is skipped; otherwise the row belongs to the resource found last.
    if (FServicoIdRecurso != 0)
        gravarLogIntegracao(!m.idSolicitacao.isEmpty() ? "idSolicitacao: " + m.idSolicitacao
                                                       : "OC " + id_ordem_compra_gado,
                            "Ordem Compra Gado - " + id_ordem_compra_gado, log, FServicoIdRecurso);
    return m;
}

// Turns a JSON object into form parts, in the order of its members, with the file at the end.
// {"nome":"A","file":"/tmp/x.pdf","tags":[1,2]} gives nome=A, tags=[1,2] and then a part "file"
// with the content of x.pdf.
std::vector<HttpPart> formularioMultipart(const QString &corpo)
{
    NoJson no;
    if (corpo.trimmed().isEmpty() || !NoJson::Le(corpo.toUtf8(), no) || no.tipo != NoJson::Objeto)
        throw Error(tr("JSON de Envio está vazio."));
    // The same text is parsed twice: NoJson gives the member order and the scalars as text, while
    // Qt's tree is used to write nested values.
    const QJsonObject plano = QJsonDocument::fromJson(corpo.toUtf8()).object();
    std::vector<HttpPart> partes;
    QString arquivo;
    for (const auto &[nome, valor] : no.membros) {
        // The member holds a path, not content. Its name matches in any letter case, and if it
        // occurs more than once the last path is used.
        if (nome.toUpper() == QLatin1String("FILE")) {
            arquivo = valor.valor;
            continue;
        }
        HttpPart campo;
        campo.name = nome.toUtf8();
        // A nested object or list travels as compact JSON text inside one form field.
        if (valor.tipo == NoJson::Objeto || valor.tipo == NoJson::Lista)
            campo.data = QJsonDocument::fromVariant(plano.value(nome).toVariant()).toJson(QJsonDocument::Compact);
        else
            campo.data = valor.valor.toUtf8();
        partes.push_back(campo);
    }
    // An empty or absent path simply gives a form without a file part.
    if (!arquivo.isEmpty()) {
        // A document that is not there fails the upload rather than posting the form without it.
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(tr("Arquivo não encontrado ou sem leitura: %1").arg(arquivo));
        HttpPart parte;
        parte.name = "file";
        parte.data = f.readAll();
        parte.fileName = QFileInfo(arquivo).fileName();
        // The type comes from the file name's extension alone; the content is not examined.
        parte.contentType = QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchExtension).name().toUtf8();
        partes.push_back(parte);
    }
    return partes;
}

// Works like requisicaoJSON with the body sent as a form, and reports failed transfers in the same
// way.
void tNicePlanetAPI::requisicaoMultipart(const QString &url, const QString &corpo, QString &resposta, tMetodo metodo,
                                         const QString &token)
{
    HttpRequest r;
    static const char *const nomes[] = {"POST", "GET", "PUT"};
    r.method = nomes[int(metodo)];
    r.url = url;
    if (!token.isEmpty())
        r.headers << qMakePair(QByteArray("X-Token"), token.toUtf8());
    // Outside the try block on purpose of the result: an unreadable file or an invalid body raises
    // to the caller, and nothing is sent, instead of turning into an error reply.
    if (metodo != tMetodo::GET)
        r.parts = formularioMultipart(corpo);
    try {
        const HttpResponse h = HttpClient().send(r);
        if (!h.ok())
            throw Error(QString("HTTP %1 %2").arg(h.status).arg(QString::fromUtf8(h.body.left(300))));
        resposta = QString::fromUtf8(h.body);
    } catch (const std::exception &e) {
        resposta = QString::fromUtf8(QJsonDocument(QJsonObject{{"status", "error"},
                                                               {"message", QString::fromUtf8(e.what())}})
                                         .toJson(QJsonDocument::Compact));
    }
}

// One row describes an insert or update completely, so registrar needs no knowledge of the method
// that called it. The macros below fill the fields by position, so their order matters.
struct tNicePlanetAPI::Operacao {
    // Tells where an insert's reply keeps its result: Cadastro takes the first entry of the list
    // "dados" when there is one, Documento reads insert_id at the top level, and Arquivo also
    // reads a url, from the object "dados" if present.
    enum Familia { Cadastro, Documento, Arquivo };
    const char *prefixo;  // of the authentication's and the log row's key
    const char *recurso;
    const char *rotulo;   // of the log row's identifier
    Familia familia;
    bool insercao;        // else an update (PUT)
    bool multipart;       // a file insert: the body goes as a form
    bool corta;           // the reply is cut after its last '}'
};

namespace {

// Prefers the text held by Error; other exceptions give their what() read as UTF-8.
QString mensagemDe(const std::exception &e)
{
    if (const auto *o = dynamic_cast<const Error *>(&e))
        return o->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// The common path of the inserts and updates: check the input, authenticate, look up the resource,
// send, read the reply, log. Failures up to the log do not raise; they return an empty id with the
// message in status, so callers test the id.
tNicePlanetAPI::Registro tNicePlanetAPI::registrar(const Operacao &op, const QString &id, const QString &jsonEnvio,
                                                   QString &jsonRetorno)
{
    Registro r;
    // An update reports the id it was given, as its reply is not read for one. The failure branch
    // below clears it again.
    if (!op.insercao)
        r.id = id;
    QString retorno;
    TResultado log;
    // Filled first, so that a failure at an early step still logs the body that was meant to be
    // sent.
    log.jsonEnvio = jsonEnvio;
    try {
        if (jsonEnvio.trimmed().isEmpty())
            throw Error(tr("JSON de Envio está vazio."));
        // Without the record's id nothing is sent (nor reported as done).
        if (id.trimmed().isEmpty())
            throw Error(tr("Identificador do registro não informado: nada foi enviado."));
        const TAutenticacao a = autenticacao(id, QLatin1String(op.prefixo));
        // The log then shows the masked authentication exchange, since the record itself was not
        // sent.
        if (a.token.isEmpty()) {
            log.jsonEnvio = a.jsonEnviado;
            retorno = a.jsonRetorno;
            throw Error(a.smessage);
        }
        // Has to follow autenticacao, which changed the service address to its own resource.
        buscarRecurso(QLatin1String(op.recurso));
        if (op.multipart)
            requisicaoMultipart(FServicoHost, jsonEnvio, retorno, tMetodo::POST, a.token);
        else
            requisicaoJSON(FServicoHost, jsonEnvio, retorno, op.insercao ? tMetodo::POST : tMetodo::PUT, a.token);
        // Done before parsing, because text after the closing brace would make the JSON invalid.
        if (op.corta)
            retorno = ajustarRetornoJSON(retorno);
        const QJsonObject o = objeto(retorno);
        // A refused exchange ({"status": "error"}) fails as the service's own error does.
        const bool erro = o.value("error").toBool() || o.value("status").toString() == QLatin1String("error");
        const QString mensagem = texto(o.value("message"));
        // Reads the new id whether it comes as a number or as numeric text.
        const auto idDe = [](const QJsonObject &x) {
            return QString::number(x.value("insert_id").toVariant().toLongLong());
        };
        if (!op.insercao) {
            if (erro)
                throw Error(mensagem);
        } else if (op.familia == Operacao::Cadastro) {
            // Without "dados" the error flag decides. With it, the flag alone is no failure:
            // {"error":true,"dados":[{"id":7,"status":"1"}]} returns id "7" and is logged as
            // "Executada".
            if (!o.contains("dados")) {
                if (erro)
                    throw Error(mensagem);
                r.id = idDe(o);
            } else {
                // The record that exists already (error true) or was just made.
                const QJsonArray dados = o.value("dados").toArray();
                // An empty list names no record, so it fails, with the service's message when it
                // reported an error.
                if (dados.isEmpty())
                    throw Error(erro ? mensagem : tr("Resposta do serviço sem os dados do registro."));
                const QJsonObject d = dados.first().toObject();
                r.id = texto(d.value("id"));
                r.status = texto(d.value("status"));
            }
        } else {
            if (erro)
                throw Error(mensagem);
            const QJsonObject d = op.familia == Operacao::Arquivo && o.contains("dados") ? o.value("dados").toObject() : o;
            r.id = idDe(d);
            if (op.familia == Operacao::Arquivo)
                r.url = texto(d.value("url")).remove(QLatin1Char('\\'));
        }
        log.jsonEnvio = jsonEnvio;
        log.mensagemRetorno = tr(kSucesso);
        log.situacaoIntegracao = QStringLiteral("Executada");
    } catch (const std::exception &e) {
        const QString mensagem = mensagemDe(e);
        // Partial results are wiped, so an id or url read before the failure cannot be taken for
        // success.
        r.id.clear();
        r.url.clear();
        r.status = mensagem;
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = mensagem;
        // If no reply came, the caller and the log get {"Erro": message}; a reply that did arrive
        // is kept as it was.
        if (retorno.isEmpty())
            retorno = jsonErro(mensagem);
    }
    log.jsonRetorno = retorno;
    jsonRetorno = retorno;
    // The log row is written outside the try block, so a database error in it reaches the caller.
    if (FServicoIdRecurso != 0)
        gravarLogIntegracao(QLatin1String(op.prefixo) + " " + id, QString::fromUtf8(op.rotulo) + id, log,
                            FServicoIdRecurso);
    return r;
}

namespace {
using O = tNicePlanetAPI::Operacao;
} // namespace

// Generates one public method per use, which runs registrar with a fixed row and copies the
// outcome into the method's own result type. CAMPO_ID is needed because each type names its id
// member differently; the remaining arguments fill Operacao in order.
#define NP_OPERACAO(NOME, TIPO, CAMPO_ID, ...)                                                                      \
    TIPO tNicePlanetAPI::NOME(const QString &id, const QString &jsonEnvio, QString &jsonRetorno)                  \
    {                                                                                                              \
        static const Operacao op{__VA_ARGS__};                                                                     \
        const Registro r = registrar(op, id, jsonEnvio, jsonRetorno);                                              \
        TIPO t;                                                                                                    \
        t.CAMPO_ID = r.id;                                                                                         \
        t.status = r.status;                                                                                       \
        return t;                                                                                                  \
    }

// The three flags at the end are insercao, multipart and corta. Insert and update of the same kind
// share prefix and label, so their log rows differ by resource id. The GTA and NFe rows set corta,
// which trims the reply after its last brace.
NP_OPERACAO(inserirPecuarista, TPecuarista, idPecuarista, "PEC", "pecuarista_novo", "Pecuarista - ", O::Cadastro, true, false, false)
NP_OPERACAO(inserirPropriedade, TPropriedade, idPropriedade, "PRO", "propriedade_nova", "Propriedade - ", O::Cadastro, true, false, false)
NP_OPERACAO(inserirVinculo, TVinculo, idVinculo, "VCL", "vinculo_novo", "Vinculo - ", O::Cadastro, true, false, false)
NP_OPERACAO(inserirGTA, TGTA, idGTA, "GTA", "gta_nova", "GTA - ", O::Documento, true, false, true)
NP_OPERACAO(inserirNFe, niceplanet::TNFe, idNFe, "NFe", "nfe_nova", "NFe - ", O::Documento, true, false, true)
NP_OPERACAO(alterarPecuarista, TPecuarista, idPecuarista, "PEC", "pecuarista_editar", "Pecuarista - ", O::Cadastro, false, false, false)
NP_OPERACAO(alterarPropriedade, TPropriedade, idPropriedade, "PRO", "propriedade_editar", "Propriedade - ", O::Cadastro, false, false, false)
NP_OPERACAO(alterarVinculo, TVinculo, idVinculo, "VCL", "vinculo_editar", "Vinculo - ", O::Cadastro, false, false, false)
NP_OPERACAO(alterarNFe, niceplanet::TNFe, idNFe, "NFe", "nfe_editar", "NFe - ", O::Documento, false, false, true)
#undef NP_OPERACAO

#define NP_ARQUIVO(NOME, ...)                                                                                       \
    TArquivo tNicePlanetAPI::NOME(const QString &id, const QString &jsonEnvio, QString &jsonRetorno)              \
    {                                                                                                              \
        static const Operacao op{__VA_ARGS__};                                                                     \
        const Registro r = registrar(op, id, jsonEnvio, jsonRetorno);                                              \
        return TArquivo{r.id, r.url, r.status};                                                                    \
    }

NP_ARQUIVO(inserirArquivoPecuarista, "APC", "pecuarista_files_novo", "Arquivo Pecuarista - ", O::Arquivo, true, true, false)
NP_ARQUIVO(inserirArquivoPropriedade, "APR", "propriedade_files_novo", "Arquivo Propriedade - ", O::Arquivo, true, true, false)
NP_ARQUIVO(alterarArquivoPecuarista, "APC", "pecuarista_files_editar", "Arquivo Pecuarista - ", O::Arquivo, false, false, false)
NP_ARQUIVO(alterarArquivoPropriedade, "APR", "propriedade_files_editar", "Arquivo Proprietario - ", O::Arquivo, false, false, false)
#undef NP_ARQUIVO

QString tNicePlanetAPI::tokenDaOrdem(const QString &tokenMonitoramento, const QString &id_ordem_compra_gado,
                                     QString &falha)
{
    // A token passed in saves a second authentication. Otherwise one is requested for the order;
    // on refusal the result is empty and falha receives the service's message, while it is left
    // untouched on success.
    if (!tokenMonitoramento.isEmpty())
        return tokenMonitoramento;
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (a.token.isEmpty())
        falha = a.smessage;
    return a.token;
}

TPecuarista tNicePlanetAPI::listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado)
{
    // The empty token makes the full version authenticate for itself.
    return listarPecuarista(cpf, id_ordem_compra_gado, {});
}

// Asks the service for a rancher by document. A missing document or token returns early with the
// reason in status, without asking for the rancher; an empty id means not found.
TPecuarista tNicePlanetAPI::listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado,
                                             const QString &tokenMonitoramento)
{
    TPecuarista p;
    if (cpf.trimmed().isEmpty()) {
        p.status = tr("CPF não Informado");
        return p;
    }
    const QString token = tokenDaOrdem(tokenMonitoramento, id_ordem_compra_gado, p.status);
    if (token.isEmpty())
        return p;
    buscarRecurso(QStringLiteral("pecuarista"));
    const QString envio = objetoOrdenado({{"cpf", cpf}});
    QString resposta;
    requisicaoJSON(FServicoHost, envio, resposta, tMetodo::POST, token);
    TResultado log;
    log.jsonEnvio = envio;
    log.jsonRetorno = resposta;
    const QJsonDocument d = QJsonDocument::fromJson(resposta.toUtf8());
    // The service answers a bare false for an unknown document. It is compared as text because it
    // is neither an object nor a list. An object carries an error message, including that of a
    // failed transfer, and only a list holds ranchers.
    if (resposta.trimmed().toUpper() == QLatin1String("FALSE")) {
        log.situacaoIntegracao = QStringLiteral("Falha na Execução");
        log.mensagemRetorno = tr("Pecuarista não localizado!");
    } else if (d.isObject()) {
        p.status = tr("Listar Pecuarista - ") + texto(d.object().value("message")) + tr(" - CPF: ") + cpf;
        log.situacaoIntegracao = QStringLiteral("Falha na Execução");
    } else {
        const QJsonArray a = lista(resposta);
        if (a.isEmpty())
            throw Error(tr("Listar Pecuarista - resposta sem registros - CPF: ") + cpf);
        // The first entry is taken when the list has several.
        p.idPecuarista = texto(a.first().toObject().value("id"));
        p.status = texto(a.first().toObject().value("status"));
        log.situacaoIntegracao = QStringLiteral("Executada");
    }
    // The found, not found and refused cases all arrive here; a reply that is no list, or an empty
    // one, has raised before.
    gravarLogIntegracao("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, log,
                        FServicoIdRecurso);
    return p;
}

// Finds a property by its CAR and then its rancher, first by document and then through the
// property's links. A refused authentication returns with the reason in status, while an unknown
// property raises.
TPropriedade tNicePlanetAPI::listarPropriedade(const QString &car, const QString &id_ordem_compra_gado,
                                               const QString &tokenMonitoramento)
{
    TPropriedade p;
    const QString token = tokenDaOrdem(tokenMonitoramento, id_ordem_compra_gado, p.status);
    if (token.isEmpty())
        return p;
    buscarRecurso(QStringLiteral("propriedade"));
    const QString envio = objetoOrdenado({{"car", car}});
    QString resposta;
    requisicaoJSON(FServicoHost, envio, resposta, tMetodo::POST, token);
    p.jsonEnvio = envio;
    p.jsonRetorno = resposta;
    if (resposta.trimmed().toUpper() == QLatin1String("FALSE"))
        throw Error(tr("Propriedade não encontrada para o car ") + car + tr("! Por forvor verifique"));
    const QJsonArray a = lista(resposta);
    if (a.isEmpty())
        throw Error(tr("Propriedade não encontrada para o car ") + car + tr("! Por forvor verifique"));
    p.idPropriedade = texto(a.first().toObject().value("id"));
    p.status = texto(a.first().toObject().value("status"));
    TResultado log;
    log.jsonEnvio = envio;
    log.jsonRetorno = resposta;
    log.situacaoIntegracao = QStringLiteral("Executada");
    // Kept for the second log row below, so both rows of this call are filed under the same order.
    const QString chave = "OC " + id_ordem_compra_gado, identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
    gravarLogIntegracao(chave, identificador, log, FServicoIdRecurso);

    // The rancher: the document of the order's owner who holds a property with this CAR.
    Query q;
    q.SetDatabase(FDataBase);
    // The rancher record's own document is preferred over that of the entity. The join on both
    // owner and CAR means that a property held by someone other than the order's owner yields no
    // row.
    q.SQL.SetText("SELECT /*PRG# 3380*/ CASE WHEN length(doc) > 14 THEN orvik.formata_cnpj(orvik.so_numero(doc)) "
                  "ELSE orvik.formata_cpf(orvik.so_numero(doc)) END AS documento FROM ("
                  "SELECT COALESCE(pc.cpf_cnpj, e.cpf_cnpj) AS doc FROM orvik_pec.ordem_compra_gado o "
                  "JOIN orvik_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario "
                  "JOIN orvik_pec.propriedade_rural r ON r.id_entidade = e.id_entidade AND r.numero_car = :CAR "
                  "LEFT JOIN orvik_pec.pecuarista pc ON pc.id_entidade = e.id_entidade "
                  "WHERE o.id_ordem_compra_gado = :ORDEM LIMIT 1) x");
    q.ParamByName("CAR").SetAsString(car);
    q.ParamByName("ORDEM").SetAsFloat(numero(id_ordem_compra_gado));
    q.Open();
    // No row gives an empty document; listarPecuarista then returns at once and the links below
    // are tried.
    const QString documento = q.IsEmpty() ? QString() : q.FieldByName("DOCUMENTO").AsString();
    // The token obtained above is passed on, so the order is not authenticated again.
    p.pecuarista = listarPecuarista(documento, id_ordem_compra_gado, token);

    if (p.pecuarista.idPecuarista.isEmpty()) {
        // Not found by document: the service's links of the property name the rancher.
        buscarRecurso(QStringLiteral("vinculos"));
        QString vinculos;
        // The id becomes a path segment, so it is percent-encoded: a slash in it would otherwise
        // change the address.
        requisicaoJSON(FServicoHost + "/" + QString::fromUtf8(QUrl::toPercentEncoding(p.idPropriedade)), {}, vinculos,
                       tMetodo::GET, token);
        TResultado v;
        v.jsonEnvio = "/" + p.idPropriedade;
        v.jsonRetorno = vinculos;
        // A blank reply is logged as a failed execution. Other text must be a list, so the error
        // object of a failed transfer raises in lista before this log row is written.
        if (!vinculos.trimmed().isEmpty()) {
            for (const QJsonValue &item : lista(vinculos)) {
                const QJsonObject o = item.toObject();
                // Compared as text on both sides, so it does not matter whether the service sends
                // the ids as numbers or strings. The first link of this property decides; with no
                // match the rancher's id stays empty.
                if (texto(o.value("propriedade")) == p.idPropriedade) {
                    p.pecuarista.idPecuarista = texto(o.value("pecuarista"));
                    break;
                }
            }
            v.situacaoIntegracao = QStringLiteral("Executada");
        } else {
            v.situacaoIntegracao = QStringLiteral("Falha na Execução");
        }
        gravarLogIntegracao(chave, identificador, v, FServicoIdRecurso);
    }
    return p;
}
