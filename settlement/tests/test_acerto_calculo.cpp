// The settlement's pricing statements over a small order: two lots, two
// species, the property's state, returns, bonus rows and producer notes; each
// case changes the fixture inside a transaction that is rolled back.
#include "FaturamentoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/ItensNotaAcerto.h"

using namespace orvik;

namespace {

// Adds prices, a settlement and two helpers to the shared fixture. The expected numbers in the
// tests rest on the rows SetUp() inserts, so changing one price, weight or head count there shifts
// expectations in several tests at once.
class AcertoCalculoTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        // The base SetUp() runs first and ordem(1) next, because the SQL below updates or refers
        // to company 1, order 1 and lot 1 without inserting any of them.
        FaturamentoFixture::SetUp();
        // Lot 1: Boi 10 heads worth 300, Vaca 5 heads worth 100; lot 2: Boi 4
        // heads worth 100. Settlement 50 holds lot 1; priced per kilogram.
        ordem(1);
        // A line is worth net weight × unit price: 100 × 3 = 300 and 50 × 2 = 100 in lot 1, 40 ×
        // 2.5 = 100 in lot 2. Price row 4, typed 'V', would add 500 × 9 = 4500, so a statement
        // that stopped telling 'V' from 'M' would miss its expected total. Lot 2 is left out of
        // acerto_lote so that tests can pass it as the lot being added. The stored bonuses 7 and 3
        // come back in the bonus test.
        exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K' WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'Goiás', 'CO'),"
             "  ('DF', 'Distrito Federal', 'DE');"
             "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa) VALUES (2, 1, 1);"
             "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade,"
             "  quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES"
             "  (1, 1, 'M', 10, 10, 100, 100, 3, 1), (2, 1, 'M', 5, 5, 50, 50, 2, 2),"
             "  (3, 2, 'M', 4, 4, 40, 40, 2.5, 1), (4, 1, 'V', 10, 10, 500, 500, 9, 1);"
             "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto, valor_bonus_fidelidade,"
             "  valor_bonus_qualidade) VALUES (50, 1, 'C', 7, 3);"
             "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1)");
    }

    // The note subtotal of adding `lote` to settlement 50, with the
    // parameters of the editor (`mais` overrides them).
    QVariantMap subtotal(int lote, const QVariantMap &mais = {})
    {
        // The defaults are neutral: a whole lot (SITUACAO 1), no Funrural, expense, advance or
        // incentive, and a state that can receive an ICMS share. A case therefore names only the
        // parameters it is about.
        QVariantMap p{{"ID_ACERTO", 50},        {"ID_LOTE_ABATE", lote},   {"ALIQUOTA_FUNRURAL", 0},
                      {"SITUACAO", 1},          {"DESPESA", 0},            {"UF", "GO"},
                      {"ADIANTAMENTO_ICMS", 0}, {"QUANTIDADE_ITEM", 3},    {"CODIGO_EMPRESA", 1},
                      {"VALOR_INCENTIVO", 0},   {"RATEAR_ITENS_VALOR_UN", 0}};
        // Assigning through the key replaces a default or adds a parameter that has none, so an
        // override wins in both cases.
        for (auto it = mais.begin(); it != mais.end(); ++it)
            p[it.key()] = it.value();
        return SelectRow(settlement::SqlCalculaSubTotal(), p);
    }
    // Runs `sql` (statements separated by ';') inside the case's transaction.
    void prepara(const char *sql)
    {
        // Wrapping the text in a DO block lets one Execute run several statements. The template
        // supplies the last ';', so `sql` comes without it. Quotes inside need no doubling between
        // the $$ marks, but the text itself must not contain $$. An empty text means the fixture
        // is used as it stands.
        if (*sql)
            database().Execute(QStringLiteral("DO $$ BEGIN %1; END $$").arg(QString::fromUtf8(sql)));
    }
};

// Each row pins four results of one statement, so a change to one rule shows up in the column it
// touches while the other columns prove that nothing else moved.
TEST_F(AcertoCalculoTest, NoteSubtotalByCase)
{
    // Expense is split by value: 100 × 300 / 400 = 75 and 25, leaving 225 + 75 = 300. The ICMS
    // advance is split evenly by QUANTIDADE_ITEM: 30 / 2 = 15 on each of two rows gives 430. With
    // lot 2 there are three lot and species rows, so 30 / 3 = 10 on each gives 530, although only
    // two species are involved. QUANTIDADE_ITEM must match that row count or the shares no longer
    // add up to the advance.
    const struct {
        const char *caso;
        const char *preparo;
        // The lot passed in. Lot 1 is already in settlement 50 and is counted once (400.00, 15
        // heads); lot 2 comes on top of it (500.00, 19 heads).
        int lote;
        // Overrides of the defaults in subtotal(). With RATEAR_ITENS_VALOR_UN 1 the expense of 100
        // and the advance of 30 are ignored while Funrural and incentive still count: 400 − 6 + 5
        // = 399. With SITUACAO 0 the heads are slaughtered less settled: 10 − 4 = 6 for Boi at its
        // full 300, and Vaca with 5 − 5 = 0 adds nothing.
        QVariantMap parametros;
        // Rounding happens per species row, before the sum: with "@" the rows give 20 + 6.67 +
        // 6.67 = 33.34, where rounding 500 / 15 at the end would give 33.33. Returns of 2 × 25 =
        // 50 raise `subtotal` and the heads (15 + 2 = 17) but not `semAdiantamento`, which leaves
        // out both the ICMS advance and the returns. The incentive enters both subtotals with its
        // four decimals.
        double subtotal, semAdiantamento, cabecasNota, funrural;
    } casos[] = {
        {"lot 1 alone: the species values", "", 1, {}, 400.00, 400.00, 15, 0.00},
        {"expense 100 spread 75/25 over 300/100", "", 1, {{"DESPESA", 100}}, 300.00, 300.00, 15, 0.00},
        {"ICMS advance 30 over two items, a share per species row", "", 1,
         {{"ADIANTAMENTO_ICMS", 30}, {"QUANTIDADE_ITEM", 2}}, 430.00, 400.00, 15, 0.00},
        {"a \"DE\" state gets no ICMS share", "", 1, {{"ADIANTAMENTO_ICMS", 30}, {"UF", "DF"}}, 400.00, 400.00,
         15, 0.00},
        {"a state without its row prices nothing", "", 1, {{"UF", "XX"}}, 0, 0, 0, 0},
        {"two lots of one species each get their own share", "", 2,
         {{"ADIANTAMENTO_ICMS", 30}, {"QUANTIDADE_ITEM", 3}}, 530.00, 500.00, 19, 0.00},
        {"Funrural 1.5 % off every species", "", 1, {{"ALIQUOTA_FUNRURAL", 1.5}}, 394.00, 394.00, 15, 6.00},
        {"partial lot with ABATIDA = ACERTADA adds 0", "", 1, {{"SITUACAO", 0}}, 0.00, 0.00, 0, 0.00},
        {"partial lot: the heads not yet settled", "UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 4 "
                                                   "WHERE id_lote_abate_preco = 1",
         1, {{"SITUACAO", 0}}, 300.00, 300.00, 6, 0.00},
        {"grouping by unit value: no expense nor ICMS share, Funrural rounded once", "", 1,
         {{"RATEAR_ITENS_VALOR_UN", 1}, {"DESPESA", 100}, {"ADIANTAMENTO_ICMS", 30}, {"ALIQUOTA_FUNRURAL", 1.5},
          {"VALOR_INCENTIVO", 5}},
         399.00, 399.00, 15, 6.00},
        {"a species subtotal with 5 in the third decimal rounds up",
         "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 1, peso_liquido = 10.005 "
         "WHERE id_lote_abate_preco = 2; DELETE FROM orvik_pec.lote_abate_preco WHERE id_lote_abate_preco = 1",
         1, {}, 10.01, 10.01, 5, 0.00},
        {"\"@\" divides each line value by 15 before rounding",
         "UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'A'", 2, {}, 33.34, 33.34, 19,
         0.00},
        {"returns raise the subtotal of an individual with SOMA_DEVOLUCAO_NOTA_ENTRADA 1",
         "UPDATE orvik_pec.parametros SET soma_devolucao_nota_entrada = 1; INSERT INTO orvik_pec.acerto_devolucao "
         "(id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, valor_unitario) VALUES (1, 50, 1, 2, 25)",
         1, {}, 450.00, 400.00, 17, 0.00},
        {"returns of a legal entity's settlement do not",
         "UPDATE orvik_pec.parametros SET soma_devolucao_nota_entrada = 1; UPDATE orvik_pec.acerto SET "
         "acerto_pessoa_juridica = 1; INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, "
         "id_especie_gado, quantidade, valor_unitario) VALUES (1, 50, 1, 2, 25)",
         1, {}, 400.00, 400.00, 15, 0.00},
        {"nor without SOMA_DEVOLUCAO_NOTA_ENTRADA",
         "INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, "
         "valor_unitario) VALUES (1, 50, 1, 2, 25)",
         1, {}, 400.00, 400.00, 15, 0.00},
        {"the incentive is added to both subtotals", "", 1, {{"VALOR_INCENTIVO", 12.3456}}, 412.3456, 412.3456,
         15, 0.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The transaction opens before prepara() and ends with the loop body, so a case that
        // switches the purchase unit or deletes a price row cannot reach the next one.
        Transaction t(database());
        prepara(c.preparo);
        const QVariantMap r = subtotal(c.lote, c.parametros);
        EXPECT_DOUBLE_EQ(r.value("SUBTOTAL_NOTA").toDouble(), c.subtotal);
        EXPECT_DOUBLE_EQ(r.value("SUBTOTALSEMADIANTA").toDouble(), c.semAdiantamento);
        EXPECT_DOUBLE_EQ(r.value("QUANTIDADE_CABECAS_NOTA").toDouble(), c.cabecasNota);
        EXPECT_DOUBLE_EQ(r.value("FUNRURAL").toDouble(), c.funrural);
    }
}

// Follows one settlement through the counting of items, the base of the bonus and the bonus
// itself. The changes build on each other here, so the order of the steps matters.
TEST_F(AcertoCalculoTest, ItemsBonusBaseAndBonus)
{
    // Items are counted per lot and species: Boi and Vaca of lot 1 plus Boi of lot 2 make 3,
    // although there are two species. This is the number that goes into QUANTIDADE_ITEM.
    EXPECT_EQ(SelectValue(settlement::SqlQuantidadeItens(), {{"ID_ACERTO", 50}, {"ID_LOTE_ABATE", 2}}).toInt(), 3);

    // The settlement's own 400 stays out of the base: lot 2 alone gives 100 − 1.5 % = 98.50.
    QVariantMap p{{"ID_ACERTO", 50},        {"ID_LOTE_ABATE", 2},   {"ALIQUOTA_FUNRURAL", 1.5},
                  {"SITUACAO", 1},          {"DESPESA", 0},         {"UF", "GO"},
                  {"ADIANTAMENTO_ICMS", 0}, {"QUANTIDADE_ITEM", 3}, {"CODIGO_EMPRESA", 1}};
    // The bonus base: the new lot alone, less its Funrural; a lot already in
    // the settlement has none.
    EXPECT_DOUBLE_EQ(SelectValue(settlement::SqlCalculaSubTotalBonus(), p).toDouble(), 98.5);
    // Lot 1 already has its acerto_lote row in settlement 50, which is what brings its base down
    // to 0.
    p["ID_LOTE_ABATE"] = 1;
    EXPECT_DOUBLE_EQ(SelectValue(settlement::SqlCalculaSubTotalBonus(), p).toDouble(), 0);
    // A whole lot with no settled head is valued 0, not divided by zero.
    exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa) VALUES (3, 1, 1);"
         "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, "
         "quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES "
         "(5, 3, 'M', 3, 0, 30, 30, 3, 1)");
    // Lot 3 has weight and price (30 × 3 = 90) but quantidade_acerto 0, so the settled heads, not
    // the value, decide the result.
    p["ID_LOTE_ABATE"] = 3;
    EXPECT_DOUBLE_EQ(SelectValue(settlement::SqlCalculaSubTotalBonus(), p).toDouble(), 0);

    exec("UPDATE orvik_pec.ordem_compra_gado SET participa_programa_bonus = 1;"
         "UPDATE orvik_pec.lote_abate SET habilitado_ue = 1 WHERE id_lote_abate = 2;"
         "INSERT INTO orvik_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) "
         "VALUES (1, 1, 2);"
         "INSERT INTO orvik_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate, "
         "bonus_ue, bonus_peso, bonus_acabamento, bonus_idade) VALUES (1, 1, 2, 1, 0.5, 0.5, 1), (2, 1, 1, 1, 1, 0, 0)");
    // Returns loyalty amount, quality amount, loyalty percentage and quality percentage, in that
    // order. On a gross value of 1000, one percentage point is worth 10, which keeps the expected
    // amounts readable.
    auto bonus = [](int lote) {
        const QVariantMap r =
            SelectRow(settlement::SqlBonus(), {{"ID_ACERTO", 50}, {"ID_LOTE_ABATE", lote}, {"VALOR_BRUTO_NOTA", 1000}});
        return QList<double>{r.value("BONUS_FIDELIDADE").toDouble(), r.value("BONUS_QUALIDADE").toDouble(),
                             r.value("PERC_BONUS_FIDELIDADE").toDouble(), r.value("PERC_BONUS_QUALIDADE").toDouble()};
    };
    // A second lot adds its bonus (with UE) to the stored one; the first lot
    // alone yields its own (its lot has no UE).
    EXPECT_EQ(bonus(2), QList<double>({37, 23, 3, 2}));
    // For lot 2, loyalty is 2 + 1 (UE) = 3 %, so 30 + the stored 7 = 37; quality is 0.5 + 0.5 + 1
    // = 2 %, so 20 + the stored 3 = 23. For lot 1 the UE point is set in the bonus row but
    // lote_abate.habilitado_ue is not, so loyalty stays at 2 % = 20 and quality is 1 % = 10, with
    // nothing stored added.
    EXPECT_EQ(bonus(1), QList<double>({20, 10, 2, 1}));
    exec("UPDATE orvik_pec.ordem_compra_gado SET participa_programa_bonus = 0");
    // Outside the bonus programme the percentages are 0 and the amounts already stored, 7 and 3,
    // are handed back unchanged.
    EXPECT_EQ(bonus(2), QList<double>({7, 3, 0, 0}));
}

// Compares the two statements on the same amounts. Both take their rate from the producer notes,
// so the test first empties that table and then inserts notes whose sums can be told apart.
TEST_F(AcertoCalculoTest, InStateAndOutOfStateResults)
{
    // Parameters both statements share. Each map then gets its own: FORA_ESTADO and
    // VALOR_INCENTIVO for SqlCalculaAcerto, ID_ACERTO for SqlForaDoEstado.
    const QVariantMap comuns{{"ID_LOTE_ABATE", 2},       {"CODIGO_EMPRESA", 1}, {"SUBTOTAL_NOTA", 100},
                             {"ADIANTAMENTO", 5},        {"FUNRURAL", 1.5},     {"BONUS_FIDELIDADE", 2},
                             {"ALIQUOTA_FUNRURAL", 1.5}, {"BONUS_QUALIDADE", 1}};
    QVariantMap p = comuns, fora = comuns;
    p.insert({{"FORA_ESTADO", 1}, {"VALOR_INCENTIVO", 0.5}});
    fora.insert("ID_ACERTO", 50);
    // Without producer notes neither statement yields a row.
    exec("DELETE FROM orvik_pec.nota_fiscal_produtor");
    // An empty map is how SelectRow reports that there was no row, so callers of these statements
    // must expect one when the lot has no notes.
    EXPECT_TRUE(SelectRow(settlement::SqlCalculaAcerto(), p).isEmpty());
    EXPECT_TRUE(SelectRow(settlement::SqlForaDoEstado(), fora).isEmpty());

    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, "
         "numero_nota, valor_icms, valor_icms_frete_rec_origem, aliquota_icms, id_acerto) VALUES "
         "(1, 1, 2, '77', 12, 3, 7, 50), (2, 1, 2, '78', 10, 0, 7, NULL), (3, 1, 1, '79', 5, 0, 12, 51)");
    // The keys are the column names exactly as the statements give them, some with a space and
    // some with an underscore. A misspelt key would read as 0 instead of failing.
    auto linha = [](const QVariantMap &r) {
        return QList<double>{r.value("VALOR BRUTO").toDouble(),   r.value("ICMS ORIGEM").toDouble(),
                             r.value("ALIQUOTA_ICMS").toDouble(), r.value("SUBTOTAL").toDouble(),
                             r.value("SUBTOTAL_NOTA").toDouble(), r.value("TOTAL LIQUIDO").toDouble()};
    };
    // Notes of one rate sum up; the lowest rate comes first.
    EXPECT_EQ(linha(SelectRow(settlement::SqlCalculaAcerto(), p)),
              QList<double>({100.5, 22, 7, 125.5, 100.5, 128.5}));
    // With FORA_ESTADO 1, gross is 100 + 0.5 incentive = 100.5, ICMS is 12 + 10 = 22, and SUBTOTAL
    // adds ICMS and the freight ICMS of 3: 125.5. The net total is 3 higher, the two bonuses 2 +
    // 1. With FORA_ESTADO 0 both ICMS amounts drop out, giving 100.5 and 103.5, while the rate is
    // still reported.
    QVariantMap dentro = p;
    dentro["FORA_ESTADO"] = 0;
    EXPECT_EQ(linha(SelectRow(settlement::SqlCalculaAcerto(), dentro)),
              QList<double>({100.5, 0, 7, 100.5, 100.5, 103.5}));
    // Out of state: only the settlement's notes, no ICMS, no incentive.
    EXPECT_EQ(linha(SelectRow(settlement::SqlForaDoEstado(), fora)),
              QList<double>({100, 0, 7, 100, 100, 103}));
    // No note carries settlement 0, yet a row comes back: ID_ACERTO 0 lifts the filter by
    // settlement. Rates 7 and 12 are both present then, and the row read has 7.
    QVariantMap qualquer = fora;
    qualquer["ID_ACERTO"] = 0;
    EXPECT_DOUBLE_EQ(SelectRow(settlement::SqlForaDoEstado(), qualquer).value("ALIQUOTA_ICMS").toDouble(), 7);
}

// The same price rows as in the subtotal, now as note items: one per species with its heads, value
// and value per head.
TEST_F(AcertoCalculoTest, NoteItemsBySpecies)
{
    // Novilha is inserted outside the loop because two cases need a third species; the others
    // leave it without heads, and it must not appear in their items.
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (3, 'Novilha', 'F')");
    const struct {
        const char *caso;
        const char *preparo;
        QVariantMap parametros;
        // The debit of 10 is split by heads, not by value: the three species have 10 heads each
        // but are worth 300, 100 and 100, and still pay 3.40, 3.30 and 3.30, the first taking the
        // remainder. Expense and ICMS follow the value instead: 300 − 75 + 30 = 255 and 100 − 25 +
        // 10 = 85. In the last case Boi gains 2 returned heads and 50 in value, Vaca gains one
        // dead head without value (100 / 6 = 16.666667), and the rendering heads form an item
        // worth 0.
        QStringList itens;   // species:quantity:subtotal:unit value
    } casos[] = {
        {"a whole lot gives its settled heads", "", {}, {"1:10:300:30", "2:5:100:20"}},
        {"a partial lot of 10 slaughtered and 4 settled gives 6 at S / 6",
         "UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 4 WHERE id_lote_abate_preco = 1",
         {{"SITUACAO", 0}}, {"1:6:300:50", "2:5:100:20"}},
        {"a complement debit of 10.00 over three equal species: 3.40, 3.30, 3.30",
         "UPDATE orvik_pec.lote_abate_preco SET quantidade = 10, quantidade_acerto = 10 WHERE id_lote_abate = 1;"
         "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, "
         "quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES "
         "(9, 1, 'M', 10, 10, 50, 50, 2, 3)",
         {{"VALOR_OCORRENCIA", 10}}, {"1:10:296.6:29.66", "2:10:96.7:9.67", "3:10:96.7:9.67"}},
        {"the Funrural not shown on the note: 1,000.00 at 1.5 % becomes 985.00",
         "DELETE FROM orvik_pec.lote_abate_preco WHERE id_lote_abate_preco = 2;"
         "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 10 WHERE id_lote_abate_preco = 1",
         {{"DESTACA_FUNRURAL", 0}, {"ALIQUOTA_FUNRURAL", 1.5}}, {"1:10:985:98.5"}},
        {"expense 100 over 300 and 100, ICMS 40 spread on the items", "UPDATE orvik_pec.parametros SET "
                                                                       "ratear_icms_itens = 1",
         {{"DESPESA", 100}, {"ADIANTAMENTO_ICMS", 40}}, {"1:10:255:25.5", "2:5:85:17"}},
        {"a \"DE\" state gets no ICMS share", "UPDATE orvik_pec.parametros SET ratear_icms_itens = 1",
         {{"ADIANTAMENTO_ICMS", 40}, {"UF", "DF"}}, {"1:10:300:30", "2:5:100:20"}},
        {"a species summing to 0 heads is left out",
         "UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 0 WHERE id_lote_abate_preco = 2", {},
         {"1:10:300:30"}},
        {"returns, rendering and dead heads join their species",
         "UPDATE orvik_pec.parametros SET soma_devolucao_nota_entrada = 1;"
         "INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, "
         "valor_unitario) VALUES (1, 50, 1, 2, 25);"
         "UPDATE orvik_pec.lote_abate SET qtde_graxa_boi = 2, id_especie_graxa_macho = 3 WHERE id_lote_abate = 1;"
         "INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 1);"
         "INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
         "id_especie_gado, quantidade) VALUES (1, 1, 2, 6);"
         "INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, "
         "numero_curral, quantidade, quantidade_morto) VALUES (1, 1, 1, '7', 6, 1)",
         {}, {"1:12:350:29.166667", "2:6:100:16.666667", "3:2:0:0"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Transaction t(database());
        prepara(c.preparo);
        // Declared after the transaction, so the query is destroyed before the rollback runs.
        Query q;
        q.SQL.SetText(settlement::SqlCalculaItensNota());
        QVariantMap p{{"ID_ACERTO", 50}, {"ID_LOTE_ABATE", 1},    {"ALIQUOTA_FUNRURAL", 0}, {"SITUACAO", 1},
                      {"DESTACA_FUNRURAL", 1}, {"DESPESA", 0}, {"UF", "GO"},           {"ADIANTAMENTO_ICMS", 0},
                      {"VALOR_OCORRENCIA", 0}, {"CODIGO_EMPRESA", 1}};
        for (auto it = c.parametros.begin(); it != c.parametros.end(); ++it)
            p[it.key()] = it.value();
        // The overrides must be merged before this loop, since the statement sees only what is
        // bound here ahead of Open().
        for (auto it = p.begin(); it != p.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        q.Open();
        QStringList itens;
        // The rows are compared as an ordered list, so the statement also has to return the
        // species in ascending order. Twelve significant digits hide binary noise (296.6) but
        // would expose a unit value not rounded to six decimals (29.166667).
        for (q.First(); !q.Eof(); q.Next())
            itens << QStringList{q.FieldByName("ESPECIE").AsString(),
                                 QString::number(q.FieldByName("QUANTIDADE").AsFloat(), 'g', 12),
                                 QString::number(q.FieldByName("SUBTOTAL").AsFloat(), 'g', 12),
                                 QString::number(q.FieldByName("VALOR UNITARIO").AsFloat(), 'g', 12)}
                         .join(':');
        EXPECT_EQ(itens, c.itens);
    }
}

// Writes the items of one note three times, as new, as existing and with a refused insert, each
// time from a freshly opened items query.
TEST_F(AcertoCalculoTest, NoteItemsWrittenForANewAndAnExistingNote)
{
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (70, 1, 70);"
         "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
         "(2, 'IPI', 1)");
    Query itens;
    itens.SQL.SetText(settlement::SqlCalculaItensNota());
    const QVariantMap p{{"ID_ACERTO", 50},       {"ID_LOTE_ABATE", 1}, {"ALIQUOTA_FUNRURAL", 0}, {"SITUACAO", 1},
                        {"DESTACA_FUNRURAL", 1}, {"DESPESA", 0},       {"UF", "GO"},           {"ADIANTAMENTO_ICMS", 0},
                        {"VALOR_OCORRENCIA", 0}, {"CODIGO_EMPRESA", 1}};
    // Reopening recomputes the items after each price change; otherwise GravaItensNota would be
    // given rows from before the UPDATE. The captured query is the one passed to it, so abre() has
    // to precede each call.
    auto abre = [&] {
        itens.Close();
        for (auto it = p.begin(); it != p.end(); ++it)
            itens.ParamByName(it.key()).SetValue(it.value());
        itens.Open();
    };
    // Sums up the note as species:heads:unit value:total:early-steer flag. The flag goes through
    // NVL because one null operand would make the whole item null, and string_agg skips nulls,
    // hiding the item. Without items the text is empty.
    auto nota = [this] {
        return scalar("SELECT string_agg(id_especie_gado || ':' || quantidade || ':' || valor_unitario || ':' || "
                      "valor_total || ':' || NVL(incentivo_precoce, 0), ' ' ORDER BY id_especie_gado, "
                      "incentivo_precoce) FROM orvik_pec.item_especie_nota WHERE sequencial_nota_entrada = 70");
    };
    abre();
    // The last argument tells a new note (true) from an existing one (false), where items are
    // matched by species.
    settlement::GravaItensNota(70, 1, itens, true);
    EXPECT_EQ(nota(), "1:10:30.00:300.00:0 2:5:20.00:100.00:0");

    // The existing note: the regular item of a species is rewritten; a species
    // whose only item is an early-steer one gets none; a species that left the
    // settlement keeps its item.
    exec("UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 4 WHERE id_lote_abate_preco = 1;"
         "UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 3 WHERE id_lote_abate_preco = 2;"
         "DELETE FROM orvik_pec.item_especie_nota WHERE id_especie_gado = 2;"
         "INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (3, 'Novilha', 'F');"
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total, incentivo_precoce) VALUES (901, 70, 2, 1, 12.35, 12.35, 1), "
         "(902, 70, 3, 2, 5, 10, 0)");
    abre();
    settlement::GravaItensNota(70, 1, itens, false);
    // Boi is now worth 100 × 4 = 400, or 40.00 a head. Vaca would come to 150, but its early-steer
    // item of 12.35 is neither rewritten nor joined by a regular one. Novilha is not among the
    // query's rows and keeps 10.00.
    EXPECT_EQ(nota(), "1:10:40.00:400.00:0 2:1:12.35:12.35:1 3:2:5.00:10.00:0");

    // A refused insert names the step and changes nothing of the caller's transaction.
    exec("DELETE FROM orvik_pec.item_especie_nota;"
         "ALTER TABLE orvik_pec.item_especie_nota ADD CONSTRAINT teste_falha CHECK (valor_total < 350)");
    // The items had to be deleted before the constraint was added, because PostgreSQL checks
    // existing rows too and Boi's 400.00 breaks the limit of 350. The same 400 now makes the
    // insert fail, while Vaca's 150 would pass.
    abre();
    {
        Transaction t(database());
        try {
            settlement::GravaItensNota(70, 1, itens, true);
            ADD_FAILURE() << "no error";
        } catch (const std::exception &e) {
            // Only the step's prefix is compared, including its carriage return; the database's
            // own text follows it and is printed when the check fails.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erro ao gerar o Item da Nota de Entrada: \r"))
                << e.what();
        }
    }
    // Read after the block, once the transaction has gone: not even the item that meets the limit
    // is left.
    EXPECT_EQ(nota(), "");
}

// Here an item is a species at one price, its quantity is a weight and the heads have their own
// column. Item 901 stands for what an earlier run left on the note.
TEST_F(AcertoCalculoTest, NoteItemsGroupedByUnitPriceReplaceTheNotesItems)
{
    exec("UPDATE orvik_pec.parametros SET unidade_medida_nota_entrada = 'KG', soma_devolucao_nota_entrada = 1;"
         "INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao, graxaria) VALUES (2, 'Graxaria', 1);"
         "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, "
         "quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota, id_tipificacao_gado) VALUES "
         "(7, 1, 'M', 1, 1, 20, 20, 3, 1, 2), (8, 1, 'M', 2, 2, 30, 30, 3, 1, 1);"
         "INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, "
         "valor_unitario) VALUES (1, 50, 1, 2, 25);"
         "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (70, 1, 70);"
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total, incentivo_precoce) VALUES (901, 70, 2, 1, 12.35, 12.35, 1)");
    Query itens;
    itens.SQL.SetText(settlement::SqlCalculaItensNotaValorUnitario());
    itens.ParamByName("ID_ACERTO").SetAsInteger(50);
    // Lot 2 is not in the settlement yet, so its Boi at 2.50 shows that the lot passed in is
    // listed beside the settlement's own.
    itens.ParamByName("ID_LOTE_ABATE").SetAsInteger(2);
    itens.Open();
    // Boi at 3.00 joins price rows 1 and 8: 300 + 90 = 390 over 130 kg and 10 + 2 = 12 heads; row
    // 7 (60) has a rendering classification and stays out. The return keeps quantity 2 and value
    // 50. Item 901 is gone afterwards even though it was an early-steer one, unlike with
    // GravaItensNota on an existing note.
    settlement::GravaItensNotaValorUnitario(70, itens);
    // Lines of one species and price sum up (the rendering line stays out);
    // each return is one head.
    EXPECT_EQ(scalar("SELECT string_agg(id_especie_gado || ':' || valor_unitario || ':' || codigo_unidade_medida || ':' "
                     "|| valor_total || ':' || quantidade || ':' || quantidade_cabecas, ' ' ORDER BY id_especie_gado, "
                     "valor_unitario) FROM orvik_pec.item_especie_nota WHERE sequencial_nota_entrada = 70"),
              "1:2.50:KG:100.00:40:4 1:3.00:KG:390.00:130:12 1:25.00:KG:50.00:2:1 2:2.00:KG:100.00:50:5");
}

} // namespace
