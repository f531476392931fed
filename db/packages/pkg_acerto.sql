-- Package ORVIK_PEC.PKG_ACERTO: readings of a settlement the settlement
-- windows show, and the state funds it computes and undoes.
CREATE SCHEMA IF NOT EXISTS pkg_acerto;

-- The numbers of the settlement's incoming notes, comma-separated, in their
-- order; null without notes.
CREATE OR REPLACE FUNCTION pkg_acerto.concatena_nota_entrada_acerto(p_acerto numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(n.nota_entrada AS varchar), ', ' ORDER BY n.nota_entrada)
    FROM orvik_pec.acerto_nota_fiscal af
    JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = af.sequencial_nota_entrada
   WHERE af.id_acerto = p_acerto;
$$;

-- 1 when the order's accessory expenses are printed (the order does not
-- disregard them), else 0.
CREATE OR REPLACE FUNCTION pkg_acerto.imprime_despesas_acessorias(p_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce((SELECT desconsidera_despesa_acessoria FROM orvik_pec.ordem_compra_gado
                              WHERE id_ordem_compra_gado = p_ordem), 0) = 1 THEN 0 ELSE 1 END;
$$;

-- 1 when the company of the order has a TFSA rate for a species of its items.
CREATE OR REPLACE FUNCTION pkg_acerto.tfsa_utiliza(p_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM orvik_pec.ordem_compra_gado o
      JOIN orvik_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
      JOIN orvik_pec.parametros_tfsa t ON t.codigo_empresa = o.codigo_empresa AND t.id_especie_gado = i.id_especie_gado
     WHERE o.id_ordem_compra_gado = p_ordem) THEN 1 ELSE 0 END;
$$;

-- The value of the settlement's returns.
CREATE OR REPLACE FUNCTION pkg_acerto.valor_devolucao_acerto(p_acerto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor_total), 0) FROM orvik_pec.acerto_devolucao WHERE id_acerto = p_acerto;
$$;

-- State funds of a settlement. Each computes its value on the settlement's
-- gross value (FUNDESA per head of its lots) and stores rate and value; undoing
-- clears them. A fund the company does not withhold (or, for FUNDEINFRA, an
-- exempt category or supplier) is stored as 0. The funds are withheld from the
-- rancher: every change of them moves the net value and the settlement's own
-- payment lines (by their share) the other way (retem_fundos).
CREATE OR REPLACE FUNCTION pkg_acerto.fundos(p_acerto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT NVL(valor_fundepec, 0) + NVL(valor_fundeinfra, 0) + NVL(valor_fundesa, 0)
    FROM orvik_pec.acerto WHERE id_acerto = p_acerto;
$$;

-- The settlement's lines not yet bound to a payable that share the whole net
-- (their percentages make 100) add up to it in cents: the last line by key
-- takes what the others' rounded values leave. The lines are the own note's
-- ("C") of an ordinary settlement and the "R" lines of a real one. Only a
-- rounding difference (up to half a cent a line) is closed: a line left out of
-- a recomputation keeps its value and the lines are left as they are.
CREATE OR REPLACE PROCEDURE pkg_acerto.fecha_linhas(p_acerto numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_ultima numeric;
  v_percentagem numeric;
  v_linhas numeric;
  v_diferenca numeric;
BEGIN
  WITH l AS (
    SELECT f.id_acerto_forma_pagamento, f.percentagem, f.valor
      FROM orvik_pec.acerto_forma_pagamento f
      JOIN orvik_pec.acerto a ON a.id_acerto = f.id_acerto
     WHERE f.id_acerto = p_acerto AND NVL(f.nota_ocorrencia_complemento, 0) = 0
       AND f.sequencial_titulo_pagar IS NULL
       AND f.situacao_pagamento = CASE WHEN a.situacao_acerto = 'R' THEN 'R' ELSE 'C' END)
  SELECT MAX(l.id_acerto_forma_pagamento), SUM(NVL(l.percentagem, 0)), COUNT(*),
         (SELECT NVL(a.valor_liquido, 0) FROM orvik_pec.acerto a WHERE a.id_acerto = p_acerto) - SUM(NVL(l.valor, 0))
    INTO v_ultima, v_percentagem, v_linhas, v_diferenca
    FROM l;
  IF v_ultima IS NULL OR ROUND(v_percentagem, 2) <> 100 OR v_diferenca = 0
     OR ABS(v_diferenca) > 0.005 * v_linhas THEN
    RETURN;
  END IF;
  UPDATE orvik_pec.acerto_forma_pagamento SET valor = valor + v_diferenca
   WHERE id_acerto_forma_pagamento = v_ultima;
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.retem_fundos(p_acerto numeric, p_antes numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_diferenca numeric := NVL(pkg_acerto.fundos(p_acerto), 0) - NVL(p_antes, 0);
BEGIN
  IF v_diferenca = 0 THEN
    RETURN;
  END IF;
  UPDATE orvik_pec.acerto SET valor_liquido = NVL(valor_liquido, 0) - v_diferenca WHERE id_acerto = p_acerto;
  UPDATE orvik_pec.acerto_forma_pagamento
     SET valor = NVL(valor, 0) - v_diferenca * NVL(percentagem, 0) / 100
   WHERE id_acerto = p_acerto AND situacao_pagamento = 'C' AND NVL(nota_ocorrencia_complemento, 0) = 0;
  CALL pkg_acerto.fecha_linhas(p_acerto);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.desfazer_fundepec(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto SET aliquota_fundepec = 0, valor_fundepec = 0 WHERE id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.calcular_fundepec(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto a
     SET aliquota_fundepec = x.aliquota, valor_fundepec = ROUND(NVL(a.valor_bruto, 0) * x.aliquota / 100, 2)
    FROM (SELECT CASE WHEN NVL(descontar_fundepec, 0) = 1 THEN NVL(aliquota_fundepec, 0) ELSE 0 END AS aliquota
            FROM orvik_pec.parametros WHERE codigo_empresa = p_empresa) x
   WHERE a.id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.desfazer_fundeinfra(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto SET aliquota_fundeinfra = 0, valor_fundeinfra = 0 WHERE id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.calcular_fundeinfra(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto a
     SET aliquota_fundeinfra = x.aliquota, valor_fundeinfra = ROUND(NVL(a.valor_bruto, 0) * x.aliquota / 100, 2)
    FROM (SELECT CASE WHEN NVL(p.descontar_fundeinfra, 0) = 1
                       AND NOT EXISTS (SELECT 1 FROM orvik_pec.parametros_fundeinfra i
                                        JOIN orvik_pec.acerto s ON s.id_acerto = p_acerto
                                        LEFT JOIN orvik_pec.ordem_compra_gado o
                                          ON o.id_ordem_compra_gado = s.id_ordem_compra_gado
                                        LEFT JOIN orvik_mat.fornecedor f
                                          ON f.id_entidade = o.id_entidade_proprietario
                                       WHERE i.codigo_empresa = p_empresa
                                         AND (i.categoria_entrada_isenta = s.sequencial_categoria_entrada
                                              OR i.codigo_fornecedor_isento = f.codigo_fornecedor))
                      THEN NVL(p.aliquota_fundeinfra, 0) ELSE 0 END AS aliquota
            FROM orvik_pec.parametros p WHERE p.codigo_empresa = p_empresa) x
   WHERE a.id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.desfazer_fundesa(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto SET valor_fundesa = 0 WHERE id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

-- FUNDESA: the settled heads of the settlement's lots times the value of
-- their species group.
CREATE OR REPLACE PROCEDURE pkg_acerto.calcular_fundesa(p_acerto numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_antes numeric := pkg_acerto.fundos(p_acerto);
BEGIN
  UPDATE orvik_pec.acerto a
     SET valor_fundesa = CASE WHEN (SELECT NVL(fundesa_calcular, 0) FROM orvik_pec.parametros
                                     WHERE codigo_empresa = p_empresa) = 1
                              THEN (SELECT ROUND(NVL(SUM(NVL(lp.quantidade_acerto, lp.quantidade) * pf.valor_indice), 0), 2)
                                      FROM orvik_pec.acerto_lote al
                                      JOIN orvik_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate
                                      JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                                      JOIN orvik_pec.lote_abate_preco lp ON lp.id_lote_abate = al.id_lote_abate
                                       AND lp.tipo_peso = CASE WHEN NVL(o.peso_morto, 0) = 0 THEN 'V' ELSE 'M' END
                                      JOIN orvik_pec.especie_gado e ON e.id_especie_gado = lp.id_especie_gado_nota
                                      JOIN orvik_pec.parametros_fundesa pf ON pf.codigo_empresa = p_empresa
                                       AND pf.id_grupo_especie = e.id_grupo_especie
                                     WHERE al.id_acerto = p_acerto)
                              ELSE 0 END
   WHERE a.id_acerto = p_acerto;
  CALL pkg_acerto.retem_fundos(p_acerto, v_antes);
END;
$$;

-- TFSA of a settlement's note: per species of the settled price lines of its
-- lots, the company's rate per head (TIPO 'A') or on the line value ('V');
-- the total becomes the note's DESCONTO_TFSA and an automatic ('A') debit
-- occurrence of the company's TFSA occurrence code. Computing again replaces it.
CREATE OR REPLACE PROCEDURE pkg_acerto.desfazer_tfsa(p_nota numeric, p_empresa numeric)
LANGUAGE sql AS $$
  DELETE FROM orvik_pec.ocorrencia_acerto oa
   USING orvik_pec.acerto a
   WHERE a.sequencial_nota_entrada = p_nota AND oa.id_acerto = a.id_acerto AND oa.origem = 'A'
     AND oa.codigo_ocorrencia = (SELECT tfsa_codigo_ocorrencia FROM orvik_pec.parametros
                                  WHERE codigo_empresa = p_empresa);
  UPDATE orvik_mat.nota_entrada SET desconto_tfsa = 0 WHERE sequencial_nota_entrada = p_nota;
$$;

CREATE OR REPLACE PROCEDURE pkg_acerto.calcular_tfsa(p_nota numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_acerto numeric;
  v_codigo numeric;
  v_total  numeric;
BEGIN
  CALL pkg_acerto.desfazer_tfsa(p_nota, p_empresa);
  SELECT id_acerto INTO v_acerto FROM orvik_pec.acerto WHERE sequencial_nota_entrada = p_nota;
  IF v_acerto IS NULL THEN
    RETURN;
  END IF;
  SELECT tfsa_codigo_ocorrencia INTO v_codigo FROM orvik_pec.parametros WHERE codigo_empresa = p_empresa;
  SELECT ROUND(NVL(SUM(CASE WHEN t.tipo = 'V'
                            THEN lp.valor_unitario * lp.peso_liquido
                                 / CASE WHEN pkg_param_ordem_compra_gado.unidade_compra(p_empresa) = '@' THEN 15 ELSE 1 END
                                 * t.aliquota / 100
                            ELSE NVL(lp.quantidade_acerto, lp.quantidade) * t.aliquota END), 0), 2)
    INTO v_total
    FROM orvik_pec.acerto_lote al
    JOIN orvik_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate
    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
    JOIN orvik_pec.lote_abate_preco lp ON lp.id_lote_abate = al.id_lote_abate
     AND lp.tipo_peso = CASE WHEN NVL(o.peso_morto, 0) = 0 THEN 'V' ELSE 'M' END
    JOIN orvik_pec.parametros_tfsa t ON t.codigo_empresa = p_empresa AND t.id_especie_gado = lp.id_especie_gado_nota
   WHERE al.id_acerto = v_acerto;
  IF v_total > 0 AND v_codigo IS NOT NULL THEN
    INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor, observacao, origem)
    VALUES (nextval('orvik_pec.sq_ocorrencia_acerto'), v_acerto, v_codigo, v_total, 'TFSA', 'A');
  END IF;
  UPDATE orvik_mat.nota_entrada SET desconto_tfsa = v_total WHERE sequencial_nota_entrada = p_nota;
END $$;

-- The rows of a note's child table copied to another note, each with a new
-- key from the table's sequence, in key order.
CREATE OR REPLACE FUNCTION pkg_acerto.copia_filhos_nota(p_tabela regclass, p_chave name, p_sequencia regclass,
                                                        p_de numeric, p_para numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('INSERT INTO %1$s SELECT (jsonb_populate_record(NULL::%1$s, to_jsonb(t) || '
                 'jsonb_build_object(%2$L, nextval(%3$L), ''sequencial_nota_entrada'', $2))).* '
                 'FROM %1$s t WHERE t.sequencial_nota_entrada = $1 ORDER BY t.%2$I',
                 p_tabela, p_chave, p_sequencia)
    USING p_de, p_para;
END $$;

-- Cancels a settlement's incoming note: the note becomes 'C' and the
-- settlement keeps it. P_RESPOSTA 0: the note's payables are deleted (a title
-- with payments is refused by the database and nothing changes) and its
-- advance links go, so that the advances are free for another settlement.
-- P_RESPOSTA 1: a copy of the note for reprinting, numbered next in its
-- species and series under the company's numbering lock (the NF-e counter
-- when the company issues NF-e in production), takes the note's items,
-- taxation lines, payables, advances, payment lines and settlement links; each
-- settlement records the cancelled note among its cancelled notes, which its
-- notes list and the e-document window still show. Runs in the caller's
-- transaction.
CREATE OR REPLACE PROCEDURE pkg_acerto.cancelar_nota(p_sequencial_nota_entrada numeric, p_resposta numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota  orvik_mat.nota_entrada%ROWTYPE;
  v_nova  numeric;
  v_numero numeric;
BEGIN
  SELECT * INTO v_nota FROM orvik_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  IF v_nota.situacao = 'C' THEN
    RAISE EXCEPTION 'A nota % já está cancelada.', v_nota.nota_entrada;
  END IF;

  IF NVL(p_resposta, 0) = 1 THEN
    PERFORM orvik_mat.trava_numeracao_nota(v_nota.codigo_empresa);
    IF EXISTS (SELECT 1 FROM orvik_ven.parametros WHERE codigo_empresa = v_nota.codigo_empresa
                  AND NVL(utiliza_nfe, 0) = 1 AND NVL(identificacao_ambiente_nfe, 2) = 1) THEN
      v_numero := orvik_mat.gerar_numero_nfe(v_nota.codigo_empresa, 'NE');
    ELSE
      SELECT NVL(MAX(n), 0) + 1 INTO v_numero FROM (
        SELECT nota_saida AS n FROM orvik_mat.nota_saida
         WHERE codigo_empresa = v_nota.codigo_empresa AND serie IS NOT DISTINCT FROM v_nota.serie
           AND UPPER(especie) IS NOT DISTINCT FROM UPPER(v_nota.especie)
        UNION ALL
        SELECT nota_entrada FROM orvik_mat.nota_entrada
         WHERE codigo_empresa = v_nota.codigo_empresa AND serie IS NOT DISTINCT FROM v_nota.serie
           AND UPPER(especie) IS NOT DISTINCT FROM UPPER(v_nota.especie) AND origem IN ('F', 'D')) x;
      IF length(CAST(v_numero AS varchar)) > 6 AND MOD(v_numero, 1000000) = 0 THEN
        v_numero := v_numero + 1;
      END IF;
    END IF;

    v_nova := nextval('orvik_mat.sq_nota_entrada');
    INSERT INTO orvik_mat.nota_entrada
    SELECT (jsonb_populate_record(NULL::orvik_mat.nota_entrada,
              to_jsonb(v_nota) || jsonb_build_object('sequencial_nota_entrada', v_nova, 'nota_entrada', v_numero,
                                                     'situacao', 'F', 'uso_interno', NULL, 'id_nota_fiscal', NULL))).*;
    PERFORM pkg_acerto.copia_filhos_nota('orvik_pec.item_especie_nota', 'id_item_especie_nota',
                                         'orvik_pec.sq_item_especie_nota', p_sequencial_nota_entrada, v_nova);
    PERFORM pkg_acerto.copia_filhos_nota('orvik_pec.item_descricao_nota', 'id_item_descricao_nota',
                                         'orvik_pec.sq_item_descricao_nota', p_sequencial_nota_entrada, v_nova);
    PERFORM pkg_acerto.copia_filhos_nota('orvik_mat.tributacao_entrada', 'sequencial_tributacao_entrada',
                                         'orvik_mat.sq_tributacao_entrada', p_sequencial_nota_entrada, v_nova);
    UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    UPDATE orvik_mat.vencimentos_nota SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    UPDATE orvik_fin.historico_ocorrencia SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    UPDATE orvik_pec.adiantamento_nota_entrada SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    UPDATE orvik_pec.acerto_forma_pagamento SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    INSERT INTO orvik_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada)
    SELECT a.id_acerto, p_sequencial_nota_entrada FROM orvik_pec.acerto a
     WHERE a.sequencial_nota_entrada = p_sequencial_nota_entrada
        OR a.sequencial_nota_complemento = p_sequencial_nota_entrada
        OR EXISTS (SELECT 1 FROM orvik_pec.acerto_nota_fiscal f
                    WHERE f.id_acerto = a.id_acerto AND f.sequencial_nota_entrada = p_sequencial_nota_entrada)
    ON CONFLICT DO NOTHING;
    UPDATE orvik_pec.acerto SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    UPDATE orvik_pec.acerto SET sequencial_nota_complemento = v_nova
     WHERE sequencial_nota_complemento = p_sequencial_nota_entrada;
    UPDATE orvik_pec.acerto_nota_fiscal SET sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  ELSE
    -- the payables of the note's advances are only detached, whatever their origin
    DELETE FROM orvik_mat.vencimentos_nota v
     USING orvik_pec.adiantamento_nota_entrada l
     WHERE l.sequencial_nota_entrada = p_sequencial_nota_entrada AND v.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND v.sequencial_titulo_pagar = l.sequencial_titulo_pagar;
    UPDATE orvik_fin.titulo_pagar t SET sequencial_nota_entrada = NULL
      FROM orvik_pec.adiantamento_nota_entrada l
     WHERE l.sequencial_nota_entrada = p_sequencial_nota_entrada AND t.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND t.sequencial_titulo_pagar = l.sequencial_titulo_pagar;
    -- the settlement's payment lines no longer name the deleted titles (advance
    -- and contract titles are only detached from the note)
    UPDATE orvik_pec.acerto_forma_pagamento SET sequencial_titulo_pagar = NULL
     WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM orvik_fin.titulo_pagar
                                        WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
                                          AND COALESCE(origem, ' ') NOT IN ('A', 'T'));
    PERFORM pkg_titulo_pagar.exclui_titulos_nota_entrada(p_sequencial_nota_entrada);
    DELETE FROM orvik_pec.adiantamento_nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  END IF;

  UPDATE orvik_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
END $$;
-- The early-steer incentive of a lot as an item of the settlement's incoming
-- note: the company's early-steer species, one head, the lot's free incentive
-- rounded to cents; the lot's incentive is then used. Nothing for a lot that
-- is no early steer or whose incentive is used already.
CREATE OR REPLACE PROCEDURE pkg_acerto.gera_item_precoce(p_empresa numeric, p_acerto numeric, p_nota numeric,
                                                         p_lote numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_valor   numeric;
  v_especie numeric;
BEGIN
  SELECT l.valor_incentivo, p.id_especie_gado_novilho INTO v_valor, v_especie
    FROM orvik_pec.lote_abate l
    JOIN orvik_pec.parametros p ON p.codigo_empresa = p_empresa AND NVL(p.utiliza_novilho_precoce, 0) = 1
   WHERE l.id_lote_abate = p_lote AND NVL(l.eh_novilho_precoce, 0) = 1 AND NVL(l.incentivo_utilizado, 0) <> 1
     AND NVL(l.valor_incentivo, 0) > 0;
  IF v_valor IS NULL THEN
    RETURN;
  END IF;
  INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
         quantidade, valor_unitario, valor_total, codigo_unidade_medida, incentivo_precoce)
  VALUES (nextval('orvik_pec.sq_item_especie_nota'), p_nota, v_especie, 1, ROUND(v_valor, 2), ROUND(v_valor, 2),
          'CB', 1);
  UPDATE orvik_pec.lote_abate SET incentivo_utilizado = 1 WHERE id_lote_abate = p_lote;
  PERFORM orvik_pec.soma_itens_nota_acerto(p_nota);
END;
$$;

-- The incoming note of a settlement's note (ACERTO_NOTA_FISCAL 'J', 'C' or
-- 'P'): a note of the rancher's supplier under the note's number, species,
-- series, dates and value, with its NF-e record in typing ('D'; issued by
-- the plant for 'P', by others else), linked back to the row. A row that
-- has its incoming note already rewrites it. The species lines of a
-- complement or own note become its items (early-steer items stay), and
-- its taxation lines are generated.
CREATE OR REPLACE PROCEDURE pkg_acerto.gera_acerto_nota_fiscal(p_acerto numeric, p_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r            orvik_pec.acerto_nota_fiscal%ROWTYPE;
  v_empresa    numeric;
  v_ordem      numeric;
  v_indice     numeric;
  v_entidade   numeric;
  v_propriedade numeric;
  v_categoria  numeric;
  v_fornecedor numeric;
  v_seq        numeric;
  v_nfe        numeric;
BEGIN
  SELECT * INTO r FROM orvik_pec.acerto_nota_fiscal
   WHERE id_acerto_nota_fiscal = p_nota AND id_acerto = p_acerto;
  IF NOT FOUND OR NVL(r.tipo_nota, 'F') NOT IN ('J', 'C', 'P') THEN
    RETURN;
  END IF;
  -- the rancher is the property's owner
  SELECT o.codigo_empresa, o.id_ordem_compra_gado, o.codigo_indice, pr.id_entidade, a.id_propriedade_rural,
         a.sequencial_categoria_entrada
    INTO v_empresa, v_ordem, v_indice, v_entidade, v_propriedade, v_categoria
    FROM orvik_pec.acerto a
    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
    LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = a.id_propriedade_rural
   WHERE a.id_acerto = p_acerto;
  SELECT MIN(f.codigo_fornecedor) INTO v_fornecedor FROM orvik_mat.fornecedor f WHERE f.id_entidade = v_entidade;
  v_categoria := CASE WHEN r.tipo_nota = 'C' THEN NVL(r.categoria_complemento, v_categoria)
                      ELSE NVL(r.categoria_nota_propria, v_categoria) END;
  v_seq := r.sequencial_nota_entrada;
  IF v_seq IS NULL OR NOT EXISTS (SELECT 1 FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = v_seq) THEN
    INSERT INTO orvik_nfe.nota_fiscal (chave_acesso, situacao, emitente)
    VALUES (r.chave_acesso, 'D', CASE WHEN r.tipo_nota = 'P' THEN 0 ELSE 1 END)
    RETURNING id_nota_fiscal INTO v_nfe;
    INSERT INTO orvik_mat.nota_entrada (codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
           data_emissao, data_entrada, total_produtos, valor_total, base_icms, aliquota_icms, origem, situacao,
           sequencial_categoria_entrada, id_propriedade_rural, id_ordem_compra_gado, codigo_indice, complemento,
           acerto_pessoa_juridica, observacoes, id_nota_fiscal)
    VALUES (v_empresa, v_fornecedor, CAST(orvik.so_numero(r.numero_nota) AS numeric), r.serie, r.especie,
            r.data_emissao, NVL(r.data_entrada, CURRENT_DATE), NVL(r.valor, 0), NVL(r.valor, 0), NVL(r.base_icms, 0),
            NVL(r.aliquota_icms, 0), 'F', 'F', v_categoria, v_propriedade, v_ordem, v_indice,
            CASE WHEN r.tipo_nota = 'C' THEN 1 ELSE 0 END, 1, r.observacao_nfe, v_nfe)
    RETURNING sequencial_nota_entrada INTO v_seq;
    UPDATE orvik_nfe.nota_fiscal SET sequencial_nota = v_seq WHERE id_nota_fiscal = v_nfe;
    UPDATE orvik_pec.acerto_nota_fiscal SET sequencial_nota_entrada = v_seq WHERE id_acerto_nota_fiscal = p_nota;
  ELSE
    UPDATE orvik_mat.nota_entrada
       SET nota_entrada = CAST(orvik.so_numero(r.numero_nota) AS numeric), serie = r.serie, especie = r.especie,
           data_emissao = r.data_emissao, data_entrada = NVL(r.data_entrada, data_entrada),
           total_produtos = NVL(r.valor, 0), valor_total = NVL(r.valor, 0), base_icms = NVL(r.base_icms, 0),
           aliquota_icms = NVL(r.aliquota_icms, 0), sequencial_categoria_entrada = v_categoria,
           observacoes = r.observacao_nfe
     WHERE sequencial_nota_entrada = v_seq;
  END IF;
  IF r.tipo_nota IN ('C', 'P') THEN
    DELETE FROM orvik_pec.item_especie_nota WHERE sequencial_nota_entrada = v_seq AND NVL(incentivo_precoce, 0) = 0;
    INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
           quantidade, valor_unitario, valor_total, codigo_unidade_medida, aliquota_icms, quantidade_cabecas)
    SELECT nextval('orvik_pec.sq_item_especie_nota'), v_seq, c.id_especie_gado, TRUNC(NVL(c.quantidade, 0)),
           ROUND(NVL(c.valor_unitario, 0), 2), ROUND(NVL(c.valor_total, 0), 2), 'CB', NVL(r.aliquota_icms, 0),
           TRUNC(NVL(c.quantidade, 0))
      FROM orvik_pec.acerto_especie_complemento c
     WHERE c.id_acerto_nota_fiscal = p_nota
     ORDER BY c.id_acerto_especie_complemento;
  END IF;
  PERFORM pkg_tributacao_entrada.gera_tributacao_faturamento(v_seq, v_empresa, 1);
END $$;

-- The settlement's Funrural spread over its live notes (NF-e neither
-- cancelled nor denied) as a taxation line of the company's Funrural tax:
-- each note by its share of the notes' value, rounded to cents, the last
-- one taking what rounding left. Lines spread before are replaced; nothing
-- when the company names no Funrural tax.
CREATE OR REPLACE PROCEDURE pkg_acerto.rateio_funrural_tributacao(p_acerto numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_tipo     numeric;
  v_funrural numeric;
  v_aliquota numeric;
  v_total    numeric;
  v_resto    numeric;
  v_parte    numeric;
  n          record;
BEGIN
  SELECT p.tipo_imposto_funrural, NVL(a.valor_funrural, 0), NVL(a.aliquota_funrural, 0)
    INTO v_tipo, v_funrural, v_aliquota
    FROM orvik_pec.acerto a
    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
    LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
   WHERE a.id_acerto = p_acerto;
  IF v_tipo IS NULL THEN
    RETURN;
  END IF;
  DELETE FROM orvik_mat.tributacao_entrada t
   WHERE t.codigo_tipo_imposto = v_tipo AND t.origem = 'A'
     AND t.sequencial_nota_entrada IN (SELECT af.sequencial_nota_entrada FROM orvik_pec.acerto_nota_fiscal af
                                        WHERE af.id_acerto = p_acerto);
  SELECT NVL(SUM(af.valor), 0) INTO v_total
    FROM orvik_pec.acerto_nota_fiscal af
    JOIN orvik_mat.nota_entrada ne ON ne.sequencial_nota_entrada = af.sequencial_nota_entrada
    JOIN orvik_nfe.nota_fiscal f ON f.id_nota_fiscal = ne.id_nota_fiscal
   WHERE af.id_acerto = p_acerto AND f.situacao NOT IN ('C', 'G');
  IF v_total <= 0 OR v_funrural = 0 THEN
    RETURN;
  END IF;
  v_resto := v_funrural;
  FOR n IN SELECT af.sequencial_nota_entrada, NVL(af.valor, 0) AS valor,
                  ROW_NUMBER() OVER (ORDER BY af.id_acerto_nota_fiscal DESC) AS ultima
             FROM orvik_pec.acerto_nota_fiscal af
             JOIN orvik_mat.nota_entrada ne ON ne.sequencial_nota_entrada = af.sequencial_nota_entrada
             JOIN orvik_nfe.nota_fiscal f ON f.id_nota_fiscal = ne.id_nota_fiscal
            WHERE af.id_acerto = p_acerto AND f.situacao NOT IN ('C', 'G')
            ORDER BY af.id_acerto_nota_fiscal LOOP
    v_parte := CASE WHEN n.ultima = 1 THEN v_resto ELSE ROUND(v_funrural * n.valor / v_total, 2) END;
    v_resto := v_resto - v_parte;
    INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
           codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado,
           imposto_calculado, origem)
    VALUES (nextval('orvik_mat.sq_tributacao_entrada'), n.sequencial_nota_entrada, v_tipo, 1, n.valor, v_aliquota,
            v_parte, 1, 'A');
  END LOOP;
END $$;

-- The server's check of an order's settlements before their documents print
-- or they close: every open ordinary settlement needs its incoming note (the
-- documents and the payables hang on it). Raises with the settlement's key;
-- answers 1 when the order passes.
CREATE OR REPLACE FUNCTION pkg_acerto.valida_acerto(p_ordem numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE v_acerto numeric;
BEGIN
  SELECT a.id_acerto INTO v_acerto
    FROM orvik_pec.acerto a
   WHERE a.id_ordem_compra_gado = p_ordem AND COALESCE(a.situacao_acerto, 'C') = 'C'
     AND COALESCE(a.cancelado, 0) = 0 AND COALESCE(a.encerrado, 0) = 0 AND a.sequencial_nota_entrada IS NULL
   ORDER BY a.id_acerto LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O Acerto % não possui Nota Fiscal de Entrada!', v_acerto;
  END IF;
  RETURN 1;
END $$;

-- The ERP resource ACERTOPECUARISTA (named by the integration console): a
-- settlement's closing ('I') or release ('D') is queued for the ERP as a
-- pending log row of the resource, in the caller's transaction. An unknown
-- settlement raises, and the caller then stops.
CREATE OR REPLACE PROCEDURE pkg_acerto.integra_acerto_pecuarista(p_chave varchar, p_operacao varchar)
LANGUAGE plpgsql AS $$
DECLARE v_recurso numeric;
BEGIN
  IF p_chave !~ '^[0-9]+$' OR NOT EXISTS (SELECT 1 FROM orvik_pec.acerto WHERE id_acerto = CAST(p_chave AS numeric)) THEN
    RAISE EXCEPTION 'Acerto % não localizado para a integração.', p_chave;
  END IF;
  SELECT r.id_integracao_recurso INTO v_recurso
    FROM orvik_mat.integracao_recurso r
    JOIN orvik_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api
   WHERE UPPER(r.nome_recurso) = 'ACERTOPECUARISTA' AND UPPER(a.nome) LIKE '%PROTHEUS%'
   ORDER BY r.id_integracao_recurso LIMIT 1;
  IF v_recurso IS NULL THEN
    RAISE EXCEPTION 'Recurso ACERTOPECUARISTA não configurado no Console de Integração.';
  END IF;
  INSERT INTO orvik_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, chave, situacao,
                                        json_envio, resolve_integracao)
  VALUES (nextval('orvik_mat.sq_integracao_log'), v_recurso, LOCALTIMESTAMP(0), p_chave, 'PENDENTE',
          json_build_object('id_acerto', CAST(p_chave AS numeric), 'operacao', p_operacao)::text, 1);
END $$;

-- A settlement's close makes its payment lines the payables of the note each
-- pays: one title per line still without one (the line's value, due date,
-- species and commitment; the note's company, supplier, issue and currency;
-- the note's next title number), linked back to the line. Lines of a return
-- occurrence, of the real settlement's pauta difference and of no value get
-- none; a line already linked keeps its title, so closing again after a
-- release adds nothing.
CREATE OR REPLACE PROCEDURE pkg_acerto.gera_titulos_linhas(p_acerto numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  v_titulo numeric;
BEGIN
  FOR r IN SELECT f.id_acerto_forma_pagamento, f.data, f.valor, f.sequencial_especie_titulo, f.codigo_empenho,
                  n.sequencial_nota_entrada, n.codigo_empresa, n.codigo_fornecedor, n.numero_complemento,
                  COALESCE(n.data_entrada, n.data_emissao, CURRENT_DATE) AS emissao,
                  COALESCE(n.codigo_indice, e.codigo_indice, 1) AS indice,
                  COALESCE(p.codigo_empresa_local_tit_pagar, n.codigo_empresa) AS local,
                  m.complemento_titulo
             FROM orvik_pec.acerto_forma_pagamento f
             JOIN orvik_pec.acerto a ON a.id_acerto = f.id_acerto
             JOIN orvik_mat.nota_entrada n
               ON n.sequencial_nota_entrada = COALESCE(f.sequencial_nota_entrada, a.sequencial_nota_entrada)
             LEFT JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
             LEFT JOIN orvik_fin.parametros p ON p.codigo_empresa = n.codigo_empresa
             LEFT JOIN orvik_mat.parametro_materiais m ON m.codigo_empresa = n.codigo_empresa
            WHERE f.id_acerto = p_acerto AND f.situacao_pagamento = 'C' AND f.sequencial_titulo_pagar IS NULL
              AND f.id_historico_ocorrencia_dev IS NULL AND ROUND(NVL(f.valor, 0), 2) > 0
            ORDER BY f.data, f.id_acerto_forma_pagamento
              FOR UPDATE OF f LOOP
    INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
                                        sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
                                        codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
                                        valor, codigo_indice, codigo_empenho, sequencial_nota_entrada,
                                        usuario_criacao)
    VALUES (nextval('orvik_fin.sq_titulo_pagar'), r.codigo_empresa, r.local, r.sequencial_especie_titulo,
            orvik_fin.complemento_titulo(r.sequencial_nota_entrada, r.complemento_titulo, r.numero_complemento),
            '.', 'M', r.codigo_fornecedor, r.emissao, r.data, r.data, ROUND(r.valor, 2), r.indice,
            r.codigo_empenho, r.sequencial_nota_entrada, session_user)
    RETURNING sequencial_titulo_pagar INTO v_titulo;
    UPDATE orvik_pec.acerto_forma_pagamento
       SET sequencial_titulo_pagar = v_titulo, sequencial_nota_entrada = r.sequencial_nota_entrada
     WHERE id_acerto_forma_pagamento = r.id_acerto_forma_pagamento;
  END LOOP;
END $$;

CREATE OR REPLACE FUNCTION pkg_acerto.acerto_encerrado_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_acerto.gera_titulos_linhas(NEW.id_acerto);
  RETURN NULL;
END $$;
-- Named to fire before the day's cash of the close (acerto_saldo_alcada),
-- which counts these titles.
DROP TRIGGER IF EXISTS acerto_gera_titulos ON orvik_pec.acerto;
CREATE TRIGGER acerto_gera_titulos AFTER UPDATE OF encerrado ON orvik_pec.acerto
  FOR EACH ROW WHEN (NEW.encerrado = 1 AND OLD.encerrado IS DISTINCT FROM 1)
  EXECUTE FUNCTION pkg_acerto.acerto_encerrado_trg();

-- A payment line goes with the payable the close made of it (a title of the
-- line's own note that no other line holds): a released settlement whose lines
-- are made again, or a line deleted in its payment tab, leaves no title behind
-- for the next close to double. A title with any payment refuses the delete
-- of its line, naming it. The settlement's delete keeps its payables: it
-- unlinks its lines before deleting them.
CREATE OR REPLACE FUNCTION pkg_acerto.linha_excluida_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
BEGIN
  v_nota := COALESCE(OLD.sequencial_nota_entrada,
                     (SELECT a.sequencial_nota_entrada FROM orvik_pec.acerto a WHERE a.id_acerto = OLD.id_acerto));
  IF NOT EXISTS (SELECT 1 FROM orvik_fin.titulo_pagar t
                  WHERE t.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                    AND t.sequencial_nota_entrada = v_nota AND COALESCE(t.origem, ' ') NOT IN ('A', 'T'))
     OR EXISTS (SELECT 1 FROM orvik_pec.acerto_forma_pagamento f
                 WHERE f.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar)
     OR EXISTS (SELECT 1 FROM orvik_mat.vencimentos_nota v
                 WHERE v.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                   AND v.sequencial_nota_entrada <> v_nota) THEN
    RETURN NULL;
  END IF;
  DELETE FROM orvik_mat.vencimentos_nota
   WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar AND sequencial_nota_entrada = v_nota;
  DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS acerto_forma_pagamento_titulo ON orvik_pec.acerto_forma_pagamento;
CREATE TRIGGER acerto_forma_pagamento_titulo AFTER DELETE ON orvik_pec.acerto_forma_pagamento
  FOR EACH ROW WHEN (OLD.sequencial_titulo_pagar IS NOT NULL)
  EXECUTE FUNCTION pkg_acerto.linha_excluida_trg();
