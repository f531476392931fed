#pragma once
// The list of the ICMS groups: code and description, with the statements
// that write a group.
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class TDBGrid;
}

class TCF_Grupo_Icms : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Grupo_Icms(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;

    void RetranslateUi() override;
};
