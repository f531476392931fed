/*
 * Passes construction to TF_Global_Form5 and closes through its Close.
 */
#include "framework/ui/U_Global_Form.h"

TF_Global_Form::TF_Global_Form(QWidget *owner) : TF_Global_Form5(owner) {}

void TF_Global_Form::B_SairClick(QObject *)
{
    Close();
}
