#pragma once
// The demo's sales, as the invoicing and finance clerks make them (phase
// "vendas" of demo_generator, after the settlements).

namespace demo {

// The standalone outgoing notes of company 1 with their receivable titles
// (numbered from 1), the boletos of Banco do Brasil and a customer's late bank
// receipt. Throws what the windows refused.
void Vende();

} // namespace demo
