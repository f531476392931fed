#pragma once
// TF_AutenticaSenha: asks the password of an e-mail address before a send.
// The caller fills edtEmail (and edtSenha / cbGravaSenha when a password is
// remembered), sets Autenticou to false, shows the window modally, and goes
// on only when Autenticou is true, reading edtSenha and cbGravaSenha.
#include "framework/dialogs/C_AutenticaSenha.h"

class TF_AutenticaSenha : public TCF_AutenticaSenha {
    Q_OBJECT
public:
    explicit TF_AutenticaSenha(QWidget *owner = nullptr);

    bool Autenticou = false;

    void FormShow(QObject *Sender) override;
    virtual void B_ConfirmaClick(QObject *Sender);
    void B_SairClick(QObject *Sender) override;
};
