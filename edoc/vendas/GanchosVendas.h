#pragma once
// The sales side of the e-document window's send flow: the routines it calls
// at its fixed steps (the expedition file of the sent load notes), installed
// into the window's step members when the window is made.
class TF_eDoc;

namespace orvik::edoc::vendas {

void InstalaGanchosVendas(TF_eDoc &janela);

} // namespace orvik::edoc::vendas
