#pragma once
// Contracts on the wire in the binding tests: the data-contract namespace of a
// CLR namespace, a contract written as XML, the root of a parsed document and
// a module's record once its registration ran.
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace bindings_test {

inline QString Dc(const char *clr) { return orvik::soap::DataContractBase() + QString::fromLatin1(clr); }

// `o` as its own element; indent -1 writes one line.
inline QByteArray Xml(const orvik::soap::Remotable &o, int indent = -1)
{
    QDomDocument doc;
    doc.appendChild(orvik::soap::WriteContract(doc, o));
    return doc.toByteArray(indent);
}

// The root element of `xml`, namespaces processed; it lives until the next call.
inline QDomElement Parse(const QByteArray &xml)
{
    static QDomDocument doc;
    doc = QDomDocument();
    EXPECT_TRUE(doc.setContent(xml, true));
    return doc.documentElement();
}

// The record of module `name` after `registerModule` ran (a second run adds nothing).
inline const orvik::soap::Module &Registered(void (*registerModule)(), const char *name)
{
    registerModule();
    const orvik::soap::Module *m = orvik::soap::FindModule(QString::fromLatin1(name));
    EXPECT_TRUE(m) << name;
    return *m;
}

} // namespace bindings_test
