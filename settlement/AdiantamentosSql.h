#pragma once
// The advances a settlement may still deduct, read by the parameters dialog
// (what may be chosen) and by the editor's closing check (what is left out).
// Both take the order (ORDEM), the rancher as supplier (FORNECEDOR) and the
// company (EMPRESA); the rancher's group is his supplier code, the suppliers
// sharing his head-office CNPJ and the head office itself.
#include <QString>

namespace settlement {

// The dialog's list: the order's advances, the group's other orders' advances
// with a payable (no ICMS advance), and the group's supplier advances paid by
// the financial side. Columns ID_ADIANTAMENTO_COMPRA_GADO (the payable when
// there is one, else the order advance), SEQUENCIAL_TITULO_PAGAR,
// CODIGO_EMPENHO, EMPENHO, TIPO, DESCRICAO, TITULO_PAGAR, VALOR (available),
// RESSARCIMENTO_ABERTO and VALOR_TOTAL (of every listed row); only rows whose
// value less the open reimbursement is above 0.
QString SqlAdiantamentosDisponiveis();

// The closing check: the same three sources issued by DATA_ENTRADA whose open
// value (a real settlement's link gives its value back; without one, what was
// received back on the advance's reimbursement counts as deducted) less the
// open reimbursement is above 0; the financial ones only once paid.
QString SqlAdiantamentosPendentes();

} // namespace settlement
