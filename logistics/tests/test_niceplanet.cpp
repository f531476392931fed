// The rural-property monitoring client against a fake service on 127.0.0.1:
// a new request and a consult with the answer's fields, the failures that end
// in the answer's texts (no CAR, no property or rancher at the service, the
// service down or answering garbage, the API not configured) and the log rows
// of each call, which never hold the password or the token.
#include "framework/db/Database.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "logistics/U_NicePlanetAPI.h"

#include <gtest/gtest.h>

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

class NicePlanetTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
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
        peer.on("POST", "/auth", FakeReply{200, R"({"X-Token":"tok-abc","message":""})"});
    }

    TMonitoramento obtem(const QString &car, const QString &ordem, const QString &solicitacao = {},
                         const QString &propriedade = "0")
    {
        tNicePlanetAPI api(&database());
        return api.obterMonitoramento(car, "UN01", ordem, solicitacao, false, "1", "Urgente, por favor", propriedade);
    }

    QString logs()
    {
        return scalar("SELECT string_agg(id_integracao_recurso || ' ' || situacao || ' ' || identificador, '; ' "
                      "ORDER BY id_integracao_log) FROM orvik_mat.integracao_log");
    }

    FakeHttpPeer peer;
};

TEST_F(NicePlanetTest, NewRequestAndConsult)
{
    peer.on("POST", "/solicitacao",
            FakeReply{200, R"({"status":"ok","status_solicitacao":"0","insert_id":321,)"
                           R"("data_solicitacao":"2024-03-05 14:07:09"})"});
    TMonitoramento m = obtem("MS-123", "5");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(m.data_solicitacao, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(m.status_servico, "ok");
    const auto pedido = peer.lastRequest();
    EXPECT_EQ(pedido.header("X-Token"), "tok-abc");
    EXPECT_EQ(QString::fromUtf8(pedido.body),
              R"({"pecuarista":"PEC-9","propriedade":"FAZ-7","unidade_origem":"UN01","prioridade":"1",)"
              R"("observacoes":"Urgente, por favor"})");
    EXPECT_EQ(peer.requests().front().body,
              R"({"email":"compras@frigorifico.example","senha":"segredo-123","dominio":"frigorifico"})");
    EXPECT_EQ(logs(), "11 Executada OC - 5; 12 Executada Ordem Compra Gado - 5");
    EXPECT_EQ(scalar("SELECT chave FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 12"),
              "idSolicitacao: 321");

    // A reply without insert_id gives the id "0".
    peer.on("POST", "/solicitacao", FakeReply{200, R"({"status":"ok","status_solicitacao":"1"})"});
    EXPECT_EQ(obtem("MS-123", "5").idSolicitacao, "0");

    // The consult: the request's state, then the monitoring result.
    peer.on("GET", "/solicitacao/321",
            FakeReply{200, R"([{"status":"ok","status_solicitacao":"2","parecer":"provisório","data_conclusao":"2024-03-06"}])"});
    peer.on("GET", "/monitoramento/321",
            FakeReply{200, R"([{"id":55,"situacao":"2","biomas":"Cerrado","latitude":"-20.1","parecer":"Área embargada",)"
                           R"("data_monitoramento":"2024-03-06 10:00:00","PDF":"https:\\/\\/laudos.example\\/55.pdf"}])"});
    m = obtem("MS-123", "5", "321");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    EXPECT_EQ(m.monitoramento, "55");
    EXPECT_EQ(m.status_monitoramento_descricao, "Alerta");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.parecer, "Área embargada");
    EXPECT_EQ(m.data_monitoramento, QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
    EXPECT_EQ(m.pdf, "https://laudos.example/55.pdf");
    EXPECT_TRUE(m.status.isEmpty());

    // An empty monitoring list of a request with insufficient data gives the analyst's reason.
    peer.on("GET", "/solicitacao/322",
            FakeReply{200, R"([{"status":"ok","status_solicitacao":"3","parecer":"CAR cancelado"}])"});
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
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString car, ordem;
        QString mensagem; // the answer's smessage (a prefix for transport failures)
        int pedidos;      // requests the peer saw
    };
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
        const int antes = peer.requestCount();
        c.prepara();
        const TMonitoramento m = obtem(c.car, c.ordem);
        EXPECT_FALSE(m.smessage.isEmpty());
        EXPECT_TRUE(m.smessage.startsWith(c.mensagem)) << m.smessage.toStdString();
        EXPECT_EQ(m.status_servico, m.smessage);
        EXPECT_EQ(m.status_solicitacao, "3");
        EXPECT_EQ(m.status_monitoramento, "0");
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
    const TMonitoramento m = obtem("MS-1", "5");
    EXPECT_EQ(m.smessage, "Autenticação SMGEO - API SMGEO não parametrizada na KestrovaAPI! Por favor verifique");
    EXPECT_EQ(m.status_solicitacao, "3");
}

TEST(ConverterData, RearrangesTheServicesDates)
{
    EXPECT_EQ(converterData("2024-03-05 14:07:09"), "05/03/2024 14:07:09");
    EXPECT_EQ(converterData(" 2024-03-05 "), "05/03/2024");
    EXPECT_EQ(converterData(""), "");
}

} // namespace
