#pragma once
// The current account a settlement deposits into (bank movement or cheques):
// active, permitted for the settlement type, and of the local company or a
// company listed as its head when "utiliza_empresa_local" is 1.
#include <QVariantMap>

class QLabel;

namespace receivables {

// The account numbered `numero`: SEQUENCIAL_CONTA_CORRENTE, NOME, CODIGO_BANCO,
// NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA; empty when no account qualifies.
QVariantMap ContaDeposito(double tipo, double local, const QString &numero);
// The lookup of the qualifying accounts ("Conta", "Nome", "Agência", by
// name); the chosen number, or null.
QVariant PesquisaContaDeposito(double tipo, double local);
// Shows `conta` (empty clears) in the five labels.
void MostraContaDeposito(const QVariantMap &conta, QLabel *nome, QLabel *banco, QLabel *nomeBanco, QLabel *agencia,
                         QLabel *nomeAgencia);

} // namespace receivables
