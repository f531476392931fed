#pragma once
// TExtenso: an amount written out in Portuguese words with its currency, as
// cheques, receipts and promissory notes print it:
//
//   orvik::TExtenso Extenso;                  // "real", "reais", "centavo", "centavos"
//   Extenso.Texto(orvik::Currency::FromDouble(1234.5))
//     -> "mil duzentos e trinta e quatro reais e cinquenta centavos"
//
// The value is rounded to cents (half away from zero); its absolute value is
// written (up to 999 999 999 999,99). Zero is "zero reais".
#include "framework/db/Currency.h"

#include <QString>

namespace orvik {

class TExtenso {
public:
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    QString Texto(const Currency &valor) const;
    QString Texto(double valor) const { return Texto(Currency::FromDouble(valor)); }
};

// A whole number from 0 to 999 999 999 999 in Portuguese words ("zero", "um", "mil e cem", ...).
QString NumeroPorExtenso(qint64 numero);

// The day of a month in words, capitalised, for dates printed in words
// ("Um", "Dois", ..., "Trinta e Um"); "" outside 1..31.
QString DiaExtenso(int dia);
// The same in Spanish ("Uno", "Dos", ..., "Treinta y uno").
QString DiaExtensoEspanhol(int dia);

} // namespace orvik
