// The registered answers of the outgoing-note windows and the returns wizard.
#include "receivables/titles/DevolucaoTitulos.h"
#include "receivables/titles/NotasSaidaAbertas.h"

namespace receivables {

namespace {
const NenhumaNotaSaidaAberta kNenhumaNota;
const NotasSaidaAbertas *g_notas = nullptr;
const SemDevolucao kSemDevolucao;
const DevolucaoTitulos *g_devolucoes = nullptr;
} // namespace

const NotasSaidaAbertas &NotasSaida() { return g_notas ? *g_notas : kNenhumaNota; }
void SetNotasSaidaAbertas(const NotasSaidaAbertas *notas) { g_notas = notas; }

const DevolucaoTitulos &Devolucoes() { return g_devolucoes ? *g_devolucoes : kSemDevolucao; }
void SetDevolucaoTitulos(const DevolucaoTitulos *devolucoes) { g_devolucoes = devolucoes; }

} // namespace receivables
