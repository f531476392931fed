#pragma once
// The database fixtures' own libpq helpers (admin connections of the test cluster).
#include <QString>

typedef struct pg_conn PGconn;

namespace orvik::testing::admin {

QString quoteConnValue(const QString &v);
// "host='<cluster socket>' user=postgres" of the run's test cluster.
QString serverBase();
// Connects quietly (no notices); fails the test and returns null when it cannot.
PGconn *connectOrFail(const QString &info);
// One statement in autocommit; false (and the server's message) on failure.
bool run(PGconn *c, const QString &sql, QString *error = nullptr);
// First column of the first row as text ("" for none or null); fails the test on error.
QString scalar(PGconn *c, const QString &sql);
// A new database cloned from the test template (retried while a sibling's clone holds it).
bool cloneTemplate(const QString &dbName, QString *error);

} // namespace orvik::testing::admin
