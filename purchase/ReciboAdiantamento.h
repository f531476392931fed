#pragma once
// The advance receipt of the order editor's "Imprimir Recibo". The receipt
// belongs to the incoming-note windows, whose library links this one: their
// library registers its preview when it starts; while none is registered the
// button previews nothing.
#include <functional>

class QWidget;

namespace orvik {
class Query;
}

namespace purchase {

// Previews the receipt of the current rows of the order list's header, the
// editor's company and the editor's advances.
using ImprimeReciboAdiantamento =
    std::function<void(QWidget *owner, orvik::Query &ordem, orvik::Query &empresa, orvik::Query &adiantamento)>;

// Registers the preview (an empty function unregisters it).
void RegistraReciboAdiantamento(ImprimeReciboAdiantamento imprime);
// The registered preview; empty while none is.
const ImprimeReciboAdiantamento &ReciboAdiantamento();

} // namespace purchase
