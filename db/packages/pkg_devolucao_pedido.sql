-- Goods returns of sales orders: what the receivables' batch instructions call.
CREATE SCHEMA IF NOT EXISTS pkg_devolucao_pedido;

-- Records that a collection instruction was given for the return.
CREATE OR REPLACE FUNCTION pkg_devolucao_pedido.relaciona_instrucao(p_id_devolucao numeric, p_instrucao numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO orvik_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao, p_instrucao)
  ON CONFLICT DO NOTHING;
$$;
