-- The NF-e as the e-document manager's TX2 reads it, formatted as its layout
-- wants (numbers with "." decimals, dates "YYYY-MM-DD", date-times with the
-- offset), and the outside emitter's own rows (ORVIK_NFE.NFE_EMISSOR*) that the
-- conference print reads under the emitter's column names. A note of the plant
-- (ORVIK_NFE.NOTA_FISCAL) fills the emitter's columns from its own data when the
-- emitter has no row of it; VISIVEL marks the plant's notes.

-- A GTIN is valid when it has 8, 12, 13 or 14 digits and its check digit holds.
CREATE OR REPLACE FUNCTION orvik.valida_gtin(p_gtin varchar) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_soma integer := 0;
  v_n integer;
  v_peso integer;
BEGIN
  IF p_gtin IS NULL OR p_gtin !~ '^[0-9]+$' OR length(p_gtin) NOT IN (8, 12, 13, 14) THEN
    RETURN 0;
  END IF;
  v_n := length(p_gtin);
  FOR i IN 1 .. v_n - 1 LOOP
    v_peso := CASE WHEN (v_n - i) % 2 = 1 THEN 3 ELSE 1 END;
    v_soma := v_soma + substr(p_gtin, i, 1)::integer * v_peso;
  END LOOP;
  RETURN CASE WHEN (10 - v_soma % 10) % 10 = substr(p_gtin, v_n, 1)::integer THEN 1 ELSE 0 END;
END;
$$;

CREATE OR REPLACE FUNCTION orvik_nfe.tx2_valor(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT trim(to_char(p_valor, 'FM999999999999990.00')) $$;
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_valor4(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT trim(to_char(p_valor, 'FM999999999999990.0000')) $$;
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_digitos(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g'), '') $$;
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_placa(p_placa varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(upper(regexp_replace(COALESCE(p_placa, ''), '[- .]', '', 'g')), '') $$;
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_data_hora(p_momento timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT to_char(CAST(p_momento AS timestamptz), 'YYYY-MM-DD"T"HH24:MI:SSTZH:TZM')
$$;

-- The recipient's registration indicator: 9 abroad or without a registration,
-- 2 exempt, 1 a contributor.
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_ind_ie_dest(p_uf varchar, p_ie varchar) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN COALESCE(p_uf, '') = 'EX' THEN 9
              WHEN COALESCE(upper(trim(p_ie)), '') = '' THEN 9
              WHEN upper(trim(p_ie)) = 'ISENTO' THEN 2
              ELSE 1 END
$$;
-- Where the operation goes: 3 abroad, 1 inside the issuer's state, 2 another state.
CREATE OR REPLACE FUNCTION orvik_nfe.tx2_id_dest(p_uf varchar, p_uf_emitente varchar) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN COALESCE(p_uf, '') = 'EX' THEN 3 WHEN p_uf = p_uf_emitente THEN 1 ELSE 2 END
$$;

-- PIS and COFINS send base and rate for CST 01 and 02 and any CST outside
-- 01 to 04 and 06 to 09.
CREATE OR REPLACE FUNCTION orvik_nfe.pis_cofins_com_base(p_cst varchar) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_cst IN ('01', '02') OR p_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09')
$$;

DROP VIEW IF EXISTS orvik_nfe.vw_nfe2;
CREATE VIEW orvik_nfe.vw_nfe2 AS
WITH plant AS (
  SELECT nf.*,
         emp.razao_social emp_nome, emp.nome_fantasia emp_fantasia, emp.endereco emp_endereco, emp.numero emp_numero,
         emp.bairro emp_bairro, emp.cidade emp_cidade, emp.uf emp_uf, emp.cep emp_cep, emp.fone emp_fone,
         emp.cgc emp_cgc, emp.inscricao_estadual emp_ie, emp.tipo_pessoa emp_tipo_pessoa,
         emp.complemento emp_complemento, emp.inscricao_estadual_st emp_ie_st,
         (SELECT c.codigo_municipio_ibge FROM orvik_fin.cidade c
           WHERE c.uf = emp.uf AND upper(c.descricao) = upper(emp.cidade) LIMIT 1) emp_cmun,
         est.codigo_orgao_sefaz emp_cuf,
         pv.identificacao_ambiente_nfe ambiente, pv.versao_processo_emissao_nfe versao_processo,
         pv.versao_xml_nfe versao_xml,
         pn.regime_tributario, pn.resp_tecnico_cnpj, pn.resp_tecnico_contato, pn.resp_tecnico_email,
         pn.resp_tecnico_fone,
         ent.nome dest_nome, ent.endereco dest_endereco, ent.numero dest_numero, ent.bairro dest_bairro,
         ent.complemento dest_complemento, rom.numero_lacre,
         CASE WHEN ns.codigo_cliente IS NOT NULL
              THEN (SELECT c.suframa FROM orvik_fin.cliente c WHERE c.codigo_cliente = ns.codigo_cliente)
              ELSE (SELECT c.suframa FROM orvik_fin.cliente c WHERE c.id_entidade = nf.id_entidade
                     ORDER BY c.codigo_cliente LIMIT 1) END dest_suframa,
         ent.cidade dest_cidade, ent.uf dest_uf_ent, ent.cep dest_cep_ent, ent.fone dest_fone,
         ent.e_mail dest_email, orvik_nfe.tx2_digitos(ent.cpf_cnpj) dest_doc, ent.cpf_cnpj dest_doc_texto,
         upper(trim(ent.rg_inscricao)) dest_ie_texto, COALESCE(ent.uf, '') = 'EX' dest_estrangeiro,
         pa.codigo_bacen dest_cpais, pa.nome dest_xpais,
         (SELECT c.codigo_municipio_ibge FROM orvik_fin.cidade c
           WHERE c.uf = ent.uf AND upper(c.descricao) = upper(ent.cidade) LIMIT 1) dest_cmun,
         ec.tipo especie_cobranca_tipo,
         t.razao_social transp_nome, orvik_nfe.tx2_digitos(t.cnpj) transp_doc, t.inscricao_estadual transp_ie_texto,
         t.endereco transp_endereco, t.numero transp_numero, t.cidade transp_cidade, t.uf transp_uf_texto,
         mono.*
    FROM orvik_nfe.nota_fiscal nf
    -- the monophasic fuel ICMS totals of the items
    LEFT JOIN LATERAL (SELECT SUM(i.qbcmono) mono_qbc, SUM(i.vicmsmono) mono_vicms,
                              SUM(i.qbcmonoreten) mono_qbc_reten, SUM(i.vicmsmonoreten) mono_vicms_reten,
                              SUM(i.qbcmonoret) mono_qbc_ret, SUM(i.vicmsmonoret) mono_vicms_ret
                         FROM orvik_nfe.item_nota i WHERE i.id_nota_fiscal = nf.id_nota_fiscal) mono ON TRUE
    LEFT JOIN orvik_fis.empresa emp ON emp.codigo_empresa = nf.codigo_empresa
    LEFT JOIN orvik_mat.estado est ON est.uf = emp.uf
    LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = nf.codigo_empresa
    LEFT JOIN orvik_nfe.parametros pn ON pn.codigo_empresa = nf.codigo_empresa
    LEFT JOIN orvik_ven.entidade ent ON ent.id_entidade = nf.id_entidade
    LEFT JOIN orvik_fis.pais pa ON pa.id_pais = ent.id_pais
    LEFT JOIN orvik_fin.especie_cobranca ec ON ec.id_especie_cobranca = nf.id_especie_cobranca
    LEFT JOIN orvik_ven.transportadora t ON t.sequencial_transportadora = nf.sequencial_transportadora
    -- the outgoing note and its load; the customer (SUFRAMA) is the outgoing note's, else the recipient entity's
    LEFT JOIN orvik_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota_saida
    LEFT JOIN orvik_ven.romaneio rom ON rom.sequencial_romaneio = ns.sequencial_romaneio
), tx2 AS (
  SELECT p.*, orvik_nfe.tx2_ind_ie_dest(p.dest_uf_ent, p.dest_ie_texto) ind_ie_dest,
         orvik_nfe.tx2_id_dest(p.dest_uf_ent, p.emp_uf) id_dest
    FROM plant p
)
SELECT k.id_nota_fiscal,
       -- the emitter's columns (the conference print)
       COALESCE(e.tp_nf, x.tipo_documento) tp_nf,
       COALESCE(e.n_nf, CAST(NULLIF(orvik_nfe.tx2_digitos(x.numero_documento), '') AS numeric)) n_nf,
       COALESCE(e.serie, x.serie) serie, COALESCE(e.chave_acesso, x.chave_acesso) chave_acesso,
       COALESCE(e.nat_op, x.natureza_operacao) nat_op,
       COALESCE(e.ind_pag, CASE WHEN x.id_nota_fiscal IS NULL THEN NULL
                                WHEN x.especie_cobranca_tipo = 'AV' THEN 0 ELSE 1 END) ind_pag,
       COALESCE(e.d_emi, to_char(x.data_emissao, 'YYYY-MM-DD')) d_emi,
       COALESCE(e.d_sai_ent, to_char(x.data_hora_saida, 'YYYY-MM-DD')) d_sai_ent,
       COALESCE(e.emit_xnome, x.emp_nome) emit_xnome, COALESCE(e.emit_xlgr, x.emp_endereco) emit_xlgr,
       COALESCE(e.emit_nro, x.emp_numero) emit_nro, COALESCE(e.emit_xbairro, x.emp_bairro) emit_xbairro,
       COALESCE(e.emit_xmun, x.emp_cidade) emit_xmun, COALESCE(e.emit_uf, x.emp_uf) emit_uf,
       COALESCE(e.emit_cep, orvik_nfe.tx2_digitos(x.emp_cep)) emit_cep,
       COALESCE(e.emit_fone, orvik_nfe.tx2_digitos(x.emp_fone)) emit_fone,
       COALESCE(e.emit_cnpj, orvik_nfe.tx2_digitos(x.emp_cgc)) emit_cnpj,
       COALESCE(e.emit_ie, orvik_nfe.tx2_digitos(x.emp_ie)) emit_ie,
       COALESCE(e.dest_xnome, x.dest_nome) dest_xnome, COALESCE(e.dest_cnpj, x.dest_doc) dest_cnpj,
       COALESCE(e.dest_xlgr, x.dest_endereco) dest_xlgr, COALESCE(e.dest_nro, x.dest_numero) dest_nro,
       COALESCE(e.dest_xbairro, x.dest_bairro) dest_xbairro, COALESCE(e.dest_xmun, x.dest_cidade) dest_xmun,
       COALESCE(e.dest_uf, x.dest_uf_ent) dest_uf, COALESCE(e.dest_cep, orvik_nfe.tx2_digitos(x.dest_cep_ent)) dest_cep,
       COALESCE(e.dest_ie, x.dest_ie_texto) dest_ie,
       COALESCE(e.v_bc, x.valor_base_icms) v_bc, COALESCE(e.v_icms, x.valor_icms) v_icms,
       COALESCE(e.v_bc_st, x.valor_base_st) v_bc_st, COALESCE(e.v_st, x.valor_st) v_st,
       COALESCE(e.v_prod, x.valor_produtos) v_prod, COALESCE(e.v_frete, x.valor_frete) v_frete,
       COALESCE(e.v_seg, x.valor_seguro) v_seg, COALESCE(e.v_desc, x.valor_desconto) v_desc,
       COALESCE(e.v_ipi, x.valor_ipi) v_ipi, COALESCE(e.v_outro, x.valor_outros) v_outro,
       COALESCE(e.v_nf, x.valor_total) v_nf, COALESCE(e.mod_frete, x.modalidade_frete) mod_frete,
       COALESCE(e.transp_xnome, x.transp_nome) transp_xnome, COALESCE(e.transp_cnpj, x.transp_doc) transp_cnpj,
       COALESCE(e.transp_ie, x.transp_ie_texto) transp_ie, COALESCE(e.transp_xender, x.transp_endereco) transp_xender,
       COALESCE(e.transp_xmun, x.transp_cidade) transp_xmun, COALESCE(e.transp_uf, x.transp_uf_texto) transp_uf,
       COALESCE(e.placa, x.placa_veiculo) placa, COALESCE(e.uf_placa, x.uf_placa) uf_placa,
       COALESCE(e.q_vol, x.quantidade_volumes) q_vol, COALESCE(e.esp, x.especie_volumes) esp,
       COALESCE(e.marca, x.marca_volumes) marca, COALESCE(e.peso_l, x.peso_liquido) peso_l,
       COALESCE(e.peso_b, x.peso_bruto) peso_b, e.inf_ad_fisco,
       COALESCE(e.inf_cpl, x.informacoes_complementares) inf_cpl,
       -- the plant's note in the manager's layout
       CASE WHEN x.id_nota_fiscal IS NULL THEN 0 ELSE 1 END visivel,
       x.codigo_empresa, x.versao_xml, x.ambiente,
       x.dest_uf_ent = x.emp_uf AND upper(x.dest_cidade) = upper(x.emp_cidade) dest_mesmo_municipio,
       x.dest_estrangeiro, x.dest_uf_ent = x.emp_uf dest_mesmo_estado, x.ind_ie_dest, x.id_dest,
       x.regime_tributario, x.consumidor_final, x.indicador_intermediador,
       CASE WHEN x.versao_xml IS NULL THEN NULL ELSE x.versao_xml END versao_a02,
       'NFe' || x.chave_acesso id_a03, CAST(x.emp_cuf AS varchar) cuf_b02,
       CASE WHEN x.chave_acesso ~ '^[0-9]{44}$' THEN substr(x.chave_acesso, 36, 8)
            ELSE COALESCE(x.codigo_numerico, CAST(x.id_nota_fiscal AS varchar)) END cnf_b03, x.natureza_operacao natop_b04,
       CASE WHEN x.especie_cobranca_tipo = 'AV' THEN '0' ELSE '1' END indpag_b05,
       COALESCE(NULLIF(x.modelo, ''), '55') mod_b06, x.serie serie_b07, x.numero_documento nnf_b08,
       orvik_nfe.tx2_data_hora(COALESCE(x.data_hora_emissao, CAST(x.data_emissao AS timestamp))) dhemi_b09,
       orvik_nfe.tx2_data_hora(x.data_hora_saida) dhsaient_b10,
       CAST(x.tipo_documento AS varchar) tpnf_b11, CAST(x.emp_cmun AS varchar) cmunfg_b12,
       CAST(COALESCE(x.forma_emissao, 1) AS varchar) tpemis_b22, substr(x.chave_acesso, 44, 1) cdv_b23,
       CAST(x.ambiente AS varchar) tpamb_b24, CAST(COALESCE(x.finalidade_emissao, 1) AS varchar) finnfe_b25,
       CASE WHEN COALESCE(x.consumidor_final, 0) = 1 OR COALESCE(x.valor_icms_uf_dest, 0) > 0
                 OR x.ind_ie_dest IN (2, 9) THEN '1' ELSE '0' END indfinal_b25a,
       CASE WHEN COALESCE(x.finalidade_emissao, 1) IN (2, 3) THEN '0' ELSE '9' END indpres_b25b,
       x.versao_processo verproc_b27,
       to_char(CAST(x.data_hora_contingencia AS timestamptz), 'YYYY-MM-DD"T"HH24:MI:SSTZH:TZM') dhcont_b28,
       CASE WHEN x.data_hora_contingencia IS NOT NULL THEN x.justificativa_contingencia END xjust_b29,
       CASE WHEN COALESCE(x.emp_tipo_pessoa, 'J') <> 'F' THEN orvik_nfe.tx2_digitos(x.emp_cgc) END cnpj_c02,
       CASE WHEN x.emp_tipo_pessoa = 'F' THEN orvik_nfe.tx2_digitos(x.emp_cgc) END cpf_c02a,
       x.emp_tipo_pessoa,
       x.emp_nome xnome_c03, x.emp_fantasia xfant_c04, x.emp_endereco xlgr_c06, x.emp_numero nro_c07,
       NULLIF(trim(x.emp_complemento), '') xcpl_c08, orvik_nfe.tx2_digitos(x.emp_ie_st) iest_c18,
       x.emp_bairro xbairro_c09, CAST(x.emp_cmun AS varchar) cmun_c10, x.emp_cidade xmun_c11, x.emp_uf uf_c12,
       orvik_nfe.tx2_digitos(x.emp_cep) cep_c13, orvik_nfe.tx2_digitos(x.emp_fone) fone_c16,
       orvik_nfe.tx2_digitos(x.emp_ie) ie_c17, CAST(COALESCE(x.regime_tributario, 3) AS varchar) crt_c21,
       CASE WHEN x.dest_doc IS NULL OR x.dest_estrangeiro THEN ' '
            WHEN length(x.dest_doc) = 14 THEN x.dest_doc END cnpj_e02,
       CASE WHEN NOT x.dest_estrangeiro AND length(x.dest_doc) < 14 THEN x.dest_doc END cpf_e03,
       CASE WHEN x.dest_estrangeiro THEN COALESCE(x.dest_doc_texto, '') END idestrangeiro_e03a,
       CASE WHEN x.ambiente = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE x.dest_nome END xnome_e04,
       CAST(x.ind_ie_dest AS varchar) indiedest_e16a,
       x.dest_endereco xlgr_e06, x.dest_numero nro_e07, NULLIF(trim(x.dest_complemento), '') xcpl_e08,
       x.dest_bairro xbairro_e09,
       CASE WHEN x.dest_estrangeiro THEN '9999999' ELSE CAST(x.dest_cmun AS varchar) END cmun_e10,
       CASE WHEN x.dest_estrangeiro THEN 'EXTERIOR' ELSE x.dest_cidade END xmun_e11,
       CASE WHEN x.dest_estrangeiro THEN 'EX' ELSE x.dest_uf_ent END uf_e12,
       orvik_nfe.tx2_digitos(x.dest_cep_ent) cep_e13,
       CAST(COALESCE(NULLIF(x.dest_cpais, -1), 1058) AS varchar) cpais_e14, COALESCE(x.dest_xpais, 'BRASIL') xpais_e15,
       orvik_nfe.tx2_digitos(x.dest_fone) fone_e16,
       CASE WHEN x.ind_ie_dest = 1 THEN orvik_nfe.tx2_digitos(x.dest_ie_texto) END ie_e17,
       NULLIF(substr(trim(x.dest_suframa), 1, 9), '') isuf_e18, substr(x.dest_email, 1, 60) email_e19,
       orvik_nfe.tx2_valor(x.valor_base_icms) vbc, orvik_nfe.tx2_valor(x.valor_icms) vicms,
       orvik_nfe.tx2_valor(COALESCE(x.valor_icms, 0) - COALESCE(x.valor_fcp, 0)) vicms_sem_fcp,
       orvik_nfe.tx2_valor(COALESCE(x.valor_icms_desonerado, 0)) vicmsdeson_w04a,
       orvik_nfe.tx2_valor(COALESCE(x.valor_base_st, 0)) vbcst_w05,
       orvik_nfe.tx2_valor(COALESCE(x.valor_st, 0)) vst,
       orvik_nfe.tx2_valor(COALESCE(x.valor_st, 0) - COALESCE(x.valor_fcp_st, 0)
                           - COALESCE(x.valor_fcp_st_retido, 0)) vst_sem_fcp,
       orvik_nfe.tx2_valor(COALESCE(x.valor_fcp_st, 0)) vfcpst_w06a,
       orvik_nfe.tx2_valor(COALESCE(x.valor_fcp_st_retido, 0)) vfcpstret_w06b,
       orvik_nfe.tx2_valor(COALESCE(x.valor_fcp, 0)) vfcp,
       x.mono_qbc, x.mono_vicms, x.mono_qbc_reten, x.mono_vicms_reten, x.mono_qbc_ret, x.mono_vicms_ret,
       orvik_nfe.tx2_valor(COALESCE(x.valor_produtos, 0)) vprod_w07,
       orvik_nfe.tx2_valor(COALESCE(x.valor_frete, 0)) vfrete_w08,
       orvik_nfe.tx2_valor(COALESCE(x.valor_seguro, 0)) vseg_w09,
       orvik_nfe.tx2_valor(COALESCE(x.valor_desconto, 0)) vdesc_w10,
       orvik_nfe.tx2_valor(COALESCE(x.valor_ii, 0)) vii_w11, orvik_nfe.tx2_valor(COALESCE(x.valor_ipi, 0)) vipi_w12,
       orvik_nfe.tx2_valor(COALESCE(x.valor_pis, 0)) vpis_w13, orvik_nfe.tx2_valor(COALESCE(x.valor_cofins, 0)) vcofins_w14,
       orvik_nfe.tx2_valor(COALESCE(x.valor_outros, 0)) voutro_w15, orvik_nfe.tx2_valor(COALESCE(x.valor_total, 0)) vnf_w16,
       orvik_nfe.tx2_valor(COALESCE(x.valor_tributos, 0)) vtottrib_w16a,
       CAST(x.modalidade_frete AS varchar) modfrete_x02,
       CASE WHEN x.transp_uf_texto = 'EX' THEN NULL WHEN length(x.transp_doc) = 14 THEN x.transp_doc END cnpj_x04,
       CASE WHEN x.transp_uf_texto = 'EX' THEN NULL WHEN length(x.transp_doc) < 14 THEN x.transp_doc END cpf_x05,
       CASE WHEN x.transp_doc IS NOT NULL OR x.transp_uf_texto = 'EX' THEN x.transp_nome END xnome_x06,
       CASE WHEN x.transp_doc IS NOT NULL OR x.transp_uf_texto = 'EX' THEN orvik_nfe.tx2_digitos(x.transp_ie_texto) END ie_x07,
       CASE WHEN x.transp_doc IS NOT NULL OR x.transp_uf_texto = 'EX'
            THEN NULLIF(trim(COALESCE(x.transp_endereco, '') || COALESCE(', ' || x.transp_numero, '')), '') END xender_x08,
       CASE WHEN x.transp_doc IS NOT NULL OR x.transp_uf_texto = 'EX' THEN x.transp_cidade END xmun_x09,
       CASE WHEN x.transp_doc IS NOT NULL OR x.transp_uf_texto = 'EX' THEN x.transp_uf_texto END uf_x10,
       orvik_nfe.tx2_placa(x.placa_veiculo) placa_x19, x.uf_placa uf_x20, x.rntc rntc_x21,
       orvik_nfe.tx2_placa(x.placa_reboque) placa_x23, x.uf_reboque uf_x24,
       CAST(x.quantidade_volumes AS varchar) qvol_x27, x.especie_volumes esp_x28, x.marca_volumes marca_x29,
       trim(to_char(x.peso_liquido, 'FM999999999990.000')) pesol_x31,
       trim(to_char(x.peso_bruto, 'FM999999999990.000')) pesob_x32, NULLIF(trim(x.numero_lacre), '') nlacre_x34,
       x.informacoes_complementares infcpl_z03,
       CAST(x.id_dest AS varchar) iddest_b11a,
       CASE WHEN COALESCE(x.valor_icms_uf_dest, 0) > 0 THEN orvik_nfe.tx2_valor(COALESCE(x.valor_fcp_uf_dest, 0)) END vfcpufdest_w04c,
       CASE WHEN COALESCE(x.valor_icms_uf_dest, 0) > 0 THEN orvik_nfe.tx2_valor(x.valor_icms_uf_dest) END vicmsufdest_w04e,
       CASE WHEN COALESCE(x.valor_icms_uf_dest, 0) > 0 THEN orvik_nfe.tx2_valor(COALESCE(x.valor_icms_uf_remet, 0)) END vicmsufremet_w04g,
       -- the ICMS retained on the transport, only when there is some
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0
            THEN orvik_nfe.tx2_valor(COALESCE(x.valor_servico_transporte, 0)) END vserv_x12,
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0
            THEN orvik_nfe.tx2_valor(COALESCE(x.base_icms_retido_transporte, 0)) END vbcret_x13,
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0
            THEN orvik_nfe.tx2_valor4(COALESCE(x.aliquota_icms_retido_transporte, 0)) END picmsret_x14,
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0
            THEN orvik_nfe.tx2_valor(x.valor_icms_retido_transporte) END vicmsret_x15,
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0 THEN x.cfop_transporte END cfop_x16,
       CASE WHEN COALESCE(x.valor_icms_retido_transporte, 0) <> 0
            THEN CAST(x.codigo_municipio_transporte AS varchar) END cmunfg_x17,
       x.resp_tecnico_cnpj cnpj_zd02, x.resp_tecnico_contato xcontato_zd04, x.resp_tecnico_email email_zd05,
       x.resp_tecnico_fone fone_zd06
  -- every note of the plant or of the emitter once: a condition on the note
  -- reaches both tables (a full join would read every note for one)
  FROM (SELECT n.id_nota_fiscal FROM orvik_nfe.nota_fiscal n
        UNION SELECT m.id_nota_fiscal FROM orvik_nfe.nfe_emissor m) k
  LEFT JOIN tx2 x ON x.id_nota_fiscal = k.id_nota_fiscal
  LEFT JOIN orvik_nfe.nfe_emissor e ON e.id_nota_fiscal = k.id_nota_fiscal;

-- The plant's own items of a note without emitter items (the description
-- preceded by the customer's code of the product when the order item has
-- one); its product gives the packaging and box counts, the valid GTIN of
-- standard "14" of the note's company and the monophasic flag. The TX2's item
-- groups read it alone: through the emitter's rows too, a note's items cost
-- more to plan than to read.
DROP VIEW IF EXISTS orvik_nfe.vw_item_nfe2;
DROP VIEW IF EXISTS orvik_nfe.vw_item_nota2;
CREATE VIEW orvik_nfe.vw_item_nota2 AS
SELECT i.id_nota_fiscal,
       COALESCE(i.numero_item, row_number() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.id_item_nota)) n_item,
       COALESCE(i.codigo_produto_nfe, CAST(i.codigo_produto AS varchar)) c_prod,
       CASE WHEN NVL(trim(ip.codigo_produto_cliente), ' ') <> ' ' THEN trim(ip.codigo_produto_cliente) || ' - ' || i.descricao
            ELSE i.descricao END x_prod, i.ncm,
       CAST(i.origem AS varchar) || i.cst_icms cst, i.cfop, COALESCE(i.unidade_comercial, i.unidade_medida) u_com,
       COALESCE(i.quantidade_comercial, i.quantidade) q_com,
       trim(to_char(COALESCE(i.valor_unitario_comercial, i.valor_unitario), 'FM99999999990.0000000000')) v_un_com,
       i.total_item v_prod, i.base_icms v_bc, i.valor_icms v_icms, i.aliquota_icms p_icms, i.valor_ipi v_ipi,
       i.aliquota_ipi p_ipi, i.id_item_nota,
       CASE WHEN length(i.cst_icms) = 3 THEN i.cst_icms ELSE CAST(COALESCE(i.origem, 0) AS varchar) || i.cst_icms END tag_icms,
       i.origem, i.cst_icms, i.ean, i.dun14, i.cest, i.codigo_beneficio, i.unidade_tributavel, i.quantidade,
       i.valor_unitario, i.modalidade_base_icms, i.base_icms, i.aliquota_icms, i.valor_icms, i.reducao_base_icms,
       i.base_fcp, i.aliquota_fcp, i.valor_fcp, i.modalidade_base_st, i.mva_st, i.reducao_base_st, i.base_st,
       i.aliquota_st, i.valor_st, i.base_fcp_st, i.aliquota_fcp_st, i.valor_fcp_st, i.valor_icms_desonerado,
       i.motivo_desoneracao, i.aliquota_credito_sn, i.valor_credito_sn, i.enquadramento_ipi, i.tag_ipi, i.cst_ipi,
       i.base_ipi, i.aliquota_ipi, i.cst_pis, i.base_pis, i.aliquota_pis, i.valor_pis, i.cst_cofins, i.base_cofins,
       i.aliquota_cofins, i.valor_cofins, i.valor_tributos, i.valor_frete, i.valor_seguro, i.valor_desconto,
       i.valor_outros, i.informacoes_adicionais, i.pedido_cliente, i.item_pedido_cliente,
       i.tipo_devolucao, pr.quantidade_embalagem, pr.quantidade_caixa,
       (SELECT pe.codigo_ean FROM orvik_ven.produto_ean pe
         WHERE pe.sequencial_produto = pr.sequencial_produto AND pe.codigo_empresa = nf.codigo_empresa
           AND pe.padrao = '14' AND orvik.valida_gtin(pe.codigo_ean) = 1) gtin14,
       CASE WHEN pr.sequencial_produto IS NULL THEN 0
            ELSE pkg_produto_origem_combustivel.produto_tributacao_monofasica(pr.sequencial_produto, 'P')
       END tributacao_monofasica,
       i.qbcmono, i.adremicms, i.vicmsmono, i.qbcmonoreten, i.adremicmsreten, i.vicmsmonoreten, i.motredadrem,
       i.vicmsmonoop, i.icms_diferido, i.vicmsmonodif, i.qbcmonoret, i.adremicmsret, i.vicmsmonoret,
       i.valor_icms_operacao, i.valor_icms_diferido, i.base_st_retido, i.aliquota_st_retido, i.valor_st_retido,
       i.valor_icms_substituto, i.base_fcp_st_retido, i.aliquota_fcp_st_retido, i.valor_fcp_st_retido,
       COALESCE(NULLIF(trim(i.codigo_produto_anp), ''), NULLIF(trim(pr.codigo_produto_anp), '')) codigo_produto_anp,
       i.descricao_produto_anp, COALESCE(i.percentual_indice_mistura, pr.indice_mistura) percentual_indice_mistura,
       i.uf_consumo, i.base_ii, i.despesas_aduaneiras, i.valor_ii, i.valor_iof, i.base_icms_uf_destino,
       i.percentual_fcp_uf_destino, i.valor_fcp_uf_destino, i.aliq_icms_interna_uf_destino, i.aliquota_icms_inter,
       i.percentual_icms_inter_part, i.valor_icms_uf_destino, i.valor_icms_uf_remetente, i.numero_recopi
  FROM orvik_nfe.item_nota i
  JOIN orvik_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
  LEFT JOIN orvik_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
  LEFT JOIN orvik_ven.produto pr ON pr.codigo_produto = i.codigo_produto
 WHERE NOT EXISTS (SELECT 1 FROM orvik_nfe.nfe_emissor_item e WHERE e.id_nota_fiscal = i.id_nota_fiscal);

-- Items: the emitter's rows, then the plant's own.
CREATE VIEW orvik_nfe.vw_item_nfe2 AS
SELECT e.id_nota_fiscal, e.n_item, e.c_prod, e.x_prod, e.ncm, e.cst, e.cfop, e.u_com, e.q_com, e.v_un_com, e.v_prod,
       e.v_bc, e.v_icms, e.p_icms, e.v_ipi, e.p_ipi, CAST(NULL AS numeric) id_item_nota,
       CAST(NULL AS varchar) tag_icms, CAST(NULL AS numeric) origem, CAST(NULL AS varchar) cst_icms,
       CAST(NULL AS varchar) ean, CAST(NULL AS varchar) dun14, CAST(NULL AS varchar) cest,
       CAST(NULL AS varchar) codigo_beneficio, CAST(NULL AS varchar) unidade_tributavel,
       CAST(NULL AS numeric) quantidade, CAST(NULL AS numeric) valor_unitario, CAST(NULL AS numeric) modalidade_base_icms,
       CAST(NULL AS numeric) base_icms, CAST(NULL AS numeric) aliquota_icms, CAST(NULL AS numeric) valor_icms,
       CAST(NULL AS numeric) reducao_base_icms, CAST(NULL AS numeric) base_fcp, CAST(NULL AS numeric) aliquota_fcp,
       CAST(NULL AS numeric) valor_fcp, CAST(NULL AS numeric) modalidade_base_st, CAST(NULL AS numeric) mva_st,
       CAST(NULL AS numeric) reducao_base_st, CAST(NULL AS numeric) base_st, CAST(NULL AS numeric) aliquota_st,
       CAST(NULL AS numeric) valor_st, CAST(NULL AS numeric) base_fcp_st, CAST(NULL AS numeric) aliquota_fcp_st,
       CAST(NULL AS numeric) valor_fcp_st, CAST(NULL AS numeric) valor_icms_desonerado,
       CAST(NULL AS numeric) motivo_desoneracao, CAST(NULL AS numeric) aliquota_credito_sn,
       CAST(NULL AS numeric) valor_credito_sn, CAST(NULL AS varchar) enquadramento_ipi, CAST(NULL AS varchar) tag_ipi,
       CAST(NULL AS varchar) cst_ipi, CAST(NULL AS numeric) base_ipi, CAST(NULL AS numeric) aliquota_ipi,
       CAST(NULL AS varchar) cst_pis, CAST(NULL AS numeric) base_pis, CAST(NULL AS numeric) aliquota_pis,
       CAST(NULL AS numeric) valor_pis, CAST(NULL AS varchar) cst_cofins, CAST(NULL AS numeric) base_cofins,
       CAST(NULL AS numeric) aliquota_cofins, CAST(NULL AS numeric) valor_cofins, CAST(NULL AS numeric) valor_tributos,
       CAST(NULL AS numeric) valor_frete, CAST(NULL AS numeric) valor_seguro, CAST(NULL AS numeric) valor_desconto,
       CAST(NULL AS numeric) valor_outros, CAST(NULL AS varchar) informacoes_adicionais,
       CAST(NULL AS varchar) pedido_cliente, CAST(NULL AS numeric) item_pedido_cliente,
       CAST(NULL AS varchar) tipo_devolucao, CAST(NULL AS numeric) quantidade_embalagem,
       CAST(NULL AS numeric) quantidade_caixa, CAST(NULL AS varchar) gtin14, 0 tributacao_monofasica,
       CAST(NULL AS numeric) qbcmono, CAST(NULL AS numeric) adremicms, CAST(NULL AS numeric) vicmsmono,
       CAST(NULL AS numeric) qbcmonoreten, CAST(NULL AS numeric) adremicmsreten, CAST(NULL AS numeric) vicmsmonoreten,
       CAST(NULL AS numeric) motredadrem, CAST(NULL AS numeric) vicmsmonoop, CAST(NULL AS numeric) icms_diferido,
       CAST(NULL AS numeric) vicmsmonodif, CAST(NULL AS numeric) qbcmonoret, CAST(NULL AS numeric) adremicmsret,
       CAST(NULL AS numeric) vicmsmonoret, CAST(NULL AS numeric) valor_icms_operacao,
       CAST(NULL AS numeric) valor_icms_diferido, CAST(NULL AS numeric) base_st_retido,
       CAST(NULL AS numeric) aliquota_st_retido, CAST(NULL AS numeric) valor_st_retido,
       CAST(NULL AS numeric) valor_icms_substituto, CAST(NULL AS numeric) base_fcp_st_retido,
       CAST(NULL AS numeric) aliquota_fcp_st_retido, CAST(NULL AS numeric) valor_fcp_st_retido,
       CAST(NULL AS varchar) codigo_produto_anp, CAST(NULL AS varchar) descricao_produto_anp,
       CAST(NULL AS numeric) percentual_indice_mistura, CAST(NULL AS varchar) uf_consumo,
       CAST(NULL AS numeric) base_ii, CAST(NULL AS numeric) despesas_aduaneiras, CAST(NULL AS numeric) valor_ii,
       CAST(NULL AS numeric) valor_iof, CAST(NULL AS numeric) base_icms_uf_destino,
       CAST(NULL AS numeric) percentual_fcp_uf_destino, CAST(NULL AS numeric) valor_fcp_uf_destino,
       CAST(NULL AS numeric) aliq_icms_interna_uf_destino, CAST(NULL AS numeric) aliquota_icms_inter,
       CAST(NULL AS numeric) percentual_icms_inter_part, CAST(NULL AS numeric) valor_icms_uf_destino,
       CAST(NULL AS numeric) valor_icms_uf_remetente, CAST(NULL AS varchar) numero_recopi
  FROM orvik_nfe.nfe_emissor_item e
UNION ALL
SELECT * FROM orvik_nfe.vw_item_nota2;

-- Invoices: the emitter's rows; a plant note without them gives the
-- receivable titles of its outgoing note.
DROP VIEW IF EXISTS orvik_nfe.vw_fatura2;
CREATE VIEW orvik_nfe.vw_fatura2 AS
SELECT e.id_nota_fiscal, e.n_dup, e.dvenc, e.v_dup FROM orvik_nfe.nfe_emissor_fatura e
UNION ALL
SELECT nf.id_nota_fiscal, t.numero_titulo n_dup, to_char(t.data_vencimento, 'YYYY-MM-DD') dvenc, t.valor v_dup
  FROM orvik_nfe.nota_fiscal nf
  JOIN orvik_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = nf.sequencial_nota_saida
  JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE NOT EXISTS (SELECT 1 FROM orvik_nfe.nfe_emissor_fatura e WHERE e.id_nota_fiscal = nf.id_nota_fiscal);

-- The export place of a note as the TX2 reads it.
DROP VIEW IF EXISTS orvik_nfe.vw_comercio_exterior2;
CREATE VIEW orvik_nfe.vw_comercio_exterior2 AS
SELECT x.id_nota_fiscal, upper(x.uf_embarque) uf_embarque, x.local_embarque, x.local_despacho
  FROM orvik_nfe.nota_fiscal_exportacao x;

-- The rancher's own notes of the cattle an incoming NF-e of a settlement buys:
-- the producer's state code, "YYMM" of the note's date, document digits,
-- registration or "ISENTO", model (6 written as 4, "04" when none), series
-- digits or 0, number, and the key of a producer's NF-e.
DROP VIEW IF EXISTS orvik_nfe.vw_nota_fiscal_produtor2;
CREATE VIEW orvik_nfe.vw_nota_fiscal_produtor2 AS
SELECT DISTINCT nf.id_nota_fiscal, p.id_nota_fiscal_produtor,
       CAST(es.codigo_orgao_sefaz AS varchar) c_uf, to_char(p.data_emissao, 'YYMM') aamm,
       orvik_nfe.tx2_digitos(en.cpf_cnpj) documento,
       COALESCE(orvik_nfe.tx2_digitos(en.rg_inscricao), 'ISENTO') ie,
       lpad(CAST(CASE WHEN COALESCE(p.modelo_documento_fiscal, 4) = 6 THEN 4
                      ELSE COALESCE(p.modelo_documento_fiscal, 4) END AS varchar), 2, '0') modelo,
       COALESCE(orvik_nfe.tx2_digitos(p.serie), '0') serie, COALESCE(orvik_nfe.tx2_digitos(p.numero_nota), '0') numero,
       CASE WHEN length(orvik_nfe.tx2_digitos(p.chave_acesso)) = 44 THEN orvik_nfe.tx2_digitos(p.chave_acesso) END chave_acesso
  FROM orvik_nfe.nota_fiscal nf
  JOIN orvik_pec.acerto_nota_fiscal anf ON anf.sequencial_nota_entrada = nf.sequencial_nota
  JOIN orvik_pec.acerto a ON a.id_acerto = anf.id_acerto
  JOIN orvik_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = a.id_ordem_compra_gado
                                       AND COALESCE(p.id_acerto, 0) IN (0, a.id_acerto)
  LEFT JOIN orvik_ven.entidade en ON en.id_entidade = p.id_entidade
  LEFT JOIN orvik_mat.estado es ON es.uf = en.uf
 WHERE nf.tipo_documento = 0 AND COALESCE(p.especie, 'NFP') <> 'GTA';
