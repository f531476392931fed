/*
 * Hands its two bands, null until then, to PreparaListagem.
 */
#include "framework/report/C_Listagem.h"

TCF_Listagem::TCF_Listagem(QObject *owner) : TF_Relatorio_Default(owner)
{
    setObjectName("F_Listagem");
    PreparaListagem(ColumnHeaderBand1, DetailBand1);
}
