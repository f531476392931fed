#pragma once
// Client of the insurer's endorsement service ATMWebSvr (interface
// ATMWebSvrPortType): SOAP 1.1, RPC/encoded, ISO-8859-1, namespace
// "urn:ATMWebSvr". Every operation takes the credentials usuario, senha and
// codatm and returns the service's text. The endpoint and WSDL addresses are the
// installation settings ORVIK_ATM_URL and ORVIK_ATM_WSDL.
#include "framework/net/HttpClient.h"

#include <QString>
#include <QStringList>

class ATMWebSvrPortType {
public:
    explicit ATMWebSvrPortType(const QString &url, const orvik::HttpClient *http = nullptr);

    QString averbaCTe(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlCTe);
    QString averbaCTe20(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlCTe);
    QString averbaNFe(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlNFe);
    QString averbaNFe20(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlNFe);
    // The values of AverbaATMPartes(), in that order.
    QString averbaATM(const QString &usuario, const QString &senha, const QString &codatm, const QStringList &valores);
    QString listaErros(const QString &usuario, const QString &senha, const QString &codatm);
    QString AddBackMail(const QString &usuario, const QString &senha, const QString &codatm, const QString &aplicacao,
                        const QString &assunto, const QString &remetentes, const QString &destinatarios,
                        const QString &corpo, const QString &chave, const QString &chaveresp);

    static const QStringList &AverbaATMPartes();

    QString url() const { return m_url; }
    int ConnectTimeoutMs = 15000;
    int TimeoutMs = 60000;

private:
    QString Chama(const QString &operacao, const QStringList &nomes, const QStringList &valores);
    orvik::HttpClient m_ownHttp;
    const orvik::HttpClient *m_http;
    QString m_url;
};

// With an empty address the service's default one: the WSDL address when
// UseWSDL, else the endpoint. A WSDL address is read as the endpoint of the
// same service (its "?wsdl" or "/wsdl" suffix dropped).
ATMWebSvrPortType GetATMWebSvrPortType(bool UseWSDL = false, const QString &Addr = {},
                                       const orvik::HttpClient *HTTPRIO = nullptr);
