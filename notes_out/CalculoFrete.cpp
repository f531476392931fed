#include "notes_out/CalculoFrete.h"

#include <cmath>

namespace notes_out {

namespace {

using i128 = __int128;

// n / d rounded to the nearest integer, ties to even (d > 0).
i128 DivideParaPar(i128 n, i128 d)
{
    const bool negativo = n < 0;
    if (negativo)
        n = -n;
    i128 q = n / d;
    const i128 r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        ++q;
    return negativo ? -q : q;
}

// A stored decimal in units of 10^-casas.
i128 Unidades(double v, int casas)
{
    return static_cast<i128>(std::llround(v * std::pow(10.0, casas)));
}

} // namespace

double ValorFrete(double pesoKg, double valorTonelada)
{
    // kg (10^-3) x price (10^-2) / 1000 -> units of 10^-8.
    const i128 produto = Unidades(pesoKg, 3) * Unidades(valorTonelada, 2);
    const i128 milesimos = DivideParaPar(produto, 100000);
    const i128 centavos = DivideParaPar(milesimos, 10);
    return static_cast<double>(static_cast<long long>(centavos)) / 100.0;
}

TotaisFrete CalculaTotais(double subtotal, double secCat, double despesas, double pedagio, double outros,
                          double aliquota, bool icmsPagoTomador)
{
    const i128 base = Unidades(subtotal, 2) + Unidades(secCat, 2) + Unidades(despesas, 2) + Unidades(pedagio, 2) +
                      Unidades(outros, 2);
    // cents x rate x 10^4 / 100 (percent) -> cents x 10^6
    const i128 icms = DivideParaPar(base * Unidades(aliquota, 4), 1000000);
    TotaisFrete t;
    t.base = static_cast<double>(static_cast<long long>(base)) / 100.0;
    t.icms = static_cast<double>(static_cast<long long>(icms)) / 100.0;
    t.total = static_cast<double>(static_cast<long long>(base + (icmsPagoTomador ? icms : 0))) / 100.0;
    return t;
}

} // namespace notes_out
