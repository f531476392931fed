#pragma once
// TF_Single_Form: the older single window. It is TF_Single_Form5 (B_Sair
// closes it, Esc clicks B_Sair) with the older texts, and Enter moves the
// focus to the next control also out of a memo (a data grid moves to its
// next column).
#include "framework/ui/U_Single_Form5.h"

class TF_Single_Form : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget *owner = nullptr);

    void FormKeyPress(QObject *Sender, QChar &Key) override;

    void RetranslateUi() override;
};
