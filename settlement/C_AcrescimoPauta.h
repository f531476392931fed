#pragma once
// The visual class of the pauta surcharge list: the day and the grid of its
// surcharges.
#include "framework/ui/U_EntryGrid5.h"

class QFrame;

namespace orvik {
class TDBGrid;
class TcxDateEdit;
} // namespace orvik

class TCF_AcrescimoPauta : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_AcrescimoPauta(QWidget *owner = nullptr);

    QFrame *Panel1 = nullptr;
    orvik::TcxDateEdit *cxData = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
};
