#pragma once
// The standalone outgoing note's editor over the list's note record: the
// note's numbering, dates, category, customer and totals on the first tab
// with the referenced-note, fiscal-coupon and shipment panels, and the
// carrier and volumes on the second.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;
class QTabWidget;

namespace orvik {
class DataSource;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TcxDBDateEdit;
}

class TCF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `owner` is the standalone-note list, whose note record the fields edit.
    explicit TCF_Nota_Avulsa_Detalhe(QWidget *owner);

    orvik::DataSource *DS_Nota_Saida = nullptr;   // the list's
    orvik::Query *Q_Titulo_Receber = nullptr;
    orvik::Query *Q_Tributacao = nullptr;
    orvik::Query *Q_Gera_Tributacao = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;    // NOTA_SAIDA
    orvik::TDBEdit *DBEdit_ESPECIE = nullptr;
    orvik::TDBEdit *DBEdit5 = nullptr;    // SERIE
    orvik::TcxDBDateEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TcxDBDateEdit *DBEdit_DATA_SAIDA = nullptr;
    orvik::TDBEdit *DBEdit17 = nullptr;   // SEQUENCIAL_CATEGORIA_PEDIDO
    orvik::TDBEdit *DBEdit_CODIGO_CLIENTE = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_PEDIDO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_CONDICAO_PAGAMENTO = nullptr;
    orvik::TDBEdit *DBEdit13 = nullptr;   // ID_PROPRIEDADE_RURAL
    orvik::TDBEdit *DBEdit_TOTAL_PRODUTOS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_TOTAL = nullptr;
    orvik::TDBCheckBox *DBCheck_NOTA_MANUAL = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr;    // OBSERVACOES_CORPO
    orvik::TDBMemo *DBMemo2 = nullptr;    // OBSERVACOES_ADICIONAIS

    QGroupBox *PainelNotaReferencia = nullptr;
    orvik::TDBEdit *DBEdtNotaRef = nullptr;   // ID_NOTA_FISCAL_REFERENCIA
    QGroupBox *GroupBox2 = nullptr;
    orvik::TDBRadioGroup *DBRadio_FINALIDADE_EMISSAO = nullptr;
    QGroupBox *PainelCupomFiscal = nullptr;
    orvik::TDBEdit *DBEdit26 = nullptr;   // CODIGO_PDV
    orvik::TDBEdit *DBEdit25 = nullptr;   // NUMERO_CUPOM_FISCAL
    orvik::TcxDBDateEdit *cxDBDateEdit1 = nullptr;   // DATA_EMISSAO_CUPOM_FISCAL
    QGroupBox *pnlEmbarque = nullptr;
    orvik::TDBEdit *DBEdit_SEQUENCIAL_PORTO = nullptr;

    orvik::TDBEdit *DBEdit_SEQUENCIAL_TRANSPORTADORA = nullptr;
    orvik::SpeedButton *B_Transportadora = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_VOLUMES = nullptr;
    orvik::TDBEdit *DBEdit_PESO_LIQUIDO = nullptr;
    orvik::TDBEdit *DBEdit_PESO_BRUTO = nullptr;
    orvik::TDBEdit *DBEdit_PLACA_VEICULO = nullptr;
    orvik::TDBEdit *DBEdit_UF_PLACA = nullptr;

    // Menu items of the editor's child lists (items, titles, taxes, volumes).
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Adiciona4 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;
    orvik::MenuItem *Exclui4 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Modifica3 = nullptr;
    orvik::MenuItem *Reprocessar1 = nullptr;
};
