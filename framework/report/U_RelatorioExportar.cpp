/*
 * Collects a file name and a format, then runs the matching export on a hidden helper, a
 * TF_Print_Form5 that FormCreate makes and FormDestroy frees. The combo index decides which of the
 * opener's pointers is used, and that pointer is checked only at that moment.
 */
#include "framework/report/U_RelatorioExportar.h"

#include "framework/db/Errors.h"
#include "framework/report/U_Print_Form5.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace orvik;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *owner) : TCF_RelatorioExportar(owner)
{
    Connect(b_arquivo, &QToolButton::clicked, this, [this] { b_arquivoClick(b_arquivo); });
}

void TF_RelatorioExportar::FormCreate(QObject *Sender)
{
    TCF_RelatorioExportar::FormCreate(Sender);
    F_Print = CreateForm<TF_Print_Form5>(this);
}

void TF_RelatorioExportar::FormDestroy(QObject *Sender)
{
    // The helper may be null if FormCreate did not get that far; clearing the pointer keeps a
    // second call from freeing it again.
    if (F_Print) {
        F_Print->Free();
        F_Print = nullptr;
    }
    TCF_RelatorioExportar::FormDestroy(Sender);
}

void TF_RelatorioExportar::FormShow(QObject *Sender)
{
    TCF_RelatorioExportar::FormShow(Sender);
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject *)
{
    // The current text is the dialog's starting value, and it stays unless a file is chosen.
    QString arquivo = caminho->text();
    FileDialogOptions options;
    options.defaultExt = QStringLiteral("xlsx");
    if (SaveFileName(arquivo, options))
        caminho->setText(arquivo);
}

void TF_RelatorioExportar::B_LocalizaClick(QObject *Sender)
{
    TCF_RelatorioExportar::B_LocalizaClick(Sender);
    const QString arquivo = caminho->text();
    if (arquivo.isEmpty()) {
        MessageDlg(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        caminho->setFocus();
        return;
    }
    // Index 0, preselected by FormShow, is the Excel export; any other index means PDF.
    if (cxComboFormaExportar->currentIndex() == 0) {
        if (!Q_Registro)
            throw Error(tr("Não há dados para exportar."));
        F_Print->exportar_excel2(*Q_Registro, arquivo);
    } else {
        if (!ppRelatorio)
            throw Error(tr("Não há relatório para exportar."));
        // ".pdf" only when the name lacks it, so "x.pdf" does not become "x.pdf.pdf".
        const bool temExtensao = arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        // The test ignores case: "x.PDF" stays as it is, while "x" becomes "x.pdf".
        F_Print->exportar_pdf(*ppRelatorio, temExtensao ? arquivo : arquivo + QStringLiteral(".pdf"));
    }
}
