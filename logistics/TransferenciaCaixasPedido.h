#pragma once
// The transfer of shipped boxes from one order to another, as the e-document
// cancellation dialog uses it: "Novo Faturamento" moves the cancelled note's
// boxes to the order that is invoiced instead, and undoes that move when the
// reason or the destination changes or the dialog is left.
//
// The caller creates one transfer per use with itself as owner
// (CriaTransferenciaCaixasPedido) and releases it afterwards. The box-transfer
// window of the returns installs its creator with
// InstalaTransferenciaCaixasPedido; while none is installed the stand-in of
// logistics/returns/TransferenciaCaixasSubstituta.h answers.
//
// Header only: the e-document library, which the logistics library links,
// reaches it without linking back.
#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace orvik::logistics {

class TransferenciaCaixasPedido {
public:
    virtual ~TransferenciaCaixasPedido() = default;

    // Nothing unless both orders are non-zero. Otherwise lets the user move the
    // boxes of `origem` to `destino` and returns only when that is over; then
    // vFinalizadaTransferencia() tells whether `origem` has no box left to move.
    virtual void SetarPedidoOrigemDestino(double origem, double destino) = 0;

    // True at once unless both orders are positive. Otherwise moves every box of
    // `destino` back to `origem` without asking; false (the refusal shown to the
    // user) when it cannot, the caller then keeping its previous destination.
    // May be called several times on one transfer, each call with its own pair.
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino) = 0;

    // After SetarPedidoOrigemDestino: the origin order kept no box to move.
    virtual bool vFinalizadaTransferencia() const = 0;
};

using CriadorTransferenciaCaixasPedido = std::function<std::unique_ptr<TransferenciaCaixasPedido>(QWidget *owner)>;

namespace detail {
inline CriadorTransferenciaCaixasPedido &criadorTransferenciaCaixasPedido()
{
    static CriadorTransferenciaCaixasPedido criador;
    return criador;
}
} // namespace detail

// Installs the creator of the real transfer (empty: back to the stand-in).
inline void InstalaTransferenciaCaixasPedido(CriadorTransferenciaCaixasPedido criador)
{
    detail::criadorTransferenciaCaixasPedido() = std::move(criador);
}

// A new transfer owned by `owner`: the installed one, else the stand-in
// (defined beside the stand-in, which this header brings in).
inline std::unique_ptr<TransferenciaCaixasPedido> CriaTransferenciaCaixasPedido(QWidget *owner);

} // namespace orvik::logistics

#include "logistics/returns/TransferenciaCaixasSubstituta.h"
