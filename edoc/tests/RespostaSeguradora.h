#pragma once
// The cargo insurer's SOAP reply as the fake services of the tests answer it.
#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QTextStream>

namespace orvik::testing {

// The endorsement reply carrying `documento` (the insurer's answer document) as the text of "return".
inline QByteArray RespostaSeguradora(const QString &documento)
{
    QDomDocument d;
    QDomElement r = d.createElement("return");
    r.appendChild(d.createTextNode(documento));
    QString texto;
    QTextStream s(&texto);
    r.save(s, -1);
    return ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
            "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\">" + texto +
            "</ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .toLatin1();
}

} // namespace orvik::testing
