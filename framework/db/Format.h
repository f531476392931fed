#pragma once
// Number and date formatting in the plant's locale (decimal comma, thousands
// dot, dates dd/mm/yyyy) whatever the process locale.
#include <QDateTime>
#include <QString>

namespace orvik {

class Currency;
class Decimal;

constexpr QChar DecimalSeparator = u',';
constexpr QChar ThousandSeparator = u'.';

// FormatFloat patterns: "0", "#", ".", ",", quoted literals, E+ notation; any other
// character ("%" too) is literal. Up to three sections "positive;negative;zero":
// zero is decided after rounding; an empty negative or zero section falls back to
// the positive one (with a leading "-" for negatives); write '' for an empty text.
QString FormatFloat(const QString &format, double value);
// The same for exact values: every digit as stored, rounded only by the pattern.
QString FormatFloat(const QString &format, const Decimal &value);
QString FormatFloat(const QString &format, Currency value);
// FormatDateTime patterns: dd/mm/yyyy hh:nn:ss, d, m, yy, mmm, mmmm, ddd, dddd, am/pm, quoted literals.
QString FormatDateTime(const QString &format, const QDateTime &value);
QString DateToStr(const QDate &d);           // dd/mm/yyyy
QString DateTimeToStr(const QDateTime &dt);  // dd/mm/yyyy hh:nn:ss; the time is left out at exactly midnight
QString FloatToStr(double v);                // shortest form with decimal comma
QString FloatToStr(const Decimal &v);        // every digit, decimal comma, no trailing zeros
QString FloatToStr(Currency v);

// Parsing of typed text; bad input throws Error with the conversion message the users know.
double StrToFloat(const QString &text);      // "1.234,56" and "1234,56" accepted
bool TryStrToFloat(const QString &text, double &out);
QDate StrToDate(const QString &text);        // dd/mm/yyyy, dd/mm/yy
bool TryStrToDate(const QString &text, QDate &out);   // false (no exception) for text that is no date
QDateTime StrToDateTime(const QString &text);

// A plain date as a date-time: its local midnight. Where the clocks went forward
// at midnight that day has no local 00:00, so it is the day's first moment, kept
// at 00:00 in the offset before the change: still valid and on its own day.
QDateTime DateToDateTime(const QDate &d);

// Edit masks: "mask;saveLiterals;blank". FormatMaskText applies the mask to raw text.
QString FormatMaskText(const QString &editMask, const QString &value);

} // namespace orvik
