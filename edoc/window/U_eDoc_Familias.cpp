// TF_eDoc: the buttons common to every family — which family the window shows
// and the dispatch of send, resolve, status, mode change and consult to it.
// The CT-e and MDF-e operations are assigned by their families' work; until
// then each answers that it is not available. The NFS-e family assigns its own.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QTabWidget>

using namespace orvik;

namespace {

QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

bool abaMostrada(QTabWidget *abas, QWidget *aba) { return abas->isTabVisible(abas->indexOf(aba)) && aba->isVisible(); }

} // namespace

TF_eDoc::OperacoesFamilia TF_eDoc::operacoesNaoDisponiveis(const char *familia)
{
    OperacoesFamilia o;
    o.enviar = [familia] { orvik::edoc::RecursoNaoDisponivel(familia); };
    o.resolver = o.enviar;
    o.status = o.enviar;
    o.alterarModo = o.enviar;
    o.cancelar = o.enviar;
    o.reenviarEmail = o.enviar;
    o.exportarXml = o.enviar;
    o.consultar = [familia](const QString &, TRetornoManager &, double) { orvik::edoc::RecursoNaoDisponivel(familia); };
    return o;
}

void TF_eDoc::iniciarFamilias()
{
    opNFe.enviar = [this] { gerenciaEnvioNFe(*selecionarNFe()); };
    opNFe.resolver = [this] {
        orvik::Query &notas = *selecionarNFe();
        notas.First();
        resolverNFeFacade(notas);
    };
    opNFe.status = [this] { consultarStatusNFe(); };
    opNFe.alterarModo = [this] {
        alterarModoNFe(comboModo->Text());
        HabilitarControleContingenciaEPEC(true);
    };
    opNFe.consultar = [this](const QString &chave, TRetornoManager &r, double id) { Cliente.consultarNFe(chave, r, id); };
    opNFe.cancelar = [this] { cancelarNotasFacade(); };
    opNFe.reenviarEmail = [this] { reenviarEmailNotasFacade(); };
    opNFe.exportarXml = [this] { exportarXmlDaFamilia(FamiliaEdoc::NFe); };
    opCTe = operacoesNaoDisponiveis(QT_TRANSLATE_NOOP("AbridoresEdoc", "CT-e"));
    opMDFe = operacoesNaoDisponiveis(QT_TRANSLATE_NOOP("AbridoresEdoc", "MDF-e"));
    // The CT-e and MDF-e events are the window's own; their families plug in the rest.
    opCTe.cancelar = [this] { cancelamentoCTe(); };
    opCTe.reenviarEmail = [this] { reenvioEmailCTe(); };
    opCTe.exportarXml = [this] { exportarXmlDaFamilia(FamiliaEdoc::CTe); };
    opMDFe.cancelar = [this] { cancelarFacadeMDFe(); };
    opMDFe.reenviarEmail = [this] { reenviarEmailFacadeMDFe(); };
    opMDFe.exportarXml = [this] { exportarXmlDaFamilia(FamiliaEdoc::MDFe); };
    iniciarNFSe();
    // A service note is cancelled and exported as an NF-e; its e-mail is its own, asked nothing.
    if (!opNFSe.cancelar)
        opNFSe.cancelar = opNFe.cancelar;
    if (!opNFSe.exportarXml)
        opNFSe.exportarXml = opNFe.exportarXml;
    if (!opNFSe.reenviarEmail)
        opNFSe.reenviarEmail = [this] { gerenciaReenvioemailsNFSe(*selecionarNFSe()); };
    // A resolve consults the document again through its family.
    Cliente.consultaDaFamilia = [this](const QString &chave, TRetornoManager &r, double id) { consultarFacade(chave, r, id); };
}

TF_eDoc::FamiliaEdoc TF_eDoc::familiaAtiva(bool cteAntesDeMDFe)
{
    const bool mdfe = abaMDFeAtiva();
    const bool cte = abaCTeAtiva();
    if (cteAntesDeMDFe && cte)
        return FamiliaEdoc::CTe;
    if (mdfe)
        return FamiliaEdoc::MDFe;
    if (cte)
        return FamiliaEdoc::CTe;
    if (abaMostrada(PageControl1, TabSheetNFSe))
        return FamiliaEdoc::NFSe;
    return FamiliaEdoc::NFe;
}

bool TF_eDoc::abaCTeAtiva()
{
    return abaMostrada(PageControl1, TabSheetCTe) || abaMostrada(PageControl1, TabSheetViagem);
}

TF_eDoc::OperacoesFamilia &TF_eDoc::operacoes(FamiliaEdoc familia)
{
    switch (familia) {
    case FamiliaEdoc::MDFe:
        return opMDFe;
    case FamiliaEdoc::CTe:
        return opCTe;
    case FamiliaEdoc::NFSe:
        return opNFSe;
    case FamiliaEdoc::NFe:
        break;
    }
    return opNFe;
}

void TF_eDoc::enviarFacade() { operacoes(familiaAtiva()).enviar(); }

void TF_eDoc::resolverFacade() { operacoes(familiaAtiva()).resolver(); }

void TF_eDoc::atualizarStatusFacade()
{
    if (RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860)
        return;
    try {
        operacoes(familiaAtiva()).status();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        exibirLog(MensagemDe(e), Qt::red);
    }
}

void TF_eDoc::alterarModoFacade()
{
    // The NFS-e family changes the NF-e mode.
    const FamiliaEdoc familia = familiaAtiva(true);
    operacoes(familia == FamiliaEdoc::NFSe ? FamiliaEdoc::NFe : familia).alterarModo();
}

void TF_eDoc::consultarFacade(const QString &chave, TRetornoManager &retorno, double id)
{
    operacoes(familiaAtiva()).consultar(chave, retorno, id);
}

// The send and resolve buttons: the load's billing-day check, the refusal of a
// process without control, the buttons disabled while the family works.
void TF_eDoc::acaoComBotoes(const QString &semControle, const std::function<void()> &acao)
{
    if (TabSheetRomaneioVisible())
        validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(semControle, MsgDlgType::mtWarning, mbOK);
        return;
    }
    struct Reabilita {
        TF_eDoc *w;
        ~Reabilita() { w->habilitarBotoes(true, false); }
    } reabilita{this};
    habilitarBotoes(false, false);
    acao();
}

void TF_eDoc::btnEnviaClick(QObject *)
{
    acaoComBotoes(tr("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."), [this] {
        enviarFacade();
        if (TabSheetRomaneioVisible()) {
            EnviarEmailTransportadora(*selecionarNFe());
            if (gerarArquivoExpedicao)
                gerarArquivoExpedicao(*selecionarNFe());
        }
    });
}

void TF_eDoc::btnResolveClick(QObject *)
{
    acaoComBotoes(tr("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                  [this] { resolverFacade(); });
}
