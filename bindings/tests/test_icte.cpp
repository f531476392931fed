// The CT-e interface ICTe (module WSCTe): its registration, the SOAP actions
// and parameter forms of its calls, and its reply envelopes read from a fake
// service on 127.0.0.1 that checks the SOAPAction header and the body.
#include "WSCTe.h"

#include <gtest/gtest.h>
#include "WcfService.h"

#include <functional>

namespace ct = orvik::bindings::WSCTe;
using namespace bindings_test;
using orvik::soap::Decimal;
using orvik::soap::Remotable;
using orvik::soap::TypeReg;

namespace {

// The XML namespace of a byte stream argument. The registration test looks up StreamBody under it,
// and the request test expects the arquivo element itself to be in it, not in the contract
// namespace.
const QString kMessage = QStringLiteral("http://schemas.microsoft.com/Message");

// Holds one fake service and one ICTe proxy for each test, since gtest builds a new fixture object
// every time. The member order counts: service is declared first, so it exists before cte is made
// from its rio and is destroyed after cte.
class ICTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may
        // dereference reg without checking it again.
        ASSERT_TRUE(service.reg);
        module = service.module;
        reg = service.reg;
        cte = std::make_unique<ct::ICTe>(service.rio());
    }
    // Hands over the whole result element, so an empty string gives a response without one.
    // expectOp takes only what goes inside the element.
    void answer(const QByteArray &op, const QByteArray &result) { service.answer(op, result); }
    // Must come before the call it answers. The default content suits operations whose Objeto is a
    // boolean. Where Objeto is a record, a page or a list, the test passes its own content, often
    // just a Status.
    void expectOp(const QByteArray &op, const QByteArray &content = "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>")
    {
        service.expectOp(op, content);
    }
    // The operation element of the request body; its children are the call's parameters, so tests
    // read it once the call has returned.
    QDomElement sent() { return service.sent(); }

    FakeWcfService service{&orvik::bindings::RegisterWSCTe, "WSCTe", "ICTe", "/CTe.svc"};
    const orvik::soap::Module *module = nullptr;
    const orvik::soap::InterfaceReg *reg = nullptr;
    std::unique_ptr<ct::ICTe> cte;
};

} // namespace

TEST_F(ICTeTest, RegisteredInTheServicesOrder)
{
    ExpectWcfInterface(*reg, "ICTe", 42, 110); // 68 parameters and 42 results
    EXPECT_EQ(reg->ns, orvik::soap::Setting("ORVIK_WCF_CONTRACT_NAMESPACE", "http://tempuri.org/"));
    // A snapshot taken before the second registration below, so that the params total can be
    // compared with itself and needs no literal.
    const orvik::soap::ModuleCounts c = module->counts();
    EXPECT_EQ(c.interfaces, 1);
    EXPECT_EQ(c.classes, 238);
    EXPECT_EQ(c.arrays, 49);
    EXPECT_EQ(c.enums, 62);
    EXPECT_EQ(c.itemNames, 53);
    // Registering again must leave the module as it was: still 238 classes and the same number of
    // params. A repeat that appended entries would raise both.
    orvik::bindings::RegisterWSCTe();
    EXPECT_EQ(module->counts().classes, 238);
    EXPECT_EQ(module->counts().params, c.params);

    // A row gives the operation, the parameter, the namespace of its type, the item name of a
    // list, and the expected number, which is 0 in the enumeration and byte stream rows and 4 in
    // the others. Results are looked up the same way, under the operation name followed by Result.
    ExpectParams(*reg, {
        {"BuscarCTes", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", 4},
        {"BuscarCTes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
        {"BuscarCTesTk", "token", "", "", 4},
        {"GerarCCe", "camposCCe", "Dominio.ObjetosDeValor.WebService.CTe", "", 4},
        {"VerificarSituacaoCTe", "chavesCTe", "arrays", "string", 4},
        {"EnviarArquivoXMLCTe", "arquivo", "message", "", 0},
        {"IntegrarDadosCTesAnteriores", "Ctes", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", 4},
        {"IntegrarCTesAnteriores", "TokensXMLCtes", "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte", 4},
        {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "", 4},
        {"EnviarDadosAverbacao", "dadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "", 4},
        {"AnularCTe", "observacaoCTeSustituicao", "", "", 4},
        {"BuscarCTes", "BuscarCTesResult", "ZAZ.WebService", "", 4},
        {"EnviarCTe", "EnviarCTeResult", "ZAZ.WebService", "", 4},
    });
    // Integers and decimals register nothing.
    ExpectUnregistered(*reg, {{"BuscarCTes", "inicio"}, {"QuitarTituloCTe", "valorAcrescimo"},
                              {"AnularCTe", "valorCTeSustituicao"}, {"EnviarCTe", "protocoloCarga"}});
    // The reply element is found by this name, the operation name with Result added; the
    // missing-element error in the replies test quotes a name of the same form.
    EXPECT_EQ(reg->method(QStringLiteral("BuscarCTePorChave"))->returnName, QStringLiteral("BuscarCTePorChaveResult"));
    EXPECT_EQ(reg->method(QStringLiteral("BuscarCTePorChave"))->flags, 5u);

    // The types in groups (arrays, enumerations, classes), and every XML type
    // of a class answers with its type class.
    int group = 0;
    // The group number may stay or rise, never fall. Kinds running 0, 0, 1, 2 pass; with 0, 2, 1
    // the last entry fails because 1 is below 2. As group then takes the lower value, each step
    // down is reported once and the loop goes on.
    for (const TypeReg &t : module->types()) {
        const int g = t.kind == TypeReg::Array ? 0 : t.kind == TypeReg::Enum ? 1 : 2;
        EXPECT_GE(g, group) << t.xmlName.toStdString();
        group = g;
    }
    ExpectTypeClassesAnswer(*module);
    // Compared by address: the lookup must give this very descriptor, not another one with the
    // same name.
    EXPECT_EQ(module->lookupArray(kMessage, QStringLiteral("StreamBody")), &ct::ArrayInfo_StreamBodyBytes);
    // An item name belongs to a class and one of its members. The page keeps its records in Itens,
    // while the situations envelope has the list directly in Objeto, so each is asked for under
    // its own member.
    EXPECT_EQ(module->itemName(ct::PaginacaoOfCTepIzbOyUQ2::Info_, QStringLiteral("Itens")), "CTe");
    EXPECT_EQ(module->itemName(ct::RetornoOfArrayOfSituacaoCTepIzbOyUQ2::Info_, QStringLiteral("Objeto")),
              "SituacaoCTe");
}

TEST_F(ICTeTest, SoapActionsAndParameterForms)
{
    expectOp("BuscarCTes", "<a:Status>true</a:Status>");
    ct::Protocolos2 p;
    // One member is set, and the request must then carry that one alone: members never set are
    // left out of the record.
    p.SetprotocoloIntegracaoCarga(31);
    cte->BuscarCTes(&p, ct::TipoDocumentoRetorno::Nenhum, 0, 50);
    QDomElement op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocolo", "tipoDocumentoRetorno", "inicio", "limite"}));
    EXPECT_EQ(Child(op, "protocolo").namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(ChildNames(Child(op, "protocolo")), QStringList{"protocoloIntegracaoCarga"});
    // An enumeration has no unset state: its first member goes when given.
    EXPECT_EQ(Child(op, "tipoDocumentoRetorno").text(), "Nenhum");
    // An enumeration argument is written in the namespace of its type, whereas the integer beside
    // it stays in the contract namespace. This matches the registration test, where
    // tipoDocumentoRetorno has an entry and inicio has none.
    EXPECT_EQ(Child(op, "tipoDocumentoRetorno").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));
    EXPECT_EQ(Child(op, "inicio").text(), "0");
    EXPECT_EQ(Child(op, "inicio").namespaceURI(), reg->ns);
    EXPECT_EQ(Child(op, "limite").text(), "50");

    // Decimals are never nil: both of a settlement go even at zero.
    expectOp("QuitarTituloCTe");
    // The null QString for observacao still yields an element: the names checked below are all
    // five, in parameter order.
    cte->QuitarTituloCTe(7, QStringLiteral("2026-03-02"), QString(), Decimal(QStringLiteral("0")),
                         Decimal(QStringLiteral("12.50")));
    op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"codigoTitulo", "dataPagamento", "observacao", "valorAcrescimo",
                                           "valorDesconto"}));
    EXPECT_EQ(Child(op, "valorAcrescimo").text(), "0");
    // The text keeps its scale, so 12.50 does not shrink to 12.5 on the way out.
    EXPECT_EQ(Child(op, "valorDesconto").text(), "12.50");
    EXPECT_EQ(Child(op, "dataPagamento").text(), "2026-03-02");

    expectOp("AnularCTe");
    // A default-constructed Decimal is a plain zero, with no unset state of its own: it goes as
    // the text 0 and without a nil attribute, as the checks below show.
    cte->AnularCTe(9, QStringLiteral("2026-03-03"), Decimal(), QStringLiteral("12345678000190"), QStringLiteral("obs"),
                   QStringLiteral("subst"));
    op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocoloCTe", "dataEventoDesacordo", "valorCTeSustituicao", "cnpjTomador",
                                           "observacaoCTeAnulacao", "observacaoCTeSustituicao"}));
    EXPECT_EQ(Child(op, "valorCTeSustituicao").text(), "0");
    EXPECT_FALSE(Child(op, "valorCTeSustituicao").hasAttributeNS(kXsi, QStringLiteral("nil")));

    expectOp("VerificarSituacaoCTe", "<a:Status>true</a:Status>");
    // The list element is named after the parameter, but both it and its string items are in the
    // arrays namespace, so the items cannot simply take the contract namespace.
    cte->VerificarSituacaoCTe(ct::ArrayOfstring{QStringLiteral("3526A"), QStringLiteral("3526B")});
    op = sent();
    const QDomElement chaves = Child(op, "chavesCTe");
    EXPECT_EQ(chaves.namespaceURI(), kArrays);
    EXPECT_EQ(ChildNames(chaves), (QStringList{"string", "string"}));
    EXPECT_EQ(chaves.firstChildElement().namespaceURI(), kArrays);
    EXPECT_EQ(chaves.lastChildElement().text(), "3526B");

    expectOp("EnviarArquivoXMLCTe", "<a:Objeto>recebido</a:Objeto><a:Status>true</a:Status>");
    // The two escaped bytes are one non-ASCII character in UTF-8. They show that the file is
    // encoded byte for byte, with no text conversion before base64. The expected value can go
    // through fromLatin1 because base64 is pure ASCII.
    const QByteArray arquivo("<cteProc versao=\"4.00\">\xc3\xa7</cteProc>");
    const auto recebido = cte->EnviarArquivoXMLCTe(arquivo);
    op = sent();
    EXPECT_EQ(Child(op, "arquivo").namespaceURI(), kMessage);
    EXPECT_EQ(Child(op, "arquivo").text(), QString::fromLatin1(arquivo.toBase64()));
    ASSERT_TRUE(recebido);
    EXPECT_EQ(recebido->Objeto(), "recebido");

    // Earlier CT-e go as CTe items of the document namespace; a null contract as nil.
    expectOp("IntegrarDadosCTesAnteriores");
    // The vector owns its records through unique_ptr and cannot be copied, so the call reads it in
    // place and ctes stays the owner. The C++ item type is CTe3, yet the item element must be
    // named CTe.
    ct::ArrayOfCTe2 ctes;
    ctes.push_back(std::make_unique<ct::CTe3>());
    ctes.back()->SetChave(QStringLiteral("3526C"));
    cte->IntegrarDadosCTesAnteriores(nullptr, ctes);
    op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocolo", "Ctes"}));
    // A null pointer does not drop the parameter: the element stays in its place and carries the
    // nil attribute.
    EXPECT_EQ(Child(op, "protocolo").attributeNS(kXsi, QStringLiteral("nil")), "true");
    const QDomElement item = Child(op, "Ctes").firstChildElement();
    EXPECT_EQ(item.localName(), "CTe");
    EXPECT_EQ(item.namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.CTe"));
    EXPECT_EQ(Child(item, "Chave").text(), "3526C");

    expectOp("RetornarIntegracaoPagamento");
    // The record lives on the stack and is passed by address, so the call must leave its ownership
    // with the caller.
    ct::RetornoIntegracaoPagamento2 pagamento;
    pagamento.SetProtolocoIntegracao(3);
    const auto ok = cte->RetornarIntegracaoPagamento(&pagamento);
    op = sent();
    EXPECT_EQ(ChildNames(Child(op, "retornoIntegracaoPagamento")), QStringList{"ProtolocoIntegracao"});
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->Objeto());
}

// Replies as the service may send them, one row per case: what the caller
// finds in the envelope.
TEST_F(ICTeTest, RepliesReadIntoEnvelopes)
{
    // Both namespaces have a CTe with a Chave member. The cases bind one or the other to the
    // prefix c, and that decides whether the members of Objeto are recognised.
    const QByteArray ws = Dc("Dominio.ObjetosDeValor.WebService.CTe").toUtf8();
    const QByteArray doc = Dc("Dominio.ObjetosDeValor.Embarcador.CTe").toUtf8();
    const QByteArray ok = "<a:Status>true</a:Status>";
    // One reply and what the caller must see in it. The check receives the proxy as an argument,
    // so the lambdas need no captures and can sit in the table.
    struct Caso {
        const char *name;
        QByteArray op, result; // result: the whole result element when `raw`
        bool raw;
        std::function<void(ct::ICTe &)> check;
    };
    // The boolean, string and record cases without Objeto belong together: each shows what its
    // kind of value becomes when the element is missing.
    const std::vector<Caso> casos = {
        {"no result element: an error naming it", "ConfirmarConsultaCTeCancelado", "", true,
         [](ct::ICTe &s) {
             try {
                 s.ConfirmarConsultaCTeCancelado(1);
                 // Records a failure without throwing or returning, so a call that wrongly
                 // succeeds is reported and the remaining cases still run.
                 ADD_FAILURE() << "no error";
             } catch (const orvik::soap::SoapError &e) {
                 EXPECT_EQ(e.Message(), QStringLiteral("A resposta de ConfirmarConsultaCTeCancelado não traz o elemento "
                                                       "ConfirmarConsultaCTeCanceladoResult"));
             }
         }},
        {"boolean without Objeto", "ConfirmarPagamentoCTe", ok, false,
         [](ct::ICTe &s) {
             const auto r = s.ConfirmarPagamentoCTe(1, QString(), QString());
             // A failed ASSERT inside a lambda returns from that lambda only; the loop then goes
             // on to the next case.
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->Objeto());
             // The value alone cannot tell a missing Objeto from one sent as false; the Specified
             // flag can.
             EXPECT_FALSE(r->Objeto_Specified());
             EXPECT_TRUE(r->Status());
         }},
        {"string without Objeto", "EnviarArquivoXMLCTe", "<a:CodigoMensagem>300</a:CodigoMensagem>" + ok, false,
         [](ct::ICTe &s) {
             const auto r = s.EnviarArquivoXMLCTe(QByteArray("x"));
             ASSERT_TRUE(r);
             // A null QString equals an empty one in Qt, so this line would also pass for an empty
             // Objeto. The flag on the next line settles which it was.
             EXPECT_EQ(r->Objeto(), QString());
             EXPECT_FALSE(r->Objeto_Specified());
             EXPECT_EQ(r->CodigoMensagem(), 300);
         }},
        {"record without Objeto", "BuscarCTePorProtocolo",
         "<a:Mensagem>CT-e não encontrado</a:Mensagem><a:Status>false</a:Status>", false,
         [](ct::ICTe &s) {
             const auto r = s.BuscarCTePorProtocolo(1, ct::TipoDocumentoRetorno::Todos);
             ASSERT_TRUE(r);
             // Here Objeto is a record, so the check is for a null pointer, not for a false value
             // as in the boolean case. Status is the reverse: false, but specified, because the
             // reply did send it.
             EXPECT_FALSE(r->Objeto());
             EXPECT_EQ(r->Mensagem(), QStringLiteral("CT-e não encontrado"));
             EXPECT_FALSE(r->Status());
             EXPECT_TRUE(r->Status_Specified());
         }},
        {"page without Itens", "BuscarCTesPorCarga",
         "<a:Objeto><a:NumeroTotalDeRegistro>120</a:NumeroTotalDeRegistro></a:Objeto>" + ok, false,
         [](ct::ICTe &s) {
             const auto r = s.BuscarCTesPorCarga(4, ct::TipoDocumentoRetorno::Nenhum, 100, 50);
             ASSERT_TRUE(r && r->Objeto());
             // A missing list reads as an empty one and can be iterated without a null check,
             // unlike a missing record.
             EXPECT_TRUE(r->Objeto()->Itens().empty());
             EXPECT_FALSE(r->Objeto()->Itens_Specified());
             EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 120);
         }},
        {"integer page", "BuscarCTesFaturadosPendenteDeIntegracao",
         "<a:Objeto><a:Itens xmlns:b=\"" + kArrays.toUtf8() +
             "\"><b:int>5</b:int><b:int>8</b:int></a:Itens><a:NumeroTotalDeRegistro>9</a:NumeroTotalDeRegistro>"
             "</a:Objeto>" + ok,
         false,
         [](ct::ICTe &s) {
             const auto r = s.BuscarCTesFaturadosPendenteDeIntegracao(0, 2);
             ASSERT_TRUE(r && r->Objeto());
             EXPECT_EQ(r->Objeto()->Itens(), (ct::ArrayOfint{5, 8}));
             // The total comes from the reply and is not derived from the list: 9 here, although
             // only two items arrived.
             EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 9);
         }},
        {"CTe of WebService.CTe", "BuscarCTePorProtocolo",
         "<a:Objeto xmlns:c=\"" + ws + "\"><c:Chave>3526W</c:Chave><c:Numero>77</c:Numero></a:Objeto>" + ok, false,
         [](ct::ICTe &s) {
             const auto r = s.BuscarCTePorProtocolo(1, ct::TipoDocumentoRetorno::XML);
             ASSERT_TRUE(r && r->Objeto());
             // The descriptor's address identifies the class that was built. This operation yields
             // CTe4 and the next case's yields CTe3, although both replies carry an element named
             // Chave.
             EXPECT_EQ(&r->Objeto()->classInfo_(), &ct::CTe4::Info_);
             EXPECT_EQ(r->Objeto()->Chave(), "3526W");
             EXPECT_EQ(r->Objeto()->Numero(), 77);
         }},
        {"CTe of Embarcador.CTe", "BuscarCTePorChave",
         "<a:Objeto xmlns:c=\"" + doc + "\"><c:Chave>3526E</c:Chave></a:Objeto>" + ok, false,
         [](ct::ICTe &s) {
             const auto r = s.BuscarCTePorChave(QStringLiteral("3526E"));
             ASSERT_TRUE(r && r->Objeto());
             EXPECT_EQ(&r->Objeto()->classInfo_(), &ct::CTe3::Info_);
             EXPECT_EQ(r->Objeto()->Chave(), "3526E");
         }},
        {"situations by key", "VerificarSituacaoCTe",
         "<a:Objeto xmlns:c=\"" + ws + "\"><c:SituacaoCTe><c:ChaveCTe>K1</c:ChaveCTe><c:SituacaoDocumento>Rejeitado"
             "</c:SituacaoDocumento></c:SituacaoCTe><c:SituacaoCTe><c:ProtocoloCTe>2</c:ProtocoloCTe></c:SituacaoCTe>"
             "</a:Objeto>" + ok,
         false,
         [](ct::ICTe &s) {
             const auto r = s.VerificarSituacaoCTe({QStringLiteral("K1")});
             ASSERT_TRUE(r);
             ASSERT_EQ(r->Objeto().size(), 2u);
             EXPECT_EQ(r->Objeto()[0]->ChaveCTe(), "K1");
             EXPECT_EQ(r->Objeto()[0]->SituacaoDocumento(), ct::SituacaoDocumento::Rejeitado);
             // The second item has neither key nor situation, and it still takes its own place in
             // the list, so positions match the order in the reply.
             EXPECT_EQ(r->Objeto()[1]->ProtocoloCTe(), 2);
         }},
    };
    for (const Caso &c : casos) {
        // Adds the case name to any failure in the block; the checks share one loop, so it tells
        // which reply was being read.
        SCOPED_TRACE(c.name);
        // Only the raw case goes through answer: its empty result leaves the response without a
        // result element. An empty string given to expectOp would be content inside that element.
        if (c.raw)
            answer(c.op, c.result);
        else
            expectOp(c.op, c.result);
        c.check(*cte);
        sent();
    }

    // A SOAP fault reaches the caller as an error with its text.
    service.answerFault("Protocolo inválido");
    // A fault has its own exception type, SoapFault, and its message must be the service's text
    // unchanged, accents included.
    try {
        cte->ConfirmarIntegracaoCTeFaturado(0);
        FAIL() << "no fault";
    } catch (const orvik::soap::SoapFault &f) {
        EXPECT_EQ(f.Message(), QStringLiteral("Protocolo inválido"));
    }
}

// A page of 50 CT-e, each with its parties, drivers, values and freight:
// releasing the envelope releases every record once.
TEST_F(ICTeTest, PageOfFiftyReleasedWithItsEnvelope)
{
    const QByteArray ws = Dc("Dominio.ObjetosDeValor.WebService.CTe").toUtf8();
    const QByteArray pessoas = Dc("Dominio.ObjetosDeValor.Embarcador.Pessoas").toUtf8();
    const QByteArray carga = Dc("Dominio.ObjetosDeValor.Embarcador.Carga").toUtf8();
    const QByteArray frete = Dc("Dominio.ObjetosDeValor.Embarcador.Frete").toUtf8();
    QByteArray itens;
    // Item i lands at index i - 1, so K50 is page[49]. The two Motorista elements and the
    // Remetente are empty but still become records, whereas ProtocolosDePedidos holds plain
    // integers and adds none to the live count.
    for (int i = 1; i <= 50; ++i)
        itens += "<c:CTe><c:AliquotaISS>5</c:AliquotaISS><c:Chave>K" + QByteArray::number(i) +
                 "</c:Chave><c:Destinatario xmlns:p=\"" + pessoas + "\"><p:RazaoSocial>D</p:RazaoSocial></c:Destinatario>"
                 "<c:Motoristas xmlns:m=\"" + carga + "\"><m:Motorista/><m:Motorista/></c:Motoristas>"
                 "<c:Numero>" + QByteArray::number(i) + "</c:Numero>"
                 "<c:ProtocolosDePedidos xmlns:n=\"" + kArrays.toUtf8() + "\"><n:int>1</n:int></c:ProtocolosDePedidos>"
                 "<c:Remetente xmlns:p=\"" + pessoas + "\"/>"
                 "<c:ValorFrete xmlns:f=\"" + frete + "\"><f:FreteProprio>10.00</f:FreteProprio></c:ValorFrete></c:CTe>";
    expectOp("BuscarCTesPorPeriodo", "<a:Objeto><a:Itens xmlns:c=\"" + ws + "\">" + itens +
                                         "</a:Itens><a:NumeroTotalDeRegistro>50</a:NumeroTotalDeRegistro></a:Objeto>"
                                         "<a:Status>true</a:Status>");
    // The baseline is taken before the call, so objects that were already alive cancel out of both
    // comparisons below.
    const long live = Remotable::LiveCount();
    {
        const auto r = cte->BuscarCTesPorPeriodo(QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"),
                                                 ct::TipoDocumentoRetorno::Nenhum, 0, 50, QString(), QString());
        EXPECT_EQ(ChildNames(sent()), (QStringList{"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite",
                                                   "codigoTipoOperacao", "situacao"}));
        ASSERT_TRUE(r && r->Objeto());
        // A reference into the envelope, valid only while r lives; the inner block ends both
        // together.
        const ct::ArrayOfCTe &page = r->Objeto()->Itens();
        ASSERT_EQ(page.size(), 50u);
        EXPECT_EQ(page[49]->Chave(), "K50");
        EXPECT_EQ(page[49]->Motoristas().size(), 2u);
        ASSERT_TRUE(page[0]->ValorFrete());
        // envelope + page + 50 x (CT-e, recipient, sender, 2 drivers, freight)
        EXPECT_EQ(Remotable::LiveCount(), live + 2 + 50 * 6);
    }
    // The block has released r, so a single record still held would leave the count above the
    // baseline.
    EXPECT_EQ(Remotable::LiveCount(), live);
}
