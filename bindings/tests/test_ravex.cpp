// The fleet-tracking binding over a fake service on 127.0.0.1: the request's
// wire form, the reply, errors, timeouts, the accessor, the registration and
// the masking of the password.
#include "bindings/ravex/Ravex.h"
#include "bindings/runtime/Registry.h"
#include "framework/testing/FakeHttpPeer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "LogCapture.h"
#include "XmlSupport.h"

namespace rv = orvik::bindings::WSIntegracaoRavex;
using namespace bindings_test;
using orvik::soap::HttpRio;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// The replies are registered under this path and the endpoint is built from it, so both sides
// always name the same resource.
const QString kPath = QStringLiteral("/sivirafull/Service.asmx");
// None of these characters is escaped in XML text, so a plain byte search finds the password
// wherever it was written unmasked.
const char *const kSenha = "S3nh@-muito-secreta";

// The soap:Header element is written only when a header is given. Body and header are inserted as
// they are, so callers must pass well-formed XML.
QByteArray Envelope(const QByteArray &body, const QByteArray &header = {})
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           + (header.isEmpty() ? QByteArray() : "<soap:Header>" + header + "</soap:Header>") + "<soap:Body>" + body
           + "</soap:Body></soap:Envelope>";
}

FakeReply Xml(const QByteArray &body, int status = 200)
{
    FakeReply r;
    r.status = status;
    r.body = body;
    r.contentType = "text/xml; charset=utf-8";
    return r;
}

// The operation name yields both the Response and the Result element. The reply also carries a
// header and an unknown element with an Id of 99 inside it, which a reader has to pass over: the
// id that counts is the direct child of the result.
QByteArray RetornoReply(const char *op, int id, const char *mensagem)
{
    return Envelope("<" + QByteArray(op) + "Response xmlns=\"" + rv::ServiceAddress().toUtf8() + "\"><" + op
                        + "Result><Id>" + QByteArray::number(id) + "</Id><Mensagem>" + mensagem
                        + "</Mensagem><Desconhecido><Id>99</Id></Desconhecido></" + op + "Result></" + op + "Response>",
                    "<Rastro xmlns=\"urn:outro\">1</Rastro>");
}



// The fixed offset of three hours west of UTC makes the written time independent of the time zone
// of the machine that runs the tests.
QDateTime When(int day)
{
    return QDateTime(QDate(2024, 3, day), QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600);
}

// A trip as the trip-monitoring send fills it: three deliveries of two
// invoices of three items.
std::unique_ptr<rv::Viagem> Trip()
{
    auto v = std::make_unique<rv::Viagem>();
    v->SetIdentificador(QStringLiteral("ROM-1"));
    // Setting an empty string differs from not setting the member: these three are written as
    // empty elements, while a string member that was never set is left out.
    v->SetObservacoes(QString());
    v->SetOrigem(QString());
    v->SetDestino(QString());
    v->SetPlaca(QStringLiteral("ABC1D23"));
    // Members assigned directly have no setter to mark them as set. Those of a trip are written
    // even when untouched, as the wire form test shows with QtdCaixas and InicioCarregamento.
    v->EstimativaInicio = orvik::soap::MakeDateTime(When(1));
    v->EstimativaFim = orvik::soap::MakeDateTime(When(2));
    v->Peso = orvik::soap::MakeDecimal(QStringLiteral("1500.25"));
    rv::ArrayOfEntrega entregas;
    for (int e = 0; e < 3; ++e) {
        auto ent = std::make_unique<rv::Entrega>();
        ent->Sequencia = qint16(e + 1);
        ent->EstimativaInicio = orvik::soap::MakeDateTime(When(1));
        ent->EstimativaFim = orvik::soap::MakeDateTime(When(2));
        rv::ArrayOfNotaFiscal notas;
        for (int n = 0; n < 2; ++n) {
            auto nf = std::make_unique<rv::NotaFiscal>();
            // The numbers are unique across the trip: 0 and 1 for the first delivery, 100 and 101
            // for the second, 200 and 201 for the third.
            nf->SetNumero(QString::number(100 * e + n));
            nf->EstimativaInicio = orvik::soap::MakeDateTime(When(1));
            nf->EstimativaFim = orvik::soap::MakeDateTime(When(2));
            rv::ArrayOfItem itens;
            for (int i = 0; i < 3; ++i) {
                auto it = std::make_unique<rv::Item>();
                // The sequence restarts with each invoice, so the items of every invoice are
                // numbered 1 to 3.
                it->Sequencia = quint8(i + 1);
                it->SetCodigo(QStringLiteral("P%1").arg(i));
                it->Quantidade = orvik::soap::MakeDecimal(QStringLiteral("2"));
                // After the move the local pointer is null, so an item is filled completely before
                // it joins the list. The same holds for the invoices and deliveries below, which
                // builds the tree from the inside out.
                itens.push_back(std::move(it));
            }
            nf->SetItens(std::move(itens));
            notas.push_back(std::move(nf));
        }
        ent->SetNotasFiscais(std::move(notas));
        entregas.push_back(std::move(ent));
    }
    // From here the trip owns the whole tree, and the returned pointer is the only thing a caller
    // has to keep.
    v->SetEntregas(std::move(entregas));
    return v;
}

// The test framework creates a new fixture for each test, so every test has its own peer, with no
// replies or request counts left from another one.
class Ravex : public ::testing::Test {
protected:
    // This runs before each test and so repeats within one process. It relies on a repeated
    // registration changing nothing, which the Registration test checks.
    void SetUp() override { orvik::bindings::RegisterWSIntegracaoRavex(); }
    FakeHttpPeer peer;
    QString endpoint() const { return peer.url() + kPath; }
};

} // namespace

TEST_F(Ravex, ImportarViagemWireFormAndReply)
{
    // The reply has to be in place before the call, because the call waits for its answer.
    peer.on("POST", kPath, Xml(RetornoReply("ImportarViagem", 17, "Viagem importada")));
    auto soap = rv::GetSiviraFullWebServiceSoap(false, endpoint());
    auto trip = Trip();
    // The trip is only lent to the call: the local unique_ptr still owns the tree and frees it at
    // the end of the test.
    const std::unique_ptr<rv::Retorno2> r = soap->ImportarViagem(QStringLiteral("usuario"), QString::fromLatin1(kSenha), trip.get());

    ASSERT_TRUE(r);
    // The result is 17 and not 99, so the Id nested in the unknown element did not overwrite the
    // direct one.
    EXPECT_EQ(r->Id, 17);
    EXPECT_EQ(r->Mensagem(), QStringLiteral("Viagem importada"));
    // The reply has no Identificador, and the mark keeps that apart from one that was sent empty.
    EXPECT_FALSE(r->Identificador_Specified());

    const auto req = peer.lastRequest();
    // The action goes out in double quotes and joins the service address, a slash and the
    // operation name.
    EXPECT_EQ(req.header("SOAPAction"), "\"" + rv::ServiceAddress().toUtf8() + "/ImportarViagem\"");
    EXPECT_EQ(req.header("Content-Type"), "text/xml; charset=utf-8");
    QDomDocument doc;
    // The second argument turns on namespace processing; without it the namespaceURI checks below
    // would have nothing to compare.
    ASSERT_TRUE(doc.setContent(req.body, true));
    const QDomElement op = Child(Child(doc.documentElement(), QStringLiteral("Body")), QStringLiteral("ImportarViagem"));
    ASSERT_FALSE(op.isNull());
    const QString ns = rv::ServiceAddress();
    EXPECT_EQ(op.namespaceURI(), ns);
    // The parameters follow the order of the method's arguments, and each stands in the service's
    // namespace like the operation element around them.
    EXPECT_EQ(ChildNames(op), (QStringList{QStringLiteral("Login"), QStringLiteral("Senha"), QStringLiteral("Viagem")}));
    for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        EXPECT_EQ(c.namespaceURI(), ns);
    const QDomElement v = Child(op, QStringLiteral("Viagem"));
    // For these three the element must exist and be empty. Checking the text alone would not do,
    // since a missing element has an empty text too.
    for (const char *empty : {"Observacoes", "Origem", "Destino"}) {
        const QDomElement e = Child(v, QString::fromLatin1(empty));
        EXPECT_FALSE(e.isNull()) << empty;
        EXPECT_TRUE(e.text().isEmpty()) << empty;
    }
    // This string was never set, so its element is missing altogether, in contrast to the three
    // above.
    EXPECT_TRUE(Child(v, QStringLiteral("NumeroOrdemCarregamento")).isNull());
    // A number and a flag that nobody touched are still written with their default values.
    EXPECT_EQ(Child(v, QStringLiteral("QtdCaixas")).text(), QStringLiteral("0"));
    EXPECT_EQ(Child(v, QStringLiteral("PossuiOrdemEspecial")).text(), QStringLiteral("false"));
    // A date without a value is written as an element marked nil instead of being left out.
    EXPECT_EQ(Child(v, QStringLiteral("InicioCarregamento")).attributeNS(kXsi, QStringLiteral("nil")), QStringLiteral("true"));
    EXPECT_EQ(Child(v, QStringLiteral("Peso")).text(), QStringLiteral("1500.25"));
    EXPECT_EQ(Child(v, QStringLiteral("EstimativaInicio")).text(), QStringLiteral("2024-03-01T10:00:00-03:00"));
    // Arrays without registered item names: items named after the item type.
    const QDomElement entregas = Child(v, QStringLiteral("Entregas"));
    // The three nested checks follow the first branch of the tree: 3 deliveries, 2 invoices in the
    // first delivery, 3 items in its first invoice.
    EXPECT_EQ(ChildNames(entregas), QStringList(3, QStringLiteral("Entrega")));
    const QDomElement notas = Child(entregas.firstChildElement(), QStringLiteral("NotasFiscais"));
    EXPECT_EQ(ChildNames(notas), QStringList(2, QStringLiteral("NotaFiscal")));
    const QDomElement itens = Child(notas.firstChildElement(), QStringLiteral("Itens"));
    EXPECT_EQ(ChildNames(itens), QStringList(3, QStringLiteral("Item")));
    EXPECT_EQ(Child(itens.firstChildElement(), QStringLiteral("Sequencia")).text(), QStringLiteral("1"));
    // Wire order of a trip's members.
    const QStringList names = ChildNames(v);
    // The two comparisons place the start estimate after the identifier and the box count after
    // the deliveries.
    EXPECT_LT(names.indexOf(QStringLiteral("Identificador")), names.indexOf(QStringLiteral("EstimativaInicio")));
    EXPECT_LT(names.indexOf(QStringLiteral("Entregas")), names.indexOf(QStringLiteral("QtdCaixas")));
}

TEST_F(Ravex, ErrorsReachTheCaller)
{
    auto soap = rv::GetSiviraFullWebServiceSoap(false, endpoint());
    // The fault arrives with status 500. The caller must still get the fault with its text, code
    // and detail, so the body has to be looked at before the status is reported as an error.
    peer.on("POST", kPath,
            Xml(Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Login ou senha inválidos</faultstring>"
                         "<detail><Codigo>41</Codigo></detail></soap:Fault>"),
                500));
    try {
        soap->Autenticar(QStringLiteral("u"), QStringLiteral("p"));
        FAIL() << "no fault";
    } catch (const orvik::soap::SoapFault &f) {
        EXPECT_EQ(f.Message(), QStringLiteral("Login ou senha inválidos"));
        EXPECT_EQ(f.code(), QStringLiteral("soap:Server"));
        EXPECT_TRUE(f.detail().contains(QStringLiteral("41")));
    }

    // The status is again 500, but the body is no SOAP envelope, so the status itself becomes the
    // error. This reply takes the place of the fault registered for the same path.
    FakeReply html;
    html.status = 500;
    html.body = "<html>erro</html>";
    html.contentType = "text/html";
    peer.on("POST", kPath, html);
    try {
        soap->Autenticar(QStringLiteral("u"), QStringLiteral("p"));
        FAIL() << "no error";
    } catch (const orvik::soap::HttpStatusError &e) {
        EXPECT_EQ(e.status(), 500);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("500")));
    }

    // A peer is started only to obtain an address and is then stopped. Its port was valid a moment
    // ago and no longer has a listener, so a connection to it is refused.
    auto refused = [] {
        FakeHttpPeer gone;
        const QString url = gone.url() + kPath;
        gone.stop();
        return url;
    }();
    auto soapRefused = rv::GetSiviraFullWebServiceSoap(false, refused);
    try {
        soapRefused->Autenticar(QStringLiteral("u"), QStringLiteral("p"));
        FAIL() << "no error";
    } catch (const orvik::HttpError &e) {
        // With no HTTP reply at all the error is of the transport kind, and its kind tells a
        // refusal from a timeout.
        EXPECT_EQ(e.kind(), orvik::HttpError::ConnectionRefused);
    }
}

TEST_F(Ravex, AReplyWithoutItsResultOrWithAnIntegerThatIsNoNumberIsAnErrorNamingTheElement)
{
    auto soap = rv::GetSiviraFullWebServiceSoap(false, endpoint());
    const QByteArray ns = rv::ServiceAddress().toUtf8();
    // The cases go one step deeper each time: no response element, a response without its result,
    // then a result whose Id cannot be read. "12a" must not be taken as 12, nor an empty Id as 0.
    const struct {
        const char *caso;
        QByteArray corpo;
        const char *mensagem;
    } casos[] = {
        {"no response element", "", "A resposta de Autenticar não traz o elemento AutenticarResponse"},
        {"no result element", "<AutenticarResponse xmlns=\"" + ns + "\"/>",
         "A resposta de Autenticar não traz o elemento AutenticarResult"},
        {"an id that is no number",
         "<AutenticarResponse xmlns=\"" + ns + "\"><AutenticarResult><Id>12a</Id><Mensagem>ok</Mensagem>"
         "</AutenticarResult></AutenticarResponse>",
         "O elemento Id da resposta não traz um número inteiro: \"12a\""},
        {"an empty id",
         "<AutenticarResponse xmlns=\"" + ns + "\"><AutenticarResult><Id></Id></AutenticarResult></AutenticarResponse>",
         "O elemento Id da resposta não traz um número inteiro: \"\""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // One interface serves all cases, so an error in one call must leave it usable for the
        // next.
        peer.on("POST", kPath, Xml(Envelope(c.corpo)));
        try {
            soap->Autenticar(QStringLiteral("u"), QStringLiteral("p"));
            // ADD_FAILURE records the failure and lets the loop go on, whereas FAIL would leave
            // the test and skip the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const orvik::Error &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(Ravex, TotalTimeout)
{
    // The reply is delayed by 3000 ms against a limit of 1000 ms, so the call can only end early
    // through the timeout.
    FakeReply slow = Xml(RetornoReply("Autenticar", 1, "ok"));
    slow.delayMs = 3000;
    peer.on("POST", kPath, slow);
    // The client belongs to the test and is declared before the interface, so it is destroyed
    // after it.
    HttpRio rio;
    rio.timeoutMs = 1000;
    auto soap = rv::GetSiviraFullWebServiceSoap(false, endpoint(), &rio);
    QElapsedTimer t;
    t.start();
    try {
        soap->Autenticar(QStringLiteral("u"), QStringLiteral("p"));
        FAIL() << "no timeout";
    } catch (const orvik::HttpError &e) {
        EXPECT_EQ(e.kind(), orvik::HttpError::Timeout);
    }
    // The bound lies between the limit and the delay: 1500 ms of slack for a slow machine, yet
    // still 500 ms before the reply would come.
    EXPECT_LT(t.elapsed(), 2500);
}

TEST_F(Ravex, Accessor)
{
    // Built-in address, a given address unchanged, the WSDL values.
    EXPECT_EQ(rv::GetSiviraFullWebServiceSoap()->rio().URL, rv::ServiceAddress());
    // No call is made here; the test only checks that an address with a query string reaches the
    // client unchanged.
    EXPECT_EQ(rv::GetSiviraFullWebServiceSoap(false, QStringLiteral("https://x.invalid/a?b=1"))->rio().URL,
              QStringLiteral("https://x.invalid/a?b=1"));
    // In WSDL mode without an address the client gets the built-in address with "?WSDL" appended,
    // plus the service and port names. The URL stays empty, because it is known only once the WSDL
    // has been read.
    const auto w = rv::GetSiviraFullWebServiceSoap(true);
    EXPECT_EQ(w->rio().WSDLLocation, rv::ServiceAddress() + QStringLiteral("?WSDL"));
    EXPECT_EQ(w->rio().Service, QStringLiteral("SiviraFullWebService"));
    EXPECT_EQ(w->rio().Port, QStringLiteral("SiviraFullWebServiceSoap12"));
    EXPECT_TRUE(w->rio().URL.isEmpty());

    // WSDL mode: the call goes to the soap:address of the named port.
    QTemporaryDir dir;
    // The temporary directory is removed with its object, so it has to live until the call below
    // has read the file.
    const QString wsdl = dir.filePath(QStringLiteral("Service.wsdl"));
    QFile f(wsdl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first port leads to an address where the peer does not listen, and the second, named
    // like the client's Port, leads to the peer. Taking the first port, or ignoring the names,
    // would make the call fail.
    f.write(QStringLiteral(
                "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\">"
                "<wsdl:service name=\"SiviraFullWebService\">"
                "<wsdl:port name=\"SiviraFullWebServiceSoap\"><soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port>"
                "<wsdl:port name=\"SiviraFullWebServiceSoap12\"><soap12:address location=\"%1\"/></wsdl:port>"
                "</wsdl:service></wsdl:definitions>")
                .arg(endpoint())
                .toUtf8());
    // Closing writes out the buffered text, so the client finds the complete file.
    f.close();
    peer.on("POST", kPath, Xml(RetornoReply("Autenticar", 3, "ok")));
    const auto viaWsdl = rv::GetSiviraFullWebServiceSoap(true, wsdl);
    EXPECT_EQ(viaWsdl->rio().WSDLLocation, wsdl);
    EXPECT_EQ(viaWsdl->Autenticar(QStringLiteral("u"), QStringLiteral("p"))->Id, 3);
    // The single request is the call itself: the WSDL came from the file and cost the peer
    // nothing.
    EXPECT_EQ(peer.requestCount(), 1);

    // A client passed in is configured and stays the caller's.
    auto rio = std::make_unique<HttpRio>();
    {
        // The raw pointer gives the interface no ownership, so leaving this block must not destroy
        // the client.
        const auto s = rv::GetSiviraFullWebServiceSoap(false, endpoint(), rio.get());
        EXPECT_EQ(&s->rio(), rio.get());
    }
    EXPECT_EQ(rio->URL, endpoint()); // still alive and configured after the interface is gone
    // A created client lives as long as the interface.
    std::weak_ptr<HttpRio> created;
    {
        const auto s = rv::GetSiviraFullWebServiceSoap(false, endpoint());
        // A weak pointer observes the client without prolonging its life; a shared one kept here
        // would hold it alive and spoil the check after the block.
        created = s->rioPtr();
        EXPECT_FALSE(created.expired());
    }
    // The interface held the last owning reference, so the client went away with it.
    EXPECT_TRUE(created.expired());
}

TEST_F(Ravex, Registration)
{
    const orvik::soap::Module *m = orvik::soap::FindModule(QStringLiteral("WSIntegracaoRavex"));
    ASSERT_TRUE(m);
    const orvik::soap::ModuleCounts c = m->counts();
    EXPECT_EQ(c.interfaces, 3);
    // The 35 classes and 16 arrays make up the 51 types checked below.
    EXPECT_EQ(c.classes, 35);
    EXPECT_EQ(c.arrays, 16);
    EXPECT_EQ(c.enums, 0);
    EXPECT_EQ(c.itemNames, 6);
    EXPECT_EQ(c.methods, 0);
    EXPECT_EQ(c.params, 0);
    const QString ns = rv::ServiceAddress();
    // Several classes share one XML name. The lookup gives the one registered first: Retorno2
    // comes before Retorno, and ReturnDataset before ReturnDataset2.
    EXPECT_EQ(m->lookupClass(ns, QStringLiteral("Retorno")), &rv::Retorno2::Info_);
    EXPECT_EQ(m->lookupClass(ns, QStringLiteral("StatusVeiculo")), &rv::StatusVeiculo2::Info_);
    EXPECT_EQ(m->lookupClass(ns, QStringLiteral("ReturnDataset")), &rv::ReturnDataset::Info_);
    // The planned trip registers a name for the items of Entregas. The plain trip registers none,
    // so its lookup is empty and its items are named after their type, Entrega.
    EXPECT_EQ(m->itemName(rv::ViagemPlanejada::Info_, QStringLiteral("Entregas")), QStringLiteral("EntregaPlanejada"));
    EXPECT_TRUE(m->itemName(rv::Viagem::Info_, QStringLiteral("Entregas")).isEmpty());

    const auto *soap = m->interfaceReg(QStringLiteral("SiviraFullWebServiceSoap"));
    ASSERT_TRUE(soap);
    EXPECT_EQ(soap->ns, ns);
    EXPECT_EQ(soap->encoding, QStringLiteral("utf-8"));
    EXPECT_EQ(soap->actionPattern, ns + QStringLiteral("/%operationName%"));
    EXPECT_TRUE(soap->document);
    EXPECT_EQ(soap->info->operationCount, 27u);
    // The two plain HTTP interfaces share the namespace but have no action pattern and are not in
    // document style. They offer 11 operations, against 27 for the SOAP interface.
    for (const char *name : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}) {
        const auto *http = m->interfaceReg(QString::fromLatin1(name));
        ASSERT_TRUE(http) << name;
        EXPECT_EQ(http->ns, ns);
        EXPECT_TRUE(http->actionPattern.isEmpty());
        EXPECT_FALSE(http->document);
        EXPECT_EQ(http->info->operationCount, 11u);
    }
    // The types in their registration order, element classes after their type classes.
    const auto &types = m->types();
    // The size is asserted first, because front and back need a list that is not empty.
    ASSERT_EQ(types.size(), 51u);
    EXPECT_EQ(types.front().info, &rv::sgrRetornaReservasClienteResult2::Info_);
    EXPECT_EQ(types.back().info, &rv::Produto::Info_);

    // The fixture has already registered the module, so this is at least the second time. The
    // counts must stay at 35 and 51.
    orvik::bindings::RegisterWSIntegracaoRavex();
    EXPECT_EQ(m->counts().classes, 35);
    EXPECT_EQ(m->types().size(), 51u);
}

TEST_F(Ravex, FreeingATripFreesEveryNodeOnce)
{
    // Other objects may be alive in the process, so the test measures the difference from this
    // starting value.
    const long before = orvik::soap::Remotable::LiveCount();
    {
        auto trip = Trip();
        // 1 trip + 3 deliveries + 6 invoices + 18 items
        EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before + 28);
    }
    EXPECT_EQ(orvik::soap::Remotable::LiveCount(), before);
}

TEST_F(Ravex, PasswordNeverLogged)
{
    // The capture is held by pointer so that it can be ended before the checks; its lines are
    // therefore copied out before the reset.
    auto capture = std::make_unique<SoapLogCapture>();
    std::vector<orvik::soap::Exchange> seen;
    HttpRio rio;
    // The observer writes to a vector of this test, which is declared before the client and so
    // outlives it. Each exchange is copied and can be examined after the calls.
    rio.observer = [&](const orvik::soap::Exchange &e) { seen.push_back(e); };
    auto soap = rv::GetSiviraFullWebServiceSoap(false, endpoint(), &rio);
    const QString senha = QString::fromLatin1(kSenha);

    // Three calls carry the password through different outcomes: a normal reply, a SOAP fault and
    // a plain error status. The password must stay hidden in each.
    peer.on("POST", kPath, Xml(RetornoReply("ImportarViagem", 1, "ok")));
    auto trip = Trip();
    soap->ImportarViagem(QStringLiteral("usuario"), senha, trip.get());
    QStringList errors;
    peer.on("POST", kPath, Xml(Envelope("<soap:Fault><faultcode>c</faultcode><faultstring>recusado</faultstring></soap:Fault>"), 500));
    try {
        soap->CancelarViagem(QStringLiteral("usuario"), senha, 1, QStringLiteral("ROM-1"), QString(), QString());
    } catch (const orvik::Error &e) {
        // Both texts of the exception are kept, as either could end up in front of a user or in a
        // log.
        errors << e.Message() << QString::fromUtf8(e.what());
    }
    FakeReply html;
    html.status = 503;
    html.body = "indisponivel";
    peer.on("POST", kPath, html);
    try {
        soap->CancelarViagem(QStringLiteral("usuario"), senha, 1, QStringLiteral("ROM-1"), QString(), QString());
    } catch (const orvik::Error &e) {
        errors << e.Message() << QString::fromUtf8(e.what());
    }
    const QStringList logged = capture->lines();
    capture.reset();

    // Two failing calls with two texts each give 4 entries, which proves that both calls threw.
    // The 3 exchanges show that the observer was told of the failed calls as well.
    ASSERT_EQ(errors.size(), 4);
    ASSERT_EQ(seen.size(), 3u);
    // These positive checks come first: on an empty log, or one without the password element, the
    // search below would find nothing and pass.
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_TRUE(logged.join(QLatin1Char('\n')).contains(QStringLiteral("ImportarViagem")));
    EXPECT_TRUE(logged.join(QLatin1Char('\n')).contains(QStringLiteral(">***</Senha>")));
    for (const QString &line : logged)
        EXPECT_FALSE(line.contains(senha)) << line.toStdString();
    for (const QString &e : errors)
        EXPECT_FALSE(e.contains(senha)) << e.toStdString();
    for (const auto &e : seen) {
        EXPECT_FALSE(e.request.contains(kSenha));
        // The mark shows that the password element is present and masked, not merely missing from
        // the copy.
        EXPECT_TRUE(e.request.contains("***"));
        EXPECT_FALSE(e.response.contains(kSenha));
    }
    // The peer did get the password itself.
    EXPECT_TRUE(peer.lastRequest().body.contains(kSenha));
}

// Every type of the fleet-tracking module in the service's registration
// order: (XML name, class or array name). The trip's array members register
// no item name.
TEST_F(Ravex, TypesInTheListedOrder)
{
    const orvik::soap::Module *m = orvik::soap::FindModule(QStringLiteral("WSIntegracaoRavex"));
    ASSERT_TRUE(m);
    // The order is written out in full because it follows no rule of names: Retorno2 stands before
    // Retorno, but ReturnDataset before ReturnDataset2. Since a lookup by a shared XML name gives
    // the first entry, a change of order could change the class it returns.
    const std::pair<const char *, const char *> listed[] = {
        {"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult2"},
        {"ReturnDataset", "ReturnDataset"},
        {"ReturnDataset", "ReturnDataset2"},
        {"ArrayOfEntrega", "ArrayOfEntrega"},
        {"ArrayOfTable1", "ArrayOfTable1"},
        {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente"},
        {"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult"},
        {"ArrayOfDestinatarioProgramacao", "ArrayOfDestinatarioProgramacao"},
        {"sgrAdicionarProgramacaoResult", "sgrAdicionarProgramacaoResult"},
        {"Retorno", "Retorno2"},
        {"Retorno", "Retorno"},
        {"Table1", "Table1"},
        {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult2"},
        {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult"},
        {"sgrEditarProgramacaoResult", "sgrEditarProgramacaoResult"},
        {"programacao", "programacao"},
        {"DestinatarioProgramacao", "DestinatarioProgramacao"},
        {"Viagem", "Viagem"},
        {"ArrayOfAnomalia", "ArrayOfAnomalia2"},
        {"ArrayOfAnomalia", "ArrayOfAnomalia"},
        {"ArrayOfItemAnomalia", "ArrayOfItemAnomalia"},
        {"Anomalia", "Anomalia"},
        {"CoordenadaRoteiro", "CoordenadaRoteiro"},
        {"Indicadores", "Indicadores"},
        {"ArrayOfCoordenadaRoteiro", "ArrayOfCoordenadaRoteiro"},
        {"RoteiroViagem", "RoteiroViagem"},
        {"ArrayOfEntregaPlanejada", "ArrayOfEntregaPlanejada"},
        {"ViagemPlanejada", "ViagemPlanejada"},
        {"EntregaPlanejada", "EntregaPlanejada"},
        {"StatusVeiculo", "StatusVeiculo2"},
        {"StatusVeiculo", "StatusVeiculo"},
        {"ItemAnomalia", "ItemAnomalia"},
        {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue2"},
        {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue"},
        {"NotaEntregue", "NotaEntregue"},
        {"ArrayOfIndicadores", "ArrayOfIndicadores"},
        {"Pessoa", "Pessoa"},
        {"Motorista", "Motorista"},
        {"Item", "Item"},
        {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal"},
        {"Entrega", "Entrega"},
        {"ArrayOfItem", "ArrayOfItem"},
        {"NotaFiscal", "NotaFiscal"},
        {"ArrayOfItemDevolucao", "ArrayOfItemDevolucao"},
        {"RetornoDevolucao", "RetornoDevolucao"},
        {"ItemDevolucao", "ItemDevolucao"},
        {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao2"},
        {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao"},
        {"Cliente", "Cliente"},
        {"Transportadora", "Transportadora"},
        {"Produto", "Produto"},
    };
    const auto &types = m->types();
    // The loop runs over the registered types and indexes the list by the same number, so a
    // difference in length must stop the test before it reads past the end.
    ASSERT_EQ(types.size(), std::size(listed));
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(types[i].xmlName, QString::fromLatin1(listed[i].first));
        EXPECT_EQ(types[i].ns, rv::ServiceAddress());
        // The info pointer stands for a class record or an array record, and only the kind tells
        // which. It has to be checked before the cast, or the name would be read from the wrong
        // structure.
        const char *name = types[i].kind == orvik::soap::TypeReg::Class
                               ? static_cast<const orvik::soap::ClassInfo *>(types[i].info)->name
                               : static_cast<const orvik::soap::ArrayInfo *>(types[i].info)->name;
        EXPECT_STREQ(name, listed[i].second);
    }
    // At all three levels of the trip the item name is empty, which is why the wire form test
    // finds Entrega, NotaFiscal and Item as element names.
    EXPECT_TRUE(m->itemName(rv::Viagem::Info_, QStringLiteral("Entregas")).isEmpty());
    EXPECT_TRUE(m->itemName(rv::Entrega::Info_, QStringLiteral("NotasFiscais")).isEmpty());
    EXPECT_TRUE(m->itemName(rv::NotaFiscal::Info_, QStringLiteral("Itens")).isEmpty());
}
