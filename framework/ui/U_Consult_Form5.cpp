/*
 * Supplies a print dialog that keeps one printer, and a consultation window with search, detail,
 * print and chart buttons. Only the search button gets a handler here, and that handler just takes
 * the focus off the active control. Captions are set in RetranslateUi, after the buttons exist.
 */
#include "framework/ui/U_Consult_Form5.h"

#include "framework/ui/Messages.h"

#include <QPrinter>
#include <QStyle>

namespace orvik {

TPrintDialog::TPrintDialog(QObject *owner) : QObject(owner) {}

// QPrinter has no QObject parent to free it, so it is deleted here.
TPrintDialog::~TPrintDialog() { delete m_printer; }

QPrinter *TPrintDialog::Printer()
{
    // Created on first use and then kept, so later calls to Execute work on the same printer.
    if (!m_printer)
        m_printer = new QPrinter;
    return m_printer;
}

bool TPrintDialog::Execute()
{
    return PrintDialog(Printer());
}

} // namespace orvik

using namespace orvik;

TF_Consult_Form5::TF_Consult_Form5(QWidget *owner) : TF_Single_Form5(owner)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ToolBar1->AddSeparator("ToolButton1");
    B_Localiza = ToolBar1->AddButton("B_Localiza");
    B_Localiza->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Goes through the virtual method, so an override in a derived window is what the click runs.
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    b_detalhe = ToolBar1->AddButton("b_detalhe");
    b_detalhe->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    b_imprime = ToolBar1->AddButton("b_imprime");
    b_imprime->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    b_grafico = ToolBar1->AddButton("b_grafico");
    b_grafico->hide();
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->setObjectName("PrintDialog1");
    TF_Consult_Form5::RetranslateUi();
}

void TF_Consult_Form5::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick(QObject *)
{
    // Leaving the control makes it write its typed value, so a query run afterwards sees it.
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(TColumn *Column)
{
    OrdenaPelaColuna(Column, false);
}
