// TF_eDoc: notes on pre-printed paper, for companies that do not issue NF-e.
// The panel prints the selected notes in typing with their categories'
// layouts (edoc/printing/ImpressaoFormulario.h) and cancels printed notes,
// whole or the paper form only, through the window's cancellation flow.
#include "edoc/window/U_eDoc.h"

#include "edoc/printing/ImpressaoFormulario.h"
#include "edoc/printing/NotaPreImpressa.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"

#include <QGroupBox>
#include <QPrinter>
#include <QTabWidget>

using namespace orvik;

namespace {

// Connects the pre-printed form panel to the printing and cancelling of notes. iniciarFormulario
// has to run first, since it creates the two note queries, sets the button handlers and installs
// cancelarFormulario as the window's cancelarNotaFormulario. Printing copies the selection into a
// list, runs it and marks the selection again, also after a failure. Cancelling starts in
// cancelarImpressao, which resets the shared flags vImprimeCancelamento and
// vCancelamentoConfirmado before it calls the common cancellation flow.
QString MensagemDe(const std::exception &e)
{
    // The library's own errors carry a QString message; other exceptions only give what(), read
    // here in the local 8-bit encoding.
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// The database side of the cancellation of one printed note, committed on its own.
void cancelarFormulario(TF_eDoc &janela, double id)
{
    Query &nota = janela.abrirCancelamento(id);
    // The situation is tested before the confirmation flag, so a note in another state gets this
    // warning whether or not the user confirmed.
    if (nota.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        MessageDlg(TF_eDoc::tr("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                               "\"Impressa\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // cancelarImpressao sets this flag to false before the flow starts, so without a confirmation
    // no transaction is opened.
    if (!janela.vCancelamentoConfirmado)
        return;
    // One transaction per note: rolling this one back leaves the notes committed before it
    // cancelled.
    Transaction transacao(*Database::Find(QStringLiteral("Data_Base")));
    try {
        janela.cancelarNotaBanco(id, nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        transacao.Commit();
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &) {
        // Only the message box depends on the country code. The rollback and the rethrow below
        // happen for every company.
        if (RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
            MessageDlg(TF_eDoc::tr("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                   "vermelho no campo \"Progresso\" !"),
                       MsgDlgType::mtError, mbOK);
        transacao.Rollback();
        throw;
    }
}

} // namespace

void TF_eDoc::iniciarFormulario()
{
    Q_NotaFiscal = NewQuery(this, QStringLiteral("Q_NotaFiscal"), orvik::edoc::SqlNotaFiscalPreImpressa());
    Q_ItemNota = NewQuery(this, QStringLiteral("Q_ItemNota"), orvik::edoc::SqlItemNotaPreImpressa());
    for (Query *q : {Q_NotaFiscal, Q_ItemNota})
        q->RequestLive = false;
    btnImprimeFormulario->OnClick = [this](QObject *s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](QObject *s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](QObject *s) { BtnCancelaFormularioClick(s); };
    // The extras do what the e-document panel's buttons do.
    btnComprovanteFormulario->OnClick = [this](QObject *s) { btnComprovanteClick(s); };
    // The other button's handler is looked up at click time, so one assigned after this method ran
    // is still used, and having none set does nothing.
    btnDocumentosFormulario->OnClick = [this](QObject *s) {
        if (btnDocumentos->OnClick)
            btnDocumentos->OnClick(s);
    };
    cancelarNotaFormulario = [this](double id) { cancelarFormulario(*this, id); };
    // "Formulário" is for the notes of a load: it follows the load tab.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // Calling it with true works out again whether BtnCancelaFormulario may be enabled, which
        // depends on the current tab.
        if (Pnl_Impressao->isVisibleTo(this))
            habilitaControlesImpressao(true, false);
    });
}

void TF_eDoc::btnImprimeNotaClick(QObject *) { imprimirNotasFormulario(); }

void TF_eDoc::BtnCancelaIntegralClick(QObject *) { cancelarImpressao(0); }

// The argument becomes vImprimeCancelamento for the length of the run: 1 for the paper form only,
// 0 for the whole note.
void TF_eDoc::BtnCancelaFormularioClick(QObject *) { cancelarImpressao(1); }

void TF_eDoc::imprimirNotasFormulario()
{
    // The rows are copied first, so the printing works on its own list and not on the position of
    // the selection query.
    Query &selecao = *selecionarNFe();
    QList<orvik::edoc::NotaFormulario> notas;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        notas << orvik::edoc::NotaFormulario{selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(),
                                             selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat(),
                                             selecao.FieldByName(QStringLiteral("SITUACAO")).AsString()};
    const auto imprime = [this](report::Report &relatorio) {
        // When this hook is set it receives the report and no printer is opened here.
        if (imprimeRelatorioFormulario) {
            imprimeRelatorioFormulario(relatorio);
            return;
        }
        QPrinter impressora(QPrinter::HighResolution);
        // A blank preferred name leaves QPrinter on the system's default printer.
        if (!m_impressoraPreferida.trimmed().isEmpty())
            impressora.setPrinterName(m_impressoraPreferida.trimmed());
        relatorio.Print(false, &impressora);
    };
    // A failure that stopped the run is shown once the selection is marked again.
    QString falha;
    try {
        orvik::edoc::ImprimeNotasFormulario(this, notas, imprime);
    } catch (const orvik::AbortException &) {
        remarcarSelecaoNFe(selecao);
        throw;
    } catch (const std::exception &e) {
        falha = MensagemDe(e);
    }
    remarcarSelecaoNFe(selecao);
    if (!falha.isEmpty())
        MessageDlg(falha, MsgDlgType::mtError, mbOK);
}

void TF_eDoc::cancelarImpressao(int pImprime)
{
    Query &notas = *selecionarNFe();
    if (!verificaSelecaoCancelamento(notas))
        return;
    if (MessageDlg(tr("Deseja realmente Cancelar esta(s) Nota(s)?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The state must be reset before gerenciaCancelamento, or the reason and confirmation of an
    // earlier cancellation would count for this one.
    vImprimeCancelamento = pImprime;
    vJustificativaCancelamento.clear();
    vCancelamentoConfirmado = false;
    habilitaControlesImpressao(false, false);
    // Restores the flag to 0 and the buttons to enabled on normal end, on the early return and on
    // an exception alike.
    struct Reabilita {
        TF_eDoc *janela;
        ~Reabilita()
        {
            janela->vImprimeCancelamento = 0;
            janela->habilitaControlesImpressao(true, false);
        }
    } reabilita{this};
    try {
        gerenciaCancelamento(notas);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        remarcarSelecaoNFe(notas);
        exibirLog(QString(), Qt::red);
        exibirLog(MensagemDe(e), Qt::red);
        return;
    }
    // The cancellation box is shown only after a confirmed run on the NF-e tab; an error has
    // already returned above.
    if (vCancelamentoConfirmado && TabSheetNFeVisible()) {
        GroupBoxCancelamento->setFixedHeight(50);
        GroupBoxCancelamento->setVisible(true);
        DBText11->setVisible(false);
    }
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    for (SpeedButton *b : {BtnCancelaIntegral, btnDocumentosFormulario, btnComprovanteFormulario})
        b->setEnabled(habilitar);
    // Cancelling the paper form alone is offered only while the load tab is the current one.
    BtnCancelaFormulario->setEnabled(habilitar && PageControl1->currentWidget() == TabSheetRomaneio);
    // Turns these two back on even when habilitar is false: (false, true) leaves both cancel
    // buttons off and the documents and receipt buttons on.
    if (habilitarCasoException) {
        btnDocumentosFormulario->setEnabled(true);
        btnComprovanteFormulario->setEnabled(true);
    }
}
