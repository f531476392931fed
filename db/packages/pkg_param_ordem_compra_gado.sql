-- Package ORVIK_PEC.PKG_PARAM_ORDEM_COMPRA_GADO: readings of the company's
-- cattle purchase parameters.
CREATE SCHEMA IF NOT EXISTS pkg_param_ordem_compra_gado;

-- The purchase unit of a company: '@' when prices are per arroba (stored as
-- 'A'), else the stored code; 'A' when the company has no parameters row.
CREATE OR REPLACE FUNCTION pkg_param_ordem_compra_gado.unidade_compra(p_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN u = 'A' THEN '@' ELSE u END
    FROM (SELECT coalesce((SELECT unidade_compra FROM orvik_pec.parametro_ordem_compra_gado
                            WHERE codigo_empresa = p_empresa), 'A') AS u) x;
$$;
