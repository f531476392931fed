#pragma once
// The items of a settlement's incoming note from the rows of the per-species
// items statement (SqlCalculaItensNota), in the caller's transaction.
namespace orvik {
class Query;
}

namespace settlement {

// A new note gets one item per row, its taxes regenerated after each. An
// existing note has its regular item of each species updated (early-steer
// items stay as they are); a species without an item gets one. A failed
// insert raises "Erro ao gerar o Item da Nota de Entrada: " with the
// database message.
void GravaItensNota(double nota, double empresa, orvik::Query &itens, bool notaNova);
// From the rows grouped by unit price (SqlCalculaItensNotaValorUnitario): the
// note's items are all replaced, with their heads; a failed insert raises as
// above.
void GravaItensNotaValorUnitario(double nota, orvik::Query &itens);

} // namespace settlement
