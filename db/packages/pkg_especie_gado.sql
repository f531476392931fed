-- Package ORVIK_PEC.PKG_ESPECIE_GADO: species texts of an order or a lot.
CREATE SCHEMA IF NOT EXISTS pkg_especie_gado;

-- The species of a slaughter lot (or of the order when no lot is given) as
-- their descriptions in order, separated by ", ": the species weighed in the
-- lot, else those received into its pens (of one receiving when given), else
-- those of the order's items.
CREATE OR REPLACE FUNCTION pkg_especie_gado.especie_gado(p_ordem numeric, p_recebimento numeric, p_lote numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT string_agg(DISTINCT e.descricao, ', ') FROM orvik_pec.carcaca_pesagem c
       JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
      WHERE c.id_lote_abate = p_lote),
    (SELECT string_agg(DISTINCT e.descricao, ', ') FROM orvik_pec.lote_abate_curral lc
       JOIN orvik_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
       JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
      WHERE lc.id_lote_abate = p_lote
        AND (p_recebimento IS NULL OR i.id_recebimento_gado = p_recebimento)),
    (SELECT string_agg(DISTINCT e.descricao, ', ') FROM orvik_pec.item_ordem_compra_gado i
       JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
      WHERE i.id_ordem_compra_gado = p_ordem));
$$;
