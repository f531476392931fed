// The registration service's documents: the registration objects in map order
// with their value rules and message lines, the print request, and the text
// helpers.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/net/Secret.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/Messages.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/boleto/FMXUtils.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_MapeamentoDadosPlugBoleto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace orvik;

namespace {

// Plain TEST with no fixture: these helpers are pure text functions and need neither the database
// nor the fake service.
TEST(FMXUtils, HexEscapesQuotesAndAccents)
{
    const struct {
        const char *entrada, *saida;
    } escapes[] = {
        {"\\u00E7", "ç"}, {"\\u00C1gil", "Ágil"}, {"a\\u00e7\\u00E7o", "açço"}, {"sem escape", "sem escape"},
    };
    for (const auto &c : escapes)
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
    EXPECT_EQ(TFMXUtils::ReplaceHexToString("\\u20AC"), QString(QChar(0xAC)));   // the low byte of a wide code
    EXPECT_EQ(TFMXUtils::HexToString("00E7"), "ç");
    // Two hex digits a character: A gives 41 and ç gives E7, its Latin-1 code and not its UTF-8
    // bytes C3 A7.
    EXPECT_EQ(TFMXUtils::StringToHex("Aç"), "41E7");
    // The quotes around the ids go, so a JSON list of strings turns into a list of numbers.
    EXPECT_EQ(TFMXUtils::ReplaceCommaText("[\"10\",\"11\"]"), "[10,11]");
    // Case is kept while the accent is dropped; a character with no plain counterpart, such as the
    // euro sign, becomes a question mark instead of disappearing.
    EXPECT_EQ(TFMXUtils::RemoveAcento("ÁÉç Ñandu"), "AEc Nandu");
    EXPECT_EQ(TFMXUtils::RemoveAcento("€"), "?");
}

// Seeds one client, bank, account and two titles, and leaves the title query open for the tests to
// hand to the functions under test. Title 1 has a fine and an order; title 2 has neither, so it
// covers the empty side of the message placeholders.
class DocumentosPlugBoleto : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The values are chosen to show conversions: the client's document has punctuation that
        // must be stripped, and the bank's text has nine sentences ending in a period plus a tail
        // without one, for only eight message lines. The kind's fine (2) differs from title 1's
        // (2.5), so the result tells which one was used.
        exec(R"SQL(
INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (1);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, email_financeiro) VALUES (1, 'Frigorífico Um', 'fin@frig.com');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf, cep) VALUES
  (10, 'Ágil Açougue Ltda', '98.765.432/0001-10', 'Av. Brasil', '500', 'Centro', 'Dourados', 'MS', '79800-000');
INSERT INTO orvik_fin.carteira (id_carteira, carteira, dias_protesto) VALUES (1, '09', 5);
INSERT INTO orvik_fin.banco (codigo_banco, descricao, observacao_boleto) VALUES (237, 'Bradesco',
  'Multa de R$ <valor_multa> após o vencimento. <dias protesto>. Pedido <numero pedido>. ' ||
  'Uma frase muito longa que passa de setenta caracteres e por isso é cortada no limite. ' ||
  'Cinco. Seis. Sete. Oito. Nove. Sem ponto final');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, tipo_impressao_plugboleto)
  VALUES (50, 237, '56789', '0', 1);
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 50;
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_carteira, multa) VALUES (1, 'Cobrança', 'CO', 1, 2);
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
       codigo_cliente, codigo_banco, id_especie_cobranca, sequencial_conta_corrente, data_emissao, data_vencimento,
       data_vencimento_original, valor, multa, numero_titulo_banco, id_integracao_plugboleto) VALUES
  (1, 1, 1, '500-1', 10, 237, 1, 50, DATE '2027-01-05', DATE '2027-02-04', DATE '2027-02-04', 1234.56, 2.5, '101', '10'),
  (2, 1, 1, '500-2', 10, 237, 1, 50, DATE '2027-01-05', DATE '2027-03-06', DATE '2027-03-06', 99, 0, '102', '11');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido) VALUES (70, 4455);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) VALUES (7, 777, 70);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (1, 7, 70);
)SQL");
        database();
        // The second argument is a title's sequence number. Tests that add titles make the same
        // call for each new one and then reopen the query.
        InsereClausulaIn(10, 1);
        InsereClausulaIn(10, 2);
        // The fixed order matters: the tests read array positions 0 and 1 as titles 1 and 2, and
        // the fake service's scripted replies are matched to titles by their turn.
        titulos.SQL.SetText(AtivaSecoesTexto(TF_eDocImpressaoBoleto::SqlBoletoGeral(), {"CRITERIO-00"}, true) +
                            " ORDER BY t.sequencial_titulo_receber");
        titulos.ParamByName("OPCAO_VALOR").SetAsInteger(0);
        titulos.ParamByName("DATA_BASE").SetAsDate(QDate(2027, 1, 5));
        titulos.Open();
        // Left closed and with CODIGO_BANCO unset; the functions that receive it have to supply
        // the bank and open it themselves.
        observacao.SQL.SetText("SELECT OBSERVACAO_BOLETO FROM ORVIK_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO");
    }
    Query titulos, observacao;
};

TEST_F(DocumentosPlugBoleto, RegistrationObjectsFollowTheMapAndCarryTheMessageLines)
{
    const auto &mapa = receivables::MapaDadosBoleto();
    ASSERT_EQ(mapa.size(), 58u);
    int semColuna = 0;
    // Adds one for each entry without a dataset column. Such an entry still writes its key, as the
    // key comparison below requires every map entry to appear.
    for (const auto &e : mapa)
        semColuna += e.NomeColunaDataSet.isEmpty();
    EXPECT_EQ(semColuna, 26);

    const QString texto = receivables::MontaJSONBoletos(titulos, mapa, observacao);
    // Checked on the raw text, because parsing would turn an escape back into its character and
    // hide it.
    EXPECT_FALSE(texto.contains("\\u")) << texto.toStdString();   // characters as themselves
    const QJsonArray array = QJsonDocument::fromJson(texto.toUtf8()).array();
    ASSERT_EQ(array.size(), 2);
    // Keys in map order, then the message lines.
    const QString primeiro = texto.section("},{", 0, 0);
    // QJsonObject keeps its keys sorted, so the order can only be read from the raw text. The
    // pattern takes a quoted word only when a colon follows it, which leaves the values out.
    QStringList chaves;
    for (const auto &m : QRegularExpression("\"(\\w+)\":").globalMatch(primeiro))
        chaves << m.captured(1);
    QStringList esperadas;
    for (const auto &e : mapa)
        esperadas << e.NomeColunaAPI;
    // The message keys are not in the map; they are appended after it, numbered 01 to 08.
    esperadas << "TituloMensagem01" << "TituloMensagem02" << "TituloMensagem03" << "TituloMensagem04"
              << "TituloMensagem05" << "TituloMensagem06" << "TituloMensagem07" << "TituloMensagem08";
    EXPECT_EQ(chaves.join(",").toStdString(), esperadas.join(",").toStdString());

    const QJsonObject o = array.at(0).toObject();
    // Title 1's fine is 2.5% of 1234.56 = 30.864, shown as 30,86; the kind's 2% would have given
    // 24,69. The 5 protest days come from the carteira row. Message 04 stops at exactly 70
    // characters, and its remainder is dropped, not carried over: the next line is already
    // "Cinco.".
    const struct {
        const char *chave, *valor;
    } valores[] = {
        {"TituloValor", "1.234,56"},
        {"SacadoNome", "Agil Açougue Ltda"},   // only "Á" loses its accent
        {"TituloDataEmissao", "05/01/2027"},
        {"TituloDataVencimento", "04/02/2027"},
        {"TituloNossoNumero", "101"},
        {"CedenteContaCodigoBanco", "237"},
        {"SacadoCPFCNPJ", "98765432000110"},
        {"SacadoEnderecoNumero", ""},
        {"TituloCodProtesto", ""},
        {"TituloTipoCobranca", ""},
        {"TituloMensagem01", "Multa de R$ 30,86 apos o vencimento."},
        {"TituloMensagem02", "Sujeito a Protesto apos 5 dias do Vencimento."},
        {"TituloMensagem03", "Pedido 4455."},
        {"TituloMensagem04", "Uma frase muito longa que passa de setenta caracteres e por isso e cor"},
        {"TituloMensagem05", "Cinco."},
        {"TituloMensagem08", "Oito."},
    };
    // toString gives an empty string for anything that is not a JSON string, so amounts and codes
    // such as 1.234,56 and 237 have to be written as strings too.
    for (const auto &v : valores)
        EXPECT_EQ(o.value(v.chave).toString().toStdString(), v.valor) << v.chave;
    EXPECT_FALSE(texto.contains("Nove")) << "a ninth sentence is dropped";
    EXPECT_FALSE(texto.contains("Sem ponto final"));
    // The second title: no order, no fine.
    EXPECT_EQ(array.at(1).toObject().value("TituloMensagem01").toString(), "Multa de R$ 0,00 apos o vencimento.");
    // Title 2 has no related order, so the placeholder is replaced by nothing and the sentence
    // around it stays. In the same way its zero fine prints as 0,00 and does not fall back to the
    // kind's 2%.
    EXPECT_EQ(array.at(1).toObject().value("TituloMensagem03").toString(), "Pedido .");
}

TEST_F(DocumentosPlugBoleto, PrintRequestCarriesTheKindAndTheIds)
{
    // The kind is read from the dataset, so the cursor is put on a row first; the 1 is the
    // account's tipo_impressao_plugboleto. One id is passed with quotes and one without, and both
    // must come out quoted exactly once.
    titulos.First();
    EXPECT_EQ(receivables::MontaJSONImpressao(titulos, receivables::MapaImpressaoBoleto(), {"\"10\"", "11"}),
              "{\"TipoImpressao\":1,\"Boletos\":[\"10\",\"11\"]}");
}

// Adds a local HTTP peer in place of the registration service and a shell that records print jobs,
// so the whole exchange runs without a network service or a printer.
class ServicoPlugBoleto : public DocumentosPlugBoleto {
protected:
    void SetUp() override
    {
        // The parent's rows must exist first, since the account updated below is one of them.
        DocumentosPlugBoleto::SetUp();
        // The integration row points the client at the fake peer. The token is stored encrypted
        // while headersConferem expects it in plain form, so the client must decrypt it before
        // sending. The usuario value is the one expected in both cnpj headers.
        exec(QStringLiteral("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, token) "
                            "VALUES (7, 'PlugBoleto', '%1', '%1/', '12345678000199', '%2')")
                 .arg(servico.url(), Encrypt("0123456789abcdef0123456789abcdef")));
        // Registration is expected to copy this value to each title it registers, and to leave a
        // refused title without it.
        exec("UPDATE orvik_fin.conta_corrente SET tipo_remessa = 'PM'");
        // The replaced shell is kept so that TearDown can put it back; the new one is a member and
        // dies with the fixture.
        anterior = SetShell(&shell);
        // Bounds the wait for a PDF, so the test whose reply never becomes one ends after a few
        // seconds.
        receivables::EsperaPdfPlugBoletoMs = 3000;
    }
    void TearDown() override
    {
        SetShell(anterior);
        // Restored here and not at the end of the test that lowers it, so a failed ASSERT there
        // cannot leave the short limit for later tests.
        receivables::TempoLimitePlugBoletoMs = 60000;
        DocumentosPlugBoleto::TearDown();
    }
    static orvik::testing::FakeReply json(const char *corpo, int status = 200) { return {status, QByteArray(corpo)}; }
    static orvik::testing::FakeReply pdf()
    {
        // Has both the PDF content type and the %PDF- opening bytes; the HTML reply used as its
        // counterpart has neither.
        orvik::testing::FakeReply r{200, QByteArray("%PDF-1.4 boleto")};
        r.contentType = "application/pdf";
        return r;
    }
    // Goes through all requests recorded so far, so a call at the end of a sequence covers the
    // status, print and fetch requests alike.
    void headersConferem()
    {
        for (const auto &r : servico.requests()) {
            EXPECT_EQ(r.header("cnpj-sh"), "12345678000199") << r.path.toStdString();
            EXPECT_EQ(r.header("token-sh"), "0123456789abcdef0123456789abcdef");
            EXPECT_EQ(r.header("cnpj-cedente"), "12345678000199");
            EXPECT_TRUE(r.header("Content-Type").startsWith("application/json"));
        }
    }
    struct ShellTeste : Shell {
        QStringList impressos;
        bool Print(const QString &file) override
        {
            impressos << file;
            return true;
        }
    } shell;
    Shell *anterior = nullptr;
    orvik::testing::FakeHttpPeer servico;
};

TEST_F(ServicoPlugBoleto, RegistrationReportsEachRefusalAndKeepsTheOthersIds)
{
    // Adds a third title and clears the seeded ids 10 and 11, so that any id found at the end was
    // written by this run.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
         "numero_titulo, codigo_cliente, codigo_banco, id_especie_cobranca, sequencial_conta_corrente, data_vencimento, "
         "valor, numero_titulo_banco) VALUES (3, 1, 1, '500-3', 10, 237, 1, 50, DATE '2027-04-05', 10, '103');"
         "UPDATE orvik_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    InsereClausulaIn(10, 3);
    // Reopening runs the query again; the open dataset was read before title 3 existed and before
    // the ids were cleared.
    titulos.Close();
    titulos.Open();
    // Replies are served in turn, one for each title: 101 is accepted, 102 gets the 400 and 103 is
    // accepted, which shows that a refusal does not end the batch.
    servico.on("POST", "/api/v1/boletos/lote",
               {json(R"({"_dados":{"_sucesso":[{"idintegracao":"A1"}],"_falha":[]}})"),
                json(R"({"_status":"erro"})", 400),
                json(R"({"_dados":{"_sucesso":[{"idintegracao":"A3"}],"_falha":[]}})")});
    QTextEdit log;
    MessageScript mensagens;
    mensagens.answer(mrOk);
    receivables::RegistraBoletosPlug(titulos, observacao, &log);
    // A 400 opens a message box even though a log is given; the timeout and the 302 in the next
    // test go to the log alone.
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().value(0).startsWith(" Boleto 102 não Gerado"));
    const QString html = log.toHtml();
    const QString texto = log.toPlainText();
    EXPECT_TRUE(texto.contains("Boleto com o título nosso número 102 não foi incluído.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Verifique os campos Cedente Conta Número"));
    EXPECT_TRUE(texto.contains("Boleto com título nosso número 101 foi incluído."));
    EXPECT_TRUE(texto.contains("Boleto com título nosso número 103 foi incluído."));
    // The one refused title accounts for both red marks; the two green ones belong to 101 and 103.
    EXPECT_EQ(html.count("#ff0000"), 2) << html.toStdString();
    EXPECT_EQ(html.count("#008000"), 2);
    // COALESCE is needed because a null would make the row's whole text null, and string_agg would
    // then skip title 2 without a trace.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || COALESCE(id_integracao_plugboleto, '-') || ':' "
                     "|| COALESCE(tipo_remessa, '-'), ',' ORDER BY sequencial_titulo_receber) FROM orvik_fin.titulo_receber"),
              "1:A1:PM,2:-:-,3:A3:PM");
    ASSERT_EQ(servico.requestCount(), 3);
    // Each title alone, its characters as themselves.
    const QByteArray corpo = servico.requests().at(0).body;
    EXPECT_TRUE(corpo.startsWith("[{\"TituloLocalPagamento\"")) << corpo.toStdString();
    EXPECT_TRUE(QString::fromUtf8(corpo).contains("Agil Açougue Ltda"));
    headersConferem();

    // An empty success list and any other error status are reported too.
    servico.on("POST", "/api/v1/boletos/lote",
               {json(R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"SacadoCPFCNPJ":"inválido"}}}]}})"),
                json("falha interna", 500), json(R"({"_dados":{"_sucesso":[],"_falha":[]}})")});
    // Emptied so that text from the first run cannot satisfy the checks on the second.
    log.clear();
    receivables::RegistraBoletosPlug(titulos, observacao, &log);
    // A 200 with an empty success list counts as a refusal, and the reason logged is the content
    // of "erros" without its braces.
    EXPECT_TRUE(log.toPlainText().contains("Ocorreu um erro:\"SacadoCPFCNPJ\":\"inválido\"")) << log.toPlainText().toStdString();
    EXPECT_TRUE(log.toPlainText().contains("Erro HTTP 500: falha interna"));
}

TEST_F(ServicoPlugBoleto, ATitleThatTimesOutIsLoggedAndTheBatchGoesOn)
{
    for (int t = 3; t <= 5; ++t) {
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_empresa_local, numero_titulo, codigo_cliente, codigo_banco, id_especie_cobranca, "
                            "sequencial_conta_corrente, data_vencimento, valor, numero_titulo_banco) VALUES "
                            "(%1, 1, 1, '500-%1', 10, 237, 1, 50, DATE '2027-04-05', 10, '10%1')")
                 .arg(t));
        InsereClausulaIn(10, t);
    }
    exec("UPDATE orvik_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    titulos.Close();
    titulos.Open();
    // The third reply comes after 2000 ms against a limit of 500 ms. It would be a success with id
    // A3 if waited for, so title 3 staying without an id shows that the limit ended the request.
    // The second reply shows that a 201 is accepted like a 200.
    receivables::TempoLimitePlugBoletoMs = 500;
    orvik::testing::FakeReply lento = json(R"({"_dados":{"_sucesso":[{"idintegracao":"A3"}],"_falha":[]}})");
    lento.delayMs = 2000;
    servico.on("POST", "/api/v1/boletos/lote",
               {json(R"({"_dados":{"_sucesso":[{"idintegracao":"A1"}],"_falha":[]}})"),
                json(R"({"_dados":{"_sucesso":[{"idintegracao":"A2"}],"_falha":[]}})", 201), lento,
                json(R"({"_dados":{"_sucesso":[{"idintegracao":"A4"}],"_falha":[]}})"),
                json(R"({"_dados":{"_sucesso":[{"idintegracao":"A5"}],"_falha":[]}})")});
    QTextEdit log;
    MessageScript mensagens;
    receivables::RegistraBoletosPlug(titulos, observacao, &log);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    const QStringList linhas = log.toPlainText().split('\n');
    // ASSERT, because the lines are indexed below.
    ASSERT_EQ(linhas.size(), 5) << log.toPlainText().toStdString();
    // The failure first (red, with the client's reason), then the registered titles (green).
    const QString naoIncluido = "Boleto com título nosso número 103 não foi incluído. ";
    EXPECT_TRUE(linhas.at(0).startsWith(naoIncluido)) << linhas.at(0).toStdString();
    // The prefix ends in a space; a longer line means a reason was added, without tying the test
    // to the HTTP client's wording.
    EXPECT_GT(linhas.at(0).size(), naoIncluido.size());
    EXPECT_EQ(linhas.mid(1), (QStringList{"Boleto com título nosso número 101 foi incluído.",
                                          "Boleto com título nosso número 102 foi incluído.",
                                          "Boleto com título nosso número 104 foi incluído.",
                                          "Boleto com título nosso número 105 foi incluído."}));
    EXPECT_EQ(log.toHtml().count("#ff0000"), 1);
    EXPECT_EQ(log.toHtml().count("#008000"), 4);
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || COALESCE(id_integracao_plugboleto, '-'), ',' "
                     "ORDER BY sequencial_titulo_receber) FROM orvik_fin.titulo_receber"),
              "1:A1,2:A2,3:-,4:A4,5:A5");
    // Five titles, five requests: the one that timed out is not sent again.
    EXPECT_EQ(servico.requestCount(), 5);

    // A reply the client does not follow (3xx) is a refusal too.
    exec("UPDATE orvik_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    // A single reply is repeated for every request, so all five titles are refused.
    servico.on("POST", "/api/v1/boletos/lote", json("movido", 302));
    log.clear();
    receivables::RegistraBoletosPlug(titulos, observacao, &log);
    EXPECT_EQ(log.toPlainText().count("Erro HTTP 302: movido"), 5) << log.toPlainText().toStdString();
    // COUNT on a column skips nulls, so zero means that no title got an id.
    EXPECT_EQ(scalar("SELECT COUNT(id_integracao_plugboleto) FROM orvik_fin.titulo_receber"), "0");

    // Without a log each failure is shown, and the next title is still sent.
    servico.stop();
    // One answer for each expected box. The runs before this one opened none, so the total of five
    // belongs to this run, and the last text being about 105 shows the batch reached its end.
    mensagens.answer(mrOk).answer(mrOk).answer(mrOk).answer(mrOk).answer(mrOk);
    receivables::RegistraBoletosPlug(titulos, observacao, nullptr);
    ASSERT_EQ(mensagens.texts().size(), 5);
    EXPECT_TRUE(mensagens.texts().value(4).startsWith(" Boleto 105 não Gerado, ")) << mensagens.texts().value(4).toStdString();
}

// Follows the print sequence: ask for the boletos' status, request the print, then fetch by the
// returned protocol until a PDF arrives.
TEST_F(ServicoPlugBoleto, PdfsAreFetchedIntoTheHistoryOnlyWhenTheyArePdfs)
{
    Query pagos;
    pagos.SQL.SetText("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto, 1 tipo_impressao_plugboleto "
                      "FROM orvik_fin.titulo_receber ORDER BY 1");
    // Title 2 loses its id and must be left out: the print request is expected to carry id 10
    // alone, and only title 1 gets a stored row.
    exec("UPDATE orvik_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber = 2");
    pagos.Open();
    servico.on("GET", "/api/v1/boletos", json(R"({"_dados":[{"situacao":"SALVO","idintegracao":"10"}]})"));
    servico.on("POST", "/api/v1/boletos/impressao/lote", json(R"({"_dados":{"protocolo":"P1"}})"));
    orvik::testing::FakeReply html{200, "<html>processando</html>"};
    html.contentType = "text/html";
    // HTML first, then the PDF: the client has to ask again and must not store the first reply.
    servico.on("GET", "/api/v1/boletos/impressao/lote/P1", {html, pdf()});
    receivables::BaixaPDFBoletosPlug(pagos, "GESTAO_VENDAS", "E-DOC", {});
    // The file name is built from pb_, the day and the integration id, for example
    // pb_05-01-2027_10.pdf. encode turns the stored bytes into text so that one string covers the
    // whole row.
    EXPECT_EQ(scalar("SELECT sequencial_titulo_receber || ':' || nome_arquivo || ':' || origem || ':' || "
                     "encode(boleto_impresso, 'escape') FROM orvik_fin.titulo_receber_boleto"),
              "1:pb_" + QDate::currentDate().toString("dd-MM-yyyy") + "_10.pdf:A:%PDF-1.4 boleto");
    // "E-DOC" keeps one row a title; the receivables windows store every fetch.
    receivables::BaixaPDFBoletosPlug(pagos, "GESTAO_VENDAS", "E-DOC", {});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "1");
    receivables::BaixaPDFBoletosPlug(pagos, "FINANCEIRO", "TITULOS_RECEBER", "Segunda via pedida");
    // MAX returns the one reason given, since the first row was stored without any.
    EXPECT_EQ(scalar("SELECT COUNT(*) || ':' || MAX(justificativa) FROM orvik_fin.titulo_receber_boleto"),
              "2:Segunda via pedida");
    // The print request carried the kind and the one id.
    for (const auto &r : servico.requests()) {
        if (r.method == "POST") {
            EXPECT_EQ(r.body, "{\"TipoImpressao\":1,\"Boletos\":[\"10\"]}");
        }
    }
    headersConferem();

    // A reply that never becomes a PDF stores nothing.
    servico.on("GET", "/api/v1/boletos/impressao/lote/P1", html);
    // The HTML reply now repeats, so the wait runs out and the call throws; the count of 2 below
    // shows that nothing was stored on the way.
    EXPECT_THROW(receivables::BaixaPDFBoletosPlug(pagos, "FINANCEIRO", "TITULOS_RECEBER", {}), Error);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "2");

    // A failed boleto shows the service's reason and stops.
    servico.on("GET", "/api/v1/boletos", json(R"({"_dados":[{"situacao":"FALHA","idintegracao":"10","motivo":"CEP inválido"}]})"));
    MessageScript mensagens;
    mensagens.answer(mrOk).answer(mrOk);
    // AbortException and not Error: the user has already been told through two boxes, first the
    // fixed warning and then the service's motivo, hence the two answers queued above.
    EXPECT_THROW(receivables::BaixaPDFBoletosPlug(pagos, "FINANCEIRO", "TITULOS_RECEBER", {}), AbortException);
    EXPECT_EQ(mensagens.texts(), (QStringList{"Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.",
                                             "CEP inválido"}));
}

TEST_F(ServicoPlugBoleto, ABatchPrintReplacesTheFileInTheFolderAndPrintsIt)
{
    servico.on("GET", "/api/v1/boletos",
               json(R"({"_dados":[{"situacao":"SALVO","idintegracao":"10"},{"situacao":"REJEITADO","idintegracao":"11"}]})"));
    servico.on("POST", "/api/v1/boletos/impressao/lote", json(R"({"_dados":{"protocolo":"P9"}})"));
    servico.on("GET", "/api/v1/boletos/impressao/lote/P9", pdf());
    QTemporaryDir pasta;
    {
        // The inner block closes the old file before the print runs, so its content is on disk and
        // no open handle stands in the way of replacing it.
        QFile antigo(pasta.filePath("KESTROVAPlugBoleto.pdf"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("velho");
    }
    Query pagos;
    // The kind is a constant 2 while the account has 1, so the 2 in the request body shows that it
    // is taken from the dataset passed in.
    pagos.SQL.SetText("SELECT sequencial_titulo_receber, id_integracao_plugboleto, 2 tipo_impressao_plugboleto "
                      "FROM orvik_fin.titulo_receber ORDER BY 1");
    receivables::ImprimeBoletosPlug(pagos, "Print", nullptr, pasta.path() + "/");
    EXPECT_EQ(shell.impressos, QStringList{pasta.filePath("KESTROVAPlugBoleto.pdf")});
    QFile novo(pasta.filePath("KESTROVAPlugBoleto.pdf"));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    // The full content is compared, so nothing of the old "velho" may remain.
    EXPECT_EQ(novo.readAll(), "%PDF-1.4 boleto");
    const auto pedidos = servico.requests();
    // Both ids are asked for in one status request, joined by a comma; the print request comes
    // second.
    EXPECT_EQ(pedidos.front().query, "IdIntegracao=10,11");
    EXPECT_EQ(pedidos.at(1).body, "{\"TipoImpressao\":2,\"Boletos\":[\"10\"]}");   // the rejected one is left out
}

} // namespace
