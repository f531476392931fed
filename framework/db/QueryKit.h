#pragma once
// Small builders every window uses around its datasets: a named query, a
// one-value (or one-row) query with bound parameters, and the insert, modify
// and delete statements of an UpdateSql made from a table, its columns and its
// key, so no window writes them by hand.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QObject;

namespace orvik {

class Query;
class UpdateSql;

// A query owned by `owner`, named `name` (its objectName), with `sql` as text.
Query *NewQuery(QObject *owner, const QString &name, const QString &sql);

// The first column of the first row of `sql`, run with `params` bound by name
// on the library's connection; Null when there is no row.
QVariant SelectValue(const QString &sql, const QVariantMap &params = {});
// The first row by upper-case column name; empty when there is no row.
QVariantMap SelectRow(const QString &sql, const QVariantMap &params = {});

// What an UpdateSql is made from. Each column binds ":COLUMN"; `values` gives
// another expression for a column (a sequence, a default); the key columns
// find the row by their old values (":OLD_KEY"). `insert`/`modify`/`remove`
// false keep that kind of change in memory only.
struct UpdateSqlSpec {
    QString table;
    QStringList columns;
    QStringList key;
    QHash<QString, QString> values = {};
    bool insert = true;
    bool modify = true;
    bool remove = true;
};

// Writes the three statements into `upd`.
void BuildUpdateSql(UpdateSql &upd, const UpdateSqlSpec &spec);
// A new UpdateSql of `query` (owned by `owner`, named "UPD_" + the query's
// name without its first two letters), built from `spec`; the query caches
// its updates and applies them through it.
UpdateSql *NewUpdateSql(QObject *owner, Query *query, const UpdateSqlSpec &spec);

} // namespace orvik
