/*
 * Percent-encodes a text's UTF-8 bytes in form style: ASCII letters, digits and a few marks stay,
 * a space becomes "+", and other bytes become "%" with two upper-case hex digits, so "ção 1" gives
 * "%C3%A7%C3%A3o+1".
 */
#include "framework/net/U_CodificaURL.h"

QString CodificaURL(const QString &Texto)
{
    static const QByteArray livres = QByteArrayLiteral("!$'()*-.@_");
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : Texto.toUtf8()) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || livres.contains(char(c))) {
            out += QLatin1Char(char(c));
        } else if (c == ' ') {
            out += QLatin1Char('+');
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0x0F]);
        }
    }
    return out;
}
