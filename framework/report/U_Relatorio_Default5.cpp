/*
 * Binds the report's and QRBand2's BeforePrint hooks to virtual methods, both of which call
 * CarregaLogo unless a derived report overrides them.
 */
#include "framework/report/U_Relatorio_Default5.h"

using namespace orvik::report;

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *owner) : TCF_Relatorio_Default5(owner)
{
    QuickRep->BeforePrint = [this](Report &r) { QuickRepBeforePrint(r); };
    QRBand2->BeforePrint = [this](Band &b) { QRBand2BeforePrint(b); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(Report &) { CarregaLogo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(Band &) { CarregaLogo(); }
