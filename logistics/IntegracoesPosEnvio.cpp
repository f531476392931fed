#include "logistics/IntegracoesPosEnvio.h"

#include "logistics/IntegracoesEdoc.h"

#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace orvik::logistics {

EnvioMonitoramento EnviaMonitoramentoViagem(QWidget *owner, int empresa, double romaneio)
{
    // The unique_ptr frees the hub on return, also when a step raises, so the outcome is copied
    // out first.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> hub(new TF_IntegracaoMonitoramentoViagens(owner));
    hub->vCodigoEmpresa = empresa;
    hub->vSequencialRomaneio = romaneio;
    hub->FormShow(hub.get());
    hub->btn_EnviaClick(hub->btn_Envia);
    return {hub->vViagemFaturada, hub->memoRetorno->toPlainText()};
}

void InstalaIntegracoesEdoc()
{
    auto &i = IntegracoesEdocAtivas();
    i.EnviaMonitoramentoViagem = [](QWidget *owner, int empresa, double romaneio) {
        const EnvioMonitoramento envio = EnviaMonitoramentoViagem(owner, empresa, romaneio);
        return IntegracoesEdoc::EnvioHub{envio.viagemFaturada, envio.memo};
    };
    i.EnviaViagemMonitoramento = [](int empresa, double romaneio, QString &mensagem) {
        QString enviado, retorno;
        // The sent and returned texts are dropped; the caller gets the result and mensagem.
        return logistics::EnviaViagemMonitoramento(empresa, romaneio, true, enviado, retorno, mensagem);
    };
    i.CancelaViagemMonitoramento = [](int protocolo, double romaneio, int empresa, QString &mensagem) {
        QString retorno;
        // The cast keeps all digits: 1234567 becomes "1234567", while QString::number on the
        // double would give "1.23457e+06".
        return logistics::CancelaViagemMonitoramento(protocolo, QString::number(qint64(romaneio)), QString(), true,
                                                     empresa, mensagem, retorno);
    };
    i.EnviaSafeTrace = [](double romaneio, int empresa) {
        QString xml;
        logistics::EnviaSafeTrace(xml, true, romaneio, empresa);
    };
}

} // namespace orvik::logistics

void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor)
{
    // The qualification matters: unqualified, this function would call itself.
    orvik::AdicionaLinhaLog(memo, texto, cor);
}
