/*
 * Turns application SQL and values into libpq calls and turns the server's text cells back into
 * QVariants. parseParams numbers the named parameters, a Binder collects one value per number, and
 * exec runs the text with them, while fieldType and fromText serve the reading side. exec keeps a
 * table of prepared statements for each connection, shared by all threads behind one mutex that is
 * not held while a statement runs. Results passed to raise are cleared there; a result returned by
 * exec belongs to the caller, and forget must drop a connection's entry when it closes.
 */
#include "framework/db/Pg.h"

#include "framework/db/Currency.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <QAtomicInteger>
#include <QHash>
#include <QMutex>
#include <QTimeZone>
#include <unordered_map>
#include <libpq-fe.h>

namespace orvik::pg {

namespace {

// Also decides where a parameter name ends in parseParams, so digits, $ and # may be part of a
// name.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Length of the quoted text, comment or dollar-quoted string starting at i
// (0 when none starts there). PostgreSQL nests block comments.
int skipLength(const QString &s, int i)
{
    // Each branch returns at least 1 and at most n - i, so callers can advance by the result
    // without running past the end. Text that is never closed counts as quoted up to the end of
    // the input.
    const int n = int(s.size());
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    if (c == u'\'') {
        // Backslash escapes count only in E'...' strings, and the E must stand alone: in nameE'x'
        // it is the tail of an identifier, so the string is read as a plain one.
        const bool backslash = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !isNameChar(s[i - 2]));
        int j = i + 1;
        while (j < n) {
            if (backslash && s[j] == u'\\') {
                // May step past n when the backslash is the last character; the loop then ends and
                // the length is taken from n, not from j.
                j += 2;
                continue;
            }
            if (s[j] == u'\'') {
                // A doubled quote is a quote inside the text. 'it''s' gives 7, not 4, so a colon
                // after the doubled quote is still inside the string.
                if (j + 1 < n && s[j + 1] == u'\'') {
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (c == u'"') {
        int j = i + 1;
        while (j < n) {
            if (s[j] == u'"') {
                if (j + 1 < n && s[j + 1] == u'"') {
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (c == u'-' && next == u'-') {
        int j = i + 2;
        // The newline is left to the caller, which copies it like any other character.
        while (j < n && s[j] != u'\n')
            ++j;
        return j - i;
    }
    if (c == u'/' && next == u'*') {
        int depth = 1, j = i + 2;
        while (j < n && depth > 0) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                --depth;
                j += 2;
            } else {
                ++j;
            }
        }
        return j - i;
    }
    // A $ after a name character belongs to that identifier and opens no string.
    if (c == u'$' && (i == 0 || !isNameChar(s[i - 1]))) {
        int j = i + 1;
        while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
            ++j;
        // A tag may be empty ($$) but may not begin with a digit, which keeps $1 followed by
        // another $ from being taken for an opening tag.
        if (j < n && s[j] == u'$' && !(j > i + 1 && s[i + 1].isDigit())) {
            const QString tag = s.mid(i, j - i + 1);
            // The closing tag must equal the opening one, so $a$ ... $b$ ... $a$ is a single
            // string and anything between, colons included, is copied as it is.
            const qsizetype end = s.indexOf(tag, j + 1);
            return end < 0 ? n - i : int(end + tag.size() - i);
        }
    }
    return 0;
}

} // namespace

ParsedSql parseParams(const QString &sql)
{
    // Walks the text once, copying quoted parts and comments whole so that a colon inside them
    // names nothing. For "a = :Id or b = :ID or c = :Name" the result is "a = $1 or b = $1 or c =
    // $2" with names Id and Name; the first spelling met is the one kept.
    ParsedSql out;
    QString text;
    text.reserve(sql.size() + 8);
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        if (const int skip = skipLength(sql, i)) {
            text += QStringView(sql).mid(i, skip);
            i += skip;
            continue;
        }
        const QChar c = sql[i];
        if (c != u':') {
            text += c;
            ++i;
            continue;
        }
        // Only one colon of each pair survives, so a cast reaches the server as a::int when the
        // source text has a::::int.
        if (i + 1 < n && sql[i + 1] == u':') {
            text += u':';
            i += 2;
            continue;
        }
        // :"Name With Blanks" names a field by its quoted alias.
        int j = i + 1;
        QString name;
        if (j < n && sql[j] == u'"') {
            const qsizetype close = sql.indexOf(u'"', j + 1);
            // An empty or unclosed quoted name leaves name empty; the colon is then copied as it
            // stands and the quote is handled by skipLength on the next pass.
            if (close > j + 1) {
                name = sql.mid(j + 1, close - j - 1);
                j = int(close) + 1;
            }
        } else {
            while (j < n && isNameChar(sql[j]))
                ++j;
            name = sql.mid(i + 1, j - i - 1);
        }
        // A colon followed by no name, as in :=, is ordinary text.
        if (name.isEmpty()) {
            text += c;
            ++i;
            continue;
        }
        // A linear search gives each distinct name one number; the position in names plus one is
        // the $n, so values must be bound in the order of names.
        qsizetype k = 0;
        for (; k < out.names.size(); ++k)
            if (out.names[k].compare(name, Qt::CaseInsensitive) == 0)
                break;
        if (k == out.names.size())
            out.names << name;
        text += u'$' + QString::number(k + 1);
        i = j;
    }
    out.sql = text.toUtf8();
    return out;
}

bool onlyComments(const QString &sql)
{
    // Semicolons count as blanks, so an empty text, ";" and "-- none" all give true. Query's
    // applyRow relies on this to recognise a kind of change that has no statement.
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == u';') {
            ++i;
            continue;
        }
        const bool comment = (c == u'-' && i + 1 < n && sql[i + 1] == u'-') || (c == u'/' && i + 1 < n && sql[i + 1] == u'*');
        if (!comment)
            return false;
        // skipLength is never 0 here, because a comment was just seen to start at i, so the loop
        // always advances.
        i += skipLength(sql, i);
    }
    return true;
}

FieldType fieldType(unsigned oid, int fmod, int *size, int *scale)
{
    *size = 0;
    *scale = 0;
    // Cases are PostgreSQL's built-in type oids. A type not listed is shown as text, with size and
    // scale 0.
    switch (oid) {
    case 16: return FieldType::Boolean;
    case 17: return FieldType::Blob;
    case 20: return FieldType::LargeInt;
    case 21:
    case 23:
    case 26: return FieldType::Integer;
    case 700:
    case 701: return FieldType::Float;
    case 1700:
        // The modifier holds precision and scale as (precision << 16 | scale) + 4. For
        // numeric(10,2) it is 655366: less 4 gives 655362, whose high half is 10 and low half 2. A
        // plain numeric has no modifier and stays Numeric with size 0.
        if (fmod >= 4) {
            const int prec = ((fmod - 4) >> 16) & 0xffff;
            const int sc = (fmod - 4) & 0xffff;
            *size = prec;
            *scale = sc;
            // Nine digits fit a 32-bit int and eighteen fit a 64-bit one, so whole numerics of
            // these widths can be read as integers without loss.
            if (sc == 0 && prec <= 9)
                return FieldType::Integer;
            if (sc == 0 && prec <= 18)
                return FieldType::LargeInt;
        }
        return FieldType::Numeric;
    case 1082: return FieldType::Date;
    case 1114:
    case 1184: return FieldType::DateTime;
    case 1083:
    case 1266: return FieldType::Time;
    case 1042:
    case 1043:
        // The length is stored plus 4: varchar(30) arrives as 34. Without a declared length the
        // size stays 0.
        if (fmod >= 4)
            *size = fmod - 4;
        return FieldType::String;
    default: return FieldType::String;
    }
}

namespace {

int digits(const char *p, int count)
{
    // Reads exactly count characters, which the caller must know to be there, and gives -1 as soon
    // as one is not a digit.
    int v = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

QDate parseDate(const char *t, int len, int *used)
{
    // yyyy-mm-dd (DateStyle ISO); dd/mm/yyyy (SQL, DMY) as a fallback.
    if (len >= 10 && t[4] == '-' && t[7] == '-') {
        *used = 10;
        // QVariant dates here carry no era, so a date marked BC becomes an invalid QDate and
        // fromText returns null for it.
        if (len >= 13 && std::strncmp(t + len - 3, " BC", 3) == 0)
            return {};
        return QDate(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2));
    }
    if (len >= 10 && (t[2] == '/' || t[2] == '.' || t[2] == '-') && t[5] == t[2]) {
        *used = 10;
        return QDate(digits(t + 6, 4), digits(t + 3, 2), digits(t, 2));
    }
    *used = 0;
    return {};
}

QTime parseTime(const char *t, int len, int *used)
{
    if (len < 8 || t[2] != ':' || t[5] != ':') {
        *used = 0;
        return {};
    }
    int ms = 0, i = 8;
    if (len > 8 && t[8] == '.') {
        // Keeps milliseconds and drops the rest: for .123456 the digits add 100, 20 and 3, then
        // scale has reached 0 and 456 adds nothing. The loop still runs over them so that used
        // points at the zone offset behind.
        int scale = 100;
        for (i = 9; i < len && t[i] >= '0' && t[i] <= '9'; ++i) {
            ms += (t[i] - '0') * scale;
            scale /= 10;
        }
    }
    *used = i;
    return QTime(digits(t, 2), digits(t + 3, 2), digits(t + 6, 2), ms);
}

// "+03", "-03:30", "+05:30:15" after a time of day; seconds east of UTC.
bool parseOffset(const char *t, int len, int *seconds)
{
    if (len < 3 || (t[0] != '+' && t[0] != '-'))
        return false;
    // For "-03:30" this gives 3 * 3600 + 30 * 60 = 12600, negated at the end. Minutes and seconds
    // are optional, since the server omits them when they are zero.
    int s = digits(t + 1, 2) * 3600;
    if (len >= 6 && t[3] == ':')
        s += digits(t + 4, 2) * 60;
    if (len >= 9 && t[6] == ':')
        s += digits(t + 7, 2);
    *seconds = t[0] == '-' ? -s : s;
    return true;
}

} // namespace

QVariant fromText(const char *t, int len, FieldType type, unsigned oid)
{
    // The text must end in a zero byte, as PQgetvalue's does, because the strto functions and
    // PQunescapeBytea take no length. A null cell has to be caught before the call; text that
    // makes no valid date or time gives a null QVariant.
    switch (type) {
    case FieldType::Integer: {
        int v = 0;
        auto r = std::from_chars(t, t + len, v);
        if (r.ec == std::errc())
            return v;
        // Reached when the number exceeds an int, as an oid of 3000000000 does; the value is then
        // returned as 64-bit.
        return QVariant(qint64(std::strtoll(t, nullptr, 10)));
    }
    case FieldType::LargeInt: {
        qint64 v = 0;
        auto r = std::from_chars(t, t + len, v);
        if (r.ec == std::errc())
            return QVariant(v);
        return QVariant(std::strtod(t, nullptr));
    }
    case FieldType::Numeric:
        // Kept as the server wrote it: money is never passed through a double.
        return QVariant::fromValue(Decimal(QByteArray(t, len)));
    case FieldType::Float: {
        double v = 0;
        auto r = std::from_chars(t, t + len, v);
        if (r.ec != std::errc())
            v = std::strtod(t, nullptr);
        return v;
    }
    case FieldType::Boolean: return len > 0 && (t[0] == 't' || t[0] == 'T' || t[0] == '1');
    case FieldType::Date: {
        int used = 0;
        const QDate d = parseDate(t, len, &used);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::DateTime: {
        int used = 0;
        const QDate d = parseDate(t, len, &used);
        if (!d.isValid())
            return {};
        QTime tm(0, 0);
        int pos = used;
        if (pos < len && (t[pos] == ' ' || t[pos] == 'T')) {
            int tu = 0;
            const QTime parsed = parseTime(t + pos + 1, len - pos - 1, &tu);
            if (parsed.isValid())
                tm = parsed;
            pos += 1 + tu;
        }
        int offset = 0;
        // Only timestamptz carries an offset to apply: the instant is built at that offset and
        // then shown in the client's local zone. A plain timestamp keeps the clock time the server
        // sent.
        if (oid == 1184 && parseOffset(t + pos, len - pos, &offset))
            return QDateTime(d, tm, QTimeZone(offset)).toLocalTime();
        return QDateTime(d, tm);
    }
    case FieldType::Time: {
        int used = 0;
        const QTime tm = parseTime(t, len, &used);
        return tm.isValid() ? QVariant(tm) : QVariant();
    }
    case FieldType::Blob: {
        size_t outLen = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(t), &outLen);
        // The bytes are copied into the QByteArray first, because libpq's buffer has to be
        // released with PQfreemem.
        QByteArray bytes(reinterpret_cast<const char *>(raw), qsizetype(outLen));
        PQfreemem(raw);
        return bytes;
    }
    default: return QString::fromUtf8(t, len);
    }
}

namespace {

bool isNumericType(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

// Gives the type a NULL is sent with, since a NULL has no value to take one from. Float maps to
// numeric, matching what add does with a double.
unsigned oidOf(FieldType t)
{
    switch (t) {
    case FieldType::Integer: return 23;
    case FieldType::LargeInt: return 20;
    case FieldType::Float:
    case FieldType::Numeric: return 1700;
    case FieldType::Boolean: return 16;
    case FieldType::Date: return 1082;
    case FieldType::Time: return 1083;
    case FieldType::DateTime: return 1114;
    case FieldType::Blob: return 17;
    default: return 0;   // text: left to the server, as a quoted literal would be
    }
}

QByteArray doubleText(double v)
{
    // These are the spellings PostgreSQL reads. Other values get the shortest digits that read
    // back to the same double, so 0.1 goes out as 0.1.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

} // namespace

// Each value travels as text with the type a literal of it would have:
// integers int4/int8, fractions numeric, dates, times and timestamps as such,
// texts untyped (the server takes the type from the context), bytes as binary bytea.
void Binder::add(const QVariant &value, FieldType declared)
{
    // Appends exactly one entry to each of the five vectors on every path, NULL included. They are
    // handed to libpq as parallel arrays, so a path that skipped one would shift all later
    // parameters.
    QByteArray text;
    unsigned oid = 0;
    int format = 0;
    bool null = value.isNull() || !value.isValid();
    QVariant v = value;
    if (!null && (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar)) {
        const QString s = v.toString();
        // An empty string is bound as NULL, whatever type is declared.
        if (s.isEmpty()) {
            null = true;
        } else if (isNumericType(declared)) {
            double d = 0;
            // Text typed for a number field is sent as a number: "12" for an Integer field becomes
            // the integer 12. Text that does not parse stays a string and goes untyped, so the
            // server decides. The limit 9.2e18 lies just under 2^63, which keeps the cast to
            // qint64 defined.
            if (TryStrToFloat(s, d))
                v = (declared == FieldType::Integer || declared == FieldType::LargeInt) && d == std::floor(d)
                    && std::fabs(d) < 9.2e18 ? QVariant(qint64(d)) : QVariant(d);
        } else if (declared == FieldType::Date || declared == FieldType::DateTime) {
            try {
                v = declared == FieldType::Date ? QVariant(StrToDate(s)) : QVariant(StrToDateTime(s));
            } catch (const Error &) {
            }
        }
    }
    if (null) {
        oid = (declared == FieldType::String || declared == FieldType::Memo) ? 0 : oidOf(declared);
        m_store.emplace_back();
        // A null pointer in the value array is how libpq is told NULL; length and format are then
        // ignored.
        m_ptrs.push_back(nullptr);
        m_types.push_back(oid);
        m_lengths.push_back(0);
        m_formats.push_back(0);
        return;
    }
    if (v.metaType() == QMetaType::fromType<Decimal>() || v.metaType() == QMetaType::fromType<Currency>()) {
        // Exact text; the server reads it as a numeric literal.
        text = v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().Text() : v.value<Currency>().Text();
        m_store.push_back(text);
        m_ptrs.push_back(m_store.back().constData());
        m_types.push_back(1700);
        m_lengths.push_back(int(text.size()));
        m_formats.push_back(0);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        text = v.toBool() ? "t" : "f";
        oid = 16;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qint64 i = v.toLongLong();
        text = QByteArray::number(i);
        if (declared == FieldType::Float || declared == FieldType::Numeric)
            oid = 1700;
        else
            oid = (i >= INT32_MIN && i <= INT32_MAX && declared != FieldType::LargeInt) ? 23 : 20;
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // A whole double for an integer field is sent without a fraction: 5.0 goes as "5" with
        // int4, 2147483648.0 as int8. A fraction such as 5.5 goes as numeric even then.
        if ((declared == FieldType::Integer || declared == FieldType::LargeInt) && d == std::floor(d) && std::fabs(d) < 9.2e18) {
            text = QByteArray::number(qint64(d));
            oid = declared == FieldType::Integer && std::fabs(d) < 2147483648.0 ? 23 : 20;
        } else {
            text = doubleText(d);
            oid = 1700;
        }
        break;
    }
    case QMetaType::QDate:
        text = v.toDate().toString(Qt::ISODate).toLatin1();
        oid = 1082;
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // For a Date field the time of day is dropped, so a comparison with a date column is not
        // thrown off by it.
        if (declared == FieldType::Date) {
            text = dt.date().toString(Qt::ISODate).toLatin1();
            oid = 1082;
        } else {
            text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
            oid = 1114;
        }
        break;
    }
    case QMetaType::QTime:
        text = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        oid = 1083;
        break;
    case QMetaType::QByteArray:
        text = v.toByteArray();
        oid = 17;
        // Binary format needs no escaping, and it is where the length counts; for text parameters
        // libpq reads up to the zero byte.
        format = 1;
        break;
    default:
        text = v.toString().toUtf8();
        oid = 0;
        break;
    }
    if (text.isNull())
        text = QByteArray("");
    m_store.push_back(text);
    // The bytes are shared, not copied, when the vector grows: the pointer stays valid.
    m_ptrs.push_back(m_store.back().constData());
    m_types.push_back(oid);
    m_lengths.push_back(int(text.size()));
    m_formats.push_back(format);
}

void raise(PGconn *conn, PGresult *res)
{
    QString message, state, detail;
    // Takes ownership of res: the fields are copied out before PQclear frees the memory they point
    // into. A null res, which libpq returns when it cannot build a result, falls back to the
    // connection's own message.
    if (res) {
        message = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        state = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        detail = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL));
        PQclear(res);
    }
    if (message.isEmpty())
        message = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("Not connected");
    throw DatabaseError(message, state, detail);
}

namespace {

// Statements a connection runs again are kept prepared on the server: a
// one-off statement is parsed, analysed and planned on every run, which for
// the large statements over views costs as much as running them. The first
// run of a text goes unnamed; the second prepares it. Keyed by the text and
// the parameters' types, since a prepared statement keeps the types it was
// prepared with.
struct Statements {
    int backend = 0;                        // the server process the names live in
    QHash<QByteArray, QByteArray> prepared; // key -> statement name
    QHash<QByteArray, int> seen;            // keys run once, not yet prepared
};

// Once this many are prepared, exec neither counts nor prepares further texts for that connection.
constexpr int kMaxPrepared = 200;   // per connection; later texts keep running unnamed
// At this size the counts are dropped together, so a text seen once before that must run twice
// more to be prepared.
constexpr int kMaxSeen = 2000;

// Guards g_statements and every reference statementsOf returns, so such a reference must not be
// used after the lock is released.
QMutex g_statementsLock;
std::unordered_map<PGconn *, Statements> g_statements;
QAtomicInteger<quint64> g_lastName;

// Only plain reads and writes: utility and transaction commands run as they come.
bool preparable(const QByteArray &sql)
{
    // Skips blanks, comments and opening parentheses to reach the first word, so "(select 1)" is
    // judged by SELECT. Nested comments are counted by depth, as the server does.
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(') {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            int depth = 0;
            do {
                if (sql[i] == '/' && i + 1 < n && sql[i + 1] == '*') {
                    ++depth;
                    i += 2;
                } else if (sql[i] == '*' && i + 1 < n && sql[i + 1] == '/') {
                    --depth;
                    i += 2;
                } else {
                    ++i;
                }
            } while (i < n && depth > 0);
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && ((sql[j] >= 'a' && sql[j] <= 'z') || (sql[j] >= 'A' && sql[j] <= 'Z')))
        ++j;
    const QByteArray word = sql.mid(i, j - i).toUpper();
    return word == "SELECT" || word == "WITH" || word == "INSERT" || word == "UPDATE" || word == "DELETE"
           || word == "VALUES";
}

Statements &statementsOf(PGconn *conn)
{
    // Must be called with g_statementsLock held. The map is keyed by address, which a later
    // connection may reuse; the differing backend pid then resets the entry, because the names
    // died with the old session.
    Statements &s = g_statements[conn];
    const int backend = PQbackendPID(conn);
    if (s.backend != backend) {   // another connection at the same address
        s = Statements();
        s.backend = backend;
    }
    return s;
}

QByteArray keyOf(const QByteArray &sql, const Binder &b)
{
    QByteArray key = sql;
    // The zero byte separates the text from the raw type oids. The same text bound once with int4
    // and once with int8 therefore makes two keys and two prepared statements.
    key.append('\0');
    key.append(reinterpret_cast<const char *>(b.types()), qsizetype(b.count() * sizeof(unsigned)));
    return key;
}

bool failed(PGresult *res)
{
    // A null result counts as failed too, since libpq reports a fatal error status for it.
    const auto st = PQresultStatus(res);
    return st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK;
}

PGresult *execUnnamed(PGconn *conn, const QByteArray &sql, const Binder &b)
{
    return PQexecParams(conn, sql.constData(), b.count(), b.types(), b.values(), b.lengths(), b.formats(), 0);
}

} // namespace

void forget(PGconn *conn)
{
    // Also leaves no counts behind for a connection that later gets the same address.
    QMutexLocker lock(&g_statementsLock);
    g_statements.erase(conn);
}

PGresult *exec(PGconn *conn, const QByteArray &sql, const Binder &b)
{
    if (!conn)
        throw Error(QStringLiteral("Database is not connected"));
    if (!preparable(sql)) {
        PGresult *res = execUnnamed(conn, sql, b);
        if (failed(res))
            raise(conn, res);
        return res;
    }
    const QByteArray key = keyOf(sql, b);
    // A name left empty means run unnamed. Over three runs of one text and types: the first counts
    // 1 and goes unnamed, the second counts 2, gets a name and is prepared, the third finds that
    // name in prepared.
    QByteArray name;
    bool prepare = false;
    {
        QMutexLocker lock(&g_statementsLock);
        Statements &s = statementsOf(conn);
        if (const auto it = s.prepared.constFind(key); it != s.prepared.constEnd()) {
            name = *it;
        } else if (s.prepared.size() < kMaxPrepared) {
            if (s.seen.size() >= kMaxSeen)
                s.seen.clear();
            if (++s.seen[key] >= 2) {
                // The key leaves seen when its name is made, so if PQprepare fails the counting
                // starts over.
                s.seen.remove(key);
                // Unique among every copy of this library sharing the connection (a plugin and its host).
                name = "orvik_" + QByteArray::number(quintptr(&g_statements), 36) + '_'
                       + QByteArray::number(++g_lastName);
                prepare = true;
            }
        }
    }
    if (name.isEmpty()) {
        PGresult *res = execUnnamed(conn, sql, b);
        if (failed(res))
            raise(conn, res);
        return res;
    }
    if (prepare) {
        // A text the server refuses fails here with the message its unnamed run would give.
        PGresult *p = PQprepare(conn, name.constData(), sql.constData(), b.count(), b.types());
        if (failed(p))
            raise(conn, p);
        PQclear(p);
        QMutexLocker lock(&g_statementsLock);
        // Recorded only after the server has accepted the statement, and looked up afresh because
        // the lock was released in between.
        statementsOf(conn).prepared.insert(key, name);
    }
    PGresult *res = PQexecPrepared(conn, name.constData(), b.count(), b.values(), b.lengths(), b.formats(), 0);
    if (!failed(res))
        return res;
    // A table or view changed under a prepared statement so that its columns differ (0A000), or the
    // server lost the name (26000): the statement goes, and outside a transaction runs again unnamed.
    const QByteArray state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    if (state != "0A000" && state != "26000")
        raise(conn, res);
    {
        QMutexLocker lock(&g_statementsLock);
        if (state == "26000")
            statementsOf(conn).prepared.clear();   // dropped on the server (DEALLOCATE ALL, DISCARD ALL)
        else
            statementsOf(conn).prepared.remove(key);
    }
    // Inside a transaction the failure has already aborted it, so a second run could only fail as
    // well; the caller gets the error. When idle, the failed statement was undone by itself and
    // can be repeated.
    if (PQtransactionStatus(conn) != PQTRANS_IDLE)
        raise(conn, res);
    PQclear(res);
    res = execUnnamed(conn, sql, b);
    if (failed(res))
        raise(conn, res);
    return res;
}

PGresult *exec(PGconn *conn, const QByteArray &sql)
{
    // An empty Binder has count 0, so the key is the text and its separator alone.
    return exec(conn, sql, Binder());
}

} // namespace orvik::pg
