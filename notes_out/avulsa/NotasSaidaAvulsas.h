#pragma once
// The receivable titles' question to the outgoing-note windows answered for
// the standalone-note list: it is open while F_Nota_Avulsa exists, and its
// current note is that of its note dataset; the invoiced-note windows answer
// for themselves (notes_out/faturadas/NotasSaidaFaturadas.h).
#include "notes_out/faturadas/NotasSaidaFaturadas.h"

namespace notes_out::avulsa {

class NotasSaidaAvulsas : public receivables::NotasSaidaAbertas {
public:
    bool NotaAvulsaAberta() const override;
    qint64 NotaAvulsaAtual() const override;
    bool NotaFaturadaAberta() const override { return notes_out::NotaFaturadaAberta(); }
    qint64 NotaFaturadaAtual() const override { return notes_out::NotaFaturadaAtual(); }
    qint64 PedidoNotaFaturadaAtual() const override { return notes_out::PedidoNotaFaturadaAtual(); }
    bool FaturamentoNotaSaidaAberto() const override { return notes_out::FaturamentoNotaSaidaAberto(); }
};

// The answer the list registers while it exists.
const NotasSaidaAvulsas &NotasSaidaDaLista();

} // namespace notes_out::avulsa
