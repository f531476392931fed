// The postal-code lookup over SOAP against a fake service: the call, the hash
// and connection description, the table synchronisation and the search window.
#include "EdocTest.h"
#include "framework/testing/Pictures.h"
#include "edoc/lookups/U_CEP.h"
#include "edoc/lookups/U_SEFAZ.h"
#include "framework/net/Soap.h"
#include "framework/ui/Modal.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using orvik::testing::FakeReply;

namespace {

// Exercises the postal-code window and the registry window with no outside service. Resposta()
// builds the SOAP reply that the peer returns, the window under test makes its call, and the test
// checks three places: the envelope the peer received, the window's Dados or XMLCadastro, and the
// city and postal-code tables. Both SOAP operations use the same path, so a test that needs the
// second must replace the reply between the two calls. The settings made in SetUp also feed the
// authentication hash, so they and the expected hash have to change together.
const QString kPath = "/WS/ConsultaCepWS.dll/soap/IZKTCep";

// Every field is text so that a test can send malformed values such as the municipality code "X1".
// The order of the members matters, as kRua is filled by position.
struct Endereco {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// A reply in the service's style: the array and its structures as multiRef elements.
QByteArray Resposta(const QString &operacao, const std::vector<Endereco> &lista)
{
    QString itens, refs;
    // Id 1 is taken by the array itself, so addresses start at 2: the first gives href "#2" in the
    // array and id "2" in its own element.
    int id = 2;
    for (const Endereco &e : lista) {
        itens += QString("<item href=\"#%1\"/>").arg(id);
        // The id is raised only here, after the array entry above has used the same value. The six
        // texts are filled in by one call, so a percent sign in one of them is not taken for a
        // marker.
        refs += QString("<NS2:CepStruct id=\"%1\" xsi:type=\"NS2:CepStruct\"><cod_munic>%2</cod_munic><cep>%3</cep>"
                        "<endereco>%4</endereco><uf>%5</uf><nome_munic>%6</nome_munic><bairro>%7</bairro>"
                        "</NS2:CepStruct>")
                    .arg(id++)
                    .arg(e.cod_munic, e.cep, e.endereco, e.uf, e.nome_munic, e.bairro);
    }
    // The operation name forms the response element's opening and closing tags and must match the
    // call being answered. An empty list gives an array without entries, the reply for an unknown
    // code.
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS2=\"urn:ActionWebService\">"
            "<SOAP-ENV:Body><NS1:" + operacao + "Response xmlns:NS1=\"urn:U_ZKT-IZKTCep\"><return href=\"#1\"/></NS1:" +
            operacao + "Response><NS2:CepStructArray id=\"1\">" + itens + "</NS2:CepStructArray>" + refs +
            "</SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .toUtf8();
}

// The service sends the postal code without a hyphen, while the windows and tables are expected to
// hold 79002-000.
const Endereco kRua{"5002704", "79002000", "RUA XV DE NOVEMBRO", "MS", "CAMPO GRANDE", "CENTRO"};

class Cep : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        // The peer's address changes from run to run, so the host is set for each test.
        setEnv("ORVIK_CEP_HOST", peer.url().toUtf8());
        // The prefix is configured in encrypted form, but the hash is computed over the plain
        // "Zk".
        setEnv("ORVIK_CEP_PREFIXO", orvik::Encrypt("Zk").toUtf8());
        setEnv("ORVIK_CEP_SERVICO", "7");
        setEnv("ORVIK_CEP_SUFIXO", "SUF1X0!");
    }
    // The parts of the last call, by name.
    QString parte(const QString &nome)
    {
        // A request is read with the reply parser because both are SOAP envelopes. Only the last
        // request counts, so parts must be checked before another call is made.
        const orvik::soap::Reply r = orvik::soap::Reply::parse(peer.lastRequest().body);
        return orvik::soap::ChildText(r.firstBodyElement(), nome);
    }
};

} // namespace

TEST_F(Cep, SendsTheDigitsWithHashAndDescription)
{
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {kRua}), "text/xml"});
    // The window is never shown here: Consulta makes the call and fills Dados by itself, returning
    // 0 on success.
    TF_CEP f;
    EXPECT_EQ(f.Consulta("79002-000"), 0);
    const auto sent = peer.lastRequest();
    EXPECT_EQ(sent.header("SOAPAction"), "\"urn:U_ZKT-IZKTCep#ConsultaCep\"");
    EXPECT_EQ(sent.header("Content-Type"), "text/xml; charset=UTF-8");
    const orvik::soap::Reply r = orvik::soap::Reply::parse(sent.body);
    EXPECT_EQ(r.firstBodyElement().namespaceURI(), "urn:U_ZKT-IZKTCep");
    EXPECT_EQ(r.firstBodyElement().localName(), "ConsultaCep");
    EXPECT_EQ(parte("cep"), "79002000");
    // The parts are joined without separators in a fixed order: prefix, database name in capitals,
    // the 14 digits, service number, suffix. The MD5 is sent as capital hex digits, so a change of
    // case or order alters the result.
    const QByteArray texto = "Zk" + databaseName().toUpper().toLatin1() + "12345678000190" + "7" + "SUF1X0!";
    EXPECT_EQ(parte("pHashAut"), QString(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper()));
    // Only the labels and the values known to the test are compared; the server and the user after
    // "U:" depend on where it runs.
    const QString info = parte("pInfo");
    EXPECT_TRUE(info.startsWith("SR:")) << info.toStdString();
    EXPECT_TRUE(info.contains(" DB:" + databaseName() + " U:")) << info.toStdString();
    EXPECT_TRUE(info.endsWith(" UC:" + scalar("SELECT session_user"))) << info.toStdString();

    EXPECT_EQ(f.Dados.CEP, "79002-000");
    EXPECT_EQ(f.Dados.Endereco, "RUA XV DE NOVEMBRO");
    EXPECT_EQ(f.Dados.Municipio, "CAMPO GRANDE");
    EXPECT_EQ(f.Dados.CodigoMunicipio, "5002704");

    // Eight digits go as they are.
    f.Consulta("79002000");
    // With the hyphen or without it, the service receives the same eight digits.
    EXPECT_EQ(parte("cep"), "79002000");
}

TEST_F(Cep, AddsAMissingCityOnceAndItsCep)
{
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {kRua}), "text/xml"});
    TF_CEP f;
    ASSERT_EQ(f.Consulta("79002-000"), 0);
    // The first part compares two columns inside the database, and PostgreSQL writes the true
    // result as "t". A new city must therefore have its id equal to its code.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_cidade = codigo, descricao, uf, codigo_municipio_ibge) "
                     "FROM orvik_fin.cidade"),
              "t|CAMPO GRANDE|MS|5002704");
    // The join has no condition, which is harmless with a single row in each table; the last part
    // then checks that the postal code points to the new city.
    EXPECT_EQ(scalar("SELECT concat_ws('|', c.cep, c.logradouro, c.bairro, c.codigo_cidade = d.id_cidade) "
                     "FROM orvik_fin.cep c JOIN orvik_fin.cidade d ON true"),
              "79002-000|RUA XV DE NOVEMBRO|CENTRO|t");
    // The same lookup again must find both rows and add nothing.
    ASSERT_EQ(f.Consulta("79002-000"), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cidade"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cep"), "1");
}

TEST_F(Cep, AKnownCityAddsNoRow)
{
    // Two cities share the name and differ in state and municipality code. The reply is for MS, so
    // 40 must be chosen over 41.
    exec("INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES "
         "(40, 40, 'CAMPO GRANDE', 'MS', 5002704), (41, 41, 'CAMPO GRANDE', 'PB', 2503704)");
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {kRua}), "text/xml"});
    TF_CEP f;
    ASSERT_EQ(f.Consulta("79002-000"), 0);
    EXPECT_EQ(f.Dados.IDCidade, 40);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cidade"), "2");
    // The new postal code is linked to the existing city.
    EXPECT_EQ(scalar("SELECT codigo_cidade FROM orvik_fin.cep"), "40");
}

TEST_F(Cep, FailuresGiveTheirCodes)
{
    TF_CEP f;
    // A valid reply with no address gives -1, a different result from the 9 used for the failures
    // below.
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {}), "text/xml"});
    EXPECT_EQ(f.Consulta("00000-000"), -1);

    // A municipality code that is not a number writes nothing.
    Endereco ruim = kRua;
    ruim.cod_munic = "X1";
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {ruim}), "text/xml"});
    EXPECT_EQ(f.Consulta("79002-000"), 9);
    // The two counts are joined as text, so "00" means that both tables are empty: the city and
    // its postal code are both left out.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cidade") + scalar("SELECT count(*) FROM orvik_fin.cep"), "00");

    const QByteArray fault = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                             "<faultcode>s:Server</faultcode><faultstring>Hash inválido</faultstring></s:Fault>"
                             "</s:Body></s:Envelope>";
    // The fault comes with status 500 and well-formed XML, and still ends in the general failure
    // code.
    peer.on("POST", kPath, FakeReply{500, fault, "text/xml"});
    EXPECT_EQ(f.Consulta("79002-000"), 9);

    // A missing setting is a failure of the call, not a crash.
    setEnv("ORVIK_CEP_SUFIXO", "");
    // A good reply is put back so that the empty setting is the only thing that can cause the
    // failure.
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {kRua}), "text/xml"});
    const int antes = peer.requestCount();
    EXPECT_EQ(f.Consulta("79002-000"), 9);
    // An unchanged count shows that the call stopped before anything was sent.
    EXPECT_EQ(peer.requestCount(), antes);
}

TEST_F(Cep, SearchWindowFindsAndConfirmsOrCancels)
{
    TF_CEP f;
    {
        // The inner block ends this script before the next one is created. Closing without a
        // choice gives -2 and contacts no service.
        orvik::ModalScript script;
        script.thenClose(orvik::mrCancel);
        EXPECT_EQ(f.Pesquisa(), -2);
        EXPECT_EQ(peer.requestCount(), 0);
    }

    // A second address in the list lets the test choose a row other than the first.
    Endereco outra = kRua;
    outra.cep = "79002001";
    outra.endereco = "RUA XV DE NOVEMBRO LADO PAR";
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaEndereco", {kRua, outra}), "text/xml"});
    orvik::ModalScript script;
    // These steps run inside the dialog while Pesquisa() below is waiting for it. Lower case is
    // typed on purpose, since the request must carry "RUA XV" and "MS".
    script.then([&](QDialog &) {
        f.edEndereco->setText("rua xv");
        f.edUF->setText("ms");
        f.B_Localiza->click();
        // The search has been answered by now, so the shared path is given the reply for the
        // lookup that OK will make.
        peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {outra}), "text/xml"});
        f.cxGrid1DBTableView1->setCurrentCell(1, 0);
        f.B_OK->click();
    });
    const auto antes = peer.requestCount();
    EXPECT_EQ(f.Pesquisa(), 0);
    // Exactly two calls: the address search, then a lookup of the chosen postal code.
    EXPECT_EQ(peer.requestCount(), antes + 2);
    const auto pedidos = peer.requests();
    // The search is the last request but one; parte() below reads the last, the lookup for row 1.
    const orvik::soap::Reply busca = orvik::soap::Reply::parse(pedidos.at(pedidos.size() - 2).body);
    EXPECT_EQ(orvik::soap::ChildText(busca.firstBodyElement(), "endereco"), "RUA XV");
    EXPECT_EQ(orvik::soap::ChildText(busca.firstBodyElement(), "uf"), "MS");
    EXPECT_EQ(orvik::soap::ChildText(busca.firstBodyElement(), "limit"), "30");
    EXPECT_EQ(f.cxGrid1DBTableView1->rowCount(), 2);
    EXPECT_EQ(f.cxGrid1DBTableView1->item(1, 0)->text(), "79002-001");
    EXPECT_EQ(parte("cep"), "79002001");
    EXPECT_EQ(f.Dados.CEP, "79002-001");
}

// The interactive registry mode compares the registry's address with the
// postal-code service's and lets the user take the latter.
TEST_F(Cep, RegistryDialogOffersTheServiceAddress)
{
    parametrosManager();
    // The registry's address differs from the service's in every text and has the number 9, so it
    // is clear afterwards which one was taken.
    peer.on("GET", "/ManagerAPIWeb/nfe/conscad",
            FakeReply{200,
                      "<retConsCad><cStat>111</cStat><xMotivo>ok</xMotivo><infCad><cSit>1</cSit><xNome>Um</xNome>"
                      "<UF>MS</UF><ender><xLgr>R XV</xLgr><nro>9</nro><xBairro>C</xBairro><xMun>CG</xMun>"
                      "<CEP>79002000</CEP></ender></infCad></retConsCad>",
                      "text/xml"});
    peer.on("POST", kPath, FakeReply{200, Resposta("ConsultaCep", {kRua}), "text/xml"});
    TF_SEFAZ f;
    orvik::ModalScript script;
    // The state is chosen before the query button is clicked; confirming is possible only after
    // the answers have arrived.
    script.then([&](QDialog &) {
        f.cmbUF->setCurrentText("MS");
        f.cxButton1->click();
        EXPECT_TRUE(f.b_confirmar->isEnabled());
        EXPECT_EQ(f.rbEnderecoCEP->text(), "RUA XV DE NOVEMBRO CENTRO CAMPO GRANDE-MS");
        f.rbEnderecoCEP->setChecked(true);
        f.b_confirmar->click();
    });
    EXPECT_EQ(f.ConsultaNovoCNPJ(1, "12345678000190"), 0);
    EXPECT_EQ(script.shown().at(0).result, orvik::mrOk);
    EXPECT_EQ(f.XMLCadastro.Endereco, "RUA XV DE NOVEMBRO");
    EXPECT_EQ(f.XMLCadastro.Cidade, "CAMPO GRANDE");
    // The service's address has no house number, and the registry's 9 must not be mixed into it.
    EXPECT_EQ(f.XMLCadastro.Numero, "");

    // A service that is down: asked whether to try again; No closes with cancel.
    peer.on("POST", kPath, FakeReply{503, "fora", "text/plain"});
    orvik::MessageScript mensagens;
    // The answer is queued in advance because the question appears while the dialog is still
    // running.
    mensagens.answer(orvik::mrNo);
    orvik::ModalScript script2;
    // The script only starts the query; the dialog is closed by the answer No, and the method then
    // returns 9.
    script2.then([&](QDialog &) {
        f.cxButton1->click();
    });
    EXPECT_EQ(f.ConsultaNovoCNPJ(1, "12345678000190"), 9);
    EXPECT_EQ(script2.shown().at(0).result, orvik::mrCancel);
    ASSERT_FALSE(mensagens.shown().empty());
    // Other messages may come before it, so only the last one shown is compared.
    EXPECT_EQ(mensagens.shown().back().text, "Deseja efetuar nova consulta?");
}

// The two windows at their default size: every caption reads whole; the
// registry window's result panel shows both address options.
TEST_F(Cep, WindowsShowTheirCaptionsWhole)
{
    TF_CEP cep;
    cep.show();
    // A button narrower than its size hint would cut its caption.
    for (QPushButton *b : {cep.B_Localiza, cep.B_OK, cep.B_Cancela})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    // Header texts are measured in the table's own font and compared with the real column widths.
    for (int c = 0; c < cep.cxGrid1DBTableView1->columnCount(); ++c)
        EXPECT_GE(cep.cxGrid1DBTableView1->columnWidth(c),
                  cep.cxGrid1DBTableView1->fontMetrics().horizontalAdvance(
                      cep.cxGrid1DBTableView1->horizontalHeaderItem(c)->text()));

    TF_SEFAZ sefaz;
    // The document number is set before the window is shown, and the label must then display it.
    sefaz._Documento = "12345678000190";
    sefaz.show();
    EXPECT_EQ(sefaz.lblDocumento->text(), "12345678000190");
    // The result panel stays hidden until there is an answer to show.
    EXPECT_TRUE(sefaz.pnlResultado->isHidden());
    EXPECT_GE(sefaz.cxButton1->width(), sefaz.cxButton1->sizeHint().width());
    // Brazil has 26 states and the Federal District, which makes 27 entries.
    EXPECT_EQ(sefaz.cmbUF->count(), 27);
    EXPECT_FALSE(sefaz.cmbUF->isEditable());

    // Pictures are taken only when a folder for them is configured; the checks above run either
    // way.
    if (!orvik::testing::PicturesFolder().isEmpty()) {
        orvik::testing::SavePicture(&cep, "pesquisa_cep");
        orvik::testing::SavePicture(&sefaz, "consulta_cadastro");
        // The result panel is filled by hand, so it can be pictured without a query. The window
        // then grows to v_Height to make room for the panel.
        sefaz.lblNome->setText("PECUÁRIA MODELO LTDA");
        sefaz.rbEnderecoCadastro->setText("RUA DAS FLORES 100 CENTRO CAMPO GRANDE-MS");
        sefaz.rbEnderecoCEP->setText("RUA DAS FLORES CENTRO CAMPO GRANDE-MS");
        sefaz.lblCEP->setText("79002-000");
        sefaz.pnlResultado->show();
        sefaz.resize(sefaz.width(), sefaz.v_Height);
        orvik::testing::SavePicture(&sefaz, "consulta_cadastro_resultado");
    }
}
