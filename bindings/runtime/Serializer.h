#pragma once
// Document/literal form of the data contracts on Qt's DOM, driven by the
// generated member tables: members in declaration order, in their class's
// namespace (unqualified ones without namespace); an optional member only when
// specified; a null object, decimal or date-time as xsi:nil; an array as a
// wrapper named after the member holding one element per item, or, unbounded,
// the items repeated without wrapper. Reading skips unknown elements, sets the
// specified flag of each member found and reads xsi:nil as null.
#include "bindings/runtime/Contracts.h"

#include <QDomElement>

namespace orvik::soap {

class Module;

// Writes `field` (a member's storage, or a parameter's value) as a child of
// `parent` named after the member, in namespace `ns` ("" for none). `itemName`
// and `itemNs` override the array items' element name and namespace.
void WriteValue(QDomElement parent, const Member &m, const void *field, const QString &ns,
                const QString &itemName = {}, const QString &itemNs = {});
// Writes the members of `object` (of class `info` or an element class of it)
// into `element`.
void WriteMembers(QDomElement element, const Remotable &object, const ClassInfo &info);
// A new element `name` in `ns` holding the members of `object`.
QDomElement WriteContract(QDomDocument &doc, const Remotable &object, const QString &name = {},
                          const QString &ns = {});

// Reads `element` into `field` by the member's kind (its name is not checked).
void ReadValue(const QDomElement &element, const Member &m, void *field, const QString &itemName = {});
// Reads the children of `element` into the members of `object`.
void ReadMembers(const QDomElement &element, Remotable &object, const ClassInfo &info);
// A new object of `info` read from `element`.
std::unique_ptr<Remotable> ReadContract(const QDomElement &element, const ClassInfo &info);
template <class T>
std::unique_ptr<T> ReadContract(const QDomElement &element)
{
    return std::unique_ptr<T>(static_cast<T *>(ReadContract(element, T::Info_).release()));
}
// A new object of the class `module` registers for the element's namespace
// and name; null when none is registered there.
std::unique_ptr<Remotable> ReadRegistered(const Module &module, const QDomElement &element);

// True when the element carries xsi:nil="true".
bool IsNil(const QDomElement &element);
// The class that holds the members of `info` (the type class of an element class).
const ClassInfo &MemberClass(const ClassInfo &info);

} // namespace orvik::soap
