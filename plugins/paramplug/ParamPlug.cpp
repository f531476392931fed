// Entry of paramplug: the per-company cattle purchase parameters and the ICMS
// tax groups.
#include "framework/plugin/Exports.h"
#include "params/U_ParametrosCompraGado.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))

ORVIK_EXPORT void Ex_F_ParametrosCompraGado(void *, bool Modal)
{
    F_ParametrosCompraGado = orvik::CreateForm<TF_ParametrosCompraGado>();
    orvik::plugin::ExibeFormulario(F_ParametrosCompraGado, Modal);
}
