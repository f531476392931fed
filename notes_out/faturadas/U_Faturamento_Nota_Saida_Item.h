#pragma once
// TF_Faturamento_Nota_Saida_Item ("Detalhes Item"): the editor of one item of
// an invoiced note, owned by the note detail and working on its Q_Item_Saida.
// It also holds the rules every insert and post of that dataset runs (the new
// item's defaults; the product key, unit description, reference price and ICMS
// data of a stored item) and the item's batch weighings (Q_Item_Lote), each
// stored as soon as it is posted, the note's net weight following them.
#include "framework/ui/U_DetailGrid2.h"

#include <QVariant>

class QGroupBox;
class QLabel;
class TF_Faturamento_Nota_Saida;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TDBText;
}

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida *detalhe);

    orvik::TDBEdit *DBEdit_CODIGO_PRODUTO = nullptr;
    orvik::SpeedButton *b_produto = nullptr;
    orvik::TDBText *DBText_DESCRICAO_PRODUTO = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_UNITARIO = nullptr;
    QLabel *Label_Desconto = nullptr;
    orvik::TDBEdit *DBEdit_DESCONTO = nullptr;
    QLabel *Label_Percentual = nullptr;
    orvik::TDBEdit *DBEdit_PESO = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_UNIDADE_MEDIDA = nullptr;
    orvik::TDBText *DBText_VALOR_TOTAL = nullptr;
    orvik::TDBText *DBText_VALOR_UNITARIO_PAUTA = nullptr;
    QGroupBox *GroupBox_Pesagens = nullptr;
    orvik::TDBGrid *DBGrid_Lote = nullptr;
    orvik::SpeedButton *B_AdicionaLote = nullptr;
    orvik::SpeedButton *B_ModificaLote = nullptr;
    orvik::SpeedButton *B_ExcluiLote = nullptr;

    orvik::Query *Q_Item_Lote = nullptr;
    orvik::DataSource *DS_Item_Lote = nullptr;

    static constexpr int kAlturaFrigorifico = 218;   // the weighings out of sight

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    // The item's save, then what the detail does after an item is stored.
    void Grava() override;

    // The preview of the line value (ties go to the even cent).
    void Valor_Total();
    // The weighings against the item's quantity: false (after the message,
    // the item back in edit) when they differ.
    bool Verifica_Pesagens();
    void b_produtoClick(QObject *Sender);
    void SaiProduto();
    void B_AdicionaLoteClick(QObject *Sender);
    void B_ModificaLoteClick(QObject *Sender);
    void B_ExcluiLoteClick(QObject *Sender);

private:
    orvik::Query &Item() const;
    orvik::Query &Nota() const;
    void NovoItem(orvik::Query &item);
    void AntesDeGravarItem(orvik::Query &item);
    void AntesDeGravarPesagem(orvik::Query &lote);
    void DepoisDeGravarPesagem(orvik::Query &lote);
    // Adds `diferenca` to the note's net weight (the note is kept in edit).
    void AjustaPesoNota(double diferenca);
    void GravaPesagemPendente();
    bool Frig() const;   // the branch "FRIG" alone
    TF_Faturamento_Nota_Saida *m_detalhe;
    int m_alturaProjetada = 0;
    double m_diferencaPeso = 0;   // of the weighing being posted
    QVariant m_item;              // the item shown (ID_ITEM_SAIDA_PRODUTO)
};

extern TF_Faturamento_Nota_Saida_Item *F_Faturamento_Nota_Saida_Item;
