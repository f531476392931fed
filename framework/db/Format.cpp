/*
 * Converts numbers, dates and times to display text and back, and lays values out by edit masks.
 * Numeric patterns are split into sections, scanned into a Layout, and filled with digits that
 * roundDigits() has already rounded as decimal text. Exact decimals keep their own digits along
 * this path, except in scientific patterns, which work on the double. Date patterns are read left
 * to right, with a little memory to tell minutes from months. The TryStrTo functions report
 * failure by returning false, while the StrTo functions throw Error.
 */
#include "framework/db/Format.h"

#include "framework/db/Currency.h"
#include "framework/db/Errors.h"

#include <cmath>
#include <cstdio>
#include <QRegularExpression>
#include <QTimeZone>

namespace orvik {

namespace {

// Day 0 of the serial dates (30/12/1899), the day of a time given alone.
const QDate kSerialDateEpoch(1899, 12, 30);

// ------------------------------------------------------------------ FormatFloat

QStringList splitSections(const QString &format)
{
    // Splits only at semicolons outside quotes and leaves the quote marks in place for the later
    // passes to interpret. The result has at least one section, even for an empty format, so
    // callers may use index 0 freely.
    QStringList out;
    QString cur;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

// What a pass over one section learns before any digit is written. For "#,##0.0#" it holds
// intPlaceholders 4, intZeros 1, decMin 1, decMax 2 and grouping on.
struct Layout {
    int intPlaceholders = 0;   // '0' and '#' before the decimal point
    int intZeros = 0;          // placeholders from the first '0' to the decimal point
    int decMin = 0;            // decimals always shown (up to the last '0')
    int decMax = 0;            // decimal placeholders
    bool grouping = false;     // a ',' anywhere: thousands separators
    bool scientific = false;
    // Zeros after E+ or E-, which give the minimum width of the exponent.
    int expDigits = 0;
    bool anyPlaceholder = false;
};

// Text in quotes is copied as it stands, without the quote marks. True when
// `c` was taken so (a quote mark or a character inside quotes).
bool copyQuoted(QChar c, QChar &quote, QString &out)
{
    if (!quote.isNull()) {
        if (c == quote)
            quote = QChar();
        else
            out += c;
        return true;
    }
    if (c == u'\'' || c == u'"') {
        quote = c;
        return true;
    }
    return false;
}

// Must skip quoted text and recognise exponents the same way as the formatting loops; otherwise
// the counts would not match the placeholders those loops meet.
Layout scan(const QString &sec)
{
    Layout l;
    QChar quote;
    bool afterPoint = false, seenZero = false;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        // Only quotes matter after the exponent mark, so the exponent's zeros are not counted as
        // decimals.
        if (l.scientific)
            continue;
        if ((c == u'E' || c == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            l.scientific = true;
            for (qsizetype j = i + 2; j < sec.size() && sec[j] == u'0'; ++j)
                ++l.expDigits;
            continue;
        }
        if (c == u'0' || c == u'#') {
            l.anyPlaceholder = true;
            if (afterPoint) {
                ++l.decMax;
                if (c == u'0')
                    l.decMin = l.decMax;
            } else {
                ++l.intPlaceholders;
                if (c == u'0')
                    seenZero = true;
                // A '#' to the right of the first '0' also forces a digit: "#0##" pads to three
                // digits.
                if (seenZero)
                    ++l.intZeros;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            l.grouping = true;
        }
    }
    return l;
}

// A number to format: a double, or exact decimal text ("-12345678901.23").
struct Num {
    double d = 0;
    QByteArray exact;
    // Left implicit so that a plain 0 can be passed to formatSection(). An empty exact text marks
    // the number as a plain double.
    Num(double v) : d(v) {}
    explicit Num(const QByteArray &text) : d(Decimal(text).ToDouble()), exact(text) {}
    bool negative() const { return exact.isEmpty() ? d < 0 : exact.startsWith('-'); }
};

// Significant digits of |n| (d0 d1 ...) and the exponent of d0: from the
// exact text, or from the double's 15 significant digits (so 1.005 shows as 1,01, as typed).
bool significantDigits(const Num &n, QString &digits, int &exp)
{
    digits.clear();
    if (!n.exact.isEmpty()) {
        QByteArray t = n.exact;
        if (t.startsWith('-') || t.startsWith('+'))
            t.remove(0, 1);
        const qsizetype point = t.indexOf('.');
        // Position of the decimal point within the digits once the point is removed. For "0.0123"
        // it starts at 1, the two leading zeros bring it to -1, and the result is digits "123"
        // with exponent -2, that is 1.23 * 10^-2.
        int pointPos = int(point < 0 ? t.size() : point);
        t.remove(pointPos, point < 0 ? 0 : 1);
        qsizetype lead = 0;
        while (lead < t.size() && t[lead] == '0')
            ++lead;
        pointPos -= int(lead);
        t.remove(0, lead);
        while (t.endsWith('0'))
            t.chop(1);
        // Zero has no significant digits, so it is reported as false here, as are a zero or
        // non-finite double below.
        if (t.isEmpty())
            return false;
        digits = QString::fromLatin1(t);
        exp = pointPos - 1;
        return true;
    }
    const double v = std::fabs(n.d);
    if (v == 0 || !std::isfinite(v))
        return false;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    int i = 0;
    // Picks up digits only, so the decimal character that snprintf() writes does not matter.
    for (; buf[i] && buf[i] != 'e'; ++i)
        if (buf[i] >= '0' && buf[i] <= '9')
            digits += QLatin1Char(buf[i]);
    exp = std::atoi(buf + i + 1);
    return true;
}

// Decimal digits of |n| rounded half away from zero at `decimals` places.
void roundDigits(const Num &n, int decimals, QString &intPart, QString &fracPart)
{
    // The results are preset to zero: an empty integer part and `decimals` zeros. The early
    // returns rely on this. A value below 1 also leaves intPart empty, and the callers supply any
    // zero they want to show.
    intPart.clear();
    fracPart = QString(decimals, u'0');
    QString digits;
    int exp = 0;
    if (!significantDigits(n, digits, exp))
        return;
    // digits = d0 d1 ... d14, value = 0.d0d1... * 10^(exp+1)
    const int keep = exp + 1 + decimals;
    // The first dropped digit lies beyond the first significant one, so the value rounds to zero:
    // 0.0005 at two decimals gives keep = -1. With 0.005, keep is 0 and the 5 still rounds up to
    // 0.01.
    if (keep < 0)
        return;
    if (keep < digits.size()) {
        // Works on decimal characters, so no binary error enters. 1.005 at two decimals keeps
        // "100", sees the 5 and becomes "101", giving 1 and 01.
        const bool up = digits[keep] >= u'5';
        digits.truncate(keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == u'9') {
                digits[k] = u'0';
                --k;
            }
            if (k >= 0) {
                digits[k] = QChar(digits[k].unicode() + 1);
            } else {
                // The carry ran past the first digit, so the number gains a place: 9.995 at two
                // decimals goes from "999" to "1000", and the higher exponent makes that 10 and
                // 00.
                digits.prepend(u'1');
                ++exp;
            }
        }
    }
    const int intLen = exp + 1;
    // Restores zeros that the digit text does not hold: 1200 may arrive as "12" with exponent 3.
    while (digits.size() < intLen + decimals)
        digits += u'0';
    if (intLen > 0) {
        intPart = digits.left(intLen);
        fracPart = digits.mid(intLen, decimals);
    } else {
        // Values below 1 need the zeros between the point and the first digit: exponent -2 gives
        // intLen -1 and therefore one leading zero.
        fracPart = QString(-intLen, u'0') + digits;
        fracPart.truncate(decimals);
        while (fracPart.size() < decimals)
            fracPart += u'0';
    }
    while (intPart.startsWith(u'0'))
        intPart.remove(0, 1);
}

bool allZero(const QString &a, const QString &b)
{
    for (const QChar c : a + b)
        if (c != u'0')
            return false;
    return true;
}

// Formats the magnitude only; formatNumber() deals with the sign. The mantissa gets as many
// integer digits as the section has integer placeholders, at least one. With "0.00E+00", 1234
// gives exponent 3 and mantissa 1.23.
QString formatScientific(const QString &sec, const Layout &l, double v)
{
    const int intDigits = std::max(1, l.intPlaceholders);
    double a = std::fabs(v);
    int exp = 0;
    if (a != 0) {
        exp = int(std::floor(std::log10(a))) - (intDigits - 1);
        a /= std::pow(10.0, exp);
    }
    QString ip, fp;
    roundDigits(a, l.decMax, ip, fp);
    // Rounding can lengthen the mantissa: 9.996 at two decimals becomes 10.00. Raising the
    // exponent and rounding the original value again gives 1.00 with exponent 1.
    if (ip.size() > intDigits) {
        ++exp;
        roundDigits(std::fabs(v) / std::pow(10.0, exp), l.decMax, ip, fp);
    }
    if (ip.isEmpty())
        ip = QStringLiteral("0");
    while (fp.size() > l.decMin && fp.endsWith(u'0'))
        fp.chop(1);
    QString out;
    QChar quote;
    bool intDone = false, pointDone = false;
    int fracIdx = 0;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (copyQuoted(c, quote, out))
            continue;
        if ((c == u'E' || c == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            out += c;
            // A negative exponent shows its minus sign under both forms, while a plus sign appears
            // only when the pattern says E+.
            if (exp < 0)
                out += u'-';
            else if (sec[i + 1] == u'+')
                out += u'+';
            out += QString::number(std::abs(exp)).rightJustified(std::max(1, l.expDigits), u'0');
            // Skips the sign and the exponent zeros just handled; the loop's own step skips the E.
            i += 1 + l.expDigits;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (!pointDone) {
                // The first integer placeholder writes the whole integer part, and the remaining
                // ones write nothing.
                if (!intDone)
                    out += ip;
                intDone = true;
            } else if (fracIdx < fp.size()) {
                out += fp[fracIdx++];
            }
        } else if (c == u'.' && !pointDone) {
            pointDone = true;
            if (!fp.isEmpty())
                out += DecimalSeparator;
        } else if (c != u',') {
            out += c;
        }
    }
    return out;
}

// Writes the digits of the magnitude into one section, leaving out any minus sign. Each digit
// belongs to a placeholder counted from the right, so literals can stand between digits: 1234 in
// "00-00" gives 12-34.
QString formatSection(const QString &sec, const Num &v)
{
    const Layout l = scan(sec);
    if (l.scientific)
        return formatScientific(sec, l, v.d);
    QString ip, fp;
    roundDigits(v, l.decMax, ip, fp);
    // Drops optional decimals, so 2.50 under "0.0#" keeps one decimal and 5 under "0.##" keeps
    // none. With no decimals left, the separator is not written either.
    while (fp.size() > l.decMin && fp.endsWith(u'0'))
        fp.chop(1);
    while (ip.size() < l.intZeros)
        ip.prepend(u'0');
    // Integer digits beyond the placeholders, or a negative number when there are fewer digits
    // than placeholders.
    const int excess = int(ip.size()) - l.intPlaceholders;
    QString out;
    QChar quote;
    bool pointDone = false;
    int intIdx = 0, fracIdx = 0;
    auto emitDigit = [&](int k) {
        out += ip[k];
        // Writes a separator when the count of integer digits still to come is a multiple of
        // three. Where the comma stands in the pattern has no effect.
        if (l.grouping && k < ip.size() - 1 && (ip.size() - 1 - k) % 3 == 0)
            out += ThousandSeparator;
    };
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (copyQuoted(c, quote, out))
            continue;
        if (c == u'0' || c == u'#') {
            if (!pointDone) {
                // Surplus digits come out at the first placeholder: 1234567 under "#,##0" has
                // excess 3, so three digits precede the one that belongs there. With 5 the excess
                // is -3, and k stays negative until the last placeholder, which writes the 5.
                const int k = intIdx + excess;
                if (intIdx == 0 && excess > 0)
                    for (int e = 0; e < excess; ++e)
                        emitDigit(e);
                if (k >= 0)
                    emitDigit(k);
                ++intIdx;
            } else if (fracIdx < fp.size()) {
                out += fp[fracIdx++];
            }
        } else if (c == u'.' && !pointDone) {
            pointDone = true;
            // Digits of a format without integer placeholders ("#.##" has them; ".00" not).
            if (l.intPlaceholders == 0 && !ip.isEmpty())
                for (int e = 0; e < ip.size(); ++e)
                    emitDigit(e);
            if (!fp.isEmpty())
                out += DecimalSeparator;
        } else if (c != u',') {
            out += c;
        }
    }
    return out;
}

} // namespace

namespace {

// Picks the section by sign and by rounded value. The sections are, in order, positive, negative
// and zero.
QString formatNumber(const QString &format, const Num &value)
{
    const QStringList sections = splitSections(format);
    const QString &positive = sections[0];
    // Zero is decided after rounding to the positive section's decimals.
    const Layout layout = scan(positive);
    QString ip, fp;
    roundDigits(value, layout.decMax, ip, fp);
    // Under "0.00", -0.004 rounds to zero and is shown without a minus sign. A scientific pattern
    // scales its mantissa to the value, so there only a true zero counts.
    const bool zero = layout.scientific ? value.d == 0 : allZero(ip, fp);
    // An empty negative or zero section falls back to the positive one.
    if (zero) {
        if (sections.size() >= 3 && !sections[2].isEmpty())
            return formatSection(sections[2], 0);
        return formatSection(positive, 0);
    }
    if (value.negative()) {
        // An explicit negative section supplies its own sign through its literals: -5 under
        // "0.00;(0.00)" appears in parentheses. Only the fallback to the positive section adds a
        // minus.
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return formatSection(sections[1], value);
        return u'-' + formatSection(positive, value);
    }
    return formatSection(positive, value);
}

} // namespace

QString FormatFloat(const QString &format, double value)
{
    // Without a pattern, and for non-finite or very large doubles, the general form is used. The
    // Decimal overload has no size limit because its digits come from exact text.
    if (format.isEmpty() || !std::isfinite(value) || std::fabs(value) >= 1e18)
        return FloatToStr(value);
    return formatNumber(format, Num(value));
}

QString FormatFloat(const QString &format, const Decimal &value)
{
    const double d = value.ToDouble();
    if (format.isEmpty() || !std::isfinite(d))
        return FloatToStr(value);
    return formatNumber(format, Num(value.Text()));
}

QString FormatFloat(const QString &format, Currency value)
{
    return FormatFloat(format, Decimal::FromCurrency(value));
}

QString FloatToStr(const Decimal &value)
{
    QString s = QString::fromLatin1(value.Text());
    const qsizetype point = s.indexOf(u'.');
    // Zeros are trimmed only after a decimal point, so 100 stays intact while 12.500 loses two
    // zeros and 3.00 loses its point as well.
    if (point >= 0) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
        else
            s[point] = DecimalSeparator;
    }
    // Trimming "-0.00" leaves "-0", which is shown as a plain zero.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString FloatToStr(Currency value)
{
    return FloatToStr(Decimal::FromCurrency(value));
}

QString FloatToStr(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[48];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3 rather than
    // 0.30000000000000004.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const bool neg = exp.startsWith(u'-');
        // The exponent from printf has a sign and at least two digits. Dropping the plus and the
        // leading zeros turns 1e+20 into 1E20 and 1e-07 into 1E-7.
        exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        s = mant + u'E' + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    s.replace(u'.', DecimalSeparator);
    return s;
}

// ------------------------------------------------------------------ dates

namespace {

// Month names are indexed by month - 1. They are decoded with fromUtf8(), so accented names need
// UTF-8 bytes in the source.
const char *const kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char *const kLongMonths[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                   "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
// Starts on Sunday to match dayIndex(), which maps Qt's Sunday, 7, to 0.
const char *const kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char *const kLongDays[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira", "sábado"};

int dayIndex(const QDate &d) { return d.dayOfWeek() % 7; }   // Sunday = 0

QString pad(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

// Counts repeats of one letter in either case. `c` must be lower case, because the pattern's
// characters are lowered before the comparison.
int countRun(const QString &f, qsizetype i, QChar c)
{
    int n = 0;
    while (i + n < f.size() && f[i + n].toLower() == c)
        ++n;
    return n;
}

} // namespace

// Reads the pattern one code at a time, where the length of a letter run selects the form. Code
// letters work in either case, so words meant as plain text must be quoted. An invalid value gives
// an empty string.
QString FormatDateTime(const QString &format, const QDateTime &value)
{
    if (!value.isValid())
        return {};
    if (format.isEmpty())
        return FormatDateTime(QStringLiteral("c"), value);
    const QDate d = value.date();
    const QTime t = value.time();
    bool twelveHour = false;
    {
        const QString lower = format.toLower();
        // Decided before the main loop because the hour usually stands before the am/pm mark that
        // changes how it is written.
        twelveHour = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p")) || lower.contains(QLatin1String("ampm"));
    }
    QString out;
    // Lets 'm' mean minutes after an hour: "hh:mm" shows minutes, "dd/mm" the month. Separators
    // and literals leave the flag alone, while other date and time codes clear it. The code 'n'
    // means minutes everywhere.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote makes the rest of the pattern literal.
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            // The letters are copied from the pattern, so its case decides between am and AM.
            const QString s = t.hour() < 12 ? format.mid(i, 2) : format.mid(i + 3, 2);
            out += s;
            i += 5;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? format[i] : format[i + 2];
            i += 3;
            continue;
        }
        if (format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
            continue;
        }
        if (lc == u'c') {
            out += DateToStr(d);
            // Midnight counts as "no time", so a pure date is shown without 00:00:00.
            if (t.msecsSinceStartOfDay() != 0)
                out += u' ' + FormatDateTime(QStringLiteral("hh:nn:ss"), value);
            ++i;
            lastWasHour = false;
            continue;
        }
        const int n = countRun(format, i, lc);
        if (lc == u'd') {
            switch (n) {
            case 1: out += QString::number(d.day()); break;
            case 2: out += pad(d.day(), 2); break;
            case 3: out += QString::fromUtf8(kShortDays[dayIndex(d)]); break;
            case 4: out += QString::fromUtf8(kLongDays[dayIndex(d)]); break;
            case 5: out += DateToStr(d); break;
            default:
                // Six letters give the full date in words, such as "sexta-feira, 5 de janeiro de
                // 2024".
                out += QString::fromUtf8(kLongDays[dayIndex(d)]) + QStringLiteral(", ") + QString::number(d.day())
                       + QStringLiteral(" de ") + QString::fromUtf8(kLongMonths[d.month() - 1]) + QStringLiteral(" de ")
                       + QString::number(d.year());
            }
            i += std::min(n, 6);
            lastWasHour = false;
        } else if (lc == u'm') {
            const int used = std::min(n, 4);
            // Only one or two letters can mean minutes; "mmm" and "mmmm" are month names even
            // after an hour.
            if (lastWasHour && used <= 2) {
                out += used == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
            } else {
                switch (used) {
                case 1: out += QString::number(d.month()); break;
                case 2: out += pad(d.month(), 2); break;
                case 3: out += QString::fromUtf8(kShortMonths[d.month() - 1]); break;
                default: out += QString::fromUtf8(kLongMonths[d.month() - 1]);
                }
            }
            i += used;
            lastWasHour = false;
        } else if (lc == u'y') {
            out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
            i += n;
            lastWasHour = false;
        } else if (lc == u'h') {
            int h = t.hour();
            if (twelveHour) {
                // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n >= 2 ? pad(h, 2) : QString::number(h);
            i += std::min(n, 2);
            lastWasHour = true;
        } else if (lc == u'n') {
            out += n >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
            i += std::min(n, 2);
            lastWasHour = false;
        } else if (lc == u's') {
            out += n >= 2 ? pad(t.second(), 2) : QString::number(t.second());
            i += std::min(n, 2);
            lastWasHour = false;
        } else if (lc == u'z') {
            out += n >= 3 ? pad(t.msec(), 3) : QString::number(t.msec());
            i += n >= 3 ? 3 : 1;
            lastWasHour = false;
        } else if (lc == u't') {
            out += FormatDateTime(n >= 2 ? QStringLiteral("hh:nn:ss") : QStringLiteral("hh:nn"), value);
            i += std::min(n, 2);
            lastWasHour = false;
        } else if (c == u'/') {
            out += u'/';
            ++i;
        } else if (c == u':') {
            out += u':';
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString DateToStr(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DateTimeToStr(const QDateTime &dt)
{
    return FormatDateTime(QStringLiteral("c"), dt);
}

// Some time zones move their clocks forward at midnight, so 00:00 does not exist on that day and
// the local value may be invalid. An invalid date is returned as an invalid date-time.
QDateTime DateToDateTime(const QDate &d)
{
    QDateTime midnight(d, QTime(0, 0));
    if (midnight.isValid() || !d.isValid())
        return midnight;
    const QDateTime first = d.startOfDay();
    // If the day starts at 01:00 with offset -02:00, 3600 seconds were skipped. The result is then
    // 00:00 at the fixed offset -03:00, which is the same instant and still reads as midnight.
    const int skipped = first.time().msecsSinceStartOfDay() / 1000;
    return QDateTime(d, QTime(0, 0), QTimeZone(first.offsetFromUtc() - skipped));
}

// ------------------------------------------------------------------ parsing

bool TryStrToFloat(const QString &text, double &out)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    QString mantissa = s, exponent;
    const qsizetype e = s.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        mantissa = s.left(e);
        exponent = s.mid(e + 1);
        if (exponent.isEmpty())
            return false;
    }
    QString sign;
    if (mantissa.startsWith(u'-') || mantissa.startsWith(u'+')) {
        // The sign is set aside so that the group sizes below count digits alone.
        sign = mantissa.left(1);
        mantissa.remove(0, 1);
    }
    if (mantissa.isEmpty())
        return false;
    const qsizetype comma = mantissa.indexOf(DecimalSeparator);
    if (comma >= 0 && mantissa.indexOf(DecimalSeparator, comma + 1) >= 0)
        return false;
    QString intPart = comma >= 0 ? mantissa.left(comma) : mantissa;
    QString fracPart = comma >= 0 ? mantissa.mid(comma + 1) : QString();
    if (intPart.contains(ThousandSeparator)) {
        const QStringList groups = intPart.split(ThousandSeparator);
        // Separators count as thousands marks only when the first group has one to three
        // characters and every later group exactly three.
        bool thousands = !groups[0].isEmpty() && groups[0].size() <= 3;
        for (qsizetype g = 1; g < groups.size() && thousands; ++g)
            thousands = groups[g].size() == 3;
        if (thousands) {
            intPart.remove(ThousandSeparator);
        } else if (comma < 0 && groups.size() == 2) {
            // A lone dot that cannot be a thousands mark: a decimal point.
            intPart = groups[0];
            fracPart = groups[1];
        } else {
            return false;
        }
    }
    if (fracPart.contains(ThousandSeparator))
        return false;
    // isDigit() also accepts digits of other scripts, hence the ASCII limit. This check rejects
    // inner spaces and stray signs too.
    for (const QString &part : {intPart, fracPart})
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() > 127)
                return false;
    if (intPart.isEmpty() && fracPart.isEmpty())
        return false;
    // A missing integer part becomes 0, so ",5" is read as 0.5, and a trailing separator as in
    // "5," is dropped.
    QString normal = sign + (intPart.isEmpty() ? QStringLiteral("0") : intPart);
    if (!fracPart.isEmpty())
        normal += u'.' + fracPart;
    if (!exponent.isEmpty())
        normal += u'e' + exponent;
    bool ok = false;
    // Also checks the exponent, which has not been examined so far, and reports failure when the
    // number overflows a double.
    const double v = normal.toDouble(&ok);   // QString::toDouble uses the C locale
    if (!ok)
        return false;
    out = v;
    return true;
}

double StrToFloat(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

namespace {

// Reads the day first, with '/', '.' or '-' between the parts. Without a year the current one is
// used, so "29/2" succeeds only in a leap year.
bool parseDate(const QString &text, QDate &out)
{
    const QString s = text.trimmed();
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})(?:[/.-](\\d{1,4}))?$"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return false;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    // Today is asked only when the text needs it: the clock reads the time zone each time.
    int year = 0;
    if (m.captured(3).isEmpty()) {
        year = QDate::currentDate().year();
    } else {
        year = m.captured(3).toInt();
        // Tests the length of the typed text, not the number, so "0024" stays year 24.
        if (m.captured(3).size() <= 2) {
            // Two-digit years fall within 50 years of today.
            const int current = QDate::currentDate().year();
            // Starts in the current century and shifts by one if needed. With 2024 as the current
            // year, "80" becomes 2080, which is past 2074, and turns into 1980, while "70" stays
            // 2070.
            year += (current / 100) * 100;
            if (year > current + 50)
                year -= 100;
            else if (year < current - 50)
                year += 100;
        }
    }
    const QDate d(year, month, day);
    if (!d.isValid())
        return false;
    out = d;
    return true;
}

bool parseTime(const QString &text, QTime &out)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:[.,](\\d{1,3}))?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    // Absent seconds convert to 0. The fraction is padded on the right, so ".5" means 500 ms and
    // ".05" means 50 ms.
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                  m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, u'0').toInt());
    // The pattern limits only the number of digits; this check rejects values such as 24:00 or
    // 10:75.
    if (!t.isValid())
        return false;
    out = t;
    return true;
}

} // namespace

bool TryStrToDate(const QString &text, QDate &out) { return parseDate(text, out); }

QDate StrToDate(const QString &text)
{
    QDate d;
    if (!parseDate(text, d))
        throw Error(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

QDateTime StrToDateTime(const QString &text)
{
    const QString s = text.trimmed();
    const qsizetype space = s.indexOf(u' ');
    QDate d;
    QTime t(0, 0);
    bool ok;
    if (space < 0) {
        ok = parseDate(s, d);
        if (!ok && parseTime(s, t)) {
            d = kSerialDateEpoch;   // a time alone is a time of day 0
            ok = true;
        }
    } else {
        // Splits at the first space, and both halves must parse. parseTime() trims its input, so
        // extra spaces before the time do no harm.
        ok = parseDate(s.left(space), d) && parseTime(s.mid(space + 1), t);
    }
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return QDateTime(d, t);
}

// ------------------------------------------------------------------ edit masks

QString FormatMaskText(const QString &editMask, const QString &value)
{
    // "mask;saveLiterals;blank": the sections are split at the last two ';'.
    QString mask = editMask;
    bool saveLiterals = true;
    const QStringList parts = editMask.split(u';');
    // Counting from the end lets the mask itself contain semicolons when both trailing sections
    // are present.
    if (parts.size() >= 3) {
        mask = parts.mid(0, parts.size() - 2).join(u';');
        saveLiterals = parts[parts.size() - 2].trimmed() != QLatin1String("0");
    } else if (parts.size() == 2) {
        mask = parts[0];
        saveLiterals = parts[1].trimmed() != QLatin1String("0");
    }
    auto isPlaceholder = [](QChar c) {
        return QStringLiteral("LlAaCc09#").contains(c);
    };
    QString out;
    qsizetype vi = 0;
    enum { Keep, Upper, Lower } caseMode = Keep;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'!')
            continue;
        if (c == u'>') {
            caseMode = Upper;
            continue;
        }
        if (c == u'<') {
            // The pair "<>" ends case conversion, whereas '<' alone starts lower case. Case modes
            // affect only characters taken from the value, not the mask's literals.
            if (i + 1 < mask.size() && mask[i + 1] == u'>') {
                caseMode = Keep;
                ++i;
            } else {
                caseMode = Lower;
            }
            continue;
        }
        // A backslash makes the next mask character literal, even a placeholder letter. At the
        // very end of the mask it stands for itself.
        if (c == u'\\' && i + 1 < mask.size()) {
            const QChar lit = mask[++i];
            out += lit;
            if (saveLiterals && vi < value.size() && value[vi] == lit)
                ++vi;
            continue;
        }
        if (isPlaceholder(c)) {
            QChar ch = vi < value.size() ? value[vi++] : QChar(u' ');
            if (caseMode == Upper)
                ch = ch.toUpper();
            else if (caseMode == Lower)
                ch = ch.toLower();
            out += ch;
            continue;
        }
        const QChar lit = c == u'_' ? QChar(u' ') : c;
        out += lit;
        // When the value is stored with its literals, the matching one is stepped over so it is
        // not written twice. The comparison keeps both sides aligned if the value lacks it:
        // "31/12" and "3112" both fill "99/99" as 31/12.
        if (saveLiterals && vi < value.size() && value[vi] == lit)
            ++vi;
    }
    return out;
}

} // namespace orvik
