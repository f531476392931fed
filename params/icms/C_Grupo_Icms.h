#pragma once
// The list of the ICMS groups: code and description, with the statements
// that write a group.
#include "framework/ui/U_EntryGrid2.h"

namespace orvik {
class DataSource;
class TDBGrid;
class UpdateSql;
}

class TCF_Grupo_Icms : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TCF_Grupo_Icms(QWidget *owner = nullptr);

    orvik::Query *Q_Grupo = nullptr;
    orvik::UpdateSql *UPD_Grupo = nullptr;
    orvik::DataSource *DS_MainTable = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
};
