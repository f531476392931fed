/*
 * Recusado does not call done, so a refused pair leaves the dialog open for another try.
 */
#include "framework/dialogs/U_LoginOrdemCompra.h"

#include "framework/ui/Messages.h"

#include <QLineEdit>

using namespace orvik;

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget *owner) : TF_Login(owner) {}

void TF_LoginOrdemCompra::Recusado()
{
    MessageDlg(tr("Senha e usuário não combinam !"), MsgDlgType::mtError, mbOK);
    current_user.clear();
    Edit2->setFocus();
}
