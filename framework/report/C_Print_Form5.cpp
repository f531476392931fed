/*
 * Fills the inherited toolbar with the report buttons and adds the print dialog, then sets the
 * texts. Captions live in RetranslateUi, apart from the creation of the controls, so they can be
 * set again without rebuilding the form.
 */
#include "framework/report/C_Print_Form5.h"

#include "framework/ui/U_Consult_Form5.h"

#include <QFrame>
#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_Print_Form5::TCF_Print_Form5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_Print_Form5");
    KeyPreview = true;
    B_Visualiza = ToolBar1->AddButton("B_Visualiza");
    B_Visualiza->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Imprime = ToolBar1->AddButton("B_Imprime");
    B_Imprime->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    B_Exportar = ToolBar1->AddButton("B_Exportar");
    B_Exportar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Hidden but created, so RetranslateUi can set its texts without a null check; the same goes
    // for B_Envia.
    B_Exportar->hide();
    B_Envia = ToolBar1->AddButton("B_Envia");
    B_Envia->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    B_Envia->hide();
    ToolBar1->AddSeparator("ToolButton1");
    B_Sair = ToolBar1->AddButton("B_Sair");
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->setObjectName("PrintDialog1");
    // The toolbar stays on top whatever the derived form puts below it.
    layout()->setAlignment(Panel_ToolBar, Qt::AlignTop);
    resize(420, 260);
    // Must come after the buttons exist, since it dereferences them all. A base constructor cannot
    // reach this override, so the call has to be made here.
    TCF_Print_Form5::RetranslateUi();
}

// Runs the base first, so the title and texts set here are the ones that remain.
void TCF_Print_Form5::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Exportar->setToolTip(tr("Exportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setToolTip(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}
