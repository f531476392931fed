#pragma once
// Controls of the criteria filter dialog (TF_FiltroGlobal2): eight criteria
// rows of connector, field, operator and values in a control grid over the
// in-memory Q_Criterio, with insert and delete buttons.
#include "framework/ui/U_Global_Form5.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBComboBox;
class TDBCtrlGrid;
class TDBEdit;
class TDBNavigator;
class UpdateSql;
}

class TCF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_FiltroGlobal2(QWidget *owner = nullptr);

    orvik::Query *Q_Criterio = nullptr;       // CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2
    orvik::UpdateSql *Upd_Criterio = nullptr; // comments only: the rows live in memory
    orvik::DataSource *DS_Criterio = nullptr;
    orvik::Query *QryTeste = nullptr;

    orvik::SpeedButton *B_OK = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;

    QLabel *Label1 = nullptr;   // "Critério de Seleção"
    QLabel *Label2 = nullptr;   // "Campo"
    QLabel *Label3 = nullptr;   // "Operador"
    QLabel *Label4 = nullptr;   // "Valor"
    orvik::TDBNavigator *DBNavigator1 = nullptr;
    orvik::TDBCtrlGrid *DBCtrlGrid1 = nullptr;
    orvik::TDBComboBox *DBComboBox3 = nullptr;   // CONECTOR: "E", "OU"
    orvik::TDBComboBox *DBComboBox1 = nullptr;   // CAMPO: the list's field names
    orvik::TDBComboBox *DBComboBox2 = nullptr;   // OPERADOR
    orvik::TDBEdit *DBEdit1 = nullptr;           // VALOR1
    orvik::TDBEdit *DBEdit2 = nullptr;           // VALOR2

    void RetranslateUi() override;
};
