#pragma once
// Small readers of written XML shared by the binding tests.
#include <QDomElement>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace bindings_test {

inline const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");

// The first child element with this local name (null when none).
inline QDomElement Child(const QDomElement &e, const QString &name)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.localName() == name)
            return c;
    return {};
}

// The local names of the child elements, in order.
inline QStringList ChildNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.localName();
    return names;
}

} // namespace bindings_test
