#pragma once
// Controls of the e-mail password prompt (TF_AutenticaSenha): the address
// (shown, not edited), the password and whether to remember it.
#include "framework/ui/U_Single_Form5.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TCF_AutenticaSenha : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_AutenticaSenha(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Confirma = nullptr;
    QLabel *lblEmail = nullptr;
    QLineEdit *edtEmail = nullptr;
    QLabel *lblSenha = nullptr;
    QLineEdit *edtSenha = nullptr;
    QCheckBox *cbGravaSenha = nullptr;

    void RetranslateUi() override;
};
