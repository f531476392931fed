#pragma once
// The receivable titles' question to the outgoing-note windows, answered for
// the invoiced notes: the list is open while F_Nota_Faturada exists, its
// current note and order are those of Q_Nota_Fiscal, and the detail is open
// while F_Faturamento_Nota_Saida is shown. The standalone-note list's answer
// takes these; the invoiced-note list registers NotasSaidaFaturadas itself
// when nothing else is registered.
#include "receivables/titles/NotasSaidaAbertas.h"

namespace notes_out {

bool NotaFaturadaAberta();
qint64 NotaFaturadaAtual();
qint64 PedidoNotaFaturadaAtual();
bool FaturamentoNotaSaidaAberto();

class NotasSaidaFaturadas : public receivables::NotasSaidaAbertas {
public:
    bool NotaAvulsaAberta() const override { return false; }
    qint64 NotaAvulsaAtual() const override { return 0; }
    bool NotaFaturadaAberta() const override { return notes_out::NotaFaturadaAberta(); }
    qint64 NotaFaturadaAtual() const override { return notes_out::NotaFaturadaAtual(); }
    qint64 PedidoNotaFaturadaAtual() const override { return notes_out::PedidoNotaFaturadaAtual(); }
    bool FaturamentoNotaSaidaAberto() const override { return notes_out::FaturamentoNotaSaidaAberto(); }
};

// Registers the invoiced notes' answer unless another one is registered.
void RegistraNotasFaturadas();
// Takes it back when it is the registered one.
void RetiraNotasFaturadas();

} // namespace notes_out
