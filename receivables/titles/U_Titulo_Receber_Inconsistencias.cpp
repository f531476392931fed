/*
 * Binds the key of the list's current title to the inconsistency query and reopens it whenever the
 * window shows, so a reused window follows the row the list stands on.
 */
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"

#include "framework/db/Query.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

using namespace orvik;

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(QWidget *owner)
    : TCF_Titulo_Receber_Inconsistencias(owner)
{
    Lista = qobject_cast<TF_Titulo_Receber_Novo *>(owner);
}

void TF_Titulo_Receber_Inconsistencias::FormShow(QObject *Sender)
{
    TCF_Titulo_Receber_Inconsistencias::FormShow(Sender);
    // An owner of another type leaves Lista null; the global list then stands in, and with neither
    // the key is null.
    TF_Titulo_Receber_Novo *lista = Lista ? Lista : F_Titulo_Receber_Novo;
    Q_Inconsistencia->Close();
    Q_Inconsistencia->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(lista ? lista->Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()
                        : QVariant());
    Q_Inconsistencia->Open();
}
