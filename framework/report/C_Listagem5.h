#pragma once
// Layout of the grid listing (TF_Listagem5): the report base with an empty
// column header and detail, which CriaRelatorio fills, and without the rules.
#include "framework/report/U_Relatorio_Default5.h"

class TCF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TCF_Listagem5(QObject *owner = nullptr);

    orvik::report::Band *ColumnHeaderBand1 = nullptr;
    orvik::report::Band *DetailBand1 = nullptr;
};
