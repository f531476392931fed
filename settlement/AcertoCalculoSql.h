#pragma once
// The six pricing statements of the settlement editor. All arithmetic runs in
// the database, which rounds half away from zero; every line value of a
// company buying per arroba ("@") is divided by 15 before any rounding.
#include <QString>

namespace settlement {

// QUANTIDADE_ITEM: distinct (species, lot) pairs among the price lines of the
// settlement's lots and the lot being added (ID_ACERTO, ID_LOTE_ABATE).
QString SqlQuantidadeItens();
// The note subtotal (ID_ACERTO, ID_LOTE_ABATE, ALIQUOTA_FUNRURAL, SITUACAO,
// DESPESA, UF, ADIANTAMENTO_ICMS, QUANTIDADE_ITEM, CODIGO_EMPRESA,
// VALOR_INCENTIVO, RATEAR_ITENS_VALOR_UN): SUBTOTAL_NOTA, SUBTOTALSEMADIANTA,
// QUANTIDADE_CABECAS_LOTE, QUANTIDADE_CABECAS_NOTA, FUNRURAL, VALOR_INCENTIVO.
QString SqlCalculaSubTotal();
// The bonus base: the lot being added alone, as the note would carry it.
QString SqlCalculaSubTotalBonus();
// The bonus of the lot being added on VALOR_BRUTO_NOTA, plus the stored bonus
// when the settlement already holds another lot.
QString SqlBonus();
// The in-state result, one row per ICMS rate of the order's producer notes.
QString SqlCalculaAcerto();
// The out-of-state result, over the producer notes of the settlement (or of
// the order when ID_ACERTO is 0).
QString SqlForaDoEstado();

// The items of the settlement's incoming note, one per species (ID_ACERTO,
// ID_LOTE_ABATE, ALIQUOTA_FUNRURAL, SITUACAO, DESTACA_FUNRURAL, DESPESA, UF,
// ADIANTAMENTO_ICMS, VALOR_OCORRENCIA, CODIGO_EMPRESA): ESPECIE, ESPECIE_GADO,
// UNIDADE_MEDIDA_NOTA_ENTRADA, QUANTIDADE, SUBTOTAL, "VALOR UNITARIO"; with
// expenses, ICMS of origin, Funrural and the complement debit spread over the
// species, and the returns, rendering, dead and emergency heads added.
QString SqlCalculaItensNota();
// The items grouped by species and unit price (ID_ACERTO, ID_LOTE_ABATE), for a
// company that groups them and writes its notes in kilograms:
// ID_ESPECIE_GADO_NOTA, VALOR_UNITARIO, UNIDADE_MEDIDA_NOTA_ENTRADA,
// VALOR_TOTAL, QUANTIDADE_NOTA, QUANTIDADE_CABECA.
QString SqlCalculaItensNotaValorUnitario();

} // namespace settlement
