/*
 * Wraps the box-transfer window behind the TransferenciaCaixasPedido interface, so its users need
 * not know the form. The constructor creates the window and publishes it in a global pointer, the
 * calls are forwarded to it, and the destructor withdraws and frees it.
 * InstalaTransferenciaCaixasDevolucao must run before a wrapper can be obtained through the
 * installed factory.
 */
#include "logistics/returns/TransferenciaCaixasJanela.h"

#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"

namespace orvik::logistics {

TransferenciaCaixasJanela::TransferenciaCaixasJanela(QWidget *owner)
    : m_janela(orvik::CreateForm<TF_ExportacaoProdutosExpedidos>(owner))
{
    F_ExportacaoProdutosExpedidos = m_janela;
}

TransferenciaCaixasJanela::~TransferenciaCaixasJanela()
{
    // Cleared only while it still points to this window: if a second wrapper has replaced it, that
    // one's pointer survives.
    if (F_ExportacaoProdutosExpedidos == m_janela)
        F_ExportacaoProdutosExpedidos = nullptr;
    if (m_janela)
        m_janela->Free();
}

void TransferenciaCaixasJanela::SetarPedidoOrigemDestino(double origem, double destino)
{
    m_janela->SetarPedidoOrigemDestino(origem, destino);
}

bool TransferenciaCaixasJanela::DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino)
{
    return m_janela->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

bool TransferenciaCaixasJanela::vFinalizadaTransferencia() const
{
    return m_janela && m_janela->vFinalizadaTransferencia;
}

void InstalaTransferenciaCaixasDevolucao()
{
    InstalaTransferenciaCaixasPedido(
        [](QWidget *owner) -> std::unique_ptr<TransferenciaCaixasPedido> { return std::make_unique<TransferenciaCaixasJanela>(owner); });
}

} // namespace orvik::logistics
