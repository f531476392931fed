/*
 * Hands its two bands, null until then, to PreparaListagem.
 */
#include "framework/report/C_Listagem5.h"

TCF_Listagem5::TCF_Listagem5(QObject *owner) : TF_Relatorio_Default5(owner)
{
    setObjectName("F_Listagem5");
    PreparaListagem(ColumnHeaderBand1, DetailBand1);
}
