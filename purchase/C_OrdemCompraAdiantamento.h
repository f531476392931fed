#pragma once
// The visual class of the advance dialog: date, value, kind, deduction, title
// species, commitment, paying company and the payee's bank account over the
// order editor's current advance. Its logic is TF_OrdemCompraAdiantamento
// (U_OrdemCompraAdiantamento.h).
#include "framework/ui/U_DetailGrid5.h"
#include "purchase/Favorecido.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class TCheckBox;
class TDBCheckBox;
class TDBComboBox;
class TDBDateEdit;
class TDBLookupComboBox;
} // namespace orvik

class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5, public purchase::ControlesFavorecido {
    Q_OBJECT
public:
    // Adiantamento: the data source of the editor's advances.
    TCF_OrdemCompraAdiantamento(QWidget *owner, orvik::DataSource *Adiantamento);

    // The payee fields of an advance.
    static const purchase::CamposFavorecido Campos;

    orvik::DataSource *DS_Adiantamento;
    orvik::TDBDateEdit *cxDataPagamento = nullptr;
    orvik::TDBEdit *DBEdit1 = nullptr;            // value
    orvik::TDBComboBox *DBComboBox1 = nullptr;    // kind
    orvik::TDBCheckBox *DBCheckBox1 = nullptr;    // deducted from the final settlement
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    QLabel *lblEmpenho = nullptr;
    orvik::TDBEdit *DBEdit6 = nullptr;            // commitment
    orvik::SpeedButton *SpeedButton1 = nullptr;
    orvik::TDBText *DBText_Empenho = nullptr;
    QGroupBox *gbEmpresa = nullptr;
    orvik::TDBEdit *DBEdit7 = nullptr;            // paying company
    orvik::SpeedButton *SpeedButton2 = nullptr;
    orvik::TDBText *DBText_Empresa = nullptr;
    QGroupBox *gbFavorecido = nullptr;
    orvik::TCheckBox *ChkBxIncluirContaCorrenteEntidade = nullptr;
    // Prints the advance sheet.
    orvik::SpeedButton *B_Imprimir = nullptr;

    // The title species the user may use.
    orvik::Query *Q_Especie_Titulo = nullptr;
    orvik::DataSource *DS_Especie_Titulo = nullptr;
};
