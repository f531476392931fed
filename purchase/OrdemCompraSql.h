#pragma once
// Statements of the order header query MainTable of the order list: the
// select with its names, planner text and position, and the update object
// that writes the header row.
#include <QString>

namespace orvik {
class UpdateSql;
}

namespace purchase {

// The order headers of one company, filtered by the parameters EMPRESA,
// ID_LINHA_PRODUCAO, SITUACAO1..6, ORDEM_COMPRA/ABATE/FECHAMENTO/EMISSAO with
// DATA_INICIO..DATA_FIM, ASSESSOR, ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO,
// PROPRIETARIO and PROPRIETARIO_NOTA (0 switches a filter off).
QString SqlOrdensCompra();

// Approvers of a company (Q_Permissao): the user matched by equality on the
// trimmed, upper-cased name, so "_" or "%" in a name matches nobody else.
QString SqlPermissaoAprovacao();

// Insert, update and delete of the header row, by the old order number.
void ConfiguraAtualizacaoOrdemCompra(orvik::UpdateSql &upd);

} // namespace purchase
