/*
 * Gives rule code short ways to read one value, test for a row and refuse an operation. Valor and
 * Existe pass their values through Nomeados first, so one map can serve a statement whose optional
 * parts may be absent.
 */
#include "logistics/returns/ConsultasDevolucao.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"

#include <QRegularExpression>

namespace orvik::logistics {

// The word boundary makes the name match whole: the key r is found in ":r" or ":R" but not in
// ":regiao". The key is escaped, so its characters are taken literally.
QVariantMap Nomeados(const QString &sql, const QVariantMap &valores)
{
    QVariantMap params;
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(QRegularExpression::escape(i.key())),
                                            QRegularExpression::CaseInsensitiveOption)))
            params.insert(i.key(), i.value());
    return params;
}

QVariant Valor(const QString &sql, const QVariantMap &valores) { return SelectValue(sql, Nomeados(sql, valores)); }

// A row whose first column is null counts as not existing, so test statements select a constant
// such as 1.
bool Existe(const QString &sql, const QVariantMap &valores) { return !Valor(sql, valores).isNull(); }

void Recusa(const QString &texto, MsgDlgType tipo)
{
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

bool Vazio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

bool VazioOuZero(const QVariant &v) { return Vazio(v) || v.toString().trimmed() == QLatin1String("0"); }

} // namespace orvik::logistics
