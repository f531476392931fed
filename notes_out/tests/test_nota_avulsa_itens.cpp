// The standalone-note editor's items: the header totals, the discount spread
// and the check an item passes before it is stored.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include "notes_out/avulsa/TotaisNotaAvulsa.h"
#include "notes_out/avulsa/item/ArredondamentoItem.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::Mostra;
using notes_out::testing::NotaAvulsa;
namespace avulsa = notes_out::avulsa;

namespace {

// Checks the money arithmetic of a note at two levels. The plain tests pass items built in memory
// to CalculaTotaisNota and need no database. The fixture tests store items as rows, then run the
// SQL discount spread or the editor's Calcula_Valores and read back what was written. An item
// built without a total has 0 there, so a case that still yields products shows they came from
// quantity or weight times unit value.
avulsa::ItemTotalNota Item(const char *unidade, double quantidade, double peso, double unitario, double total = 0)
{
    avulsa::ItemTotalNota i;
    i.unidade = QString::fromLatin1(unidade);
    i.quantidade = quantidade;
    i.peso = peso;
    i.valorUnitario = unitario;
    i.valorTotal = total;
    return i;
}

} // namespace

TEST(TotaisNotaAvulsa, ProductsDiscountsWithholdingsAndTotal)
{
    struct Caso {
        const char *nome;
        QList<avulsa::ItemTotalNota> itens;
        avulsa::CabecalhoTotalNota cabecalho;
        double produtos, desconto, total;
    };
    // The base of 1000 turns the rate straight into the amounts at the limit: 1.0 gives 10.00 and
    // 1.001 gives 10.01.
    auto comIrrf = [](double taxa) {
        auto i = Item("UN", 1, 0, 1000, 1000);
        i.irrf = taxa;
        return i;
    };
    auto comPercentual = [](avulsa::ItemTotalNota i, double p) {
        i.descontoPercentual = p;
        return i;
    };
    avulsa::CabecalhoTotalNota digitado;
    digitado.totalProdutosDigitado = 250;
    avulsa::CabecalhoTotalNota comDescontoNota;
    comDescontoNota.descontosNota = 15;
    avulsa::CabecalhoTotalNota comDespesas;
    comDespesas.despesasAcessorias = 7.5;
    avulsa::CabecalhoTotalNota porTotal;
    // With this flag the item's typed 40 counts, and 3 x 0.335 is ignored.
    porTotal.itemPorValorTotal = true;
    // 3 x 0.336 is 1.008, which rounding would make 1.01, so that case is the one that proves the
    // cut. The KG item has quantity 1 and weight 3, so using the quantity would give 0.33. In the
    // last case 10 - 15 is held at 0 in the total, while the discount is still reported as 15.
    const Caso casos[] = {
        // Cut to the cent, not rounded.
        {"UN 3 x 0.335", {Item("UN", 3, 0, 0.335)}, {}, 1.00, 0, 1.00},
        {"UN 3 x 0.336", {Item("UN", 3, 0, 0.336)}, {}, 1.00, 0, 1.00},
        {"KG by weight", {Item("KG", 1, 3, 0.335)}, {}, avulsa::Truncar(3 * 0.335), 0, avulsa::Truncar(3 * 0.335)},
        {"typed totals of a complementary note", {Item("UN", 3, 0, 0.335, 40)}, porTotal, 40, 0, 40},
        // An IRRF of 10.00 is not withheld, 10.01 is.
        {"IRRF 10.00", {comIrrf(1.0)}, {}, 1000, 0, 1000},
        {"IRRF 10.01", {comIrrf(1.001)}, {}, 1000, 0, 1000 - 10.01},
        {"no item value keeps the typed products", {Item("UN", 0, 0, 0)}, digitado, 250, 0, 250},
        {"no items keep the typed products", {}, digitado, 250, 0, 250},
        // A percent discount on a unit item is taken on quantity x unit value.
        {"percent on a unit item", {comPercentual(Item("UN", 4, 0, 25), 10)}, {}, 100, 10, 90},
        {"percent on a KG item", {comPercentual(Item("KG", 1, 2, 50), 10)}, {}, 100, 10, 90},
        {"note discounts", {Item("UN", 1, 0, 100)}, comDescontoNota, 100, 15, 85},
        {"accessory expenses", {Item("UN", 1, 0, 100)}, comDespesas, 100, 0, 107.5},
        {"never below zero", {Item("UN", 1, 0, 10)}, comDescontoNota, 10, 15, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const avulsa::TotaisNota t = avulsa::CalculaTotaisNota(c.itens, c.cabecalho);
        // The tolerance absorbs binary fractions such as 1000 - 10.01 and is far below a cent, so
        // a total wrong by one cent still fails.
        EXPECT_NEAR(t.totalProdutos, c.produtos, 1e-9);
        EXPECT_NEAR(t.desconto, c.desconto, 1e-9);
        EXPECT_NEAR(t.valorTotal, c.total, 1e-9);
    }
}

TEST(TotaisNotaAvulsa, IpiIcmsStWeightsAndIssOfTheCompany)
{
    auto a = Item("KG", 2, 10, 5, 50);
    a.ipi = 10; // on the weight of a KG item: 10 x 5 x 10%
    a.icmsSt = 3;
    a.iss = 2;
    auto b = Item("UN", 4, 1.5, 10, 40);
    b.ipiValor = 2.5; // fixed IPI, the rate being 0
    b.inss = 10;
    avulsa::CabecalhoTotalNota c;
    c.incideIss = true;
    // IPI is 5 from the first item plus the fixed 2.5. Weights are added per item and not
    // multiplied by quantity, 10 + 1.5, and volumes are the quantities, 2 + 4. The INSS of 4 and
    // the ISS of 1 are withheld although both are under the 10.00 limit that holds for IRRF.
    const avulsa::TotaisNota t = avulsa::CalculaTotaisNota({a, b}, c);
    EXPECT_NEAR(t.valorIpi, 7.5, 1e-9);
    EXPECT_NEAR(t.icmsSt, 3, 1e-9);
    EXPECT_NEAR(t.peso, 11.5, 1e-9);
    EXPECT_NEAR(t.volumes, 6, 1e-9);
    // 90 products + 7.5 IPI - 4 INSS - 1 ISS + 3 ST
    EXPECT_NEAR(t.valorTotal, 95.5, 1e-9);
    // The item keeps its ISS rate of 2; only the header flag changes, and the total rises by that
    // 1.
    c.incideIss = false;
    EXPECT_NEAR(avulsa::CalculaTotaisNota({a, b}, c).valorTotal, 96.5, 1e-9);
}

class NotaAvulsaItensTotais : public NotaAvulsa {
protected:
    void ItemDb(qint64 nota, const QString &colunas, const QString &valores)
    {
        // Both texts are pasted into the SQL as they are, so columns and values must agree in
        // number and order, and text values must bring their own quotes.
        exec(QStringLiteral("INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, %1) VALUES (%2, %3)")
                 .arg(colunas)
                 .arg(nota)
                 .arg(valores));
    }
};

TEST_F(NotaAvulsaItensTotais, TheDiscountIsSharedToTheCentAndASecondRunGivesTheSameShares)
{
    Nota(1, 1);
    for (const char *total : {"100", "100", "100"})
        ItemDb(1, "valor_total", total);
    // The two discounts add up to 10. A third of it cut to the cent is 3.33, and the cent left
    // over goes to the last item, making 3.34. The second pass would show larger shares if the
    // function added to them instead of setting them.
    exec("INSERT INTO orvik_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 7), (1, 3)");
    for (int vez = 0; vez < 2; ++vez) {
        exec("SELECT pkg_item_nota_servico.rateio_valor_desconto(1)");
        EXPECT_EQ(scalar("SELECT string_agg(valor_desconto::text, ' ' ORDER BY sequencial_item_nota_servico) "
                         "FROM orvik_mat.item_nota_servico"),
                  "3.33 3.33 3.34");
    }
    // Items of no value share nothing.
    exec("UPDATE orvik_mat.item_nota_servico SET valor_total = 0");
    exec("SELECT pkg_item_nota_servico.rateio_valor_desconto(1)");
    // The shares summed to 10.00 before this run, so 0.00 shows they were overwritten, and that a
    // note worth zero raises no division error.
    EXPECT_EQ(scalar("SELECT SUM(valor_desconto) FROM orvik_mat.item_nota_servico"), "0.00");
}

TEST_F(NotaAvulsaItensTotais, TheEditorWritesTheTotalsAndARemovedDiscountLeavesZero)
{
    // The stored discount of 12 is deliberately stale: it must become 10 from the items, and later
    // 0.
    Nota(1, 1, {}, "desconto_valor = 12, valor_ipi = 0");
    // The stored total of 1.01 differs from 3 x 0.335 cut to 1.00. Products of 101.00 therefore
    // show that the editor calculates the item again and does not add up stored totals.
    ItemDb(1, "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, valor_icms_st",
           "'UN', 3, 1.25, 0.335, 1.01, 0.5");
    ItemDb(1, "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, desconto_percentual",
           "'UN', 4, 2, 25, 100, 10");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetItens);
        e.Calcula_Valores();
        Query &n = *l.Q_Nota_Saida;
        EXPECT_DOUBLE_EQ(n.FieldByName("TOTAL_PRODUTOS").AsFloat(), 101.00);
        EXPECT_DOUBLE_EQ(n.FieldByName("DESCONTO_VALOR").AsFloat(), 10);
        // 101.00 products - 10 discount + 0.5 ICMS ST.
        EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 91.5);
        EXPECT_DOUBLE_EQ(n.FieldByName("PESO_BRUTO").AsFloat(), 3.25);
        EXPECT_DOUBLE_EQ(n.FieldByName("QUANTIDADE_VOLUMES").AsFloat(), 7);
        EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_ICMS_ST").AsFloat(), 0.5);
        // Without discounts the header's old discount is cleared.
        exec("UPDATE orvik_mat.item_nota_servico SET desconto_percentual = 0");
        // The open query still holds the rows with the 10 percent, since the update went straight
        // to the table. Without reopening it, the calculation would find the old discount again.
        e.Q_Item_Servico->Close();
        e.Q_Item_Servico->Open();
        e.Calcula_Valores();
        EXPECT_DOUBLE_EQ(n.FieldByName("DESCONTO_VALOR").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 101.5);
    });
}
