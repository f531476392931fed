#pragma once
// Small pieces the Ravex operations of the hub share: the colours of the
// progress lines, a value for a URL, the number and date forms of the bodies,
// one statement with bound values.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace ravex {

QColor Preto();
QColor Vermelho();
QColor Verde();
// The system highlight colour of notices.
QColor Destaque();
// Percent-encoded for a URL.
QString Codifica(const QString &valor);
// The number text with its first decimal comma turned into a point.
QString Decimal(QString valor);
// The local time as ISO 8601 with milliseconds and "Z" (the provider reads local times so).
QString IsoZ(const QDateTime &valor);
// Runs `sql` with `valores` bound by name on the library's connection.
void Executa(const QString &sql, const QVariantMap &valores);

} // namespace ravex
