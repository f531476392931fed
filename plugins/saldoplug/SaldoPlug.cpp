// Entry of saldoplug: the report of cash available by due date. This library
// has no multi-select lookup dialog.
#include "bindings/Registration.h"
#include "framework/plugin/Exports.h"
#include "balance/U_RSaldoDisponivelVencimento.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = false}))

// The service bindings this library links, registered when it is loaded and never called.
static const orvik::bindings::RegisterAtLoad bindingsAtLoad{orvik::bindings::SaldoPlugModules};

ORVIK_EXPORT_FORM(Ex_F_RSaldoDisponivelVencimento, F_RSaldoDisponivelVencimento, TF_RSaldoDisponivelVencimento)
