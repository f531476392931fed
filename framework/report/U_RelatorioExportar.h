#pragma once
// TF_RelatorioExportar: asks for a file and a format and hands the opener's
// query (Excel) or report (PDF) to the print form's exports. The opener sets
// Q_Registro, ppRelatorio and NumeroTotalColunas before showing it.
#include "framework/report/C_RelatorioExportar.h"

namespace orvik {
class Query;
namespace report {
class Report;
}
}

class TF_Print_Form5;

class TF_RelatorioExportar : public TCF_RelatorioExportar {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget *owner = nullptr);

    orvik::Query *Q_Registro = nullptr;
    orvik::report::Report *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void b_arquivoClick(QObject *Sender);

private:
    TF_Print_Form5 *F_Print = nullptr;   // whose exports it runs
};
