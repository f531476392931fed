/*
 * Builds SOAP envelopes, parses replies and sends calls over HTTP to a FakeHttpPeer, checking both
 * the XML and the HTTP headers. Most tests start from one shared RPC call, which is written out
 * and then read back through Reply::parse or compared with the body the peer received. The
 * remaining replies are written by hand, to cover faults, references between elements and answers
 * that are not SOAP. Two kinds of error are told apart: FaultError for a fault sent by the
 * service, and SoapError for a reply that cannot be used.
 */
#include "framework/net/Soap.h"
#include "framework/testing/FakeHttpPeer.h"

#include <gtest/gtest.h>

using namespace orvik::soap;
using orvik::HttpClient;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

const QString kNs = QStringLiteral("urn:Exemplo-IServico");

// Builds the call anew each time, so a test can add to its envelope without affecting others. The
// texto part mixes characters that XML must escape with a euro sign that ISO-8859-1 cannot hold.
Envelope RpcCall(Version version = Version::Soap11)
{
    Envelope env(version);
    // A QDomElement is a handle to a node of the document, so what is added to op below ends up in
    // env.
    QDomElement op = env.addBodyElement(kNs, QStringLiteral("Consulta"));
    env.setEncodingStyle(op);
    Envelope::addValue(op, QStringLiteral("pHashAut"), QStringLiteral("ABC"), QStringLiteral("xsd:string"));
    Envelope::addValue(op, QStringLiteral("texto"), QStringLiteral("São João & <filhos> €"), QStringLiteral("xsd:string"));
    // A null value without a type still has to write an empty element; the round trip checks that
    // the part is there.
    Envelope::addValue(op, QStringLiteral("vazio"), QString());
    return env;
}

// Code and text are pasted in as they are, so callers must pass text that needs no XML escaping.
// No encoding is declared, which makes the result UTF-8.
QByteArray Fault11(const QByteArray &code, const QByteArray &text)
{
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><soap:Fault><faultcode>" + code + "</faultcode><faultstring>" + text +
           "</faultstring><detail><motivo>x</motivo></detail></soap:Fault></soap:Body></soap:Envelope>";
}

} // namespace

// What is written reads back with its namespace, parts, types and texts, in
// both encodings; characters beyond Latin-1 survive as references.
TEST(Soap, EnvelopeRoundTripInEachEncoding)
{
    for (const QByteArray &encoding : {QByteArray("UTF-8"), QByteArray("ISO-8859-1")}) {
        SCOPED_TRACE(encoding.constData());
        Envelope env = RpcCall();
        // The header is added after the body element already exists, yet it must come first in the
        // written XML, which the last check of this loop confirms.
        env.addHeaderElement(QStringLiteral("urn:auth"), QStringLiteral("Token"), QStringLiteral("a"))
            .appendChild(env.document().createTextNode(QStringLiteral("t1")));
        const QByteArray xml = env.toXml(encoding);
        EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>")) << xml.constData();
        if (encoding == "ISO-8859-1") {
            // In ISO-8859-1 the letter ã is the single byte E3, so the bytes themselves must be
            // converted and not just the declaration.
            EXPECT_TRUE(xml.contains("S\xE3o Jo\xE3o")) << xml.constData();
            // The euro sign is U+20AC, decimal 8364, and has no place in ISO-8859-1, so it is
            // written as a numeric reference.
            EXPECT_TRUE(xml.contains("&#8364;")) << xml.constData();
        } else {
            EXPECT_TRUE(xml.contains("São João")) << xml.constData();
        }

        // The parser is given a request here instead of a reply; both share the same envelope, and
        // anything but a Fault is an ordinary body.
        const Reply r = Reply::parse(xml);
        EXPECT_FALSE(r.isFault);
        ASSERT_FALSE(r.header.isNull());
        EXPECT_EQ(r.header.firstChildElement().namespaceURI(), QStringLiteral("urn:auth"));
        EXPECT_EQ(r.header.firstChildElement().text(), QStringLiteral("t1"));
        const QDomElement op = r.firstBodyElement();
        EXPECT_EQ(op.namespaceURI(), kNs);
        EXPECT_EQ(op.localName(), QStringLiteral("Consulta"));
        EXPECT_EQ(op.attributeNS(EnvelopeNamespace(Version::Soap11), QStringLiteral("encodingStyle")),
                  EncodingNamespace());
        const QDomElement texto = ChildElement(op, QStringLiteral("texto"));
        EXPECT_TRUE(texto.namespaceURI().isEmpty()) << "RPC parts are unqualified";
        EXPECT_EQ(texto.text(), QStringLiteral("São João & <filhos> €"));
        EXPECT_EQ(texto.attributeNS(XsiNamespace, QStringLiteral("type")), QStringLiteral("xsd:string"));
        EXPECT_EQ(ChildText(op, QStringLiteral("pHashAut")), QStringLiteral("ABC"));
        EXPECT_FALSE(ChildElement(op, QStringLiteral("vazio")).isNull());
        // The third argument makes the name match regardless of case. Without it the match is
        // exact, so the same name in capitals finds nothing on the next line.
        EXPECT_EQ(ChildText(op, QStringLiteral("PHASHAUT"), true), QStringLiteral("ABC"));
        EXPECT_TRUE(ChildElement(op, QStringLiteral("PHASHAUT")).isNull());
        // The header comes before the body.
        EXPECT_EQ(r.document.documentElement().firstChildElement().localName(), QStringLiteral("Header"));
    }
}

TEST(Soap, FaultsOfBothVersionsAndBadReplies)
{
    const Reply f11 = Reply::parse(Fault11("SOAP-ENV:Server", "Hash inválido"));
    EXPECT_TRUE(f11.isFault);
    EXPECT_EQ(f11.fault.code, QStringLiteral("SOAP-ENV:Server"));
    EXPECT_EQ(f11.fault.string, QStringLiteral("Hash inválido"));
    EXPECT_EQ(ChildText(f11.fault.detail, QStringLiteral("motivo")), QStringLiteral("x"));

    // SOAP 1.2 nests the code in Code/Value and the text in Reason/Text. Both must land in the
    // same two fields as the flat 1.1 elements, so callers need not look at the version.
    const Reply f12 = Reply::parse(
        "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
        "<env:Code><env:Value>env:Sender</env:Value></env:Code><env:Reason><env:Text xml:lang=\"pt\">Falhou</env:Text>"
        "</env:Reason></env:Fault></env:Body></env:Envelope>");
    EXPECT_EQ(f12.version, Version::Soap12);
    EXPECT_TRUE(f12.isFault);
    EXPECT_EQ(f12.fault.code, QStringLiteral("env:Sender"));
    EXPECT_EQ(f12.fault.string, QStringLiteral("Falhou"));

    // These are, in order, well-formed XML with another root, text that is no XML, an Envelope
    // without the SOAP namespace, and a proper Envelope without a Body.
    for (const QByteArray &bad : {QByteArray("<html><body>erro</body></html>"), QByteArray("not xml"),
                                 QByteArray("<Envelope><Body/></Envelope>"),
                                 QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>")}) {
        EXPECT_THROW(Reply::parse(bad), SoapError) << bad.constData();
    }
}

// An RPC/encoded reply whose array and structures are separate multiRef
// elements reads the same as one written inline.
TEST(Soap, ResolvesMultiRefElements)
{
    const Reply r = Reply::parse(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:ConsultaResponse xmlns:NS1=\"urn:x\"><return href=\"#1\"/></NS1:ConsultaResponse>"
        "<NS2:Lista id=\"1\" xmlns:NS2=\"urn:y\"><item href=\"#2\"/><item><nome>inline</nome></item></NS2:Lista>"
        "<NS2:Item id=\"2\" xmlns:NS2=\"urn:y\"><nome>por ref</nome></NS2:Item>"
        "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
    // The return element holds nothing but href="#1", so it must be resolved to reach the element
    // with id 1, which is a sibling of the response in the body.
    const QDomElement lista = r.resolve(ChildElement(r.firstBodyElement(), QStringLiteral("return")));
    ASSERT_EQ(lista.localName(), QStringLiteral("Lista"));
    QStringList nomes;
    // Each item goes through resolve(), whether it is a reference or not. The first points to id 2
    // and gives "por ref"; the second has no href, comes back as itself and gives "inline". The
    // order is that of the list.
    for (QDomElement item = lista.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        nomes << ChildText(r.resolve(item), QStringLiteral("nome"));
    EXPECT_EQ(nomes, QStringList({QStringLiteral("por ref"), QStringLiteral("inline")}));
}

// The call goes out as a POST with the action and content type of its
// version; faults raise with their text, and an error page reports the status.
TEST(Soap, SendOverHttp)
{
    FakeHttpPeer peer;
    // The é is sent as the single byte E9, so the name reads correctly only if the declared
    // encoding is followed.
    const QByteArray ok =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:ConsultaResponse xmlns:NS1=\"urn:Exemplo-IServico\"><return>Jos\xE9</return></NS1:ConsultaResponse>"
        "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    peer.on("POST", "/soap/ok", FakeReply{200, ok, "text/xml"});
    // A fault comes with status 500, so the body has to be examined before the status is treated
    // as a plain HTTP error.
    peer.on("POST", "/soap/fault", FakeReply{500, Fault11("Server", "Usuário bloqueado"), "text/xml"});
    peer.on("POST", "/soap/page", FakeReply{503, "<html>fora do ar</html>", "text/html"});
    peer.on("POST", "/soap/plain", FakeReply{200, "OK", "text/plain"});
    HttpClient client;

    Call call;
    call.url = peer.url() + "/soap/ok";
    call.action = "urn:Exemplo-IServico#Consulta";
    call.encoding = "ISO-8859-1";
    const Reply r = Send(client, call, RpcCall());
    EXPECT_EQ(ChildText(r.firstBodyElement(), QStringLiteral("return")), QStringLiteral("José"));
    const auto sent = peer.lastRequest();
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.header("SOAPAction"), QByteArray("\"urn:Exemplo-IServico#Consulta\""));
    EXPECT_EQ(sent.header("Content-Type"), QByteArray("text/xml; charset=ISO-8859-1"));
    // A freshly built call must give the same bytes as the body that was sent, so writing an
    // envelope has to be repeatable.
    EXPECT_EQ(sent.body, RpcCall().toXml("ISO-8859-1"));

    call.url = peer.url() + "/soap/ok";
    call.encoding = "UTF-8";
    // SOAP 1.2 carries the action inside the content type and sends no SOAPAction header. The peer
    // still answers with a 1.1 envelope, which must be accepted.
    Send(client, call, RpcCall(Version::Soap12));
    EXPECT_EQ(peer.lastRequest().header("Content-Type"),
              QByteArray("application/soap+xml; charset=UTF-8; action=\"urn:Exemplo-IServico#Consulta\""));
    EXPECT_TRUE(peer.lastRequest().header("SOAPAction").isEmpty());

    call.url = peer.url() + "/soap/fault";
    try {
        Send(client, call, RpcCall());
        ADD_FAILURE() << "fault not raised";
    } catch (const FaultError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuário bloqueado"));
        EXPECT_EQ(e.httpStatus(), 500);
        EXPECT_EQ(e.fault().code, QStringLiteral("Server"));
    }

    call.url = peer.url() + "/soap/page";
    try {
        Send(client, call, RpcCall());
        ADD_FAILURE() << "error page not raised";
    } catch (const FaultError &) {
        // This handler stands before the one for SoapError, so a page wrongly reported as a fault
        // is caught here and fails the test.
        ADD_FAILURE() << "an error page is no fault";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("503"))) << e.Message().toStdString();
    }

    call.url = peer.url() + "/soap/plain";
    // Status 200 does not make a reply valid: a body that is no envelope still raises an error.
    EXPECT_THROW(Send(client, call, RpcCall()), SoapError);
}
