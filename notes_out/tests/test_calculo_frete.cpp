// The freight arithmetic: weight and price per tonne to the freight value,
// then base, ICMS and total, in exact decimals.
#include "notes_out/CalculoFrete.h"

#include <gtest/gtest.h>

using notes_out::CalculaTotais;
using notes_out::ValorFrete;

TEST(CalculoFrete, FreightValueRoundsToThreeThenTwoDecimalsTiesToEven)
{
    struct Caso {
        double peso, preco, esperado;
    };
    const Caso casos[] = {
        {15000, 80.00, 1200.00},
        {1234.567, 80.00, 98.76},   // 98.76536 -> 98.765 -> 98.76 (tie to even)
        {125, 0.50, 0.06},          // 0.0625 -> 0.062 (tie to even) -> 0.06
        {375, 0.10, 0.04},          // 0.0375 -> 0.038 (tie to even) -> 0.04
        {0, 80.00, 0.00},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(ValorFrete(c.peso, c.preco), c.esperado) << c.peso << " x " << c.preco;
}

TEST(CalculoFrete, BaseIcmsAndTotalFollowTheTakerRule)
{
    const auto pago = CalculaTotais(1200.00, 10.00, 0, 25.00, 0, 12, true);
    EXPECT_DOUBLE_EQ(pago.base, 1235.00);
    EXPECT_DOUBLE_EQ(pago.icms, 148.20);
    EXPECT_DOUBLE_EQ(pago.total, 1383.20);
    const auto semIcms = CalculaTotais(1200.00, 10.00, 0, 25.00, 0, 12, false);
    EXPECT_DOUBLE_EQ(semIcms.icms, 148.20);
    EXPECT_DOUBLE_EQ(semIcms.total, 1235.00);
    // A rate of 0 gives no tax; the ICMS is rounded to cents, ties to even.
    EXPECT_DOUBLE_EQ(CalculaTotais(100, 0, 0, 0, 0, 0, true).icms, 0);
    EXPECT_DOUBLE_EQ(CalculaTotais(0.25, 0, 0, 0, 0, 10, true).icms, 0.02);   // 0.025 -> 0.02
    EXPECT_DOUBLE_EQ(CalculaTotais(0.35, 0, 0, 0, 0, 10, true).icms, 0.04);   // 0.035 -> 0.04
}
