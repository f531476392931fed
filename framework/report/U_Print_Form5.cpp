/*
 * Runs the clicks of a print window and the preview and export jobs behind them. The constructor
 * binds the buttons to virtual handlers, a derived constructor may rebind them, and FormCreate
 * then wraps whatever is bound in Guarda, which lets one job run at a time. The spreadsheet
 * exports wrap a Query in QueryData for the workbook writer, while the PDF export lets the Report
 * write itself. exportar_relatorio opens a dialog that runs these same exports through a print
 * form of its own.
 */
#include "framework/report/U_Print_Form5.h"

#include "framework/db/Query.h"
#include "framework/report/Listing.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/report/U_RelatorioExportar.h"
#include "framework/report/XlsxExport.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Consult_Form5.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

using namespace orvik;
using namespace orvik::report;

namespace {

// The wait cursor on a window while an export runs.
class WaitCursor {
public:
    explicit WaitCursor(QWidget *w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    // Runs also when the export throws, so the window does not keep the wait cursor. The window
    // must outlive this object.
    ~WaitCursor() { m_w->unsetCursor(); }

private:
    QWidget *m_w;
};

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *owner) : TCF_Print_Form5(owner)
{
    B_Visualiza->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](QObject *s) { B_SairClick(s); };
}

// Must run once, after the derived constructor. A handler bound later would replace the guard, and
// a second run would store the guard as its own handler, so that every click would find the flag
// set and be dropped.
void TF_Print_Form5::FormCreate(QObject *Sender)
{
    TCF_Print_Form5::FormCreate(Sender);
    QCoreApplication::processEvents();
    // The handlers bound now are the derived form's; the buttons run them through the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](QObject *s) { Guarda(EventoVisualizaFilho, s); };
    B_Imprime->OnClick = [this](QObject *s) { Guarda(EventoImprimeFilho, s); };
    BotaoClicado = false;
}

void TF_Print_Form5::Guarda(const ClickHandler &handler, QObject *Sender)
{
    // Comes before the test, so a dropped click also clears the active control.
    SetActiveControl(nullptr);
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // Resets the flag on return and on an exception; otherwise one failed job would block both
    // buttons, which share the flag. It is set up after the early return, so a dropped click does
    // not clear the flag of the job still running.
    struct Clear {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{BotaoClicado};
    if (handler)
        handler(Sender);
}

void TF_Print_Form5::FormShow(QObject *Sender) { TCF_Print_Form5::FormShow(Sender); }

void TF_Print_Form5::FormKeyPress(QObject *Sender, QChar &Key)
{
    TCF_Print_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, true);
}

void TF_Print_Form5::B_VisualizaClick(QObject *) {}
void TF_Print_Form5::B_ImprimeClick(QObject *) {}
void TF_Print_Form5::B_SairClick(QObject *) { Close(); }
void TF_Print_Form5::B_ConfiguraClick(QObject *) { PrintDialog1->Execute(); }
void TF_Print_Form5::ToolButton6Click(QObject *) { Close(); }

void TF_Print_Form5::Preview(QObject *, Report &Report)
{
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->Execute(Report);
}

bool TF_Print_Form5::PodeGravar(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return true;
    // Any result but mrYes counts as a refusal.
    return MessageDlg(tr("O Arquivo informado já existe. ") + '\n' + tr("Deseja sobrescrever o arquivo existente?"),
                      MsgDlgType::mtWarning, mbYes | mbNo) == mrYes;
}

void TF_Print_Form5::exportar_excel(Query &Q_Registro, const QString &arquivo, int NumeroTotalColunas)
{
    if (!PodeGravar(arquivo))
        return;
    {
        // The block ends before the success message, so the wait cursor is gone when the box
        // opens.
        WaitCursor wait(this);
        QueryData data(Q_Registro);
        XlsxOptions options;
        options.Typing = XlsxTyping::ByText;
        options.TitlesWithFirstRow = true;   // the titles go with the first record
        options.FitWidths = true;
        WriteXlsx(data, ColumnsOf(data, NumeroTotalColunas), arquivo, options);
    }
    MessageDlg(tr("Relatório exportado com sucesso"), MsgDlgType::mtInformation, mbOK);
}

void TF_Print_Form5::exportar_excel2(Query &Q_Registro, const QString &arquivo)
{
    // Covers the question and the opening too: an exception from AbrePlanilha ends in the same
    // message as one from the writer.
    try {
        QueryData data(Q_Registro);
        XlsxOptions options;
        options.SheetName = tr("Relatório");
        options.Typing = XlsxTyping::ByFieldType;
        WriteXlsx(data, ColumnsOf(data), arquivo, options);
        if (MessageBox(tr("Exportação concluída! ") + '\n' + tr("Deseja visualizar a planilha?"),
                       tr(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION) == IDYES)
            AbrePlanilha(arquivo);
    } catch (...) {
        MessageDlg(tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
                   MsgDlgType::mtInformation, mbOK);
    }
}

void TF_Print_Form5::AbrePlanilha(const QString &arquivo)
{
    if (AbreArquivo(arquivo, this))
        return;
    MessageBox(tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + '\n' +
                   tr("Verifique se algum destes softwares estão instalado!"),
               tr(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
}

void TF_Print_Form5::exportar_pdf(Report &Relatorio, const QString &arquivo)
{
    if (!PodeGravar(arquivo))
        return;
    // An exception leaves the method here, so the message below appears only after ExportPdf has
    // returned.
    Relatorio.ExportPdf(arquivo);
    MessageDlg(tr("Relatório exportado com sucesso"), MsgDlgType::mtInformation, mbOK);
}

void TF_Print_Form5::exportar_relatorio(Query *Q_Registro, Report *Relatorio, int NumeroTotalColunas)
{
    auto *dialogo = CreateForm<TF_RelatorioExportar>(this);
    // Frees the dialog also when ShowModal throws.
    struct Release {
        TF_RelatorioExportar *f;
        ~Release() { f->Free(); }
    } release{dialogo};
    // Set before ShowModal because the dialog reads them when the user confirms. Either pointer
    // may be null: the dialog throws only when the chosen format needs the missing one.
    dialogo->Q_Registro = Q_Registro;
    dialogo->ppRelatorio = Relatorio;
    dialogo->NumeroTotalColunas = NumeroTotalColunas;
    dialogo->ShowModal();
}
