#pragma once
// A JSON writer that emits members in the order they are written (the
// providers read some documents in a fixed key order, which QJsonObject, sorted
// by key, cannot keep). Values are escaped as JSON strings; date-times are
// ISO 8601 text in local time with milliseconds and the UTC offset.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

class JsonStreamWriter {
public:
    // `indent` > 0 writes one member per line, indented by that many blanks per level.
    explicit JsonStreamWriter(int indent = 0) : m_indent(indent) {}

    JsonStreamWriter &BeginObject();
    JsonStreamWriter &EndObject();
    JsonStreamWriter &BeginArray();
    JsonStreamWriter &EndArray();
    // The name of the next member of the open object.
    JsonStreamWriter &Key(const QString &name);
    JsonStreamWriter &String(const QString &value);
    JsonStreamWriter &DateTime(const QDateTime &value);
    // A JSON number written as given (digits, one decimal point), true/false, null.
    JsonStreamWriter &Number(const QString &value);
    JsonStreamWriter &Bool(bool value);
    JsonStreamWriter &Null();
    // `key`: `value` as a string member.
    JsonStreamWriter &Member(const QString &key, const QString &value) { return Key(key).String(value); }

    QByteArray Text() const { return m_out; }

    // "2024-03-05T14:07:09.000-03:00" (local time, its offset).
    static QString IsoLocal(const QDateTime &value);
    static QByteArray Quote(const QString &value);

private:
    void beforeValue();
    void newline();
    struct Level {
        bool array = false;
        int count = 0;
    };
    QByteArray m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
    int m_indent = 0;
};
