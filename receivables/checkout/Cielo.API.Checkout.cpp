/*
 * Runs the Cielo checkout operations of a sales order: creating, changing, querying and deleting
 * its payment link, querying payments, and capturing or cancelling a transaction. The public
 * methods hand an operation code to TCieloCheckout::Executa, which reads the order with LePedido,
 * checks it, renews an expired token, sends the request and passes an "OK" reply to one of the
 * Grava functions. Those parse the reply first, then update the order and add a history row in one
 * transaction. Later calls depend on that history: its newest value limits what can be captured or
 * cancelled. The query by link stores the order number that the order number query, capture and
 * cancellation put in their URLs, so it comes before them.
 */
#include "receivables/checkout/Cielo.API.Checkout.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "receivables/checkout/KestrovaCheckout.API.Conn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <memory>
#include <optional>

using orvik::Database;
using orvik::Query;

namespace {

// Gives the free functions a tr of their own. The context string is part of the translation key:
// if it changes, the messages appear untranslated.
QString tr(const char *text) { return QCoreApplication::translate("TCieloCheckout", text); }

// Hours that an authorization is taken to last when a validity has to be computed; 360 hours are
// 15 days.
constexpr int kHorasVigencia = 360;

// The order as the operations read it; amounts in cents.
struct Pedido {
    double sequencial = 0;
    QString numero;
    QString idLink;
    QString orderNumberLink;
    // Letter written by the Grava functions: P once a link is saved, A for paid, authorized or
    // captured, R for denied, C for cancelled, expired, charged back or a deleted link.
    QString cartaoSituacao;
    // Executa goes on only when this is 1.
    int tipoIntegracaoApi = 0;
    QString idIntegracaoApi;
    // Price sent in the link body, taken from the database function and not from the sum of the
    // items.
    qint64 valorTotal = 0;
    // Value of the newest history row of the order, whatever its operation.
    qint64 valorEnviado = 0;
    // Sum of the receivables tied to the order's invoices; equals valorEnviado when there are
    // none.
    qint64 valorTotalNota = 0;
    qint64 pesoGramas = 0;
    QString descricaoProdutos;
};

// Turns a decimal into a whole number of hundredths, or of thousandths when casas is 3: 12.34 with
// 2 gives 1234 cents, 1.5 kg with 3 gives 1500 g. Rounding matters because 12.34 * 100 need not be
// exact in binary, and a plain cast could lose a cent.
qint64 Centesimos(double valor, int casas) { return qRound64(valor * (casas == 3 ? 1000.0 : 100.0)); }

// Returns a unless it is exactly zero, then b. A negative a is kept too.
double Positivo(double a, double b) { return a != 0 ? a : b; }

// Encodes one piece of a URL. A slash or question mark inside the value is escaped as well, so
// suffixes such as "/payments" must be added after this call, not before.
QString Percentual(const QString &texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

// Loads the order in two queries, first the header and amounts, then the items for weight and
// description. Returns nullopt when the order does not exist, which Executa turns into its own
// message.
std::optional<Pedido> LePedido(Database &db, double sequencial)
{
    Query q;
    q.SetDatabase(&db);
    q.RequestLive = false;
    // VALOR_ENVIADO takes the row with the highest history id, so a row stored without a value, as
    // the deletion of a link does, makes it 0. The LEFT JOIN keeps an order that has no matching
    // ESPECIE_COBRANCA, so it is not reported as missing.
    q.SQL.Assign(
        {"SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,",
         "  E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,",
         "  COALESCE(PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,",
         "  COALESCE((SELECT H.VALOR FROM ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO H",
         "            WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
         "            ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1), 0) VALOR_ENVIADO,",
         "  (SELECT SUM(T.VALOR) FROM ORVIK_FIN.TITULO_RECEBER T",
         "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER",
         "     FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R",
         "     JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
         "     WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) VALOR_NOTAS",
         "FROM ORVIK_VEN.PEDIDO P",
         "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
         "WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"});
    q.ParamByName("PEDIDO").SetAsFloat(sequencial);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    Pedido p;
    p.sequencial = sequencial;
    p.numero = q.FieldByName("NUMERO_PEDIDO").AsString();
    p.idLink = q.FieldByName("ID_LINK").AsString();
    p.orderNumberLink = q.FieldByName("ORDER_NUMBER_LINK").AsString();
    p.cartaoSituacao = q.FieldByName("CARTAO_SITUACAO").AsString();
    p.tipoIntegracaoApi = int(q.FieldByName("TIPO_INTEGRACAO_API").AsFloat());
    p.idIntegracaoApi = q.FieldByName("ID_INTEGRACAO_API").AsString();
    p.valorTotal = Centesimos(q.FieldByName("VALOR_TOTAL").AsFloat(), 2);
    p.valorEnviado = Centesimos(q.FieldByName("VALOR_ENVIADO").AsFloat(), 2);
    // SUM over no rows is null, which means no invoice receivables yet. Falling back to the sent
    // value makes both amounts equal, so Executa captures or cancels without an amount in the URL.
    p.valorTotalNota = q.FieldByName("VALOR_NOTAS").IsNull() ? p.valorEnviado
                                                             : Centesimos(q.FieldByName("VALOR_NOTAS").AsFloat(), 2);
    // The same query object is reused for the items, so the first result is closed before its SQL
    // is replaced.
    q.Close();

    // Weight and description of the items.
    q.SQL.Assign({"SELECT PR.DESCRICAO, I.EXPEDIDO, I.QUANTIDADE, I.QUANTIDADE_PESO, I.QUANTIDADE_EXPEDIDO,",
                  "  I.VALOR_UNITARIO, PR.TIPO_UNIDADE_MEDIDA, PR.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, PR.EMBALAGEM,",
                  "  COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO",
                  "FROM ORVIK_VEN.ITEM_PEDIDO I",
                  "JOIN ORVIK_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
                  "WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"});
    q.ParamByName("PEDIDO").SetAsFloat(sequencial);
    q.Open();
    double pesoTotal = 0;
    QStringList itens;
    for (q.First(); !q.Eof(); q.Next()) {
        const bool expedido = q.FieldByName("EXPEDIDO").AsFloat() == 1;
        const bool porUnidade = q.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U");
        const bool porPeso = q.FieldByName("EMBALAGEM").AsString() == QLatin1String("L");
        const bool kg = q.FieldByName("UNIDADE_PESO").AsString().toUpper() == QLatin1String("KG");
        const double qtd = q.FieldByName("QUANTIDADE").AsFloat();
        const double qtdPeso = q.FieldByName("QUANTIDADE_PESO").AsFloat();
        const double qtdExpedida = q.FieldByName("QUANTIDADE_EXPEDIDO").AsFloat();
        const double unitario = q.FieldByName("VALOR_UNITARIO").AsFloat();
        // Average stock weight of one unit, or the net weight when no average is recorded.
        const double pesoMedio = Positivo(q.FieldByName("PESO_MEDIO_ESTOQUE").AsFloat(),
                                          q.FieldByName("PESO_LIQUIDO").AsFloat());
        // Weight for the link's total. A shipped item counts its recorded weight, or its quantity
        // if that is zero; an unshipped item sold by unit counts quantity times average weight, so
        // 10 units of 0.5 kg add 5 kg; otherwise the quantity is taken as the weight.
        pesoTotal += expedido ? Positivo(qtdPeso, qtd) : porUnidade ? qtd * pesoMedio : qtd;
        // Weight printed in the description. Unlike the total, it uses the shipped weight only
        // when EMBALAGEM is "L", so the two can differ: a shipped item of 3 units at 1 kg with 2.9
        // recorded adds 2.9 to the total but prints 3.000 when its packaging is another.
        const double pesoItem = expedido && porPeso ? Positivo(qtdPeso, qtd) : porUnidade ? qtd * pesoMedio : qtd;
        double valor = 0;
        // The price applies per kilo or per unit depending on the item, so the quantity it
        // multiplies changes. Ten units of 0.5 kg at 8.00 per kg give 40.00 before shipping; once
        // shipped with 5.2 kg recorded they give 41.60. An item sold by unit and not priced in KG
        // uses the shipped count, or the ordered one if that is zero.
        if (expedido && porUnidade)
            valor = (kg ? Positivo(qtdPeso, qtd * pesoMedio) : Positivo(qtdExpedida, qtd)) * unitario;
        else if (expedido)
            valor = Positivo(qtdPeso, qtd) * unitario;
        else if (porUnidade && kg)
            valor = qtd * pesoMedio * unitario;
        else
            valor = qtd * unitario;
        // Rounded to cents per item, before formatting.
        valor = qRound64(valor * 100) / 100.0;
        // The name is cut or padded to exactly 20 characters so that the columns line up. The
        // closing bar marks the end of the item for the replacement made after the loop.
        itens << q.FieldByName("DESCRICAO").AsString().left(20).leftJustified(20) + QStringLiteral(" - ") +
                     orvik::FormatFloat(QStringLiteral(",0.000"), pesoItem) + QStringLiteral("(KG) - R$ ") +
                     orvik::FormatFloat(QStringLiteral(",0.00"), valor) + u'|';
    }
    p.pesoGramas = Centesimos(pesoTotal, 3);
    // Joining yields "|," between items, and the replacement drops just that comma, leaving commas
    // inside names and numbers alone. The cut to 512 happens first, so the final text may be
    // shorter than 512 but not longer.
    p.descricaoProdutos = itens.join(u',').left(512).replace(QLatin1String("|,"), QLatin1String("|"));
    return p;
}

// Builds the JSON body for creating or updating a link. Price and weight go as text holding whole
// cents and grams, so 12.34 is sent as "1234" and 1.5 kg as "1500".
QJsonObject CorpoLink(const Pedido &p, bool criacao)
{
    QJsonObject corpo;
    corpo.insert(QStringLiteral("Type"), QStringLiteral("Asset"));
    corpo.insert(QStringLiteral("name"), QStringLiteral("Pedido (") + p.numero + u')');
    corpo.insert(QStringLiteral("description"), p.descricaoProdutos);
    // Sent on creation only; an update leaves this field out of the body.
    if (criacao)
        corpo.insert(QStringLiteral("showDescription"), QStringLiteral("true"));
    corpo.insert(QStringLiteral("price"), QString::number(p.valorTotal));
    corpo.insert(QStringLiteral("weight"), QString::number(p.pesoGramas));
    corpo.insert(QStringLiteral("shipping"), QJsonObject{{QStringLiteral("type"), QStringLiteral("Free")}});
    corpo.insert(QStringLiteral("SoftDescriptor"), QStringLiteral("Pedido") + p.numero);
    return corpo;
}

// A service time (ISO 8601, UTC unless it says otherwise) as local time.
QDateTime DataServico(const QString &texto)
{
    // Accepts ISO text with or without milliseconds. An empty or malformed text throws, so callers
    // convert dates before they open a transaction.
    QDateTime dt = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        throw orvik::Error(tr("Data inválida no retorno da API: %1").arg(texto));
    // Text without a zone is parsed as local time. setTimeSpec relabels it as UTC without moving
    // the clock, and toLocalTime then shifts it: 15:00 without a zone becomes 12:00 on a machine
    // at UTC-3. Text with "Z" or an offset skips this step.
    if (dt.timeSpec() == Qt::LocalTime)
        dt.setTimeSpec(Qt::UTC);
    return dt.toLocalTime();
}

// Parses a reply that has to be a JSON object; empty text, broken JSON and a top-level array
// throw. The Grava functions call it before their transaction, so a bad reply changes no table.
QJsonObject ObjetoRetorno(const QString &retorno)
{
    if (retorno.trimmed().isEmpty())
        throw orvik::Error(tr("Retorno da API vazio. Por favor verifique."));
    const QJsonDocument doc = QJsonDocument::fromJson(retorno.toUtf8());
    if (!doc.isObject())
        throw orvik::Error(tr("O retorno da API não é um objeto JSON."));
    return doc.object();
}

// Checks presence, not type: a field holding null passes. Where the caller then applies toObject
// to a value of another type, it gets an empty object, and the next required field inside it
// throws.
QJsonValue Exige(const QJsonObject &o, const char *nome)
{
    const auto it = o.constFind(QLatin1String(nome));
    if (it == o.constEnd())
        throw orvik::Error(tr("O campo \"%1\" não veio no retorno da API.").arg(QLatin1String(nome)));
    return *it;
}

QString Texto(const QJsonValue &v) { return v.isString() ? v.toString() : v.toVariant().toString(); }

// One row for the card history. Optionals left unset for the validity and the value are stored as
// null, which is not the same as storing zero.
struct Historico {
    // A for a saved link, P for a payment found through the link, F for one found by order number,
    // V for a capture, C for a cancellation or an unsuccessful payment. AutorizacaoVigente looks
    // at the A rows alone.
    QString operacao;
    std::optional<QDateTime> dataEvento;   // none: the recording time
    std::optional<QDateTime> vigencia;
    std::optional<double> valor;
    // Code as numbered by RetornaStatusTransacao, or the number read straight from a capture or
    // cancellation reply.
    int status = 0;
    QString link, bandeira, codigoAutorizacao;
};

// Adds one history row, with the id from the sequence and the recording time from the database
// clock. It opens no transaction itself: callers run it inside EmTransacao, next to the update of
// the order.
void InsereHistorico(Database &db, double pedido, const Historico &h)
{
    Query q;
    q.SetDatabase(&db);
    // The casts give the parameters that may be null a definite type. DATA is the time of
    // recording, while DATA_EVENTO is the event's own time and falls back to the recording time
    // when null.
    q.SQL.Assign({"INSERT INTO ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,",
                  "  OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO,",
                  "  BANDEIRA, CODIGO_AUTORIZACAO)",
                  "VALUES (nextval('orvik_ven.sq_historico_transacao_cartao'), :PEDIDO, :OPERACAO, LOCALTIMESTAMP(0),",
                  "  COALESCE(CAST(:DATA_EVENTO AS timestamp), LOCALTIMESTAMP(0)), CAST(:VIGENCIA AS timestamp),",
                  "  CAST(:VALOR AS numeric), :STATUS, :LINK, :BANDEIRA, :CODIGO)"});
    q.ParamByName("PEDIDO").SetAsFloat(pedido);
    q.ParamByName("OPERACAO").SetAsString(h.operacao);
    if (h.dataEvento)
        q.ParamByName("DATA_EVENTO").SetAsDateTime(*h.dataEvento);
    else
        q.ParamByName("DATA_EVENTO").Clear();
    if (h.vigencia)
        q.ParamByName("VIGENCIA").SetAsDateTime(*h.vigencia);
    else
        q.ParamByName("VIGENCIA").Clear();
    if (h.valor)
        q.ParamByName("VALOR").SetAsFloat(*h.valor);
    else
        q.ParamByName("VALOR").Clear();
    q.ParamByName("STATUS").SetAsInteger(h.status);
    q.ParamByName("LINK").SetAsString(h.link);
    q.ParamByName("BANDEIRA").SetAsString(h.bandeira);
    q.ParamByName("CODIGO").SetAsString(h.codigoAutorizacao);
    q.ExecSQL();
}

// Joins the lines into one statement and binds the values to $1, $2 and so on in list order.
// Inside a TCieloCheckout method the name Executa finds the class's own method first, so this
// helper serves the free functions.
void Executa(Database &db, const QStringList &sql, const QVariantList &valores = {})
{
    db.Execute(sql.join(u'\n'), valores);
}

// One recording: a transaction of the operation's connection.
template <class Fn>
void EmTransacao(Database &db, Fn &&fn)
{
    // Started outside the try, so a failed start does not trigger a rollback. A failing Commit is
    // inside it and does.
    db.StartTransaction();
    try {
        fn();
        db.Commit();
    } catch (...) {
        // An error from the rollback is swallowed so that the rethrow below still carries the
        // original failure, which is what the user gets to read.
        try {
            db.Rollback();
        } catch (...) {
        }
        throw;
    }
}

// The base plus 360 * 3600 = 1,296,000 seconds; 08:00 on day 1 gives 08:00 on day 16, apart from
// clock changes.
QDateTime Vigencia(const QDateTime &base) { return base.addSecs(qint64(kHorasVigencia) * 3600); }

// Time from the database and not from this machine, in whole seconds, so stored validities match
// the LOCALTIMESTAMP(0) they are later compared with.
QDateTime Agora(Database &db)
{
    Query q;
    q.SetDatabase(&db);
    q.SQL.Assign({"SELECT LOCALTIMESTAMP(0)"});
    q.Open();
    return q.Fields(0).AsDateTime();
}

} // namespace

TCieloCheckout::TCieloCheckout(QObject *owner) : QObject(owner) { setObjectName(QStringLiteral("CieloCheckout")); }

// Maps the service's status text, Portuguese or English and in any case, to the number stored in
// the history; " Paid " gives 2. Unknown text gives 0, which the Grava functions do not record.
// Their switches use these numbers, so a renumbering has to reach them as well.
int TCieloCheckout::RetornaStatusTransacao(const QString &status)
{
    const QString s = status.trimmed().toUpper();
    if (s == QLatin1String("PENDENTE") || s == QLatin1String("PENDING"))
        return 1;
    if (s == QLatin1String("PAGO") || s == QLatin1String("PAID"))
        return 2;
    if (s == QLatin1String("NEGADO") || s == QLatin1String("DENIED"))
        return 3;
    if (s == QLatin1String("EXPIRADO") || s == QLatin1String("EXPIRED"))
        return 4;
    if (s == QLatin1String("CANCELADO") || s == QLatin1String("CANCELED") || s == QLatin1String("ANULADO") ||
        s == QLatin1String("VOIDED"))
        return 5;
    // QStringLiteral rather than QLatin1String because of the Ã, whose bytes in a UTF-8 source
    // would be read as two Latin-1 characters and not match.
    if (s == QStringLiteral("NÃO FINALIZADO") || s == QLatin1String("NOT FINISHED"))
        return 6;
    if (s == QLatin1String("AUTORIZADO") || s == QLatin1String("AUTHORIZED"))
        return 7;
    if (s == QLatin1String("CHARGEBACK"))
        return 8;
    return 0;
}

namespace {
// Searches depth first for a key, ignoring case, and stops at the first match; achado stays
// untouched when there is none. Arrays are searched in their first element only. QJsonObject walks
// its keys in sorted order, so with {"a":{"status":"x"},"status":"y"} a search for "status" goes
// into "a" first and finds "x".
bool BuscaCampo(const QJsonValue &v, const QString &nome, QString &achado)
{
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        return !a.isEmpty() && BuscaCampo(a.first(), nome, achado);
    }
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) {
            const QJsonValue valor = it.value();
            // A nested object or array is returned as compact JSON text, which can be searched
            // again with getCamposJsonString.
            if (valor.isObject() || valor.isArray())
                achado = QString::fromUtf8(valor.isObject() ? QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact)
                                                            : QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact));
            else
                achado = Texto(valor);
            return true;
        }
        if (BuscaCampo(it.value(), nome, achado))
            return true;
    }
    return false;
}
} // namespace

// Gives an empty string when the text is no JSON object or the field is not found, so the caller
// cannot tell these from a field that is present but empty.
QString TCieloCheckout::getCamposJsonString(const QString &json, const QString &value)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return {};
    QString achado;
    BuscaCampo(doc.object(), value, achado);
    return achado;
}

// Like its siblings below, returns "OK" or the text of what went wrong. If a check fails before
// the request, AJsonRetorno keeps what the caller had in it.
QString TCieloCheckout::CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::CriarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::AtualizarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::ConsultarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::ExcluirLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::PagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::PagamentoIDLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno)
{
    return Executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

namespace {

// A valid access token in the API row: renewed through the "Token" resource
// (basic authentication, not logged) when its validity has come.
void ObterToken(TKestrovaCheckoutConn &conn, const QString &idApi, int connectMs, int timeoutMs)
{
    // Covers the whole renewal, so that a standard exception from the queries, the request or the
    // reply comes out as the one message thrown at the end.
    try {
        Database &db = conn.Conexao();
        Query q;
        q.SetDatabase(&db);
        // A null validity counts as expired, and so does the exact second of expiry.
        q.SQL.Assign({"SELECT CASE WHEN VALIDADE_TOKEN IS NULL OR LOCALTIMESTAMP(0) >= VALIDADE_TOKEN",
                      "  THEN 1 ELSE 0 END VENCIDO",
                      "FROM ORVIK_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :API"});
        q.ParamByName("API").SetAsFloat(idApi.toDouble());
        q.Open();
        // A missing row does not stop here; it goes on to the token request.
        if (!q.IsEmpty() && q.Fields(0).AsFloat() == 0)
            return;
        q.Close();

        QString token;
        qint64 segundos = 0;
        {
            // The token is fetched over a connection object of its own with the operation's
            // timeouts, and closed before the new token is saved through the operation's
            // connection.
            TKestrovaCheckoutConn gerador;
            gerador.ConnectTimeoutMs = connectMs;
            gerador.TimeoutMs = timeoutMs;
            int status = 0;
            QString retorno;
            // Starts as something other than "OK", so a disabled "Token" resource sends nothing
            // and fails in the check below.
            QString resultado = QStringLiteral("Token");
            if (gerador.RecursoHabilitado(idApi, QStringLiteral("Token")))
                resultado = gerador.RequestJson(idApi, QStringLiteral("I"),
                                                gerador.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                                idApi, QJsonObject(), QString(), status, retorno, QStringLiteral("I"),
                                                TAutenticacao::BASIC, false, true);
            if (resultado != QLatin1String("OK") || status < 200 || status > 299)
                throw orvik::Error(tr("Falha ao gerar o Token de Autenticação."));
            const QJsonObject o = QJsonDocument::fromJson(retorno.toUtf8()).object();
            token = Texto(o.value(QStringLiteral("access_token")));
            // A missing or unreadable expires_in gives 0 seconds: the token serves the current
            // operation and is renewed at the next one.
            segundos = Texto(o.value(QStringLiteral("expires_in"))).toLongLong();
            // Thrown before the UPDATE, so an empty token does not overwrite the stored one.
            if (token.isEmpty())
                throw orvik::Error(tr("Falha ao gerar o Token de Autenticação."));
            gerador.Fecha();
        }
        // The token is encrypted before it is stored. Its validity counts from the database clock,
        // the one the check above reads: 1200 seconds saved at 10:00:00 expire at 10:20:00.
        db.Execute(QStringLiteral("UPDATE ORVIK_MAT.INTEGRACAO_API SET TOKEN = $1, "
                                  "VALIDADE_TOKEN = LOCALTIMESTAMP(0) + CAST($2 AS integer) * INTERVAL '1 second' "
                                  "WHERE ID_INTEGRACAO_API = CAST($3 AS numeric)"),
                   {orvik::Encrypt(token), QString::number(segundos), idApi});
    } catch (const std::exception &) {
        throw orvik::Error(tr("Falha ao gerar novo token."));
    }
}

// Tells whether the latest validity among the order's A rows has not passed yet. When none of them
// has a validity, the delivery date stands in. With no A row the aggregates are null, the
// comparison is not true, and the answer is false.
bool AutorizacaoVigente(Database &db, double pedido)
{
    Query q;
    q.SetDatabase(&db);
    q.SQL.Assign({"SELECT CASE WHEN COALESCE(MAX(H.VIGENCIA_AUTORIZACAO), MAX(P.DATA_ENTREGA)) >= LOCALTIMESTAMP(0)",
                  "  THEN 1 ELSE 0 END",
                  "FROM ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO H",
                  "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO",
                  "WHERE H.SEQUENCIAL_PEDIDO = :PEDIDO AND H.OPERACAO = 'A'"});
    q.ParamByName("PEDIDO").SetAsFloat(pedido);
    q.Open();
    return q.Fields(0).AsFloat() == 1;
}

// Records the result of the four link operations, told apart by the letter from Executa's table. A
// deletion does not read the reply at all; the others share the save below.
void GravaLinkPagamento(Database &db, const Pedido &p, QChar operacao, const QString &retorno)
{
    if (operacao == u'D') {
        EmTransacao(db, [&] {
            Executa(db, {"UPDATE ORVIK_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'",
                         "WHERE SEQUENCIAL_PEDIDO = CAST($1 AS numeric)"},
                    {p.sequencial});
            // No value is set, so VALOR is stored as null and the next LePedido reads the sent
            // value as 0.
            Historico h;
            h.operacao = QStringLiteral("C");
            h.status = 5;
            InsereHistorico(db, p.sequencial, h);
        });
        return;
    }
    const QJsonObject o = ObjetoRetorno(retorno);
    const QString id = Texto(o.value(QStringLiteral("id")));
    const QString link = Texto(o.value(QStringLiteral("shortUrl")));
    // The service sends cents, so "1234" becomes 12.34; a missing price becomes 0.
    const double preco = Texto(o.value(QStringLiteral("price"))).toDouble() / 100.0;
    const QDateTime agora = Agora(db);
    // Uses the link's own expiry when the reply has the field, otherwise 360 hours from now. The
    // field being present but empty makes DataServico throw.
    const QDateTime vigencia = o.contains(QStringLiteral("expirationDate"))
                                   ? DataServico(Texto(o.value(QStringLiteral("expirationDate"))))
                                   : Vigencia(agora);
    // The notification runs inside the transaction too, so if it fails the link and the history
    // row are not saved either.
    EmTransacao(db, [&] {
        Executa(db, {"UPDATE ORVIK_VEN.PEDIDO SET ID_LINK = $1, URL_LINK = $2, SITUACAO = 'E', CARTAO_SITUACAO = 'P'",
                     "WHERE SEQUENCIAL_PEDIDO = CAST($3 AS numeric)"},
                {id, link, p.sequencial});
        Historico h;
        h.operacao = QStringLiteral("A");
        h.dataEvento = agora;
        h.vigencia = vigencia;
        h.valor = preco;
        h.status = 1;
        h.link = link;
        InsereHistorico(db, p.sequencial, h);
        // A query of the link announces nothing new to the customer.
        if (operacao != u'G')
            Executa(db, {"SELECT PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(CAST($1 AS numeric))"}, {p.sequencial});
    });
}

// Records a payment looked up by order number. The fields required here are checked before the
// status is judged, so a reply without finishedDate fails even for a payment that is still
// pending.
void GravaPagamentoOrderNumber(Database &db, const Pedido &p, const QString &retorno)
{
    const QJsonObject o = ObjetoRetorno(retorno);
    const QJsonObject carrinho = Exige(o, "cart").toObject();
    const QJsonArray itens = Exige(carrinho, "items").toArray();
    std::optional<double> valor;
    // With no items the value stays unset and is complained about only after the switch, so a
    // pending payment with an empty cart ends quietly. An item without unitPrice counts as 0.
    if (!itens.isEmpty()) {
        const QJsonObject primeiro = itens.first().toObject();
        valor = (primeiro.contains(QStringLiteral("unitPrice")) ? Texto(primeiro.value(QStringLiteral("unitPrice")))
                                                                 : QStringLiteral("0"))
                    .toDouble() /
                100.0;
    }
    const QJsonObject pagamento = Exige(o, "payment").toObject();
    const QDateTime evento = DataServico(Texto(Exige(pagamento, "createdDate")));
    // The validity runs from the end of the payment, not from the moment of this query.
    const QDateTime vigencia = Vigencia(DataServico(Texto(Exige(pagamento, "finishedDate"))));
    const int status = TCieloCheckout::RetornaStatusTransacao(Texto(Exige(pagamento, "status")));
    QString situacaoCartao, operacao;
    // Paid and authorized are treated alike, and so are expired, cancelled and charged back.
    // Pending (1), not finished (6) and unknown (0) leave the tables as they are.
    switch (status) {
    case 2:
    case 7: situacaoCartao = "A"; operacao = "F"; break;
    case 3: situacaoCartao = "R"; operacao = "C"; break;
    case 4:
    case 5:
    case 8: situacaoCartao = "C"; operacao = "C"; break;
    default: return;
    }
    if (!valor)
        throw orvik::Error(tr("O retorno da API não traz o valor do pagamento."));
    EmTransacao(db, [&] {
        // IS DISTINCT FROM treats null as a value, so an order with no card status is updated,
        // while one that already has this letter is not rewritten. The history row is added in
        // both cases.
        Executa(db, {"UPDATE ORVIK_VEN.PEDIDO SET CARTAO_SITUACAO = $1",
                     "WHERE SEQUENCIAL_PEDIDO = CAST($2 AS numeric) AND CARTAO_SITUACAO IS DISTINCT FROM $1"},
                {situacaoCartao, p.sequencial});
        Historico h;
        h.operacao = operacao;
        h.dataEvento = evento;
        h.vigencia = vigencia;
        h.valor = valor;
        h.status = status;
        h.bandeira = Texto(pagamento.value(QStringLiteral("brand")));
        h.codigoAutorizacao = Texto(pagamento.value(QStringLiteral("authorizationCode")));
        InsereHistorico(db, p.sequencial, h);
    });
}

// Records the payment found through the link. Unlike the order number query, it also changes
// SITUACAO and stores the order number that later operations need.
void GravaPagamentoIDLink(Database &db, const Pedido &p, const QString &retorno)
{
    const QJsonObject o = ObjetoRetorno(retorno);
    const QJsonArray pedidos = o.value(QStringLiteral("orders")).toArray();
    // No orders means that nobody has paid through the link yet: nothing is recorded and Executa
    // still returns "OK".
    if (pedidos.isEmpty())
        return;
    // Only the presence of productId is checked; its value is not used.
    Exige(o, "productId");
    const QJsonObject primeiro = pedidos.first().toObject();
    const QString orderNumber = Texto(primeiro.value(QStringLiteral("orderNumber")));
    const QJsonObject pagamento = Exige(primeiro, "payment").toObject();
    const QDateTime evento = DataServico(Texto(Exige(pagamento, "createdDate")));
    const int status = TCieloCheckout::RetornaStatusTransacao(Texto(Exige(pagamento, "status")));
    const double valor = Texto(Exige(pagamento, "price")).toDouble() / 100.0;
    QString situacao, situacaoCartao, operacao;
    switch (status) {
    case 2:
    case 7: situacao = "A"; situacaoCartao = "A"; operacao = "P"; break;
    case 3: situacao = "C"; situacaoCartao = "R"; operacao = "C"; break;
    case 4:
    case 5:
    case 8: situacao = "C"; situacaoCartao = "C"; operacao = "C"; break;
    default: return;
    }
    // Read before the replication mode is switched on, so an error here leaves nothing to switch
    // off.
    const QDateTime vigencia = Vigencia(Agora(db));
    // Switched on before the transaction and off after it on both paths. The catch below is needed
    // because EmTransacao rethrows, which would skip the call at the end and leave the mode on.
    db.Execute(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        EmTransacao(db, [&] {
            // An empty order number is passed as null, and COALESCE then keeps the stored one
            // instead of erasing it.
            Executa(db, {"UPDATE ORVIK_VEN.PEDIDO SET ORDER_NUMBER_LINK = COALESCE($1, ORDER_NUMBER_LINK),",
                         "  SITUACAO = $2, CARTAO_SITUACAO = $3, DATA_ALTERACAO = LOCALTIMESTAMP(0)",
                         "WHERE SEQUENCIAL_PEDIDO = CAST($4 AS numeric)"},
                    {orderNumber.isEmpty() ? QVariant() : QVariant(orderNumber), situacao, situacaoCartao,
                     p.sequencial});
            Historico h;
            h.operacao = operacao;
            h.dataEvento = evento;
            h.vigencia = vigencia;
            h.valor = valor;
            h.status = status;
            InsereHistorico(db, p.sequencial, h);
        });
    } catch (...) {
        db.Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        throw;
    }
    db.Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
}

// Records a capture or a cancellation. The status is read as a number here, not as a word, so a
// missing or non-numeric one becomes 0 and nothing is written.
void GravaTransacao(Database &db, const Pedido &p, bool captura, const QString &retorno)
{
    const QJsonObject o = ObjetoRetorno(retorno);
    const int status = Texto(o.value(QStringLiteral("status"))).toInt();
    if (captura) {
        QString motivo;
        // Statuses that mean the money was not captured become an error, so the user sees the
        // reason and the order stays unchanged. A capture thus reaches the update only with 2 or
        // 7.
        switch (status) {
        case 1:
        case 6: motivo = tr("Transação em processamento"); break;
        case 3: motivo = tr("Transação não autorizada"); break;
        case 4: motivo = tr("Transação expirada"); break;
        case 5: motivo = tr("Transação cancelada pelo logista"); break;
        case 8: motivo = tr("Transação cancelada pelo cliente"); break;
        default: break;
        }
        if (!motivo.isEmpty())
            throw orvik::Error(tr("Erro ao capturar a transação: ") + motivo);
    }
    if (status < 1 || status > 8)
        return;
    EmTransacao(db, [&] {
        Executa(db, {"UPDATE ORVIK_VEN.PEDIDO SET CARTAO_SITUACAO = $1 WHERE SEQUENCIAL_PEDIDO = CAST($2 AS numeric)"},
                {captura ? QStringLiteral("A") : QStringLiteral("C"), p.sequencial});
        Historico h;
        h.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
        // The invoiced amount is recorded, not the amount first sent: 8050 cents are stored as
        // 80.50.
        h.valor = p.valorTotalNota / 100.0;
        h.status = status;
        InsereHistorico(db, p.sequencial, h);
    });
}

} // namespace

// Carries out one operation from start to end. The order's checks come before the token and the
// request, so a refused operation sends nothing to the service. Failures are returned as text
// through resultado.
QString TCieloCheckout::Executa(Operacao op, const QString &AIdPedido, QString &AJsonRetorno)
{
    struct Descricao {
        const char *recurso;
        QChar letra;
    };
    // Indexed by the numeric value of Operacao, so the rows must follow the order of that enum,
    // and a new operation needs its row at the same position. The letter goes to RequestJson and,
    // for links, on to GravaLinkPagamento.
    static const Descricao descricoes[] = {
        {"CriarLinkPagamento", u'I'},
        {"AtualizarLinkPagamento", u'U'},
        {"ConsultarLinkPagamento", u'G'},
        {"ExcluirLinkPagamento", u'D'},
        {"ConsultarPagamentoCheckoutOrderNumber", u'G'},
        {"ConsultarPagamentoIDLink", u'G'},
        {"CapturarTransacao", u'U'},
        {"CancelarTransacao", u'U'},
    };
    const Descricao &d = descricoes[int(op)];
    const QString recurso = QLatin1String(d.recurso);
    const QString letra(d.letra);

    // Each call uses its own connection object. It is declared outside the try so that it can
    // still be closed after a failure.
    auto conn = std::make_unique<TKestrovaCheckoutConn>();
    conn->ConnectTimeoutMs = ConnectTimeoutMs;
    conn->TimeoutMs = TimeoutMs;
    QString resultado;
    try {
        Database &db = conn->Conexao();
        const QString chave = AIdPedido.trimmed();
        bool numero = false;
        double sequencial = chave.toDouble(&numero);
        // Text that is not a number is looked up as order 0 instead of being refused here.
        if (!numero)
            sequencial = 0;
        // Runs before LePedido so that the price is read after this call, not before it.
        if (op == Operacao::CriarLink && !chave.isEmpty() && chave != QLatin1String("0"))
            db.Execute(QStringLiteral("SELECT PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(CAST($1 AS numeric))"),
                       {sequencial});
        const std::optional<Pedido> pedido = LePedido(db, sequencial);
        if (!pedido)
            throw orvik::Error(tr("Pedido não foi encontrado, Verifique."));
        if (pedido->tipoIntegracaoApi != 1)
            throw orvik::Error(tr("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));

        const QString idLink = pedido->idLink.trimmed();
        QString parametro;
        QJsonObject corpo;
        switch (op) {
        case Operacao::CriarLink: corpo = CorpoLink(*pedido, true); break;
        // Builds the body, then falls through to share the link id check with the operations that
        // send no body.
        case Operacao::AtualizarLink: corpo = CorpoLink(*pedido, false); [[fallthrough]];
        case Operacao::ConsultarLink:
        case Operacao::ExcluirLink:
        case Operacao::PagamentoIDLink:
            if (idLink.isEmpty())
                throw orvik::Error(tr("ID Link Checkout Cielo não localizado, Verifique."));
            parametro = Percentual(idLink);
            if (op == Operacao::PagamentoIDLink)
                parametro += QStringLiteral("/payments");
            break;
        case Operacao::PagamentoOrderNumber:
            if (pedido->orderNumberLink.isEmpty())
                throw orvik::Error(tr("Order Number Link não gerado para o pedido, Verifique."));
            parametro = Percentual(pedido->orderNumberLink);
            break;
        case Operacao::Capturar:
        case Operacao::Cancelar:
            // The card status is also C after a link was deleted, so a cancellation is refused
            // then too.
            if (op == Operacao::Cancelar && pedido->cartaoSituacao == QLatin1String("C"))
                throw orvik::Error(tr("A Transação já está cancelado no sistema Cielo, Verifique."));
            // Both amounts are whole cents, so the comparison is exact. With 10000 sent, invoices
            // of 12000 are refused, 8050 goes on as a partial amount, and 10000 covers the full
            // value.
            if (pedido->valorEnviado < pedido->valorTotalNota)
                throw orvik::Error(tr("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento "
                                      "Cartão de Crédito, Verifique."));
            parametro = Percentual(pedido->orderNumberLink) +
                        (op == Operacao::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void"));
            // The amount is added only when it differs from what was sent, as in "?amount=8050";
            // without it the URL names no amount.
            if (pedido->valorTotalNota != pedido->valorEnviado)
                parametro += QStringLiteral("?amount=") + QString::number(pedido->valorTotalNota);
            break;
        }

        // A resource that is not configured sends nothing and records nothing.
        if (!conn->RecursoHabilitado(pedido->idIntegracaoApi, recurso))
            throw orvik::Error(tr("O recurso %1 não está configurado na integração do Checkout Cielo, Verifique.")
                                   .arg(recurso));
        // Throws when no token can be had, so the request below is not attempted.
        ObterToken(*conn, pedido->idIntegracaoApi, ConnectTimeoutMs, TimeoutMs);
        const QString servico = conn->RetornaNomeServico(pedido->idIntegracaoApi, recurso);
        // Only the payment query by link looks up whether the authorization still holds; the other
        // operations pass true without a query.
        const bool verificaVigencia = op == Operacao::PagamentoIDLink;
        const bool vigente = verificaVigencia ? AutorizacaoVigente(db, pedido->sequencial) : true;
        int status = 0;
        resultado = conn->RequestJson(pedido->idIntegracaoApi, letra, servico, recurso, chave, corpo, parametro,
                                      status, AJsonRetorno, letra, TAutenticacao::OAUTH2, verificaVigencia, vigente);
        // Any other result is returned as it came, with nothing recorded. If recording throws, its
        // message replaces "OK" even though the service has already answered, so an error text
        // does not prove that the request was never sent.
        if (resultado == QLatin1String("OK")) {
            switch (op) {
            case Operacao::CriarLink:
            case Operacao::AtualizarLink:
            case Operacao::ConsultarLink:
            case Operacao::ExcluirLink: GravaLinkPagamento(db, *pedido, d.letra, AJsonRetorno); break;
            case Operacao::PagamentoOrderNumber: GravaPagamentoOrderNumber(db, *pedido, AJsonRetorno); break;
            case Operacao::PagamentoIDLink: GravaPagamentoIDLink(db, *pedido, AJsonRetorno); break;
            case Operacao::Capturar: GravaTransacao(db, *pedido, true, AJsonRetorno); break;
            case Operacao::Cancelar: GravaTransacao(db, *pedido, false, AJsonRetorno); break;
            }
        }
    } catch (const orvik::Error &e) {
        // This handler stands before the one for std::exception so that the text from Message() is
        // the one returned.
        resultado = e.Message();
    } catch (const std::exception &e) {
        resultado = QString::fromUtf8(e.what());
    }
    // Placed after the handlers so that it runs after a success and after a caught error alike.
    conn->Fecha();
    return resultado;
}
