/*
 * Reloads the motive list from the query on every show and lets the base handler confirm only
 * after an entry is chosen. The id travels as the item data of the combo, from the query to the
 * result.
 */
#include "purchase/U_OrdemCompraDetalheJustificativa.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"

using namespace orvik;

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(QWidget *owner)
    : TCF_OrdemCompraDetalheJustificativa(owner)
{
}

void TF_OrdemCompraDetalheJustificativa::FormShow(QObject *Sender)
{
    TCF_OrdemCompraDetalheJustificativa::FormShow(Sender);
    Motivo = QVariant();
    Q_Motivo->Close();
    Q_Motivo->Open();
    cbMotivo->clear();
    for (Q_Motivo->First(); !Q_Motivo->Eof(); Q_Motivo->Next())
        cbMotivo->addItem(Q_Motivo->FieldByName("DESCRICAO").AsString(),
                          Q_Motivo->FieldByName("ID_MOTIVO_RECLASSIFICACAO").Value());
    // A Qt combo selects its first item by itself when filled from empty; cleared here, or OK
    // would accept a motive nobody picked.
    cbMotivo->setCurrentIndex(-1);
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click(QObject *Sender)
{
    if (cbMotivo->currentIndex() < 0) {
        MessageDlg(tr("É necessário informar a Justificativa! "), MsgDlgType::mtError, mbOK);
        Abort();
    }
    Motivo = cbMotivo->currentData();
    TCF_OrdemCompraDetalheJustificativa::SpeedButton2Click(Sender);
}
