#pragma once
// Small text helpers of the boleto registration client: hexadecimal forms of
// text, "\u" escapes turned back into characters, double quotes removed, and
// accents taken off.
#include <QString>

class TFMXUtils {
public:
    // Each character's code as (at least two) upper-case hexadecimal digits.
    static QString StringToHex(const QString &Texto);
    // Each pair of digits becomes the character of that code; the result
    // without its first character, at most 100 characters ("00E7" gives "ç").
    static QString HexToString(const QString &Texto);
    // Every "\uXXXX" escape replaced by HexToString of its four digits (so a
    // code above 255 gives the character of its low byte).
    static QString ReplaceHexToString(const QString &Texto);
    // The text without double quotes.
    static QString ReplaceCommaText(const QString &Texto);
    // The text in 7-bit ASCII: accented letters lose their accents, any other
    // character outside ASCII becomes "?".
    static QString RemoveAcento(const QString &Texto);
};
