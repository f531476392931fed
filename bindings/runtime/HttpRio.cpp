#include "bindings/runtime/HttpRio.h"
#include "bindings/runtime/Serializer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcSoap, "orvik.soap", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSoapTrace, "orvik.soap.trace", QtWarningMsg)

namespace orvik::soap {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Soap", text);
}

const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");

void MaskElement(QDomElement e, const QStringList &names)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString local = c.localName().isEmpty() ? c.tagName().section(QLatin1Char(':'), -1) : c.localName();
        if (names.contains(local)) {
            while (!c.firstChild().isNull())
                c.removeChild(c.firstChild());
            c.appendChild(c.ownerDocument().createTextNode(QStringLiteral("***")));
        } else {
            MaskElement(c, names);
        }
    }
}

QByteArray MaskedCopy(const QDomDocument &doc, const QStringList &names)
{
    QDomDocument copy = doc.cloneNode(true).toDocument();
    MaskElement(copy.documentElement(), names);
    return copy.toString(-1).toUtf8();
}

QString LocalName(const QDomElement &e)
{
    return e.localName().isEmpty() ? e.tagName().section(QLatin1Char(':'), -1) : e.localName();
}

} // namespace

QByteArray MaskSecrets(const QByteArray &xml, const QStringList &names)
{
    if (names.isEmpty() || xml.isEmpty())
        return xml;
    QDomDocument doc;
    if (!doc.setContent(xml, true))
        return xml;
    if (names.contains(LocalName(doc.documentElement())))
        return QByteArrayLiteral("***");
    return MaskedCopy(doc, names);
}

QString SoapFault::detail() const
{
    if (fault().detail.isNull())
        return {};
    QString s;
    QTextStream ts(&s);
    for (QDomNode n = fault().detail.firstChild(); !n.isNull(); n = n.nextSibling())
        n.save(ts, -1);
    return s.trimmed();
}

HttpStatusError::HttpStatusError(int status)
    : SoapError(tr("O serviço respondeu com o status HTTP %1.").arg(status)), m_status(status)
{
}

QString HttpRio::endpoint() const
{
    if (!URL.isEmpty())
        return URL;
    if (WSDLLocation.isEmpty())
        throw Error(tr("O endereço do serviço não foi informado."));
    const QString key = WSDLLocation + QLatin1Char('|') + Service + QLatin1Char('|') + Port;
    if (m_wsdlKey == key)
        return m_wsdlAddress;
    QByteArray text;
    if (WSDLLocation.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || WSDLLocation.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        HttpRequest req;
        req.url = WSDLLocation;
        req.connectTimeoutMs = connectTimeoutMs;
        req.timeoutMs = timeoutMs;
        const HttpResponse r = HttpClient().send(req);
        if (!r.ok())
            throw HttpStatusError(r.status);
        text = r.body;
    } else {
        QFile f(WSDLLocation.startsWith(QLatin1String("file://")) ? WSDLLocation.mid(7) : WSDLLocation);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(tr("Não foi possível ler a descrição do serviço \"%1\".").arg(WSDLLocation));
        text = f.readAll();
    }
    QDomDocument doc;
    if (!doc.setContent(text, true))
        throw Error(tr("A descrição do serviço \"%1\" não é um documento WSDL válido.").arg(WSDLLocation));
    const QDomNodeList services = doc.elementsByTagNameNS(kWsdl, QStringLiteral("service"));
    for (int i = 0; i < services.size(); ++i) {
        const QDomElement s = services.at(i).toElement();
        if (!Service.isEmpty() && s.attribute(QStringLiteral("name")) != Service)
            continue;
        for (QDomElement p = s.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
            if (LocalName(p) != QLatin1String("port") || (!Port.isEmpty() && p.attribute(QStringLiteral("name")) != Port))
                continue;
            for (QDomElement a = p.firstChildElement(); !a.isNull(); a = a.nextSiblingElement())
                if (LocalName(a) == QLatin1String("address") && a.hasAttribute(QStringLiteral("location"))) {
                    m_wsdlAddress = a.attribute(QStringLiteral("location"));
                    m_wsdlKey = key;
                    return m_wsdlAddress;
                }
        }
    }
    throw Error(tr("A porta \"%1\" do serviço \"%2\" não consta da descrição \"%3\".").arg(Port, Service, WSDLLocation));
}

void Proxy::Invoke_(std::size_t opIndex, const void *const *args, void *result)
{
    const OperationInfo &op = m_info.operations[opIndex];
    const QString iname = QString::fromUtf8(m_info.name), oname = QString::fromUtf8(op.name);
    const Module *module = FindModule(QString::fromUtf8(m_info.module));
    const InterfaceReg *ireg = module ? module->interfaceReg(iname) : nullptr;
    if (!ireg)
        throw Error(tr("A interface %1 não está registrada.").arg(iname));

    Envelope env(Version::Soap11);
    QDomElement opEl = env.addBodyElement(ireg->ns, oname);
    for (std::size_t i = 0; i < op.paramCount; ++i) {
        const Member &m = op.params[i];
        const QString pname = QString::fromUtf8(m.name);
        const ParamReg *pr = ireg->param(oname, pname);
        QString ns = ireg->ns;
        unsigned flags = m.flags;
        if (pr) {
            if (!pr->ns.isEmpty())
                ns = pr->ns;
            if (pr->flags & Unqualified)
                ns.clear();
            flags |= pr->flags & (Unbounded | Unqualified);
        }
        Member pm = m;
        pm.flags = flags;
        WriteValue(opEl, pm, args[i], ns, pr ? pr->itemName : QString());
    }

    Call call;
    call.url = m_rio->endpoint();
    call.action = ireg->soapAction(oname);
    call.encoding = "utf-8";
    call.connectTimeoutMs = m_rio->connectTimeoutMs;
    call.timeoutMs = m_rio->timeoutMs;
    const HttpRequest req = MakeRequest(call, env);
    const QStringList &secrets = module->secrets();

    Exchange ex;
    ex.interfaceName = iname;
    ex.operation = oname;
    ex.url = RedactUrl(call.url);
    ex.soapAction = call.action;
    const bool observe = bool(m_rio->observer);
    if (observe || lcSoapTrace().isDebugEnabled())
        ex.request = MaskedCopy(env.document(), secrets);
    qCDebug(lcSoapTrace).noquote() << "request" << iname << oname << ex.request;

    QElapsedTimer timer;
    timer.start();
    HttpResponse resp;
    try {
        resp = HttpClient().send(req);
    } catch (const HttpError &e) {
        qCInfo(lcSoap).noquote() << iname << oname << ex.url << "failed:" << e.Message() << timer.elapsed() << "ms";
        throw;
    }
    ex.status = resp.status;
    ex.elapsedMs = timer.elapsed();
    qCInfo(lcSoap).noquote() << iname << oname << ex.url << "status" << resp.status << ex.elapsedMs << "ms";
    if (observe || lcSoapTrace().isDebugEnabled())
        ex.response = MaskSecrets(resp.body, secrets);
    qCDebug(lcSoapTrace).noquote() << "response" << iname << oname << ex.response;
    if (observe)
        m_rio->observer(ex);

    Reply reply;
    try {
        reply = Reply::parse(resp.body);
    } catch (const SoapError &) {
        if (!resp.ok())
            throw HttpStatusError(resp.status);
        throw;
    }
    if (reply.isFault)
        throw SoapFault(reply.fault, resp.status);
    if (!resp.ok())
        throw HttpStatusError(resp.status);
    if (!op.result || !result)
        return;

    // <operation>Response holds the registered return element, or its first
    // child when the interface registers no operation information.
    // A reply without them is an error: an empty result would read as an answer.
    QDomElement response = ChildElement(reply.body, oname + QStringLiteral("Response"));
    if (response.isNull())
        response = reply.body.firstChildElement();
    if (response.isNull())
        throw SoapError(QStringLiteral("A resposta de %1 não traz o elemento %1Response").arg(oname));
    const MethodReg *mr = ireg->method(oname);
    const QDomElement value = mr ? ChildElement(response, mr->returnName) : response.firstChildElement();
    if (value.isNull())
        throw SoapError(QStringLiteral("A resposta de %1 não traz o elemento %2")
                            .arg(oname, mr ? mr->returnName : oname + QStringLiteral("Result")));
    const ParamReg *rr = mr ? ireg->param(oname, mr->returnName) : nullptr;
    ReadValue(value, *op.result, result, rr ? rr->itemName : QString());
}

} // namespace orvik::soap
