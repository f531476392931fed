#pragma once
// TF_Faturamento_Nota_Saida ("Detalhes Nota Fiscal"): the editor of one
// invoiced note, owned by the invoiced-note list and working on its
// Q_Nota_Fiscal (every header control is bound to the list's DS_Nota_Fiscal).
// It shows the note's header and volumes, its items in the shape of the
// company's branch, its transport, its totals, discount lines and tax
// summary. After invoicing most of it is locked (DesabilitaAlteracoes); a
// shipping list in distribution mode without distributed batches unlocks it.
// Closing it ends the list's add mode (novo_registro 0).
#include "framework/ui/U_DetailGrid2.h"

#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class TF_Nota_Faturada;
class TF_Faturamento_Nota_Saida_Item;

namespace orvik {
class FormKit;
class DataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TDBText;
class TDBMemo;
class TEdit;
class TNumEdit;
class TColumn;
}

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(TF_Nota_Faturada *lista);

    // The payment-condition code of the titles tab ("0": none), which the list
    // reads when it stores the note.
    QString CodigoCondicaoPagamento() const;
    int plano_contas_unificado = 0;   // the "Empenho" column is the account ("Conta Contábil")
    QString numero_pedido;   // the note's order number when the form was shown
    double item_saida = 0;   // the item being deleted (ID_ITEM_SAIDA_PRODUTO)
    // The item editor, created with the form.
    TF_Faturamento_Nota_Saida_Item *Item = nullptr;

    orvik::TDBEdit *DBEdit_NOTA_SAIDA = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TDBEdit *DBEdit_DATA_SAIDA = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_PEDIDO = nullptr;
    orvik::SpeedButton *b_pedido = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_CLIENTE = nullptr;
    orvik::SpeedButton *b_cliente = nullptr;
    orvik::TDBText *DBText_RAZAO_SOCIAL = nullptr;
    orvik::TDBEdit *DBEdit_CATEGORIA = nullptr;
    orvik::SpeedButton *b_categoria = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CATEGORIA = nullptr;
    QLabel *Label_Selo = nullptr;
    QLabel *Label_SerieSelo = nullptr;
    orvik::TDBEdit *DBEdit_SELO_FISCAL_NUMERO = nullptr;
    orvik::TDBEdit *DBEdit_SELO_FISCAL_DIGITO = nullptr;
    orvik::TDBEdit *DBEdit_SELO_FISCAL_SERIE = nullptr;
    QGroupBox *GroupBox_Volumes = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_MARCA = nullptr;
    orvik::TDBEdit *DBEdit_PESO_LIQUIDO = nullptr;
    orvik::TDBEdit *DBEdit_PESO_BRUTO = nullptr;
    orvik::TDBText *DBText_TOTAL_PRODUTOS_VOLUMES = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Itens = nullptr;
    QWidget *TS_Transporte = nullptr;
    QWidget *TS_Valores = nullptr;
    QWidget *TS_Titulos = nullptr;
    orvik::TDBGrid *DBGrid_Itens = nullptr;
    QWidget *Panel_Itens = nullptr;
    orvik::SpeedButton *B_AdicionaItem = nullptr;
    orvik::SpeedButton *B_ModificaItem = nullptr;
    orvik::SpeedButton *B_ExcluiItem = nullptr;
    orvik::TDBEdit *DBEdit_TRANSPORTADORA = nullptr;
    orvik::SpeedButton *b_transportadora = nullptr;
    orvik::TDBText *DBText_RAZAO_SOCIAL_TRANSPORTADORA = nullptr;
    orvik::TDBEdit *DBEdit_FRETE = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_FRETE = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_FRETE = nullptr;
    orvik::TDBText *DBText_TOTAL_PRODUTOS = nullptr;
    QLabel *Label_TotalDesconto = nullptr;
    orvik::TDBText *DBText_VALOR_TOTAL = nullptr;
    orvik::TDBGrid *DBGrid_Desconto = nullptr;
    QWidget *Panel_Desconto = nullptr;
    orvik::SpeedButton *B_AdicionaDesconto = nullptr;
    orvik::SpeedButton *B_ModificaDesconto = nullptr;
    orvik::SpeedButton *B_ExcluiDesconto = nullptr;
    orvik::TDBGrid *DBGrid_Tributacao = nullptr;
    orvik::SpeedButton *B_Gerar = nullptr;
    orvik::TDBText *DBText_NATUREZA = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACOES = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACOES_CORPO = nullptr;
    // Titles tab.
    orvik::TNumEdit *Edit_EspecieCobranca = nullptr;
    orvik::SpeedButton *b_especie_cobranca = nullptr;
    QLabel *Label_DescricaoEspecieCobranca = nullptr;
    orvik::TNumEdit *Edit_Agente = nullptr;
    orvik::SpeedButton *b_agente = nullptr;
    QLabel *Label_RazaoSocialAgente = nullptr;
    orvik::TEdit *Edit_CondicaoPagamento = nullptr;
    orvik::SpeedButton *b_condicao_pagamento = nullptr;
    QLabel *Label_DescricaoCondicao = nullptr;
    orvik::SpeedButton *B_GerarTitulos = nullptr;
    orvik::SpeedButton *B_AdicionaTitulos = nullptr;
    orvik::SpeedButton *B_ModificaTitulos = nullptr;
    orvik::TDBGrid *DBGrid_Titulos = nullptr;
    QMenu *PopupMenu_Titulos = nullptr;
    orvik::MenuItem *GerarTitulos1 = nullptr;
    orvik::MenuItem *AdicionarTitulos1 = nullptr;
    orvik::MenuItem *ModificarTitulos1 = nullptr;

    orvik::Query *Q_Item_Saida = nullptr;
    orvik::DataSource *DS_Item_Saida = nullptr;
    orvik::Query *Q_Desconto_Nota = nullptr;
    orvik::DataSource *DS_Desconto_Nota = nullptr;
    orvik::Query *Q_Total_Desconto = nullptr;
    orvik::Query *Q_Tributacao_Saida = nullptr;
    orvik::DataSource *DS_Tributacao_Saida = nullptr;
    orvik::Query *Q_Totais = nullptr;
    orvik::Query *Q_Titulos = nullptr;          // the note's receivable titles, in the shape of its branch
    orvik::DataSource *DS_Titulos = nullptr;
    orvik::Query *Q_TiposDesconto = nullptr;   // the descriptions the discount grid offers
    orvik::DataSource *DS_TiposDesconto = nullptr;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormDestroy(QObject *Sender) override;
    // Items added, changed and deleted through the item editor, each with its
    // audit entry; the totals follow (and the weights with METODO_B).
    void B_AdicionaItemClick(QObject *Sender);
    void B_ModificaItemClick(QObject *Sender);
    void B_ExcluiItemClick(QObject *Sender);
    // The tax summary generated by the server, then the note's nature of operation.
    void B_GerarClick(QObject *Sender);
    // After the item editor stored an item: with METODO_B the weights again.
    void ItemGravado();
    // The item list read again for the note.
    void ReabreItens();
    // The weights of the note recomputed by the server: the note is stored
    // first, and after the list is read again it is still current and in edit.
    void RecalculaPeso();
    // The lock after invoicing: number, dates, order, customer, category,
    // freight value and rate, the item and discount panels.
    void DesabilitaAlteracoes();
    void HabilitaAlteracoes();
    // Recomputes the note's totals and writes them into the note (left in edit).
    void Atualiza_Totais();
    void SaiPedido();
    void SaiCliente();
    void SaiCategoria();
    void SaiTransportadora();
    // The lookups of the order (orders of the shipping list), the customer (not
    // blocked; for an order, the customers of its agent unless METODO_C), the
    // category and the carrier; a choice runs the field's exit.
    void b_pedidoClick(QObject *Sender);
    void b_clienteClick(QObject *Sender);
    void b_categoriaClick(QObject *Sender);
    void b_transportadoraClick(QObject *Sender);
    // Discount lines: appended, edited and deleted lines are stored at once.
    void B_AdicionaDescontoClick(QObject *Sender);
    void B_ModificaDescontoClick(QObject *Sender);
    void B_ExcluiDescontoClick(QObject *Sender);
    // Reopens the discount total ("Descontos").
    void AbreTotalDesconto();
    // The titles read again: the agent and collection kind of the first one
    // shown, the generation closed once the note has one.
    void AbreTitulos();
    void SaiEspecieCobranca();
    void SaiAgente();
    void SaiCondicaoPagamento();
    void b_especie_cobrancaClick(QObject *Sender);
    void b_agenteClick(QObject *Sender);
    void b_condicao_pagamentoClick(QObject *Sender);
    // All the note's titles through the server from the agent, the collection
    // kind and the payment condition.
    void B_GerarTitulosClick(QObject *Sender);
    // One title added, or the current one changed, through the receivable
    // title windows (the title list created hidden, released afterwards).
    void B_AdicionaTitulosClick(QObject *Sender);
    void B_ModificaTitulosClick(QObject *Sender);

    // The list's current note.
    orvik::Query &Nota() const;

private:
    void Auditoria(const QString &texto, const char *acao);
    // " - ID Item Saida Produto: ... - Total: ..." of the current item.
    QString TextoItem() const;
    bool MetodoB() const;
    // The checks shared by the generation and the add: agent and collection kind.
    bool ConfereAgenteEspecie();
    // A note being edited or inserted is saved and put back into edit.
    void GravaNotaEmEdicao();
    void GravaDesconto();
    bool Frigorifico() const;
    TF_Nota_Faturada *m_lista;
    orvik::TColumn *m_colunaEmpenho = nullptr;
};

extern TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida;

namespace notes_out {
// One text button of a list's action panel.
struct BotaoPainel {
    orvik::SpeedButton *&botao;
    const char *nome;
    const char *legenda;
};
// The buttons made on `parent` and lined up in `layout`, then a stretch.
void EmpilhaBotoes(const orvik::FormKit &kit, QWidget *parent, QBoxLayout *layout,
                   std::initializer_list<BotaoPainel> botoes, int largura);
} // namespace notes_out
