// Entry of paramplug: the per-company cattle purchase parameters and the ICMS
// tax groups.
#include "bindings/Registration.h"
#include "framework/plugin/Exports.h"
#include "params/U_ParametrosCompraGado.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))

// The freight-payment binding, registered when the library is loaded and never called.
static const orvik::bindings::RegisterAtLoad bindingsAtLoad{orvik::bindings::ParamPlugModules};

ORVIK_EXPORT_FORM(Ex_F_ParametrosCompraGado, F_ParametrosCompraGado, TF_ParametrosCompraGado)
