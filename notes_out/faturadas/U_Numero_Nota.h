#pragma once
// TF_Numero_Nota ("Formulário Inicial"): the number of the first pre-printed
// form before the notes are printed. It shows the list's v_numero_aux and
// writes the typed number to its v_aux on OK and on Cancel alike; ok is 1
// only after OK.
#include "framework/ui/U_Filter.h"

class TF_Nota_Faturada;

namespace orvik {
class TNumEdit;
}

class TF_Numero_Nota : public TFilter {
    Q_OBJECT
public:
    explicit TF_Numero_Nota(TF_Nota_Faturada *lista);

    orvik::TNumEdit *CurrencyEdit1 = nullptr;
    int ok = 0;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

private:
    void Devolve();
    TF_Nota_Faturada *m_lista;
};

extern TF_Numero_Nota *F_Numero_Nota;
