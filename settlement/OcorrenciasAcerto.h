#pragma once
// What the occurrence grids of both settlement editors (ordinary and real)
// do alike: the row takes description and kind from its code, the checks of
// a row before it is posted, the code lookup and the colours by kind.
#include <QString>

namespace orvik {
class Query;
struct CellDraw;
} // namespace orvik

namespace settlement {

// Copies DESCRICAO, TIPO and DESCRICAO_TIPO of the row's occurrence code;
// false when the code does not exist.
bool CopiaOcorrencia(orvik::Query &q);
// Before a post: a row without date, code and observation is dropped
// silently; a missing one of them or an unknown code is refused with its
// warning. Both end in a silent abort.
void VerificaOcorrencia(orvik::Query &q);
// The code lookup: "Código", "Ocorrência".
QString SqlPesquisaOcorrencia();
// Debits red, credits blue, the focused selected cell white.
void CorOcorrencia(orvik::CellDraw &cell);

} // namespace settlement
