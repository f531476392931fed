/*
 * Rounds amounts in three independent ways: by cutting digits in plain double arithmetic, through
 * the C floating-point environment, and by a query to the database.
 */
#include "notes_out/avulsa/item/ArredondamentoItem.h"

#include "framework/db/QueryKit.h"

#include <cfenv>
#include <cmath>

namespace notes_out::avulsa {

double Truncar(double valor)
{
    const double fracao = valor - std::trunc(valor);
    const double inteiro = valor - fracao;
    // For 2.345 this gives about 34.5001, so centavos is 34, terceiro is 5 and the result is 2.35.
    const double a = fracao * 100 + 0.0001;
    const double centavos = std::trunc(a);
    const double terceiro = std::trunc((a - std::trunc(a)) * 10);
    double resultado = centavos / 100 + inteiro;
    if (terceiro >= 5)
        resultado += 0.01;
    return resultado;
}

double RedondaValores(quint8 casas, double valor)
{
    const long double escala = std::pow(10.0L, casas);
    // nearbyint rounds in the current mode: to nearest, ties to even.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(static_cast<long double>(valor) * escala);
    // The rounding mode belongs to the thread, so the caller's mode is put back before returning.
    std::fesetround(modo);
    return static_cast<double>(r / escala);
}

double ArredondaBanco(double valor, int casas)
{
    return orvik::SelectValue("SELECT ROUND(CAST(:VALOR AS numeric), CAST(:CASAS AS integer)) AS VALOR_ARREDONDADO",
                              {{"VALOR", valor}, {"CASAS", casas}})
        .toDouble();
}

} // namespace notes_out::avulsa
