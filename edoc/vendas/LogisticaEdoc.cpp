// The logistics sends of the window's loads once their notes are authorised or
// cancelled (trip-monitoring hub, fleet-tracking trip send and cancel,
// traceability export) and the reclassification webhook of an undone load.
#include "edoc/vendas/GanchosVendas.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "logistics/IntegracoesEdoc.h"

using namespace orvik;
using orvik::logistics::IntegracoesEdocAtivas;

namespace orvik::edoc::vendas {

namespace {

// The company chosen in the window wins; 0 stands for no choice and falls back to the active one.
// With vCodigoEmpresa 0 and active company 3 the result is 3.
int empresaJanela(TF_eDoc &janela)
{
    return int(janela.vCodigoEmpresa != 0 ? janela.vCodigoEmpresa : janela.empresaAtiva());
}

// Goes through qint64 so that the number is written in full: 1234567 gives "1234567", where
// QString::number on the double would give "1.23457e+06". The loops put this text in their
// messages and turn it back into a double for the calls.
QString numeroRomaneio(Query &q) { return QString::number(qint64(q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat())); }

} // namespace

// Each load is handled on its own: a refused or failing send leaves a red line and the loop goes
// on to the next load.
void GanchosVendas::enviarMonitoramentoViagem()
{
    Q_RomaneioEnvioMonitoramentoViagem.Close();
    Q_RomaneioEnvioMonitoramentoViagem.Open();
    // Depends on the query having rows, not on a load being sent, so the line also appears when
    // the loop skips them all.
    if (!Q_RomaneioEnvioMonitoramentoViagem.IsEmpty())
        logPreto(tr("Iniciando Integração Trafegus"));
    Query &q = Q_RomaneioEnvioMonitoramentoViagem;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString().trimmed();
        bool numero = false;
        const int statusNumero = status.toInt(&numero);
        // A load waits while any of its notes is pending. Its state must be P or a number equal to
        // zero, such as "0" or "00"; the numero flag is needed because toInt also returns 0 for
        // text like "A".
        if (q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0 ||
            !(status == QLatin1String("P") || (numero && statusNumero == 0)))
            continue;
        const QString romaneio = numeroRomaneio(q);
        try {
            logPreto(QStringLiteral(" "));
            const auto envio = IntegracoesEdocAtivas().EnviaMonitoramentoViagem(&m_janela, empresaJanela(m_janela),
                                                                                romaneio.toDouble());
            // The service reports a refusal in its result and a breakdown by exception; both end
            // as a red line.
            if (envio.viagemFaturada) {
                logVerde(tr("Envio da Integração da Viagem Concluída!"));
                logVerde(envio.memo);
            } else {
                logVermelho(tr("Erro: ") + envio.memo);
            }
        } catch (const std::exception &e) {
            logVermelho(tr("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: %1. Erro: %2")
                            .arg(romaneio, mensagemDe(e)));
        }
    }
}

// Starts from the selected notes instead of a list of loads, and accepts only the exact state P.
void GanchosVendas::enviarXMLViagemMonitoramento()
{
    Query &q = Q_RomaneioEnvioXMLMonitoramento;
    q.Close();
    // Close and Open make the query run again, so states and note counts changed by an earlier
    // send or cancellation are seen.
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0 ||
            q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString() != QLatin1String("P"))
            continue;
        const QString romaneio = numeroRomaneio(q);
        try {
            logPreto(QStringLiteral(" "));
            logPreto(tr("Iniciando o envio do XML da Viagem... Romaneio: ") + romaneio);
            QString mensagem;
            const int resultado =
                IntegracoesEdocAtivas().EnviaViagemMonitoramento(empresaJanela(m_janela), romaneio.toDouble(), mensagem);
            // Zero and negative results are refusals, with the reason in mensagem.
            if (resultado <= 0) {
                logVermelho(tr("Erro: ") + mensagem);
            } else {
                logVerde(tr("Envio do XML Concluído!"));
                logVerde(mensagem);
            }
        } catch (const std::exception &e) {
            logVermelho(tr("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: %1. Erro: %2").arg(romaneio, mensagemDe(e)));
        }
    }
}

void GanchosVendas::cancelarXMLViagemMonitoramento()
{
    Query &q = Q_RomaneioEnvioXMLMonitoramento;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        // The mirror of the send: only a load in state A or M can be cancelled, and only when no
        // note of it is pending or issued. With three notes, two cancelled and one still I, the
        // trip stays.
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0 ||
            !(status == QLatin1String("A") || status == QLatin1String("M")) ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() > 0)
            continue;
        const QString romaneio = numeroRomaneio(q);
        try {
            logPreto(QString());
            logPreto(tr("Iniciando o cancelamento da Integração da Viagem..."));
            QString mensagem;
            // The trip is identified by the protocol kept from its send, together with the load
            // and the company.
            const int resultado = IntegracoesEdocAtivas().CancelaViagemMonitoramento(
                q.FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsInteger(), romaneio.toDouble(),
                empresaJanela(m_janela), mensagem);
            if (resultado <= 0) {
                logVermelho(tr("Erro: ") + mensagem);
            } else {
                logVerde(tr("Integração Viagem Cancelada! ") + mensagem);
                logVerde(mensagem);
            }
        } catch (const std::exception &e) {
            logVermelho(tr("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: %1. Erro: %2").arg(romaneio, mensagemDe(e)));
        }
    }
}

void GanchosVendas::BtnMonitoramentoClick()
{
    // The handler can be reached other than by a mouse click, so it checks the button's state
    // itself.
    if (!m_janela.btnMonitoramento->isEnabled())
        return;
    if (MessageDlg(tr("Confirma o envio do XML Viagem para Monitoramento?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The selection comes before the send because the query reads the notes of key 1 when it is
    // opened; a No to the question leaves the selection untouched.
    m_janela.selecionarNFe();
    enviarXMLViagemMonitoramento();
}

void GanchosVendas::enviarXMLSafeTrace()
{
    Query &q = Q_RomaneioXMLSafeTrace;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString romaneio = numeroRomaneio(q);
        try {
            logPreto(QStringLiteral(" "));
            logPreto(tr("Iniciando o envio do XML da Safe Trace... Romaneio: ") + romaneio);
            // This call's result is not examined: returning without an exception counts as
            // success.
            IntegracoesEdocAtivas().EnviaSafeTrace(romaneio.toDouble(), empresaJanela(m_janela));
            logVerde(tr("Envio do XML Concluído!"));
        } catch (const std::exception &e) {
            // The export left the load pending with its notification; the user hears of it here too.
            logVermelho(tr("Falha no envio do XML da Safe Trace do Romaneio: %1. Erro: %2").arg(romaneio, mensagemDe(e)));
        }
    }
}

// Unlike the sends above, a failure here is raised and not logged, so the caller stops unless it
// catches it.
void GanchosVendas::enviarWebhookReclassificacao(const QString &id, const QString &operacao)
{
    try {
        // Returns silently for a load without lot items or when the integration is switched off;
        // the setting is not looked up if the first test already fails.
        if (!m_janela.romaneioPossuiItensLote(TextoParaValor(id, 0)) ||
            !RecursoIntegracaoHabilitado(QStringLiteral("KestrovaWebhooks"), QStringLiteral("Reclassificacao")))
            return;
        const QString resultado = Servicos().PostReclassificacao(id, operacao, QStringLiteral("FAT"));
        // Thrown inside the try on purpose: the catch below gives a wrong answer the same heading
        // as a failed connection, with the answer's text on the second line.
        if (resultado != QLatin1String("OK"))
            throw orvik::Error(resultado);
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Erro ao comunicar com o WebHooks ") + u'\n' + mensagemDe(e));
    }
}

} // namespace orvik::edoc::vendas
