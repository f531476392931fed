/*
 * A text editor for report templates with a preview. Edita stores the text both in the memo and in
 * m_original, and Alterado compares the two, which decides whether closing asks to save. The
 * caller supplies Dados for the preview and AoSalvar for saving.
 */
#include "edoc/printing/U_DesignerModelo.h"

#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"

#include <QFontDatabase>
#include <QVBoxLayout>

using namespace orvik;

TF_DesignerModelo::TF_DesignerModelo(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_DesignerModelo");
    resize(900, 640);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Gerador de Relatórios"));
    B_Visualiza = kit.Button(ToolBar1, "B_Visualiza", QT_TR_NOOP("&Visualiza"), QT_TR_NOOP("Visualiza o relatório com os dados"));
    B_Sair = kit.Button(ToolBar1, "B_Sair", QT_TR_NOOP("&Sair"), QT_TR_NOOP("Fecha o gerador"));
    MemoModelo = kit.Make<TMemo>(this, "MemoModelo");
    MemoModelo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoModelo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Relies on the base form having a QVBoxLayout; the stretch of 1 gives the memo the spare
    // height.
    static_cast<QVBoxLayout *>(layout())->addWidget(MemoModelo, 1);
    B_Visualiza->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    B_Sair->OnClick = [this](QObject *) { Close(); };
}

void TF_DesignerModelo::Edita(const QString &modelo)
{
    m_original = modelo;
    MemoModelo->SetText(modelo);
}

QString TF_DesignerModelo::Modelo() const { return MemoModelo->Text(); }

bool TF_DesignerModelo::Alterado() const { return MemoModelo->Text() != m_original; }

void TF_DesignerModelo::B_VisualizaClick(QObject *)
{
    // Reads the memo as it stands, saved or not. A template error is thrown before any preview
    // window is created.
    std::unique_ptr<report::Report> r = edoc::LeModeloRelatorio(Modelo(), Dados);
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->Execute(*r);
}

void TF_DesignerModelo::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_Global_Form5::FormClose(Sender, Action);
    if (!Alterado())
        return;
    const int resposta = MessageDlg(tr("Deseja salvar as alterações?"), MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    if (resposta == mrCancel) {
        Action = caNone;
        return;
    }
    if (resposta == mrYes && AoSalvar) {
        try {
            AoSalvar(Modelo());
        } catch (...) {
            // Closing is cancelled before the error travels on, so the edited text is not lost.
            Action = caNone;
            throw;
        }
        // Reached only after a successful save; from here Alterado answers false.
        m_original = Modelo();
    }
}
