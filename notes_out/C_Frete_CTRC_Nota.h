#pragma once
// The editor of one note carried by a freight bill: the species, then the
// panel of the model (own NF-e, another issuer's NF-e by its key, or a paper
// note with its totals), bound to the bill detail's notes dataset.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;

namespace orvik {
class DataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
}

class TCF_Frete_CTRC_Nota : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `owner` is the bill detail, whose notes the controls show.
    explicit TCF_Frete_CTRC_Nota(QWidget *owner);

    orvik::DataSource *DS_FreteCTRCNota = nullptr;   // the detail's

    orvik::TDBRadioGroup *DBRadio_MODELO_NF = nullptr;
    QGroupBox *Panel_NFe = nullptr;
    orvik::TDBCheckBox *DBCheck_NOTA_FISCAL_PROPRIA = nullptr;
    QGroupBox *Panel_Propria = nullptr;
    orvik::TDBEdit *DBEdit_NOTA_SAIDA = nullptr;
    orvik::SpeedButton *B_NotaSaida = nullptr;
    orvik::TDBText *DBText_CHAVE_ACESSO = nullptr;
    QGroupBox *Panel_Terceiros = nullptr;
    orvik::TDBEdit *DBEdit_CHAVE_ACESSO_NFE = nullptr;
    QGroupBox *Panel_Papel = nullptr;
    orvik::TDBDateEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_NATUREZA_OPERACAO = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_DOCUMENTO = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO_ICMS_ST = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_ICMS_ST = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_PRODUTOS = nullptr;
    orvik::TDBEdit *DBEdit_VALOR_TOTAL_NF = nullptr;
};
