/*
 * Posts the routine name typed for a bank and returns the record to edit, so editing can go on
 * after the dialog closes. A bank in another state is left as it is.
 */
#include "payables/U_BancoNomeProcedureBoleto.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Messages.h"
#include "payables/U_Banco.h"

using namespace orvik;

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QWidget *owner)
    : TCF_BancoNomeProcedureBoleto(owner, F_Banco->DS_MainTable)
{
}

void TF_BancoNomeProcedureBoleto::B_OKClick(QObject *)
{
    SetActiveControl(nullptr);
    Query &banco = *F_Banco->MainTable;
    if (banco.State() == DataSetState::Edit || banco.State() == DataSetState::Insert) {
        banco.Post();
        banco.Edit();
    }
    done(mrOk);
}
