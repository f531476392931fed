#pragma once
// SOAP envelopes on Qt's DOM: write a request (a body element in its namespace,
// an optional header) in UTF-8 or ISO-8859-1, send it over the HTTP client, and
// read a reply's body or fault back into a DOM. The type mapping of a service
// (structures, arrays, RPC encoding rules) belongs to its binding; this layer
// only knows the envelope.
#include "framework/net/HttpClient.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace orvik::soap {

enum class Version { Soap11, Soap12 };

QString EnvelopeNamespace(Version version);
// The SOAP 1.1 encoding namespace, used as encodingStyle of RPC/encoded calls.
QString EncodingNamespace();
inline const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

class Envelope {
public:
    explicit Envelope(Version version = Version::Soap11);

    Version version() const { return m_version; }
    QDomDocument &document() { return m_doc; }
    const QDomDocument &document() const { return m_doc; }
    QDomElement body() const { return m_body; }
    // The Header element, made (before the Body) on first use.
    QDomElement header();

    // A qualified child of the body: the operation element of an RPC call or
    // the payload of a document-style call. The prefix is declared on it.
    QDomElement addBodyElement(const QString &ns, const QString &name, const QString &prefix = QStringLiteral("ns1"));
    QDomElement addHeaderElement(const QString &ns, const QString &name, const QString &prefix = QStringLiteral("ns1"));

    // Marks an RPC/encoded element: soap encodingStyle attribute on it, and the
    // xsi/xsd prefixes declared on the envelope for typed parts.
    void setEncodingStyle(QDomElement element);

    // An unqualified child with a text value (an RPC part, a structure field);
    // with xsiType (e.g. "xsd:string") it carries xsi:type.
    static QDomElement addValue(QDomElement parent, const QString &name, const QString &value,
                                const QString &xsiType = {});

    // The envelope as sent: XML declaration naming the encoding, then the
    // document in that encoding ("UTF-8" or "ISO-8859-1"; in the latter,
    // characters beyond Latin-1 become character references).
    QByteArray toXml(const QByteArray &encoding = "UTF-8") const;
    // Content type of the HTTP request for this envelope version and encoding.
    QByteArray contentType(const QByteArray &encoding = "UTF-8") const;

private:
    Version m_version;
    QDomDocument m_doc;
    QDomElement m_envelope;
    QDomElement m_header;
    QDomElement m_body;
};

struct Fault {
    QString code;   // faultcode (1.1) or Code/Value (1.2), as written
    QString string; // faultstring (1.1) or Reason/Text (1.2)
    QString actor;  // faultactor / Role
    QDomElement detail;
};

// A reply that is not a SOAP envelope, or a transport-level failure status
// without a fault in it.
class SoapError : public Error {
public:
    using Error::Error;
};

// A SOAP fault sent by the peer; the message is the fault string.
class FaultError : public SoapError {
public:
    FaultError(const Fault &fault, int httpStatus);
    const Fault &fault() const { return m_fault; }
    int httpStatus() const { return m_httpStatus; }

private:
    Fault m_fault;
    int m_httpStatus;
};

class Reply {
public:
    // Reads an envelope of either version; raises SoapError when the text is
    // not XML or not an envelope.
    static Reply parse(const QByteArray &xml);

    Version version = Version::Soap11;
    QDomDocument document;
    QDomElement header; // null when absent
    QDomElement body;
    bool isFault = false;
    Fault fault;

    // The first element child of the body (an RPC response element, a payload).
    QDomElement firstBodyElement() const;
    // The element an RPC/encoded reference stands for: an element carrying
    // href="#id" (1.1) or ref="id" (1.2) resolves to the body element with
    // that id; any other element is itself.
    QDomElement resolve(const QDomElement &element) const;
};

// The first child element with this local name, whatever its namespace; with
// caseInsensitive the name is compared without regard to case.
QDomElement ChildElement(const QDomElement &parent, const QString &localName, bool caseInsensitive = false);
// Its text, empty when the child is missing.
QString ChildText(const QDomElement &parent, const QString &localName, bool caseInsensitive = false);

struct Call {
    QString url;
    QString action;               // SOAPAction (1.1) or the action parameter (1.2)
    QByteArray encoding = "UTF-8";
    int connectTimeoutMs = 10000;
    int timeoutMs = 60000;
    QString user;                 // basic authentication when set
    QString password;
    HttpHeaders extraHeaders;
};

// The HTTP request that carries the envelope.
HttpRequest MakeRequest(const Call &call, const Envelope &envelope);
// Posts the envelope and reads the reply. Raises FaultError for a fault,
// SoapError for an answer that is not an envelope (or any non-2xx status
// without one), and HttpError for a transport failure.
Reply Send(const HttpClient &client, const Call &call, const Envelope &envelope);

} // namespace orvik::soap
