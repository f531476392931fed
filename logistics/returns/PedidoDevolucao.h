#pragma once
// The order that re-invoices the goods of a return: one order dataset
// (Q_Pedido, cached, applied through UPD_Pedido) whose handlers give a new
// order its key and defaults and check every header before it is saved. The
// returns wizard owns it; the order entry edits its current row and answers
// the rules' questions through DigitacaoPedidoDevolucao.
#include <QObject>
#include <QString>

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
} // namespace orvik

namespace orvik::logistics {

// What the save rules read of the form that edits the order.
class DigitacaoPedidoDevolucao {
public:
    virtual ~DigitacaoPedidoDevolucao() = default;
    // FILTRO_DIGITACAO_PEDIDO of the company: "R" by region, "E" by sales team.
    virtual QString FiltroDigitacaoPedido() const = 0;
    // 1: the client pays by species of its own.
    virtual int EspeciePagamentoCliente() const = 0;
    // The price-table lookup button is enabled.
    virtual bool TabelaPrecoHabilitada() const = 0;
    // VISUALIZAR_PEDIDOS of the user's employee row.
    virtual int VisualizarPedidos() const = 0;
    // A refused sales team puts the focus on the team edit.
    virtual void FocaEquipeVenda() = 0;
};

class PedidoDevolucao : public QObject {
    Q_OBJECT
public:
    explicit PedidoDevolucao(QObject *owner = nullptr);

    orvik::Query *Q_Pedido = nullptr;
    orvik::UpdateSql *UPD_Pedido = nullptr;
    orvik::Query *I_OcorrenciaPedido = nullptr;
    orvik::DataSource *DS_Pedido = nullptr;

    // The key of the order inserted last, and CONTROLA_NUMERACAO_PEDIDO read then.
    double pedido = 0;
    int v_controla_numeracao_pedido = 0;

    // The form editing Q_Pedido; the save rules refuse without one.
    DigitacaoPedidoDevolucao *Digitacao = nullptr;

    // Opens Q_Pedido on one order (none when it is cancelled or unknown).
    void Abre(double sequencialPedido);

    virtual void Q_PedidoAfterOpen(orvik::Query &q);
    virtual void Q_PedidoAfterInsert(orvik::Query &q);
    virtual void Q_PedidoBeforePost(orvik::Query &q);

private:
    // Applying a row: its first occurrence and its key-0 entry go with it.
    void GravaComPedido(orvik::Query &q, bool inserido);
};

} // namespace orvik::logistics
