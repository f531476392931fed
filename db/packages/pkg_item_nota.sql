-- Package ORVIK_NFE.PKG_ITEM_NOTA: the NF-e item rows regenerated from the
-- item of their source note (what the EPEC list runs before it transmits a
-- note again). The origin names the item's table: 'F' an invoiced note's
-- item (ORVIK_VEN.ITEM_SAIDA_PRODUTO), 'A' a standalone note's item
-- (ORVIK_MAT.ITEM_NOTA_SERVICO), 'FEA' a settlement note's species item
-- (ORVIK_PEC.ITEM_ESPECIE_NOTA), 'FEM' its description item
-- (ORVIK_PEC.ITEM_DESCRICAO_NOTA). The source item rewrites the NF-e item of
-- its place among its note's items (by key; a settlement note's species items
-- first), so that what hangs on an NF-e item (import, export, fuel groups)
-- stays; a missing place is added. The product total follows. A source
-- situation of three characters is stored as its origin digit and CST (a
-- simple-taxation code stays whole for a company in that regime); a standalone
-- item also brings its substitution, deferral, monophasic fuel ICMS, fuel
-- product and destination-state ICMS.
CREATE SCHEMA IF NOT EXISTS pkg_item_nota;

-- The source items of a note in the NF-e's order: (origin, key, place).
CREATE OR REPLACE FUNCTION pkg_item_nota.itens_origem(p_sequencial_nota numeric, p_origem varchar)
RETURNS TABLE (origem varchar, item numeric, numero integer) LANGUAGE sql STABLE AS $$
  SELECT o.origem, o.item, CAST(ROW_NUMBER() OVER (ORDER BY o.grupo, o.item) AS integer)
    FROM (SELECT CAST('F' AS varchar) origem, i.sequencial_item_saida_produto item, 0 grupo
            FROM orvik_ven.item_saida_produto i WHERE p_origem = 'F' AND i.sequencial_nota_saida = p_sequencial_nota
          UNION ALL
          SELECT 'A', i.sequencial_item_nota_servico, 0
            FROM orvik_mat.item_nota_servico i WHERE p_origem = 'A' AND i.sequencial_nota_saida = p_sequencial_nota
          UNION ALL
          SELECT 'FEA', i.id_item_especie_nota, 0
            FROM orvik_pec.item_especie_nota i
           WHERE p_origem IN ('FE', 'FEA') AND i.sequencial_nota_entrada = p_sequencial_nota
          UNION ALL
          SELECT 'FEM', i.id_item_descricao_nota, 1
            FROM orvik_pec.item_descricao_nota i
           WHERE p_origem IN ('FE', 'FEM') AND i.sequencial_nota_entrada = p_sequencial_nota) o
$$;

CREATE OR REPLACE FUNCTION pkg_item_nota.gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_nota    numeric;   -- the source note's sequential
  v_nfe     numeric;
  v_produto numeric;
  v_desc    varchar;
  v_un      varchar;
  v_qtd     numeric;
  v_vol     numeric;
  v_vu      numeric;
  v_total   numeric;
  v_cst     varchar;
  v_base    numeric;
  v_aliq    numeric;
  v_icms    numeric;
  v_numero  integer;
  v_origem  numeric;   -- the ICMS origin digit of a three-character situation
BEGIN
  IF p_origem = 'F' THEN
    SELECT i.sequencial_nota_saida, p.codigo_produto, p.descricao, i.codigo_unidade_medida,
           CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN i.peso ELSE i.quantidade END, i.quantidade,
           i.valor_unitario, i.codigo_situacao_tributaria, i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe
      INTO v_nota, v_produto, v_desc, v_un, v_qtd, v_vol, v_vu, v_cst, v_base, v_aliq, v_icms
      FROM orvik_ven.item_saida_produto i
      LEFT JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_item_saida_produto = p_item;
    v_total := round(COALESCE(v_qtd, 0) * COALESCE(v_vu, 0), 2);
  ELSIF p_origem = 'A' THEN
    SELECT i.sequencial_nota_saida, COALESCE(i.codigo_produto, p.codigo_produto), COALESCE(i.descricao, p.descricao),
           i.codigo_unidade_medida, CASE WHEN upper(i.codigo_unidade_medida) = 'KG' AND COALESCE(i.peso, 0) <> 0
                                         THEN i.peso ELSE i.quantidade END, i.quantidade,
           i.valor_unitario, i.valor_total, i.codigo_situacao_tributaria, i.base_calculo_icms, i.aliquota_icms_nfe,
           i.valor_icms_nfe
      INTO v_nota, v_produto, v_desc, v_un, v_qtd, v_vol, v_vu, v_total, v_cst, v_base, v_aliq, v_icms
      FROM orvik_mat.item_nota_servico i
      LEFT JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_item_nota_servico = p_item;
  ELSIF p_origem = 'FEA' THEN
    SELECT i.sequencial_nota_entrada, i.id_especie_gado, e.descricao, i.codigo_unidade_medida, i.quantidade,
           i.quantidade, i.valor_unitario, i.valor_total, i.codigo_situacao_tributaria, i.base_calculo_icms,
           i.aliquota_icms_nfe, i.valor_icms_nfe
      INTO v_nota, v_produto, v_desc, v_un, v_qtd, v_vol, v_vu, v_total, v_cst, v_base, v_aliq, v_icms
      FROM orvik_pec.item_especie_nota i
      LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
     WHERE i.id_item_especie_nota = p_item;
  ELSIF p_origem = 'FEM' THEN
    SELECT i.sequencial_nota_entrada, i.id_especie_gado, i.descricao, i.codigo_unidade_medida,
           CASE WHEN upper(i.codigo_unidade_medida) = 'KG' AND COALESCE(i.peso, 0) <> 0 THEN i.peso
                ELSE i.quantidade END, i.quantidade, i.valor_unitario, i.valor_total_item,
           i.codigo_situacao_tributaria, i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe
      INTO v_nota, v_produto, v_desc, v_un, v_qtd, v_vol, v_vu, v_total, v_cst, v_base, v_aliq, v_icms
      FROM orvik_pec.item_descricao_nota i
     WHERE i.id_item_descricao_nota = p_item;
  ELSE
    RAISE EXCEPTION 'Itens de notas de origem % não podem ser gerados para a NF-e: a origem não existe neste sistema.',
      p_origem;
  END IF;
  IF v_nota IS NULL THEN
    RAISE EXCEPTION 'Item % da origem % não encontrado.', p_item, p_origem;
  END IF;
  SELECT nf.id_nota_fiscal INTO v_nfe
    FROM orvik_nfe.nota_fiscal nf
   WHERE nf.sequencial_nota = v_nota
     AND CASE WHEN p_origem IN ('FEA', 'FEM') THEN nf.origem IN ('FE', 'FEA', 'FEM') ELSE nf.origem = p_origem END
   ORDER BY nf.id_nota_fiscal DESC LIMIT 1;
  IF v_nfe IS NULL THEN
    RAISE EXCEPTION 'NF-e da nota % (origem %) não encontrada.', v_nota, p_origem;
  END IF;
  -- The source's situation is the origin digit and the two-digit CST, or a
  -- simple-taxation code for a company in that regime (ITEM_NOTA keeps the
  -- origin and the CST apart).
  IF length(v_cst) = 3 AND NOT (v_cst IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900')
                                AND EXISTS (SELECT 1 FROM orvik_nfe.nota_fiscal nf
                                              JOIN orvik_nfe.parametros pn ON pn.codigo_empresa = nf.codigo_empresa
                                             WHERE nf.id_nota_fiscal = v_nfe AND pn.regime_tributario = 1)) THEN
    v_origem := CAST(left(v_cst, 1) AS numeric);
    v_cst := right(v_cst, 2);
  END IF;
  SELECT MIN(o.numero) INTO v_numero
    FROM orvik_nfe.nota_fiscal nf, pkg_item_nota.itens_origem(v_nota, nf.origem) o
   WHERE nf.id_nota_fiscal = v_nfe AND o.origem = p_origem AND o.item = p_item;
  UPDATE orvik_nfe.item_nota
     SET codigo_produto = v_produto, descricao = left(v_desc, 120), unidade_medida = v_un, unidade_comercial = v_un,
         quantidade = COALESCE(v_qtd, 0), quantidade_comercial = v_qtd, quantidade_volumes = COALESCE(round(v_vol), 0),
         valor_unitario = COALESCE(v_vu, 0), valor_unitario_comercial = v_vu, total_item = COALESCE(v_total, 0),
         origem = COALESCE(v_origem, origem), cst_icms = v_cst, base_icms = v_base, aliquota_icms = v_aliq,
         valor_icms = v_icms
   WHERE id_nota_fiscal = v_nfe AND numero_item = v_numero;
  IF NOT FOUND THEN
    INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, numero_item, codigo_produto, descricao, unidade_medida,
                                     unidade_comercial, quantidade, quantidade_comercial, quantidade_volumes,
                                     valor_unitario, valor_unitario_comercial, total_item, origem, cst_icms,
                                     base_icms, aliquota_icms, valor_icms)
    VALUES (v_nfe, v_numero, v_produto, left(v_desc, 120), v_un, v_un, COALESCE(v_qtd, 0), v_qtd,
            COALESCE(round(v_vol), 0), COALESCE(v_vu, 0), v_vu, COALESCE(v_total, 0), v_origem, v_cst, v_base, v_aliq,
            v_icms);
  END IF;
  IF p_origem = 'A' THEN
    -- What a standalone item computed besides: its return kind, substitution
    -- (also retained earlier), deferral, monophasic fuel ICMS (the quantity
    -- base, the ad rem rate and the ICMS of situations 02, 15 and 53 are its
    -- ICMS base, rate and value), the fuel product and the destination-state ICMS.
    UPDATE orvik_nfe.item_nota n
       SET tipo_devolucao = s.tipo_devolucao, reducao_base_icms = s.reducao_base_icms,
           icms_diferido = s.icms_diferido,
           modalidade_base_st = COALESCE(s.modalidade_icms_st, s.modalidade_base_st),
           reducao_base_st = COALESCE(s.reducao_base_icms_st, s.aliquota_reducao_st),
           base_st = COALESCE(s.base_calculo_icms_st, s.base_calculo_st),
           aliquota_st = COALESCE(s.aliquota_icms_st, s.aliquota_st), valor_st = COALESCE(s.valor_icms_st, s.valor_st),
           base_st_retido = s.base_calculo_icms_st_retido, aliquota_st_retido = s.aliquota_icms_st_retido,
           valor_st_retido = s.valor_icms_st_retido,
           valor_icms_operacao = CASE WHEN v_cst = '51' AND s.icms_diferido > 0
                                      THEN round(COALESCE(v_base, 0) * COALESCE(v_aliq, 0) / 100, 2) END,
           valor_icms_diferido = CASE WHEN v_cst = '51' AND s.icms_diferido > 0
                                      THEN round(COALESCE(v_base, 0) * COALESCE(v_aliq, 0) / 100, 2)
                                           - round(COALESCE(v_icms, 0), 2) END,
           qbcmono = CASE WHEN v_cst IN ('02', '15', '53') THEN v_base END,
           adremicms = CASE WHEN v_cst IN ('02', '15', '53') THEN v_aliq END,
           vicmsmono = CASE WHEN v_cst IN ('02', '15', '53') THEN round(v_icms, 2) END,
           qbcmonoreten = s.qbcmonoreten, adremicmsreten = s.adremicmsreten, vicmsmonoreten = round(s.vicmsmonoreten, 2),
           motredadrem = COALESCE(s.motredadrem, 9), vicmsmonoop = round(s.vicmsmonoop, 2),
           vicmsmonodif = round(s.vicmsmonodif, 2), qbcmonoret = s.qbcmonoret, adremicmsret = s.adremicmsret,
           vicmsmonoret = round(s.vicmsmonoret, 2),
           codigo_produto_anp = s.codigo_produto_anp, descricao_produto_anp = s.descricao_produto_anp,
           percentual_indice_mistura = s.percentual_indice_mistura, uf_consumo = s.uf_consumo,
           base_icms_uf_destino = s.base_calculo_icms_uf_destino, percentual_fcp_uf_destino = s.percentual_combate_pobreza,
           valor_fcp_uf_destino = s.valor_combate_pobreza, valor_icms_uf_destino = s.valor_icms_inter_uf_destino,
           valor_icms_uf_remetente = s.valor_icms_inter_uf_rem, aliq_icms_interna_uf_destino = s.aliq_icms_interna_uf_destino,
           aliquota_icms_inter = s.aliquota_icms_inter, percentual_icms_inter_part = s.percentual_icms_inter_part
      FROM orvik_mat.item_nota_servico s
     WHERE s.sequencial_item_nota_servico = p_item AND n.id_nota_fiscal = v_nfe AND n.numero_item = v_numero;
  END IF;
  UPDATE orvik_nfe.nota_fiscal
     SET valor_produtos = (SELECT COALESCE(SUM(total_item), 0) FROM orvik_nfe.item_nota WHERE id_nota_fiscal = v_nfe)
   WHERE id_nota_fiscal = v_nfe;
END $$;
