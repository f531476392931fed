// The routing, traceability and freight-payment bindings against a fake
// service on 127.0.0.1 that checks the SOAPAction header and the body.
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_PamCard.h"
#include "bindings/runtime/Registry.h"
#include "framework/testing/FakeHttpPeer.h"

#include <gtest/gtest.h>
#include "XmlSupport.h"

namespace pc = orvik::bindings::WS_PamCard;
namespace vl = orvik::bindings::U_RoterizacaoVisilogWS;
namespace sf = orvik::bindings::WSIntegracaoSafeTrace;
using namespace bindings_test;
using orvik::soap::HttpRio;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// Wraps body in a SOAP envelope as a canned reply. The body goes in as it stands, without
// escaping, so callers pass well-formed XML. The fault case below sets status to 500.
FakeReply Soap(const QByteArray &body, int status = 200)
{
    FakeReply r;
    r.status = status;
    r.contentType = "text/xml; charset=utf-8";
    r.body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + body
             + "</soap:Body></soap:Envelope>";
    return r;
}

// Parses the last request the peer received and returns the operation element, the first element
// inside Body. The document is static so that it outlives the call. The next call replaces it, so
// finish with one element before asking for another.
QDomElement RequestOperation(const FakeHttpPeer &peer)
{
    static QDomDocument doc;
    doc = QDomDocument();
    // The true turns on namespace processing. Without it localName() and namespaceURI() would come
    // back empty and the checks on them would mean nothing.
    EXPECT_TRUE(doc.setContent(peer.lastRequest().body, true));
    return Child(doc.documentElement(), QStringLiteral("Body")).firstChildElement();
}

// A fresh transport for each call, aimed at the /ws path for which the tests set up their replies.
std::shared_ptr<HttpRio> Rio(const FakeHttpPeer &peer)
{
    auto rio = std::make_shared<HttpRio>();
    rio->URL = peer.url() + QStringLiteral("/ws");
    return rio;
}

// Keeps two cases apart: nullopt never calls Setvalue, while an empty QString does. The first
// should leave the value element out of the request, the second should send it empty.
std::unique_ptr<pc::fieldTO> Field(const QString &key, const std::optional<QString> &value)
{
    auto f = std::make_unique<pc::fieldTO>();
    f->Setkey(key);
    if (value)
        f->Setvalue(*value);
    return f;
}

} // namespace

TEST(SmallBindings, RoutingAndTraceabilityActions)
{
    orvik::bindings::RegisterU_RoterizacaoVisilogWS();
    orvik::bindings::RegisterWSIntegracaoSafeTrace();
    FakeHttpPeer peer;
    // The namespace is read from the registration, so the reply and the expected action follow it
    // without a second copy here.
    const QString vns = orvik::soap::FindModule(QStringLiteral("U_RoterizacaoVisilogWS"))
                            ->interfaceReg(QStringLiteral("VisiLog_Rotas_PRO_WSSoap"))
                            ->ns;
    // The expected action is the namespace directly followed by the operation name, which needs
    // this closing slash as separator.
    EXPECT_TRUE(vns.endsWith(QLatin1Char('/')));
    peer.on("POST", QStringLiteral("/ws"),
            Soap("<getRotasResponse xmlns=\"" + vns.toUtf8() + "\"><getRotasResult>rotas</getRotasResult></getRotasResponse>"));
    vl::VisiLog_Rotas_PRO_WSSoap visilog(Rio(peer));
    // The fourth argument is a null string. The element list checked below still has codRota in
    // fourth place, so a null argument is sent as an element and not dropped.
    EXPECT_EQ(visilog.getRotas(QStringLiteral("aut"), QStringLiteral("L1"), QStringLiteral("A"), QString(), QStringLiteral("2024-01-01")),
              QStringLiteral("rotas"));
    // The quotes are part of the header value.
    EXPECT_EQ(peer.lastRequest().header("SOAPAction"), "\"" + vns.toUtf8() + "getRotas\"");
    const QDomElement op = RequestOperation(peer);
    EXPECT_EQ(op.localName(), QStringLiteral("getRotas"));
    EXPECT_EQ(ChildNames(op), (QStringList{QStringLiteral("SeacAut"), QStringLiteral("Lote"), QStringLiteral("status"),
                                            QStringLiteral("codRota"), QStringLiteral("date")}));

    // Traceability: an empty SOAP action; the password masked in the observer's copy.
    const QString sns = orvik::soap::FindModule(QStringLiteral("WSIntegracaoSafeTrace"))
                            ->interfaceReg(QStringLiteral("LeitorCarnesWS"))
                            ->ns;
    // Same method and path as before: this reply has to take the place of the routing one.
    peer.on("POST", QStringLiteral("/ws"), Soap("<xmlResponse xmlns=\"" + sns.toUtf8() + "\"><xmlResult>ok</xmlResult></xmlResponse>"));
    auto rio = Rio(peer);
    QByteArray seen;
    // Set before the call, since seen is filled while the exchange runs.
    rio->observer = [&](const orvik::soap::Exchange &e) { seen = e.request; };
    sf::LeitorCarnesWS safe(rio);
    EXPECT_EQ(safe.xml(QStringLiteral("<Embarque/>"), QStringLiteral("1"), QStringLiteral("segredo-42")), QStringLiteral("ok"));
    // An empty action still sends the header, with a value of two quotes.
    EXPECT_EQ(peer.lastRequest().header("SOAPAction"), "\"\"");
    // The service must get the real password. Only the copy handed to the observer is masked.
    EXPECT_TRUE(peer.lastRequest().body.contains("segredo-42"));
    EXPECT_FALSE(seen.contains("segredo-42"));
    EXPECT_TRUE(seen.contains(">***</senha>"));
    // The XML argument travels as text: its opening bracket is escaped, the closing one is left as
    // it is.
    EXPECT_TRUE(seen.contains("&lt;Embarque/>"));
}

TEST(SmallBindings, FreightPaymentWireFormAndAnswer)
{
    orvik::bindings::RegisterWS_PamCard();
    const auto *m = orvik::soap::FindModule(QStringLiteral("WS_PamCard"));
    ASSERT_TRUE(m);
    const auto *reg = m->interfaceReg(QStringLiteral("WSTransacional"));
    ASSERT_TRUE(reg);
    // No encoding, no action pattern and document style. The missing pattern shows up on the wire
    // as the empty SOAPAction checked further down.
    EXPECT_TRUE(reg->encoding.isEmpty());
    EXPECT_TRUE(reg->actionPattern.isEmpty());
    EXPECT_TRUE(reg->document);
    EXPECT_EQ(m->counts().classes, 2);
    EXPECT_EQ(m->counts().arrays, 1);
    // The item name equals the member name because the array has no wrapper: each item is a fields
    // element directly under its parent.
    EXPECT_EQ(m->itemName(pc::requestTO::Info_, QStringLiteral("fields")), QStringLiteral("fields"));

    FakeHttpPeer peer;
    const QByteArray ns = reg->ns.toUtf8();
    // Only the response element carries the namespace, and the second fields has no value, which
    // tests reading an optional member.
    peer.on("POST", QStringLiteral("/ws"),
            Soap("<ns2:executeResponse xmlns:ns2=\"" + ns + "\"><return>"
                 "<fields><key>viagem.id</key><value>77</value></fields><fields><key>mensagem</key></fields>"
                 "</return></ns2:executeResponse>"));
    pc::WSTransacional svc(Rio(peer));
    // Taken before any request or answer object exists. The block below ends their lifetime, so
    // the comparison after it finds every object that was not released.
    const long live = orvik::soap::Remotable::LiveCount();
    {
        pc::requestTO req;
        req.Setcontext(QStringLiteral("FindParcela"));
        pc::responseTO fields;
        fields.push_back(Field(QStringLiteral("viagem.id"), QStringLiteral("77")));
        fields.push_back(Field(QStringLiteral("semvalor"), std::nullopt));
        fields.push_back(Field(QStringLiteral("vazio"), QString()));
        req.Setfields(std::move(fields));
        // The request is a local object passed by address, so it stays owned by the test and is
        // destroyed with the block.
        const pc::responseTO answer = svc.execute(&req);

        const QDomElement op = RequestOperation(peer);
        EXPECT_EQ(op.localName(), QStringLiteral("execute"));
        EXPECT_EQ(op.namespaceURI(), reg->ns);
        const QDomElement arg0 = Child(op, QStringLiteral("arg0"));
        // The operation is in the service namespace but arg0 and the elements directly inside it
        // are in none, as the loop below confirms.
        EXPECT_TRUE(arg0.namespaceURI().isEmpty());
        EXPECT_EQ(ChildNames(arg0), (QStringList{QStringLiteral("context"), QStringLiteral("fields"),
                                                  QStringLiteral("fields"), QStringLiteral("fields")}));
        for (QDomElement c = arg0.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            EXPECT_TRUE(c.namespaceURI().isEmpty()) << c.localName().toStdString();
        // Steps from the first fields element to the second, the one built with nullopt, which
        // must hold only its key. The third, built from an empty string, has a value element
        // without text.
        const QDomElement second = Child(arg0, QStringLiteral("fields")).nextSiblingElement();
        EXPECT_EQ(ChildNames(second), QStringList{QStringLiteral("key")});
        const QDomElement third = second.nextSiblingElement();
        EXPECT_EQ(ChildNames(third), (QStringList{QStringLiteral("key"), QStringLiteral("value")}));
        EXPECT_TRUE(Child(third, QStringLiteral("value")).text().isEmpty());
        EXPECT_EQ(peer.lastRequest().header("SOAPAction"), "\"\"");

        ASSERT_EQ(answer.size(), 2u);
        EXPECT_EQ(answer[0]->key(), QStringLiteral("viagem.id"));
        EXPECT_EQ(answer[0]->value(), QStringLiteral("77"));
        // A value missing from the answer is reported as not specified, which the caller can tell
        // from an empty one.
        EXPECT_FALSE(answer[1]->value_Specified());
    }
    EXPECT_EQ(orvik::soap::Remotable::LiveCount(), live);

    // An answer without fields gives an empty array; faults and 500s reach the caller.
    peer.on("POST", QStringLiteral("/ws"), Soap("<ns2:executeResponse xmlns:ns2=\"" + ns + "\"><return/></ns2:executeResponse>"));
    pc::requestTO empty;
    EXPECT_TRUE(svc.execute(&empty).empty());
    // Fault and plain failure both arrive with status 500. A fault in the body must surface as
    // SoapFault with its text, not as a bare status error.
    peer.on("POST", QStringLiteral("/ws"),
            Soap("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Contexto desconhecido</faultstring></soap:Fault>", 500));
    try {
        svc.execute(&empty);
        // Reached only if the call returns normally.
        FAIL() << "no fault";
    } catch (const orvik::soap::SoapFault &f) {
        EXPECT_EQ(f.Message(), QStringLiteral("Contexto desconhecido"));
    }
    // The same status with a plain text body holds no fault to read, so the caller gets the HTTP
    // error and its code.
    FakeReply down;
    down.status = 500;
    down.body = "erro interno";
    down.contentType = "text/plain";
    peer.on("POST", QStringLiteral("/ws"), down);
    try {
        svc.execute(&empty);
        FAIL() << "no error";
    } catch (const orvik::soap::HttpStatusError &e) {
        EXPECT_EQ(e.status(), 500);
    }
}
