// The cargo interface ICargas against a fake service on 127.0.0.1 that
// checks the SOAPAction header and the body.
#include "WSCargas.h"
#include "bindings/runtime/Registry.h"
#include "framework/testing/FakeHttpPeer.h"

#include <gtest/gtest.h>
#include <functional>
#include "ContractSupport.h"
#include "XmlSupport.h"

namespace cg = orvik::bindings::WSCargas;
using namespace bindings_test;
using orvik::soap::HttpRio;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// Fixture that joins a real ICargas client to an in-process HTTP peer. A test loads the result
// content with answer(), names the operation with expectOp(), makes the call, then inspects the
// request through sent(). gtest builds a new fixture for each test, so replies and content never
// carry over from one test to the next.
class ICargasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: registration has to come before the module lookup, the lookup before
        // the interface, and answer() comes last because reply() reads reg->ns.
        orvik::bindings::RegisterWSCargas();
        module = orvik::soap::FindModule(QStringLiteral("WSCargas"));
        reg = module->interfaceReg(QStringLiteral("ICargas"));
        auto rio = std::make_shared<HttpRio>();
        rio->URL = peer.url() + QStringLiteral("/Cargas.svc");
        cargas = std::make_unique<cg::ICargas>(rio);
        answer("RetornoOfboolean", "<Objeto>true</Objeto><Status>true</Status>");
    }
    // Every call answers <op>Response/<op>Result with this content.
    void answer(const char *, const QByteArray &content)
    {
        // The content is stored before the reply is built because reply() copies m_content into
        // the body. The name here is just "*", so a test calls expectOp() afterwards to register
        // the same content under the real operation name.
        m_content = content;
        peer.on("POST", QStringLiteral("/Cargas.svc"), reply(QByteArrayLiteral("*")));
    }
    // Builds a complete envelope from the current m_content. With op "ConfirmarFrete" the body
    // holds ConfirmarFreteResponse, which holds ConfirmarFreteResult, which holds the content. The
    // result is a snapshot: changing m_content later leaves an already registered reply as it was.
    FakeReply reply(const QByteArray &op)
    {
        FakeReply r;
        r.contentType = "text/xml; charset=utf-8";
        // Two namespaces are in scope for the content: an unprefixed element such as <Status>
        // falls in the service namespace, while <a:Status> falls in that of ZAZ.WebService.
        r.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + op + "Response xmlns=\""
                 + reg->ns.toUtf8() + "\"><" + op + "Result xmlns:a=\"" + Dc("ZAZ.WebService").toUtf8() + "\">" + m_content
                 + "</" + op + "Result></" + op + "Response></s:Body></s:Envelope>";
        return r;
    }
    // Call it after answer(), which registers on the same path and would put the "*" reply back.
    void expectOp(const char *op)
    {
        peer.on("POST", QStringLiteral("/Cargas.svc"), reply(op));
    }
    // Returns the operation element of the last request, that is, the first child of the SOAP
    // Body.
    QDomElement sent()
    {
        // Static so that the DOM tree outlives the return. The next call replaces the tree, so
        // finish reading one request's elements before asking for another's.
        static QDomDocument doc;
        doc = QDomDocument();
        // The true turns on namespace processing; without it localName() and namespaceURI() would
        // be empty and the lookups by local name would fail. EXPECT is used because ASSERT cannot
        // return from a function that yields a value.
        EXPECT_TRUE(doc.setContent(peer.lastRequest().body, true));
        return Child(doc.documentElement(), QStringLiteral("Body")).firstChildElement();
    }

    // Declared before cargas, so it is destroyed after it: the client goes away while its server
    // still exists.
    FakeHttpPeer peer;
    // module and reg are plain pointers into the registry; the fixture does not delete them.
    const orvik::soap::Module *module = nullptr;
    const orvik::soap::InterfaceReg *reg = nullptr;
    std::unique_ptr<cg::ICargas> cargas;
    QByteArray m_content;
};

} // namespace

TEST_F(ICargasTest, Registration)
{
    ASSERT_TRUE(reg);
    // Exact totals, so adding or dropping an operation or a parameter registration must be matched
    // here.
    EXPECT_EQ(reg->info->operationCount, 101u);
    EXPECT_EQ(reg->methods.size(), 101u);
    EXPECT_EQ(reg->params.size(), 187u);
    EXPECT_EQ(reg->encoding, QStringLiteral("utf-8"));
    EXPECT_EQ(reg->actionPattern, reg->ns + QStringLiteral("ICargas/%operationName%"));
    EXPECT_TRUE(reg->document);
    EXPECT_EQ(reg->method(QStringLiteral("AdicionarCarga"))->returnName, QStringLiteral("AdicionarCargaResult"));
    EXPECT_EQ(reg->method(QStringLiteral("AdicionarCarga"))->flags, 5u);
    // The return value is registered among the parameters under its result name, so the size of
    // params is not a count of call arguments.
    const auto *res = reg->param(QStringLiteral("AdicionarCarga"), QStringLiteral("AdicionarCargaResult"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->annotation(), QStringLiteral("[Namespace=\"%1\"]").arg(Dc("ZAZ.WebService")));
    EXPECT_EQ(res->flags, 4u);
    // The two departures: registered nillable without annotation; unregistered decimals.
    const auto *nao = reg->param(QStringLiteral("BuscarCargasPorTransportadorV2"), QStringLiteral("naoRetornarCargasComplementares"));
    ASSERT_TRUE(nao);
    EXPECT_TRUE(nao->annotation().isEmpty());
    EXPECT_EQ(nao->flags, 4u);
    // The lookup takes both operation and parameter: faixaInicial is registered for
    // AtualizarFaixaTemperatura but not for CriarFaixaTemperatura.
    EXPECT_TRUE(reg->param(QStringLiteral("AtualizarFaixaTemperatura"), QStringLiteral("faixaInicial")));
    EXPECT_FALSE(reg->param(QStringLiteral("CriarFaixaTemperatura"), QStringLiteral("faixaInicial")));
    EXPECT_FALSE(reg->param(QStringLiteral("AverbarCarga"), QStringLiteral("novoValorMercadoria")));
    const auto *forma = reg->param(QStringLiteral("AverbarCarga"), QStringLiteral("forma"));
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->flags, 0u);
    EXPECT_EQ(forma->ns, Dc("Dominio.Enumeradores"));
    // The interface is registered before the contracts.
    EXPECT_EQ(module->counts().classes, 468);
    EXPECT_EQ(module->interfaces().size(), 1u);
}

TEST_F(ICargasTest, ActionsAndParameterForms)
{
    expectOp("ConfirmarFrete");
    cg::Protocolos4 p;
    p.SetprotocoloIntegracaoCarga(12);
    ASSERT_TRUE(cargas->ConfirmarFrete(&p));
    // The quotes are part of the header value. Between them stands the registered action pattern
    // with %operationName% replaced by the operation's name.
    EXPECT_EQ(peer.lastRequest().header("SOAPAction"), "\"" + reg->ns.toUtf8() + "ICargas/ConfirmarFrete\"");
    QDomElement op = sent();
    EXPECT_EQ(op.localName(), QStringLiteral("ConfirmarFrete"));
    EXPECT_EQ(op.namespaceURI(), reg->ns);
    EXPECT_EQ(Child(op, QStringLiteral("protocolo")).namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(Child(Child(op, QStringLiteral("protocolo")), QStringLiteral("protocoloIntegracaoCarga")).text(), QStringLiteral("12"));

    // From here on the calls answer a bare status.
    answer("", "<Status>true</Status>");
    expectOp("BuscarDocumentacao");
    cg::Protocolos3 p3;
    // This is 2^53 + 1, the first positive integer a double cannot represent. Had the value passed
    // through a double, the text would end in 992 instead of 993.
    p3.SetProtocolo(Q_INT64_C(9007199254740993));
    cargas->BuscarDocumentacao(&p3);
    op = sent();
    EXPECT_EQ(Child(op, QStringLiteral("protocolo")).namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Documentos"));
    EXPECT_EQ(Child(Child(op, QStringLiteral("protocolo")), QStringLiteral("Protocolo")).text(), QStringLiteral("9007199254740993"));

    // Integer parameters: unregistered, in the contract namespace; arrays of int in the arrays namespace.
    expectOp("AgruparCargas");
    cargas->AgruparCargas(cg::ArrayOfint{3, 4});
    op = sent();
    EXPECT_EQ(ChildNames(op), QStringList{QStringLiteral("ProtocoloCargas")});
    const QDomElement list = Child(op, QStringLiteral("ProtocoloCargas"));
    EXPECT_EQ(list.namespaceURI(), kArrays);
    EXPECT_EQ(ChildNames(list), (QStringList{QStringLiteral("int"), QStringLiteral("int")}));
    EXPECT_EQ(list.firstChildElement().namespaceURI(), kArrays);

    // The other two lists of protocols: "int" items in the arrays namespace too.
    expectOp("ConfirmarIntegracaoCargasAgrupadas");
    cargas->ConfirmarIntegracaoCargasAgrupadas(cg::ArrayOfint{5});
    op = sent();
    EXPECT_EQ(Child(op, QStringLiteral("ListaProtocoloCarga")).namespaceURI(), kArrays);
    EXPECT_EQ(ChildNames(Child(op, QStringLiteral("ListaProtocoloCarga"))), QStringList{QStringLiteral("int")});
    expectOp("ConfirmarConsultaAlteracoesPedidosFinalizadas");
    cargas->ConfirmarConsultaAlteracoesPedidosFinalizadas(cg::ArrayOfint{6, 7});
    op = sent();
    EXPECT_EQ(Child(op, QStringLiteral("protocolosIntegracaoPedido")).namespaceURI(), kArrays);
    EXPECT_EQ(ChildNames(Child(op, QStringLiteral("protocolosIntegracaoPedido"))),
              (QStringList{QStringLiteral("int"), QStringLiteral("int")}));

    expectOp("InformarSeparacaoMercadoria");
    cargas->InformarSeparacaoMercadoria(7, 50, true);
    op = sent();
    // A plain integer stays in the service namespace, unlike the object parameter of the same name
    // above, which takes the namespace of its contract.
    EXPECT_EQ(Child(op, QStringLiteral("protocolo")).namespaceURI(), reg->ns);
    EXPECT_EQ(Child(op, QStringLiteral("separacaoMercadoriaConfirmada")).text(), QStringLiteral("true"));

    // A nillable boolean without value is a nil element; with a value it is written.
    expectOp("BuscarCargasPorTransportadorV2");
    answer("", "<a:Objeto/>");
    // Repeated because answer() has just replaced the named reply with the "*" one.
    expectOp("BuscarCargasPorTransportadorV2");
    cargas->BuscarCargasPorTransportadorV2(std::nullopt);
    EXPECT_EQ(Child(sent(), QStringLiteral("naoRetornarCargasComplementares")).attributeNS(kXsi, QStringLiteral("nil")),
              QStringLiteral("true"));
    // The same operation is called again, so the registered reply still fits. An explicit false
    // must arrive as text, distinct from the nil sent for nullopt.
    cargas->BuscarCargasPorTransportadorV2(false);
    EXPECT_EQ(Child(sent(), QStringLiteral("naoRetornarCargasComplementares")).text(), QStringLiteral("false"));

    // CriarFaixaTemperatura always sends both limits; AverbarCarga's forma is its enumeration text.
    answer("", "<a:Objeto>true</a:Objeto>");
    expectOp("CriarFaixaTemperatura");
    // The limits are built from text and must come out with the same digits, sign and scale.
    cargas->CriarFaixaTemperatura(QStringLiteral("F1"), QStringLiteral("Congelado"), orvik::soap::Decimal(QStringLiteral("-18")),
                                  orvik::soap::Decimal(QStringLiteral("-12.5")));
    op = sent();
    EXPECT_EQ(Child(op, QStringLiteral("faixaInicial")).text(), QStringLiteral("-18"));
    EXPECT_EQ(Child(op, QStringLiteral("faixaFinal")).text(), QStringLiteral("-12.5"));
    expectOp("AverbarCarga");
    cargas->AverbarCarga(1, 2, QStringLiteral("B"), 3, QStringLiteral("OS"), cg::FormaAverbacaoCTE::Provisoria,
                         orvik::soap::Decimal(QStringLiteral("10.00")));
    op = sent();
    EXPECT_EQ(Child(op, QStringLiteral("forma")).text(), QStringLiteral("Provisoria"));
    EXPECT_EQ(Child(op, QStringLiteral("forma")).namespaceURI(), Dc("Dominio.Enumeradores"));
    EXPECT_FALSE(Child(op, QStringLiteral("forma")).hasAttributeNS(kXsi, QStringLiteral("nil")));
    EXPECT_TRUE(ChildNames(op).contains(QStringLiteral("numeroOrgemServico")));
}

// The operations without parameters send an operation element without children.
TEST_F(ICargasTest, OperationsWithoutParameters)
{
    answer("", "<a:Status>true</a:Status>");
    // Each name is paired with its call so that the loop can register the matching reply before
    // making the call.
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"BuscarCargasAgrupadasAguardandoIntegracao", [&] { cargas->BuscarCargasAgrupadasAguardandoIntegracao(); }},
        {"BuscarCargasCanceladasPorTransportador", [&] { cargas->BuscarCargasCanceladasPorTransportador(); }},
        {"BuscarCargaPedidoDestinado", [&] { cargas->BuscarCargaPedidoDestinado(); }},
    };
    for (const auto &[op, chama] : casos) {
        expectOp(op);
        chama();
        EXPECT_EQ(peer.lastRequest().header("SOAPAction"), "\"" + reg->ns.toUtf8() + "ICargas/" + op + "\"");
        const QDomElement e = sent();
        EXPECT_EQ(e.localName(), QString::fromLatin1(op));
        EXPECT_TRUE(e.firstChildElement().isNull()) << op;
    }
}

TEST_F(ICargasTest, NamesLetterForLetter)
{
    QStringList ops;
    for (std::size_t i = 0; i < reg->info->operationCount; ++i)
        ops << QString::fromUtf8(reg->info->operations[i].name);
    // These spellings are the wire contract: an operation name goes into both the request element
    // and the SOAPAction, so tidying one up would change what is sent.
    for (const char *name : {"AtualizarPLPeObejtoPostalCorreios", "InformarSinitroAvariaCarga"})
        EXPECT_TRUE(ops.contains(QString::fromLatin1(name))) << name;
    // The names of all operations are pooled, so this proves that a spelling exists somewhere, not
    // which operation uses it.
    QStringList params;
    for (const auto &p : reg->params)
        params << p.name;
    for (const char *name : {"numeroOrgemServico", "ObservacaoEncerramento", "Agrupador", "ProtocoloCargas", "ListaProtocoloCarga"})
        EXPECT_TRUE(params.contains(QString::fromLatin1(name))) << name;
}

TEST_F(ICargasTest, LoopbackRepliesAndFaults)
{
    // %1 and %2 are filled below on copies, since QByteArray::replace edits in place and the
    // template serves twice.
    const QByteArray carga = "<b:Carga><b:NumeroCarga>%1</b:NumeroCarga><b:Protocolo>%2</b:Protocolo></b:Carga>";
    answer("", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"" + Dc("Dominio.ObjetosDeValor.WebService.Carga").toUtf8()
                   + "\">" + QByteArray(carga).replace("%1", "C-1").replace("%2", "11")
                   + QByteArray(carga).replace("%1", "C-2").replace("%2", "12") + "</a:Objeto><a:Status>true</a:Status>");
    expectOp("BuscarCargasPorTransportador");
    // Taken before the call. The inner block then releases the reply with its two cargas, and the
    // count must return to this value; a leaked object would leave it higher.
    const long live = orvik::soap::Remotable::LiveCount();
    {
        const auto r = cargas->BuscarCargasPorTransportador();
        EXPECT_TRUE(sent().firstChildElement().isNull()); // an operation element without children
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CodigoMensagem(), 200);
        // Mensagem is absent from the reply, and absence has to remain visible after reading.
        EXPECT_FALSE(r->Mensagem_Specified());
        ASSERT_EQ(r->Objeto().size(), 2u);
        EXPECT_EQ(r->Objeto()[1]->NumeroCarga(), QStringLiteral("C-2"));
        EXPECT_EQ(r->Objeto()[1]->Protocolo(), 12);
    }
    EXPECT_EQ(orvik::soap::Remotable::LiveCount(), live);

    FakeReply fault;
    // SOAP 1.1 over HTTP sends faults with status 500, so the client must still read the body
    // rather than stop at the status.
    fault.status = 500;
    fault.contentType = "text/xml";
    fault.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
                 "<faultstring>Carga não encontrada</faultstring></s:Fault></s:Body></s:Envelope>";
    peer.on("POST", QStringLiteral("/Cargas.svc"), fault);
    try {
        cargas->BuscarCargasPorTransportador();
        // Reached only if the call returns normally, which would mean the fault was swallowed.
        FAIL() << "no fault";
    } catch (const orvik::soap::SoapFault &f) {
        // Neither the content type nor the body declares a charset here, so the accented text also
        // checks that the reply is read as UTF-8, the XML default.
        EXPECT_EQ(f.Message(), QStringLiteral("Carga não encontrada"));
    }
}
