/*
 * Offers two kinds of receipt to produce and reports through the dialog result whether the user
 * went on, and through vVisualiza whether to preview or print. Showing the form sets the result to
 * mrCancel, so only a button that finds at least one box ticked ends with mrOk. The caller reads
 * the two checkboxes and vVisualiza after that.
 */
#include "edoc/window/U_eDoc_Impressao_Comprovantes.h"

#include "framework/db/Errors.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>

using namespace orvik;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_eDoc_Impressao_Comprovantes");
    resize(360, 150);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Impressão Comprovantes"));
    kit.Caption(B_Imprime, QT_TR_NOOP("Im&prime"));
    auto *painel = kit.Make<QFrame>(this, "PanelOpcoes");
    // The cast is unchecked: the base form must already have installed a QBoxLayout here. Stretch
    // 1 gives the panel the spare height.
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows rows(kit, painel);
    rows.Line(cbxComprovanteEntrega, "cbxComprovanteEntrega").Text(QT_TR_NOOP("Comprovante de Entrega"));
    rows.Line(cbxRelacaoCanhotos, "cbxRelacaoCanhotos").Text(QT_TR_NOOP("Relação de Canhotos"));
    rows.End();
    cbxComprovanteEntrega->setChecked(true);
    cbxRelacaoCanhotos->setChecked(true);
}

void TF_eDoc_Impressao_Comprovantes::FormShow(QObject *Sender)
{
    TF_Print_Form5::FormShow(Sender);
    setResult(mrCancel);
    vVisualiza = false;
}

bool TF_eDoc_Impressao_Comprovantes::algumaOpcao()
{
    if (cbxComprovanteEntrega->isChecked() || cbxRelacaoCanhotos->isChecked())
        return true;
    // With no box ticked the handlers return before done(), so the dialog stays open.
    MessageDlg(tr("Não foi selecionado uma opção para impressão!"), MsgDlgType::mtWarning, mbOK);
    return false;
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject *)
{
    if (!algumaOpcao())
        return;
    vVisualiza = false;
    done(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject *)
{
    if (!algumaOpcao())
        return;
    vVisualiza = true;
    done(mrOk);
}
