#pragma once
// The hidden payable title list another window creates for one step (a new
// title, or the change or delete of one), kept in F_Titulo_Pagar while the
// step lasts and released at its end, also on error:
//
//   payables::ListaTitulosOculta lista(this);
//   orvik::Query &t = lista.NovoTitulo();        // or: if (!lista.AbreNoTitulo(chave)) ...
//   ...overwrite the columns of the caller, show F_Titulo_Pagar_Detalhe...
#include "framework/db/Query.h"
#include "payables/U_Titulo_Pagar.h"

namespace payables {

class ListaTitulosOculta {
public:
    explicit ListaTitulosOculta(QWidget *dono) : lista(orvik::CreateForm<TF_Titulo_Pagar>(dono))
    {
        F_Titulo_Pagar = lista;
    }
    ~ListaTitulosOculta() { lista->Free(); }
    ListaTitulosOculta(const ListaTitulosOculta &) = delete;
    ListaTitulosOculta &operator=(const ListaTitulosOculta &) = delete;

    TF_Titulo_Pagar *operator->() const { return lista; }

    // The list on one title of every status; false when the user may not see it.
    bool AbreNoTitulo(qint64 chave)
    {
        lista->Q_Empresa->Open();
        lista->AbreTitulos(chave, 0, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
        return !lista->Q_TituloPagar->IsEmpty();
    }

    // A new title row with the list's defaults, for a caller's title (`titulo` set).
    orvik::Query &NovoTitulo()
    {
        lista->Q_Empresa->Open();
        lista->AbreTitulos(1, 0);
        lista->titulo = true;
        lista->Q_TituloPagar->Insert();
        return *lista->Q_TituloPagar;
    }

    TF_Titulo_Pagar *lista;
};

} // namespace payables
