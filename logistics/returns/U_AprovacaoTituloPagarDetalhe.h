#pragma once
// TF_AprovacaoTituloPagarDetalhe: shows, read-only, what a sales return did to
// the receivable title of the returned sale: the title with its order, notes
// and agent, its collection instructions, the returned items with their
// discounts and the agent's commission entries of the order. Opened from the
// payables approval screen (its current title) or, in history mode, from the
// return order entry (the history source's title and the entry's order).
#include "framework/ui/U_Consult_Form.h"

class QTabWidget;

namespace orvik {
class DataSource;
class MenuItem;
class TDBGrid;
class TDBText;
} // namespace orvik

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget *owner = nullptr);

    // History mode: set by the opener before showing, with the title and order it shows.
    bool titulo_historico = false;
    qint64 ChaveTituloHistorico = 0;
    qint64 PedidoHistorico = 0;

    orvik::Query *Q_Detalhes = nullptr;
    orvik::Query *Q_Instrucao = nullptr;
    orvik::Query *Q_Comissao = nullptr;
    orvik::Query *Q_ContaCorrente = nullptr;
    orvik::DataSource *DS_Detalhes = nullptr;
    orvik::DataSource *DS_Instrucao = nullptr;
    orvik::DataSource *DS_Comissao = nullptr;
    orvik::DataSource *DS_ContaCorrente = nullptr;

    orvik::TDBText *DBText_Pedido = nullptr;
    orvik::TDBText *DBText_NotaFiscal = nullptr;
    orvik::TDBText *DBText_Agente = nullptr;
    orvik::TDBText *DBText_Titulo = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Instrucoes = nullptr;
    QWidget *TS_ItensDevolvidos = nullptr;
    QWidget *TS_ContaCorrente = nullptr;
    orvik::TDBGrid *DBGrid_Instrucao = nullptr;
    orvik::TDBGrid *DBGrid_Comissao = nullptr;
    orvik::TDBGrid *DBGrid_ContaCorrente = nullptr;
    orvik::TDBText *DBText_ValorPedido = nullptr;
    orvik::TDBText *DBText_ValorComissao = nullptr;
    orvik::TDBText *DBText_ExtornoComissao = nullptr;
    orvik::MenuItem *TituloReceber1 = nullptr;
    orvik::MenuItem *Pedido1 = nullptr;

    void FormShow(QObject *Sender) override;
    void RetranslateUi() override;
    // "&Título Receber" and "&Pedido".
    virtual void b_detalheClick(QObject *Sender);
    virtual void b_imprimeClick(QObject *Sender);

private:
    void Abre(orvik::Query &q, const char *parametro, const QVariant &valor);
};
