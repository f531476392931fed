#pragma once
// TF_Nota_Fiscal_Cancela ("Cancelamento de Nota Fiscal de Saída"): cancels the
// invoiced-note list's current note with a reason, in one transaction: the
// reason, the order package's cancellation (FRIG, SOAP, AGRI companies or
// "METODO_B"), the release of the note's distributed batches and the closing
// of the note's order. Closing the dialog reopens the list.
#include "framework/ui/U_Filter.h"

class TF_Nota_Faturada;

namespace orvik {
class TCheckBox;
class TEdit;
}

class TF_Nota_Fiscal_Cancela : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Fiscal_Cancela(QWidget *owner = nullptr);

    orvik::TEdit *Edit1 = nullptr;
    orvik::TCheckBox *CheckBox1 = nullptr;
    orvik::Query *Q_Nota = nullptr;

    // The list whose current note is cancelled (F_Nota_Faturada unless set).
    TF_Nota_Faturada *Lista = nullptr;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    // The cancellation after the dialog closed with OK.
    void Cancelar();
};

extern TF_Nota_Fiscal_Cancela *F_Nota_Fiscal_Cancela;
