#pragma once
// Controls of the older filter dialog (TF_FiltroGlobal): the criterion tab
// with the field list, the criterion shown as it is built and the operator
// buttons, and the sort tab with the fields to sort by.
#include "framework/ui/U_Global_Form5.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace orvik {
class Query;
}

class TCF_FiltroGlobal : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_FiltroGlobal(QWidget *owner = nullptr);

    orvik::Query *Query1 = nullptr;   // tries the new statement

    orvik::SpeedButton *B_OK = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabCriterio = nullptr;
    QLabel *Label1 = nullptr;                 // "Campos disponíveis"
    QListWidget *ListFieldWhere = nullptr;
    QLabel *Label2 = nullptr;                 // "Critério"
    QPlainTextEdit *MemoWhere = nullptr;      // the criterion as built; not typed into
    orvik::SpeedButton *SpeedButton1 = nullptr;   // "&Limpar"
    orvik::SpeedButton *SpeedButton2 = nullptr;   // "&Restaurar"
    QGroupBox *GroupBox1 = nullptr;           // "Operadores"
    orvik::SpeedButton *B_Igual = nullptr;
    orvik::SpeedButton *B_Diferente = nullptr;
    orvik::SpeedButton *B_Menor = nullptr;
    orvik::SpeedButton *B_Maior = nullptr;
    orvik::SpeedButton *B_MenorIgual = nullptr;
    orvik::SpeedButton *B_MaiorIgual = nullptr;
    orvik::SpeedButton *B_AbreParenteses = nullptr;
    orvik::SpeedButton *B_FechaParenteses = nullptr;
    orvik::SpeedButton *B_E = nullptr;
    orvik::SpeedButton *B_OU = nullptr;
    orvik::SpeedButton *B_IniciadoPor = nullptr;
    orvik::SpeedButton *B_Contendo = nullptr;
    orvik::SpeedButton *B_FinalizadoPor = nullptr;
    orvik::SpeedButton *B_Periodo = nullptr;

    QWidget *TabClassificacao = nullptr;
    QLabel *Label3 = nullptr;                 // "Campos disponíveis"
    QListWidget *ListFieldOrder = nullptr;
    QLabel *Label4 = nullptr;                 // "Classificar por"
    QListWidget *ListFieldOrderSelect = nullptr;
    QCheckBox *ckDesc = nullptr;
    orvik::SpeedButton *B_adiciona = nullptr;
    orvik::SpeedButton *B_Remove = nullptr;

    void RetranslateUi() override;
};
