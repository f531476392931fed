#pragma once
// TF_Relatorio_Default5: the listing report base. The company logo is loaded
// before the report and before each page header prints, so it is read once.
#include "framework/report/C_Relatorio_Default5.h"

class TF_Relatorio_Default5 : public TCF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *owner = nullptr);

    virtual void QuickRepBeforePrint(orvik::report::Report &Sender);
    virtual void QRBand2BeforePrint(orvik::report::Band &Sender);
};
