#pragma once
// Client of the maker's postal-code service, interface IZKTCep: SOAP 1.1,
// RPC/encoded, UTF-8, namespace "urn:U_ZKT-IZKTCep". Its host is the
// installation setting ORVIK_CEP_HOST ("host:port" or a full "http(s)://"
// address); the paths are the service's own.
#include "framework/net/HttpClient.h"

#include <QString>
#include <vector>

// One address of the service (structure CepStruct of "urn:ActionWebService").
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = std::vector<CepStruct>;

class IZKTCep {
public:
    IZKTCep(const QString &url, const orvik::HttpClient *http = nullptr);

    CepStructArray ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo);
    CepStructArray ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                    const QString &nome_munic, const QString &uf, int limit, const QString &pInfo);

    QString url() const { return m_url; }
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 30000;

private:
    const orvik::HttpClient &http() const { return m_http ? *m_http : m_ownHttp; }
    orvik::HttpClient m_ownHttp;
    const orvik::HttpClient *m_http; // given by the caller, or none
    QString m_url;
};

// The service's default addresses on the configured host.
QString DefaultIZKTCepWSDL();
QString DefaultIZKTCepSOAP();

// The proxy: with an empty address the default one (the WSDL address when
// UseWSDL, else the SOAP address). Calls are always made to a SOAP address, so
// a WSDL address is turned into the SOAP address of the same host.
IZKTCep GetIZKTCep(bool UseWSDL = false, const QString &Addr = {}, const orvik::HttpClient *HTTPRIO = nullptr);
