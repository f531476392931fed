// Amounts and days in Portuguese words.
#include "framework/routines/Extenso.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(Extenso, AmountsInWords)
{
    const TExtenso extenso;
    // The sign is dropped, so -15.2 reads as fifteen reais and twenty cents, and the value is
    // rounded to cents before it is split: 999.999 becomes 1000.00 and reads "mil reais". A round
    // million or billion takes "de" before the currency, while 1000001 does not. After "mil", an
    // "e" joins a rest such as 20 or 100, but not 234, which has its own "e" inside.
    const struct { double valor; const char *texto; } casos[] = {
        {0, "zero reais"},
        {1, "um real"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {2.75, "dois reais e setenta e cinco centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "mil reais"},
        {1100, "mil e cem reais"},
        {1020, "mil e vinte reais"},
        {1234.5, "mil duzentos e trinta e quatro reais e cinquenta centavos"},
        {21000, "vinte e um mil reais"},
        {1000000, "um milhão de reais"},
        {2500000, "dois milhões e quinhentos mil reais"},
        {2000000000, "dois bilhões de reais"},
        {1000001, "um milhão e um reais"},
        {-15.2, "quinze reais e vinte centavos"},
        {999.999, "mil reais"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(extenso.Texto(c.valor).toStdString(), c.texto) << c.valor;
}

TEST(Extenso, CurrencyWordsAndDays)
{
    // The cents keep their default word when the two currency words are replaced.
    TExtenso dolar;
    dolar.MoedaSingular = "dólar";
    dolar.MoedaPlural = "dólares";
    EXPECT_EQ(dolar.Texto(1.01).toStdString(), "um dólar e um centavo");
    EXPECT_EQ(DiaExtenso(1).toStdString(), "Um");
    EXPECT_EQ(DiaExtenso(14).toStdString(), "Quatorze");
    EXPECT_EQ(DiaExtenso(31).toStdString(), "Trinta e Um");
    // A day outside the month gives empty text, not an error.
    EXPECT_EQ(DiaExtenso(0), QString());
    EXPECT_EQ(DiaExtenso(32), QString());
    EXPECT_EQ(DiaExtensoEspanhol(1).toStdString(), "Uno");
    EXPECT_EQ(DiaExtensoEspanhol(16).toStdString(), "Dieciséis");
    EXPECT_EQ(DiaExtensoEspanhol(31).toStdString(), "Treinta y uno");
    EXPECT_EQ(DiaExtensoEspanhol(0), QString());
}
