-- Package ORVIK_PEC.PKG_LOTE_ABATE_PRECO: the dead-weight price lines of a
-- slaughter lot, one per class, typification and carcass quality of its
-- weighings. While the session's switch "orvik_pec.gerar_registros_preco" is
-- '1' (the order editor is open) every change of a lot's weighings brings its
-- lines up to date when the transaction commits; otherwise the lines stay as
-- they are. A lot released for billing or held by a live settlement keeps its
-- lines whatever happens to its weighings.
CREATE SCHEMA IF NOT EXISTS pkg_lote_abate_preco;

CREATE OR REPLACE FUNCTION pkg_lote_abate_preco.gerar_registros()
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT COALESCE(current_setting('orvik_pec.gerar_registros_preco', true), '') = '1';
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate_preco.precos_congelados(p_lote numeric)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_pec.lote_abate l
                  WHERE l.id_lote_abate = p_lote
                    AND (l.data_liberacao_fat IS NOT NULL OR l.data_liberacao_fat_wf IS NOT NULL))
      OR EXISTS (SELECT 1 FROM orvik_pec.acerto_lote al JOIN orvik_pec.acerto a ON a.id_acerto = al.id_acerto
                  WHERE al.id_lote_abate = p_lote AND NVL(a.cancelado, 0) = 0);
$$;

-- (Re)generates the lot's dead-weight lines from its weighings. A line whose
-- class, typification and quality still have weighings keeps its key and what
-- was typed on it (prices, discount, species, bonus, Funrural, motive) and
-- takes the new heads and gross weight; its settled heads follow the heads
-- unless fewer were typed. Lines of keys no weighing has any more go; a new
-- key gets a line at the negotiated price of the order's item of its species.
-- The net weight is what the price editing computes: the first weighings of
-- the line by key, as many as its settled heads, less the line's discount and
-- its weight discount.
CREATE OR REPLACE PROCEDURE pkg_lote_abate_preco.gerar_lote_abate_preco(p_lote numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_lote orvik_pec.lote_abate%ROWTYPE;
  r record;
  v_id numeric;
  v_acerto integer;
  v_peso numeric;
BEGIN
  SELECT * INTO v_lote FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote FOR UPDATE;
  IF NOT FOUND OR pkg_lote_abate_preco.precos_congelados(p_lote) THEN
    RETURN;
  END IF;
  DELETE FROM orvik_pec.lote_abate_preco p
   WHERE p.id_lote_abate = p_lote AND p.tipo_peso = 'M' AND p.id_lote_abate_preco_condenacao IS NULL
     AND (NOT EXISTS (SELECT 1 FROM orvik_pec.carcaca_pesagem c
                       WHERE c.id_lote_abate = p_lote
                         AND c.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
                         AND c.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
                         AND c.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca)
          OR EXISTS (SELECT 1 FROM orvik_pec.lote_abate_preco d
                      WHERE d.id_lote_abate = p_lote AND d.tipo_peso = 'M'
                        AND d.id_lote_abate_preco_condenacao IS NULL
                        AND d.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
                        AND d.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
                        AND d.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca
                        AND d.id_lote_abate_preco < p.id_lote_abate_preco));
  FOR r IN SELECT c.id_classificacao_pesagem AS classe, c.id_tipificacao_gado AS tipificacao,
                  c.id_qualidade_carcaca AS qualidade,
                  COALESCE(MIN(k.id_especie_gado), MIN(c.id_especie_gado)) AS especie,
                  COUNT(*) AS cabecas, SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS peso
             FROM orvik_pec.carcaca_pesagem c
             LEFT JOIN orvik_pec.classificacao_pesagem k ON k.id_classificacao_pesagem = c.id_classificacao_pesagem
            WHERE c.id_lote_abate = p_lote
            GROUP BY c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca
            ORDER BY 4, 1, 2, 3 LOOP
    SELECT p.id_lote_abate_preco INTO v_id FROM orvik_pec.lote_abate_preco p
     WHERE p.id_lote_abate = p_lote AND p.tipo_peso = 'M' AND p.id_lote_abate_preco_condenacao IS NULL
       AND p.id_classificacao_pesagem IS NOT DISTINCT FROM r.classe
       AND p.id_tipificacao_gado IS NOT DISTINCT FROM r.tipificacao
       AND p.id_qualidade_carcaca IS NOT DISTINCT FROM r.qualidade;
    IF FOUND THEN
      UPDATE orvik_pec.lote_abate_preco
         SET quantidade_acerto = CASE WHEN quantidade_acerto IS NULL OR quantidade_acerto >= quantidade THEN r.cabecas
                                      ELSE LEAST(quantidade_acerto, r.cabecas) END,
             quantidade = r.cabecas, peso = r.peso
       WHERE id_lote_abate_preco = v_id;
    ELSE
      v_id := nextval('orvik_pec.sq_lote_abate_preco');
      INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
             id_tipificacao_gado, id_qualidade_carcaca, quantidade, quantidade_acerto, peso, desconto, desconto_peso,
             percentual_aproveitamento, valor_unitario_original, valor_unitario, valor_desconto_funrural,
             id_especie_gado_nota, especie_pauta, rastreado)
      SELECT v_id, p_lote, 'M', r.classe, r.tipificacao, r.qualidade, r.cabecas, r.cabecas, r.peso, 0, 0, 100,
             i.valor_arroba, i.valor_arroba, 0, r.especie, r.especie, NVL(v_lote.rastreado, 0)
        FROM (SELECT MAX(valor_arroba) AS valor_arroba FROM orvik_pec.item_ordem_compra_gado
               WHERE id_ordem_compra_gado = v_lote.id_ordem_compra_gado AND id_especie_gado = r.especie) i;
    END IF;
    SELECT NVL(quantidade_acerto, quantidade) INTO v_acerto FROM orvik_pec.lote_abate_preco
     WHERE id_lote_abate_preco = v_id;
    SELECT NVL(SUM(NVL(x.peso1, 0) + NVL(x.peso2, 0)), 0) INTO v_peso
      FROM (SELECT c.peso1, c.peso2 FROM orvik_pec.carcaca_pesagem c
             WHERE c.id_lote_abate = p_lote
               AND c.id_classificacao_pesagem IS NOT DISTINCT FROM r.classe
               AND c.id_tipificacao_gado IS NOT DISTINCT FROM r.tipificacao
               AND c.id_qualidade_carcaca IS NOT DISTINCT FROM r.qualidade
             ORDER BY c.id_carcaca_pesagem LIMIT v_acerto) x;
    UPDATE orvik_pec.lote_abate_preco
       SET peso_liquido = v_peso - ROUND(v_peso * NVL(desconto, 0) / 100, 4) - NVL(desconto_peso, 0)
     WHERE id_lote_abate_preco = v_id;
  END LOOP;
END $$;

-- The lines of a lot whose weighings came while no editor was open (from the
-- scale): generated once, when an editor first shows the lot.
CREATE OR REPLACE PROCEDURE pkg_lote_abate_preco.gerar_se_ausente(p_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF pkg_lote_abate_preco.gerar_registros()
     AND EXISTS (SELECT 1 FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = p_lote)
     AND NOT EXISTS (SELECT 1 FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = p_lote AND tipo_peso = 'M') THEN
    CALL pkg_lote_abate_preco.gerar_lote_abate_preco(p_lote);
  END IF;
END $$;

-- Fires at commit for every changed weighing; each lot is regenerated once
-- per transaction, over its weighings as the transaction leaves them.
CREATE OR REPLACE FUNCTION pkg_lote_abate_preco.pesagem_alterada()
RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  v_lote numeric;
  v_feitos text;
BEGIN
  IF NOT pkg_lote_abate_preco.gerar_registros() THEN
    RETURN NULL;
  END IF;
  FOR v_lote IN SELECT DISTINCT x FROM unnest(ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.id_lote_abate END,
                                                    CASE WHEN TG_OP <> 'DELETE' THEN NEW.id_lote_abate END]) x
                 WHERE x IS NOT NULL LOOP
    v_feitos := NVL(NULLIF(current_setting('orvik_pec.lotes_preco_gerados', true), ''), ',');
    IF position(',' || v_lote || ',' IN v_feitos) = 0 THEN
      PERFORM set_config('orvik_pec.lotes_preco_gerados', v_feitos || v_lote || ',', true);
      CALL pkg_lote_abate_preco.gerar_lote_abate_preco(v_lote);
    END IF;
  END LOOP;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS carcaca_pesagem_preco ON orvik_pec.carcaca_pesagem;
CREATE CONSTRAINT TRIGGER carcaca_pesagem_preco
  AFTER INSERT OR DELETE OR UPDATE OF id_lote_abate, id_classificacao_pesagem, id_tipificacao_gado,
        id_qualidade_carcaca, id_especie_gado, peso1, peso2
  ON orvik_pec.carcaca_pesagem DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION pkg_lote_abate_preco.pesagem_alterada();
