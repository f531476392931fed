// The manager client of the e-document window against a fake manager: the
// connection set-up and its refusals, the cookie and the request forms, the
// consult-line and status parsers, the exception check and the time-outs.
#include "EdocTest.h"
#include "FakeManager.h"
#include "edoc/ClienteEdoc.h"
#include "framework/db/Errors.h"
#include "framework/net/HttpClient.h"

#include <QDomDocument>
#include <QElapsedTimer>

using orvik::edoc::ClienteEdoc;
using orvik::edoc::OperacaoNFe;
using orvik::testing::FakeReply;

namespace {

// Every refusal expected from configurarParametrosEDoc starts with this text and its line break,
// and the reason follows directly. Success is an empty string, so a test tells the two apart by
// comparing with QString().
const QString kPrefixoErro =
    QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\n");
// The cookie expected for company 1: a single pair whose value joins CNPJ, group, user and
// password with &, closed by a semicolon. The password stands in clear here although SetUp stores
// it encrypted.
const QByteArray kCookie = "ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=edoc&senha=senha1;";

// An access key: state, year and month, issuer, model, series, number,
// emission type, code and check digit.
// A valid key of the model and emission type: its modulo-11 check digit computed.
QString Chave(const QString &modelo = "55", const QString &tipoEmissao = "1")
{
    // The pieces add up to 43 digits; the lone "0" is the last digit of the CNPJ. The model falls
    // on positions 21 and 22 and the emission type on position 35, so the arguments must be
    // exactly two digits and one digit long, or the fields after them shift.
    const QString base = "5026121234567800019" "0" + modelo + "001000000123" + tipoEmissao + "31415926";
    int soma = 0, peso = 2;
    // Goes from right to left with weights 2 to 9, then 2 again. With the default arguments the
    // sum starts 6*2 + 2*3 + 9*4 and ends at 588.
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // 588 % 11 is 5, so the default key ends in 11 - 5 = 6. Remainders 0 and 1 would give 11 and
    // 10, too long for one digit, and become 0: emission type 4 instead of 1 adds 3*2 to the sum,
    // 594 % 11 is 0, and that key ends in 0.
    return base + QString::number(11 - soma % 11 >= 10 ? 0 : 11 - soma % 11);
}

// Joins the parameters row in the database, the fake manager and a client set up from that row. A
// test changes the row with exec, calls configurarParametrosEDoc so that the client takes the new
// values, and then checks either the parsed reply or the requests that peer recorded. Changing the
// row alone does not reach a client that is already set up.
class ClienteEdocTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the statements below would run on a half-prepared fixture and hide the first error
        // behind others.
        if (HasFatalFailure())
            return;
        parametrosManager();
        // The column holds encrypted text, so the clear password goes through Encrypt first. It
        // has to be senha1, the value kCookie expects.
        exec("UPDATE orvik_nfe.parametros SET edoc_senha = '" + orvik::Encrypt("senha1") + "'");
    }
    // A client set up for company 1.
    std::unique_ptr<ClienteEdoc> cliente()
    {
        auto c = std::make_unique<ClienteEdoc>();
        // EXPECT and not ASSERT: a failing ASSERT leaves with a bare return, which does not
        // compile in a function that returns a value. After a refusal the test is marked failed
        // but still gets the client.
        EXPECT_EQ(c->configurarParametrosEDoc(QVariant()), QString());
        return c;
    }
    // Answers through the peer of the base fixture, which is already constructed when this member
    // is, since base classes come first.
    FakeManager manager{peer};
};

// A refused set-up must leave the client as it was, so the new values may only be taken over once
// the whole row has passed. The test connects once with good values and then checks after each
// refusal that URL, cookie and delimiter are still the first ones.
TEST_F(ClienteEdocTest, MissingValuesAreRefusedInOrderAndKeepThePreviousConnection)
{
    ClienteEdoc c;
    ASSERT_EQ(c.configurarParametrosEDoc(QVariant()), QString());
    const QString url = c.serverURL();
    ASSERT_EQ(c.cookie(), kCookie);
    ASSERT_EQ(url, peer.url());

    // Each row clears its column and every later one: the first missing wins.
    const QStringList colunas = {"edoc_host", "edoc_porta", "edoc_grupo", "edoc_usuario", "edoc_senha",
                                 "edoc_delimitador"};
    const QStringList mensagens = {"Atenção! Host não configurado!", "Atenção! Porta não configurada!",
                                   "Atenção! Grupo não configurado!", "Atenção! Usuario não configurado!",
                                   "Atenção! Senha não configurada!", "Atenção! Delimitador não configurado!"};
    for (int i = 0; i < colunas.size(); ++i) {
        SCOPED_TRACE(colunas[i].toStdString());
        // Restores a full row before each turn, with values unlike those of the first connection.
        // If the client took over host, port or credentials before finding the gap, the URL or
        // cookie checks below would show it.
        exec("UPDATE orvik_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '1', edoc_grupo = 'G', "
             "edoc_usuario = 'u', edoc_senha = '" + orvik::Encrypt("s") + "', edoc_delimitador = '|'");
        // Odd columns become NULL and even ones two blanks, so both kinds of missing value are
        // covered. With i = 2 the group is blank, the user NULL, the password blank and the
        // delimiter NULL, and the message must be the one about the group. With i = 5 only the
        // delimiter is missing, and five good values still must not be applied.
        for (int j = i; j < colunas.size(); ++j)
            exec("UPDATE orvik_nfe.parametros SET " + colunas[j] + (j % 2 ? " = NULL" : " = '  '"));
        EXPECT_EQ(c.configurarParametrosEDoc(QVariant()), kPrefixoErro + mensagens[i]);
        EXPECT_EQ(c.serverURL(), url);
        EXPECT_EQ(c.cookie(), kCookie);
        EXPECT_EQ(c.delimitador(), "|");
    }
    // A company without a row is a company without a host.
    exec("DELETE FROM orvik_nfe.parametros");
    // The refusal is the one for a blank host, so a missing row needs no message of its own.
    EXPECT_EQ(c.configurarParametrosEDoc(QVariant()), kPrefixoErro + mensagens[0]);
}

// The cookie separates its parts with ; & and =, so a value holding one of them would be read as
// the start of another part, and a line break would end the header. Such values are refused at
// set-up and not escaped.
TEST_F(ClienteEdocTest, CredentialsThatWouldCutTheCookieAreRefusedAndNothingIsSent)
{
    const QString recusa =
        kPrefixoErro + "Atenção! Grupo, Usuário e Senha do eDoc não podem conter ; & = nem quebras de linha!";
    struct Caso {
        const char *coluna;
        QString valor;
    };
    const Caso casos[] = {{"edoc_senha", "s&nha1"},     {"edoc_senha", "se;nha"}, {"edoc_senha", "a=b"},
                          {"edoc_senha", "linha\nduas"}, {"edoc_grupo", "G&1"},   {"edoc_usuario", "u\r"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.coluna, caso.valor).toStdString());
        // Puts good credentials back, so that a bad value from the previous case cannot cause the
        // refusal of this one.
        exec("UPDATE orvik_nfe.parametros SET edoc_grupo = 'GRUPO1', edoc_usuario = 'edoc', edoc_senha = '" +
             orvik::Encrypt("senha1") + "'");
        // The password is encrypted in its column and the other two are plain text. The forbidden
        // character therefore shows only after decryption, and the check has to look at the clear
        // value.
        const QString valor = QString(caso.coluna) == "edoc_senha" ? orvik::Encrypt(caso.valor) : caso.valor;
        exec(QString("UPDATE orvik_nfe.parametros SET %1 = '%2'").arg(caso.coluna, valor));
        // A new client in each case has no earlier connection to keep, unlike in the test above.
        // That is why the cookie must be empty and executar must throw.
        ClienteEdoc c;
        const QString erro = c.configurarParametrosEDoc(QVariant());
        EXPECT_EQ(erro, recusa);
        // The message names the fields but must not repeat the value, which may be a password.
        EXPECT_FALSE(erro.contains(caso.valor));
        EXPECT_TRUE(c.cookie().isEmpty());
        EXPECT_THROW(c.executar(OperacaoNFe::Status), orvik::Error);
    }
    // Counted after the loop, so it covers the executar calls of all six cases: the error has to
    // come before anything goes out.
    EXPECT_EQ(peer.requestCount(), 0);
}

// Sends six requests of different forms and reads them back from the peer in the order they were
// sent. The values hold blanks, &, = and %, which would break the query or form if they went out
// as they are.
TEST_F(ClienteEdocTest, EveryRequestCarriesOneCookieAndEncodesItsValues)
{
    auto c = cliente();
    const QString chave = Chave();
    c->executar(OperacaoNFe::Status);
    c->executar(OperacaoNFe::Xml, {"35 &x"});
    c->executar(OperacaoNFe::Cancela, {chave, "Erro & valor = 10%", "12345678000190", "GRUPO1"});
    c->executar(OperacaoNFe::CancelaNFSe, {"Campo Grande", "", "15", "77", "12345678000190", "GRUPO1"});
    c->executar(OperacaoNFe::Email, {"a@b.com.br", chave, "Nota & boleto", "Linha 1", "1"});
    // A chosen CNPJ replaces the company's in the cookie.
    ASSERT_EQ(c->configurarParametrosEDoc(QVariant("98765432000110")), QString());
    c->executar(OperacaoNFe::Modo, {"SVCAN"});

    const auto pedidos = peer.requests();
    // ASSERT, because the fixed indexes below would run past the end if a request were missing.
    ASSERT_EQ(pedidos.size(), 6u);
    for (size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(pedidos[i].target.toStdString());
        int cookies = 0;
        // Header names are case-insensitive, so the count is too. Looking up the value alone could
        // miss a second Cookie header.
        for (const auto &[nome, valor] : pedidos[i].headers)
            cookies += nome.compare("Cookie", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(cookies, 1);
        // The first five requests went out before the CNPJ was changed. The expected value is
        // replaced in a copy, as replace changes the array it is called on.
        EXPECT_EQ(pedidos[i].header("Cookie"),
                  i < 5 ? kCookie : QByteArray(kCookie).replace("12345678000190", "98765432000110"));
    }
    // In a query a blank becomes %20, while in the form body below it becomes a plus sign.
    EXPECT_EQ(pedidos[1].target, "/ManagerAPIWeb/nfe/xml?ChaveNota=35%20%26x");

    EXPECT_EQ(pedidos[2].method, "POST");
    EXPECT_EQ(pedidos[2].header("Content-Type"), "application/x-www-form-urlencoded");
    // The raw text is checked as well as the decoded map, since decoding would accept either way
    // of writing a blank. The & on both sides shows that the value stayed one field.
    EXPECT_TRUE(pedidos[2].body.contains("&Justificativa=Erro+%26+valor+%3D+10%25&")) << pedidos[2].body.constData();
    const QMap<QString, QString> cancela = {
        {"ChaveNota", chave}, {"Justificativa", "Erro & valor = 10%"}, {"CNPJ", "12345678000190"}, {"Grupo", "GRUPO1"}};
    EXPECT_EQ(FakeManager::formulario(pedidos[2].body), cancela);

    // An empty value of a raw form is not sent at all.
    EXPECT_EQ(pedidos[3].path, "/ManagerAPIWeb/nfse/cancela");
    // The second argument is empty, and its name is missing between NomeCidade and NumRPS. The
    // fields after it still get their own values, so leaving one out does not shift the rest.
    EXPECT_EQ(pedidos[3].body, "NomeCidade=Campo+Grande&NumRPS=15&IDIntegracao=77&CNPJ=12345678000190&Grupo=GRUPO1");

    // The whole text travels encoded as the body's only line.
    EXPECT_FALSE(pedidos[4].body.contains('&'));
    EXPECT_FALSE(pedidos[4].body.contains('\n'));
    // After decoding, each field is on its own line ended by CR LF, the last one too. The & of the
    // subject is plain text again, because this form does not separate its fields with &.
    EXPECT_EQ(FakeManager::Decodifica(pedidos[4].body),
              "EmailDestinatario=a@b.com.br\r\nChaveNota=" + chave +
                  "\r\nAssunto=Nota & boleto\r\nTexto=Linha 1\r\nAnexaPDF=1\r\n");
    EXPECT_EQ(pedidos[5].target, "/ManagerAPIWeb/nfe/modo?Modo=SVCAN");
}

// The answer is a line of values without names, so the parser can only go by position. Giving the
// manager a different value for almost every field makes a swap of two positions visible.
TEST_F(ClienteEdocTest, ConsultByKeyReadsTheAnswerInTheFieldOrderOfTheRequest)
{
    auto c = cliente();
    const QString chave = Chave();
    manager.documento("nfe", chave,
                      {{"nprotenvio", "150260000012345"}, {"chave", chave}, {"cstat", "100"},
                       {"motivo", "Autorizado o uso da NF-e"}, {"situacao", "AUTORIZADA"}, {"envemail", "S"},
                       {"email", "compras@cliente.com.br"}, {"dtCancelamento", ""},
                       {"dtAutorizacao", "18/12/2026 10:00:00"}, {"numero", "123"}, {"serie", "1"},
                       {"nprotcanc", ""}});
    TRetornoManager r;
    c->consultarNFe(chave, r, 42);
    EXPECT_EQ(r.id_documento, 42);
    EXPECT_EQ(r.protocolo, "150260000012345");
    EXPECT_EQ(r.chaveAcesso, chave);
    // Check digit, model and emission type are not among the fields given to the manager. The
    // expected values are those of the key itself: its last digit 6, positions 21 and 22, and
    // position 35.
    EXPECT_EQ(r.digitoChaveAcesso, chave.right(1));
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.formaEmissao, "1");
    EXPECT_EQ(r.codigoRetorno, "100");
    // The state word is turned into a one-letter code, and the readable word goes to
    // descricaoSituacao.
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(r.eMailEnviado, "S");
    EXPECT_EQ(r.destinatariosEmail, "compras@cliente.com.br");
    EXPECT_EQ(r.dataAutorizacao, "18/12/2026 10:00:00");
    EXPECT_EQ(r.numero_documento, "123");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_TRUE(r.protocoloCancelamento.isEmpty());
    // The key is the filter, and it comes last in the query.
    EXPECT_TRUE(peer.lastRequest().query.endsWith("&Filtro=chave=" + chave));
}

// The final state depends on more than the state word: the reason text, the model and emission
// type in the key, and the visible tab also count. Each row changes what is needed to reach one
// branch, and expects situacao, the EPEC flag and the description together.
TEST_F(ClienteEdocTest, ConsultLineStatesAsOneTable)
{
    auto c = cliente();
    struct Caso {
        const char *nome;
        QString chave;
        QString motivo;
        QString estado;
        bool mdfe;
        bool nfse;
        QString situacao;
        bool epec;
        QString descricao;
    };
    // A rejection normally gives D, which can be edited again. It gives P when the reason speaks
    // of a duplicate, when the key is model 55 with emission type 4, or when the late-date text
    // comes up on the manifest tab. A batch in processing gives P even with AUTORIZADA as state.
    // INUTILIZADA becomes D only while the reason does not say authorised. Words without a rule,
    // such as RECEBIDA, stay as they are in situacao.
    const Caso casos[] = {
        {"authorised", Chave(), "Autorizado o uso", "AUTORIZADA", false, false, "A", false, "Autorizada"},
        {"cancelled", Chave(), "Cancelamento homologado", "Cancelada", false, false, "C", false, "Cancelada"},
        {"denied", Chave(), "Uso denegado", "DENEGADA", false, false, "G", false, "Denegada"},
        {"closed manifest", Chave("58"), "Encerramento", "ENCERRADA", true, false, "E", false, "Em Processamento"},
        {"duplicate", Chave(), "Rejeicao: Duplicidade de NF-e", "REJEITADA", false, false, "P", false,
         "Em Processamento"},
        {"plain rejection", Chave(), "Rejeicao: CNPJ invalido", "rejeitada", false, false, "D", false, "Digitação"},
        {"rejection on an EPEC key", Chave("55", "4"), "Rejeicao: CNPJ invalido", "REJEITADA", false, false, "P",
         true, "Em Processamento"},
        {"emission type 4 outside model 55", Chave("57", "4"), "Rejeicao: x", "REJEITADA", false, false, "D", false,
         "Digitação"},
        {"EPEC word in the line", Chave(), "Evento EPEC vinculado", "RECEBIDA", false, false, "P", true,
         "Em Processamento"},
        {"received, nothing authorised", Chave(), "Lote recebido", "RECEBIDA", false, false, "RECEBIDA", false,
         "Em Processamento"},
        {"voided but authorised", Chave(), "Autorizado", "INUTILIZADA", false, false, "INUTILIZADA", false,
         "Em Processamento"},
        {"voided", Chave(), "Inutilizacao homologada", "INUTILIZADA", false, false, "D", false, "Digitação"},
        {"late date on the manifest tab", Chave("58"), "Rejeicao: Data POSTERIOR A DATA/HORA", "REJEITADA", true,
         false, "P", false, "Em Processamento"},
        {"late date elsewhere", Chave(), "Rejeicao: Data POSTERIOR A DATA/HORA", "REJEITADA", false, false, "D",
         false, "Digitação"},
        {"batch in processing", Chave(), "Lote em processamento", "AUTORIZADA", false, false, "P", false,
         "Em Processamento"},
        {"service invoice tab keeps the state", Chave(), "Autorizada", "AUTORIZADA", false, true, "A", false, "A"},
        {"no state", Chave(), "", "", false, false, "", false, ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // One client serves all rows, so both flags are set each time; otherwise a row would
        // inherit the tab of the row before it.
        c->abaMDFeVisivel = caso.mdfe;
        c->abaNFSeVisivel = caso.nfse;
        // The fields are protocol, key, code, reason, state, e-mail sent, recipients, cancellation
        // date, authorisation date, number, series and cancellation protocol. A manifest line goes
        // on with the closing date and, as field 14, the closing protocol.
        const QString linha = "135|" + caso.chave + "|999|" + caso.motivo + "|" + caso.estado +
                              "|N||||10|1|" + (caso.mdfe ? "|18/12/2026|935260000000001" : "");
        TRetornoManager r;
        c->interpretarRetornoConsulta(linha, r, 7);
        EXPECT_EQ(r.situacao, caso.situacao);
        EXPECT_EQ(r.EPEC, caso.epec);
        EXPECT_EQ(r.descricaoSituacao, caso.descricao);
        EXPECT_EQ(r.id_documento, 7);
        if (caso.mdfe) {
            EXPECT_EQ(r.protocoloEncerramento, "935260000000001");
        }
    }
}

// The XML comes as field 13, with text of the manager before it and possibly after it. The result
// must end exactly at the closing tag, or the rest would make it unreadable as XML.
TEST_F(ClienteEdocTest, RecipientXmlIsCutAtItsClosingTag)
{
    auto c = cliente();
    const QString xml = "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"x\"/></NFe><protNFe/></nfeProc>";
    TRetornoManager r;
    // The manager writes nine characters of its own before the XML.
    c->interpretarRetornoConsulta("1|" + Chave() + "|100|Autorizado|AUTORIZADA|S|a@b|||10|1||XMLDEST: " + xml +
                                      "\r\nlixo",
                                  r, 1);
    EXPECT_EQ(r.xmlDestinatario, xml);
    QDomDocument doc;
    ASSERT_TRUE(bool(doc.setContent(r.xmlDestinatario)));
    EXPECT_EQ(doc.documentElement().tagName(), "nfeProc");

    // Switches the expected closing tag from nfeProc to cteProc. The prefix here is again nine
    // characters but different ones, so it is cut by length and not by its text.
    c->familiaCTe = true;
    TRetornoManager cte;
    c->interpretarRetornoConsulta("1|" + Chave("57") + "|100|Autorizado|AUTORIZADA|S|a@b|||10|1||123456789"
                                                       "<cteProc><CTe/></cteProc>fim",
                                  cte, 1);
    EXPECT_EQ(cte.xmlDestinatario, "<cteProc><CTe/></cteProc>");
}

// An exception reply has the exception name in its second field. What follows the next delimiter
// is the message and is kept whole, so "a|b" is not split again.
TEST_F(ClienteEdocTest, ManagerExceptionsRaiseTheirNameAndText)
{
    auto c = cliente();
    EXPECT_EQ(Erro([&] { c->validaException("x|EspdManNFeHandleNotFoundException|texto"); }),
              "EspdManNFeHandleNotFoundException texto");
    EXPECT_EQ(Erro([&] { c->validaException("x|EspdManException|a|b"); }), "EspdManException a|b");
    // A normal reply passes without an error; Erro then gives an empty string.
    EXPECT_EQ(Erro([&] { c->validaException("1|chave|100|Autorizado"); }), QString());
    // The static variant answers true or false instead of throwing and needs no client. The
    // lower-case name shows that upper and lower case do not matter.
    EXPECT_TRUE(ClienteEdoc::validaExceptionSemRetornarExcecao("x|espdmanexception|y"));
    EXPECT_FALSE(ClienteEdoc::validaExceptionSemRetornarExcecao("1|100|Autorizado"));

    // The delimiter comes from the parameters and may be longer than one character. The client
    // uses it only after being set up again.
    exec("UPDATE orvik_nfe.parametros SET edoc_delimitador = ';;'");
    ASSERT_EQ(c->configurarParametrosEDoc(QVariant()), QString());
    EXPECT_EQ(Erro([&] { c->validaException("x;;FooException;;b;;c"); }), "FooException b;;c");
}

// With the fourth argument false, processarRetornoEnvio reads the given line and then applies the
// contingency rules of the mode. The rows show which mode, code and reason have to come together
// before a contingency text replaces the manager's own.
TEST_F(ClienteEdocTest, SendRepliesTakeTheContingencyOfTheChosenMode)
{
    auto c = cliente();
    const QString aguarde = "\nPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                            "Trasmissão da NFe Novamente.";
    struct Caso {
        const char *nome;
        QString modo;
        QString chave;
        QString codigo;
        QString motivo;
        QString estado;
        QString codigoFinal;
        QString situacao;
        QString descricao;
        QString forma;
    };
    // FS-DA needs code 999: with 204 the line stays as it was read. The manifest contingency sets
    // the code itself, from 100 to 999. EPEC and DPEC keep 124 and give P. A 468 on a key of
    // emission type 4 becomes P in Normal mode too, with the request to wait added to the reason.
    // The last row shows that "Registrada" alone means nothing in Normal mode.
    const Caso casos[] = {
        {"FS-DA registered", "FS-DA", Chave("55", "5"), "999", "Registrada em contingencia", "REGISTRADA", "999", "P",
         "NFe emitida em Contingência FS-DA", "FS-DA"},
        {"FS-DA without 999", "FS-DA", Chave("55", "5"), "204", "Registrada", "REGISTRADA", "204", "REGISTRADA",
         "Registrada", ""},
        {"manifest contingency", "CONTINGENCIA", Chave("58"), "100", "Registrada", "REGISTRADA", "999", "P",
         "MDFe emitido em Contingência", "CONTINGENCIA"},
        {"EPEC sent", "EPEC", Chave("55", "4"), "124", "EPEC enviado", "RECEBIDA", "124", "P",
         "NFe emitida em Contingência EPEC", "EPEC"},
        {"DPEC received", "DPEC", Chave(), "124", "DPEC recebido", "RECEBIDA", "124", "P",
         "NFe emitida em Contingência DPEC", "DPEC"},
        {"EPEC not yet shared", "Normal", Chave("55", "4"), "468", "Rejeicao: EPEC pendente", "REJEITADA", "468", "P",
         "Rejeicao: EPEC pendente" + aguarde, ""},
        {"registered word in normal mode", "Normal", Chave(), "999", "Registrada", "AUTORIZADA", "999", "A",
         "Registrada", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString linha = "1|" + caso.chave + "|" + caso.codigo + "|" + caso.motivo + "|" + caso.estado +
                              "|N||||10|1|";
        TRetornoManager r;
        c->processarRetornoEnvio(33, caso.chave, r, false, caso.modo, linha);
        EXPECT_EQ(r.id_documento, 33);
        EXPECT_EQ(r.codigoRetorno, caso.codigoFinal);
        EXPECT_EQ(r.situacao, caso.situacao);
        EXPECT_EQ(r.descricaoRetorno, caso.descricao);
        EXPECT_EQ(r.descricaoFormaEmissao, caso.forma);
    }
    // None of the rows may cause a consult, since the line already holds the answer.
    EXPECT_EQ(peer.requestCount(), 0);

    // After a resolve the document is consulted again: the given line is not read.
    const QString chave = Chave();
    manager.documento("nfe", chave,
                      {{"nprotenvio", "1"}, {"chave", chave}, {"cstat", "100"}, {"motivo", "Autorizado o uso"},
                       {"situacao", "AUTORIZADA"}});
    TRetornoManager r;
    // With true the line is "lixo", which has no fields at all. The state A can therefore only
    // come from the document registered with the manager above.
    c->processarRetornoEnvio(5, chave, r, true, "Normal", "lixo");
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.id_documento, 5);
    EXPECT_TRUE(peer.lastRequest().query.endsWith("chave=" + chave));
}

// The reply is searched by its labels, each value ending at a | and the line breaks around it
// being dropped. SCAN and NORMAL hold a code and then a text, and only the text is kept. In the
// first row the NORMAL text ends at a semicolon, before the statistics.
TEST_F(ClienteEdocTest, StatusRepliesAsOneTable)
{
    struct Caso {
        const char *nome;
        QString resposta;
        QString ambiente;
        QString modo;
        int indice;
        QString scan;
        QString sefaz;
    };
    // The index is 0 for Normal, 1 for FS, 2 for SVCRS, 3 for EPEC and -1 for a mode not in the
    // list, whose name is still returned. A missing or empty SCAN leaves both texts empty and is
    // no error.
    const Caso casos[] = {
        {"full", "[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=107|Serviço SCAN em operação|\r\n"
                 "NORMAL=107|Serviço em Operação;\r\n[Estatística]\r\nEnviadas=3",
         "Homologação", "Normal", 0, "Serviço SCAN em operação", "Serviço em Operação"},
        {"without SCAN", "AMBIENTE=Produção|MODOATUAL=EPEC|", "Produção", "EPEC", 3, "", ""},
        {"FS", "AMBIENTE=P|MODOATUAL=FS|SCAN=", "P", "FS", 1, "", ""},
        {"SVC-RS", "AMBIENTE=P|MODOATUAL=SVCRS|SCAN=", "P", "SVCRS", 2, "", ""},
        {"unknown mode", "AMBIENTE=P|MODOATUAL=XPTO|SCAN=", "P", "XPTO", -1, "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto s = orvik::edoc::validarStatus(caso.resposta);
        EXPECT_EQ(s.ambiente, caso.ambiente);
        EXPECT_EQ(s.modo, caso.modo);
        EXPECT_EQ(s.indiceModo, caso.indice);
        EXPECT_EQ(s.scan, caso.scan);
        EXPECT_EQ(s.sefaz, caso.sefaz);
    }
}

// No value comes back when the status is not asked at all, which differs from a status with empty
// texts. The request count proves that the mode and country are checked before anything is sent.
TEST_F(ClienteEdocTest, StatusIsAskedOnlyInCountry5860OutsideFsdaAndEpec)
{
    auto c = cliente();
    manager.status("AMBIENTE=Homologação|MODOATUAL=SVCAN|SCAN=107|Em operação|NORMAL=107|Paralisado|");
    EXPECT_FALSE(c->consultarStatusNFe("Normal").has_value());
    EXPECT_EQ(peer.requestCount(), 0);

    // Until this row exists the country condition fails, so the first call above returned nothing
    // even in Normal mode.
    exec("INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (5860)");
    EXPECT_FALSE(c->consultarStatusNFe("FS-DA").has_value());
    EXPECT_FALSE(c->consultarStatusNFe("EPEC").has_value());
    EXPECT_EQ(peer.requestCount(), 0);

    const auto s = c->consultarStatusNFe("Normal");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->modo, "SVCAN");
    // SVCAN shares index 2 with SVCRS.
    EXPECT_EQ(s->indiceModo, 2);
    EXPECT_EQ(s->sefaz, "Paralisado");
    EXPECT_EQ(peer.lastRequest().path, "/ManagerAPIWeb/nfe/status");
}

// The limits come from the environment. An empty variable means the default, here 10000 ms to
// connect, and the total is given in seconds, so "1" becomes 1000 ms. Both are set before the
// client is made, so it finds them whenever it reads them.
TEST_F(ClienteEdocTest, ADeadManagerTimesOutAtTheConfiguredLimit)
{
    setEnv("ORVIK_EDOC_TIMEOUT_CONEXAO", "");
    setEnv("ORVIK_EDOC_TIMEOUT_TOTAL", "1");
    auto c = cliente();
    EXPECT_EQ(c->timeoutConexaoMs(), 10000);
    EXPECT_EQ(c->timeoutTotalMs(), 1000);
    FakeReply lenta;
    lenta.body = "OK";
    // Far longer than the limit of one second. The check for less than 4000 ms at the end
    // therefore shows that the call stopped by itself and did not wait for the reply.
    lenta.delayMs = 5000;
    peer.on("GET", "/ManagerAPIWeb/nfe/status", lenta);
    QElapsedTimer relogio;
    relogio.start();
    try {
        c->executar(OperacaoNFe::Status);
        // Reached only if executar returns normally. An exception of another type is not caught
        // here and fails the test as well.
        ADD_FAILURE() << "no time-out";
    } catch (const orvik::HttpError &e) {
        EXPECT_EQ(e.kind(), orvik::HttpError::Timeout);
        // The request carried the password in its cookie, so an error text that quoted the request
        // would show it.
        EXPECT_FALSE(e.Message().contains("senha1"));
    }
    EXPECT_LT(relogio.elapsed(), 4000);
}

} // namespace
