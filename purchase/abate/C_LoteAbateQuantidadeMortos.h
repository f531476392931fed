#pragma once
// The visual class of the dead-animal counts of a lot: the counts in transit
// and in quarantine with their total, and their weights. Its logic is
// TF_LoteAbateQuantidadeMortos.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBNumEdit;
} // namespace orvik

class TCF_LoteAbateQuantidadeMortos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_LoteAbateQuantidadeMortos(QWidget *owner = nullptr);

    // The lot row with the caller's weights, company and weighed count.
    orvik::Query *Q_LoteAbate = nullptr;
    orvik::DataSource *DS_LoteAbate = nullptr;
    orvik::TDBNumEdit *DBEdit_MortosViagem = nullptr;
    orvik::TDBNumEdit *DBEdit_MortosSequestro = nullptr;
    orvik::TDBNumEdit *DBEdit_TotalMortos = nullptr;
    orvik::TDBNumEdit *DBEdit_PesoViagem = nullptr;
    orvik::TDBNumEdit *DBEdit_PesoSequestro = nullptr;
    orvik::TDBNumEdit *DBEdit_PesoTotal = nullptr;
};
