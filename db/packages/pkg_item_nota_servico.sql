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
