/*
 * Builds the SOAP requests of the postal-code service and turns its replies into lists of
 * addresses. GetIZKTCep settles the address and makes the proxy; each of its calls opens an
 * envelope through Operacao, adds its arguments, sends it through Chama and reads the reply
 * through LeEnderecos. The host is read from the environment when a default address is asked for,
 * so a missing setting raises there and not at start-up.
 */
#include "edoc/lookups/WS_CEP.h"

#include "framework/net/Soap.h"

#include <QCoreApplication>

using namespace orvik::soap;

namespace {

const QString kNamespace = QStringLiteral("urn:U_ZKT-IZKTCep");
const QString kPathWSDL = QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/IZKTCep");
const QString kPathSOAP = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IZKTCep");

QString tr(const char *text) { return QCoreApplication::translate("WS_CEP", text); }

QString Host()
{
    QString host = qEnvironmentVariable("ORVIK_CEP_HOST").trimmed();
    if (host.isEmpty())
        throw orvik::Error(tr("O endereço do serviço de CEP (ORVIK_CEP_HOST) não está configurado."));
    while (host.endsWith(u'/'))
        host.chop(1);
    if (!host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        host.prepend(QStringLiteral("http://"));
    return host;
}

CepStructArray LeEnderecos(const Reply &reply)
{
    CepStructArray lista;
    const QDomElement resposta = reply.firstBodyElement();
    // In an encoded reply the array and its items may be references to elements elsewhere in the
    // body, so both levels are resolved before reading. Without a return element the loop does not
    // run and the list is empty.
    const QDomElement retorno = reply.resolve(resposta.firstChildElement());
    for (QDomElement e = retorno.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QDomElement item = reply.resolve(e);
        CepStruct c;
        c.cod_munic = ChildText(item, QStringLiteral("cod_munic"));
        c.cep = ChildText(item, QStringLiteral("cep"));
        c.endereco = ChildText(item, QStringLiteral("endereco"));
        c.uf = ChildText(item, QStringLiteral("uf"));
        c.nome_munic = ChildText(item, QStringLiteral("nome_munic"));
        c.bairro = ChildText(item, QStringLiteral("bairro"));
        lista.push_back(c);
    }
    return lista;
}

} // namespace

QString DefaultIZKTCepWSDL() { return Host() + kPathWSDL; }
QString DefaultIZKTCepSOAP() { return Host() + kPathSOAP; }

// The caller's client is not owned and must outlive the proxy; with none given the proxy uses its
// own.
IZKTCep::IZKTCep(const QString &url, const orvik::HttpClient *http) : m_http(http), m_url(url) {}

IZKTCep GetIZKTCep(bool UseWSDL, const QString &Addr, const orvik::HttpClient *HTTPRIO)
{
    QString addr = Addr;
    if (addr.isEmpty())
        addr = UseWSDL ? DefaultIZKTCepWSDL() : DefaultIZKTCepSOAP();
    // Only the path is exchanged, so the host stays; an address without the WSDL path is used
    // unchanged.
    if (UseWSDL)
        addr.replace(kPathWSDL, kPathSOAP);
    return IZKTCep(addr, HTTPRIO);
}

namespace {

Reply Chama(const orvik::HttpClient &http, const QString &url, int connectMs, int timeoutMs, const Envelope &env,
            const QString &operacao)
{
    Call call;
    call.url = url;
    // The action is namespace, "#" and operation, as in "urn:U_ZKT-IZKTCep#ConsultaCep". The name
    // must match the element made by Operacao.
    call.action = kNamespace + u'#' + operacao;
    call.encoding = "UTF-8";
    call.connectTimeoutMs = connectMs;
    call.timeoutMs = timeoutMs;
    return Send(http, call, env);
}

QDomElement Operacao(Envelope &env, const QString &nome)
{
    QDomElement op = env.addBodyElement(kNamespace, nome, QStringLiteral("NS1"));
    env.setEncodingStyle(op);
    return op;
}

const QString kString = QStringLiteral("xsd:string");

} // namespace

CepStructArray IZKTCep::ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo)
{
    Envelope env;
    QDomElement op = Operacao(env, QStringLiteral("ConsultaCep"));
    // Names, types and order of the values are the service's signature, so keep them together when
    // changing one.
    Envelope::addValue(op, QStringLiteral("pHashAut"), pHashAut, kString);
    Envelope::addValue(op, QStringLiteral("cep"), cep, kString);
    Envelope::addValue(op, QStringLiteral("pInfo"), pInfo, kString);
    return LeEnderecos(Chama(http(), m_url, ConnectTimeoutMs, TimeoutMs, env, QStringLiteral("ConsultaCep")));
}

CepStructArray IZKTCep::ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                         const QString &nome_munic, const QString &uf, int limit, const QString &pInfo)
{
    Envelope env;
    QDomElement op = Operacao(env, QStringLiteral("ConsultaEndereco"));
    Envelope::addValue(op, QStringLiteral("pHashAut"), pHashAut, kString);
    Envelope::addValue(op, QStringLiteral("endereco"), endereco, kString);
    Envelope::addValue(op, QStringLiteral("bairro"), bairro, kString);
    Envelope::addValue(op, QStringLiteral("nome_munic"), nome_munic, kString);
    Envelope::addValue(op, QStringLiteral("uf"), uf, kString);
    // The one argument not sent as a string: the type named must fit the text written.
    Envelope::addValue(op, QStringLiteral("limit"), QString::number(limit), QStringLiteral("xsd:int"));
    Envelope::addValue(op, QStringLiteral("pInfo"), pInfo, kString);
    return LeEnderecos(Chama(http(), m_url, ConnectTimeoutMs, TimeoutMs, env, QStringLiteral("ConsultaEndereco")));
}
