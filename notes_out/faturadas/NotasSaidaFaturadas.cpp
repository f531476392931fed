/*
 * Reads the two window globals on each call, so an answer follows the windows as they open and
 * close.
 */
#include "notes_out/faturadas/NotasSaidaFaturadas.h"

#include "framework/db/Query.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

namespace notes_out {

namespace {

// Gives 0 without a list window, an open query or a row; the value passes through a double.
qint64 Coluna(const char *nome)
{
    if (!F_Nota_Faturada)
        return 0;
    const orvik::Query &q = *F_Nota_Faturada->Q_Nota_Fiscal;
    return q.Active() && !q.IsEmpty() ? qint64(q.FieldByName(QLatin1String(nome)).AsFloat()) : 0;
}

const NotasSaidaFaturadas &Resposta()
{
    static const NotasSaidaFaturadas resposta;
    return resposta;
}

} // namespace

bool NotaFaturadaAberta() { return F_Nota_Faturada != nullptr; }
qint64 NotaFaturadaAtual() { return Coluna("SEQUENCIAL_NOTA_SAIDA"); }
qint64 PedidoNotaFaturadaAtual() { return Coluna("SEQUENCIAL_PEDIDO"); }
bool FaturamentoNotaSaidaAberto() { return F_Faturamento_Nota_Saida && F_Faturamento_Nota_Saida->isVisible(); }

void RegistraNotasFaturadas()
{
    // Just the default answer is replaced, so one registered earlier stays.
    if (dynamic_cast<const receivables::NenhumaNotaSaidaAberta *>(&receivables::NotasSaida()))
        receivables::SetNotasSaidaAbertas(&Resposta());
}

void RetiraNotasFaturadas()
{
    // Compares addresses, which works because Resposta returns the same static object each time.
    if (&receivables::NotasSaida() == &Resposta())
        receivables::SetNotasSaidaAbertas(nullptr);
}

} // namespace notes_out
