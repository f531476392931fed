/*
 * Adds the consultation buttons and a print dialog to the single-form window, leaving the buttons
 * without handlers. They line up in the order they are created.
 */
#include "framework/ui/U_Consult_Form.h"

#include <QStyle>

using namespace orvik;

TF_Consult_Form::TF_Consult_Form(QWidget *owner) : TF_Single_Form(owner)
{
    ToolBar1->AddSeparator("ToolButton1");
    b_legenda = ToolBar1->AddButton("b_legenda");
    // Keeps its place on the bar at no width until a derived window shows it.
    b_legenda->hide();
    b_grafico = ToolBar1->AddButton("b_grafico");
    b_grafico->hide();
    b_detalhe = ToolBar1->AddButton("b_detalhe");
    b_detalhe->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    b_imprime = ToolBar1->AddButton("b_imprime");
    b_imprime->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->setObjectName("PrintDialog1");
    // Needs the buttons to exist already. A derived override is not reached from this constructor,
    // so it needs its own call.
    TF_Consult_Form::RetranslateUi();
}

void TF_Consult_Form::RetranslateUi()
{
    TF_Single_Form::RetranslateUi();
    b_legenda->setText(tr("&Legenda"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibe gráfico"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibe detalhes"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprime os dados"));
}
