#pragma once
// The registries of the SOAP bindings, one record per module: interfaces
// (namespace, encoding, SOAPAction pattern, document style), operation and
// parameter information, and the classes, arrays and enumerations under
// their (namespace, XML name). A reply is read within the module of the
// interface called. Each module's registration function fills its record
// once per library load; nothing is ever unregistered.
#include "bindings/runtime/Contracts.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace orvik::soap {

struct OperationInfo {
    const char *name;
    const Member *params;
    std::size_t paramCount;
    const Member *result; // null for an operation without result
};

struct InterfaceInfo {
    const char *name;
    const OperationInfo *operations;
    std::size_t operationCount;
    const char *module;
};

struct MethodReg {
    QString operation;
    QString returnName;
    unsigned flags = 0;
};

struct ParamReg {
    QString operation;
    QString name;
    QString ns;       // Namespace annotation, empty when none
    QString itemName; // ArrayItemName annotation, empty when none
    unsigned flags = 0;
    // The annotation as written: [Namespace="...", ArrayItemName="..."].
    QString annotation() const;
};

struct InterfaceReg {
    const InterfaceInfo *info = nullptr;
    QString ns;
    QString encoding;       // empty: none declared
    QString actionPattern;  // with "%operationName%"
    bool document = false;
    std::vector<MethodReg> methods;
    std::vector<ParamReg> params;

    QString soapAction(const QString &operation) const;
    const MethodReg *method(const QString &operation) const;
    const ParamReg *param(const QString &operation, const QString &name) const;
};

struct TypeReg {
    enum Kind { Class, Array, Enum } kind;
    const void *info;
    QString ns;
    QString xmlName;
};

struct ModuleCounts {
    int interfaces = 0;
    int methods = 0;
    int params = 0;
    int classes = 0;
    int arrays = 0;
    int enums = 0;
    int itemNames = 0;
};

class Module {
public:
    explicit Module(const QString &name) : m_name(name) {}
    const QString &name() const { return m_name; }

    void RegisterInterface(const InterfaceInfo &info, const QString &ns, const QString &encoding);
    void RegisterDefaultSOAPAction(const InterfaceInfo &info, const QString &pattern);
    void RegisterInvokeOptions(const InterfaceInfo &info, bool document);
    void RegisterMethodInfo(const InterfaceInfo &info, const QString &operation, const QString &returnName,
                            unsigned flags);
    void RegisterParamInfo(const InterfaceInfo &info, const QString &operation, const QString &name,
                           const QString &ns, const QString &itemName, unsigned flags);
    void RegisterClass(const ClassInfo &info);
    void RegisterArray(const ArrayInfo &info);
    void RegisterEnum(const EnumInfo &info);
    void RegisterItemName(const ClassInfo &info, const QString &member, const QString &itemName);

    const InterfaceReg *interfaceReg(const QString &name) const;
    const std::vector<InterfaceReg> &interfaces() const { return m_interfaces; }
    // The type class registered under (namespace, XML name): the first class
    // registered there, never a later element class. Null when none.
    const ClassInfo *lookupClass(const QString &ns, const QString &xmlName) const;
    const ArrayInfo *lookupArray(const QString &ns, const QString &xmlName) const;
    const EnumInfo *lookupEnum(const QString &ns, const QString &xmlName) const;
    bool isRegistered(const ClassInfo &info) const;
    // Registered item name of an array member ("" when none).
    QString itemName(const ClassInfo &info, const QString &member) const;
    // Every type in registration order.
    const std::vector<TypeReg> &types() const { return m_types; }
    const ModuleCounts &counts() const { return m_counts; }
    // Element names whose text is masked in logs and observer copies.
    void AddSecret(const QString &elementName);
    const QStringList &secrets() const { return m_secrets; }

private:
    QString m_name;
    std::vector<InterfaceReg> m_interfaces;
    std::vector<TypeReg> m_types;
    QHash<QString, std::size_t> m_byKey; // "ns|xml|kind" -> first index in m_types
    QHash<const void *, bool> m_classes;
    std::map<std::pair<const ClassInfo *, QString>, QString> m_itemNames;
    QStringList m_secrets;
    ModuleCounts m_counts;
    InterfaceReg &reg(const InterfaceInfo &info);
};

// The record of a module of this library, created on first use.
Module &ModuleRecord(const QString &name);
// Null when the module has not registered anything.
const Module *FindModule(const QString &name);

// One step of a generated registration table, run in order.
struct RegStep {
    enum Op : std::uint8_t { Interface, Action, Document, Method, Param, Class, Array, Enum, ItemName, Secret } op;
    const void *info;           // InterfaceInfo, ClassInfo, ArrayInfo or EnumInfo
    const char *a;              // encoding, action suffix, operation, member or secret name
    const char *b;              // return name, parameter name or item name
    const char *c;              // parameter item name
    const NamespaceInfo *ns;    // interface, action prefix or parameter namespace
    unsigned flags;
};

void RunRegistration(const char *module, const RegStep *steps, std::size_t count);

// Reads a setting: the environment variable, else the default.
QString Setting(const char *name, const char *defaultValue);

// Standard namespaces of the XML Schema and the service framework.
extern const NamespaceInfo XsdNs;
extern const NamespaceInfo XsiNs;
extern const NamespaceInfo ArraysNs;
extern const NamespaceInfo MessageNs;
// The data-contract base URI (a setting whose default is the framework's).
QString DataContractBase();

} // namespace orvik::soap
