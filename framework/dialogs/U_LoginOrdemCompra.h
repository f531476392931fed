#pragma once
// TF_LoginOrdemCompra: asks a user and password again (approving an order,
// unlocking prices) and checks them with a second database connection. A
// wrong pair shows "Senha e usuário não combinam !" and lets the user try
// again.
//
//   auto *login = orvik::CreateForm<TF_LoginOrdemCompra>(this);
//   login->ShowModal();
//   const bool ok = login->conectou;         // also current_user, codigo_user
//   login->Free();                           // also after an error
#include "framework/dialogs/U_Login.h"

class TF_LoginOrdemCompra : public TF_Login {
    Q_OBJECT
public:
    explicit TF_LoginOrdemCompra(QWidget *owner = nullptr);

protected:
    void Recusado() override;
};
