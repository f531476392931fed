#pragma once
// TF_Nota_Avulsa_Cancela: the cancel dialog of the standalone-note list's
// current note (read through F_Nota_Avulsa). Its confirmation and the
// cancellation itself are the editor issues' to build: for now "&OK" only
// closes the dialog, and no control of the list opens it.
#include "framework/ui/U_Filter.h"

class TF_Nota_Avulsa_Cancela : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Cancela(QWidget *owner = nullptr);

    void B_OKClick(QObject *Sender) override;
};

extern TF_Nota_Avulsa_Cancela *F_Nota_Avulsa_Cancela;
