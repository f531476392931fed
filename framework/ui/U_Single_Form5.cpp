/*
 * Builds the exit button and a window-wide popup menu whose Esc item clicks that button, so both
 * ways out meet in B_SairClick, which calls Close. The constructor creates the controls before it
 * sets their texts.
 */
#include "framework/ui/U_Single_Form5.h"

#include <QCoreApplication>
#include <QMenu>
#include <QStyle>

using namespace orvik;

TF_Single_Form5::TF_Single_Form5(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
    Sizeable = true;
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    B_Sair = ToolBar1->AddButton("B_Sair");
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Sair->OnClick = [this](QObject *s) { B_SairClick(s); };

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Sair1 = NewMenuItem(PopupMenu3, "Sair1", QKeySequence(Qt::Key_Escape));
    Sair1->OnClick = [this](QObject *s) { Sair1Click(s); };
    SetPopupMenu(this, PopupMenu3);

    // Named with its class because no derived override can be reached from here; a derived class
    // sets its own texts at the end of its constructor.
    TF_Single_Form5::RetranslateUi();
}

void TF_Single_Form5::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::FormCreate(QObject *Sender)
{
    TF_Global_Form5::FormCreate(Sender);
    // Delivers the events already waiting, so other handlers may run before a derived FormCreate
    // continues.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow(QObject *Sender) { TF_Global_Form5::FormShow(Sender); }

void TF_Single_Form5::FormDestroy(QObject *Sender) { TF_Global_Form5::FormDestroy(Sender); }

void TF_Single_Form5::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, true);
}

void TF_Single_Form5::B_SairClick(QObject *)
{
    Close();
}

void TF_Single_Form5::Sair1Click(QObject *)
{
    // Through the button, so a window that rebinds B_Sair also governs Esc.
    B_Sair->Click();
}
