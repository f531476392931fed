#pragma once
// Exact money and exact numbers.
//
// Currency is a fixed-point value with four decimals in a 64-bit integer
// (±922.337.203.685.477,5807): sums and differences are exact, products and
// quotients are rounded to the fourth decimal, ties to even, as the
// floating-point unit rounds. Decimal keeps a NUMERIC value exactly as the
// server wrote it (its text), so a value read and written back is never
// touched by binary floating point.
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <compare>

namespace orvik {

class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    constexpr explicit Currency(int whole) : m_units(qint64(whole) * Scale) {}
    Currency(double) = delete;   // FromDouble says that it rounds
    static constexpr Currency FromUnits(qint64 units) { Currency c; c.m_units = units; return c; }
    static Currency FromInteger(qint64 whole);
    // Rounded to the fourth decimal, ties to even; raises outside the range.
    static Currency FromDouble(double v);
    // Plain decimal text with '.' ("-12.5", "0.30"); more than four decimals
    // are rounded, ties to even. False for anything else or out of range.
    static bool TryParse(QByteArrayView text, Currency *out);
    static bool TryParse(const QString &text, Currency *out) { return TryParse(QByteArrayView(text.toLatin1()), out); }

    qint64 Units() const { return m_units; }
    double ToDouble() const { return double(m_units) / Scale; }
    // Plain text with '.', no trailing zeros ("0.3", "-12345678901.23", "5").
    QByteArray Text() const;
    QString ToString() const { return QString::fromLatin1(Text()); }
    // Rounded to `decimals` (0..4) places, half away from zero (money on paper).
    Currency Round(int decimals) const;

    Currency operator-() const;
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }
    Currency &operator*=(Currency o) { return *this = *this * o; }
    Currency &operator/=(Currency o) { return *this = *this / o; }
    friend constexpr bool operator==(Currency a, Currency b) { return a.m_units == b.m_units; }
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) { return a.m_units <=> b.m_units; }

private:
    qint64 m_units = 0;
};

// A NUMERIC value as exact text ("12345678901.23"). Empty text: not a value.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(QByteArray text) : m_text(std::move(text)) {}
    static Decimal FromCurrency(Currency c) { return Decimal(c.Text()); }
    // The shortest text that reads back as the same double.
    static Decimal FromDouble(double v);

    const QByteArray &Text() const { return m_text; }
    double ToDouble() const;
    // Rounded to four decimals, ties to even; raises when out of range.
    Currency ToCurrency() const;
    bool IsValid() const { return !m_text.isEmpty(); }
    friend bool operator==(const Decimal &a, const Decimal &b) { return a.m_text == b.m_text; }

private:
    QByteArray m_text;
};

// Registers the conversions of both types for QVariant (toDouble, toString,
// toLongLong); done once when the dataset layer loads.
void RegisterNumberTypes();

} // namespace orvik

Q_DECLARE_METATYPE(orvik::Currency)
Q_DECLARE_METATYPE(orvik::Decimal)
