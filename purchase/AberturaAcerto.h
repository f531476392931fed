#pragma once
// The opening of an order's settlement records from the order editor's
// "Acerto". The settlement-records window registers its opener when its
// library starts; while none is registered the editor keeps "Acerto" disabled.
#include <functional>

namespace purchase {

// Opens the settlement records of an order (its number), modal or not.
using AbreAcerto = std::function<void(double idOrdemCompraGado, bool modal)>;

// Registers the opener (an empty function unregisters it).
void RegistraAbreAcerto(AbreAcerto abre);
// The registered opener; empty while none is.
const AbreAcerto &AberturaAcerto();

} // namespace purchase
