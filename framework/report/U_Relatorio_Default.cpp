/*
 * Calls CarregaLogo from two hooks, before the report and before QRBand2 prints, through virtual
 * methods that a derived report can override.
 */
#include "framework/report/U_Relatorio_Default.h"

using namespace orvik::report;

TF_Relatorio_Default::TF_Relatorio_Default(QObject *owner) : TCF_Relatorio_Default(owner)
{
    QuickRep->BeforePrint = [this](Report &r) { F_Relatorio_DefaultBeforePrint(r); };
    QRBand2->BeforePrint = [this](Band &b) { QRBand2BeforePrint(b); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(Report &) { CarregaLogo(); }

void TF_Relatorio_Default::QRBand2BeforePrint(Band &) { CarregaLogo(); }
