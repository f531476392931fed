#include "framework/dialogs/U_AutenticaSenha.h"

#include "framework/ui/Messages.h"

#include <QLineEdit>

using namespace orvik;

TF_AutenticaSenha::TF_AutenticaSenha(QWidget *owner) : TCF_AutenticaSenha(owner)
{
    B_Confirma->OnClick = [this](QObject *s) { B_ConfirmaClick(s); };
}

void TF_AutenticaSenha::FormShow(QObject *Sender)
{
    TCF_AutenticaSenha::FormShow(Sender);
    // Cancel goes behind Confirm.
    B_Confirma->move(0, B_Confirma->y());
    B_Sair->move(70, B_Sair->y());
    ToolBar1->Arrange();
}

void TF_AutenticaSenha::B_ConfirmaClick(QObject *)
{
    if (edtSenha->text().trimmed().isEmpty()) {
        MessageDlg(tr("Informe a senha e confirme!"), MsgDlgType::mtInformation, mbOK);
        edtSenha->setFocus();
        return;
    }
    Autenticou = true;
    Close();
}

void TF_AutenticaSenha::B_SairClick(QObject *)
{
    Autenticou = false;
    Close();
}
