/*
 * Sends a CT-e, or its cancellation, to the insurer's service and turns the answer into a
 * TXMLAverbacao. AverbarCTe drives it: CarregaDadosAverbacao reads credentials and XML from the
 * database, averbaCTe20 carries them, and LerRetornoAverbacao reads the reply. With no qualifying
 * insurance, or an insurer without the web service, the result says so and nothing is sent.
 * Callers should judge by tipoRetorno, since the error fields can be filled in a result that
 * counts as endorsed.
 */
#include "edoc/dialogs/U_AverbacaoSeguro.h"

#include "edoc/dialogs/U_AverbacaoSeguroATM.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/net/Soap.h"

#include <QCoreApplication>
#include <QDomDocument>

using orvik::soap::ChildElement;

namespace {
QString tr(const char *text) { return QCoreApplication::translate("U_AverbacaoSeguro", text); }

// A child that is not found comes back as a null element, whose text is empty, so a missing field
// stays blank instead of raising.
QString Filho(const QDomElement &pai, const char *nome)
{
    return ChildElement(pai, QLatin1String(nome), true).text();
}
} // namespace

TEnvioAverbacao CarregaDadosAverbacao(double id_cte)
{
    orvik::Query q;
    // The COALESCE lets a row with no status through: NULL <> 'C' is not true in SQL and would
    // drop it. A CT-e with several qualifying insurances gives several rows, and only the first by
    // ID_CTE_SEGURO is read.
    q.SQL.Assign({"SELECT C.ARQUIVO_CTE, C.XML_CANCELAMENTO, S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM,",
                  "  S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE",
                  "FROM ORVIK_FIS.CTE C",
                  "JOIN ORVIK_FIS.CTE_SEGURO CS ON CS.ID_CTE = C.ID_CTE",
                  "JOIN ORVIK_FIS.SEGURADORA S ON S.ID_SEGURADORA = CS.ID_SEGURADORA",
                  "WHERE C.ID_CTE = :ID_CTE AND C.TIPO_CTE = 0 AND CS.RESPONSAVEL_SEGURO = 4",
                  "  AND COALESCE(CS.SITUACAO_AVERBACAO, 'P') <> 'C'",
                  "ORDER BY CS.ID_CTE_SEGURO"});
    q.ParamByName("ID_CTE").SetAsFloat(id_cte);
    q.Open();
    TEnvioAverbacao envio;
    // The untouched result keeps retorno at -1, which AverbarCTe reports as trNaoPossuiSeguradora.
    if (q.IsEmpty())
        return envio;
    envio.utilizaWebService = q.FieldByName("UTILIZA_WEB_SERVICE").AsFloat() == 1;
    envio.usuario = q.FieldByName("USUARIO_WEB_SERVICE").AsString();
    envio.senha = orvik::DecryptStored(q.FieldByName("SENHA_WEB_SERVICE").AsString());
    envio.codAtm = q.FieldByName("CODIGO_ATM").AsString();
    envio.xmlCte = q.FieldByName("ARQUIVO_CTE").AsString();
    envio.xmlCteCancel = q.FieldByName("XML_CANCELAMENTO").AsString();
    envio.retorno = envio.utilizaWebService ? 1 : 0;
    return envio;
}

TXMLAverbacao AverbarCTe(int operacao, double id_cte, const orvik::HttpClient *http)
{
    const TEnvioAverbacao envio = CarregaDadosAverbacao(id_cte);
    // Decided before the client is built, because GetATMWebSvrPortType raises when the service
    // address is not configured, and such a CT-e does not need one.
    if (!envio.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
        return r;
    }
    ATMWebSvrPortType servico = GetATMWebSvrPortType(false, QString(), http);
    // Both operations use the same service call and differ only in the XML. Any operacao other
    // than oaCancelar sends the CT-e itself.
    const QString xml = operacao == oaCancelar ? envio.xmlCteCancel : envio.xmlCte;
    return LerRetornoAverbacao(servico.averbaCTe20(envio.usuario, envio.senha, envio.codAtm, xml));
}

TXMLAverbacao LerRetornoAverbacao(const QString &retorno)
{
    TXMLAverbacao r;
    // The upper-case copy serves only this search, so "<averbado>" is found too; the parser below
    // gets the original text. The tag must be bare, as one with attributes would not match.
    const QString maiusculo = retorno.toUpper();
    QString elemento;
    if (maiusculo.contains(QLatin1String("<AVERBADO>"))) {
        r.tipoRetorno = trAverbado;
        elemento = QStringLiteral("AVERBADO");
    } else if (maiusculo.contains(QLatin1String("<TESTE>"))) {
        r.tipoRetorno = trTeste;
        elemento = QStringLiteral("TESTE");
    } else {
        // Anything else is read as an error, so a reply without an ERRO element under its root
        // raises below.
        r.tipoRetorno = trErroAverbacao;
        elemento = QStringLiteral("ERRO");
    }
    r.XML = retorno;

    QDomDocument doc;
    if (!doc.setContent(retorno))
        throw orvik::Error(tr("A resposta da averbação não é um XML válido."));
    const QDomElement no = ChildElement(doc.documentElement(), elemento, true);
    if (no.isNull())
        throw orvik::Error(tr("A resposta da averbação não tem o elemento %1.").arg(elemento));
    r.NumDoc = Filho(no, "NUMDOC");
    r.SerieDoc = Filho(no, "SERIEDOC");
    r.FilialDoc = Filho(no, "FILIALDOC");
    r.CNPJEmissor = Filho(no, "CNPJEMISSOR");
    // The parent is a parameter because the PROTOCOLO block sits directly in the result element on
    // success, but inside ERRODETALHE for code 001.
    auto protocolo = [&r](const QDomElement &pai) {
        const QDomElement p = ChildElement(pai, QStringLiteral("PROTOCOLO"), true);
        r.DataAverbacao = Filho(p, "DATA");
        r.HoraAverbacao = Filho(p, "HORA");
        r.ProtocoloAverbacao = Filho(p, "PROTOCOLONUMERO");
    };
    if (r.tipoRetorno != trErroAverbacao) {
        protocolo(no);
        return r;
    }
    const QDomElement detalhe = ChildElement(no, QStringLiteral("ERRODETALHE"), true);
    r.CodigoErro = Filho(detalhe, "CODIGO");
    r.ValorEnviado = Filho(detalhe, "VALORENVIADO");
    r.ValorEsperado = Filho(detalhe, "VALORESPERADO");
    r.Limite = Filho(detalhe, "LIMITE");
    r.DescCompletaErro = Filho(detalhe, "DESCCOMPLETA");
    // Code 001 (already endorsed) counts as endorsed, with the protocol of the detail.
    if (r.CodigoErro == QLatin1String("001")) {
        // The error fields stay filled: such a result has tipoRetorno trAverbado together with
        // CodigoErro "001".
        protocolo(detalhe);
        r.tipoRetorno = trAverbado;
    }
    return r;
}
