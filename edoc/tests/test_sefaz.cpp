// The taxpayer-registry lookup against a fake e-document manager: results,
// the one-day cache, the request, the several-registrations walk and the
// address reading.
#include "EdocTest.h"
#include "edoc/ManagerEdoc.h"
#include "edoc/lookups/U_SEFAZ.h"

#include <QLabel>
#include <QRadioButton>

using orvik::testing::FakeReply;

namespace {

// One registration block of a reply. A cSit of "1" stands for an active registration and "0" for
// an inactive one; an empty ender leaves the address out altogether, which the walk over several
// blocks depends on.
QByteArray InfCad(const QString &cSit, const QString &ie, const QString &nome, const QString &ender = {})
{
    return ("<infCad><IE>" + ie + "</IE><CNPJ>12345678000190</CNPJ><UF>MS</UF><cSit>" + cSit +
            "</cSit><xNome>" + nome + "</xNome><xFant>Fantasia</xFant><xRegApur>NORMAL</xRegApur>"
            "<CNAE>1011201</CNAE>" + ender + "</infCad>")
        .toUtf8();
}

// The street carries an HTML entity so that its decoding shows in the address. City name and code
// can be set apart from each other, to test a reply with a code but no usable name.
QByteArray Ender(const QString &mun = "Campo Grande", const QString &cMun = "5002704")
{
    return ("<ender><xLgr>Rua das Fl&ocirc;res</xLgr><nro>100</nro><xCpl>Sala 2</xCpl><xBairro>Centro</xBairro>"
            "<cMun>" + cMun + "</cMun><xMun>" + mun + "</xMun><CEP>79002-000</CEP></ender>")
        .toUtf8();
}

// Wraps the blocks in the outer reply. The tests use status 111 with one block and 112 with
// several.
QByteArray Reply(const QString &cStat, const QByteArray &blocos)
{
    return "<retConsCad><infCons><cStat>" + cStat.toUtf8() + "</cStat><xMotivo>Consulta cadastro com uma "
           "ocorr&ecirc;ncia</xMotivo>" + blocos + "</infCons></retConsCad>";
}

const QString kPath = "/ManagerAPIWeb/nfe/conscad";

class Sefaz : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        parametrosManager();
    }
    // Each call uses a new lookup object, so what two calls share is the cache in the database and
    // not the object's state. The results and labels are copied out because the object ends with
    // the call.
    int consulta(const QString &cnpj = "12345678000190", const QString &uf = "MS")
    {
        TF_SEFAZ f;
        const int r = f.ConsultaCNPJ(1, cnpj, uf);
        last = f.XMLCadastro;
        nome = f.lblNome->text();
        endereco = f.rbEnderecoCadastro->text();
        cep = f.lblCEP->text();
        return r;
    }
    TXMLCadastro last;
    QString nome, endereco, cep;
};

} // namespace

TEST(SefazTexto, TagsEntitiesAndBaseAddress)
{
    // The first of two equal tags wins. A tag without its closing part gives an empty text, the
    // same as an empty tag, so the caller cannot tell the two apart.
    EXPECT_EQ(TF_SEFAZ::GetValueTag("a", "<x><a>1</a><a>2</a></x>"), "1");
    EXPECT_EQ(TF_SEFAZ::GetValueTag("a", "<x><a>1</x>"), "");
    EXPECT_EQ(TF_SEFAZ::GetValueTag("b", "<b></b>"), "");
    // Named, decimal and hexadecimal entities are decoded. An unknown name and a lone ampersand
    // stay as they are.
    EXPECT_EQ(DecodificaEntidadesHTML("A&amp;B &Aacute;gua &#231;&#xE3;o &ccedil; &naoexiste; & fim"),
              "A&B Água ção ç &naoexiste; & fim");
    struct Caso {
        QString host, porta, base;
    } casos[] = {
        {"127.0.0.1", "8080", "http://127.0.0.1:8080"},
        {"  manager.local ", "80", "http://manager.local:80"},
        {"https://manager.local", "8443", "https://manager.local:8443"},
        {"http://10.0.0.1", "81", "http://10.0.0.1:81"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(orvik::edoc::EnderecoBase(c.host, c.porta), c.base) << c.host.toStdString();
    // The cookie goes unencoded, as the manager reads it; what would cut it is refused.
    EXPECT_EQ(orvik::edoc::CookieManager("123", "G 1", "u", "a@b!c"),
              QByteArray("ManagerAPIWeb=cnpj=123&grupo=G 1&usuario=u&senha=a@b!c;"));
    EXPECT_THROW(orvik::edoc::CookieManager("123", "G 1", "u", "a&b;c"), orvik::Error);
}

// Active 0, inactive 1; manager errors, other statuses and a service that is
// down give -1.
TEST_F(Sefaz, ResultOfEachKindOfReply)
{
    // The exception case carries the status 111 inside its text and is still expected to give -1:
    // the manager's error marker counts before any status found in the reply.
    struct Caso {
        const char *nome;
        FakeReply reply;
        int esperado;
    } casos[] = {
        {"ativo", FakeReply{200, Reply("111", InfCad("1", "283", "Pecuária Um", Ender())), "text/xml"}, 0},
        {"inativo", FakeReply{200, Reply("111", InfCad("0", "283", "Pecuária Um", Ender())), "text/xml"}, 1},
        {"exception", FakeReply{200, "EspdManNFeException|EXCEPTION;Falha na Sefaz <cStat>111</cStat>", "text/plain"}, -1},
        {"outro status", FakeReply{200, Reply("259", ""), "text/xml"}, -1},
        {"erro http", FakeReply{500, "erro interno", "text/plain"}, -1},
        {"sem resposta", FakeReply{200, {}, {}, {}, 0, true}, -1},
    };
    int cnpj = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        peer.on("GET", kPath, c.reply);
        // A new document each time, so nothing comes from the cache.
        EXPECT_EQ(consulta(QString::number(++cnpj)), c.esperado);
    }
    // The manager's words are stripped from its message.
    peer.on("GET", kPath, casos[2].reply);
    // A document number not used in the loop, so that this reply is not answered by an entry
    // cached above.
    consulta("99");
    EXPECT_EQ(last.MotivoRetorno, "Falha na Sefaz <cStat>111</cStat>");
    EXPECT_TRUE(last.SituacaoRetorno.isEmpty());
    // Only real answers of the authority are cached.
    EXPECT_EQ(scalar("SELECT string_agg(cnpj, ',' ORDER BY cnpj) FROM orvik.cache_cadastro"), "1,2");
}

TEST_F(Sefaz, SendsTheConscadRequestAndReadsTheRegistration)
{
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Pecu&aacute;ria &amp; Filhos", Ender())),
                                    "text/xml; charset=utf-8"});
    EXPECT_EQ(consulta("12.345.678/0001-90", "MS"), 0);
    const auto sent = peer.lastRequest();
    // The document number goes out as it was typed, punctuation included. The slash becomes %2F in
    // the query, while the header below holds the plain text.
    EXPECT_EQ(sent.query, "grupo=GRUPO1&cnpj=12.345.678%2F0001-90&CNPJConsCad=12.345.678%2F0001-90&UF=MS");
    EXPECT_EQ(sent.header("encode"), "true");
    EXPECT_EQ(sent.header("cnpj"), "12.345.678/0001-90");
    EXPECT_EQ(sent.header("grupo"), "GRUPO1");
    EXPECT_EQ(sent.header("Authorization"), "Basic " + QByteArray("edoc:s3nh@1").toBase64());

    EXPECT_EQ(last.Nome, "Pecuária & Filhos");
    // This field joins street and complement without the house number; the label further down
    // shows the number, district, city and state after it.
    EXPECT_EQ(last.Endereco, "Rua das Flôres, Sala 2");
    EXPECT_EQ(last.Cidade, "Campo Grande");
    EXPECT_EQ(last.CEP, "79002-000");
    EXPECT_EQ(last.IE, "283");
    EXPECT_EQ(last.CNAE, "1011201");
    // Entities are decoded in the name and the address, but the authority's message is kept as
    // received.
    EXPECT_EQ(last.MotivoRetorno, "Consulta cadastro com uma ocorr&ecirc;ncia");
    // The labels are filled although the window is never shown.
    EXPECT_EQ(nome, "Pecuária & Filhos");
    EXPECT_EQ(endereco, "Rua das Flôres, Sala 2 100 Centro Campo Grande-MS");
    EXPECT_EQ(cep, "79002-000");
}

TEST_F(Sefaz, CachesForOneDayAndCleansOldRows)
{
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Um", Ender())), "text/xml"});
    // One row is at least 48 hours old and must be removed by the next lookup. The other, at 36
    // hours, is too old to serve as an answer but stays in the table.
    exec("INSERT INTO orvik.cache_cadastro (cnpj, uf, xml, data) VALUES "
         "('velho', 'SP', '<cStat>111</cStat>', date_trunc('day', LOCALTIMESTAMP(0)) - INTERVAL '2 days'), "
         "('recente', 'SP', '<cStat>111</cStat>', LOCALTIMESTAMP(0) - INTERVAL '36 hours')");
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(peer.requestCount(), 1) << "the second lookup within 24 h comes from the cache";
    EXPECT_EQ(consulta("12345678000190", "GO"), 0);
    EXPECT_EQ(peer.requestCount(), 2) << "another state is another entry";
    EXPECT_EQ(scalar("SELECT string_agg(cnpj || '/' || uf, ',' ORDER BY cnpj, uf) FROM orvik.cache_cadastro"),
              "12345678000190/GO,12345678000190/MS,recente/SP");

    // After 24 hours the authority is asked again and the row replaced.
    exec("UPDATE orvik.cache_cadastro SET data = LOCALTIMESTAMP(0) - INTERVAL '25 hours', xml = 'antigo <cStat>111' "
         "WHERE uf = 'MS'");
    // The old text did contain a status, so its age of 25 hours is what makes it unusable. The
    // query after this checks that the row was replaced and not doubled.
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(peer.requestCount(), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.cache_cadastro WHERE uf = 'MS' AND xml LIKE '<retConsCad>%' "
                     "AND data > LOCALTIMESTAMP(0) - INTERVAL '1 minute'"),
              "1");

    // A stored text without a status is ignored.
    exec("UPDATE orvik.cache_cadastro SET xml = 'lixo', data = LOCALTIMESTAMP(0) WHERE uf = 'MS'");
    // The row is fresh this time, so the missing status alone sends the lookup back to the
    // authority.
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(peer.requestCount(), 4);
}

TEST_F(Sefaz, CachesRepliesUpTo4000Characters)
{
    // The limit is tested on both sides, 4000 stored and 4001 not. The size also serves as the
    // document number, which keeps the two lookups from sharing an entry.
    for (const int tamanho : {4000, 4001}) {
        QByteArray corpo = Reply("111", InfCad("1", "283", "Um", Ender()));
        // The blanks go in front of the closing tag, so the reply keeps its structure. The body is
        // plain ASCII, so its bytes and characters are the same number.
        corpo.insert(corpo.indexOf("</retConsCad>"), QByteArray(tamanho - corpo.size(), ' '));
        ASSERT_EQ(corpo.size(), tamanho);
        peer.on("GET", kPath, FakeReply{200, corpo, "text/xml"});
        EXPECT_EQ(consulta(QString::number(tamanho)), 0);
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik.cache_cadastro WHERE cnpj = '" + QString::number(tamanho) + "'"),
                  tamanho == 4000 ? "1" : "0");
    }
}

// A cache that cannot be written does not spoil a good answer, and leaves the
// caller's open transaction usable.
TEST_F(Sefaz, FailedCacheWriteKeepsTheAnswer)
{
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Um", Ender())), "text/xml"});
    // The trigger makes the insert fail inside the database, which is harder on the caller than a
    // client-side error.
    exec("CREATE FUNCTION orvik.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'cheio'; END $$");
    exec("CREATE TRIGGER falha BEFORE INSERT ON orvik.cache_cadastro FOR EACH ROW EXECUTE FUNCTION orvik.falha()");
    database().StartTransaction();
    EXPECT_EQ(consulta(), 0);
    // PostgreSQL refuses further commands in a transaction once a statement in it has failed,
    // until a rollback. That this one runs shows the failed insert was contained.
    database().Execute("SELECT 1");
    database().Rollback();
}

TEST_F(Sefaz, SeveralRegistrationsStopAtTheCustomersOrTheFirstActive)
{
    exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual) VALUES "
         "(1, 'Cliente', '12.345.678/0001-90', '28.300.111-2')");
    // The first block is inactive and matches the customer's registration.
    peer.on("GET", kPath, FakeReply{200, Reply("112", InfCad("0", "283001112", "Primeiro", Ender("Dourados")) +
                                                          InfCad("1", "999", "Segundo", Ender())), "text/xml"});
    // The customer's 28.300.111-2 and the block's 283001112 are equal once the punctuation is left
    // out. The match ends the walk, so the result is 1 although the second block is active.
    EXPECT_EQ(consulta("12345678000190", "MS"), 1);
    EXPECT_EQ(last.Nome, "Primeiro");
    EXPECT_EQ(last.Cidade, "Dourados");

    // The first inactive and not matching, the second active.
    peer.on("GET", kPath, FakeReply{200, Reply("112", InfCad("0", "111", "Primeiro", Ender("Dourados")) +
                                                          InfCad("1", "222", "Segundo")), "text/xml"});
    // Another state is used so that the reply cached for MS does not answer. Neither 111 nor 222
    // is the customer's registration, so the first active block decides.
    EXPECT_EQ(consulta("12345678000190", "GO"), 0);
    EXPECT_EQ(last.Nome, "Segundo");
    EXPECT_EQ(last.IE, "222");
    // Without <ender> the address is the one read before.
    EXPECT_EQ(last.Cidade, "Dourados");
    EXPECT_EQ(nome, "Segundo");

    // All inactive: the last block's result.
    peer.on("GET", kPath, FakeReply{200, Reply("112", InfCad("0", "1", "A") + InfCad("0", "2", "B")), "text/xml"});
    // With no match and no active block the walk runs to its end: the values of B remain and the
    // result is 1, not an error.
    EXPECT_EQ(consulta("12345678000190", "SP"), 1);
    EXPECT_EQ(last.Nome, "B");
}

TEST_F(Sefaz, CityFromTheCityTableWhenTheReplyHasNone)
{
    // Both rows have the same municipality code, so the state must take part in the search. A name
    // of "-" in the reply counts as no city.
    exec("INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES "
         "(1, 1, 'CAMPO GRANDE', 'MS', 5002704), (2, 2, 'OUTRA UF', 'GO', 5002704)");
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Um", Ender("-"))), "text/xml"});
    EXPECT_EQ(consulta("1"), 0);
    EXPECT_EQ(last.Cidade, "CAMPO GRANDE");
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Um", Ender("-", "9999999"))), "text/xml"});
    EXPECT_EQ(consulta("2"), 0);
    // An unknown code leaves the city empty; the dash from the reply is not passed on.
    EXPECT_EQ(last.Cidade, "");
}

TEST_F(Sefaz, HostWithSchemeAndMissingParameters)
{
    exec("UPDATE orvik_nfe.parametros SET edoc_host = 'http://127.0.0.1'");
    peer.on("GET", kPath, FakeReply{200, Reply("111", InfCad("1", "283", "Um", Ender())), "text/xml"});
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(peer.requestCount(), 1);

    // Company 2 has no manager row.
    database().Execute("SELECT pkg_orvik.set_empresa(2)");
    // Without settings for the company the lookup ends before any request, which the unchanged
    // count confirms. The reason is returned as the message.
    EXPECT_EQ(consulta("77"), -1);
    EXPECT_EQ(last.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    EXPECT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(ConsultaCNPJ(2, "77", "MS"), -1);
}
