// Client-side amounts and texts of a payable title.
#include "payables/TituloPagarValores.h"

#include <gtest/gtest.h>

using payables::CalculaValorLiquidoTitulo;
using payables::NormalizaNumeroTitulo;
using payables::ValoresTitulo;

namespace {

// A title of 1000 due on Saturday 2025-03-08.
ValoresTitulo Titulo()
{
    // The cases add only the charge or discount they check, so the expected amounts rest on every
    // field left unset here counting as nothing.
    ValoresTitulo t;
    t.Valor = 1000;
    t.DataVencimentoOriginal = QDate(2025, 3, 8);
    t.DescTipoDesconto = QStringLiteral("$");
    return t;
}

TEST(ValorLiquidoTitulo, ChargesAndDiscountsByTheDayItIsPaid)
{
    const QDate quarta(2025, 3, 5), segunda(2025, 3, 10), terca(2025, 3, 11);
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // the title before the calculation.
        void (*ajusta)(ValoresTitulo &);
        QDate hoje;
        double esperado;
    };
    const Case cases[] = {
        {"due Saturday, seen Monday: no fine nor interest",
         [](ValoresTitulo &t) { t.Multa = 20; t.MoraDiaria = 1; }, segunda, 1000},
        {"seen Tuesday: the fine and 3 days of interest",
         [](ValoresTitulo &t) { t.Multa = 20; t.MoraDiaria = 1; }, terca, 1023},
        {"abatement 10, discount 5 and a daily discount: the discount only",
         [](ValoresTitulo &t) { t.Abatimento = 10; t.Desconto = 5; t.DataDesconto = QDate(2025, 3, 8);
                                // 1000 - 10 - 5 = 985. Counting the three days of daily discount
                                // as well would give 982.
                                t.DescontoDiario = 1; }, quarta, 985},
        {"abatement without discount: the daily discount (3 days)",
         [](ValoresTitulo &t) { t.Abatimento = 10; t.DescontoDiario = 1; }, quarta, 987},
        {"no abatement: both discounts",
         [](ValoresTitulo &t) { t.Desconto = 5; t.DataDesconto = QDate(2025, 3, 8); t.DescontoDiario = 1; },
         quarta, 992},
        {"\"%\" 10 on 200 subtracts 20, also over an abatement",
         [](ValoresTitulo &t) { t.Valor = 200; t.Abatimento = 50; t.Desconto = 10; t.DescTipoDesconto = "%";
                                // The percentage is taken on the full 200, not on the 150 left by
                                // the abatement: 200 - 50 - 20 = 130, where 15 off would give 135.
                                t.DataDesconto = QDate(2025, 3, 8); }, quarta, 130},
        {"discount past its date is lost",
         [](ValoresTitulo &t) { t.Desconto = 5; t.DataDesconto = QDate(2025, 3, 4); }, quarta, 1000},
        {"the boleto fee is added", [](ValoresTitulo &t) { t.TaxaBoleto = 3.5; }, quarta, 1003.5},
        {"fixed interest counts before the due date too", [](ValoresTitulo &t) { t.ValorJuros = 7; }, quarta, 1007},
        {"a settled title is worth nothing",
         [](ValoresTitulo &t) { t.DataBaixa = QDate(2025, 3, 1); t.TaxaBoleto = 3; }, terca, 0},
    };
    for (const Case &c : cases) {
        // A fresh title per case keeps one adjustment from leaking into the next.
        ValoresTitulo t = Titulo();
        c.ajusta(t);
        // The day is passed in, so the results don't depend on the clock.
        EXPECT_DOUBLE_EQ(CalculaValorLiquidoTitulo(t, c.hoje), c.esperado) << c.name;
    }
}

TEST(NumeroTitulo, AccentsBecomePlainAndSignsBecomeDots)
{
    // Ç, Ñ and ñ keep their marks while ã loses its tilde; hyphen and slash also stay.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"Nº 12ª", "N. 12."},
        {"ÁÉÍÓÚ-àèìòù", "AEIOU-aeiou"},
        {"ÂÊÎÔÛ ãõäëïöü", "AEIOU aoaeiou"},
        {"$@^`~´", "......"},
        {"Ção/Ñoño", "Çao/Ñoño"},
        {"123-1/A", "123-1/A"},
    };
    // Both literals hold multi-byte characters, so they must be decoded as UTF-8 before comparing.
    for (const auto &c : cases)
        EXPECT_EQ(NormalizaNumeroTitulo(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}

} // namespace
