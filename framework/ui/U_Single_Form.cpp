#include "framework/ui/U_Single_Form.h"

TF_Single_Form::TF_Single_Form(QWidget *owner) : TF_Single_Form5(owner)
{
    TF_Single_Form::RetranslateUi();
}

void TF_Single_Form::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    B_Sair->setToolTip(tr("Cerra la pantalla"));
    Sair1->setText(tr("&Salir"));
}

void TF_Single_Form::FormKeyPress(QObject *Sender, QChar &Key)
{
    // Not the newer window's rule: a memo does not keep Enter here.
    TF_Global_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, false);
}
