/*
 * Does exact money arithmetic on a 64-bit count of ten-thousandths and converts it to and from
 * text and doubles. Products, quotients and parsed text round ties to even, while Round takes
 * halves away from zero. Doubles enter through their shortest decimal text, so FromDouble shares
 * the parser's rounding and range checks. Results outside the range raise an Error instead of
 * wrapping, except in TryParse, which returns false. The QVariant conversions are registered
 * during static initialisation.
 */
#include "framework/db/Currency.h"

#include "framework/db/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvik {

namespace {

[[noreturn]] void overflow()
{
    throw Error(QStringLiteral("Currency value out of range"));
}

// q rounded from n / d (d > 0), ties to even.
qint64 divideEven(__int128 n, __int128 d)
{
    // Division truncates toward zero and the remainder takes the sign of n, so the correction
    // moves away from zero. 25 / 10 is a tie with an even quotient and stays 2; 35 / 10 becomes 4
    // and -35 / 10 becomes -4.
    __int128 q = n / d;
    __int128 r = n % d;
    if (r != 0) {
        const __int128 twice = (r < 0 ? -r : r) * 2;
        if (twice > d || (twice == d && (q % 2) != 0))
            q += n < 0 ? -1 : 1;
    }
    if (q > INT64_MAX || q < INT64_MIN)
        overflow();
    return qint64(q);
}

} // namespace

Currency Currency::FromInteger(qint64 whole)
{
    qint64 u = 0;
    if (__builtin_mul_overflow(whole, Scale, &u))
        overflow();
    return FromUnits(u);
}

Currency Currency::FromDouble(double v)
{
    if (!std::isfinite(v))
        overflow();
    // Through the shortest text of the double, so 0.1 counts as the 0.1 typed.
    char buf[400];
    // Fixed notation avoids exponents, which TryParse refuses. The buffer has room for the largest
    // doubles, which run to 309 digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    Currency c;
    if (r.ec != std::errc() || !TryParse(QByteArrayView(buf, r.ptr - buf), &c))
        overflow();
    return c;
}

// Digits gather in units of the fourth decimal, and later ones only steer the rounding: "1.00005"
// is a tie on even 10000 and stays 1, "1.00015" goes to 1.0002. *out is written only on success.
bool Currency::TryParse(QByteArrayView text, Currency *out)
{
    qsizetype i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    __int128 units = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    int next = -1;              // first dropped decimal
    bool restNonZero = false;   // any non-zero decimal after it
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        ++digits;
        const int d = c - '0';
        if (!point) {
            units = units * 10 + d;
        } else if (decimals < 4) {
            units = units * 10 + d;
            ++decimals;
        } else if (next < 0) {
            next = d;
        } else if (d != 0) {
            restNonZero = true;
        }
        // Stopping at 2^100 leaves room for one more digit and the scaling below, so the 128-bit
        // total can't overflow however long the text is.
        if (units > (__int128(1) << 100))
            return false;
    }
    if (digits == 0)
        return false;
    for (; decimals < 4; ++decimals)
        units *= 10;
    if (next > 5 || (next == 5 && (restNonZero || units % 2 != 0)))
        units += 1;
    if (negative)
        units = -units;
    // Checked after the sign is applied, because the negative side reaches one unit further.
    if (units > INT64_MAX || units < INT64_MIN)
        return false;
    *out = FromUnits(qint64(units));
    return true;
}

QByteArray Currency::Text() const
{
    const bool negative = m_units < 0;
    // Negating as unsigned also works for the lowest value, whose magnitude doesn't fit in qint64.
    const quint64 a = negative ? quint64(0) - quint64(m_units) : quint64(m_units);
    QByteArray out = QByteArray::number(a / Scale);
    quint64 frac = a % Scale;
    if (frac != 0) {
        // Padding keeps the inner zeros: 10305 units leave 305, written "0305", giving "1.0305".
        QByteArray f = QByteArray::number(frac).rightJustified(4, '0');
        while (f.endsWith('0'))
            f.chop(1);
        out += '.' + f;
    }
    return negative ? '-' + out : out;
}

Currency Currency::Round(int decimals) const
{
    if (decimals >= 4)
        return *this;
    // For two decimals step is 100: 12350 units (1.235) leave 50, exactly half, and go to 12400
    // (1.24); -12350 goes to -12400. Negative decimals count as 0.
    qint64 step = 1;
    for (int k = decimals < 0 ? 0 : decimals; k < 4; ++k)
        step *= 10;
    const qint64 r = m_units % step;
    qint64 base = m_units - r;
    const qint64 ar = r < 0 ? -r : r;
    if (ar * 2 >= step && __builtin_add_overflow(base, r < 0 ? -step : step, &base))
        overflow();
    return FromUnits(base);
}

Currency Currency::operator-() const
{
    if (m_units == INT64_MIN)
        overflow();
    return FromUnits(-m_units);
}

Currency Currency::operator+(Currency o) const
{
    qint64 u = 0;
    if (__builtin_add_overflow(m_units, o.m_units, &u))
        overflow();
    return FromUnits(u);
}

Currency Currency::operator-(Currency o) const
{
    qint64 u = 0;
    if (__builtin_sub_overflow(m_units, o.m_units, &u))
        overflow();
    return FromUnits(u);
}

Currency Currency::operator*(Currency o) const
{
    // Both factors carry the scale, so it is divided out once: 1.5 x 2 is 15000 x 20000 / 10000 =
    // 30000 units.
    return FromUnits(divideEven(__int128(m_units) * o.m_units, Scale));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_units == 0)
        throw Error(QStringLiteral("Division by zero"));
    // Scaling before dividing keeps four decimals: 1 / 3 gives 3333 units. The sign then moves to
    // n, as divideEven needs a positive divisor.
    __int128 n = __int128(m_units) * Scale;
    __int128 d = o.m_units;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return FromUnits(divideEven(n, d));
}

Decimal Decimal::FromDouble(double v)
{
    // These words are kept as text, but ToCurrency raises on them because the parser accepts no
    // letters.
    if (std::isnan(v))
        return Decimal("NaN");
    if (std::isinf(v))
        return Decimal(v > 0 ? "Infinity" : "-Infinity");
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return Decimal(QByteArray(buf, int(r.ptr - buf)));
}

double Decimal::ToDouble() const
{
    const char *b = m_text.constData();
    double v = 0;
    // strtod takes over where from_chars gives up, such as on a leading plus sign; empty text
    // yields 0.
    if (std::from_chars(b, b + m_text.size(), v).ec != std::errc())
        v = std::strtod(b, nullptr);
    return v;
}

Currency Decimal::ToCurrency() const
{
    Currency c;
    if (!Currency::TryParse(QByteArrayView(m_text), &c))
        throw Error(QStringLiteral("'%1' is not a valid currency value").arg(QString::fromLatin1(m_text)));
    return c;
}

void RegisterNumberTypes()
{
    // The static local runs the registration once, however often the function is called.
    static const bool done = [] {
        QMetaType::registerConverter<Currency, double>(&Currency::ToDouble);
        QMetaType::registerConverter<Currency, QString>(&Currency::ToString);
        QMetaType::registerConverter<Currency, qlonglong>([](const Currency &c) {
            // Rounding comes before the division, which would otherwise truncate: 2.5 gives 3, not
            // 2.
            return qlonglong(c.Round(0).Units() / Currency::Scale);
        });
        QMetaType::registerConverter<Decimal, double>(&Decimal::ToDouble);
        QMetaType::registerConverter<Decimal, QString>([](const Decimal &d) { return QString::fromLatin1(d.Text()); });
        QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal &d) {
            return qlonglong(std::llround(d.ToDouble()));
        });
        QMetaType::registerConverter<Decimal, Currency>(&Decimal::ToCurrency);
        QMetaType::registerConverter<Currency, Decimal>(&Decimal::FromCurrency);
        return true;
    }();
    (void)done;
}

namespace {
// The conversions are in place before any dataset reads a value.
const bool g_registered = (RegisterNumberTypes(), true);
} // namespace

} // namespace orvik
