#pragma once
// TF_RSaldoDisponivelVencimento: the cash foreseen for each day of the daily
// purchase limits against what was bought and invoiced, one line per day
// (synthetic) or per day with the open instalments and settled payables
// falling due (analytic). Visualiza previews, Imprime prints.
#include "balance/C_RSaldoDisponivelVencimento.h"

#include <memory>

namespace orvik::report {
class Report;
}

class TF_RSaldoDisponivelVencimento : public TCF_RSaldoDisponivelVencimento {
    Q_OBJECT
public:
    explicit TF_RSaldoDisponivelVencimento(QWidget *owner = nullptr);
    ~TF_RSaldoDisponivelVencimento() override;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

    // The layout over the opened queries; the caller prints or previews it.
    std::unique_ptr<orvik::report::Report> MontaRelatorio(bool Analitico);

private:
    // Checks the period, opens the queries and runs the report on the
    // preview or on the printer.
    void Relatorio(bool Imprimir);
};

// The window opened by the library's export.
extern TF_RSaldoDisponivelVencimento *F_RSaldoDisponivelVencimento;
