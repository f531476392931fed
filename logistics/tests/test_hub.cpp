// The trip-monitoring hub's frame: its log rows, validation and authentication.
#include "HubTest.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBText.h"
#include "edoc/ManagerEdoc.h"
#include "logistics/IntegracoesPosEnvio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using orvik::testing::FakeReply;

namespace {

// Situation and resolve flag of a log row by status; identifiers by kind; a row
// outlives the rollback of the caller's transaction.
TEST_F(HubTest, LogRows)
{
    // Layout "P" is the Pathfind one, whose API is 8. The cases below log under resource 802 of
    // that API.
    abre("P");
    struct Caso {
        int status;
        int tipo;
        QString identificador;
        QString situacao, identificadorGravado;
        int resolve;
    };
    // The type picks the suffix and the status picks the situation. The status is not judged by
    // its hundreds: 302 counts as a client problem, while 415 falls through to the unknown text.
    // With an empty identifier the suffix stands alone, without a leading space.
    const Caso casos[] = {
        {200, TF_IntegracaoMonitoramentoViagens::tlInclusao, "Envio", "Integração Concluida", "Envio INCLUSÃO", 0},
        {302, TF_IntegracaoMonitoramentoViagens::tlAlteracao, "X", "Integração Pendente (Cliente)", "X ALTERAÇÃO", 1},
        {503, TF_IntegracaoMonitoramentoViagens::tlExclusao, "X", "Integração Pendente (Servidor)", "X EXCLUSÃO", 1},
        {999, TF_IntegracaoMonitoramentoViagens::tlPatch, "X", "Integração Pendente (Falha)", "X PATCH", 1},
        {415, TF_IntegracaoMonitoramentoViagens::tlInclusao, "X", "ERRO DESCONHECIDO", "X INCLUSÃO", 1},
        {200, TF_IntegracaoMonitoramentoViagens::tlConsulta, "", "Integração Concluida", "CONSULTA", 0},
        {200, TF_IntegracaoMonitoramentoViagens::tlInclusao, "Atualização Token", "Integração Concluida",
         "Atualização Token INCLUSÃO", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.status);
        // Both the rows and the resource's pointer are reset, otherwise the pointer check below
        // could pass on the value left by the previous case.
        exec("DELETE FROM orvik_mat.integracao_log; UPDATE orvik_mat.integracao_recurso SET ponteiro_integracao = NULL");
        hub->GravaLogIntegracao("confirmarCarregamento", c.tipo, 8, c.status, "900", "{}", "resposta", c.identificador);
        // The columns are joined into one string, so a NULL in any of them turns the whole result
        // into NULL and the comparison fails. A boolean joined this way reads 'true'.
        EXPECT_EQ(scalar("SELECT situacao || '|' || identificador || '|' || resolve_integracao || '|' || chave || '|' "
                         "|| mensagem_retorno || '|' || (timestamp_log IS NOT NULL) FROM orvik_mat.integracao_log "
                         "WHERE id_integracao_recurso = 802"),
                  c.situacao + "|" + c.identificadorGravado + "|" + QString::number(c.resolve) + "|900|resposta|true");
        // Selected on its own, a boolean arrives as "t", unlike the 'true' of the joined text
        // above.
        EXPECT_EQ(scalar("SELECT ponteiro_integracao IS NOT NULL FROM orvik_mat.integracao_recurso "
                         "WHERE id_integracao_recurso = 802"),
                  "t");
    }

    // An unknown resource writes nothing; the Trafegus layout logs its own return message.
    exec("DELETE FROM orvik_mat.integracao_log");
    // The resource is looked up by name, and this name has no row to hang the log on, so the call
    // returns quietly with nothing stored even for status 999.
    hub->GravaLogIntegracao("Parametrização", 0, 8, 999, "900", "", "", "API não encontrada");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log"), "0");

    {
        // The row is written while the caller's transaction is open and must still be there after
        // the rollback, so the log must not be written as part of that transaction. Otherwise a
        // failed operation would erase its own trace.
        orvik::Transaction tx(database());
        hub->GravaLogIntegracao("liberarViagem", 0, 8, 202, "900", "u", "r", "Liberação");
        tx.Rollback();
    }
    // logs() gives one line per row: resource, identifier, situation and return message. Status
    // 202 counts as concluded, just as 200 does.
    EXPECT_EQ(logs(), QStringList{"liberarViagem | Liberação INCLUSÃO | Integração Concluida | r"});
}

// The Authenticate resource missing: both messages in red, a silent stop, no row.
TEST_F(HubTest, AuthenticateNotConfigured)
{
    // Deleted before the hub opens, so the API itself remains configured and the login resource
    // alone is absent.
    exec("DELETE FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 701");
    abre("T");
    // The abort exception is how the hub stops without a further message, so a caller of
    // Autenticacao has to be ready for an exception as well as for a false result.
    EXPECT_THROW(hub->Autenticacao(7, "Authenticate"), orvik::AbortException);
    EXPECT_EQ(linhas(), (QStringList{"Atenção, recurso login não parametrizado no Console de Integração",
                                     "Atenção, recurso Authenticate não parametrizado na API 7, verifique no "
                                     "console de Integração."}));
    // These fields describe the failure to whoever handles the abort. Status 999 is the hub's own
    // failure code, since no HTTP reply exists here.
    EXPECT_TRUE(hub->vErro);
    EXPECT_EQ(hub->vRecurso, "Authenticate");
    EXPECT_EQ(hub->vIdentificador, "Recurso Pendente");
    EXPECT_EQ(hub->vStatusCode, 999);
    // No row can be stored, because the resource it would belong to is the one that was deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log"), "0");
    EXPECT_EQ(peer.requestCount(), 0);
}

// The Pathfind token: reused while valid, renewed once expired; a refused
// renewal fails and keeps the stored validity; no secret in a row or a line.
TEST_F(HubTest, PathfindToken)
{
    // resultado is the value Autenticacao returns and logins is how many requests it may make.
    // They are separate because a valid token succeeds with 0 logins and a refusal fails with 1.
    struct Caso {
        const char *nome;
        QString validade;   // SQL of the stored validity
        FakeReply resposta; // of the login
        bool resultado;
        int logins;
        QString token;      // the token in use afterwards
        QString log;
    };
    // A login counts as renewed when the reply is a success and holds a token. The 401 that
    // carries "tok-recusado" is therefore ignored, and so is a 200 with HTML. A NULL validity is
    // treated as expired. Refusals are logged with the failure text of status 999, not with the
    // client text.
    const Caso casos[] = {
        {"válido", "LOCALTIMESTAMP(0) + INTERVAL '1 minute'", FakeReply{200, R"({"token":"tok-novo"})"}, true, 0,
         "tok-antigo", ""},
        {"vencido", "LOCALTIMESTAMP(0) - INTERVAL '1 minute'", FakeReply{200, R"({"token":"tok-novo"})"}, true, 1,
         "tok-novo", "Authenticate | Atualização Token INCLUSÃO | Integração Concluida"},
        {"sem validade", "NULL", FakeReply{201, R"({"token":"tok-novo","expira":60})"}, true, 1, "tok-novo",
         "Authenticate | Atualização Token INCLUSÃO | Integração Concluida"},
        {"recusado com token", "LOCALTIMESTAMP(0) - INTERVAL '1 minute'",
         FakeReply{401, R"({"token":"tok-recusado","erro":"uuid-secreto inválido"})"}, false, 1, "tok-antigo",
         "Authenticate | Atualização Token Falha INCLUSÃO | Integração Pendente (Falha)"},
        {"recusado sem token", "LOCALTIMESTAMP(0) - INTERVAL '1 minute'", FakeReply{401, R"({"erro":"negado"})"},
         false, 1, "tok-antigo", "Authenticate | Atualização Token Falha INCLUSÃO | Integração Pendente (Falha)"},
        {"resposta sem JSON", "LOCALTIMESTAMP(0) - INTERVAL '1 minute'", FakeReply{200, "<html>"}, false, 1,
         "tok-antigo", "Authenticate | Atualização Token Falha INCLUSÃO | Integração Pendente (Falha)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM orvik_mat.integracao_log");
        // The token is stored encrypted, while the validity is pasted in as SQL without quotes, so
        // that an interval expression or NULL is evaluated by the database.
        exec("UPDATE orvik_mat.integracao_api SET token = '" + orvik::Encrypt("tok-antigo") +
             "', validade_token = " + c.validade + " WHERE id_integracao_api = 8");
        // Read back after the update because the expression has become a fixed timestamp, which
        // can then be compared exactly when the validity must not change.
        const QString validadeAntes =
            scalar("SELECT validade_token FROM orvik_mat.integracao_api WHERE id_integracao_api = 8");
        peer.on("POST", "/login", c.resposta);
        // The peer keeps counting from one case to the next, so each case compares against the
        // count taken before it.
        const int antes = peer.requestCount();
        abre("P");
        // Set after opening, so that the hub holds a known token and a refused renewal can be seen
        // to leave it in place.
        hub->accessToken = "tok-antigo";
        EXPECT_EQ(hub->Autenticacao(8, "Authenticate"), c.resultado);
        EXPECT_EQ(peer.requestCount() - antes, c.logins);
        EXPECT_EQ(hub->vErro, !c.resultado);
        EXPECT_EQ(hub->accessToken, c.token);
        // The stored token has to agree with the outcome: replaced after a renewal, untouched
        // after a refusal, even when the refusal brought a token of its own.
        EXPECT_EQ(orvik::Decrypt(scalar("SELECT token FROM orvik_mat.integracao_api WHERE id_integracao_api = 8")),
                  c.resultado ? c.token : QString("tok-antigo"));
        if (c.logins) {
            EXPECT_EQ(peer.lastRequest().body, R"({"operationCode":"OP9","userCode":"pathuser","uuid":"uuid-secreto"})");
            // The old token is still in memory at this point, yet the login must go out without
            // it.
            EXPECT_EQ(peer.lastRequest().header("Authorization"), "");
        }
        // A renewal gives about 120 minutes, and the one-minute margin on each side absorbs the
        // time the test takes. The reply with "expira":60 falls in the same window, so that field
        // does not shorten the validity.
        if (c.resultado && c.logins)
            EXPECT_EQ(scalar("SELECT validade_token BETWEEN LOCALTIMESTAMP(0) + INTERVAL '119 minutes' AND "
                             "LOCALTIMESTAMP(0) + INTERVAL '121 minutes' FROM orvik_mat.integracao_api "
                             "WHERE id_integracao_api = 8"),
                      "t");
        else
            EXPECT_EQ(scalar("SELECT validade_token FROM orvik_mat.integracao_api WHERE id_integracao_api = 8"),
                      validadeAntes);
        // The fourth part, the return message, is cut off before comparing. A still valid token
        // leaves no rows, which joins to the empty text expected by the first case.
        QStringList rows = logs();
        for (QString &r : rows)
            r = r.section(" | ", 0, 2);
        EXPECT_EQ(rows.join('\n'), c.log);
        // LIKE looks for one literal text, whereas ~ takes a regular expression in which the bar
        // separates alternatives. Tokens are found by their common prefix "tok-", so a new token
        // value in the cases should keep that prefix or it will escape this check.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE json_envio LIKE '%uuid-secreto%' OR "
                         "json_retorno ~ 'tok-|uuid-secreto' OR mensagem_retorno ~ 'tok-|uuid-secreto'"),
                  "0");
        const QString memo = hub->memoRetorno->toPlainText();
        EXPECT_FALSE(memo.contains("tok-") || memo.contains("uuid-secreto")) << memo.toStdString();
    }
    // The login row shows the request with the uuid masked.
    EXPECT_EQ(scalar("SELECT json_envio FROM orvik_mat.integracao_log"),
              R"({"operationCode":"OP9","userCode":"pathuser","uuid":"****"})");
}

} // namespace

namespace {

// A Trafegus load at status 0: lookups (the unknown driver registered), the
// trip document, the effectivation; status 2, the trip id stored, one row per call.
TEST_F(HubTest, TrafegusSend)
{
    // These replies cover the calls in the order the hub makes them. Each id returned by a lookup
    // is stored on the matching local record, as the checks further down confirm.
    peer.on("GET", "/veiculo/ABC1D23", FakeReply{200, R"({"codigo":"V9"})"});
    // Status 200 alone does not mean that the driver is known: the reply has no "codigo", so the
    // hub goes on to register him.
    peer.on("GET", "/motorista/111.222.333-44", FakeReply{200, R"({"dados":[{"nome":"?"}]})"});
    // The registration returns its id under another key than the lookups, and its empty "error"
    // array means that there was no error.
    peer.on("POST", "/motorista", FakeReply{200, R"({"codigo_motorista":"M5","error":[]})"});
    peer.on("GET", "/ajudante/555.666.777-88", FakeReply{200, R"({"codigo":"A3"})"});
    peer.on("GET", "/transportador/98.765.432/0001-10", FakeReply{200, R"({"codigo":"T1"})"});
    peer.on("POST", "/viagem", FakeReply{200, R"({"cod_viagem":"777"})"});
    peer.on("PUT", "/viagem/777", FakeReply{201, R"({"ok":true})"});
    abre("T");
    hub->btn_EnviaClick(hub->btn_Envia);

    EXPECT_TRUE(hub->vViagemFaturada);
    EXPECT_FALSE(hub->vErro);
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(scalar("SELECT id_viagem_trafegus FROM orvik_ven.romaneio WHERE sequencial_romaneio = 900"), "777");
    EXPECT_EQ(scalar("SELECT id_integracao_trafegus FROM orvik_fro.equipamento"), "V9");
    EXPECT_EQ(scalar("SELECT string_agg(codigo_funcionario || '=' || id_motorista_trafegus, ',' ORDER BY 1) "
                     "FROM orvik_rh.funcionario"),
              "600=M5,610=A3");
    // Seven requests leave six rows. The lookup that did not find the driver has no row of its
    // own, and the registration that followed is the one recorded.
    EXPECT_EQ(logs(), (QStringList{
                          "BuscarVeiculo | BuscarVeiculo Placa: ABC1D23 CONSULTA | Integração Concluida | Sucesso",
                          "EnviarMotorista | EnviarMotorista Romaneio: 900 INCLUSÃO | Integração Concluida | Sucesso",
                          "BuscarAjudante | BuscarAjudante Romaneio:900 CONSULTA | Integração Concluida | Sucesso",
                          "BuscarTransportador | BuscarTransportador Romaneio: 900 CONSULTA | Integração Concluida | "
                          "Sucesso",
                          "InserirViagem | InserirViagem Romaneio: 900 INCLUSÃO | Integração Concluida | Sucesso",
                          "AtualizarViagem | Efetivando viagem INCLUSÃO | Integração Concluida | Sucesso"}));

    const auto pedidos = peer.requests();
    // Fatal on purpose, since the fixed positions 2, 5 and 6 are read below. They are the driver
    // registration, the trip document and the effectivation.
    ASSERT_EQ(pedidos.size(), 7u);
    for (const auto &p : pedidos) {
        // Trafegus uses fixed Basic credentials and an application header on each call, so no
        // login appears among the requests.
        EXPECT_EQ(p.header("X-App-Trafegus"), "123");
        EXPECT_EQ(p.header("Authorization"), "Basic " + QByteArray("trafegus:segredo-t").toBase64());
    }
    EXPECT_EQ(pedidos[2].body, R"({"motorista":[{"cpf_motorista":"111.222.333-44","nome":"João Motorista"}]})");
    // The body is compared byte by byte, including its leading space.
    EXPECT_EQ(pedidos[6].body, R"( {"status_viagem": {"id_novo_status": 1}})");

    // The trip document: its keys in order, the load value with a point, the
    // place abroad left out, street and number within 50 characters.
    const QByteArray doc = pedidos[5].body;
    const QJsonObject viagem = QJsonDocument::fromJson(doc).object()["viagem"].toArray().first().toObject();
    // The order of keys is checked on the raw bytes because QJsonObject sorts its keys and loses
    // the written order. Starting at -1 also catches an absent key: indexOf then gives -1, which
    // is not greater than the previous position.
    int anterior = -1;
    for (const char *chave : {"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo", "documento_transportador",
                              "viag_valor_carga", "veiculos", "motoristas", "viag_previsao_inicio",
                              "viag_previsao_fim", "coordenadas", "origem", "locais", "destino"}) {
        // The quotes keep a key from matching as a part of a longer name.
        const int pos = doc.indexOf(QByteArray("\"") + chave + "\"");
        EXPECT_GT(pos, anterior) << chave;
        anterior = pos;
    }
    EXPECT_EQ(viagem["viag_codigo_externo"].toString(), "900");
    EXPECT_EQ(viagem["viag_ttra_codigo"].toString(), "1");
    EXPECT_EQ(viagem["viag_pgpg_codigo"].toString(), "PGR1");
    // Numbers travel as text, and their format depends on the field: the load value has a decimal
    // point, while the value of the CT-e below has a comma, "150,5".
    EXPECT_EQ(viagem["viag_valor_carga"].toString(), "1234.56");
    EXPECT_EQ(viagem["veiculos"].toArray().first().toObject()["placa"].toString(), "ABC1D23");
    EXPECT_EQ(viagem["motoristas"].toArray().first().toObject()["cpf_moto"].toString(), "111.222.333-44");
    EXPECT_EQ(viagem["coordenadas"].toString(), "poly-900");
    EXPECT_TRUE(QDateTime::fromString(viagem["viag_previsao_inicio"].toString(), Qt::ISODateWithMs).isValid());
    // The end time must have milliseconds and a signed offset such as "-04:00". The pattern is
    // anchored at the end, so nothing may follow the offset.
    EXPECT_TRUE(viagem["viag_previsao_fim"].toString().contains(QRegularExpression("T..:..:..\\.\\d{3}[+-]\\d\\d:\\d\\d$")));
    EXPECT_EQ(viagem["origem"].toObject()["cida_descricao_ibge"].toString(), "Campo Grande");
    EXPECT_EQ(viagem["origem"].toObject()["refe_latitude"].toString(), "-20.1");
    const QJsonArray locais = viagem["locais"].toArray();
    ASSERT_EQ(locais.size(), 1);   // the client abroad is left out
    const QJsonObject local = locais.first().toObject();
    // The name is cut at 30 characters, here in the middle of its last word.
    EXPECT_EQ(local["vloc_descricao"].toString(), "ACOUGUE SAO JOAO E CONVENIÊNCI");
    // The street gives way so that the number survives: 45 characters of street, the comma and the
    // 4 digits of 1234 make exactly 50.
    EXPECT_EQ(local["logradouro"].toString(), "RUA DAS INDÚSTRIAS E COMÉRCIOS DO ESTADO DE S,1234");
    EXPECT_LE(local["logradouro"].toString().size(), 50);
    EXPECT_EQ(local["cep"].toString(), "79800000");
    // The same key holds a municipality code here and a city name in the origin, so the two blocks
    // must not be filled by one common rule.
    EXPECT_EQ(local["cida_descricao_ibge"].toString(), "5003702");
    EXPECT_EQ(local["refe_latitude"].toString(), "-22.221123");
    const QJsonArray conhecimentos = local["conhecimentos"].toArray();
    ASSERT_EQ(conhecimentos.size(), 1);
    EXPECT_EQ(conhecimentos.first().toObject()["vlco_numero"].toString(), "77");
    EXPECT_EQ(conhecimentos.first().toObject()["vlco_valor"].toString(), "150,5");
    // Compared as parsed JSON, so the order of the keys inside the invoice does not matter here.
    EXPECT_EQ(conhecimentos.first().toObject()["notas_fiscais"].toArray(),
              (QJsonArray{QJsonObject{{"vnfi_numero", "501"}, {"vnfi_pedido", "1001"}, {"vnfi_valor", "1000"}}}));
    const QJsonObject destino = viagem["destino"].toObject();
    // The destination has no number joined to its street, and its 53 characters pass uncut, unlike
    // the street of the stop above.
    EXPECT_EQ(destino["logradouro"].toString(), "RUA DAS INDÚSTRIAS E COMÉRCIOS DO ESTADO DE SAO PAULO");
    EXPECT_EQ(destino["conhecimentos"].toArray().size(), 1);

    // Sent already: refused before any request; at status 1 the refusal points to Resolve.
    const int antes = peer.requestCount();
    hub->btn_EnviaClick(hub->btn_Envia);
    EXPECT_EQ(linhas().last(), "Atenção Viagem Enviada!");
    // The status changes behind the open hub, and the next click has to react to it, so the
    // validation must read the stored status again instead of relying on the value from opening.
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = '1'");
    hub->btn_EnviaClick(hub->btn_Envia);
    EXPECT_EQ(linhas().last(), "Atenção Viagem Agendada, utilize a opção resolve!");
    EXPECT_EQ(peer.requestCount(), antes);
    EXPECT_FALSE(hub->vViagemFaturada);

    // A refused validation leaves vErro: Resolve stops at once until Envia runs again.
    hub->btnCorrigeClick(hub->btnCorrige);
    // This is the text of the abort itself, shown as a line because the stop came from the
    // leftover error flag rather than from a new check.
    EXPECT_EQ(linhas().last(), "Operation aborted");
    EXPECT_EQ(peer.requestCount(), antes);
    // The button has to be usable after the stop, since sending again is what clears the flag.
    EXPECT_TRUE(hub->btn_Envia->isEnabled());
}

} // namespace

namespace {

// Groups the runs in which the provider refuses one step. A test takes the common replies and then
// registers its own for the step under study, which replaces the earlier reply for that route.
class TrafegusRefusalTest : public HubTest {
protected:
    // Every party known to the provider.
    void conhecidos()
    {
        peer.on("GET", "/veiculo/ABC1D23", FakeReply{200, R"({"codigo":"V9"})"});
        peer.on("GET", "/motorista/111.222.333-44", FakeReply{200, R"({"codigo":"M5"})"});
        peer.on("GET", "/ajudante/555.666.777-88", FakeReply{200, R"({"codigo":"A3"})"});
        peer.on("GET", "/transportador/98.765.432/0001-10", FakeReply{200, R"({"codigo":"T1"})"});
    }
    int pedidos(const QByteArray &metodo, const QString &inicio)
    {
        int n = 0;
        // The comparison adds 1 or 0. The path is matched by its beginning, so "/viagem" also
        // counts "/viagem/777".
        for (const auto &p : peer.requests())
            n += p.method == metodo && p.path.startsWith(inicio);
        return n;
    }
};

// An insertion answered without "cod_viagem" shows its "mensagem", logs 999 and
// makes nothing effective.
TEST_F(TrafegusRefusalTest, TripRefused)
{
    conhecidos();
    // The HTTP status is 200, so the refusal can be recognised only by the absent trip id in the
    // body.
    peer.on("POST", "/viagem", FakeReply{200, R"({"mensagem":["Placa sem PGR","CPF bloqueado"]})"});
    abre("T");
    hub->btn_EnviaClick(hub->btn_Envia);
    // An array of messages is shown as compact JSON, not joined into plain text.
    EXPECT_TRUE(linhas().contains(R"(["Placa sem PGR","CPF bloqueado"])"));
    EXPECT_EQ(logs().last(),
              QString("InserirViagem | InserirViagem Romaneio: 900 INCLUSÃO | Integração Pendente (Falha) | Falha"));
    // Without a trip id there is nothing to make effective, and the status stays at 0 so that the
    // load can be sent again.
    EXPECT_EQ(pedidos("PUT", "/viagem"), 0);
    EXPECT_EQ(status(), "0");
    EXPECT_FALSE(hub->vViagemFaturada);
    EXPECT_TRUE(hub->vErro);
}

// A lookup answered 404 is a communication failure: nothing is registered.
TEST_F(TrafegusRefusalTest, LookupNotFoundStatus)
{
    // Just the vehicle route needs a reply, because the send stops at this first failure. Compare
    // the driver lookup that answers 200 without a code, which does lead to a registration.
    peer.on("GET", "/veiculo/ABC1D23", FakeReply{404, R"({"erro":"rota"})"});
    abre("T");
    hub->btn_EnviaClick(hub->btn_Envia);
    EXPECT_EQ(linhas().mid(linhas().size() - 2),
              (QStringList{R"(Atenção! Falha na Busca de Veículo - {"erro":"rota"})",
                           "Falha de Comunicação, verifique a URL no Cadastro de API"}));
    EXPECT_EQ(pedidos("POST", "/veiculo"), 0);
    // The failed lookup is logged with the INCLUSÃO suffix, whereas a successful one has CONSULTA.
    // The 404 shows as a client problem.
    EXPECT_EQ(logs(), QStringList{"BuscarVeiculo | BuscarVeiculo Placa: ABC1D23 INCLUSÃO | "
                                  "Integração Pendente (Cliente) | Falha"});
    // The row keeps the hub's explanation in place of the provider's body, which was shown on the
    // screen.
    EXPECT_EQ(scalar("SELECT json_retorno FROM orvik_mat.integracao_log"),
              "Falha de Comunicação, verifique a URL no Cadastro de API");
}

// A refused delivery assistant leaves two rows and the send goes on.
TEST_F(TrafegusRefusalTest, AssistantRefused)
{
    conhecidos();
    // Replaces the reply given by conhecidos. The 200 has no "codigo", so the assistant counts as
    // unknown and is sent for registration.
    peer.on("GET", "/ajudante/555.666.777-88", FakeReply{200, R"({"resultado":"nenhum"})"});
    // A non-empty "error" refuses the registration in spite of status 200.
    peer.on("POST", "/ajudante", FakeReply{200, R"({"error":"CPF do ajudante invalido"})"});
    peer.on("POST", "/viagem", FakeReply{200, R"({"cod_viagem":"778"})"});
    peer.on("PUT", "/viagem/778", FakeReply{201, "{}"});
    abre("T");
    hub->btn_EnviaClick(hub->btn_Envia);
    EXPECT_TRUE(linhas().contains("Falha! CPF do ajudante invalido"));
    QStringList ajudante;
    for (const QString &l : logs())
        if (l.startsWith("EnviarAjudante"))
            ajudante << l.section(" | ", 2, 2);
    // The first row reflects the HTTP status 200 and the second the refusal found in the body, so
    // one attempt leaves two situations.
    EXPECT_EQ(ajudante, (QStringList{"Integração Concluida", "Integração Pendente (Falha)"}));
    EXPECT_EQ(status(), "2");
    EXPECT_TRUE(hub->vViagemFaturada);
    // The refused assistant must stay without an id, otherwise a later send would take him for
    // registered.
    EXPECT_EQ(scalar("SELECT id_motorista_trafegus IS NULL FROM orvik_rh.funcionario WHERE codigo_funcionario = 610"),
              "t");
}

// A plate reaches the provider percent-encoded; an empty one sends nothing.
TEST_F(TrafegusRefusalTest, PlateInTheAddress)
{
    peer.on("GET", "*", FakeReply{200, R"({"codigo":"X"})"});
    // Here the space is dropped, the slash becomes %2F and the question mark %3F. Left as they
    // are, the slash would split the path and the question mark would start a query.
    exec("UPDATE orvik_ven.romaneio SET placa_veiculo = 'ABC 1/2?'");
    abre("T");
    hub->BuscarVeiculoTrafegus(7, "BuscarVeiculo");
    EXPECT_EQ(peer.lastRequest().target, "/veiculo/ABC1%2F2%3F");

    exec("UPDATE orvik_ven.romaneio SET placa_veiculo = NULL");
    // The hub is opened again so that it works on the changed load.
    abre("T");
    const int antes = peer.requestCount();
    EXPECT_FALSE(hub->BuscarVeiculoTrafegus(7, "BuscarVeiculo"));
    EXPECT_EQ(peer.requestCount(), antes);
    EXPECT_EQ(linhas().last(), "Atenção, placa do veículo não informada no romaneio 900");
}

// Pathfind: confirmation and release, the release refused with 200, Resolve
// releasing and consulting, Cancela reverting.
TEST_F(HubTest, PathfindLifecycle)
{
    // Holds the prepared answers to confirmation boxes and records their texts. It has to live
    // through the whole test, since the two cancellations near the end ask for confirmation.
    orvik::MessageScript mensagens;
    peer.on("POST", "/login", FakeReply{200, R"({"token":"tk-1"})"});
    peer.on("POST", "/carregamento", FakeReply{200, "{}"});
    // A list of replies is used up one per request. Releasing needs 202: the 200 that comes first
    // is treated as a refusal, although it is a success code in HTTP.
    peer.on("POST", "/rota/R1/liberar", std::vector<FakeReply>{{200, R"({"msg":"aguarde"})"}, {202, "{}"}});
    peer.on("GET", "/rota/R1/status",
            std::vector<FakeReply>{{200, R"({"status":"PENDING"})"}, {200, R"({"status":"DONE"})"}});
    peer.on("POST", "/rota/R1/reverter",
            std::vector<FakeReply>{{400, R"({"status":"FAILED"})"}, {200, R"({"status":"REVERTED"})"}});
    abre("P");
    EXPECT_EQ(hub->vIdApi, 8);

    hub->btn_EnviaClick(hub->btn_Envia);
    // Position 0 is the login. The two orders share route R1, so they are folded into one entry
    // that carries both points of interest.
    EXPECT_EQ(peer.requests()[1].body, R"([{"idRoute":"R1","pois":["P1","P2"]}])");
    EXPECT_EQ(peer.requests()[1].header("Authorization"), "Bearer tk-1");
    // The confirmation succeeded and the release did not, which leaves the load halfway at 1.
    // Resolve picks it up from there.
    EXPECT_EQ(status(), "1");
    EXPECT_TRUE(linhas().contains(R"(Atenção! Falha na Liberação da Viagem - {"msg":"aguarde"})"));

    // Each click does one step chosen by the stored status: at 1 it asks for the release again, at
    // 2 it consults the route. The status is therefore checked after each click.
    auto resolve = [&](const QString &esperado) {
        hub->btnCorrigeClick(hub->btnCorrige);
        EXPECT_EQ(status(), esperado);
    };
    resolve("2");                        // released (202)
    resolve("2");                        // still PENDING
    EXPECT_EQ(linhas().last(), "Processo de Liberação Viagem pendente no Pathfind");
    resolve("3");                        // DONE
    EXPECT_EQ(linhas().last(), "Processo de Liberação de Viagem Concluído");

    // Both answers are queued in advance, one for each of the two cancellations below.
    mensagens.answer(orvik::mrYes).answer(orvik::mrYes);
    hub->btnCancelaClick(hub->btnCancela);
    EXPECT_EQ(linhas().last(), R"(statuscode: 400 error: {"status":"FAILED"})");
    // A reversal refused by the provider must not touch the status. Only the second reply,
    // REVERTED with status 200, brings it back to 0.
    EXPECT_EQ(status(), "3");
    hub->btnCancelaClick(hub->btnCancela);
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(mensagens.texts(), (QStringList{"Atenção! Confirma o cancelamento?!", "Atenção! Confirma o cancelamento?!"}));
    // One login, one confirmation, two releases, two consultations and two reversals make 8.
    EXPECT_EQ(peer.requestCount(), 8);   // one login: the token is reused

    // The eight requests leave six rows, since the consultation answered PENDING and the reversal
    // answered 400 are shown on the screen but not logged.
    QStringList rows = logs();
    for (QString &r : rows)
        r = r.section(" | ", 0, 1);
    EXPECT_EQ(rows, (QStringList{"Authenticate | Atualização Token INCLUSÃO",
                                 "confirmarCarregamento | Confirmação de Careregamento Concluído INCLUSÃO",
                                 "liberarViagem | Liberação de Viagem Pendente INCLUSÃO",
                                 "liberarViagem | Liberação de Viagem Concluído INCLUSÃO",
                                 "consultaliberacaoViagem | Processo de Liberação de Viagem Concluído INCLUSÃO",
                                 "reverterliberacaoViagem | Processo de Cancelamento da Liberação de Viagem "
                                 "Concluído INCLUSÃO"}));
}

// An order without route id is named and nothing is sent; with none of the
// orders carrying a point of interest the first order is named.
TEST_F(HubTest, PathfindOrdersWithoutRoute)
{
    exec("UPDATE orvik_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 1002");
    abre("P");
    hub->btn_EnviaClick(hub->btn_Envia);
    EXPECT_TRUE(linhas().contains("Atenção, pedido 1002 não possui id de monitoramento informado "));
    // The orders are checked before authentication, so not even the login is sent when one of them
    // is incomplete.
    EXPECT_EQ(peer.requestCount(), 0);

    // Without a WHERE clause this reaches all orders, giving them a route again and taking away
    // their points of interest.
    exec("UPDATE orvik_ven.pedido SET rota_monitoramento_id = 'R1', rota_monitoramento_poi = NULL");
    abre("P");
    hub->btn_EnviaClick(hub->btn_Envia);
    // The message ends with a space, which is part of the compared text.
    EXPECT_EQ(linhas().first(), "Atenção, pedido 1001 não possui poi de monitoramento informado ");
    EXPECT_EQ(peer.requestCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log"), "0");
}

// The e-document manager's window showing: every line goes to its log, none to the memo.
class ManagerDouble : public orvik::edoc::TManagerEdoc {
public:
    // This answer is what makes the hub write to the manager instead of to its own memo.
    bool Showing() const override { return true; }
    // The colour is appended as its hex name, so one comparison covers both the text and the red
    // of a refusal.
    void exibirLog(const QString &texto, const QColor &cor) override { linhas << texto + " @" + cor.name(); }
    QStringList linhas;
};

// Uses a load that is already at status 2, so the send is refused at validation and gives one
// predictable line without any reply from the peer.
TEST_F(HubTest, ManagerLogAndCreatorProtocol)
{
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = '2'");
    {
        ManagerDouble manager;
        orvik::edoc::SetManagerEdoc(&manager);
        abre("T");
        hub->btn_EnviaClick(hub->btn_Envia);
        // The manager is local to this block, so the global pointer is cleared before the object
        // goes out of scope and before the later parts, which need the memo again.
        orvik::edoc::SetManagerEdoc(nullptr);
        EXPECT_EQ(manager.linhas, QStringList{"Atenção Viagem Enviada! @#ff0000"});
        EXPECT_TRUE(hub->memoRetorno->toPlainText().isEmpty());
    }
    // Runs the whole send without a window of the caller's own and returns the outcome: whether
    // the trip was sent and the memo's text. With no manager registered, the refusal arrives in
    // that text.
    const auto envio = orvik::logistics::EnviaMonitoramentoViagem(nullptr, 1, 900);
    EXPECT_FALSE(envio.viagemFaturada);
    EXPECT_EQ(envio.memo, "Atenção Viagem Enviada!");

    // The hub over the load, as a user would see it.
    abre("T");
    // These lines are written by hand to put the three colours into the picture; no lookup takes
    // place.
    hub->exibirLog("Buscando veículo", Qt::black);
    hub->exibirLog("Veículo encontrado, iniciando atualização do veículo", Qt::darkGreen);
    hub->exibirLog("Atenção Viagem Enviada!", Qt::red);
    hub->show();
    orvik::testing::settle();
    EXPECT_EQ(hub->DBText_sequencial_romaneio->text(), "900");
    EXPECT_EQ(hub->DBText_nome->text(), "João Motorista");
    EXPECT_EQ(hub->DBText_placa_veiculo->text(), "ABC1D23");
    // The button must stay hidden on the Trafegus layout. Checking this makes sense only after
    // show(), because a child of a hidden window is never visible.
    EXPECT_FALSE(hub->btnEnviaCarga->isVisible());
    orvik::testing::SavePicture(hub.get(), "hub_monitoramento");
}

} // namespace

namespace {

// The first value under a key, walking the reply in the order it is written.
TEST(CamposJson, FirstValueInWrittenOrder)
{
    struct Caso {
        const char *json, *chave, *esperado;
    };
    // Written order matters in the third case: a parser that sorts keys would meet the outer
    // "codigo" before "dados" and return T2 instead of N1. Keys match without regard to case or
    // surrounding spaces, and numbers and booleans come back as text. A null, an array at the root
    // and invalid JSON give an empty string, and the á of "inválida" comes back as a question
    // mark.
    const Caso casos[] = {
        {R"({"codigo":"V9"})", "codigo", "V9"},
        {R"({" Codigo ":12})", "CODIGO", "12"},
        {R"({"dados":{"codigo":"N1"},"codigo":"T2"})", "codigo", "N1"},       // the nested one comes first
        {R"({"codigo":"T2","dados":{"codigo":"N1"}})", "codigo", "T2"},
        {R"({"dados":[{"x":1},{"codigo":"B"}],"codigo":"C"})", "codigo", "C"}, // only the first element is searched
        {R"({"dados":[{"codigo":"A"}]})", "codigo", "A"},
        {R"({"erro":[],"codigo":"C"})", "codigo", ""},                         // an empty array ends the search
        {R"({"erro":["texto"],"codigo":"C"})", "codigo", ""},                  // so does a first element that is no object
        {R"({"ok":true,"mensagem":"Placa inválida"})", "mensagem", "Placa inv?lida"},
        {R"({"ok":true})", "ok", "true"},
        {R"([{"codigo":"A"}])", "codigo", ""},
        {"<html>", "codigo", ""},
        {R"({"codigo":null})", "codigo", ""},
        {R"({"a":"x\"y","codigo":"\u0041"})", "codigo", "A"},
    };
    // The function is static and needs neither a hub nor the database, which is why this is a
    // plain TEST. The reply is printed on failure to identify the case.
    for (const Caso &c : casos)
        EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::getCamposJsonString(QString::fromUtf8(c.json), c.chave),
                  QString::fromUtf8(c.esperado))
            << c.json;
}

} // namespace

namespace {

// Trafegus after the insertion: Resolve makes the trip effective, Cancela
// cancels it; a cancellation refused by the provider changes nothing.
TEST_F(HubTest, TrafegusResolveAndCancel)
{
    orvik::MessageScript mensagens;
    // Recreates a trip that was inserted, and so has its id, but whose effectivation has not
    // happened yet.
    exec("UPDATE orvik_ven.romaneio SET status_monitoramento = '1', id_viagem_trafegus = '777'");
    peer.on("PUT", "/viagem/777", FakeReply{201, "{}"});
    // The first cancellation gets the 409 and the second the 201, so both outcomes are seen on the
    // same trip.
    peer.on("PUT", "/viagem/777/cancelar",
            std::vector<FakeReply>{{409, R"({"mensagem":"viagem em curso"})"}, {201, "{}"}});
    abre("T");
    hub->btnCorrigeClick(hub->btnCorrige);
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(peer.lastRequest().body, R"( {"status_viagem": {"id_novo_status": 1}})");

    // Answering no must end the action before any request. The count of 1 below is the
    // effectivation made by Resolve.
    mensagens.answer(orvik::mrNo);
    hub->btnCancelaClick(hub->btnCancela);
    EXPECT_EQ(peer.requestCount(), 1);

    mensagens.answer(orvik::mrYes).answer(orvik::mrYes);
    hub->btnCancelaClick(hub->btnCancela);
    // The provider's reply is shown as received, and the status remains 2 so that the cancellation
    // can be tried again.
    EXPECT_EQ(linhas().last(), R"({"mensagem":"viagem em curso"})");
    EXPECT_EQ(status(), "2");
    hub->btnCancelaClick(hub->btnCancela);
    // Here 3 means cancelled, whereas on the Pathfind layout 3 is a concluded release and a
    // reversal goes back to 0. The number cannot be read without knowing the layout.
    EXPECT_EQ(status(), "3");
    EXPECT_EQ(linhas().last(), "Viagem Cancelada com sucesso!");
    // Cancelling sends new status 2 where the effectivation sends 1. These are the provider's
    // numbers, not the load's own status.
    EXPECT_EQ(peer.lastRequest().body, R"( {"status_viagem": {"id_novo_status": 2}})");
    EXPECT_EQ(logs().last().section(" | ", 0, 2),
              QString("cancelarViagem | Cancelamento viagem INCLUSÃO | Integração Concluida"));
}

} // namespace

namespace {

// The Ravex layout renews its token with the OAuth2 password grant.
TEST_F(HubTest, RavexPasswordGrant)
{
    // The Ravex layout takes its API from this parameter. Pointing it at API 8 reuses the user,
    // password and login resource already configured there.
    exec("UPDATE orvik_ven.parametros SET id_api_ravex = 8");
    // The token comes under "access_token" here, not under "token" as in the Pathfind reply.
    peer.on("POST", "/login", FakeReply{200, R"({"access_token":"rv-1","token_type":"bearer"})"});
    abre("X");
    EXPECT_EQ(hub->vIdApi, 8);
    EXPECT_FALSE(hub->Q_Romaneio->Active());   // opened only for the invoicing window
    EXPECT_TRUE(hub->Autenticacao(8, "Authenticate"));
    EXPECT_EQ(hub->accessToken, "rv-1");
    const auto login = peer.lastRequest();
    // The body is a form and not JSON, and the fields are compared in their exact order.
    EXPECT_EQ(login.body, "password=uuid-secreto&username=pathuser&grant_type=password");
    EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
    // The row stores an empty object instead of the form that was sent, which keeps the password
    // out of the log, and the token is masked in the stored reply.
    EXPECT_EQ(scalar("SELECT json_envio || ' ' || json_retorno FROM orvik_mat.integracao_log"),
              R"({} {"access_token":"****","token_type":"bearer"})");
}

} // namespace
