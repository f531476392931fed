#include "framework/dialogs/C_AutenticaSenha.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace orvik;

TCF_AutenticaSenha::TCF_AutenticaSenha(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_AutenticaSenha");
    B_Confirma = ToolBar1->AddButton("B_Confirma");
    B_Confirma->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    auto *body = new QWidget(this);
    auto *form = new QFormLayout(body);
    lblEmail = new QLabel(body);
    lblEmail->setObjectName("lblEmail");
    edtEmail = new QLineEdit(body);
    edtEmail->setObjectName("edtEmail");
    // Shown, not edited: the address belongs to the caller.
    edtEmail->setEnabled(false);
    edtEmail->setFocusPolicy(Qt::NoFocus);
    lblSenha = new QLabel(body);
    lblSenha->setObjectName("lblSenha");
    edtSenha = new QLineEdit(body);
    edtSenha->setObjectName("edtSenha");
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet("lineedit-password-character: 42");
    lblSenha->setBuddy(edtSenha);
    cbGravaSenha = new QCheckBox(body);
    cbGravaSenha->setObjectName("cbGravaSenha");
    form->addRow(lblEmail, edtEmail);
    form->addRow(lblSenha, edtSenha);
    form->addRow(QString(), cbGravaSenha);
    layout()->addWidget(body);

    resize(420, 170);
    TCF_AutenticaSenha::RetranslateUi();
}

void TCF_AutenticaSenha::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    setWindowTitle(tr("Autenticação da Senha de Email"));
    B_Confirma->setText(tr("&Confirmar"));
    B_Confirma->setToolTip(tr("Confirmar a Senha"));
    B_Sair->setText(tr("C&ancelar"));
    B_Sair->setToolTip(tr("Fechar a tela cancelando o processo"));
    lblEmail->setText(tr("Email"));
    lblSenha->setText(tr("Senha"));
    cbGravaSenha->setText(tr("Lembrar Senha"));
}
