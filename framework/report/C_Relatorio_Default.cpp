/*
 * Sets the inherited texts through TraduzTextos and then the QRLabel4 caption, so the caption
 * given here remains.
 */
#include "framework/report/C_Relatorio_Default.h"

TCF_Relatorio_Default::TCF_Relatorio_Default(QObject *owner) : RelatorioListagem(owner)
{
    setObjectName("F_Relatorio_Default");
    TCF_Relatorio_Default::RetranslateUi();
}

void TCF_Relatorio_Default::RetranslateUi()
{
    TraduzTextos();
    QRLabel4->Caption = tr("ORVIK - Sistemas Corporativos");
}
