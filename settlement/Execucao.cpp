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

} // namespace settlement
