#pragma once
// The header totals of a standalone outgoing note, summed from its items.
// Only the product value, the percent discount and the IPI of an item are
// rounded (as the item form rounds them); every sum is kept as computed.
#include <QList>
#include <QString>

namespace notes_out::avulsa {

struct ItemTotalNota {
    QString unidade;            // CODIGO_UNIDADE_MEDIDA
    double quantidade = 0;
    double peso = 0;
    double valorUnitario = 0;
    double valorTotal = 0;
    double descontoValor = 0;
    double descontoPercentual = 0;
    double inss = 0, irrf = 0, iss = 0; // rates
    double ipi = 0;                     // rate
    double ipiValor = 0;                // fixed IPI when the rate is 0
    double icmsSt = 0;
};

struct CabecalhoTotalNota {
    double descontosNota = 0;       // SUM(valor) of the note's NOTA_SAIDA_DESCONTO rows
    double totalProdutosDigitado = 0;
    double valorIpi = 0;            // the header's VALOR_IPI before the sums
    double despesasAcessorias = 0;
    bool incideIss = false;         // the company deducts its ISS
    bool itemPorValorTotal = false; // category of typed totals on a complementary note
};

struct TotaisNota {
    double totalProdutos = 0;
    double valorIpi = 0;
    double valorTotal = 0;
    double desconto = 0;
    double peso = 0;
    double volumes = 0;
    double icmsSt = 0;
    double inss = 0, irrf = 0, iss = 0;
};

// The item's product value: its total on a typed-total complementary note,
// weight × unit value for "KG" (the item form's rounding), else quantity ×
// unit value cut to the cent (3 × 0.335 is 1.00).
double ValorProdutosItem(const ItemTotalNota &item, bool itemPorValorTotal);

TotaisNota CalculaTotaisNota(const QList<ItemTotalNota> &itens, const CabecalhoTotalNota &cabecalho);

} // namespace notes_out::avulsa
