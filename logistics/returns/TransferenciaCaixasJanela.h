#pragma once
// The e-document cancellation's box transfer (logistics/TransferenciaCaixasPedido.h)
// answered by the returns' box-transfer window TF_ExportacaoProdutosExpedidos.
#include "logistics/TransferenciaCaixasPedido.h"
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"

#include <QPointer>

namespace orvik::logistics {

class TransferenciaCaixasJanela final : public TransferenciaCaixasPedido {
public:
    // A window of its own, owned by `owner` and released with the transfer.
    explicit TransferenciaCaixasJanela(QWidget *owner);
    ~TransferenciaCaixasJanela() override;

    void SetarPedidoOrigemDestino(double origem, double destino) override;
    bool DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino) override;
    bool vFinalizadaTransferencia() const override;

    TF_ExportacaoProdutosExpedidos *Janela() const { return m_janela; }

private:
    QPointer<TF_ExportacaoProdutosExpedidos> m_janela;   // its owner may go first
};

// Makes the window the transfer every caller of CriaTransferenciaCaixasPedido gets.
void InstalaTransferenciaCaixasDevolucao();

} // namespace orvik::logistics
