#pragma once
// Controls of the NF-e / NFS-e number-range voiding window: the range being voided (series,
// first and last number, operation, reason) over an entry query of one record,
// and the list of the company's voidings that the authority accepted.
#include "framework/ui/U_DetailGrid5.h"

class QFrame;

namespace orvik {
class DataSource;
class Query;
class TComboBox;
class TDBEdit;
class TDBMemo;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Inutilizacao_eDoc : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_Inutilizacao_eDoc(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Inutiliza = nullptr;
    QFrame *Panel_Faixa = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_INICIAL = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_FINAL = nullptr;
    orvik::TComboBox *ComboBox_Operacao = nullptr;
    orvik::TDBMemo *DBMemo_MOTIVO = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *TV_Inutilizacao = nullptr;

    // The range being voided (cached updates, one record) and the list.
    orvik::Query *Q_Inutilizacao = nullptr;
    orvik::DataSource *DS_Inutilizacao = nullptr;
    orvik::Query *Q_Lista = nullptr;
    orvik::DataSource *DS_Lista = nullptr;
};
