#include "receivables/boleto/U_MensagemNossoNumero.h"

#include "framework/db/QueryKit.h"
#include "framework/ui/Modal.h"

#include <QCoreApplication>
#include <QLabel>

using namespace orvik;

namespace receivables {

namespace {
class FaixaNossoNumero {
    Q_DECLARE_TR_FUNCTIONS(FaixaNossoNumero)
};
} // namespace

void ExibeMensagemNossoNumero(const QString &Mensagem, const QVariant &SeqContaCorrente)
{
    auto *janela = CreateForm<TF_MensagemNossoNumero>();
    janela->lblMensagem->setText(Mensagem);
    janela->SeqNumeroConta = SeqContaCorrente;
    orvik::ShowModal(janela);
    janela->Free();
}

bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente)
{
    bool excedida = false;
    try {
        const QVariantMap f = SelectRow(
            QStringLiteral("SELECT /*PRG# 4405*/ COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,\n"
                           "       COALESCE(CASE WHEN COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') = 'B' THEN B.NUMERO_BOLETO\n"
                           "                     ELSE C.NUMERO_BOLETO END, 0) NUMERO_BOLETO,\n"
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
        if (f.isEmpty() || fim.isNull())
            return false;
        const bool porBanco = f.value(QStringLiteral("TIPO_NUMERACAO_BOLETO")).toString() == QLatin1String("B");
        const qint64 ultimo = f.value(QStringLiteral("NUMERO_BOLETO")).toLongLong();
        const qint64 proximo = ultimo + 1;
        const qint64 limite = fim.toLongLong();
        const QString conta = f.value(QStringLiteral("NOME_CONTA")).toString();
        const QString resto = QStringLiteral("\r") + FaixaNossoNumero::tr("Nosso-Número: ") + FaixaNossoNumero::tr(" Atual  -> ") + QString::number(proximo) +
                              FaixaNossoNumero::tr(" Limite -> ") + QString::number(limite) + QStringLiteral("\r") +
                              FaixaNossoNumero::tr("Entre em contato com o Banco ") + f.value(QStringLiteral("NOME_BANCO")).toString() +
                              FaixaNossoNumero::tr(", para obter uma nova faixa.");
        if (proximo >= limite) {
            excedida = proximo > limite;
            ExibeMensagemNossoNumero(FaixaNossoNumero::tr("A faixa de nosso-número ") +
                                         (porBanco ? FaixaNossoNumero::tr("acabou!")
                                                   : FaixaNossoNumero::tr("da conta corrente ") + conta + FaixaNossoNumero::tr(" acabou!")) +
                                         resto,
                                     SeqContaCorrente);
        } else if (ultimo + f.value(QStringLiteral("QUANTIDADE_RESTA_MSG")).toLongLong() >= limite &&
                   f.value(QStringLiteral("FLAG_MENSAGEM")).toInt() == 1) {
            ExibeMensagemNossoNumero(FaixaNossoNumero::tr("A faixa de nosso-número atual ") +
                                         (porBanco ? FaixaNossoNumero::tr("está acabando!!")
                                                   : FaixaNossoNumero::tr("da conta corrente ") + conta + FaixaNossoNumero::tr(" está acabando!!")) +
                                         resto,
                                     SeqContaCorrente);
        }
    } catch (const std::exception &) {
        // Only a warning: the boleto run goes on.
    }
    return excedida;
}

} // namespace receivables
