#pragma once
// The visual class of the settlement line editor ("Detalhes Recebimento
// Título"): the title's species, number, due date, value and open value, gross
// or net typed, two surcharges, two discounts, their four accounts with
// lookups and descriptions, the date and the observation, all bound to the
// workbench's DS_Recebimento_Titulo. Its logic is in
// U_Recebimento_Titulo_Banco_Detalhe.h.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;
class QRadioButton;

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

class TCF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Recebimento_Titulo_Banco_Detalhe(QWidget *owner, orvik::DataSource *recebimento);

    orvik::DataSource *DS_Recebimento_Titulo;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBText *DBText_Titulo = nullptr;
    orvik::TDBText *DBText_Vencimento = nullptr;
    orvik::TDBText *DBText_Valor = nullptr;
    orvik::TDBText *DBText_ValorAberto = nullptr;
    QRadioButton *Radio_Bruto = nullptr;
    QRadioButton *Radio_Liquido = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;     // VALOR_BRUTO
    orvik::TDBEdit *DBEdit6 = nullptr;     // VALOR_LIQUIDO
    orvik::TDBEdit *DBEdit7 = nullptr;     // ACRESCIMO1
    orvik::TDBEdit *DBEdit8 = nullptr;     // ACRESCIMO2
    orvik::TDBEdit *DBEdit9 = nullptr;     // DESCONTO1
    orvik::TDBEdit *DBEdit10 = nullptr;    // DESCONTO2
    orvik::TDBEdit *DBEdit11 = nullptr;    // CONTA_CA1
    orvik::SpeedButton *b_ca1 = nullptr;
    QLabel *Label_CA1 = nullptr;
    orvik::TDBEdit *DBEdit12 = nullptr;    // CONTA_CA2
    orvik::SpeedButton *b_ca2 = nullptr;
    QLabel *Label_CA2 = nullptr;
    orvik::TDBEdit *DBEdit13 = nullptr;    // CONTA_CD1
    orvik::SpeedButton *b_cd1 = nullptr;
    QLabel *Label_CD1 = nullptr;
    orvik::TDBEdit *DBEdit14 = nullptr;    // CONTA_CD2
    orvik::SpeedButton *b_cd2 = nullptr;
    QLabel *Label_CD2 = nullptr;
    orvik::TDBDateEdit *AdrockDBDateTimeEdit1 = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr;
};
