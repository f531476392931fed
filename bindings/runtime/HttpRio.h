#pragma once
// Calls of the SOAP bindings: the remote-interface object HttpRio (endpoint
// by URL, or read from a WSDL document's service and port; timeouts; an
// exchange observer) and the base of the generated interface proxies, which
// writes a SOAP 1.1 document/literal request by the module's registrations,
// posts it and reads the reply into objects owned by the caller.
//
// Errors: a SOAP fault raises SoapFault (its message is the fault text); an
// HTTP error status without a fault raises HttpStatusError (a SoapError with
// the status); transport failures stay the client's HttpError. No error text
// carries a request body. Logging: category "orvik.soap" (off by default),
// one line per call; envelopes only under "orvik.soap.trace", with the
// elements the module marks secret masked, as in the observer's copies.
#include "bindings/runtime/Registry.h"
#include "framework/net/HttpClient.h"
#include "framework/net/Soap.h"

#include <functional>
#include <memory>

namespace orvik::soap {

class SoapFault : public FaultError {
public:
    SoapFault(const Fault &fault, int httpStatus) : FaultError(fault, httpStatus) {}
    QString code() const { return fault().code; }
    QString text() const { return fault().string; }
    // The detail element as text (empty when the fault has none).
    QString detail() const;
};

class HttpStatusError : public SoapError {
public:
    explicit HttpStatusError(int status);
    int status() const { return m_status; }

private:
    int m_status;
};

// What the observer sees of one call; request and response are copies with
// the secret elements masked.
struct Exchange {
    QString interfaceName;
    QString operation;
    QString url;        // redacted
    QString soapAction;
    QByteArray request;
    int status = 0;
    QByteArray response;
    qint64 elapsedMs = 0;
};

class HttpRio {
public:
    QString URL;
    QString WSDLLocation; // a file path or an http(s) address
    QString Service;
    QString Port;
    int connectTimeoutMs = 10000;
    int timeoutMs = 60000;
    std::function<void(const Exchange &)> observer;

    // The address calls go to: URL, or the soap:address of Service and Port in
    // the WSDL document (read once). Raises orvik::Error when neither gives one.
    QString endpoint() const;

private:
    mutable QString m_wsdlAddress;
    mutable QString m_wsdlKey;
};

class Proxy {
public:
    HttpRio &rio() const { return *m_rio; }
    const std::shared_ptr<HttpRio> &rioPtr() const { return m_rio; }

protected:
    Proxy(std::shared_ptr<HttpRio> rio, const InterfaceInfo &info) : m_rio(std::move(rio)), m_info(info) {}
    // Calls operation `op` with pointers to its arguments, reading the result
    // into `result` (the storage of the result type) when not null.
    void Invoke_(std::size_t op, const void *const *args, void *result);

private:
    std::shared_ptr<HttpRio> m_rio;
    const InterfaceInfo &m_info;
};

// The XML with the text of every element named in `names` replaced by "***";
// a text that is not XML is returned with nothing to mask found.
QByteArray MaskSecrets(const QByteArray &xml, const QStringList &names);

} // namespace orvik::soap
