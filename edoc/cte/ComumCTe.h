#pragma once
// What the CT-e family's sources share: their translation context, the text
// of an error and one statement on the library's database.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <functional>

namespace orvik::edoc::cte {

inline QString tr(const char *texto) { return QCoreApplication::translate("TeDocCTe", texto); }

inline QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

inline orvik::Database &Base() { return *orvik::Database::Find(QStringLiteral("Data_Base")); }

// One statement with its values bound by name, on the open transaction.
inline void Executa(const QString &sql, const QVariantMap &valores)
{
    orvik::Query q;
    q.RequestLive = false;
    q.SQL.SetText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

// `trabalho` in one transaction inside the replication bracket, which is
// closed again on every path (the failure raised again).
inline void NaReplicacao(const std::function<void()> &trabalho)
{
    orvik::Transaction t(Base());
    Base().Execute(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        trabalho();
        t.Commit();
    } catch (...) {
        try {
            t.Rollback();
        } catch (...) {
        }
        Base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        throw;
    }
    Base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
}

} // namespace orvik::edoc::cte
