// Entry of saldoplug: the report of cash available by due date. This library
// has no multi-select lookup dialog.
#include "framework/plugin/Exports.h"
#include "balance/U_RSaldoDisponivelVencimento.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = false}))

ORVIK_EXPORT void Ex_F_RSaldoDisponivelVencimento(void *, bool Modal)
{
    F_RSaldoDisponivelVencimento = orvik::CreateForm<TF_RSaldoDisponivelVencimento>();
    orvik::plugin::ExibeFormulario(F_RSaldoDisponivelVencimento, Modal);
}
