#pragma once
// TF_Titulo_Pagar_DataPagamento: the payment-date dialog of the title list,
// created once by the list, and the payment receipts it prints for the
// titles selected in the list. The layout is the configuration's
// IMPRIME_RECIBO_PAGAR: "LAYOUT_B" to "LAYOUT_F", anything else layout A
// (one receipt per title). Layouts B to F print one receipt per party (the
// customer of a title that has one, else its supplier); C and D only the
// titles paid on the date the dialog asks for.
#include "payables/C_Titulo_Pagar_DataPagamento.h"

#include <memory>

namespace orvik::report {
class Report;
}

class TF_Titulo_Pagar_DataPagamento : public TCF_Titulo_Pagar_DataPagamento {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget *owner = nullptr);

    // An empty date is refused ("Informe uma data válida !"); a date closes with OK.
    void B_OKClick(QObject *Sender) override;

    // Opens the receipt's queries for `layout` (the company's, then Q_Recibo
    // or Q_Recibo_layoutA); for layouts B to F false, with the message naming
    // `numeroTitulo`, when the first party was paid nothing.
    bool AbreRecibo(const QString &layout, const QVariant &empresa, const QString &numeroTitulo);
    // The receipt of `layout` over the queries opened by AbreRecibo.
    std::unique_ptr<orvik::report::Report> MontaRecibo(const QString &layout);

    // Reopens Q_Pagamento (and for layout F Q_FormaPagamento) for a party.
    void AbrePagamentoParte(const QVariant &parte, bool formas);
    // Reopens Q_HistoricoPagamento for a party on the dialog's date.
    void AbreHistoricoParte(const QVariant &parte);
    // The dialog's date as the receipts take it (null outside 1970 to ten years ahead).
    QVariant DataRecibo() const;
};

// The library's payment-date dialog, created by the title list.
extern TF_Titulo_Pagar_DataPagamento *F_Titulo_Pagar_DataPagamento;
