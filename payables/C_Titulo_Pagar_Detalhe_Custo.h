#pragma once
// The visual class of the cost-line dialog of a payable title ("Distribuição
// Financeira"): value, the destination group (commitment, cost object and the
// ledger account they post to), the remark, the accounting history and the
// title's totals. Its controls are bound to the editor's cost lines
// (DS_Custo_Titulo_Pagar) and totals (DS_Total_Custo); its logic is
// TF_Titulo_Pagar_Detalhe_Custo.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

class TCF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Titulo_Pagar_Detalhe_Custo(QWidget *owner, orvik::DataSource *custos, orvik::DataSource *totais);

    orvik::DataSource *DS_Custo_Titulo_Pagar;
    orvik::DataSource *DS_Total_Custo;
    // The ledger account of a commitment in the title's company.
    orvik::Query *Q_ContaContabil = nullptr;

    orvik::TDBEdit *DBEdit_Valor = nullptr;
    QGroupBox *GB_Destino = nullptr;
    QLabel *Label_Empenho = nullptr;
    orvik::TDBEdit *DBEdit_Empenho = nullptr;
    orvik::SpeedButton *b_Empenho = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    orvik::TDBEdit *DBEdit_ObjetoCusto = nullptr;
    orvik::SpeedButton *b_ObjetoCusto = nullptr;
    orvik::TDBText *DBText_ObjetoCusto = nullptr;
    QLabel *Label_Conta = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
    QGroupBox *Panel_Historico = nullptr;
    orvik::TDBEdit *DBEdit_Historico = nullptr;
    orvik::SpeedButton *b_Historico = nullptr;
    orvik::TDBText *DBText_Historico = nullptr;
    orvik::TDBText *DBText_Distribuido = nullptr;
    QLabel *Label_ADistribuir = nullptr;
};
