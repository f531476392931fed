#pragma once
// What every payment-line dialog of a settlement (the settlement editor's,
// the order settlement records') does alike on the line's visual class: the
// line shown, the lookups of payment form and commitment, the payment form
// read on leaving it, the commitment's exit that refuses an inactive or
// non-financial commitment, and the unified chart's ledger-account check.
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QLabel;
class QWidget;
class TCF_DetalheAcertoFormaPagamento;

namespace orvik {
class Field;
class Query;
}

namespace settlement {

// Shows the line: the title species list reopened on the line's species, a
// line being changed keeps its due date unless its form is 99, the commitment
// captioned "Conta Contábil" under the unified chart (else "Empenho"), and
// the descriptions of form and commitment.
void MostraLinhaPagamento(TCF_DetalheAcertoFormaPagamento &dialogo, orvik::Query &linha, int planoContasUnificado);

// The word-search lookup over code and description (result column 1, column 2
// searched, "Iniciado"); the chosen code goes into the line's field, the line
// going into edit first. False when cancelled.
bool EscolheNaLinha(orvik::Query &linha, const QString &campo, const QString &sql, const QVariantMap &params = {});
// The payment forms, for EscolheNaLinha.
QString SqlPesquisaFormaPagamento();
// The form the line's code names (DESCRICAO, DIAS; empty when there is none),
// its description shown in `descricao`.
QVariantMap LeFormaPagamento(const orvik::Field &codigo, QLabel *descricao);

// The commitments of the configured group (:GRUPO_EMPENHO) that are active and
// financial; under the unified chart of accounts only those that are a
// childless ledger account of :EMPRESA or of a company whose branch company
// :EMPRESA is.
QString SqlPesquisaEmpenhoLinha(bool planoContasUnificado);

// True when `empenho` is an active, financial commitment and a childless
// ledger account of `empresa` (or of a company whose branch company it is).
bool EmpenhoContaDaEmpresa(const QVariant &empenho, const QVariant &empresa);

// Leaving the commitment edit: `descricao` names a code other than 0; a typed
// commitment that is inactive ("Empenho Desativado!!") or not financial
// ("Empenho não ativado para Financeiro!!") is refused with a warning, the
// focus goes back to `edit` and the step stops silently.
void SaidaEmpenhoLinha(const orvik::Field &codigo, QLabel *descricao, QWidget *edit, const QString &textoDigitado);

// Leaving the payment form of a line dated from today: a code other than 0
// shows its description; a form other than 99 dates the line today plus its
// days, the due date read-only and disabled, and the focus goes to the
// species; form 99 keeps an editable due date.
void SaidaFormaPagamentoDoDia(TCF_DetalheAcertoFormaPagamento &dialogo, orvik::Query &linha);
// The lookup buttons of the payment form and of the commitment (of the
// configured group; under the unified chart of accounts, of `empresa`), each
// followed by the exit of its field.
void PesquisaFormaPagamentoLinha(TCF_DetalheAcertoFormaPagamento &dialogo, orvik::Query &linha,
                                 const std::function<void()> &saida);
void PesquisaEmpenhoLinha(TCF_DetalheAcertoFormaPagamento &dialogo, orvik::Query &linha, int planoContasUnificado,
                          const QVariant &empresa, const std::function<void()> &saida);

} // namespace settlement
