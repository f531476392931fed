#pragma once
// The visual class of the settlement parameters dialog: the advances the
// settlement may deduct (upper list) and those chosen for its note (lower
// list, the value editable), the expense and the two advance totals, and Ok.
#include "framework/ui/U_Single_Form5.h"

class QGroupBox;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class TNumEdit;
class UpdateSql;
} // namespace orvik

class TCF_FaturamentoDetalheDesconto : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_FaturamentoDetalheDesconto(QWidget *owner = nullptr);

    QGroupBox *GroupBox_Adiantamentos = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Adiciona = nullptr;
    orvik::SpeedButton *B_Remove = nullptr;
    QGroupBox *GroupBox_NotaEntrada = nullptr;
    orvik::TDBGrid *DBGrid2 = nullptr;
    QGroupBox *GroupBox_Parametros = nullptr;
    orvik::TNumEdit *edtDespesa = nullptr;
    orvik::TNumEdit *edtAdiantamentoIcms = nullptr;
    orvik::TNumEdit *edtAdiantamentoCompra = nullptr;
    orvik::SpeedButton *B_Ok = nullptr;

    orvik::Query *Q_Adiantamento = nullptr;
    orvik::DataSource *DS_Adiantamento = nullptr;
    orvik::Query *Q_TempAdiantamento = nullptr;
    orvik::DataSource *DS_TempAdiantamento = nullptr;
    orvik::UpdateSql *UPD_TempAdiantamento = nullptr;
};
