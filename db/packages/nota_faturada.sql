-- Functions of the invoiced outgoing notes (loaded after nfe_campos.sql, whose
-- orvik_ven.codigo_natureza they use).
-- The name of the outgoing note's operation code (orvik_ven.codigo_natureza); NULL when none.
CREATE OR REPLACE FUNCTION orvik_ven.descricao_natureza(p_nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT n.nome FROM orvik_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao = orvik_ven.codigo_natureza(p_nota);
$$;

-- Order package: cancels note p_nota of order p_pedido (situation 'C'). The
-- re-print flag is the caller's to keep on the order; a note of another order
-- is refused.
CREATE SCHEMA IF NOT EXISTS pkg_pedido;
CREATE OR REPLACE FUNCTION pkg_pedido.cancelar_nota_saida(p_pedido numeric, p_nota numeric, p_reimprimir numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_mat.nota_saida SET situacao = 'C'
   WHERE sequencial_nota_saida = p_nota AND sequencial_pedido IS NOT DISTINCT FROM p_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A nota % não pertence ao pedido %', p_nota, p_pedido;
  END IF;
END $$;

-- Outgoing-note package: undoes the invoicing of order p_pedido in shipping
-- list p_romaneio. Its generated notes (not printed, cancelled or denied) go
-- with their items and shipping-list rows; the order returns to approved ('A').
CREATE SCHEMA IF NOT EXISTS pkg_nota_saida;
CREATE OR REPLACE FUNCTION pkg_nota_saida.desfazer_faturamento(p_romaneio numeric, p_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_ven.item_romaneio r
   WHERE r.sequencial_romaneio = p_romaneio
     AND r.sequencial_nota_saida IN (SELECT n.sequencial_nota_saida FROM orvik_mat.nota_saida n
                                      WHERE n.sequencial_romaneio = p_romaneio AND n.sequencial_pedido = p_pedido
                                        AND coalesce(n.situacao, 'G') = 'G');
  DELETE FROM orvik_mat.nota_saida n
   WHERE n.sequencial_romaneio = p_romaneio AND n.sequencial_pedido = p_pedido
     AND coalesce(n.situacao, 'G') = 'G';
  UPDATE orvik_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = p_pedido;
END $$;

-- Batch package: the volumes of order item p_item as printed on the delivery
-- order, the number of batches separated for it ('' when none).
CREATE SCHEMA IF NOT EXISTS pkg_item_pedido_lote;
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.volumes(p_item numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COUNT(*) = 0 THEN '' ELSE CAST(COUNT(*) AS varchar) END
    FROM orvik_ven.item_pedido_lote WHERE sequencial_item_pedido = p_item;
$$;
