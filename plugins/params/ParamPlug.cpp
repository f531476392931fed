// Entry of paramplug: the per-company cattle purchase parameters and the ICMS
// tax groups.
#include "framework/plugin/Exports.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))
