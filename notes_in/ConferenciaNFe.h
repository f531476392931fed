#pragma once
// The conference print of the NF-e generator (emitter type 1): a DANFE-like
// page per note of CLAUSULA_IN key 2, from the emitter's own rows (VW_NFE2),
// with the note's invoice rows (VW_FATURA2) and items (VW_ITEM_NFE2).
#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

namespace orvik::notas_entrada {

// The statements of the three queries: the notes of key 2 with the derived
// fields (type 2 for an entry document else 1, number in eight digits,
// "FONE: ", punctuated CNPJs, address lines, the time, payment text, dates,
// freight 1 issuer / 2 addressee); the items and the invoice rows of
// :ID_NOTA_FISCAL.
extern const char *const kSqlConferenciaNotas;
extern const char *const kSqlConferenciaItens;
extern const char *const kSqlConferenciaFatura;

// The report over `notas`; before each note the item and invoice queries are
// read again for its ID_NOTA_FISCAL.
std::unique_ptr<report::Report> RelatorioConferencia(Query &notas, Query &itens, Query &fatura);

} // namespace orvik::notas_entrada
