-- The shipped boxes of an order item (ORVIK_VEN.ITEM_PEDIDO_LOTE) after a move.
CREATE SCHEMA IF NOT EXISTS pkg_item_pedido_lote;

-- The item's shipped quantity and weight are its boxes'; the quantity to
-- invoice follows the shipped quantity.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_item_pedido(p_item numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_ven.item_pedido i
     SET quantidade_expedido = s.quantidade, quantidade_peso = s.peso, quantidade_faturar = s.quantidade
    FROM (SELECT COALESCE(SUM(COALESCE(l.quantidade, 1)), 0) AS quantidade, COALESCE(SUM(l.peso), 0) AS peso
            FROM orvik_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = p_item) s
   WHERE i.sequencial_item_pedido = p_item;
END;
$$;

-- A box that reached an order: its reception-consistency rows that belong to
-- no order yet go with the box's order.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_item_pedido_lote numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_ven.consistencia_item_recepcao c
     SET sequencial_pedido = i.sequencial_pedido
    FROM orvik_ven.item_pedido_lote l
    JOIN orvik_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
   WHERE l.sequencial_item_pedido_lote = p_item_pedido_lote
     AND c.numero_caixa = l.numero_caixa AND c.sequencial_pedido IS NULL;
END;
$$;
