#pragma once
// TF_MensagemNossoNumero and the nosso-número range check the boleto engine
// runs after drawing a number: a window tells the user to ask the bank for a
// new range when the account's range is used up, or (when the account asks for
// it) when it is about to be. The check only warns.
#include "receivables/boleto/C_MensagemNossoNumero.h"

#include <optional>

class TF_MensagemNossoNumero : public TCF_MensagemNossoNumero {
    Q_OBJECT
public:
    using TCF_MensagemNossoNumero::TCF_MensagemNossoNumero;
};

namespace receivables {

// An account's nosso-número range as the check reads it, and what it decides.
struct FaixaConta {
    bool PorBanco = true;          // numbering 'B' (the bank's last number); otherwise the account's
    qint64 Ultimo = 0;             // last number used (0 for a numbering other than 'B' or 'C')
    qint64 Fim = 0;                // NOSSO_NUMERO_FIM
    qint64 QuantidadeRestaMsg = 0;
    int FlagMensagem = 0;
    QString NomeBanco;
    QString NomeConta;             // "number-digit(name)"

    enum class Aviso { Nenhum, Acabou, Acabando };
    qint64 Proximo() const { return Ultimo + 1; }
    Aviso AvisoDevido() const;
    bool Excedida() const { return Proximo() > Fim; }
};

// The range of the bank's account; nullopt when the account is not found or
// has no end of range. Database errors pass on.
std::optional<FaixaConta> LeFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente);

// True when the next nosso número of the bank (numbering 'B') or account ('C')
// lies beyond the account's range; shows the window when the range is used up
// or ends within QUANTIDADE_RESTA_MSG numbers (FLAG_MENSAGEM 1). Errors are
// swallowed (false unless the range was already found exceeded).
bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente);
// The window with `Mensagem`, for the account `SeqContaCorrente`, shown modally.
void ExibeMensagemNossoNumero(const QString &Mensagem, const QVariant &SeqContaCorrente);

} // namespace receivables
