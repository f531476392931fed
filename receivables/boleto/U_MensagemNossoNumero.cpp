/*
 * Reads how far an account's nosso-número range has been used and warns the user in a modal window
 * when it is used up or nearly so. VerificaFaixaNossoNumero drives the check: LeFaixaNossoNumero
 * turns one database row into a FaixaConta, AvisoDevido picks the warning from it, and
 * ExibeMensagemNossoNumero shows the text. Nothing is written to the database here.
 */
#include "receivables/boleto/U_MensagemNossoNumero.h"

#include "framework/db/QueryKit.h"
#include "framework/ui/Modal.h"

#include <QCoreApplication>
#include <QLabel>

using namespace orvik;

namespace receivables {

namespace {
// Exists to give the free functions below a tr() of their own; its name is the translation
// context, so renaming it detaches the existing translations.
class FaixaNossoNumero {
    Q_DECLARE_TR_FUNCTIONS(FaixaNossoNumero)
};
} // namespace

void ExibeMensagemNossoNumero(const QString &Mensagem, const QVariant &SeqContaCorrente)
{
    // The text and the account are set before ShowModal, because the window is already on its way
    // out when that call returns.
    auto *janela = CreateForm<TF_MensagemNossoNumero>();
    janela->lblMensagem->setText(Mensagem);
    janela->SeqNumeroConta = SeqContaCorrente;
    orvik::ShowModal(janela);
    janela->Free();
}

FaixaConta::Aviso FaixaConta::AvisoDevido() const
{
    // Tested first, since a used-up range would normally pass the next test too. With Fim 1000 and
    // Ultimo 999, Proximo() is 1000 and the answer is Acabou, yet Excedida() is still false; it
    // turns true at Ultimo 1000.
    if (Proximo() >= Fim)
        return Aviso::Acabou;
    // With Fim 1000 and QuantidadeRestaMsg 50 the early warning starts at Ultimo 950; at 949 there
    // is none.
    if (Ultimo + QuantidadeRestaMsg >= Fim && FlagMensagem == 1)
        return Aviso::Acabando;
    return Aviso::Nenhum;
}

std::optional<FaixaConta> LeFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente)
{
    // The bank row decides which counter is read, its own ('B', also the default for null) or the
    // account's ('C'), but the end of the range comes from the account in both cases.
    const QVariantMap f = SelectRow(
        QStringLiteral("SELECT /*PRG# 4405*/ COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,\n"
                       "       COALESCE(CASE COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') WHEN 'B' THEN B.NUMERO_BOLETO\n"
                       "                     WHEN 'C' THEN C.NUMERO_BOLETO END, 0) NUMERO_BOLETO,\n"
                       "       B.DESCRICAO NOME_BANCO,\n"
                       "       C.NUMERO_CONTA || '-' || COALESCE(C.DIGITO, '') || '(' || COALESCE(C.NOME, '') || ')' "
                       "NOME_CONTA,\n"
                       "       C.NOSSO_NUMERO_INI, C.NOSSO_NUMERO_FIM, C.FLAG_MENSAGEM, C.QUANTIDADE_RESTA_MSG\n"
                       "  FROM ORVIK_FIN.BANCO B\n"
                       "  JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.CODIGO_BANCO = B.CODIGO_BANCO\n"
                       "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = "
                       "C.CODIGO_AGENCIA\n"
                       " WHERE B.CODIGO_BANCO = :BANCO AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
        {{QStringLiteral("BANCO"), CodigoBanco}, {QStringLiteral("CONTA"), SeqContaCorrente}});
    const QVariant fim = f.value(QStringLiteral("NOSSO_NUMERO_FIM"));
    // Must come before the conversion: a null end would turn into 0 and make the range look used
    // up.
    if (f.isEmpty() || fim.isNull())
        return std::nullopt;
    FaixaConta faixa;
    faixa.PorBanco = f.value(QStringLiteral("TIPO_NUMERACAO_BOLETO")).toString() == QLatin1String("B");
    faixa.Ultimo = f.value(QStringLiteral("NUMERO_BOLETO")).toLongLong();
    faixa.Fim = fim.toLongLong();
    faixa.QuantidadeRestaMsg = f.value(QStringLiteral("QUANTIDADE_RESTA_MSG")).toLongLong();
    // A null flag becomes 0, which leaves the early warning off.
    faixa.FlagMensagem = f.value(QStringLiteral("FLAG_MENSAGEM")).toInt();
    faixa.NomeBanco = f.value(QStringLiteral("NOME_BANCO")).toString();
    faixa.NomeConta = f.value(QStringLiteral("NOME_CONTA")).toString();
    return faixa;
}

bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente)
{
    // Declared outside the try so that its value survives an exception.
    bool excedida = false;
    try {
        const std::optional<FaixaConta> faixa = LeFaixaNossoNumero(CodigoBanco, SeqContaCorrente);
        if (!faixa)
            return false;
        const QString resto = QStringLiteral("\r") + FaixaNossoNumero::tr("Nosso-Número: ") +
                              FaixaNossoNumero::tr(" Atual  -> ") + QString::number(faixa->Proximo()) +
                              FaixaNossoNumero::tr(" Limite -> ") + QString::number(faixa->Fim) + QStringLiteral("\r") +
                              FaixaNossoNumero::tr("Entre em contato com o Banco ") + faixa->NomeBanco +
                              FaixaNossoNumero::tr(", para obter uma nova faixa.");
        const QString conta = faixa->NomeConta;
        switch (faixa->AvisoDevido()) {
        case FaixaConta::Aviso::Acabou:
            // Set before the window opens, so a failure while showing it still returns the right
            // answer.
            excedida = faixa->Excedida();
            ExibeMensagemNossoNumero(FaixaNossoNumero::tr("A faixa de nosso-número ") +
                                         (faixa->PorBanco ? FaixaNossoNumero::tr("acabou!")
                                                          : FaixaNossoNumero::tr("da conta corrente ") + conta +
                                                                FaixaNossoNumero::tr(" acabou!")) +
                                         resto,
                                     SeqContaCorrente);
            break;
        case FaixaConta::Aviso::Acabando:
            ExibeMensagemNossoNumero(FaixaNossoNumero::tr("A faixa de nosso-número atual ") +
                                         (faixa->PorBanco ? FaixaNossoNumero::tr("está acabando!!")
                                                          : FaixaNossoNumero::tr("da conta corrente ") + conta +
                                                                FaixaNossoNumero::tr(" está acabando!!")) +
                                         resto,
                                     SeqContaCorrente);
            break;
        case FaixaConta::Aviso::Nenhum:
            break;
        }
    } catch (const std::exception &) {
        // Only a warning: the boleto run goes on.
    }
    return excedida;
}

} // namespace receivables
