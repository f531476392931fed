// The MDF-e interface IMDFe (module WSMDFe): its registration, the parameter
// forms of its calls, its reply envelopes, and the trace log of a call, against
// a fake service on 127.0.0.1 that checks the SOAPAction header and the body.
#include "WSMDFe.h"

#include <gtest/gtest.h>
#include "LogCapture.h"
#include "WcfService.h"

#include <QTimeZone>
#include <functional>

namespace ct = orvik::bindings::WSCTe;
namespace mf = orvik::bindings::WSMDFe;
using namespace bindings_test;
using orvik::soap::HttpRio;
using orvik::soap::Remotable;

namespace {

// Keeps the transport in a member of its own beside the proxy, so that a test can hook into it.
// The members are destroyed in reverse order: mdfe first, then this hold on rio, and the service
// last.
class IMDFeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.reg);
        module = service.module;
        reg = service.reg;
        // The same transport is stored and given to the proxy, which is why an observer set on rio
        // sees the calls made through mdfe.
        rio = service.rio();
        mdfe = std::make_unique<mf::IMDFe>(rio);
    }
    // Sets the reply for the next call. The default fits a boolean Objeto; operations returning a
    // page, a record, a string or a status need content of their own.
    void expectOp(const QByteArray &op, const QByteArray &content = "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>")
    {
        service.expectOp(op, content);
    }
    QDomElement sent() { return service.sent(); }

    FakeWcfService service{&orvik::bindings::RegisterWSMDFe, "WSMDFe", "IMDFe", "/MDFe.svc"};
    const orvik::soap::Module *module = nullptr;
    const orvik::soap::InterfaceReg *reg = nullptr;
    std::shared_ptr<HttpRio> rio;
    std::unique_ptr<mf::IMDFe> mdfe;
};

} // namespace

TEST_F(IMDFeTest, RegisteredWithTheSharedTypes)
{
    ExpectWcfInterface(*reg, "IMDFe", 11, 28); // 17 parameters and 11 results
    const orvik::soap::ModuleCounts c = module->counts();
    EXPECT_EQ(c.interfaces, 1);
    EXPECT_EQ(c.classes, 94);
    EXPECT_EQ(c.enums, 32);
    EXPECT_EQ(c.arrays, 17);
    EXPECT_EQ(c.itemNames, 21);

    // The two enumeration rows have different namespaces, Embarcador.Enumeradores and
    // Dominio.Enumeradores: each parameter is registered under the namespace of its own type, not
    // one shared by the interface.
    ExpectParams(*reg, {
        {"BuscarMDFes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
        {"AtualizarSituacaoMDFeAquaviario", "statusMDFe", "Dominio.Enumeradores", "", 0},
        {"EnviarArquivoXMLMDFe", "arquivo", "message", "", 0},
        {"SolicitarEmissaoMDFe", "mdfeManual", "Dominio.ObjetosDeValor.WebService.MDFe", "", 4},
        {"EnviarMDFeAquaviario", "mdfeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe", "", 4},
        {"AtualizarSituacaoMDFeAquaviario", "motivo", "", "", 4},
        {"BuscarMDFesPorPeriodo", "dataFinal", "", "", 4},
        {"ConsultaStatusMDFePorChaveCTe", "ConsultaStatusMDFePorChaveCTeResult", "ZAZ.WebService", "", 4},
    });
    // The event time has no entry, just like the integers. The request test relies on the
    // consequence: dataEvento is written in the contract namespace.
    ExpectUnregistered(*reg, {{"AtualizarSituacaoMDFeAquaviario", "dataEvento"}, {"BuscarMDFes", "inicio"},
                              {"BuscarMDFePorProtocolo", "protocoloMDFe"}});

    // The boolean and string envelopes and the byte stream are the CT-e
    // module's, registered here; the type class answers each XML type.
    static_assert(std::is_same_v<mf::RetornoOfboolean2, ct::RetornoOfboolean2>);
    // Checked by the compiler: the names in this module must be the very same types as in the CT-e
    // module. A separate class with equal members would stop the build.
    static_assert(std::is_same_v<mf::ArrayOfint, ct::ArrayOfint>);
    const QString zaz = Dc("ZAZ.WebService");
    // The key is the XML name, while the C++ class may have a digit at the end: RetornoOfboolean
    // finds RetornoOfboolean2. Comparing addresses proves that the entry points to the shared
    // descriptor.
    EXPECT_EQ(module->lookupClass(zaz, QStringLiteral("RetornoOfboolean")), &ct::RetornoOfboolean2::Info_);
    EXPECT_EQ(module->lookupClass(zaz, QStringLiteral("RetornoOfstring")), &ct::RetornoOfstring2::Info_);
    EXPECT_EQ(module->lookupClass(zaz, QStringLiteral("PaginacaoOfMDFeUBGeyIFJ")), &mf::PaginacaoOfMDFeUBGeyIFJ2::Info_);
    EXPECT_TRUE(module->lookupArray(QStringLiteral("http://schemas.microsoft.com/Message"), QStringLiteral("StreamBody")));
    EXPECT_EQ(module->itemName(mf::PaginacaoOfMDFeUBGeyIFJ2::Info_, QStringLiteral("Itens")), "MDFe");
    ExpectTypeClassesAnswer(*module);
}

TEST_F(IMDFeTest, ParameterForms)
{
    expectOp("BuscarMDFes", "<a:Status>true</a:Status>");
    mdfe->BuscarMDFes(12, mf::TipoDocumentoRetorno::PDF, 0, 20);
    QDomElement op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"protocoloIntegracaoCarga", "tipoDocumentoRetorno", "inicio", "limite"}));
    EXPECT_EQ(Child(op, "tipoDocumentoRetorno").text(), "PDF");
    EXPECT_EQ(Child(op, "tipoDocumentoRetorno").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));

    // The dates of a period go as given.
    expectOp("BuscarMDFesPorPeriodo", "<a:Status>true</a:Status>");
    // The day and month have no leading zeros, so any parsing and reformatting on the way would
    // show: 01/03/2026 would fail the check below.
    mdfe->BuscarMDFesPorPeriodo(QStringLiteral("1/3/2026"), QString(), mf::TipoDocumentoRetorno::Nenhum, 0, 10);
    op = sent();
    EXPECT_EQ(Child(op, "dataInicial").text(), "1/3/2026");
    EXPECT_EQ(Child(op, "dataFinal").text(), "");

    // The event time has no namespace option and is never nil; the status
    // goes as its member name even at the first member.
    expectOp("AtualizarSituacaoMDFeAquaviario");
    // The offset is given in seconds, -3 * 3600 = -10800, and is written as -03:00. The time must
    // stay 14:00 with its offset; converting it to UTC would give 17:00 and fail.
    const orvik::soap::DateTime quando(QDateTime(QDate(2026, 3, 5), QTime(14, 0), QTimeZone(-3 * 3600)));
    mdfe->AtualizarSituacaoMDFeAquaviario(QStringLiteral("3526M"), mf::StatusMDFe::Todos, QString(), quando,
                                          QStringLiteral("Autorizado o uso"), QString());
    op = sent();
    EXPECT_EQ(ChildNames(op), (QStringList{"chaveMDFe", "statusMDFe", "protocolo", "dataEvento", "mensagemRetornoSefaz",
                                           "motivo"}));
    EXPECT_EQ(Child(op, "statusMDFe").text(), "Todos");
    EXPECT_EQ(Child(op, "statusMDFe").namespaceURI(), Dc("Dominio.Enumeradores"));
    // Follows from dataEvento having no registration entry: it takes the contract namespace, while
    // statusMDFe beside it takes the one of its enumeration.
    EXPECT_EQ(Child(op, "dataEvento").namespaceURI(), reg->ns);
    EXPECT_EQ(Child(op, "dataEvento").text(), "2026-03-05T14:00:00-03:00");
    EXPECT_FALSE(Child(op, "dataEvento").hasAttributeNS(kXsi, QStringLiteral("nil")));

    expectOp("EnviarArquivoXMLMDFe", "<a:Objeto>ok</a:Objeto><a:Status>true</a:Status>");
    mdfe->EnviarArquivoXMLMDFe(QByteArray("<mdfeProc/>"));
    op = sent();
    EXPECT_EQ(Child(op, "arquivo").namespaceURI(), "http://schemas.microsoft.com/Message");
    EXPECT_EQ(Child(op, "arquivo").text(), QString::fromLatin1(QByteArray("<mdfeProc/>").toBase64()));

    // The result record has members of its own namespace, hence the second prefix: Objeto belongs
    // to the envelope and protocoloMDFeManual to the record.
    expectOp("SolicitarEmissaoMDFe", "<a:Objeto xmlns:m=\"" + Dc("Dominio.ObjetosDeValor.WebService.MDFe").toUtf8() +
                                         "\"><m:protocoloMDFeManual>88</m:protocoloMDFeManual></a:Objeto>");
    mf::MDFeManual2 manual;
    // Two values must give two int elements inside ProtocolosDasCargas, one for each number.
    manual.SetProtocolosDasCargas({4, 5});
    const auto protocolo = mdfe->SolicitarEmissaoMDFe(&manual);
    op = sent();
    EXPECT_EQ(Child(op, "mdfeManual").namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.MDFe"));
    EXPECT_EQ(ChildNames(Child(Child(op, "mdfeManual"), "ProtocolosDasCargas")), (QStringList{"int", "int"}));
    // The envelope and its record are both checked before the next line goes through them; either
    // pointer may be null.
    ASSERT_TRUE(protocolo && protocolo->Objeto());
    EXPECT_EQ(protocolo->Objeto()->protocoloMDFeManual(), 88);
}

TEST_F(IMDFeTest, RepliesReadIntoEnvelopes)
{
    const QByteArray ws = Dc("Dominio.ObjetosDeValor.WebService.MDFe").toUtf8();
    // Pairs the inside of one result element with the check of the envelope read from it. The
    // proxy comes in as an argument, so the lambdas capture nothing.
    struct Caso {
        const char *name;
        QByteArray op, content;
        std::function<void(mf::IMDFe &)> check;
    };
    const std::vector<Caso> casos = {
        {"status without Objeto", "ConsultaStatusMDFePorChaveCTe", "<a:Status>false</a:Status>",
         [](mf::IMDFe &s) {
             const auto r = s.ConsultaStatusMDFePorChaveCTe(QStringLiteral("3526C"));
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), mf::StatusMDFe::Todos);
             EXPECT_FALSE(r->Objeto_Specified());
         }},
        {"status", "ConsultaStatusMDFePorChaveCTe", "<a:Objeto>Encerrado</a:Objeto><a:Status>true</a:Status>",
         [](mf::IMDFe &s) {
             const auto r = s.ConsultaStatusMDFePorChaveCTe(QStringLiteral("3526C"));
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), mf::StatusMDFe::Encerrado);
             EXPECT_TRUE(r->Objeto_Specified());
         }},
        {"boolean without Objeto", "SolicitarEncerramentoMDFePorChaveCTe", "<a:Status>true</a:Status>",
         [](mf::IMDFe &s) {
             const auto r = s.SolicitarEncerramentoMDFePorChaveCTe(QStringLiteral("3526C"));
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->Objeto());
         }},
        {"manifest without Objeto", "BuscarMDFePorProtocolo", "<a:Status>true</a:Status>",
         [](mf::IMDFe &s) {
             const auto r = s.BuscarMDFePorProtocolo(3, mf::TipoDocumentoRetorno::Todos);
             ASSERT_TRUE(r);
             // A missing manifest is a null pointer, whereas in the boolean case above the same
             // macro tests a plain false value.
             EXPECT_FALSE(r->Objeto());
         }},
        {"page without Itens", "BuscarMDFesPorCarga",
         "<a:Objeto><a:NumeroTotalDeRegistro>31</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>",
         [](mf::IMDFe &s) {
             const auto r = s.BuscarMDFesPorCarga(1, mf::TipoDocumentoRetorno::Nenhum, 0, 10);
             ASSERT_TRUE(r && r->Objeto());
             // The list is empty, not null, and the total of 31 is still read: the two members do
             // not depend on each other.
             EXPECT_TRUE(r->Objeto()->Itens().empty());
             EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 31);
         }},
        {"page of manifests", "BuscarMDFesPorMDFeManual",
         "<a:Objeto><a:Itens xmlns:m=\"" + ws + "\"><m:MDFe><m:Chave>M1</m:Chave><m:StatusMDFe>Autorizado</m:StatusMDFe>"
             "</m:MDFe><m:MDFe><m:Numero>2</m:Numero></m:MDFe></a:Itens>"
             "<a:NumeroTotalDeRegistro>40</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>",
         [](mf::IMDFe &s) {
             // Counted inside the check, before the call, so that only the objects this reply
             // creates make up the difference.
             const long live = Remotable::LiveCount();
             {
                 const auto r = s.BuscarMDFesPorMDFeManual(6, mf::TipoDocumentoRetorno::XML, 0, 2);
                 ASSERT_TRUE(r && r->Objeto());
                 const mf::ArrayOfMDFe &itens = r->Objeto()->Itens();
                 ASSERT_EQ(itens.size(), 2u);
                 EXPECT_EQ(itens[0]->Chave(), "M1");
                 // The status text is matched to the member of the same name. The second manifest
                 // has only a number, which shows that items are read independently and in order.
                 EXPECT_EQ(itens[0]->StatusMDFe(), mf::StatusMDFe::Autorizado);
                 EXPECT_EQ(itens[1]->Numero(), 2);
                 EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 40);
                 // Four objects: the envelope, the page and the two manifests. The total of 40 in
                 // the reply plays no part, since only records that arrived are created.
                 EXPECT_EQ(Remotable::LiveCount(), live + 4);
             }
             EXPECT_EQ(Remotable::LiveCount(), live);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        // The reply is set first, then the check makes the call, and only then is the request
        // fetched; each case goes through these three steps before the next begins.
        expectOp(c.op, c.content);
        c.check(*mdfe);
        sent();
    }
}

// With the trace log on, a waterway manifest whose issuer carries the
// certificate password shows that member masked, in the log and in the
// observer's copy, and the request itself carries it.
TEST_F(IMDFeTest, CertificatePasswordMaskedInTheTraceLog)
{
    // Kept in one variable so that the same text is set on the record, expected in the request,
    // and searched for in the log and the observer's copy.
    const QString senha = QStringLiteral("C3rt-S3creta");
    std::vector<orvik::soap::Exchange> seen;
    // The lambda refers to the local list, while rio belongs to the fixture and outlives it. No
    // call may go through rio once this test body has ended.
    rio->observer = [&](const orvik::soap::Exchange &e) { seen.push_back(e); };
    mf::MDFeAquaviario2 aquaviario;
    auto emitente = std::make_unique<mf::Empresa3>();
    emitente->SetCNPJ(QStringLiteral("98765432000110"));
    emitente->SetSenhaCertificado(senha);
    // Ownership moves into the manifest and emitente is null afterwards, so its members have to be
    // set before this line.
    aquaviario.SetTransportadoraEmitente(std::move(emitente));
    expectOp("EnviarMDFeAquaviario");

    // Held by pointer so that capturing can stop at a chosen moment. It has to begin before the
    // call, or the lines of that call would be missed.
    auto capture = std::make_unique<SoapLogCapture>();
    const auto r = mdfe->EnviarMDFeAquaviario(&aquaviario);
    const QString log = capture->lines().join(QLatin1Char('\n'));
    // Ends the capture before the checks. The joined text in log is a string of its own and
    // outlives the capture object.
    capture.reset();

    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Objeto());
    const QDomElement emitido = Child(Child(sent(), "mdfeAquaviario"), "TransportadoraEmitente");
    // The body that reached the service has the real value: masking applies to the copies made for
    // tracing and must not touch what is sent.
    EXPECT_EQ(Child(emitido, "SenhaCertificado").text(), senha);
    // One call makes one exchange. The check is fatal because the next lines index the first
    // entry.
    ASSERT_EQ(seen.size(), 1u);
    // The angle brackets on both sides show that the mask replaces the whole text of the element,
    // with no part of the value left beside it.
    EXPECT_TRUE(seen[0].request.contains(">***</"));
    EXPECT_FALSE(seen[0].request.contains(senha.toUtf8()));
    EXPECT_TRUE(log.contains(QStringLiteral("EnviarMDFeAquaviario")));
    // The issuer's number must still be readable. This shows that the body was logged and that
    // only the one member is masked; without it, an empty log would also pass the check that the
    // password is absent.
    EXPECT_TRUE(log.contains(QStringLiteral("98765432000110")));
    EXPECT_TRUE(log.contains(QStringLiteral(">***</")));
    EXPECT_FALSE(log.contains(senha));
}
