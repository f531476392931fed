#pragma once
// The seam to the freight prints and the cargo manifests, which live in
// windows not built yet: the list's "&Imprime", "&Visualiza", "&Manifesto" and
// "&Imprime Manifesto" call these after their own checks. Until those windows
// exist, stand-ins tell the user that the action is not available.
#include <functional>

class TF_Fretes_CTRC;

namespace notes_out {

struct AcoesFrete {
    // Prints (false) or previews (true) the selected bills.
    std::function<void(TF_Fretes_CTRC &lista, bool visualiza)> Imprime;
    // Starts a cargo manifest for the current bill.
    std::function<void(TF_Fretes_CTRC &lista)> Manifesto;
    // Prints the manifest conference report of the current bill.
    std::function<void(TF_Fretes_CTRC &lista)> ImprimeManifesto;
};

// The installed actions (the stand-ins until replaced).
AcoesFrete &Acoes();

} // namespace notes_out
