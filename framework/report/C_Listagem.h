#pragma once
// Layout of the older grid listing (TF_Listagem): the older report base with
// an empty column header and detail and without the rules.
#include "framework/report/U_Relatorio_Default.h"

class TCF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TCF_Listagem(QObject *owner = nullptr);

    orvik::report::Band *ColumnHeaderBand1 = nullptr;
    orvik::report::Band *DetailBand1 = nullptr;
};
