#pragma once
// The visual class of the cheque editor ("Detalhe Recebimento Cheque") over the
// workbench's cheque query: bank, agency, account and cheque number (typed, or
// read from the CMC-7 line), species, the CMC-7 line with its button, the due
// dates, the client and expense code shown, bearer and value, and the reader's
// "Configurar" with its lamp. Its logic is in U_Recebimento_Titulo_Cheque_Detalhe.h.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;

namespace orvik {
class DataSource;
class TComDataPacket;
class TComLed;
class TComPort;
class TDBDateEdit;
class TDBEdit;
class TDBText;
} // namespace orvik

class TCF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Recebimento_Titulo_Cheque_Detalhe(QWidget *owner, orvik::DataSource *cheques);

    orvik::DataSource *DS_Cheque_Pre = nullptr;
    orvik::TComPort *ComPort1 = nullptr;
    orvik::TComDataPacket *ComDataPacket1 = nullptr;

    orvik::TDBEdit *DBEdit1 = nullptr;        // bank code
    orvik::SpeedButton *b_banco = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;        // agency
    orvik::TDBEdit *DBEdit3 = nullptr;        // account
    orvik::TDBEdit *DBEdit4 = nullptr;        // cheque number
    orvik::TDBEdit *DBEdit5 = nullptr;        // species
    orvik::SpeedButton *B_Especie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *DBEdit6 = nullptr;        // CMC-7 line
    orvik::SpeedButton *B_CodigoBarra = nullptr;
    orvik::TDBDateEdit *DBDateEdit1 = nullptr;   // original due date
    orvik::TDBDateEdit *DBDateEdit2 = nullptr;   // due date
    orvik::TDBText *DBText_Cliente = nullptr;
    QLabel *Label_Cliente = nullptr;
    QLabel *Label_Empenho = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    orvik::TDBText *DBText_DescricaoEmpenho = nullptr;
    orvik::TDBEdit *DBEdit7 = nullptr;        // bearer
    orvik::TDBEdit *DBEdit8 = nullptr;        // value
    QLabel *Label_Leitor = nullptr;
    orvik::SpeedButton *B_Porta = nullptr;
    orvik::TComLed *ComLed1 = nullptr;
};
