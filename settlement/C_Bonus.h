#pragma once
// The visual class of the order bonus list: the company list and the grid of
// the order's fidelity bonus.
#include "framework/ui/U_EntryGrid5.h"

class QFrame;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class TDBLookupComboBox;
} // namespace orvik

class TCF_Bonus : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Bonus(QWidget *owner = nullptr);

    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *cbEmpresa = nullptr;
    orvik::Query *qryEmpresa = nullptr;
    orvik::DataSource *DS_qryEmpresa = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
};
