/*
 * Runs the trip-monitoring window for one load: the company's layout letter selects the provider,
 * and each button press is validated, authenticated and turned into that provider's calls. The
 * Envia, Resolve and Cancela clicks pass through iniciaAcao, their Operacao method,
 * ValidaParametrizacao and Autenticacao; an exception ends in one of the reporta methods, which
 * show it and may log it. Steps communicate through shared members: vErro stops the chain, while
 * vStatusCode, vRecurso, vJsonEnvio and vIdentificador describe the latest failure.
 * Q_ParametrosIntegracao is also shared and is reopened by resource checks and log writes.
 * FormShow has to open Q_Parametros first, because layout() is empty without it.
 */
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "edoc/ManagerEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/Secret.h"
#include "framework/net/Webhooks.API.Conn.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "logistics/IntegracoesPosEnvio.h"
#include "logistics/monitoring/JsonOrdenado.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/TelaRoteirizacao.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPalette>
#include <QUrlQuery>

using orvik::Query;

// Not owned here; the destructor resets it, so it does not keep pointing at a destroyed window.
TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

// While an action runs its buttons are off: a click arriving while progress
// lines repaint the window cannot start a second action.
class Ocupado {
public:
    // The earlier state is captured in the initialiser list, before the body turns the widget off.
    // A guard created while another is active therefore records false and leaves the widget off
    // until the outer one ends.
    explicit Ocupado(QWidget *botoes) : m_botoes(botoes), m_antes(botoes->isEnabled()) { botoes->setEnabled(false); }
    ~Ocupado() { m_botoes->setEnabled(m_antes); }

private:
    // Borrowed pointer: the widget has to outlive the guard, whose destructor still uses it.
    QWidget *m_botoes;
    bool m_antes;
};

// Gives a JSON scalar as text. Null, missing, list and object values give an empty string, so a
// caller needs only one isEmpty test for "no usable value".
QString texto(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers are printed as integers so that a numeric id keeps all its digits and
        // gains no exponent: 12345678 stays "12345678", while 1.5 fails the comparison and goes to
        // the general format below.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        // Seventeen significant digits are enough to read the same double back, at the price of
        // forms such as 0.10000000000000001 for 0.1.
        return QString::number(d, 'g', 17);
    }
    default: return {};
    }
}

} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget *owner)
    : TCF_IntegracaoMonitoramentoViagens(owner)
{
    btn_Envia->OnClick = [this](QObject *s) { btn_EnviaClick(s); };
    btnCorrige->OnClick = [this](QObject *s) { btnCorrigeClick(s); };
    btnCancela->OnClick = [this](QObject *s) { btnCancelaClick(s); };
    btnEnviaCarga->OnClick = [this](QObject *s) { btnEnviaCargaClick(s); };
    btnEnviaPedidos->OnClick = [this](QObject *s) { btnEnviaPedidosClick(s); };
    btnProcessaRetorno->OnClick = [this](QObject *s) { btnProcessaRetornoClick(s); };
    btnCancelaRota->OnClick = [this](QObject *s) { btnCancelaRotaClick(s); };
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens()
{
    // The test matters when more than one window has existed: destroying one that is not the
    // registered window must leave the pointer to the other intact.
    if (F_IntegracaoMonitoramentoViagens == this)
        F_IntegracaoMonitoramentoViagens = nullptr;
}

// The label ends up as the last word of the log row's IDENTIFICADOR. A value outside the four
// listed kinds is labelled PATCH rather than refused.
QString TF_IntegracaoMonitoramentoViagens::RotuloTipoLog(int tipo)
{
    switch (tipo) {
    case tlInclusao: return QStringLiteral("INCLUSÃO");
    case tlAlteracao: return QStringLiteral("ALTERAÇÃO");
    case tlConsulta: return QStringLiteral("CONSULTA");
    case tlExclusao: return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

// Turns a status into the two values a log row stores: the SITUACAO text and the
// RESOLVE_INTEGRACAO flag. The flag is 0 for 2xx alone and 1 for everything else.
TF_IntegracaoMonitoramentoViagens::SituacaoLog TF_IntegracaoMonitoramentoViagens::SituacaoIntegracao(int status)
{
    // Stored texts, read by the integration console: never translated.
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1};
    // 999 is no HTTP status: this window sets it itself, for example when validation fails before
    // a request exists or when the token request fails.
    if (status == 999)
        return {QStringLiteral("Integração Pendente (Falha)"), 1};
    // Reached by codes between the ranges, such as 422, and by 0, which is what executa leaves in
    // m_status when no answer arrived.
    return {QStringLiteral("ERRO DESCONHECIDO"), 1};
}

QString TF_IntegracaoMonitoramentoViagens::layout() const
{
    // An empty result equals none of the layout letters, so the provider branches that compare it
    // are simply skipped.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty())
        return {};
    return Q_Parametros->FieldByName("LAYOUT_INTEGRACAO").AsString().trimmed();
}

QString TF_IntegracaoMonitoramentoViagens::textoRomaneio() const
{
    return orvik::FloatToStr(vSequencialRomaneio);
}

QByteArray TF_IntegracaoMonitoramentoViagens::CodigoAplicacaoTrafegus()
{
    // The environment is read on each call. A missing or blank code raises while executa is still
    // building the headers, so no Trafegus request leaves without it.
    const QByteArray codigo = qgetenv("ORVIK_TRAFEGUS_APP").trimmed();
    if (codigo.isEmpty())
        throw orvik::Error(QCoreApplication::translate(
            "TF_IntegracaoMonitoramentoViagens",
            "O código de aplicação Trafegus (ORVIK_TRAFEGUS_APP) não está configurado nesta instalação."));
    return codigo;
}

// ---------------------------------------------------------------- opening

void TF_IntegracaoMonitoramentoViagens::FormShow(QObject *)
{
    // The query is closed before its parameter changes and is then left open: layout() and
    // ValidaParametrizacao read this same row for as long as the window is in use.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_Parametros->Open();
    // Each of the three layouts keeps its API id in its own column. Another layout leaves vIdApi
    // at the value it already had.
    const QString lay = layout();
    if (lay == QLatin1String("P"))
        vIdApi = int(Q_Parametros->FieldByName("ID_API_CARGA_PATHFIND").AsInteger());
    else if (lay == QLatin1String("T"))
        vIdApi = int(Q_Parametros->FieldByName("ID_API_CARGA_TRAFEGUS").AsInteger());
    else if (lay == QLatin1String("X"))
        vIdApi = int(Q_Parametros->FieldByName("ID_API_RAVEX").AsInteger());
    // Only layout X opened from a form other than Faturamento skips the load's queries; P, T and
    // the remaining layouts run them whatever vForm holds.
    if (!(lay == QLatin1String("X") && vForm != QLatin1String("Faturamento")))
        CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double empresa, double romaneio)
{
    // Binds the same two keys on whichever query it receives, so a query passed to it has to
    // declare both CODIGO_EMPRESA and SEQUENCIAL_ROMANEIO.
    auto abre = [&](Query *q) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetAsInteger(qint64(empresa));
        q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
        q->Open();
    };
    abre(Q_Romaneio);
    const QString lay = layout();
    if (lay == QLatin1String("P")) {
        DBText_id_entidade_motorista->SetDataField(QStringLiteral("codigo_motorista"));
        DBText_nome->SetDataField(QStringLiteral("nome"));
    } else if (lay == QLatin1String("T")) {
        // These two queries are opened for layout T alone, which is why OperacaoEnvia tests that
        // the helper query is active before reading it.
        abre(Q_BuscaAjudanteRomaneio);
        abre(Q_InserirViagemTrafegus);
    }
}

// ---------------------------------------------------------------- log

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &linha, const QColor &cor)
{
    // While the manager window is visible it receives the line instead of this window's memo; a
    // line is never written to both.
    if (orvik::edoc::TManagerEdoc *manager = orvik::edoc::ManagerEdocVisivel()) {
        manager->exibirLog(linha, cor);
        return;
    }
    AdicionaLinhaLog(memoRetorno, linha, cor);
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString &nome)
{
    return ::RetornaSequencial(nome.trimmed());
}

// Adds one row to the integration log and moves the resource's pointer. The resource is looked up
// by name and API id, and one that is not registered there is skipped silently, so a caller gets
// no sign that nothing was logged.
void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString &recurso, int tipo, double idApi, int status,
                                                           const QString &chave, const QString &envio,
                                                           const QString &retorno, const QString &identificador)
{
    const QString rotulo = RotuloTipoLog(tipo);
    // For example, "Atualização Token" with tlInclusao is stored as "Atualização Token INCLUSÃO";
    // an empty identifier leaves just "INCLUSÃO", without a leading space.
    const QString ident = identificador.isEmpty() ? rotulo : identificador + u' ' + rotulo;
    const SituacaoLog situacao = SituacaoIntegracao(status);

    // This moves the shared query to the logged resource. A caller that still needs fields of the
    // previous row must have copied them before calling.
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName("NOME_RECURSO").SetAsString(recurso);
    Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApi);
    Q_ParametrosIntegracao->Open();
    if (Q_ParametrosIntegracao->IsEmpty())
        return;
    const double idRecurso = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
    // Layout T supplies its own message through vMsgRetorno; the others store the first 2000
    // characters of the answer here. JSON_RETORNO receives the whole text in either case.
    const QString mensagem = layout() == QLatin1String("T") ? vMsgRetorno : retorno.left(2000);
    const double id = Sequence(QStringLiteral("ORVIK_MAT.SQ_INTEGRACAO_LOG"));

    // On the integration connection, so that a rollback of the caller's work
    // never takes the row with it.
    if (!m_conexao)
        m_conexao = std::make_unique<TConexao>();
    // The connection is created by the first log write and reused by later ones. The insert and
    // the pointer update share one transaction, so they are committed together or not at all.
    orvik::Database &db = *m_conexao->Conexao;
    orvik::Transaction tx(db);
    db.Execute(QStringLiteral("INSERT INTO ORVIK_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, "
                              "TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
                              "MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) "
                              "VALUES ($1, $2, LOCALTIMESTAMP(0), $3, $4, $5, $6, $7, $8, $9)"),
               {id, idRecurso, ident, chave, situacao.situacao, envio, retorno, mensagem, situacao.resolve});
    // A log row for obterRotas leaves the resource's pointer where it was; for other resources it
    // advances to the database's current time, after failures as well as successes.
    if (recurso.compare(QLatin1String("obterRotas"), Qt::CaseInsensitive) != 0)
        db.Execute(QStringLiteral("UPDATE ORVIK_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = LOCALTIMESTAMP(0) "
                                  "WHERE ID_INTEGRACAO_RECURSO = $1"),
                   {idRecurso});
    tx.Commit();
}

// ---------------------------------------------------------------- JSON

QString TF_IntegracaoMonitoramentoViagens::BuscaCampoJson(const NoJson &objeto, const QString &chave)
{
    // Depth-first search in document order. With the key "id", {"a":{"id":"7"},"id":"9"} gives
    // "7", because the nested object comes first. Names of objects and lists are not compared with
    // the key, only names of plain values.
    for (const auto &[nome, v] : objeto.membros) {
        QString achado;
        if (v.tipo == NoJson::Objeto) {
            achado = BuscaCampoJson(v, chave);
        } else if (v.tipo == NoJson::Lista) {
            // Only the first element of a list is searched. An empty list, or one that starts with
            // a plain value, raises and so ends the entire search, not just this branch;
            // getCamposJsonString turns that into an empty result.
            if (v.itens.empty() || v.itens.front().tipo != NoJson::Objeto)
                throw orvik::Error(QStringLiteral("array sem objeto"));
            achado = BuscaCampoJson(v.itens.front(), chave);
        } else if (nome.trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            // A match at this level is returned even when its value is empty, whereas an empty
            // result from a nested level lets the loop go on to the next member.
            return v.valor;
        }
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString &json, const QString &chave)
{
    QByteArray ascii;
    ascii.reserve(json.size());
    // Each UTF-16 unit outside ASCII becomes one question mark before parsing, so a value "São"
    // comes back as "S?o". Keys passed in should therefore be plain ASCII, or they cannot match.
    for (const QChar c : json)
        ascii += c.unicode() < 128 ? char(c.unicode()) : '?';
    NoJson raiz;
    // Unreadable text, a root that is not an object, a failed search and an absent key all give
    // the same empty string; the caller cannot tell them apart.
    if (!NoJson::Le(ascii, raiz) || raiz.tipo != NoJson::Objeto)
        return {};
    try {
        return BuscaCampoJson(raiz, chave);
    } catch (const std::exception &) {
        return {};
    }
}

QJsonObject TF_IntegracaoMonitoramentoViagens::objetoResposta(const QByteArray &resposta, bool exigeObjeto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(resposta, &erro);
    // Three outcomes: an object is returned; valid JSON of another kind, such as [1], always
    // raises; text that is not JSON, including an empty body, raises only with exigeObjeto and
    // otherwise gives an empty object.
    if (erro.error == QJsonParseError::NoError && doc.isObject())
        return doc.object();
    if (exigeObjeto || erro.error == QJsonParseError::NoError)
        throw orvik::Error(QCoreApplication::translate("TF_IntegracaoMonitoramentoViagens",
                                                       "A resposta do serviço não é um objeto JSON."));
    return {};
}

void TF_IntegracaoMonitoramentoViagens::ValidaStatusRetorno(int status)
{
    auto tr = [](const char *s) { return QCoreApplication::translate("TF_IntegracaoMonitoramentoViagens", s); };
    // Together the four tests cover 400 to 499 without a gap. Statuses from 500 up do not need a
    // case because executa has already raised for them, and anything below 400 passes.
    if (status == 400 || status == 404)
        throw orvik::Error(tr("Falha de Comunicação, verifique a URL no Cadastro de API"));
    if (status == 401)
        throw orvik::Error(tr("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    if (status == 403)
        throw orvik::Error(tr("Falha de Comunicação, verifique as regras de Acesso a Internet"));
    if (status == 402 || (status >= 405 && status <= 499))
        throw orvik::Error(tr("Falha de Comunicação"));
}

// ---------------------------------------------------------------- common shape of a call

bool TF_IntegracaoMonitoramentoViagens::verificaRecurso(double idApi, const QString &recurso,
                                                        const QString &nomeProprio, bool aborta)
{
    // The query stays open on the resource's row after the check, and Autenticacao reads the user,
    // password and address from it.
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName("NOME_RECURSO").SetAsString(recurso);
    Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApi);
    Q_ParametrosIntegracao->Open();
    const bool vazio = Q_ParametrosIntegracao->IsEmpty();
    bool ok = true;
    auto falhou = [&](const QString &identificador, const QString &linha) {
        vStatusCode = 999;
        vRecurso = nomeProprio;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(linha, kVermelho);
        // With aborta the first failure leaves by exception, after its line has been shown.
        // Without it the failure is only recorded in vErro and the result, and the second check
        // below still runs.
        if (aborta)
            orvik::Abort();
        vErro = true;
        ok = false;
    };
    if (vazio || Q_ParametrosIntegracao->FieldByName("USUARIO").IsNull() ||
        Q_ParametrosIntegracao->FieldByName("SENHA").IsNull())
        falhou(QStringLiteral("Autenticação Pendente"),
               tr("Atenção, recurso login não parametrizado no Console de Integração"));
    // The stored name has to equal the upper-case form, so "Authenticate" needs a row named
    // "AUTHENTICATE". When there is no row at all both checks fail: two lines are shown and
    // vIdentificador ends as "Recurso Pendente".
    if (vazio || Q_ParametrosIntegracao->FieldByName("NOME_RECURSO").AsString() != recurso.toUpper())
        falhou(QStringLiteral("Recurso Pendente"),
               tr("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                   .arg(recurso, orvik::FloatToStr(idApi)));
    return ok;
}

orvik::HttpResponse TF_IntegracaoMonitoramentoViagens::executa(const QByteArray &metodo, const QString &url,
                                                               const QByteArray &corpo, bool trafegus,
                                                               const QByteArray &tipo)
{
    orvik::HttpRequest r;
    r.method = metodo;
    r.url = url;
    r.body = corpo;
    r.timeoutMs = 30000;
    r.followRedirects = true;
    r.headers.append({QByteArrayLiteral("Content-Type"), tipo});
    if (trafegus)
        r.headers.append({QByteArrayLiteral("X-App-Trafegus"), CodigoAplicacaoTrafegus()});
    // Basic credentials take precedence over the token. With both flags off the request carries
    // neither, which is how the token itself is requested.
    if (m_basico) {
        r.user = m_usuarioBasico;
        r.password = m_senhaBasica;
    } else if (m_portador) {
        r.bearerToken = accessToken;
    }
    // Cleared before sending, so that if send raises, the failure handlers see status 0 and an
    // empty body instead of the previous call's answer.
    m_status = 0;
    m_resposta.clear();
    const orvik::HttpResponse resposta = m_http.send(r);
    m_status = resposta.status;
    m_resposta = resposta.body;
    // Raised only after the status and body are stored, so a handler can still report them. A 4xx
    // answer is returned normally and is left for the caller to judge.
    if (resposta.status >= 500)
        throw orvik::Error(QStringLiteral("HTTP %1: %2").arg(resposta.status).arg(QString::fromUtf8(resposta.body)));
    return resposta;
}

void TF_IntegracaoMonitoramentoViagens::falha(const QString &nomeProprio, const QString &envio,
                                              const QString &pendente, const QString &linha)
{
    // Only notes and shows the failure: the log row is written later, by a reporta method that
    // reads these four members. vErro is not touched, so stopping the chain remains the caller's
    // task.
    vStatusCode = m_status;
    vRecurso = nomeProprio;
    vJsonEnvio = envio;
    vIdentificador = pendente;
    exibirLog(linha, kVermelho);
}

bool TF_IntegracaoMonitoramentoViagens::urlComChave(const QString &chave, const QString &falta, QString &url)
{
    if (chave.trimmed().isEmpty()) {
        exibirLog(falta, kVermelho);
        vErro = true;
        return false;
    }
    // Encoding keeps the key within one path segment: "A/1" is appended as "A%2F1". A blank key
    // returns earlier, with url unchanged and vErro set.
    url += QString::fromLatin1(QUrl::toPercentEncoding(chave));
    return true;
}

void TF_IntegracaoMonitoramentoViagens::atualizaRomaneio(const QString &conjunto, const QVariantList &valores)
{
    Query q;
    // conjunto is placed in the statement as SQL text, while the values are bound. It has to name
    // its parameters V0, V1 and so on in the order of the list, as in "STATUS_MONITORAMENTO = :V0"
    // with one value.
    q.SQL.Assign({QStringLiteral("UPDATE ORVIK_VEN.ROMANEIO SET ") + conjunto,
                  QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")});
    // Values are bound as text whatever type the variant holds.
    for (int i = 0; i < valores.size(); ++i)
        q.ParamByName(QStringLiteral("V%1").arg(i)).SetAsString(valores.at(i).toString());
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    q.ExecSQL();
}

// ---------------------------------------------------------------- validation

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const QString &lay)
{
    // Checks add up instead of stopping at the first failure, so one press can show several lines
    // while the failure members keep the last. The query is left open because OperacaoResolve and
    // OperacaoCancela read the status from it afterwards.
    Q_ValidaStatusRomaneio->Close();
    Q_ValidaStatusRomaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    Q_ValidaStatusRomaneio->Open();
    // The same number means different things per provider, as the messages below show. For P, 2 is
    // being released and 3 is released; for T, 1 is scheduled, 2 is sent and 3 is cancelled. For
    // both, 0 is not sent, and a load without a row counts as 0.
    const int status = Q_ValidaStatusRomaneio->IsEmpty()
                           ? 0
                           : int(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO").AsInteger());
    const QString carga = textoRomaneio();
    const bool p = lay == QLatin1String("P"), t = lay == QLatin1String("T"), x = lay == QLatin1String("X");
    const bool envia = actionButton == QLatin1String("Envia");
    const bool resolve = actionButton == QLatin1String("Resolve");
    const bool cancela = actionButton == QLatin1String("Cancela");
    bool resultado = true;
    // Besides making this method return false, setting vErro has an effect further on:
    // Autenticacao aborts when it finds it set.
    auto falhou = [&](const QString &rotulo, const QString &identificador, const QString &mensagem) {
        vStatusCode = 999;
        vRecurso = rotulo;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, kVermelho);
        vErro = true;
        resultado = false;
    };

    // Goes false when the API column is null or the parameter row is missing. The PGR check below
    // depends on it, since it would otherwise read a field of a query that may have no row.
    bool apiOk = true;
    if (p || t || x) {
        const char *coluna = p ? "ID_API_CARGA_PATHFIND" : t ? "ID_API_CARGA_TRAFEGUS" : "ID_API_RAVEX";
        if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(QLatin1String(coluna)).IsNull()) {
            apiOk = false;
            falhou(QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"),
                   tr("Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                      "Parâmetros Comerciais, aba Sistema Monitoramento"));
        }
    }
    // Cancelling under P undoes a release, so it requires status 3; under T the same status
    // refuses the cancellation, because there it means the trip is already cancelled.
    if (p && apiOk && status != 3 && cancela)
        falhou(QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"),
               tr("Atenção viagem não liberada!"));
    if (t && apiOk && Q_Parametros->FieldByName("CODIGO_PGR_PADRAO").IsNull())
        falhou(QStringLiteral("Parametrização"), QStringLiteral("Código PGR Padrão não encontrada"),
               tr("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                  "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
    if (t && status == 1 && envia)
        falhou(QStringLiteral("Validação Romaneio Trafegus"), carga,
               tr("Atenção Viagem Agendada, utilize a opção resolve!"));
    if (t && status == 3 && cancela)
        falhou(QStringLiteral("Validação Romaneio Trafegus"), carga, tr("Atenção, Viagem Cancelada"));
    if (p || t) {
        const QString rotulo = p ? QStringLiteral("Validação Romaneio Pathfind")
                                 : QStringLiteral("Validação Romaneio Trafegus");
        // Worked cases: P at 2 with Envia is refused and pointed to Resolve, P at 2 with Resolve
        // passes, and T at 0 with Resolve is refused because nothing has been sent yet.
        if (status == 0 && resolve)
            falhou(rotulo, carga, tr("Atenção, viagem não enviada, utilize o botão Envia"));
        if (status == 3 && (envia || resolve))
            falhou(rotulo, carga, p ? tr("Viagem Liberada") : tr("Atenção Viagem Cancelada"));
        if (status == 2 && envia)
            falhou(rotulo, carga,
                   p ? tr("Viagem em Liberação, utilize a opção Resolve") : tr("Atenção Viagem Enviada!"));
    }
    if (p) {
        Q_ValidaRotaIdRomaneio->Close();
        Q_ValidaRotaIdRomaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
        Q_ValidaRotaIdRomaneio->Open();
        // This query returns the offending orders, so any row is a failure and the first one is
        // named. The next query works the other way round: there an empty result is the failure.
        if (!Q_ValidaRotaIdRomaneio->IsEmpty())
            falhou(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
                   tr("Atenção, pedido %1 não possui id de monitoramento informado ")
                       .arg(Q_ValidaRotaIdRomaneio->FieldByName("SEQUENCIAL_PEDIDO").AsString()));
        Q_ValidaRotaMonitoramentoPOI->Close();
        Q_ValidaRotaMonitoramentoPOI->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
        Q_ValidaRotaMonitoramentoPOI->Open();
        // Runs only if everything before it passed, so a load already refused for another reason
        // does not get this message as well.
        if (resultado && Q_ValidaRotaMonitoramentoPOI->IsEmpty()) {
            // The load's first order: none of its orders has a point of interest.
            const QVariant primeiro = orvik::SelectValue(
                QStringLiteral("SELECT MIN(SEQUENCIAL_PEDIDO) FROM ORVIK_VEN.PEDIDO "
                               "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                {{QStringLiteral("SEQUENCIAL_ROMANEIO"), vSequencialRomaneio}});
            // MIN over no rows is null, so a load without orders gives a message with an empty
            // order number rather than zero.
            falhou(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
                   tr("Atenção, pedido %1 não possui poi de monitoramento informado ")
                       .arg(primeiro.isNull() ? QString() : orvik::FloatToStr(primeiro.toDouble())));
        }
    }
    return resultado;
}

// ---------------------------------------------------------------- authentication

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double idApi, const QString &recurso)
{
    // Called without aborta, so a missing registration is shown and flagged and the test below
    // raises. That test also catches a vErro left by ValidaParametrizacao, which keeps a refused
    // load from requesting a token.
    bool resultado = verificaRecurso(idApi, recurso, QStringLiteral("Authenticate"), false);
    if (vErro)
        orvik::Abort();
    const QString lay = layout();
    Query &pi = *Q_ParametrosIntegracao;
    const QString usuario = pi.FieldByName("USUARIO").AsString();
    const QString senha = orvik::DecryptStored(pi.FieldByName("SENHA").AsString());
    // Layout T has no token step: the user and password are kept and go with each later request as
    // basic credentials.
    if (lay == QLatin1String("T")) {
        m_usuarioBasico = usuario;
        m_senhaBasica = senha;
        m_basico = true;
        m_portador = false;
        return true;
    }
    if (lay == QLatin1String("P") || lay == QLatin1String("X")) {
        // The fields are copied out of the row now because the log writes further down reopen this
        // query.
        const QString operador = pi.FieldByName("OPERADOR").AsString();
        const QString url = pi.FieldByName("RECURSO").AsString();
        const double idApiLinha = pi.FieldByName("ID_INTEGRACAO_API").AsFloat();
        Q_ValidaToken->Close();
        Q_ValidaToken->ParamByName("NOME_RECURSO").SetAsString(recurso);
        Q_ValidaToken->ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApi);
        Q_ValidaToken->Open();
        const QString guardado = Q_ValidaToken->IsEmpty() ? QString() : Q_ValidaToken->FieldByName("TOKEN").AsString();
        // A stored token is reused only if it is not empty and the query reports it as valid; in
        // that case no request is made and no log row is written.
        if (!guardado.isEmpty() && Q_ValidaToken->FieldByName("TOKEN_VALIDO").AsInteger() == 1) {
            accessToken = orvik::DecryptStored(guardado);
        } else {
            const bool ravex = lay == QLatin1String("X");
            QByteArray corpo, tipo = QByteArrayLiteral("application/json");
            QString envioLog;
            if (ravex) {
                QUrlQuery q;
                // QUrlQuery leaves a plus sign as it is, and a form decoder would read that as a
                // space. Encoding first sends "a+b" as "a%2Bb"; existing percent sequences are not
                // encoded again.
                q.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(senha)));
                q.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(usuario)));
                q.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("password"));
                corpo = q.toString(QUrl::FullyEncoded).toUtf8();
                tipo = QByteArrayLiteral("application/x-www-form-urlencoded");
                // The form body holds the credentials, so the log receives an empty object in its
                // place.
                envioLog = QStringLiteral("{}");
            } else {
                // Builds the body twice from the same code: once with the real password to send,
                // once with asterisks for the log, so the two differ in that field alone.
                auto login = [&](const QString &uuid) {
                    JsonStreamWriter w;
                    w.BeginObject().Member("operationCode", operador).Member("userCode", usuario).Member("uuid", uuid);
                    return w.EndObject().Text();
                };
                corpo = login(senha);
                envioLog = QString::fromUtf8(login(QStringLiteral("****")));
            }
            const QString chave = ravex ? QStringLiteral("access_token") : QStringLiteral("token");
            // Neither the password nor a token reaches a log row or the screen.
            auto oculta = [&](const QByteArray &resposta) {
                QString t = QString::fromUtf8(resposta);
                QJsonParseError erro;
                const QJsonDocument doc = QJsonDocument::fromJson(resposta, &erro);
                if (erro.error == QJsonParseError::NoError && doc.isObject()) {
                    for (const QString &k : {QStringLiteral("token"), QStringLiteral("access_token"),
                                             QStringLiteral("refresh_token")}) {
                        // The values to hide are taken from the answer itself. If it is not a JSON
                        // object there are none to find, and only the password is masked below.
                        const QString valor = texto(doc.object().value(k));
                        if (!valor.isEmpty())
                            t.replace(valor, QStringLiteral("****"));
                    }
                }
                // The emptiness test is needed because replacing an empty text matches between all
                // characters and would scatter asterisks through the whole answer.
                if (!senha.isEmpty())
                    t.replace(senha, QStringLiteral("****"));
                return t;
            };
            // Both modes are switched off so that credentials left from an earlier action do not
            // accompany the request for a new token.
            m_basico = false;
            m_portador = false;
            try {
                const orvik::HttpResponse r = executa("POST", url, corpo, false, tipo);
                const QJsonObject o = objetoResposta(r.body, true);
                const QString token = texto(o.value(chave));
                // A successful status without a token is treated as a failure too, and is handled
                // by the catch below like a failed connection.
                if (!r.ok() || token.isEmpty())
                    throw orvik::Error(QStringLiteral("HTTP %1").arg(r.status));
                accessToken = token;
                Query grava;
                // The expiry is set from the database clock, 120 minutes after the token is
                // stored, so a token saved at 10:00 is marked valid until 12:00.
                grava.SQL.Assign({QStringLiteral("UPDATE ORVIK_MAT.INTEGRACAO_API SET TOKEN = :TOKEN,"),
                                  QStringLiteral("VALIDADE_TOKEN = LOCALTIMESTAMP(0) + INTERVAL '120 minutes'"),
                                  QStringLiteral("WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API")});
                // Stored encrypted, matching the DecryptStored call made when the token is reused;
                // accessToken holds the plain text in memory.
                grava.ParamByName("TOKEN").SetAsString(orvik::Encrypt(token));
                grava.ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApiLinha);
                grava.ExecSQL();
                GravaLogIntegracao(QStringLiteral("Authenticate"), tlInclusao, idApi, r.status, textoRomaneio(),
                                   envioLog, oculta(r.body), QStringLiteral("Atualização Token"));
            } catch (const std::exception &) {
                vStatusCode = m_status;
                vRecurso = QStringLiteral("Authenticate");
                vJsonEnvio = envioLog;
                vIdentificador = QStringLiteral("Validação Token Pendente");
                // The stored answer is shown rather than the exception text, since it can pass
                // through the masking first. It is empty when no answer arrived.
                exibirLog(tr("Erro ao executar ") + oculta(m_resposta), kVermelho);
                resultado = false;
                vErro = true;
                // The row is logged as 999 whatever the service answered, so its situation reads
                // "Integração Pendente (Falha)", while vStatusCode keeps the real status.
                GravaLogIntegracao(QStringLiteral("Authenticate"), tlInclusao, idApi, 999, textoRomaneio(), envioLog,
                                   oculta(m_resposta), QStringLiteral("Atualização Token Falha"));
            }
        }
    }
    // Later calls use the bearer token. This is also reached after a failed token request, but
    // resultado is then false and the operations stop before making a call with it.
    m_basico = false;
    m_portador = true;
    return resultado;
}

// ---------------------------------------------------------------- actions

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double idApi, const QString &)
{
    // Cleared at the start because Autenticacao and each step below refuse to run while vErro is
    // set; a failure from an earlier send would otherwise block this one.
    vViagemFaturada = false;
    vErro = false;
    const QString lay = layout();
    bool ok = ValidaParametrizacao(idApi, lay);
    // Ravex: nothing goes out for a send that cannot be made whole.
    if (!vErro && lay == QLatin1String("X") && !prontoViagemFaturada(idApi))
        return {};
    // Here failed validation skips authentication altogether and the method returns without
    // raising, so the click handler has nothing to report beyond the lines already shown.
    if (!vErro)
        ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (!ok || vErro)
        return {};
    if (lay == QLatin1String("P")) {
        exibirLog(tr("Integração Monitoramento de Viagens.."), kPreto);
        if (ConfirmarCarregamento(idApi, QStringLiteral("confirmarCarregamento")))
            LiberarViagem(idApi, QStringLiteral("consultarliberacaoViagem"));
    } else if (lay == QLatin1String("T")) {
        // Runs a step only while all earlier ones succeeded and vErro is clear. If BuscarMotorista
        // fails, for example, the carrier lookup, the insertion and the update are all skipped.
        auto passo = [&](bool (TF_IntegracaoMonitoramentoViagens::*operacao)(double, const QString &),
                         const char *recurso) {
            if (ok && !vErro)
                ok = (this->*operacao)(idApi, QLatin1String(recurso));
        };
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo");
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista");
        // The helper lookup is optional: it runs only when the load's row says there is one, and
        // leaving it out does not interrupt the chain.
        if (Q_BuscaAjudanteRomaneio->Active() && !Q_BuscaAjudanteRomaneio->IsEmpty() &&
            Q_BuscaAjudanteRomaneio->FieldByName("POSSUI_ENTREGADOR").AsInteger() == 1)
            passo(&TF_IntegracaoMonitoramentoViagens::BuscarAjudante, "BuscarAjudante");
        passo(&TF_IntegracaoMonitoramentoViagens::BuscarTransportador, "BuscarTransportador");
        passo(&TF_IntegracaoMonitoramentoViagens::InserirViagem, "InserirViagem");
        passo(&TF_IntegracaoMonitoramentoViagens::AtualizarViagem, "AtualizarViagem");
    } else if (lay == QLatin1String("X")) {
        enviaViagemFaturada(idApi);
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double idApi, const QString &)
{
    const QString lay = layout();
    bool ok = ValidaParametrizacao(idApi, lay);
    // Autenticacao is the left operand, so it runs even after failed validation. It then finds
    // vErro set and aborts, and the click handler's catch logs the refusal under the Authenticate
    // resource if that is registered.
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (!ok)
        return {};
    // The status read when the action started: one press never runs both steps.
    const int status = int(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO").AsInteger());
    if (lay == QLatin1String("P")) {
        // Each status leads to one next step: 1 asks for the release and 2 asks how the release is
        // going. Other values do nothing.
        if (status == 1)
            LiberarViagem(idApi, QStringLiteral("liberarViagem"));
        else if (status == 2)
            ConsultarLiberacaoViagem(idApi, QStringLiteral("consultaliberacaoViagem"));
    } else if (lay == QLatin1String("T") && status == 1) {
        AtualizarViagem(idApi, QStringLiteral("AtualizarViagem"));
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double idApi, const QString &)
{
    const QString lay = layout();
    bool ok = ValidaParametrizacao(idApi, lay);
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (!ok)
        return {};
    const int status = int(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO").AsInteger());
    // P needs no status test because ValidaParametrizacao let only status 3 through. T cancels a
    // scheduled or sent trip, 1 or 2, and does nothing at 0.
    if (lay == QLatin1String("P"))
        ReverterLiberacaoViagem(idApi, QStringLiteral("reverterliberacaoViagem"));
    else if (lay == QLatin1String("T") && (status == 1 || status == 2))
        CancelarViagem(idApi, QStringLiteral("cancelarViagem"));
    else if (lay == QLatin1String("X"))
        cancelarViagemFaturada(idApi, QStringLiteral("cancelarViagemFaturada"));
    return {};
}

void TF_IntegracaoMonitoramentoViagens::reportaFalhaEnvia(const std::exception &e)
{
    // vRecurso is empty unless a step recorded a failure during this press, since iniciaAcao
    // clears it; in that case the error is shown but no log row is written.
    reportaFalhaMapeada(e, true, vRecurso);
}

void TF_IntegracaoMonitoramentoViagens::reportaFalhaCarga(const std::exception &e)
{
    // Under the resource last opened, when there is one.
    const bool recurso = Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty();
    reportaFalhaMapeada(e, false, recurso ? Q_ParametrosIntegracao->FieldByName("NOME_RECURSO").AsString() : QString());
}

void TF_IntegracaoMonitoramentoViagens::reportaFalhaMapeada(const std::exception &e, bool com404,
                                                             const QString &recurso)
{
    // The text is chosen from vStatusCode first, and the exception's own message is used only when
    // the status has no fixed text. com404 decides whether 404 counts as a wrong address, as 400
    // does.
    QString textoFalha;
    if ((com404 && vStatusCode == 404) || vStatusCode == 400)
        textoFalha = tr("Falha de Comunicação, verifique a URL no Cadastro de API");
    else if (vStatusCode == 403)
        textoFalha = tr("Falha de Comunicação, verifique as regras de Acesso a Internet");
    else if (vStatusCode == 401)
        textoFalha = tr("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    else {
        textoFalha = orvik::ExceptionMessage(e);
        // An abort carries no information of its own: the line giving its reason was shown before
        // it was raised, so its standard text is dropped.
        if (textoFalha.compare(QLatin1String("Operation aborted"), Qt::CaseInsensitive) == 0)
            textoFalha.clear();
    }
    vJsonRetorno = textoFalha;
    exibirLog(textoFalha, kVermelho);
    if (!recurso.isEmpty())
        GravaLogIntegracao(recurso, tlInclusao, vIdApi, vStatusCode, textoRomaneio(), vJsonEnvio, textoFalha,
                           vIdentificador);
}

void TF_IntegracaoMonitoramentoViagens::reportaFalhaAcao(const std::exception &e)
{
    // Unlike the mapped variant, this keeps the exception text as it is, including that of an
    // abort, and does not translate statuses.
    vJsonRetorno = orvik::ExceptionMessage(e);
    exibirLog(vJsonRetorno, kPreto);
    // Under the resource last opened, when there is one.
    if (Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty())
        GravaLogIntegracao(Q_ParametrosIntegracao->FieldByName("NOME_RECURSO").AsString(), tlInclusao, vIdApi,
                           vStatusCode, textoRomaneio(), vJsonEnvio, vJsonRetorno, vIdentificador);
}

void TF_IntegracaoMonitoramentoViagens::iniciaAcao(const QString &acao)
{
    // ValidaParametrizacao compares this name exactly with "Envia", "Resolve" and "Cancela". A
    // routing name such as "Envia Carga" equals none of them, so the checks tied to an action are
    // skipped for it.
    actionButton = acao;
    // Emptied so that a failure logged during this press cannot carry the resource, request or
    // identifier of the previous one.
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(QObject *)
{
    Ocupado ocupado(pnlOperacoes);
    iniciaAcao(QStringLiteral("Envia"));
    try {
        OperacaoEnvia(vIdApi, layout());
    } catch (const std::exception &e) {
        reportaFalhaEnvia(e);
    }
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(QObject *)
{
    Ocupado ocupado(pnlOperacoes);
    iniciaAcao(QStringLiteral("Resolve"));
    try {
        OperacaoResolve(vIdApi, layout());
    } catch (const std::exception &e) {
        reportaFalhaAcao(e);
    }
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(QObject *)
{
    Ocupado ocupado(pnlOperacoes);
    iniciaAcao(QStringLiteral("Cancela"));
    // The buttons are already off while the question is open; answering no returns through the
    // guard's destructor, which restores them.
    if (orvik::MessageDlg(tr("Atenção! Confirma o cancelamento?!"), orvik::MsgDlgType::mtConfirmation,
                          orvik::mbYesNo) != orvik::mrYes)
        return;
    try {
        OperacaoCancela(vIdApi, layout());
    } catch (const std::exception &e) {
        reportaFalhaAcao(e);
    }
}

// ---------------------------------------------------------------- routing actions

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double idApi, const QString &)
{
    bool ok = ValidaParametrizacao(idApi, layout());
    // Same order as in OperacaoResolve: authentication is attempted even after failed validation,
    // so that the refusal leaves as an abort and reaches the log.
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (ok)
        obterRotas(idApi, QStringLiteral("obterRotas"));
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double idApi, const QString &)
{
    bool ok = ValidaParametrizacao(idApi, layout());
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (ok)
        cancelarRota(idApi, QStringLiteral("cancelarRota"));
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(double, const QString &) { return {}; }

bool TF_IntegracaoMonitoramentoViagens::telaRoteirizacaoPresente()
{
    // Only the screen's presence is tested here. Without one the user is told that nothing was
    // sent, and the caller returns before any validation or request.
    if (orvik::logistics::TelaRoteirizacaoAtual())
        return true;
    exibirLog(tr("Atenção, nenhuma tela de roteirização de pedidos informa os dados desta operação: nada foi enviado."),
              kVermelho);
    return false;
}

// The hidden buttons: the routing screen supplies their inputs, so none runs without it.
void TF_IntegracaoMonitoramentoViagens::acaoRoteirizacao(const QString &acao, Operacao operacao, bool carga)
{
    // Common path of the four routing buttons. The member pointer selects the operation, and carga
    // selects only how an exception is reported, not what is run.
    Ocupado ocupado(pnlOperacoes);
    iniciaAcao(acao);
    if (!telaRoteirizacaoPresente())
        return;
    try {
        (this->*operacao)(vIdApi, layout());
    } catch (const std::exception &e) {
        if (carga)
            reportaFalhaCarga(e);
        else
            reportaFalhaAcao(e);
    }
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(QObject *)
{
    // The only routing button that passes true: its failures go through reportaFalhaCarga, which
    // gives fixed texts for 400, 401 and 403 but leaves 404 to the exception's message.
    acaoRoteirizacao(QStringLiteral("Envia Carga"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga, true);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(QObject *)
{
    acaoRoteirizacao(QStringLiteral("Envia Pedido"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido, false);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(QObject *)
{
    acaoRoteirizacao(QStringLiteral("Processa Retorno"),
                     &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno, false);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(QObject *)
{
    acaoRoteirizacao(QStringLiteral("Cancela Rota"),
                     &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas, false);
}
