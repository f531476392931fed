#pragma once
// Statements of the incoming invoicing window: the order list and its two
// totals. All three share the list's conditions and carry the markers
// "/*FILTRO*/" (orders with a producer note only) and "/*FILTRO2*/" (ordinary
// settlements only in "Valor Total Acerto"), which the search replaces unless
// every order is to be seen.
#include <QString>

namespace settlement {

// The order list ("/*3320*/"): one row per order, SITUACAO_OC added outside.
QString SqlFaturamentoLista();
// QUANTIDADE, "TOTAL BOI", "TOTAL VACA" and "TOTAL REAIS" of the listed orders
// that have a complete price line.
QString SqlFaturamentoTotalOrdemCompra();
// VALOR_TOTAL_COMPRA and VALOR_TOTAL_ACERTO of those orders.
QString SqlFaturamentoTotalGeral();

// The texts that replace the markers when only orders with producer notes
// and ordinary settlements are to be seen.
QString FiltroNotasProdutor();
QString FiltroAcertoComum();

} // namespace settlement
