/*
 * Keeps the one registered preview in a function-local static, built on first use, so registration
 * during start-up finds it ready.
 */
#include "purchase/ReciboAdiantamento.h"

namespace purchase {

namespace {
ImprimeReciboAdiantamento &recibo()
{
    static ImprimeReciboAdiantamento r;
    return r;
}
} // namespace

void RegistraReciboAdiantamento(ImprimeReciboAdiantamento imprime)
{
    recibo() = std::move(imprime);
}

const ImprimeReciboAdiantamento &ReciboAdiantamento()
{
    return recibo();
}

} // namespace purchase
