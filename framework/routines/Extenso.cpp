/*
 * Spells numbers, money amounts and days of the month in words. NumeroPorExtenso splits a number
 * into billions, millions, thousands and units, and ate999 words each group. TExtenso::Texto uses
 * it twice, for the whole part and for the cents, and adds the currency names. The day functions
 * are separate and read fixed tables, in Portuguese and in Spanish.
 */
#include "framework/routines/Extenso.h"

#include <QStringList>
#include <array>
#include <cstdlib>

namespace orvik {

namespace {

// The index is the number itself. Up to 19 each number has its own word, so ate999 splits off tens
// only from 20 on.
const std::array<const char *, 20> kUnidades = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete",
                                                "oito", "nove", "dez", "onze", "doze", "treze", "quatorze",
                                                "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// The first two are blank because ate999 takes remainders below 20 from kUnidades.
const std::array<const char *, 10> kDezenas = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta",
                                               "setenta", "oitenta", "noventa"};
const std::array<const char *, 10> kCentenas = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                                "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1..999
QString ate999(int n)
{
    // Exactly 100 is "cem"; "cento" from the table serves 101 to 199.
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100)
        partes << QString::fromUtf8(kCentenas[size_t(n / 100)]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[size_t(resto / 10)]);
        if (resto % 10)
            partes << QString::fromUtf8(kUnidades[size_t(resto % 10)]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[size_t(resto)]);
    }
    // 342 gives "trezentos e quarenta e dois", 115 gives "cento e quinze".
    return partes.join(QStringLiteral(" e "));
}

} // namespace

QString NumeroPorExtenso(qint64 numero)
{
    if (numero == 0)
        return QStringLiteral("zero");
    // The sign is dropped: -5 reads "cinco".
    numero = std::llabs(numero);
    struct Grupo {
        qint64 divisor;
        const char *singular;
        const char *plural;
    };
    const Grupo grupos[] = {{1000000000LL, "bilhão", "bilhões"},
                            {1000000LL, "milhão", "milhões"},
                            {1000LL, "mil", "mil"},
                            {1LL, "", ""}};
    QString texto;
    qint64 resto = numero;
    // From the largest group down: 1234567 gives "um milhão", then "duzentos e trinta e quatro
    // mil", then "quinhentos e sessenta e sete". After the first group the remainder keeps n below
    // 1000, the range ate999 expects.
    for (const Grupo &g : grupos) {
        const int n = int(resto / g.divisor);
        resto %= g.divisor;
        if (n == 0)
            continue;
        QString parte;
        // One thousand is "mil", without "um"; 2000 is "dois mil".
        if (g.divisor == 1000 && n == 1)
            parte = QStringLiteral("mil");
        else if (g.divisor == 1)
            parte = ate999(n);
        else
            parte = ate999(n) + ' ' + QString::fromUtf8(n == 1 ? g.singular : g.plural);
        // A group joins the one before with "e" when it is below one hundred or
        // a round hundred ("mil e cem", "mil e vinte", "mil duzentos e trinta").
        if (!texto.isEmpty())
            texto += (n < 100 || n % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        texto += parte;
    }
    return texto;
}

QString TExtenso::Texto(const Currency &valor) const
{
    // Rounding to two places first makes the division into cents exact: 1234.56 becomes 123456,
    // then 1234 and 56. The sign is dropped here too.
    const qint64 centavosTotal = std::llabs(valor.Round(2).Units() / (Currency::Scale / 100));
    const qint64 inteiro = centavosTotal / 100;
    const int centavos = int(centavosTotal % 100);
    QString texto;
    // An amount below one skips the whole part, so 0.50 starts with "cinquenta". Zero keeps it and
    // reads "zero" with the plural currency name.
    if (inteiro > 0 || centavos == 0) {
        texto = NumeroPorExtenso(inteiro);
        // "um milhão de reais", "dois bilhões de reais"
        if (inteiro >= 1000000 && inteiro % 1000000 == 0)
            texto += QStringLiteral(" de");
        texto += ' ' + (inteiro == 1 ? MoedaSingular : MoedaPlural);
    }
    if (centavos > 0) {
        // Joins the cents only when a whole part was written.
        if (!texto.isEmpty())
            texto += QStringLiteral(" e ");
        texto += NumeroPorExtenso(centavos) + ' ' + (centavos == 1 ? CentavoSingular : CentavoPlural);
    }
    return texto;
}

QString DiaExtenso(int dia)
{
    static const char *const dias[] = {
        "Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove", "Dez", "Onze",
        "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove", "Vinte", "Vinte e Um",
        "Vinte e Dois", "Vinte e Três", "Vinte e Quatro", "Vinte e Cinco", "Vinte e Seis", "Vinte e Sete",
        "Vinte e Oito", "Vinte e Nove", "Trinta", "Trinta e Um"};
    // The table starts at day 1, hence dia - 1 below; a day outside 1 to 31 gives an empty text.
    if (dia < 1 || dia > 31)
        return {};
    return QString::fromUtf8(dias[dia - 1]);
}

QString DiaExtensoEspanhol(int dia)
{
    // Same layout as the Portuguese table: 31 entries in day order, so an entry added or lost
    // would shift the days after it.
    static const char *const dias[] = {
        "Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Once", "Doce", "Trece",
        "Catorce", "Quince", "Dieciséis", "Diecisiete", "Dieciocho", "Diecinueve", "Veinte", "Veintiuno",
        "Veintidós", "Veintitrés", "Veinticuatro", "Veinticinco", "Veintiséis", "Veintisiete", "Veintiocho",
        "Veintinueve", "Treinta", "Treinta y uno"};
    if (dia < 1 || dia > 31)
        return {};
    return QString::fromUtf8(dias[dia - 1]);
}

} // namespace orvik
