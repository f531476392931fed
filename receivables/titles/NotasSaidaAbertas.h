#pragma once
// What the receivable title list and editor ask of the outgoing-note windows:
// whether the standalone-note list, the invoiced-note list and the
// invoiced-note detail are open, and their current note and order. The
// outgoing-note windows register their answer with SetNotasSaidaAbertas; until
// then the stand-in answers that none is open.
#include <QtGlobal>

namespace receivables {

class NotasSaidaAbertas {
public:
    virtual ~NotasSaidaAbertas() = default;

    // The standalone-note list (TF_Nota_Avulsa) exists.
    virtual bool NotaAvulsaAberta() const = 0;
    // Its current note (SEQUENCIAL_NOTA_SAIDA of Q_Nota_Saida); 0 without one.
    virtual qint64 NotaAvulsaAtual() const = 0;
    // The invoiced-note list (TF_Nota_Faturada) exists.
    virtual bool NotaFaturadaAberta() const = 0;
    // Its current note and order (Q_Nota_Fiscal).
    virtual qint64 NotaFaturadaAtual() const = 0;
    virtual qint64 PedidoNotaFaturadaAtual() const = 0;
    // The invoiced-note detail (TF_Faturamento_Nota_Saida) exists.
    virtual bool FaturamentoNotaSaidaAberto() const = 0;
};

// Stand-in until the outgoing-note windows exist: no note window is open.
class NenhumaNotaSaidaAberta : public NotasSaidaAbertas {
public:
    bool NotaAvulsaAberta() const override { return false; }
    qint64 NotaAvulsaAtual() const override { return 0; }
    bool NotaFaturadaAberta() const override { return false; }
    qint64 NotaFaturadaAtual() const override { return 0; }
    qint64 PedidoNotaFaturadaAtual() const override { return 0; }
    bool FaturamentoNotaSaidaAberto() const override { return false; }
};

// The registered answer (the stand-in when none); null restores the stand-in.
const NotasSaidaAbertas &NotasSaida();
void SetNotasSaidaAbertas(const NotasSaidaAbertas *notas);

} // namespace receivables
