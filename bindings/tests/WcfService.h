#pragma once
// A fake transport-management service on 127.0.0.1 for the interface tests of
// the WCF bindings: it answers the next calls with an operation's scripted
// reply and hands back the operation element of the last request, after
// checking its SOAP action (target + interface + "/" + operation).
#include "bindings/runtime/HttpRio.h"
#include "bindings/runtime/Registry.h"
#include "framework/testing/FakeHttpPeer.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace bindings_test {

// The registration facts every WCF interface shares: its operations, each with
// method information, `params` parameter and result registrations, encoding
// "utf-8", SOAP action target + interface + "/" + operation, document style.
inline void ExpectWcfInterface(const orvik::soap::InterfaceReg &reg, const char *iface, std::size_t operations,
                               std::size_t params)
{
    EXPECT_EQ(reg.info->operationCount, operations);
    EXPECT_EQ(reg.methods.size(), operations);
    EXPECT_EQ(reg.params.size(), params);
    EXPECT_EQ(reg.encoding, QStringLiteral("utf-8"));
    EXPECT_EQ(reg.actionPattern, reg.ns + QString::fromLatin1(iface) + QStringLiteral("/%operationName%"));
    EXPECT_TRUE(reg.document);
}

// Every class of the module answers its XML type with the type class, never
// with the element class registered under the same name.
inline void ExpectTypeClassesAnswer(const orvik::soap::Module &m)
{
    for (const orvik::soap::TypeReg &t : m.types()) {
        if (t.kind != orvik::soap::TypeReg::Class)
            continue;
        SCOPED_TRACE(t.xmlName.toStdString());
        const auto *info = static_cast<const orvik::soap::ClassInfo *>(t.info);
        const orvik::soap::ClassInfo *found = m.lookupClass(t.ns, t.xmlName);
        ASSERT_TRUE(found);
        EXPECT_FALSE(found->base);
        EXPECT_EQ(found, info->base ? info->base : info);
    }
}

// A parameter's (or result's) registration: namespace ("" none, "arrays",
// "message" or the data contract of a CLR namespace), item name and flags.
struct ParamCase {
    const char *op, *param, *ns, *item;
    unsigned flags;
};

inline void ExpectParams(const orvik::soap::InterfaceReg &reg, std::initializer_list<ParamCase> cases)
{
    for (const ParamCase &k : cases) {
        SCOPED_TRACE(std::string(k.op) + "." + k.param);
        const auto *p = reg.param(QString::fromLatin1(k.op), QString::fromLatin1(k.param));
        ASSERT_TRUE(p);
        const QLatin1String ns(k.ns);
        EXPECT_EQ(p->ns, ns.isEmpty()                      ? QString()
                         : ns == QLatin1String("arrays")  ? kArrays
                         : ns == QLatin1String("message") ? QStringLiteral("http://schemas.microsoft.com/Message")
                                                          : Dc(k.ns));
        EXPECT_EQ(p->itemName, QString::fromLatin1(k.item));
        EXPECT_EQ(p->flags, k.flags);
    }
}

// Parameters that register nothing (numbers, non-nillable date-times).
inline void ExpectUnregistered(const orvik::soap::InterfaceReg &reg,
                               std::initializer_list<std::pair<const char *, const char *>> params)
{
    for (auto [op, param] : params)
        EXPECT_FALSE(reg.param(QString::fromLatin1(op), QString::fromLatin1(param))) << op << "." << param;
}

class FakeWcfService {
public:
    // Interface `iface` of module `module`, registered by `registerModule`,
    // served at `path`.
    FakeWcfService(void (*registerModule)(), const char *module, const char *iface, const char *path)
        : m_iface(iface), m_path(QString::fromLatin1(path))
    {
        registerModule();
        this->module = orvik::soap::FindModule(QString::fromLatin1(module));
        reg = this->module ? this->module->interfaceReg(QString::fromLatin1(iface)) : nullptr;
    }

    // A client bound to this service.
    std::shared_ptr<orvik::soap::HttpRio> rio() const
    {
        auto rio = std::make_shared<orvik::soap::HttpRio>();
        rio->URL = peer.url() + m_path;
        return rio;
    }

    // The next calls answer <op>Response holding <op>Result with `content`
    // (ZAZ.WebService under the prefix "a").
    void expectOp(const QByteArray &op, const QByteArray &content)
    {
        answer(op, "<" + op + "Result xmlns:a=\"" + Dc("ZAZ.WebService").toUtf8() + "\">" + content + "</" + op +
                       "Result>");
    }
    // ... <op>Response holding `result` (the result element, or nothing).
    void answer(const QByteArray &op, const QByteArray &result)
    {
        orvik::testing::FakeReply r;
        r.contentType = "text/xml; charset=utf-8";
        r.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + op + "Response xmlns=\"" +
                 reg->ns.toUtf8() + "\">" + result + "</" + op + "Response></s:Body></s:Envelope>";
        peer.on("POST", m_path, r);
        m_op = op;
    }
    // The next calls answer a SOAP fault with this text (HTTP status 500).
    void answerFault(const QByteArray &text)
    {
        orvik::testing::FakeReply r;
        r.status = 500;
        r.contentType = "text/xml";
        r.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                 "<faultcode>s:Client</faultcode><faultstring>" + text + "</faultstring></s:Fault></s:Body></s:Envelope>";
        peer.on("POST", m_path, r);
    }
    // The operation element of the last request; its SOAP action and name
    // are those of the operation last scripted.
    QDomElement sent()
    {
        const auto req = peer.lastRequest();
        EXPECT_EQ(req.header("SOAPAction"), "\"" + reg->ns.toUtf8() + m_iface + "/" + m_op + "\"");
        m_doc = QDomDocument();
        EXPECT_TRUE(m_doc.setContent(req.body, true));
        const QDomElement op = Child(m_doc.documentElement(), QStringLiteral("Body")).firstChildElement();
        EXPECT_EQ(op.localName(), QString::fromLatin1(m_op));
        EXPECT_EQ(op.namespaceURI(), reg->ns);
        return op;
    }

    orvik::testing::FakeHttpPeer peer;
    const orvik::soap::Module *module = nullptr;
    const orvik::soap::InterfaceReg *reg = nullptr;

private:
    QByteArray m_iface;
    QString m_path;
    QByteArray m_op;
    QDomDocument m_doc;
};

} // namespace bindings_test
