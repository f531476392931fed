-- Package ORVIK_MAT.PKG_ITEM_NOTA_SERVICO: tax rules of outgoing note items.
CREATE SCHEMA IF NOT EXISTS pkg_item_nota_servico;

-- 1 when the IPI of the product joins the ICMS base: the ICMS group item of the
-- product's group for the order category and the customer's destination region
-- says so (AGREGAR_IPI_ICMS); 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.soma_ipi_base_calculo_icms(
  p_sequencial_categoria_pedido numeric, p_codigo_cliente numeric, p_sequencial_produto numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT COALESCE(MAX(CAST(i.agregar_ipi_icms AS integer)), 0)
  FROM orvik_ven.produto p
  JOIN orvik_ven.item_grupo_icms i ON i.sequencial_grupo_icms = p.sequencial_grupo_icms
  JOIN orvik_fin.cliente c ON c.codigo_cliente = p_codigo_cliente
  JOIN orvik_mat.estado e ON e.uf = TRIM(c.uf)
  WHERE p.sequencial_produto = p_sequencial_produto
    AND i.sequencial_categoria_pedido = p_sequencial_categoria_pedido
    AND UPPER(TRIM(i.destino)) = UPPER(TRIM(e.codigo_regiao_uf));
$$;

-- The note's discounts (its NOTA_SAIDA_DESCONTO rows) shared among its items
-- by their totals, to the cent: each item's VALOR_DESCONTO is set, never added
-- to, and the last item takes what the cents leave over, so the shares sum to
-- the discount and a second run gives the same shares. A note whose items
-- total 0 gives every item 0. Does not commit.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_desconto(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_desconto numeric;
  v_total    numeric;
BEGIN
  SELECT COALESCE(SUM(valor), 0) INTO v_desconto
    FROM orvik_mat.nota_saida_desconto WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  SELECT COALESCE(SUM(valor_total), 0) INTO v_total
    FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF v_total = 0 THEN
    UPDATE orvik_mat.item_nota_servico SET valor_desconto = 0 WHERE sequencial_nota_saida = p_sequencial_nota_saida;
    RETURN;
  END IF;
  WITH partes AS (
    SELECT sequencial_item_nota_servico AS chave,
           ROUND(v_desconto * COALESCE(valor_total, 0) / v_total, 2) AS parte,
           ROW_NUMBER() OVER (ORDER BY sequencial_item_nota_servico DESC) AS desde_o_fim
      FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota_saida),
  sobra AS (SELECT v_desconto - SUM(parte) AS cents FROM partes)
  UPDATE orvik_mat.item_nota_servico i
     SET valor_desconto = p.parte + CASE WHEN p.desde_o_fim = 1 THEN s.cents ELSE 0 END
    FROM partes p, sobra s
   WHERE i.sequencial_item_nota_servico = p.chave;
END;
$$;
