#pragma once
// TF_DevolucaoExportacaoProdutosManual: the shipped quantity and weight of the
// re-invoicing order's items, typed by hand where the plant bills by shipped
// quantities. The order proposed is the one the order rules last saved (key 0
// of ORVIK.CLAUSULA_IN); each edited row is saved at once, the quantity to
// invoice following the shipped quantity.
#include "logistics/returns/C_DevolucaoExportacaoProdutosManual.h"

class TF_DevolucaoExportacaoProdutosManual : public TCF_DevolucaoExportacaoProdutosManual {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget *owner = nullptr);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void EditPedidoExit(QObject *Sender);
    virtual void b_pedidoClick(QObject *Sender);
};

// Shows the form modally over `owner` and releases it (the returns wizard's
// "Exportação dos Produtos - Manual").
void AbreDevolucaoExportacaoProdutosManual(QWidget *owner);
