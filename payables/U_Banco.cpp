/*
 * Drives the bank list: buttons, menu items and a double click on the grid share the same
 * handlers, which pass MainTable to the detail editor. Abre creates the list, shows it modally and
 * frees it; FormCreate makes the editor and FormDestroy releases it. Both forms are reached
 * through the globals F_Banco and F_BancoDetalhe, so these must point to live forms while the list
 * is open.
 */
#include "payables/U_Banco.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"
#include "payables/U_BancoDetalhe.h"

using namespace orvik;

TF_Banco *F_Banco = nullptr;

TF_Banco::TF_Banco(QWidget *owner) : TCF_Banco(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    Altera1->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    Exclui1->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
}

TF_Banco::~TF_Banco()
{
    // The handler captures this, and the table still exists at this point, so it must not fire
    // once this part of the object is gone.
    MainTable->BeforePost = nullptr;
    if (F_Banco == this)
        F_Banco = nullptr;
}

void TF_Banco::Abre(QWidget *owner)
{
    F_Banco = CreateForm<TF_Banco>(owner);
    // The destructor frees the list even when ShowModal leaves with an exception.
    struct Libera {
        TF_Banco *lista;
        ~Libera() { lista->Free(); }
    } libera{F_Banco};
    orvik::ShowModal(F_Banco);
}

void TF_Banco::FormCreate(QObject *Sender)
{
    TCF_Banco::FormCreate(Sender);
    // Set before the editor is created, because the editor reaches the list through this pointer.
    F_Banco = this;
    F_BancoDetalhe = CreateForm<TF_BancoDetalhe>(this);
}

void TF_Banco::FormShow(QObject *Sender)
{
    F_Banco = this;
    TCF_Banco::FormShow(Sender);
}

void TF_Banco::FormDestroy(QObject *Sender)
{
    // Only the editor owned by this list is freed; the global may by now hold the one of another
    // list.
    if (F_BancoDetalhe && F_BancoDetalhe->parent() == this) {
        F_BancoDetalhe->Free();
        F_BancoDetalhe = nullptr;
    }
    TCF_Banco::FormDestroy(Sender);
}

void TF_Banco::B_NovoClick(QObject *) { F_BancoDetalhe->NovoRegistro(*MainTable); }

void TF_Banco::B_AlteraClick(QObject *Sender)
{
    TCF_Banco::B_AlteraClick(Sender);
    if (!MainTable->IsEmpty())
        F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Banco::B_ExcluiClick(QObject *Sender)
{
    TCF_Banco::B_ExcluiClick(Sender);
    if (!MainTable->IsEmpty())
        F_BancoDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_Banco::B_LocalizaClick(QObject *Sender)
{
    TCF_Banco::B_LocalizaClick(Sender);
    // A closed and reopened table runs its query again, so the rows reflect the search just made.
    MainTable->Close();
    MainTable->Open();
}

void TF_Banco::MainTableBeforePost(Query &q)
{
    // When several accounts share the number, the lowest key wins: 7 before 12. A null number
    // matches no row in SQL, so the stored key stays.
    const QVariant conta = SelectValue(QStringLiteral("SELECT /*PRG #4044*/ SEQUENCIAL_CONTA_CORRENTE\n"
                                                     "  FROM ORVIK_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO\n"
                                                     " ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1"),
                                       {{QStringLiteral("NUMERO"), q.FieldByName(QStringLiteral("NUMERO_CONTA")).Value()}});
    if (conta.isValid() && !conta.isNull())
        q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta);
}
