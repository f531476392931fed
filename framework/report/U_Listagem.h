#pragma once
// TF_Listagem: the older grid listing, used by the older list base. It takes
// the visible columns of a data grid; titles keep the title's alignment (left)
// and values the column's (numbers right unless the column says otherwise).
#include "framework/report/C_Listagem.h"

namespace orvik {
class TDBGrid;
}

class TF_Listagem : public TCF_Listagem {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject *owner = nullptr);

    void CriaRelatorio(orvik::TDBGrid *Grid);
};

namespace orvik {
// The listing print of the older list windows: a data grid through
// TF_Listagem, a grid view as the newer lists print it (ListaGrade).
void ListaGradeAntiga(QObject *grade, const QString &titulo);
}
