#pragma once
// The statements of the standalone-note list that other code runs too.
#include <QString>

namespace notes_out::avulsa {

// The list's notes: origin 'M' of :EMPRESA between :DATA_INICIAL and
// :DATA_FINAL (an empty bound sets no limit) whose shown status is among the
// scratch key 0's texts, with the computed columns (tag "PRG #4486"), as an
// outer select a caller may wrap.
QString SqlNotaSaida();

// The next number by maximum over the company's outgoing notes and incoming
// notes ('D' and 'F' origin) under the two filters given as SQL conditions
// (bound :EMPRESA, :ESPECIE, :SERIE as they use them). Column NOTA_SAIDA.
QString SqlProximoNumero(const QString &filtroSaida, const QString &filtroEntrada);

// The fiscal coupons of a device (:PDV) issued on or after :DATA, of number
// :NUMERO (0 any) and NF-e record :ID_NOTA (0 any): the point-of-sale coupons
// with an outgoing note, then the device's issued notes of model "2D" without
// one; columns "Espécie", "Num. Cupom", "Série", "Data Emissão", "Valor", "Id Nota".
QString SqlCupons();

// The skip rule of the numbering: a candidate of more than six digits whose
// last six are zero is followed by the next one (1000000 becomes 1000001).
double PulaMilhao(double candidato);

} // namespace notes_out::avulsa
