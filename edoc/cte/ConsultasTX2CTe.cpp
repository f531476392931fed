// The CT-e's TX2 queries. Values are formatted here (money with two decimals
// and a point, quantities with four, dates "YYYY-MM-DD"); ORVIK_FIS.V_CTE
// delivers them typed. Layouts other than "3.00" and "4.00" are the older
// ones ("2.00" in the document).
#include "edoc/cte/ConsultasTX2CTe.h"

namespace orvik::edoc::tx2cte {

// The header row. Step x works out each condition once, and y adds substitui and difal because a
// select list cannot use its own aliases. A CASE without ELSE leaves a field NULL when its group
// does not apply. With sn true, indSN_635 is '1' and every CST group stays NULL. Otherwise cst
// picks one group, and '90' splits by where the trip starts: issuer SP and start SP fill cst_624
// onward, start RJ fills cst_630 onward, and a missing start UF counts as the issuer's. A
// substituted key is enough for substitui, except in layout "4.00", which also needs type 3.
const char *const kQ_TagsCTe = R"SQL(
WITH x AS (
  SELECT v.*, CAST(:HASHCSRT AS varchar) hash,
         COALESCE(v.versao_layout, '') IN ('3.00', '4.00') nova, COALESCE(v.versao_layout, '') = '4.00' v4,
         trim(v.icms_cst) cst, COALESCE(v.icms_simples_nacional, 0) = 1 sn, v.tipo_cte IN (0, 3) normal,
         COALESCE(v.inicio_uf, v.emitente_uf) = v.emitente_uf inicio_no_estado
    FROM orvik_fis.v_cte v
   WHERE v.id_cte = CAST(:ID_CTE AS numeric)
), y AS (
  SELECT x.*,
         x.chave_cte_substituido IS NOT NULL AND (NOT x.v4 OR x.tipo_cte = 3) substitui,
         COALESCE(x.difal_aliquota_uf_fim, 0) > 0 difal
    FROM x
)
SELECT CASE WHEN nova THEN versao_layout ELSE '2.00' END versao_2,
       'CTe' || chave_acesso id_3,
       CAST(emitente_cuf AS varchar) cUF_5,
       substr(chave_acesso, 36, 8) cCT_6,
       CAST(cfop AS varchar) CFOP_7,
       natureza_operacao natOp_8,
       CASE WHEN NOT nova THEN CAST(forma_pagamento AS varchar) END forpag_9,
       COALESCE(modelo, '57') mod_10,
       CAST(CAST(NULLIF(trim(serie), '') AS integer) AS varchar) serie_11,
       CAST(numero_documento AS varchar) nCT_12,
       CASE WHEN nova THEN orvik_nfe.tx2_data_hora(data_emissao)
            ELSE to_char(data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') END dhEmi_13,
       CAST(COALESCE(tipo_impressao, 1) AS varchar) tpImp_14,
       CAST(COALESCE(forma_emissao, 1) AS varchar) tpEmis_15,
       substr(chave_acesso, 44, 1) cDV_16,
       CAST(COALESCE(ambiente, 2) AS varchar) tpAmb_17,
       CAST(COALESCE(tipo_cte, 0) AS varchar) tpCTE_18,
       CASE WHEN NOT v4 AND tipo_cte = 1 THEN chave_cte_complementado END chCTE_1414,
       '0' procEmi_19,
       versao_processo verProc_20,
       CASE WHEN NOT nova THEN chave_cte_referenciado END RefCTE_21,
       CAST(emitente_cmun AS varchar) cMunEnv_672, emitente_cidade xMunEnv_673, emitente_uf UFEnv_674,
       '01' modal_25,
       CAST(COALESCE(tipo_servico, 0) AS varchar) tpServ_26,
       CAST(inicio_cmun AS varchar) cMunIni_27, inicio_cidade xMunIni_28, inicio_uf UFini_29,
       CAST(fim_cmun AS varchar) cMunFim_30, fim_cidade xMunFim_31, fim_uf UFFim_32,
       CAST(retira AS varchar) retira_33,
       CASE WHEN nova THEN CASE WHEN toma_nao_contribuinte_icms = 1 THEN '9' WHEN toma_ie = 'ISENTO' THEN '2'
                                ELSE '1' END END indIEToma_1406,
       CASE WHEN tomador_papel BETWEEN 0 AND 3 THEN CAST(tomador_papel AS varchar) END toma_36,
       CASE WHEN tomador_papel = 4 THEN '4' END toma_38,
       CASE WHEN tomador_papel = 4 THEN tomador_cnpj END cnpj_39,
       CASE WHEN tomador_papel = 4 THEN tomador_cpf END cpf_40,
       CASE WHEN tomador_papel = 4 THEN tomador_ie END IE_41,
       CASE WHEN tomador_papel = 4 THEN tomador_razao_social END xNome_42,
       CASE WHEN tomador_papel = 4 THEN tomador_fantasia END xFant_43,
       CASE WHEN tomador_papel = 4 THEN tomador_fone END fone_44,
       CASE WHEN tomador_papel = 4 THEN tomador_endereco END xlgr_46,
       CASE WHEN tomador_papel = 4 THEN tomador_numero END nro_47,
       CASE WHEN tomador_papel = 4 THEN tomador_complemento END xcpl_48,
       CASE WHEN tomador_papel = 4 THEN tomador_bairro END xBairro_49,
       CASE WHEN tomador_papel = 4 THEN CAST(tomador_cmun AS varchar) END cMun_50,
       CASE WHEN tomador_papel = 4 THEN tomador_cidade END xMun_51,
       CASE WHEN tomador_papel = 4 THEN tomador_cep END cep_52,
       CASE WHEN tomador_papel = 4 THEN tomador_uf END uf_53,
       CASE WHEN tomador_papel = 4 THEN CAST(tomador_cpais AS varchar) END cPais_54,
       CASE WHEN tomador_papel = 4 THEN tomador_xpais END xPais_55,
       CASE WHEN tomador_papel = 4 THEN tomador_email END Email_601,
       CASE WHEN nova THEN orvik_nfe.tx2_data_hora(data_contingencia)
            ELSE to_char(data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') END
         dhCont_602,
       justificativa_contingencia xJust_603,
       observacoes xObs_87,
       emitente_cnpj cnpj_95, emitente_ie ie_96, emitente_razao_social xNome_97, emitente_fantasia xFant_98,
       emitente_endereco xLgr_100, emitente_numero nro_101, CAST(NULL AS varchar) xCpl_102,
       emitente_bairro xBairro_103, CAST(emitente_cmun AS varchar) cMun_104, emitente_cidade xMun_105,
       emitente_cep cep_106, emitente_uf uf_107, emitente_fone fone_110,
       CAST(regime_tributario AS varchar) CRT_1573,
       remetente_cnpj cnpj_112, remetente_cpf cpf_113, remetente_ie ie_114, remetente_razao_social xNome_115,
       remetente_fantasia xFant_116, remetente_fone fone_117, remetente_endereco xLgr_119,
       remetente_numero nro_120, remetente_complemento xCpl_121, remetente_bairro xBairro_122,
       CAST(remetente_cmun AS varchar) cMun_123, remetente_cidade xMun_124, remetente_cep cep_125,
       remetente_uf uf_126, CAST(remetente_cpais AS varchar) cPais_127, remetente_xpais xPais_128,
       remetente_email email_604,
       expedidor_cnpj cnpj_165, expedidor_cpf cpf_166, expedidor_ie ie_167, expedidor_razao_social xNome_168,
       expedidor_fone fone_169, expedidor_endereco xLgr_171, expedidor_numero nro_172,
       expedidor_complemento xCpl_173, expedidor_bairro xBairro_174, CAST(expedidor_cmun AS varchar) cMun_175,
       expedidor_cidade xMun_176, expedidor_cep CEP_177, expedidor_uf UF_178,
       CAST(expedidor_cpais AS varchar) cpais_179, expedidor_xpais xPais_180,
       recebedor_cnpj cnpj_182, recebedor_cpf cpf_183, recebedor_ie ie_184, recebedor_razao_social xNome_185,
       recebedor_fone fone_186, recebedor_endereco xLgr_188, recebedor_numero nro_189,
       recebedor_complemento xCpl_190, recebedor_bairro xBairro_191, CAST(recebedor_cmun AS varchar) cMun_192,
       recebedor_cidade xMun_193, recebedor_cep CEP_194, recebedor_uf UF_195,
       CAST(recebedor_cpais AS varchar) cpais_196, recebedor_xpais xPais_197,
       destinatario_cnpj cnpj_199, destinatario_cpf cpf_200, destinatario_ie ie_201,
       destinatario_razao_social xNome_202, destinatario_fone fone_203, CAST(NULL AS varchar) isuf_204,
       destinatario_endereco xLgr_206, destinatario_numero nro_207, destinatario_complemento xCpl_208,
       destinatario_bairro xBairro_209, CAST(destinatario_cmun AS varchar) cMun_210,
       destinatario_cidade xMun_211, destinatario_cep cep_212, destinatario_uf uf_213,
       CAST(destinatario_cpais AS varchar) cPais_214, destinatario_xpais xPais_215,
       destinatario_email email_608,
       CASE WHEN NOT nova THEN COALESCE(entrega_cnpj, entrega_cpf) END cnpj_217,
       CASE WHEN NOT nova THEN entrega_razao_social END xNome_219,
       CASE WHEN NOT nova THEN entrega_endereco END xLgr_220,
       CASE WHEN NOT nova THEN entrega_numero END nro_221,
       CASE WHEN NOT nova THEN entrega_bairro END xBairro_223,
       CASE WHEN NOT nova THEN CAST(entrega_cmun AS varchar) END cMun_224,
       CASE WHEN NOT nova THEN entrega_cidade END xMun_225,
       CASE WHEN NOT nova THEN entrega_uf END uf_226,
       orvik_nfe.tx2_valor(valor_prestacao_servico_total) vTPrest_228,
       orvik_nfe.tx2_valor(COALESCE(valor_receber, valor_prestacao_servico_total)) vRec_229,
       CASE WHEN NOT sn AND cst = '00' THEN cst END cst_609,
       CASE WHEN NOT sn AND cst = '00' THEN orvik_nfe.tx2_valor(icms_base) END vBC_610,
       CASE WHEN NOT sn AND cst = '00' THEN orvik_nfe.tx2_valor(icms_aliquota) END pICMS_611,
       CASE WHEN NOT sn AND cst = '00' THEN orvik_nfe.tx2_valor(icms_valor) END vICMS_612,
       CASE WHEN NOT sn AND cst = '20' THEN cst END cst_613,
       CASE WHEN NOT sn AND cst = '20' THEN orvik_nfe.tx2_valor(icms_perc_reducao_bc) END pRedBC_614,
       CASE WHEN NOT sn AND cst = '20' THEN orvik_nfe.tx2_valor(icms_base) END vBC_615,
       CASE WHEN NOT sn AND cst = '20' THEN orvik_nfe.tx2_valor(icms_aliquota) END pICMS_616,
       CASE WHEN NOT sn AND cst = '20' THEN orvik_nfe.tx2_valor(icms_valor) END vICMS_617,
       CASE WHEN NOT sn AND cst = '20' THEN orvik_nfe.tx2_valor(icms_valor_desoneracao) END vICMSDeson_522,
       CASE WHEN NOT sn AND cst = '20' THEN icms_codigo_beneficio END cBenef_523,
       CASE WHEN NOT sn AND (cst IN ('40', '41', '51') OR (nova AND cst = '45')) THEN cst END cst_618,
       CASE WHEN NOT sn AND nova AND cst IN ('40', '41', '45', '51')
            THEN orvik_nfe.tx2_valor(icms_valor_desoneracao) END vICMSDeson_524,
       CASE WHEN NOT sn AND nova AND cst IN ('40', '41', '45', '51') THEN icms_codigo_beneficio END cBenef_525,
       CASE WHEN NOT sn AND cst = '60' THEN cst END cst_619,
       CASE WHEN NOT sn AND cst = '60' THEN orvik_nfe.tx2_valor(icms_st_base_ret) END vBCSTRet_620,
       CASE WHEN NOT sn AND cst = '60' THEN orvik_nfe.tx2_valor(icms_st_valor_ret) END vICMSSTRet_621,
       CASE WHEN NOT sn AND cst = '60' THEN orvik_nfe.tx2_valor(icms_st_aliquota_ret) END pICMSSTRet_622,
       CASE WHEN NOT sn AND cst = '60' THEN orvik_nfe.tx2_valor(icms_valor_desoneracao) END vICMSDeson_526,
       CASE WHEN NOT sn AND cst = '60' THEN icms_codigo_beneficio END cBenef_527,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN cst END cst_624,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN orvik_nfe.tx2_valor(icms_perc_reducao_bc) END
         pRedBC_625,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN orvik_nfe.tx2_valor(icms_base) END vBC_626,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN orvik_nfe.tx2_valor(icms_aliquota) END pICMS_627,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN orvik_nfe.tx2_valor(icms_valor) END vICMS_628,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN orvik_nfe.tx2_valor(icms_valor_desoneracao) END
         vICMSDeson_528,
       CASE WHEN NOT sn AND cst = '90' AND inicio_no_estado THEN icms_codigo_beneficio END cBenef_529,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN cst END cst_630,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN orvik_nfe.tx2_valor(icms_perc_reducao_bc) END
         pRedBCOutraUF_631,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN orvik_nfe.tx2_valor(icms_base) END
         vBCOutraUF_632,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN orvik_nfe.tx2_valor(icms_aliquota) END
         pICMSOutraUF_633,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN orvik_nfe.tx2_valor(icms_valor) END
         vICMSOutraUF_634,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN orvik_nfe.tx2_valor(icms_valor_desoneracao) END
         vICMSDeson_530,
       CASE WHEN NOT sn AND cst = '90' AND NOT inicio_no_estado THEN icms_codigo_beneficio END cBenef_531,
       CASE WHEN sn THEN '1' END indSN_635,
       informacoes_fisco infAdFisco_267,
       CASE WHEN normal THEN orvik_nfe.tx2_valor(valor_total_carga) END vCarga_671,
       CASE WHEN normal THEN produto_predominante END proPred_271,
       CASE WHEN normal THEN versao_layout END versaoModal_636,
       CASE WHEN normal THEN CAST(numero_documento AS varchar) END nfat_637,
       CASE WHEN normal THEN orvik_nfe.tx2_valor(valor_prestacao_servico_total) END vOrig_638,
       CAST(NULL AS varchar) vDesc_639,
       CASE WHEN normal THEN orvik_nfe.tx2_valor(valor_prestacao_servico_total) END vLiq_640,
       CASE WHEN substitui THEN chave_cte_substituido END chcte_452,
       CASE WHEN substitui AND v4 AND substituido_tomador_papel IS NOT NULL
             AND (substituido_tomador_papel IS DISTINCT FROM tomador_papel
                  OR substituido_id_entidade_toma IS DISTINCT FROM id_entidade_toma) THEN '1' END indAlteraToma_1412,
       CASE WHEN substitui THEN subst_chave_nfe END refNFe_454,
       CASE WHEN substitui THEN subst_chave_cte END refCTe_463,
       CASE WHEN substitui THEN orvik_nfe.tx2_digitos(subst_cnpj) END cnpj_456,
       CASE WHEN substitui THEN subst_modelo END mod_457,
       CASE WHEN substitui THEN subst_serie END serie_458,
       CASE WHEN substitui THEN subst_numero END nro_460,
       CASE WHEN substitui THEN orvik_nfe.tx2_valor(subst_valor) END valor_461,
       CASE WHEN substitui THEN to_char(subst_data_emissao, 'YYYY-MM-DD') END dEmi_462,
       CASE WHEN tipo_cte = 3 THEN chave_cte_anulacao END refCTeAnu_465,
       CASE WHEN tipo_cte = 2 THEN chave_cte_anulado END chCTe_509,
       CASE WHEN tipo_cte = 2 THEN to_char(data_anulacao, 'YYYY-MM-DD') END dEmi_510,
       CASE WHEN normal THEN rntrc END rntrc_305,
       CASE WHEN normal THEN to_char(data_previsao_entrega, 'YYYY-MM-DD') END dPrev_306,
       CASE WHEN normal THEN CAST(lotacao AS varchar) END lota_307,
       CASE WHEN normal THEN ciot END CIOT_1001,
       CAST(NULL AS varchar) xNome_354, CAST(NULL AS varchar) cpf_355, CAST(NULL AS varchar) chave_467,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_base) END vBCUFFim_676,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_aliquota_uf_fim) END pICMSUFFim_677,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_aliquota_interestadual) END pICMSInter_678,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_percentual_partilha) END pICMSInterPart_679,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_valor_uf_fim) END vICMSUFFim_680,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(difal_valor_uf_inicio) END vICMSUFIni_681,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(fcp_aliquota_uf_fim) END pFCPUFFim_682,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(fcp_valor_uf_fim) END vFCPUFFim_683,
       resp_tecnico_cnpj CNPJ_471, resp_tecnico_contato xContato_472, resp_tecnico_email email_473,
       resp_tecnico_fone fone_474,
       CASE WHEN envia_hash_resp_tecnico = 1 THEN CAST(id_csrt_resp_tecnico AS varchar) END idCSRT_475,
       CASE WHEN envia_hash_resp_tecnico = 1 THEN NULLIF(hash, '') END hashCSRT_476,
       id_cte
  FROM y
)SQL";

// LIMIT applies after the sort, so the order decides which vehicles survive. A blank tipo_rodado
// becomes '00' and gives tpVeic_339 '1'; with the descending sort those rows come first, and the
// plate settles ties. With one '00' vehicle and five others, the '00' one and the first three
// plates of the rest remain. The owner's document and name are filled only for
// tipo_propriedade_veiculo 'T'. The document's digit count chooses the field: up to 11 goes to
// CPF_344 padded to 11, 12 or more to CNPJ_345 padded to 14. 'ISENTO' is tested before digits are
// extracted, since the word holds none.
const char *const kQ_TagsCTeVeiculos = R"SQL(
WITH x AS (
  SELECT ve.*, COALESCE(v.versao_layout, '') IN ('3.00', '4.00') nova,
         COALESCE(NULLIF(trim(ve.tipo_rodado), ''), '00') rodado,
         orvik_nfe.tx2_digitos(ve.proprietario_cpf_cnpj) proprietario_doc,
         ve.tipo_propriedade_veiculo = 'T' terceiro
    FROM orvik_fis.cte_veiculo ve
    JOIN orvik_fis.v_cte v ON v.id_cte = ve.id_cte
   WHERE ve.id_cte = CAST(:ID_CTE AS numeric) AND v.tipo_cte IN (0, 3)
)
SELECT codigo_interno cInt_332, lpad(orvik_nfe.tx2_digitos(renavam), 9, '0') renavam_333, placa placa_334,
       CAST(tara AS varchar) tara_335, CAST(capacidade_kg AS varchar) capKG_336,
       CAST(capacidade_m3 AS varchar) capM3_337, tipo_propriedade_veiculo tpProp_338,
       CASE WHEN rodado = '00' THEN '1' ELSE '0' END tpVeic_339, rodado tpRod_340,
       COALESCE(NULLIF(trim(tipo_carroceria), ''), '00') tpCar_341, uf_placa uf_342,
       CASE WHEN terceiro AND length(proprietario_doc) <= 11 THEN lpad(proprietario_doc, 11, '0') END CPF_344,
       CASE WHEN terceiro AND length(proprietario_doc) > 11 THEN lpad(proprietario_doc, 14, '0') END CNPJ_345,
       CASE WHEN terceiro THEN lpad(orvik_nfe.tx2_digitos(proprietario_rntrc), 8, '0') END RNTRC_346,
       CASE WHEN terceiro THEN proprietario_nome END xNome_347,
       CASE WHEN terceiro THEN CASE WHEN upper(trim(proprietario_ie)) = 'ISENTO' THEN 'ISENTO'
                                    ELSE orvik_nfe.tx2_digitos(proprietario_ie) END END IE_348,
       uf_proprietario UF_349,
       CASE WHEN terceiro THEN '2' END tpProp_350,
       CASE WHEN nova THEN 'PLACA' END xCampo_89,
       CASE WHEN nova THEN placa END xTexto_90,
       placa
  FROM x
 ORDER BY tpVeic_339 DESC, placa
 LIMIT 4
)SQL";

// Each document fills one of two sets of fields. Model 55 gives just its access key and SUFRAMA
// pin; models 1 and 4 give number, date and values, with the model padded to '01' or '04'. The
// lateral subquery works out retira once per row: a model other than 55, an older layout and the
// outro-local flag at 1. The pickup entity is a LEFT JOIN, so a document without one still gets
// its row. A NULL service type counts as 0 and passes, while a NULL CT-e type fails the NOT IN
// test and yields nothing.
const char *const kQ_TagsCTeInfNFe = R"SQL(
SELECT CASE WHEN d.modelo <> 55 THEN lpad(CAST(d.modelo AS varchar), 2, '0') END mod_605,
       CASE WHEN d.modelo <> 55 THEN d.serie END serie_132,
       CASE WHEN d.modelo <> 55 THEN d.numero_documento END nDoc_133,
       CASE WHEN d.modelo <> 55 THEN to_char(d.data_emissao, 'YYYY-MM-DD') END dEmi_134,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_base_icms) END vBC_135,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_icms) END vICMS_136,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_base_st) END vBCST_137,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_st) END vST_138,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_produtos) END vProd_139,
       CASE WHEN d.modelo <> 55 THEN orvik_nfe.tx2_valor(d.valor_nota) END vNF_140,
       CASE WHEN d.modelo <> 55 THEN CAST(d.cfop AS varchar) END nCFOP_141,
       CASE WHEN r.retira THEN COALESCE(e.cnpj, e.cpf) END cnpj_145,
       CASE WHEN r.retira THEN e.razao_social END xNome_147,
       CASE WHEN r.retira THEN e.endereco END xLgr_148,
       CASE WHEN r.retira THEN e.numero END nro_149,
       CASE WHEN r.retira THEN e.bairro END xBairro_151,
       CASE WHEN r.retira THEN CAST(e.cmun AS varchar) END cMun_152,
       CASE WHEN r.retira THEN e.cidade END xMun_153,
       CASE WHEN r.retira THEN e.uf END uf_154,
       CASE WHEN d.modelo = 55 THEN d.chave_acesso END chave_156,
       CASE WHEN d.modelo = 55 THEN d.pin_suframa END pin_157,
       d.id_cte_documento
  FROM orvik_fis.cte_documento d
  JOIN orvik_fis.v_cte v ON v.id_cte = d.id_cte
  LEFT JOIN orvik_fis.v_cte_entidade e ON e.id_entidade = d.id_entidade_retirada
 CROSS JOIN LATERAL (
   SELECT d.modelo <> 55 AND COALESCE(v.versao_layout, '') NOT IN ('3.00', '4.00')
          AND COALESCE(d.retira_outro_local, 0) = 1 retira) r
 WHERE d.id_cte = CAST(:ID_CTE AS numeric) AND d.modelo IN (1, 4, 55)
   AND v.tipo_cte NOT IN (1, 2) AND COALESCE(v.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento
)SQL";

// Models 0, 10 and 99 are read here and 1, 4 and 55 in kQ_TagsCTeInfNFe, so a document goes to one
// group or the other and never to both; a model added to one list must stay out of the other. The
// model is padded to two digits, so 0 becomes '00'. Model 99 is described with the fixed word
// 'Outros' whatever descricao_outros holds, while 0 and 10 use the stored text. Service types 3
// and 4 have no rows. A missing date leaves its field NULL, because to_char of NULL is NULL.
const char *const kQ_TagsCTeInfOutros = R"SQL(
SELECT lpad(CAST(d.modelo AS varchar), 2, '0') tpDoc_159,
       CASE WHEN d.modelo = 99 THEN 'Outros' ELSE d.descricao_outros END descOutros_160,
       d.numero_documento nDoc_161, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_162,
       orvik_nfe.tx2_valor(d.valor_nota) vDocFisc_163, to_char(d.data_prevista, 'YYYY-MM-DD') dPrev_801,
       d.id_cte_documento
  FROM orvik_fis.cte_documento d
  JOIN orvik_fis.cte c ON c.id_cte = d.id_cte
 WHERE d.id_cte = CAST(:ID_CTE AS numeric) AND d.modelo IN (0, 10, 99)
   AND c.tipo_cte <> 1 AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento
)SQL";

// One row per component, without summing: the same material entered twice is written twice. The
// name is cut to 15 characters, so "FRETE PESO ADICIONAL" goes out as "FRETE PESO ADIC". The
// material is a LEFT JOIN because an inner one would drop a component whose code has no material,
// and its value with it; as it stands the row remains with a NULL name. Type 1 has no rows here:
// its components hang on each complement and come from kQ_TagsCTeComplementoCompPrest. Sorting by
// the row key keeps the order the same on each run.
const char *const kQ_TagsCTeCompPrest = R"SQL(
SELECT substr(m.descricao, 1, 15) xNome_231, orvik_nfe.tx2_valor(k.valor) vComp_232, k.id_cte_componente
  FROM orvik_fis.cte_componente k
  JOIN orvik_fis.cte c ON c.id_cte = k.id_cte
  LEFT JOIN orvik_mat.material m ON m.codigo_material = k.codigo_material
 WHERE k.id_cte = CAST(:ID_CTE AS numeric) AND c.tipo_cte <> 1
 ORDER BY k.id_cte_componente
)SQL";

// One row per measure of the cargo, each with its own unit and kind of measure. The quantity goes
// through tx2_valor4 and not tx2_valor, which is for money: 1250.5 has to leave as "1250.5000",
// and two decimals would lose part of a small volume. The types 0 and 3 are the same pair as the
// flag normal in kQ_TagsCTe, which fills vCarga_671 and proPred_271. Both tests must change
// together, or the document would hold measures without the cargo's value and product, or the
// reverse.
const char *const kQ_TagsCTeCarga = R"SQL(
SELECT q.codigo_unidade cUnid_274, q.tipo_medida tpMed_275, orvik_nfe.tx2_valor4(q.quantidade) qCarga_276,
       q.id_cte_carga
  FROM orvik_fis.cte_carga q
  JOIN orvik_fis.cte c ON c.id_cte = q.id_cte
 WHERE q.id_cte = CAST(:ID_CTE AS numeric) AND c.tipo_cte IN (0, 3)
 ORDER BY q.id_cte_carga
)SQL";

// Just the older layouts have this group; a NULL layout is turned into text first, because NULL
// NOT IN (...) is not true and would drop the row. Types 0 and 3 both give rows, but the
// endorsement number goes out for type 0 alone, so a substitute carries insurer and policy without
// it. vCarga_675 is the whole cargo value of the CT-e, not a share: two insurance rows on a cargo
// of 1000.00 each show 1000.00. A zero or missing value leaves the field NULL. An unknown insurer
// leaves just xSeg_300 NULL.
const char *const kQ_TagsCTeSeguro = R"SQL(
SELECT CAST(s.responsavel_seguro AS varchar) respSeg_299, sg.nome xSeg_300, s.numero_apolice nApol_301,
       CASE WHEN v.tipo_cte = 0 THEN s.numero_averbacao END nAver_302,
       CASE WHEN COALESCE(v.valor_total_carga, 0) <> 0 THEN orvik_nfe.tx2_valor(v.valor_total_carga) END vCarga_675,
       s.id_cte_seguro
  FROM orvik_fis.cte_seguro s
  JOIN orvik_fis.v_cte v ON v.id_cte = s.id_cte
  LEFT JOIN orvik_fis.seguradora sg ON sg.id_seguradora = s.id_seguradora
 WHERE s.id_cte = CAST(:ID_CTE AS numeric) AND v.tipo_cte IN (0, 3)
   AND COALESCE(v.versao_layout, '') NOT IN ('3.00', '4.00')
 ORDER BY s.id_cte_seguro
)SQL";

// The issuer of the first previous document: the CT-e's party of the trip
// order's issuer role, else the entity whose CNPJ the key holds (digits 7
// to 20).
const char *const kQ_CTeDocAnteeriorEmissor = R"SQL(
SELECT CASE d.papel_emissor_doc_anterior
         WHEN 0 THEN COALESCE(v.remetente_cnpj, v.remetente_cpf) WHEN 1 THEN COALESCE(v.expedidor_cnpj, v.expedidor_cpf)
         WHEN 2 THEN COALESCE(v.recebedor_cnpj, v.recebedor_cpf)
         WHEN 3 THEN COALESCE(v.destinatario_cnpj, v.destinatario_cpf)
         WHEN 4 THEN COALESCE(v.tomador_cnpj, v.tomador_cpf) ELSE COALESCE(e.cnpj, substr(d.chave_acesso, 7, 14)) END
         CNPJ_284,
       CASE d.papel_emissor_doc_anterior
         WHEN 0 THEN v.remetente_ie WHEN 1 THEN v.expedidor_ie WHEN 2 THEN v.recebedor_ie
         WHEN 3 THEN v.destinatario_ie WHEN 4 THEN v.tomador_ie ELSE e.ie END IE_286,
       CASE d.papel_emissor_doc_anterior
         WHEN 0 THEN v.remetente_uf WHEN 1 THEN v.expedidor_uf WHEN 2 THEN v.recebedor_uf
         WHEN 3 THEN v.destinatario_uf WHEN 4 THEN v.tomador_uf ELSE e.uf END UF_287,
       CASE d.papel_emissor_doc_anterior
         WHEN 0 THEN v.remetente_razao_social WHEN 1 THEN v.expedidor_razao_social
         WHEN 2 THEN v.recebedor_razao_social WHEN 3 THEN v.destinatario_razao_social
         WHEN 4 THEN v.tomador_razao_social ELSE e.razao_social END xNome_288,
       d.id_cte
  FROM orvik_fis.v_cte_docanterior d
  JOIN orvik_fis.v_cte v ON v.id_cte = d.id_cte
  LEFT JOIN LATERAL (
    SELECT en.* FROM orvik_fis.v_cte_entidade en
     WHERE d.papel_emissor_doc_anterior IS NULL AND en.cnpj = substr(d.chave_acesso, 7, 14)
     ORDER BY en.id_entidade LIMIT 1) e ON true
 WHERE d.id_cte = CAST(:ID_CTE AS numeric) AND COALESCE(v.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.origem, d.ordem
)SQL";

// The keys of the previous documents, one row each. The sort by origem and then ordem is the same
// as in kQ_CTeDocAnteeriorEmissor, so the first row there describes the issuer of the first key
// here; changing one sort alone would pair a key with another document's issuer. Origem weighs
// more: origem 1 with ordem 2 comes before origem 2 with ordem 1. Both queries also share the
// service-type test, so issuer and keys appear or vanish together. A NULL service type counts as 0
// and keeps its rows.
const char *const kQ_CteDocAnterior = R"SQL(
SELECT d.chave_acesso chCTe_1410, d.ordem
  FROM orvik_fis.v_cte_docanterior d
  JOIN orvik_fis.cte c ON c.id_cte = d.id_cte
 WHERE d.id_cte = CAST(:ID_CTE AS numeric) AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.origem, d.ordem
)SQL";

// Reads the same view as kQ_CteDocAnterior but for service type 4 alone, which that query leaves
// out, so a key is never written in both groups. A CT-e of type 4 with two previous documents
// gives two rows here and none there; with service type 0 it is the other way round. Type 3 has
// rows in neither. No COALESCE is needed on the service type, since NULL = 4 is not true and the
// row drops out by itself. The sort matches the other query, so the keys keep the same sequence.
const char *const kQ_TagsCTeDocMultimodal = R"SQL(
SELECT d.chave_acesso ChCTeMultimodal_1415, d.ordem
  FROM orvik_fis.v_cte_docanterior d
  JOIN orvik_fis.cte c ON c.id_cte = d.id_cte
 WHERE d.id_cte = CAST(:ID_CTE AS numeric) AND c.tipo_servico = 4
 ORDER BY d.origem, d.ordem
)SQL";

// One row per complement; layouts from 4 on add the complemented key of the
// CT-e itself (key 0: no components).
const char *const kQ_TagsCTeComplemento = R"SQL(
SELECT chave_467, chCTE_1414, id_cte_complemento
  FROM (SELECT k.chave_acesso chave_467, CAST(NULL AS varchar) chCTE_1414, k.id_cte_complemento, 0 ordem
          FROM orvik_fis.cte_complemento k
          JOIN orvik_fis.cte c ON c.id_cte = k.id_cte
         WHERE k.id_cte = CAST(:ID_CTE AS numeric) AND c.tipo_cte = 1
        UNION ALL
        SELECT CAST(NULL AS varchar), v.chave_cte_complementado, 0, 1
          FROM orvik_fis.v_cte v
         WHERE v.id_cte = CAST(:ID_CTE AS numeric) AND v.tipo_cte = 1 AND v.chave_cte_complementado IS NOT NULL
           AND COALESCE(substr(v.versao_layout, 1, 1), '0') BETWEEN '4' AND '9') r
 ORDER BY ordem, id_cte_complemento
)SQL";

// Runs once for each row of kQ_TagsCTeComplemento, with that row's id_cte_complemento as the
// parameter, so the outer query has to be open and placed on its row first. The CT-e type is not
// tested again, because the outer query gives rows for type 1 only. The name is cut to 15
// characters and the material is optional, as in kQ_TagsCTeCompPrest. The number in an alias does
// not identify a field by itself: xNome_471 and vComp_472 here share theirs with CNPJ_471 and
// xContato_472 of the header, so the whole alias must be kept.
const char *const kQ_TagsCTeComplementoCompPrest = R"SQL(
SELECT substr(m.descricao, 1, 15) xNome_471, orvik_nfe.tx2_valor(k.valor) vComp_472, k.codigo_material
  FROM orvik_fis.cte_complemento_componente k
  LEFT JOIN orvik_mat.material m ON m.codigo_material = k.codigo_material
 WHERE k.id_cte_complemento = CAST(:ID_CTE_COMPLEMENTO AS numeric)
 ORDER BY k.codigo_material
)SQL";

// One row per toll voucher purchase, for types 0 and 3 in the older layouts; a NULL layout counts
// as older. Supplier and payer are reduced to digits and padded on the left to 14, which restores
// leading zeros: a CNPJ held with 13 digits gets one zero in front. PostgreSQL's lpad also cuts
// longer text to the given length, and returns NULL for NULL, so an absent number does not turn
// into zeros there. The purchase number is passed on as stored, without padding.
const char *const kQ_TagsCTeValePedagio = R"SQL(
SELECT lpad(orvik_nfe.tx2_digitos(p.cnpj_fornecedor), 14, '0') CNPJForn_1002, p.numero_compra nCompra_1003,
       lpad(orvik_nfe.tx2_digitos(p.cnpj_pagador), 14, '0') CNPJPg_1004, p.id_cte_vale_pedagio
  FROM orvik_fis.cte_vale_pedagio p
  JOIN orvik_fis.v_cte v ON v.id_cte = p.id_cte
 WHERE p.id_cte = CAST(:ID_CTE AS numeric) AND v.tipo_cte IN (0, 3)
   AND COALESCE(v.versao_layout, '') NOT IN ('3.00', '4.00')
 ORDER BY p.id_cte_vale_pedagio
)SQL";

// A row fills one pair of fields or the other, never both. Older layouts get the driver's name and
// the CPF padded to 11 digits. "3.00" and "4.00" get a label and a text, xCampo_89 'MOTORISTA'
// with the name in xTexto_90, the same two fields in which kQ_TagsCTeVeiculos puts 'PLACA' and the
// plate. The lateral subquery returns exactly one row, so it names the layout test without
// multiplying drivers. The header selects xNome_354 and cpf_355 as NULL, so the drivers' data
// comes from here. Unlike the vehicles, the rows have no limit.
const char *const kQ_TagsCTeMotoristas = R"SQL(
SELECT CASE WHEN NOT r.nova THEN m.nome END xNome_354,
       CASE WHEN NOT r.nova THEN lpad(orvik_nfe.tx2_digitos(m.cpf), 11, '0') END CPF_355,
       CASE WHEN r.nova THEN 'MOTORISTA' END xCampo_89, CASE WHEN r.nova THEN m.nome END xTexto_90,
       m.id_cte_motorista
  FROM orvik_fis.cte_motorista m
  JOIN orvik_fis.v_cte v ON v.id_cte = m.id_cte
 CROSS JOIN LATERAL (SELECT COALESCE(v.versao_layout, '') IN ('3.00', '4.00') nova) r
 WHERE m.id_cte = CAST(:ID_CTE AS numeric) AND v.tipo_cte IN (0, 3)
 ORDER BY m.id_cte_motorista
)SQL";

// One row per address, with role, id and name repeated on each. The test on tipo_mail 'FA' belongs
// in the join: in the WHERE it would remove a taker who has no such address, who now comes back as
// one row with a NULL EMAIL. Whoever reads the rows must therefore expect NULL and not take a row
// as proof of an address. A taker with two addresses gives two rows; a CT-e without
// id_entidade_toma gives none. Roles 0 to 3 have their own word, and 4 or NULL falls to 'Tomador'.
const char *const kQ_EnvEmail = R"SQL(
SELECT CASE v.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor'
                            WHEN 3 THEN 'Destinatário' ELSE 'Tomador' END PAPEL,
       v.id_entidade_toma ID_ENTIDADE, v.toma_razao_social NOME, m.email EMAIL
  FROM orvik_fis.v_cte v
  LEFT JOIN orvik_ven.entidade_email m ON m.id_entidade = v.id_entidade_toma AND m.tipo_mail = 'FA'
 WHERE v.id_cte = CAST(:ID_CTE AS numeric) AND v.id_entidade_toma IS NOT NULL
 ORDER BY m.email
)SQL";

} // namespace orvik::edoc::tx2cte
