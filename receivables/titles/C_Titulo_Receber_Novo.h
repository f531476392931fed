#pragma once
// The visual class of the receivable title list: the search panel (company,
// field, operator, text, case and status choices), the banded title grid
// view_TituloReceber, and the queries the list holds, above all the title
// query Q_Titulo_Receber through which every receivable title is created,
// saved and deleted. Its logic is TF_Titulo_Receber_Novo (U_Titulo_Receber_Novo.h).
#include "framework/ui/U_EntryGrid2.h"

class QRadioButton;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TComboBox;
class TDBLookupComboBox;
class TEdit;
class TcxGrid;
class TcxGridBandedTableView;
class UpdateSql;
} // namespace orvik

class TCF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Receber_Novo(QWidget *owner = nullptr);

    orvik::Query *Q_Titulo_Receber = nullptr;
    orvik::UpdateSql *Upd_Titulo_Receber = nullptr;
    orvik::DataSource *DS_Titulo_Receber = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;

    // Search panel.
    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *Combo_Empresa = nullptr;
    orvik::TComboBox *ComboBox1 = nullptr;   // field
    orvik::TComboBox *ComboBox2 = nullptr;   // operator
    orvik::TEdit *Word_Search = nullptr;
    QRadioButton *RB_Maiusculas = nullptr;
    QRadioButton *RB_Minusculas = nullptr;
    QRadioButton *RB_Identico = nullptr;
    orvik::TCheckBox *CB_Abertos = nullptr;
    orvik::TCheckBox *CB_Liquidados = nullptr;
    orvik::TCheckBox *CB_Vencidos = nullptr;
    orvik::SpeedButton *B_Pesquisa = nullptr;
    // Selection of the listed titles and their export.
    orvik::SpeedButton *b_Boleto = nullptr;   // boletos of the marked titles
    orvik::SpeedButton *b_SelecionarTodos = nullptr;
    orvik::SpeedButton *b_DesmarcarTodos = nullptr;
    orvik::SpeedButton *b_InverterSelecao = nullptr;
    orvik::SpeedButton *b_exportar = nullptr;
    orvik::SpeedButton *b_reabertura = nullptr;   // hidden and disabled
    QMenu *PopupMenu2 = nullptr;                  // the grid's
    orvik::MenuItem *Exportar1 = nullptr;
    orvik::MenuItem *Pesquisa1 = nullptr;   // F9 anywhere in the window

    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridBandedTableView *view_TituloReceber = nullptr;

protected:
    void RetranslateUi() override;
};
