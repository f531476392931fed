/*
 * Creates queries, runs one-off selects and generates the statements that write a query's cached
 * changes back. The select helpers set the text, bind values by name and only then open the query.
 * BuildUpdateSql fills an existing UpdateSql, while NewUpdateSql creates one, fills it and ties it
 * and the query together.
 */
#include "framework/db/QueryKit.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"

namespace orvik {

namespace {

void bindAll(Query &q, const QVariantMap &params)
{
    for (auto i = params.cbegin(); i != params.cend(); ++i)
        q.ParamByName(i.key()).SetValue(i.value());
}

} // namespace

Query *NewQuery(QObject *owner, const QString &name, const QString &sql)
{
    auto *q = new Query(owner);
    q->setObjectName(name);
    q->SQL.SetText(sql);
    return q;
}

QVariant SelectValue(const QString &sql, const QVariantMap &params)
{
    Query q;
    q.SQL.SetText(sql);
    bindAll(q, params);
    q.Open();
    // A null first column also gives Null, so the caller cannot tell it from an empty result.
    return q.IsEmpty() || q.FieldCount() == 0 ? QVariant() : q.Fields(0).Value();
}

QVariantMap SelectRow(const QString &sql, const QVariantMap &params)
{
    Query q;
    q.SQL.SetText(sql);
    bindAll(q, params);
    q.Open();
    QVariantMap row;
    // Columns whose names differ only in case share one key, and the later one wins.
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            row.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
    return row;
}

void BuildUpdateSql(UpdateSql &upd, const UpdateSqlSpec &spec)
{
    // The lookup is case-sensitive: an override takes effect only if its key is spelled as in
    // spec.columns.
    const auto value = [&](const QString &c) { return spec.values.value(c, QLatin1Char(':') + c); };
    QStringList values, sets, where;
    // Key columns go into the INSERT but stay out of SET. Table T with columns ID, NAME and key ID
    // gives UPDATE T SET NAME = :NAME WHERE ID = :OLD_ID.
    for (const QString &c : spec.columns) {
        values << value(c);
        if (!spec.key.contains(c, Qt::CaseInsensitive))
            sets << c + QStringLiteral(" = ") + value(c);
    }
    for (const QString &k : spec.key)
        where << k + QStringLiteral(" = :OLD_") + k;
    const QString byKey = QStringLiteral("\nWHERE ") + where.join(QStringLiteral(" AND "));
    // A statement of comments only is skipped: that change stays in memory.
    upd.InsertSQL.SetText(spec.insert ? QStringLiteral("INSERT INTO %1 (%2)\nVALUES (%3)")
                                            .arg(spec.table, spec.columns.join(QStringLiteral(", ")),
                                                 values.join(QStringLiteral(", ")))
                                      : QStringLiteral("/* sem inclusão */"));
    // With only key columns there is nothing to set, so even modify = true yields the comment.
    upd.ModifySQL.SetText(spec.modify && !sets.isEmpty()
                              ? QStringLiteral("UPDATE %1 SET ").arg(spec.table) + sets.join(QStringLiteral(",\n  ")) + byKey
                              : QStringLiteral("/* sem alteração */"));
    upd.DeleteSQL.SetText(spec.remove ? QStringLiteral("DELETE FROM %1").arg(spec.table) + byKey
                                      : QStringLiteral("/* sem exclusão */"));
}

UpdateSql *NewUpdateSql(QObject *owner, Query *query, const UpdateSqlSpec &spec)
{
    auto *u = new UpdateSql(owner);
    // The query needs its name by now: Q_ITEMS gives UPD_ITEMS.
    u->setObjectName(QStringLiteral("UPD_") + query->objectName().mid(2));
    BuildUpdateSql(*u, spec);
    u->SetDataSet(query);
    query->CachedUpdates = true;
    query->UpdateObject = u;
    return u;
}

} // namespace orvik
