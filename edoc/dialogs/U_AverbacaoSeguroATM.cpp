/*
 * Calls the operations of the ATM endorsement service over SOAP. GetATMWebSvrPortType settles the
 * address and builds the client; each public operation then only pairs part names with values and
 * hands both lists to Chama, which builds the envelope, sends it and returns the text of the
 * answer. The two lists are matched by position alone, so names and values must keep the same
 * order. ConnectTimeoutMs and TimeoutMs are read at each call and may be changed between calls.
 */
#include "edoc/dialogs/U_AverbacaoSeguroATM.h"

#include "framework/db/Errors.h"
#include "framework/net/Soap.h"

#include <QCoreApplication>

using namespace orvik::soap;

namespace {

const QString kNamespace = QStringLiteral("urn:ATMWebSvr");
// These three parts open every operation's list, so each value list has to start with usuario,
// senha and codatm in this order.
const QStringList kCredenciais{QStringLiteral("usuario"), QStringLiteral("senha"), QStringLiteral("codatm")};

// Reads an environment variable at each call. An unset one and one of blanks only are treated
// alike and raise, naming the variable to set.
QString Configuracao(const char *nome)
{
    const QString valor = qEnvironmentVariable(nome).trimmed();
    if (valor.isEmpty())
        throw orvik::Error(QCoreApplication::translate("ATMWebSvr", "O endereço do serviço de averbação (%1) não está "
                                                                     "configurado.")
                               .arg(QLatin1String(nome)));
    return valor;
}

} // namespace

// The HttpClient is kept as a pointer and not owned, so it must outlive this object. With null,
// Chama uses the object's own client.
ATMWebSvrPortType::ATMWebSvrPortType(const QString &url, const orvik::HttpClient *http) : m_http(http), m_url(url) {}

ATMWebSvrPortType GetATMWebSvrPortType(bool UseWSDL, const QString &Addr, const orvik::HttpClient *HTTPRIO)
{
    QString addr = Addr;
    // The setting is read only when no address was given, so a caller with its own address needs
    // no configuration.
    if (addr.isEmpty())
        addr = Configuracao(UseWSDL ? "ORVIK_ATM_WSDL" : "ORVIK_ATM_URL");
    if (UseWSDL) {
        // Both suffixes are five characters long, hence the same chop: "servico?wsdl" and
        // "servico/wsdl" both become "servico". No WSDL is fetched; the address is only trimmed,
        // and without either suffix it is used as it stands.
        if (addr.endsWith(QLatin1String("?wsdl"), Qt::CaseInsensitive))
            addr.chop(5);
        else if (addr.endsWith(QLatin1String("/wsdl"), Qt::CaseInsensitive))
            addr.chop(5);
    }
    return ATMWebSvrPortType(addr, HTTPRIO);
}

const QStringList &ATMWebSvrPortType::AverbaATMPartes()
{
    // The list is one text split at blanks, so each literal but the last must end with a blank.
    // Without it two names would fuse, as in "CPFMotoristaCNPJEmissor". The order is the contract
    // for averbaATM's values.
    static const QStringList partes = QStringLiteral(
        "Serie Numero UFOrigem UFDestino Urbano TipoMercadoria ValorMercadoria Placa CodigoLiberacao CPFMotorista "
        "CNPJEmissor OCD IC RI TranspProprio DataEmissao TipoDocto TipoTransporte TipoMovimento TaxaRCFDC "
        "PercursoComplementar PercursoComplementarTransporte PercursoComplementarUFOrigem "
        "PercursoComplementarUFDestino RGMotorista Ramo Filial Rastreado Escolta Observacoes ValorContainner "
        "ValorAcessorios MeiosProprios DataEmbarque ValorFrete ValorDespesas ValorImpostos ValorLucrosEsperados "
        "ValorAvarias CodigoDaMercadoria HoraEmbarque CEPOrigem CEPDestino CNPJDDR MercadoriaNova TipoDeViagem")
                                         .split(u' ');
    return partes;
}

QString ATMWebSvrPortType::Chama(const QString &operacao, const QStringList &nomes, const QStringList &valores)
{
    Envelope env;
    QDomElement op = env.addBodyElement(kNamespace, operacao, QStringLiteral("ns1"));
    env.setEncodingStyle(op);
    // The names decide how many parts are sent. QStringList::value gives an empty string past the
    // end, so missing values go out as empty parts, and surplus values are ignored.
    for (int i = 0; i < nomes.size(); ++i)
        Envelope::addValue(op, nomes.at(i), valores.value(i), QStringLiteral("xsd:string"));
    Call call;
    call.url = m_url;
    // Gives, for example, "urn:ATMWebSvr#averbaCTe20".
    call.action = kNamespace + u'#' + operacao;
    call.encoding = "ISO-8859-1";
    call.connectTimeoutMs = ConnectTimeoutMs;
    call.timeoutMs = TimeoutMs;
    const Reply reply = Send(m_http ? *m_http : m_ownHttp, call, env);
    const QDomElement resposta = reply.firstBodyElement();
    // The result is the first child of the response element, whatever its name, so a differently
    // named return part is read too.
    return reply.resolve(resposta.firstChildElement()).text();
}

// The four document operations share this shape: credentials, then one XML part.
QString ATMWebSvrPortType::averbaCTe(const QString &usuario, const QString &senha, const QString &codatm,
                                     const QString &xmlCTe)
{
    return Chama(QStringLiteral("averbaCTe"), kCredenciais + QStringList{QStringLiteral("xmlCTe")},
                 {usuario, senha, codatm, xmlCTe});
}

QString ATMWebSvrPortType::averbaCTe20(const QString &usuario, const QString &senha, const QString &codatm,
                                       const QString &xmlCTe)
{
    return Chama(QStringLiteral("averbaCTe20"), kCredenciais + QStringList{QStringLiteral("xmlCTe")},
                 {usuario, senha, codatm, xmlCTe});
}

// The NF-e operations name their document part xmlNFe, not xmlCTe.
QString ATMWebSvrPortType::averbaNFe(const QString &usuario, const QString &senha, const QString &codatm,
                                     const QString &xmlNFe)
{
    return Chama(QStringLiteral("averbaNFe"), kCredenciais + QStringList{QStringLiteral("xmlNFe")},
                 {usuario, senha, codatm, xmlNFe});
}

QString ATMWebSvrPortType::averbaNFe20(const QString &usuario, const QString &senha, const QString &codatm,
                                       const QString &xmlNFe)
{
    return Chama(QStringLiteral("averbaNFe20"), kCredenciais + QStringList{QStringLiteral("xmlNFe")},
                 {usuario, senha, codatm, xmlNFe});
}

// After the three credentials, valores[0] becomes Serie, valores[1] Numero and so on. A value left
// out in the middle shifts all later ones, so unused parts need an empty string.
QString ATMWebSvrPortType::averbaATM(const QString &usuario, const QString &senha, const QString &codatm,
                                     const QStringList &valores)
{
    return Chama(QStringLiteral("averbaATM"), kCredenciais + AverbaATMPartes(),
                 QStringList{usuario, senha, codatm} + valores);
}

QString ATMWebSvrPortType::listaErros(const QString &usuario, const QString &senha, const QString &codatm)
{
    return Chama(QStringLiteral("listaErros"), kCredenciais, {usuario, senha, codatm});
}

// Three credentials and seven own parts make ten values. All are QString, so the compiler will not
// notice two that are swapped; change both lists together.
QString ATMWebSvrPortType::AddBackMail(const QString &usuario, const QString &senha, const QString &codatm,
                                       const QString &aplicacao, const QString &assunto, const QString &remetentes,
                                       const QString &destinatarios, const QString &corpo, const QString &chave,
                                       const QString &chaveresp)
{
    return Chama(QStringLiteral("AddBackMail"),
                 kCredenciais + QStringList{"aplicacao", "assunto", "remetentes", "destinatarios", "corpo", "chave",
                                            "chaveresp"},
                 {usuario, senha, codatm, aplicacao, assunto, remetentes, destinatarios, corpo, chave, chaveresp});
}
