/*
 * Declares the form base whose constructor creates the controls and queries; the members are
 * public pointers, which the derived form reads, binds and opens.
 */
#pragma once
// The parameters of the cash-available report: company, period and layout,
// and the queries the report reads.
#include "framework/report/U_Print_Form5.h"

class QLabel;
class QGroupBox;

namespace orvik {
class DataSource;
class Query;
class TDBLookupComboBox;
class TcxDateEdit;
class TRadioGroup;
}

class TCF_RSaldoDisponivelVencimento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TCF_RSaldoDisponivelVencimento(QWidget *owner = nullptr);

    QGroupBox *GB_Empresa = nullptr;
    orvik::TDBLookupComboBox *LCB_Empresa = nullptr;
    QGroupBox *GB_Periodo = nullptr;
    orvik::TcxDateEdit *DE_DataInicial = nullptr;
    QLabel *L_A = nullptr;
    orvik::TcxDateEdit *DE_DataFinal = nullptr;
    orvik::TRadioGroup *RG_Opcoes = nullptr;

    orvik::Query *Q_Empresa = nullptr;
    // Filled through the address passed to NewQuery along with Q_Empresa, and then used as the
    // list source of LCB_Empresa.
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Totais = nullptr;
    orvik::Query *Q_Sintetico = nullptr;
    orvik::Query *Q_Analitico = nullptr;
};
