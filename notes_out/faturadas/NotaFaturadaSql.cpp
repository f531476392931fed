/*
 * Frees batches with one UPDATE whose subquery finds the item keys of the note.
 */
#include "notes_out/faturadas/NotaFaturadaSql.h"

#include "notes_out/FreteSql.h"

namespace notes_out {

void LiberaLotesDistribuidos(orvik::Database &db, const QVariant &nota)
{
    // Rows already at 0 do not match, so a repeated call changes nothing.
    Executa(db,
            "UPDATE orvik_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL\n"
            " WHERE distribuido = 1 AND id_item_saida_produto IN\n"
            "       (SELECT sequencial_item_saida_produto FROM orvik_ven.item_saida_produto\n"
            "         WHERE sequencial_nota_saida = :nota)",
            {{"nota", nota}});
}

} // namespace notes_out
