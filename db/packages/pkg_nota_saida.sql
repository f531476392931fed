-- Package ORVIK_MAT.PKG_NOTA_SAIDA: the service items of a standalone
-- outgoing note (a settlement's return note). Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_nota_saida;

-- The NF-e tax columns of the note's service items from their rates: the ICMS
-- base (the item's total less its base reduction), rate and value, and the
-- PIS and COFINS bases and values of the items with a rate. p_tipo 1: the
-- items of a note typed by hand (the only kind kept here).
CREATE OR REPLACE FUNCTION pkg_nota_saida.atualizar_item_nota_servico(p_tipo numeric, p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(p_tipo, 1) <> 1 THEN
    RETURN;
  END IF;
  UPDATE orvik_mat.item_nota_servico i
     SET aliquota_reducao  = coalesce(i.reducao_base_icms, 0),
         base_calculo_icms = b.base,
         aliquota_icms_nfe = coalesce(i.icms, 0),
         valor_icms_nfe    = round(b.base * coalesce(i.icms, 0) / 100, 2),
         base_calculo_pis    = CASE WHEN i.aliquota_percentual_pis IS NOT NULL THEN coalesce(i.valor_total, 0) END,
         valor_pis_nfe       = CASE WHEN i.aliquota_percentual_pis IS NOT NULL
                                    THEN round(coalesce(i.valor_total, 0) * i.aliquota_percentual_pis / 100, 2) END,
         base_calculo_cofins = CASE WHEN i.aliquota_percentual_cofins IS NOT NULL THEN coalesce(i.valor_total, 0) END,
         valor_cofins_nfe    = CASE WHEN i.aliquota_percentual_cofins IS NOT NULL
                                    THEN round(coalesce(i.valor_total, 0) * i.aliquota_percentual_cofins / 100, 2) END
    FROM (SELECT sequencial_item_nota_servico AS id,
                 round(coalesce(valor_total, 0) * (1 - coalesce(reducao_base_icms, 0) / 100), 2) AS base
            FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = p_nota) b
   WHERE i.sequencial_item_nota_servico = b.id;
END $$;

-- The numbering of a series of a standalone note's own, whether a note prints on
-- paper, the tax summary of a standalone note.
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_saida;

-- Next NF-e number of a company for a kind of note in a series and species of
-- its own ("NS" with the category's series): the counter of that species and
-- series, shared with every other note numbered in it.
CREATE OR REPLACE FUNCTION orvik_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar, p_serie varchar,
                                                      p_especie varchar) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  IF nullif(trim(p_especie), '') IS NULL THEN
    RETURN orvik_mat.gerar_numero_nfe(p_empresa, p_tipo);
  END IF;
  RETURN orvik_mat.numero_nfe_serie(p_empresa, p_especie, p_serie, true);
END $$;

-- 1 when the note prints on paper: a note without an electronic note, or a
-- manual one.
CREATE OR REPLACE FUNCTION pkg_nota_saida.imprime_nota_avulsa_papel(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN n.id_nota_fiscal IS NULL OR COALESCE(n.nota_manual, 0) = 1 THEN 1 ELSE 0 END
    FROM orvik_mat.nota_saida n WHERE n.sequencial_nota_saida = p_nota;
$$;

-- The tax summary of a standalone note: a line per taxation and tax its items
-- carry (pkg_tributacao_saida.gera_resumo).
CREATE OR REPLACE FUNCTION pkg_tributacao_saida.gera_tributacao_nota_avulsa(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_tributacao_saida.gera_resumo(p_nota);
END $$;

-- The instalments of a total under payment condition p_condicao: one per
-- instalment of the condition in its order (days after p_emissao; one due at
-- p_emissao when the condition has none), sharing the total in cents, the last
-- one taking the remainder so they sum to the total.
CREATE OR REPLACE FUNCTION pkg_nota_saida.parcelas_titulo(p_total numeric, p_condicao numeric, p_emissao date)
  RETURNS TABLE (parcela integer, vencimento date, valor numeric)
LANGUAGE sql STABLE AS $$
  WITH condicao AS (
    SELECT pc.parcela, COALESCE(pc.quantidade_dias, 0) AS dias FROM orvik_ven.parcela_condicao pc
     WHERE pc.sequencial_condicao_pagamento = p_condicao
    UNION ALL SELECT 1, 0 WHERE NOT EXISTS (SELECT 1 FROM orvik_ven.parcela_condicao pc
                                             WHERE pc.sequencial_condicao_pagamento = p_condicao)),
  numeradas AS (
    SELECT row_number() OVER (ORDER BY c.parcela)::integer AS i, COUNT(*) OVER ()::integer AS total_parcelas, c.dias
      FROM condicao c)
  SELECT i, p_emissao + dias,
         CASE WHEN i = total_parcelas
              THEN COALESCE(p_total, 0) - TRUNC(COALESCE(p_total, 0) / total_parcelas, 2) * (total_parcelas - 1)
              ELSE TRUNC(COALESCE(p_total, 0) / total_parcelas, 2) END
    FROM numeradas ORDER BY i;
$$;

-- The receivable titles of a standalone note that has none: one "DUP" title per
-- instalment of its payment condition (parcelas_titulo), of the customer,
-- company and currency of the note, origin 'F', linked to the note, with the
-- collection kind's commitment (the title list shows titles by it, as the
-- invoiced notes' titles have it). A boleto
-- collection kind ('CO') gives each title its bank and its fine and daily
-- interest as the title editor stores them for that kind (CALCULO_MULTA
-- METODO_C: the fine as an amount, else the kind's percentage; CALCULO_MORA
-- METODO_C: the kind's percentage a day, else an amount a day), so the
-- note's boleto prints them and a late receipt charges them.
CREATE OR REPLACE FUNCTION pkg_nota_saida.gerar_titulo_nota_saida_avulsa(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n         orvik_mat.nota_saida%ROWTYPE;
  v_especie numeric;
  v_titulo  numeric;
  p         record;
  k         record;
  v_multa_c boolean;
  v_mora_c  boolean;
BEGIN
  SELECT * INTO n FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = p_nota;
  IF NOT FOUND OR EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber r
                           WHERE r.sequencial_nota_saida = p_nota) THEN
    RETURN;
  END IF;
  SELECT sequencial_especie_titulo INTO v_especie FROM orvik_fin.especie_titulo WHERE codigo_especie = 'DUP'
   ORDER BY sequencial_especie_titulo LIMIT 1;
  SELECT CASE WHEN e.tipo = 'CO' THEN e.codigo_banco END AS codigo_banco, e.codigo_empenho,
         COALESCE(e.multa, 0) AS multa, COALESCE(e.percentual_mora_diaria, 0) AS mora INTO k
    FROM orvik_fin.especie_cobranca e WHERE e.id_especie_cobranca = n.id_especie_cobranca;
  SELECT upper(trim(COALESCE(c.calculo_multa, ''))) = 'METODO_C', upper(trim(COALESCE(c.calculo_mora, ''))) = 'METODO_C'
    INTO v_multa_c, v_mora_c FROM orvik.config_orvik c LIMIT 1;
  FOR p IN SELECT * FROM pkg_nota_saida.parcelas_titulo(n.valor_total, n.sequencial_condicao_pagamento,
                                                        n.data_emissao) LOOP
    INSERT INTO orvik_fin.titulo_receber (codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                                          id_especie_cobranca, codigo_empenho, codigo_banco, multa, mora_diaria,
                                          data_emissao, data_vencimento, data_vencimento_original, valor,
                                          sequencial_especie_titulo, origem, codigo_indice, sequencial_nota_saida)
    VALUES (n.codigo_empresa, n.codigo_empresa, n.nota_saida || '/' || p.parcela, n.codigo_cliente,
            n.id_especie_cobranca, k.codigo_empenho, k.codigo_banco,
            CASE WHEN k.codigo_banco IS NULL THEN NULL
                 WHEN COALESCE(v_multa_c, false) THEN ROUND(p.valor * k.multa / 100, 2) ELSE k.multa END,
            CASE WHEN k.codigo_banco IS NULL THEN NULL
                 WHEN COALESCE(v_mora_c, false) THEN k.mora ELSE ROUND(p.valor * k.mora / 100, 4) END,
            n.data_emissao, p.vencimento, p.vencimento, p.valor, v_especie, 'F', n.codigo_indice, p_nota)
    RETURNING sequencial_titulo_receber INTO v_titulo;
    INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
    VALUES (v_titulo, p_nota);
  END LOOP;
END $$;

-- The divergences of a standalone note, written again from its checks: a note
-- without items, and titles whose values do not sum to the note's total (only
-- when it has titles). VALOR_A is the note's side, VALOR_B the other. Does not
-- commit.
CREATE OR REPLACE FUNCTION pkg_nota_saida.validar_nota_avulsa(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_total   numeric;
  v_titulos numeric;
BEGIN
  DELETE FROM orvik_mat.nota_saida_divergencia WHERE sequencial_nota_saida = p_nota;
  SELECT COALESCE(valor_total, 0) INTO v_total FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = p_nota;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = p_nota) THEN
    INSERT INTO orvik_mat.nota_saida_divergencia (sequencial_nota_saida, descricao, valor_a, valor_b)
    VALUES (p_nota, 'Nota fiscal sem itens.', '0', NULL);
  END IF;
  SELECT SUM(COALESCE(t.valor, 0)) INTO v_titulos
    FROM orvik_fin.relacionamento_titulo_receber r
    JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE r.sequencial_nota_saida = p_nota;
  IF v_titulos IS NOT NULL AND v_titulos <> v_total THEN
    INSERT INTO orvik_mat.nota_saida_divergencia (sequencial_nota_saida, descricao, valor_a, valor_b)
    VALUES (p_nota, 'A soma dos títulos a receber difere do valor total da nota.',
            TO_CHAR(v_total, 'FM999999999990D00'), TO_CHAR(v_titulos, 'FM999999999990D00'));
  END IF;
END $$;

-- Cancels a standalone note on the stock and fiscal side: the note is locked,
-- must exist and not be cancelled already, and no title of it may have been
-- received, even in part (the refusal names the title: the money stays with a
-- sale that stands); its cancellation date and user are
-- recorded and its items' export links let go (their quantities count again
-- for other exports). Its titles that never went to a bank (no collection
-- instruction) are written off as cancelled here: nothing else would close them,
-- and a cancelled sale owes nothing; the titles with an instruction are the
-- caller's, which sends the bank its cancellation instruction. The caller writes
-- the reason and the situation 'C' in the same transaction. Does not commit.
CREATE OR REPLACE FUNCTION pkg_nota_saida.cancela_nota_saida_avulsa(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
  v_numero   numeric;
  v_titulo   numeric;
BEGIN
  SELECT situacao, nota_saida INTO v_situacao, v_numero
    FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = p_nota FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de saída % não encontrada.', p_nota;
  END IF;
  IF v_situacao = 'C' THEN
    RAISE EXCEPTION 'A Nota de Saída % já está cancelada.', v_numero;
  END IF;
  -- The titles are locked first, so a receipt being stored meanwhile is seen.
  SELECT t.sequencial_titulo_receber INTO v_titulo
    FROM (SELECT t.sequencial_titulo_receber FROM orvik_fin.titulo_receber t
           WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                                   FROM orvik_fin.relacionamento_titulo_receber r
                                                  WHERE r.sequencial_nota_saida = p_nota)
           ORDER BY t.sequencial_titulo_receber FOR UPDATE) t
   WHERE pkg_titulo_receber.possui_recebimento(t.sequencial_titulo_receber)
   ORDER BY t.sequencial_titulo_receber LIMIT 1;
  IF v_titulo IS NOT NULL THEN
    PERFORM pkg_titulo_receber.recusa_titulo_recebido(v_titulo);
  END IF;
  UPDATE orvik_mat.nota_saida
     SET data_cancelamento = LOCALTIMESTAMP(0),
         usuario_cancelamento = COALESCE(pkg_orvik.get_usuario(), SESSION_USER)
   WHERE sequencial_nota_saida = p_nota;
  DELETE FROM orvik_mat.item_nota_exportacao x
   USING orvik_mat.item_nota_servico i
   WHERE x.sequencial_item_nota_servico = i.sequencial_item_nota_servico
     AND i.sequencial_nota_saida = p_nota;
  UPDATE orvik_fin.titulo_receber t
     SET data_baixa = CURRENT_DATE, codigo_tipo_baixa = 'N',
         usuario_baixa = COALESCE(pkg_orvik.get_usuario(), SESSION_USER)
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM orvik_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = p_nota)
     AND t.data_baixa IS NULL
     AND NOT EXISTS (SELECT 1 FROM orvik_fin.instrucao_titulo i
                      WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber);
END $$;

-- Whether the destination company's database (foreign server p_link of this
-- database, read through dblink) holds an incoming note of that number,
-- supplier and emission date. The link name only selects a configured
-- server: any other name stops with an error naming it, and the values reach
-- the remote statement quoted as literals. Runs as its owner, so the
-- application role needs no right on the server.
CREATE OR REPLACE FUNCTION pkg_nota_saida.nota_entrada_destino(p_link varchar, p_nota numeric,
                                                              p_fornecedor numeric, p_data date) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
DECLARE
  v_existe boolean;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_foreign_server WHERE srvname = p_link) THEN
    RAISE EXCEPTION 'O link de banco de dados "%" não é um servidor configurado neste banco de dados.', p_link;
  END IF;
  SELECT EXISTS (
           SELECT 1 FROM public.dblink(p_link,
             format('SELECT /*PRG# 4487*/ n.data_entrada FROM orvik_mat.nota_entrada n'
                    ' WHERE n.nota_entrada = %L AND n.codigo_fornecedor = %L AND n.data_emissao = %L',
                    p_nota, p_fornecedor, p_data)) AS r(data_entrada date))
    INTO v_existe;
  RETURN v_existe;
END $$;
REVOKE ALL ON FUNCTION pkg_nota_saida.nota_entrada_destino(varchar, numeric, numeric, date) FROM PUBLIC;

-- An outgoing note's destination state is its customer's unless the note was
-- given another (the standalone list writes the rural property's state): the
-- item form proposes the CFOP and the ICMS of that state, and the NF-e names
-- it. A note whose customer changes takes the new customer's state, unless the
-- same change wrote a state of its own.
CREATE OR REPLACE FUNCTION pkg_nota_saida.uf_do_cliente_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.codigo_cliente IS NOT NULL
     AND (NEW.uf IS NULL
          OR (TG_OP = 'UPDATE' AND NEW.codigo_cliente IS DISTINCT FROM OLD.codigo_cliente
              AND NEW.uf IS NOT DISTINCT FROM OLD.uf)) THEN
    NEW.uf := COALESCE((SELECT c.uf FROM orvik_fin.cliente c WHERE c.codigo_cliente = NEW.codigo_cliente), NEW.uf);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS nota_saida_uf_cliente ON orvik_mat.nota_saida;
CREATE TRIGGER nota_saida_uf_cliente BEFORE INSERT OR UPDATE OF codigo_cliente, uf ON orvik_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION pkg_nota_saida.uf_do_cliente_trg();
