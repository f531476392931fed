/*
 * Puts the older texts, a shortcut menu and a permission check on top of the shared print form.
 * The constructor builds the menu and then sets the texts; at show, one permission lookup decides
 * both buttons.
 */
#include "framework/report/U_Print_Form.h"

#include "framework/routines/U_ORVIK.h"

#include <QMenu>

using namespace orvik;

TF_Print_Form::TF_Print_Form(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_Print_Form");
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Visualiza1 = NewMenuItem(PopupMenu1, "Visualiza1", QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = NewMenuItem(PopupMenu1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = NewMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    SetPopupMenu(this, PopupMenu1);
    // The menu items must exist by now, since this sets their texts; a virtual call from the base
    // constructor could not reach this override.
    TF_Print_Form::RetranslateUi();
}

void TF_Print_Form::RetranslateUi()
{
    TF_Print_Form5::RetranslateUi();
    B_Visualiza->setToolTip(tr("Exibe o relatório no vídeo"));
    B_Imprime->setToolTip(tr("Imprime o relatório"));
    B_Sair->setToolTip(tr("Fecha a tela"));
    Visualiza1->setText(tr("&Visualiza"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_Print_Form::FormShow(QObject *Sender)
{
    TF_Print_Form5::FormShow(Sender);
    const bool permitido = VerificaPermissao("print", objectName());
    B_Imprime->setEnabled(permitido);
    B_Visualiza->setEnabled(permitido);
}

// Skips TF_Print_Form5::FormKeyPress, which would apply RegraEnter with true first.
void TF_Print_Form::FormKeyPress(QObject *Sender, QChar &Key)
{
    // Not the newer form's rule: a memo does not keep Enter here.
    TCF_Print_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, false);
}
