/*
 * Runs the due-date query again for one incoming note whenever the form is shown, and formats its
 * three amount columns.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "framework/db/Query.h"

using namespace orvik;

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject *Sender)
{
    TCF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(Sender);
    Query &q = *Q_VencimentosNotaEntrada;
    // Closed first so that the new key takes effect on reopening.
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsInteger(pb_Sequencial_Nota_Entrada);
    q.Open();
    for (const char *nome : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        q.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral(",0.00");
}
