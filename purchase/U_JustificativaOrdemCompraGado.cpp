/*
 * Edits the current order through the list's own data source, so the typed text goes straight into
 * MainTable's row. Leaving the dialog saves that row and, when the save did not throw, puts it in
 * edit again.
 */
#include "purchase/U_JustificativaOrdemCompraGado.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBControls.h"
#include "purchase/U_OrdemCompra.h"

using namespace orvik;

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(QWidget *owner, TF_OrdemCompra *lista)
    : TCF_JustificativaOrdemCompraGado(owner, lista->DS_MainTable), Ordem(lista->MainTable)
{
}

void TF_JustificativaOrdemCompraGado::B_SairClick(QObject *Sender)
{
    TCF_JustificativaOrdemCompraGado::B_SairClick(Sender);
    // The typed justification is written with the order row, in one transaction.
    SaveUpdates(*Ordem->GetDatabase(), {Ordem});
    Ordem->Edit();
}
