/*
 * Edits one follow-up comment and ties the next-contact date field to a check box. The box is not
 * stored: FormShow derives it from the date in the row, and a click afterwards only opens or locks
 * the field.
 */
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/Guard.h"

using namespace orvik;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(QWidget *owner, DataSource *comentarios)
    : TCF_Acompanhamento_Titulo_Receber(owner, comentarios)
{
    QObject::connect(cbProximoAcompanhamento, &QCheckBox::clicked, this,
                     [this](bool) { Guard(this, [&] { cbProximoAcompanhamentoClick(cbProximoAcompanhamento); }); });
}

void TF_Acompanhamento_Titulo_Receber::habilitaData(bool habilitada)
{
    DBDate_ProximoAcompanhamento->setEnabled(habilitada);
    SetControlReadOnly(DBDate_ProximoAcompanhamento, !habilitada);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(QObject *Sender)
{
    TCF_Acompanhamento_Titulo_Receber::FormShow(Sender);
    Query *q = Ds_Comentario->DataSet();
    const bool proximo = q && q->Active() && !q->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull();
    // setChecked does not emit clicked, so the date field is set explicitly on the next line. A
    // null, closed or dateless query gives an unticked box and a locked field.
    cbProximoAcompanhamento->setChecked(proximo);
    habilitaData(proximo);
}

void TF_Acompanhamento_Titulo_Receber::cbProximoAcompanhamentoClick(QObject *)
{
    habilitaData(cbProximoAcompanhamento->isChecked());
}
