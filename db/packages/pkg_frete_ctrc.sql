-- Package ORVIK_PEC.PKG_FRETE_CTRC: the notes and titles of a road freight
-- bill, its cancellation, and the CT-e numbering.
CREATE SCHEMA IF NOT EXISTS pkg_frete_ctrc;

-- Next CT-e number of a company: the counter of model "CTE" in the company's
-- CT-e series, taken under the row lock (never at or below the highest bill
-- number of that series), so concurrent callers never share a number.
CREATE OR REPLACE FUNCTION orvik_mat.gerar_numero_cte(p_empresa numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  RETURN orvik_mat.numero_nfe_serie(p_empresa, 'CTE',
                                    (SELECT serie_cte FROM orvik_ven.parametros WHERE codigo_empresa = p_empresa), true);
END $$;

-- Removes the entry note with its payables and the receivable that gera_nota
-- wrote for the bill. A title with any payment or receipt, even a partial one,
-- stops it: undoing would lose the money.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_frete orvik_pec.frete_ctrc%ROWTYPE;
BEGIN
  SELECT * INTO v_frete FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado!', p_id_frete_ctrc;
  END IF;
  -- The note takes its payables with it; a paid title refuses either delete,
  -- naming itself (pkg_titulo_pagar, pkg_titulo_receber).
  IF v_frete.sequencial_nota_entrada IS NOT NULL THEN
    DELETE FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = v_frete.sequencial_nota_entrada;
  END IF;
  IF v_frete.sequencial_titulo_receber IS NOT NULL THEN
    DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = v_frete.sequencial_titulo_receber;
  END IF;
  UPDATE orvik_pec.frete_ctrc
     SET sequencial_nota_entrada = NULL, sequencial_titulo_receber = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
END $$;

-- Cancels a bill: its notes and titles are undone and it is marked 'C' with
-- the user and time.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.cancela_frete(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc);
  UPDATE orvik_pec.frete_ctrc
     SET situacao = 'C', data_cancelamento = LOCALTIMESTAMP(0), usuario_cancelamento = session_user
   WHERE id_frete_ctrc = p_id_frete_ctrc;
END $$;

-- The titles of a bill. The paying side (a payable account given) gets an
-- entry note of the freight-title supplier with one payable of the bill's
-- total; the carrying side (a collection species given) gets a receivable of
-- the payer's client. A side given zeros gets nothing. Titles written before
-- for the bill are undone first, so printing a released bill does not double them.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.gera_nota(
  p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao text, p_vencimento_pagar date,
  p_objeto_custo_receber numeric, p_especie_cobranca_receber numeric, p_vencimento_receber date,
  p_observacao_receber text, p_empenho_receber numeric, p_empenho_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_frete   orvik_pec.frete_ctrc%ROWTYPE;
  v_param   orvik_ven.parametros%ROWTYPE;
  v_pagador numeric;
  v_cliente numeric;
  v_nota    numeric;
  v_titulo  numeric;
  v_valor   numeric;
BEGIN
  PERFORM pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc);
  SELECT * INTO v_frete FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc;
  SELECT * INTO v_param FROM orvik_ven.parametros WHERE codigo_empresa = v_frete.codigo_empresa;
  v_valor := COALESCE(v_frete.valor_total, 0);
  v_pagador := CASE WHEN COALESCE(v_frete.quempaga, 0) = 0 THEN v_frete.id_entidade_remetente
                    ELSE v_frete.id_entidade_destinatario END;

  IF COALESCE(p_empenho_pagar, 0) <> 0 THEN
    IF v_param.fornecedor_titulo_frete IS NULL THEN
      RAISE EXCEPTION 'Fornecedor Nota/Título não Configurado!';
    END IF;
    INSERT INTO orvik_mat.nota_entrada (codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
                                        data_emissao, data_entrada, total_produtos, valor_total,
                                        codigo_empenho, codigo_objeto_custo, origem)
    VALUES (v_frete.codigo_empresa, v_param.fornecedor_titulo_frete, v_frete.numero_ctrc,
            COALESCE(v_param.serie_nota_frete, v_frete.serie), v_param.especie_nota_frete,
            v_frete.data_emissao, CURRENT_DATE, v_valor, v_valor, p_empenho_pagar,
            NULLIF(p_objeto_custo_pagar, 0), 'F')
    RETURNING sequencial_nota_entrada INTO v_nota;
    INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
                                        numero_titulo, origem, codigo_fornecedor, data_emissao,
                                        data_vencimento_original, data_vencimento, valor, codigo_empenho,
                                        codigo_objeto_custo, sequencial_nota_entrada, observacao)
    VALUES (nextval('orvik_fin.sq_titulo_pagar'), v_frete.codigo_empresa, v_frete.codigo_empresa,
            CAST(v_frete.numero_ctrc AS varchar), 'N', v_param.fornecedor_titulo_frete, v_frete.data_emissao,
            COALESCE(p_vencimento_pagar, CURRENT_DATE), COALESCE(p_vencimento_pagar, CURRENT_DATE), v_valor,
            p_empenho_pagar, NULLIF(p_objeto_custo_pagar, 0), v_nota, NULLIF(p_observacao, ''));
  END IF;

  IF COALESCE(p_especie_cobranca_receber, 0) <> 0 THEN
    SELECT MIN(codigo_cliente) INTO v_cliente FROM orvik_fin.cliente WHERE id_entidade = v_pagador;
    IF v_cliente IS NULL THEN
      RAISE EXCEPTION 'O pagador do frete % não é cliente cadastrado!', v_frete.numero_ctrc;
    END IF;
    INSERT INTO orvik_fin.titulo_receber (codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                                          id_especie_cobranca, data_emissao, data_vencimento_original,
                                          data_vencimento, valor, codigo_empenho, codigo_objeto_custo,
                                          observacao, origem, manual)
    VALUES (v_frete.codigo_empresa, v_frete.codigo_empresa, CAST(v_frete.numero_ctrc AS varchar), v_cliente,
            p_especie_cobranca_receber, v_frete.data_emissao, COALESCE(p_vencimento_receber, CURRENT_DATE),
            COALESCE(p_vencimento_receber, CURRENT_DATE), v_valor, NULLIF(p_empenho_receber, 0),
            NULLIF(p_objeto_custo_receber, 0), NULLIF(p_observacao_receber, ''), 'F', 0)
    RETURNING sequencial_titulo_receber INTO v_titulo;
  END IF;

  UPDATE orvik_pec.frete_ctrc
     SET sequencial_nota_entrada = v_nota, sequencial_titulo_receber = v_titulo
   WHERE id_frete_ctrc = p_id_frete_ctrc;
END $$;

-- The lock of a company's bill numbering, held until the transaction ends: the
-- company's own when its CONTROLA_CTRC_EMPRESA is 1, else the one shared by
-- every company that numbers its bills together.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.trava_numeracao(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_advisory_xact_lock(hashtext('orvik_pec.frete_ctrc'),
                                CASE WHEN (SELECT controla_ctrc_empresa FROM orvik_ven.parametros
                                            WHERE codigo_empresa = p_empresa) = 1
                                     THEN CAST(p_empresa AS integer) ELSE 0 END);
END $$;

-- The next bill number of a company, as the bill detail proposes it: the CT-e
-- counter with CT-e in production, else one past the highest number of the
-- company's numbering group (the company itself when its CONTROLA_CTRC_EMPRESA
-- is 1, else every company with 0). Read under trava_numeracao.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.proximo_numero(p_empresa numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_param  orvik_ven.parametros%ROWTYPE;
  v_numero numeric;
BEGIN
  SELECT * INTO v_param FROM orvik_ven.parametros WHERE codigo_empresa = p_empresa;
  IF coalesce(v_param.utiliza_cte, 0) = 1 AND v_param.identificacao_ambiente_cte = 1 THEN
    RETURN orvik_mat.gerar_numero_cte(p_empresa);
  END IF;
  SELECT coalesce(max(f.numero_ctrc), 0) + 1 INTO v_numero
    FROM orvik_pec.frete_ctrc f
   WHERE (v_param.controla_ctrc_empresa = 1 AND f.codigo_empresa = p_empresa)
      OR (coalesce(v_param.controla_ctrc_empresa, 0) <> 1 AND f.codigo_empresa IN
          (SELECT p.codigo_empresa FROM orvik_ven.parametros p WHERE coalesce(p.controla_ctrc_empresa, 0) = 0));
  RETURN v_numero;
END $$;

-- The series of a company's new bill: its CT-e series with CT-e in production,
-- else the series of the order category of freight exits, 'U' without one.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.serie(p_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(p.utiliza_cte, 0) = 1 AND p.identificacao_ambiente_cte = 1 THEN p.serie_cte
              ELSE coalesce((SELECT c.serie FROM orvik_ven.categoria_pedido c
                              WHERE c.sequencial_categoria_pedido = p.categoria_frete_saida), 'U') END
    FROM (SELECT 1) x LEFT JOIN orvik_ven.parametros p ON p.codigo_empresa = p_empresa;
$$;

-- A pending bill for every outgoing note of scratch key 1, carrying the note
-- (its company, client as recipient, total and weight) and what the freight
-- generation gathered. Each bill is numbered and given its series as the bill
-- detail does, under the lock of the company's bill numbering.
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.gerar_frete(
  p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric,
  p_id_natureza_carga numeric, p_quem_paga numeric, p_observacao text, p_sequencial_transportadora numeric,
  p_considerar_peso numeric, p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nota   record;
  v_numero numeric;
  v_valor  numeric;
BEGIN
  v_valor := ROUND(COALESCE(p_considerar_peso, 0) / 1000 * COALESCE(p_valor_frete, 0), 2);
  FOR v_nota IN
    SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.nota_saida, ns.serie, ns.data_emissao, ns.valor_total,
           c.id_entidade AS id_entidade_cliente
      FROM orvik_mat.nota_saida ns
      LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
     WHERE ns.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
     ORDER BY ns.sequencial_nota_saida
  LOOP
    PERFORM pkg_frete_ctrc.trava_numeracao(v_nota.codigo_empresa);
    v_numero := pkg_frete_ctrc.proximo_numero(v_nota.codigo_empresa);
    INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,
           liberado, situacao_cte, quempaga, id_entidade_remetente, id_entidade_destinatario, id_preco_frete,
           tipo_preco, id_natureza_carga, observacao, transportadora, peso_frete, peso_fatura, valor_subtotal,
           valor_total, total_fatura, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada,
           emissao_nf_transportada, total_nf_transportada, propriedade_rural_remetente,
           propriedade_rural_destinatario)
    VALUES (nextval('orvik_pec.sq_frete_ctrc'), v_nota.codigo_empresa, v_numero,
            pkg_frete_ctrc.serie(v_nota.codigo_empresa), CURRENT_DATE, 'P', 0, 'D',
            COALESCE(p_quem_paga, 0), NULLIF(p_id_entidade_remetente, 0), v_nota.id_entidade_cliente,
            NULLIF(p_id_preco_frete, 0), p_tipo_frete, NULLIF(p_id_natureza_carga, 0), NULLIF(p_observacao, ''),
            NULLIF(p_sequencial_transportadora, 0), p_considerar_peso, p_peso_nota, v_valor, v_valor,
            v_nota.valor_total, v_nota.sequencial_nota_saida, v_nota.nota_saida, v_nota.serie, v_nota.data_emissao,
            v_nota.valor_total, 0, 0);
  END LOOP;
END $$;
