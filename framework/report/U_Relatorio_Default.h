#pragma once
// TF_Relatorio_Default: the older listing report base; the company logo is
// read once per report, as in the newer one.
#include "framework/report/C_Relatorio_Default.h"

class TF_Relatorio_Default : public TCF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject *owner = nullptr);

    virtual void F_Relatorio_DefaultBeforePrint(orvik::report::Report &Sender);
    virtual void QRBand2BeforePrint(orvik::report::Band &Sender);
};
