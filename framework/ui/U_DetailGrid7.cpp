#include "framework/ui/U_DetailGrid7.h"

#include <QMenu>
#include <QStyle>

using namespace orvik;

TCF_DetailGrid7::TCF_DetailGrid7(QWidget *owner) : TCF_Global_Form7(owner)
{
    B_Novo = ToolBar1->AddButton("B_Novo");
    B_Novo->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Grava = ToolBar1->AddButton("B_Grava");
    B_Grava->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ToolBar1->AddSeparator("ToolButton1");
    B_Sair = ToolBar1->AddButton("B_Sair");
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Sair->OnClick = [this](QObject *s) { B_SairClick(s); };

    Detail_PopupMenu = new QMenu(this);
    Detail_PopupMenu->setObjectName("Detail_PopupMenu");
    Novo1 = NewMenuItem(Detail_PopupMenu, "Novo1", QKeySequence(Qt::Key_Insert));
    Novo1->OnClick = [this](QObject *s) { Novo1Click(s); };
    Grava1 = NewMenuItem(Detail_PopupMenu, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    Grava1->OnClick = [this](QObject *s) { Grava1Click(s); };
    Sair1 = NewMenuItem(Detail_PopupMenu, "Sair1", QKeySequence(Qt::CTRL | Qt::Key_F4));
    SetPopupMenu(this, Detail_PopupMenu);

    Child_PopupMenu = new QMenu(this);
    Child_PopupMenu->setObjectName("Child_PopupMenu");
    Adiciona1 = NewMenuItem(Child_PopupMenu, "Adiciona1", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = NewMenuItem(Child_PopupMenu, "Modifica1", QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = NewMenuItem(Child_PopupMenu, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    TCF_DetailGrid7::RetranslateUi();
}

void TCF_DetailGrid7::RetranslateUi()
{
    TCF_Global_Form7::RetranslateUi();
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TCF_DetailGrid7::B_NovoClick(QObject *Sender)
{
    // The derived window sets itself up again for the next record.
    if (const auto onShow = ShowHandler())
        onShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(QObject *) { Close(); }
void TCF_DetailGrid7::Novo1Click(QObject *) { B_Novo->Click(); }
void TCF_DetailGrid7::Grava1Click(QObject *) { B_Grava->Click(); }
