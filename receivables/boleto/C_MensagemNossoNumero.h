#pragma once
// The visual class of the warning that an account's range of nosso números
// ends ("Limite da Faixa de Nosso Número atingido ..."): the message in bold
// red and how to stop the warning. Its logic is U_MensagemNossoNumero.h.
#include "framework/ui/U_Single_Form5.h"

#include <QVariant>

class QLabel;

class TCF_MensagemNossoNumero : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_MensagemNossoNumero(QWidget *owner = nullptr);

    QLabel *lblMensagem = nullptr;
    QLabel *Label1 = nullptr;
    QVariant SeqNumeroConta;   // the account whose range ends
};
