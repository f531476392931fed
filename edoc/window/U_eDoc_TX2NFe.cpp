// TF_eDoc: the NF-e TX2 document — the header, referenced documents, billing,
// authorised readers, items and payments, each group one query whose column
// aliases are the manager's field names (the views VW_NFE2, VW_ITEM_NOTA2 and
// VW_FATURA2 deliver the values already formatted), written by gerarTX2Campos.
#include "edoc/window/U_eDoc.h"

#include "edoc/ClienteEdoc.h"
#include "edoc/window/ConsultasTX2NFe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/Secret.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/RichLog.h"

#include <QLabel>

using namespace orvik;

namespace orvik::edoc::tx2 {

// The header: one row of the note; :V3 chooses the layout-3 variant.
const char *const kQ_TagsNFe = R"SQL(
WITH p AS NOT MATERIALIZED (SELECT CAST(:ID_NOTA AS NUMERIC) id_nota, CAST(:EXISTECST900 AS INTEGER) cst900,
                  CAST(:EXISTECST51 AS INTEGER) cst51, CAST(:EXISTECSTMONOFASICA AS INTEGER) mono,
                  CAST(:IMPRESSORA_EDOC AS VARCHAR) impressora, CAST(:NAO_ENVIA_TRANSP AS INTEGER) nao_envia_transp,
                  CAST(:V3 AS INTEGER) v3, CAST(:INTERMEDIADOR_VIGENTE AS INTEGER) intermed,
                  CAST(:HASHCSRT AS VARCHAR) hash, CAST(:ID_CSRT AS VARCHAR) id_csrt),
n AS (SELECT v.*, p.*,
             v.vbc IS NULL OR (v.crt_c21 = '1' AND p.cst900 = 0) OR p.mono = 1 icms_zero,
             CASE WHEN p.nao_envia_transp = 0 THEN p.v3 = 1 OR v.dest_estrangeiro OR v.dest_mesmo_estado
                  ELSE v.dest_mesmo_municipio END envia_veiculo
        FROM orvik_nfe.vw_nfe2 v CROSS JOIN p
       WHERE v.id_nota_fiscal = p.id_nota AND v.visivel = 1)
SELECT versao_a02 versao_A02, id_a03 ID_A03, cuf_b02 cUF_B02, cnf_b03 cNF_B03, natop_b04 natOp_B04,
       CASE WHEN v3 = 1 THEN indpag_b05 END indPag_B05, mod_b06 mod_B06, serie_b07 serie_B07, nnf_b08 nNF_B08,
       CAST(NULL AS VARCHAR) dEmi_B09, dhemi_b09 dhEmi_B09, CAST(NULL AS VARCHAR) dSaiEnt_B10,
       dhsaient_b10 dhSaiEnt_B10, CAST(NULL AS VARCHAR) hSaiEnt_B10a, tpnf_b11 tpNF_B11, cmunfg_b12 cMunFG_B12,
       '1' tpImp_B21, tpemis_b22 tpEmis_B22, cdv_b23 cDV_B23, tpamb_b24 tpAmb_B24, finnfe_b25 finNFe_B25,
       indfinal_b25a indFinal_B25a, indpres_b25b indPres_B25b,
       CASE WHEN intermed = 1 AND indpres_b25b = '9'
            THEN CASE WHEN tpnf_b11 = '1' THEN CAST(COALESCE(indicador_intermediador, 0) AS VARCHAR) ELSE '0' END
       END indIntermed_b25c,
       '0' procEmi_B26, verproc_b27 verProc_B27, dhcont_b28 dhCont_B28, xjust_b29 xJust_B29,
       cnpj_c02 CNPJ_C02, cpf_c02a CPF_C02a, xnome_c03 xNome_C03, xfant_c04 xFant_C04, xlgr_c06 xLgr_C06,
       nro_c07 nro_C07, xcpl_c08 xCpl_C08, xbairro_c09 xBairro_C09, cmun_c10 cMun_C10, xmun_c11 xMun_C11,
       uf_c12 UF_C12, cep_c13 CEP_C13, '1058' cPais_C14, 'BRASIL' xPais_C15, fone_c16 fone_C16, ie_c17 IE_C17,
       iest_c18 IEST_C18, crt_c21 CRT_C21,
       cnpj_e02 CNPJ_E02, cpf_e03 CPF_E03, idestrangeiro_e03a idEstrangeiro_E03a, xnome_e04 xNome_E04,
       indiedest_e16a indIEDest_E16a, xlgr_e06 xLgr_E06, nro_e07 nro_E07, xcpl_e08 xCpl_E08,
       xbairro_e09 xBairro_E09, cmun_e10 cMun_E10, xmun_e11 xMun_E11, uf_e12 UF_E12, cep_e13 CEP_E13,
       cpais_e14 cPais_E14, xpais_e15 xPais_E15, fone_e16 fone_E16, ie_e17 IE_E17, isuf_e18 ISUF_E18, email_e19 email_E19,
       CASE WHEN icms_zero THEN '0' ELSE vbc END vBC_W03,
       CASE WHEN icms_zero OR vicms IS NULL THEN '0' WHEN v3 = 1 THEN vicms ELSE vicms_sem_fcp END vICMS_W04,
       vicmsdeson_w04a vICMSDeson_W04a, vbcst_w05 vBCST_W05,
       CASE WHEN v3 = 1 THEN vst ELSE vst_sem_fcp END vST_W06,
       CASE WHEN v3 = 0 THEN vfcpst_w06a END vFCPST_W06a, CASE WHEN v3 = 0 THEN vfcpstret_w06b END vFCPSTRet_W06b,
       CASE WHEN mono = 1 OR mono_qbc > 0 THEN orvik_nfe.tx2_valor4(COALESCE(mono_qbc, 0)) END qBCMono_W06b1,
       CASE WHEN mono = 1 OR mono_vicms > 0 THEN orvik_nfe.tx2_valor(COALESCE(mono_vicms, 0)) END vICMSMono_W06c,
       CASE WHEN mono = 1 OR mono_qbc_reten > 0 THEN orvik_nfe.tx2_valor4(COALESCE(mono_qbc_reten, 0)) END qBCMonoReten_W06c1,
       CASE WHEN mono = 1 OR mono_vicms_reten > 0 THEN orvik_nfe.tx2_valor(COALESCE(mono_vicms_reten, 0)) END vICMSMonoReten_W06d,
       CASE WHEN mono = 1 OR mono_qbc_ret > 0 THEN orvik_nfe.tx2_valor4(COALESCE(mono_qbc_ret, 0)) END qBCMonoRet_W06d1,
       CASE WHEN mono = 1 OR mono_vicms_ret > 0 THEN orvik_nfe.tx2_valor(COALESCE(mono_vicms_ret, 0)) END vICMSMonoRet_W06e,
       vprod_w07 vProd_W07, vfrete_w08 vFrete_W08, vseg_w09 vSeg_W09, vdesc_w10 vDesc_W10, vii_w11 vII_W11,
       vipi_w12 vIPI_W12, CASE WHEN v3 = 0 THEN '0.00' END vIPIDevol_W12a, vpis_w13 vPIS_W13,
       vcofins_w14 vCOFINS_W14, voutro_w15 vOutro_W15, vnf_w16 vNF_W16, vtottrib_w16a vTotTrib_W16a,
       modfrete_x02 modFrete_X02, cnpj_x04 CNPJ_X04, cpf_x05 CPF_X05, xnome_x06 xNome_X06, ie_x07 IE_X07,
       xender_x08 xEnder_X08, xmun_x09 xMun_X09, uf_x10 UF_X10,
       CASE WHEN envia_veiculo THEN placa_x19 END placa_X19, CASE WHEN envia_veiculo THEN uf_x20 END UF_X20,
       CASE WHEN envia_veiculo THEN rntc_x21 END RNTC_X21, CASE WHEN envia_veiculo THEN placa_x23 END placa_X23,
       CASE WHEN envia_veiculo AND placa_x23 IS NOT NULL THEN uf_x24 END UF_X24,
       qvol_x27 qVol_X27, esp_x28 esp_X28, marca_x29 marca_X29, pesol_x31 pesoL_X31, pesob_x32 pesoB_X32,
       nlacre_x34 nLacre_X34, infcpl_z03 infCpl_Z03, NULLIF(impressora, '') impressora, iddest_b11a idDest_B11a,
       vfcpufdest_w04c vFCPUFDest_W04c, vicmsufdest_w04e vICMSUFDest_W04e, vicmsufremet_w04g vICMSUFRemet_W04g,
       CASE WHEN v3 = 1 THEN NULL WHEN ind_ie_dest = 9 AND id_dest = 2 THEN '0' ELSE vfcp END vFCP_W04h,
       vserv_x12 vServ_X12, vbcret_x13 vBCRet_X13, picmsret_x14 pICMSRet_X14, vicmsret_x15 vICMSRet_X15,
       cfop_x16 CFOP_X16, cmunfg_x17 cMunFG_X17,
       CASE WHEN v3 = 0 THEN cnpj_zd02 END CNPJ_ZD02, CASE WHEN v3 = 0 THEN xcontato_zd04 END XCONTATO_ZD04,
       CASE WHEN v3 = 0 THEN email_zd05 END EMAIL_ZD05, CASE WHEN v3 = 0 THEN fone_zd06 END FONE_ZD06,
       CASE WHEN hash <> '' THEN NULLIF(id_csrt, '') END idCSRT_ZD08, NULLIF(hash, '') hashCSRT_ZD09,
       id_nota_fiscal id_nota
  FROM n
)SQL";

// The tax codes of the note's items the header rules look at.
const char *const kQ_existeCST = R"SQL(
SELECT COALESCE(MAX(CASE WHEN cst_icms = '900' THEN 1 ELSE 0 END), 0) cst900,
       COALESCE(MAX(CASE WHEN cst_icms = '51' THEN 1 ELSE 0 END), 0) cst51,
       COALESCE(MAX(CASE WHEN cst_icms IN ('02', '15', '53') THEN 1 ELSE 0 END), 0) mono
  FROM orvik_nfe.vw_item_nota2 WHERE id_nota_fiscal = :ID_NOTA
)SQL";

// The note an incoming complementary note complements (same company and
// supplier, the number and series it names): its key when that note's NF-e
// is authorised; otherwise the note's own fields, in the producer form (model
// 04, the supplier's document) for emission purpose 3, else as a note of the
// company (model 01). Layout 2 names the key and the company's note B13 to B20.
const char *const kQ_TagsNFeRefComplementoEntrada = R"SQL(
SELECT CASE WHEN V2 THEN refNFe_BA02 END refNFe_B13, CASE WHEN V2 THEN cUF_BA04 END cUF_B15,
       CASE WHEN V2 THEN AAMM_BA05 END AAMM_B16, CASE WHEN V2 THEN CNPJ_BA06 END CNPJ_B17,
       CASE WHEN V2 THEN mod_BA07 END mod_B18, CASE WHEN V2 THEN serie_BA08 END serie_B19,
       CASE WHEN V2 THEN nNF_BA09 END nNF_B20,
       CASE WHEN NOT V2 THEN refNFe_BA02 END refNFe_BA02, CASE WHEN NOT V2 THEN cUF_BA04 END cUF_BA04,
       CASE WHEN NOT V2 THEN AAMM_BA05 END AAMM_BA05, CASE WHEN NOT V2 THEN CNPJ_BA06 END CNPJ_BA06,
       CASE WHEN NOT V2 THEN mod_BA07 END mod_BA07, CASE WHEN NOT V2 THEN serie_BA08 END serie_BA08,
       CASE WHEN NOT V2 THEN nNF_BA09 END nNF_BA09,
       cUF_BA11, AAMM_BA12, CNPJ_BA13, CPF_BA14, IE_BA15, mod_BA16, serie_BA17, nNF_BA18, chave
  FROM (
SELECT CASE WHEN CF.SITUACAO = 'A' THEN CF.CHAVE_ACESSO END refNFe_BA02,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3
            THEN CAST(EE.CODIGO_ORGAO_SEFAZ AS varchar) END cUF_BA04,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3
            THEN to_char(C.DATA_EMISSAO, 'YYMM') END AAMM_BA05,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3
            THEN orvik_nfe.tx2_digitos(EMP.CGC) END CNPJ_BA06,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3 THEN '01' END mod_BA07,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3
            THEN COALESCE(orvik_nfe.tx2_digitos(C.SERIE), '0') END serie_BA08,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NVL(NF.FINALIDADE_EMISSAO, 1) <> 3
            THEN CAST(C.NOTA_ENTRADA AS varchar) END nNF_BA09,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
            THEN CAST(EF.CODIGO_ORGAO_SEFAZ AS varchar) END cUF_BA11,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
            THEN to_char(C.DATA_EMISSAO, 'YYMM') END AAMM_BA12,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
                 AND length(orvik_nfe.tx2_digitos(F.CGC)) = 14 THEN orvik_nfe.tx2_digitos(F.CGC) END CNPJ_BA13,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
                 AND length(orvik_nfe.tx2_digitos(F.CGC)) <> 14 THEN orvik_nfe.tx2_digitos(F.CGC) END CPF_BA14,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
            THEN COALESCE(orvik_nfe.tx2_digitos(F.INSCRICAO_ESTADUAL), 'ISENTO') END IE_BA15,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3 THEN '04' END mod_BA16,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
            THEN COALESCE(orvik_nfe.tx2_digitos(C.SERIE), '0') END serie_BA17,
       CASE WHEN NVL(CF.SITUACAO, ' ') <> 'A' AND NF.FINALIDADE_EMISSAO = 3
            THEN CAST(C.NOTA_ENTRADA AS varchar) END nNF_BA18,
       COALESCE(substr(trim(PV.VERSAO_XML_NFE), 1, 1) = '2', FALSE) V2, C.SEQUENCIAL_NOTA_ENTRADA ordem,
       NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF
  LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
  JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA AND NVL(NF.TIPO_DOCUMENTO, 0) = 0
  JOIN ORVIK_MAT.NOTA_ENTRADA C ON C.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND C.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
   AND C.NOTA_ENTRADA = NE.NOTA_COMPLEMENTO AND NVL(C.SERIE, ' ') = NVL(NE.SERIE_COMPLEMENTO, NVL(C.SERIE, ' '))
   AND C.SEQUENCIAL_NOTA_ENTRADA <> NE.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ORVIK_NFE.NOTA_FISCAL CF ON CF.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL
  LEFT JOIN ORVIK_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN ORVIK_MAT.ESTADO EE ON EE.UF = EMP.UF
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_MAT.ESTADO EF ON EF.UF = F.UF
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NVL(NE.COMPLEMENTO, 0) = 1 AND NE.NOTA_COMPLEMENTO IS NOT NULL
) R ORDER BY ordem
)SQL";

// The notes the items of an indirect export were bought with.
const char *const kQ_nfRef_Exportacao_indireta = R"SQL(
SELECT DISTINCT orvik_nfe.tx2_digitos(E.CHAVE_NFE) refNFe_BA02, I.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.ITEM_NOTA I
  JOIN ORVIK_NFE.ITEM_NOTA_EXPORTACAO_INDIRETA E ON E.ID_ITEM_NOTA = I.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA AND length(orvik_nfe.tx2_digitos(E.CHAVE_NFE)) = 44
 ORDER BY 1
)SQL";

// The incoming note a cattle settlement's outgoing return note returns: the
// settlement's return incoming note (a natural-person rancher), else its own
// incoming note. By its key when known (the plant's NF-e authorised, else the
// key typed for a note issued by others); otherwise as a note of the plant or
// of a supplier with a CNPJ (model 01), or in the producer form (model 04).
// Layout 2 names them B13 to B20ha, the others BA02 to BA18. A note the NF-e
// already references by its own reference is left to that one.
const char *const kQ_TagsNFeRefDevolucao = R"SQL(
WITH R AS (
SELECT CASE WHEN RF.SITUACAO = 'A' THEN RF.CHAVE_ACESSO
            WHEN length(orvik_nfe.tx2_digitos(NE.CHAVE_ACESSO_NFE)) = 44 THEN orvik_nfe.tx2_digitos(NE.CHAVE_ACESSO_NFE)
       END chave_ref,
       RF.ID_NOTA_FISCAL IS NULL AND length(COALESCE(orvik_nfe.tx2_digitos(F.CGC), '')) <> 14 produtor,
       CASE WHEN RF.ID_NOTA_FISCAL IS NOT NULL THEN EE.CODIGO_ORGAO_SEFAZ ELSE EF.CODIGO_ORGAO_SEFAZ END cuf,
       to_char(NE.DATA_EMISSAO, 'YYMM') aamm,
       CASE WHEN RF.ID_NOTA_FISCAL IS NOT NULL THEN orvik_nfe.tx2_digitos(EMP.CGC) ELSE orvik_nfe.tx2_digitos(F.CGC) END doc,
       COALESCE(orvik_nfe.tx2_digitos(F.INSCRICAO_ESTADUAL), 'ISENTO') ie,
       COALESCE(orvik_nfe.tx2_digitos(NE.SERIE), '0') serie, CAST(NE.NOTA_ENTRADA AS varchar) numero,
       COALESCE(substr(trim(PV.VERSAO_XML_NFE), 1, 1) = '2', FALSE) V2, A.ID_ACERTO ordem, NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF
  LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_PEC.ACERTO A ON A.SEQ_NOTA_SAIDA_DEVOLUCAO = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_MAT.NOTA_ENTRADA NE
    ON NE.SEQUENCIAL_NOTA_ENTRADA = COALESCE(A.SEQ_NOTA_ENTRADA_DEVOLUCAO, A.SEQUENCIAL_NOTA_ENTRADA)
  LEFT JOIN LATERAL (SELECT X.ID_NOTA_FISCAL, X.SITUACAO, X.CHAVE_ACESSO FROM ORVIK_NFE.NOTA_FISCAL X
                      WHERE X.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
                         OR (NE.ID_NOTA_FISCAL IS NULL AND X.SEQUENCIAL_NOTA = NE.SEQUENCIAL_NOTA_ENTRADA
                             AND X.TIPO_DOCUMENTO = 0)
                      ORDER BY X.ID_NOTA_FISCAL DESC LIMIT 1) RF ON TRUE
  LEFT JOIN ORVIK_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN ORVIK_MAT.ESTADO EE ON EE.UF = EMP.UF
  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN ORVIK_MAT.ESTADO EF ON EF.UF = F.UF
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA
   AND (RF.ID_NOTA_FISCAL IS NULL
        OR RF.ID_NOTA_FISCAL IS DISTINCT FROM COALESCE(NF.ID_NOTA_FISCAL_REFERENCIA, NS.ID_NOTA_FISCAL_REFERENCIA))
), C AS (
SELECT R.*, chave_ref IS NULL AND NOT produtor nota, chave_ref IS NULL AND produtor nota_produtor FROM R
)
SELECT CASE WHEN V2 THEN chave_ref END refNFe_B13, CASE WHEN NOT V2 THEN chave_ref END refNFe_BA02,
       CASE WHEN V2 AND nota THEN CAST(cuf AS varchar) END cUF_B15,
       CASE WHEN NOT V2 AND nota THEN CAST(cuf AS varchar) END cUF_BA04,
       CASE WHEN V2 AND nota_produtor THEN CAST(cuf AS varchar) END cUF_B20b,
       CASE WHEN NOT V2 AND nota_produtor THEN CAST(cuf AS varchar) END cUF_BA11,
       CASE WHEN V2 AND nota THEN aamm END AAMM_B16, CASE WHEN NOT V2 AND nota THEN aamm END AAMM_BA05,
       CASE WHEN V2 AND nota_produtor THEN aamm END AAMM_B20c,
       CASE WHEN NOT V2 AND nota_produtor THEN aamm END AAMM_BA12,
       CASE WHEN V2 AND nota THEN doc END CNPJ_B17, CASE WHEN NOT V2 AND nota THEN doc END CNPJ_BA06,
       CASE WHEN V2 AND nota_produtor AND length(doc) = 14 THEN doc END CNPJ_B20d,
       CASE WHEN NOT V2 AND nota_produtor AND length(doc) = 14 THEN doc END CNPJ_BA13,
       CASE WHEN V2 AND nota_produtor AND length(doc) <> 14 THEN doc END CPF_B20e,
       CASE WHEN NOT V2 AND nota_produtor AND length(doc) <> 14 THEN doc END CPF_BA14,
       CASE WHEN V2 AND nota_produtor THEN ie END IE_B20f, CASE WHEN NOT V2 AND nota_produtor THEN ie END IE_BA15,
       CASE WHEN V2 AND nota THEN '01' END mod_B18, CASE WHEN NOT V2 AND nota THEN '01' END mod_BA07,
       CASE WHEN V2 AND nota_produtor THEN '04' END mod_B20g,
       CASE WHEN NOT V2 AND nota_produtor THEN '04' END mod_BA16,
       CASE WHEN V2 AND nota THEN serie END serie_B19, CASE WHEN NOT V2 AND nota THEN serie END serie_BA08,
       CASE WHEN V2 AND nota_produtor THEN serie END serie_B20h,
       CASE WHEN NOT V2 AND nota_produtor THEN serie END serie_BA17,
       CASE WHEN V2 AND nota THEN numero END nNF_B20, CASE WHEN NOT V2 AND nota THEN numero END nNF_BA09,
       CASE WHEN V2 AND nota_produtor THEN numero END nNF_B20ha,
       CASE WHEN NOT V2 AND nota_produtor THEN numero END nNF_BA18,
       CAST(NULL AS varchar) refCTe_BA19, chave
  FROM C ORDER BY ordem
)SQL";

// The documents listed on an incoming note: an NF-e of the system or a key alone.
const char *const kQ_TagsNFeRefEntradaDocumentos = R"SQL(
SELECT COALESCE(orvik_nfe.tx2_digitos(D.CHAVE_ACESSO), R.CHAVE_ACESSO) refNFe_BA02, NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF
  JOIN ORVIK_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA
  LEFT JOIN ORVIK_NFE.NOTA_FISCAL R ON R.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NVL(NF.TIPO_DOCUMENTO, 0) = 0
   AND NVL(COALESCE(orvik_nfe.tx2_digitos(D.CHAVE_ACESSO), R.CHAVE_ACESSO), ' ') <> ' '
 ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS
)SQL";

// The notes this one complements or returns, by their keys: the note's own
// reference and the documents listed on its outgoing note.
const char *const kQ_TagsNFeRefSaidaDocumentos = R"SQL(
SELECT X.refNFe_BA02, X.chave FROM (
SELECT R.CHAVE_ACESSO refNFe_BA02, NF.ID_NOTA_FISCAL chave, 0 ordem, 0 id
  FROM ORVIK_NFE.NOTA_FISCAL NF
  LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_NFE.NOTA_FISCAL R ON R.ID_NOTA_FISCAL = COALESCE(NF.ID_NOTA_FISCAL_REFERENCIA, NS.ID_NOTA_FISCAL_REFERENCIA)
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NVL(R.CHAVE_ACESSO, ' ') <> ' '
UNION ALL
SELECT COALESCE(orvik_nfe.tx2_digitos(D.CHAVE_ACESSO), R.CHAVE_ACESSO), NF.ID_NOTA_FISCAL, 1, D.ID_NOTA_SAIDA_DOCUMENTOS
  FROM ORVIK_NFE.NOTA_FISCAL NF
  JOIN ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN ORVIK_NFE.NOTA_FISCAL R ON R.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NVL(COALESCE(orvik_nfe.tx2_digitos(D.CHAVE_ACESSO), R.CHAVE_ACESSO), ' ') <> ' '
) X ORDER BY X.ordem, X.id
)SQL";

// The rancher's notes of the cattle an incoming settlement note buys: the key
// of a producer's NF-e alone, else the producer note's fields (the B20 names
// in layout 2, the BA names in the others).
const char *const kQ_TagsNFeRefNotasProdutor = R"SQL(
WITH R AS (SELECT P.*, P.CHAVE_ACESSO IS NULL AND V.V2 CAMPOS_B20, P.CHAVE_ACESSO IS NULL AND NOT V.V2 CAMPOS_BA
             FROM ORVIK_NFE.VW_NOTA_FISCAL_PRODUTOR2 P
             CROSS JOIN (SELECT COALESCE(substr(trim(PV.VERSAO_XML_NFE), 1, 1) = '2', FALSE) V2
                           FROM ORVIK_NFE.NOTA_FISCAL NF
                           LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
                          WHERE NF.ID_NOTA_FISCAL = :ID_NOTA) V
            WHERE P.ID_NOTA_FISCAL = :ID_NOTA)
SELECT CASE WHEN CAMPOS_B20 THEN C_UF END cUF_B20b, CASE WHEN CAMPOS_BA THEN C_UF END cUF_BA11,
       CASE WHEN CAMPOS_B20 THEN AAMM END AAMM_B20c, CASE WHEN CAMPOS_BA THEN AAMM END AAMM_BA12,
       CASE WHEN CAMPOS_B20 AND length(DOCUMENTO) = 14 THEN DOCUMENTO END CNPJ_B20d,
       CASE WHEN CAMPOS_BA AND length(DOCUMENTO) = 14 THEN DOCUMENTO END CNPJ_BA13,
       CASE WHEN CAMPOS_B20 AND length(DOCUMENTO) <> 14 THEN DOCUMENTO END CPF_B20e,
       CASE WHEN CAMPOS_BA AND length(DOCUMENTO) <> 14 THEN DOCUMENTO END CPF_BA14,
       CASE WHEN CAMPOS_B20 THEN IE END IE_B20f, CASE WHEN CAMPOS_BA THEN IE END IE_BA15,
       CASE WHEN CAMPOS_B20 THEN MODELO END mod_B20g, CASE WHEN CAMPOS_BA THEN MODELO END mod_BA16,
       CASE WHEN CAMPOS_B20 THEN SERIE END serie_B20h, CASE WHEN CAMPOS_BA THEN SERIE END serie_BA17,
       CASE WHEN CAMPOS_B20 THEN NUMERO END nNF_B20ha, CASE WHEN CAMPOS_BA THEN NUMERO END nNF_BA18,
       CHAVE_ACESSO REFNFE_BA02, ID_NOTA_FISCAL chave
  FROM R
 ORDER BY ID_NOTA_FISCAL_PRODUTOR
)SQL";

// The invoice: the positive duplicates' total; the discount goes as "0.00".
const char *const kQ_TagsNFeFatura = R"SQL(
SELECT NF.NUMERO_DOCUMENTO nFat_Y03, orvik_nfe.tx2_valor(SUM(F.V_DUP)) vOrig_Y04, '0.00' vDesc_Y05,
       orvik_nfe.tx2_valor(SUM(F.V_DUP)) vLiq_Y06, NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.VW_FATURA2 F JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL
 WHERE F.ID_NOTA_FISCAL = :ID_NOTA AND F.V_DUP > 0
 GROUP BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL
)SQL";

// Numbers the duplicates in the order they are written: the first becomes "001", the second "002".
// The filter V_DUP > 0 is the same as in kQ_TagsNFeFatura and must stay so, or the invoice total
// would no longer be the sum of these lines. Amounts of 100, 0 and 50 give a total of 150 and the
// numbers 001 and 002, because the zero row is removed before numbering.
const char *const kQ_TagsNFeDuplicatas = R"SQL(
SELECT lpad(CAST(row_number() OVER (ORDER BY F.N_DUP, F.DVENC, F.V_DUP) AS VARCHAR), 3, '0') nDup_Y08,
       F.DVENC dVenc_Y09, orvik_nfe.tx2_valor(F.V_DUP) vDup_Y10, F.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :ID_NOTA AND F.V_DUP > 0
 ORDER BY F.N_DUP, F.DVENC, F.V_DUP
)SQL";

// A document of 14 digits goes out as a CNPJ and one of another length as a CPF, so a reader gets
// exactly one of the two fields. Entities without a document are dropped, since they would produce
// a part with no field in it.
const char *const kQ_TagsNFeAutorizaXML = R"SQL(
SELECT CASE WHEN length(D.DOC) = 14 THEN D.DOC END CNPJ_GA02, CASE WHEN length(D.DOC) <> 14 THEN D.DOC END CPF_GA03,
       D.ID_ENTIDADE chave
  FROM (SELECT A.ID_ENTIDADE, orvik_nfe.tx2_digitos(E.CPF_CNPJ) DOC
          FROM ORVIK_NFE.NOTA_FISCAL_AUTORIZA_XML A JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE
         WHERE A.ID_NOTA_FISCAL = :ID_NOTA) D
 WHERE D.DOC IS NOT NULL
 ORDER BY D.ID_ENTIDADE
)SQL";

// The items in the current layout (:V3 = 1 the layout-3 variant), by item number.
// :VENDA_CAIXA 1: the database sells a product packed several to a box by the box.
const char *const kQ_TagsNFeItem = R"SQL(
WITH p AS NOT MATERIALIZED (SELECT CAST(:ID_NOTA_FISCAL AS NUMERIC) id, CAST(:V3 AS INTEGER) v3,
                  CAST(:CODIGO_BARRA_VIGENTE AS INTEGER) barra, CAST(:VENDA_CAIXA AS INTEGER) venda_caixa),
-- the recipient's values the item rules read, from the note's own rows and planned apart: read from the
-- header view, joined to the items' view, they cost more to plan than the items themselves (uf_e12 is the
-- recipient's state, "EX" abroad)
n AS MATERIALIZED (SELECT pn.regime_tributario, orvik_nfe.tx2_ind_ie_dest(ent.uf, ent.rg_inscricao) ind_ie_dest,
                          orvik_nfe.tx2_id_dest(ent.uf, emp.uf) id_dest, ent.uf uf_e12
                     FROM orvik_nfe.nota_fiscal nf CROSS JOIN p
                     LEFT JOIN orvik_fis.empresa emp ON emp.codigo_empresa = nf.codigo_empresa
                     LEFT JOIN orvik_nfe.parametros pn ON pn.codigo_empresa = nf.codigo_empresa
                     LEFT JOIN orvik_ven.entidade ent ON ent.id_entidade = nf.id_entidade
                    WHERE nf.id_nota_fiscal = p.id),
i AS (SELECT it.*, p.*, n.*,
             row_number() OVER (ORDER BY it.n_item, it.id_item_nota) rn,
             CASE WHEN length(it.cst_icms) = 3 THEN NULL ELSE it.cst_icms END cst2,
             COALESCE(length(it.cst_icms) = 3
                      AND it.cst_icms IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900'),
                      FALSE) codigo_sn
        FROM orvik_nfe.vw_item_nota2 it CROSS JOIN p CROSS JOIN n
       WHERE it.id_nota_fiscal = p.id),
j AS (SELECT i.*,
             codigo_sn AND COALESCE(regime_tributario, 3) = 1 simples,
             (cst2 IN ('00', '10', '20', '51', '70', '90') AND NOT codigo_sn) OR cst_icms = '900' tributado,
             cst2 IN ('02', '15', '53', '61') AND NOT codigo_sn monofasico,
             (cst2 IN ('10', '30', '70', '90') AND NOT codigo_sn) OR cst_icms IN ('203', '900') substituicao,
             COALESCE(tributacao_monofasica, 0) = 1 AND NOT codigo_sn tributacao_mono,
             v3 = 0 AND venda_caixa = 1 AND COALESCE(quantidade_caixa, 0) > 0 AND COALESCE(quantidade_embalagem, 0) > 1 caixa,
             COALESCE(tipo_devolucao = 'V', FALSE) so_valor,
             COALESCE(codigo_produto_anp, '0') <> '0' combustivel,
             COALESCE(aliq_icms_interna_uf_destino, 0) > 0 difal
        FROM i)
SELECT CAST(rn AS VARCHAR) nItem_H02, c_prod cProd_I02,
       CASE WHEN v3 = 1 THEN COALESCE(NULLIF(ean, ''), ' ')
            WHEN caixa THEN COALESCE(gtin14, NULLIF(ean, ''), 'SEM GTIN')
            ELSE COALESCE(NULLIF(dun14, ''), NULLIF(ean, ''), 'SEM GTIN') END cEAN_I03,
       CASE WHEN barra = 1 THEN NULLIF(ean, '') END cBarra_I03a,
       x_prod xProd_I04, ncm NCM_I05, cest CEST_I05c,
       CASE WHEN v3 = 0 AND cest IS NOT NULL THEN 'S' END indEscala_I05d,
       CASE WHEN v3 = 0 THEN codigo_beneficio END cBenef_I05f, cfop CFOP_I08,
       CASE WHEN caixa THEN 'CX' ELSE u_com END uCom_I09,
       CASE WHEN so_valor THEN '0' WHEN caixa THEN orvik_nfe.tx2_valor4(q_com / quantidade_embalagem)
            ELSE orvik_nfe.tx2_valor4(q_com) END qCom_I10,
       CASE WHEN caixa THEN trim(to_char(CAST(v_un_com AS NUMERIC) * quantidade_embalagem, 'FM99999999990.0000000000'))
            ELSE v_un_com END vUnCom_I10a,
       orvik_nfe.tx2_valor(v_prod) vProd_I11,
       CASE WHEN v3 = 1 THEN COALESCE(NULLIF(ean, ''), ' ') ELSE COALESCE(NULLIF(ean, ''), 'SEM GTIN') END cEANTrib_I12,
       CASE WHEN barra = 1 THEN NULLIF(ean, '') END cBarraTrib_I71,
       COALESCE(unidade_tributavel, u_com) uTrib_I13,
       CASE WHEN so_valor THEN '0' ELSE orvik_nfe.tx2_valor4(COALESCE(NULLIF(quantidade, 0), q_com)) END qTrib_I14,
       trim(to_char(COALESCE(NULLIF(valor_unitario, 0), CAST(v_un_com AS NUMERIC)), 'FM99999999990.0000000000')) vUnTrib_I14a,
       NULLIF(orvik_nfe.tx2_valor(valor_frete), '0.00') vFrete_I15,
       NULLIF(orvik_nfe.tx2_valor(valor_seguro), '0.00') vSeg_I16,
       NULLIF(orvik_nfe.tx2_valor(valor_desconto), '0.00') vDesc_I17,
       NULLIF(orvik_nfe.tx2_valor(valor_outros), '0.00') vOutro_I17a, '1' indTot_I17b,
       informacoes_adicionais infAdProd_V01,
       CASE WHEN simples THEN '0' ELSE CAST(CASE WHEN origem = 9 THEN 0 ELSE COALESCE(origem, 0) END AS VARCHAR) END orig_N11,
       CASE WHEN simples OR codigo_sn THEN NULL ELSE cst2 END CST_N12,
       CASE WHEN monofasico OR cst2 IN ('30', '40', '41', '50', '60') OR simples THEN NULL
            ELSE CAST(modalidade_base_icms AS VARCHAR) END modBC_N13,
       CASE WHEN monofasico OR (cst2 = '51' AND orvik_nfe.tx2_valor(COALESCE(base_icms, 0)) = '0.00') THEN NULL
            WHEN tributado THEN orvik_nfe.tx2_valor(COALESCE(base_icms, 0)) END vBC_N15,
       CASE WHEN monofasico OR (cst2 = '51' AND orvik_nfe.tx2_valor(COALESCE(base_icms, 0)) = '0.00') THEN NULL
            WHEN tributado THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_icms, 0) - COALESCE(aliquota_fcp, 0)) END pICMS_N16,
       CASE WHEN monofasico OR (cst2 = '51' AND orvik_nfe.tx2_valor(COALESCE(base_icms, 0)) = '0.00') THEN NULL
            WHEN tributado THEN orvik_nfe.tx2_valor(COALESCE(valor_icms, 0) - COALESCE(valor_fcp, 0)) END vICMS_N17,
       CASE WHEN NOT (ind_ie_dest = 9 AND id_dest = 2) AND tributado AND COALESCE(aliquota_fcp, 0) <> 0
            THEN orvik_nfe.tx2_valor(COALESCE(base_fcp, base_icms, 0)) END vBCFCP_N17a,
       CASE WHEN NOT (ind_ie_dest = 9 AND id_dest = 2) AND tributado AND COALESCE(aliquota_fcp, 0) <> 0
            THEN orvik_nfe.tx2_valor4(aliquota_fcp) END pFCP_N17b,
       CASE WHEN NOT (ind_ie_dest = 9 AND id_dest = 2) AND tributado AND COALESCE(aliquota_fcp, 0) <> 0
            THEN orvik_nfe.tx2_valor(COALESCE(valor_fcp, 0)) END vFCP_N17c,
       CASE WHEN cst2 IN ('10', '30', '70', '90') THEN orvik_nfe.tx2_valor(COALESCE(base_fcp_st, 0)) END vBCFCPST_N23a,
       CASE WHEN cst2 IN ('10', '30', '70', '90') THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_fcp_st, 0)) END pFCPST_N23b,
       CASE WHEN cst2 IN ('10', '30', '70', '90') THEN orvik_nfe.tx2_valor(COALESCE(valor_fcp_st, 0)) END vFCPST_N23d,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor4(aliquota_st_retido) END pST_N26a,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(valor_icms_substituto) END vICMSSubstituto_N26b,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(base_fcp_st_retido) END vBCFCPSTRet_N27a,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor4(aliquota_fcp_st_retido) END pFCPSTRet_N27b,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(valor_fcp_st_retido) END vFCPSTRet_N27d,
       CASE WHEN v3 = 0 AND valor_icms_desonerado IS NOT NULL AND cst2 IN ('20', '30', '40', '41', '50', '70', '90')
            THEN orvik_nfe.tx2_valor(valor_icms_desonerado) END vICMSDeson_N28a,
       CASE WHEN tributacao_mono AND cst2 IN ('02', '15', '53') THEN orvik_nfe.tx2_valor4(qbcmono) END qBCMono_N37a,
       CASE WHEN tributacao_mono AND cst2 IN ('02', '15', '53') THEN orvik_nfe.tx2_valor4(adremicms) END adRemICMS_N38,
       CASE WHEN tributacao_mono AND cst2 IN ('02', '15', '53') THEN orvik_nfe.tx2_valor(vicmsmono) END vICMSMono_N39,
       CASE WHEN substituicao THEN CAST(modalidade_base_st AS VARCHAR) END modBCST_N18,
       CASE WHEN substituicao AND modalidade_base_st = 4 AND mva_st IS NOT NULL THEN orvik_nfe.tx2_valor4(mva_st) END pMVAST_N19,
       CASE WHEN substituicao AND valor_st IS NOT NULL THEN orvik_nfe.tx2_valor(COALESCE(base_st, 0)) END vBCST_N21,
       CASE WHEN substituicao AND valor_st IS NOT NULL
            THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_st, 0) - COALESCE(aliquota_fcp_st, 0)) END pICMSST_N22,
       CASE WHEN substituicao THEN orvik_nfe.tx2_valor(COALESCE(valor_st, 0) - COALESCE(valor_fcp_st, 0)) END vICMSST_N23,
       CASE WHEN tributacao_mono AND cst2 = '15' THEN orvik_nfe.tx2_valor4(qbcmonoreten) END qBCMonoReten_N39a,
       CASE WHEN tributacao_mono AND cst2 = '15' THEN orvik_nfe.tx2_valor4(adremicmsreten) END adRemICMSReten_N40,
       CASE WHEN tributacao_mono AND cst2 = '15' THEN orvik_nfe.tx2_valor(vicmsmonoreten) END vICMSMonoReten_N41,
       CASE WHEN tributacao_mono AND cst2 = '15' AND motredadrem <> 9 AND reducao_base_icms > 0
            THEN orvik_nfe.tx2_valor(reducao_base_icms) END pRedAdRem_N47,
       CASE WHEN tributacao_mono AND cst2 = '15' AND motredadrem <> 9 AND reducao_base_icms > 0
            THEN CAST(motredadrem AS VARCHAR) END motRedAdRem_N48,
       CASE WHEN cst2 IN ('20', '51', '70', '90') OR cst_icms = '900'
            THEN NULLIF(orvik_nfe.tx2_valor(COALESCE(reducao_base_icms, 0)), '0.00') END pRedBC_N14,
       CASE WHEN cst2 IN ('30', '70', '90') OR cst_icms = '900'
            THEN NULLIF(orvik_nfe.tx2_valor(COALESCE(reducao_base_st, 0)), '0.00') END pRedBCST_N20,
       CASE WHEN valor_icms_desonerado IS NULL THEN NULL
            WHEN v3 = 1 AND cst2 IN ('20', '30', '40', '41', '50', '51', '70', '90') THEN CAST(motivo_desoneracao AS VARCHAR)
            WHEN v3 = 0 AND (cst2 IN ('30', '40', '41', '51', '90') OR codigo_beneficio IS NOT NULL)
            THEN CAST(motivo_desoneracao AS VARCHAR) END motDesICMS_N28,
       CASE WHEN tag_icms = '051' AND icms_diferido > 0 THEN COALESCE(orvik_nfe.tx2_valor(valor_icms_operacao), '0') END VICMSOP_N16A,
       CASE WHEN tag_icms = '051' AND icms_diferido > 0 THEN orvik_nfe.tx2_valor4(icms_diferido) END PDIF_N16B,
       CASE WHEN tag_icms = '051' AND icms_diferido > 0 THEN COALESCE(orvik_nfe.tx2_valor(valor_icms_diferido), '0') END VICMSDIF_N16C,
       CASE WHEN tributacao_mono AND cst2 = '53' THEN orvik_nfe.tx2_valor(vicmsmonoop) END vICMSMonoOP_N41a,
       CASE WHEN tributacao_mono AND cst2 = '53' THEN orvik_nfe.tx2_valor4(icms_diferido) END pDif_n42,
       CASE WHEN tributacao_mono AND cst2 = '53' THEN orvik_nfe.tx2_valor(vicmsmonodif) END vICMSMonoDif_N43,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(COALESCE(base_st_retido, 0)) END vBCSTRet_N26,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(COALESCE(valor_st_retido, 0)) END vICMSSTRet_N27,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(COALESCE(base_st, 0)) END vBCSTDest_N31,
       CASE WHEN cst2 = '60' THEN orvik_nfe.tx2_valor(COALESCE(valor_st, 0)) END vICMSSTDest_N32,
       CASE WHEN v3 = 1 AND valor_icms_desonerado IS NOT NULL THEN orvik_nfe.tx2_valor(valor_icms_desonerado) END vICMSDeson_N27a,
       CASE WHEN tributacao_mono AND cst2 = '61' THEN orvik_nfe.tx2_valor4(qbcmonoret) END qBCMonoRet_N43a,
       CASE WHEN tributacao_mono AND cst2 = '61' THEN orvik_nfe.tx2_valor4(adremicmsret) END adRemICMSRet_N44,
       CASE WHEN tributacao_mono AND cst2 = '61' THEN orvik_nfe.tx2_valor(vicmsmonoret) END vICMSMonoRet_N45,
       CASE WHEN simples OR cst_icms IN ('101', '102', '201', '202', '900') THEN cst_icms END CSOSN_N12a,
       CASE WHEN cst_icms IN ('101', '201', '900') AND COALESCE(aliquota_credito_sn, 0) <> 0
            THEN orvik_nfe.tx2_valor4(aliquota_credito_sn) END pCredSN_N29,
       CASE WHEN cst_icms IN ('101', '201', '900') AND COALESCE(valor_credito_sn, 0) <> 0
            THEN orvik_nfe.tx2_valor(valor_credito_sn) END vCredICMSSN_N30,
       enquadramento_ipi cEnq_O06, cst_ipi CST_O09,
       CASE WHEN tag_ipi = '07' THEN orvik_nfe.tx2_valor(COALESCE(base_ipi, 0)) END vBC_O10,
       CASE WHEN tag_ipi = '07' THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_ipi, 0)) END pIPI_O13,
       CASE WHEN tag_ipi = '07' THEN orvik_nfe.tx2_valor(COALESCE(v_ipi, 0)) END vIPI_O14,
       CASE WHEN COALESCE(valor_ii, 0) <> 0 THEN orvik_nfe.tx2_valor(COALESCE(base_ii, 0)) END vBC_P02,
       CASE WHEN COALESCE(valor_ii, 0) <> 0 THEN orvik_nfe.tx2_valor(COALESCE(despesas_aduaneiras, 0)) END vDespAdu_P03,
       CASE WHEN COALESCE(valor_ii, 0) <> 0 THEN orvik_nfe.tx2_valor(valor_ii) END vII_P04,
       CASE WHEN COALESCE(valor_ii, 0) <> 0 THEN orvik_nfe.tx2_valor(COALESCE(valor_iof, 0)) END vIOF_P05,
       cst_pis CST_Q06,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_pis) THEN orvik_nfe.tx2_valor(COALESCE(base_pis, 0)) END vBC_Q07,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_pis) THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_pis, 0)) END pPis_Q08,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_pis) OR cst_pis = '03' THEN orvik_nfe.tx2_valor(COALESCE(valor_pis, 0)) END vPIS_Q09,
       CASE WHEN cst_pis = '03' THEN orvik_nfe.tx2_valor4(COALESCE(NULLIF(quantidade, 0), q_com)) END qBCProd_Q10,
       CASE WHEN cst_pis = '03' THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_pis, 0)) END vAliqProd_Q11,
       cst_cofins CST_S06,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_cofins) THEN orvik_nfe.tx2_valor(COALESCE(base_cofins, 0)) END vBC_S07,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_cofins) THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_cofins, 0)) END pcofins_S08,
       CASE WHEN orvik_nfe.pis_cofins_com_base(cst_cofins) OR cst_cofins = '03' THEN orvik_nfe.tx2_valor(COALESCE(valor_cofins, 0)) END vcofins_S11,
       CASE WHEN cst_cofins = '03' THEN orvik_nfe.tx2_valor4(COALESCE(NULLIF(quantidade, 0), q_com)) END qBCProd_S09,
       CASE WHEN cst_cofins = '03' THEN orvik_nfe.tx2_valor4(COALESCE(aliquota_cofins, 0)) END vAliqProd_S10,
       COALESCE(orvik_nfe.tx2_valor(valor_tributos), '0') vTotTrib_M02,
       CASE WHEN combustivel THEN COALESCE(NULLIF(trim(uf_consumo), ''), uf_e12) END UFCons_LA06,
       CASE WHEN combustivel THEN codigo_produto_anp END cProdANP_LA02,
       CASE WHEN combustivel THEN descricao_produto_anp END descANP_LA03,
       CASE WHEN combustivel THEN orvik_nfe.tx2_valor4(percentual_indice_mistura) END pBio_LA17,
       numero_recopi nRECOPI_LB01,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(COALESCE(base_icms_uf_destino, 0)) END vBCUFDest_NA03,
       CASE WHEN difal AND orvik_nfe.tx2_valor(COALESCE(valor_fcp_uf_destino, 0)) <> '0.00'
            THEN orvik_nfe.tx2_valor(COALESCE(base_icms_uf_destino, 0)) END vBCFCPUfDest_NA04,
       CASE WHEN difal THEN orvik_nfe.tx2_valor4(COALESCE(percentual_fcp_uf_destino, 0)) END pFCPUFDest_NA05,
       CASE WHEN difal THEN orvik_nfe.tx2_valor4(aliq_icms_interna_uf_destino) END pICMSUFDest_NA07,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(COALESCE(aliquota_icms_inter, 0)) END pICMSInter_NA09,
       CASE WHEN difal THEN orvik_nfe.tx2_valor4(COALESCE(percentual_icms_inter_part, 0)) END pICMSInterPart_NA11,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(COALESCE(valor_fcp_uf_destino, 0)) END vFCPUFDest_NA13,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(COALESCE(valor_icms_uf_destino, 0)) END vICMSUFDest_NA15,
       CASE WHEN difal THEN orvik_nfe.tx2_valor(COALESCE(valor_icms_uf_remetente, 0)) END vICMSUFRemet_NA17,
       substr(pedido_cliente, 1, 15) xPED_I60,
       lpad(CAST(COALESCE(item_pedido_cliente, rn) AS VARCHAR), 6, '0') nItemPed_I61,
       id_item_nota
  FROM j
 ORDER BY rn
)SQL";

// The note's own payment (no card sale): the tax-authority code, else by the
// collection kind for a normal exit note, "99" for an entry note, "90" for
// another purpose of issue.
const char *const kQ_ParteNFe = R"SQL(
WITH p AS NOT MATERIALIZED (SELECT CAST(:ID_NOTA_FISCAL AS NUMERIC) id, CAST(:DESCRICAO_99 AS INTEGER) descricao_99),
x AS (SELECT NF.*, EC.TIPO TIPO_COBRANCA, EC.DESCRICAO DESCRICAO_COBRANCA, p.descricao_99,
             CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) <> 1 THEN '90'
                  WHEN NF.FORMA_PGTO_SEFAZ IS NOT NULL THEN NF.FORMA_PGTO_SEFAZ
                  WHEN NF.TIPO_DOCUMENTO = 1 THEN CASE EC.TIPO WHEN 'AV' THEN '01' WHEN 'CH' THEN '02' WHEN 'CA' THEN '05'
                                                               WHEN 'CO' THEN '15' ELSE '99' END
                  ELSE '99' END CODIGO
        FROM ORVIK_NFE.NOTA_FISCAL NF CROSS JOIN p
        LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NF.ID_ESPECIE_COBRANCA
       WHERE NF.ID_NOTA_FISCAL = p.id)
SELECT CODIGO TPAG_YA02, CASE WHEN CODIGO = '99' AND descricao_99 = 1 THEN DESCRICAO_COBRANCA END XPAG_YA02A,
       CASE WHEN NVL(FINALIDADE_EMISSAO, 1) <> 1 OR CODIGO = '90' THEN '0.00'
            ELSE orvik_nfe.tx2_valor(COALESCE(VALOR_TOTAL, 0)) END VPAG_YA03,
       CAST(NULL AS VARCHAR) TPINTEGRA_YA04a, CAST(NULL AS VARCHAR) CNPJ_YA05, ID_NOTA_FISCAL
  FROM x
)SQL";

// A card sale: the note's order collected by card ("CT") with its last card transaction.
const char *const kQ_TagsNFePagamentoCartao = R"SQL(
WITH p AS NOT MATERIALIZED (SELECT CAST(:ID_NOTA_FISCAL AS NUMERIC) id, CAST(:ENVIOU_B25C AS INTEGER) enviou,
                  CAST(:CNPJ_INTERMED AS VARCHAR) cnpj_intermed, CAST(:DESCRICAO_99 AS INTEGER) descricao_99,
                  CAST(:CNPJ_CARTAO AS INTEGER) cnpj_cartao)
SELECT COALESCE(NF.FORMA_PGTO_SEFAZ, '03') TPAG_YA02,
       CASE WHEN COALESCE(NF.FORMA_PGTO_SEFAZ, '03') = '99' AND p.descricao_99 = 1 THEN EC.DESCRICAO END xPag_YA02a,
       orvik_nfe.tx2_valor(COALESCE(NF.VALOR_TOTAL, 0)) VPAG_YA03,
       CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN '1' END TPINTEGRA_YA04A,
       CASE WHEN NF.TIPO_DOCUMENTO = 1 AND p.cnpj_cartao = 1 AND p.enviou = 1 THEN NULLIF(p.cnpj_intermed, '') END CNPJ_YA05,
       upper(trim(T.BANDEIRA)) TBAND_YA06, T.CODIGO_AUTORIZACAO CAUT_YA07, '0.00' VTROCO_YA09,
       NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF CROSS JOIN p
  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = PE.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CT'
  JOIN LATERAL (SELECT H.BANDEIRA, H.CODIGO_AUTORIZACAO FROM ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO H
                 WHERE H.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
                 ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) T ON TRUE
 WHERE NF.ID_NOTA_FISCAL = p.id
)SQL";

// The fiscal-printer coupon an outgoing note was issued for: model "2D", the
// printer's number (three digits) and the coupon's counter.
const char *const kQ_TagsNFeRefECF = R"SQL(
SELECT '2D' mod_BA21, lpad(COALESCE(orvik_nfe.tx2_digitos(P.CODIGO_PDV), '0'), 3, '0') nECF_BA22,
       CAST(NS.NUMERO_CUPOM_FISCAL AS VARCHAR) nCOO_BA23, NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF
  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_FIN.PDV P ON P.SEQUENCIAL_PDV = NS.SEQUENCIAL_PDV
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NS.NUMERO_CUPOM_FISCAL IS NOT NULL
)SQL";

// The electronic coupon an outgoing note was issued for, by its key.
const char *const kQ_TagsNFeRefCupom = R"SQL(
SELECT orvik_nfe.tx2_digitos(C.CHAVE_ACESSO) refNFe_BA02, NF.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.NOTA_FISCAL NF
  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = NS.ID_CUPOM
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND length(orvik_nfe.tx2_digitos(C.CHAVE_ACESSO)) = 44
)SQL";

// Where an exported note leaves the country (the layout-3 names or the current ones).
const char *const kQ_TagsNFeExportacao = R"SQL(
SELECT CASE WHEN :V3 = 1 THEN X.UF_EMBARQUE END UFEmbarq_ZA02,
       CASE WHEN :V3 = 0 THEN X.UF_EMBARQUE END UFSaidaPais_ZA02,
       CASE WHEN :V3 = 1 THEN X.LOCAL_EMBARQUE END xLocEmbarq_ZA03,
       CASE WHEN :V3 = 0 THEN X.LOCAL_EMBARQUE END xLocExporta_ZA03,
       X.ID_NOTA_FISCAL chave
  FROM ORVIK_NFE.VW_COMERCIO_EXTERIOR2 X
 WHERE X.ID_NOTA_FISCAL = :ID_NOTA
)SQL";

// A branch's outgoing note carries the order's taxpayer observation.
const char *const kQ_ObsCont = R"SQL(
SELECT 'Filial' xCampo_Z05, trim(PE.OBS_CONT) xTexto_Z06, NF.ID_NOTA_FISCAL id_nota
  FROM ORVIK_NFE.NOTA_FISCAL NF
  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN ORVIK_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NF.TIPO_DOCUMENTO = 1 AND NS.ORIGEM = 'F'
   AND NVL(trim(PE.OBS_CONT), ' ') <> ' '
)SQL";

// The item groups below are read once per note; their last column is the
// item's id. The import declaration; the acquirer only when imported through one.
const char *const kQ_TagsNFeItemDI = R"SQL(
SELECT D.NUMERO_DI nDI_I19, to_char(D.DATA_DI, 'YYYY-MM-DD') dDI_I20, D.LOCAL_DESEMBARACO xLocDesemb_I21,
       upper(D.UF_DESEMBARACO) UFDesemb_I22, CASE WHEN D.TIPO_INTERMEDIO <> 1 THEN upper(D.UF_ADQUIRENTE) END ufTerceiro_I23e,
       to_char(D.DATA_DESEMBARACO, 'YYYY-MM-DD') dDesemb_I23, CAST(D.VIA_TRANSPORTE AS VARCHAR) tpViaTransp_I23a,
       orvik_nfe.tx2_valor(D.VALOR_AFRMM) vAFRMM_I23b, CAST(D.TIPO_INTERMEDIO AS VARCHAR) tpIntermedio_I23c,
       CASE WHEN D.TIPO_INTERMEDIO <> 1 THEN orvik_nfe.tx2_digitos(D.CNPJ_ADQUIRENTE) END cnpj_I23d,
       D.CODIGO_EXPORTADOR cExportador_I24, D.ID_ITEM_NOTA id_item_nota
  FROM ORVIK_NFE.ITEM_NOTA_DI D JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = D.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
)SQL";

// nSeqAdic_I27 restarts at 1 for each item: additions numbered 5 and 8 of the same item get the
// sequence 1 and 2. A zero or null discount is left out. linhasPorItem keeps the rows in the order
// read, so the ORDER BY here decides the order in the document.
const char *const kQ_TagsNFeItemDIAdicoes = R"SQL(
SELECT CAST(A.NUMERO_ADICAO AS VARCHAR) nAdicao_I26,
       CAST(row_number() OVER (PARTITION BY A.ID_ITEM_NOTA ORDER BY A.NUMERO_ADICAO) AS VARCHAR) nSeqAdic_I27,
       A.CODIGO_FABRICANTE cFabricante_I28,
       CASE WHEN NVL(A.VALOR_DESCONTO, 0) <> 0 THEN orvik_nfe.tx2_valor(A.VALOR_DESCONTO) END vDescDI_I29,
       A.NUMERO_DRAWBACK nDraw_I29a, A.ID_ITEM_NOTA chave
  FROM ORVIK_NFE.ITEM_NOTA_DI_ADICAO A JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = A.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
 ORDER BY A.ID_ITEM_NOTA, A.NUMERO_ADICAO
)SQL";

// One row for each export record of an item, in the order given by ORDEM.
// gerarTX2ExportacaoIndireta wraps these fields in the ExportInd part and adds the drawback act,
// which comes from kQ_buscaDrawBack.
const char *const kQ_DetExportIndireta = R"SQL(
SELECT X.NUMERO_REGISTRO nRE_I53, orvik_nfe.tx2_digitos(X.CHAVE_NFE) chNFe_I54, orvik_nfe.tx2_valor4(X.QUANTIDADE) qExport_I55,
       X.ID_ITEM_NOTA chave
  FROM ORVIK_NFE.ITEM_NOTA_EXPORTACAO_INDIRETA X JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = X.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
 ORDER BY X.ID_ITEM_NOTA, X.ORDEM
)SQL";

// The drawback acts of the order items the note's items invoice.
const char *const kQ_buscaDrawBack = R"SQL(
SELECT trim(IP.NUMERO_DRAWNBACK) NUMERO_DRAWNBACK, I.ID_ITEM_NOTA
  FROM ORVIK_NFE.ITEM_NOTA I JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA AND NVL(trim(IP.NUMERO_DRAWNBACK), ' ') <> ' '
)SQL";

// An item may have several origins, one row each, kept in the order of ORDEM. The state code is
// padded to two characters.
const char *const kQ_TagsNFeItemIndicadorOrigemCombustivel = R"SQL(
SELECT CAST(O.INDICADOR_IMPORTACAO AS VARCHAR) indImport_LA19, lpad(CAST(O.CODIGO_UF_ORIGEM AS VARCHAR), 2, '0') cUFOrig_LA20,
       orvik_nfe.tx2_valor4(O.PERCENTUAL) pOrig_LA21, O.ID_ITEM_NOTA id_item_nota
  FROM ORVIK_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL O JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = O.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
 ORDER BY O.ID_ITEM_NOTA, O.ORDEM
)SQL";

} // namespace orvik::edoc::tx2

using namespace orvik::edoc::tx2;

namespace {

// Turns a null or absent value into 0. SelectRow may hand back a map without the key, and the
// header query casts its flags to integers and compares them with 0 and 1, so a null there would
// match neither.
int inteiroDe(const QVariant &v) { return v.isNull() ? 0 : v.toInt(); }

} // namespace

// Gives the hash of the technical contact's CSRT and the document's access key, or an empty string
// when the company doesn't send it or one of the two is missing. tabela and campoId become part of
// the SQL text, because names can't be bound as parameters, so pass fixed names as hashCSRT does.
// The table must have CODIGO_EMPRESA and CHAVE_ACESSO columns.
QString TF_eDoc::hashCSRTDocumento(const char *tabela, const char *campoId, double id, const QString &chave_acesso)
{
    const QVariantMap p = SelectRow(
        QStringLiteral("SELECT P.CSRT_RESP_TECNICO, D.CHAVE_ACESSO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA\n"
                       "FROM %1 D JOIN ORVIK_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
                       "WHERE D.%2 = :ID")
            .arg(QLatin1String(tabela), QLatin1String(campoId)),
        {{QStringLiteral("ID"), id}});
    // The map is empty when the document doesn't exist or its company has no row in PARAMETROS,
    // because the join is an inner one. A null flag was already turned into 0 by the NVL. In each
    // of these cases the document simply goes without the hash.
    if (p.isEmpty() || p.value(QStringLiteral("ENVIA")).toInt() != 1)
        return {};
    // The CSRT is stored encrypted. The clear text stays in this local and only its digest leaves
    // the method.
    const QString csrt = orvik::DecryptStored(p.value(QStringLiteral("CSRT_RESP_TECNICO")).toString());
    // A document being sent has its key in the record already; one generated
    // on its own only the stored one.
    QString chave = chave_acesso.trimmed();
    // A key passed by the caller wins over the stored one. Both are trimmed, since a stray blank
    // would change the digest.
    if (chave.isEmpty())
        chave = p.value(QStringLiteral("CHAVE_ACESSO")).toString().trimmed();
    if (csrt.isEmpty() || chave.isEmpty())
        return {};
    // The CSRT comes first and the key second. The other order would give a different digest.
    return Sha1Hex(Sha1Texto(csrt + chave));
}

// Passes no key, so the hash is made from the CHAVE_ACESSO stored on the note. The note must have
// its key saved before its document is generated.
QString TF_eDoc::hashCSRT(double id_nota) { return hashCSRTDocumento("ORVIK_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL", id_nota, {}); }

// Returns the company, model, clock and technical-note dates that the checks of a note share.
// While gerarTX2NFe runs they come from m_fatosTX2 and are read once. At other times they sit in
// m_fatosAvulsos and each call reads them anew. The reference points to a member that a later call
// may refill, so don't keep it across a call for another note.
TF_eDoc::FatosNotaTX2 &TF_eDoc::fatosNotaTX2(double id_nota)
{
    // Outside gerarTX2NFe every question is asked again.
    FatosNotaTX2 &f = m_fatosTX2 ? *m_fatosTX2 : m_fatosAvulsos;
    // A change of note also forces a reload, so facts of one note aren't used for another even
    // while m_fatosTX2 is set.
    if (!m_fatosTX2 || f.id_nota != id_nota) {
        // Starting from a fresh struct empties vigencias as well. Those dates depend on the
        // company and the model, which aren't part of their key, so they can't outlive the note
        // they were read for.
        f = FatosNotaTX2{};
        f.id_nota = id_nota;
        f.empresa = retornaEmpresaNota(id_nota);
        f.modelo = retornaModeloNFe(id_nota);
        // The clock is read once along with the other facts. During a run of gerarTX2NFe every
        // technical note is compared with this one moment, so a rule that starts while the
        // document is being built can't apply to its header and not to its payments.
        f.agora = SelectValue(QStringLiteral("SELECT LOCALTIMESTAMP(0) FROM DUAL")).toDateTime();
    }
    return f;
}

// Loads the start dates of several technical notes into the facts of the note, so that the later
// calls of vigenciaNotaTecnicaNFe find them there. It pays off only while m_fatosTX2 is set:
// outside gerarTX2NFe the next call of fatosNotaTX2 would throw the dates away again.
void TF_eDoc::anteciparVigenciasNFe(double id_nota, const QString &ambiente,
                                    std::initializer_list<std::pair<const char *, double>> notas)
{
    // One statement for the technical notes a document asks about, instead of one each.
    FatosNotaTX2 &f = fatosNotaTX2(id_nota);
    QStringList colunas;
    QVariantMap parametros{{QStringLiteral("EMPRESA"), f.empresa},
                           {QStringLiteral("MODELO_DOCUMENTO"), f.modelo},
                           {QStringLiteral("AMBIENTE"), ambiente}};
    std::vector<QString> chaves;
    int i = 0;
    for (const auto &[nota, versao] : notas) {
        // The key must be built exactly as in vigenciaNotaTecnicaNFe, for example
        // "2020.005|1.20|P". If the two differed, the dates loaded here would not be found and
        // each would be asked for again.
        const QString chave = QString::fromLatin1(nota) + u'|' + QString::number(versao, 'f', 2) + u'|' + ambiente;
        // Dates already known are skipped without using up a number. That keeps i in step with the
        // position in chaves, which the last loop depends on.
        if (f.vigencias.count(chave))
            continue;
        const QString n = QString::number(i++);
        // Each note gets its own numbered parameters and column, while company, model and
        // environment are shared. The first one uses :NOTA0 and :VERSAO0 and comes back as V0.
        // arg() replaces all places of %1 in the text with the same number.
        colunas << QStringLiteral("ORVIK_PDV.DATAVIGENCIANOTATECNICA(:NOTA%1, :EMPRESA, :MODELO_DOCUMENTO, "
                                  "TO_CHAR(CAST(:VERSAO%1 AS NUMERIC), 'FM990.00'), :AMBIENTE) V%1")
                       .arg(n);
        parametros.insert(QStringLiteral("NOTA") + n, QString::fromLatin1(nota));
        parametros.insert(QStringLiteral("VERSAO") + n, versao);
        chaves.push_back(chave);
    }
    // With nothing left to ask, the SELECT would have no columns and would not be valid SQL.
    if (chaves.empty())
        return;
    const QVariantMap linha = SelectRow(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                                            QStringLiteral(" FROM DUAL"),
                                        parametros);
    // Column Vk belongs to chaves[k]. A note without a start date is stored too, as an invalid
    // date, so it isn't asked about again for this document.
    for (size_t k = 0; k < chaves.size(); ++k)
        f.vigencias.emplace(chaves[k], linha.value(QStringLiteral("V") + QString::number(k)).toDateTime());
}

// Answers from the dates already loaded and falls back on a query of its own for the missing one.
// A version left out of anteciparVigenciasNFe therefore costs one more statement but gives the
// same answer.
QDateTime TF_eDoc::vigenciaNotaTecnicaNFe(const QString &nota, double versao, double id_nota, const QString &ambiente)
{
    FatosNotaTX2 &f = fatosNotaTX2(id_nota);
    // Two fixed decimals make 1 and 1.00 the same key, which is how the payment group's version 1
    // finds the date loaded as 1.00. The environment is part of the key because a note may start
    // on different days in each.
    const QString chave = nota + u'|' + QString::number(versao, 'f', 2) + u'|' + ambiente;
    const auto it = f.vigencias.find(chave);
    if (it != f.vigencias.end())
        return it->second;
    const QDateTime inicio = retornaVigenciaNotaTecnica(nota, f.modelo, ambiente, versao, f.empresa);
    // The result is kept even when it is invalid, so "no date" is remembered like a date.
    f.vigencias.emplace(chave, inicio);
    return inicio;
}

// True from the exact start moment on, by the database clock held in the facts. An unknown start
// date counts as not in force, so a rule that depends on it stays off.
bool TF_eDoc::notaTecnicaNFeVigente(const QString &nota, double versao, double id_nota, const QString &ambiente)
{
    const QDateTime inicio = vigenciaNotaTecnicaNFe(nota, versao, id_nota, ambiente);
    return inicio.isValid() && inicio <= fatosNotaTX2(id_nota).agora;
}

// Reduces the environment label on the window to its first letter in capitals: "Homologação" gives
// "H". An empty label counts as "P". The letter becomes part of the keys of the loaded dates, so
// it should come from here wherever those dates are to be found again.
QString TF_eDoc::letraAmbiente() const
{
    const QString rotulo = lblAmbiente->text().trimmed();
    return rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
}

// Looks only at the first character of the company's configured version: "3.10" is layout 3,
// "4.00" is not. A company without parameters gives false and so gets the current layout.
bool TF_eDoc::layoutVersao3(double id_nota)
{
    return SelectValue(QStringLiteral("SELECT SUBSTR(TRIM(P.VERSAO_XML_NFE), 1, 1) FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                                      "JOIN ORVIK_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
                                      "WHERE NF.ID_NOTA_FISCAL = :ID"),
                       {{QStringLiteral("ID"), id_nota}})
               .toString() == QLatin1String("3");
}

// Builds the whole document of one NF-e in nfe.NFe and hands it to gravarTX2NFe. The header query
// comes first, because it supplies the access key and the fields that the validations need. The
// groups that belong to the note follow, then items, payments and e-mail. A failed validation
// throws before gravarTX2NFe is reached.
void TF_eDoc::gerarTX2NFe(TNFe &nfe)
{
    // The note's facts hold for the whole document and are dropped when it is written (or fails).
    struct Fatos {
        std::optional<FatosNotaTX2> &f;
        // emplace() starts with empty facts, so the first call of fatosNotaTX2 loads them for this
        // note.
        explicit Fatos(std::optional<FatosNotaTX2> &fatos) : f(fatos) { f.emplace(); }
        // The destructor also runs when a validation below throws. If the facts stayed behind,
        // later checks outside this method would answer from an old clock and old dates.
        ~Fatos() { f.reset(); }
    } fatos(m_fatosTX2);
    // The list is rebuilt from nothing, so generating the same note twice doesn't add a second
    // document after the first.
    nfe.NFe.clear();
    nfe.NFe << QStringLiteral("INCLUIR");
    const double id = nfe.id_nota;
    const bool v3 = layoutVersao3(id);
    const QString ambiente = letraAmbiente();
    // These are the note and version pairs that the hash, the intermediary, the item bar codes and
    // the payments ask about further down. When a new check is added to the document, add its pair
    // here to save a query.
    anteciparVigenciasNFe(id, ambiente, {{"2020.005", 1.20}, {"2020.006", 1.10}, {"2020.006", 1.00},
                                         {"2020.005", 1.00}, {"2020.006", 1.20}});
    // The query aggregates over the items without grouping, so a note that has no items still
    // gives one row with zeros.
    const QVariantMap csts = SelectRow(QString::fromUtf8(kQ_existeCST), {{QStringLiteral("ID_NOTA"), id}});
    // The hash is taken while the record's key is still empty: the note's own key is read here.
    const QString hash = notaTecnicaNFeVigente(QStringLiteral("2020.005"), 1.20, id, ambiente) ? hashCSRT(id) : QString();
    // Both parameter tables are joined on the left, so a company that lacks one of them still gets
    // a row, with that table's values null or defaulted.
    const QVariantMap parametros = SelectRow(
        QStringLiteral("SELECT NVL(V.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIA, P.ID_CSRT_RESP_TECNICO\n"
                       "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                       "LEFT JOIN ORVIK_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
                       "LEFT JOIN ORVIK_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
                       "WHERE NF.ID_NOTA_FISCAL = :ID"),
        {{QStringLiteral("ID"), id}});
    // Version 1.10 of the technical note switches the intermediary indicator on for all layouts.
    // Under layout 3 the earlier version 1.00 is enough.
    const bool intermediador = notaTecnicaNFeVigente(QStringLiteral("2020.006"), 1.10, id, ambiente) ||
                               (v3 && notaTecnicaNFeVigente(QStringLiteral("2020.006"), 1.00, id, ambiente));

    Query q;
    q.RequestLive = false;
    // One row carries the complete header, and the parameters below decide which of its columns
    // are filled. Columns left null produce no line, so the variants of the layout live in the SQL
    // and not in this method.
    q.SQL.SetText(QString::fromUtf8(kQ_TagsNFe));
    q.ParamByName("ID_NOTA").SetAsFloat(id);
    // For an issuer with CRT 1, the totals of ICMS base and value are written as "0" unless an
    // item has code 900. A null base or a monophase item leads to the same zeros.
    q.ParamByName("EXISTECST900").SetAsInteger(inteiroDe(csts.value(QStringLiteral("CST900"))));
    q.ParamByName("EXISTECST51").SetAsInteger(inteiroDe(csts.value(QStringLiteral("CST51"))));
    // With one item of code 02, 15 or 53 the monophase totals are written even when they are zero.
    // Without such an item each quantity or value appears only if it is above zero.
    q.ParamByName("EXISTECSTMONOFASICA").SetAsInteger(inteiroDe(csts.value(QStringLiteral("MONO"))));
    q.ParamByName("IMPRESSORA_EDOC").SetAsString(impressoraEDocSelecionada());
    // With 0, the vehicle's plate, state and RNTC go out under layout 3, for a foreign recipient
    // or for one in the same state. With another value they go out only when the recipient is in
    // the same municipality.
    q.ParamByName("NAO_ENVIA_TRANSP").SetAsInteger(inteiroDe(parametros.value(QStringLiteral("NAO_ENVIA"))));
    // Under layout 3 the ICMS and ST totals include the FCP and the FCP fields stay out. Otherwise
    // the totals come from the columns without FCP and the FCP goes in fields of its own. The two
    // choices belong together: changing one alone would count the FCP twice or lose it.
    q.ParamByName("V3").SetAsInteger(v3 ? 1 : 0);
    // Even when this is 1, the indicator is written only for a note whose indPres is 9. An
    // outgoing note then takes the stored indicator, or 0 if there is none, and an incoming note
    // takes 0. gerarTX2Pagamentos later reads this line back.
    q.ParamByName("INTERMEDIADOR_VIGENTE").SetAsInteger(intermediador ? 1 : 0);
    // An empty hash leaves out both hashCSRT_ZD09 and idCSRT_ZD08, so the CSRT's identifier isn't
    // sent without its hash.
    q.ParamByName("HASHCSRT").SetAsString(hash);
    q.ParamByName("ID_CSRT").SetAsString(parametros.value(QStringLiteral("ID_CSRT_RESP_TECNICO")).toString());
    q.Open();
    // ID_A03 holds the letters "NFe" followed by the 44 digits of the key, so the key starts at
    // position 3. No row or a null field gives an empty key, which the next test refuses.
    nfe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName("ID_A03").AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw orvik::Error(tr("Atenção! A Chave de acesso não foi gerada corretamente!"));
    // erroChaveAcesso describes what is wrong with the key, and an empty text means no objection.
    // Both key tests come before the header is written, so a note with a bad key doesn't get as
    // far as its groups.
    if (const QString erro = orvik::edoc::ClienteEdoc::erroChaveAcesso(nfe.chave_acesso); !erro.isEmpty())
        throw orvik::Error(tr("Atenção! A chave de acesso %1 da NFe não é válida: %2").arg(nfe.chave_acesso, erro));
    for (q.First(); !q.Eof(); q.Next()) {
        // Type 0 is an incoming note. The category rule concerns only those, and it throws when it
        // isn't met.
        if (q.FieldByName("tpNF_B11").AsString() == QLatin1String("0"))
            validarCategoriaNotaEntrada(id);
        // Passes the series and whether the issuer is identified by a CPF, so that the two can be
        // checked against each other. A null series is passed as 0.
        validarSeriePessoaFisica(q.FieldByName("serie_B07").AsString().toInt(),
                                 !q.FieldByName("CPF_C02a").IsNull());
        // The header's fields must come straight after INCLUIR and before the groups, which are
        // written as marked parts following them.
        gerarTX2Campos(nfe.NFe, q);
        gerarTX2NotasReferenciadas(nfe.NFe, id);
        gerarTX2Cobranca(nfe.NFe, id);
        gerarTX2Exportacao(nfe.NFe, id, v3);
        gerarTX2ObservacaoContribuinte(nfe.NFe, id);
        gerarTX2AutorizadosXml(nfe.NFe, id);
    }
    q.Close();
    // Items follow the header's groups and don't depend on the row closed above. They read the
    // layout from v3, which must be the value the header used, or one document would mix field
    // names of two layouts.
    gerarTX2Itens(nfe.NFe, id, v3);
    // The payments have to come after the header, because they look for the intermediary line in
    // nfe.NFe and may remove it. The environment letter is taken from letraAmbienteManager here.
    // Where it equals letraAmbiente, the dates loaded at the start are reused, otherwise they are
    // queried under the other letter.
    gerarTX2Pagamentos(nfe, letraAmbienteManager());
    gerarTX2EmailNFe(nfe);
    // Closes the INCLUIR written at the start. Lines meant for this note must be added before it.
    nfe.NFe << QStringLiteral("SALVAR");
    gravarTX2NFe(nfe);
}

namespace {

// Each row of the query between the part's markers.
void partes(QStringList &tx2, Query &q, const QString &parte)
{
    // Expects an open query and writes one marked part for each row. A query without rows adds
    // nothing, so no empty part appears and callers needn't test for it.
    for (q.First(); !q.Eof(); q.Next()) {
        tx2 << QStringLiteral("INCLUIRPARTE=") + parte;
        TF_eDoc::gerarTX2Campos(tx2, q);
        tx2 << QStringLiteral("SALVARPARTE=") + parte;
    }
}

// Prepares and opens a read-only query from one of the SQL constants. The keys of the map are the
// parameter names, so a parameter added to a constant must also be added to the maps of its
// callers.
void abre(Query &q, const char *sql, const QVariantMap &parametros)
{
    q.RequestLive = false;
    q.SQL.SetText(QString::fromUtf8(sql));
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

} // namespace

// Writes the documents that the note refers to. All the queries run for every note, and each one
// decides in its own WHERE and joins whether it applies, for example to incoming notes or to
// outgoing notes with a coupon. The order of the list is the order of the parts in the document.
void TF_eDoc::gerarTX2NotasReferenciadas(QStringList &tx2, double id_nota)
{
    for (const char *sql : {kQ_TagsNFeRefComplementoEntrada, kQ_nfRef_Exportacao_indireta, kQ_TagsNFeRefDevolucao,
                            kQ_TagsNFeRefEntradaDocumentos,
                            kQ_TagsNFeRefSaidaDocumentos, kQ_TagsNFeRefECF, kQ_TagsNFeRefCupom,
                            kQ_TagsNFeRefNotasProdutor}) {
        Query q;
        abre(q, sql, {{QStringLiteral("ID_NOTA"), id_nota}});
        // Each row becomes one Nref part. The queries that support layout 2 carry both sets of
        // names and fill one of them: a note known by its key gives refNFe_B13 in layout 2 and
        // refNFe_BA02 otherwise, and the unused names are null and leave no line.
        partes(tx2, q, QStringLiteral("Nref"));
    }
}

// The first row of a query, written without markers.
static void primeiraLinha(QStringList &tx2, const char *sql, const QVariantMap &parametros)
{
    Query q;
    abre(q, sql, parametros);
    // Opening the query leaves it on its first row, so no First() is needed. Further rows, if
    // there are some, are ignored.
    if (!q.IsEmpty())
        TF_eDoc::gerarTX2Campos(tx2, q);
}

void TF_eDoc::gerarTX2Exportacao(QStringList &tx2, double id_nota, bool layoutVersao3)
{
    // :V3 picks the names for the same two values: UFEmbarq_ZA02 and xLocEmbarq_ZA03 under layout
    // 3, UFSaidaPais_ZA02 and xLocExporta_ZA03 otherwise. A note without foreign trade data
    // returns no row and adds nothing.
    primeiraLinha(tx2, kQ_TagsNFeExportacao, {{QStringLiteral("ID_NOTA"), id_nota}, {QStringLiteral("V3"), layoutVersao3 ? 1 : 0}});
}

void TF_eDoc::gerarTX2ObservacaoContribuinte(QStringList &tx2, double id_nota)
{
    // The query gives a row only for an outgoing note of origin 'F' whose order has a non-blank
    // observation. Other notes get neither the field name nor the text.
    primeiraLinha(tx2, kQ_ObsCont, {{QStringLiteral("ID_NOTA"), id_nota}});
}

// Each row of a query over the note's items, as its lines, by item.
static std::map<double, std::vector<QStringList>> linhasPorItem(const char *sql, double id_nota)
{
    Query q;
    abre(q, sql, {{QStringLiteral("ID_NOTA"), id_nota}});
    std::map<double, std::vector<QStringList>> linhas;
    // The last column is the item's id. gerarTX2Campos leaves that same column out, so it can sort
    // the rows into groups without appearing in the document. The queries used here must keep it
    // last.
    const int chave = q.FieldCount() - 1;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        TF_eDoc::gerarTX2Campos(l, q);
        // The id is read with AsFloat here and again in gerarTX2Itens, so both sides of the lookup
        // convert it the same way and whole numbers compare equal. An item without rows gets no
        // entry, and doItem handles that.
        linhas[q.Fields(chave).AsFloat()].push_back(l);
    }
    return linhas;
}

// Reads the optional groups of all items at once and leaves them sorted by item id. That takes
// five queries for the note, however many items it has. Asking item by item, a note of 200 items
// would need 1000.
TF_eDoc::GruposItensNFe TF_eDoc::gruposItensNFe(double id_nota)
{
    GruposItensNFe g;
    g.di = linhasPorItem(kQ_TagsNFeItemDI, id_nota);
    g.adicoes = linhasPorItem(kQ_TagsNFeItemDIAdicoes, id_nota);
    g.exportacaoIndireta = linhasPorItem(kQ_DetExportIndireta, id_nota);
    g.origemCombustivel = linhasPorItem(kQ_TagsNFeItemIndicadorOrigemCombustivel, id_nota);
    Query drawback;
    abre(drawback, kQ_buscaDrawBack, {{QStringLiteral("ID_NOTA"), id_nota}});
    // Keeps one drawback act for each item. The query has already removed the blank ones, so an
    // entry in this map means there is a number to write.
    for (drawback.First(); !drawback.Eof(); drawback.Next())
        g.drawback[drawback.FieldByName("ID_ITEM_NOTA").AsFloat()] = drawback.FieldByName("NUMERO_DRAWNBACK").AsString();
    return g;
}

namespace {

// Finds an item's rows without adding an entry to the map. The result is a reference into grupo,
// or to a shared empty list that lives as long as the program, so it stays valid while grupo does.
const std::vector<QStringList> &doItem(const std::map<double, std::vector<QStringList>> &grupo, double item)
{
    static const std::vector<QStringList> nenhuma;
    const auto it = grupo.find(item);
    return it == grupo.end() ? nenhuma : it->second;
}

void partesDoItem(QStringList &tx2, const std::vector<QStringList> &linhas, const QString &parte)
{
    // Streaming a QStringList into another appends its lines one by one, so the fields land
    // between the two markers as if they had been written there directly.
    for (const QStringList &l : linhas)
        tx2 << QStringLiteral("INCLUIRPARTE=") + parte << l << QStringLiteral("SALVARPARTE=") + parte;
}

} // namespace

// Writes the import declaration of an item with its additions nested inside. An item without a
// declaration returns early, and then its additions aren't written either, since they have no part
// to belong to.
void TF_eDoc::gerarTX2DeclaracaoImportacao(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota)
{
    const std::vector<QStringList> &di = doItem(grupos.di, id_item_nota);
    if (di.empty())
        return;
    tx2 << QStringLiteral("INCLUIRPARTE=DI") << di.front();
    // The ADI parts must come before the closing marker, because the additions belong to the open
    // DI part.
    gerarTX2Adicoes(tx2, grupos, id_item_nota);
    tx2 << QStringLiteral("SALVARPARTE=DI");
}

void TF_eDoc::gerarTX2Adicoes(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota)
{
    partesDoItem(tx2, doItem(grupos.adicoes, id_item_nota), QStringLiteral("ADI"));
}

// Joins two sources that may exist without each other: the item's export records and its drawback
// act. Two records and an act give two detExport parts, both with the act's number and one record.
// An act alone gives one detExport holding just nDraw_I51. With neither, nothing is written.
void TF_eDoc::gerarTX2ExportacaoIndireta(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota)
{
    const auto d = grupos.drawback.find(id_item_nota);
    const QString drawback = d == grupos.drawback.end() ? QString() : d->second;
    const std::vector<QStringList> &registros = doItem(grupos.exportacaoIndireta, id_item_nota);
    for (const QStringList &registro : registros) {
        tx2 << QStringLiteral("INCLUIRPARTE=detExport");
        // The act's number belongs to detExport and not to ExportInd, so it goes between the two
        // opening markers.
        if (!drawback.isEmpty())
            tx2 << QStringLiteral("nDraw_I51=") + drawback;
        tx2 << QStringLiteral("INCLUIRPARTE=ExportInd") << registro << QStringLiteral("SALVARPARTE=ExportInd")
            << QStringLiteral("SALVARPARTE=detExport");
    }
    // Without this case, an item with a drawback act but no export record would lose the act,
    // because the loop above wouldn't run.
    if (registros.empty() && !drawback.isEmpty())
        tx2 << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback
            << QStringLiteral("SALVARPARTE=detExport");
}

void TF_eDoc::gerarTX2OrigemCombustivel(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota)
{
    partesDoItem(tx2, doItem(grupos.origemCombustivel, id_item_nota), QStringLiteral("LA18"));
}

// Writes the invoice in one COBRANCA block and then each duplicate in a block of its own.
void TF_eDoc::gerarTX2Cobranca(QStringList &tx2, double id_nota)
{
    Query fatura;
    abre(fatura, kQ_TagsNFeFatura, {{QStringLiteral("ID_NOTA"), id_nota}});
    // The invoice query groups the positive duplicates, so no row means there are none. The second
    // query uses the same filter and would find nothing either.
    if (fatura.IsEmpty())
        return;
    tx2 << QStringLiteral("INCLUIRCOBRANCA");
    gerarTX2Campos(tx2, fatura);
    tx2 << QStringLiteral("SALVARCOBRANCA");
    Query duplicatas;
    abre(duplicatas, kQ_TagsNFeDuplicatas, {{QStringLiteral("ID_NOTA"), id_nota}});
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        tx2 << QStringLiteral("INCLUIRCOBRANCA");
        gerarTX2Campos(tx2, duplicatas);
        tx2 << QStringLiteral("SALVARCOBRANCA");
    }
}

void TF_eDoc::gerarTX2AutorizadosXml(QStringList &tx2, double id_nota)
{
    Query q;
    abre(q, kQ_TagsNFeAutorizaXML, {{QStringLiteral("ID_NOTA"), id_nota}});
    // The reader's entity id is the last column of the query and stays out of the part. Only the
    // CNPJ or the CPF is written.
    partes(tx2, q, QStringLiteral("AUTXML"));
}

// Writes the items in the order of the query, each with its optional groups between INCLUIRITEM
// and SALVARITEM. The groups are read for the whole note before the loop and looked up by item id
// inside it.
void TF_eDoc::gerarTX2Itens(QStringList &tx2, double id_nota, bool v3)
{
    const QString ambiente = letraAmbiente();
    Query q;
    // VENDA_CAIXA is 1 for a single parameter name and makes the query sell by the box, outside
    // layout 3 and for products with more than one unit to a box. For 24 units at 2.50, packed 12
    // to a box, the item goes out as unit CX, quantity 2 and price 30. The product value stays 60,
    // and the taxable unit and quantity are still those of the single product.
    abre(q, kQ_TagsNFeItem,
         {{QStringLiteral("ID_NOTA_FISCAL"), id_nota},
          {QStringLiteral("V3"), v3 ? 1 : 0},
          {QStringLiteral("CODIGO_BARRA_VIGENTE"),
           notaTecnicaNFeVigente(QStringLiteral("2020.005"), 1.00, id_nota, ambiente) ? 1 : 0},
          {QStringLiteral("VENDA_CAIXA"), RetornaNomeParametros() == QLatin1String("RUVIVOR") ? 1 : 0}});
    // This has to run before lerExportacaoItensNFe, which receives the same struct. The other way
    // round, the assignment would replace what that method had put there.
    GruposItensNFe grupos = gruposItensNFe(id_nota);
    lerExportacaoItensNFe(grupos, id_nota);
    for (q.First(); !q.Eof(); q.Next()) {
        tx2 << QStringLiteral("INCLUIRITEM");
        // The query separates the FCP from the ICMS: with an ICMS rate of 20 that includes 2 of
        // FCP, pICMS_N16 is 18 and pFCP_N17b is 2. The ICMS value is split the same way. A tax
        // code of three characters from the query's list is treated as a CSOSN, and one of two
        // characters as a CST.
        gerarTX2Campos(tx2, q);
        // The id is the last column, so it isn't among the lines just written. It has to be read
        // by name here to find the item's groups.
        const double item = q.FieldByName("id_item_nota").AsFloat();
        // The four calls write inside the open item and add nothing when the item has no data for
        // them. Their order fixes the order of the parts in the document.
        gerarTX2DeclaracaoImportacao(tx2, grupos, item);
        incluirExportacaoItemNFe(tx2, grupos, item);
        gerarTX2ExportacaoIndireta(tx2, grupos, item);
        gerarTX2OrigemCombustivel(tx2, grupos, item);
        tx2 << QStringLiteral("SALVARITEM");
    }
}

// Writes the payment part and, where it applies, the intermediary's part. A card sale is tried
// first and excludes the note's own payment. Both ways check the payment code before writing it.
// The method may also take a line back out of the header, so nfe.NFe must already hold that
// header.
void TF_eDoc::gerarTX2Pagamentos(TNFe &nfe, const QString &ambiente)
{
    const double id = nfe.id_nota;
    // The intermediary counts as sent when the header wrote it as 1.
    auto linhaIntermediador = [&nfe]() -> int {
        // gerarTX2Campos writes names in capitals, and the comparison ignores case so that it
        // doesn't depend on that. The position is returned and not the text, because the line may
        // have to be removed later.
        for (int i = 0; i < nfe.NFe.size(); ++i)
            if (nfe.NFe[i].startsWith(QLatin1String("INDINTERMED_B25C="), Qt::CaseInsensitive))
                return i;
        return -1;
    };
    int linha = linhaIntermediador();
    // Takes what follows the equals sign, so "INDINTERMED_B25C=1" gives "1". A missing line or
    // another value means that the intermediary wasn't announced.
    bool enviou = linha >= 0 && nfe.NFe[linha].section(u'=', 1).trimmed() == QLatin1String("1");

    // Asks for version 1, which gets the same key as the 1.00 loaded at the start of the document.
    const QDateTime vigencia = vigenciaNotaTecnicaNFe(QStringLiteral("2020.006"), 1, id, ambiente);
    const QDateTime agora = fatosNotaTX2(id).agora;
    // An unknown start date is treated as not reached yet, so the newer codes are refused until a
    // date is registered.
    const bool antesDaVigencia = !vigencia.isValid() || agora < vigencia;
    // From version 1.20 on, a payment with code 99 also carries the description of the collection
    // kind. Before that the description is left out.
    const bool descricao99 = notaTecnicaNFeVigente(QStringLiteral("2020.006"), 1.20, id, ambiente);
    // The category on the note itself comes before the one on its outgoing note. Without a
    // category the map is empty, both values below are empty strings and no YB part is written.
    const QVariantMap categoria = SelectRow(
        QStringLiteral("SELECT CP.CNPJ_INTERMEDIADOR, CP.IDENTIFICACAO_PERFIL FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                       "LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                       "JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP\n"
                       "  ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = COALESCE(NF.CATEGORIA, NS.SEQUENCIAL_CATEGORIA_PEDIDO)\n"
                       "WHERE NF.ID_NOTA_FISCAL = :ID"),
        {{QStringLiteral("ID"), id}});
    const QString cnpjIntermediador = categoria.value(QStringLiteral("CNPJ_INTERMEDIADOR")).toString();
    const QString perfil = categoria.value(QStringLiteral("IDENTIFICACAO_PERFIL")).toString();

    // Codes 16 to 19 are refused by the authority before the technical note starts.
    auto validaCodigo = [&](const QString &codigo) {
        static const QStringList novos = {"16", "17", "18", "19"};
        // Other codes pass at once, and so do these four when the technical note has started.
        if (!novos.contains(codigo) || !antesDaVigencia)
            return;
        exibirLog(tr("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                      (vigencia.isValid() ? vigencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString()) +
                      tr(" para o ambiente de ") + ambiente + u'.',
                  Qt::red);
        // The note goes back to status 'D' in a transaction of its own, committed before Abort()
        // is called. The user can then correct the payment code on the note, and the message above
        // says why.
        voltarNotaDigitacao(id);
        Abort();
    };
    // Writes the intermediary's CNPJ and, when there is one, the profile used there. The note must
    // be outgoing, its header must have said 1 and the category must have a CNPJ. The lambda
    // captures by reference, so it sees enviou as it stands when called, including the reset to
    // false further down.
    auto parteYB = [&]() {
        if (!enviou || retornaTipoDocumentoNFe(id) != 1 || cnpjIntermediador.isEmpty())
            return;
        nfe.NFe << QStringLiteral("INCLUIRPARTE=YB") << QStringLiteral("CNPJ_YB02=") + cnpjIntermediador;
        if (!perfil.isEmpty())
            nfe.NFe << QStringLiteral("IDCADINTTRAN_YB03=") + perfil;
        nfe.NFe << QStringLiteral("SALVARPARTE=YB");
    };

    Query cartao;
    // A row exists only when the note's order was collected by card and has a card transaction,
    // and the latest transaction supplies brand and authorisation. The code is the note's own or
    // "03". CNPJ_YA05 needs three things together: an outgoing note, version 1.10 in force and an
    // intermediary announced in the header.
    abre(cartao, kQ_TagsNFePagamentoCartao,
         {{QStringLiteral("ID_NOTA_FISCAL"), id},
          {QStringLiteral("ENVIOU_B25C"), enviou ? 1 : 0},
          {QStringLiteral("CNPJ_INTERMED"), cnpjIntermediador},
          {QStringLiteral("DESCRICAO_99"), descricao99 ? 1 : 0},
          {QStringLiteral("CNPJ_CARTAO"), notaTecnicaNFeVigente(QStringLiteral("2020.006"), 1.10, id, ambiente) ? 1 : 0}});
    if (!cartao.IsEmpty()) {
        // The code comes from the note and not from the transaction, so testing the first row is
        // enough. It is done before the loop, so a refused code leaves no payment lines behind.
        validaCodigo(cartao.FieldByName("TPAG_YA02").AsString());
        for (cartao.First(); !cartao.Eof(); cartao.Next()) {
            nfe.NFe << QStringLiteral("INCLUIRPARTE=YA");
            // The fields go to a separate list first, so that the brand is replaced in this
            // payment's lines alone before they join the document.
            QStringList campos;
            gerarTX2Campos(campos, cartao);
            // The query delivers the brand's name, while the field takes its code:
            // "TBAND_YA06=ELO" becomes "TBAND_YA06=06". The prefix is 11 characters long, hence
            // mid(11). A transaction without a brand has no such line and stays without one.
            for (QString &c : campos)
                if (c.startsWith(QLatin1String("TBAND_YA06=")))
                    c = QStringLiteral("TBAND_YA06=") + codigoBandeira(c.mid(11));
            nfe.NFe << campos << QStringLiteral("SALVARPARTE=YA");
        }
        if (!antesDaVigencia)
            parteYB();
        // Leaving here keeps the note's own payment out. Otherwise the total would be written
        // twice, once by card and once by collection kind.
        return;
    }
    // A start date that is unknown, still ahead, or not later than 1 January 2021 means that the
    // intermediary rules don't apply to this payment. This is stricter than antesDaVigencia, which
    // has no lower limit for the date.
    if (!vigencia.isValid() || vigencia <= QDateTime(QDate(2021, 1, 1), QTime(0, 0)) || vigencia > agora) {
        // linha still points at the right line, because nothing has been added to or taken from
        // nfe.NFe since it was found. After the removal it must not be used again.
        if (linha >= 0)
            nfe.NFe.removeAt(linha);
        // With the indicator gone from the header, the YB part must go too. This makes parteYB
        // return without writing.
        enviou = false;
    }
    Query propria;
    // For a purpose of issue other than normal, the code is "90" with the value "0.00". For a
    // normal outgoing note without a code of its own, the collection kind decides, so 'CH' gives
    // "02" and a kind outside the query's list gives "99".
    abre(propria, kQ_ParteNFe, {{QStringLiteral("ID_NOTA_FISCAL"), id}, {QStringLiteral("DESCRICAO_99"), descricao99 ? 1 : 0}});
    if (!propria.IsEmpty())
        validaCodigo(propria.FieldByName("TPAG_YA02").AsString());
    // The row's fields need no further change here, so the common writer is enough, unlike the
    // card payment with its brand code. The YB part follows the payment in both ways through this
    // method.
    partes(nfe.NFe, propria, QStringLiteral("YA"));
    parteYB();
}

// Sets the note's status to 'D' so that it can be edited again. The change is committed here and
// so remains when the caller stops generating the document right afterwards.
void TF_eDoc::voltarNotaDigitacao(double id_nota)
{
    // The result of Find is dereferenced at once, so the connection "Data_Base" must be registered
    // before this is called.
    Transaction t(*Database::Find(QStringLiteral("Data_Base")));
    Query q;
    q.SQL.Assign({"UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID"});
    q.ParamByName("ID").SetAsFloat(id_nota);
    q.ExecSQL();
    t.Commit();
}
