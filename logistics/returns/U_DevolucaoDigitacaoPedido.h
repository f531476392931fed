#pragma once
// TF_DevolucaoDigitacaoPedido: keys the order that re-invoices a return's
// goods. It edits the wizard's order (PedidoDevolucao) and answers its header
// rules; the items come from the returned goods and pass the price check
// before each is saved; closing after "&Grava" hangs the orders saved on a new
// load list. Opened read-only, it only shows an order.
#include "logistics/returns/C_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/PedidoDevolucao.h"

class TF_DevolucaoDigitacaoPedido : public TCF_DevolucaoDigitacaoPedido,
                                    public orvik::logistics::DigitacaoPedidoDevolucao {
    Q_OBJECT
public:
    TF_DevolucaoDigitacaoPedido(QWidget *owner, orvik::logistics::PedidoDevolucao *pedido);
    ~TF_DevolucaoDigitacaoPedido() override;

    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    bool efetivado = false;
    bool Historico_Pedido = false;

    // A new order of the wizard (its Q_Pedido open on the returned order), or
    // an existing order shown read-only (Q_Pedido open on it).
    void NovoPedido();
    void VisualizaPedido();

    bool ValidaTabelaPreco();
    void Visualiza_Descontos();
    // Valor rounded to Casas decimals, ties to even.
    static double ArredondaValor(int Casas, double Valor);

    // What the order's header rules read.
    QString FiltroDigitacaoPedido() const override { return vFiltro_digitacao_pedido; }
    int EspeciePagamentoCliente() const override { return especie_pagamento_cliente; }
    bool TabelaPrecoHabilitada() const override;
    int VisualizarPedidos() const override;
    void FocaEquipeVenda() override;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;

    virtual void CheckBox1Click(QObject *Sender);
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void DBEdit7Exit(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void DBEdit4Exit(QObject *Sender);
    virtual void DBEdit3Exit(QObject *Sender);
    virtual void DBEdit5Exit(QObject *Sender);
    virtual void DBEdit6Exit(QObject *Sender);
    virtual void DBEdit11Exit(QObject *Sender);
    virtual void DBEdit9Exit(QObject *Sender);
    virtual void dbEquipeVendaExit(QObject *Sender);
    virtual void Q_ClienteAfterOpen(orvik::Query &q);

    // "&Devolução": the return detail viewer, in history mode, on this order.
    virtual void b_devolucaoClick(QObject *Sender);
    virtual void b_adicionaClick(QObject *Sender);
    virtual void b_ComposicaoClick(QObject *Sender);
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void Q_Item_PedidoBeforePost(orvik::Query &q);
    virtual void Q_Item_PedidoAfterPost(orvik::Query &q);

private:
    orvik::Query &Cabecalho() const;
    QVariant EmpresaParametros() const;
    void Escreve(const QString &campo, const QVariant &valor);
    bool Alterado() const;
    void Habilita(QWidget *campo, QWidget *botao, bool sim);
    void PostaCabecalho();
    void AbreItens();
    void AbrePeso();
    void AbreCredito();
    void ItensEmEdicao();
    void RecalculaTotalLinha();
    void Pesquisa(orvik::SpeedButton *botao);
    void ExcluiPedido(bool comItens);
    void GeraRomaneio();
    bool SoVisualizacao = false;
    bool NovoDoAssistente = false;
};
