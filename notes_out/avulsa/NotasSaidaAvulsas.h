#pragma once
// The receivable titles' question to the outgoing-note windows answered for
// the standalone-note list: it is open while F_Nota_Avulsa exists, and its
// current note is that of its note dataset. The invoiced-note windows are not
// built: they answer closed.
#include "receivables/titles/NotasSaidaAbertas.h"

namespace notes_out::avulsa {

class NotasSaidaAvulsas : public receivables::NotasSaidaAbertas {
public:
    bool NotaAvulsaAberta() const override;
    qint64 NotaAvulsaAtual() const override;
    bool NotaFaturadaAberta() const override { return false; }
    qint64 NotaFaturadaAtual() const override { return 0; }
    qint64 PedidoNotaFaturadaAtual() const override { return 0; }
    bool FaturamentoNotaSaidaAberto() const override { return false; }
};

// The answer the list registers while it exists.
const NotasSaidaAvulsas &NotasSaidaDaLista();

} // namespace notes_out::avulsa
