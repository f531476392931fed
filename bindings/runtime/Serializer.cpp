/*
 * Turns objects into SOAP XML elements and reply elements back into objects, driven by the Member
 * tables of each ClassInfo instead of code per class. WriteMembers walks a table and hands each
 * field's address to WriteValue, which recurses into WriteMembers for nested objects and goes
 * through WriteItem for arrays; ReadMembers, ReadValue and ReadItem mirror that path on the way
 * in. Fields travel as untyped pointers, so kind and flags alone decide which C++ type is read at
 * an address, and the write, read, count and clear switches must agree on it. The functions keep
 * no state of their own between calls. Integers out of range and unknown enumeration names leave
 * as an Error thrown through the whole recursion.
 */
#include "bindings/runtime/Serializer.h"
#include "bindings/runtime/Registry.h"
#include "framework/db/Errors.h"

#include <QDomDocument>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orvik::soap {

namespace {

// An integer element of a reply: text that is no integer of the type's range
// is an error naming the element, never a silent 0.
qint64 Inteiro(const QDomElement &e, qint64 minimo, qint64 maximo)
{
    bool ok = false;
    // Surrounding blanks are tolerated, so " 42 " gives 42. Empty text, and a number too large for
    // 64 bits, leave ok false and end in the error below; for Kind::Long this is the real range
    // check, since its limits are those of qint64 itself.
    const qint64 v = e.text().trimmed().toLongLong(&ok);
    // With the limits 0 and 255 of an unsigned byte, "300" parses but is refused here, before the
    // caller's narrowing cast could turn it into 44.
    if (!ok || v < minimo || v > maximo) {
        // QDom leaves localName empty on nodes made without namespace processing; the tag name
        // then stands in.
        const QString nome = e.localName().isEmpty() ? e.tagName() : e.localName();
        throw Error(QStringLiteral("O elemento %1 da resposta não traz um número inteiro: \"%2\"").arg(nome, e.text()));
    }
    return v;
}

// Appends a new element to parent and returns it for filling. QDom elements are handles to shared
// nodes, so taking parent by value still changes the caller's tree. The parent must already belong
// to a document, which creates the child.
QDomElement AddElement(QDomElement parent, const QString &ns, const QString &name)
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElementNS(ns, name);
    // The writer declares no empty default namespace by itself: without it an
    // unqualified child would take its parent's default namespace.
    if (ns.isEmpty() && !parent.namespaceURI().isEmpty())
        e.setAttribute(QStringLiteral("xmlns"), QString());
    parent.appendChild(e);
    return e;
}

// Marks the element as carrying no value. This differs from an element without text, which is how
// an empty string is written.
void SetNil(QDomElement e)
{
    e.setAttributeNS(XsiNs.Uri(), QStringLiteral("xsi:nil"), QStringLiteral("true"));
}

void SetText(QDomElement e, const QString &text)
{
    if (!text.isEmpty())
        e.appendChild(e.ownerDocument().createTextNode(text));
}

// Writes special values in the XML Schema spelling, which DoubleValue reads back for the
// infinities.
QString DoubleText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Whole numbers go out without an exponent: 1000000.0 becomes "1000000", where the shortest
    // 'g' form would be "1e+06". From 1e17 upwards the exponent form is used.
    if (v == std::floor(v) && std::fabs(v) < 1e17)
        return QString::number(v, 'f', 0);
    // The shortest text that still reads back as the same double, so 0.1 stays "0.1".
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Expects text already trimmed; both callers that read plain or array values trim it, since " INF"
// would not match the comparisons.
double DoubleValue(const QString &t)
{
    if (t == QLatin1String("INF"))
        return HUGE_VAL;
    if (t == QLatin1String("-INF"))
        return -HUGE_VAL;
    return t.toDouble();
}

// Both XML Schema spellings of true are accepted, and they are case sensitive; other text,
// including none, reads as false.
bool BoolValue(const QString &t)
{
    const QString s = t.trimmed();
    return s == QLatin1String("true") || s == QLatin1String("1");
}

// Copies the bytes because the concrete enum type is unknown here. The field must therefore hold
// at least the size of an int, and SetEnum relies on the same layout.
int EnumOf(const void *field)
{
    int v;
    std::memcpy(&v, field, sizeof v);
    return v;
}

void SetEnum(void *field, int v)
{
    std::memcpy(field, &v, sizeof v);
}

// Text of one simple value of `kind` at `p`.
QString SimpleText(Kind kind, const void *p, const void *type)
{
    // p must point at the value itself. Callers first unwrap a unique_ptr or std::optional, and
    // type is read only for Kind::Enum, where it must be an EnumInfo.
    switch (kind) {
    case Kind::String:
        return *static_cast<const QString *>(p);
    case Kind::Int:
        return QString::number(*static_cast<const qint32 *>(p));
    case Kind::Short:
        return QString::number(*static_cast<const qint16 *>(p));
    case Kind::UnsignedByte:
        return QString::number(*static_cast<const quint8 *>(p));
    case Kind::Long:
        return QString::number(*static_cast<const qint64 *>(p));
    case Kind::Double:
        return DoubleText(*static_cast<const double *>(p));
    case Kind::Boolean:
        return *static_cast<const bool *>(p) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Decimal:
        return static_cast<const Decimal *>(p)->text();
    case Kind::DateTime:
        return static_cast<const DateTime *>(p)->toXml();
    case Kind::Enum:
        return EnumText(*static_cast<const EnumInfo *>(type), EnumOf(p));
    case Kind::StreamBody:
        return QString::fromLatin1(static_cast<const QByteArray *>(p)->toBase64());
    default:
        return {};
    }
}

// Parses the element's text into the plain value at p, the reverse of SimpleText. Nil has to be
// dealt with by the caller: an empty integer element throws here.
void SetSimple(Kind kind, void *p, const void *type, const QDomElement &e)
{
    const QString t = e.text();
    switch (kind) {
    case Kind::String:
        *static_cast<QString *>(p) = t;
        break;
    case Kind::Int:
        *static_cast<qint32 *>(p) = qint32(Inteiro(e, INT32_MIN, INT32_MAX));
        break;
    case Kind::Short:
        *static_cast<qint16 *>(p) = qint16(Inteiro(e, INT16_MIN, INT16_MAX));
        break;
    case Kind::UnsignedByte:
        *static_cast<quint8 *>(p) = quint8(Inteiro(e, 0, UINT8_MAX));
        break;
    case Kind::Long:
        *static_cast<qint64 *>(p) = Inteiro(e, INT64_MIN, INT64_MAX);
        break;
    case Kind::Double:
        *static_cast<double *>(p) = DoubleValue(t.trimmed());
        break;
    case Kind::Boolean:
        *static_cast<bool *>(p) = BoolValue(t);
        break;
    case Kind::Decimal:
        *static_cast<Decimal *>(p) = Decimal(t);
        break;
    case Kind::DateTime:
        *static_cast<DateTime *>(p) = DateTime::FromXml(t);
        break;
    case Kind::Enum: {
        const int v = EnumValue(*static_cast<const EnumInfo *>(type), t.trimmed());
        // A negative result means the name is not in the enumeration, so negative numbers cannot
        // serve as values of a registered enum. The error quotes the text untrimmed, as it came.
        if (v < 0)
            throw Error(QStringLiteral("Valor \"%1\" desconhecido na enumeração %2")
                            .arg(t, QString::fromUtf8(static_cast<const EnumInfo *>(type)->xmlName)));
        SetEnum(p, v);
        break;
    }
    case Kind::StreamBody:
        *static_cast<QByteArray *>(p) = QByteArray::fromBase64(t.toLatin1());
        break;
    default:
        break;
    }
}

// Chooses the schema type announced in xsi:type. Types without a case of their own, such as
// unsigned int, travel as strings, and float is widened to double; ReadAny knows the same names.
const char *XsdTypeOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return "int";
    case QMetaType::LongLong:
        return "long";
    case QMetaType::Short:
        return "short";
    case QMetaType::UChar:
        return "unsignedByte";
    case QMetaType::Double:
    case QMetaType::Float:
        return "double";
    case QMetaType::Bool:
        return "boolean";
    case QMetaType::QDateTime:
        return "dateTime";
    default:
        return "string";
    }
}

void WriteAny(QDomElement e, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        SetNil(e);
        return;
    }
    const QString type = QString::fromLatin1(XsdTypeOf(v));
    // The xsi:type value refers to the xsd prefix inside plain attribute text, which the DOM does
    // not see as a use of the prefix, so the declaration is put on the element explicitly.
    e.setAttribute(QStringLiteral("xmlns:xsd"), XsdNs.Uri());
    e.setAttributeNS(XsiNs.Uri(), QStringLiteral("xsi:type"), QStringLiteral("xsd:") + type);
    QString text;
    // Only these three need their own formatting, to match what BoolValue, DoubleValue and
    // DateTime::FromXml read; integers and strings take QVariant's text.
    if (type == QLatin1String("boolean"))
        text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else if (type == QLatin1String("double"))
        text = DoubleText(v.toDouble());
    else if (type == QLatin1String("dateTime"))
        text = DateTime(v.toDateTime()).toXml();
    else
        text = v.toString();
    SetText(e, text);
}

QVariant ReadAny(const QDomElement &e)
{
    if (IsNil(e))
        return {};
    QString type = e.attributeNS(XsiNs.Uri(), QStringLiteral("type"));
    // Drops the prefix without resolving it: in "xsd:int" the colon is at 3, so mid(4) leaves
    // "int". Without a colon indexOf gives -1, and mid(0) keeps the whole name.
    type = type.mid(type.indexOf(QLatin1Char(':')) + 1);
    const QString t = e.text();
    if (type == QLatin1String("int"))
        return int(Inteiro(e, INT32_MIN, INT32_MAX));
    if (type == QLatin1String("long"))
        return Inteiro(e, INT64_MIN, INT64_MAX);
    // fromValue keeps the variant's type as short, so that writing it again announces "short" and
    // not "int". The unsigned byte below is wrapped for the same reason.
    if (type == QLatin1String("short"))
        return QVariant::fromValue<short>(short(Inteiro(e, INT16_MIN, INT16_MAX)));
    if (type == QLatin1String("unsignedByte"))
        return QVariant::fromValue<uchar>(uchar(Inteiro(e, 0, UINT8_MAX)));
    if (type == QLatin1String("double") || type == QLatin1String("float"))
        return DoubleValue(t.trimmed());
    if (type == QLatin1String("boolean"))
        return BoolValue(t);
    if (type == QLatin1String("dateTime"))
        return DateTime::FromXml(t).value();
    // A missing or unlisted type falls back to the raw text.
    return t;
}

// Storage of simple arrays by item kind.
template <class T>
const std::vector<T> &Vec(const void *p)
{
    // Nothing checks this cast. It holds only while p points at a std::vector of exactly T, so a
    // new item kind needs the same T in ArrayCount, WriteItem, ReadItem and ClearArray.
    return *static_cast<const std::vector<T> *>(p);
}
template <class T>
std::vector<T> &Vec(void *p)
{
    return *static_cast<std::vector<T> *>(p);
}

// Gives the number of items behind an untyped array pointer. Arrays of enums and objects have
// element types unknown here, so the functions stored in their EnumInfo or ClassInfo do the
// counting.
std::size_t ArrayCount(const ArrayInfo &ai, const void *p)
{
    switch (ai.itemKind) {
    case Kind::String:
        return Vec<QString>(p).size();
    case Kind::Int:
        return Vec<qint32>(p).size();
    case Kind::Short:
        return Vec<qint16>(p).size();
    case Kind::UnsignedByte:
        return Vec<quint8>(p).size();
    case Kind::Long:
        return Vec<qint64>(p).size();
    case Kind::Double:
        return Vec<double>(p).size();
    case Kind::Boolean:
        return Vec<bool>(p).size();
    case Kind::Decimal:
        return Vec<Decimal>(p).size();
    case Kind::DateTime:
        return Vec<DateTime>(p).size();
    case Kind::Any:
        return Vec<QVariant>(p).size();
    case Kind::Enum:
        return static_cast<const EnumInfo *>(ai.itemType)->arrayCount(p);
    case Kind::Object:
        return static_cast<const ClassInfo *>(ai.itemType)->ops.count(p);
    default:
        return 0;
    }
}

// Writes item i as one element under parent, which is the wrapper for ordinary arrays and the
// containing object's element for unbounded ones. The index must be below ArrayCount, as nothing
// is checked here.
void WriteItem(QDomElement parent, const ArrayInfo &ai, const void *p, std::size_t i, const QString &ns,
               const QString &name)
{
    QDomElement e = AddElement(parent, ns, name);
    switch (ai.itemKind) {
    case Kind::String:
        SetText(e, Vec<QString>(p)[i]);
        break;
    case Kind::Int:
        SetText(e, QString::number(Vec<qint32>(p)[i]));
        break;
    case Kind::Short:
        SetText(e, QString::number(Vec<qint16>(p)[i]));
        break;
    case Kind::UnsignedByte:
        SetText(e, QString::number(Vec<quint8>(p)[i]));
        break;
    case Kind::Long:
        SetText(e, QString::number(Vec<qint64>(p)[i]));
        break;
    case Kind::Double:
        SetText(e, DoubleText(Vec<double>(p)[i]));
        break;
    case Kind::Boolean:
        SetText(e, Vec<bool>(p)[i] ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case Kind::Decimal:
        SetText(e, Vec<Decimal>(p)[i].text());
        break;
    case Kind::DateTime:
        SetText(e, Vec<DateTime>(p)[i].toXml());
        break;
    case Kind::Any:
        WriteAny(e, Vec<QVariant>(p)[i]);
        break;
    case Kind::Enum: {
        const auto &ei = *static_cast<const EnumInfo *>(ai.itemType);
        SetText(e, EnumText(ei, ei.arrayAt(p, i)));
        break;
    }
    case Kind::Object: {
        const auto &ci = *static_cast<const ClassInfo *>(ai.itemType);
        // A null entry still produces an element, marked nil, so the items after it keep their
        // positions.
        if (const Remotable *o = ci.ops.at(p, i))
            WriteMembers(e, *o, ci);
        else
            SetNil(e);
        break;
    }
    default:
        break;
    }
}

// Appends one item and never empties the array first; clearing is left to ReadValue for wrapped
// arrays and to ReadMembers for unbounded ones.
void ReadItem(const QDomElement &e, const ArrayInfo &ai, void *p)
{
    const QString t = e.text();
    switch (ai.itemKind) {
    case Kind::String:
        Vec<QString>(p).push_back(t);
        break;
    case Kind::Int:
        Vec<qint32>(p).push_back(qint32(Inteiro(e, INT32_MIN, INT32_MAX)));
        break;
    case Kind::Short:
        Vec<qint16>(p).push_back(qint16(Inteiro(e, INT16_MIN, INT16_MAX)));
        break;
    case Kind::UnsignedByte:
        Vec<quint8>(p).push_back(quint8(Inteiro(e, 0, UINT8_MAX)));
        break;
    case Kind::Long:
        Vec<qint64>(p).push_back(Inteiro(e, INT64_MIN, INT64_MAX));
        break;
    case Kind::Double:
        Vec<double>(p).push_back(DoubleValue(t.trimmed()));
        break;
    case Kind::Boolean:
        Vec<bool>(p).push_back(BoolValue(t));
        break;
    case Kind::Decimal:
        Vec<Decimal>(p).push_back(Decimal(t));
        break;
    case Kind::DateTime:
        Vec<DateTime>(p).push_back(DateTime::FromXml(t));
        break;
    case Kind::Any:
        Vec<QVariant>(p).push_back(ReadAny(e));
        break;
    case Kind::Enum: {
        const auto &ei = *static_cast<const EnumInfo *>(ai.itemType);
        const int v = EnumValue(ei, t.trimmed());
        if (v < 0)
            throw Error(QStringLiteral("Valor \"%1\" desconhecido na enumeração %2")
                            .arg(t, QString::fromUtf8(ei.xmlName)));
        ei.arrayAppend(p, v);
        break;
    }
    case Kind::Object: {
        const auto &ci = *static_cast<const ClassInfo *>(ai.itemType);
        if (IsNil(e)) {
            ci.ops.append(p, nullptr);
        } else {
            // ReadMembers can throw on a bad value, so the new object stays in a unique_ptr until
            // it is filled and is released only when handed to the array.
            std::unique_ptr<Remotable> o(ci.ops.create());
            ReadMembers(e, *o, ci);
            ci.ops.append(p, o.release());
        }
        break;
    }
    default:
        break;
    }
}

// Empties the array before a reply is read into it; otherwise its items would be added after those
// already in the object.
void ClearArray(const ArrayInfo &ai, void *p)
{
    switch (ai.itemKind) {
    case Kind::String:
        Vec<QString>(p).clear();
        break;
    case Kind::Int:
        Vec<qint32>(p).clear();
        break;
    case Kind::Short:
        Vec<qint16>(p).clear();
        break;
    case Kind::UnsignedByte:
        Vec<quint8>(p).clear();
        break;
    case Kind::Long:
        Vec<qint64>(p).clear();
        break;
    case Kind::Double:
        Vec<double>(p).clear();
        break;
    case Kind::Boolean:
        Vec<bool>(p).clear();
        break;
    case Kind::Decimal:
        Vec<Decimal>(p).clear();
        break;
    case Kind::DateTime:
        Vec<DateTime>(p).clear();
        break;
    case Kind::Any:
        Vec<QVariant>(p).clear();
        break;
    case Kind::Object:
        static_cast<const ClassInfo *>(ai.itemType)->ops.clear(p);
        break;
    case Kind::Enum:
        static_cast<const EnumInfo *>(ai.itemType)->arrayClear(p);
        break;
    default:
        break;
    }
}

QString DefaultItemName(const ArrayInfo &ai)
{
    return QString::fromUtf8(ai.itemName);
}

// Items of object and enum arrays take the namespace of their own type, simple ones the shared
// arrays namespace. WriteValue uses this only when the caller passes no item namespace.
QString ItemNamespace(const ArrayInfo &ai)
{
    switch (ai.itemKind) {
    case Kind::Object:
        return static_cast<const ClassInfo *>(ai.itemType)->ns->Uri();
    case Kind::Enum:
        return static_cast<const EnumInfo *>(ai.itemType)->ns->Uri();
    default:
        return ArraysNs.Uri();
    }
}

} // namespace

// Accepts both spellings of a true boolean. A missing attribute gives an empty string and so
// counts as not nil.
bool IsNil(const QDomElement &element)
{
    const QString v = element.attributeNS(XsiNs.Uri(), QStringLiteral("nil"));
    return v == QLatin1String("true") || v == QLatin1String("1");
}

// Finds the class whose member table applies: a class that declares no members borrows the table
// of its nearest base that has some. With C empty and its base B holding four members, the result
// is B. Callers also take the namespace from the result, so those members are written in B's
// namespace, not C's.
const ClassInfo &MemberClass(const ClassInfo &info)
{
    const ClassInfo *ci = &info;
    while (ci->memberCount == 0 && ci->base)
        ci = ci->base;
    return *ci;
}

// Writes one member or parameter below parent. With ByPointer, field points at the value itself
// and may be null for arrays, objects, decimals and dates; otherwise it is the address of the
// member's storage, such as a unique_ptr. Passing one form with the flag of the other reads the
// wrong type.
void WriteValue(QDomElement parent, const Member &m, const void *field, const QString &ns,
                const QString &itemName, const QString &itemNs)
{
    const QString name = QString::fromUtf8(m.name);
    if (m.kind == Kind::Array) {
        const auto &ai = *static_cast<const ArrayInfo *>(m.type);
        if ((m.flags & ByPointer) && !field) {
            SetNil(AddElement(parent, ns, name));
            return;
        }
        const std::size_t n = ArrayCount(ai, field);
        // An unbounded array has no wrapper, so an empty one leaves no trace in the XML, while an
        // empty ordinary array still writes its wrapper element.
        if (m.flags & Unbounded) {
            // Items repeat under the parent, named after the member.
            for (std::size_t i = 0; i < n; ++i)
                WriteItem(parent, ai, field, i, ns, name);
            return;
        }
        QDomElement wrapper = AddElement(parent, ns, name);
        // The most specific name wins: the caller's, then the member's, then the array type's
        // default. ReadValue picks in the same order, and both must change together or the items
        // written will not be found on reading.
        const QString iname = !itemName.isEmpty() ? itemName
                              : m.itemName        ? QString::fromUtf8(m.itemName)
                                                  : DefaultItemName(ai);
        const QString ins = !itemNs.isEmpty() ? itemNs : ItemNamespace(ai);
        for (std::size_t i = 0; i < n; ++i)
            WriteItem(wrapper, ai, field, i, ins, iname);
        return;
    }
    // Handled before AddElement because the document's own root takes the place of the member's
    // element; a null document writes nothing.
    if (m.kind == Kind::XmlDocument) {
        const auto &doc = *static_cast<const QDomDocument *>(field);
        // The root belongs to another QDomDocument, so a deep copy is imported into the target
        // before it is appended.
        if (!doc.isNull() && !doc.documentElement().isNull())
            parent.appendChild(parent.ownerDocument().importNode(doc.documentElement(), true));
        return;
    }
    QDomElement e = AddElement(parent, ns, name);
    switch (m.kind) {
    case Kind::Object: {
        const auto &ci = *static_cast<const ClassInfo *>(m.type);
        // Without ByPointer the storage is a typed owner that only the class's get function can
        // open.
        const Remotable *o = (m.flags & ByPointer) ? static_cast<const Remotable *>(field) : ci.ops.get(field);
        // The object's own classInfo_ is used, not the declared ci, so an instance of a derived
        // class is written with its own member table.
        if (o)
            WriteMembers(e, *o, o->classInfo_());
        else
            SetNil(e);
        return;
    }
    case Kind::Decimal:
    case Kind::DateTime: {
        // As members these two kinds sit in a unique_ptr, which has to be unwrapped with its exact
        // type; an empty one becomes nil.
        const void *v = (m.flags & ByPointer)
                            ? field
                            : (m.kind == Kind::Decimal
                                   ? static_cast<const void *>(static_cast<const std::unique_ptr<Decimal> *>(field)->get())
                                   : static_cast<const void *>(static_cast<const std::unique_ptr<DateTime> *>(field)->get()));
        if (v)
            SetText(e, SimpleText(m.kind, v, m.type));
        else
            SetNil(e);
        return;
    }
    case Kind::Any:
        WriteAny(e, *static_cast<const QVariant *>(field));
        return;
    default:
        break;
    }
    // Each case must name the exact T, because a std::optional cannot be inspected through an
    // untyped pointer. Once unwrapped, v points at a plain value as SimpleText expects, so an
    // optional int of 0 is written as "0" and an empty one as nil.
    if (m.flags & OptionalValue) {
        // std::optional<T> of a nillable value parameter.
        bool has = false;
        const void *v = nullptr;
        switch (m.kind) {
        case Kind::Int: {
            const auto &o = *static_cast<const std::optional<qint32> *>(field);
            has = o.has_value(), v = has ? &*o : nullptr;
            break;
        }
        case Kind::Long: {
            const auto &o = *static_cast<const std::optional<qint64> *>(field);
            has = o.has_value(), v = has ? &*o : nullptr;
            break;
        }
        case Kind::Boolean: {
            const auto &o = *static_cast<const std::optional<bool> *>(field);
            has = o.has_value(), v = has ? &*o : nullptr;
            break;
        }
        case Kind::Double: {
            const auto &o = *static_cast<const std::optional<double> *>(field);
            has = o.has_value(), v = has ? &*o : nullptr;
            break;
        }
        default:
            break;
        }
        if (!has)
            SetNil(e);
        else
            SetText(e, SimpleText(m.kind, v, m.type));
        return;
    }
    SetText(e, SimpleText(m.kind, field, m.type));
}

// Writes the members in table order, so the order of the table is the order of elements on the
// wire.
void WriteMembers(QDomElement element, const Remotable &object, const ClassInfo &info)
{
    const ClassInfo &ci = MemberClass(info);
    // Offsets count from the Remotable part of the object, not from the concrete class;
    // ReadMembers uses the same origin.
    const char *base = reinterpret_cast<const char *>(&object);
    const QString ns = ci.ns->Uri();
    for (std::size_t i = 0; i < ci.memberCount; ++i) {
        const Member &m = ci.members[i];
        // A member is left out altogether only if it is optional, has a companion flag (specified
        // is its offset, negative when there is none) and that flag is false. An optional member
        // without a flag is always written.
        if ((m.flags & Optional) && m.specified >= 0 && !*reinterpret_cast<const bool *>(base + m.specified))
            continue;
        // An unqualified member passes an empty namespace, which makes AddElement cancel an
        // inherited default one. No item name is passed, so the member's or array's own applies.
        WriteValue(element, m, base + m.offset, (m.flags & Unqualified) ? QString() : ns);
    }
}

// Builds a complete element for the object, falling back to the class's XML name and namespace
// where name or ns is empty. The element is created in doc but not attached; the caller has to
// append it.
QDomElement WriteContract(QDomDocument &doc, const Remotable &object, const QString &name, const QString &ns)
{
    const ClassInfo &ci = object.classInfo_();
    QDomElement e = doc.createElementNS(ns.isEmpty() ? ci.ns->Uri() : ns,
                                        name.isEmpty() ? QString::fromUtf8(ci.xmlName) : name);
    WriteMembers(e, object, ci);
    return e;
}

// Reads one element into a member's storage, the form WriteValue takes without ByPointer.
void ReadValue(const QDomElement &e, const Member &m, void *field, const QString &itemName)
{
    switch (m.kind) {
    case Kind::Array: {
        const auto &ai = *static_cast<const ArrayInfo *>(m.type);
        if (m.flags & Unbounded) {
            ReadItem(e, ai, field); // one repeated item per call
            return;
        }
        // Emptied before the children are looked at, so a wrapper that is nil or has no items
        // gives an empty array.
        ClearArray(ai, field);
        const QString iname = !itemName.isEmpty() ? itemName
                              : m.itemName        ? QString::fromUtf8(m.itemName)
                                                  : DefaultItemName(ai);
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            if (c.localName() == iname || c.tagName() == iname)
                ReadItem(c, ai, field);
        return;
    }
    case Kind::Object: {
        const auto &ci = *static_cast<const ClassInfo *>(m.type);
        if (IsNil(e)) {
            ci.ops.set(field, nullptr);
            return;
        }
        // The field is replaced only after the new object has been read completely, so an error on
        // the way leaves the former value in place.
        std::unique_ptr<Remotable> o(ci.ops.create());
        ReadMembers(e, *o, ci);
        ci.ops.set(field, o.release());
        return;
    }
    case Kind::Decimal:
        if (IsNil(e))
            static_cast<std::unique_ptr<Decimal> *>(field)->reset();
        else
            *static_cast<std::unique_ptr<Decimal> *>(field) = std::make_unique<Decimal>(e.text());
        return;
    case Kind::DateTime:
        if (IsNil(e))
            static_cast<std::unique_ptr<DateTime> *>(field)->reset();
        else
            *static_cast<std::unique_ptr<DateTime> *>(field) = std::make_unique<DateTime>(DateTime::FromXml(e.text()));
        return;
    case Kind::Any:
        *static_cast<QVariant *>(field) = ReadAny(e);
        return;
    case Kind::XmlDocument: {
        QDomDocument doc;
        // The element itself becomes the root of a new document, matching WriteValue, which writes
        // a document's root. It is a deep copy, independent of the reply's tree.
        doc.appendChild(doc.importNode(e, true));
        *static_cast<QDomDocument *>(field) = doc;
        return;
    }
    default:
        // A nil simple value leaves the field as it was; without this test the empty text of a nil
        // integer would throw.
        if (!IsNil(e))
            SetSimple(m.kind, field, m.type, e);
        return;
    }
}

// Fills the object from the child elements, matched by local name alone: order and namespace do
// not matter, and unknown elements are ignored. Members with no element keep the value they had.
void ReadMembers(const QDomElement &element, Remotable &object, const ClassInfo &info)
{
    const ClassInfo &ci = MemberClass(info);
    char *base = reinterpret_cast<char *>(&object);
    std::vector<bool> seenUnbounded(ci.memberCount, false);
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString local = c.localName().isEmpty() ? c.tagName() : c.localName();
        const QByteArray name = local.toUtf8();
        for (std::size_t i = 0; i < ci.memberCount; ++i) {
            const Member &m = ci.members[i];
            if (std::strcmp(m.name, name.constData()) != 0)
                continue;
            // The repeated elements of an unbounded array arrive one at a time. The first one
            // clears the array and the rest append: three elements on an array holding two items
            // leave three. The mark is kept per member, so repeats may be interleaved with other
            // elements.
            if (m.kind == Kind::Array && (m.flags & Unbounded) && !seenUnbounded[i]) {
                ClearArray(*static_cast<const ArrayInfo *>(m.type), base + m.offset);
                seenUnbounded[i] = true;
            }
            ReadValue(c, m, base + m.offset);
            // Records that the element was present, which lets WriteMembers send an optional
            // member again.
            if (m.specified >= 0)
                *reinterpret_cast<bool *>(base + m.specified) = true;
            break;
        }
    }
}

// Creates an instance of exactly the given class and fills it; if reading throws, the unique_ptr
// frees the partly filled object.
std::unique_ptr<Remotable> ReadContract(const QDomElement &element, const ClassInfo &info)
{
    std::unique_ptr<Remotable> o(info.ops.create());
    ReadMembers(element, *o, info);
    return o;
}

// Picks the class from the element's own namespace and local name within the given module. There
// is no fallback to the tag name, so the element must come from a namespace-aware parse. Callers
// must expect null when no class is registered under that pair.
std::unique_ptr<Remotable> ReadRegistered(const Module &module, const QDomElement &element)
{
    const ClassInfo *ci = module.lookupClass(element.namespaceURI(), element.localName());
    if (!ci)
        return nullptr;
    return ReadContract(element, *ci);
}

} // namespace orvik::soap
