#pragma once
// TF_Nota_Faturada_Volumes ("Alterar Volumes Nota Fiscal Saída"): the number of
// volumes of the invoiced notes, typed in a grid over the list's notes and
// saved by the base editor.
#include "framework/ui/U_DetailGrid2.h"

class TF_Nota_Faturada;

namespace orvik {
class TDBGrid;
}

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Volumes(TF_Nota_Faturada *lista);

    orvik::TDBGrid *DBGrid1 = nullptr;

    void FormShow(QObject *Sender) override;
};

extern TF_Nota_Faturada_Volumes *F_Nota_Faturada_Volumes;
