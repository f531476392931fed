#pragma once
// TF_ExportacaoProdutosExpedidos: moves shipped boxes (ORVIK_VEN.ITEM_PEDIDO_LOTE)
// between the items of two orders, either of which may live in this database
// ("LOCAL") or in the one of the database link MASTER ("REMOTO"). A move
// between the two databases copies the box across and deletes it on the other
// side inside the replication bracket; each click's moves are one unit of
// work on both databases (a savepoint inside a caller's transaction).
//
// Callers: the returns wizard (executandoDevolucao), the e-document
// cancellation through SetarPedidoOrigemDestino and
// DesfazerTransferenciaPedidoOrigemDestino, and a user who opens it directly.
#include "logistics/returns/C_ExportacaoProdutosExpedidos.h"

#include <QString>

class TF_ExportacaoProdutosExpedidos : public TCF_ExportacaoProdutosExpedidos {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget *owner = nullptr);

    // The target order's first item for each product of a move (:produtos an
    // array of product keys, :sequencial_pedido, :sequencial_item_pedido 0 any item).
    static const char *SqlItensDestino();

    bool executandoDevolucao = false;        // opened by the returns wizard
    bool executandoCancelamentoNFe = false;  // opened by the e-document cancellation
    bool vFinalizadaTransferencia = false;   // after the close: the origin order has no box left

    // Nothing unless both orders are non-zero; otherwise moves every box of a
    // plain origin order at once (an order of composite or similar products is
    // left to the user) and returns when the user closed the window.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // Moves every box of ADestino back to AOrigem; false (the refusal shown)
    // when ADestino needs item-by-item moves and still holds boxes.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    // Where each order was found: "LOCAL", "REMOTO", or "" before a lookup.
    QString linkPedidoOrigem() const { return link_PedidoOrigem; }
    QString linkPedidoDestino() const { return link_PedidoDestino; }

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void nedtPedOrigemExit(QObject *Sender);
    virtual void nedtPedDestinoExit(QObject *Sender);
    virtual void btnPsqPedOrigemClick(QObject *Sender);
    virtual void btnPsqPedDestinoClick(QObject *Sender);
    virtual void Edt_ItemOrigemExit(QObject *Sender);
    virtual void Edt_ItemDestinoExit(QObject *Sender);
    virtual void b_item_origemClick(QObject *Sender);
    virtual void b_item_destinoClick(QObject *Sender);
    virtual void btnOrigemDestinoClick(QObject *Sender);
    virtual void btnOrigemDestinoTodosClick(QObject *Sender);
    virtual void btnDestinoOrigemClick(QObject *Sender);
    virtual void btnDestinoOrigemTodosClick(QObject *Sender);

private:
    void HabilitaBotoesTransferencia();
    bool RemoveControleEtiqueta(const QString &caixa, double pedidoA, double pedidoB);
    void TransfereCaixas(orvik::TcxGridTableView *origem, orvik::TcxGridTableView *destino, bool todos,
                         const QString &linkDestino, const QString &linkOrigem, double itemDestino,
                         double pedidoDestino, double pedidoOrigem);
    bool PedidoComposto(const QString &link, double pedido) const;
    bool PedidoSimilar(const QString &link, double pedido) const;
    bool ConfirmaTransferencia(bool todas);
    // The item of a side's order by the edit's product code (0: every item), here or else through
    // MASTER: the description and item for a code; where it was found.
    QString LocalizaItem(double pedido, orvik::TNumEdit *edit, QLabel *descricao, double &seqItem, const char *sqlLocal);
    void AbreCaixas(orvik::Query *caixas, const QString &lado, double pedido, double codigo);

    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    double nSeqItemPedidoDestino = 0;
    double nSeqItemPedidoOrigem = 0;
    double nTodos = 0;
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
};

// The window's shared instance (set by whoever created it; null otherwise).
extern TF_ExportacaoProdutosExpedidos *F_ExportacaoProdutosExpedidos;
