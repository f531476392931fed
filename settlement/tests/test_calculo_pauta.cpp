// The pauta arithmetic: species rows of the price groups, the pauta values in
// each Funrural form (shown apart, São Paulo with and without the "DE" region,
// another state, free Funrural, a legal entity), today's surcharge, the
// embedding of a share of the difference, the discount rate and the weighed
// value by purchase unit.
#include "FaturamentoFixture.h"

#include "framework/routines/U_ORVIK.h"
#include "settlement/CalculoPauta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace settlement::pauta;

namespace {

// Two species at 12 % ICMS: BOI 10 heads at 200, VACA 5 heads at 150; net of
// ICMS 176 and 132, totals 1760 and 660, ICMS 330.
std::vector<GrupoPauta> DuasEspecies()
{
    // The fields run species, pauta value, ICMS rate, heads. The ICMS of 330 is 12 % of 200 × 10
    // plus 12 % of 150 × 5, that is 240 + 90.
    return {{"BOI", 200, 12, 10}, {"VACA", 150, 12, 5}};
}

// With these values Funrural is 2.3 % of the gross 2750, so 63.25, and 3000 less 63.25 gives the
// romaneio total of 2936.75 that several cases expect. Flags left out here keep the defaults of
// Parametros; a test changes them on its own copy.
Parametros Base()
{
    Parametros p;
    p.aliquotaFunrural = 2.3;
    p.valorPesado = 3000;
    p.adiantamento = 100;
    return p;
}

// 0.29 × 100 lands just below 29 in binary, so cutting the fraction without a tolerance would lose
// a cent and give 0.28. The negative value tells truncation from floor, which would give -48.08.
TEST(CalculoPauta, TruncatesTowardsZeroKeepingWholeCents)
{
    EXPECT_DOUBLE_EQ(Trunca(171.193), 171.19);
    EXPECT_DOUBLE_EQ(Trunca(0.1 * 3 * 100 / 100), 0.3);   // 0.30000000000000004
    EXPECT_DOUBLE_EQ(Trunca(0.29), 0.29);   // 28.999999999999996 cents
    EXPECT_DOUBLE_EQ(Trunca(-48.079), -48.07);
}

// V is the sum of the pauta values of the groups with heads, divided by the number of groups of
// the species: (200 + 210) / 2 = 205 for two lots. Rows are compared by position, so the table
// also fixes their order: rate 7 comes out before 12 although the 12 % group goes in first.
TEST(CalculoPauta, SpeciesRowsAverageTheLotsAndDropSpeciesWithoutHeads)
{
    struct Caso {
        const char *nome;
        std::vector<GrupoPauta> grupos;
        std::vector<LinhaPauta> esperado;   // especie, aliquota, n, V
    } casos[] = {
        {"one lot", {{"BOI", 200, 12, 10}}, {{"BOI", 12, 10, 200}}},
        {"two lots average", {{"BOI", 200, 12, 10}, {"BOI", 210, 12, 6}}, {{"BOI", 12, 16, 205}}},
        // A lot without heads counts in the divisor but not in the sum.
        {"a lot without heads", {{"BOI", 200, 12, 10}, {"BOI", 210, 12, 0}}, {{"BOI", 12, 10, 100}}},
        // Two ICMS rates: two rows, each with all heads and V halved.
        {"two ICMS rates", {{"BOI", 200, 12, 10}, {"BOI", 200, 7, 10}}, {{"BOI", 7, 10, 100}, {"BOI", 12, 10, 100}}},
        {"species without heads left out", {{"BOI", 200, 12, 10}, {"VACA", 150, 12, 0}}, {{"BOI", 12, 10, 200}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto linhas = LinhasDosGrupos(c.grupos);
        // Asserted rather than expected, because the loop below indexes esperado by the size of
        // linhas.
        ASSERT_EQ(linhas.size(), c.esperado.size());
        for (size_t i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].especie, c.esperado[i].especie);
            EXPECT_DOUBLE_EQ(linhas[i].aliquotaIcms, c.esperado[i].aliquotaIcms);
            EXPECT_DOUBLE_EQ(linhas[i].quantidade, c.esperado[i].quantidade);
            EXPECT_DOUBLE_EQ(linhas[i].valorPauta, c.esperado[i].valorPauta);
        }
    }
}

// Shown apart, the unit values stay at 176 and 132 and Funrural comes off the net. In another
// state it is taken out of the species totals, each with the full ICMS in its base: 1760 - 2.3 % ×
// (1760 + 330) = 1711.93. In region DE each species carries half the ICMS: 1760 - 2.3 % × (1760 +
// 165) = 1715.725.
TEST(CalculoPauta, PautaValuesInEachFunruralForm)
{
    struct Caso {
        const char *nome;
        int destaca;
        bool sp, de;
        int livre;
        double r;
        // The u columns are values per head, the t columns species totals, both net of ICMS; fr is
        // the Funrural amount, which for the rate 0 of the legal entity is 0.
        double uBoi, tBoi, uVaca, tVaca, fr, subtotal, liquido, romaneio, diferenca;
    } casos[] = {
        {"shown apart", 1, false, false, 0, 2.3, 176, 1760, 132, 660, 63.25, 2750, 2586.75, 2936.75, 350},
        {"other state", 0, false, false, 0, 2.3, 171.19, 1711.93, 127.44, 637.23, 63.25, 2679.16, 2579.16, 2936.75,
         357.59},
        {"SP region DE", 0, true, true, 0, 2.3, 171.57, 1715.725, 128.20, 641.025, 63.25, 2686.75, 2586.75, 2936.75,
         350},
        {"SP other region", 0, true, false, 0, 2.3, 176, 1760, 132, 660, 63.25, 2750, 2650, 2936.75, 350},
        {"free Funrural", 1, false, false, 1, 2.3, 176, 1760, 132, 660, 63.25, 2750, 2586.75, 3000, 413.25},
        {"legal entity", 0, false, false, 0, 0, 176, 1760, 132, 660, 0, 2750, 2650, 3000, 350},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Parametros p = Base();
        p.destacaFunrural = c.destaca;
        p.empresaSP = c.sp;
        p.regiaoDE = c.de;
        p.funruralLivre = c.livre;
        p.aliquotaFunrural = c.r;
        const ValoresPauta v = CalculaValoresPauta(DuasEspecies(), p);
        ASSERT_EQ(v.linhas.size(), 2u);
        EXPECT_DOUBLE_EQ(v.icms, 330);
        // The value per head is truncated from the total, not the other way round: 1711.93 / 10 =
        // 171.193 becomes 171.19, while the total keeps 1711.93 instead of 171.19 × 10 = 1711.90.
        EXPECT_NEAR(v.linhas[0].valorApurado, c.uBoi, 1e-9);
        EXPECT_NEAR(v.linhas[0].valorTotal, c.tBoi, 1e-9);
        EXPECT_NEAR(v.linhas[1].valorApurado, c.uVaca, 1e-9);
        EXPECT_NEAR(v.linhas[1].valorTotal, c.tVaca, 1e-9);
        EXPECT_NEAR(v.funrural, c.fr, 1e-9);
        // The subtotal puts the ICMS back on the species totals: 1711.93 + 637.23 + 330 = 2679.16
        // for the other state.
        EXPECT_NEAR(v.subtotal, c.subtotal, 1e-9);
        // The advance of 100 comes off in each case; the Funrural of 63.25 comes off here as well
        // when it is shown apart: 2750 - 63.25 - 100 = 2586.75.
        EXPECT_NEAR(v.liquido, c.liquido, 1e-9);
        // Free Funrural leaves the 3000 whole although the amount of 63.25 is still worked out;
        // its difference then grows to 3000 - 2586.75 = 413.25.
        EXPECT_NEAR(v.totalRomaneio, c.romaneio, 1e-9);
        EXPECT_NEAR(v.diferenca, c.diferenca, 1e-9);
    }
}

// The surcharge is added per head after ICMS has been taken off: 176 + 5.5 = 181.5, times 10 heads
// is 1815. The subtotal becomes 1815 + 660 + 330 = 2805, with the ICMS still reckoned on the plain
// pauta value.
TEST(CalculoPauta, TodaysSurchargeRaisesTheUnitValueButNotTheIcms)
{
    Parametros p = Base();
    p.destacaFunrural = 1;
    p.acrescimos = {{"BOI", 5.5}};
    // The surcharge list is set for both calls, so the third argument alone decides whether it
    // counts.
    const ValoresPauta sem = CalculaValoresPauta(DuasEspecies(), p);
    const ValoresPauta com = CalculaValoresPauta(DuasEspecies(), p, true);
    EXPECT_DOUBLE_EQ(sem.linhas[0].valorApurado, 176);
    EXPECT_DOUBLE_EQ(com.linhas[0].valorApurado, 181.5);
    EXPECT_DOUBLE_EQ(com.linhas[0].valorTotal, 1815);
    EXPECT_DOUBLE_EQ(com.linhas[1].valorApurado, 132);   // no surcharge for VACA
    EXPECT_DOUBLE_EQ(com.icms, 330);
    EXPECT_NEAR(com.subtotal, 2805, 1e-9);
}

// 10 % of the difference of 350 is 35, and over 15 settled heads 2.33 after the third decimal is
// dropped. Shown apart, BOI goes from 176 to 178.33 per head. In the other state Funrural is then
// taken out: 1783.30 - 2.3 % × (1783.30 + 330) = 1734.69, or 173.46 per head.
TEST(CalculoPauta, EmbeddingTenPercentOfTheDifference)
{
    struct Caso {
        const char *nome;
        int destaca;
        double uBoi, teBoi, uVaca, teVaca, subtotal, liquido, np;
    } casos[] = {
        {"shown apart", 1, 178.33, 1783.3, 134.33, 671.65, 2784.95, 2620.9, 315.05},
        {"other state", 0, 173.46, 1734.6, 129.72, 648.6, 2713.2, 2613.2, 322.75},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Parametros p = Base();
        p.destacaFunrural = c.destaca;
        const Calculo calc = CalculaEmbutido(DuasEspecies(), p, 10, 350, 15);
        EXPECT_DOUBLE_EQ(calc.aEmbutir, 35);
        EXPECT_DOUBLE_EQ(calc.embutidoPorCabeca, 2.33);
        // The products take the exact 35, not 15 × 2.33: 1760 + 660 + 35 = 2455.
        EXPECT_NEAR(calc.valorProdutos, 2455, 1e-9);
        EXPECT_NEAR(calc.funrural, 64.05, 1e-9);
        ASSERT_EQ(calc.linhas.size(), 2u);
        EXPECT_DOUBLE_EQ(calc.linhas[0].valorPauta, 200);
        EXPECT_NEAR(calc.linhas[0].valorApurado, c.uBoi, 1e-9);
        // Here the total is rebuilt from the truncated value per head, unlike the plain pauta
        // values: 173.46 × 10 = 1734.60.
        EXPECT_NEAR(calc.linhas[0].valorTotalEmbutido, c.teBoi, 1e-9);
        EXPECT_NEAR(calc.linhas[1].valorApurado, c.uVaca, 1e-9);
        EXPECT_NEAR(calc.linhas[1].valorTotalEmbutido, c.teVaca, 1e-9);
        EXPECT_NEAR(calc.subtotal, c.subtotal, 1e-9);
        EXPECT_NEAR(calc.liquido, c.liquido, 1e-9);
        // np is what the note still leaves of the weighed value after Funrural: 3000 - 64.05 -
        // 2620.90 = 315.05 when shown apart.
        EXPECT_NEAR(calc.np, c.np, 1e-9);
    }
}

// With no settled heads there is nothing to divide the 35 by; the share per head must come out as
// 0, leaving BOI at 176 × 10 = 1760.
TEST(CalculoPauta, EmbeddingWithoutSettledHeadsAddsNothing)
{
    Parametros p = Base();
    p.destacaFunrural = 1;
    const Calculo calc = CalculaEmbutido(DuasEspecies(), p, 10, 350, 0);
    EXPECT_DOUBLE_EQ(calc.embutidoPorCabeca, 0);
    EXPECT_NEAR(calc.linhas[0].valorTotalEmbutido, 1760, 1e-9);
}

// The legal entity's own rate of 1.5 applies only with the parameter switched on; otherwise it
// gets the individual's 2.3. Its Funrural rate is 0 either way, so the discount rate and the
// Funrural rate must not be taken for one another.
TEST(CalculoPauta, DiscountRateFollowsTheParametersAndNeverChance)
{
    struct Caso {
        int utiliza;
        const char *tipo;
        double taxa, r;
    } casos[] = {
        {1, "F", 2.3, 2.3},
        {1, "J", 1.5, 0},
        {0, "F", 2.3, 2.3},   // the individual rate, the same at every opening
        {0, "J", 2.3, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + std::to_string(c.utiliza));
        const double taxa = TaxaDesconto(c.utiliza, c.tipo, 2.3, 1.5);
        EXPECT_DOUBLE_EQ(taxa, c.taxa);
        EXPECT_DOUBLE_EQ(AliquotaFunrural(c.tipo, taxa), c.r);
    }
}

// An "@" is 15 kg, hence 450.5 × 300 / 15 = 9010. By kilogram the rows give 135150 + 1234 =
// 136384, and the same 500 and 10 come off to leave 135874.
TEST(CalculoPauta, WeighedValueFollowsThePurchaseUnit)
{
    const std::vector<LinhaPesada> linhas = {{450.5, 300}, {100, 12.34}};
    // By "@": 9010 + 82.27 (82.2666… rounded per row), less 500 and 10.
    EXPECT_NEAR(ValorPesado(linhas, "@", 500, 10), 8582.27, 1e-9);
    // By kilogram the values are not divided by 15.
    EXPECT_NEAR(ValorPesado(linhas, "KG", 500, 10), 135874, 1e-9);
}

} // namespace

namespace {

// Order 1 with lots 1 and 2 in state GO: BOI (pauta 200) with 10 heads settled
// of 10 in lot 1 and 0 of 6 in lot 2, VACA (pauta 150) with 3 of 5 in lot 1;
// the rancher's producer note at 12 % with items, another without items.
class GruposPautaTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        ordem(1);
        // The UPDATE has no WHERE, so it must run before note 3 goes in, or that note would lose
        // its own rate of 4. Note 3 has no items and the MS row is priced at 999, so a 4 or a 999
        // in a result shows that a filter was missed.
        exec(R"SQL(
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate) VALUES (2, 1, 1, CURRENT_DATE);
UPDATE orvik_pec.nota_fiscal_produtor SET id_propriedade_rural = 100, aliquota_icms = 12, id_entidade = 10;
INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, quantidade) VALUES (1, 1, 16);
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota, id_propriedade_rural, aliquota_icms, id_entidade)
  VALUES (3, 1, '3', 100, 4, 10);
INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor) VALUES (1, 'GO', 1, 200), (2, 'GO', 2, 150), (3, 'MS', 1, 999);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_especie_gado_nota, especie_pauta, quantidade, quantidade_acerto)
  VALUES (1, 1, 1, 1, 10, 10), (2, 1, 2, 2, 5, 3), (3, 2, 1, 1, 6, 0);
)SQL");
    }
};

// Situation 1 counts settled heads, 0 the heads still open: for BOI 10 + 0 settled, and (10 - 10)
// + (6 - 0) = 6 open. The settled count returned beside the groups does not follow the situation:
// it is 13 for the order in both cases.
TEST_F(GruposPautaTest, GroupsOfTheOrderOrOfTheListedLotsBySituation)
{
    struct Caso {
        const char *nome;
        bool porLote;
        QList<int> lotes;   // IN-list key 0
        QString uf;
        int situacao;
        std::vector<GrupoPauta> esperado;
        double cabecasAcerto;
    } casos[] = {
        {"order, settled heads", false, {}, "GO", 1, {{"1", 200, 12, 10}, {"2", 150, 12, 3}}, 13},
        {"order, open heads", false, {}, "GO", 0, {{"1", 200, 12, 6}, {"2", 150, 12, 2}}, 13},
        // By lot each lot is a group of its own, a lot without heads included.
        {"lots 1 and 2, settled", true, {1, 2}, "GO", 1, {{"1", 200, 12, 0}, {"1", 200, 12, 10}, {"2", 150, 12, 3}}, 13},
        {"lot 2 only, open heads", true, {2}, "GO", 0, {{"1", 200, 12, 6}}, 0},
        // No producer note of the order lies in MS.
        {"another state", false, {}, "MS", 1, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ::LimpaClausulaIn(0);
        // The IN list is kept outside the query and outlives a case, so it is emptied before the
        // case's own lots go in.
        for (int lote : c.lotes)
            ::InsereClausulaIn(0, lote);
        // Starting from -1 makes a call that leaves the count unwritten fail, even in the cases
        // that expect 0.
        double acerto = -1;
        auto grupos = LeGruposPauta(1, c.porLote, c.uf, c.situacao, 10, &acerto);
        // Sorted by species and then heads so the comparison does not rest on the order of the
        // query; the expected rows are written in that order, the lot with 0 heads before the one
        // with 10.
        std::sort(grupos.begin(), grupos.end(), [](const GrupoPauta &a, const GrupoPauta &b) {
            return std::tie(a.especie, a.cabecas) < std::tie(b.especie, b.cabecas);
        });
        ASSERT_EQ(grupos.size(), c.esperado.size());
        for (size_t i = 0; i < grupos.size(); ++i) {
            EXPECT_EQ(grupos[i].especie, c.esperado[i].especie);
            EXPECT_DOUBLE_EQ(grupos[i].valorPauta, c.esperado[i].valorPauta);
            EXPECT_DOUBLE_EQ(grupos[i].aliquotaIcms, c.esperado[i].aliquotaIcms);
            EXPECT_DOUBLE_EQ(grupos[i].cabecas, c.esperado[i].cabecas);
        }
        EXPECT_DOUBLE_EQ(acerto, c.cabecasAcerto);
    }
}

// Note 2 adds a rate of 7 and has an item, so it counts beside the 12 of note 1. Two species times
// two rates give four rows.
TEST_F(GruposPautaTest, EveryPriceRowPairsWithEachIcmsRateOfTheNotes)
{
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota, "
         "id_propriedade_rural, aliquota_icms, id_entidade) VALUES (2, 1, '2', 100, 7, 10);"
         "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
         "quantidade) VALUES (2, 2, 5)");
    const auto linhas = LinhasDosGrupos(LeGruposPauta(1, false, "GO", 1, 10));
    // Each species twice, with all its heads and the pauta value halved.
    ASSERT_EQ(linhas.size(), 4u);
    for (const LinhaPauta &l : linhas) {
        SCOPED_TRACE((l.especie + " " + QString::number(l.aliquotaIcms)).toStdString());
        // Both rates share the divisor of the species: BOI 200 / 2 = 100 and VACA 150 / 2 = 75.
        // The heads are not split, so adding them up across rates would count them twice.
        EXPECT_DOUBLE_EQ(l.valorPauta, l.especie == "1" ? 100 : 75);
        EXPECT_DOUBLE_EQ(l.quantidade, l.especie == "1" ? 10 : 3);
    }
}

} // namespace
