#pragma once
// The visual class of the order search: a small tool window on top of the
// list with the order number, adviser, species and rancher codes, a date of a
// chosen kind and the states to list.
#include "framework/ui/U_Global_Form5.h"

class QLabel;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TDBLookupComboBox;
class TNumEdit;
class TRadioGroup;
class TcxDateEdit;
} // namespace orvik

class TCF_OrdemCompraPesquisa : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraPesquisa(QWidget *owner = nullptr);

    orvik::SpeedButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;
    orvik::MenuItem *Localizar1 = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Detalhes = nullptr;
    QWidget *TS_Periodo = nullptr;
    QWidget *TS_Situacao = nullptr;

    orvik::TNumEdit *NumEdit6 = nullptr;       // order number
    orvik::TNumEdit *NumEdit4 = nullptr;       // adviser code
    orvik::SpeedButton *SpeedButton2 = nullptr;
    QLabel *Label6 = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    orvik::TNumEdit *NumEdit5 = nullptr;       // rancher of the order
    orvik::SpeedButton *SpeedButton3 = nullptr;
    QLabel *Label7 = nullptr;
    orvik::TNumEdit *NumEdit1 = nullptr;       // rancher of a settlement's note
    orvik::SpeedButton *SpeedButton4 = nullptr;
    QLabel *Label8 = nullptr;

    orvik::TCheckBox *CheckBox7 = nullptr;
    orvik::TRadioGroup *RadioGroup1 = nullptr;
    orvik::TcxDateEdit *cxDateEdit1 = nullptr;
    orvik::TcxDateEdit *cxDateEdit2 = nullptr;

    orvik::TCheckBox *CheckBox1 = nullptr;     // Pendentes
    orvik::TCheckBox *CheckBox2 = nullptr;     // Fechadas
    orvik::TCheckBox *CheckBox3 = nullptr;     // Recebidas
    orvik::TCheckBox *CheckBox4 = nullptr;     // Calculadas
    orvik::TCheckBox *CheckBox5 = nullptr;     // Aprovadas
    orvik::TCheckBox *CheckBox6 = nullptr;     // Canceladas

    orvik::Query *Q_Tipo_Entidade = nullptr;
    orvik::Query *Q_Entidade = nullptr;
    orvik::Query *Q_EspecieGado = nullptr;
    orvik::DataSource *DS_EspecieGado = nullptr;
};
