/*
 * Runs one statement per call on a query of its own, and uses two such calls to bracket a write
 * passed in as a function.
 */
#include "settlement/Execucao.h"

#include "framework/db/Query.h"

namespace settlement {

void Executa(const QString &sql, const QVariantMap &params)
{
    orvik::Query q;
    q.SQL.SetText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

void SemReplicacao(const std::function<void()> &escrita)
{
    Executa(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        escrita();
    } catch (...) {
        // A failure of this closing statement is swallowed so that the caller still receives the
        // exception of the write itself.
        try {
            Executa(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        } catch (...) {
        }
        throw;
    }
    Executa(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
}

} // namespace settlement
