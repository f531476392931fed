#pragma once
// TF_JustificativaOrdemCompraGado: the justification of an order's
// cancellation, typed into the order list's current order. "&Gravar" closes
// the dialog and writes the order row (its header rules run), leaving it in
// edit for the cancellation that follows.
#include "purchase/C_JustificativaOrdemCompraGado.h"

class TF_OrdemCompra;

namespace orvik {
class Query;
}

class TF_JustificativaOrdemCompraGado : public TCF_JustificativaOrdemCompraGado {
    Q_OBJECT
public:
    // The justification of `lista`'s current order.
    TF_JustificativaOrdemCompraGado(QWidget *owner, TF_OrdemCompra *lista);

    orvik::Query *Ordem;

    void B_SairClick(QObject *Sender) override;
};
