// Entry of compraplug: cattle purchase orders, incoming invoicing and the daily
// purchase limits, and the windows they reach.
#include "framework/plugin/Exports.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))
