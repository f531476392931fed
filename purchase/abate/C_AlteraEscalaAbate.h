#pragma once
// The visual class of the slaughter schedule editor: the production line and
// slaughter date, the lots of that day and line in kill order with the two
// sequence buttons, and the footer of heads. Its logic is
// TF_OrdemCompraAlteraEscalaAbate (U_OrdemCompraAlteraEscalaAbate.h).
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class TcxDateEdit;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
class TDBLookupComboBox;
class TDBText;
} // namespace orvik

class TCF_AlteraEscalaAbate : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_AlteraEscalaAbate(QWidget *owner = nullptr);

    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    orvik::TcxDateEdit *cxDateEdit1 = nullptr;
    // The slaughter lines the user may plan (list of the line lookup).
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    // Heads of the day by sex for the footer.
    orvik::Query *Q_Totais = nullptr;
    orvik::DataSource *DS_Totais = nullptr;
    // The lot company's purchase parameters.
    orvik::Query *Q_Parametros = nullptr;

    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *cxGrid1DBTableView1 = nullptr;
    orvik::TcxGridColumn *cxGrid1Sequencia = nullptr;
    orvik::TcxGridColumn *cxGrid1Lote = nullptr;
    orvik::TcxGridColumn *cxGrid1Curral = nullptr;
    orvik::TcxGridColumn *cxGrid1OrdemCompra = nullptr;
    orvik::TcxGridColumn *cxGrid1Pecuarista = nullptr;
    orvik::TcxGridColumn *cxGrid1Observacao = nullptr;
    orvik::TcxGridColumn *cxGrid1Especie = nullptr;
    orvik::TcxGridColumn *cxGrid1QuantidadePrevista = nullptr;
    orvik::TcxGridColumn *cxGrid1Quantidade = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr;   // earlier in the kill order
    orvik::SpeedButton *SpeedButton1 = nullptr;   // later in the kill order

    QFrame *Panel2 = nullptr;
    orvik::TDBText *DBText_TotalBoi = nullptr;
    orvik::TDBText *DBText_TotalVaca = nullptr;
    orvik::TDBText *DBText_TotalPrevisto = nullptr;
    orvik::TDBText *DBText_TotalGeral = nullptr;
};
