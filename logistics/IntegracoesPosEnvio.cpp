#include "logistics/IntegracoesPosEnvio.h"

#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace orvik::logistics {

EnvioMonitoramento EnviaMonitoramentoViagem(QWidget *owner, int empresa, double romaneio)
{
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> hub(new TF_IntegracaoMonitoramentoViagens(owner));
    hub->vCodigoEmpresa = empresa;
    hub->vSequencialRomaneio = romaneio;
    hub->FormShow(hub.get());
    hub->btn_EnviaClick(hub->btn_Envia);
    return {hub->vViagemFaturada, hub->memoRetorno->toPlainText()};
}

} // namespace orvik::logistics

void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor)
{
    orvik::AdicionaLinhaLog(memo, texto, cor);
}
