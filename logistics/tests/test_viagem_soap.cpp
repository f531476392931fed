// The trip send over the fleet-tracking SOAP service against an ASMX fake on
// 127.0.0.1: the trip built from the load (deliveries per place or client,
// transshipment loads, issued invoices, item batches), the copies kept on the
// load, the outcome written, the parameter checks and the cancellation.
#include "bindings/Registration.h"
#include "bindings/ravex/Ravex.h"
#include "framework/net/Secret.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "logistics/monitoring/U_IntegracaoMonitoramento.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lg = orvik::logistics;
namespace rv = orvik::bindings::WSIntegracaoRavex;
using orvik::testing::FakeReply;
using orvik::testing::FakeRequest;

namespace {

// Used twice: it completes the URL stored in the parameters row, and it is the route that the
// peer.on replies are registered under, so the two cannot drift apart.
const QString kPath = QStringLiteral("/sivirafull/Service.asmx");

// The first arg call fills %1 and %2 in one pass, leaving %3 for the id and %4 for the message.
// The reply's namespace comes from rv::ServiceAddress(), not from the fake's own URL.
// Identificador stays 950 whatever load is sent.
FakeReply Retorno(const QString &op, int id, const QString &mensagem)
{
    FakeReply r;
    r.contentType = "text/xml; charset=utf-8";
    r.body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1Response "
                            "xmlns=\"%2\"><%1Result><Id>%3</Id><Mensagem>%4</Mensagem>"
                            "<Identificador>950</Identificador></%1Result></%1Response></soap:Body></soap:Envelope>")
                 .arg(op, rv::ServiceAddress())
                 .arg(id)
                 .arg(mensagem)
                 .toUtf8();
    return r;
}

// SOAP 1.1 over HTTP carries a fault with status 500, so the fake answers that way. The
// faultstring is the part the tests expect to see again in the returned message.
FakeReply Falha(const QString &texto)
{
    FakeReply r;
    r.status = 500;
    r.contentType = "text/xml; charset=utf-8";
    r.body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                            "<faultcode>soap:Server</faultcode><faultstring>%1</faultstring></soap:Fault></soap:Body>"
                            "</soap:Envelope>")
                 .arg(texto)
                 .toUtf8();
    return r;
}

// A missing child gives a null element, and Qt lets further calls on it return null elements or
// empty text. A long chain therefore ends in a failed comparison rather than a crash. Documents
// are parsed with namespace processing on, so "Body" also finds soap:Body.
QDomElement Filho(const QDomElement &e, const QString &nome) { return e.firstChildElement(nome); }

// Names come back in document order with repeats kept, so comparing with a list checks order and
// count as well as presence. localName is filled only when the document was parsed with namespace
// processing.
QStringList Nomes(const QDomElement &e)
{
    QStringList r;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        r << c.localName();
    return r;
}

// Each test gets a fresh fixture with its own fake service, seeded load 950 and parameters row.
// Tests change rows and replies freely and call the send or the cancellation against them.
class ViagemSoap : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal assertion inside DbTest::SetUp ends only that function, so without this check
        // the seeding would go on with a base that is not ready.
        if (HasFatalFailure())
            return;
        // Set before the seeding below, which calls orvik::Encrypt for the stored password.
        qputenv("ORVIK_SECRET_KEY", "MDVwSqX3Smd4QFVyR4UkKvOzCfO5EHW1BKtgQvIoDXV=");
        // The installation's service, which gives the namespace and the SOAP action.
        qputenv("ORVIK_RAVEX_URL", "http://ravex.example/sivirafull/Service.asmx");
        orvik::bindings::RegisterWSIntegracaoRavex();
        database();
        // Load 950 is the trip and 951 hangs from it as a transshipment load. Order 1101 goes to
        // place 40, while 1102 and 1103 (on 951) go to client 81 without a place, so three orders
        // make two deliveries. Invoice 2104 has status 'C' where the others have 'I'. Only invoice
        // 2101 has items, and only its first product has batches. The two arg values are filled in
        // one pass, so a percent sign in the encrypted password is not taken for a placeholder.
        exec(QString(R"SQL(
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'Campo Grande', 'MS', 5002704);
INSERT INTO orvik_fin.cep (cep, logradouro, codigo_cidade) VALUES ('79000-000', 'Rua da Fábrica', 1);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, cep, uf) VALUES
  (1, 'Frigorífico Um', '12.345.678/0001-90', '79000-000', 'MS');
INSERT INTO orvik_ven.parametros (codigo_empresa, layout_integracao, utiliza_monitoramento_viagem, web_service_url,
  web_service_usuario, web_service_senha, codigo_cancelamento, tipo_monitoramento, temperatura_minima,
  temperatura_maxima) VALUES (1, 'R', 1, '%1', 'rvuser', '%2', 'AN9', 'REFRIGERADO', -18, 4);
INSERT INTO orvik_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (5, 'Região Sul');
INSERT INTO orvik_ven.entidade (id_entidade, nome, fone) VALUES (60, 'João Motorista', '67 99999-0000');
INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, codigo_funcionario) VALUES (60, 60, 'João Motorista', 600);
INSERT INTO orvik_pec.pesagem (id_pesagem, peso_bruto) VALUES (1, 15230.5);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social, e_mail, fone) VALUES
  (7, 'Vendedor Sete', 'sete@frigo.example', '67 3333-0007');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf, latitude,
  longitude) VALUES
  (80, 'Açougue São João', '11.111.111/0001-11', 'Rua A', '10', 'Centro', 'Dourados', 'MS', '-22.2', '-54.8'),
  (81, 'Mercado Dois', '22.222.222/0001-22', 'Rua B', '20', 'Vila', 'Maracaju', 'MS', NULL, '');
INSERT INTO orvik_fin.local_entrega (sequencial_local_entrega, codigo_local, endereco, numero, bairro, cidade, uf,
  latitude, longitude) VALUES (40, 'L40', 'Av Entrega', '400', 'Distrito', 'Dourados', 'MS', '-22.25', '-54.81');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, codigo_motorista,
  sequencial_transportadora, sequencial_regiao_venda, id_pesagem, status_monitoramento) VALUES
  (950, 1, 'ABC1D23', 600, 70, 5, 1, 'P');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, transbordo_carga)
  VALUES (951, 1, 950, 1);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  sequencial_local_entrega, ordem_carregamento, data_entrega, codigo_representante) VALUES
  (1101, 1, 80, 950, 40, '2', '2024-05-31 14:07:00', 7),
  (1102, 1, 81, 950, NULL, '1', '2024-05-30 08:00:00', 7),
  (1103, 1, 81, 951, NULL, '3', NULL, NULL);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
  nota_saida, serie, sequencial_pedido, valor_total, peso_bruto, peso_liquido, situacao, data_saida) VALUES
  (2101, 1, 80, 950, 601, '1', 1101, 100.04, 10.5, 10.0, 'I', '2024-05-29 10:00:00'),
  (2102, 1, 80, 950, 602, '1', 1101, 200.04, 20.25, 20.0, 'I', '2024-05-29 10:00:00'),
  (2103, 1, 81, 950, 603, '1', 1102, 50.00, 5, 5, 'I', '2024-05-29 10:00:00'),
  (2104, 1, 81, 950, 604, '1', 1102, 999.00, 9, 9, 'C', '2024-05-29 10:00:00'),
  (2105, 1, 81, 951, 605, '2', 1103, 70.00, 7, 7, 'I', '2024-05-28 09:30:00');
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES (1, 'KG'), (2, 'CX');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) VALUES
  (400, '400', 'Picanha', 1), (401, '401', 'Costela', 2);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
  quantidade, peso, valor_unitario) VALUES (1, 2101, 400, 2, 12.5, 45.9), (2, 2101, 401, 3, 30, 20);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso,
  quantidade_faturar) VALUES (7001, 1101, 400, 12.5, 2), (7002, 1101, 401, 31.0, 3);
INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, data_producao, data_validade, tara_total) VALUES
  (1, '2024-05-01 06:00:00', '2099-06-30 00:00:00', 0.5), (2, '2024-05-03 06:00:00', '2099-07-30 00:00:00', 1.0);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  peso, id_lote_entrada) VALUES (1, 7001, 400, 6, 1), (2, 7001, 400, 6.5, 2);
)SQL")
                 .arg(peer.url() + kPath, orvik::Encrypt("s3nha-soap")));
    }

    // Sends for company 1, by default load 950. The result is the Id the service answered, or -1
    // when the send failed before or instead of such an answer. The three strings are filled by
    // the call.
    int envia(QString &enviado, QString &retorno, QString &mensagem, double romaneio = 950)
    {
        return lg::EnviaViagemMonitoramento(1, romaneio, true, enviado, retorno, mensagem);
    }
    // Reads columns or SQL conditions of load 950 as one text joined by '|', with booleans as t or
    // f. concat_ws skips NULL values instead of leaving an empty place, so a column that may be
    // NULL is better asked for as "x IS NULL".
    QString carga(const QString &colunas)
    {
        return scalar("SELECT concat_ws('|', " + colunas + ") FROM orvik_ven.romaneio WHERE sequencial_romaneio = 950");
    }

    // Built with the fixture, before SetUp runs, so its URL is known when the parameters row is
    // written. Its request count starts anew for each test.
    orvik::testing::FakeHttpPeer peer;
};

TEST_F(ViagemSoap, AcceptedSendBuildsTheTripAndStoresBothCopies)
{
    // Filled by the reply handler while the request is being answered, so it has a value only
    // after envia returns.
    QByteArray acao;
    peer.respond([&](const FakeRequest &r) {
        acao = r.header("SOAPAction");
        return Retorno("ImportarViagem", 12, "Viagem importada");
    });
    QString enviado, retorno, mensagem;
    // The return value is the Id of the reply, and the message is built as "Id - Mensagem".
    EXPECT_EQ(envia(enviado, retorno, mensagem), 12);
    EXPECT_EQ(mensagem, "12 - Viagem importada");
    // The action is quoted and built from ORVIK_RAVEX_URL, although the request itself went to the
    // fake's URL from the parameters row. The two addresses serve different ends and may differ.
    EXPECT_EQ(acao, "\"" + rv::ServiceAddress().toUtf8() + "/ImportarViagem\"");

    // What went on the wire.
    QDomDocument doc;
    // Parsed from the raw request body, not from the copy the function hands back, because the two
    // differ in password, namespace and date form.
    ASSERT_TRUE(doc.setContent(peer.lastRequest().body, true));
    const QDomElement op = Filho(Filho(doc.documentElement(), "Body"), "ImportarViagem");
    // The row holds the password encrypted; the request must carry it in plain form.
    EXPECT_EQ(Filho(op, "Senha").text(), "s3nha-soap");
    const QDomElement v = Filho(op, "Viagem");
    EXPECT_EQ(Filho(v, "Identificador").text(), "950");
    EXPECT_EQ(Filho(v, "CNPJUnidade").text(), "12.345.678/0001-90");
    // The origin is the IBGE code of the company's city, reached from the company's postal code
    // through cep to cidade. A gap in that chain leaves no trip to send.
    EXPECT_EQ(Filho(v, "CodigoOrigem").text(), "5002704");
    EXPECT_EQ(Filho(v, "Destino").text(), "Região Sul");
    EXPECT_EQ(Filho(v, "Motorista").text(), "João Motorista");
    EXPECT_EQ(Filho(v, "FoneMotorista").text(), "67 99999-0000");
    EXPECT_EQ(Filho(v, "TemperaturaMinima").text(), "-18");
    // The weight is the gross weight of the weighing linked to the load, written with three
    // decimals: 15230.5 becomes 15230.500. It is not the sum of the invoices.
    EXPECT_EQ(Filho(v, "Peso").text(), "15230.500");
    // 100.04 + 200.04 + 50 + 70 (the transshipment load's invoice); the cancelled note is left out.
    EXPECT_EQ(Filho(v, "Valor").text(), "420.1");
    // The date is that of order 1101; the earlier date of 1102 and the NULL of 1103 do not win.
    // Only the start is compared, which leaves room for a fraction or zone after the seconds.
    EXPECT_TRUE(Filho(v, "EstimativaInicio").text().startsWith("2024-05-31T14:07:00")) << Filho(v, "EstimativaInicio").text().toStdString();

    const QDomElement entregas = Filho(v, "Entregas");
    // Orders 1102 and 1103 fold into one delivery because both are for client 81 without a place,
    // even though they are on different loads. The test stops here on a mismatch, as what follows
    // reads deliveries by position.
    ASSERT_EQ(Nomes(entregas), (QStringList{"Entrega", "Entrega"}));
    const QDomElement lugar = entregas.firstChildElement();
    const QDomElement cliente = lugar.nextSiblingElement();
    // The delivery place's order first (loading order 2), then the client without place (highest order 3).
    EXPECT_EQ(Filho(lugar, "Codigo").text(), "L40");
    // The address is the street and number of the delivery place, not those of client 80, which
    // would give "Rua A 10".
    EXPECT_EQ(Filho(lugar, "Endereco").text(), "Av Entrega 400");
    EXPECT_EQ(Filho(lugar, "Latitude").text(), "-22.25");
    // Sums are rounded to one decimal after adding: 100.04 + 200.04 = 300.08, which gives 300.1.
    // Rounding each invoice first would give 300.0.
    EXPECT_EQ(Filho(lugar, "Valor").text(), "300.1");
    // The invoices' gross weights, 10.5 + 20.25 = 30.75, rounded to 30.8.
    EXPECT_EQ(Filho(lugar, "Peso").text(), "30.8");
    EXPECT_EQ(Filho(lugar, "Sequencia").text(), "2");
    // A delivery without a place is identified by the client's tax number, where one with a place
    // uses the place's own code.
    EXPECT_EQ(Filho(cliente, "Codigo").text(), "22.222.222/0001-22");
    EXPECT_EQ(Filho(cliente, "Endereco").text(), "Rua B 20");
    // Client 81 has a NULL latitude and an empty longitude; both must go out as 0 rather than as
    // an empty element.
    EXPECT_EQ(Filho(cliente, "Latitude").text(), "0");
    EXPECT_EQ(Filho(cliente, "Longitude").text(), "0");
    EXPECT_EQ(Filho(cliente, "Sequencia").text(), "3");
    QStringList numeros;
    for (QDomElement n = Filho(Filho(cliente, "NotasFiscais"), "NotaFiscal"); !n.isNull(); n = n.nextSiblingElement())
        numeros << Filho(n, "Numero").text();
    // Invoice 604 is missing because it is cancelled. Invoice 605 is on load 951 and still lands
    // here, under the client it shares with 603.
    EXPECT_EQ(numeros, (QStringList{"603", "605"}));

    const QDomElement nota = Filho(Filho(lugar, "NotasFiscais"), "NotaFiscal");
    // A single invoice keeps its two decimals; only the delivery and trip totals are cut to one.
    EXPECT_EQ(Filho(nota, "Valor").text(), "100.04");
    // The seller's name and e-mail come from the representative of the invoice's order, here
    // number 7.
    EXPECT_EQ(Filho(nota, "NomeVendedor").text(), "Vendedor Sete");
    EXPECT_EQ(Filho(nota, "EmailVendedor").text(), "sete@frigo.example");
    EXPECT_EQ(Filho(nota, "TipoOperacao").text(), "E");
    // A single blank, as the service expects for the parties it does not use.
    EXPECT_TRUE(QRegularExpression("<CodigoGerente[^>]*> </CodigoGerente>").match(peer.lastRequest().body).hasMatch());
    const QDomElement picanha = Filho(Filho(nota, "Itens"), "Item");
    const QDomElement costela = picanha.nextSiblingElement();
    EXPECT_EQ(Filho(picanha, "Sequencia").text(), "1");
    EXPECT_EQ(Filho(costela, "Sequencia").text(), "2");
    EXPECT_EQ(Filho(picanha, "Unidade").text(), "KG");
    // Batches weigh 12.5 with the first batch's tare 0.5 + 1.0: 14.000; the earliest dates.
    EXPECT_EQ(Filho(picanha, "PesoTotalBruto").text(), "14.000");
    // Batch 1 has both the earlier production date and the earlier expiry date, so these values
    // show that batch 2 (May 3 and July 30) did not replace them.
    EXPECT_TRUE(Filho(picanha, "FabricadoEm").text().startsWith("2024-05-01T06:00:00"));
    EXPECT_TRUE(Filho(picanha, "ValidoAte").text().startsWith("2099-06-30T00:00:00"));
    EXPECT_GT(Filho(picanha, "DiasValidade").text().toInt(), 25000);
    // Without batches the gross weight is the order item's shipped weight.
    EXPECT_EQ(Filho(costela, "PesoTotalBruto").text(), "31.000");
    // An invoice without items carries an empty list, not the previous invoice's.
    const QDomElement segunda = nota.nextSiblingElement();
    EXPECT_EQ(Filho(segunda, "Numero").text(), "602");
    // Checks that the item list is built afresh for each invoice: 602 follows 601, which has two
    // items.
    EXPECT_TRUE(Nomes(Filho(segunda, "Itens")).isEmpty());

    // What was recorded on the load.
    EXPECT_EQ(carga("status_monitoramento, protocolo_envio_moni, usuario_envio_monitoramento = current_user, "
                    "data_envio_monitoramento IS NOT NULL"),
              "A|12|t|t");
    // The texts returned to the caller and the ones stored on the load must be identical.
    EXPECT_EQ(carga("xml_envio_monitoramento"), enviado);
    EXPECT_EQ(carga("xml_retorno_monitoramento"), retorno);
    // The plain password went out on the wire, so this checks that it was left out of the copies,
    // which stay in the database.
    EXPECT_FALSE(enviado.contains("s3nha"));
    EXPECT_FALSE(retorno.contains("s3nha"));

    QDomDocument copia;
    ASSERT_TRUE(copia.setContent(enviado, true));
    EXPECT_TRUE(enviado.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_EQ(copia.documentElement().prefix(), "soap");
    EXPECT_EQ(copia.documentElement().localName(), "Envelope");
    const QDomElement copiaOp = Filho(Filho(copia.documentElement(), "Body"), "ImportarViagem");
    // The copy's operation takes the service URL of the parameters row as its namespace, unlike
    // the wire request, whose action is built from ORVIK_RAVEX_URL.
    EXPECT_EQ(copiaOp.namespaceURI(), peer.url() + kPath);
    EXPECT_EQ(Nomes(copiaOp), (QStringList{"Login", "Senha", "Viagem"}));
    EXPECT_EQ(Filho(copiaOp, "Login").text(), "rvuser");
    // The Senha element stays in the copy, as the list of names above shows, but without its text.
    EXPECT_TRUE(Filho(copiaOp, "Senha").text().isEmpty());
    const QDomElement cv = Filho(copiaOp, "Viagem");
    // The copy writes values in its own text form: a blank between date and time where the wire
    // has a T, and booleans with a capital letter, as in "False".
    EXPECT_EQ(Filho(cv, "EstimativaInicio").text(), "2024-05-31 14:07:00");
    EXPECT_EQ(Filho(cv, "Peso").text(), "15230.500");
    EXPECT_EQ(Filho(cv, "PossuiOrdemEspecial").text(), "False");
    EXPECT_TRUE(Filho(cv, "NumeroOrdemCarregamento").text().isEmpty());
    EXPECT_EQ(Nomes(Filho(cv, "Entregas")), (QStringList{"Entrega", "Entrega"}));
    EXPECT_EQ(Nomes(Filho(Filho(Filho(cv, "Entregas").firstChildElement(), "NotasFiscais").firstChildElement(), "Itens")),
              (QStringList{"Item", "Item"}));

    QDomDocument resposta;
    ASSERT_TRUE(resposta.setContent(retorno, true));
    const QDomElement rOp = Filho(Filho(resposta.documentElement(), "Body"), "ImportarViagemResponse");
    // The stored answer is not the raw reply. The inner element is named ImportarViagemResponse
    // again, where the wire had ImportarViagemResult, and it holds the result's three fields.
    const QDomElement rInterno = Filho(rOp, "ImportarViagemResponse");
    EXPECT_EQ(Nomes(rInterno), (QStringList{"Id", "Mensagem", "Identificador"}));
    EXPECT_EQ(Filho(rInterno, "Id").text(), "12");
}

TEST_F(ViagemSoap, RefusalAndFaultLeaveTheSendPending)
{
    // Starts from a load already marked as sent, so the test can tell fields that were cleared
    // from fields that were never filled.
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 3, "
         "usuario_envio_monitoramento = 'antigo', data_envio_monitoramento = LOCALTIMESTAMP WHERE sequencial_romaneio = 950");
    peer.on("POST", kPath, Retorno("ImportarViagem", 0, "Placa sem rastreador"));
    QString enviado, retorno, mensagem;
    EXPECT_EQ(envia(enviado, retorno, mensagem), 0);
    EXPECT_EQ(mensagem, "0 - Placa sem rastreador");
    // A refusal (Id 0) puts the load back to 'P' and clears protocol, user and date of the earlier
    // send, but the XML that was refused is still kept.
    EXPECT_EQ(carga("status_monitoramento, protocolo_envio_moni IS NULL, usuario_envio_monitoramento IS NULL, "
                    "data_envio_monitoramento IS NULL, xml_envio_monitoramento IS NOT NULL"),
              "P|t|t|t|t");

    peer.on("POST", kPath, Falha("Login ou senha inválidos"));
    EXPECT_EQ(envia(enviado, retorno, mensagem), -1);
    // A fault has no Id, so the result is -1 and the message carries the service's faultstring
    // after a fixed opening instead of the "Id - " form.
    EXPECT_EQ(mensagem, "Falha no envio do XML. Erro: Login ou senha inválidos");
}

TEST_F(ViagemSoap, ParametersAndLoadAreCheckedBeforeAnyRequest)
{
    // One row per bad setting: a label for the failure trace, the SQL that breaks the parameters,
    // and the message expected.
    struct Caso {
        const char *nome, *preparo, *mensagem;
    };
    // The first two cases expect -1 with an empty message: the integration is simply not in use.
    // The others fix the order of the checks. The case without URL also lacks user and password,
    // yet only the URL is reported.
    const Caso casos[] = {
        {"outro layout", "UPDATE orvik_ven.parametros SET layout_integracao = 'X'", ""},
        {"sem monitoramento", "UPDATE orvik_ven.parametros SET utiliza_monitoramento_viagem = 0", ""},
        {"sem URL", "UPDATE orvik_ven.parametros SET web_service_url = NULL, web_service_usuario = NULL, "
                    "web_service_senha = NULL",
         "URL do webservice não está parametrizado!"},
        {"sem usuário", "UPDATE orvik_ven.parametros SET web_service_usuario = NULL, web_service_senha = NULL",
         "O Usuário do webservice não está parametrizado!"},
        {"sem senha", "UPDATE orvik_ven.parametros SET web_service_senha = NULL",
         "A Senha do webservice não está parametrizado!"},
    };
    // Keeps the three settings as quoted SQL literals, ready to be pasted into the restoring
    // UPDATE. It must run before the loop, since quote_literal of NULL is NULL and concat_ws would
    // then drop the value and shift the rest.
    const QString parametros = scalar("SELECT concat_ws(',', quote_literal(web_service_url), "
                                      "quote_literal(web_service_usuario), quote_literal(web_service_senha)) "
                                      "FROM orvik_ven.parametros");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.preparo);
        // Filled with "x" so the checks below prove that the call clears all three strings even
        // when it stops early.
        QString enviado = "x", retorno = "x", mensagem = "x";
        EXPECT_EQ(envia(enviado, retorno, mensagem), -1);
        EXPECT_EQ(mensagem, c.mensagem);
        EXPECT_TRUE(enviado.isEmpty() && retorno.isEmpty());
        // Restores every column a case may have changed, so the next case starts from valid
        // settings and fails for its own reason only.
        exec("UPDATE orvik_ven.parametros SET layout_integracao = 'R', utiliza_monitoramento_viagem = 1, "
             "(web_service_url, web_service_usuario, web_service_senha) = (" + parametros + ")");
    }

    // An installation that left the service's namespace and action at their placeholder.
    QString enviado, retorno, mensagem;
    // The variable belongs to the whole process. It is put back below because the remaining checks
    // need to get past the configuration test.
    const QByteArray servico = qgetenv("ORVIK_RAVEX_URL");
    qunsetenv("ORVIK_RAVEX_URL");
    EXPECT_EQ(envia(enviado, retorno, mensagem), -1);
    EXPECT_EQ(mensagem, "O serviço de monitoramento de viagens não está configurado nesta instalação: informe em "
                        "ORVIK_RAVEX_URL o endereço do serviço, que dá o espaço de nomes e a ação SOAP.");
    qputenv("ORVIK_RAVEX_URL", servico);

    // A load without its trip row, and an invoice whose items the 8-bit sequence cannot number.
    EXPECT_EQ(envia(enviado, retorno, mensagem, 999), -1);
    // Errors met while building the trip come back in the same form as a service fault: -1 and the
    // same opening, followed by the reason.
    EXPECT_EQ(mensagem, "Falha no envio do XML. Erro: Romaneio 999 sem viagem a enviar: romaneio, empresa, região de "
                        "venda ou cidade da empresa não encontrados.");
    // Adds 256 items, ids 101 to 356, clear of the seeded 1 and 2, to invoice 603, which had none.
    // 255 is the largest number eight bits hold, so this is the smallest count that must be
    // refused.
    exec("INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
         "sequencial_produto, quantidade, peso, valor_unitario) SELECT 100 + g, 2103, 401, 1, 1, 1 "
         "FROM generate_series(1, 256) g");
    EXPECT_EQ(envia(enviado, retorno, mensagem), -1);
    EXPECT_EQ(mensagem, "Falha no envio do XML. Erro: A nota fiscal 603 tem 256 itens: a viagem aceita no máximo 255 "
                        "itens por nota.");
    // Covers every failed call of this test at once: none of them may have reached the service.
    EXPECT_EQ(peer.requestCount(), 0);
    // The load still has its seeded status and no stored XML, so a failure before the request does
    // not write to it.
    EXPECT_EQ(carga("status_monitoramento, xml_envio_monitoramento IS NULL"), "P|t");
}

TEST_F(ViagemSoap, Cancellation)
{
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 12 WHERE sequencial_romaneio = 950");
    // The replies are used in order: the first cancellation is refused with -5, the second is
    // accepted with 12.
    peer.on("POST", kPath,
            std::vector<FakeReply>{Retorno("CancelarViagem", -5, "Viagem em andamento"),
                                   Retorno("CancelarViagem", 12, "Viagem cancelada")});
    QString mensagem, retorno;
    // Taken before the refused call for comparison. While the cancellation date and user are NULL
    // they are skipped, so the text is just "A", and a value written to either one would lengthen
    // it.
    const QString antes = carga("status_monitoramento, data_cancelamento_moni, usuario_cancelamento_moni");
    // A negative Id is handed back unchanged and must leave the load as it was.
    EXPECT_EQ(lg::CancelaViagemMonitoramento(12, "950", "", true, 1, mensagem, retorno), -5);
    EXPECT_EQ(mensagem, "-5 - Viagem em andamento");
    EXPECT_EQ(carga("status_monitoramento, data_cancelamento_moni, usuario_cancelamento_moni"), antes);

    EXPECT_EQ(lg::CancelaViagemMonitoramento(12, "950", "", true, 1, mensagem, retorno), 12);
    EXPECT_EQ(mensagem, "12 - Viagem cancelada");
    // Only the accepted cancellation moves the load to 'C' and records who did it and when.
    EXPECT_EQ(carga("status_monitoramento, usuario_cancelamento_moni = current_user, data_cancelamento_moni IS NOT NULL"),
              "C|t|t");
    const FakeRequest r = peer.lastRequest();
    EXPECT_EQ(r.header("SOAPAction"), "\"" + rv::ServiceAddress().toUtf8() + "/CancelarViagem\"");
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(r.body, true));
    const QDomElement op = Filho(Filho(doc.documentElement(), "Body"), "CancelarViagem");
    // Compares the parameters by name and order, so adding, dropping or moving one shows up here.
    EXPECT_EQ(Nomes(op), (QStringList{"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"}));
    // The anomaly code comes from codigo_cancelamento in the company's parameters row.
    EXPECT_EQ(Filho(op, "Anomalia").text(), "AN9");
    EXPECT_EQ(Filho(op, "IdViagem").text(), "12");
    EXPECT_TRUE(retorno.contains("<CancelarViagemResponse"));
}

} // namespace
