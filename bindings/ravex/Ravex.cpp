#include "bindings/ravex/Ravex.h"

namespace orvik::bindings::WSIntegracaoRavex {

QString ServiceAddress()
{
    return ::orvik::soap::Setting("ORVIK_RAVEX_URL", "http://ravex.invalid/sivirafull/Service.asmx");
}

std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL, const QString &Addr,
                                                                      ::orvik::soap::HttpRio *HTTPRIO)
{
    RegisterWSIntegracaoRavex();
    QString addr = Addr;
    if (addr.isEmpty())
        addr = UseWSDL ? ServiceAddress() + QStringLiteral("?WSDL") : ServiceAddress();
    // A client passed in is only configured, never freed here.
    std::shared_ptr<::orvik::soap::HttpRio> rio =
        HTTPRIO ? std::shared_ptr<::orvik::soap::HttpRio>(HTTPRIO, [](::orvik::soap::HttpRio *) {})
                : std::make_shared<::orvik::soap::HttpRio>();
    if (UseWSDL) {
        rio->WSDLLocation = addr;
        rio->Service = QStringLiteral("SiviraFullWebService");
        rio->Port = QStringLiteral("SiviraFullWebServiceSoap12");
    } else {
        rio->URL = addr;
    }
    return std::make_shared<SiviraFullWebServiceSoap>(std::move(rio));
}

} // namespace orvik::bindings::WSIntegracaoRavex
