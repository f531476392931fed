#pragma once
// Statements of the settlement header: the order's settlements (Q_Acerto)
// with their update object, and the notes of a settlement (Q_ExibeNF).
#include <QString>

namespace orvik {
class UpdateSql;
}

namespace settlement {

// The order's ordinary settlements ("/*PRG# 3321*/", parameter
// ID_ORDEM_COMPRA_GADO): those whose own note is linked, with the note's
// data, and the others with empty note columns; CUSTO_TOTAL and
// CUSTO_LIQUIDO around them. VALOR_FUNDEPEC shows the fund the company uses
// (FUNDESA, FUNDEINFRA or FUNDEPEC); VALOR_FUNDEPEC_GRAVADO is the stored one.
QString SqlAcerto();
// The insert and update statements of a settlement row (no delete).
void ConfiguraAtualizacaoAcerto(orvik::UpdateSql &upd);
// The settlement's own incoming notes (parameter ID_ACERTO).
QString SqlExibeNF();

} // namespace settlement
