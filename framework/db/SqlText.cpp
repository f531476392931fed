/*
 * Holds a statement as a list of lines, and its editing methods finish in changed(). That calls
 * the owner's callback at once or, between BeginUpdate and EndUpdate, only marks a notification as
 * pending.
 */
#include "framework/db/SqlText.h"

#include "framework/db/Errors.h"

namespace orvik {

namespace {
QStringList splitLines(const QString &text)
{
    // CRLF must go first, or its CR would become a second line break.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

void SqlText::changed()
{
    if (m_updating > 0) {
        m_pending = true;
        return;
    }
    m_pending = false;
    if (m_onChange)
        m_onChange();
}

void SqlText::EndUpdate()
{
    // Nested blocks notify once, at the outermost EndUpdate, and only if something changed; a
    // surplus EndUpdate does nothing.
    if (m_updating > 0 && --m_updating == 0 && m_pending)
        changed();
}

void SqlText::SetText(const QString &text)
{
    // Empty text gives no lines, whereas Add of an empty string appends one empty line.
    m_lines = text.isEmpty() ? QStringList() : splitLines(text);
    // A trailing line break does not make an extra empty line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty() && text.endsWith(QLatin1Char('\n')))
        m_lines.removeLast();
    changed();
}

void SqlText::Clear()
{
    m_lines.clear();
    changed();
}

void SqlText::Add(const QString &line)
{
    m_lines += splitLines(line);
    changed();
}

void SqlText::Insert(int index, const QString &line)
{
    const QStringList parts = splitLines(line);
    // An index out of range is clamped, so -1 inserts at the start and a large one appends.
    index = qBound(0, index, int(m_lines.size()));
    for (int i = 0; i < parts.size(); ++i)
        m_lines.insert(index + i, parts[i]);
    changed();
}

static void checkIndex(int index, qsizetype count)
{
    if (index < 0 || index >= count)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void SqlText::Set(int index, const QString &line)
{
    // Checked before the edit, so a throw leaves the lines unchanged and notifies nobody.
    checkIndex(index, m_lines.size());
    m_lines[index] = line;
    changed();
}

void SqlText::Delete(int index)
{
    checkIndex(index, m_lines.size());
    m_lines.removeAt(index);
    changed();
}

void SqlText::Assign(const QStringList &lines)
{
    m_lines.clear();
    for (const QString &l : lines)
        m_lines += splitLines(l);
    changed();
}

} // namespace orvik
