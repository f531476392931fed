#pragma once
// TF_Consult_Form: the older base of windows that only show data. Its buttons
// (b_legenda and b_grafico hidden) are the derived window's to bind.
#include "framework/ui/U_Consult_Form5.h"
#include "framework/ui/U_Single_Form.h"

class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(QWidget *owner = nullptr);

    orvik::SpeedButton *b_legenda = nullptr;
    orvik::SpeedButton *b_grafico = nullptr;
    orvik::SpeedButton *b_detalhe = nullptr;
    orvik::SpeedButton *b_imprime = nullptr;
    orvik::TPrintDialog *PrintDialog1 = nullptr;

    void RetranslateUi() override;
};
