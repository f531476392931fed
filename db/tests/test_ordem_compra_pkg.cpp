// Server packages of the cattle purchase orders and their slaughter lots:
// state steps, change requests, the receiving-order link, live-weight price
// lines, billing release, kill order, weighing close and display functions.
#include "framework/testing/DbTest.h"

#include <QString>
#include <libpq-fe.h>

using orvik::testing::DbTest;

namespace {

// Fixture that seeds the fixed ids the helpers rely on: companies 1 and 2, owner 10, species 1 and
// 2, and property 20. ordem() writes owner 10 and property 20 as literals, so a changed id here
// has to be changed there too. exec() and scalar() run in the test's own session, while erro()
// opens another one.
class OrdemCompraPkgTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'MS'),"
             " (2, 'Frigorífico Dois', 'GO')");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (10, 10, 'Pecuarista Dez')");
        exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca')");
        exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES"
             " (20, 'Fazenda Vinte', 10)");
    }

    void ordem(int id, const char *situacao, int empresa = 1)
    {
        exec(QString("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao,"
                     " id_entidade_proprietario, id_propriedade_rural, data_abate, id_linha_producao)"
                     " VALUES (%1, %2, '%3', 10, 20, DATE '2030-03-01', 1)")
                 .arg(id)
                 .arg(empresa)
                 .arg(situacao));
    }

    // Inserts a lot of company 1. extra is a raw SET list applied by a second statement, so a test
    // can fill further columns without a longer signature. It is substituted before the id, so a
    // percent sign followed by a digit inside it would be taken as a placeholder.
    void lote(int id, int ordem, int sequencia = 1, const char *extra = "")
    {
        exec(QString("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa,"
                     " id_linha_producao, data_abate, sequencia) VALUES (%1, %2, 1, 1, DATE '2030-03-01', %3)")
                 .arg(id)
                 .arg(ordem)
                 .arg(sequencia));
        if (*extra)
            exec(QString("UPDATE orvik_pec.lote_abate SET %1 WHERE id_lote_abate = %2").arg(extra).arg(id));
    }

    // The server's message of a statement expected to fail ("" when it ran).
    QString erro(const QString &sql)
    {
        // The statement runs in a connection of its own, so a refusal leaves the fixture's session
        // usable. It also means that rows written through exec() must already be committed to be
        // seen here, and that settings made with set_config through exec() do not apply.
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const auto st = PQresultStatus(r);
        QString msg;
        // The primary message comes without severity or context, which lets tests compare it with
        // the exact text. It is copied into msg before PQclear frees the result that owns it.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            msg = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
        PQfinish(c);
        return msg;
    }

    QString situacao(int id)
    {
        return scalar(QString("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id));
    }
};

// Every step from every state: the state it leaves, or a refusal that
// changes nothing.
TEST_F(OrdemCompraPkgTest, StateStepsFollowTheTransitionTable)
{
    // The order of these states gives the columns of resultado below. A new state needs a new
    // entry here, a sixth-plus-one slot in every row and a higher loop limit.
    const char *estados[] = {"PE", "FE", "AP", "AC", "RE", "CA"};
    // One row per package step; %1 in chamada becomes the order id. The undo steps go to a fixed
    // state and not to the one before: an order approved from PE becomes AP, and desfazer_aprovar
    // then leaves it FE. Likewise desfazer_cancelar leads to PE from whatever state was cancelled,
    // and desfazer_calcular to RE.
    struct Passo {
        const char *chamada;
        const char *resultado[6]; // per state above; nullptr = refused
    } passos[] = {
        {"fechar(%1)", {"FE", nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"desfazer_fechar(%1)", {nullptr, "PE", nullptr, nullptr, nullptr, nullptr}},
        {"cancelar(%1)", {"CA", "CA", "CA", "CA", "CA", nullptr}},
        {"desfazer_cancelar(%1)", {nullptr, nullptr, nullptr, nullptr, nullptr, "PE"}},
        {"aprovar(%1)", {"AP", "AP", nullptr, "AP", "AP", nullptr}},
        {"desfazer_aprovar(%1)", {nullptr, nullptr, "FE", nullptr, nullptr, nullptr}},
        {"calcular(%1, 1)", {"AC", "AC", "AC", nullptr, "AC", nullptr}},
        {"desfazer_calcular(%1)", {nullptr, nullptr, nullptr, "RE", nullptr, nullptr}},
    };
    // Each step and state pair gets a fresh order, so no case inherits the result of another.
    // Eight steps by six states use ids 1001 to 1048.
    int id = 1000;
    for (const auto &p : passos)
        for (int e = 0; e < 6; ++e) {
            ++id;
            ordem(id, estados[e]);
            const QString call = QString("CALL pkg_ordem_compra_gado.") + QString(p.chamada).arg(id);
            const QString falha = erro(call);
            SCOPED_TRACE((call + " from " + estados[e]).toStdString());
            if (p.resultado[e]) {
                EXPECT_EQ(falha, "");
                EXPECT_EQ(situacao(id), p.resultado[e]);
            } else {
                // A refusal needs both checks: an error was raised, and the stored state is still
                // the starting one.
                EXPECT_NE(falha, "");
                EXPECT_EQ(situacao(id), estados[e]);
            }
        }
}

// Covers what the transition table leaves out: the user and time columns written by the steps, and
// refusals that do not depend on the state.
TEST_F(OrdemCompraPkgTest, StepsRecordWhoClosedAndApprovedAndRefuseUnknownOrdersAndOtherCompanies)
{
    ordem(1, "PE");
    exec("CALL pkg_ordem_compra_gado.fechar(1)");
    EXPECT_EQ(scalar("SELECT usuario_fechamento IS NOT NULL AND data_fechamento IS NOT NULL"
                     " FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"), "t");
    // Undoing the close must clear the closing user as well as the state. COALESCE turns the NULL
    // into a visible word, so the comparison does not depend on how scalar() shows a NULL.
    exec("CALL pkg_ordem_compra_gado.desfazer_fechar(1)");
    EXPECT_EQ(scalar("SELECT COALESCE(usuario_fechamento, 'vazio') FROM orvik_pec.ordem_compra_gado"
                     " WHERE id_ordem_compra_gado = 1"), "vazio");
    // The order is back in PE here, so this approval skips the closing step, which the table
    // allows.
    exec("CALL pkg_ordem_compra_gado.aprovar(1)");
    EXPECT_EQ(scalar("SELECT usuario_aprovacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "postgres");

    EXPECT_EQ(erro("CALL pkg_ordem_compra_gado.fechar(999)"), "Ordem de Compra 999 não encontrada.");
    // RE is a state calcular accepts, so the refusal below can come only from the company: the
    // order belongs to 2 and the call passes 1.
    ordem(2, "RE", 2);
    EXPECT_EQ(erro("CALL pkg_ordem_compra_gado.calcular(2, 1)"), "A Ordem de Compra 2 não pertence à empresa 1.");
    EXPECT_EQ(situacao(2), "RE");
}

// WITH ORDINALITY numbers the array elements, so the joined text keeps their order. The unknown
// code XX comes back unchanged instead of as NULL, which string_agg would silently drop.
TEST_F(OrdemCompraPkgTest, DescriptionOfEachState)
{
    EXPECT_EQ(scalar("SELECT string_agg(pkg_ordem_compra_gado.descricao_situacao(s), ',' ORDER BY n)"
                     " FROM unnest(ARRAY['PE','FE','AP','AC','RE','CA','XX']) WITH ORDINALITY AS t(s, n)"),
              "Pendente,Fechada,Aprovada,Calculada,Recebida,Cancelada,XX");
}

// A change request is a copy of the order, its items and its instalments, and the order keeps the
// request's id. Approval works through that id, so it is refused until gera_log_modificao_oc has
// run.
TEST_F(OrdemCompraPkgTest, ChangeRequestKeepsItemsAndInstalmentsAndItsApprovalIsRecorded)
{
    ordem(1, "AP");
    exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,"
         " id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 10, 17.5, 300), (2, 1, 2, 5, 14, 280)");
    // The instalment equals the items' total: 10 x 17.5 x 300 = 52500 plus 5 x 14 x 280 = 19600
    // gives 72100.
    exec("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
         " data, porcentagem, valor_parcela) VALUES (1, 1, DATE '2030-03-10', 100, 72100)");
    EXPECT_EQ(erro("CALL pkg_ordem_compra_gado.gera_aprov_modificacao_oc(1)"),
              "A Ordem de Compra 1 não possui solicitação de modificação.");

    exec("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(1)");
    const QString id = scalar("SELECT id_modifica_oc FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1");
    // An assertion that stops the test, because the id is pasted into the queries below and an
    // empty one would make them invalid SQL.
    ASSERT_NE(id, "");
    EXPECT_EQ(scalar("SELECT situacao_ordem FROM orvik_pec.modifica_oc WHERE id_modifica_oc = " + id), "AP");
    // Two copied items with 10 + 5 = 15 heads.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '/' || SUM(quantidade) FROM orvik_pec.modifica_oc_item WHERE id_modifica_oc = " + id),
              "2/15");
    EXPECT_EQ(scalar("SELECT valor_parcela FROM orvik_pec.modifica_oc_prazo WHERE id_modifica_oc = " + id), "72100.00");

    exec("CALL pkg_ordem_compra_gado.gera_aprov_modificacao_oc(1)");
    // A boolean joined to text reads "true", hence "Strue"; selected alone, as in other tests, it
    // reads "t".
    EXPECT_EQ(scalar("SELECT situacao || (data_solicitacao_aprovacao IS NOT NULL) FROM orvik_pec.modifica_oc"
                     " WHERE id_modifica_oc = " + id), "Strue");

    // A pending order is refused a change request, and the count shows that no partial copy stays
    // behind.
    ordem(2, "PE");
    EXPECT_NE(erro("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(2)"), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.modifica_oc WHERE id_ordem_compra_gado = 2"), "0");
}

// A receiving order lives in the same table as purchase orders and is told apart by tipo_registro
// 'R'. It can be linked to one purchase order at a time, and a second attempt names the holder.
TEST_F(OrdemCompraPkgTest, ReceivingOrderLinkIsStoredAndRemoved)
{
    ordem(1, "AP");
    ordem(2, "PE");
    ordem(77, "PE");
    ordem(78, "PE");
    // Only 77 becomes a receiving order; 78 stays as ordem() made it, to be the wrong kind of
    // target below.
    exec("UPDATE orvik_pec.ordem_compra_gado SET tipo_registro = 'R' WHERE id_ordem_compra_gado = 77");
    // A purchase order is no receiving order.
    EXPECT_EQ(erro("CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(1, 78)"),
              "Ordem de Recebimento 78 não encontrada.");
    exec("CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(1, 77)");
    EXPECT_EQ(scalar("SELECT id_ordem_recebimento FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"), "77");
    EXPECT_EQ(erro("CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(2, 77)"),
              "A Ordem de Recebimento 77 já está vinculada à Ordem de Compra 1.");
    exec("CALL pkg_ordem_compra_gado.desvincular_ordem_recebimento(1)");
    EXPECT_EQ(scalar("SELECT COALESCE(id_ordem_recebimento, 0) FROM orvik_pec.ordem_compra_gado"
                     " WHERE id_ordem_compra_gado = 1"), "0");
}

// The net farm weight is shared by heads among the species in the lot's pens
// (or the order's items when no pen holds the lot), at the negotiated yield.
TEST_F(OrdemCompraPkgTest, LiveWeightPriceLinesShareTheFarmWeightByHeads)
{
    ordem(1, "AP");
    exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,"
         " id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 30, 17, 310), (2, 1, 2, 10, 14, 290)");
    // Net farm weight is 20500 - 500 = 20000 kg, to be shared by heads and then multiplied by the
    // 52% yield.
    lote(5, 1, 1, "peso_fazenda = 20500, desconto_quilos = 500, rendimento_negociado = 52");
    // A line of the other weight type, which the live-weight generation must leave in place; it is
    // counted again after the second run.
    exec("INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade)"
         " VALUES (900, 5, 'M', 3)");

    exec("CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(5)");
    const char *linhas = "SELECT string_agg(id_especie_gado_nota || ':' || quantidade || ':' || peso || ':' ||"
                         " peso_liquido || ':' || valor_unitario, ' ' ORDER BY id_especie_gado_nota)"
                         " FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = 5 AND tipo_peso = 'V'";
    // No pen holds the lot yet, so the order's items decide: 30 of 40 heads take 15000 kg and 10
    // take 5000. At 52% these are 7800 and 2600, each at its item's price.
    EXPECT_EQ(scalar(linhas), "1:30:15000.000:7800.000:310.000000 2:10:5000.000:2600.000:290.000000");

    // With pens the received heads decide; running again replaces the lines.
    exec("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 1)");
    exec("INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado,"
         " quantidade) VALUES (1, 1, 1, 40)");
    // The pen holds 40 heads of species 1, so that species takes the whole 20000 kg (10400 net)
    // and the line of species 2 disappears although the order still lists it. The pen and the
    // received item both say 40, so this test does not tell which quantity is used.
    exec("INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
         " numero_curral, quantidade) VALUES (1, 5, 1, '07', 40)");
    exec("CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(5)");
    EXPECT_EQ(scalar(linhas), "1:40:20000.000:10400.000:310.000000");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = 5 AND tipo_peso = 'M'"), "1");

    // A release date freezes the lines: the call must fail and the lines must read as before.
    exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = LOCALTIMESTAMP WHERE id_lote_abate = 5");
    EXPECT_NE(erro("CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(5)"), "");
    EXPECT_EQ(scalar(linhas), "1:40:20000.000:10400.000:310.000000");
}

// Dead-weight lines follow the weighings while the session's switch is on:
// one per class, typification and quality, typed values kept across a
// reclassification, frozen once the lot is released.
TEST_F(OrdemCompraPkgTest, DeadWeightPriceLinesFollowTheWeighingsWhileTheSwitchIsOn)
{
    ordem(1, "AP");
    exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,"
         " id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 3, 17, 310), (2, 1, 2, 1, 14, 290)");
    // Classes 11 and 12 belong to the same species, so a carcass moved between them keeps the
    // negotiated price of 310; class 21 is priced from the item of species 2.
    exec("INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado,"
         " descricao) VALUES (11, 1, 1, 'Boi A'), (12, 1, 1, 'Boi B'), (21, 1, 2, 'Vaca A')");
    exec("INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (1, 'Macho')");
    exec("INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa')");
    lote(5, 1);
    // Each carcass weighs peso1 + peso2: 261, 281.5 and 240 in class 11, together 782.5, and 201
    // in class 21.
    const char *pesa = "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
                       " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, peso1, peso2) VALUES"
                       " (1, 5, 1, 11, 1, 1, 130, 131), (2, 5, 1, 11, 1, 1, 140, 141.5), (3, 5, 1, 11, 1, 1, 120, 120),"
                       " (4, 5, 2, 21, 1, 1, 100, 101)";
    // Reads per line class:heads/settled heads:weight:net weight:price:especie_pauta, so one
    // string comparison covers the whole set, including lines that should be gone.
    const char *linhas = "SELECT string_agg(id_classificacao_pesagem || ':' || quantidade || '/' || quantidade_acerto"
                         " || ':' || peso || ':' || peso_liquido || ':' || valor_unitario || ':' || especie_pauta,"
                         " ' ' ORDER BY id_classificacao_pesagem) FROM orvik_pec.lote_abate_preco"
                         " WHERE id_lote_abate = 5 AND tipo_peso = 'M'";
    // The last argument false makes the setting last for the session and not just the transaction.
    // The test therefore depends on its exec() calls sharing one connection.
    const char *liga = "SELECT set_config('orvik_pec.gerar_registros_preco', '1', false)";
    const char *desliga = "SELECT set_config('orvik_pec.gerar_registros_preco', '0', false)";

    // Weighings from a session without the switch (the scale) make no lines
    // until an editor shows the lot.
    exec(pesa);
    EXPECT_EQ(scalar(linhas), "");
    // With the switch off even the explicit call makes nothing; the same call after switching it
    // on creates the lines from weighings already stored.
    exec("CALL pkg_lote_abate_preco.gerar_se_ausente(5)");
    EXPECT_EQ(scalar(linhas), "");
    exec(liga);
    exec("CALL pkg_lote_abate_preco.gerar_se_ausente(5)");
    EXPECT_EQ(scalar(linhas), "11:3/3:782.500:782.500:310.000000:1 21:1/1:201.000:201.000:290.000000:2");

    // Typed values stay with their class; the carcass moved takes the other
    // class's new line at the negotiated price.
    const QString id11 = scalar("SELECT id_lote_abate_preco FROM orvik_pec.lote_abate_preco"
                                " WHERE id_lote_abate = 5 AND id_classificacao_pesagem = 11");
    exec("UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 251.333333, desconto = 1, id_especie_gado_nota = 2"
         " WHERE id_lote_abate = 5 AND id_classificacao_pesagem = 11");
    exec("UPDATE orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = 12 WHERE id_carcaca_pesagem = 2");
    // Class 11 keeps carcasses 1 and 3: 261 + 240 = 501, less the typed 1% gives 495.990. Carcass
    // 2 opens class 12 with 281.5 at the order's price. especie_pauta stays 1 although the typed
    // id_especie_gado_nota is 2.
    EXPECT_EQ(scalar(linhas), "11:2/2:501.000:495.990:251.333333:1 12:1/1:281.500:281.500:310.000000:1"
                              " 21:1/1:201.000:201.000:290.000000:2");
    // The same id shows that the row was updated in place and not deleted and inserted again,
    // which is how the typed values survive.
    EXPECT_EQ(scalar("SELECT id_lote_abate_preco || ':' || id_especie_gado_nota FROM orvik_pec.lote_abate_preco"
                     " WHERE id_lote_abate = 5 AND id_classificacao_pesagem = 11"),
              id11 + ":2");

    // Fewer settled heads typed stay (the net weight of the first weighings);
    // a class left without weighings loses its line; many rows in one
    // transaction regenerate once.
    exec("UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 1 WHERE id_lote_abate = 5"
         " AND id_classificacao_pesagem = 11");
    // Every carcass gains 1 kg and carcass 2 returns to class 11, so class 12 has no weighings
    // left. The new weights are 262, 282.5, 241 and 202.
    exec("UPDATE orvik_pec.carcaca_pesagem SET peso2 = peso2 + 1 WHERE id_lote_abate = 5;"
         " UPDATE orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = 11 WHERE id_carcaca_pesagem = 2");
    // Class 11 weighs 262 + 282.5 + 241 = 785.5, but with one settled head the net counts just the
    // first carcass: 262 less 1% is 259.380.
    EXPECT_EQ(scalar(linhas), "11:3/1:785.500:259.380:251.333333:1 21:1/1:202.000:202.000:290.000000:2");

    // Switch off, released lot: the lines stay as they are.
    exec(desliga);
    // Carcass 4 was the sole one of class 21, yet its line stays because the switch is off. The
    // stale line is removed by the last regeneration of this test.
    exec("DELETE FROM orvik_pec.carcaca_pesagem WHERE id_carcaca_pesagem = 4");
    EXPECT_EQ(scalar(linhas), "11:3/1:785.500:259.380:251.333333:1 21:1/1:202.000:202.000:290.000000:2");
    exec(liga);
    // Now the switch is on and the release date alone has to hold the lines when carcass 3 is
    // deleted.
    exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = LOCALTIMESTAMP WHERE id_lote_abate = 5");
    exec("DELETE FROM orvik_pec.carcaca_pesagem WHERE id_carcaca_pesagem = 3");
    EXPECT_EQ(scalar(linhas), "11:3/1:785.500:259.380:251.333333:1 21:1/1:202.000:202.000:290.000000:2");
    exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = NULL WHERE id_lote_abate = 5");
    exec("DELETE FROM orvik_pec.carcaca_pesagem WHERE id_carcaca_pesagem = 1");
    // With the release lifted, the next deletion rebuilds the lot from what remains: carcass 2
    // with 282.5, less 1% = 279.675. Class 21 goes too, catching up with the deletion made while
    // the switch was off.
    EXPECT_EQ(scalar(linhas), "11:1/1:282.500:279.675:251.333333:1");
}

// The calls depend on their order: weigh, close the weighing, release, and then undo. Each refusal
// is tried just before the missing condition is met, so the success that follows shows which
// condition counted.
TEST_F(OrdemCompraPkgTest, BillingReleaseNeedsAClosedWeighingAndItsUndoNoLiveSettlement)
{
    ordem(1, "AP");
    lote(5, 1);
    EXPECT_NE(erro("CALL pkg_lote_abate.liberar_faturamento(5)"), "");
    EXPECT_NE(erro("CALL pkg_lote_abate.encerrar_pesagem(5, 1)"), ""); // nothing weighed yet
    exec("INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) VALUES (1, 5, 130, 131)");
    // A carcass exists by now, so what differs from the accepted call below is the company number.
    EXPECT_NE(erro("CALL pkg_lote_abate.encerrar_pesagem(5, 2)"), "");
    exec("CALL pkg_lote_abate.encerrar_pesagem(5, 1)");
    exec("CALL pkg_lote_abate.liberar_faturamento(5)");
    EXPECT_EQ(scalar("SELECT data_liberacao_fat IS NOT NULL FROM orvik_pec.lote_abate WHERE id_lote_abate = 5"), "t");
    EXPECT_NE(erro("CALL pkg_lote_abate.liberar_faturamento(5)"), "");

    // A settlement holding the lot blocks the undo while it is live. Setting cancelado to 1 is
    // enough to lift the block; its rows stay.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 1)");
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 5)");
    EXPECT_NE(erro("CALL pkg_lote_abate.desfazer_liberacao_faturamento(5)"), "");
    exec("UPDATE orvik_pec.acerto SET cancelado = 1 WHERE id_acerto = 1");
    exec("CALL pkg_lote_abate.desfazer_liberacao_faturamento(5)");
    EXPECT_EQ(scalar("SELECT data_liberacao_fat IS NULL FROM orvik_pec.lote_abate WHERE id_lote_abate = 5"), "t");
    // The release date is already empty, so there is nothing left to undo.
    EXPECT_NE(erro("CALL pkg_lote_abate.desfazer_liberacao_faturamento(5)"), "");
}

TEST_F(OrdemCompraPkgTest, KillOrderMovesALotOnePlaceAndStopsAtTheEnds)
{
    ordem(1, "AP");
    lote(1, 1, 1);
    lote(2, 1, 2);
    // Position 3 is left free on purpose of the check: a move has to pass the neighbouring lot,
    // not just change the number by one.
    lote(3, 1, 4);
    const char *ordem_abate = "SELECT string_agg(CAST(id_lote_abate AS text), ',' ORDER BY sequencia)"
                              " FROM orvik_pec.lote_abate";
    exec("CALL pkg_lote_abate.retarda_abate(1, DATE '2030-03-01', 1, 1)");
    EXPECT_EQ(scalar(ordem_abate), "2,1,3");
    // From 2,1,3 lot 3 at position 4 must pass lot 1 across the gap, giving 2,3,1.
    exec("CALL pkg_lote_abate.adianta_abate(3, DATE '2030-03-01', 1, 1)");
    EXPECT_EQ(scalar(ordem_abate), "2,3,1");
    EXPECT_EQ(erro("CALL pkg_lote_abate.adianta_abate(2, DATE '2030-03-01', 1, 1)"),
              "Lote de Abate 2 já é o primeiro da escala.");
    // Lot 1 is now last, so it cannot be delayed. The next call fails for another reason: lot 2 is
    // not scheduled on the date given.
    EXPECT_NE(erro("CALL pkg_lote_abate.retarda_abate(1, DATE '2030-03-01', 1, 1)"), "");
    EXPECT_NE(erro("CALL pkg_lote_abate.retarda_abate(2, DATE '2030-03-02', 1, 1)"), "");
    EXPECT_EQ(scalar(ordem_abate), "2,3,1");
}

TEST_F(OrdemCompraPkgTest, DisplayTextsOfALotAndItsOrder)
{
    // The city is reached in steps, from the property's cep to the cep row and its codigo_cidade,
    // so all three rows are needed for the "Camapuã/MS" part of the property text.
    exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Camapuã', 'MS')");
    exec("INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79420-000', 1)");
    exec("UPDATE orvik_pec.propriedade_rural SET cep = '79420-000'");
    exec("INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao, graxaria) VALUES (1, 'Normal', 0),"
         " (2, 'Graxaria', 1)");
    ordem(1, "AP");
    lote(5, 1, 1, "observacao_currais = 'Curral molhado', vencimento_acerto = DATE '2030-03-31'");
    // Pen 12 appears twice and before 03, to show that pens are merged and sorted: 20 + 5 = 25
    // heads for 12, and 10 for 03.
    exec("INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, numero_curral, quantidade) VALUES"
         " (1, 5, '12', 20), (2, 5, '03', 10), (3, 5, '12', 5)");
    // Two of the four carcasses have the typification flagged graxaria; the one without a
    // typification must not be counted.
    exec("INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_tipificacao_gado) VALUES"
         " (1, 5, 1), (2, 5, 2), (3, 5, 2), (4, 5, NULL)");
    // The third note belongs to the order but to no lot, so it must stay out of the lot's list.
    // The other two are inserted in reverse to show the sorting.
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,"
         " numero_nota, data_emissao) VALUES (1, 1, 5, '4512', DATE '2030-02-28'), (2, 1, 5, '4498', DATE '2030-02-27'),"
         " (3, 1, NULL, '4400', DATE '2030-02-20')");

    EXPECT_EQ(scalar("SELECT pkg_lote_abate.currais(5)"), "03, 12");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.currais(5, 1)"), "03 (10 cb), 12 (25 cb)");
    // A lot without pens gives NULL, not an empty text, so COALESCE supplies the word.
    EXPECT_EQ(scalar("SELECT COALESCE(pkg_lote_abate.currais(6), 'nenhum')"), "nenhum");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.nome_pecuarista_lote(5)"), "Pecuarista Dez");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.nome_pecuarista(1)"), "Pecuarista Dez");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.propriedade_rural_lote(5)"), "Fazenda Vinte - Camapuã/MS");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.notas_fiscais(5)"), "4498, 4512");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.quantidade_graxaria(5)"), "2");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.observacao_currais(5)"), "Curral molhado");
    EXPECT_EQ(scalar("SELECT pkg_lote_abate.vencimento_acerto(5)"), "2030-03-31");
}

TEST_F(OrdemCompraPkgTest, ForecastMonitoringAndDistance)
{
    exec("INSERT INTO orvik_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao) VALUES"
         " (1, DATE '2030-03-01', 'F'), (1, DATE '2030-03-02', 'P')");
    // The time of day must be ignored: 10:30 still finds the forecast of that date.
    EXPECT_EQ(scalar("SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(1, TIMESTAMP '2030-03-01 10:30')"), "F");
    EXPECT_EQ(scalar("SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(1, DATE '2030-03-02')"), "P");
    // No forecast row exists for 2, and the function then answers 'P', the same as a stored 'P'.
    EXPECT_EQ(scalar("SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(2, DATE '2030-03-01')"), "P");

    // The monitoring answer decides just when the request state is 2; in the other cases the
    // request state alone gives the text, and the monitoring column is NULL.
    const struct { const char *solicitacao, *monitoramento, *status; } casos[] = {
        {"2", "1", "Liberado"}, {"2", "2", "Alerta"}, {"2", "3", "Bloqueado"},
        {"0", "NULL", "Em Análise"}, {"1", "NULL", "Em Análise"}, {"3", "NULL", "Dados Insuficientes"},
    };
    int id = 0;
    for (const auto &c : casos) {
        ++id;
        ordem(id, "AP");
        // an older answer is overridden by the latest request
        exec(QString("INSERT INTO orvik_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento,"
                     " id_ordem_compra_gado, data_solicitacao, situacao_solicitacao, situacao_monitoramento) VALUES"
                     " (%1, %2, DATE '2030-01-01', '2', '3'), (%3, %2, DATE '2030-02-01', '%4', %5)")
                 .arg(id * 10).arg(id).arg(id * 10 + 1).arg(c.solicitacao)
                 .arg(QString(c.monitoramento) == "NULL" ? "NULL" : QString("'%1'").arg(c.monitoramento)));
        // The older request would read "Bloqueado", so every case expecting another text fails if
        // the wrong row is picked. Request ids are id x 10 and id x 10 + 1 (10 and 11, then 20 and
        // 21), so they never collide.
        EXPECT_EQ(scalar(QString("SELECT pkg_ordem_compra_monitoramento.status_monitoramento(%1)").arg(id)), c.status)
            << c.solicitacao << "/" << c.monitoramento;
    }
    ordem(99, "PE");
    EXPECT_EQ(scalar("SELECT COALESCE(pkg_ordem_compra_monitoramento.status_monitoramento(99), 'nenhum')"), "nenhum");

    // No column list is given, so the values depend on the table's column order.
    exec("INSERT INTO orvik_pec.propriedade_rural_distancia VALUES (20, 1, 38.5, 97)");
    // 'T' and 'A' select the two stored distances. The pair without a row must give 0: a NULL
    // there would turn the whole joined text into NULL.
    EXPECT_EQ(scalar("SELECT pkg_propriedade_rural_distanc.distancia_propriedade_rural(20, 1, 'T') ||"
                     " '/' || pkg_propriedade_rural_distanc.distancia_propriedade_rural(20, 1, 'A') ||"
                     " '/' || pkg_propriedade_rural_distanc.distancia_propriedade_rural(20, 2, 'T')"),
              "38.50/97.00/0");
}

} // namespace
