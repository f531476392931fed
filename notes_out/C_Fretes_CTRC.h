#pragma once
// The road freight bill list: company, period and state boxes over a
// multi-select grid of the bills, the list's query with its update object,
// the company parameters and the queries of the freight classes.
#include "framework/ui/U_EntryGrid2.h"

class QFrame;
class QGroupBox;

namespace orvik {
class DataSource;
class TCheckBox;
class TcxDateEdit;
class TDBGrid;
class TDBLookupComboBox;
class UpdateSql;
namespace report {
class RDprint;
}
}

class TCF_Fretes_CTRC : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_Fretes_CTRC(QWidget *owner = nullptr);

    orvik::Query *Q_Fretes = nullptr;
    orvik::UpdateSql *UPD_Fretes = nullptr;
    orvik::DataSource *DS_Fretes = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_PropriedadeRural = nullptr;
    orvik::Query *Q_Verifica_Coligada = nullptr;
    orvik::Query *Q_Terceiros = nullptr;
    orvik::Query *Q_Relatorio = nullptr;
    // The bill form's job and the manifest report's job (objectName "RDprint").
    orvik::report::RDprint *RDprint1 = nullptr;
    orvik::report::RDprint *RDprintManifesto = nullptr;

    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *Combo_Empresa = nullptr;
    orvik::TcxDateEdit *Date_Inicial = nullptr;
    orvik::TcxDateEdit *Date_Final = nullptr;
    QGroupBox *GroupBox_Situacao = nullptr;
    orvik::TCheckBox *CB_Pendentes = nullptr;
    orvik::TCheckBox *CB_Impressos = nullptr;
    orvik::TCheckBox *CB_Cancelados = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;

    // B_Print is "&Imprime".
    orvik::SpeedButton *B_Visualiza = nullptr;
    orvik::SpeedButton *B_Cancelar = nullptr;
    orvik::SpeedButton *B_Liberar = nullptr;
    orvik::SpeedButton *B_Manifesto = nullptr;
    orvik::SpeedButton *B_Imprime_Manifesto = nullptr;
    orvik::SpeedButton *B_Liberar_Emissao = nullptr;
};
