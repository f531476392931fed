#pragma once
// What both re-login dialogs do (TF_LoginOrdemCompra, TF_LoginFaturamento):
// at activation the user edit gets the current database user and the focus
// goes to the password; Enter is OK and Esc is Cancel; OK checks the pair with
// the second connection Database_Login, sets conectou, current_user and
// codigo_user, and closes; what a refused pair does is each dialog's own.
#include "framework/dialogs/C_Login.h"

class TF_Login : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_Login(QWidget *owner = nullptr);

    bool conectou = false;     // the typed user and password were accepted
    QString current_user;      // the user as typed, when accepted
    int codigo_user = 0;       // that user's id in the database, when accepted

    void FormActivate(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    virtual void B_OkClick(QObject *Sender);
    virtual void B_CancelClick(QObject *Sender);

protected:
    // The user and password were not accepted.
    virtual void Recusado() = 0;
};
