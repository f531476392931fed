#pragma once
// The statements of an item's product exit (the benchmark runs them too).
#include <QString>

namespace notes_out::avulsa {

// The ICMS group item of the product's material for the customer's region and
// the note's category, its columns chosen by the customer's regime; parameters
// SIMPLES, CONSUMIDOR, ESTADO_CLIENTE, CODIGO_EMPRESA, CODIGO_PRODUTO, DESTINO, CATEGORIA.
QString SqlGrupoIcmsItem();
// NCM, classification, material and warehouse of the product (CODIGO_PRODUTO).
QString SqlClassificacaoProduto();
// The price-list value of the product (SEQUENCIAL_PRODUTO) in the configured table.
QString SqlPrecoPauta();
// The highest CFOP of the group items of the note's state region and category
// (NOTA), by the product's group (CODIGO_PRODUTO) when `porProduto`.
QString SqlNaturezaGrupo(bool porProduto);

} // namespace notes_out::avulsa
