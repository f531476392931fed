#pragma once
// The visual class of "Acerto", the settlements of one cattle purchase order
// (read only: the settlements are made by the cattle settlement), and the
// parameters of the order's company. Its logic is TF_Acerto.
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class Query;
class TDBGrid;
} // namespace orvik

class TCF_Acerto : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Acerto(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::Query *Q_Parametros = nullptr;
};
