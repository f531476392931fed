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

-- An order that becomes cancelled ('C') takes its notes with it: every note of
-- the order but a denied one loses its unreceived titles
-- (pkg_titulo_receber.exclui_titulos_nota, pkg_titulo_receber.sql) and is cancelled; a
-- received title refuses the whole cancellation (the caller's transaction
-- rolls back with it).
CREATE OR REPLACE FUNCTION pkg_pedido.pedido_cancelado_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
BEGIN
  FOR v_nota IN SELECT n.sequencial_nota_saida FROM orvik_mat.nota_saida n
                 WHERE n.sequencial_pedido = NEW.sequencial_pedido AND COALESCE(n.situacao, 'G') <> 'R'
                 ORDER BY n.sequencial_nota_saida FOR UPDATE LOOP
    PERFORM pkg_titulo_receber.exclui_titulos_nota(v_nota);
    UPDATE orvik_mat.nota_saida SET situacao = 'C'
     WHERE sequencial_nota_saida = v_nota AND situacao IS DISTINCT FROM 'C';
  END LOOP;
  RETURN NULL;
END $$;
CREATE TRIGGER pedido_cancelado AFTER UPDATE OF situacao ON orvik_ven.pedido
  FOR EACH ROW WHEN (NEW.situacao = 'C' AND OLD.situacao IS DISTINCT FROM 'C')
  EXECUTE FUNCTION pkg_pedido.pedido_cancelado_trg();

-- Outgoing-note package: undoes the invoicing of order p_pedido in shipping
-- list p_romaneio. Its generated notes (not printed, cancelled or denied) go
-- with their items, shipping-list rows, receivable titles and their NF-e still
-- in typing; the order returns to approved ('A'). A note with a received title
-- stops the whole undo (pkg_titulo_receber.exclui_titulos_nota).
CREATE SCHEMA IF NOT EXISTS pkg_nota_saida;
CREATE OR REPLACE FUNCTION pkg_nota_saida.desfazer_faturamento(p_romaneio numeric, p_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_ven.item_romaneio r
   WHERE r.sequencial_romaneio = p_romaneio
     AND r.sequencial_nota_saida IN (SELECT n.sequencial_nota_saida FROM orvik_mat.nota_saida n
                                      WHERE n.sequencial_romaneio = p_romaneio AND n.sequencial_pedido = p_pedido
                                        AND coalesce(n.situacao, 'G') = 'G');
  DELETE FROM orvik_nfe.nota_fiscal f
   WHERE coalesce(f.situacao, 'D') = 'D'
     AND f.sequencial_nota_saida IN (SELECT n.sequencial_nota_saida FROM orvik_mat.nota_saida n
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

-- The weights of invoiced note p_nota from its batch weighings: each item with
-- weighings weighs their sum, and the note's net and gross weights become the
-- sum of its items' weights. Nothing here commits.
CREATE OR REPLACE FUNCTION pkg_nota_saida.calcula_peso_b(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_ven.item_saida_produto i
     SET peso = l.peso
    FROM (SELECT sequencial_item_saida_produto, SUM(COALESCE(peso, 0)) AS peso
            FROM orvik_ven.item_saida_produto_lote GROUP BY sequencial_item_saida_produto) l
   WHERE l.sequencial_item_saida_produto = i.sequencial_item_saida_produto
     AND i.sequencial_nota_saida = p_nota;
  UPDATE orvik_mat.nota_saida n
     SET peso_liquido = s.peso, peso_bruto = s.peso
    FROM (SELECT COALESCE(SUM(COALESCE(peso, 0)), 0) AS peso FROM orvik_ven.item_saida_produto
           WHERE sequencial_nota_saida = p_nota) s
   WHERE n.sequencial_nota_saida = p_nota;
END $$;

-- The tax summary of invoiced note p_nota: a line per tax its items carry
-- (pkg_tributacao_saida.gera_resumo). Nothing here commits.
CREATE OR REPLACE FUNCTION pkg_nota_saida.tributacao(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_tributacao_saida.gera_resumo(p_nota);
END $$;

-- The receivable titles of invoiced note p_nota: one title per instalment of
-- payment condition p_condicao (pkg_nota_saida.parcelas_titulo), of the note's
-- customer and company, sales agent p_agente and collection kind p_especie
-- (its title species, else "DUP", and its commitment), origin 'F', numbered
-- "<note>-<n>", linked to the note and its order. A note that has titles
-- already gets none. Nothing here commits.
CREATE OR REPLACE FUNCTION pkg_nota_saida.gera_titulo(p_nota numeric, p_agente numeric, p_especie numeric,
                                                      p_condicao numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n          orvik_mat.nota_saida%ROWTYPE;
  k          orvik_fin.especie_cobranca%ROWTYPE;
  v_especie  numeric;
  v_titulo   numeric;
  p          record;
BEGIN
  SELECT * INTO n FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = p_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de saída % não encontrada.', p_nota;
  END IF;
  IF EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida = p_nota) THEN
    RETURN;
  END IF;
  SELECT * INTO k FROM orvik_fin.especie_cobranca WHERE id_especie_cobranca = p_especie;
  v_especie := COALESCE(k.sequencial_especie_titulo,
                        (SELECT sequencial_especie_titulo FROM orvik_fin.especie_titulo WHERE codigo_especie = 'DUP'
                          ORDER BY sequencial_especie_titulo LIMIT 1));
  FOR p IN SELECT * FROM pkg_nota_saida.parcelas_titulo(n.valor_total, p_condicao, n.data_emissao) LOOP
    INSERT INTO orvik_fin.titulo_receber (codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                                          codigo_representante, id_especie_cobranca, codigo_empenho, data_emissao,
                                          data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo,
                                          origem, codigo_indice, sequencial_nota_saida)
    VALUES (n.codigo_empresa, n.codigo_empresa, n.nota_saida || '-' || p.parcela, n.codigo_cliente, p_agente,
            p_especie, k.codigo_empenho, n.data_emissao, p.vencimento, p.vencimento, p.valor, v_especie, 'F',
            n.codigo_indice, p_nota)
    RETURNING sequencial_titulo_receber INTO v_titulo;
    INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                         sequencial_pedido)
    VALUES (v_titulo, p_nota, n.sequencial_pedido);
  END LOOP;
END $$;

-- The date a receivable title was settled: its latest receipt (else its
-- settlement date) once it has been received in full; NULL while it is open.
CREATE OR REPLACE FUNCTION orvik_fin.data_liquidacao(p_titulo numeric) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(t.valor_recebido, 0) >= COALESCE(t.valor, 0) AND COALESCE(t.valor, 0) > 0
              THEN COALESCE((SELECT MAX(r.data) FROM orvik_fin.recebimento_titulo r
                              WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber), t.data_baixa)
         END
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
