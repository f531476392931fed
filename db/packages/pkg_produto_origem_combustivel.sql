-- Package ORVIK_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL: fuel origin of products.
CREATE SCHEMA IF NOT EXISTS pkg_produto_origem_combustivel;

-- 1 when the product is a single-phase fuel for that kind, else 0.
CREATE OR REPLACE FUNCTION pkg_produto_origem_combustivel.produto_tributacao_monofasica(
  p_sequencial_produto numeric, p_tipo text)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT COALESCE(MAX(CAST(o.tributacao_monofasica AS integer)), 0)
  FROM orvik_ven.produto_origem_combustivel o
  WHERE o.sequencial_produto = p_sequencial_produto AND o.tipo = p_tipo;
$$;
