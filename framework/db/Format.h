#pragma once
// Number and date formatting in the plant's locale (decimal comma, thousands
// dot, dates dd/mm/yyyy) whatever the process locale.
#include <QDateTime>
#include <QString>

namespace orvik {

constexpr QChar DecimalSeparator = u',';
constexpr QChar ThousandSeparator = u'.';

// FormatFloat patterns: "0", "#", ".", ",", "%", quoted literals, E+ notation,
// and up to three sections "positive;negative;zero" (an empty zero section shows "").
QString FormatFloat(const QString &format, double value);
// FormatDateTime patterns: dd/mm/yyyy hh:nn:ss, d, m, yy, mmm, mmmm, ddd, dddd, am/pm, quoted literals.
QString FormatDateTime(const QString &format, const QDateTime &value);
QString DateToStr(const QDate &d);           // dd/mm/yyyy
QString DateTimeToStr(const QDateTime &dt);  // dd/mm/yyyy hh:nn:ss
QString FloatToStr(double v);                // shortest form with decimal comma

// Parsing of typed text; throw Error with the original messages on bad input.
double StrToFloat(const QString &text);      // "1.234,56" and "1234,56" accepted
bool TryStrToFloat(const QString &text, double &out);
QDate StrToDate(const QString &text);        // dd/mm/yyyy, dd/mm/yy
QDateTime StrToDateTime(const QString &text);

// Edit masks: "mask;saveLiterals;blank". FormatMaskText applies the mask to raw text.
QString FormatMaskText(const QString &editMask, const QString &value);

} // namespace orvik
