/*
 * Edits one reason of the list's dataset, fixing on show whether the weight-loss box can be
 * changed and refreshing the list on a completed close.
 */
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "logistics/returns/U_MotivoDevolucao.h"

using namespace orvik;

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(QWidget *owner) : TCF_MotivoDevolucaoDetalhe(owner) {}

void TF_MotivoDevolucaoDetalhe::FormShow(QObject *Sender)
{
    TCF_MotivoDevolucaoDetalhe::FormShow(Sender);
    // A saved weight-loss reason cannot lose the flag; a new one, or one saved without it, can set it.
    const bool travado = MainTable && MainTable->State() != DataSetState::Insert &&
                         MainTable->FieldByName("QUEBRA_PESO").AsInteger() == 1;
    ckbQuebraPeso->setReadOnly(travado);
    ckbQuebraPeso->setEnabled(!travado);
    // Closed first, so that each showing reads the sectors again.
    qrySetorOcorrenciaDevolucao->Close();
    qrySetorOcorrenciaDevolucao->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_MotivoDevolucaoDetalhe::FormClose(Sender, Action);
    // caNone means the base refused the close: the form stays open and still needs its sector
    // query.
    if (Action == caNone)
        return;
    qrySetorOcorrenciaDevolucao->Close();
    if (Lista) {
        // Reopening applies the ATIVO filter again, so a reason that no longer fits the chosen
        // view leaves the list.
        Lista->AbreMotivos();
        if (Lista->DBGrid1->isVisible())
            Lista->DBGrid1->setFocus();
    }
}
