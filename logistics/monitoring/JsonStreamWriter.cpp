/*
 * Writes JSON text into m_out in the order of the calls. Each value and key passes through
 * beforeValue, which uses the stack m_levels and the flag m_afterKey to place commas and line
 * breaks. The caller must pair each Begin with its End and follow each Key with one value.
 */
#include "logistics/monitoring/JsonStreamWriter.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QJsonArray>
#include <cstdlib>

QByteArray JsonStreamWriter::Quote(const QString &value)
{
    // The compact form of a one-string array is ["..."]: the escaping of Qt's writer.
    const QByteArray a = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

QString JsonStreamWriter::IsoLocal(const QDateTime &value)
{
    const QDateTime local = value.toLocalTime();
    // The offset is in seconds and its sign is written apart: -12600 gives 210 minutes, 210 / 60 =
    // 3 and 210 % 60 = 30, so "-03:30".
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

void JsonStreamWriter::newline()
{
    if (m_indent <= 0)
        return;
    m_out += '\n';
    m_out += QByteArray(int(m_levels.size()) * m_indent, ' ');
}

void JsonStreamWriter::beforeValue()
{
    // A value after its key stays on the same line without a comma; the key has already been
    // counted as the member.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_levels.empty()) {
        if (m_levels.back().count++ > 0)
            m_out += ',';
        newline();
    }
}

JsonStreamWriter &JsonStreamWriter::BeginObject()
{
    beforeValue();
    m_out += '{';
    m_levels.push_back({false, 0});
    return *this;
}

JsonStreamWriter &JsonStreamWriter::EndObject()
{
    // The count is read before the pop removes it, and the line break comes after the pop, so the
    // brace aligns with the parent level. An empty object stays {}.
    const bool empty = m_levels.back().count == 0;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_out += '}';
    return *this;
}

JsonStreamWriter &JsonStreamWriter::BeginArray()
{
    beforeValue();
    m_out += '[';
    m_levels.push_back({true, 0});
    return *this;
}

JsonStreamWriter &JsonStreamWriter::EndArray()
{
    const bool empty = m_levels.back().count == 0;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_out += ']';
    return *this;
}

JsonStreamWriter &JsonStreamWriter::Key(const QString &name)
{
    beforeValue();
    m_out += Quote(name);
    m_out += m_indent > 0 ? ": " : ":";
    m_afterKey = true;
    return *this;
}

JsonStreamWriter &JsonStreamWriter::String(const QString &value)
{
    beforeValue();
    m_out += Quote(value);
    return *this;
}

JsonStreamWriter &JsonStreamWriter::Number(const QString &value)
{
    beforeValue();
    // Written without quotes and unchecked, so the caller must pass a valid JSON number.
    m_out += value.toLatin1();
    return *this;
}

JsonStreamWriter &JsonStreamWriter::Bool(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
    return *this;
}

JsonStreamWriter &JsonStreamWriter::Null()
{
    beforeValue();
    m_out += "null";
    return *this;
}

JsonStreamWriter &JsonStreamWriter::DateTime(const QDateTime &value)
{
    return String(IsoLocal(value));
}
