#pragma once
// The three roundings of the outgoing item's tax engine. Each has its own
// rule, and each amount says which one it takes:
//   Truncar          weights and prices: half up on the third decimal after
//                    a guard of 0.0001 on the cents (negatives cut toward 0);
//   RedondaValores   reduction amounts: 100 × V in extended precision, to
//                    nearest, an exact half to the even neighbour;
//   ArredondaBanco   ICMS base and value: the database's ROUND (half away
//                    from zero) to `casas` decimals.
#include <QtGlobal>

namespace notes_out::avulsa {

double Truncar(double valor);
double RedondaValores(quint8 casas, double valor);
double ArredondaBanco(double valor, int casas);

} // namespace notes_out::avulsa
