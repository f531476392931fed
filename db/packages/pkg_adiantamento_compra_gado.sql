-- Package ORVIK_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.
CREATE SCHEMA IF NOT EXISTS pkg_adiantamento_compra_gado;

-- The ICMS of an order to be advanced: the order's ICMS less what its
-- "ICMS COMPRA" advances already pay, never below 0.
CREATE OR REPLACE FUNCTION pkg_adiantamento_compra_gado.valor_adiantamento_icms(p_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT GREATEST(COALESCE((SELECT valor_icms FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = p_ordem), 0)
                  - COALESCE((SELECT SUM(valor) FROM orvik_pec.adiantamento_compra_gado
                              WHERE id_ordem_compra_gado = p_ordem AND tipo = 'ICMS COMPRA'), 0), 0);
$$;
