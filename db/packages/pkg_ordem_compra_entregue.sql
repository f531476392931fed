-- Package ORVIK_MAT.PKG_ORDEM_COMPRA_ENTREGUE: the purchase orders delivered
-- by an incoming note.
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_entregue;

-- The purchase orders of a note as one text (the cattle purchase order the
-- note belongs to; null when none).
CREATE OR REPLACE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(p_nota numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CAST(n.id_ordem_compra_gado AS varchar)
  FROM orvik_mat.nota_entrada n
  WHERE n.sequencial_nota_entrada = p_nota;
$$;
