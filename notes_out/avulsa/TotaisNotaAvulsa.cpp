#include "notes_out/avulsa/TotaisNotaAvulsa.h"

#include "notes_out/avulsa/item/ArredondamentoItem.h"

#include <cmath>

namespace notes_out::avulsa {

namespace {

bool EmQuilos(const ItemTotalNota &item) { return item.unidade.trimmed().compare(QLatin1String("KG"), Qt::CaseInsensitive) == 0; }

// Cut to the cent (toward zero), with a guard for binary fractions such as 3 × 0.33.
double CortaCentavos(double valor) { return std::trunc(valor * 100.0 + (valor < 0 ? -1e-6 : 1e-6)) / 100.0; }

// Compared to the cent, so a sum such as 10.000000001 counts as 10.00.
qint64 Centavos(double valor) { return std::llround(valor * 100.0); }

} // namespace

double ValorProdutosItem(const ItemTotalNota &item, bool itemPorValorTotal)
{
    if (itemPorValorTotal)
        return item.valorTotal;
    if (EmQuilos(item))
        return Truncar(item.peso * item.valorUnitario);
    return CortaCentavos(item.quantidade * item.valorUnitario);
}

TotaisNota CalculaTotaisNota(const QList<ItemTotalNota> &itens, const CabecalhoTotalNota &cabecalho)
{
    TotaisNota t;
    double produtos = 0, ipi = 0;
    t.desconto = cabecalho.descontosNota;
    for (const ItemTotalNota &item : itens) {
        const double bruto = ValorProdutosItem(item, cabecalho.itemPorValorTotal);
        produtos += bruto;
        // A percent discount is taken on the gross the products were valued at.
        if (item.descontoValor > 0)
            t.desconto += item.descontoValor;
        else if (item.descontoPercentual > 0)
            t.desconto += item.descontoPercentual * bruto / 100.0;
        t.peso += item.peso;
        t.volumes += item.quantidade;
        if (item.inss > 0)
            t.inss += item.valorTotal * item.inss / 100.0;
        if (item.irrf > 0)
            t.irrf += item.valorTotal * item.irrf / 100.0;
        if (item.iss > 0)
            t.iss += item.valorTotal * item.iss / 100.0;
        if (item.ipi <= 0)
            ipi += item.ipiValor;
        else
            ipi += (EmQuilos(item) ? item.peso : item.quantidade) * item.valorUnitario * item.ipi / 100.0;
        t.icmsSt += item.icmsSt;
    }
    // No item value: the products total stays as the user typed it.
    t.totalProdutos = produtos > 0 ? produtos : cabecalho.totalProdutosDigitado;
    t.valorIpi = ipi >= 0 ? ipi : cabecalho.valorIpi;
    const double issDeduzido = cabecalho.incideIss ? t.iss : 0;
    double total;
    if (Centavos(t.irrf) > 1000)
        total = t.totalProdutos + ipi - t.irrf - t.inss - t.desconto - issDeduzido;
    else // an IRRF of 10.00 or less is not withheld
        total = t.valorIpi + t.totalProdutos - t.inss - t.desconto - issDeduzido;
    if (t.icmsSt > 0)
        total += t.icmsSt;
    if (cabecalho.despesasAcessorias > 0)
        total += cabecalho.despesasAcessorias;
    t.valorTotal = total < 0 ? 0 : total;
    return t;
}

} // namespace notes_out::avulsa
