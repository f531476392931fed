// TeDocPDV: the TX2 document of a coupon (NFC-e, or the NF-e issued at the
// point of sale): header, totals, items, payments with the intermediary, the
// printer and the e-mail lines. The column aliases are the manager's field
// names and are written as they stand.
#include "edoc/pdv/U_eDoc_PDV.h"

#include "edoc/pdv/PDVComum.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/RichLog.h"

#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

using namespace orvik;
using namespace orvik::edoc::pdv;

namespace {

// ICMS situations (origin digit and situation) by what the layouts send of them.
const char *const kTributadas = "'000','010','020','051','070','090','100','110','120','151','170','190','200','210',"
                                "'220','251','270','290','900'";
// Read by Totais for the substitution base and value. The lists are pasted into IN (...), so each
// code keeps its quotes and its three digits.
const char *const kComST = "'010','030','070','090','110','130','170','190','201','202','210','230','270','290','900'";
// Codes of the simplified regime. Those up to '202' look like an origin digit and a situation, so
// Itens uses this list to keep them out of CST_N12 and to write them as CSOSN_N12A.
const char *const kSimples = "'101','102','201','202','500','900'";
// Gates PREDBC_N14, which also needs a reduction other than zero.
const char *const kReducao = "'020','051','070','090','120','151','170','190','220','251','270','290','900'";
// Read by the item columns and kept apart from kComST, which holds '090' as well.
const char *const kSTItem = "'010','030','070','110','130','170','190','201','202','210','230','270','290','900'";
// Situations whose relieved amount an item may carry; Itens uses the list in the layouts other
// than version 3.
const char *const kDesonerada = "'020','030','040','041','050','070','090','120','130','140','141','150','170','190',"
                                "'220','230','240','241','250','270','290'";

// The codes hold no percent sign, so the result can go through later arg calls unchanged.
QString Lista(const char *l) { return QString::fromLatin1(l); }

// A value of the layouts: FORMAT_VALOR_NFCE with the places given.
QString V(const QString &expr, int casas = 2)
{
    // The two arg calls run in turn, and the second would also fill a place marker left inside
    // expr, so expr must come in complete. V("I.QUANTIDADE", 4) gives
    // ORVIK_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4).
    return QStringLiteral("ORVIK_PDV.FORMAT_VALOR_NFCE(%1, %2)").arg(expr).arg(casas);
}

// A phone as the layouts write it: its digits padded to 12, from the second (11 digits).
QString Fone(const QString &expr)
{
    // Ten digits such as 1133334444 are padded to 001133334444 and read from the second place,
    // which gives 01133334444. A blank phone gives null and so writes no line. The inner COALESCE
    // keeps a null from reaching LPAD.
    return QStringLiteral("CASE WHEN NULLIF(TRIM(%1), '') IS NULL THEN NULL "
                          "ELSE SUBSTR(LPAD(COALESCE(ORVIK_PDV.SO_NUMERO(%1), ''), 12, '0'), 2) END")
        .arg(expr);
}

// With a rural property the D_ address columns come from it, otherwise from the customer. NAT
// takes the CFOP with the largest value among the items, the lowest one at equal values. NOVO
// picks DHEMI_B09 for NFC-e and for NF-e 3.10 and 4.00, and DEMI_B09 for the rest; the one not
// picked is null and so is not written. A CPF of eleven zeros blanks the customer's name and
// address. ID_CUPOM stands last because EscreveCampos drops the last column.
QString Cabecalho()
{
    // X: the coupon with its company, customer, rural property and parameters.
    return QStringLiteral(
               "WITH X AS (SELECT C.*, PAR.IDENTIFICACAO_AMBIENTE_NFCE AMB, PAR.CNPJ_RESP_TECNICO, PAR.NOME_RESP_TECNICO,\n"
               "    PAR.EMAIL_RESP_TECNICO, PAR.FONE_RESP_TECNICO, E.CGC, E.RAZAO_SOCIAL EMP_NOME, E.NOME_FANTASIA,\n"
               "    E.ENDERECO EMP_END, E.NUMERO EMP_NUM, E.BAIRRO EMP_BAIRRO, E.CEP EMP_CEP, E.FONE EMP_FONE,\n"
               "    E.INSCRICAO_ESTADUAL EMP_IE, E.UF EMP_UF, CE.CODIGO_IBGE EMP_IBGE, CE.DESCRICAO EMP_CIDADE,\n"
               "    NVL(PE.REGIME_TRIBUTARIO, 3) CRT, CL.RAZAO_SOCIAL CLI_NOME, CL.INSCRICAO_ESTADUAL CLI_IE,\n"
               "    CL.TIPO_PESSOA, NVL(CL.NAO_CONTRIBUINTE, 0) NAO_CONTRIBUINTE, CL.INSCRICAO_SUFRAMA, CCL.UF CLI_UF,\n"
               "    ORVIK_PDV.SO_NUMERO(PR.CNPJ) CNPJ_PROP, C.CPF = '00000000000' ANONIMO,\n"
               "    C.ID_PROPRIEDADE_RURAL IS NOT NULL COM_PROP,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CL.ENDERECO END D_END,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.NUMERO ELSE CL.NUMERO END D_NUM,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CL.BAIRRO END D_BAIRRO,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CPR.CODIGO_IBGE ELSE CCL.CODIGO_IBGE END D_IBGE,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CPR.DESCRICAO ELSE CCL.DESCRICAO END D_CIDADE,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CPR.UF ELSE CCL.UF END D_UF,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE CL.CEP END D_CEP,\n"
               "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.FONE ELSE CL.FONE END D_FONE,\n"
               "    ORVIK_PDV.SO_NUMERO(COALESCE(C.IE_DESTINATARIO, CL.INSCRICAO_ESTADUAL)) IE_DEST,\n"
               "    UPPER(TRIM(COALESCE(C.IE_DESTINATARIO, CL.INSCRICAO_ESTADUAL))) IE_TEXTO,\n"
               "    NVL(CP.UTILIZA_INTERMEDIADOR, 0) UTILIZA_INTERMEDIADOR\n"
               "  FROM ORVIK_PDV.CUPOM C\n"
               "  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_PDV.EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_PDV.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_PDV.CEP ECEP ON ECEP.CEP = E.CEP\n"
               "  LEFT JOIN ORVIK_PDV.CIDADE CE ON CE.ID_CIDADE = ECEP.ID_CIDADE\n"
               "  LEFT JOIN ORVIK_PDV.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               "  LEFT JOIN ORVIK_PDV.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
               "  LEFT JOIN ORVIK_PDV.CEP CLCEP ON CLCEP.CEP = CL.CEP\n"
               "  LEFT JOIN ORVIK_PDV.CIDADE CCL ON CCL.ID_CIDADE = CLCEP.ID_CIDADE\n"
               "  LEFT JOIN ORVIK_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
               "  LEFT JOIN ORVIK_PDV.CIDADE CPR ON CPR.ID_CIDADE = PR.ID_CIDADE\n"
               "  WHERE C.ID_CUPOM = :P_ID_CUPOM),\n"
               "L AS (SELECT :PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00') NOVO,\n"
               "    :PTIPO_ENVIO = 'NFE' AND :PVERSAO_XML_NFE IN ('3.10', '4.00') NFE_NOVA FROM DUAL),\n"
               "NAT AS (SELECT I.CFOP || ' ' || N.NOME NATUREZA FROM ORVIK_PDV.CUPOM_ITEM I\n"
               "  LEFT JOIN ORVIK_MAT.NATUREZA_OPERACAO N\n"
               "    ON REPLACE(TO_CHAR(N.CODIGO_NATUREZA_OPERACAO, 'FM0.000'), '.', '') = I.CFOP\n"
               "  WHERE I.ID_CUPOM = :P_ID_CUPOM GROUP BY I.CFOP, N.NOME\n"
               "  ORDER BY SUM(ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)) DESC, I.CFOP LIMIT 1)\n"
               "SELECT :PTIPO_ENVIO || X.CHAVE_ACESSO \"ID_A03\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFE' THEN :PVERSAO_XML_NFE ELSE :PVERSAO_XML END \"VERSAO_A02\",\n"
               "  SUBSTR(CAST(X.EMP_IBGE AS varchar), 1, 2) \"CUF_B02\",\n"
               "  COALESCE(X.SENHA_CHAVE_ACESSO, CAST(X.ID_CUPOM AS varchar)) \"CNF_B03\",\n"
               "  SUBSTR((SELECT NATUREZA FROM NAT), 1, 60) \"NATOP_B04\",\n"
               "  CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN ORVIK_PDV.RETORNA_FORMA_PGTO_NFCE(X.ID_CUPOM) END \"INDPAG_B05\",\n"
               "  :MODELO_DOC \"MOD_B06\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN X.SERIE ELSE X.SERIE_NFE END \"SERIE_B07\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN CAST(X.NUMERO_CUPOM AS varchar) ELSE X.NUMERO_DOCUMENTO END \"NNF_B08\",\n"
               "  CASE WHEN L.NOVO THEN ORVIK_PDV.FORMAT_DATE_NFCE(X.DATA_EMISSAO) END \"DHEMI_B09\",\n"
               "  CASE WHEN NOT L.NOVO THEN TO_CHAR(X.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') END \"DEMI_B09\",\n"
               "  1 \"TPNF_B11\",\n"
               "  CASE WHEN L.NOVO THEN 1 END \"IDDEST_B11A\",\n"
               "  X.EMP_IBGE \"CMUNFG_B12\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN 4 ELSE 1 END \"TPIMP_B21\",\n"
               "  X.TIPO_EMISSAO_NFCE \"TPEMIS_B22\",\n"
               "  SUBSTR(X.CHAVE_ACESSO, 44, 1) \"CDV_B23\",\n"
               "  X.AMB \"TPAMB_B24\",\n"
               "  '1' \"FINNFE_B25\",\n"
               "  CASE WHEN L.NOVO THEN '1' END \"INDFINAL_B25A\",\n"
               "  CASE WHEN L.NOVO THEN '1' END \"INDPRES_B25B\",\n"
               "  CASE WHEN ORVIK_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, '1.10', :AMBIENTE)\n"
               "         <= LOCALTIMESTAMP AND L.NOVO THEN X.UTILIZA_INTERMEDIADOR END \"indIntermed_b25c\",\n"
               "  0 \"PROCEMI_B26\",\n"
               "  0 \"VERPROC_B27\",\n"
               "  LPAD(COALESCE(ORVIK_PDV.SO_NUMERO(X.CGC), ''), 14, '0') \"CNPJ_C02\",\n"
               "  X.EMP_NOME \"XNOME_C03\", X.NOME_FANTASIA \"XFANT_C04\",\n"
               "  TRIM(X.EMP_END) \"XLGR_C06\", COALESCE(NULLIF(TRIM(X.EMP_NUM), ''), 'SN') \"NRO_C07\",\n"
               "  CAST(NULL AS varchar) \"XCPL_C08\",\n"
               "  X.EMP_BAIRRO \"XBAIRRO_C09\", X.EMP_IBGE \"CMUN_C10\", X.EMP_CIDADE \"XMUN_C11\", X.EMP_UF \"UF_C12\",\n"
               "  REPLACE(X.EMP_CEP, '-', '') \"CEP_C13\",\n"
               "  '1058' \"CPAIS_C14\", 'BRASIL' \"XPAIS_C15\",\n"
               "  %1 \"FONE_C16\",\n"
               "  ORVIK_PDV.SO_NUMERO(X.EMP_IE) \"IE_C17\",\n"
               "  X.CRT \"CRT_C21\",\n"
               "  CASE WHEN X.CNPJ_PROP IS NULL THEN\n"
               "      CASE WHEN LENGTH(X.CPF) = 14 AND NOT X.ANONIMO AND COALESCE(X.CLI_UF, '') <> 'EX' THEN X.CPF END\n"
               "    WHEN X.CPF IS NOT NULL THEN X.CNPJ_PROP END \"CNPJ_E02\",\n"
               "  CASE WHEN X.CNPJ_PROP IS NULL AND LENGTH(X.CPF) < 14 AND NOT X.ANONIMO\n"
               "    AND COALESCE(X.CLI_UF, '') <> 'EX' THEN X.CPF END \"CPF_E03\",\n"
               "  CASE WHEN X.ANONIMO THEN NULL\n"
               "    WHEN X.AMB = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
               "    ELSE X.CLI_NOME END \"XNOME_E04\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN X.D_END END \"XLGR_E06\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN COALESCE(NULLIF(TRIM(X.D_NUM), ''), 'S/N') END \"NRO_E07\",\n"
               "  CAST(NULL AS varchar) \"XCPL_E08\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN X.D_BAIRRO END \"XBAIRRO_E09\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN X.D_IBGE END \"CMUN_E10\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN INITCAP(X.D_CIDADE) END \"XMUN_E11\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN X.D_UF END \"UF_E12\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN REPLACE(X.D_CEP, '-', '') END \"CEP_E13\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN '1058' END \"CPAIS_E14\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN 'BRASIL' END \"XPAIS_E15\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN %2 END \"FONE_E16\",\n"
               "  CASE WHEN X.ANONIMO OR :PTIPO_ENVIO = 'NFCE' THEN NULL\n"
               "    WHEN L.NFE_NOVA THEN CASE WHEN X.IE_TEXTO IN ('ISENTO', 'ISENTA') THEN NULL ELSE X.IE_DEST END\n"
               "    ELSE X.IE_DEST END \"IE_E17\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN CASE WHEN :PVERSAO_XML = '3.00' THEN NULL ELSE '9' END\n"
               "    WHEN L.NFE_NOVA THEN\n"
               "      CASE WHEN X.TIPO_PESSOA IN ('E', 'F') OR X.NAO_CONTRIBUINTE = 1 THEN '9'\n"
               "        WHEN X.IE_DEST IS NULL OR X.IE_TEXTO IN ('ISENTO', 'ISENTA') THEN '2' ELSE '1' END\n"
               "    END \"INDIEDEST_E16A\",\n"
               "  CASE WHEN NOT X.ANONIMO THEN NULLIF(TRIM(X.INSCRICAO_SUFRAMA), '') END \"ISUF_E18\",\n"
               "  X.OBSERVACOES \"INFCPL_Z03\",\n"
               "  CASE WHEN :PTIPO_ENVIO = 'NFCE' AND :PVERSAO_XML <> '3.10' THEN\n"
               "    %3 END \"VICMSDESON_W04A\",\n"
               "  CASE WHEN :PVERSAO_XML <> '3.10' THEN '0.00' END \"VFCP_W04H\",\n"
               "  X.CNPJ_RESP_TECNICO \"CNPJ_ZD02\", X.NOME_RESP_TECNICO \"XCONTATO_ZD04\",\n"
               "  X.EMAIL_RESP_TECNICO \"EMAIL_ZD05\", X.FONE_RESP_TECNICO \"FONE_ZD06\",\n"
               "  X.ID_CUPOM\n"
               "FROM X, L")
        .arg(Fone(QStringLiteral("X.EMP_FONE")), Fone(QStringLiteral("X.D_FONE")),
             V(QStringLiteral("(SELECT COALESCE(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0) FROM ORVIK_PDV.CUPOM_ITEM I "
                              "WHERE I.ID_CUPOM = X.ID_CUPOM)")));
}

// Sums the items into one row for the coupon. Besides the coupon it needs the NF-e version and
// PEXISTECST900, so its callers must know beforehand whether an item has situation 900.
QString Totais()
{
    // VICMS_W04 sums the situations for which Itens writes VICMS_N17, as both read kTributadas. A
    // change to that list moves the total and the item lines together.
    const QString trib = Lista(kTributadas), st = Lista(kComST);
    // Rounded per item before the sum, as VPROD_I11 is: two items of 1.5 x 0.33 give 0.50 each and
    // 1.00 together, while rounding after the sum would give 0.99 and not match the item lines.
    const QString bruto = QStringLiteral("ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)");
    // VNF_W16 is gross less discounts plus substitution tax, surcharges and IPI: 100.00 - 10.00 +
    // 5.00 + 2.00 + 3.00 = 100.00. VBC_W03 is '0.00' for a company of regime 1 unless an item has
    // situation 900; a company without a regime counts as 3. One arg call fills the markers in a
    // single pass, so the texts put in are not searched for markers again.
    return QStringLiteral(
               "SELECT CASE WHEN SUM(I.BASE_ICMS) = 0 OR (NVL(PE.REGIME_TRIBUTARIO, 3) = 1 AND :PEXISTECST900 = 0)\n"
               "    THEN '0.00' ELSE %1 END \"VBC_W03\",\n"
               "  %2 \"VICMS_W04\",\n"
               "  %3 \"VBCST_W05\",\n"
               "  %4 \"VST_W06\",\n"
               "  CASE WHEN :PVERSAO_XML_NFE <> '3.10' THEN '0.00' END \"VFCPST_W06A\",\n"
               "  CASE WHEN :PVERSAO_XML_NFE <> '3.10' THEN '0.00' END \"VFCPSTRET_W06B\",\n"
               "  %5 \"VPROD_W07\",\n"
               "  %6 \"VII_W11\", %6 \"VIPI_W12\",\n"
               "  CASE WHEN :PVERSAO_XML_NFE <> '3.10' THEN '0.00' END \"VIPIDEVOL_W12A\",\n"
               "  %7 \"VPIS_W13\", %8 \"VCOFINS_W14\",\n"
               "  %9 \"VOUTRO_W15\",\n"
               "  %10 \"VDESC_W10\",\n"
               "  %11 \"VNF_W16\",\n"
               "  %12 \"vTotTrib_W16a\",\n"
               "  %13 \"vICMSDeson_W04a\",\n"
               "  CASE WHEN :PVERSAO_XML_NFE <> '3.10' THEN '0.00' END \"VFCP_W04H\",\n"
               "  '0.00' \"VFRETE_W08\", '0.00' \"VSEG_W09\",\n"
               "  9 \"MODFRETE_X02\",\n"
               "  I.ID_CUPOM\n"
               "FROM ORVIK_PDV.CUPOM_ITEM I\n"
               "JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM\n"
               "LEFT JOIN ORVIK_PDV.EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "WHERE I.ID_CUPOM = :P_ID_CUPOM\n"
               "GROUP BY I.ID_CUPOM, PE.REGIME_TRIBUTARIO")
        .arg(V(QStringLiteral("COALESCE(SUM(CASE WHEN I.CST_ICMS IN (%1) THEN I.BASE_ICMS END), 0)").arg(trib)),
             V(QStringLiteral("COALESCE(SUM(CASE WHEN I.CST_ICMS IN (%1) THEN I.VALOR_ICMS END), 0)").arg(trib)),
             V(QStringLiteral("COALESCE(SUM(CASE WHEN I.CST_ICMS IN (%1) THEN I.BASE_ICMS_ST END), 0)").arg(st)),
             V(QStringLiteral("COALESCE(SUM(CASE WHEN I.CST_ICMS IN (%1) THEN I.VALOR_ICMS_ST END), 0)").arg(st)),
             V(QStringLiteral("SUM(%1)").arg(bruto)), V(QStringLiteral("SUM(I.VALOR_IPI)")),
             V(QStringLiteral("SUM(I.VALOR_PIS)")), V(QStringLiteral("SUM(I.VALOR_COFINS)")),
             V(QStringLiteral("SUM(I.ACRESCIMO + I.ACRESCIMO_VENDA)")),
             V(QStringLiteral("COALESCE(SUM(I.DESCONTO + I.DESCONTO_VENDA), 0)")),
             V(QStringLiteral("SUM(%1) - SUM(I.DESCONTO + I.DESCONTO_VENDA) + COALESCE(SUM(CASE WHEN I.CST_ICMS IN (%2) "
                              "THEN I.VALOR_ICMS_ST END), 0) + SUM(I.ACRESCIMO + I.ACRESCIMO_VENDA) + SUM(I.VALOR_IPI)")
                   .arg(bruto, st)),
             V(QStringLiteral("SUM(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS "
                              "ELSE I.VALOR_TOTAL_TRIBUTOS END)")),
             V(QStringLiteral("SUM(I.VALOR_DESONERACAO_BENEFICIO)")));
}

// The item group in the two forms: `v3` the version-3 layouts.
QString Itens(bool v3)
{
    // The flag v3 changes the bar codes, the benefit code and the relieved-tax columns; the rest
    // is common to both forms.
    const QString trib = Lista(kTributadas), simples = Lista(kSimples), reducao = Lista(kReducao),
                  stItem = Lista(kSTItem), deson = Lista(kDesonerada);
    // A text comparison: an ordinary situation is an origin digit and two more, up to '290'. '110'
    // passes and gives CST_N12 '10'; '102' is in the simplified list, so it fails here and is
    // written as CSOSN_N12A instead.
    const QString normal = QStringLiteral("(I.CST_ICMS <= '290' AND I.CST_ICMS NOT IN (%1))").arg(simples);
    // Wider than normal: '102' and '500' also carry an origin, though they have no CST_N12.
    const QString origem = QStringLiteral("(I.CST_ICMS <= '290' OR I.CST_ICMS IN ('500', '900'))");
    // PIS base and rate are written for '01', '02' and '05' and for codes outside '01' to '09',
    // such as '49'. '03' goes by quantity, with the QBCPROD and VALIQPROD columns instead, while
    // '04' or '06' write just the code.
    const QString pisBase = QStringLiteral("(I.CST_PIS IN ('01', '02', '05') OR I.CST_PIS NOT IN ('01','02','03','04','05','06','07','08','09'))");
    // The same split as for PIS, tested apart because an item has its own code for each of the two
    // taxes.
    const QString cofinsBase = QStringLiteral("(I.CST_COFINS IN ('01', '02', '05') OR I.CST_COFINS NOT IN ('01','02','03','04','05','06','07','08','09'))");
    // A coupon without TIPO_NOTA counts as NFC-e, so its items get no IPI lines.
    const QString ipi = QStringLiteral("NVL(C.TIPO_NOTA, 'NFCE') <> 'NFCE'");
    // Each entry is one column with its quoted alias, and the order of the entries is the order of
    // the lines in the document.
    QStringList c;
    // NITEM_H02 counts from 1 without gaps: SEQUENCIAL_INS 4, 7 and 9 become 1, 2 and 3. In
    // environment 2 the first item carries the homologation text as its description. The NCM loses
    // its points and is padded to eight digits, "101.21.00" becoming "01012100", while '99' stays
    // as it is. Origin 9 is sent as 0.
    c << QStringLiteral("ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_INS) \"NITEM_H02\"")
      << (v3 ? QStringLiteral("' ' \"CEAN_I03\"") : QStringLiteral("I.CODIGO_BARRA \"CEAN_I03\""))
      << QStringLiteral("P.CODIGO_PRODUTO \"CPROD_I02\"")
      << QStringLiteral("CASE WHEN NVL(PAR.IDENTIFICACAO_AMBIENTE_NFCE, 1) = 2 AND I.SEQUENCIAL_INS = "
                        "(SELECT MIN(I2.SEQUENCIAL_INS) FROM ORVIK_PDV.CUPOM_ITEM I2 WHERE I2.ID_CUPOM = I.ID_CUPOM) "
                        "THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' "
                        "ELSE P.DESCRICAO END \"XPROD_I04\"")
      << QStringLiteral("CASE WHEN TRIM(CF.CODIGO_CLASSIFICACAO) = '99' THEN '99' "
                        "ELSE LPAD(TRIM(REPLACE(CF.CODIGO_CLASSIFICACAO, '.', '')), 8, '0') END \"NCM_I05\"")
      << QStringLiteral("LPAD(REPLACE(CF.CEST, '.', ''), 7, '0') \"CEST_I05c\"")
      << QStringLiteral("CAST(NULL AS varchar) \"indEscala_I05d\"")
      << QStringLiteral("CAST(NULL AS varchar) \"CNPJFab_I05e\"")
      << (v3 ? QStringLiteral("CAST(NULL AS varchar) \"cBenef_I05f\"")
             : QStringLiteral("I.CODIGO_BENEFICIO_ICMS \"cBenef_I05f\""))
      << QStringLiteral("CAST(NULL AS varchar) \"EXTIPI_I06\"")
      << QStringLiteral("I.CFOP \"CFOP_I08\"")
      << QStringLiteral("I.UNIDADE \"UCOM_I09\"")
      << V(QStringLiteral("I.QUANTIDADE"), 4) + QStringLiteral(" \"QCOM_I10\"")
      << V(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" \"VUNCOM_I10A\"")
      << V(QStringLiteral("ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)")) + QStringLiteral(" \"VPROD_I11\"")
      << (v3 ? QStringLiteral("CAST(NULL AS varchar) \"cEANTrib_I12\"")
             : QStringLiteral("I.CODIGO_BARRA \"cEANTrib_I12\""))
      << QStringLiteral("I.UNIDADE \"UTRIB_I13\"")
      << V(QStringLiteral("I.QUANTIDADE"), 4) + QStringLiteral(" \"QTRIB_I14\"")
      << V(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" \"VUNTRIB_I14A\"")
      << QStringLiteral("CASE WHEN %1 THEN CASE WHEN I.ORIGEM = 9 THEN 0 ELSE I.ORIGEM END END \"ORIG_N11\"").arg(origem)
      << QStringLiteral("CASE WHEN %1 THEN SUBSTR(I.CST_ICMS, 2, 2) END \"CST_N12\"").arg(normal)
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN I.ORIGEM END \"MODBC_N13\"").arg(trib)
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"VBC_N15\"").arg(trib, V("I.BASE_ICMS"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"PICMS_N16\"").arg(trib, V("I.ALIQUOTA_ICMS"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"VICMS_N17\"").arg(trib, V("I.VALOR_ICMS"));
    // These columns are null for every item, so EscreveCampos writes no line for them; the cast
    // gives each a text type.
    for (const char *vazio : {"vBCFCP_N17a", "pFCP_N17b", "vFCP_N17c", "vBCFCPST_N23a", "pFCPST_N23b", "vFCPST_N23d",
                              "pST_N26a", "vICMSSubstituto_N26b", "vBCFCPSTRet_N27a", "pFCPSTRet_N27b",
                              "vFCPSTRet_N27d"})
        c << QStringLiteral("CAST(NULL AS varchar) \"%1\"").arg(QLatin1String(vazio));
    // Version 3 keeps the two aliases as null columns, so both forms return the same columns in
    // the same order.
    if (v3) {
        c << QStringLiteral("CAST(NULL AS varchar) \"vICMSDeson_N28a\"")
          << QStringLiteral("CAST(NULL AS varchar) \"MOTDESICMS_N28\"");
    } else {
        // The amount needs a situation of kDesonerada and a value above zero. The reason is
        // written for situations ending in 30, 40, 41 or 51, or for an item with both a benefit
        // code and a modality. So '040' with 5.00 passes the first test, and '020' with 5.00 needs
        // the second. With an amount of zero neither line is written.
        c << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) AND I.VALOR_DESONERACAO_BENEFICIO > 0 THEN %2 END "
                            "\"vICMSDeson_N28a\"")
                 .arg(deson, V("I.VALOR_DESONERACAO_BENEFICIO"))
          << QStringLiteral("CASE WHEN (I.CST_ICMS ~ '^[0-8](30|40|41|51)$' AND I.VALOR_DESONERACAO_BENEFICIO > 0) "
                            "OR (NULLIF(TRIM(I.CODIGO_BENEFICIO_ICMS), '') IS NOT NULL "
                            "AND I.VALOR_DESONERACAO_BENEFICIO > 0 AND I.ICMS_MODALIDADE IS NOT NULL) "
                            "THEN I.ICMS_MODALIDADE END \"MOTDESICMS_N28\"");
    }
    // From here on a null again stands for a line left out. VDESC_I17, for one, appears when
    // either discount is not zero: 2.00 and 1.50 give 3.50. ID_CUPOM must close the list, since
    // EscreveCampos drops the last column; a column put after it would be dropped in its place.
    c << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN I.ICMS_MODALIDADE END \"MODBCST_N18\"").arg(stItem)
      << QStringLiteral("CASE WHEN I.CST_ICMS IN ('201', '202') THEN %1 END \"PMVAST_N19\"").arg(V("I.MARGEM_ST"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"VBCST_N21\"").arg(stItem, V("I.BASE_ICMS_ST"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"PICMSST_N22\"").arg(stItem, V("I.ALIQUOTA_ICMS"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN %2 END \"VICMSST_N23\"").arg(stItem, V("I.VALOR_ICMS_ST"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) AND I.REDUCAO_BASE_ICMS <> 0 THEN %2 END \"PREDBC_N14\"")
             .arg(reducao, V("I.REDUCAO_BASE_ICMS"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN (%1) THEN I.CST_ICMS END \"CSOSN_N12A\"").arg(simples)
      << QStringLiteral("CASE WHEN I.CST_ICMS IN ('101', '201', '900') AND I.ALIQUOTA_ICMS <> 0 THEN %1 END "
                        "\"PCREDSN_N29\"")
             .arg(V("I.ALIQUOTA_ICMS"))
      << QStringLiteral("CASE WHEN I.CST_ICMS IN ('101', '201', '900') AND I.VALOR_ICMS <> 0 THEN %1 END "
                        "\"VCREDICMSSN_N30\"")
             .arg(V("I.VALOR_ICMS"))
      << QStringLiteral("CASE WHEN %1 THEN '999' END \"CENQ_O06\"").arg(ipi)
      << QStringLiteral("CASE WHEN %1 AND I.VALOR_IPI > 0 THEN RIGHT(I.CST_IPI, 2) END \"CST_O09\"").arg(ipi)
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"vBC_O10\"").arg(ipi, V("I.BASE_IPI"))
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"pIPI_O13\"").arg(ipi, V("I.ALIQUOTA_IPI"))
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"vIPI_O14\"").arg(ipi, V("I.VALOR_IPI"))
      << QStringLiteral("I.CST_PIS \"CST_Q06\"")
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"VBC_Q07\"").arg(pisBase, V("I.BASE_PIS"))
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"PPIS_Q08\"").arg(pisBase, V("I.ALIQUOTA_PIS"))
      << QStringLiteral("CASE WHEN %1 OR I.CST_PIS = '03' THEN %2 END \"VPIS_Q09\"").arg(pisBase, V("I.VALOR_PIS"))
      << QStringLiteral("CASE WHEN I.CST_PIS = '03' THEN %1 END \"QBCPROD_Q10\"").arg(V("I.QUANTIDADE", 4))
      << QStringLiteral("CASE WHEN I.CST_PIS = '03' THEN %1 END \"VALIQPROD_Q11\"").arg(V("I.VALOR_PIS"))
      << QStringLiteral("I.CST_COFINS \"CST_S06\"")
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"VBC_S07\"").arg(cofinsBase, V("I.BASE_COFINS"))
      << QStringLiteral("CASE WHEN %1 THEN %2 END \"PCOFINS_S08\"").arg(cofinsBase, V("I.ALIQUOTA_COFINS"))
      << QStringLiteral("CASE WHEN %1 OR I.CST_COFINS = '03' THEN %2 END \"VCOFINS_S11\"").arg(cofinsBase, V("I.VALOR_COFINS"))
      << QStringLiteral("CASE WHEN I.CST_COFINS = '03' THEN %1 END \"QBCPROD_S09\"").arg(V("I.QUANTIDADE", 4))
      << QStringLiteral("CASE WHEN I.CST_COFINS = '03' THEN %1 END \"VALIQPROD_S10\"").arg(V("I.VALOR_COFINS"))
      << QStringLiteral("CASE WHEN I.DESCONTO <> 0 OR I.DESCONTO_VENDA <> 0 THEN %1 END \"VDESC_I17\"")
             .arg(V("I.DESCONTO + I.DESCONTO_VENDA"))
      << QStringLiteral("CASE WHEN I.ACRESCIMO <> 0 OR I.ACRESCIMO_VENDA <> 0 THEN %1 END \"VOUTRO_I17A\"")
             .arg(V("I.ACRESCIMO + I.ACRESCIMO_VENDA"))
      << QStringLiteral("1 \"INDTOT_I17B\"")
      << V(QStringLiteral("CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS "
                          "ELSE I.VALOR_TOTAL_TRIBUTOS END")) + QStringLiteral(" \"vTotTrib_M02\"")
      << QStringLiteral("I.ID_CUPOM");
    // The final order repeats the one of ROW_NUMBER, so the items come out as 1, 2, 3 in sequence.
    // The product is an inner join, so an item needs its product row to appear, while
    // classification and parameters may be absent.
    return QStringLiteral("SELECT ") + c.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\nFROM ORVIK_PDV.CUPOM_ITEM I\n"
                          "JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM\n"
                          "JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                          "LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                          "LEFT JOIN ORVIK_PDV.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                          "WHERE I.ID_CUPOM = :P_ID_CUPOM\n"
                          "ORDER BY I.SEQUENCIAL_INS");
}

// Card brands by the operator's (or administrator's) name; patterns of LIKE.
struct Bandeira {
    // Kept in upper case, as it is compared with names raised to upper case.
    const char *padrao;
    // Held as text, so that '01' keeps its zero.
    const char *codigo;
};
// BandeiraSql pastes the patterns between quotes, so a pattern must hold no quote itself. The
// order of the rows matters just between patterns of the same length.
const Bandeira kBandeiras[] = {
    {"%VISA%", "01"},       {"%MASTERCARD%", "02"}, {"%AMERICAN%EXPRESS%", "03"}, {"%SOROCRED%", "04"},
    {"%DINERS%CLUB%", "05"}, {"%ELO%", "06"},        {"%HIPERCARD%", "07"},        {"%AURA%", "08"},
    {"%CABAL%", "09"},      {"%ALELO%", "10"},      {"%BANES CARD%", "11"},       {"%CALCARD%", "12"},
    {"%CREDZ%", "13"},      {"%DISCOVER%", "14"},   {"%GOODCARD%", "15"},         {"%GREENCARD%", "16"},
    {"%HIPER%", "17"},      {"%JCB%", "18"},        {"%MAIS%", "19"},             {"%MAXVAN%", "20"},
    {"%POLICARD%", "21"},   {"%REDECOMPRAS%", "22"}, {"%SODEXO%", "23"},          {"%VALECARD%", "24"},
    {"%VEROCHEQUE%", "25"}, {"%VR%", "26"},         {"%TICKET%", "27"},
};

// Longest pattern first: a name holding "ALELO" also holds "ELO", one holding
// "HIPERCARD" also "HIPER".
std::vector<Bandeira> BandeirasEmOrdem()
{
    // A copy is sorted, so the constant table keeps its order.
    std::vector<Bandeira> b(std::begin(kBandeiras), std::end(kBandeiras));
    // The percent signs count in the length: "%ALELO%" with 7 comes before "%ELO%" with 5. The
    // stable sort leaves equal lengths in table order, so a name that fits two of them gets the
    // same code each time.
    std::stable_sort(b.begin(), b.end(),
                     [](const Bandeira &x, const Bandeira &y) { return qstrlen(x.padrao) > qstrlen(y.padrao); });
    return b;
}

// Takes an SQL expression, not a value, and repeats it in each WHEN. The expression must yield
// upper-case text, since LIKE minds the case.
QString BandeiraSql(const QString &nome)
{
    QString sql = QStringLiteral("CASE");
    // CASE stops at its first match, which is why the patterns must come in sorted. One arg call
    // with the three texts keeps the percent signs of the pattern from being read as place
    // markers.
    for (const Bandeira &b : BandeirasEmOrdem())
        sql += QStringLiteral(" WHEN %1 LIKE '%2' THEN '%3'").arg(nome, QLatin1String(b.padrao), QLatin1String(b.codigo));
    // The fallback must stay equal to the one bandeiraCartaoNFCe returns, so that both ways of
    // looking up a brand agree.
    return sql + QStringLiteral(" ELSE '99' END");
}

QString Pagamentos()
{
    // Three attempts, the first that is not null winning: the operator on the receipt itself, the
    // highest id in the same network whose description contains the administrator's name, and the
    // highest id of that network.
    const QString operadora = QStringLiteral(
        "COALESCE(R.ID_OPERADORA_CARTAO,\n"
        "  (SELECT MAX(O.ID_OPERADORA_CARTAO) FROM ORVIK_PDV.OPERADORA_CARTAO O WHERE O.ID_REDE = R.ID_REDE\n"
        "     AND R.NOME_ADMINISTRADORA IS NOT NULL AND UPPER(O.DESCRICAO) LIKE '%' || UPPER(R.NOME_ADMINISTRADORA) || '%'),\n"
        "  (SELECT MAX(O.ID_OPERADORA_CARTAO) FROM ORVIK_PDV.OPERADORA_CARTAO O WHERE O.ID_REDE = R.ID_REDE))");
    // True once the date that the database function gives for text 1.10 of the technical note has
    // come. It guards CNPJ_YA05; if the date is null the test is not true and the column stays
    // null.
    const QString v110 = QStringLiteral("ORVIK_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, '1.10', "
                                        ":AMBIENTE) <= LOCALTIMESTAMP");
    // The same test for text 1.20, guarding xPag_YA02a. Code '99' alone gets a description: the
    // coupon's own or, without one, that of the payment form.
    const QString v120 = QStringLiteral("ORVIK_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, '1.20', "
                                        ":AMBIENTE) <= LOCALTIMESTAMP");
    // Change belongs to cash, code '01', and to NFC-e versions other than 3.x. For "3.10"
    // gerarTX2NFCe writes ValorTroco instead.
    const QString troco = QStringLiteral("F.CODIGO_FORMA_PGTO_SEFAZ = '01' AND :PVERSAO_XML NOT LIKE '3%'");
    // The paid value of cash takes in the change: a receipt of 45.00 with 5.00 of change goes out
    // as vPag 50.00 and vTroco 5.00. The text ends with a comma because further columns follow it
    // in both halves of the query.
    const QString comum = QStringLiteral(
        "F.CODIGO_FORMA_PGTO_SEFAZ \"tPag_YA02\",\n"
        "  CASE WHEN %1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '99' THEN COALESCE(C.DESCRICAO_PAGAMENTO, F.DESCRICAO) END \"xPag_YA02a\",\n"
        "  %2 \"vPag_YA03\",\n")
        .arg(v120, V(QStringLiteral("R.VALOR + CASE WHEN %1 THEN COALESCE(C.VALOR_TROCO, 0) ELSE 0 END").arg(troco)));
    // Uses the same condition as vPag_YA03, so that change added to a payment is also declared as
    // change.
    const QString vTroco = QStringLiteral("CASE WHEN %1 THEN %2 END \"vTroco_YA09\"").arg(troco, V("C.VALOR_TROCO"));
    // The first half takes receipts of origin 'T' with a 'CRT' operation and no 'CNC' one, the
    // second those of origin 'M' or none. UNION ALL matches columns by position and names them
    // after the first half, so both need the same columns in the same order. In the second half
    // codes '03' and '04' get tpIntegra 2 and the others none. ORDEM sorts the joined rows and,
    // with ID_CUPOM, makes up the two trailing columns that are not written.
    return QStringLiteral(
               "SELECT * FROM (\n"
               "SELECT %1"
               "  1 \"tpIntegra_YA04a\",\n"
               "  CASE WHEN %2 THEN CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED\n"
               "    ELSE ORVIK_PDV.SO_NUMERO(EN.CPF_CNPJ) END END \"CNPJ_YA05\",\n"
               "  %3 \"tBand_YA06\",\n"
               "  R.PROTOCOLO_AUTORIZACAO \"cAut_YA07\",\n"
               "  %4,\n"
               "  R.ID_CUPOM_RECEBIMENTO ORDEM, R.ID_CUPOM\n"
               "FROM ORVIK_PDV.CUPOM_RECEBIMENTO R\n"
               "JOIN ORVIK_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO\n"
               "JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM\n"
               "LEFT JOIN ORVIK_PDV.OPERADORA_CARTAO OP ON OP.ID_OPERADORA_CARTAO = %5\n"
               "LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = OP.ID_ENTIDADE\n"
               "WHERE R.ID_CUPOM = :P_ID_CUPOM AND R.ORIGEM = 'T'\n"
               "  AND EXISTS (SELECT 1 FROM ORVIK_PDV.CUPOM_RECEBIMENTO_TEF T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO\n"
               "    AND T.TIPO_OPERACAO = 'CRT')\n"
               "  AND NOT EXISTS (SELECT 1 FROM ORVIK_PDV.CUPOM_RECEBIMENTO_TEF T\n"
               "    WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CNC')\n"
               "UNION ALL\n"
               "SELECT %1"
               "  CASE WHEN F.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN 2 END,\n"
               "  CASE WHEN %2 AND :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END,\n"
               "  CAST(NULL AS varchar), CAST(NULL AS varchar),\n"
               "  %4,\n"
               "  R.ID_CUPOM_RECEBIMENTO, R.ID_CUPOM\n"
               "FROM ORVIK_PDV.CUPOM_RECEBIMENTO R\n"
               "JOIN ORVIK_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO\n"
               "JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM\n"
               "WHERE R.ID_CUPOM = :P_ID_CUPOM AND COALESCE(R.ORIGEM, 'M') = 'M'\n"
               ") PAGAMENTOS ORDER BY ORDEM")
        .arg(comum, v110,
             BandeiraSql(QStringLiteral("UPPER(COALESCE(OP.DESCRICAO, R.NOME_ADMINISTRADORA, ''))")), vTroco, operadora);
}

// The text parameters typed where they stand, so one used in several places
// is read as text in each.
QString Tipado(QString sql)
{
    // Just the text parameters are listed; numbers such as :EMPRESA stay as they are. The closing
    // \b makes the match take whole names, and a format such as HH24:MI:SS holds no listed name.
    // Being static, the expression is compiled once.
    static const QRegularExpression texto(
        QStringLiteral(":(PTIPO_ENVIO|PVERSAO_XML_NFE|PVERSAO_XML|MODELO_DOC|AMBIENTE|ENVIOU_B25C|CNPJ_INTERMED|ID_PERFIL)\\b"));
    // Must get the finished statement, after the arg calls, so that parameters brought in by them
    // are cast too: :AMBIENTE becomes CAST(:AMBIENTE AS varchar) at each place.
    return sql.replace(texto, QStringLiteral("CAST(:\\1 AS varchar)"));
}

// Writes the columns but the last, when not null, by their alias.
void EscreveCampos(QStringList &tx2, orvik::Query &q, int semUltimas = 1)
{
    // semUltimas tells how many trailing columns are keys and not fields of the manager. The
    // payments have 10 columns and pass 2, so indexes 0 to 7 are written.
    for (int i = 0; i + semUltimas < q.FieldCount(); ++i) {
        const orvik::Field &f = q.Fields(i);
        // A null writes no line at all, which is how the queries leave a field out; an empty text
        // that is not null still gives the alias and the equals sign. The value goes through
        // JuntaLinhas because the document has one field per line.
        if (!f.IsNull())
            tx2 << f.FieldName + u'=' + JuntaLinhas(f.AsString()).trimmed();
    }
}

} // namespace

// Finds for a name held in the program the code that BandeiraSql finds in the query, from the same
// sorted table. "Visa Electron" is raised to upper case, fits %VISA% and returns "01".
QString TeDocPDV::bandeiraCartaoNFCe(const QString &nome)
{
    const QString texto = nome.toUpper();
    for (const Bandeira &b : BandeirasEmOrdem()) {
        // Turns the LIKE pattern into a regular expression: "%AMERICAN%EXPRESS%" splits into an
        // empty part, AMERICAN, EXPRESS and an empty part, which joined become
        // .*AMERICAN.*EXPRESS.*
        QStringList partes = QString::fromLatin1(b.padrao).split(u'%');
        // The parts are escaped before the join, so that only the joining .* acts as a wildcard.
        for (QString &parte : partes)
            parte = QRegularExpression::escape(parte);
        const QString padrao = partes.join(QStringLiteral(".*"));
        // LIKE compares the whole text and its percent sign also spans line breaks, hence the
        // anchors and the option.
        if (QRegularExpression(QStringLiteral("^") + padrao + QStringLiteral("$"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(texto)
                .hasMatch())
            return QString::fromLatin1(b.codigo);
    }
    return QStringLiteral("99");
}

// The window's label comes first, so the manager is asked just when the label is empty. The letter
// is bound as :AMBIENTE in the queries that look up the dates of the technical note.
QString TeDocPDV::letraAmbienteManager()
{
    QString ambiente = pdvJanela().lblAmbiente->text().trimmed();
    // A manager that does not answer leaves "P": the document is still built.
    if (ambiente.isEmpty()) {
        // Only an orvik::Error is absorbed; another kind of exception goes on to the caller.
        try {
            ambiente = ValidarStatusNFCe(pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente;
        } catch (const orvik::Error &) {
        }
    }
    // An answer without AMBIENTE= also ends as "P", while "Homologação" gives "H".
    return ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1).toUpper();
}

// Collects the document in a local list: header, totals, items, payments, printer and e-mail. The
// header must come before the payments, because incluirPagamentosNFCe looks for one of its lines
// in the list. doc.NFCe is set at the very end, so an error on the way leaves it as it was.
void TeDocPDV::gerarTX2NFCe(TNFCe &doc, QTextEdit *mmFita)
{
    Database &db = ConexaoPDV();
    const double id = doc.id_NFCe;
    const bool nfe = doc.TipoEnvio == TeNFE;

    const QString letra = letraAmbienteManager();

    QStringList tx2{QStringLiteral("INCLUIR")};
    const double empresa = Valor(db, QStringLiteral("SELECT CODIGO_EMPRESA FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :ID"),
                                 {{QStringLiteral("ID"), id}})
                               .toDouble();
    // A coupon without a model counts as '65'. The value is written as MOD_B06 and also takes part
    // in the lookup of the note's date.
    const QString modelo = Valor(db, QStringLiteral("SELECT NVL(MODELO_EFD, '65') FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :ID"),
                                 {{QStringLiteral("ID"), id}})
                               .toString();
    Abre(Q_existeCST900_NFCe, db,
         QStringLiteral("SELECT MAX(ID_CUPOM) EXISTE FROM ORVIK_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM "
                        "AND CST_ICMS = '900'"),
         {{QStringLiteral("P_ID_CUPOM"), id}});
    // MAX returns a row even when no item matches, so the null test decides. The flag lets Totais
    // keep the ICMS base for a company of regime 1.
    const bool cst900 = !Q_existeCST900_NFCe.IsEmpty() && !Q_existeCST900_NFCe.FieldByName("EXISTE").IsNull();

    // The query lives inside the lambda and ends with it. A company without parameters gives an
    // empty map and so two empty versions.
    const QVariantMap versoes = [&] {
        orvik::Query q;
        Abre(q, db, QStringLiteral("SELECT VERSAO_XML_NFCE, VERSAO_XML FROM ORVIK_PDV.PARAMETROS WHERE CODIGO_EMPRESA = :E"),
             {{QStringLiteral("E"), empresa}});
        return q.IsEmpty() ? QVariantMap{}
                           : QVariantMap{{QStringLiteral("NFCE"), q.FieldByName("VERSAO_XML_NFCE").AsString()},
                                         {QStringLiteral("NFE"), q.FieldByName("VERSAO_XML").AsString()}};
    }();
    const QString versaoNFCe = versoes.value(QStringLiteral("NFCE")).toString();
    const QString versaoNFe = versoes.value(QStringLiteral("NFE")).toString();
    // Both versions are bound whatever is being sent, since Cabecalho tests each of them in one
    // statement.
    const QVariantMap comuns{{QStringLiteral("P_ID_CUPOM"), id},
                             {QStringLiteral("PTIPO_ENVIO"), nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE")},
                             {QStringLiteral("PVERSAO_XML"), versaoNFCe},
                             {QStringLiteral("PVERSAO_XML_NFE"), versaoNFe},
                             {QStringLiteral("EMPRESA"), empresa},
                             {QStringLiteral("MODELO_DOC"), modelo},
                             {QStringLiteral("AMBIENTE"), letra}};

    orvik::Query cabecalho, totais;
    Abre(cabecalho, db, Tipado(Cabecalho()), comuns);
    // Totais names just these three parameters, so it gets a map of its own.
    QVariantMap comTotais{{QStringLiteral("P_ID_CUPOM"), id},
                          {QStringLiteral("PVERSAO_XML_NFE"), versaoNFe},
                          {QStringLiteral("PEXISTECST900"), cst900 ? 1 : 0}};
    Abre(totais, db, Tipado(Totais()), comTotais);
    EscreveCampos(tx2, cabecalho);
    EscreveCampos(tx2, totais);
    incluirItensNFCe(tx2, mmFita, id);
    // NFC-e gets its payments in every version, NF-e in 4.00 alone; an NF-e with version "3.10"
    // goes out without them.
    if (!nfe || versaoNFe == QLatin1String("4.00"))
        incluirPagamentosNFCe(tx2, id);
    // The query may still be closed here, for instance when the set-up read the manager's
    // parameters by another connection kind.
    abrirParametrosPDV();
    // The printer line needs an NFC-e, the print form "E" and a printer name; if one of the three
    // is missing, no line is written.
    if (!nfe && !Q_Parametros_NFCe_DBE.IsEmpty() &&
        Q_Parametros_NFCe_DBE.FieldByName("FORMA_IMPRESSAO").AsString() == QLatin1String("E") &&
        !Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA").AsString().isEmpty())
        tx2 << TF_eDoc::linhaTX2(QStringLiteral("Impressora"), Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA").AsString());
    incluirEmailNFCe(tx2, mmFita, doc.TipoEnvio, id);
    // Closes what INCLUIR opened, so the lines of the document itself must be added before it.
    tx2 << QStringLiteral("SALVAR");
    const QString versaoDoc = nfe ? versaoNFe : versaoNFCe;
    // In "3.10" the change follows SALVAR as a ValorTroco line, with zero for a coupon without
    // change. ID_CUPOM is selected only to be the last column, the one EscreveCampos drops;
    // without it ValorTroco itself would be lost.
    if (versaoDoc == QLatin1String("3.10")) {
        orvik::Query extra;
        Abre(extra, db,
             QStringLiteral("SELECT %1 \"ValorTroco\", ID_CUPOM FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM")
                 .arg(V(QStringLiteral("NVL(VALOR_TROCO, 0)"))),
             {{QStringLiteral("P_ID_CUPOM"), id}});
        EscreveCampos(tx2, extra);
    }
    doc.NFCe = tx2;
}

// Writes one group per item, from INCLUIRITEM to SALVARITEM, in the order of the query. A coupon
// without items adds nothing.
void TeDocPDV::incluirItensNFCe(QStringList &linhas, QTextEdit *, double id_cupom)
{
    Database &db = ConexaoPDV();
    // The version follows the TIPO_NOTA stored with the coupon, and a coupon without one is read
    // as NFC-e.
    const QString versao =
        Valor(db,
              QStringLiteral("SELECT CASE WHEN NVL(C.TIPO_NOTA, 'NFCE') = 'NFE' THEN P.VERSAO_XML ELSE P.VERSAO_XML_NFCE END "
                             "FROM ORVIK_PDV.CUPOM C LEFT JOIN ORVIK_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA "
                             "WHERE C.ID_CUPOM = :ID"),
              {{QStringLiteral("ID"), id_cupom}})
            .toString();
    orvik::Query itens;
    // "3.10" picks the version-3 form, while "4.00" and also an empty version pick the other.
    Abre(itens, db, Itens(versao.startsWith(u'3')), {{QStringLiteral("P_ID_CUPOM"), id_cupom}});
    for (itens.First(); !itens.Eof(); itens.Next()) {
        linhas << QStringLiteral("INCLUIRITEM");
        EscreveCampos(linhas, itens);
        linhas << QStringLiteral("SALVARITEM");
    }
}

// Adds the payment groups and the intermediary group, and may also take a line out of linhas: the
// header's indicator, when the technical note is not in force. It therefore needs the header
// already written.
void TeDocPDV::incluirPagamentosNFCe(QStringList &linhas, double id_cupom)
{
    TF_eDoc &janela = pdvJanela();
    Database &db = ConexaoPDV();
    // The intermediary indicator written in the header.
    qsizetype linhaIndicador = -1;
    // The name before the equals sign is compared without regard to case, since the header's alias
    // is written indIntermed_b25c. An exact comparison would miss it.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].section(u'=', 0, 0).compare(QLatin1String("indIntermed_B25c"), Qt::CaseInsensitive) == 0) {
            linhaIndicador = i;
            break;
        }
    // An indicator of 0, or none at all, gives "0", which switches off both the YB group and the
    // intermediary's CNPJ in the payments.
    QString enviou = linhaIndicador >= 0 && linhas[linhaIndicador].section(u'=', 1).trimmed() == QLatin1String("1")
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    const double empresa = janela.retornaEmpresaCupom(id_cupom);
    const QString modelo = janela.retornaModeloCupom(id_cupom);
    QString ambiente = janela.lblAmbiente->text().trimmed();
    const QString letra = ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1).toUpper();
    const QDateTime vigencia = retornaVigenciaNotaTecnicaPDV(QStringLiteral("2020.006"), modelo, letra, 1.00, empresa);
    const QDateTime agora = RetornaDataHoraServidor();
    // The note counts as in force when its date is valid, lies after the fixed date in the test
    // and has been reached by the server's clock. Otherwise the indicator leaves the header and
    // enviou goes to "0" together, so the header does not announce a group that is not written.
    if (!(vigencia.isValid() && vigencia > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) && agora >= vigencia)) {
        // Position 0 holds INCLUIR, so an indicator that was found stands above it.
        if (linhaIndicador > 0)
            linhas.removeAt(linhaIndicador);
        enviou = QStringLiteral("0");
    }
    // Looked up by the category of the coupon. An empty CNPJ is bound as null below, which makes
    // the IS NOT NULL test of the YB query fail.
    const QString cnpjIntermediador =
        janela.retornaCNPJIntermediadorCategoriaPDV(janela.retornaCategoriaCupom(id_cupom));
    const QString versaoNFCe =
        Valor(db, QStringLiteral("SELECT P.VERSAO_XML_NFCE FROM ORVIK_PDV.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E"),
              {{QStringLiteral("E"), empresa}})
            .toString();
    orvik::Query pagamentos;
    // For a card operation enviou decides which CNPJ goes out once text 1.10 is in force: the
    // intermediary's with "1", otherwise that of the entity behind the card operator.
    Abre(pagamentos, db, Tipado(Pagamentos()),
         {{QStringLiteral("P_ID_CUPOM"), id_cupom},
          {QStringLiteral("PVERSAO_XML"), versaoNFCe},
          {QStringLiteral("ENVIOU_B25C"), enviou},
          {QStringLiteral("CNPJ_INTERMED"), cnpjIntermediador.isEmpty() ? QVariant() : QVariant(cnpjIntermediador)},
          {QStringLiteral("EMPRESA"), empresa},
          {QStringLiteral("MODELO_DOC"), modelo},
          {QStringLiteral("AMBIENTE"), letra}});
    // An empty query has no code to read, hence the test. A code from 16 to 19 ahead of the start
    // date is refused: the log shows the user the date from which it is valid, and Abort is called
    // before any payment line is added.
    if (!pagamentos.IsEmpty()) {
        pagamentos.First();
        const QString codigo = pagamentos.FieldByName("tPag_YA02").AsString();
        if ((codigo == QLatin1String("16") || codigo == QLatin1String("17") || codigo == QLatin1String("18") ||
             codigo == QLatin1String("19")) &&
            vigencia.isValid() && QDateTime::currentDateTime() < vigencia) {
            janela.exibirLog(tr("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                "partir do dia ") +
                                 vigencia.toString(QStringLiteral("dd/MM/yyyy")) + tr(" para o ambiente de ") + letra +
                                 u'.',
                             Qt::red);
            Abort();
        }
    }
    // The intermediary group, from the window's own connection.
    orvik::Query yb;
    // Returns one row or none, as the WHERE asks for both the indicator and a CNPJ. The constant
    // ID is there to be the last column, which EscreveCampos drops; without it the profile would
    // be lost.
    Abre(yb, pdvConexao(tcBDE),
         Tipado(QStringLiteral("SELECT :CNPJ_INTERMED \"CNPJ_YB02\", :ID_PERFIL \"idCadIntTran_YB03\", 0 ID FROM DUAL "
                               "WHERE :ENVIOU_B25C = '1' AND :CNPJ_INTERMED IS NOT NULL")),
         {{QStringLiteral("ENVIOU_B25C"), enviou},
          {QStringLiteral("CNPJ_INTERMED"), cnpjIntermediador.isEmpty() ? QVariant() : QVariant(cnpjIntermediador)},
          {QStringLiteral("ID_PERFIL"), janela.retornaPerfilCategoriaPDV(janela.retornaCategoriaCupom(id_cupom))}});
    // Goes back to the first row, which the check above has already read. Each payment becomes a
    // YA group of its own, without ORDEM and ID_CUPOM.
    for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
        linhas << QStringLiteral("INCLUIRPARTE=YA");
        EscreveCampos(linhas, pagamentos, 2);
        linhas << QStringLiteral("SALVARPARTE=YA");
    }
    // The document gets at most one YB group, after all the YA groups.
    if (enviou == QLatin1String("1") && !yb.IsEmpty()) {
        linhas << QStringLiteral("INCLUIRPARTE=YB");
        EscreveCampos(linhas, yb);
        linhas << QStringLiteral("SALVARPARTE=YB");
    }
}

// Adds recipient, subject, text and attachment lines together, so a document has either all of
// them or none.
void TeDocPDV::incluirEmailNFCe(QStringList &linhas, QTextEdit *, TTipoEnvioNFCe tipo, double id_cupom)
{
    const QString email =
        Valor(ConexaoPDV(), QStringLiteral("SELECT EMAIL FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :ID"),
              {{QStringLiteral("ID"), id_cupom}})
            .toString()
            .trimmed();
    // The value was trimmed, so an address of blanks counts as none.
    if (email.isEmpty())
        return;
    linhas << TF_eDoc::linhaTX2(QStringLiteral("EmailDestinatario"), email);
    // The wording follows tipo as the caller passes it, not the TIPO_NOTA stored with the coupon;
    // a kind other than TeNFE gets the NFC-e text.
    if (tipo == TeNFE)
        linhas << QStringLiteral("Assunto= Você recebeu uma NF-e!")
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    else
        linhas << QStringLiteral("Assunto= Você recebeu uma NFC-e!")
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    linhas << QStringLiteral("AnexaPDF=1");
}
