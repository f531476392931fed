/*
 * Asks for a monitoring request and leaves the outcome in the form for the caller to read after it
 * closes. Each showing starts from a blank answer and a fresh list of properties, and btnSolicitar
 * raises the flag that tells a confirmation from a plain close.
 */
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RadioGroup.h"

#include <QFrame>

using namespace orvik;

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget *owner)
    : TCF_OrdemCompraDetalhePrioridadeMonitoramento(owner)
{
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(QObject *Sender)
{
    TCF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(Sender);
    btnSolicitar->OnClick = [this](QObject *s) { btnSolicitarClick(s); };
    btnCancelar->OnClick = [this](QObject *) { Close(); };
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(QObject *Sender)
{
    TCF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(Sender);
    // Reset on showing, or a form shown again would still hold the earlier confirmation.
    vConfirmaSolicitacao = false;
    mmObservacao->clear();
    Q_Propriedade->Close();
    Q_Propriedade->Open();
    Q_Propriedade->First();
    cbPropriedade->SetKeyValue(Q_Propriedade->IsEmpty() ? QVariant()
                                                       : Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL").Value());
    // With one property the preselected record is the answer, so there is nothing to choose.
    pnlPropriedade->setVisible(Q_Propriedade->RecordCount() > 1);
}

QVariant TF_OrdemCompraDetalhePrioridadeMonitoramento::Propriedade() const
{
    return cbPropriedade->KeyValue();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(QObject *)
{
    vConfirmaSolicitacao = true;
    Close();
}
