-- Cost lines and installments of payable titles: the server blocks that
-- rebuild, copy or fill a title's distribution. They commit with their
-- caller's transaction.
CREATE SCHEMA IF NOT EXISTS pkg_nota_entrada_custo;
CREATE SCHEMA IF NOT EXISTS pkg_tabela_rateio_item;

-- Rebuilds the cost lines of a note's payable from the note's commitment and
-- cost object: one line of the title's value, made by the server (ORIGEM 'A').
-- A note without commitment leaves the lines as they are.
CREATE OR REPLACE FUNCTION pkg_nota_entrada_custo.gera_custo_titulo_pagar(
  p_nota numeric, p_titulo numeric, p_vencimento timestamp)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_nota record;
  v_valor numeric;
BEGIN
  SELECT codigo_empenho, codigo_objeto_custo INTO v_nota
  FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = p_nota;
  IF NOT FOUND OR v_nota.codigo_empenho IS NULL THEN
    RETURN;
  END IF;
  SELECT valor INTO v_valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  DELETE FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                            codigo_objeto_custo, valor, origem)
  VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), p_titulo, v_nota.codigo_empenho,
          v_nota.codigo_objeto_custo, COALESCE(v_valor, 0), 'A');
END $$;

-- Adds to a title the lines of a distribution table, each share of the
-- title's value rounded to cents; the last line takes what the rounding left.
CREATE OR REPLACE FUNCTION pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_tabela numeric, p_titulo numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_resto numeric;
  v_item record;
  v_ultimo numeric;
  v_parte numeric;
BEGIN
  SELECT valor INTO v_valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  v_resto := v_valor;
  FOR v_item IN SELECT codigo_empenho, codigo_objeto_custo, percentual
                FROM orvik_ger.tabela_rateio_item WHERE id_tabela_rateio = p_tabela
                ORDER BY id_tabela_rateio_item LOOP
    v_parte := ROUND(v_valor * v_item.percentual / 100, 2);
    v_ultimo := nextval('orvik_fin.sq_custo_titulo_pagar');
    INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor)
    VALUES (v_ultimo, p_titulo, v_item.codigo_empenho, v_item.codigo_objeto_custo, v_parte);
    v_resto := v_resto - v_parte;
  END LOOP;
  -- Shares of 100 in all: the rounding difference goes to the last line.
  IF v_ultimo IS NOT NULL AND (SELECT SUM(percentual) FROM orvik_ger.tabela_rateio_item
                               WHERE id_tabela_rateio = p_tabela) = 100 AND v_resto <> 0 THEN
    UPDATE orvik_fin.custo_titulo_pagar SET valor = valor + v_resto WHERE id_custo_titulo_pagar = v_ultimo;
  END IF;
END $$;

-- The ledger account number (CONTA) a commitment posts to in a company with a
-- cost object: the commitment's own account of the company or of its head
-- company, when that account takes the cost object (or takes none at all).
CREATE OR REPLACE FUNCTION orvik_fin.procura_conta_empenho(p_empenho numeric, p_empresa numeric, p_objeto numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.conta
  FROM orvik_fis.conta_contabil c
  WHERE c.conta = p_empenho
    AND (c.codigo_empresa = p_empresa
         OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM orvik_fis.filial f
                                 WHERE f.codigo_empresa_filial = p_empresa))
    AND (NOT EXISTS (SELECT 1 FROM orvik_fis.conta_contabil_objeto_custo o
                     WHERE o.codigo_conta_contabil = c.codigo_conta_contabil)
         OR EXISTS (SELECT 1 FROM orvik_fis.conta_contabil_objeto_custo o
                    WHERE o.codigo_conta_contabil = c.codigo_conta_contabil
                      AND o.codigo_objeto_custo = p_objeto))
  ORDER BY CASE WHEN c.codigo_empresa = p_empresa THEN 0 ELSE 1 END
  LIMIT 1;
$$;

-- One installment of a payable: a copy of the source title with its own key,
-- number, due dates, value, origin, issue date and collection place, created
-- by the connected user. Answers the new key.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.insere_parcela(
  p_origem numeric, p_numero text, p_vencimento date, p_valor numeric,
  p_origem_titulo text, p_emissao date, p_local numeric, p_codigo_usuario numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_chave numeric := nextval('orvik_fin.sq_titulo_pagar');
BEGIN
  INSERT INTO orvik_fin.titulo_pagar (
    sequencial_titulo_pagar, numero_titulo, data_vencimento_original, data_vencimento, valor, origem,
    data_emissao, codigo_empresa_local, codigo_usuario, usuario_criacao,
    codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,
    sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,
    codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
    id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,
    nosso_numero)
  SELECT v_chave, p_numero, p_vencimento, p_vencimento, p_valor, p_origem_titulo,
    COALESCE(p_emissao, t.data_emissao), COALESCE(p_local, t.codigo_empresa_local), p_codigo_usuario,
    session_user,
    t.codigo_empenho, t.codigo_fornecedor, t.multa, t.mora_diaria, t.desconto, t.tipo_desconto, t.data_desconto,
    t.sequencial_especie_titulo, t.abatimento, t.despesas, t.codigo_empresa, t.codigo_indice,
    t.numero_titulo_banco, t.codigo_objeto_custo, t.codigo_banco, t.desconto_diario, t.sequencial_nota_entrada,
    t.juros_multa, t.juros_mora, t.id_contrato, t.valor_juros, t.observacao, t.modalidade_pagamento,
    t.campo_livre, t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor, t.codigo_banco_fornecedor,
    t.conta_corrente_fornecedor, t.digito_conta_fornecedor, t.tipo_documento, t.finalidade_doc, t.tipo_conta,
    t.instrucao, t.carteira, t.fator_vencimento, t.digito_codigo_barra, t.nosso_numero
  FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar = p_origem;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado', p_origem;
  END IF;
  RETURN v_chave;
END $$;

-- Copies the source title's cost lines to a new title that has none yet,
-- sharing the new title's total over them in the proportion of their values,
-- each share rounded to cents; the line copied last takes the rounding
-- remainder, so the copy adds up to the total. When the remainder would turn
-- the last line's sign (a total of a few cents over many lines), it goes a
-- cent at a time to the largest lines instead, so no line changes sign.
-- Source lines that add up to 0 give no proportion: they are copied at 0 and
-- the last takes the total.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.copia_distribuicao_custo(
  p_total numeric, p_novo numeric, p_origem numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_total  numeric := round(coalesce(p_total, 0), 2);
  v_soma   numeric;
  v_resto  numeric;
  v_cent   numeric;
  v_ultimo numeric;
  v_linha  record;
BEGIN
  IF EXISTS (SELECT 1 FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_novo) THEN
    RETURN;
  END IF;
  SELECT coalesce(sum(coalesce(valor, 0)), 0) INTO v_soma
    FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_origem;
  FOR v_linha IN SELECT codigo_objeto_custo, codigo_empenho, coalesce(valor, 0) AS valor, origem, id_historico
                   FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_origem
                  ORDER BY id_custo_titulo_pagar LOOP
    v_ultimo := nextval('orvik_fin.sq_custo_titulo_pagar');
    INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
                                              codigo_empenho, valor, origem, id_historico)
    VALUES (v_ultimo, p_novo, v_linha.codigo_objeto_custo, v_linha.codigo_empenho,
            CASE WHEN v_soma = 0 THEN 0 ELSE round(v_total * v_linha.valor / v_soma, 2) END,
            v_linha.origem, v_linha.id_historico);
  END LOOP;
  IF v_ultimo IS NULL THEN
    RETURN;
  END IF;
  SELECT v_total - sum(valor) INTO v_resto FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_novo;
  -- The last line keeps its sign with the remainder: it takes it.
  UPDATE orvik_fin.custo_titulo_pagar SET valor = valor + v_resto
   WHERE id_custo_titulo_pagar = v_ultimo AND (v_soma = 0 OR sign(valor + v_resto) <> -sign(v_soma));
  IF FOUND THEN
    RETURN;
  END IF;
  v_cent := 0.01 * sign(v_resto);
  WHILE v_resto <> 0 LOOP
    UPDATE orvik_fin.custo_titulo_pagar SET valor = valor + v_cent
     WHERE id_custo_titulo_pagar = (SELECT c.id_custo_titulo_pagar FROM orvik_fin.custo_titulo_pagar c
                                     WHERE c.sequencial_titulo_pagar = p_novo
                                       AND sign(c.valor + v_cent) <> -sign(v_soma)
                                     ORDER BY abs(c.valor) DESC, c.id_custo_titulo_pagar LIMIT 1);
    EXIT WHEN NOT FOUND;
    v_resto := v_resto - v_cent;
  END LOOP;
END $$;
