// contractgen: reads the description files of one binding module and writes
// its C++ into the build tree: a forward-declaration header (enumerations,
// array types), the class header (contracts grouped per namespace, interface
// proxies, the registration function) and N source parts (member tables,
// destructors, setters, proxies, the registration table).
//
//   contractgen --module NAME --out DIR --parts N [--import FILE...] -- FILE...
//
// Imported files are the descriptions of another module whose types this
// module takes under its own names ("use"); only their declarations are read.
// Any error names the file and line and fails with exit status 1.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Failure {
    std::string text;
};

struct Where {
    std::string file;
    int line = 0;
    std::string str() const { return file + ":" + std::to_string(line); }
};

[[noreturn]] void Fail(const Where &w, const std::string &msg)
{
    throw Failure{w.str() + ": error: " + msg};
}

// ---------------------------------------------------------------- model

enum class K { String, Int, Short, UnsignedByte, Long, Double, Boolean, Decimal, DateTime, Any, Enum, Object, Array, Xml, Stream, None };

struct Ns {
    std::string key, source, text, setting; // source: fixed, setting, dc, builtin
    std::string cpp;                        // C++ expression of the NamespaceInfo
    Where where;
};

struct Member {
    std::string name, type;
    bool optional = true, nillable = false, unbounded = false, unqualified = false, reference = false;
    std::string item;
    bool noItem = false;
    bool importedArray = false; // a member of an imported class typed with an array (its item settled)
    Where where;
};

struct ClassD {
    std::string name, xml, ns;
    std::string base; // element classes: the type class
    std::vector<Member> members;
    bool registered = true;
    std::string module; // owning module (imported classes)
    std::string useOf;  // "use": the other module's class
    Where where;
};

struct ArrayD {
    std::string name, xml, ns, itemType, item;
    std::string module, useOf;
    Where where;
};

struct EnumD {
    std::string name, xml, ns;
    std::vector<std::string> values;
    std::string module, useOf;
    Where where;
};

struct Param {
    std::string name, type;
    bool reg = false;
    unsigned flags = 0;
    std::string ns, item;
    Where where;
};

struct Op {
    std::string name, result; // result "-" for none
    bool info = false;
    unsigned infoFlags = 0;
    std::string returnName;
    bool resultReg = false;
    unsigned resultFlags = 0;
    std::string resultNs, resultItem;
    std::vector<Param> params;
    Where where;
};

struct Iface {
    std::string name, ns, encoding, actionNs, action;
    bool hasEncoding = false, hasAction = false, document = false, proxy = true;
    std::vector<Op> ops;
    Where where;
};

struct Step {
    enum { Class, Array, Enum, Iface, Secret } kind;
    std::string name;
};

struct Module {
    std::string name;
    std::map<std::string, Ns> ns;
    std::vector<std::string> nsOrder;
    std::map<std::string, ClassD> classes;
    std::vector<std::string> classOrder;
    std::map<std::string, ArrayD> arrays;
    std::vector<std::string> arrayOrder;
    std::map<std::string, EnumD> enums;
    std::vector<std::string> enumOrder;
    std::vector<Iface> ifaces;
    std::vector<Step> steps;
    std::vector<std::string> secrets;
    bool grouped = false; // types in four groups: arrays, enumerations, classes, item names
};

const std::map<std::string, K> &Builtins()
{
    static const std::map<std::string, K> b{
        {"string", K::String}, {"int", K::Int},          {"short", K::Short},       {"unsignedByte", K::UnsignedByte},
        {"long", K::Long},     {"double", K::Double},    {"boolean", K::Boolean},   {"decimal", K::Decimal},
        {"dateTime", K::DateTime}, {"any", K::Any},      {"xml", K::Xml},           {"StreamBody", K::Stream},
    };
    return b;
}

const char *XsdName(K k)
{
    switch (k) {
    case K::String: return "string";
    case K::Int: return "int";
    case K::Short: return "short";
    case K::UnsignedByte: return "unsignedByte";
    case K::Long: return "long";
    case K::Double: return "double";
    case K::Boolean: return "boolean";
    case K::Decimal: return "decimal";
    case K::DateTime: return "dateTime";
    case K::Any: return "anyType";
    case K::Stream: return "StreamBody";
    default: return "";
    }
}

const char *KindName(K k)
{
    switch (k) {
    case K::String: return "String";
    case K::Int: return "Int";
    case K::Short: return "Short";
    case K::UnsignedByte: return "UnsignedByte";
    case K::Long: return "Long";
    case K::Double: return "Double";
    case K::Boolean: return "Boolean";
    case K::Decimal: return "Decimal";
    case K::DateTime: return "DateTime";
    case K::Any: return "Any";
    case K::Enum: return "Enum";
    case K::Object: return "Object";
    case K::Array: return "Array";
    case K::Xml: return "XmlDocument";
    case K::Stream: return "StreamBody";
    default: return "";
    }
}

// ---------------------------------------------------------------- lexer

std::vector<std::string> Tokens(const std::string &line, const Where &w)
{
    std::vector<std::string> t;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#')
            break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '"') {
            const std::size_t e = line.find('"', i + 1);
            if (e == std::string::npos)
                Fail(w, "unterminated quoted text");
            t.push_back(line.substr(i, e - i + 1)); // kept with its quotes
            i = e + 1;
            continue;
        }
        std::size_t e = i;
        while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != '\r' && line[e] != '#')
            ++e;
        t.push_back(line.substr(i, e - i));
        i = e;
    }
    return t;
}

bool Quoted(const std::string &s)
{
    return s.size() >= 2 && s.front() == '"' && s.back() == '"';
}

std::string Unquote(const std::string &s, const Where &w)
{
    if (!Quoted(s))
        Fail(w, "expected a quoted text, found '" + s + "'");
    return s.substr(1, s.size() - 2);
}

bool Identifier(const std::string &s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_' || c >= 0x80))
            return false;
    return true;
}

unsigned Number(const std::string &s, const Where &w)
{
    try {
        std::size_t n = 0;
        const unsigned long v = std::stoul(s, &n, 0);
        if (n != s.size())
            throw 0;
        return unsigned(v);
    } catch (...) {
        Fail(w, "expected a number, found '" + s + "'");
    }
}

// ---------------------------------------------------------------- parser

class Parser {
public:
    Parser(Module &m, bool imported, const std::string &importModule)
        : m_m(m), m_imported(imported), m_importModule(importModule)
    {
    }

    void parseFile(const std::string &path)
    {
        std::ifstream in(path);
        if (!in)
            throw Failure{path + ": error: cannot read the file"};
        std::string line;
        Where w{path, 0};
        enum { Top, InClass, InEnum, InIface } state = Top;
        std::string current;
        while (std::getline(in, line)) {
            ++w.line;
            auto t = Tokens(line, w);
            if (t.empty())
                continue;
            if (state == InClass) {
                if (t[0] == "end") {
                    state = Top;
                    continue;
                }
                member(m_m.classes[current], t, w);
                continue;
            }
            if (state == InEnum) {
                if (t[0] == "end") {
                    state = Top;
                    continue;
                }
                auto &e = m_m.enums[current];
                for (const auto &v : t) {
                    const std::string text = Quoted(v) ? Unquote(v, w) : v;
                    if (std::find(e.values.begin(), e.values.end(), text) != e.values.end())
                        Fail(w, "duplicate value '" + text + "' in enumeration " + e.name);
                    e.values.push_back(text);
                }
                continue;
            }
            if (state == InIface) {
                if (t[0] == "end") {
                    state = Top;
                    continue;
                }
                auto &i = m_m.ifaces.back();
                if (t[0] == "op")
                    i.ops.push_back(op(t, w));
                else if (i.ops.empty())
                    Fail(w, "parameter outside an operation");
                else
                    i.ops.back().params.push_back(param(t, w));
                continue;
            }
            const std::string &kw = t[0];
            if (kw == "module") {
                need(t, 2, w);
                if (!m_imported && t[1] != m_m.name)
                    Fail(w, "module '" + t[1] + "' in a description of module '" + m_m.name + "'");
            } else if (kw == "namespace") {
                namespaceLine(t, w);
            } else if (kw == "secret") {
                need(t, 2, w);
                if (!m_imported) {
                    m_m.secrets.push_back(t[1]);
                    m_m.steps.push_back({Step::Secret, t[1]});
                }
            } else if (kw == "class") {
                current = classLine(t, w);
                state = InClass;
            } else if (kw == "element") {
                elementLine(t, w);
            } else if (kw == "array") {
                arrayLine(t, w);
            } else if (kw == "enum") {
                current = enumLine(t, w);
                state = InEnum;
            } else if (kw == "interface") {
                if (m_imported) {
                    state = InIface;
                    m_m.ifaces.push_back({}); // read and dropped below
                    m_dropIfaces = true;
                } else {
                    ifaceLine(t, w);
                    state = InIface;
                }
            } else if (kw == "use") {
                useLine(t, w);
            } else if (kw == "register") {
                registerLine(t, w);
            } else if (kw == "grouped") {
                if (t.size() != 1)
                    Fail(w, "'grouped' takes no words");
                if (!m_imported)
                    m_m.grouped = true;
            } else {
                Fail(w, "unknown statement '" + kw + "'");
            }
        }
        if (state != Top)
            Fail(w, "missing 'end' at the end of the file");
        if (m_dropIfaces)
            m_m.ifaces.clear();
    }

private:
    Module &m_m;
    bool m_imported;
    std::string m_importModule;
    bool m_dropIfaces = false;

    static void need(const std::vector<std::string> &t, std::size_t n, const Where &w)
    {
        if (t.size() < n)
            Fail(w, "'" + t[0] + "' needs more words");
    }

    void checkNew(const std::string &name, const Where &w)
    {
        if (!Identifier(name))
            Fail(w, "'" + name + "' is not a valid name");
        if (m_m.classes.count(name) || m_m.arrays.count(name) || m_m.enums.count(name) || Builtins().count(name))
            Fail(w, "type '" + name + "' declared twice");
    }

    void nsKnown(const std::string &key, const Where &w)
    {
        if (!m_m.ns.count(key))
            Fail(w, "unknown namespace '" + key + "'");
    }

    void namespaceLine(const std::vector<std::string> &t, const Where &w)
    {
        // namespace KEY fixed "uri" | setting VAR "default" | dc "Clr.Name" | arrays | message
        need(t, 3, w);
        Ns n;
        n.key = t[1];
        n.where = w;
        n.source = t[2];
        if (n.source == "arrays" || n.source == "message" || n.source == "xsd") {
            n.cpp = n.source == "arrays" ? "::orvik::soap::ArraysNs"
                    : n.source == "message" ? "::orvik::soap::MessageNs"
                                            : "::orvik::soap::XsdNs";
        } else if (n.source == "fixed" || n.source == "dc") {
            need(t, 4, w);
            n.text = Unquote(t[3], w);
        } else if (n.source == "setting") {
            need(t, 5, w);
            n.setting = t[3];
            n.text = Unquote(t[4], w);
        } else {
            Fail(w, "unknown namespace source '" + n.source + "'");
        }
        if (m_m.ns.count(n.key)) {
            const Ns &o = m_m.ns[n.key];
            if (m_imported || (o.source == n.source && o.text == n.text && o.setting == n.setting))
                return; // the same declaration again (or the importing module's own)
            Fail(w, "namespace '" + n.key + "' declared twice, differently");
        }
        m_m.nsOrder.push_back(n.key);
        m_m.ns[n.key] = n;
    }

    std::string classLine(const std::vector<std::string> &t, const Where &w)
    {
        // class NAME "Xml" NSKEY [unregistered]
        need(t, 4, w);
        ClassD c;
        c.name = t[1];
        c.xml = Unquote(t[2], w);
        c.ns = t[3];
        c.where = w;
        for (std::size_t i = 4; i < t.size(); ++i) {
            if (t[i] == "unregistered")
                c.registered = false;
            else
                Fail(w, "unknown class option '" + t[i] + "'");
        }
        if (m_imported) {
            if (m_m.classes.count(c.name))
                return c.name;
            c.module = m_importModule;
        }
        checkNew(c.name, w);
        nsKnown(c.ns, w);
        m_m.classes[c.name] = c;
        m_m.classOrder.push_back(c.name);
        if (!m_imported && c.registered)
            m_m.steps.push_back({Step::Class, c.name});
        return c.name;
    }

    void elementLine(const std::vector<std::string> &t, const Where &w)
    {
        // element NAME of TYPECLASS
        need(t, 4, w);
        if (t[2] != "of")
            Fail(w, "expected 'element NAME of CLASS'");
        ClassD c;
        c.name = t[1];
        c.base = t[3];
        c.where = w;
        if (m_imported) {
            if (m_m.classes.count(c.name))
                return;
            c.module = m_importModule;
        }
        checkNew(c.name, w);
        m_m.classes[c.name] = c;
        m_m.classOrder.push_back(c.name);
        if (!m_imported)
            m_m.steps.push_back({Step::Class, c.name});
    }

    void arrayLine(const std::vector<std::string> &t, const Where &w)
    {
        // array NAME "Xml" NSKEY ITEMTYPE [item "Name"]
        need(t, 5, w);
        ArrayD a;
        a.name = t[1];
        a.xml = Unquote(t[2], w);
        a.ns = t[3];
        a.itemType = t[4];
        a.where = w;
        for (std::size_t i = 5; i < t.size(); ++i) {
            if (t[i] == "item" && i + 1 < t.size())
                a.item = Unquote(t[++i], w);
            else
                Fail(w, "unknown array option '" + t[i] + "'");
        }
        if (m_imported) {
            if (m_m.arrays.count(a.name))
                return;
            a.module = m_importModule;
        }
        checkNew(a.name, w);
        nsKnown(a.ns, w);
        m_m.arrays[a.name] = a;
        m_m.arrayOrder.push_back(a.name);
        if (!m_imported)
            m_m.steps.push_back({Step::Array, a.name});
    }

    std::string enumLine(const std::vector<std::string> &t, const Where &w)
    {
        // enum NAME "Xml" NSKEY, then values (bare or quoted) up to 'end'
        need(t, 4, w);
        EnumD e;
        e.name = t[1];
        e.xml = Unquote(t[2], w);
        e.ns = t[3];
        e.where = w;
        if (t.size() > 4)
            Fail(w, "unknown enumeration option '" + t[4] + "'");
        if (m_imported) {
            if (m_m.enums.count(e.name))
                return e.name;
            e.module = m_importModule;
        }
        checkNew(e.name, w);
        nsKnown(e.ns, w);
        m_m.enums[e.name] = e;
        m_m.enumOrder.push_back(e.name);
        if (!m_imported)
            m_m.steps.push_back({Step::Enum, e.name});
        return e.name;
    }

    void useLine(const std::vector<std::string> &t, const Where &w)
    {
        // use OTHERNAME [as NAME]: a type of an imported module under this
        // module's name, registered here at this point.
        need(t, 2, w);
        if (m_imported)
            return;
        const std::string other = t[1];
        std::string name = other;
        if (t.size() >= 4 && t[2] == "as")
            name = t[3];
        else if (t.size() != 2)
            Fail(w, "expected 'use TYPE [as NAME]'");
        const std::string key = "@" + other;
        // The imported declaration under this module's name, registered here.
        auto take = [&](auto &types, auto &order, decltype(Step::kind) kind) {
            if (!types.count(key))
                return false;
            auto d = types[key];
            checkNew(name, w);
            d.useOf = d.module + "::" + other;
            d.name = name;
            d.where = w;
            types[name] = d;
            order.push_back(name);
            m_m.steps.push_back({kind, name});
            return true;
        };
        if (!take(m_m.classes, m_m.classOrder, Step::Class) && !take(m_m.arrays, m_m.arrayOrder, Step::Array)
            && !take(m_m.enums, m_m.enumOrder, Step::Enum))
            Fail(w, "unknown imported type '" + other + "'");
    }

    void registerLine(const std::vector<std::string> &t, const Where &w)
    {
        // register NAME: a class, array or enumeration declared earlier as
        // unregistered-by-position gets its registration here.
        need(t, 2, w);
        if (m_imported)
            return;
        if (m_m.classes.count(t[1]))
            m_m.steps.push_back({Step::Class, t[1]});
        else if (m_m.arrays.count(t[1]))
            m_m.steps.push_back({Step::Array, t[1]});
        else if (m_m.enums.count(t[1]))
            m_m.steps.push_back({Step::Enum, t[1]});
        else
            Fail(w, "unknown type '" + t[1] + "'");
    }

    void member(ClassD &c, const std::vector<std::string> &t, const Where &w)
    {
        // NAME TYPE [required|optional|nillable|unbounded|unqualified|reference]... [item "X"|noitem]
        need(t, 2, w);
        Member m;
        m.name = t[0];
        m.type = t[1];
        m.where = w;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string &f = t[i];
            if (f == "required")
                m.optional = false;
            else if (f == "optional")
                m.optional = true;
            else if (f == "nillable")
                m.nillable = true;
            else if (f == "unbounded")
                m.unbounded = true;
            else if (f == "unqualified")
                m.unqualified = true;
            else if (f == "reference")
                m.reference = true;
            else if (f == "noitem")
                m.noItem = true;
            else if (f == "item" && i + 1 < t.size())
                m.item = Unquote(t[++i], w);
            else
                Fail(w, "unknown flag '" + f + "' of member " + c.name + "." + m.name);
        }
        for (const auto &o : c.members)
            if (o.name == m.name)
                Fail(w, "duplicate member '" + m.name + "' in class " + c.name);
        if (!Identifier(m.name))
            Fail(w, "'" + m.name + "' is not a valid member name");
        if (m_imported && !c.module.empty() && !c.members.empty() && c.members.size() > 10000)
            return;
        c.members.push_back(m);
    }

    void ifaceLine(const std::vector<std::string> &t, const Where &w)
    {
        // interface NAME NSKEY [encoding "e"] [action NSKEY|- "suffix"] [document] [noproxy]
        need(t, 3, w);
        Iface i;
        i.name = t[1];
        i.ns = t[2];
        i.where = w;
        nsKnown(i.ns, w);
        for (std::size_t k = 3; k < t.size(); ++k) {
            if (t[k] == "encoding" && k + 1 < t.size()) {
                i.hasEncoding = true;
                i.encoding = Unquote(t[++k], w);
            } else if (t[k] == "action" && k + 2 < t.size()) {
                i.hasAction = true;
                i.actionNs = t[++k] == "-" ? "" : t[k];
                if (!i.actionNs.empty())
                    nsKnown(i.actionNs, w);
                i.action = Unquote(t[++k], w);
            } else if (t[k] == "document") {
                i.document = true;
            } else if (t[k] == "noproxy") {
                i.proxy = false;
            } else {
                Fail(w, "unknown interface option '" + t[k] + "'");
            }
        }
        for (const auto &o : m_m.ifaces)
            if (o.name == i.name)
                Fail(w, "interface '" + i.name + "' declared twice");
        m_m.ifaces.push_back(i);
        m_m.steps.push_back({Step::Iface, i.name});
    }

    Op op(const std::vector<std::string> &t, const Where &w)
    {
        // op NAME RESULT|- [info FLAGS] [return "Name"] [result FLAGS [ns KEY] [item "X"]]
        need(t, 3, w);
        Op o;
        o.name = t[1];
        o.result = t[2];
        o.where = w;
        o.returnName = o.name + "Result";
        for (std::size_t k = 3; k < t.size(); ++k) {
            if (t[k] == "info" && k + 1 < t.size()) {
                o.info = true;
                o.infoFlags = Number(t[++k], w);
            } else if (t[k] == "return" && k + 1 < t.size()) {
                o.returnName = Unquote(t[++k], w);
            } else if (t[k] == "result" && k + 1 < t.size()) {
                o.resultReg = true;
                o.resultFlags = Number(t[++k], w);
            } else if (t[k] == "ns" && k + 1 < t.size() && o.resultReg) {
                o.resultNs = t[++k];
                nsKnown(o.resultNs, w);
            } else if (t[k] == "item" && k + 1 < t.size() && o.resultReg) {
                o.resultItem = Unquote(t[++k], w);
            } else {
                Fail(w, "unknown operation option '" + t[k] + "'");
            }
        }
        return o;
    }

    Param param(const std::vector<std::string> &t, const Where &w)
    {
        // NAME TYPE [reg FLAGS [ns KEY] [item "X"]]
        need(t, 2, w);
        Param p;
        p.name = t[0];
        p.type = t[1];
        p.where = w;
        for (std::size_t k = 2; k < t.size(); ++k) {
            if (t[k] == "reg" && k + 1 < t.size()) {
                p.reg = true;
                p.flags = Number(t[++k], w);
            } else if (t[k] == "ns" && k + 1 < t.size() && p.reg) {
                p.ns = t[++k];
                nsKnown(p.ns, w);
            } else if (t[k] == "item" && k + 1 < t.size() && p.reg) {
                p.item = Unquote(t[++k], w);
            } else {
                Fail(w, "unknown parameter option '" + t[k] + "'");
            }
        }
        if (!Identifier(p.name))
            Fail(w, "'" + p.name + "' is not a valid parameter name");
        return p;
    }
};

// ---------------------------------------------------------------- checks

K KindOf(const Module &m, const std::string &type)
{
    if (auto it = Builtins().find(type); it != Builtins().end())
        return it->second;
    if (m.classes.count(type))
        return K::Object;
    if (m.arrays.count(type))
        return K::Array;
    if (m.enums.count(type))
        return K::Enum;
    return K::None;
}

// An imported module's classes as that module sees them: an element class
// takes its type class's XML name and namespace, and an array member knows it
// is one and its item name, so that nothing about them is looked up again
// under the names of the module that takes them.
void SettleImported(Module &other)
{
    for (auto &[name, c] : other.classes) {
        if (!c.base.empty()) {
            auto it = other.classes.find(c.base);
            if (it != other.classes.end()) {
                c.xml = it->second.xml;
                c.ns = it->second.ns;
            }
        }
        for (auto &mb : c.members) {
            auto a = other.arrays.find(mb.type);
            mb.importedArray = a != other.arrays.end();
            if (mb.importedArray && mb.item.empty() && !mb.noItem)
                mb.item = a->second.item;
        }
    }
}

void Check(Module &m)
{
    for (auto &[name, c] : m.classes) {
        // Imported classes were checked with their own module.
        if (!c.module.empty())
            continue;
        if (!c.base.empty()) {
            auto it = m.classes.find(c.base);
            if (it == m.classes.end())
                Fail(c.where, "unknown type class '" + c.base + "' of element " + c.name);
            if (!it->second.base.empty())
                Fail(c.where, "element " + c.name + " of another element class");
            c.xml = it->second.xml;
            c.ns = it->second.ns;
        }
        for (auto &mb : c.members) {
            const K k = KindOf(m, mb.type);
            if (k == K::None)
                Fail(mb.where, "unknown type '" + mb.type + "' of member " + c.name + "." + mb.name);
            if ((mb.unbounded || !mb.item.empty()) && k != K::Array)
                Fail(mb.where, "'unbounded' and 'item' need an array member");
            if (k == K::Object && !m.classes[mb.type].base.empty())
                Fail(mb.where, "member " + c.name + "." + mb.name + " typed with the element class " + mb.type);
        }
    }
    for (auto &[name, a] : m.arrays) {
        if (!a.module.empty())
            continue;
        const K k = KindOf(m, a.itemType);
        if (k == K::None || k == K::Array || k == K::Xml)
            Fail(a.where, "unknown or unsupported item type '" + a.itemType + "' of array " + a.name);
    }
    for (auto &i : m.ifaces) {
        std::set<std::string> names;
        for (auto &o : i.ops) {
            if (!names.insert(o.name).second)
                Fail(o.where, "operation '" + o.name + "' declared twice in " + i.name);
            if (o.result != "-" && KindOf(m, o.result) == K::None)
                Fail(o.where, "unknown result type '" + o.result + "' of " + o.name);
            std::set<std::string> pn;
            for (auto &p : o.params) {
                if (KindOf(m, p.type) == K::None)
                    Fail(p.where, "unknown type '" + p.type + "' of parameter " + o.name + "." + p.name);
                if (!pn.insert(p.name).second)
                    Fail(p.where, "duplicate parameter '" + p.name + "' in " + o.name);
            }
        }
    }
}

// ---------------------------------------------------------------- emitter

const std::set<std::string> &Keywords()
{
    static const std::set<std::string> k{
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
        "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
        "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
        "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
        "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
        "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
        "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
        "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
        // names that headers of the platform define as macros
        "NULL", "TRUE", "FALSE", "EOF", "signals", "slots", "emit", "foreach", "forever", "errno", "assert",
        "unix", "linux", "stdin", "stdout", "stderr", "major", "minor"};
    return k;
}

std::string Cpp(const std::string &name)
{
    return Keywords().count(name) ? name + "_" : name;
}

std::string Str(const std::string &s)
{
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += char(c);
    }
    return r + "\"";
}

class Emitter {
public:
    Emitter(const Module &m, const std::string &out, int parts) : m(m), out(out), parts(parts)
    {
        ns = "::orvik::bindings::" + m.name;
    }

    void run()
    {
        fwd();
        header();
        for (int p = 0; p < parts; ++p)
            source(p);
    }

private:
    const Module &m;
    std::string out;
    int parts;
    std::string ns;

    std::string qual(const std::string &type) const
    {
        if (auto c = m.classes.find(type); c != m.classes.end() && !c->second.module.empty() && c->second.useOf.empty())
            return "::orvik::bindings::" + c->second.module + "::" + type;
        return ns + "::" + type;
    }

    std::string fieldType(const std::string &type) const
    {
        switch (KindOf(m, type)) {
        case K::String: return "QString";
        case K::Int: return "qint32";
        case K::Short: return "qint16";
        case K::UnsignedByte: return "quint8";
        case K::Long: return "qint64";
        case K::Double: return "double";
        case K::Boolean: return "bool";
        case K::Decimal: return "std::unique_ptr<::orvik::soap::Decimal>";
        case K::DateTime: return "std::unique_ptr<::orvik::soap::DateTime>";
        case K::Any: return "QVariant";
        case K::Enum: return qual(type);
        case K::Object: return "std::unique_ptr<" + qual(type) + ">";
        case K::Array: return qual(type);
        case K::Xml: return "QDomDocument";
        case K::Stream: return "QByteArray";
        default: return "void";
        }
    }

    std::string itemCppType(const ArrayD &a) const
    {
        switch (KindOf(m, a.itemType)) {
        case K::Decimal: return "::orvik::soap::Decimal";
        case K::DateTime: return "::orvik::soap::DateTime";
        case K::Object: return "std::unique_ptr<" + qual(a.itemType) + ">";
        default: return fieldType(a.itemType);
        }
    }

    static bool Owning(K k) { return k == K::Object || k == K::Decimal || k == K::DateTime; }

    bool ownsObjects(const ClassD &c) const
    {
        for (const auto &mb : c.members) {
            const K k = KindOf(m, mb.type);
            if (Owning(k))
                return true;
            if (k == K::Array && KindOf(m, m.arrays.at(mb.type).itemType) == K::Object)
                return true;
        }
        return false;
    }

    bool heavy(const Member &mb) const
    {
        const K k = KindOf(m, mb.type);
        return k == K::Object || (k == K::Array && KindOf(m, m.arrays.at(mb.type).itemType) == K::Object);
    }

    unsigned flags(const Member &mb) const
    {
        unsigned f = 0;
        if (mb.optional)
            f |= 1;
        if (mb.unbounded)
            f |= 2;
        if (mb.nillable)
            f |= 4;
        if (mb.unqualified)
            f |= 8;
        if (mb.reference)
            f |= 0x80;
        return f;
    }

    std::string itemOf(const Member &mb) const
    {
        if (mb.importedArray)
            return mb.noItem ? std::string() : mb.item;
        if (mb.noItem || KindOf(m, mb.type) != K::Array)
            return {};
        if (!mb.item.empty())
            return mb.item;
        return m.arrays.at(mb.type).item;
    }

    std::string defaultItemName(const ArrayD &a) const
    {
        const K k = KindOf(m, a.itemType);
        if (k == K::Object) {
            const ClassD &c = m.classes.at(a.itemType);
            return c.xml;
        }
        if (k == K::Enum)
            return m.enums.at(a.itemType).xml;
        return XsdName(k);
    }

    std::string nsRef(const std::string &key) const
    {
        const Ns &n = m.ns.at(key);
        return n.cpp.empty() ? ns + "::Ns_" + key : n.cpp;
    }

    std::string typeRef(const std::string &type) const
    {
        switch (KindOf(m, type)) {
        case K::Object: return "&" + qual(type) + "::Info_";
        case K::Array: return "&" + ns + "::ArrayInfo_" + type;
        case K::Enum: return "&" + ns + "::EnumInfo_" + type;
        default: return "nullptr";
        }
    }

    bool own(const std::string &type) const // declared by this module, not taken from another
    {
        if (auto c = m.classes.find(type); c != m.classes.end())
            return c->second.module.empty() && c->second.useOf.empty();
        if (auto a = m.arrays.find(type); a != m.arrays.end())
            return a->second.module.empty() && a->second.useOf.empty();
        if (auto e = m.enums.find(type); e != m.enums.end())
            return e->second.module.empty() && e->second.useOf.empty();
        return false;
    }

    void write(const std::string &name, const std::string &text)
    {
        const std::string path = out + "/" + name;
        {
            std::ifstream in(path, std::ios::binary);
            std::stringstream old;
            old << in.rdbuf();
            if (in && old.str() == text)
                return; // unchanged: keep the time stamp, nothing rebuilds
        }
        std::ofstream o(path, std::ios::binary);
        o << text;
        if (!o)
            throw Failure{path + ": error: cannot write"};
    }

    // ------------------------------------------------ forward header
    void fwd()
    {
        std::ostringstream o;
        o << "// Generated by contractgen from the descriptions of module " << m.name << ". Do not edit.\n"
          << "#pragma once\n#include \"bindings/runtime/Contracts.h\"\n";
        std::set<std::string> imports;
        for (const auto &[n, c] : m.classes)
            if (!c.module.empty())
                imports.insert(c.module);
        for (const auto &[n, a] : m.arrays)
            if (!a.module.empty())
                imports.insert(a.module);
        for (const auto &[n, e] : m.enums)
            if (!e.module.empty())
                imports.insert(e.module);
        for (const auto &i : imports)
            o << "#include \"" << i << "_fwd.h\"\n";
        o << "\nnamespace orvik::bindings::" << m.name << " {\n\n";
        for (const auto &name : m.classOrder) {
            const ClassD &c = m.classes.at(name);
            if (!c.useOf.empty())
                o << "using " << Cpp(name) << " = ::orvik::bindings::" << c.useOf << ";\n";
            else if (c.module.empty())
                o << "class " << Cpp(name) << ";\n";
        }
        o << "\n";
        for (const auto &name : m.enumOrder) {
            const EnumD &e = m.enums.at(name);
            if (!e.useOf.empty()) {
                o << "using " << name << " = ::orvik::bindings::" << e.useOf << ";\n";
                continue;
            }
            if (!e.module.empty())
                continue;
            o << "enum class " << name << " : int {";
            std::set<std::string> used;
            for (std::size_t i = 0; i < e.values.size(); ++i) {
                std::string id = e.values[i];
                for (auto &ch : id)
                    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || static_cast<unsigned char>(ch) >= 0x80))
                        ch = '_';
                if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0])))
                    id = "_" + id;
                id = Cpp(id);
                while (!used.insert(id).second)
                    id += "_";
                o << (i ? ", " : " ") << id;
            }
            o << " };\n";
        }
        o << "\n";
        for (const auto &name : m.arrayOrder) {
            const ArrayD &a = m.arrays.at(name);
            if (!a.useOf.empty()) {
                o << "using " << name << " = ::orvik::bindings::" << a.useOf << ";\n";
                continue;
            }
            if (!a.module.empty())
                continue;
            o << "using " << name << " = std::vector<" << itemCppType(a) << ">;\n";
        }
        o << "\n// Descriptions of the enumerations and arrays, for the serializer and tests.\n";
        // An enumeration taken from another module is a constant reference to
        // that module's description: a copy would be made only when the
        // library's initializers run, which may be after a load block has
        // already registered it.
        for (const auto &name : m.enumOrder) {
            const EnumD &e = m.enums.at(name);
            if (!e.useOf.empty())
                o << "inline constexpr const ::orvik::soap::EnumInfo &EnumInfo_" << name << " = ::orvik::bindings::"
                  << e.module << "::EnumInfo_" << e.useOf.substr(e.useOf.find("::") + 2) << ";\n";
            else if (own(name))
                o << "extern const ::orvik::soap::EnumInfo EnumInfo_" << name << ";\n";
        }
        for (const auto &name : m.arrayOrder)
            if (own(name) || !m.arrays.at(name).useOf.empty())
                o << "extern const ::orvik::soap::ArrayInfo ArrayInfo_" << name << ";\n";
        o << "\n} // namespace orvik::bindings::" << m.name << "\n";
        write(m.name + "_fwd.h", o.str());
    }

    // ------------------------------------------------ class header
    void header()
    {
        std::ostringstream o;
        o << "// Generated by contractgen from the descriptions of module " << m.name << ". Do not edit.\n"
          << "#pragma once\n#include \"" << m.name << "_fwd.h\"\n";
        std::set<std::string> imports;
        for (const auto &[n, c] : m.classes)
            if (!c.module.empty())
                imports.insert(c.module);
        for (const auto &i : imports)
            o << "#include \"" << i << ".h\"\n";
        if (!m.ifaces.empty())
            o << "#include \"bindings/runtime/HttpRio.h\"\n";
        o << "\nnamespace orvik::bindings::" << m.name << " {\n";
        // Type classes grouped per namespace, then the element classes.
        for (const auto &key : m.nsOrder) {
            bool any = false;
            for (const auto &name : m.classOrder) {
                const ClassD &c = m.classes.at(name);
                if (!own(name) || !c.base.empty() || c.ns != key)
                    continue;
                if (!any)
                    o << "\n// ---- namespace " << key << "\n";
                any = true;
                typeClass(o, c);
            }
        }
        o << "\n// ---- element classes\n";
        for (const auto &name : m.classOrder) {
            const ClassD &c = m.classes.at(name);
            if (own(name) && !c.base.empty())
                o << "class " << Cpp(c.name) << " : public " << qual(c.base) << " {\npublic:\n"
                  << "    static const ::orvik::soap::ClassInfo Info_;\n"
                  << "    const ::orvik::soap::ClassInfo &classInfo_() const override { return Info_; }\n};\n";
        }
        for (const auto &i : m.ifaces)
            if (i.proxy)
                proxyClass(o, i);
        o << "\n} // namespace orvik::bindings::" << m.name << "\n\nnamespace orvik::bindings {\n"
          << "// Registers the module's interfaces and types; runs once per library load.\n"
          << "void Register" << m.name << "();\n}\n";
        write(m.name + ".h", o.str());
    }

    void typeClass(std::ostringstream &o, const ClassD &c)
    {
        const std::string n = Cpp(c.name);
        o << "class " << n << " : public ::orvik::soap::Remotable {\npublic:\n";
        o << "    " << n << "() = default;\n";
        if (ownsObjects(c))
            o << "    ~" << n << "() override;\n";
        o << "    static const ::orvik::soap::ClassInfo Info_;\n"
          << "    const ::orvik::soap::ClassInfo &classInfo_() const override { return Info_; }\n";
        for (const auto &mb : c.members) {
            const std::string mn = Cpp(mb.name);
            const K k = KindOf(m, mb.type);
            const std::string ft = fieldType(mb.type);
            if (!mb.optional) {
                o << "    " << ft << " " << mn << "{};\n";
                continue;
            }
            // getter, setter (marks the member specified), stored test
            if (k == K::Object)
                o << "    " << qual(mb.type) << " *" << mn << "() const { return F" << mb.name << ".get(); }\n"
                  << "    void Set" << mb.name << "(" << ft << " v);\n";
            else if (k == K::Decimal || k == K::DateTime)
                o << "    " << (k == K::Decimal ? "::orvik::soap::Decimal" : "::orvik::soap::DateTime") << " *" << mn
                  << "() const { return F" << mb.name << ".get(); }\n"
                  << "    void Set" << mb.name << "(" << ft << " v) { F" << mb.name << " = std::move(v); F" << mb.name
                  << "_Specified = true; }\n";
            else if (heavy(mb))
                o << "    const " << ft << " &" << mn << "() const { return F" << mb.name << "; }\n"
                  << "    void Set" << mb.name << "(" << ft << " v);\n";
            else if (k == K::Array || k == K::String || k == K::Any || k == K::Xml || k == K::Stream)
                o << "    const " << ft << " &" << mn << "() const { return F" << mb.name << "; }\n"
                  << "    void Set" << mb.name << "(" << ft << " v) { F" << mb.name << " = std::move(v); F" << mb.name
                  << "_Specified = true; }\n";
            else
                o << "    " << ft << " " << mn << "() const { return F" << mb.name << "; }\n"
                  << "    void Set" << mb.name << "(" << ft << " v) { F" << mb.name << " = v; F" << mb.name
                  << "_Specified = true; }\n";
            o << "    bool " << mb.name << "_Specified() const { return F" << mb.name << "_Specified; }\n";
        }
        bool priv = false;
        for (const auto &mb : c.members) {
            if (!mb.optional)
                continue;
            if (!priv)
                o << "private:\n";
            priv = true;
            o << "    " << fieldType(mb.type) << " F" << mb.name << "{};\n    bool F" << mb.name << "_Specified = false;\n";
        }
        if (!priv)
            o << "private:\n";
        o << "    static const ::orvik::soap::Member Members_[];\n};\n";
    }

    std::string paramType(const Param &p) const
    {
        const K k = KindOf(m, p.type);
        const bool nil = p.reg && (p.flags & 4);
        switch (k) {
        case K::String: return "const QString &";
        case K::Int: return nil ? "std::optional<qint32> " : "qint32 ";
        case K::Short: return "qint16 ";
        case K::UnsignedByte: return "quint8 ";
        case K::Long: return nil ? "std::optional<qint64> " : "qint64 ";
        case K::Double: return nil ? "std::optional<double> " : "double ";
        case K::Boolean: return nil ? "std::optional<bool> " : "bool ";
        case K::Decimal: return nil ? "const ::orvik::soap::Decimal *" : "const ::orvik::soap::Decimal &";
        case K::DateTime: return nil ? "const ::orvik::soap::DateTime *" : "const ::orvik::soap::DateTime &";
        case K::Any: return "const QVariant &";
        case K::Enum: return qual(p.type) + " ";
        case K::Object: return "const " + qual(p.type) + " *";
        case K::Array: return "const " + qual(p.type) + " &";
        case K::Xml: return "const QDomDocument &";
        case K::Stream: return "const QByteArray &";
        default: return "void ";
        }
    }

    std::string resultType(const Op &op) const
    {
        if (op.result == "-")
            return "void";
        const K k = KindOf(m, op.result);
        if (k == K::Object || k == K::Decimal || k == K::DateTime)
            return fieldType(op.result);
        return fieldType(op.result);
    }

    void proxyClass(std::ostringstream &o, const Iface &i)
    {
        o << "\nclass " << i.name << " : public ::orvik::soap::Proxy {\npublic:\n"
          << "    explicit " << i.name << "(std::shared_ptr<::orvik::soap::HttpRio> rio) : Proxy(std::move(rio), Info_) {}\n"
          << "    static const ::orvik::soap::InterfaceInfo Info_;\n";
        for (const auto &op : i.ops) {
            o << "    " << resultType(op) << " " << Cpp(op.name) << "(";
            for (std::size_t k = 0; k < op.params.size(); ++k)
                o << (k ? ", " : "") << paramType(op.params[k]) << Cpp(op.params[k].name);
            o << ");\n";
        }
        o << "};\n";
    }

    // ------------------------------------------------ sources
    void source(int part)
    {
        std::ostringstream o;
        o << "// Generated by contractgen from the descriptions of module " << m.name << ". Do not edit.\n"
          << "#include \"" << m.name << ".h\"\n#include \"bindings/runtime/Registry.h\"\n#include <cstddef>\n#include <mutex>\n\n"
          << "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\nnamespace orvik::bindings::" << m.name << " {\n\n";
        // Shared descriptions: declared in every part, defined in part 0.
        for (const auto &key : m.nsOrder) {
            const Ns &n = m.ns.at(key);
            if (!n.cpp.empty())
                continue;
            if (part == 0) {
                o << "extern const ::orvik::soap::NamespaceInfo Ns_" << key << ";\nconst ::orvik::soap::NamespaceInfo Ns_" << key
                  << "{" << Str(key) << ", ::orvik::soap::NamespaceInfo::"
                  << (n.source == "fixed" ? "Fixed" : n.source == "setting" ? "Setting" : "DataContract") << ", "
                  << Str(n.text) << ", " << (n.setting.empty() ? "nullptr" : Str(n.setting)) << ", {}};\n";
            } else {
                o << "extern const ::orvik::soap::NamespaceInfo Ns_" << key << ";\n";
            }
        }
        for (const auto &name : m.enumOrder) {
            if (!own(name) || !m.enums.at(name).useOf.empty())
                continue;
            o << "extern const ::orvik::soap::EnumInfo EnumInfo_" << name << ";\n";
        }
        for (const auto &name : m.arrayOrder) {
            if (!own(name) && m.arrays.at(name).useOf.empty())
                continue;
            o << "extern const ::orvik::soap::ArrayInfo ArrayInfo_" << name << ";\n";
        }
        if (part == 0) {
            for (const auto &name : m.enumOrder) {
                const EnumD &e = m.enums.at(name);
                if (!e.module.empty() && e.useOf.empty())
                    continue;
                if (!e.useOf.empty())
                    continue; // a constant reference in the declarations
                o << "static const char *const EnumValues_" << name << "[] = {";
                for (std::size_t i = 0; i < e.values.size(); ++i)
                    o << (i ? ", " : "") << Str(e.values[i]);
                o << "};\nconst ::orvik::soap::EnumInfo EnumInfo_" << name << "{" << Str(name) << ", " << Str(e.xml)
                  << ", &" << nsRef(e.ns) << ", EnumValues_" << name << ", " << e.values.size()
                  << ", &::orvik::soap::EnumOpsOf<" << name << ">::count, &::orvik::soap::EnumOpsOf<" << name
                  << ">::at, &::orvik::soap::EnumOpsOf<" << name << ">::append, &::orvik::soap::EnumOpsOf<" << name
                  << ">::clear};\n";
            }
            for (const auto &name : m.arrayOrder) {
                const ArrayD &a = m.arrays.at(name);
                if (!a.module.empty() && a.useOf.empty())
                    continue;
                o << "const ::orvik::soap::ArrayInfo ArrayInfo_" << name << "{" << Str(name) << ", " << Str(a.xml) << ", &"
                  << nsRef(a.ns) << ", ::orvik::soap::Kind::" << KindName(KindOf(m, a.itemType)) << ", "
                  << typeRef(a.itemType) << ", " << Str(defaultItemName(a)) << "};\n";
            }
        }
        // Classes, round robin over the parts.
        int idx = 0, eidx = 0; // type and element classes each spread evenly
        for (const auto &name : m.classOrder) {
            const ClassD &c = m.classes.at(name);
            if (!own(name))
                continue;
            if ((c.base.empty() ? idx++ : eidx++) % parts != part)
                continue;
            classSource(o, c);
        }
        int iidx = 0;
        for (const auto &i : m.ifaces) {
            if (!i.proxy && part == 0)
                ifaceInfo(o, i);
            if (!i.proxy)
                continue;
            if (iidx++ % parts != part)
                continue;
            ifaceInfo(o, i);
            proxySource(o, i);
        }
        o << "\n} // namespace orvik::bindings::" << m.name << "\n";
        if (part == 0)
            registration(o);
        write(m.name + "_" + std::to_string(part) + ".cpp", o.str());
    }

    void classSource(std::ostringstream &o, const ClassD &c)
    {
        const std::string n = Cpp(c.name);
        if (!c.base.empty()) {
            o << "const ::orvik::soap::ClassInfo " << n << "::Info_{" << Str(c.name) << ", " << Str(c.xml) << ", &"
              << nsRef(c.ns) << ", nullptr, 0, &" << qual(c.base) << "::Info_, ::orvik::soap::OpsOf<" << n
              << ">::ops};\n";
            return;
        }
        o << "const ::orvik::soap::Member " << n << "::Members_[] = {\n";
        for (const auto &mb : c.members) {
            const std::string item = itemOf(mb);
            const std::string field = mb.optional ? "F" + mb.name : Cpp(mb.name);
            o << "    {" << Str(mb.name) << ", ::orvik::soap::Kind::" << KindName(KindOf(m, mb.type)) << ", " << flags(mb)
              << ", offsetof(" << n << ", " << field << "), "
              << (mb.optional ? "offsetof(" + n + ", F" + mb.name + "_Specified)" : std::string("-1")) << ", "
              << typeRef(mb.type) << ", " << (item.empty() ? "nullptr" : Str(item)) << "},\n";
        }
        if (c.members.empty())
            o << "    {\"\", ::orvik::soap::Kind::String, 0, 0, -1, nullptr, nullptr},\n";
        o << "};\nconst ::orvik::soap::ClassInfo " << n << "::Info_{" << Str(c.name) << ", " << Str(c.xml) << ", &"
          << nsRef(c.ns) << ", Members_, " << c.members.size() << ", nullptr, ::orvik::soap::OpsOf<" << n << ">::ops};\n";
        if (ownsObjects(c))
            o << n << "::~" << n << "() { ::orvik::soap::ReleaseMembers(this, Info_); }\n";
        for (const auto &mb : c.members)
            if (mb.optional && heavy(mb))
                o << "void " << n << "::Set" << mb.name << "(" << fieldType(mb.type) << " v) { F" << mb.name
                  << " = std::move(v); F" << mb.name << "_Specified = true; }\n";
    }

    std::string memberLiteral(const std::string &name, const std::string &type, unsigned f) const
    {
        return "{" + Str(name) + ", ::orvik::soap::Kind::" + KindName(KindOf(m, type)) + ", " + std::to_string(f) +
               ", 0, -1, " + typeRef(type) + ", nullptr}";
    }

    unsigned paramFlags(const Param &p) const
    {
        const K k = KindOf(m, p.type);
        unsigned f = p.reg ? p.flags : 0;
        const bool nil = p.reg && (p.flags & 4);
        if (k == K::Object || k == K::Decimal || k == K::DateTime)
            f |= 0x100;
        if (nil && (k == K::Int || k == K::Long || k == K::Double || k == K::Boolean))
            f |= 0x200;
        return f;
    }

    void ifaceInfo(std::ostringstream &o, const Iface &i)
    {
        for (const auto &op : i.ops) {
            if (!op.params.empty()) {
                o << "static const ::orvik::soap::Member P_" << i.name << "_" << op.name << "[] = {\n";
                for (const auto &p : op.params)
                    o << "    " << memberLiteral(p.name, p.type, paramFlags(p)) << ",\n";
                o << "};\n";
            }
            if (op.result != "-")
                o << "static const ::orvik::soap::Member R_" << i.name << "_" << op.name << " = "
                  << memberLiteral(op.returnName, op.result, op.resultReg ? op.resultFlags : 0) << ";\n";
        }
        o << "static const ::orvik::soap::OperationInfo Ops_" << i.name << "[] = {\n";
        for (const auto &op : i.ops)
            o << "    {" << Str(op.name) << ", " << (op.params.empty() ? "nullptr" : "P_" + i.name + "_" + op.name) << ", "
              << op.params.size() << ", " << (op.result == "-" ? "nullptr" : "&R_" + i.name + "_" + op.name) << "},\n";
        if (i.ops.empty())
            o << "    {\"\", nullptr, 0, nullptr},\n";
        o << "};\n";
        if (i.proxy)
            o << "const ::orvik::soap::InterfaceInfo " << i.name << "::Info_{" << Str(i.name) << ", Ops_" << i.name << ", "
              << i.ops.size() << ", " << Str(m.name) << "};\n";
        else
            o << "extern const ::orvik::soap::InterfaceInfo Iface_" << i.name << ";\nconst ::orvik::soap::InterfaceInfo Iface_"
              << i.name << "{" << Str(i.name) << ", Ops_" << i.name << ", " << i.ops.size() << ", " << Str(m.name) << "};\n";
    }

    void proxySource(std::ostringstream &o, const Iface &i)
    {
        for (std::size_t n = 0; n < i.ops.size(); ++n) {
            const Op &op = i.ops[n];
            o << resultType(op) << " " << i.name << "::" << Cpp(op.name) << "(";
            for (std::size_t k = 0; k < op.params.size(); ++k)
                o << (k ? ", " : "") << paramType(op.params[k]) << Cpp(op.params[k].name);
            o << ")\n{\n";
            o << "    const void *a_[] = {";
            for (std::size_t k = 0; k < op.params.size(); ++k) {
                const Param &p = op.params[k];
                const K kind = KindOf(m, p.type);
                const std::string pn = Cpp(p.name);
                std::string e;
                if (kind == K::Object)
                    e = "static_cast<const ::orvik::soap::Remotable *>(" + pn + ")";
                else if ((kind == K::Decimal || kind == K::DateTime) && p.reg && (p.flags & 4))
                    e = pn;
                else
                    e = "&" + pn;
                o << (k ? ", " : "") << e;
            }
            if (op.params.empty())
                o << "nullptr";
            o << "};\n";
            if (op.result == "-") {
                o << "    Invoke_(" << n << ", a_, nullptr);\n}\n";
            } else {
                o << "    " << resultType(op) << " r_{};\n    Invoke_(" << n << ", a_, &r_);\n    return r_;\n}\n";
            }
        }
    }

    void registration(std::ostringstream &o)
    {
        o << "\nnamespace orvik::bindings {\nnamespace {\nusing S_ = ::orvik::soap::RegStep;\nconst S_ Steps_[] = {\n";
        std::size_t count = 0;
        auto step = [&](const std::string &op, const std::string &info, const std::string &a, const std::string &b,
                        const std::string &c, const std::string &nsr, unsigned f) {
            o << "    {S_::" << op << ", " << info << ", " << a << ", " << b << ", " << c << ", " << nsr << ", " << f << "},\n";
            ++count;
        };
        const std::string nul = "nullptr";
        // Grouped: interfaces and secrets in order, then every array, every
        // enumeration, every class and last every item name; otherwise each
        // step in order, a class followed by its item names.
        enum Pass { All, Front, Arrays, Enums, Classes, Items };
        auto itemNames = [&](const ClassD &c) {
            if (!c.base.empty())
                return;
            for (const auto &mb : c.members) {
                const std::string item = itemOf(mb);
                if (!item.empty())
                    step("ItemName", "&" + qual(c.name) + "::Info_", Str(mb.name), Str(item), nul, nul, 0);
            }
        };
        auto emit = [&](const Step &s, Pass pass) {
            if (pass == Items) {
                if (s.kind == Step::Class)
                    itemNames(m.classes.at(s.name));
                return;
            }
            const bool front = s.kind == Step::Secret || s.kind == Step::Iface;
            if (pass != All && (pass == Front) != front)
                return;
            if ((pass == Arrays && s.kind != Step::Array) || (pass == Enums && s.kind != Step::Enum)
                || (pass == Classes && s.kind != Step::Class))
                return;
            if (s.kind == Step::Secret) {
                step("Secret", nul, Str(s.name), nul, nul, nul, 0);
            } else if (s.kind == Step::Class) {
                // A class taken from another module registers its item names too.
                const ClassD &c = m.classes.at(s.name);
                step("Class", "&" + qual(c.name) + "::Info_", nul, nul, nul, nul, 0);
                if (pass == All)
                    itemNames(c);
            } else if (s.kind == Step::Array) {
                step("Array", "&" + m.name + "::ArrayInfo_" + s.name, nul, nul, nul, nul, 0);
            } else if (s.kind == Step::Enum) {
                step("Enum", "&" + m.name + "::EnumInfo_" + s.name, nul, nul, nul, nul, 0);
            } else if (s.kind == Step::Iface) {
                const Iface *ip = nullptr;
                for (const auto &i : m.ifaces)
                    if (i.name == s.name)
                        ip = &i;
                const Iface &i = *ip;
                const std::string info = i.proxy ? "&" + m.name + "::" + i.name + "::Info_" : "&" + m.name + "::Iface_" + i.name;
                step("Interface", info, i.hasEncoding ? Str(i.encoding) : nul, nul, nul, "&" + nsRef(i.ns), 0);
                if (i.hasAction)
                    step("Action", info, Str(i.action), nul, nul, i.actionNs.empty() ? nul : "&" + nsRef(i.actionNs), 0);
                if (i.document)
                    step("Document", info, nul, nul, nul, nul, 0);
                for (const auto &op : i.ops) {
                    if (op.info)
                        step("Method", info, Str(op.name), Str(op.returnName), nul, nul, op.infoFlags);
                    for (const auto &p : op.params)
                        if (p.reg)
                            step("Param", info, Str(op.name), Str(p.name), p.item.empty() ? nul : Str(p.item),
                                 p.ns.empty() ? nul : "&" + nsRef(p.ns), p.flags);
                    if (op.resultReg)
                        step("Param", info, Str(op.name), Str(op.returnName), op.resultItem.empty() ? nul : Str(op.resultItem),
                             op.resultNs.empty() ? nul : "&" + nsRef(op.resultNs), op.resultFlags);
                }
            }
        };
        for (Pass pass : m.grouped ? std::vector<Pass>{Front, Arrays, Enums, Classes, Items} : std::vector<Pass>{All})
            for (const auto &s : m.steps)
                emit(s, pass);
        if (!count)
            o << "    {S_::Secret, nullptr, \"\", nullptr, nullptr, nullptr, 0},\n";
        o << "};\n} // namespace\n\nvoid Register" << m.name << "()\n{\n    static std::once_flag once;\n"
          << "    std::call_once(once, [] { ::orvik::soap::RunRegistration(" << Str(m.name) << ", Steps_, " << count
          << "); });\n}\n} // namespace orvik::bindings\n";
    }
};

} // namespace

int main(int argc, char **argv)
{
    std::string module, out;
    int parts = 1;
    std::vector<std::string> files, imports;
    std::vector<std::string> importModules;
    bool rest = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (rest)
            files.push_back(a);
        else if (a == "--")
            rest = true;
        else if (a == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--parts" && i + 1 < argc)
            parts = std::max(1, std::atoi(argv[++i]));
        else if (a == "--import" && i + 2 < argc) {
            importModules.push_back(argv[++i]);
            imports.push_back(argv[++i]);
        } else {
            std::cerr << "usage: contractgen --module NAME --out DIR [--parts N] [--import MODULE FILE]... -- FILE...\n";
            return 2;
        }
    }
    if (module.empty() || out.empty() || files.empty()) {
        std::cerr << "contractgen: module, output folder and description files are required\n";
        return 2;
    }
    try {
        Module m;
        m.name = module;
        // Imported declarations first, under "@Name" keys until a 'use' takes them.
        // The files of one imported module are read together, and what its
        // classes' members refer to is settled in that module's own names
        // here: this module may give those types other names.
        std::vector<std::string> importOrder;
        for (const auto &name : importModules)
            if (std::find(importOrder.begin(), importOrder.end(), name) == importOrder.end())
                importOrder.push_back(name);
        for (const auto &importName : importOrder) {
            Module other;
            other.name = importName;
            Parser p(other, true, importName);
            for (std::size_t i = 0; i < imports.size(); ++i) {
                if (importModules[i] != importName)
                    continue;
                p.parseFile(imports[i]);
                for (auto &[k, n] : other.ns)
                    if (!m.ns.count(k)) {
                        m.ns[k] = n;
                        m.nsOrder.push_back(k);
                    }
            }
            SettleImported(other);
            for (auto &[name, c] : other.classes) {
                c.module = importName;
                m.classes["@" + name] = c;
            }
            for (auto &[name, a] : other.arrays) {
                a.module = importName;
                m.arrays["@" + name] = a;
            }
            for (auto &[name, e] : other.enums) {
                e.module = importName;
                m.enums["@" + name] = e;
            }
        }
        Parser p(m, false, {});
        for (const auto &f : files)
            p.parseFile(f);
        // Imported types not taken with 'use' are still reachable as member
        // types of the taken ones, under their own names.
        auto settle = [](auto &types) {
            std::vector<std::string> extra;
            for (auto &[k, d] : types)
                if (k[0] == '@' && !types.count(k.substr(1)))
                    extra.push_back(k);
            for (const auto &k : extra) {
                auto d = types[k];
                d.name = k.substr(1);
                types[d.name] = d;
            }
            for (auto it = types.begin(); it != types.end();)
                it = it->first[0] == '@' ? types.erase(it) : std::next(it);
        };
        settle(m.classes);
        settle(m.arrays);
        settle(m.enums);
        Check(m);
        Emitter(m, out, parts).run();
    } catch (const Failure &f) {
        std::cerr << f.text << "\n";
        return 1;
    }
    return 0;
}
