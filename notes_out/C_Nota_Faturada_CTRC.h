#pragma once
// The freight options of a shipping list whose notes all have their bills:
// edit the bills or generate more.
#include "framework/ui/U_Filter.h"

namespace orvik {
class TRadioGroup;
}

class TCF_Nota_Faturada_CTRC : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Nota_Faturada_CTRC(QWidget *owner = nullptr);

    orvik::Query *Q_FreteCTRC = nullptr;
    orvik::TRadioGroup *RadioGroup1 = nullptr;
};
