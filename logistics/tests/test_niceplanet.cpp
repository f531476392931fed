// The rural-property monitoring client against a fake service on 127.0.0.1:
// a new request and a consult with the answer's fields, the failures that end
// in the answer's texts (no CAR, no property or rancher at the service, the
// service down or answering garbage, the API not configured) and the log rows
// of each call, which never hold the password or the token.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/net/HttpClient.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "logistics/U_NicePlanetAPI.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

// Seeds one company whose API row points at the local peer, plus three purchase orders that differ
// in one respect. Order 5 is complete, the property of order 6 has no integration code, and the
// rancher of order 7 has no integration id. Tests choose the outcome through the order they pass
// and the replies they register.
class NicePlanetTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The peer's address fills the single %1 of the script, so the client reaches the peer
        // through the same table it reads its configuration from.
        exec(QString(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'MS');
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, niceplanet_id_api) VALUES (1, 1);
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
  VALUES (1, 'SMGEO', '%1', 'compras@frigorifico.example', 'segredo-123', 'frigorifico');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (11, 1, 'autenticacao', '/auth'), (12, 1, 'solicitacao', '/solicitacao'),
         (13, 1, 'Solicitacao_Consulta', '/solicitacao'), (14, 1, 'monitoramento', '/monitoramento');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (10, 110, 'Pecuarista'), (11, 111, 'Outro');
INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, id_integracao) VALUES (1, 10, 'PEC-9'), (2, 11, NULL);
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, codigo_fazenda_integracao)
  VALUES (100, 'Fazenda Cem', 10, 'FAZ-7'), (101, 'Fazenda Sem Código', 10, NULL), (102, 'Fazenda do Outro', 11, 'FAZ-8');
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, id_entidade_proprietario,
  id_propriedade_rural) VALUES (5, 1, 'PE', 10, 100), (6, 1, 'PE', 10, 101), (7, 1, 'PE', 11, 102);
)SQL")
                 .arg(peer.url()));
        // The default authentication succeeds because it carries a token and an empty message.
        // Registering the same method and path again replaces the reply, which is how tests make
        // the authentication fail.
        peer.on("POST", "/auth", FakeReply{200, R"({"X-Token":"tok-abc","message":""})"});
    }

    // An empty solicitacao opens a new request, while a filled one consults that request. A new
    // client object is made per call, so nothing held in the object carries over from one call to
    // the next.
    TMonitoramento obtem(const QString &car, const QString &ordem, const QString &solicitacao = {},
                         const QString &propriedade = "0")
    {
        tNicePlanetAPI api(&database());
        return api.obterMonitoramento(car, "UN01", ordem, solicitacao, false, "1", "Urgente, por favor", propriedade);
    }

    // Gives the log rows in id order as resource, state and identifier. Joining with || turns a
    // row with a null part into null, and string_agg drops it, so such a row would be absent from
    // the text.
    QString logs()
    {
        return scalar("SELECT string_agg(id_integracao_recurso || ' ' || situacao || ' ' || identificador, '; ' "
                      "ORDER BY id_integracao_log) FROM orvik_mat.integracao_log");
    }

    // A fixture member, so it exists before SetUp asks for its address, and each test starts with
    // its own replies and request count.
    FakeHttpPeer peer;
};

TEST_F(NicePlanetTest, NewRequestAndConsult)
{
    // insert_id arrives as a number and becomes the text id "321"; state "0" is described as "Em
    // Aberto".
    peer.on("POST", "/solicitacao",
            FakeReply{200, R"({"status":"ok","status_solicitacao":"0","insert_id":321,)"
                           R"("data_solicitacao":"2024-03-05 14:07:09"})"});
    TMonitoramento m = obtem("MS-123", "5");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(m.data_solicitacao, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(m.status_servico, "ok");
    // The authentication is the first request and the new request the last. Bodies are compared as
    // exact text, so the order of the JSON keys matters too, not just their values.
    const auto pedido = peer.lastRequest();
    EXPECT_EQ(pedido.header("X-Token"), "tok-abc");
    EXPECT_EQ(QString::fromUtf8(pedido.body),
              R"({"pecuarista":"PEC-9","propriedade":"FAZ-7","unidade_origem":"UN01","prioridade":"1",)"
              R"("observacoes":"Urgente, por favor"})");
    EXPECT_EQ(peer.requests().front().body,
              R"({"email":"compras@frigorifico.example","senha":"segredo-123","dominio":"frigorifico"})");
    // One call leaves two rows: the authentication under the short "OC" identifier, then the
    // request under the long one.
    EXPECT_EQ(logs(), "11 Executada OC - 5; 12 Executada Ordem Compra Gado - 5");
    EXPECT_EQ(scalar("SELECT chave FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 12"),
              "idSolicitacao: 321");

    // A reply without insert_id gives the id "0".
    peer.on("POST", "/solicitacao", FakeReply{200, R"({"status":"ok","status_solicitacao":"1"})"});
    EXPECT_EQ(obtem("MS-123", "5").idSolicitacao, "0");

    // The consult: the request's state, then the monitoring result.
    peer.on("GET", "/solicitacao/321",
            FakeReply{200, R"([{"status":"ok","status_solicitacao":"2","parecer":"provisório","data_conclusao":"2024-03-06"}])"});
    // The request id is appended to the resource's path. Both replies are arrays with one object,
    // and both have a parecer: the one from monitoring must win over the provisional one of the
    // request.
    peer.on("GET", "/monitoramento/321",
            FakeReply{200, R"([{"id":55,"situacao":"2","biomas":"Cerrado","latitude":"-20.1","parecer":"Área embargada",)"
                           R"("data_monitoramento":"2024-03-06 10:00:00","PDF":"https:\\/\\/laudos.example\\/55.pdf"}])"});
    m = obtem("MS-123", "5", "321");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    // A date without a time is read as midnight.
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    EXPECT_EQ(m.monitoramento, "55");
    EXPECT_EQ(m.status_monitoramento_descricao, "Alerta");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.parecer, "Área embargada");
    EXPECT_EQ(m.data_monitoramento, QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
    // In the raw string each slash follows two backslashes. JSON decoding leaves one of them, and
    // the expected address has none, so the client must strip what remains.
    EXPECT_EQ(m.pdf, "https://laudos.example/55.pdf");
    EXPECT_TRUE(m.status.isEmpty());

    // An empty monitoring list of a request with insufficient data gives the analyst's reason.
    peer.on("GET", "/solicitacao/322",
            FakeReply{200, R"([{"status":"ok","status_solicitacao":"3","parecer":"CAR cancelado"}])"});
    // With no monitoring row to read, the text comes from the request's own parecer and the
    // monitoring state is "0".
    peer.on("GET", "/monitoramento/322", FakeReply{200, "[]"});
    m = obtem("MS-123", "5", "322");
    EXPECT_EQ(m.smessage, "CAR cancelado");
    EXPECT_EQ(m.status_monitoramento, "0");

    // No row of any call holds the password or the token.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE json_envio LIKE '%segredo%' "
                     "OR json_retorno LIKE '%tok-abc%' OR json_envio LIKE '%tok-abc%'"),
              "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE identificador <> 'OC - 5' "
                     "AND identificador <> 'Ordem Compra Gado - 5'"),
              "0");
}

// Failures end in the answer's texts with status "3" for a new request; nothing is raised.
TEST_F(NicePlanetTest, FailuresEndInTheAnswer)
{
    // Each row names a failure, the change that provokes it, the call's arguments and the expected
    // result. The request count shows how far the call got: 0 means it failed before any exchange
    // reached the peer, 1 that it stopped after the authentication, 2 that the new request was
    // posted as well.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString car, ordem;
        QString mensagem; // the answer's smessage (a prefix for transport failures)
        int pedidos;      // requests the peer saw
    };
    // The order of the rows matters, because what prepara changes stays in force for the rows
    // after it. The first three need the working authentication, the refused request must come
    // before the authentication is replaced, and the dead address comes last since no later row
    // could reach the peer.
    const Caso casos[] = {
        {"sem CAR", [] {}, "", "5", "Monitoramento Propriedade Rural - CAR não Informado", 0},
        {"propriedade sem código", [] {}, "MS-1", "6", "Propriedade Rural não encontrado para este domínio!", 1},
        {"sem vínculo", [] {}, "MS-2", "7", "Vínculo não localizado para a propriedade CAR MS-2", 1},
        // A refused request is a failure, not a request with id "0".
        {"pedido recusado", [this] { peer.on("POST", "/solicitacao", FakeReply{500, "falha interna"}); }, "MS-1",
         "5", "HTTP 500", 2},
        {"autenticação recusada",
         [this] { peer.on("POST", "/auth", FakeReply{200, R"({"message":"Senha inválida"})"}); }, "MS-1", "5",
         "Senha inválida", 1},
        {"resposta sem JSON", [this] { peer.on("POST", "/auth", FakeReply{200, "<html>erro</html>"}); }, "MS-1", "5",
         "Autenticação SMGEO - Resposta do serviço não é um objeto JSON", 1},
        // The transport's own text.
        {"serviço fora",
         [this] { exec("UPDATE orvik_mat.integracao_api SET url = 'http://127.0.0.1:1'"); }, "MS-1", "5", "", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The peer counts over the whole table, so a row is judged by the difference.
        const int antes = peer.requestCount();
        c.prepara();
        const TMonitoramento m = obtem(c.car, c.ordem);
        // The row for the dead service expects an empty prefix, which any text satisfies, so this
        // check is what proves that a message was given.
        EXPECT_FALSE(m.smessage.isEmpty());
        EXPECT_TRUE(m.smessage.startsWith(c.mensagem)) << m.smessage.toStdString();
        EXPECT_EQ(m.status_servico, m.smessage);
        EXPECT_EQ(m.status_solicitacao, "3");
        EXPECT_EQ(m.status_monitoramento, "0");
        // A failure leaves the id empty. The id "0" is kept for an accepted reply that lacks
        // insert_id, and callers can tell the two apart.
        EXPECT_TRUE(m.idSolicitacao.isEmpty());
        EXPECT_EQ(peer.requestCount() - antes, c.pedidos);
    }
    // The refused authentication is logged as such, its request without the password.
    EXPECT_EQ(scalar("SELECT situacao || ' ' || mensagem_retorno || ' ' || (json_envio LIKE '%******%') FROM "
                     "orvik_mat.integracao_log WHERE id_integracao_recurso = 11 AND situacao <> 'Executada'"),
              "Falha na Execução Senha inválida true");

    // Without the API no address is called.
    exec("DELETE FROM orvik_mat.integracao_log; DELETE FROM orvik_mat.integracao_recurso; "
         "DELETE FROM orvik_mat.integracao_api");
    // The CAR is filled and order 5 is complete, so the missing API row is what ends this call.
    const TMonitoramento m = obtem("MS-1", "5");
    EXPECT_EQ(m.smessage, "Autenticação SMGEO - API SMGEO não parametrizada na KestrovaAPI! Por favor verifique");
    EXPECT_EQ(m.status_solicitacao, "3");
}

// The registration operations: each authenticates with its prefix and id,
// posts or puts the caller's body and reads the reply of its family.
class NicePlanetCadastro : public NicePlanetTest {
protected:
    void SetUp() override
    {
        // The base rows must exist first: the new resources refer to API 1, and the updates below
        // change property 100 and rancher 1, which would otherwise match nothing.
        NicePlanetTest::SetUp();
        // No resource named pecuarista_editar is added, and the failure test for updates relies on
        // that. The CAR and the document set here link property 100 to its owner's rancher, the
        // path that the property lookup follows.
        exec(R"SQL(
INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (21, 1, 'pecuarista_novo', '/pecuaristas'), (22, 1, 'gta_nova', '/gtas'), (23, 1, 'nfe_editar', '/nfes'),
         (24, 1, 'propriedade_files_novo', '/propriedades/arquivos'),
         (25, 1, 'propriedade_files_editar', '/propriedades/arquivos'), (26, 1, 'vinculo_novo', '/vinculos'),
         (31, 1, 'pecuarista', '/pecuaristas/busca'), (32, 1, 'propriedade', '/propriedades/busca'),
         (33, 1, 'vinculos', '/vinculos');
UPDATE orvik_pec.propriedade_rural SET numero_car = 'MS-123' WHERE id_propriedade_rural = 100;
UPDATE orvik_pec.pecuarista SET cpf_cnpj = '12345678901' WHERE id_pecuarista = 1;
)SQL");
    }
    // Unlike logs(), this uses concat_ws, which skips null columns: a row without a return message
    // shows three parts instead of four.
    QString log(const QString &recurso)
    {
        return scalar("SELECT string_agg(concat_ws(' | ', chave, identificador, situacao, mensagem_retorno), '; ' "
                      "ORDER BY id_integracao_log) FROM orvik_mat.integracao_log WHERE id_integracao_recurso = " +
                      recurso);
    }
};

TEST_F(NicePlanetCadastro, InsertsReadTheReplyOfTheirFamily)
{
    tNicePlanetAPI api(&database());
    QString retorno;
    // A rancher the service knows already: its record comes back as a success.
    peer.on("POST", "/pecuaristas",
            std::vector<FakeReply>{{200, R"({"error":true,"message":"Pecuarista já cadastrado","dados":[{"id":77,"status":"Ativo"}]})"},
                                   {200, R"({"error":false,"message":"","insert_id":78})"},
                                   {200, R"({"error":true,"message":"CPF inválido"})"}});
    // The three replies are served in turn, one per post. The first has error set to true but
    // carries the existing record in dados, so its id and status are taken and the call counts as
    // a success.
    TPecuarista p = api.inserirPecuarista("P1", R"({"nome":"José","cpf":"123"})", retorno);
    EXPECT_EQ(p.idPecuarista, "77");
    EXPECT_EQ(p.status, "Ativo");
    EXPECT_EQ(peer.lastRequest().header("X-Token"), "tok-abc");
    EXPECT_EQ(peer.lastRequest().body, R"({"nome":"José","cpf":"123"})");
    EXPECT_EQ(api.inserirPecuarista("P2", R"({"nome":"Ana"})", retorno).idPecuarista, "78");
    // Here error is true and there is no record, so the id stays empty and the service's message
    // becomes the status.
    p = api.inserirPecuarista("P3", R"({"nome":"Rui"})", retorno);
    EXPECT_TRUE(p.idPecuarista.isEmpty());
    EXPECT_EQ(p.status, "CPF inválido");
    // The log follows the outcome and not the error flag: P1 is logged as executed although its
    // reply said error.
    EXPECT_EQ(log("21"), "PEC P1 | Pecuarista - P1 | Executada | Operação realizada com sucesso!; "
                         "PEC P2 | Pecuarista - P2 | Executada | Operação realizada com sucesso!; "
                         "PEC P3 | Pecuarista - P3 | Falha | CPF inválido");
    // The three calls each left an authentication row; sorting by the key puts that of P1 first.
    EXPECT_EQ(scalar("SELECT chave FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 11 ORDER BY 1 LIMIT 1"),
              "PEC P1");

    // GTA: text after the closing brace is cut off; a reply without any brace fails.
    peer.on("POST", "/gtas", std::vector<FakeReply>{{200, R"({"error":false,"insert_id":901} <!-- cache -->)"},
                                                    {200, "sem chaves"}});
    EXPECT_EQ(api.inserirGTA("G1", R"({"numero":"1"})", retorno).idGTA, "901");
    // The caller gets the reply after the cut, not the raw text that was received.
    EXPECT_EQ(retorno, R"({"error":false,"insert_id":901})");
    // With no brace nothing is left to parse, so the id is empty and the status explains why.
    const TGTA g = api.inserirGTA("G2", R"({"numero":"2"})", retorno);
    EXPECT_TRUE(g.idGTA.isEmpty());
    EXPECT_FALSE(g.status.isEmpty());

    // A refused exchange is a failure, not a record with id "0".
    peer.on("POST", "/vinculos", FakeReply{503, "fora do ar"});
    const TVinculo v = api.inserirVinculo("V1", R"({"propriedade":"FAZ-7"})", retorno);
    EXPECT_TRUE(v.idVinculo.isEmpty());
    EXPECT_TRUE(v.status.startsWith("HTTP 503")) << v.status.toStdString();
}

TEST_F(NicePlanetCadastro, FailuresSendNothingAndReturnValidJson)
{
    tNicePlanetAPI api(&database());
    QString retorno;
    struct Caso {
        const char *nome;
        QString id, corpo, status;
        int pedidos; // requests the peer saw (the authentication included)
    };
    // The body and the id are checked before the authentication, hence 0 requests. The resource is
    // looked up after it, hence 1.
    const Caso casos[] = {
        {"corpo vazio", "P1", "", "JSON de Envio está vazio.", 0},
        {"sem id", "", R"({"nome":"x"})", "Identificador do registro não informado: nada foi enviado.", 0},
        {"recurso ausente", "P1", R"({"nome":"x"})",
         "Recurso pecuarista_editar não parametrizado na KestrovaAPI! Por farvor verifique", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = peer.requestCount();
        const TPecuarista p = api.alterarPecuarista(c.id, c.corpo, retorno);
        EXPECT_TRUE(p.idPecuarista.isEmpty());
        EXPECT_EQ(p.status, c.status);
        // On failure retorno carries the status text under "Erro", so a caller that parses it as
        // JSON still can.
        EXPECT_EQ(QJsonDocument::fromJson(retorno.toUtf8()).object().value("Erro").toString(), c.status);
        EXPECT_EQ(peer.requestCount() - antes, c.pedidos);
    }
    // A quote in the message keeps the error text valid JSON.
    EXPECT_EQ(QJsonDocument::fromJson(jsonErro(R"(campo "cpf" inválido)").toUtf8()).object().value("Erro").toString(),
              R"(campo "cpf" inválido)");
    // Positions count from 1, so the second brace of "a}b}c", at index 3, gives 4. That leaves 0
    // free to mean not found.
    EXPECT_EQ(ultimaPosicao("a}b}c", "}"), 4);
    EXPECT_EQ(ultimaPosicao("abc", "}"), 0);
    // The last brace of "{}x" is at position 2, so two characters stay; without a brace the result
    // is empty.
    EXPECT_EQ(ajustarRetornoJSON("{}x"), "{}");
    EXPECT_EQ(ajustarRetornoJSON("x"), "");

    // An update keeps its id; NF-e replies are cut like the GTA's.
    peer.on("PUT", "/nfes", FakeReply{200, R"({"error":false,"message":"ok"}lixo)"});
    // The reply has no insert_id, so the returned id cannot come from the service.
    const niceplanet::TNFe n = api.alterarNFe("N5", R"({"id":"N5","chave":"3524"})", retorno);
    EXPECT_EQ(n.idNFe, "N5");
    EXPECT_EQ(retorno, R"({"error":false,"message":"ok"})");
}

TEST_F(NicePlanetCadastro, FilesGoAsAFormWithTheirMimeType)
{
    QTemporaryDir dir;
    const QString laudo = dir.filePath("laudo.pdf");
    {
        // The inner block closes the file on leaving, so its bytes are on disk before the upload
        // reads them.
        QFile f(laudo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 laudo");
    }
    // The service's two reply shapes: id and address nested in dados, or both at the top level.
    // The first upload reads one and the second upload the other.
    peer.on("POST", "/propriedades/arquivos",
            std::vector<FakeReply>{{200, R"({"error":false,"dados":{"insert_id":44,"url":"https:\\/\\/docs.example\\/44.pdf"}})"},
                                   {200, R"({"error":false,"insert_id":45,"url":"https:\\/\\/docs.example\\/45.pdf"})"}});
    peer.on("PUT", "/propriedades/arquivos", FakeReply{200, R"({"error":false,"message":""})"});
    tNicePlanetAPI api(&database());
    QString retorno;
    // "file" holds a local path, which the client replaces by the file's content.
    const QString corpo = QString(R"({"tipo":"laudo","propriedade":"FAZ-7","file":"%1","descricao":"Laudo 2024"})").arg(laudo);
    TArquivo a = api.inserirArquivoPropriedade("A1", corpo, retorno);
    EXPECT_EQ(a.idArquivo, "44");
    EXPECT_EQ(a.url, "https://docs.example/44.pdf");
    const auto pedido = peer.lastRequest();
    EXPECT_EQ(pedido.header("X-Token"), "tok-abc");
    // The peer sees the parts (its reader keeps them by name); the form's own order is checked below.
    ASSERT_EQ(pedido.parts.size(), 4u);
    // Indexed by name so that the checks below do not depend on the order in which the peer lists
    // the parts.
    std::map<QByteArray, orvik::testing::FakePart> partes;
    for (const auto &p : pedido.parts)
        partes[p.name] = p;
    EXPECT_EQ(partes["descricao"].data, "Laudo 2024");
    EXPECT_EQ(partes["tipo"].data, "laudo");
    // The part carries the bare file name, without the local directory, and its type matches the
    // pdf extension.
    EXPECT_EQ(partes["file"].fileName, "laudo.pdf");
    EXPECT_EQ(partes["file"].contentType, "application/pdf");
    EXPECT_EQ(partes["file"].data, "%PDF-1.4 laudo");
    QStringList nomes;
    // The text fields keep the order of the JSON text and the file moves to the end, though it
    // came third. Walking a QJsonObject would not do, since it sorts its keys and would put
    // descricao first.
    for (const orvik::HttpPart &p : formularioMultipart(corpo))
        nomes << QString::fromUtf8(p.name);
    EXPECT_EQ(nomes, (QStringList{"tipo", "propriedade", "descricao", "file"}));
    EXPECT_EQ(api.inserirArquivoPropriedade("A2", corpo, retorno).url, "https://docs.example/45.pdf");

    // A file that is not there fails the upload: nothing is posted.
    const int antes = peer.requestCount();
    // The file is opened after the authentication, so one request still goes out.
    a = api.inserirArquivoPropriedade("A3", QString(R"({"tipo":"x","file":"%1"})").arg(dir.filePath("nao.pdf")), retorno);
    EXPECT_TRUE(a.idArquivo.isEmpty());
    EXPECT_TRUE(a.status.startsWith("Arquivo não encontrado")) << a.status.toStdString();
    EXPECT_EQ(peer.requestCount() - antes, 1); // the authentication only

    // The body says "44" and the result is "A1": an update returns the id passed as argument, not
    // the one in the body.
    EXPECT_EQ(api.alterarArquivoPropriedade("A1", R"({"id":"44","descricao":"novo"})", retorno).idArquivo, "A1");
    EXPECT_EQ(log("25"), "APR A1 | Arquivo Proprietario - A1 | Executada | Operação realizada com sucesso!");
    // The upload of A3 is logged as well, although its file was missing and nothing was posted.
    EXPECT_EQ(scalar("SELECT string_agg(identificador, '; ' ORDER BY id_integracao_log) FROM "
                     "orvik_mat.integracao_log WHERE id_integracao_recurso = 24"),
              "Arquivo Propriedade - A1; Arquivo Propriedade - A2; Arquivo Propriedade - A3");
}

TEST_F(NicePlanetCadastro, OnlineLookupsOfRancherAndProperty)
{
    tNicePlanetAPI api(&database());
    // The service answers a bare false, in varying case, when it finds no rancher. That is an
    // empty result and not an error, so the status stays empty too.
    for (const char *falso : {"FALSE", "false", "False"}) {
        SCOPED_TRACE(falso);
        peer.on("POST", "/pecuaristas/busca", FakeReply{200, falso});
        const TPecuarista p = api.listarPecuarista("123.456.789-01", "5");
        EXPECT_TRUE(p.idPecuarista.isEmpty());
        EXPECT_TRUE(p.status.isEmpty());
    }
    // The caller sees no message, so the log row is where the reason is recorded.
    EXPECT_EQ(scalar("SELECT concat_ws(' | ', chave, identificador, situacao, mensagem_retorno) FROM "
                     "orvik_mat.integracao_log WHERE id_integracao_recurso = 31 ORDER BY id_integracao_log LIMIT 1"),
              "OC 5 | Ordem Compra Gado - 5 | Falha na Execução | Pecuarista não localizado!");
    peer.on("POST", "/pecuaristas/busca", FakeReply{200, R"({"message":"Domínio sem acesso"})"});
    // A message from the service is returned with the operation in front and the document asked
    // for at the end.
    EXPECT_EQ(api.listarPecuarista("123", "5").status, "Listar Pecuarista - Domínio sem acesso - CPF: 123");
    EXPECT_EQ(api.listarPecuarista("", "5").status, "CPF não Informado");

    // The property with a caller's token: no authentication; its rancher by the owner's document.
    const int autenticacoes = scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 11").toInt();
    peer.on("POST", "/propriedades/busca", FakeReply{200, R"([{"id":"FAZ-7","status":"Ativa"}])"});
    peer.on("POST", "/pecuaristas/busca", FakeReply{200, R"([{"id":"PEC-9","status":"Ativo"}])"});
    TPropriedade p = api.listarPropriedade("MS-123", "5", "tok-caller");
    EXPECT_EQ(p.idPropriedade, "FAZ-7");
    EXPECT_EQ(p.status, "Ativa");
    EXPECT_EQ(p.pecuarista.idPecuarista, "PEC-9");
    // The rancher lookup is the last request. The document is stored as eleven plain digits and
    // sent with dots and a dash.
    EXPECT_EQ(peer.lastRequest().body, R"({"cpf":"123.456.789-01"})");
    EXPECT_EQ(peer.lastRequest().header("X-Token"), "tok-caller");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 11").toInt(),
              autenticacoes);

    // A rancher not found by document is read from the property's links.
    peer.on("POST", "/pecuaristas/busca", FakeReply{200, "false"});
    peer.on("GET", "/vinculos/FAZ-7",
            FakeReply{200, R"([{"propriedade":"FAZ-1","pecuarista":"X"},{"propriedade":"FAZ-7","pecuarista":"PEC-3"}])"});
    p = api.listarPropriedade("MS-123", "5", "tok-caller");
    // The first link belongs to FAZ-1 and is passed over: the rancher is taken from the entry
    // whose property matches, not from the first one.
    EXPECT_EQ(p.pecuarista.idPecuarista, "PEC-3");
    // The single row comes from the second lookup, since the first found the rancher by document
    // and did not read the links.
    EXPECT_EQ(log("33"), "OC 5 | Ordem Compra Gado - 5 | Executada");

    // A CAR the service does not know reaches the caller.
    peer.on("POST", "/propriedades/busca", FakeReply{200, "False"});
    // Unlike the rancher lookup, this one raises an error. FAIL makes the test fail if the call
    // returns normally, and the text is compared exactly as written.
    try {
        api.listarPropriedade("MS-999", "5", "tok-caller");
        FAIL() << "no error";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), "Propriedade não encontrada para o car MS-999! Por forvor verifique");
    }
}

// A plain TEST, since the conversion works on text alone and needs neither database nor peer.
TEST(ConverterData, RearrangesTheServicesDates)
{
    EXPECT_EQ(converterData("2024-03-05 14:07:09"), "05/03/2024 14:07:09");
    // Surrounding spaces are dropped, and a date without a time gets none added.
    EXPECT_EQ(converterData(" 2024-03-05 "), "05/03/2024");
    EXPECT_EQ(converterData(""), "");
}

} // namespace
