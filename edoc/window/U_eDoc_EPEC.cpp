// TF_eDoc: the watch over NF-e waiting in EPEC contingency, the FS-DA
// permission and the marking of modes that cannot be chosen, and the manager's
// automatic-numbering setting.
#include "edoc/window/U_eDoc.h"

#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QComboBox>
#include <QLabel>

using namespace orvik;

namespace {
// An empty query reads as 0, so a company without a parameter row counts as having the watch
// switched off.
int inteiro(Query &q, const char *coluna) { return q.IsEmpty() ? 0 : q.FieldByName(QLatin1String(coluna)).AsInteger(); }
} // namespace

// Sets up the timer from the company's parameters. The interval is checked even when Habilitar is
// false, so switching off can also end in the warning.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    if (!Q_Parametros->Active())
        abrirParametros(empresaAtiva());
    if (inteiro(*Q_Parametros, "ATIVA_CONTROLE_EPEC") != 1) {
        TimerStandBy->stop();
        return;
    }
    const int intervalo = inteiro(*Q_Parametros, "CONTROLE_EPEC_INTERVALO");
    if (intervalo == 0) {
        // Stopped before the message, so that no tick arrives while the dialog is open.
        TimerStandBy->stop();
        MessageDlg(tr("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor "
                      "Verique!"),
                   MsgDlgType::mtWarning, mbOK);
        // Must leave the method: an interval of 0 would make the timer fire whenever the event
        // loop is idle.
        Abort();
    }
    // The parameter is in minutes and the timer in milliseconds: 5 gives 300000.
    TimerStandBy->setInterval(intervalo * 60000);
    if (Habilitar)
        TimerStandBy->start();
    else
        TimerStandBy->stop();
}

// The emission mode is read anew at each tick, so a change of mode takes effect without touching
// the timer.
void TF_eDoc::TimerStandByTimer() { TrataIndicadoresContingencia(retornaFormaEmissao()); }

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao &Forma_Emissao)
{
    if (!Q_Parametros->Active())
        abrirParametros(empresaAtiva());
    // Returns without changing the panel, which stays as the last count left it.
    if (Forma_Emissao.codigo != 1 || inteiro(*Q_Parametros, "ATIVA_CONTROLE_EPEC") != 1)
        return;
    const QString formato = tr("Documentos em Contingência não Autorizados: %s (Transmitir)");
    try {
        // Closed and reopened to get a fresh count, not the rows of the previous tick.
        Q_ContingenciaEPEC->Close();
        Q_ContingenciaEPEC->ParamByName("CODIGO_EMPRESA").SetAsFloat(vCodigoEmpresa);
        Q_ContingenciaEPEC->Open();
        const int quantidade = inteiro(*Q_ContingenciaEPEC, "QTD");
        lblTextoDocumentosPendentes->setText(QString(formato).replace(QLatin1String("%s"), QString::number(quantidade)));
        pnlAlerta->setVisible(quantidade > 0);
        pnlAlerta->setEnabled(quantidade > 0);
    } catch (...) {
        // On a failure the old count is cleared and the alert hidden before the error goes on to
        // the caller.
        lblTextoDocumentosPendentes->setText(QString(formato).replace(QLatin1String("%s"), QStringLiteral("0")));
        pnlAlerta->setVisible(false);
        throw;
    }
}

// A null column counts as 1, permitted, through NVL; a null result, as for a company without a
// row, counts as not permitted.
bool TF_eDoc::permiteContingenciaFSDA(double codigo_empresa)
{
    const QVariant valor = SelectValue(
        QStringLiteral("SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        {{QStringLiteral("CODIGO_EMPRESA"), codigo_empresa}});
    return !valor.isNull() && valor.toInt() == 1;
}

void TF_eDoc::desabilitarItemCombo(QComboBox *combo, int indice, bool desabilitar)
{
    if (!combo || vPermiteContigenciaFSDA || indice >= combo->count() || !desabilitar)
        return;
    // The 1 in the item's data marks it as done; without this test a second call would append the
    // suffix again.
    if (combo->itemData(indice).toInt() == 1)
        return;
    if (combo->currentIndex() == indice)
        SetTag(combo, -1);
    // Only data and text change, so Qt still lets the user pick the item; code reacting to the
    // choice has to check the mark.
    combo->setItemData(indice, 1);
    combo->setItemText(indice, combo->itemText(indice) + tr(" (Desabilitado)"));
}

// valor is emptied first and stays empty for an unknown family or a reply without the setting.
// Families match in capitals only.
void TF_eDoc::retornarNumeroAutomatico(const QString &familia, QString &valor)
{
    valor.clear();
    static const QStringList familias = {QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("MDFE"),
                                         QStringLiteral("CTE")};
    if (!familias.contains(familia))
        return;
    const QString resposta =
        get(QStringLiteral("/ManagerAPIWeb/") + familia.toLower() + QStringLiteral("/modo?GetConfig=1"));
    for (QString linha : resposta.split(u'\n')) {
        // Drops the carriage return of CRLF replies. The first matching line wins:
        // "NumeroAutomatico= 1" gives "1".
        linha.remove(u'\r');
        if (linha.startsWith(QLatin1String("NumeroAutomatico="))) {
            valor = linha.mid(int(qstrlen("NumeroAutomatico="))).trimmed();
            return;
        }
    }
}

void TF_eDoc::btnContingenciaClick(QObject *)
{
    if (retornaFormaEmissao().descricao.toUpper() != QLatin1String("NORMAL")) {
        MessageDlg(tr("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    orvik::edoc::Abridores().ContingenciaEPEC(this);
}
