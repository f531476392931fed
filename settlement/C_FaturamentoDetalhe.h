#pragma once
// The visual class of the settlement header: the order of the invoicing
// window's current row, the settlement's category, SEFAZ payment and dates,
// the grid of the order's settlements and the grid of a settlement's notes,
// each with its legend, and the header's actions.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class TNumEdit;
class TcxDateEdit;
class UpdateSql;
namespace report {
class RDprint;
}
} // namespace orvik

class TCF_FaturamentoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Ordem`: the invoicing window's list, whose current row is the order.
    explicit TCF_FaturamentoDetalhe(QWidget *owner = nullptr, orvik::DataSource *Ordem = nullptr);

    orvik::DataSource *DS_Ordem = nullptr;

    QFrame *Panel_Ordem = nullptr;
    QFrame *Panel_Acerto = nullptr;
    orvik::TNumEdit *edtCategoriaEntrada = nullptr;
    orvik::SpeedButton *spbCategoriaEntrada = nullptr;
    QLabel *lblCategoriaEntrada = nullptr;
    orvik::TDBLookupComboBox *DBLKPgtoSEFAZ = nullptr;
    orvik::TDBEdit *dbeDescricaoMeioPagamento = nullptr;
    orvik::TcxDateEdit *cxDataEmissao = nullptr;
    orvik::TcxDateEdit *cxDataEntrada = nullptr;
    orvik::TDBText *DBText_Previdencia = nullptr;
    orvik::TCheckBox *CheckBox_Terceiros = nullptr;

    QGroupBox *GroupBox_Faturamentos = nullptr;
    orvik::TDBGrid *DBGrid_Acerto = nullptr;
    QLabel *Label_Legenda = nullptr;
    QLabel *Label_Encerrados = nullptr;
    QLabel *Label_NaoEncerrados = nullptr;
    QLabel *Label_Cancelados = nullptr;

    QGroupBox *GroupBox_Notas = nullptr;
    orvik::TDBGrid *DBGrid_NF = nullptr;
    QLabel *lblNaoEmitidas = nullptr;
    QLabel *lblEmitidas = nullptr;
    QLabel *lblCanceladas = nullptr;
    QLabel *lblDenegadas = nullptr;

    orvik::SpeedButton *SpeedButton4 = nullptr;   // new settlement
    orvik::SpeedButton *SpeedButton5 = nullptr;   // alter
    orvik::SpeedButton *SpeedButton6 = nullptr;   // delete
    orvik::SpeedButton *SpeedButton8 = nullptr;   // financial documents
    orvik::SpeedButton *B_Encerrar = nullptr;
    orvik::SpeedButton *SpeedButton15 = nullptr;  // e-document manager
    orvik::SpeedButton *B_Bonus = nullptr;
    orvik::SpeedButton *B_Email = nullptr;

    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    orvik::MenuItem *Imprime2 = nullptr;      // hidden, Ctrl+I
    orvik::MenuItem *Parametros2 = nullptr;   // hidden, Ctrl+P
    orvik::MenuItem *Atalhos2 = nullptr;      // hidden; key from PARAMETROS.FUNCAO

    orvik::Query *Q_Acerto = nullptr;
    orvik::DataSource *DS_Acerto = nullptr;
    orvik::UpdateSql *UPD_Acerto = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_Entidade = nullptr;
    orvik::Query *Q_PgtoSEFAZ = nullptr;
    orvik::DataSource *DS_PgtoSEFAZ = nullptr;
    orvik::Query *Q_CodSEFAZ = nullptr;
    orvik::DataSource *DS_CodSEFAZ = nullptr;
    orvik::Query *Q_ExibeNF = nullptr;
    orvik::DataSource *DS_ExibeNF = nullptr;
    orvik::Query *Q_Funcionario = nullptr;
    // The dot-matrix printing component a return note's print routine receives.
    orvik::report::RDprint *RDprint = nullptr;
};
