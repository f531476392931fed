#pragma once
// Stand-in of the box-transfer window while the returns' window is not
// installed: it moves no box, so a transfer is never finished ("Novo
// Faturamento" cannot be confirmed), and there is never anything to undo.
#include "logistics/TransferenciaCaixasPedido.h"

namespace orvik::logistics {

class TransferenciaCaixasSubstituta final : public TransferenciaCaixasPedido {
public:
    void SetarPedidoOrigemDestino(double, double) override {}
    bool DesfazerTransferenciaPedidoOrigemDestino(double, double) override { return true; }
    bool vFinalizadaTransferencia() const override { return false; }
};

inline std::unique_ptr<TransferenciaCaixasPedido> CriaTransferenciaCaixasPedido(QWidget *owner)
{
    if (const auto &criador = detail::criadorTransferenciaCaixasPedido())
        if (auto transferencia = criador(owner))
            return transferencia;
    return std::make_unique<TransferenciaCaixasSubstituta>();
}

} // namespace orvik::logistics
