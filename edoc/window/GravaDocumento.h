#pragma once
// The state writes of the e-document families: one statement in its own
// transaction on the library's connection, a failure raised as the caller's
// text followed by the database's message.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

#include <QString>
#include <QVariantMap>
#include <exception>

namespace orvik::edoc {

inline QString MensagemErro(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

inline void GravaEmTransacao(const QString &sql, const QVariantMap &parametros, const QString &prefixo)
{
    try {
        orvik::Transaction t(*orvik::Database::Find(QStringLiteral("Data_Base")));
        orvik::Query q;
        q.SQL.SetText(sql);
        for (auto it = parametros.begin(); it != parametros.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        q.ExecSQL();
        t.Commit();
    } catch (const std::exception &e) {
        throw orvik::Error(prefixo + MensagemErro(e));
    }
}

} // namespace orvik::edoc
