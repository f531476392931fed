// CT-e cargo-insurance endorsement against a fake ATM service.
#include "EdocTest.h"
#include "edoc/dialogs/U_AverbacaoSeguro.h"
#include "framework/net/Soap.h"

#include "edoc/tests/RespostaSeguradora.h"

#include <QDomDocument>
#include <QTextStream>

using orvik::testing::FakeReply;

namespace {

// The success answer served by default. Its success element is lower case while NUMDOC is upper
// case and ProtocoloNumero mixed, so reading it shows how names of differing case are matched.
const QString kAverbado = "<Retorno><averbado><NUMDOC>55</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>2</FILIALDOC>"
                          "<CNPJEMISSOR>12345678000190</CNPJEMISSOR><Protocolo><Data>2026-12-17</Data>"
                          "<Hora>10:00</Hora><ProtocoloNumero>P-777</ProtocoloNumero></Protocolo></averbado></Retorno>";

// Builds a refusal in which only the code varies. A protocol, P-001, is present whatever the code,
// so a difference between two results can come from the code alone.
QString Erro(const QString &codigo)
{
    return "<Retorno><Erro><NUMDOC>55</NUMDOC><ErroDetalhe><Codigo>" + codigo + "</Codigo><ValorEnviado>10</ValorEnviado>"
           "<ValorEsperado>20</ValorEsperado><Limite>30</Limite><DescCompleta>Já averbado</DescCompleta>"
           "<Protocolo><Data>2026-12-01</Data><Hora>08:00</Hora><ProtocoloNumero>P-001</ProtocoloNumero></Protocolo>"
           "</ErroDetalhe></Erro></Retorno>";
}

// Points the endorsement code at the fake service and gives it four CT-es, of which only number 1
// meets every condition for a request.
class Averbacao : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base set-up returns from that function only; without this check
        // the inserts would still run on a half-made fixture.
        if (HasFatalFailure())
            return;
        // Must be set before the first AverbarCTe, and its path must equal the route registered
        // with peer.on below.
        setEnv("ORVIK_ATM_URL", (peer.url() + "/webservice.php").toUtf8());
        // The password is stored encrypted, while the request is later expected to carry the plain
        // "sênha". Both accented letters there and in the CT-e also exercise the encoding.
        exec("INSERT INTO orvik_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, "
             "usuario_web_service, senha_web_service) VALUES "
             "(1, 'Seguradora ATM', 1, '12345', 'transp', '" + orvik::Encrypt("sênha") + "'), "
             "(2, 'Sem serviço', 0, NULL, NULL, NULL)");
        exec("INSERT INTO orvik_fis.cte (id_cte, numero_documento, tipo_cte, situacao, arquivo_cte, xml_cancelamento) "
             "VALUES (1, 55, 0, 'A', '<CTe>Açúcar</CTe>', '<evCancCTe>cancelado</evCancCTe>'), "
             "(2, 56, 0, 'A', '<CTe/>', NULL), (3, 57, 0, 'A', '<CTe/>', NULL), (4, 58, 0, 'A', '<CTe/>', NULL)");
        // Each of CT-es 2 to 4 misses one condition: 2 has the insurer without the service, 3 has
        // situation 'C', 4 has responsible 0. Since 2 gets as far as its insurer with 'P', it is
        // not 'P' that rules out 4.
        exec("INSERT INTO orvik_fis.cte_seguro (id_cte, id_seguradora, responsavel_seguro, situacao_averbacao) VALUES "
             "(1, 1, 4, NULL), (2, 2, 4, 'P'), (3, 1, 4, 'C'), (4, 1, 0, 'P')");
        // A test that needs another answer registers the same route again, as ServiceFaultsRaise
        // does.
        peer.on("POST", "/webservice.php", FakeReply{200, orvik::testing::RespostaSeguradora(kAverbado), "text/xml; charset=ISO-8859-1"});
    }
    QString parte(const QString &nome)
    {
        // A request is a SOAP envelope like a reply, so the reply parser can read back what was
        // sent.
        const orvik::soap::Reply r = orvik::soap::Reply::parse(peer.lastRequest().body);
        return orvik::soap::ChildText(r.firstBodyElement(), nome);
    }
};

} // namespace

TEST_F(Averbacao, EndorsesWithTheFourValuesInLatin1)
{
    const TXMLAverbacao r = AverbarCTe(oaAverbar, 1);
    EXPECT_EQ(r.tipoRetorno, trAverbado) << "a lower-case endorsed element counts";
    EXPECT_EQ(r.ProtocoloAverbacao, "P-777");
    EXPECT_EQ(r.DataAverbacao, "2026-12-17");
    EXPECT_EQ(r.NumDoc, "55");
    EXPECT_EQ(r.CNPJEmissor, "12345678000190");
    EXPECT_TRUE(r.CodigoErro.isEmpty());

    const auto sent = peer.lastRequest();
    EXPECT_EQ(sent.header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(sent.header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_TRUE(sent.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the "ca"
    // of "car" would be read as part of \xFA.
    EXPECT_TRUE(sent.body.contains("A\xE7\xFA" "car")) << "the CT-e travels in Latin-1";
    const orvik::soap::Reply enviado = orvik::soap::Reply::parse(sent.body);
    EXPECT_EQ(enviado.firstBodyElement().namespaceURI(), "urn:ATMWebSvr");
    QStringList partes;
    // Collects the parts in document order, so the comparison also fixes their sequence, not just
    // their values.
    for (QDomElement e = enviado.firstBodyElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        partes << e.tagName() + "=" + e.text();
    EXPECT_EQ(partes, QStringList({"usuario=transp", "senha=sênha", "codatm=12345", "xmlCTe=<CTe>Açúcar</CTe>"}));
}

TEST_F(Averbacao, CancelSendsTheCancellationEvent)
{
    // The fake still answers with an endorsement; the result is ignored because only the XML sent
    // matters here.
    AverbarCTe(oaCancelar, 1);
    EXPECT_EQ(parte("xmlCTe"), "<evCancCTe>cancelado</evCancCTe>");
}

TEST_F(Averbacao, InsurersWithoutTheServiceOrInsuranceSendNothing)
{
    struct Caso {
        double cte;
        TTipoRetorno esperado;
    } casos[] = {{2, trNaoUtilizaWebService}, {3, trNaoPossuiSeguradora}, {4, trNaoPossuiSeguradora},
                 {99, trNaoPossuiSeguradora}};
    for (const Caso &c : casos)
        EXPECT_EQ(AverbarCTe(oaAverbar, c.cte).tipoRetorno, c.esperado) << c.cte;
    // Counted after all four cases: each was decided from the database, before the network.
    EXPECT_EQ(peer.requestCount(), 0);
    EXPECT_EQ(CarregaDadosAverbacao(2).retorno, 0);
    EXPECT_EQ(CarregaDadosAverbacao(3).retorno, -1);
    EXPECT_EQ(CarregaDadosAverbacao(1).retorno, 1);
}

TEST_F(Averbacao, ReadsRefusalsTestsAndCode001)
{
    const TXMLAverbacao recusa = LerRetornoAverbacao(Erro("905"));
    EXPECT_EQ(recusa.tipoRetorno, trErroAverbacao);
    EXPECT_EQ(recusa.CodigoErro, "905");
    EXPECT_EQ(recusa.ValorEnviado, "10");
    EXPECT_EQ(recusa.ValorEsperado, "20");
    EXPECT_EQ(recusa.Limite, "30");
    EXPECT_EQ(recusa.DescCompletaErro, "Já averbado");
    // The answer does hold P-001, but a refusal must not pass it on as a protocol of endorsement.
    EXPECT_TRUE(recusa.ProtocoloAverbacao.isEmpty());

    // Same document, code 001: already endorsed counts as success, and the protocol is taken from
    // inside the error detail.
    const TXMLAverbacao jaAverbado = LerRetornoAverbacao(Erro("001"));
    EXPECT_EQ(jaAverbado.tipoRetorno, trAverbado);
    EXPECT_EQ(jaAverbado.ProtocoloAverbacao, "P-001");
    EXPECT_EQ(jaAverbado.HoraAverbacao, "08:00");

    // Here the protocol elements are all upper case, unlike in kAverbado, and must be found too.
    const TXMLAverbacao teste = LerRetornoAverbacao(
        "<Retorno><TESTE><NUMDOC>1</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>T1</PROTOCOLONUMERO></PROTOCOLO></TESTE></Retorno>");
    EXPECT_EQ(teste.tipoRetorno, trTeste);
    EXPECT_EQ(teste.ProtocoloAverbacao, "T1");

    // Text that is not XML and XML without a known result element both raise, rather than give an
    // empty result.
    EXPECT_THROW(LerRetornoAverbacao("sem xml"), orvik::Error);
    EXPECT_THROW(LerRetornoAverbacao("<Retorno><Outro/></Retorno>"), orvik::Error);
}

TEST_F(Averbacao, ServiceFaultsRaise)
{
    peer.on("POST", "/webservice.php",
            FakeReply{500,
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                      "<SOAP-ENV:Fault><faultcode>Server</faultcode><faultstring>Usuário inválido</faultstring>"
                      "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                      "text/xml"});
    try {
        AverbarCTe(oaAverbar, 1);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no fault raised";
    } catch (const orvik::soap::FaultError &e) {
        EXPECT_EQ(e.Message(), "Usuário inválido");
    }
}
