#pragma once
// The statements of an outgoing item's export links: the two grids of the
// item form's "Exportação" tab, the entry notes and remittance batches their
// dialogs look up and read back, and the quantity check. Every value is bound.
namespace notes_out::avulsa::exportacao {

// The links of the item to entry notes (:sequencial_item_nota_servico).
extern const char *const kSqlItemExportacao;
// The links of the item to remittance notes of an export batch, with what is
// left of each batch for this link (:sequencial_item_nota_servico).
extern const char *const kSqlItemExportacaoSaida;

// Entry items bought for export (natures 1.501 / 2.501) of the material of
// :codigo_produto not linked to the item yet (:sequencial_item_nota_servico),
// with a positive balance (the quantity less the links of issued outgoing
// notes and the export links of orders not cancelled, of the same material and
// entry note); newest entry first.
extern const char *const kSqlPesquisaNotaEntrada;
// The entry note :sequencial_nota_entrada, when one of its items still has
// more than the note's exported totals.
extern const char *const kSqlNotaEntrada;

// The natures of operation of a batch formation, as CFOPs joined by ",".
extern const char *const kSqlCfopRemessaFormacaoLote;
// Authorised remittance notes with items of the batch natures (:cfops) that no
// link refers to yet, with a positive batch balance, one row per note and unit.
extern const char *const kSqlPesquisaRemessa;
// The same for the note :SEQUENCIAL_NOTA_SAIDA only, one row per item.
extern const char *const kSqlNotaRemessa;

// The linked total of the item against its quantity (:QTDE).
extern const char *const kSqlTotalExportado;

} // namespace notes_out::avulsa::exportacao
