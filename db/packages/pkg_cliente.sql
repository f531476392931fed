-- Package ORVIK_FIN.PKG_CLIENTE: what a client owes and has ordered.
CREATE SCHEMA IF NOT EXISTS pkg_cliente;

-- The value of the client's orders of a company that are neither cancelled
-- nor invoiced, leaving out the order being entered (p_pedido): items by unit
-- ('U') valued by the product's net weight, the others by their quantity.
CREATE OR REPLACE FUNCTION pkg_cliente.pedidos_pendentes(p_cliente numeric, p_empresa numeric, p_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(ROUND(SUM(CASE WHEN i.tipo_unidade_medida = 'U'
                                 THEN i.quantidade * COALESCE(pr.peso_liquido, 0) * i.valor_unitario
                                 ELSE i.quantidade * i.valor_unitario END), 2), 0)
    FROM orvik_ven.pedido p
    JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE p.codigo_cliente = p_cliente
     AND (p_empresa IS NULL OR p.codigo_empresa = p_empresa)
     AND p.sequencial_pedido IS DISTINCT FROM p_pedido
     AND COALESCE(p.situacao, ' ') <> 'C'
     AND NOT EXISTS (SELECT 1 FROM orvik_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido);
$$;
