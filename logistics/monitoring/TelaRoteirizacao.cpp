/*
 * Keeps one process-wide, non-owning pointer to the routing screen; each registration replaces the
 * previous one.
 */
#include "logistics/monitoring/TelaRoteirizacao.h"

namespace orvik::logistics {

namespace {
const TelaRoteirizacao *g_tela = nullptr;
}

const TelaRoteirizacao *TelaRoteirizacaoAtual() { return g_tela; }

void SetTelaRoteirizacao(const TelaRoteirizacao *tela) { g_tela = tela; }

} // namespace orvik::logistics
