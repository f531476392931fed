#pragma once
// The SQL of a statement as a list of lines that code rewrites. Every change
// notifies the owner (a query closes and re-reads its parameter names).
#include <QString>
#include <QStringList>
#include <functional>

namespace orvik {

class SqlText {
public:
    explicit SqlText(std::function<void()> onChange = {}) : m_onChange(std::move(onChange)) {}

    int Count() const { return int(m_lines.size()); }
    QString operator[](int i) const { return i >= 0 && i < m_lines.size() ? m_lines.at(i) : QString(); }
    QString Text() const { return m_lines.join('\n'); }
    QStringList Lines() const { return m_lines; }
    int IndexOf(const QString &line) const { return int(m_lines.indexOf(line)); }

    void SetText(const QString &text);          // splits at line breaks
    void Clear();
    void Add(const QString &line);              // a line may itself hold line breaks
    void Insert(int index, const QString &line);
    void Set(int index, const QString &line);   // Set and Delete throw Error for a line that does not exist
    void Delete(int index);
    void Assign(const QStringList &lines);

    // Several changes with one notification at the end.
    void BeginUpdate() { ++m_updating; }
    void EndUpdate();

private:
    void changed();
    QStringList m_lines;
    std::function<void()> m_onChange;
    int m_updating = 0;
    bool m_pending = false;
};

} // namespace orvik
