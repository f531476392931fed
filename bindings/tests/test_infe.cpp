// The note interface INFe and its module WSNFe: registration counts, SOAP
// actions and parameter forms, and replies read from a fake service on
// 127.0.0.1 that checks the SOAPAction header and the body.
#include "WSNFe.h"

#include <gtest/gtest.h>
#include "WcfService.h"

namespace nf = orvik::bindings::WSNFe;
using namespace bindings_test;

namespace {

// Unlike the fixtures that pass the reply with each expectation, this one keeps it in a member
// that every expectOp reads. A test that changes it affects its later calls until it sets it back.
// The service is declared first so that it outlives the proxy.
class INFeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.reg);
        module = service.module;
        reg = service.reg;
        nfe = std::make_unique<nf::INFe>(service.rio());
        // Each test starts from the boolean reply, whatever the one before it used, because SetUp
        // runs anew for every test.
        content = "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>";
    }
    // The next call answers <op>Response/<op>Result with `content`; the peer
    // answers only the SOAP action of that operation.
    void expectOp(const char *op) { service.expectOp(op, content); }
    QDomElement sent() { return service.sent(); }

    FakeWcfService service{&orvik::bindings::RegisterWSNFe, "WSNFe", "INFe", "/NFe.svc"};
    const orvik::soap::Module *module = nullptr;
    const orvik::soap::InterfaceReg *reg = nullptr;
    std::unique_ptr<nf::INFe> nfe;
    // Inside of the next result element. It has to be assigned before expectOp, which hands over
    // the value it has at that moment.
    QByteArray content;
};

} // namespace

TEST_F(INFeTest, RegistrationCountsOnce)
{
    // The second number counts a result for each method besides the parameters: 82 is 34 results
    // and 48 parameters.
    ExpectWcfInterface(*reg, "INFe", 34, 82);
    const orvik::soap::ModuleCounts c = module->counts();
    EXPECT_EQ(c.interfaces, 1);
    EXPECT_EQ(c.classes, 174);
    EXPECT_EQ(c.arrays, 30);
    EXPECT_EQ(c.enums, 50);
    EXPECT_EQ(c.itemNames, 32);
    // A second registration must change nothing: the class and parameter totals stay the same and
    // the module still lists a single interface.
    orvik::bindings::RegisterWSNFe();
    EXPECT_EQ(module->counts().classes, 174);
    EXPECT_EQ(module->counts().params, c.params);
    EXPECT_EQ(module->interfaces().size(), 1u);

    // latitude and dataEntregaNotaCliente have entries with an empty type namespace, unlike the
    // integers and the tare below, which have no entry at all.
    ExpectParams(*reg, {
        {"EnviarImagemCanhoto", "latitude", "", "", 4},
        {"EnviarImagemCanhoto", "dataEntregaNotaCliente", "", "", 4},
        {"IntegrarNotasFiscais", "TokensXMLNotasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", 4},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", "Dominio.ObjetosDeValor.MDFe", "", 4},
        {"RemoverNotaFiscal", "notaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
        {"EnviarXMLNotaFiscal", "arquivo", "message", "", 0},
        {"BuscarCanhoto", "BuscarCanhotoResult", "ZAZ.WebService", "", 4},
    });
    // Integers and the container tare are not registered.
    ExpectUnregistered(*reg, {{"EnviarImagemCanhoto", "usuario"}, {"EnvioNFeColeta", "taraContainer"}});
    EXPECT_EQ(reg->method(QStringLiteral("BuscarCanhoto"))->returnName, QStringLiteral("BuscarCanhotoResult"));
    EXPECT_EQ(reg->method(QStringLiteral("BuscarCanhoto"))->flags, 5u);

    // Shared types answer under this module's names; the type class, never its element class.
    const orvik::soap::ClassInfo *nota =
        module->lookupClass(Dc("Dominio.ObjetosDeValor.WebService.Carga"), QStringLiteral("NotaFiscal"));
    ASSERT_TRUE(nota);
    // The namespace selects the class. NotaFiscal under WebService.Carga is NotaFiscal3, while the
    // accounting call further down sends NotaFiscal4 items, also named NotaFiscal, in
    // Embarcador.NFe.
    EXPECT_EQ(nota, &nf::NotaFiscal3::Info_);
    const orvik::soap::ArrayInfo *notas =
        module->lookupArray(Dc("Dominio.ObjetosDeValor.WebService.Carga"), QStringLiteral("ArrayOfNotaFiscal"));
    ASSERT_TRUE(notas);
    // The name is a C string, so it is compared by its characters, not by its address. It is the
    // C++ name with the final 2, although the lookup used the XML name without it.
    EXPECT_STREQ(notas->name, "ArrayOfNotaFiscal2");
    EXPECT_TRUE(module->lookupArray(QStringLiteral("http://schemas.microsoft.com/Message"), QStringLiteral("StreamBody")));
}

TEST_F(INFeTest, SoapActionsAndParameterForms)
{
    expectOp("VincularNotaFiscal");
    nf::Protocolos4 p;
    p.SetprotocoloIntegracaoCarga(31);
    nf::ArrayOfNotaFiscalChave chaves;
    chaves.push_back(std::make_unique<nf::NotaFiscalChave2>());
    chaves.back()->SetChaveNFe(QStringLiteral("3525"));
    // This key stays unset on purpose: it must still appear as a second NotaFiscalChave element,
    // only without children, so the list keeps its length.
    chaves.push_back(std::make_unique<nf::NotaFiscalChave2>());
    ASSERT_TRUE(nfe->VincularNotaFiscal(&p, chaves));
    QDomElement op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocolo", "listaNotasFiscaisChaves"}));
    EXPECT_EQ(Child(op, "protocolo").namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(Child(Child(op, "protocolo"), "protocoloIntegracaoCarga").text(), "31");
    const QDomElement lista = Child(op, "listaNotasFiscaisChaves");
    EXPECT_EQ(ChildNames(lista), (QStringList{"NotaFiscalChave", "NotaFiscalChave"}));
    EXPECT_EQ(ChildNames(lista.firstChildElement()), QStringList{"ChaveNFe"});
    // A key created empty writes no member.
    EXPECT_TRUE(lista.lastChildElement().firstChildElement().isNull());

    // A note of the cargo side goes in Dominio.ObjetosDeValor.WebService.Carga.
    expectOp("RemoverNotaFiscal");
    nf::NotaFiscal3 nota;
    nfe->RemoverNotaFiscal(&nota);
    EXPECT_EQ(Child(sent(), "notaFiscal").namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Carga"));
    // IntegrarNotaFiscal returns an integer, so the boolean reply would not do. It is replaced
    // before expectOp reads it and put back after the checks, because the calls that follow use
    // boolean envelopes again.
    content = "<a:Objeto>12</a:Objeto><a:Status>true</a:Status>";
    expectOp("IntegrarNotaFiscal");
    nf::TokenNF2 token;
    token.SetToken(QStringLiteral("tk"));
    const auto protocolo = nfe->IntegrarNotaFiscal(&token);
    EXPECT_EQ(Child(sent(), "tokenXML").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.NFe"));
    ASSERT_TRUE(protocolo);
    EXPECT_EQ(protocolo->Objeto(), 12);
    content = "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>";

    // An integer parameter is a child in the contract namespace.
    expectOp("InformarCancelamentoNotaFiscal");
    nfe->InformarCancelamentoNotaFiscal(77);
    op = sent();
    EXPECT_EQ(Child(op, "protocoloNFe").namespaceURI(), reg->ns);
    EXPECT_EQ(Child(op, "protocoloNFe").text(), "77");

    // The tare is always written; the two lists carry "string" items in the arrays namespace.
    expectOp("EnvioNFeColeta");
    // The lists have different lengths, two seals and one key, so their contents cannot be swapped
    // unnoticed: the count at the end expects two items in listaLacres.
    nfe->EnvioNFeColeta(QStringLiteral("OS-1"), QString(), orvik::soap::Decimal(QStringLiteral("0")),
                        nf::ArrayOfstring{QStringLiteral("L1"), QStringLiteral("L2")},
                        nf::ArrayOfstring{QStringLiteral("K1")});
    op = sent();
    EXPECT_EQ(Child(op, "taraContainer").text(), "0");
    // Both lists follow the same rule, so they share the checks; the name added to each message
    // tells which one failed.
    for (const char *name : {"listaLacres", "listaChaves"}) {
        const QDomElement l = Child(op, QString::fromLatin1(name));
        EXPECT_EQ(l.namespaceURI(), kArrays) << name;
        EXPECT_EQ(l.firstChildElement().localName(), "string") << name;
        EXPECT_EQ(l.firstChildElement().namespaceURI(), kArrays) << name;
    }
    EXPECT_EQ(ChildNames(Child(op, "listaLacres")).size(), 2);

    // The notes of the accounting data: items "NotaFiscal" of Embarcador.NFe.
    expectOp("InformarDadosContabeisNotaFiscal");
    // The items are NotaFiscal4, not the NotaFiscal3 used for the removal above. The element name
    // is the same, so the namespace check is what tells the two kinds of note apart.
    nf::ArrayOfNotaFiscal notas;
    notas.push_back(std::make_unique<nf::NotaFiscal4>());
    nfe->InformarDadosContabeisNotaFiscal(notas);
    op = sent();
    EXPECT_EQ(Child(op, "notasFiscais").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.NFe"));
    EXPECT_EQ(Child(op, "notasFiscais").firstChildElement().localName(), "NotaFiscal");
    EXPECT_EQ(Child(op, "notasFiscais").firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.NFe"));

    // A byte stream goes as base64 in the message namespace.
    content = "<a:Objeto>ok</a:Objeto><a:Status>true</a:Status>";
    // Sent with a string reply, since this envelope's Objeto is text; the last check reads it back
    // as ok.
    expectOp("EnviarXMLNotaFiscal");
    const auto r = nfe->EnviarXMLNotaFiscal(QByteArray("<NFe/>"));
    op = sent();
    EXPECT_EQ(Child(op, "arquivo").namespaceURI(), "http://schemas.microsoft.com/Message");
    EXPECT_EQ(Child(op, "arquivo").text(), QString::fromLatin1(QByteArray("<NFe/>").toBase64()));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Objeto(), "ok");
}

TEST_F(INFeTest, NotesWithEndorsementAndTollVoucher)
{
    expectOp("IntegrarNotasFiscaisComAverbacaoeValePedagio");
    nf::Protocolos4 p;
    p.SetprotocoloIntegracaoCarga(5);
    // These tokens, the protocol and the endorsement are used in both calls of this test, so a
    // call may only read its arguments and must leave them with the caller.
    nf::ArrayOfTokenNF tokens;
    tokens.push_back(std::make_unique<nf::TokenNF2>());
    tokens.back()->SetToken(QStringLiteral("T1"));
    tokens.back()->SetTipoNotaFiscalIntegrada(nf::TipoNotaFiscalIntegrada::RemessaPallet);
    nf::Averbacao2 averbacao;
    averbacao.SetNumeroAverbacao(QStringLiteral("AV-9"));
    nf::ValePedagio2 vale;
    // Set explicitly to Nenhum, so TipoCompra is written. The second half of the test leaves it
    // unset and expects no such element: being assigned decides, not the value.
    vale.SetTipoCompra(nf::TipoCompraValePedagio::Nenhum);
    nfe->IntegrarNotasFiscaisComAverbacaoeValePedagio(&p, tokens, &averbacao, &vale);
    QDomElement op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocolo", "TokensXMLNotasFiscais", "Averbacao", "ValePedagio"}));
    const QDomElement token = Child(op, "TokensXMLNotasFiscais").firstChildElement();
    EXPECT_EQ(token.localName(), "TokenNF");
    EXPECT_EQ(Child(token, "TipoNotaFiscalIntegrada").text(), "RemessaPallet");
    // Averbacao and ValePedagio sit side by side in one request but each has the namespace of its
    // own type, Embarcador.Carga for one and MDFe for the other.
    EXPECT_EQ(Child(op, "Averbacao").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Carga"));
    EXPECT_EQ(Child(Child(op, "Averbacao"), "NumeroAverbacao").text(), "AV-9");
    EXPECT_EQ(Child(op, "ValePedagio").namespaceURI(), Dc("Dominio.ObjetosDeValor.MDFe"));
    EXPECT_EQ(ChildNames(Child(op, "ValePedagio")), QStringList{"TipoCompra"});
    EXPECT_EQ(Child(Child(op, "ValePedagio"), "TipoCompra").text(), "Nenhum");

    // Never assigned a purchase type. The ValePedagio element must then have no children, where
    // the first call gave it a TipoCompra with Nenhum.
    nf::ValePedagio2 semTipo;
    expectOp("IntegrarNotasFiscaisComAverbacaoeValePedagio");
    nfe->IntegrarNotasFiscaisComAverbacaoeValePedagio(&p, tokens, &averbacao, &semTipo);
    EXPECT_TRUE(Child(sent(), "ValePedagio").firstChildElement().isNull());
}

TEST_F(INFeTest, LoopbackPagesAndFaults)
{
    const QByteArray nfeNs = Dc("Dominio.ObjetosDeValor.Embarcador.NFe").toUtf8();
    // The two items differ on purpose: the first has a Protocolo and no SituacaoCanhoto, the
    // second the reverse. The flags read below thus depend on what each item really carried.
    content = "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"" + nfeNs +
              "\"><b:Canhoto><b:ChaveAcesso>3525A</b:ChaveAcesso><b:Protocolo>41</b:Protocolo></b:Canhoto>"
              "<b:Canhoto><b:ChaveAcesso>3525B</b:ChaveAcesso><b:SituacaoCanhoto>Justificado</b:SituacaoCanhoto>"
              "</b:Canhoto></a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto>"
              "<a:Status>true</a:Status>";
    expectOp("BuscarCanhotosNotasFiscaisDigitalizados");
    // Taken before the reply is read, so the comparison after the block covers just the objects
    // made for this page.
    const long live = orvik::soap::Remotable::LiveCount();
    {
        const auto r = nfe->BuscarCanhotosNotasFiscaisDigitalizados(0, 50);
        EXPECT_EQ(ChildNames(sent()), (QStringList{"inicio", "limite"}));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CodigoMensagem(), 200);
        ASSERT_TRUE(r->Objeto());
        EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 2);
        const nf::ArrayOfCanhoto &itens = r->Objeto()->Itens();
        ASSERT_EQ(itens.size(), 2u);
        // A reference to a record owned by the page, which the envelope owns in turn; it must not
        // be used after the block releases r.
        const nf::Canhoto2 &c = *itens[0];
        // The record class is shared with the WSCargas module: the item read here must have that
        // module's descriptor, at the same address, not a copy made for notes.
        EXPECT_EQ(&c.classInfo_(), &orvik::bindings::WSCargas::Canhoto2::Info_);
        EXPECT_EQ(c.ChaveAcesso(), "3525A");
        EXPECT_EQ(c.Protocolo(), 41);
        EXPECT_FALSE(c.Observacao_Specified());
        EXPECT_TRUE(itens[1]->SituacaoCanhoto_Specified());
    }
    // Leaving the block destroys the envelope and with it the page and both items, so the count
    // returns to the baseline.
    EXPECT_EQ(orvik::soap::Remotable::LiveCount(), live);

    service.answerFault("Nota não encontrada");
    try {
        nfe->BuscarCanhoto(1);
        // Reached only if the call returns normally. FAIL ends the test, and the handler below
        // takes SoapFault alone, so an exception unrelated to it would not pass as the expected
        // fault.
        FAIL() << "no fault";
    } catch (const orvik::soap::SoapFault &f) {
        EXPECT_EQ(f.Message(), QStringLiteral("Nota não encontrada"));
    }
}
