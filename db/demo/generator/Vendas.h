#pragma once
// The demo's sales, as the invoicing and finance clerks make them (phase
// "vendas" of demo_generator, after the settlements).

namespace demo {

// The standalone outgoing notes of company 1 with their receivable titles
// (numbered from 1), the boletos of Banco do Brasil, a customer's late bank
// receipt, a note left in typing and two titles typed in the title list.
// Throws what the windows refused.
void Vende();

} // namespace demo
