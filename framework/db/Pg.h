#pragma once
// libpq glue of the dataset layer: value conversion between QVariant and the
// server's text format, statement execution and error reporting.
#include "framework/db/Field.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace orvik::pg {

// A statement's text with ":name" parameters turned into $1..$n, one number per
// distinct name (matched without regard to case), "::" turned into ":".
struct ParsedSql {
    QByteArray sql;
    QStringList names;     // names in the order of their numbers
};
ParsedSql parseParams(const QString &sql);

// True when the statement holds nothing but blanks and comments.
bool onlyComments(const QString &sql);

// Field type, size and scale of a result column from its type oid and modifier.
FieldType fieldType(unsigned oid, int fmod, int *size, int *scale);

// The value of a cell given its text as the server sent it.
QVariant fromText(const char *text, int len, FieldType type, unsigned oid);

// Values bound to a statement; each kept alive as long as the binder.
class Binder {
public:
    void add(const QVariant &value, FieldType declared = FieldType::Unknown);
    int count() const { return int(m_types.size()); }
    const unsigned *types() const { return m_types.data(); }
    const char *const *values() const { return m_ptrs.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

private:
    std::vector<QByteArray> m_store;
    std::vector<unsigned> m_types;
    std::vector<const char *> m_ptrs;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// Runs a statement (one run again on the same connection goes prepared); returns the result (the caller clears it) or throws DatabaseError.
PGresult *exec(PGconn *conn, const QByteArray &sql, const Binder &binder);
PGresult *exec(PGconn *conn, const QByteArray &sql);
// Drops what exec keeps prepared for a connection about to close.
void forget(PGconn *conn);
[[noreturn]] void raise(PGconn *conn, PGresult *res);

} // namespace orvik::pg
