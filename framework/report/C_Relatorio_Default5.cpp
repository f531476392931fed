/*
 * Sets the inherited texts through TraduzTextos and then the QRLabel4 caption, whose leading blank
 * is part of the text.
 */
#include "framework/report/C_Relatorio_Default5.h"

TCF_Relatorio_Default5::TCF_Relatorio_Default5(QObject *owner) : RelatorioListagem(owner)
{
    setObjectName("F_Relatorio_Default5");
    TCF_Relatorio_Default5::RetranslateUi();
}

void TCF_Relatorio_Default5::RetranslateUi()
{
    TraduzTextos();
    QRLabel4->Caption = tr(" ORVIK - Sistemas Corporativos");
}
