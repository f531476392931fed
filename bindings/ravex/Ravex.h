#pragma once
// Accessor of the fleet-tracking service's SOAP port.
#include "WSIntegracaoRavex.h"

namespace orvik::bindings::WSIntegracaoRavex {

// The built-in service address (setting ORVIK_RAVEX_URL), also the namespace.
QString ServiceAddress();

// The SOAP port of the service. UseWSDL: the client reads the port's address
// from the service description at Addr (empty: the built-in address followed
// by "?WSDL"), service "SiviraFullWebService", port "SiviraFullWebServiceSoap12";
// else Addr (empty: the built-in address) is the endpoint. A given HTTPRIO is
// configured and stays the caller's; without one a client is created and
// lives as long as the returned interface.
std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL = false, const QString &Addr = {},
                                                                      ::orvik::soap::HttpRio *HTTPRIO = nullptr);

} // namespace orvik::bindings::WSIntegracaoRavex
