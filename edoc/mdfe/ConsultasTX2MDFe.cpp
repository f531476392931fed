// The MDF-e's TX2 queries. Amounts are written with two decimals and a
// point, dates "YYYY-MM-DD", codes left-filled with zeros; ORVIK_FIS.V_MDFE
// delivers the values typed.
#include "edoc/mdfe/ConsultasTX2MDFe.h"

namespace orvik::edoc::tx2mdfe {

// The main row of a manifest. The LEFT JOINs keep it when the classification or the company's
// parameters are missing; those tags are then null. Zero document counts become null, while a
// missing model falls back to 58 and a missing emission form to 1. Codes are padded, so id 1234
// gives cMDF "00001234". The weight gets 0.0001 added: a missing one is written "0.0001", and
// 1250.5 becomes "1250.5001". The mask without "fm" leaves leading blanks, hence the trim. The
// CSRT id and hash are filled only if the parameter flag is 1.
const char *const kQ_TagsMDFe = R"SQL(
SELECT '3.00' versao_2,
       'MDFe' || v.chave_acesso id_3,
       lpad(v.emitente_uf_codigo_ibge, 2, '0') cUF_5,
       CAST(v.tipo_ambiente AS varchar) tpAmb_6,
       CAST(v.tipo_emitente AS varchar) tpEmit_7,
       CASE upper(trim(v.tipo_transportador)) WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END tpTransp_20,
       lpad(COALESCE(NULLIF(trim(v.modelo_codigo_documento), ''), '58'), 2, '0') mod_8,
       CAST(v.serie AS varchar) serie_9,
       CAST(v.numero_mdfe AS varchar) nMDF_10,
       lpad(CAST(v.id_mdfe AS varchar), 8, '0') cMDF_11,
       v.chave_acesso_digito cDV_12,
       CAST(v.modalidade_transporte AS varchar) modal_13,
       orvik_nfe.tx2_data_hora(v.data_emissao) dhEmi_14,
       CAST(COALESCE(v.forma_emissao, 1) AS varchar) tpEmis_15,
       CAST(v.processo_emissao AS varchar) procEmi_16,
       v.versao_processo verProc_17,
       v.uf_carregamento_inicial UFIni_18,
       v.uf_descarregamento_final UFFim_19,
       v.emitente_cnpj CNPJ_26,
       v.emitente_inscricao_estadual IE_27,
       v.emitente_razao_social xNome_28,
       v.emitente_nome_fantasia xFant_29,
       v.emitente_endereco xLgr_31,
       v.emitente_endereco_numero nro_32,
       v.emitente_complemento xCpl_33,
       v.emitente_bairro xBairro_34,
       lpad(CAST(v.emitente_municipio_codigo AS varchar), 7, '0') cMun_35,
       v.emitente_municipio_nome xMun_36,
       NULLIF(orvik.so_numero(v.emitente_cep), '') CEP_37,
       v.emitente_uf UF_38,
       v.emitente_fone fone_39,
       v.emitente_email email_40,
       v.versao_processo versaoModal_42,
       replace(CAST(NULLIF(v.total_quantidade_cte, 0) AS varchar), ',', '.') qCTe_69,
       replace(CAST(NULLIF(v.total_quantidade_ct, 0) AS varchar), ',', '.') qCT_70,
       replace(CAST(NULLIF(v.total_quantidade_nfe, 0) AS varchar), ',', '.') qNFe_71,
       replace(CAST(NULLIF(v.total_quantidade_nf, 0) AS varchar), ',', '.') qNF_72,
       replace(to_char(v.total_valor_mercadoria_transp, 'fm999999990.00'), ',', '.') vCarga_73,
       v.total_unidade_medida_carga cUnid_74,
       trim(replace(to_char(COALESCE(v.total_peso_bruto_carga, 0) + 0.0001, '999999990.0000'), ',', '.')) qCarga_75,
       v.informacao_fisco infAdFisco_79,
       v.informacao_complementar infCpl_80,
       lpad(CAST(v.tipo_carga AS varchar), 2, '0') tpCarga_200,
       v.produto_predominante xProd_201,
       v.cean cEAN_202,
       NULLIF(orvik.so_numero(cf.codigo_ncm), '') NCM_203,
       NULLIF(orvik.so_numero(v.cep_inicial), '') CEP_204,
       NULLIF(orvik.so_numero(v.cep_final), '') CEP_207,
       p.resp_tecnico_cnpj CNPJ_179,
       p.resp_tecnico_contato XCONTATO_180,
       p.resp_tecnico_email EMAIL_181,
       p.resp_tecnico_fone FONE_182,
       CASE WHEN COALESCE(p.envia_hash_resp_tecnico, 0) = 1 THEN CAST(p.id_csrt_resp_tecnico AS varchar) END idCSRT_183,
       CASE WHEN COALESCE(p.envia_hash_resp_tecnico, 0) = 1 THEN NULLIF(CAST(:HASHCSRT AS varchar), '') END hashCSRT_184,
       v.id_mdfe
  FROM orvik_fis.v_mdfe v
  LEFT JOIN orvik_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = v.id_classificacao_fiscal
  LEFT JOIN orvik_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa
 WHERE v.id_mdfe = CAST(:ID_MDFE AS numeric)
)SQL";

// Repeated loading places are merged by code and name. The order is that of each place's first
// row: rows 10 (A), 11 (B) and 12 (A) give A, then B. Under GROUP BY the row id is only available
// through an aggregate, so the sort uses min; min(id_mdfe) merely passes on the one value all rows
// share. Names are cut to 60 characters after grouping.
const char *const kQ_TagsMDFeMunicipioCarregamento = R"SQL(
SELECT lpad(CAST(l.municipio_codigo AS varchar), 7, '0') cMunCarrega_21,
       substr(l.municipio_nome, 1, 60) xMunCarrega_22,
       min(l.id_mdfe) id_mdfe
  FROM orvik_fis.mdfe_local_carregamento l
 WHERE l.id_mdfe = CAST(:ID_MDFE AS numeric)
 GROUP BY l.municipio_codigo, l.municipio_nome
 ORDER BY min(l.id_mdfe_local_carregamento)
)SQL";

// The states come in the order of their row ids, so the route follows the order in which the rows
// were numbered. Nothing is merged or sorted by name.
const char *const kQ_TagsMDFePercurso = R"SQL(
SELECT p.uf UFPer_24, p.id_mdfe
  FROM orvik_fis.mdfe_uf_percurso p
 WHERE p.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY p.id_mdfe_uf_percurso
)SQL";

// The unloading places are derived from the documents, so a manifest without documents has none,
// and a document whose city is not found adds none. Grouping is by municipality code alone: two
// city rows with the same code give one row, named by max(descricao). The code is delivered
// without padding because the document queries compare it with the same unpadded CAST; padding it
// only here could make them find nothing.
const char *const kQ_TagsMunicipioDescarga = R"SQL(
SELECT CAST(c.codigo_municipio_ibge AS varchar) cMunDescarga_46,
       max(c.descricao) xMunDescarga_47,
       min(d.id_mdfe) id_mdfe
  FROM orvik_fis.mdfe_documento d
  JOIN orvik_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id
 WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric)
 GROUP BY c.codigo_municipio_ibge
 ORDER BY c.codigo_municipio_ibge
)SQL";

// The documents of one unloading municipality: the rows of the manifest
// whose city has that municipality code.
#define MDFE_DOCUMENTOS_DO_MUNICIPIO(modelo)                                                              \
    "  FROM orvik_fis.mdfe_documento d\n"                                                                 \
    "  JOIN orvik_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n"                        \
    " WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) AND d.modelo_tipo = " modelo "\n"                      \
    "   AND CAST(c.codigo_municipio_ibge AS varchar) = CAST(:CODIGO_MUNICIPIO_IBGE AS varchar)\n"        \
    " ORDER BY d.id_mdfe_documento\n"

// Documents of type 1. The access key of the linked CT-e is preferred; the LEFT JOIN lets a
// document without a linked record through, with the key stored in its own row. That extra join is
// why the shared macro, which holds the whole FROM part, is not used here.
const char *const kQ_TagsMDFeCTe =
    "SELECT COALESCE(ct.chave_acesso, d.chave_acesso) chCTe_49, d.id_mdfe_documento\n"
    "  FROM orvik_fis.mdfe_documento d\n"
    "  JOIN orvik_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n"
    "  LEFT JOIN orvik_fis.cte ct ON ct.id_cte = d.id_cte\n"
    " WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) AND d.modelo_tipo = 1\n"
    "   AND CAST(c.codigo_municipio_ibge AS varchar) = CAST(:CODIGO_MUNICIPIO_IBGE AS varchar)\n"
    " ORDER BY d.id_mdfe_documento\n";

// Documents of type 2, read from the manifest's own rows without a linked record. The macro's
// argument must be a string literal: it is joined with the neighbouring literals into one SQL
// text, and a bare 2 would not compile.
const char *const kQ_TagsMDFeCT =
    "SELECT d.numero_documento nCT_52, d.serie serie_53, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_55,\n"
    "       CAST(d.valor_total_carga AS varchar) vCarga_56, d.id_mdfe_documento\n" MDFE_DOCUMENTOS_DO_MUNICIPIO("2");

// Documents of type 3. As with the CT-e, the linked invoice's key comes before the one stored in
// the row. The second code is worked out only for an invoice with emission form 5; without a
// linked invoice the condition is not met and the column is null.
const char *const kQ_TagsMDFeNFe =
    "SELECT COALESCE(nf.chave_acesso, d.chave_acesso) chNFe_58,\n"
    "       CASE WHEN nf.forma_emissao = 5 THEN orvik_nfe.chave_acesso_contingencia(d.id_nota_fiscal) END SegCodBarra_59,\n"
    "       d.id_mdfe_documento\n"
    "  FROM orvik_fis.mdfe_documento d\n"
    "  JOIN orvik_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n"
    "  LEFT JOIN orvik_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal\n"
    " WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) AND d.modelo_tipo = 3\n"
    "   AND CAST(c.codigo_municipio_ibge AS varchar) = CAST(:CODIGO_MUNICIPIO_IBGE AS varchar)\n"
    " ORDER BY d.id_mdfe_documento\n";

// Documents of type 4, identified by issuer, number, series and date instead of an access key. All
// but the state, which comes from the joined city, is taken from the document row.
const char *const kQ_TagsMDFeNF =
    "SELECT d.emitente_cnpj CNPJ_61, c.uf UF_62, d.numero_documento nNF_63, d.serie serie_64,\n"
    "       to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_65, CAST(d.valor_total_carga AS varchar) vNF_66,\n"
    "       d.emitente_pin_suframa PIN_67, d.id_mdfe_documento\n" MDFE_DOCUMENTOS_DO_MUNICIPIO("4");

#undef MDFE_DOCUMENTOS_DO_MUNICIPIO

// One row for each seal, in the order of the row ids; a manifest without seals gives no rows.
const char *const kQ_TagsMDFeLacre = R"SQL(
SELECT l.lacre nLacre_77, l.id_mdfe
  FROM orvik_fis.mdfe_lacre l
 WHERE l.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY l.id_mdfe_lacre
)SQL";

// Vehicle 1 and its owner. The owner's columns are filled only if the vehicle is marked as someone
// else's; a null mark counts as not marked, since the comparison is then not true. The owner type
// picks one column: "J" fills the CNPJ and leaves the CPF null, "F" the reverse. An RNTRC of
// "123456" becomes "00123456". The vehicle combination is the highest among the toll vouchers, so
// 6 gives "06". It is a subquery because a join would repeat the vehicle row for each voucher;
// without vouchers, or with the switch at 0, it is null.
const char *const kQ_TagsMDFeModalRodoviario = R"SQL(
SELECT lpad(v.rntrc, 8, '0') RNTRC_rodo_2,
       v.veiculo1_codigo cInt_rodo_5,
       v.veiculo1_placa placa_rodo_6,
       CAST(v.veiculo1_tara AS varchar) tara_rodo_7,
       CAST(v.veiculo1_capacidadekg AS varchar) capKG_rodo_8,
       CAST(v.veiculo1_capacidadem3 AS varchar) capM3_rodo_9,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 AND v.veiculo1_proprietario_tipo = 'F'
            THEN v.veiculo1_proprietario_cpf_cnpj END CPF_rodo_28,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 AND v.veiculo1_proprietario_tipo = 'J'
            THEN v.veiculo1_proprietario_cpf_cnpj END CNPJ_rodo_29,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 THEN lpad(v.veiculo1_proprietario_rntrc, 8, '0') END RNTRC_rodo_11,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 THEN v.veiculo1_proprietario_nome END xNome_rodo_30,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 THEN v.veiculo1_proprietario_ie END IE_rodo_31,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 THEN v.veiculo1_proprietario_uf END UF_rodo_32,
       CASE WHEN v.veiculo1_outro_proprietario <> 0 THEN '2' END tpProp_33,
       v.veiculo1_tipo_rodado tpRod_rodo_34,
       v.veiculo1_tipo_carroceria tpCar_rodo_35,
       v.veiculo1_uf UF_rodo_36,
       CASE WHEN CAST(:NT_2021_001 AS integer) <> 0 THEN
         (SELECT lpad(CAST(max(vp.combinacao_veicular) AS varchar), 2, '0') FROM orvik_fis.mdfe_vale_pedagio vp
           WHERE vp.id_mdfe = v.id_mdfe) END CATEGCOMBVEIC_RODO_213,
       v.id_mdfe
  FROM orvik_fis.v_mdfe v
 WHERE v.id_mdfe = CAST(:ID_MDFE AS numeric)
)SQL";

// Only rows with both the CIOT and its responsible CNPJ count. kQ_TagsMDFeContratante leaves out
// its rows on the same two conditions, so a change here has to be made there too, or a manifest
// could deliver both groups or neither.
const char *const kQ_TagsMDFeCiotRodoviario = R"SQL(
SELECT lpad(c.registro_ciot, 12, '0') CIOT_rodo_3, c.cnpj_responsavel_ciot CNPJ_rodo_161, c.id_mdfe
  FROM orvik_fis.mdfe_ciot c
 WHERE c.id_mdfe = CAST(:ID_MDFE AS numeric) AND c.registro_ciot IS NOT NULL AND c.cnpj_responsavel_ciot IS NOT NULL
 ORDER BY c.id_mdfe_ciot
)SQL";

// One row for each driver, in the order of the row ids, with the CPF as stored.
const char *const kQ_TagsMDFeCondutor = R"SQL(
SELECT m.nome xNome_rodo_13, m.cpf CPF_rodo_14, m.id_mdfe
  FROM orvik_fis.mdfe_motorista m
 WHERE m.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY m.id_mdfe_motorista
)SQL";

// Trailers 2, 3 and 4, each a row in that order.
const char *const kQ_TagsMDFeReboque = R"SQL(
SELECT r.codigo cInt_rodo_16, r.placa placa_rodo_17, CAST(r.tara AS varchar) tara_rodo_18,
       CAST(r.capacidade_kg AS varchar) capKG_rodo_19, CAST(r.capacidade_m3 AS varchar) capM3_rodo_20,
       CASE WHEN r.outro <> 0 AND r.tipo = 'F' THEN r.cpf_cnpj END CPF_rodo_37,
       CASE WHEN r.outro <> 0 AND r.tipo = 'J' THEN r.cpf_cnpj END CNPJ_rodo_38,
       CASE WHEN r.outro <> 0 THEN lpad(r.rntrc, 8, '0') END RNTRC_rodo_22,
       CASE WHEN r.outro <> 0 THEN r.nome END xNome_rodo_39,
       CASE WHEN r.outro <> 0 THEN r.ie END IE_rodo_40,
       CASE WHEN r.outro <> 0 THEN r.uf_proprietario END UF_rodo_41,
       CASE WHEN r.outro <> 0 THEN '2' END tpProp_42,
       r.carroceria tpCar_rodo_43, r.uf UF_rodo_44,
       r.ordem
  FROM orvik_fis.v_mdfe v
  CROSS JOIN LATERAL (VALUES
    (2, v.veiculo2_codigo, v.veiculo2_placa, v.veiculo2_tara, v.veiculo2_capacidadekg, v.veiculo2_capacidadem3,
     v.veiculo2_outro_proprietario, v.veiculo2_proprietario_tipo, v.veiculo2_proprietario_cpf_cnpj,
     v.veiculo2_proprietario_rntrc, v.veiculo2_proprietario_nome, v.veiculo2_proprietario_ie,
     v.veiculo2_proprietario_uf, v.veiculo2_tipo_carroceria, v.veiculo2_uf),
    (3, v.veiculo3_codigo, v.veiculo3_placa, v.veiculo3_tara, v.veiculo3_capacidadekg, v.veiculo3_capacidadem3,
     v.veiculo3_outro_proprietario, v.veiculo3_proprietario_tipo, v.veiculo3_proprietario_cpf_cnpj,
     v.veiculo3_proprietario_rntrc, v.veiculo3_proprietario_nome, v.veiculo3_proprietario_ie,
     v.veiculo3_proprietario_uf, v.veiculo3_tipo_carroceria, v.veiculo3_uf),
    (4, v.veiculo4_codigo, v.veiculo4_placa, v.veiculo4_tara, v.veiculo4_capacidadekg, v.veiculo4_capacidadem3,
     v.veiculo4_outro_proprietario, v.veiculo4_proprietario_tipo, v.veiculo4_proprietario_cpf_cnpj,
     v.veiculo4_proprietario_rntrc, v.veiculo4_proprietario_nome, v.veiculo4_proprietario_ie,
     v.veiculo4_proprietario_uf, v.veiculo4_tipo_carroceria, v.veiculo4_uf))
    r (ordem, codigo, placa, tara, capacidade_kg, capacidade_m3, outro, tipo, cpf_cnpj, rntrc, nome, ie,
       uf_proprietario, carroceria, uf)
 WHERE v.id_mdfe = CAST(:ID_MDFE AS numeric) AND r.codigo IS NOT NULL
 ORDER BY r.ordem
)SQL";

// One row for each toll voucher. The mask writes 0.5 as "0.50" and 1234.5 as "1234.50": the 0
// before the point keeps the leading zero, and "fm" suppresses the padding blanks. The voucher
// type is null while the switch is 0. Any row in this table, whatever its content, also suppresses
// the contracting parties in kQ_TagsMDFeContratante.
const char *const kQ_TagsMDFeValePedagio = R"SQL(
SELECT vp.vale_pedagio_fornecedor_cnpj CNPJForn_rodo_25,
       vp.vale_pedagio_responsavel_cnpj CNPJPg_rodo_26,
       vp.vale_pedagio_num_comprovante nCompra_rodo_27,
       replace(to_char(vp.valor, 'fm999999990.00'), ',', '.') vValePed_rodo_71,
       CASE WHEN CAST(:NT_2021_001 AS integer) <> 0 THEN vp.tipo END tpValePed_rodo_212,
       vp.id_mdfe
  FROM orvik_fis.mdfe_vale_pedagio vp
 WHERE vp.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY vp.id_mdfe_vale_pedagio
)SQL";

// Only for a manifest without a complete CIOT row and without toll vouchers.
const char *const kQ_TagsMDFeContratante = R"SQL(
SELECT c.cpf_contratante CPF_rodo_172,
       c.cnpj_contratante CNPJ_rodo_173,
       c.nome_contratante xNome_210,
       c.id_estrangeiro idEstrangeiro_211,
       CASE WHEN CAST(:NT_2022_001 AS integer) = 1 THEN c.numero_contrato END NroContrato_219,
       CASE WHEN CAST(:NT_2022_001 AS integer) = 1
            THEN replace(to_char(c.valor_global_contrato, 'fm999999990.00'), ',', '.') END vContratoGlobal_220,
       c.id_mdfe
  FROM orvik_fis.mdfe_contratante c
 WHERE c.id_mdfe = CAST(:ID_MDFE AS numeric)
   AND NOT EXISTS (SELECT 1 FROM orvik_fis.mdfe_ciot ci WHERE ci.id_mdfe = c.id_mdfe
                      AND ci.registro_ciot IS NOT NULL AND ci.cnpj_responsavel_ciot IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM orvik_fis.mdfe_vale_pedagio vp WHERE vp.id_mdfe = c.id_mdfe)
 ORDER BY c.id_mdfe_contratante
)SQL";

// The stored responsible 4 is written as 1 and 5 as 2; other values pass unchanged, so 1 and 4
// give the same tag value. id_mdfe_seguro is delivered as the key that kQ_TagsMDFeAverbacao takes
// to find the endorsements of this policy.
const char *const kQ_TagsMDFeSeguro = R"SQL(
SELECT CAST(CASE s.responsavel_seguro WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE s.responsavel_seguro END AS varchar) respSeg_153,
       s.cnpj_responsavel CNPJ_154,
       s.nome_seguradora xSeg_156,
       s.cnpj_seguradora CNPJ_157,
       s.numero_apolice nApol_158,
       s.id_mdfe_seguro
  FROM orvik_fis.mdfe_seguro s
 WHERE s.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY s.id_mdfe_seguro
)SQL";

// Takes the insurance row's id and not the manifest's, so it has to be run once for each row of
// kQ_TagsMDFeSeguro. Null numbers are left out and the others are trimmed.
const char *const kQ_TagsMDFeAverbacao = R"SQL(
SELECT trim(a.numero_averbacao) nAver_159, a.id_mdfe_seguro_averbacao
  FROM orvik_fis.mdfe_seguro_averbacao a
 WHERE a.id_mdfe_seguro = CAST(:ID_MDFE_SEGURO AS numeric) AND NULLIF(trim(a.numero_averbacao), '') IS NOT NULL
 ORDER BY a.id_mdfe_seguro_averbacao
)SQL";

// Freight payments with their payer. The entity type fills one of CPF, CNPJ or foreign id; without
// a matching entity the payment still appears, with these null. With NT_2021_001 at 1 and a PIX
// key present, the key replaces the bank, branch and IPEF columns; with the switch at 0 the bank
// data goes out even if a key is stored. Branch "1234" and digit "5" give "12345"; the COALESCEs
// matter because joining with a null gives null. The advance needs NT_2021_002 and payment type 1,
// and is "0.00" when missing. All three switches must be bound.
const char *const kQ_TagsMDFeInfPag = R"SQL(
SELECT e.nome xnome_185,
       CASE WHEN e.tipo_entidade = 'F' THEN NULLIF(orvik.so_numero(e.cpf_cnpj), '') END CPF_186,
       CASE WHEN e.tipo_entidade = 'J' THEN NULLIF(orvik.so_numero(e.cpf_cnpj), '') END CNPJ_187,
       CASE WHEN e.tipo_entidade = 'E' THEN e.cpf_cnpj END idEstrangeiro_188,
       replace(to_char(COALESCE(p.valor_contrato, 0), 'fm999999990.00'), ',', '.') vContrato_189,
       CASE WHEN CAST(:NT_2021_001 AS integer) = 1 AND p.transporte_alto_desempenho = 1 THEN '1' END indAltoDesemp_214,
       CAST(p.tipo_pagamento AS varchar) indPag_190,
       CASE WHEN CAST(:NT_2021_001 AS integer) = 1 THEN p.chave_pix END PIX_215,
       CASE WHEN NOT (CAST(:NT_2021_001 AS integer) = 1 AND NULLIF(trim(p.chave_pix), '') IS NOT NULL)
            THEN lpad(p.codigo_banco, 3, '0') END codBanco_191,
       CASE WHEN NOT (CAST(:NT_2021_001 AS integer) = 1 AND NULLIF(trim(p.chave_pix), '') IS NOT NULL)
            THEN NULLIF(COALESCE(p.agencia, '') || COALESCE(p.digito_agencia, ''), '') END codAgencia_192,
       CASE WHEN NOT (CAST(:NT_2021_001 AS integer) = 1 AND NULLIF(trim(p.chave_pix), '') IS NOT NULL)
            THEN p.cnpj_epef END CNPJIPEF_193,
       CASE WHEN CAST(:NT_2021_002 AS integer) = 1 AND p.tipo_pagamento = 1
            THEN replace(to_char(COALESCE(p.valor_adiantamento, 0), 'fm999999990.00'), ',', '.') END vAdiant_216,
       CASE WHEN CAST(:NT_2022_001 AS integer) = 1 AND p.permite_antecipar_adiantamento > 0
            THEN CAST(p.permite_antecipar_adiantamento AS varchar) END indAntecipaAdiant_217,
       CASE WHEN CAST(:NT_2022_001 AS integer) = 1 THEN CAST(COALESCE(p.antecipacao_parcela, 0) AS varchar) END
         tpAntecip_218,
       p.id_mdfe_pagamento_frete
  FROM orvik_fis.mdfe_pagamento_frete p
  LEFT JOIN orvik_ven.entidade e ON e.id_entidade = p.id_responsavel_pagamento
 WHERE p.id_mdfe = CAST(:ID_MDFE AS numeric)
 ORDER BY p.id_mdfe_pagamento_frete
)SQL";

// The manifest's freight components, payment by payment. Types unknown to v_tipo_componente_frete
// are left out; EXISTS does this without repeating a component if the view lists a code twice.
// Type 1 is written "01" and the description is cut to 60 characters.
const char *const kQ_TagsMDFeComp = R"SQL(
SELECT lpad(CAST(c.tipo_componente AS varchar), 2, '0') tpComp_194,
       replace(to_char(c.valor_componente, 'fm999999990.00'), ',', '.') vComp_195,
       substr(c.descricao, 1, 60) xComp_196,
       c.id_mdfe_componentes_pag_frete
  FROM orvik_fis.mdfe_componentes_pag_frete c
  JOIN orvik_fis.mdfe_pagamento_frete p ON p.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete
 WHERE p.id_mdfe = CAST(:ID_MDFE AS numeric)
   AND EXISTS (SELECT 1 FROM orvik_fis.v_tipo_componente_frete t WHERE t.codigo = c.tipo_componente)
 ORDER BY p.id_mdfe_pagamento_frete, c.id_mdfe_componentes_pag_frete
)SQL";

// Instalments of payments of type 1. They are numbered after the filter, so skipped payments leave
// no gaps: due dates of 10 March and 10 February become "002" and "001". The window and the final
// ORDER BY must stay the same, or the numbers would not rise with the rows; the row id settles
// equal dates, so that repeated runs number them alike. The count runs over the whole manifest and
// does not restart for each payment.
const char *const kQ_TagsMDFeInfPrazo = R"SQL(
SELECT lpad(CAST(row_number() OVER (ORDER BY pz.data_vencimento, pz.id_mdfe_pagamento_prazo) AS varchar), 3, '0')
         nParcela_197,
       to_char(pz.data_vencimento, 'YYYY-MM-DD') dVenc_198,
       replace(to_char(pz.valor_contrato, 'fm999999990.00'), ',', '.') vParcela_199,
       pz.id_mdfe_pagamento_prazo
  FROM orvik_fis.mdfe_pagamento_prazo pz
  JOIN orvik_fis.mdfe_pagamento_frete p ON p.id_mdfe_pagamento_frete = pz.id_mdfe_pagamento_frete
 WHERE p.id_mdfe = CAST(:ID_MDFE AS numeric) AND COALESCE(p.tipo_pagamento, 0) = 1
 ORDER BY pz.data_vencimento, pz.id_mdfe_pagamento_prazo
)SQL";

} // namespace orvik::edoc::tx2mdfe
