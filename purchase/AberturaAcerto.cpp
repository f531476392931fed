/*
 * Keeps the single opener in a function-local static, so registering works even during library
 * load.
 */
#include "purchase/AberturaAcerto.h"

namespace purchase {

namespace {
AbreAcerto &abertura()
{
    static AbreAcerto a;
    return a;
}
} // namespace

void RegistraAbreAcerto(AbreAcerto abre)
{
    abertura() = std::move(abre);
}

const AbreAcerto &AberturaAcerto()
{
    return abertura();
}

} // namespace purchase
