#pragma once
// TF_LoginFaturamento: the re-login of the invoicing and settlement windows.
// It stays on top, takes the password without showing itself and closes
// either way: the caller reads conectou (and current_user, codigo_user).
//
//   auto *login = orvik::CreateForm<TF_LoginFaturamento>(this);
//   login->ShowModal();
//   if (login->conectou) ...
//   login->Free();
#include "framework/dialogs/U_Login.h"

class TF_LoginFaturamento : public TF_Login {
    Q_OBJECT
public:
    explicit TF_LoginFaturamento(QWidget *owner = nullptr);

    void FormShow(QObject *Sender) override;

protected:
    void Recusado() override;
};
