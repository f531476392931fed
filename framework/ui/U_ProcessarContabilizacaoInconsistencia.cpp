/*
 * Prints the inconsistency report with the company and the day in its header. FormCreate works out
 * both texts once, and RelatorioBeforePrint copies them into the report's labels each time
 * B_Imprime starts a print, so FormCreate must have run first.
 */
#include "framework/ui/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"

using namespace orvik;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TCF_ProcessarContabilizacaoInconsistencia(owner)
{
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    Relatorio->BeforePrint = [this](report::Report &r) { RelatorioBeforePrint(r); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject *Sender)
{
    TCF_ProcessarContabilizacaoInconsistencia::FormCreate(Sender);
    sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresaCorrente().toDouble());
    // Both ends are the day of the error.
    const QString hoje = DateToStr(RetornaDataHoraServidor().date());
    // One reading of the server's clock fills both ends, so they cannot differ around midnight.
    sPeriodoContabil = tr("%1 a %2").arg(hoje, hoje);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::Report &)
{
    L_Empresa->Caption = sEmpresaContabil;
    L_Periodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject *)
{
    Relatorio->Print(false, Impressora());
}
