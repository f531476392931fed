-- Package ORVIK_PEC.PKG_ACERTO: readings of a settlement the settlement
-- windows show. Nothing here writes.
CREATE SCHEMA IF NOT EXISTS pkg_acerto;

-- The numbers of the settlement's incoming notes, comma-separated, in their
-- order; null without notes.
CREATE OR REPLACE FUNCTION pkg_acerto.concatena_nota_entrada_acerto(p_acerto numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(n.nota_entrada AS varchar), ', ' ORDER BY n.nota_entrada)
    FROM orvik_pec.acerto_nota_fiscal af
    JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = af.sequencial_nota_entrada
   WHERE af.id_acerto = p_acerto;
$$;

-- 1 when the order's accessory expenses are printed (the order does not
-- disregard them), else 0.
CREATE OR REPLACE FUNCTION pkg_acerto.imprime_despesas_acessorias(p_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce((SELECT desconsidera_despesa_acessoria FROM orvik_pec.ordem_compra_gado
                              WHERE id_ordem_compra_gado = p_ordem), 0) = 1 THEN 0 ELSE 1 END;
$$;

-- 1 when the company of the order has a TFSA rate for a species of its items.
CREATE OR REPLACE FUNCTION pkg_acerto.tfsa_utiliza(p_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM orvik_pec.ordem_compra_gado o
      JOIN orvik_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
      JOIN orvik_pec.parametros_tfsa t ON t.codigo_empresa = o.codigo_empresa AND t.id_especie_gado = i.id_especie_gado
     WHERE o.id_ordem_compra_gado = p_ordem) THEN 1 ELSE 0 END;
$$;

-- The value of the settlement's returns.
CREATE OR REPLACE FUNCTION pkg_acerto.valor_devolucao_acerto(p_acerto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor_total), 0) FROM orvik_pec.acerto_devolucao WHERE id_acerto = p_acerto;
$$;
