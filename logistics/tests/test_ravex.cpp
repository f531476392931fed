// The Ravex REST layout of the hub: the invoiced trip and its cancellation,
// and the refusal of the routing actions without a routing screen.
#include "RavexTest.h"

#include <QRegularExpression>
#include <atomic>

using orvik::testing::FakeReply;
using orvik::testing::FakeRequest;

namespace {

// A Ravex peer that accepts every POST with a new id per kind (V trip, E
// delivery, N invoice, I item) and answers every lookup "not found"; the
// invoice POST numbered `recusaNota` (from 1) is refused.
struct RavexFalso {
    // Each kind has its own counter, so an id shows the order in which that kind was posted: the
    // first delivery accepted is E1 whichever order it belongs to. The counters live as long as
    // the fixture and are not reset between two clicks on "Envia".
    std::atomic<int> viagens{0}, entregas{0}, notas{0}, itens{0};
    // Zero refuses nothing, because the invoice number compared with it starts at 1.
    std::atomic<int> recusaNota{0};

    FakeReply operator()(const FakeRequest &r)
    {
        // This comes before the path checks, so a lookup is never answered with an id. A second
        // send therefore has to recognise what was already sent by the ids stored in the database,
        // not by what the provider returns.
        if (r.method == "GET")
            return {200, R"({"success":false,"data":null})"};
        // The id goes into "data" as a quoted string, the form in which the tests later find it
        // stored.
        auto aceita = [](const QString &id) {
            return FakeReply{200, QStringLiteral(R"({"success":true,"data":"%1"})").arg(id).toUtf8()};
        };
        if (r.path == "/viagens")
            return aceita("V" + QString::number(++viagens));
        // The deeper paths carry the ids of their parents, as in
        // /viagens/V1/entregas/E2/notas/N1/itens, so the kind is told by the suffix. Only the trip
        // has a fixed path and is compared whole.
        if (r.path.endsWith("/entregas"))
            return aceita("E" + QString::number(++entregas));
        if (r.path.endsWith("/notas")) {
            // The number is used up before the refusal is decided. With recusaNota = 3 the third
            // POST is refused, and the same invoice sent again is number 4: it is accepted and
            // becomes N4.
            const int n = ++notas;
            if (n == recusaNota)
                return {200, R"({"success":false,"message":"nota recusada"})"};
            return aceita("N" + QString::number(n));
        }
        if (r.path.endsWith("/itens"))
            return aceita("I" + QString::number(++itens));
        return {404, "{}"};
    }
};

// Fixture of the trip tests, with a peer that numbers what it accepts and a one-line picture of
// the stored ids. GoogleTest builds a new fixture for each test, so the numbering starts at 1
// every time.
class RavexTrip : public RavexTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, as the peer is used right after it.
        RavexTest::SetUp();
        // The lambda forwards to the member instead of handing over a copy: a struct with atomics
        // cannot be copied, and a test must still be able to set recusaNota after this point.
        peer.respond([this](const FakeRequest &r) { return falso(r); });
    }
    // Provider ids of the load, its orders, invoices and items.
    QString idsGravados()
    {
        // COALESCE turns a null id into "-", since a null joined with || would make the whole
        // entry null and string_agg would drop it. The trip id has no such mark: concat_ws skips a
        // null, so a load without a trip gives text that starts directly with the orders. The
        // ORDER BY in each aggregate keeps the text comparable.
        return scalar("SELECT concat_ws(' ', (SELECT id_viagem_monitoramento FROM orvik_ven.romaneio "
                      "WHERE sequencial_romaneio = 950), "
                      "(SELECT string_agg(sequencial_pedido || '=' || COALESCE(id_entrega_monitoramento, '-'), ',' "
                      "ORDER BY sequencial_pedido) FROM orvik_ven.pedido WHERE sequencial_romaneio = 950), "
                      "(SELECT string_agg(id_nota_fiscal || '=' || COALESCE(id_integracao_monitoramento, '-'), ',' "
                      "ORDER BY id_nota_fiscal) FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal > 3100), "
                      "(SELECT string_agg(id_item_nota || '=' || COALESCE(id_integracao_monitoramento, '-'), ',' "
                      "ORDER BY id_item_nota) FROM orvik_nfe.item_nota))");
    }
    RavexFalso falso;
};

// The whole trip in order, its bodies in the provider's key order; a second
// "Envia" finds everything integrated and posts nothing.
TEST_F(RavexTrip, SendAndSendAgain)
{
    // abreRavex() fills hub, and the argument reads hub. This relies on the C++17 rule that the
    // object expression of a call is evaluated before its arguments.
    abreRavex()->btn_EnviaClick(hub->btn_Envia);
    EXPECT_FALSE(hub->vErro);
    EXPECT_EQ(linhas().last(), "Notas Fiscal Concluída");
    // Order 1102 is posted first and so gets E1, while 1101 gets E2. The invoices run the other
    // way, beginning with 3101 under E2.
    EXPECT_EQ(idsGravados(), "V1 1101=E2,1102=E1 3101=N1,3102=N2,3103=N3 5101=I1,5102=I2,5103=I3,5104=I4");
    // Parents go before children because each path needs the id given to its parent. Both
    // deliveries are posted before the first invoice, and the items of an invoice follow it before
    // the next invoice goes out.
    EXPECT_EQ(pedidos(), (QStringList{"GET /viagens/identificador/950", "POST /viagens",
                                      "GET /viagens/V1/entregas/PR82", "POST /viagens/V1/entregas",
                                      "GET /viagens/V1/entregas/PR80", "POST /viagens/V1/entregas",
                                      "POST /viagens/V1/entregas/E2/notas",
                                      "POST /viagens/V1/entregas/E2/notas/N1/itens",
                                      "POST /viagens/V1/entregas/E2/notas/N1/itens",
                                      "POST /viagens/V1/entregas/E1/notas",
                                      "POST /viagens/V1/entregas/E1/notas/N2/itens",
                                      "POST /viagens/V1/entregas/E1/notas",
                                      "POST /viagens/V1/entregas/E1/notas/N3/itens"}));
    const auto r = peer.requests();
    // An ASSERT, because the checks below index into r and would read past its end if requests
    // were lacking.
    ASSERT_EQ(r.size(), 13u);
    for (const auto &p : r)
        EXPECT_EQ(p.header("Authorization"), "Bearer tok-rv");

    // The trip: the server's time now and a day later, decimals with a point.
    QString viagem = QString::fromUtf8(r[1].body);
    // These two dates come from the clock, so they are matched by pattern and cannot be part of
    // the fixed text. The groups leave out the "Z": Qt then reads both values as local time, which
    // is what they are compared with below.
    const QRegularExpression data(R"("estimativaInicio":"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})Z","estimativaFim":"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})Z")");
    const auto m = data.match(viagem);
    ASSERT_TRUE(m.hasMatch()) << viagem.toStdString();
    const QDateTime inicio = QDateTime::fromString(m.captured(1), Qt::ISODateWithMs);
    EXPECT_EQ(QDateTime::fromString(m.captured(2), Qt::ISODateWithMs), inicio.addDays(1));
    // A minute of tolerance covers the time between building the body and this check.
    EXPECT_LE(qAbs(inicio.secsTo(QDateTime::currentDateTime())), 60);
    // The offsets come from the match on this same string, so the replacement must be the first
    // change made to it. The rest of the body can then be compared as exact text, key order and
    // number format included.
    viagem.replace(m.capturedStart(), m.capturedLength(), "DATAS");
    EXPECT_EQ(viagem,
              R"({"identificador":"950",DATAS,"temperaturaMinima":"0","temperaturaMaxima":"0","produto":"",)"
              R"("observacoes":"","tipo":"DIS","pesoBrutoTotal":"230.5","pesoLiquidoTotal":"226","valor":"1500.5",)"
              R"("numeroOrdemCarregamento":"","kmEstimado":"321,5","quantidadeCaixas":"15","possuiOrdemEspecial":false,)"
              R"("divisaoEmpresarial":"0","computarIndicador":true,"origemId":"0","destinoId":"0","tabelaFreteId":"0",)"
              R"("motoristaId":"0","embarcadorId":"EMB1","unidadeId":"U1","cooperativaId":"T55",)"
              R"("transportadoraId":"T55","veiculoId":"VE1","viagemPlanejadaId":"0","projetoId":"0"})");
    // The last order loaded is delivered first.
    EXPECT_EQ(r[3].body,
              R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-20.1","longitude":"-54.6",)"
              R"("dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,"pesoBruto":"110","pesoLiquido":"108",)"
              R"("cubagem":0,"tipoCliente":"Açougue","cidade":"Campo Grande/MS","bairro":"Centro",)"
              R"("pontoReferenciaId":"PR82","agendamentoDataHora":null})");
    // An invoice with its CT-e, one without.
    EXPECT_EQ(r[6].body,
              R"({"sequencia":"1","numero":"601","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
              R"("estimativaFim":null,"pesoBruto":"120.5","pesoLiquido":"118","cubagem":0,"valor":"1000.5",)"
              R"("quantidadeCaixas":"10","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
              R"("numeroCte":"88","dataEmissaoCte":"2024-05-30T10:00:00.000Z","valorCte":"0","remetenteId":"EMB1",)"
              R"("quantidadeEstimadaItens":"10","gerenteId":0,"supervisorId":0,"vendedorId":0,"numeroPedido":"E2"})");
    // Invoice 3102 has no CT-e, and its body leaves the three keys out altogether; they are not
    // sent as null.
    for (const char *chave : {"numeroCte", "dataEmissaoCte", "valorCte"})
        EXPECT_FALSE(r[9].body.contains(chave)) << chave;
    // A "KG" item weighs its quantity; a box item its quantity times the product's gross weight.
    EXPECT_EQ(r[7].body,
              R"({"sequencia":"1","referenciaItem":"400","descricaoItem":"Picanha","unidade":"KG",)"
              R"("valorUnitario":"45.9","quantidade":"1","pesoBruto":"12.5","pesoLiquido":"12.5","prioridade":"1",)"
              R"("validoAte":null,"dataFabricacao":null,"produtoId":"PD40"})");
    // Three boxes at 20.5 each give 61.5. The weighed item above has quantity "1" and carries its
    // 12.5 as weight.
    EXPECT_TRUE(r[8].body.contains(R"("quantidade":"3","pesoBruto":"61.5","pesoLiquido":"61.5")")) << r[8].body.data();
    // The filter keeps the rows of the trip and of the three invoices, hence four texts.
    EXPECT_EQ(scalar("SELECT string_agg(l.identificador, ' | ' ORDER BY l.id_integracao_log) FROM "
                     "orvik_mat.integracao_log l WHERE l.id_integracao_recurso IN (903, 906)"),
              QString("Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO | Confirmação de Envio de Nota "
                      "Fiscal Concluído INCLUSÃO | Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO | "
                      "Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO"));

    // Without this the lines of the first send would still be in the memo, and the exact list
    // below would fail.
    hub->memoRetorno->clear();
    hub->btn_EnviaClick(hub->btn_Envia);
    // The peer keeps its history, so 10 is the total of both sends: one trip, two deliveries,
    // three invoices and four items, all from the first.
    EXPECT_EQ(pedidos("POST").size(), 10);
    // The trip and delivery lookups run again and find nothing, yet no POST follows: the stored id
    // is what stops it. Items are checked even under an invoice already sent, which is how an item
    // left over from a broken send gets its turn.
    EXPECT_EQ(linhas(), (QStringList{"Localizando Viagem Faturada", "Viagem Faturada não encontrada",
                                     "Viagem já está integrado com Ravex", "Localizando Entrega: 1102",
                                     "Entrega não encontrada", "Enviando Entrega",
                                     "Entrega do pedido: 1102 já está integrado com Ravex", "Localizando Entrega: 1101",
                                     "Entrega não encontrada", "Enviando Entrega",
                                     "Entrega do pedido: 1101 já está integrado com Ravex", "Enviando Notas Fiscais",
                                     "Nota Fiscal Documento: 601 Série: 1 já está integrado com Ravex",
                                     "Verificando Itens Pendentes de Nota Fiscal Integrada",
                                     "Item Nota Fiscal: 5101 já está integrado com Ravex",
                                     "Item Nota Fiscal: 5102 já está integrado com Ravex",
                                     "Nota Fiscal Documento: 602 Série: 1 já está integrado com Ravex",
                                     "Verificando Itens Pendentes de Nota Fiscal Integrada",
                                     "Item Nota Fiscal: 5103 já está integrado com Ravex",
                                     "Nota Fiscal Documento: 603 Série: 1 já está integrado com Ravex",
                                     "Verificando Itens Pendentes de Nota Fiscal Integrada",
                                     "Item Nota Fiscal: 5104 já está integrado com Ravex", "Notas Fiscal Concluída"}));
}

// A refused third invoice ends the send; the next "Envia" posts only what is missing.
TEST_F(RavexTrip, ResumesWhereItStopped)
{
    falso.recusaNota = 3;
    abreRavex()->btn_EnviaClick(hub->btn_Envia);
    EXPECT_EQ(linhas().last(),
              R"(Atenção! Falha no Envio de Notas Fiscais - {"success":false,"message":"nota recusada"}, verique no )"
              "console de integração");
    // What was accepted before the refusal keeps its id. Invoice 3103 has none, and neither has
    // its item 5104, which cannot be posted without the invoice id in its path.
    EXPECT_EQ(idsGravados(), "V1 1101=E2,1102=E1 3101=N1,3102=N2,3103=- 5101=I1,5102=I2,5103=I3,5104=-");

    const int antes = int(peer.requests().size());
    hub->btn_EnviaClick(hub->btn_Envia);
    // The first send made nine POSTs: one trip, two deliveries, three invoices counting the
    // refused one, and three items. From index 9 on the list belongs to the second send.
    EXPECT_EQ(pedidos("POST").mid(9), (QStringList{"POST /viagens/V1/entregas/E1/notas",
                                                   "POST /viagens/V1/entregas/E1/notas/N4/itens"}));
    EXPECT_EQ(int(peer.requests().size()) - antes, 2 + 3); // the three lookups, the invoice and its item
    EXPECT_EQ(idsGravados(), "V1 1101=E2,1102=E1 3101=N1,3102=N2,3103=N4 5101=I1,5102=I2,5103=I3,5104=I4");
    EXPECT_EQ(linhas().last(), "Notas Fiscal Concluída");
}

// A send that cannot be made whole stops before its first request.
TEST_F(RavexTrip, RefusedBeforeAnyRequest)
{
    // One reason to refuse the send: the SQL that creates it, the SQL that takes it back, and the
    // last line expected in the memo.
    struct Caso {
        const char *nome;
        QString preparo, desfaz;
        QString linha;
    };
    const QString semViagem = "Atenção, romaneio 950 sem viagem a enviar (cancelado, transbordo ou com nota devolvida).";
    const Caso casos[] = {
        {"sem o recurso de entregas", "DELETE FROM orvik_mat.integracao_recurso WHERE id_integracao_recurso = 905",
         "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
         "stored_procedure) VALUES (905, 9, 'enviarEntregas', '/viagens/:id_viagem_monitoramento/entregas')",
         "Atenção, recurso enviarEntregas não parametrizado na API 9, verifique no console de Integração."},
        {"nota devolvida",
         "INSERT INTO orvik_mat.nota_devolucao (codigo_empresa, numero_nota, sequencial_nota_saida) VALUES (1, 7, 2102)",
         "DELETE FROM orvik_mat.nota_devolucao", semViagem},
        {"transbordo", "UPDATE orvik_ven.romaneio SET transbordo_carga = 1 WHERE sequencial_romaneio = 950",
         "UPDATE orvik_ven.romaneio SET transbordo_carga = NULL", semViagem},
        {"cancelado", "UPDATE orvik_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 950",
         "UPDATE orvik_ven.romaneio SET situacao = NULL", semViagem},
    };
    // The cases share one database, so each must undo its change before the next begins. The
    // checks are EXPECTs for that reason: a failed one still lets the undo run.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.preparo);
        abreRavex()->btn_EnviaClick(hub->btn_Envia);
        EXPECT_EQ(linhas().last(), c.linha);
        EXPECT_TRUE(hub->vErro);
        // The count is never reset, so it also covers the cases already run. It includes lookups,
        // not just POSTs.
        EXPECT_EQ(peer.requestCount(), 0);
        exec(c.desfaz);
    }
}

// Cancellation: accepted clears the four kinds of ids; "success": false shows
// the reply in red and keeps them.
TEST_F(RavexTrip, Cancel)
{
    orvik::MessageScript mensagens;
    // The ids are written straight to the tables, so no send is needed and the PUT is the first
    // call. Each is built from its row's key, such as E1101, so a changed or swapped id would
    // show.
    exec("UPDATE orvik_ven.romaneio SET id_viagem_monitoramento = 'V9' WHERE sequencial_romaneio = 950;"
         "UPDATE orvik_ven.pedido SET id_entrega_monitoramento = 'E' || sequencial_pedido WHERE sequencial_romaneio = 950;"
         "UPDATE orvik_nfe.nota_fiscal SET id_integracao_monitoramento = 'N' || id_nota_fiscal WHERE id_nota_fiscal > 3100;"
         "UPDATE orvik_nfe.item_nota SET id_integracao_monitoramento = 'I' || id_item_nota");
    const QString todos = idsGravados();
    // The replies are served in order: the first click is refused and the second accepted.
    peer.on("PUT", "/viagens/V9/cancelar",
            std::vector<FakeReply>{{200, R"({"success":false,"message":"viagem em andamento"})"},
                                   {200, R"({"success":true,"data":null})"}});
    abreRavex();
    // Both answers are queued before the clicks, one "Yes" for each cancellation.
    mensagens.answer(orvik::mrYes).answer(orvik::mrYes);
    hub->btnCancelaClick(hub->btnCancela);
    EXPECT_EQ(linhas().last(), R"({"success":false,"message":"viagem em andamento"})");
    EXPECT_EQ(idsGravados(), todos);

    hub->btnCancelaClick(hub->btnCancela);
    EXPECT_EQ(linhas().last(), "Viagem Faturada cancelada com sucesso");
    EXPECT_EQ(peer.lastRequest().body, R"({"motivoId":20020})");
    // The trip id is null now, so concat_ws leaves it out and the text begins with the orders.
    EXPECT_EQ(idsGravados(), "1101=-,1102=- 3101=-,3102=-,3103=- 5101=-,5102=-,5103=-,5104=-");
}

// Without a routing screen the four hidden actions refuse and send nothing.
TEST_F(RavexTest, RoutingActionsNeedTheRoutingScreen)
{
    // The screen is registered globally, outside the form, so it is removed before the form is
    // opened.
    orvik::logistics::SetTelaRoteirizacao(nullptr);
    abreRavex(0);
    const QString recusa =
        "Atenção, nenhuma tela de roteirização de pedidos informa os dados desta operação: nada foi enviado.";
    for (orvik::SpeedButton *b : {hub->btnEnviaCarga, hub->btnEnviaPedidos, hub->btnProcessaRetorno, hub->btnCancelaRota}) {
        SCOPED_TRACE(b->objectName().toStdString());
        hub->memoRetorno->clear();
        // The click goes through the handler assigned to the button, so the test also covers the
        // link between button and method.
        b->OnClick(b);
        EXPECT_EQ(linhas(), QStringList{recusa});
    }
    EXPECT_EQ(peer.requestCount(), 0);
    // Not even a pending row is logged, so the refusal comes before the action starts its work.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.integracao_log"), "0");
}

} // namespace
