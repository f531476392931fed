// The checkout connection and the card payment-link client against a fake
// card service on 127.0.0.1: requests, the call log, token renewal and what
// each operation records on the order and in its card history.
#include "framework/db/Database.h"
#include "framework/net/Secret.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "receivables/checkout/Cielo.API.Checkout.h"
#include "receivables/checkout/KestrovaCheckout.API.Conn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// GoogleTest finds these through argument-dependent lookup to print values in failure messages, so
// they stand in the global namespace with the Qt types and not in the anonymous one below.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// Each test starts from the same rows: order 100 with a card species and two items, order 101 with
// a species that has no integration, and a fake peer of its own. Tests move the order to later
// states through linkEmitido, notas or direct updates.
class Checkout : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the inserts below would still run.
        if (HasFatalFailure())
            return;
        // Kept before it is overwritten. A variable that was not set gives a null array, which
        // TearDown tells apart from an empty one.
        m_key = qgetenv("ORVIK_SECRET_KEY");
        // Must be in the environment before the first orvik::Encrypt call below, and stay there
        // while the code under test opens those values.
        qputenv("ORVIK_SECRET_KEY", "MDVwSqX3Smd4QFVyR4UkKvOzCfO5EHW1BKtgQvIoDXV=");
        database();
        // The data carries its own edge cases: the address ends in "/", the user has blanks around
        // it, and API 2 has no address. The token is valid for one more hour, so no renewal
        // happens unless a test changes the date.
        exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, "
             "validade_token) VALUES (1, 'Cielo Checkout', '" + peer.url() + "/api/', ' cliente ', '" +
             orvik::Encrypt("segredo") + "', '" + orvik::Encrypt("tok-valido") +
             "', LOCALTIMESTAMP(0) + INTERVAL '1 hour'), (2, 'Sem endereço', NULL, NULL, NULL, NULL, NULL)");
        // Several resources share a path, so the log tells them apart by name and not by address.
        exec("INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
             "(1, 'CriarLinkPagamento', 'v1/links'), (1, 'AtualizarLinkPagamento', 'v1/links'), "
             "(1, 'ConsultarLinkPagamento', 'v1/links'), (1, 'ExcluirLinkPagamento', 'v1/links'), "
             "(1, 'ConsultarPagamentoCheckoutOrderNumber', 'v1/orders'), (1, 'ConsultarPagamentoIDLink', 'v1/links'), "
             "(1, 'CapturarTransacao', 'v1/orders'), (1, 'CancelarTransacao', 'v1/orders'), (1, 'Token', 'v2/token'), "
             "(2, 'Qualquer', 'x')");
        // Species 1 points to API 1 and adds 10 percent; species 2 has no API, which makes order
        // 101 unfit for checkout.
        exec("INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, "
             "id_integracao_api, perc_pre_autorizacao) VALUES (1, 'Cartão (link)', 1, 1, 10), (2, 'Boleto', 0, NULL, 0)");
        // The second product is sold by unit and has both weights. The 12400 grams expected later
        // need the average of 0.6 kg: 10 kg plus 4 times 0.6 kg; the net weight of 0.5 would give
        // 12000.
        exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida, "
             "codigo_unidade_medida, embalagem, peso_liquido, peso_medio_estoque) VALUES "
             "(1, 1, 'PICANHA BOVINA RESFRIADA KG', 'K', 'KG', 'L', 1, NULL), "
             "(2, 2, 'LINGUICA', 'U', 'KG', 'C', 0.5, 0.6)");
        exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca, "
             "data_entrega) VALUES (100, 555, 1, 1, LOCALTIMESTAMP(0) + INTERVAL '3 days'), (101, 556, 1, 2, NULL)");
        // 10 kg at 50,00 and 4 units at 20,00: 580,00; with the species' 10% the pre-authorisation is 638,00.
        exec("INSERT INTO orvik_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario) "
             "VALUES (100, 1, 10, 50), (100, 2, 4, 20)");
    }
    void TearDown() override
    {
        // The environment outlives the test, so a key that was not set before is removed again
        // rather than left as an empty variable.
        if (m_key.isNull())
            qunsetenv("ORVIK_SECRET_KEY");
        else
            qputenv("ORVIK_SECRET_KEY", m_key);
        DbTest::TearDown();
    }
    // The order's card state and its history, oldest first.
    QString pedido()
    {
        // concat_ws skips NULL values, so COALESCE keeps the five positions fixed: "|P|L1||" is an
        // empty order state, card state P, link L1, no address and no order number.
        return scalar("SELECT concat_ws('|', COALESCE(situacao, ''), COALESCE(cartao_situacao, ''), "
                      "COALESCE(id_link, ''), COALESCE(url_link, ''), COALESCE(order_number_link, '')) "
                      "FROM orvik_ven.pedido WHERE sequencial_pedido = 100");
    }
    QStringList historico()
    {
        // Here NULL values are left out on purpose of the expected texts, so rows differ in
        // length: a row with just an operation and a status reads "C|5".
        const QString s = scalar("SELECT string_agg(concat_ws('|', operacao, status, valor, link_preautorizacao, "
                                 "bandeira, codigo_autorizacao), E'\\n' ORDER BY id_historico_transacao_cartao) "
                                 "FROM orvik_ven.historico_transacao_cartao WHERE sequencial_pedido = 100");
        // Splitting an empty string would give a list with one empty entry, and an order without
        // history would seem to have one row.
        return s.isEmpty() ? QStringList() : s.split('\n');
    }
    // Hours between the newest history row's recording and its validity.
    QString horasVigencia()
    {
        return scalar("SELECT ROUND(EXTRACT(EPOCH FROM vigencia_autorizacao - data) / 3600) FROM "
                      "orvik_ven.historico_transacao_cartao ORDER BY id_historico_transacao_cartao DESC LIMIT 1");
    }
    // Puts order 100 in the state after a link was issued, without calling the service. The link
    // id and the order number contain a slash or a blank, so paths built from them need encoding.
    // The argument is pasted in as an SQL expression, not as a quoted date.
    void linkEmitido(const QString &vigencia = "LOCALTIMESTAMP(0) + INTERVAL '10 days'")
    {
        exec("UPDATE orvik_ven.pedido SET id_link = 'lk/1 a', cartao_situacao = 'P', order_number_link = 'ord 9' "
             "WHERE sequencial_pedido = 100");
        exec("INSERT INTO orvik_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
             "operacao, data, vigencia_autorizacao, valor, status) VALUES (nextval('orvik_ven.sq_historico_transacao_cartao'), "
             "100, 'A', LOCALTIMESTAMP(0), " + vigencia + ", 602.80, 1)");
    }
    // Invoices of the order totalling `valor`.
    void notas(const QString &valor)
    {
        // The ids 7 and 70 are fixed, so a test can call this once; later amounts are set by
        // updating titulo_receber. The amount is pasted into the SQL and needs a decimal point.
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) VALUES (7, 1, 100)");
        exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (70, " + valor + ")");
        exec("INSERT INTO orvik_fin.relacionamento_titulo_receber VALUES (70, 7)");
    }
    QString logs()
    {
        // The inner join is enough because a log row is written with the id of an existing
        // resource. Ordering by log id gives the order of the calls.
        return scalar("SELECT string_agg(concat_ws('|', r.nome_recurso, l.identificador, l.situacao, l.resolve_integracao), "
                      "E'\\n' ORDER BY l.id_integracao_log) FROM orvik_mat.integracao_log l "
                      "JOIN orvik_mat.integracao_recurso r USING (id_integracao_recurso)");
    }

    FakeHttpPeer peer;
    QByteArray m_key;
};

// The service's answer for a link. Its price is text in cents, 60280 for 602.80, and differs from
// the 638.00 the order asks for, so a test can see which of the two was recorded.
QByteArray Link(bool comExpiracao)
{
    QJsonObject o{{"id", "lk/1 a"}, {"shortUrl", "https://cielo.link/abc"}, {"price", "60280"}};
    if (comExpiracao)
        o.insert("expirationDate", "2030-01-02T03:04:05Z");
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(CheckoutTexto, StatusTextsAndJsonFields)
{
    const std::pair<const char *, int> casos[] = {
        {"Pendente", 1}, {"PAID", 2}, {"negado", 3}, {"Expired", 4}, {"Voided", 5}, {"anulado", 5},
        {"Não Finalizado", 6}, {"NOT FINISHED", 6}, {"Authorized", 7}, {"aUtHoRiZeD", 7}, {"chargeback", 8},
        {"qualquer", 0}, {"", 0}};
    // Case does not matter and both languages lead to the same number; an unknown or empty text
    // gives 0.
    for (const auto &[texto, status] : casos)
        EXPECT_EQ(TCieloCheckout::RetornaStatusTransacao(texto), status) << texto;

    // "ID" is found inside the first array element although the search is for "id", and the second
    // element's value is not reached.
    const QString json = R"({"a":{"lista":[{"ID":"primeiro"},{"id":"segundo"}]},"outro":{"Nome":"x"}})";
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "id"), "primeiro");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "NOME"), "x");
    // The first element has no "id", and the search does not go on to the second one. The next two
    // lines cover a top-level array and text that is not JSON; both give an empty string.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"l":[{"x":1},{"id":"2"}]})", "id"), "");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("[1,2]", "id"), "");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("nada", "id"), "");
}

TEST_F(Checkout, ConnectionSendsEachMethodWithItsBodyAndLogsIt)
{
    // Answers whatever method arrives, so the method is checked on the recorded request and not by
    // the routing.
    peer.on("*", "/api/v1/links/p", FakeReply{200, R"({"ok":true})"});
    TKestrovaCheckoutConn c;
    struct Caso {
        const char *letra;
        QByteArray metodo;
        const char *palavra;
    } casos[] = {{"I", "POST", "INCLUSÃO"}, {"U", "PUT", "ALTERAÇÃO"}, {"G", "GET", "CONSULTA"},
                 {"D", "DELETE", "EXCLUSÃO"}, {"X", "PATCH", "PATCH"}, {"", "PATCH", "PATCH"}};
    // The resource is passed in lower case while the table has "CriarLinkPagamento", so the six
    // log rows also show that the name is matched without regard to case.
    for (const Caso &k : casos) {
        int status = 0;
        QString retorno;
        const QString r = c.RequestJson("1", k.letra, "v1/links", "criarlinkpagamento", "100", {{"campo", "valor"}},
                                        "p", status, retorno, k.letra, TAutenticacao::OAUTH2, false, true);
        EXPECT_EQ(r, "OK") << k.letra;
        EXPECT_EQ(status, 200);
        EXPECT_EQ(retorno, R"({"ok":true})");
        const auto sent = peer.lastRequest();
        EXPECT_EQ(sent.method, k.metodo);
        EXPECT_EQ(sent.path, "/api/v1/links/p") << "one trailing / of the address is dropped";
        // Every method sends its body (the fake peer reads none for GET, but sees its length).
        EXPECT_EQ(sent.header("Content-Length"), "17") << k.letra;
        if (k.metodo != "GET") {
            EXPECT_EQ(sent.body, R"({"campo":"valor"})") << k.letra;
        }
        EXPECT_EQ(sent.header("Content-Type"), "application/json");
        EXPECT_EQ(sent.header("Authorization"), "Bearer tok-valido");
    }
    // "X" and the empty letter both take the default branch, hence two PATCH rows at the end.
    EXPECT_EQ(logs().split('\n'), QStringList({"CriarLinkPagamento|INCLUSÃO|Integração Concluida|0",
                                              "CriarLinkPagamento|ALTERAÇÃO|Integração Concluida|0",
                                              "CriarLinkPagamento|CONSULTA|Integração Concluida|0",
                                              "CriarLinkPagamento|EXCLUSÃO|Integração Concluida|0",
                                              "CriarLinkPagamento|PATCH|Integração Concluida|0",
                                              "CriarLinkPagamento|PATCH|Integração Concluida|0"}));
    // The first row is the POST: the key is the id passed in, and the reply stands twice because
    // it fills both the return and the message column.
    EXPECT_EQ(scalar("SELECT concat_ws('|', chave, json_envio, json_retorno, mensagem_retorno) "
                     "FROM orvik_mat.integracao_log ORDER BY id_integracao_log LIMIT 1"),
              R"(100|{"campo":"valor"}|{"ok":true}|{"ok":true})");
    EXPECT_EQ(scalar("SELECT concat_ws('|', ultima_mensagem, ponteiro_integracao IS NOT NULL) FROM "
                     "orvik_mat.integracao_recurso WHERE nome_recurso = 'CriarLinkPagamento'"),
              "Integração OK|t");

    // Basic authentication with the stored user and the opened password.
    int status = 0;
    QString retorno;
    c.RequestJson("1", "I", "v1/links", "", "1", {}, "p", status, retorno, "I", TAutenticacao::BASIC, false, true);
    // The stored user is " cliente " with blanks; the header must carry it trimmed.
    EXPECT_EQ(peer.lastRequest().header("Authorization"), "Basic " + QByteArray("cliente:segredo").toBase64());
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.integracao_log"), "6") << "no resource name, no log";

    // Only one trailing "/" is dropped.
    exec("UPDATE orvik_mat.integracao_api SET url = url || '/' WHERE id_integracao_api = 1");
    // The address now ends in two slashes. One is dropped and the joining one added, which leaves
    // "/api//v1/links/p".
    peer.on("GET", "/api//v1/links/p", FakeReply{200, "{}"});
    EXPECT_EQ(c.RequestJson("1", "G", "v1/links", "", "1", {}, "p", status, retorno, "G", TAutenticacao::OAUTH2,
                            false, true),
              "OK");
    EXPECT_EQ(peer.lastRequest().path, "/api//v1/links/p");
}

TEST_F(Checkout, ConnectionFailuresAndTheirSituations)
{
    TKestrovaCheckoutConn c;
    struct Caso {
        int status;
        QByteArray corpo;
        const char *situacao;
    } casos[] = {{414, "longo", "Integração Pendente (Cliente)"}, {415, "tipo", "ERRO DESCONHECIDO"},
                 {300, "", "Integração Pendente (Cliente)"}, {503, "fora", "Integração Pendente (Servidor)"}};
    // The statuses lie at the edges of the classification: 414 is still the client's, 415 is
    // unknown, 300 already fails and 503 is the server's. With the empty body of 300 the message
    // ends after "Erro ao executar ".
    for (const Caso &k : casos) {
        peer.on("POST", "/api/v1/links", FakeReply{k.status, k.corpo, "text/plain"});
        int status = 0;
        QString retorno;
        const QString r = c.RequestJson("1", "I", "v1/links", "CriarLinkPagamento", "7", {}, "", status, retorno, "I",
                                        TAutenticacao::OAUTH2, false, true);
        const QJsonObject erro = QJsonDocument::fromJson(r.toUtf8()).object();
        EXPECT_EQ(erro.value("errorCode").toString(), QString::number(k.status)) << "the real status";
        EXPECT_EQ(erro.value("status").toString(), "Erro");
        EXPECT_EQ(erro.value("message").toString(), "Erro ao executar " + QString::fromUtf8(k.corpo));
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
                  k.situacao);
        // For a failed call the log holds the error reply handed to the caller, not the service's
        // plain body.
        EXPECT_EQ(scalar("SELECT json_retorno FROM orvik_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
                  r);
    }

    // An API without address.
    int status = 0;
    QString retorno;
    // API 2 has a row but no address. The 500 is set by RequestJson itself, and the log then
    // treats it like a server error.
    const QString r = c.RequestJson("2", "I", "x", "Qualquer", "7", {}, "", status, retorno, "I",
                                    TAutenticacao::BASIC, false, true);
    EXPECT_EQ(QJsonDocument::fromJson(r.toUtf8()).object().value("message").toString(), "URL API não informado.");
    EXPECT_EQ(status, 500);
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.integracao_log l JOIN orvik_mat.integracao_recurso r "
                     "USING (id_integracao_recurso) WHERE r.nome_recurso = 'Qualquer'"),
              "Integração Pendente (Servidor)");

    // Nothing listening: the refused connection's code.
    peer.stop();
    // The id "8" has not been used above, so the log row of this call can be found by its key.
    c.RequestJson("1", "I", "v1/links", "CriarLinkPagamento", "8", {}, "", status, retorno, "I",
                  TAutenticacao::OAUTH2, false, true);
    EXPECT_EQ(status, 10061);
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.integracao_log WHERE chave = '8'"),
              "Conexão Recusada (Servidor não está online)");
}

TEST_F(Checkout, ExpiredLinkReplyOnlyFor404WithoutBodyAndPastAuthorisation)
{
    TKestrovaCheckoutConn c;
    struct Caso {
        FakeReply reply;
        bool verifica, vigente, ok;
    } casos[] = {{FakeReply{404, {}}, true, false, true},
                 {FakeReply{404, {}}, true, true, false},
                 {FakeReply{404, "{\"erro\":1}"}, true, false, false},
                 {FakeReply{404, {}}, false, false, false}};
    // The first case meets all the conditions; the other three break one each: the authorisation
    // is still current, the reply has a body, or the check was not asked for.
    for (const Caso &k : casos) {
        peer.on("GET", "/api/v1/links/x/payments", k.reply);
        int status = 0;
        QString retorno;
        const QString r = c.RequestJson("1", "G", "v1/links", "ConsultarPagamentoIDLink", "100", {}, "x/payments",
                                        status, retorno, "G", TAutenticacao::OAUTH2, k.verifica, k.vigente);
        // Compared as two booleans, since the text of the error is not what this test is about.
        EXPECT_EQ(r == "OK", k.ok) << r.toStdString();
        if (k.ok) {
            const QJsonObject o = QJsonDocument::fromJson(retorno.toUtf8()).object();
            EXPECT_EQ(o.value("$id").toString(), "1");
            EXPECT_EQ(o.value("productId").toString(), "");
            const QJsonObject pag = o.value("orders").toArray().first().toObject().value("payment").toObject();
            EXPECT_EQ(pag.value("status").toString(), "EXPIRED");
            EXPECT_EQ(pag.value("price").toString(), "0");
            EXPECT_TRUE(pag.value("createdDate").toString().endsWith("Z"));
            // The call counts as a success, yet its log row keeps the situation of a 404.
            EXPECT_EQ(scalar("SELECT concat_ws('|', situacao, json_retorno IS NULL) FROM orvik_mat.integracao_log "
                             "ORDER BY id_integracao_log DESC LIMIT 1"),
                      "Integração Pendente (Cliente)|t")
                << "the received (empty) body is logged, not the substitute";
        }
    }
}

TEST_F(Checkout, CreatesTheLinkAndRecordsIt)
{
    peer.on("POST", "/api/v1/links", FakeReply{201, Link(false)});
    TCieloCheckout cielo;
    QString retorno;
    EXPECT_EQ(cielo.CriarLinkPagamento("100", retorno), "OK");
    EXPECT_EQ(retorno, QString::fromUtf8(Link(false)));
    const auto sent = peer.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-valido");
    const QJsonObject corpo = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(corpo.value("Type").toString(), "Asset");
    EXPECT_EQ(corpo.value("name").toString(), "Pedido (555)");
    EXPECT_EQ(corpo.value("showDescription").toString(), "true");
    // 580.00 plus 58.00 is 638.00, sent as text without a decimal separator.
    EXPECT_EQ(corpo.value("price").toString(), "63800") << "value plus the species' 10%, in cents";
    EXPECT_EQ(corpo.value("weight").toString(), "12400") << "10 kg plus 4 units of 0,6 kg, in grams";
    EXPECT_EQ(corpo.value("shipping").toObject().value("type").toString(), "Free");
    EXPECT_EQ(corpo.value("SoftDescriptor").toString(), "Pedido555");
    // Product names are cut or padded to 20 characters, and the numbers use a decimal comma.
    EXPECT_EQ(corpo.value("description").toString(),
              "PICANHA BOVINA RESFR - 10,000(KG) - R$ 500,00|LINGUICA             - 2,400(KG) - R$ 48,00|");

    EXPECT_EQ(pedido(), "E|P|lk/1 a|https://cielo.link/abc|");
    // The value recorded is the 602.80 from the service's reply, not the 638.00 sent. Brand and
    // authorisation code are still NULL and so do not show.
    EXPECT_EQ(historico(), QStringList({"A|1|602.80|https://cielo.link/abc"}));
    EXPECT_EQ(horasVigencia(), "360") << "no expirationDate: valid for 360 hours";
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao WHERE chave = '100'"), "1");

    // An update names the link (encoded) and sends no showDescription.
    peer.on("PUT", "/api/v1/links/lk/1 a", FakeReply{200, Link(true)});
    // The link recorded by the creation above is what this call and the following ones work on, so
    // the steps of this test depend on their order.
    EXPECT_EQ(cielo.AtualizarLinkPagamento("100", retorno), "OK");
    EXPECT_FALSE(QJsonDocument::fromJson(peer.lastRequest().body).object().contains("showDescription"));
    // The column has no time zone. The first conversion reads it in the session's zone and the
    // second shows it in UTC, so the comparison with the reply's date holds whatever zone the
    // database runs in.
    EXPECT_EQ(scalar("SELECT to_char(vigencia_autorizacao AT TIME ZONE current_setting('TimeZone') AT TIME ZONE 'UTC', "
                     "'YYYY-MM-DD HH24:MI:SS') FROM orvik_ven.historico_transacao_cartao "
                     "ORDER BY id_historico_transacao_cartao DESC LIMIT 1"),
              "2030-01-02 03:04:05");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao WHERE chave = '100'"), "2");

    // A query records the link again but queues no notification.
    peer.on("GET", "/api/v1/links/lk/1 a", FakeReply{200, Link(false)});
    EXPECT_EQ(cielo.ConsultarLinkPagamento("100", retorno), "OK");
    // One row each from the creation, the update and this query.
    EXPECT_EQ(historico().size(), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao WHERE chave = '100'"), "2");

    // Deletion empties the link and cancels the card state.
    peer.on("DELETE", "/api/v1/links/lk/1 a", FakeReply{204, {}});
    // A 204 has no body, so success here must not depend on reading anything from the reply.
    EXPECT_EQ(cielo.ExcluirLinkPagamento("100", retorno), "OK");
    // The order's own state E stays; the card state becomes C and the three link fields are
    // emptied.
    EXPECT_EQ(pedido(), "E|C|||");
    // Status 5 is the number RetornaStatusTransacao gives for "Voided".
    EXPECT_EQ(historico().last(), "C|5");
}

TEST_F(Checkout, ChecksBeforeAnyRequest)
{
    TCieloCheckout cielo;
    QString retorno;
    EXPECT_EQ(cielo.ConsultarLinkPagamento("999", retorno), "Pedido não foi encontrado, Verifique.");
    // An id that is not a number ends like an unknown order and not with a database error.
    EXPECT_EQ(cielo.ConsultarLinkPagamento("abc", retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_EQ(cielo.ConsultarLinkPagamento("101", retorno),
              "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    // Order 100 has the right species, so this call gets past the species check and stops at the
    // missing link id.
    EXPECT_EQ(cielo.ConsultarLinkPagamento("100", retorno), "ID Link Checkout Cielo não localizado, Verifique.");
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("100", retorno),
              "Order Number Link não gerado para o pedido, Verifique.");
    exec("UPDATE orvik_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 100");
    // The order has no order number at this point either, yet the answer is about the cancelled
    // state.
    EXPECT_EQ(cielo.CancelarTransacao("100", retorno), "A Transação já está cancelado no sistema Cielo, Verifique.");

    // A resource that is not configured: nothing sent, nothing recorded.
    exec("UPDATE orvik_ven.pedido SET id_link = 'L1', cartao_situacao = 'P' WHERE sequencial_pedido = 100");
    exec("DELETE FROM orvik_mat.integracao_recurso WHERE nome_recurso = 'ExcluirLinkPagamento'");
    const QString r = cielo.ExcluirLinkPagamento("100", retorno);
    // Checks just that the message names the resource, leaving its wording open.
    EXPECT_TRUE(r.contains("ExcluirLinkPagamento")) << r.toStdString();
    EXPECT_EQ(pedido(), "|P|L1||");
    EXPECT_TRUE(historico().isEmpty());
    // Counts from the start of the test, so it covers the earlier checks as well.
    EXPECT_EQ(peer.requestCount(), 0);
}

TEST_F(Checkout, CaptureSendsTheAmountOnlyWhenTheInvoicesDiffer)
{
    linkEmitido();
    // The wildcard path answers both capture and void; the paths are checked on the recorded
    // requests.
    peer.on("PUT", "*", FakeReply{200, R"({"status":2})"});
    TCieloCheckout cielo;
    QString retorno;

    // No invoices: their total is the value sent.
    EXPECT_EQ(cielo.CapturarTransacao("100", retorno), "OK");
    EXPECT_EQ(peer.lastRequest().path, "/api/v1/orders/ord 9/capture");
    EXPECT_EQ(peer.lastRequest().query, "");
    // The value comes from the history row written by linkEmitido, as there is no invoice total to
    // use.
    EXPECT_EQ(historico().last(), "V|2|602.80");
    // A capture sets the card state to A and leaves the order's own state empty.
    EXPECT_EQ(pedido(), "|A|lk/1 a||ord 9");

    // 500.10 differs from the 602.80 in the history, so the amount goes into the query string in
    // cents.
    notas("500.10");
    EXPECT_EQ(cielo.CapturarTransacao("100", retorno), "OK");
    EXPECT_EQ(peer.lastRequest().query, "amount=50010");
    EXPECT_EQ(historico().last(), "V|2|500.10");

    // The last history value is now 500,10: more invoiced than that is refused.
    exec("UPDATE orvik_fin.titulo_receber SET valor = 500.11");
    // One cent above the last value is enough to be refused, and the unchanged count afterwards
    // shows that the refusal comes before any request.
    const int antes = peer.requestCount();
    EXPECT_EQ(cielo.CapturarTransacao("100", retorno),
              "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    EXPECT_EQ(peer.requestCount(), antes);

    // A capture the service did not authorise records nothing.
    exec("UPDATE orvik_fin.titulo_receber SET valor = 500.10");
    peer.on("PUT", "*", FakeReply{200, R"({"status":3})"});
    const int linhas = historico().size();
    // The HTTP call itself succeeds with 200; the status in the body decides, and 3 is a denial.
    EXPECT_EQ(cielo.CapturarTransacao("100", retorno), "Erro ao capturar a transação: Transação não autorizada");
    EXPECT_EQ(historico().size(), linhas);

    // A void goes to /void and cancels.
    peer.on("PUT", "*", FakeReply{200, R"({"status":"5"})"});
    // The status arrives as the text "5" this time, where the captures had a number; both forms
    // must be understood.
    EXPECT_EQ(cielo.CancelarTransacao("100", retorno), "OK");
    EXPECT_EQ(peer.lastRequest().path, "/api/v1/orders/ord 9/void");
    EXPECT_EQ(historico().last(), "C|5|500.10");
    // Unlike deleting the link, a void keeps the link id and the order number on the order.
    EXPECT_EQ(pedido(), "|C|lk/1 a||ord 9");
}

TEST_F(Checkout, TokenIsRenewedWhenItsValidityComes)
{
    linkEmitido();
    // The validity is set to the present moment, not to the past: a token counts as expired once
    // its time has come.
    exec("UPDATE orvik_mat.integracao_api SET validade_token = LOCALTIMESTAMP(0) WHERE id_integracao_api = 1");
    peer.on("POST", "/api/v2/token",
            FakeReply{201, R"({"access_token":"tok-novo","token_type":"bearer","expires_in":1200})"});
    peer.on("GET", "/api/v1/links/lk/1 a", FakeReply{200, Link(false)});
    TCieloCheckout cielo;
    QString retorno;
    EXPECT_EQ(cielo.ConsultarLinkPagamento("100", retorno), "OK");
    const auto pedidos = peer.requests();
    // Fatal, because the lines below index into the list and would read past its end if a request
    // were missing.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].path, "/api/v2/token");
    // The renewal signs in with user and password, while the operation after it uses the token
    // just received.
    EXPECT_EQ(pedidos[0].header("Authorization"), "Basic " + QByteArray("cliente:segredo").toBase64());
    EXPECT_EQ(pedidos[1].header("Authorization"), "Bearer tok-novo");
    EXPECT_EQ(orvik::Decrypt(scalar("SELECT token FROM orvik_mat.integracao_api WHERE id_integracao_api = 1")),
              "tok-novo")
        << "stored sealed";
    // expires_in is 1200 seconds, which is 20 minutes.
    EXPECT_EQ(scalar("SELECT ROUND(EXTRACT(EPOCH FROM validade_token - LOCALTIMESTAMP(0)) / 60) "
                     "FROM orvik_mat.integracao_api WHERE id_integracao_api = 1"),
              "20");
    EXPECT_EQ(logs(), "ConsultarLinkPagamento|CONSULTA|Integração Concluida|0") << "the token request is not logged";

    // Still valid: no new token.
    EXPECT_EQ(cielo.ConsultarLinkPagamento("100", retorno), "OK");
    // Two requests from the first call plus one now; a second renewal would make it four.
    EXPECT_EQ(peer.requestCount(), 3);

    // A renewal that fails stops the operation.
    exec("UPDATE orvik_mat.integracao_api SET validade_token = NULL WHERE id_integracao_api = 1");
    peer.on("POST", "/api/v2/token", FakeReply{401, "negado"});
    // The validity is NULL here, which counts as due for renewal.
    EXPECT_EQ(cielo.ConsultarLinkPagamento("100", retorno), "Falha ao gerar novo token.");
    // One more request, the refused renewal: the link itself was not queried.
    EXPECT_EQ(peer.requestCount(), 4);
}

TEST_F(Checkout, PaymentByOrderNumberRecordsTheAuthorisation)
{
    linkEmitido();
    // The amount stands in the cart item as a number in cents, and the payment has two dates five
    // minutes apart.
    const QByteArray resposta =
        R"({"cart":{"items":[{"unitPrice":60280}]},"payment":{"createdDate":"2026-12-10T12:00:00Z",)"
        R"("finishedDate":"2026-12-10T12:05:00Z","status":"Authorized","authorizationCode":"A77","brand":"Visa"}})";
    peer.on("GET", "/api/v1/orders/ord 9", FakeReply{200, resposta});
    TCieloCheckout cielo;
    QString retorno;
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("100", retorno), "OK");
    // F is the operation recorded here and 7 the status number of "Authorized"; 60280 cents become
    // 602.80.
    EXPECT_EQ(historico().last(), "F|7|602.80|Visa|A77");
    EXPECT_EQ(pedido(), "|A|lk/1 a||ord 9");
    // The validity runs 360 hours from finishedDate, while data_evento is the creation five
    // minutes earlier: 360 + 5/60 rounds to 360.08.
    EXPECT_EQ(scalar("SELECT ROUND(EXTRACT(EPOCH FROM vigencia_autorizacao - data_evento) / 3600, 2) FROM "
                     "orvik_ven.historico_transacao_cartao ORDER BY id_historico_transacao_cartao DESC LIMIT 1"),
              "360.08");

    // Pending records nothing; an answer without the payment fails.
    peer.on("GET", "/api/v1/orders/ord 9", FakeReply{200, QByteArray(resposta).replace("Authorized", "Pending")});
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("100", retorno), "OK");
    // The two rows are the one from linkEmitido and the authorisation; the pending answer added
    // none.
    EXPECT_EQ(historico().size(), 2);
    peer.on("GET", "/api/v1/orders/ord 9", FakeReply{200, R"({"cart":{"items":[]}})"});
    EXPECT_NE(cielo.ConsultarPagamentoCheckoutOrderNumber("100", retorno), "OK");
}

TEST_F(Checkout, LinkWithoutPaymentsAfterTheAuthorisationCancelsTheOrder)
{
    // The authorisation ended an hour ago, which lets RequestJson turn the empty 404 into the
    // expired-link reply.
    linkEmitido("LOCALTIMESTAMP(0) - INTERVAL '1 hour'");
    peer.on("GET", "/api/v1/links/lk/1 a/payments", FakeReply{404, {}});
    TCieloCheckout cielo;
    QString retorno;
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("100", retorno), "OK");
    EXPECT_EQ(peer.lastRequest().path, "/api/v1/links/lk/1 a/payments");
    EXPECT_EQ(pedido(), "C|C|lk/1 a||ord 9");
    // Status 4 is "Expired" and the 0.00 is the price in the substitute reply; the service itself
    // sent no body.
    EXPECT_EQ(historico().last(), "C|4|0.00");
    // The replication mode must read false again once the operation is over.
    EXPECT_EQ(scalar("SELECT pkg_rpl.replication_mode()"), "f");

    // While the authorisation is current the same reply is an error.
    exec("UPDATE orvik_ven.historico_transacao_cartao SET vigencia_autorizacao = LOCALTIMESTAMP(0) + INTERVAL '1 day' "
         "WHERE operacao = 'A'");
    // Moving the validity of the A row to tomorrow is the sole change, so the differing result
    // comes from the date and not from the reply.
    EXPECT_NE(cielo.ConsultarPagamentoIDLink("100", retorno), "OK");

    // A paid link.
    peer.on("GET", "/api/v1/links/lk/1 a/payments",
            FakeReply{200, R"({"productId":"p1","orders":[{"orderNumber":"ord-10","payment":)"
                           R"({"createdDate":"2026-12-11T10:00:00Z","status":"PAID","price":"60280"}}]})"});
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("100", retorno), "OK");
    // The order number from the reply replaces "ord 9", and both states become A.
    EXPECT_EQ(pedido(), "A|A|lk/1 a||ord-10");
    // P is recorded with status 2, the number of "PAID"; the price is cents as text here too.
    EXPECT_EQ(historico().last(), "P|2|602.80");
}
