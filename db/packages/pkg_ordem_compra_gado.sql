-- Package ORVIK_PEC.PKG_ORDEM_COMPRA_GADO: the state steps of a cattle purchase
-- order and its display helpers. Every step runs in the caller's transaction
-- and raises when the order is not in a state that allows it.
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_gado;

-- Description of a state code ("Pendente", "Fechada", ...); the code itself
-- when unknown.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_gado.descricao_situacao(p_situacao text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'PE' THEN 'Pendente'
           WHEN 'FE' THEN 'Fechada'
           WHEN 'AP' THEN 'Aprovada'
           WHEN 'AC' THEN 'Calculada'
           WHEN 'RE' THEN 'Recebida'
           WHEN 'CA' THEN 'Cancelada'
           ELSE p_situacao END;
$$;

-- The current state of an order, locked for the step that changes it.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_gado.situacao_para_alterar(p_ordem numeric)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE v_situacao text;
BEGIN
  SELECT situacao INTO v_situacao FROM orvik_pec.ordem_compra_gado
  WHERE id_ordem_compra_gado = p_ordem FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Compra % não encontrada.', p_ordem;
  END IF;
  RETURN v_situacao;
END $$;

-- Refuses a step whose order is not in one of the accepted states; answers
-- the state it found.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_gado.exige_situacao(p_ordem numeric, p_aceitas text[], p_operacao text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE v_situacao text := pkg_ordem_compra_gado.situacao_para_alterar(p_ordem);
BEGIN
  IF NOT (v_situacao = ANY (p_aceitas)) THEN
    RAISE EXCEPTION 'Não é possível % a Ordem de Compra %: situação %.',
      p_operacao, p_ordem, pkg_ordem_compra_gado.descricao_situacao(v_situacao);
  END IF;
  RETURN v_situacao;
END $$;

-- One state step: from an accepted state to the new one; closing and
-- approval dates and users are set when the step enters FE or AP and cleared
-- when it leaves them backwards.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_gado.passo(p_ordem numeric, p_aceitas text[], p_nova text, p_operacao text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE v_anterior text := pkg_ordem_compra_gado.exige_situacao(p_ordem, p_aceitas, p_operacao);
BEGIN
  UPDATE orvik_pec.ordem_compra_gado SET
    situacao = p_nova,
    data_fechamento = CASE WHEN p_nova = 'FE' AND v_anterior = 'PE' THEN LOCALTIMESTAMP(0)
                           WHEN p_nova IN ('PE', 'CA') THEN NULL ELSE data_fechamento END,
    usuario_fechamento = CASE WHEN p_nova = 'FE' AND v_anterior = 'PE' THEN session_user
                              WHEN p_nova IN ('PE', 'CA') THEN NULL ELSE usuario_fechamento END,
    data_aprovacao = CASE WHEN p_nova = 'AP' THEN LOCALTIMESTAMP(0)
                          WHEN v_anterior = 'AP' AND p_nova = 'FE' THEN NULL ELSE data_aprovacao END,
    usuario_aprovacao = CASE WHEN p_nova = 'AP' THEN session_user
                             WHEN v_anterior = 'AP' AND p_nova = 'FE' THEN NULL ELSE usuario_aprovacao END
  WHERE id_ordem_compra_gado = p_ordem;
END $$;

-- PE -> FE.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.fechar(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['PE'], 'FE', 'fechar'); $$;

-- FE -> PE.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.desfazer_fechar(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['FE'], 'PE', 'desfazer o fechamento de'); $$;

-- Any state but CA -> CA.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.cancelar(p_ordem numeric)
LANGUAGE sql AS $$
  SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['PE', 'FE', 'AP', 'AC', 'RE'], 'CA', 'cancelar');
$$;

-- CA -> PE, whatever the state before the cancellation.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.desfazer_cancelar(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['CA'], 'PE', 'desfazer o cancelamento de'); $$;

-- Any state but AP and CA -> AP.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.aprovar(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['PE', 'FE', 'AC', 'RE'], 'AP', 'aprovar'); $$;

-- AP -> FE.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.desfazer_aprovar(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['AP'], 'FE', 'desfazer a aprovação de'); $$;

-- Any state but AC and CA -> AC, for the order's own company.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.calcular(p_ordem numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_gado
                 WHERE id_ordem_compra_gado = p_ordem AND codigo_empresa <> p_empresa) THEN
    PERFORM pkg_ordem_compra_gado.passo(p_ordem, ARRAY['PE', 'FE', 'AP', 'RE'], 'AC', 'calcular');
  ELSE
    RAISE EXCEPTION 'A Ordem de Compra % não pertence à empresa %.', p_ordem, p_empresa;
  END IF;
END $$;

-- AC -> RE.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.desfazer_calcular(p_ordem numeric)
LANGUAGE sql AS $$ SELECT pkg_ordem_compra_gado.passo(p_ordem, ARRAY['AC'], 'RE', 'desfazer o cálculo de'); $$;

-- Stores a change request of an approved or received order with the items and
-- instalments as they stand, and points the order at it.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.gera_log_modificao_oc(p_ordem numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao text := pkg_ordem_compra_gado.exige_situacao(p_ordem, ARRAY['AP', 'RE'], 'modificar');
  v_id numeric := nextval('orvik_pec.sq_modifica_oc');
BEGIN
  INSERT INTO orvik_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data, usuario, situacao_ordem, situacao)
  VALUES (v_id, p_ordem, LOCALTIMESTAMP(0), session_user, v_situacao, 'P');
  INSERT INTO orvik_pec.modifica_oc_item (id_modifica_oc, id_ordem_compra_gado, id_item_ordem_compra_gado,
         id_especie_gado, quantidade, peso_medio, valor_arroba)
  SELECT v_id, p_ordem, id_item_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba
  FROM orvik_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = p_ordem;
  INSERT INTO orvik_pec.modifica_oc_prazo (id_modifica_oc, id_ordem_compra_gado, data, porcentagem, valor_parcela)
  SELECT v_id, p_ordem, data, porcentagem, valor_parcela
  FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = p_ordem;
  UPDATE orvik_pec.ordem_compra_gado SET id_modifica_oc = v_id WHERE id_ordem_compra_gado = p_ordem;
END $$;

-- Records the approval request of the order's current change request.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.gera_aprov_modificacao_oc(p_ordem numeric)
LANGUAGE plpgsql AS $$
DECLARE v_id numeric;
BEGIN
  SELECT id_modifica_oc INTO v_id FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = p_ordem;
  IF v_id IS NULL THEN
    RAISE EXCEPTION 'A Ordem de Compra % não possui solicitação de modificação.', p_ordem;
  END IF;
  UPDATE orvik_pec.modifica_oc SET situacao = 'S', data_solicitacao_aprovacao = LOCALTIMESTAMP(0)
  WHERE id_modifica_oc = v_id;
END $$;

-- Links the order to a receiving order (an order row with TIPO_REGISTRO 'R'),
-- at once; a receiving order belongs to one purchase order at most.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.vincular_ordem_recebimento(
  p_id_ordem_compra_gado numeric, p_id_ordem_recebimento numeric)
LANGUAGE plpgsql AS $$
DECLARE v_outra numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_gado
                 WHERE id_ordem_compra_gado = p_id_ordem_recebimento AND tipo_registro = 'R') THEN
    RAISE EXCEPTION 'Ordem de Recebimento % não encontrada.', p_id_ordem_recebimento;
  END IF;
  SELECT MIN(id_ordem_compra_gado) INTO v_outra FROM orvik_pec.ordem_compra_gado
  WHERE id_ordem_recebimento = p_id_ordem_recebimento AND id_ordem_compra_gado <> p_id_ordem_compra_gado;
  IF v_outra IS NOT NULL THEN
    RAISE EXCEPTION 'A Ordem de Recebimento % já está vinculada à Ordem de Compra %.', p_id_ordem_recebimento, v_outra;
  END IF;
  PERFORM pkg_ordem_compra_gado.situacao_para_alterar(p_id_ordem_compra_gado);
  UPDATE orvik_pec.ordem_compra_gado SET id_ordem_recebimento = p_id_ordem_recebimento
  WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_ordem_compra_gado.situacao_para_alterar(p_id_ordem_compra_gado);
  UPDATE orvik_pec.ordem_compra_gado SET id_ordem_recebimento = NULL
  WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- (Re)generates the live-weight price lines of a lot: its net farm weight
-- (farm weight less the kilo discount) shared among the species of the heads
-- in its pens (else of the order's items) by heads, at the negotiated yield
-- and at the order's price per arroba of the species. A lot released for
-- billing keeps its lines.
CREATE OR REPLACE PROCEDURE pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_lote   orvik_pec.lote_abate%ROWTYPE;
  v_peso   numeric;
  v_cabecas numeric;
  r record;
BEGIN
  SELECT * INTO v_lote FROM orvik_pec.lote_abate l WHERE l.id_lote_abate = gerar_lote_abate_preco_lote.id_lote_abate FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de Abate % não encontrado.', gerar_lote_abate_preco_lote.id_lote_abate;
  END IF;
  IF v_lote.data_liberacao_fat IS NOT NULL OR v_lote.data_liberacao_fat_wf IS NOT NULL THEN
    RAISE EXCEPTION 'Lote de Abate % liberado para faturamento: a negociação não pode ser alterada.', v_lote.id_lote_abate;
  END IF;
  DELETE FROM orvik_pec.lote_abate_preco p WHERE p.id_lote_abate = v_lote.id_lote_abate AND p.tipo_peso = 'V';
  v_peso := GREATEST(COALESCE(v_lote.peso_fazenda, 0) - COALESCE(v_lote.desconto_quilos, 0), 0);
  IF v_peso = 0 THEN
    RETURN;
  END IF;
  CREATE TEMP TABLE IF NOT EXISTS tmp_cabecas_lote (id_especie_gado numeric, cabecas numeric) ON COMMIT DROP;
  DELETE FROM tmp_cabecas_lote;
  INSERT INTO tmp_cabecas_lote
  SELECT ir.id_especie_gado, SUM(c.quantidade)
  FROM orvik_pec.lote_abate_curral c
  JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = c.id_item_recebimento_gado
  WHERE c.id_lote_abate = v_lote.id_lote_abate
  GROUP BY ir.id_especie_gado HAVING SUM(c.quantidade) > 0;
  IF NOT EXISTS (SELECT 1 FROM tmp_cabecas_lote) THEN
    INSERT INTO tmp_cabecas_lote
    SELECT i.id_especie_gado, SUM(i.quantidade) FROM orvik_pec.item_ordem_compra_gado i
    WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
    GROUP BY i.id_especie_gado HAVING SUM(i.quantidade) > 0;
  END IF;
  SELECT SUM(cabecas) INTO v_cabecas FROM tmp_cabecas_lote;
  IF COALESCE(v_cabecas, 0) = 0 THEN
    RETURN;
  END IF;
  FOR r IN SELECT t.id_especie_gado, t.cabecas,
                  (SELECT MAX(i.valor_arroba) FROM orvik_pec.item_ordem_compra_gado i
                   WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
                     AND i.id_especie_gado = t.id_especie_gado) AS valor_arroba
           FROM tmp_cabecas_lote t ORDER BY t.id_especie_gado LOOP
    INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, peso,
           desconto, desconto_peso, percentual_aproveitamento, peso_liquido, valor_unitario_original,
           valor_unitario, id_especie_gado_nota, especie_pauta)
    VALUES (nextval('orvik_pec.sq_lote_abate_preco'), v_lote.id_lote_abate, 'V', r.cabecas,
            ROUND(v_peso * r.cabecas / v_cabecas, 3), 0, 0, COALESCE(v_lote.rendimento_negociado, 100),
            ROUND(v_peso * r.cabecas / v_cabecas * COALESCE(v_lote.rendimento_negociado, 100) / 100, 3),
            r.valor_arroba, r.valor_arroba, r.id_especie_gado, r.id_especie_gado);
  END LOOP;
END $$;
