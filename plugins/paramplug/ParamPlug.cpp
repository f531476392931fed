// Entry of paramplug: the per-company cattle purchase parameters and the ICMS
// tax groups.
#include "bindings/Registration.h"
#include "framework/plugin/Exports.h"
#include "params/U_ParametrosCompraGado.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))

// The freight-payment binding, registered when the library is loaded and never called.
static const orvik::bindings::RegisterAtLoad bindingsAtLoad{
    &orvik::bindings::RegisterWS_PamCard,
};

ORVIK_EXPORT void Ex_F_ParametrosCompraGado(void *, bool Modal)
{
    F_ParametrosCompraGado = orvik::CreateForm<TF_ParametrosCompraGado>();
    orvik::plugin::ExibeFormulario(F_ParametrosCompraGado, Modal);
}
