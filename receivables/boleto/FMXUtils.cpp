/*
 * Stateless text conversions; ReplaceHexToString hands each escape's four digits to HexToString,
 * which drops the first character and with it the escape's high byte.
 */
#include "receivables/boleto/FMXUtils.h"

QString TFMXUtils::StringToHex(const QString &Texto)
{
    QString out;
    for (const QChar c : Texto)
        out += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    return out;
}

QString TFMXUtils::HexToString(const QString &Texto)
{
    QString out;
    // An odd last digit is ignored, and a pair that is not hexadecimal becomes the character of
    // code 0.
    for (qsizetype i = 0; i + 1 < Texto.size(); i += 2) {
        bool ok = false;
        const int codigo = Texto.mid(i, 2).toInt(&ok, 16);
        out += QChar(ok ? codigo : 0);
    }
    return out.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString &Texto)
{
    QString t = Texto;
    for (qsizetype p = t.indexOf(QLatin1String("\\u")); p >= 0; p = t.indexOf(QLatin1String("\\u"))) {
        const QString escape = t.mid(p, 6);
        // Replaces every equal escape at once; the search then restarts from the beginning.
        t.replace(escape, HexToString(t.mid(p + 2, 4)));
    }
    return t;
}

QString TFMXUtils::ReplaceCommaText(const QString &Texto) { return QString(Texto).remove(u'"'); }

QString TFMXUtils::RemoveAcento(const QString &Texto)
{
    QString out;
    // Decomposition splits "ç" into "c" and a combining cedilla, which the loop skips.
    for (const QChar c : Texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out += c.unicode() < 128 ? c : QChar(u'?');
    }
    return out;
}
