#pragma once
// Layout of the listing report base (TF_Relatorio_Default5): the listing
// reports' page header and footer (RelatorioListagem), the footer naming the
// system with a leading blank.
#include "framework/report/RelatorioListagem.h"

class TCF_Relatorio_Default5 : public orvik::report::RelatorioListagem {
    Q_OBJECT
public:
    explicit TCF_Relatorio_Default5(QObject *owner = nullptr);

    virtual void RetranslateUi();
};
