-- The outgoing note numbers of an order, in note order, separated by ", ".
CREATE OR REPLACE FUNCTION orvik_ven.notas_pedido(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(n.nota_saida AS varchar), ', ' ORDER BY n.nota_saida, n.sequencial_nota_saida)
    FROM orvik_mat.nota_saida n WHERE n.sequencial_pedido = p_sequencial_pedido;
$$;
