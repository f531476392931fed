#pragma once
// TF_MensagemNossoNumero and the nosso-número range check the boleto engine
// runs after drawing a number: a window tells the user to ask the bank for a
// new range when the account's range is used up, or (when the account asks for
// it) when it is about to be. The check only warns.
#include "receivables/boleto/C_MensagemNossoNumero.h"

class TF_MensagemNossoNumero : public TCF_MensagemNossoNumero {
    Q_OBJECT
public:
    using TCF_MensagemNossoNumero::TCF_MensagemNossoNumero;
};

namespace receivables {

// True when the next nosso número of the bank (numbering 'B') or account ('C')
// lies beyond the account's range; shows the window when the range is used up
// or ends within QUANTIDADE_RESTA_MSG numbers (FLAG_MENSAGEM 1). Errors are
// swallowed (false unless the range was already found exceeded).
bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente);
// The window with `Mensagem`, for the account `SeqContaCorrente`, shown modally.
void ExibeMensagemNossoNumero(const QString &Mensagem, const QVariant &SeqContaCorrente);

} // namespace receivables
