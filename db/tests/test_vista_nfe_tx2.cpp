// The NF-e header view of the TX2 against its earlier text, kept here as it
// was (the plant's notes full-joined to the emitter's rows): the same rows and
// values, to the cent, for an outgoing note with items and monophasic fuel
// totals, an incoming note without items, a plant note the emitter also holds,
// a note only the emitter holds, and notes to recipients of every registration
// indicator and destination, read whole and note by note.
#include "framework/testing/DbTest.h"

#include <QString>

using orvik::testing::DbTest;

namespace {

// Two steps feed the final join: plant gathers the plant's notes with company, recipient, carrier,
// load and item sums, and tx2 adds ind_ie_dest and id_dest, which later columns test. In the first
// group of columns COALESCE(e..., x...) lets the emitter's value win over the plant's. The columns
// from visivel on read the plant side alone, so a note held only by the emitter gets visivel 0 and
// nulls there, save where a default steps in, such as '55' in mod_b06. This text is the expected
// side of the test, so its column names, order and formats must stay put.
const char *const kVistaAntes = R"SQL(
CREATE VIEW orvik_nfe.vw_nfe2_antes AS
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
  SELECT p.*,
         CASE WHEN p.dest_estrangeiro THEN 9
              WHEN COALESCE(p.dest_ie_texto, '') = '' THEN 9
              WHEN p.dest_ie_texto = 'ISENTO' THEN 2
              ELSE 1 END ind_ie_dest,
         CASE WHEN p.dest_estrangeiro THEN 3 WHEN p.dest_uf_ent = p.emp_uf THEN 1 ELSE 2 END id_dest
    FROM plant p
)
SELECT COALESCE(e.id_nota_fiscal, x.id_nota_fiscal) id_nota_fiscal,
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
  FROM tx2 x
  FULL JOIN orvik_nfe.nfe_emissor e ON e.id_nota_fiscal = x.id_nota_fiscal;
)SQL";

// Puts the old and the new view over the same small set of rows, so that a difference between
// their texts comes from the views and not from the data. Notes 10 to 17 belong to the plant, 12
// is also in nfe_emissor, and 20 is there alone. A new case needs its rows in SetUp, its id in the
// loop of the test and one more line break in the expected count, or the whole reading fails on
// the number of notes.
class VistaNFeTest : public DbTest {
protected:
    // googletest runs this before each test of the class, so the fixed ids below are inserted anew
    // every time and must not be left over from an earlier run. The inserts go from the rows that
    // are referred to towards those that refer to them: company, recipient, carrier, customer and
    // load come before the notes, and the notes before their items. Keep that order when adding
    // rows, since a foreign key would reject a child that arrives first.
    void SetUp() override
    {
        // The base fixture has to come first: the statements below name tables and functions of
        // the orvik schemas that nothing in this class creates, and they run through the exec that
        // the class inherits.
        DbTest::SetUp();
        // The recipients walk through the CASEs of tx2. Entity 500 has a registration and shares
        // the company's MS, giving ind_ie_dest 1 and id_dest 1. Entity 501 is in 'EX', giving 9
        // and 3. ' isento ' of 502 is trimmed and raised to 'ISENTO', giving 2, and SP gives
        // id_dest 2. The null of 503 and the blanks of 504 both give 9, with id_dest 1. Note 17
        // has no entity: its null state counts as not foreign, its registration gives 9, and
        // comparing null with MS is not true, so id_dest falls to 2.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, cidade,
       endereco, numero, bairro, cep, fone, tipo_pessoa)
  VALUES (1, 'Frigorífico Um', 'Frigo Um', '12.345.678/0001-90', '28.123.456-7', 'MS', 'Campo Grande',
          'Rodovia BR 163', 'KM 10', 'Zona Rural', '79000-000', '(67) 3333-4444', 'J');
INSERT INTO orvik_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 50);
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'Dourados', 'MS', 5003702);
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, versao_xml_nfe, identificacao_ambiente_nfe,
       versao_processo_emissao_nfe) VALUES (1, 1, '4.00', 1, 'Orvik 1.0');
INSERT INTO orvik_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, regime_tributario)
  VALUES (1, '127.0.0.1', '1', 3);
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf, cidade, endereco, numero, bairro, cep)
  VALUES (500, 'Açougue Central Ltda', '44.555.666/0001-77', '28.999.888-1', 'MS', 'Dourados', 'Rua A', '100',
          'Centro', '79800-000');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, uf, cidade)
  VALUES (70, 'Transportes Rápidos', '33.444.555/0001-66', 'MS', 'Campo Grande');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto', 'CO');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (500, 'Açougue Central Ltda');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre) VALUES (1, 1, 'L-1001');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (10, 1, 500, 1), (12, 1, 500, NULL);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota_saida,
       numero_documento, serie, especie, chave_acesso, data_emissao, data_hora_emissao, natureza_operacao,
       finalidade_emissao, id_entidade, id_especie_cobranca, sequencial_transportadora, modalidade_frete,
       valor_base_icms, valor_icms, valor_produtos, valor_total)
VALUES (10, 1, 'D', 1, 10, '10', '1', 'NFE', '50261212345678000190550010000000101123456787', DATE '2026-12-01',
        TIMESTAMP '2026-12-01 08:30:00', 'VENDA DE PRODUCAO', 1, 500, 1, 70, 0, 3000.55, 360.07, 3000.55, 3000.55),
       (11, 1, 'A', 0, NULL, '11', '2', 'NFE', NULL, DATE '2026-12-02', NULL, 'COMPRA', 1, 500, NULL, NULL, 9,
        NULL, NULL, 120.1, 120.1),
       (12, 1, 'A', 1, 12, '12', '1', 'NFE', NULL, DATE '2026-12-03', TIMESTAMP '2026-12-03 09:00:00', 'VENDA', 1,
        500, 1, NULL, 1, 50, 6, 50, 50);
-- recipients abroad, exempt in another state, without and with a blank registration, and none
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf, cidade) VALUES
  (501, 'Importadora del Sur', 'P-778899', NULL, 'EX', 'Assunção'),
  (502, 'Mercado Paulista', '55.666.777/0001-88', ' isento ', 'SP', 'São Paulo'),
  (503, 'João Pecuarista', '123.456.789-09', NULL, 'MS', 'Dourados'),
  (504, 'Casa de Carnes', '66.777.888/0001-99', '  ', 'MS', 'Campo Grande');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, numero_documento, serie,
       data_emissao, id_entidade, valor_total)
VALUES (13, 1, 'D', 1, '13', '1', DATE '2026-12-04', 501, 10), (14, 1, 'D', 1, '14', '1', DATE '2026-12-04', 502, 10),
       (15, 1, 'D', 1, '15', '1', DATE '2026-12-04', 503, 10), (16, 1, 'D', 1, '16', '1', DATE '2026-12-04', 504, 10),
       (17, 1, 'D', 1, '17', '1', DATE '2026-12-04', NULL, 10);
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, cfop, quantidade_comercial,
       valor_unitario_comercial, total_item, cst_icms, qbcmono, vicmsmono, qbcmonoret, vicmsmonoret)
VALUES (101, 10, 1, 'Corte bovino', '5101', 10, 100.05, 1000.5, '00', NULL, NULL, NULL, NULL),
       (102, 10, 2, 'Óleo diesel', '5656', 3.3333, 6.01, 20.03, '02', 3.3333, 4.12, 1.25, 0.33),
       (103, 10, 3, 'Óleo diesel', '5656', 1.1111, 6.01, 6.68, '02', 1.1111, 1.37, NULL, NULL);
INSERT INTO orvik_nfe.nfe_emissor (id_nota_fiscal, tp_nf, n_nf, serie, chave_acesso, nat_op, emit_xnome, dest_xnome,
       v_prod, v_nf, q_vol, peso_l)
VALUES (12, 1, 12, '1', '50261212345678000190550010000000121123456780', 'VENDA EMITIDA', 'Emitente', 'Destino',
        50.01, 50.01, 2, 10.125),
       (20, 0, 20, '3', '50261212345678000190550030000000201123456789', 'SO DO EMISSOR', 'Outro', 'Planta',
        77.77, 77.77, 1, 1.5);
)SQL");
        // PostgreSQL resolves the tables, columns and functions of a view when it is created, so
        // this must follow the base SetUp. Its place after the inserts is free, because a plain
        // view stores no rows and reads them at query time. The statement is CREATE VIEW without
        // OR REPLACE, so it fails if a vw_nfe2_antes already exists in the database. A column
        // dropped or renamed in a table the old text reads also stops here, before the test body
        // runs.
        exec(QString::fromUtf8(kVistaAntes));
    }

    // The rows of a view as JSON texts, by note.
    QString linhas(const char *vista, const char *condicao = "TRUE")
    {
        // row_to_json writes column names, order, nulls and the digits of each numeric, so two
        // texts match only if all of these do: 50 against 50.00 would differ. The ORDER BY inside
        // string_agg makes the result independent of the order in which a view yields its rows.
        // JSON escapes line breaks within values, so a raw one stands between two rows and can be
        // counted. The condition goes into the SQL as it is written and must use the alias v; the
        // view name is given without its schema. With no matching row string_agg yields NULL, not
        // an empty list.
        return scalar(QString("SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY v.id_nota_fiscal) "
                              "FROM orvik_nfe.%1 v WHERE %2")
                          .arg(QLatin1String(vista), QLatin1String(condicao)));
    }
};

// Compares the two views first over all notes and then one note at a time. Among the values
// covered are the item sums of note 10: qbcmono adds 3.3333 and 1.1111 to 4.4444, vicmsmono adds
// 4.12 and 1.37 to 5.49, and the nulls of item 101 are skipped by SUM. The qbcmonoreten sum has no
// values and stays NULL instead of 0. Notes without items still appear, since an aggregate without
// GROUP BY returns one row even over nothing, and the new view has to keep both effects.
TEST_F(VistaNFeTest, ReadsAsTheFullJoinOfPlantAndEmitterNotes)
{
    // The old view gives the reference text, read once and used for both the count and the
    // comparison. For note 10 it includes values cut out of the 44-digit key: cnf_b03 takes eight
    // characters from position 36, '12345678', and cdv_b23 takes the 44th, '7'. Note 11 has no
    // key, so cnf_b03 falls back to codigo_numerico or, when that is null too, to the note id as
    // text.
    const QString todas = linhas("vw_nfe2_antes");
    // Eight plant notes, 10 to 17, and note 20 of the emitter make nine rows, and nine rows joined
    // by line breaks hold eight of them. Note 12 is in both tables yet counts once, because the
    // join pairs it by id_nota_fiscal. The check also guards the next line: two empty readings
    // would be equal and pass without comparing anything. A join that doubled a note, say through
    // a second estado row for MS, would raise the count and show up here.
    EXPECT_EQ(todas.count(u'\n'), 8);   // nine notes
    // Equal texts mean the same notes, columns and values in both views. Note 12 is the telling
    // row: v_prod must be the emitter's 50.01 although the plant has 50, while vprod_w07 is
    // formatted from the plant's 50. Its chave_acesso comes from the emitter, but id_a03 stays
    // null, since 'NFe' is joined to the plant's null key and that makes the whole text null.
    // EXPECT does not end the test on a mismatch, so the loop below still runs and narrows the
    // difference down to a note.
    EXPECT_EQ(linhas("vw_nfe2"), todas);
    // Filtering by id is a reading of its own: the database may push the condition down into the
    // view and reach the rows by another plan than the full reading does, so a view can agree on
    // the whole and still fail here. The ten conditions are the nine notes and id 99, which exists
    // on neither side; there both views must find nothing. Note 20 matters most to a view that
    // starts from the plant's table, as its id has no row there and must still be found through
    // the emitter.
    for (const char *nota : {"v.id_nota_fiscal = 10", "v.id_nota_fiscal = 11", "v.id_nota_fiscal = 12",
                             "v.id_nota_fiscal = 13", "v.id_nota_fiscal = 14", "v.id_nota_fiscal = 15",
                             "v.id_nota_fiscal = 16", "v.id_nota_fiscal = 17", "v.id_nota_fiscal = 20",
                             "v.id_nota_fiscal = 99"}) {
        // The compared texts are long JSON rows, so the condition is attached to the failure
        // message to tell which note differs. The trace lasts until the end of this turn of the
        // loop, hence it has to be set inside the loop and before the comparison.
        SCOPED_TRACE(nota);
        // The same condition goes to both views, so the filter itself cannot cause a difference.
        // For note 20 the plant side is empty: v_prod is 77.77 from the emitter, vprod_w07 is the
        // formatted 0 of its COALESCE, and visivel is 0. For note 99 both calls pass the same NULL
        // aggregate through scalar, and the comparison holds when neither view invents a row.
        EXPECT_EQ(linhas("vw_nfe2", nota), linhas("vw_nfe2_antes", nota));
    }
}

} // namespace
