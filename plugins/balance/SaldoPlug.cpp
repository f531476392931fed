// Entry of saldoplug: the report of cash available by due date. This library
// has no multi-select lookup dialog.
#include "framework/plugin/Exports.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = false}))
