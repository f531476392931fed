// The weighing data of the order editor's visual class: the header of the
// lot in focus that the weighing sheets print, and the order's items with a
// class tolerance.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/FormKit.h"
#include "purchase/abate/RomaneioPesagemTexto.h"

using namespace orvik;

namespace {

const char *const kConsultaTolerancia = R"SQL(SELECT /*PRG# 3362*/ i.id_item_ordem_compra_gado, i.id_especie_gado,
       i.quantidade_tolerancia, i.de_classificacao, i.para_classificacao
FROM orvik_pec.item_ordem_compra_gado i
WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO AND i.quantidade_tolerancia IS NOT NULL
  AND i.de_classificacao IS NOT NULL AND i.para_classificacao IS NOT NULL
ORDER BY i.id_item_ordem_compra_gado)SQL";

} // namespace

void TCF_OrdemCompraDetalhe::CriaPesagemLote(const FormKit &kit)
{
    Q_PesagemCarcaca = kit.NewQuery("Q_PesagemCarcaca", purchase::TRomaneioPesagemTexto::SqlCabecalho());
    Q_ConsultaTolerancia = kit.NewQuery("Q_ConsultaTolerancia", kConsultaTolerancia);
}
