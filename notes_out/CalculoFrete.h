#pragma once
// The arithmetic of a freight bill, in exact decimals: the freight value from
// the weight and the price per tonne, the tax base, the ICMS and the total.
// Roundings go to the nearest value with ties to the even digit.
namespace notes_out {

// Weight in kilograms times the price per tonne, rounded to 3 decimals and
// that to 2.
double ValorFrete(double pesoKg, double valorTonelada);

struct TotaisFrete {
    double base = 0;
    double icms = 0;
    double total = 0;
};

// The base is the sum of the parts; the ICMS is base x rate / 100, so it
// follows every change of either; the total adds the ICMS when the taker pays
// it (`icmsPagoTomador`). All to 2 decimals.
TotaisFrete CalculaTotais(double subtotal, double secCat, double despesas, double pedagio, double outros,
                          double aliquota, bool icmsPagoTomador);

} // namespace notes_out
