#pragma once
// The visual class of the bank editor ("Banco Detalhe"): the bank's header on
// the register's record, the boleto field maps of the bank ("Pagamento
// Eletrônico") and the cheque and boleto print settings ("Modelos"). Its
// logic is TF_BancoDetalhe.
#include "framework/ui/U_DetailGrid5.h"

class QTabWidget;

namespace orvik {
class DataSource;
class TcxGrid;
class TcxGridTableView;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_BancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `banco`: the register's record (F_Banco->DS_MainTable).
    TCF_BancoDetalhe(QWidget *owner, orvik::DataSource *banco);

    orvik::DataSource *DS_Banco;
    orvik::TDBEdit *DBEdit_CODIGO_BANCO = nullptr;
    orvik::TDBEdit *DBEdit_NOME = nullptr;
    orvik::TDBEdit *DBEdit_HOME_PAGE = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_CONTA = nullptr;
    orvik::SpeedButton *B_ContaCorrente = nullptr;
    orvik::TDBText *DBText_NOME_CONTA_CORRENTE = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_PagamentoEletronico = nullptr;
    QWidget *TS_Modelos = nullptr;
    // The bank's field maps (ORVIK_FIN.CONFIG_BOLETO), by kind and order.
    orvik::Query *Q_Config_Boleto = nullptr;
    orvik::DataSource *DS_Config_Boleto = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *TV_Config_Boleto = nullptr;
    orvik::SpeedButton *B_AdicionaConfig = nullptr;
    orvik::SpeedButton *B_ModificaConfig = nullptr;
    orvik::SpeedButton *B_ExcluiConfig = nullptr;
    orvik::SpeedButton *B_CopiaConfig = nullptr;
    QMenu *PopupMenuConfig = nullptr;
    orvik::MenuItem *AdicionaConfig1 = nullptr;
    orvik::MenuItem *ModificaConfig1 = nullptr;
    orvik::MenuItem *ExcluiConfig1 = nullptr;
    orvik::MenuItem *CopiaConfig1 = nullptr;
    orvik::SpeedButton *B_Cheque = nullptr;
    orvik::SpeedButton *B_Boleto = nullptr;
};
