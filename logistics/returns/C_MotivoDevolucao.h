#pragma once
// The list of the sales-return reasons: the active or the inactive ones, with
// the statements that write a reason.
#include "framework/ui/U_EntryGrid2.h"

namespace orvik {
class DataSource;
class TDBGrid;
class TRadioGroup;
class UpdateSql;
} // namespace orvik

class TCF_MotivoDevolucao : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_MotivoDevolucao(QWidget *owner = nullptr);

    orvik::Query *Q_MotivoDevolucao = nullptr;
    orvik::UpdateSql *UpdateSQL1 = nullptr;
    orvik::DataSource *DS_MainTable = nullptr;
    orvik::TRadioGroup *rdgAtivos = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;

    // The base texts, then the window's own title again.
    void RetranslateUi() override;
};
