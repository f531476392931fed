#pragma once
// The title data of the freight bills: the paying side's account, cost
// object, observation and due date, and the receiving side's account, cost
// object, collection species, due date and observation.
#include "framework/ui/U_Filter.h"

class QGroupBox;
class QLabel;

namespace orvik {
class TcxDateEdit;
class TEdit;
class TMemo;
}

class TCF_Fretes_CTRC_Titulo : public TFilter {
    Q_OBJECT
public:
    explicit TCF_Fretes_CTRC_Titulo(QWidget *owner = nullptr);

    QGroupBox *GroupBox_Pagar = nullptr;
    QLabel *Label_Empenho_Pagar = nullptr;
    orvik::TEdit *Edit_Empenho_Pagar = nullptr;
    orvik::SpeedButton *B_Empenho_Pagar = nullptr;
    QLabel *Label_Desc_Empenho_Pagar = nullptr;
    orvik::TEdit *Edit_Objeto_Custo = nullptr;
    orvik::SpeedButton *B_Objeto_Custo = nullptr;
    QLabel *Label_Desc_Objeto_Custo = nullptr;
    orvik::TMemo *Memo_Observacao = nullptr;
    QLabel *Label_Vencimento_Pagar = nullptr;
    orvik::TcxDateEdit *Date_Vencimento_Pagar = nullptr;

    QGroupBox *GroupBox_Receber = nullptr;
    QLabel *Label_Empenho_Receber = nullptr;
    orvik::TEdit *Edit_Empenho_Receber = nullptr;
    orvik::SpeedButton *B_Empenho_Receber = nullptr;
    QLabel *Label_Desc_Empenho_Receber = nullptr;
    orvik::TEdit *Edit_Objeto_Custo_Receber = nullptr;
    orvik::SpeedButton *B_Objeto_Custo_Receber = nullptr;
    QLabel *Label_Desc_Objeto_Custo_Receber = nullptr;
    orvik::TEdit *Edit_Especie_Cobranca = nullptr;
    orvik::SpeedButton *B_Especie_Cobranca = nullptr;
    QLabel *Label_Desc_Especie_Cobranca = nullptr;
    orvik::TcxDateEdit *Date_Vencimento_Receber = nullptr;
    orvik::TMemo *Memo_Observacao_Receber = nullptr;
};
