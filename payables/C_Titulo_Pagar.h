#pragma once
// The visual class of the payable title list: the search panel (company,
// field, operator, text, case and status choices), the title grid with its
// "PagFor" pictures, and the queries the list holds, above all the title
// query through which every payable title is created, saved and deleted. Its
// logic is TF_Titulo_Pagar (U_Titulo_Pagar.h).
#include "framework/ui/U_EntryGrid2.h"

#include <QPixmap>

class QRadioButton;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TComboBox;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class UpdateSql;
} // namespace orvik

class TCF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Pagar(QWidget *owner = nullptr);

    orvik::Query *Q_TituloPagar = nullptr;
    orvik::UpdateSql *UpdateSQL1 = nullptr;
    orvik::DataSource *DS_TituloPagar = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_BloqueiaAlteracaoTitulo = nullptr;

    // Search panel.
    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *Combo_Empresa = nullptr;
    orvik::TComboBox *ComboBox1 = nullptr;
    orvik::TComboBox *ComboBox2 = nullptr;
    orvik::TEdit *Word_Search = nullptr;
    QRadioButton *RB_Maiusculas = nullptr;
    QRadioButton *RB_Minusculas = nullptr;
    QRadioButton *RB_Identico = nullptr;
    orvik::TCheckBox *CB_Abertos = nullptr;
    orvik::TCheckBox *CB_Liquidados = nullptr;
    orvik::TCheckBox *CB_Vencidos = nullptr;
    orvik::TCheckBox *CB_PagFor = nullptr;
    orvik::SpeedButton *B_Pesquisa = nullptr;
    orvik::MenuItem *Pesquisa1 = nullptr;   // F9 anywhere in the window

    orvik::TDBGrid *DBGrid1 = nullptr;

    // "&Recibo" and "Solicitação de C&heque" of the tool bar.
    orvik::SpeedButton *B_Recibo = nullptr;
    orvik::SpeedButton *b_solicitacao = nullptr;

    // The two pictures of the "PagFor" column: no electronic payment waiting
    // for its return, and one waiting.
    QPixmap ImagePagFor0;
    QPixmap ImagePagFor1;
};
