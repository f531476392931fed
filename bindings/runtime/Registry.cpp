#include "bindings/runtime/Registry.h"

#include <QtGlobal>
#include <map>

namespace orvik::soap {

const NamespaceInfo XsdNs{"xsd", NamespaceInfo::Fixed, "http://www.w3.org/2001/XMLSchema", nullptr, {}};
const NamespaceInfo XsiNs{"xsi", NamespaceInfo::Fixed, "http://www.w3.org/2001/XMLSchema-instance", nullptr, {}};
const NamespaceInfo ArraysNs{"arrays", NamespaceInfo::Fixed,
                             "http://schemas.microsoft.com/2003/10/Serialization/Arrays", nullptr, {}};
const NamespaceInfo MessageNs{"message", NamespaceInfo::Fixed, "http://schemas.microsoft.com/Message", nullptr, {}};

QString Setting(const char *name, const char *defaultValue)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromUtf8(defaultValue) : QString::fromUtf8(v);
}

QString DataContractBase()
{
    QString base = Setting("ORVIK_WCF_DATACONTRACT_BASE", "http://schemas.datacontract.org/2004/07/");
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

const QString &NamespaceInfo::Uri() const
{
    if (uri.isEmpty()) {
        switch (source) {
        case Fixed:
            uri = QString::fromUtf8(text);
            break;
        case Setting:
            uri = soap::Setting(setting, text);
            break;
        case DataContract:
            uri = DataContractBase() + QString::fromUtf8(text);
            break;
        }
    }
    return uri;
}

QString ParamReg::annotation() const
{
    QStringList parts;
    if (!ns.isEmpty())
        parts << QStringLiteral("Namespace=\"%1\"").arg(ns);
    if (!itemName.isEmpty())
        parts << QStringLiteral("ArrayItemName=\"%1\"").arg(itemName);
    return parts.isEmpty() ? QString() : QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString InterfaceReg::soapAction(const QString &operation) const
{
    QString a = actionPattern;
    a.replace(QStringLiteral("%operationName%"), operation);
    return a;
}

const MethodReg *InterfaceReg::method(const QString &operation) const
{
    for (const MethodReg &m : methods)
        if (m.operation == operation)
            return &m;
    return nullptr;
}

const ParamReg *InterfaceReg::param(const QString &operation, const QString &name) const
{
    for (const ParamReg &p : params)
        if (p.operation == operation && p.name == name)
            return &p;
    return nullptr;
}

InterfaceReg &Module::reg(const InterfaceInfo &info)
{
    for (InterfaceReg &r : m_interfaces)
        if (r.info == &info)
            return r;
    m_interfaces.push_back({});
    m_interfaces.back().info = &info;
    return m_interfaces.back();
}

void Module::RegisterInterface(const InterfaceInfo &info, const QString &ns, const QString &encoding)
{
    const bool known = interfaceReg(QString::fromUtf8(info.name)) != nullptr;
    InterfaceReg &r = reg(info);
    r.ns = ns;
    r.encoding = encoding;
    if (!known)
        ++m_counts.interfaces;
}

void Module::RegisterDefaultSOAPAction(const InterfaceInfo &info, const QString &pattern)
{
    reg(info).actionPattern = pattern;
}

void Module::RegisterInvokeOptions(const InterfaceInfo &info, bool document)
{
    reg(info).document = document;
}

void Module::RegisterMethodInfo(const InterfaceInfo &info, const QString &operation, const QString &returnName,
                                unsigned flags)
{
    reg(info).methods.push_back({operation, returnName, flags});
    ++m_counts.methods;
}

void Module::RegisterParamInfo(const InterfaceInfo &info, const QString &operation, const QString &name,
                               const QString &ns, const QString &itemName, unsigned flags)
{
    reg(info).params.push_back({operation, name, ns, itemName, flags});
    ++m_counts.params;
}

namespace {
QString Key(const QString &ns, const QString &xml, TypeReg::Kind kind)
{
    return ns + QLatin1Char('|') + xml + QLatin1Char('|') + QString::number(int(kind));
}
} // namespace

void Module::RegisterClass(const ClassInfo &info)
{
    if (m_classes.contains(&info))
        return;
    const QString ns = info.ns->Uri(), xml = QString::fromUtf8(info.xmlName);
    m_types.push_back({TypeReg::Class, &info, ns, xml});
    // The lookup gives the type class: an element class (one with a base)
    // never takes the place of a type class registered under the same name.
    const QString key = Key(ns, xml, TypeReg::Class);
    const auto it = m_byKey.constFind(key);
    if (it == m_byKey.cend()
        || (!info.base && static_cast<const ClassInfo *>(m_types[*it].info)->base))
        m_byKey.insert(key, m_types.size() - 1);
    m_classes.insert(&info, true);
    ++m_counts.classes;
}

void Module::RegisterArray(const ArrayInfo &info)
{
    const QString ns = info.ns->Uri(), xml = QString::fromUtf8(info.xmlName);
    m_types.push_back({TypeReg::Array, &info, ns, xml});
    if (!m_byKey.contains(Key(ns, xml, TypeReg::Array)))
        m_byKey.insert(Key(ns, xml, TypeReg::Array), m_types.size() - 1);
    ++m_counts.arrays;
}

void Module::RegisterEnum(const EnumInfo &info)
{
    const QString ns = info.ns->Uri(), xml = QString::fromUtf8(info.xmlName);
    m_types.push_back({TypeReg::Enum, &info, ns, xml});
    if (!m_byKey.contains(Key(ns, xml, TypeReg::Enum)))
        m_byKey.insert(Key(ns, xml, TypeReg::Enum), m_types.size() - 1);
    ++m_counts.enums;
}

void Module::RegisterItemName(const ClassInfo &info, const QString &member, const QString &itemName)
{
    m_itemNames[{&info, member}] = itemName;
    ++m_counts.itemNames;
}

void Module::AddSecret(const QString &elementName)
{
    if (!m_secrets.contains(elementName))
        m_secrets << elementName;
}

const InterfaceReg *Module::interfaceReg(const QString &name) const
{
    for (const InterfaceReg &r : m_interfaces)
        if (QString::fromUtf8(r.info->name) == name)
            return &r;
    return nullptr;
}

const ClassInfo *Module::lookupClass(const QString &ns, const QString &xmlName) const
{
    const auto it = m_byKey.constFind(Key(ns, xmlName, TypeReg::Class));
    return it == m_byKey.cend() ? nullptr : static_cast<const ClassInfo *>(m_types[*it].info);
}

const ArrayInfo *Module::lookupArray(const QString &ns, const QString &xmlName) const
{
    const auto it = m_byKey.constFind(Key(ns, xmlName, TypeReg::Array));
    return it == m_byKey.cend() ? nullptr : static_cast<const ArrayInfo *>(m_types[*it].info);
}

const EnumInfo *Module::lookupEnum(const QString &ns, const QString &xmlName) const
{
    const auto it = m_byKey.constFind(Key(ns, xmlName, TypeReg::Enum));
    return it == m_byKey.cend() ? nullptr : static_cast<const EnumInfo *>(m_types[*it].info);
}

bool Module::isRegistered(const ClassInfo &info) const
{
    return m_classes.contains(&info);
}

QString Module::itemName(const ClassInfo &info, const QString &member) const
{
    const auto it = m_itemNames.find({&info, member});
    return it == m_itemNames.end() ? QString() : it->second;
}

namespace {
std::map<QString, std::unique_ptr<Module>> &Modules()
{
    static std::map<QString, std::unique_ptr<Module>> modules;
    return modules;
}
} // namespace

Module &ModuleRecord(const QString &name)
{
    auto &m = Modules()[name];
    if (!m)
        m = std::make_unique<Module>(name);
    return *m;
}

const Module *FindModule(const QString &name)
{
    const auto it = Modules().find(name);
    return it == Modules().end() ? nullptr : it->second.get();
}

void RunRegistration(const char *module, const RegStep *steps, std::size_t count)
{
    Module &m = ModuleRecord(QString::fromUtf8(module));
    auto text = [](const char *s) { return s ? QString::fromUtf8(s) : QString(); };
    for (std::size_t i = 0; i < count; ++i) {
        const RegStep &s = steps[i];
        const auto *iface = static_cast<const InterfaceInfo *>(s.info);
        switch (s.op) {
        case RegStep::Interface:
            m.RegisterInterface(*iface, s.ns ? s.ns->Uri() : QString(), text(s.a));
            break;
        case RegStep::Action:
            m.RegisterDefaultSOAPAction(*iface, (s.ns ? s.ns->Uri() : QString()) + text(s.a));
            break;
        case RegStep::Document:
            m.RegisterInvokeOptions(*iface, true);
            break;
        case RegStep::Method:
            m.RegisterMethodInfo(*iface, text(s.a), text(s.b), s.flags);
            break;
        case RegStep::Param:
            m.RegisterParamInfo(*iface, text(s.a), text(s.b), s.ns ? s.ns->Uri() : QString(), text(s.c), s.flags);
            break;
        case RegStep::Class:
            m.RegisterClass(*static_cast<const ClassInfo *>(s.info));
            break;
        case RegStep::Array:
            m.RegisterArray(*static_cast<const ArrayInfo *>(s.info));
            break;
        case RegStep::Enum:
            m.RegisterEnum(*static_cast<const EnumInfo *>(s.info));
            break;
        case RegStep::ItemName:
            m.RegisterItemName(*static_cast<const ClassInfo *>(s.info), text(s.a), text(s.b));
            break;
        case RegStep::Secret:
            m.AddSecret(text(s.a));
            break;
        }
    }
}

} // namespace orvik::soap
