#pragma once
// Controls of the CT-e number-range voiding window: the company and the issuing carrier,
// the range being voided (series, first and last number, reason) over an
// entry query of one record, and the list of the issuer's voidings that the
// authority accepted.
#include "framework/ui/U_DetailGrid5.h"

class QFrame;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TComboBox;
class TDBEdit;
class TDBMemo;
class TNumEdit;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Inutilizacao_CTe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_Inutilizacao_CTe(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Inutiliza = nullptr;
    QFrame *Panel_Faixa = nullptr;
    orvik::TComboBox *ComboBox_Empresa = nullptr;
    orvik::TNumEdit *NumEdit_Emitente = nullptr;   // the issuer's entity code
    orvik::SpeedButton *B_Emitente = nullptr;
    QLabel *Label_NomeEmitente = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_INICIAL = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_FINAL = nullptr;
    orvik::TDBMemo *DBMemo_MOTIVO = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *TV_Inutilizacao = nullptr;

    orvik::Query *Q_Inutilizacao = nullptr;
    orvik::DataSource *DS_Inutilizacao = nullptr;
    orvik::Query *Q_Lista = nullptr;
    orvik::DataSource *DS_Lista = nullptr;
    orvik::Query *Q_Empresas = nullptr;
};
