/*
 * Stateless helpers for progress colours, text forms and one bound statement; only Executa reaches
 * the database.
 */
#include "logistics/monitoring/RavexComum.h"

#include "framework/db/Query.h"

#include <QApplication>
#include <QPalette>
#include <QUrl>

namespace ravex {

QColor Preto() { return QColor(Qt::black); }
QColor Vermelho() { return QColor(Qt::red); }
QColor Verde() { return QColor(Qt::darkGreen); }
QColor Destaque() { return QApplication::palette().color(QPalette::Highlight); }

QString Codifica(const QString &valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

QString Decimal(QString valor)
{
    // "12,50" becomes "12.50"; a text without a comma comes back unchanged.
    const int i = valor.indexOf(u',');
    if (i >= 0)
        valor[i] = u'.';
    return valor;
}

QString IsoZ(const QDateTime &valor)
{
    if (!valor.isValid())
        return {};
    // No zone conversion takes place: 14:07 local is written as 14:07Z. An invalid date gives an
    // empty text instead.
    return valor.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

void Executa(const QString &sql, const QVariantMap &valores)
{
    orvik::Query q;
    q.SQL.Assign({sql});
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

} // namespace ravex
