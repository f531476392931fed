#pragma once
// Small reads the returns forms' rules share: statements built from parts get
// only the values they name, one value or its existence, and a refusal that
// shows its message and aborts silently.
#include "framework/ui/Messages.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace orvik::logistics {

// The values of `valores` that `sql` names as :KEY (whole names, any case).
QVariantMap Nomeados(const QString &sql, const QVariantMap &valores);
QVariant Valor(const QString &sql, const QVariantMap &valores);
bool Existe(const QString &sql, const QVariantMap &valores);
// Shows `texto` and raises the silent abort.
[[noreturn]] void Recusa(const QString &texto, MsgDlgType tipo);
// Null or blank; null, blank or zero.
bool Vazio(const QVariant &v);
bool VazioOuZero(const QVariant &v);

} // namespace orvik::logistics
