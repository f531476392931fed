/*
 * Builds SOAP 1.1 and 1.2 requests as a DOM, posts them and reads the answers back. A caller fills
 * an Envelope and passes it with a Call to Send; MakeRequest turns the two into an HTTP request,
 * and Reply::parse turns the response body into a Reply or an exception. The QDomElement values
 * handed around are handles to shared nodes, so changing a returned element changes the document
 * it belongs to. The reply's version is read from its own namespace, not assumed from the request.
 */
#include "framework/net/Soap.h"

#include <QCoreApplication>

namespace orvik::soap {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Soap", text); }

const QString kSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

bool IsLatin1(const QByteArray &encoding)
{
    const QByteArray e = encoding.toUpper();
    return e == "ISO-8859-1" || e == "LATIN1" || e == "LATIN-1" || e == "ISO8859-1";
}

// Works on the serialised text, so the references it adds are not escaped again. "é" becomes the
// byte E9, "€" becomes "&#8364;", and U+1F600, held as two surrogates, is joined into one
// "&#128512;", since a reference to half a pair is not valid XML.
QByteArray ToLatin1WithReferences(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        if (c < 0x100)
            out.append(char(c));
        else
            out.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return out;
}

} // namespace

QString EnvelopeNamespace(Version version) { return version == Version::Soap12 ? kSoap12 : kSoap11; }

QString EncodingNamespace() { return QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"); }

Envelope::Envelope(Version version) : m_version(version)
{
    const QString ns = EnvelopeNamespace(version);
    m_envelope = m_doc.createElementNS(ns, QStringLiteral("SOAP-ENV:Envelope"));
    m_doc.appendChild(m_envelope);
    m_body = m_doc.createElementNS(ns, QStringLiteral("SOAP-ENV:Body"));
    m_envelope.appendChild(m_body);
}

QDomElement Envelope::header()
{
    if (m_header.isNull()) {
        m_header = m_doc.createElementNS(EnvelopeNamespace(m_version), QStringLiteral("SOAP-ENV:Header"));
        // The body exists since the constructor, so it can serve as the anchor; SOAP requires the
        // header to come before it.
        m_envelope.insertBefore(m_header, m_body);
    }
    return m_header;
}

QDomElement Envelope::addBodyElement(const QString &ns, const QString &name, const QString &prefix)
{
    QDomElement e = m_doc.createElementNS(ns, prefix.isEmpty() ? name : prefix + u':' + name);
    m_body.appendChild(e);
    return e;
}

QDomElement Envelope::addHeaderElement(const QString &ns, const QString &name, const QString &prefix)
{
    QDomElement e = m_doc.createElementNS(ns, prefix.isEmpty() ? name : prefix + u':' + name);
    header().appendChild(e);
    return e;
}

void Envelope::setEncodingStyle(QDomElement element)
{
    // The xsi and xsd prefixes are used inside attribute values (xsi:type="xsd:string"),
    // which a namespace-aware writer cannot see; declare them once on the envelope.
    if (!m_envelope.hasAttribute(QStringLiteral("xmlns:xsi"))) {
        m_envelope.setAttribute(QStringLiteral("xmlns:xsi"), XsiNamespace);
        m_envelope.setAttribute(QStringLiteral("xmlns:xsd"), XsdNamespace);
        m_envelope.setAttribute(QStringLiteral("xmlns:SOAP-ENC"), EncodingNamespace());
    }
    element.setAttributeNS(EnvelopeNamespace(m_version), QStringLiteral("SOAP-ENV:encodingStyle"),
                           EncodingNamespace());
}

QDomElement Envelope::addValue(QDomElement parent, const QString &name, const QString &value, const QString &xsiType)
{
    QDomDocument doc = parent.ownerDocument();
    // An unqualified element in a namespace-built document: createElementNS with
    // an empty namespace keeps the writer from inheriting a default namespace.
    QDomElement e = doc.createElementNS(QString(), name);
    // The attribute's value is plain text to the writer, so a prefix in it, such as xsd, needs the
    // declaration that setEncodingStyle puts on the envelope.
    if (!xsiType.isEmpty())
        e.setAttributeNS(XsiNamespace, QStringLiteral("xsi:type"), xsiType);
    if (!value.isEmpty())
        e.appendChild(doc.createTextNode(value));
    parent.appendChild(e);
    return e;
}

QByteArray Envelope::toXml(const QByteArray &encoding) const
{
    // -1 writes no indentation or line breaks, so no whitespace is added between elements. The
    // constructor puts no XML declaration in the document, so it is written in front by hand.
    const QString text = m_doc.toString(-1);
    QByteArray out = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    if (IsLatin1(encoding))
        out += ToLatin1WithReferences(text);
    else
        out += text.toUtf8();
    return out;
}

QByteArray Envelope::contentType(const QByteArray &encoding) const
{
    return (m_version == Version::Soap12 ? "application/soap+xml; charset=" : "text/xml; charset=") + encoding;
}

// The code serves as the message when the fault has no string, so the error text is not left empty
// needlessly.
FaultError::FaultError(const Fault &fault, int httpStatus)
    : SoapError(fault.string.isEmpty() ? fault.code : fault.string), m_fault(fault), m_httpStatus(httpStatus)
{
}

// Elements made without namespace processing have no local name, so the part after the colon is
// used: "ns1:item" matches "item". A null parent has no children and gives a null element, which
// lets calls be nested without checks in between.
QDomElement ChildElement(const QDomElement &parent, const QString &localName, bool caseInsensitive)
{
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.localName().isEmpty() ? e.tagName().section(u':', -1) : e.localName();
        if (name.compare(localName, cs) == 0)
            return e;
    }
    return {};
}

QString ChildText(const QDomElement &parent, const QString &localName, bool caseInsensitive)
{
    return ChildElement(parent, localName, caseInsensitive).text();
}

Reply Reply::parse(const QByteArray &xml)
{
    Reply r;
    // Namespace processing must be on: the checks below depend on localName and namespaceURI.
    const auto result = r.document.setContent(xml, true);
    if (!result)
        throw SoapError(tr("A resposta do serviço não é um XML válido."));
    const QDomElement env = r.document.documentElement();
    if (env.localName() != QLatin1String("Envelope") || (env.namespaceURI() != kSoap11 && env.namespaceURI() != kSoap12))
        throw SoapError(tr("A resposta do serviço não é um envelope SOAP."));
    r.version = env.namespaceURI() == kSoap12 ? Version::Soap12 : Version::Soap11;
    const QString ns = env.namespaceURI();
    for (QDomElement e = env.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Elements of other namespaces are skipped, so a foreign "Body" is not taken for the SOAP
        // one.
        if (e.namespaceURI() != ns)
            continue;
        if (e.localName() == QLatin1String("Header"))
            r.header = e;
        else if (e.localName() == QLatin1String("Body"))
            r.body = e;
    }
    if (r.body.isNull())
        throw SoapError(tr("A resposta do serviço não tem corpo SOAP."));
    const QDomElement fault = r.body.firstChildElement();
    // Only the first element can be the fault, and it must be in the envelope's namespace; a
    // payload's own "Fault" element is ordinary data.
    if (!fault.isNull() && fault.namespaceURI() == ns && fault.localName() == QLatin1String("Fault")) {
        r.isFault = true;
        if (r.version == Version::Soap11) {
            r.fault.code = ChildText(fault, QStringLiteral("faultcode")).trimmed();
            r.fault.string = ChildText(fault, QStringLiteral("faultstring")).trimmed();
            r.fault.actor = ChildText(fault, QStringLiteral("faultactor")).trimmed();
            r.fault.detail = ChildElement(fault, QStringLiteral("detail"));
        } else {
            // 1.2 nests code and reason one level deeper. If a part is missing, the inner lookup
            // runs on a null element and yields empty text.
            r.fault.code = ChildText(ChildElement(fault, QStringLiteral("Code")), QStringLiteral("Value")).trimmed();
            r.fault.string = ChildText(ChildElement(fault, QStringLiteral("Reason")), QStringLiteral("Text")).trimmed();
            r.fault.actor = ChildText(fault, QStringLiteral("Role")).trimmed();
            r.fault.detail = ChildElement(fault, QStringLiteral("Detail"));
        }
    }
    return r;
}

QDomElement Reply::firstBodyElement() const { return body.firstChildElement(); }

namespace {

QDomElement FindById(const QDomElement &root, const QString &id)
{
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("id")) == id)
            return e;
        if (QDomElement found = FindById(e, id); !found.isNull())
            return found;
    }
    return {};
}

} // namespace

// Follows a single step: href="#a1" gives the id "a1", which is searched at any depth of the body.
// In 1.1 an href without "#" leaves the element as it is. A target that is not found also gives
// the element back, so callers need no separate null check for a dangling reference.
QDomElement Reply::resolve(const QDomElement &element) const
{
    QString id;
    const QString href = element.attribute(QStringLiteral("href"));
    if (href.startsWith(u'#'))
        id = href.mid(1);
    else if (version == Version::Soap12)
        id = element.attributeNS(QStringLiteral("http://www.w3.org/2003/05/soap-encoding"), QStringLiteral("ref"));
    if (id.isEmpty())
        return element;
    const QDomElement target = FindById(body, id);
    return target.isNull() ? element : target;
}

HttpRequest MakeRequest(const Call &call, const Envelope &envelope)
{
    HttpRequest req;
    req.method = "POST";
    req.url = call.url;
    req.body = envelope.toXml(call.encoding);
    QByteArray type = envelope.contentType(call.encoding);
    // 1.1 sends the header even for an empty action, as a bare pair of quotes, while 1.2 adds a
    // content type parameter only when there is an action.
    if (envelope.version() == Version::Soap12) {
        if (!call.action.isEmpty())
            type += "; action=\"" + call.action.toUtf8() + '"';
    } else {
        req.headers.append({"SOAPAction", '"' + call.action.toUtf8() + '"'});
    }
    req.headers.append({"Content-Type", type});
    req.headers += call.extraHeaders;
    req.user = call.user;
    req.password = call.password;
    req.connectTimeoutMs = call.connectTimeoutMs;
    req.timeoutMs = call.timeoutMs;
    return req;
}

Reply Send(const HttpClient &client, const Call &call, const Envelope &envelope)
{
    const HttpResponse resp = client.send(MakeRequest(call, envelope));
    Reply reply;
    try {
        // The body is parsed before the status is judged, because SOAP 1.1 faults arrive with
        // status 500. A 500 with a fault raises FaultError, a 500 with an HTML page reports the
        // status, and a 200 with that page keeps the parse error.
        reply = Reply::parse(resp.body);
    } catch (const SoapError &) {
        if (!resp.ok())
            throw SoapError(tr("O serviço respondeu com o status HTTP %1.").arg(resp.status));
        throw;
    }
    if (reply.isFault)
        throw FaultError(reply.fault, resp.status);
    if (!resp.ok())
        throw SoapError(tr("O serviço respondeu com o status HTTP %1.").arg(resp.status));
    return reply;
}

} // namespace orvik::soap
