#pragma once
// The visual class of the bonus editor: the order, its fidelity bonus and
// justification, and the grid of the lots' quality bonuses with its buttons.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;

namespace orvik {
class DataSource;
class Query;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBText;
class UpdateSql;
} // namespace orvik

class TCF_BonusDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Lista`: the data source of the bonus list, whose current row is edited.
    explicit TCF_BonusDetalhe(QWidget *owner = nullptr, orvik::DataSource *Lista = nullptr);

    orvik::DataSource *DS_MainTable = nullptr;
    orvik::TDBText *DBText_ORDEM = nullptr;
    orvik::TDBEdit *DBEdit_BONUS_FIDELIDADE = nullptr;
    orvik::TDBMemo *DBMemo_JUSTIFICATIVA = nullptr;
    QGroupBox *GroupBox_BonusLote = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;   // include
    orvik::SpeedButton *SpeedButton6 = nullptr;   // exclude
    orvik::TDBGrid *DBGrid_BonusLote = nullptr;
    orvik::Query *Q_BonusLote = nullptr;
    orvik::DataSource *DS_BonusLote = nullptr;
    orvik::UpdateSql *UPD_BonusLote = nullptr;
};
