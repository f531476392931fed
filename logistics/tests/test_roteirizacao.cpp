// The Ravex routing side driven by the routing screen: orders with their
// clients and products, the route import, the routing cancellation and the
// fleet registration.
#include "RavexTest.h"

#include "framework/db/Database.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"

using orvik::testing::FakeReply;
using orvik::testing::FakeRequest;

namespace {

// The argument is placed in the reply as raw JSON, so a string id must bring its own quotes, as in
// R"("P77")", while arrays and objects go in as they are.
QByteArray aceita(const QString &dados)
{
    return QStringLiteral(R"({"success":true,"data":%1})").arg(dados).toUtf8();
}

// ---------------------------------------------------------------- orders

class RavexPedidos : public RavexTest {
protected:
    void SetUp() override
    {
        RavexTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the inserts would run on a database that may not be ready.
        if (HasFatalFailure())
            return;
        // Order 1301 starts with everything it depends on already registered: its item has an id,
        // and client 80 has state and city ids. A test that wants another request has to clear one
        // of these or add a new row.
        exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_entrega, "
             "data_emissao, observacao) VALUES (1301, 1, 80, '2024-06-01 08:00:00', '2024-05-30 09:30:00', 'Portão 2');"
             "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, valor_unitario, id_integracao_ravex) VALUES (7301, 1301, 40, 12.5, 45.9, 'IP1');"
             "UPDATE orvik_fin.cliente SET id_uf_ravex = '50', id_cidade_ravex = '5003702' WHERE codigo_cliente = 80");
    }
    // Sends the given orders. The click takes no order numbers, so they are handed over through
    // "in" list 1, which has to be filled before the button is pressed.
    void envia(const QList<double> &pedidos)
    {
        database();
        // Clearing first keeps numbers from an earlier call out of this send.
        LimpaClausulaIn(1);
        for (double p : pedidos)
            InsereClausulaIn(1, p);
        abreRavex(0)->btnEnviaPedidosClick(hub->btnEnviaPedidos);
    }
};

// Everything but the order already at the provider: only the order goes, and
// it is marked integrated.
TEST_F(RavexPedidos, OnlyTheOrderWhenEverythingElseIsThere)
{
    peer.on("POST", "/pedidos", FakeReply{200, aceita(R"("P77")")});
    envia({1301});
    EXPECT_EQ(pedidos(), QStringList{"POST /pedidos"});
    // The value is 12.5 times 45.9, which is 573.75. The product is sold by weight, so its
    // quantity is also the order's weight, written with two decimals.
    EXPECT_EQ(peer.lastRequest().body,
              R"({"numero":"1301","estimativaEntrega":"2024-06-01T08:00:00.000Z",)"
              R"("dataPedido":"2024-05-30T09:30:00.000Z","pesoBruto":"12.50","pesoLiquido":"12.50",)"
              R"("valorPedido":"573.75","observacoes":"Portão 2","unidadeId":"U1","pontoReferenciaId":"PR80"})");
    EXPECT_EQ(scalar("SELECT id_integracao_ravex FROM orvik_ven.pedido WHERE sequencial_pedido = 1301"), "P77");
    // Three columns joined: "F" for the order's situation, "E" for the integration's, and "API" as
    // the file name.
    EXPECT_EQ(scalar("SELECT situacao_pedido || situacao_integracao || nome_arquivo FROM orvik_ven.pedido_integracao "
                     "WHERE sequencial_pedido = 1301"),
              "FEAPI");
    EXPECT_EQ(linhas().mid(linhas().size() - 2),
              (QStringList{"Pedido 1301 integrado com sucesso...", "...................................."}));
}

// A new client of a company (CNPJ: "J") whose state the provider does not
// know goes without city; two items of one new product register it once;
// the order's weight counts every product.
TEST_F(RavexPedidos, NewClientUnknownStateAndSharedProduct)
{
    // Clears the ids of client 82, of the client types and of product 41, so each must be
    // registered on the way. Product 41 is sold by unit with a mean weight of 20 and appears in
    // two items; product 40 keeps its id and is sold by weight.
    exec("UPDATE orvik_fin.cliente SET id_integracao_ravex = NULL WHERE codigo_cliente = 82;"
         "UPDATE orvik_fin.tipo_cliente SET id_integracao_ravex = NULL;"
         "UPDATE orvik_ven.produto SET id_integracao_ravex = NULL WHERE sequencial_produto = 41;"
         "UPDATE orvik_ven.produto SET tipo_unidade_medida = 'U', peso_medio_estoque = 20 WHERE sequencial_produto = 41;"
         "UPDATE orvik_ven.entidade SET fone = '(67) 3421-0000' WHERE id_entidade = 60;"
         "UPDATE orvik_fin.cliente SET id_entidade = 60, e_mail = 'c@x.example.invalid', contato = 'Ana' "
         "WHERE codigo_cliente = 82;"
         "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (1302, 1, 82);"
         "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario) VALUES (7302, 1302, 41, 2, 150), (7303, 1302, 41, 1, 150.5), "
         "(7304, 1302, 40, 3.25, 40)");
    peer.on("POST", "/grupos", FakeReply{200, aceita(R"("G9")")});
    // A refusal with an empty list stands for the unknown state. No city reply is scripted, as
    // without a state id the city is not asked for.
    peer.on("GET", "/estados", FakeReply{200, R"({"success":false,"data":[]})"});
    peer.on("POST", "/pontos", FakeReply{200, aceita(R"("PR-NOVO")")});
    peer.on("POST", "/produtos", FakeReply{200, aceita(R"("PD-NOVO")")});
    peer.on("POST", "/pedidos", FakeReply{200, aceita(R"("P78")")});
    peer.on("POST", "/pedidos/P78/itens", FakeReply{200, aceita(R"("IT")")});
    envia({1302});

    // Each request uses ids from the ones before it: the client carries the group's G9, the items
    // carry PD-NOVO, and their path holds the order's P78. Product 41 is posted once though two
    // items use it, and each of the three items has its own POST.
    EXPECT_EQ(pedidos(), (QStringList{"POST /grupos", "GET /estados?sigla=MS&pais=Brasil", "POST /pontos",
                                      "POST /produtos", "POST /pedidos", "POST /pedidos/P78/itens",
                                      "POST /pedidos/P78/itens", "POST /pedidos/P78/itens"}));
    const auto r = peer.requests();
    EXPECT_EQ(r[0].body, R"({"nome":"Açougues"})");
    // The telephone is reduced to its digits: "(67) 3421-0000" goes out as 6734210000. The unknown
    // city is sent as an empty text, and the client is registered all the same.
    EXPECT_EQ(r[2].body,
              R"({"codigo":"82","tipoPessoa":"J","cnPjCpf":"12.345.678/0001-90","numeroIdentificacao":"",)"
              R"("nome":"Frigo Um como cliente","telefone":"6734210000","email":"c@x.example.invalid","contato":"Ana",)"
              R"("endereco":"Rua da Fábrica, 100","complemento":"","bairro":"Centro","cep":"79000000",)"
              R"("latitude":"-20.1","longitude":"-54.6","grupoReferenciaId":"G9","cidadeId":""})");
    // 2 and 1 boxes of 20 kg, and 3,25 kg sold by weight.
    EXPECT_TRUE(r[4].body.contains(R"("pesoBruto":"63.25","pesoLiquido":"63.25","valorPedido":"580.5")"))
        << r[4].body.data();
    // The first item already carries the product id received two requests earlier.
    EXPECT_EQ(r[5].body, R"({"quantidade":"2","valorUnitario":"150","produtoId":"PD-NOVO"})");
    EXPECT_TRUE(linhas().contains("Estado não encontrada"));
    // The city is reported as not found too, although no city request was made.
    EXPECT_TRUE(linhas().contains("Cidade não encontrada"));
    EXPECT_EQ(scalar("SELECT id_integracao_ravex FROM orvik_fin.tipo_cliente WHERE sequencial_tipo_cliente = 5"), "G9");
    EXPECT_EQ(scalar("SELECT id_integracao_ravex FROM orvik_ven.produto WHERE sequencial_produto = 41"), "PD-NOVO");
    // The peer gives the same "IT" to the three items, so three entries show that every item row
    // was updated.
    EXPECT_EQ(scalar("SELECT string_agg(id_integracao_ravex, ',' ORDER BY 1) FROM orvik_ven.item_pedido "
                     "WHERE sequencial_pedido = 1302"),
              "IT,IT,IT");
    EXPECT_EQ(scalar("SELECT situacao_integracao FROM orvik_ven.pedido_integracao WHERE sequencial_pedido = 1302"),
              "E");
}

// State and city found: the city name reaches the provider encoded, and the ids
// go to the delivery place whose address is sent.
TEST_F(RavexPedidos, CityOfTheDeliveryPlace)
{
    // The new delivery place has no state or city id, which forces the lookups even though client
    // 80 has both.
    exec("INSERT INTO orvik_fin.local_entrega (sequencial_local_entrega, endereco, numero, cidade, uf) "
         "VALUES (60, 'Rua das Flores', '5', 'São José', 'SC');"
         "UPDATE orvik_ven.pedido SET sequencial_local_entrega = 60 WHERE sequencial_pedido = 1301");
    // The lookup answers with an array and numeric ids. The 42 found here goes into the city
    // request as estadoId.
    peer.on("GET", "/estados", FakeReply{200, aceita(R"([{"id":42,"sigla":"SC"}])")});
    peer.on("GET", "/cidades", FakeReply{200, aceita(R"([{"id":4216602}])")});
    peer.on("POST", "/pedidos", FakeReply{200, aceita(R"("P79")")});
    envia({1301});
    // The name is percent-encoded as UTF-8, so "ã" becomes %C3%A3 and the blank %20. Sent raw, the
    // blank would break the request line.
    EXPECT_EQ(pedidos("GET"), (QStringList{"GET /estados?sigla=SC&pais=Brasil",
                                           "GET /cidades?estadoId=42&nome=S%C3%A3o%20Jos%C3%A9"}));
    EXPECT_EQ(scalar("SELECT id_uf_ravex || '/' || id_cidade_ravex FROM orvik_fin.local_entrega"), "42/4216602");
    // The client's ids must stay as they were, since the address belongs to the delivery place;
    // 42/4216602 here would mean the wrong row was updated.
    EXPECT_EQ(scalar("SELECT id_uf_ravex || '/' || id_cidade_ravex FROM orvik_fin.cliente WHERE codigo_cliente = 80"),
              "50/5003702");
}

// ---------------------------------------------------------------- routes

class RavexRotas : public RavexTest {
protected:
    void SetUp() override
    {
        RavexTest::SetUp();
        if (HasFatalFailure())
            return;
        // One order for each outcome: 1201, 1202, 1206 and 1207 can be loaded, 1203 is cancelled,
        // 1204 belongs to company 2, and 1205 is already in load 900.
        exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES "
             "(1201, 1, 80, 'A'), (1202, 1, 80, 'A'), (1203, 1, 80, 'C'), (1204, 2, 80, 'A'), (1206, 1, 82, 'A'), "
             "(1207, 1, 82, 'A');"
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
             "sequencial_romaneio) VALUES (1205, 1, 80, 'A', 900)");
        // The window is a day long, so one that began an hour ago has not ended yet. That is the
        // case in which the pointer moves to now.
        janela("LOCALTIMESTAMP(0) - INTERVAL '1 hour'");
    }
    // Sets the start of the import window, the pointer kept on resource 921. The argument is an
    // SQL expression pasted into the statement, so a caller can pass LOCALTIMESTAMP arithmetic and
    // must write a literal with its own quotes.
    void janela(const QString &inicio)
    {
        exec("UPDATE orvik_mat.integracao_recurso SET ponteiro_integracao = " + inicio +
             " WHERE id_integracao_recurso = 921");
    }
    QString ponteiro()
    {
        return scalar("SELECT ponteiro_integracao FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 921");
    }
    // One reply is enough for several imports: the second import of TwoRoutesAndTheSameAgain
    // receives the same list again.
    void rotas(const QByteArray &dados) { peer.on("GET", "/rotas", FakeReply{200, aceita(dados)}); }
    void pedidosDaRota(const QString &rota, const QByteArray &dados)
    {
        peer.on("GET", "/rotas/" + rota + "/pedidos", FakeReply{200, aceita(dados)});
    }
    void importa() { abreRavex(0)->btnProcessaRetornoClick(hub->btnProcessaRetorno); }
    // "route load vehicle km | order=load:loading order ..." of the imported loads.
    QString cargas()
    {
        // The join with the return rows leaves out loads that did not come from an import. An
        // order is listed when it points to the load and also has a row under the same return, so
        // a half-written route shows up as a gap. A null in any joined column would drop the whole
        // load from the text.
        return scalar("SELECT string_agg(r.id_integracao_ravex || ' ' || r.codigo_veiculo || ' ' || r.km_final || ' ' "
                      "|| r.liberado || r.tipo_transporte || r.frete || r.codigo_modalidade_frete || ' ' || "
                      "(SELECT string_agg(p.sequencial_pedido || ':' || rp.ordem_carregamento || ':' || rp.placa, ',' "
                      "ORDER BY p.sequencial_pedido) FROM orvik_ven.pedido p JOIN "
                      "orvik_ven.retorno_roteirizador_pedido rp ON rp.sequencial_pedido = p.sequencial_pedido "
                      "AND rp.id_retorno_roteirizador = r.id_retorno_roteirizador "
                      "WHERE p.sequencial_romaneio = r.sequencial_romaneio), ' | ' ORDER BY r.sequencial_romaneio) "
                      "FROM orvik_ven.romaneio r JOIN orvik_ven.retorno_roteirizador t "
                      "ON t.id_retorno_roteirizador = r.id_retorno_roteirizador");
    }
};

// Two routes make two loads with their route-return rows; plates match without
// hyphen and blanks; a null loading order keeps the previous one; the window
// moves to now; fetched again, the routes are skipped.
TEST_F(RavexRotas, TwoRoutesAndTheSameAgain)
{
    // The two routes differ in form on purpose: "placa" or "Placa", the distance as a number or a
    // text, the id before or after the vehicle. Metres are stored as kilometres, so 12500 becomes
    // 12.500 and "8250" becomes 8.250.
    rotas(R"([{"veiculo":{"id":7,"placa":"ABC-1234"},"distanciaAjustadaemMetros":12500,"id":"R1"},)"
          R"({"id":"R2","veiculo":{"Placa":"ABC 1234"},"distanciaAjustadaemMetros":"8250"}])");
    // The order number comes as a number here and as a text in R2. The null on 1202 makes it take
    // the 5 of 1201.
    pedidosDaRota("R1", R"([{"pedido":{"numero":1201,"ordemCarregamento":5}},)"
                        R"({"pedido":{"numero":1202,"ordemCarregamento":null}}])");
    pedidosDaRota("R2", R"([{"pedido":{"numero":"1206","ordemCarregamento":1}}])");
    // Reads the next number without taking it; nextval would use it up and the first load would
    // get the one after. While is_called is false, last_value itself is still the next to be
    // given.
    const QString proximoRomaneio =
        scalar("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM orvik_ven.sq_romaneio");
    importa();
    EXPECT_FALSE(hub->vErro);
    EXPECT_EQ(cargas(), "R1 51 12.500 1PRE1 1201:5:ABC-1234,1202:5:ABC-1234 | R2 51 8.250 1PRE1 1206:1:ABC 1234");
    EXPECT_EQ(scalar("SELECT MIN(sequencial_romaneio) FROM orvik_ven.romaneio WHERE id_integracao_ravex = 'R1'"),
              proximoRomaneio);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.retorno_roteirizador WHERE nome_arquivo = "
                     "'Retorno Integração RAVEX' AND situacao = 'F' AND codigo_empresa = 1"),
              "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.pedido WHERE sequencial_pedido IN (1201, 1202, 1206) "
                     "AND usuario_inclusao_romaneio IS NOT NULL AND data_inclusao_romaneio IS NOT NULL"),
              "3");
    const auto r = peer.requests();
    ASSERT_GE(r.size(), 1u);
    // The start depends on the clock, so the presence of the parameter and the form of the end are
    // checked here. The exact dates are checked with the fixed window of the next test.
    EXPECT_TRUE(r[0].target.contains("pDataInicial=")) << r[0].target.toStdString();
    EXPECT_TRUE(r[0].target.endsWith(".000Z")) << r[0].target.toStdString();
    // The pointer stood an hour back before the import, so a value within the last minute shows
    // that it moved.
    EXPECT_EQ(scalar("SELECT ponteiro_integracao > LOCALTIMESTAMP(0) - INTERVAL '1 minute' FROM "
                     "orvik_mat.integracao_recurso WHERE id_integracao_recurso = 921"),
              "t");
    // One log row covers the whole list and names the last route, R2.
    EXPECT_EQ(scalar("SELECT identificador FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 921"),
              QString("Roteirização id: R2 concluída... INCLUSÃO"));

    // The peer offers both routes again; the route id stored on each load is what prevents a
    // second pair of loads.
    importa();
    EXPECT_TRUE(linhas().contains("Rota R1 já importada no romaneio " + proximoRomaneio + "."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.romaneio WHERE id_integracao_ravex IS NOT NULL"), "2");
}

// A window that ended two days ago moves to its end, not to now.
TEST_F(RavexRotas, OldWindowMovesToItsEnd)
{
    janela("TIMESTAMP '2024-03-01 06:00:00'");
    rotas("[]");
    importa();
    EXPECT_TRUE(linhas().contains("Nenhuma Roteirização Disponível..."));
    // The end is the start plus one day: from 06:00 on 1 March to 06:00 on 2 March.
    EXPECT_EQ(peer.lastRequest().target,
              "/rotas?pDataInicial=2024-03-01T06:00:00.000Z&pDataFinal=2024-03-02T06:00:00.000Z");
    // That end lies in the past, so it becomes the next start. Jumping to now would leave the days
    // in between unasked. An empty list of routes moves the window just the same.
    EXPECT_EQ(ponteiro(), "2024-03-02 06:00:00");
}

// A plate of no active vehicle: the inconsistency row stays, no load, the window stays.
TEST_F(RavexRotas, UnknownPlate)
{
    const QString antes = ponteiro();
    rotas(R"([{"id":"R9","veiculo":{"placa":"XYZ-9876"},"distanciaAjustadaemMetros":1000}])");
    importa();
    EXPECT_TRUE(linhas().contains("Atenção! Veículo não cadastrado, verifique no console de integração"));
    EXPECT_TRUE(linhas().contains("Atenção! Falha na Atualização de Rotas"));
    // No order is involved yet, so its number is 0. The row does hold a load number, although the
    // next check shows that no load was kept.
    EXPECT_EQ(scalar("SELECT descricao_inconsistencia || '|' || sequencial_pedido || '|' || placa || '|' || "
                     "(sequencial_romaneio > 0) FROM orvik_ven.retorno_roteirizador_inconsis"),
              QString("Veículo não cadastrado.|0|XYZ-9876|true"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.romaneio WHERE id_integracao_ravex IS NOT NULL"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.retorno_roteirizador"), "0");
    // An unmoved window means that the next import asks for the same period, and so for this
    // route, again.
    EXPECT_EQ(ponteiro(), antes);
}

// Refused orders: each message in red, the accepted order kept, the import
// stops after that route and the window stays.
TEST_F(RavexRotas, RefusedOrdersStopAfterTheirRoute)
{
    const QString antes = ponteiro();
    // R4 and its order 1202 are fit for import, so its absence afterwards can only come from the
    // stop after R3.
    rotas(R"([{"id":"R3","veiculo":{"placa":"ABC1234"},"distanciaAjustadaemMetros":1000},)"
          R"({"id":"R4","veiculo":{"placa":"ABC1234"},"distanciaAjustadaemMetros":1000}])");
    // The accepted order sits between refused ones, which shows that a refusal does not end the
    // route: 1204 is refused, 1201 accepted, 1205 and 1203 refused.
    pedidosDaRota("R3", R"([{"pedido":{"numero":1204,"ordemCarregamento":1}},{"pedido":{"numero":1201,)"
                        R"("ordemCarregamento":2}},{"pedido":{"numero":1205,"ordemCarregamento":3}},)"
                        R"({"pedido":{"numero":1203,"ordemCarregamento":4}}])");
    pedidosDaRota("R4", R"([{"pedido":{"numero":1202,"ordemCarregamento":1}}])");
    importa();
    QStringList vermelhas;
    for (const QString &l : linhas())
        if (l.startsWith("Pedido"))
            vermelhas << l;
    // The messages follow the order of the reply, for 1204, 1205 and 1203.
    EXPECT_EQ(vermelhas, (QStringList{"Pedido não é da empresa corrente", "Pedido já está vinculado a um romaneio",
                                      "Pedido cancelado"}));
    EXPECT_EQ(cargas(), "R3 51 1.000 1PRE1 1201:2:ABC1234");
    EXPECT_EQ(ponteiro(), antes);
    // The import stops before asking for the orders of R4, not merely before saving them.
    EXPECT_FALSE(pedidos().contains("GET /rotas/R4/pedidos"));
    // One row per order, in the order of the reply: the second, for 1201, is concluded and the
    // three refused ones stay pending.
    EXPECT_EQ(scalar("SELECT string_agg(identificador, ',' ORDER BY id_integracao_log) FROM orvik_mat.integracao_log "
                     "WHERE id_integracao_recurso = 922"),
              QString("Atualização de Ítens Rotas Pendente INCLUSÃO,Atualização de Ítens Rotas Concluído INCLUSÃO,"
                      "Atualização de Ítens Rotas Pendente INCLUSÃO,Atualização de Ítens Rotas Pendente INCLUSÃO"));
}

// A fault after a route's first accepted order undoes that route only; the
// log rows stay. A transaction the caller holds is neither committed nor
// rolled back by the import.
TEST_F(RavexRotas, EachRouteIsOneUnit)
{
    // The fault is raised inside the database when the return row of order 1206 is inserted, so
    // the import runs its normal code up to that point. Rows of other orders pass through
    // unchanged by RETURN NEW.
    exec("CREATE FUNCTION public.falha_1206() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.sequencial_pedido = 1206 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$;"
         "CREATE TRIGGER falha_1206 BEFORE INSERT ON orvik_ven.retorno_roteirizador_pedido "
         "FOR EACH ROW EXECUTE FUNCTION public.falha_1206()");
    rotas(R"([{"id":"R1","veiculo":{"placa":"ABC1234"},"distanciaAjustadaemMetros":1000},)"
          R"({"id":"R2","veiculo":{"placa":"ABC1234"},"distanciaAjustadaemMetros":2000}])");
    pedidosDaRota("R1", R"([{"pedido":{"numero":1201,"ordemCarregamento":1}}])");
    // Order 1207 comes first and is accepted, so there is work to undo when 1206 fails.
    pedidosDaRota("R2", R"([{"pedido":{"numero":1207,"ordemCarregamento":1}},)"
                        R"({"pedido":{"numero":1206,"ordemCarregamento":2}}])");
    const QString antes = ponteiro();
    importa();
    EXPECT_TRUE(linhas().contains("Atenção! Falha na Atualização de Rotas"));
    EXPECT_EQ(cargas(), "R1 51 1.000 1PRE1 1201:1:ABC1234");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.retorno_roteirizador"), "1");
    // The order accepted before the fault is free again, so its link to the load went back
    // together with the load.
    EXPECT_EQ(scalar("SELECT NVL(sequencial_romaneio, 0) FROM orvik_ven.pedido WHERE sequencial_pedido = 1207"), "0");
    EXPECT_EQ(ponteiro(), antes);
    // Two concluded rows, for 1201 and 1207. The second outlives the rollback of its route, which
    // means the log is not written as part of the route's unit.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 922 AND "
                     "identificador = 'Atualização de Ítens Rotas Concluído INCLUSÃO'"),
              "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE identificador = "
                     "'Atualização de Rotas Pendente INCLUSÃO'"),
              "1");
    // The trigger is dropped so that it plays no part in the second half.
    exec("DROP TRIGGER falha_1206 ON orvik_ven.retorno_roteirizador_pedido");

    // The caller's open work: the import's rows go into it and nothing is committed.
    hub.reset();
    rotas(R"([{"id":"R5","veiculo":{"placa":"ABC1234"},"distanciaAjustadaemMetros":1000}])");
    pedidosDaRota("R5", R"([{"pedido":{"numero":1202,"ordemCarregamento":1}}])");
    orvik::Database &db = database();
    orvik::Transaction tx(db);
    // An uncommitted change serves as a marker: it must still be pending after the import, neither
    // saved nor lost.
    db.Execute("UPDATE orvik_ven.pedido SET observacao = 'do chamador' WHERE sequencial_pedido = 1301 OR "
               "sequencial_pedido = 1201");
    importa();
    EXPECT_FALSE(hub->vErro);
    EXPECT_TRUE(db.InTransaction());
    // Read on the caller's own connection, which sees its uncommitted work: both the marker and
    // the load of R5 are there.
    EXPECT_EQ(orvik::SelectValue("SELECT observacao || '/' || (SELECT COUNT(*) FROM orvik_ven.romaneio WHERE "
                                 "id_integracao_ravex = 'R5') FROM orvik_ven.pedido WHERE sequencial_pedido = 1201")
                  .toString(),
              "do chamador/1");
    // The same load counts as 0 here because scalar() sees committed data only. The check has to
    // come before the rollback, after which 0 would prove nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.romaneio WHERE id_integracao_ravex = 'R5'"), "0");
    tx.Rollback();
    // The marker is gone after the rollback, so the import did not commit it along the way.
    EXPECT_EQ(scalar("SELECT NVL(observacao, '-') FROM orvik_ven.pedido WHERE sequencial_pedido = 1201"), "-");
}

// Cancelling a routing: both calls with the routing number, the loads stay.
TEST_F(RavexRotas, CancelRouting)
{
    // The routing call is accepted every time, while the orders call is accepted once and then
    // refused. The second click thus gets one answer of each kind.
    peer.on("PUT", "/roteirizacoes/33/cancelar", FakeReply{200, aceita(R"("RT33")")});
    peer.on("PUT", "/roteirizacoes/33/pedidos/cancelar",
            std::vector<FakeReply>{{200, aceita(R"("PD33")")}, {200, R"({"success":false,"message":"já cancelada"})"}});
    abreRavex(0);
    // The number is set on the open form and becomes the 33 in both paths.
    hub->vidRetornoRoteirizador = 33;
    hub->btnCancelaRotaClick(hub->btnCancelaRota);
    EXPECT_EQ(linhas().last(), "Roteirização Cancelada com sucesso...");
    // The orders are cancelled before the route. Both log rows carry the routing number as key and
    // the "data" of the reply in their text.
    EXPECT_EQ(scalar("SELECT string_agg(r.nome_recurso || ':' || l.chave || ':' || l.identificador, ',' ORDER BY "
                     "l.id_integracao_log) FROM orvik_mat.integracao_log l JOIN orvik_mat.integracao_recurso r "
                     "ON r.id_integracao_recurso = l.id_integracao_recurso"),
              QString("cancelarPedido:33:PD33 INCLUSÃO,cancelarRota:33:RT33 INCLUSÃO"));

    hub->btnCancelaRotaClick(hub->btnCancelaRota);
    const QStringList l = linhas();
    // One refusal makes the whole cancellation a failure, and the memo then shows both replies,
    // the accepted RT33 as well.
    EXPECT_TRUE(l.contains(R"(Atenção! Falha no Cancelamento da Roteirização - {"success":false,"message":"já )"
                           R"(cancelada"}, verifique no console de integração)"));
    EXPECT_TRUE(l.contains(R"(Atenção! Falha no Cancelamento da Roteirização - {"success":true,"data":"RT33"}, )"
                           R"(verifique no console de integração)"));

    // No routing chosen: no request.
    const int antes = peer.requestCount();
    // Zero means that no routing is chosen, so the click must leave the request count as it was.
    hub->vidRetornoRoteirizador = 0;
    hub->btnCancelaRotaClick(hub->btnCancelaRota);
    EXPECT_EQ(peer.requestCount(), antes);
}

// ---------------------------------------------------------------- fleet

class RavexFrota : public RavexTest {};

// The type is registered with its description, kilograms as "peso" and cubic
// metres as "cubagem"; the owner known at the provider keeps its id, which
// then goes with the vehicle. Registered types and vehicles are not sent again.
TEST_F(RavexFrota, TypeOwnerAndVehicle)
{
    // Owner and vehicle lose their ids. The type needs no clearing, as the POST expected below
    // shows that it starts without one.
    exec("UPDATE orvik_fro.proprietario SET id_integracao_ravex = NULL;"
         "UPDATE orvik_fro.equipamento SET id_integracao_ravex = NULL");
    peer.on("POST", "/tiposveiculo", FakeReply{200, aceita(R"("TV1")")});
    // The reply is registered under the plain document number, but the request goes out with %2F.
    // An unencoded slash would split the number into two path segments.
    peer.on("GET", "/transportadoras/98.765.432/0001-10", FakeReply{200, aceita(R"({"id":"TR7","nome":"x"})")});
    peer.on("POST", "/veiculos", FakeReply{200, aceita(R"("VE9")")});
    abreRavex(0)->btnEnviaCargaClick(hub->btnEnviaCarga);
    EXPECT_EQ(pedidos(), (QStringList{"POST /tiposveiculo", "GET /transportadoras/98.765.432%2F0001-10",
                                      "POST /veiculos"}));
    const auto r = peer.requests();
    EXPECT_EQ(r[0].body,
              R"({"nome":"Truck baú","peso":"14000","cubagem":"40,5","tara":"7200","descricao":"","ehCavalo":false})");
    // TR7 and TV1 come from the two replies before, so the vehicle has to go last. The tare of
    // 7000.5 is the vehicle's own; the type was sent with 7200.
    EXPECT_EQ(r[2].body,
              R"({"transportadoraId":"TR7","tipoVeiculoId":"TV1","frota":"F-50","placa":"ABC1D23","peso":"14000",)"
              R"("cubagem":"40,5","tara":"7000.5","eixos":"3","spot":false,"estrangeiro":false})");
    EXPECT_EQ(scalar("SELECT t.id_integracao_ravex || p.id_integracao_ravex || e.id_integracao_ravex FROM "
                     "orvik_fro.equipamento e JOIN orvik_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo JOIN "
                     "orvik_fro.proprietario p ON p.codigo_proprietario = e.codigo_proprietario "
                     "WHERE e.codigo_equipamento = 50"),
              "TV1TR7VE9");

    hub->btnEnviaCargaClick(hub->btnEnviaCarga);
    // The first three requests belong to the first click. On the second the owner is looked up
    // again, while the stored ids of type and vehicle prevent their POSTs.
    EXPECT_EQ(pedidos().mid(3), QStringList{"GET /transportadoras/98.765.432%2F0001-10"});
}

// A refused vehicle registration keeps the type registered before it.
TEST_F(RavexFrota, RefusedVehicleKeepsTheType)
{
    // The owner keeps its stored id T55 here, unlike in the test above.
    exec("UPDATE orvik_fro.equipamento SET id_integracao_ravex = NULL");
    peer.on("POST", "/tiposveiculo", FakeReply{200, aceita(R"("TV1")")});
    // The failed owner lookup does not end the send; the vehicle still goes out, with the T55
    // stored before.
    peer.on("GET", "/transportadoras/98.765.432/0001-10", FakeReply{404, R"({"success":false})"});
    peer.on("POST", "/veiculos", FakeReply{200, R"({"success":false,"message":"placa duplicada"})"});
    abreRavex(0)->btnEnviaCargaClick(hub->btnEnviaCarga);
    EXPECT_TRUE(linhas().contains("Transportadora não localizada"));
    EXPECT_TRUE(linhas().contains(R"(Atenção! Falha no Envio do Veículo - {"success":false,"message":"placa )"
                                  R"(duplicada"}, verifique no console de integração)"));
    EXPECT_TRUE(peer.lastRequest().body.contains(R"("transportadoraId":"T55")"));
    // The type's id is kept although the vehicle was refused, so a new attempt does not register
    // the type twice.
    EXPECT_EQ(scalar("SELECT id_integracao_ravex FROM orvik_fro.tipo_frota"), "TV1");
    EXPECT_EQ(scalar("SELECT NVL(id_integracao_ravex, '-') FROM orvik_fro.equipamento WHERE codigo_equipamento = 50"),
              "-");
    // The row stays pending, with no concluded text, which is the trace a refused vehicle leaves
    // in the log.
    EXPECT_EQ(scalar("SELECT identificador FROM orvik_mat.integracao_log l WHERE id_integracao_recurso = 933"),
              QString("Envio de Veículo Pendente INCLUSÃO"));
}

} // namespace
