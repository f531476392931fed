#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the inconsistencies of a failed
// online accounting, opened by the error form; B_Imprime prints their report
// straight to the printer.
#include "framework/ui/C_ProcessarContabilizacaoInconsistencia.h"

class QPrinter;

class TF_ProcessarContabilizacaoInconsistencia : public TCF_ProcessarContabilizacaoInconsistencia {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);

    QString sEmpresaContabil;   // name of the current company
    QString sPeriodoContabil;   // "dd/mm/yyyy a dd/mm/yyyy", both the server's date

    void FormCreate(QObject *Sender) override;
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void RelatorioBeforePrint(orvik::report::Report &Report);

protected:
    // The printer B_Imprime prints to; nullptr is the system's default printer.
    virtual QPrinter *Impressora() { return nullptr; }
};
