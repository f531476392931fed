#pragma once
// Layout of the older listing report base (TF_Relatorio_Default): the same
// page header and footer as the newer one, its footer without the blank.
#include "framework/report/RelatorioListagem.h"

class TCF_Relatorio_Default : public orvik::report::RelatorioListagem {
    Q_OBJECT
public:
    explicit TCF_Relatorio_Default(QObject *owner = nullptr);

    virtual void RetranslateUi();
};
