-- Goods returns of sales orders: what the receivables' batch instructions call.
CREATE SCHEMA IF NOT EXISTS pkg_devolucao_pedido;

-- Records that a collection instruction was given for the return.
CREATE OR REPLACE FUNCTION pkg_devolucao_pedido.relaciona_instrucao(p_id_devolucao numeric, p_instrucao numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO orvik_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao, p_instrucao)
  ON CONFLICT DO NOTHING;
$$;

-- A new return of an order: its id. The type is one of the wizard's codes.
CREATE OR REPLACE FUNCTION pkg_devolucao_pedido.inclui_devolucao(p_sequencial_pedido numeric,
  p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric, p_tipo_devolucao varchar,
  p_sequencial_pedido_abatimento numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido) THEN
    RAISE EXCEPTION 'O pedido % não existe.', p_sequencial_pedido;
  END IF;
  IF p_tipo_devolucao IS NULL OR p_tipo_devolucao NOT IN ('D', 'R', 'B', 'Q', 'O') THEN
    RAISE EXCEPTION 'Tipo de devolução inválido: %', COALESCE(p_tipo_devolucao, '(vazio)');
  END IF;
  INSERT INTO orvik_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
    codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento, data_devolucao, usuario_devolucao)
  VALUES (nextval('orvik_ven.sq_devolucao_pedido'), p_sequencial_pedido, p_sequencial_nota_saida,
    p_codigo_motivo_devolucao, p_tipo_devolucao, NULLIF(p_sequencial_pedido_abatimento, 0),
    LOCALTIMESTAMP(0), session_user)
  RETURNING id_devolucao_pedido INTO v_id;
  RETURN v_id;
END;
$$;

-- One returned item of the return: the order's first item of the product gets
-- the quantity that came back and the discount added, the reason, the type and
-- the return. A product the order does not sell is refused.
CREATE OR REPLACE FUNCTION pkg_devolucao_pedido.atualiza_pedido(p_id_devolucao_pedido numeric,
  p_sequencial_pedido numeric, p_codigo_motivo_devolucao numeric, p_sequencial_produto numeric,
  p_tipo_devolucao varchar, p_desconto numeric, p_quantidade_devolvida numeric,
  p_sequencial_pedido_abatimento numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_ven.item_pedido i
     SET quantidade_devolvida = COALESCE(i.quantidade_devolvida, 0) + COALESCE(p_quantidade_devolvida, 0),
         desconto = COALESCE(i.desconto, 0) + COALESCE(p_desconto, 0),
         codigo_motivo_devolucao = p_codigo_motivo_devolucao,
         tipo_devolucao = p_tipo_devolucao,
         id_devolucao_pedido = p_id_devolucao_pedido
   WHERE i.sequencial_item_pedido = (SELECT MIN(x.sequencial_item_pedido) FROM orvik_ven.item_pedido x
                                      WHERE x.sequencial_pedido = p_sequencial_pedido
                                        AND x.sequencial_produto = p_sequencial_produto);
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O produto % não pertence ao pedido %.', p_sequencial_produto, p_sequencial_pedido;
  END IF;
END;
$$;
