// The statements of each NF-e kind: the notes' summaries, header rows, item
// rows, referenced notes, titles and remark rows the text is built from.
// Every value leaves the database already formatted as the layout writes it
// (money with two decimals and a point, codes without punctuation, a single
// space for an optional value that is absent).
#include "notes_in/ConsultasNFe.h"

namespace orvik::notas_entrada {

namespace {

// The issuer's columns every kind's header delivers alike (the company "e"
// and its town "ce"), written in place of the marker /*EMITENTE*/.
const char *const kEmitente = R"SQL(
       trim(e.razao_social) AS "xNome", COALESCE(NULLIF(trim(e.nome_fantasia), ''), ' ') AS "xFant",
       COALESCE(orvik.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa), ' ') AS "IE", ' ' AS "IEST",
       lpad(COALESCE(orvik.so_numero(e.cgc), ''), 14, '0') AS "CNPJ",
       COALESCE(NULLIF(trim(e.endereco), ''), ' ') AS "xLgr", COALESCE(NULLIF(trim(e.numero), ''), 'SN') AS "nro",
       ' ' AS "xCpl", COALESCE(NULLIF(trim(e.bairro), ''), ' ') AS "xBairro",
       CAST(ce.codigo_municipio_ibge AS text) AS "cMun", initcap(ce.descricao) AS "xMun", e.uf AS "UF",
       replace(e.cep, '-', '') AS "CEP", '1058' AS "cPais", 'BRASIL' AS "xPais",
       COALESCE(orvik.fone_nfe(e.fone), ' ') AS "fone",
)SQL";

// The carrier of an outgoing note (kinds F and A): its own data, or those of
// the freight payer (the customer "cli" for 'F', the company "e" for 'C') when
// its CNPJ holds no digit; "X05|" and blanks without a carrier. The columns
// go in place of /*TRANSPORTADOR*/, the join in place of /*TRANSPORTADORA*/.
const char *const kTransportador = R"SQL(
       COALESCE(NULLIF(tr.nome, ''), ' ') AS "xNome_TRANS", COALESCE(NULLIF(tr.ie, ''), ' ') AS "IE_TRANS",
       COALESCE(NULLIF(trim(tr.endereco), ''), ' ') AS "xEnder_TRANS", COALESCE(NULLIF(tr.uf, ''), ' ') AS "UF_TRANS",
       COALESCE(NULLIF(trim(tr.cidade), ''), ' ') AS "xMun_TRANS", COALESCE(tr.identidade, 'X05|') AS "CPF_CNPJ_TRANS",
)SQL";

// The inner select settles once, as proprio, whether the carrier answers for itself: its CNPJ must
// keep something after leading zeros are stripped, so 00.000.000/0000-00 counts as empty just as a
// null does. Each of the six columns then tests proprio, 'F' and 'C' in that order, which keeps
// identity, name, IE, address, town and state from the same party; a changed branch must change in
// all six. Another freight type leaves them null for kTransportador to blank. The enclosing
// statement must define the aliases n, e, ce, cli and ccl. ON true keeps a note that has no
// carrier.
const char *const kTransportadora = R"SQL(
  -- the carrier: its own data, or the freight payer's when its CNPJ has no digit
  LEFT JOIN LATERAL (
        SELECT CASE WHEN x2.proprio THEN CASE WHEN te.tipo_entidade = 'J'
                                               THEN 'X04|' || lpad(orvik.so_numero(t.cnpj), 14, '0')
                                               ELSE 'X05|' || lpad(COALESCE(orvik.so_numero(COALESCE(te.cpf_cnpj, t.cnpj)), ''), 11, '0') END
                    WHEN n.tipo_frete = 'F' THEN CASE WHEN cli.tipo_pessoa = 'J'
                                                      THEN 'X04|' || lpad(COALESCE(orvik.so_numero(cli.cgc), ''), 14, '0')
                                                      ELSE 'X05|' || lpad(COALESCE(orvik.so_numero(cli.cgc), ''), 11, '0') END
                    WHEN n.tipo_frete = 'C' THEN 'X04|' || lpad(COALESCE(orvik.so_numero(e.cgc), ''), 14, '0') END AS identidade,
               CASE WHEN x2.proprio THEN trim(t.razao_social) WHEN n.tipo_frete = 'F' THEN trim(cli.razao_social)
                    WHEN n.tipo_frete = 'C' THEN trim(e.razao_social) END AS nome,
               CASE WHEN x2.proprio THEN CASE WHEN te.tipo_entidade = 'J' THEN orvik.completar_ie(t.inscricao_estadual, t.uf, 'J') END
                    WHEN n.tipo_frete = 'F' THEN CASE WHEN cli.tipo_pessoa = 'J' THEN orvik.completar_ie(cli.inscricao_estadual, cli.uf, 'J') END
                    WHEN n.tipo_frete = 'C' THEN orvik.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa) END AS ie,
               CASE WHEN x2.proprio THEN trim(t.endereco) || ' ' || COALESCE(trim(t.numero), '')
                    WHEN n.tipo_frete = 'F' THEN trim(cli.endereco) || ' ' || COALESCE(trim(cli.numero), '')
                    WHEN n.tipo_frete = 'C' THEN trim(e.endereco) || ' ' || COALESCE(trim(e.numero), '') END AS endereco,
               CASE WHEN x2.proprio THEN t.cidade WHEN n.tipo_frete = 'F' THEN ccl.descricao
                    WHEN n.tipo_frete = 'C' THEN ce.descricao END AS cidade,
               CASE WHEN x2.proprio THEN t.uf WHEN n.tipo_frete = 'F' THEN cli.uf WHEN n.tipo_frete = 'C' THEN e.uf END AS uf
          FROM orvik_ven.transportadora t
          LEFT JOIN orvik_ven.entidade te ON te.id_entidade = t.id_entidade
          CROSS JOIN LATERAL (SELECT COALESCE(ltrim(orvik.so_numero(t.cnpj), '0'), '') <> '' AS proprio) x2
         WHERE t.sequencial_transportadora = n.sequencial_transportadora) tr ON true
)SQL";

// Turns a header statement with markers into plain SQL by pasting in the shared issuer and carrier
// fragments, leaving only named parameters such as :CODIGO_CHAVE to bind. The markers are
// themselves valid SQL comments, so a misspelled one raises no error here and the database simply
// skips it: the issuer or carrier columns would then be absent from the result. Check the marker
// spelling in a header statement whenever one of these columns cannot be found.
QString cabecalho(const char *sql)
{
    // Each replacement matches the whole marker with its closing characters, so TRANSPORTADOR does
    // not hit the start of TRANSPORTADORA. The two column fragments end in a comma, so their
    // markers must be followed by another column and can't be last in the select list, while the
    // join fragment must stand after the joins that define its aliases. kCabecalhoFE carries only
    // the issuer marker and writes its own carrier columns, so the other two replacements leave it
    // unchanged. Decoding as UTF-8 matters because kCabecalhoF holds accented text such as 'País
    // destino'.
    return QString::fromUtf8(sql)
        .replace(QStringLiteral("/*EMITENTE*/"), QString::fromUtf8(kEmitente).trimmed())
        .replace(QStringLiteral("/*TRANSPORTADOR*/"), QString::fromUtf8(kTransportador).trimmed())
        .replace(QStringLiteral("/*TRANSPORTADORA*/"), QString::fromUtf8(kTransportadora).trimmed());
}

// The tax columns of an item (ICMS, ICMS ST, IPI, PIS, COFINS) every kind's
// item statement writes alike from the same item columns; each kind gives
// what it has of its own: when the note has no ICMS (no base is written), the
// ST and base reductions and the quantities of the PIS and COFINS bases.
const char *const kTributosItem = R"SQL(
       COALESCE(substr(lpad(NULLIF(trim(i.codigo_situacao_tributaria), ''), 3, '0'), 2, 2), '40') AS "CST",
       CAST(COALESCE(i.modalidade_base_icms, 3) AS text) AS "modBC",
       to_char(CASE WHEN /*SEM_ICMS*/ THEN 0 ELSE COALESCE(i.base_calculo_icms, 0) END,
               'FM999999999999990.00') AS "vBC",
       to_char(COALESCE(i.aliquota_icms_nfe, 0), 'FM99990.00') AS "pICMS",
       to_char(COALESCE(i.valor_icms_nfe, 0), 'FM999999999999990.00') AS "vICMS",
       COALESCE(CAST(i.modalidade_base_st AS text), ' ') AS "modBCST", ' ' AS "pMVast",
       /*REDUCAO_ST*/ AS "pRedBCST",
       CASE WHEN i.modalidade_base_st IS NULL THEN ' '
            ELSE to_char(COALESCE(i.base_calculo_st, 0), 'FM999999999999990.00') END AS "vBCST",
       CASE WHEN i.modalidade_base_st IS NULL THEN ' ' ELSE to_char(COALESCE(i.aliquota_st, 0), 'FM99990.00') END
         AS "pICMSST",
       CASE WHEN i.modalidade_base_st IS NULL THEN ' '
            ELSE to_char(COALESCE(i.valor_st, 0), 'FM999999999999990.00') END AS "vICMSST",
       /*REDUCAO*/ AS "pRedBC",
       nota.cria_tag_o AS "CRIA_TAG_O", ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo",
       '999' AS "cEnq",
       COALESCE(substr(lpad(NULLIF(trim(i.situacao_tributaria_ipi), ''), 3, '0'), 2, 2), '52') AS "CST_IPI",
       to_char(COALESCE(i.valor_ipi_nfe, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(COALESCE(i.base_calculo_ipi, 0), 'FM999999999999990.00') AS "vBCIPI",
       to_char(COALESCE(i.aliquota_ipi_nfe, 0), 'FM99990.00') AS "pIPI",
       COALESCE(substr(lpad(NULLIF(trim(i.situacao_tributaria_pis), ''), 3, '0'), 2, 2), '07') AS "CST_PIS",
       to_char(COALESCE(i.base_calculo_pis, 0), 'FM999999999999990.00') AS "vBC_PIS",
       to_char(COALESCE(i.aliquota_percentual_pis, 0), 'FM99990.00') AS "pPIS",
       to_char(COALESCE(i.valor_pis_nfe, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(/*QUANTIDADE_PIS*/, 'FM999999999990.0000') AS "qBCProd",
       to_char(COALESCE(i.valor_pis_nfe, 0), 'FM99999999990.0000') AS "vAliqProd",
       COALESCE(substr(lpad(NULLIF(trim(i.situacao_tributaria_cofins), ''), 3, '0'), 2, 2), '07') AS "CST_CONFINS",
       to_char(COALESCE(i.base_calculo_cofins, 0), 'FM999999999999990.00') AS "vBC_COFINS",
       to_char(COALESCE(i.aliquota_percentual_cofins, 0), 'FM99990.00') AS "pCOFINS",
       to_char(COALESCE(i.valor_cofins_nfe, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(/*QUANTIDADE_COFINS*/, 'FM999999999990.0000') AS "qBCProd_COFINS",
       to_char(COALESCE(i.valor_cofins_nfe, 0), 'FM99999999990.0000') AS "vAliqProd_COFINS"
)SQL";

// The five SQL expressions a kind puts into kTributosItem, written against the aliases of that
// kind's own item statement. They are not interchangeable: semIcms must be a condition, the two
// reductions must yield finished text (a number already formatted, or a single space), and the two
// quantities must be numeric because the shared block formats them itself. The struct is filled by
// position and all members have one type, so the compiler won't notice two swapped entries. It
// only borrows the pointers, which is enough because itens() copies the text before returning.
struct TributosItem {
    const char *semIcms, *reducaoSt, *reducao, *quantidadePis, *quantidadeCofins;
};

// Builds an item statement in two steps: the kind's expressions go into the shared tax block, then
// the block goes into the statement. The statement must name its item row i and offer a row nota
// with cria_tag_o, plus whatever the passed expressions use. The block takes the last two digits
// of a three-digit situation code: '0' is padded to '000' and gives '00', '41' becomes '041' and
// gives '41', and a blank falls to the default '40' for ICMS, '52' for IPI and '07' for PIS and
// COFINS. Without modalidade_base_st, the ST base, rate and value are blanks.
QString itens(const char *sql, const TributosItem &t)
{
    // The expressions are filled in before the block is inserted, so their five markers are
    // searched for in the shared block alone and never in the kind's statement. semIcms decides
    // vBC for the whole note: when it is true, an item with a base of 1000 still writes '0.00'. A
    // condition that comes out null counts as not true in CASE and would let the base through, so
    // the condition passed in has to deal with a null note total itself.
    const QString tributos = QString::fromUtf8(kTributosItem)
                                 .trimmed()
                                 .replace(QStringLiteral("/*SEM_ICMS*/"), QString::fromUtf8(t.semIcms))
                                 .replace(QStringLiteral("/*REDUCAO_ST*/"), QString::fromUtf8(t.reducaoSt))
                                 .replace(QStringLiteral("/*REDUCAO*/"), QString::fromUtf8(t.reducao))
                                 .replace(QStringLiteral("/*QUANTIDADE_PIS*/"), QString::fromUtf8(t.quantidadePis))
                                 .replace(QStringLiteral("/*QUANTIDADE_COFINS*/"), QString::fromUtf8(t.quantidadeCofins));
    // Unlike the header fragments, the tax block ends without a comma. kItensF and kItensA
    // therefore close their select list at the marker, while kItensFE writes a comma after it
    // because its sort columns grupo and ordem follow. Adding a trailing comma to the block would
    // break the first two statements.
    return QString::fromUtf8(sql).replace(QStringLiteral("/*TRIBUTOS_ITEM*/"), tributos);
}

// The ST reduction and the base reduction of the outgoing kinds: a base
// reduction of 0 is left out in homologation and, in production, for
// situation 90.
const char *const kReducaoStSaida = R"SQL(CASE WHEN i.modalidade_base_st IS NULL OR COALESCE(i.aliquota_reducao_st, 0) = 0 THEN ' '
            ELSE to_char(i.aliquota_reducao_st, 'FM99990.00') END)SQL";
// Needs nota.ambiente, which the laterals of kItensF and kItensA supply with 2 as the default when
// the company has no parameter. With a reduction of 0: ambiente 2 gives a blank; ambiente 1 with
// code '090' gives a blank as well; ambiente 1 with '020' gives '0.00'. A reduction of 33.33 is
// written as '33.33' in either environment. A null situation code makes the comparison with '90'
// null, so in production it takes the ELSE branch and a zero reduction is written as '0.00'.
const char *const kReducaoSaida = R"SQL(CASE WHEN COALESCE(i.aliquota_reducao, 0) = 0
             AND (nota.ambiente = 2 OR (nota.ambiente = 1 AND substr(lpad(i.codigo_situacao_tributaria, 3, '0'), 2, 2) = '90'))
            THEN ' ' ELSE to_char(COALESCE(i.aliquota_reducao, 0), 'FM99990.00') END)SQL";

// Kind FE: the entry note of a cattle settlement (and the incoming kinds
// without statements of their own).
const char *const kResumoEntrada = R"SQL(
SELECT n.sequencial_nota_entrada AS sequencial_nota, lpad(CAST(n.nota_entrada AS text), 9, '0') AS numero, lpad(COALESCE(n.serie, ''), 3, '0') AS serie,
       left(COALESCE(CAST(ent.codigo_entidade AS text), '') || ' - ' || COALESCE(ent.nome, ''), 40) AS destinatario
  FROM orvik_mat.nota_entrada n
  LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN orvik_ven.entidade ent ON ent.id_entidade = f.id_entidade
 WHERE n.sequencial_nota_entrada IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
)SQL";

// The fields tpEmis, cNF and cDV are cut out of the access key (position 35, the eight digits from
// 36, and the last digit) rather than computed apart, so they can't disagree with the key in "id".
// The settlement, nature, weighing and total subqueries each give at most one row, by LIMIT 1 or
// by aggregation, which keeps one row per note; a new join must do likewise. The addressee's town
// is the rural property's, else the entity's, and the last WHERE condition drops a domestic note
// for which neither is found. For uf 'EX' the address comes from the supplier and the town code is
// '9999999'.
const char *const kCabecalhoFE = R"SQL(
SELECT n.sequencial_nota_entrada AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, f.id_entidade,
       a.id_acerto, n.id_propriedade_rural, COALESCE(a.id_ordem_compra_gado, n.id_ordem_compra_gado) AS id_ordem_compra_gado,
       trim(pv.versao_xml_nfe) AS "versao",
       'NFe' || orvik_mat.chave_acesso_nfe(n.sequencial_nota_entrada, :CODIGO_CHAVE) AS "id",
       orvik.codigo_uf_ibge(e.uf) AS "cUF",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_entrada, :CODIGO_CHAVE), 36, 8) AS "cNF",
       left(nat.codigo || ' ' || COALESCE(nat.nome, ''), 60) AS "natOp",
       CAST(COALESCE(tr.ind_pag, 2) AS text) AS "indPag",
       '55' AS "mod",
       COALESCE(ltrim(orvik.so_numero(n.serie), '0'), '1') AS "serie",
       n.nota_entrada AS "nNF",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "dEmi",
       to_char(COALESCE(n.data_entrada, n.data_emissao), 'YYYY-MM-DD') AS "dSaiEnt",
       '0' AS "tpNF",
       CAST(ce.codigo_municipio_ibge AS text) AS "cMunFG",
       CAST(COALESCE(pv.formato_impressao_danfe, 1) AS text) AS "tpImp",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_entrada, :CODIGO_CHAVE), 35, 1) AS "tpEmis",
       right(orvik_mat.chave_acesso_nfe(n.sequencial_nota_entrada, :CODIGO_CHAVE), 1) AS "cDV",
       CAST(COALESCE(pv.identificacao_ambiente_nfe, 2) AS text) AS "tpAmb",
       '1' AS "finNFe", '3' AS "procEmi",
       COALESCE(trim(pv.versao_processo_emissao_nfe), ' ') AS "verProc",
       /*EMITENTE*/
       ' ' AS "IM", ' ' AS "CNAE",
       trim(ent.nome) AS "xNomedest",
       COALESCE(CASE WHEN pr.id_propriedade_rural IS NULL
                     THEN orvik.completar_ie(ent.rg_inscricao, ent.uf, ent.tipo_entidade)
                     ELSE orvik.completar_ie(pr.inscricao_produtor, COALESCE(cp.uf, ent.uf), 'P') END, ' ') AS "IEdest",
       ' ' AS "ISUF",
       CASE WHEN pec.possui_cnpj = 1 OR f.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(COALESCE(orvik.so_numero(CASE WHEN pec.possui_cnpj = 1 THEN pec.cnpj
                                          ELSE COALESCE(pec.cpf_cnpj, ent.cpf_cnpj) END), ''),
            CASE WHEN pec.possui_cnpj = 1 OR ent.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0') AS "CNPJdest",
       COALESCE(NULLIF(trim(CASE WHEN ext THEN f.endereco ELSE COALESCE(pr.endereco, ent.endereco) END), ''), ' ')
         AS "xLgrdest",
       COALESCE(NULLIF(trim(CASE WHEN pr.id_propriedade_rural IS NULL THEN ent.numero ELSE pr.numero END), ''), 'SN')
         AS "nrodest",
       ' ' AS "xCpldest",
       COALESCE(NULLIF(trim(CASE WHEN ext THEN f.bairro ELSE COALESCE(pr.bairro, ent.bairro) END), ''), ' ')
         AS "xBairrodest",
       CASE WHEN ext THEN '9999999' ELSE CAST(cd.codigo_municipio_ibge AS text) END AS "cMundest",
       CASE WHEN ext THEN 'EXTERIOR' ELSE initcap(cd.descricao) END AS "xMundest",
       CASE WHEN ext THEN f.uf ELSE COALESCE(cp.uf, ent.uf) END AS "UFdest",
       COALESCE(replace(CASE WHEN ext THEN f.cep ELSE COALESCE(pr.cep, ent.cep) END, '-', ''), ' ') AS "CEPdest",
       CASE WHEN ext THEN CAST(pais.codigo_bacen AS text) ELSE '1058' END AS "cPaisdest",
       CASE WHEN ext THEN pais.nome ELSE 'BRASIL' END AS "xPaisdest",
       COALESCE(orvik.fone_nfe(ent.fone), orvik.fone_nfe(pr.telefone), ' ') AS "fonedest",
       to_char(COALESCE(orvik_mat.f_base_icms(n.sequencial_nota_entrada), 0), 'FM999999999999990.00') AS "vBC_ICMS",
       to_char(COALESCE(orvik_mat.f_valor_icms(n.sequencial_nota_entrada), 0), 'FM999999999999990.00') AS "vICMS",
       to_char(COALESCE(orvik_fis.base_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 'FM999999999999990.00')
         AS "vBCST_ICMS",
       to_char(COALESCE(orvik_fis.valor_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 'FM999999999999990.00')
         AS "vST",
       to_char(COALESCE(n.total_produtos, 0), 'FM999999999999990.00') AS "vProd",
       CASE WHEN pv.exibe_valor_frete_nfe = 0 THEN ' ' ELSE to_char(COALESCE(n.frete, 0), 'FM999999999999990.00') END
         AS "vFrete",
       ' ' AS "vSeg", to_char(COALESCE(n.descontos, 0), 'FM999999999999990.00') AS "vDesc", ' ' AS "vII",
       to_char(COALESCE(n.valor_ipi, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(COALESCE(imp.pis, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(COALESCE(imp.cofins, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(COALESCE(n.despesas_acessorias, 0), 'FM999999999999990.00') AS "vOutro",
       to_char(COALESCE(n.valor_total, 0), 'FM999999999999990.00') AS "vNF",
       CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
       COALESCE(trim(t.razao_social), ' ') AS "xNome_TRANS",
       COALESCE(CASE WHEN te.tipo_entidade = 'J' THEN orvik.completar_ie(t.inscricao_estadual, t.uf, 'J') END, ' ')
         AS "IE_TRANS",
       COALESCE(NULLIF(trim(trim(t.endereco) || ' ' || COALESCE(trim(t.numero), '')), ''), ' ') AS "xEnder_TRANS",
       COALESCE(t.uf, ' ') AS "UF_TRANS", COALESCE(NULLIF(trim(t.cidade), ''), ' ') AS "xMun_TRANS",
       CASE WHEN t.sequencial_transportadora IS NULL THEN 'X05| '
            WHEN te.tipo_entidade = 'J' THEN 'X04|' || lpad(COALESCE(orvik.so_numero(t.cnpj), ''), 14, '0')
            ELSE 'X05|' || lpad(COALESCE(orvik.so_numero(COALESCE(te.cpf_cnpj, t.cnpj)), ''), 11, '0') END
         AS "CPF_CNPJ_TRANS",
       COALESCE(replace(replace(COALESCE(pes.placa, CASE WHEN a.id_acerto IS NULL THEN n.placa_veiculo END), '-', ''),
                        ' ', ''), ' ') AS "placa",
       COALESCE(CASE WHEN pes.placa IS NOT NULL THEN pes.uf_placa
                     WHEN a.id_acerto IS NULL THEN n.uf_placa END, ' ') AS "UF_placa",
       ' ' AS "RNTC",
       to_char(COALESCE(NULLIF(esp.cabecas, 0), dsc.quantidade, 0), 'FM999999999999999') AS "qVol",
       COALESCE(esp.grupo, ' ') AS "esp", ' ' AS "marca", ' ' AS "nVol",
       CASE WHEN pv.exibe_peso_nfe_entrada = 0 THEN ' '
            ELSE to_char(round(COALESCE(pg.liquido, n.peso_liquido, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoL",
       CASE WHEN pv.exibe_peso_nfe_entrada = 0 THEN ' '
            ELSE to_char(round(COALESCE(pg.bruto, n.peso_bruto, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoB",
       COALESCE(NULLIF(trim(left(translate(n.observacoes, E'\r\n', ''), 255)), ''), ' ') AS "infAdFisco",
       CASE WHEN n.descontos > 0 THEN 'Desconto: ' || orvik.valor_br(n.descontos) || '. ' ELSE '' END ||
       CASE WHEN pec.destaca_funrural = 1 AND a.valor_funrural > 0
            THEN trim(pp.descricao_funrural) || ' ' || pp.funrural_pessoa_fisica || '% : ' || a.valor_funrural || '. '
            ELSE '' END ||
       CASE WHEN n.icms_rec_origem > 0 THEN 'ICMS rec. na origem: ' || orvik.valor_br(n.icms_rec_origem) || '. ' ELSE '' END ||
       CASE WHEN a.valor_adiantamento > 0 THEN 'Adiantamento: ' || orvik.valor_br(a.valor_adiantamento) || '. ' ELSE '' END ||
       CASE WHEN imp.irrf > 0 THEN 'IRRF: ' || orvik.valor_br(imp.irrf) || '. ' ELSE '' END ||
       CASE WHEN imp.inss > 0 THEN 'INSS: ' || orvik.valor_br(imp.inss) || '. ' ELSE '' END ||
       CASE WHEN imp.csll > 0 THEN 'CSLL: ' || orvik.valor_br(imp.csll) || '. ' ELSE '' END ||
       CASE WHEN nfp.menor IS NULL THEN ''
            ELSE 'NFP n. ' || nfp.menor ||
                 CASE WHEN nfp.maior <> nfp.menor
                      THEN CASE WHEN nfp.linhas = 2 THEN ' e ' ELSE ' a ' END || nfp.maior ELSE '' END ||
                 ' de ' || to_char(nfp.emissao, 'DD/MM/YYYY') ||
                 CASE WHEN nfp.parciais > 0 AND nfp.lotes = 1 THEN ' ENTRADA PARCIAL' ELSE '' END || '; ' END ||
       CASE WHEN trim(translate(n.observacoes_adicionais, E'\r\n', '')) <> ''
            THEN trim(translate(n.observacoes_adicionais, E'\r\n', '')) || '. ' ELSE '' END AS "infCpl"
  FROM orvik_mat.nota_entrada n
  JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN orvik_fin.cep cepe ON cepe.cep = e.cep
  JOIN orvik_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
  JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  JOIN orvik_ven.entidade ent ON ent.id_entidade = f.id_entidade
  CROSS JOIN LATERAL (SELECT COALESCE(n.uf, '') = 'EX' AS ext) x
  LEFT JOIN orvik_pec.pecuarista pec ON pec.id_entidade = ent.id_entidade
  LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN orvik_fin.cep cepp ON cepp.cep = pr.cep
  LEFT JOIN orvik_fin.cidade cp ON cp.id_cidade = cepp.codigo_cidade
  LEFT JOIN orvik_fin.cep cepn ON cepn.cep = ent.cep
  LEFT JOIN orvik_fin.cidade cn ON cn.id_cidade = cepn.codigo_cidade
  CROSS JOIN LATERAL (SELECT COALESCE(cp.id_cidade, cn.id_cidade) AS id_cidade) cdx
  LEFT JOIN orvik_fin.cidade cd ON cd.id_cidade = cdx.id_cidade
  LEFT JOIN orvik_fis.pais pais ON pais.id_pais = ent.id_pais
  LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  LEFT JOIN orvik_pec.parametros pp ON pp.codigo_empresa = n.codigo_empresa
  LEFT JOIN LATERAL (SELECT ac.* FROM orvik_pec.acerto_nota_fiscal anf JOIN orvik_pec.acerto ac ON ac.id_acerto = anf.id_acerto
                      WHERE anf.sequencial_nota_entrada = n.sequencial_nota_entrada
                      ORDER BY ac.id_acerto LIMIT 1) a ON true
  LEFT JOIN LATERAL (SELECT to_char(trunc(te.codigo_natureza_operacao * 1000), 'FM0000') AS codigo, no.nome
                       FROM orvik_mat.tributacao_entrada te
                       LEFT JOIN orvik_mat.natureza_operacao no ON no.codigo_natureza_operacao = te.codigo_natureza_operacao
                      WHERE te.sequencial_nota_entrada = n.sequencial_nota_entrada
                        AND te.codigo_natureza_operacao IS NOT NULL
                      ORDER BY te.codigo_natureza_operacao DESC LIMIT 1) nat ON true
  LEFT JOIN LATERAL (SELECT SUM(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 3) AS pis,
                            SUM(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 4) AS cofins,
                            SUM(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 5) AS irrf,
                            SUM(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 6) AS inss,
                            SUM(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 11) AS csll
                       FROM orvik_mat.tributacao_entrada
                      WHERE sequencial_nota_entrada = n.sequencial_nota_entrada) imp ON true
  -- the carrier and the payment indicator (a row only when the note has a carrier)
  LEFT JOIN LATERAL (
        SELECT CASE WHEN count(DISTINCT r.sequencial_transportadora) = 1
                    THEN min(r.sequencial_transportadora) END AS transportadora,
               (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN COALESCE(SUM(fp.dias), 0) = 0 THEN 0 ELSE 1 END
                  FROM orvik_pec.acerto_forma_pagamento afp
                  LEFT JOIN orvik_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = afp.codigo_forma_pagamento
                 WHERE afp.id_acerto = a.id_acerto) AS ind_pag
          FROM orvik_pec.recebimento_gado r
         WHERE a.id_acerto IS NOT NULL AND r.id_ordem_compra_gado = a.id_ordem_compra_gado
           AND r.sequencial_transportadora IS NOT NULL
        HAVING count(*) > 0
        UNION ALL
        SELECT n.sequencial_transportadora,
               (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN COALESCE(SUM(pc.quantidade_dias), 0) = 0 THEN 0 ELSE 1 END
                  FROM orvik_ven.parcela_condicao pc
                 WHERE pc.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento)
         WHERE a.id_acerto IS NULL AND n.sequencial_transportadora IS NOT NULL) tr ON true
  LEFT JOIN orvik_ven.transportadora t ON t.sequencial_transportadora = tr.transportadora
  LEFT JOIN orvik_ven.entidade te ON te.id_entidade = t.id_entidade
  LEFT JOIN LATERAL (SELECT p.placa, p.uf_placa FROM orvik_pec.pesagem_gado p
                      WHERE p.id_ordem_compra_gado = COALESCE(a.id_ordem_compra_gado, n.id_ordem_compra_gado)
                        AND NULLIF(trim(p.placa), '') IS NOT NULL
                      ORDER BY p.data_pesagem, p.id_pesagem_gado LIMIT 1) pes ON true
  LEFT JOIN LATERAL (SELECT SUM(p.peso_bruto - COALESCE(p.peso_tara, 0)) AS liquido, SUM(p.peso_bruto) AS bruto
                       FROM orvik_pec.pesagem_gado p
                      WHERE p.id_ordem_compra_gado = a.id_ordem_compra_gado) pg ON true
  LEFT JOIN LATERAL (SELECT SUM(i.quantidade) AS cabecas, MAX(g.descricao) AS grupo
                       FROM orvik_pec.item_especie_nota i
                       LEFT JOIN orvik_pec.especie_gado eg ON eg.id_especie_gado = i.id_especie_gado
                       LEFT JOIN orvik_pec.grupo_especie g ON g.id_grupo_especie = eg.id_grupo_especie
                      WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) esp ON true
  LEFT JOIN LATERAL (SELECT SUM(quantidade) AS quantidade FROM orvik_pec.item_descricao_nota
                      WHERE sequencial_nota_entrada = n.sequencial_nota_entrada) dsc ON true
  -- the producer notes of the settlement's order for the note's property and the rancher
  LEFT JOIN LATERAL (SELECT MIN(CAST(orvik.so_numero(p.numero_nota) AS numeric)) AS menor,
                            MAX(CAST(orvik.so_numero(p.numero_nota) AS numeric)) AS maior,
                            MAX(p.data_emissao) AS emissao, count(*) AS linhas,
                            count(DISTINCT la.id_lote_abate) AS lotes,
                            count(*) FILTER (WHERE la.integral = 0) AS parciais
                       FROM orvik_pec.nota_fiscal_produtor p
                       LEFT JOIN orvik_pec.lote_abate la ON la.id_lote_abate = p.id_lote_abate
                      WHERE p.id_ordem_compra_gado = a.id_ordem_compra_gado
                        AND p.id_propriedade_rural = n.id_propriedade_rural
                        AND p.id_entidade = f.id_entidade) nfp ON true
 WHERE n.sequencial_nota_entrada IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
   AND (ext OR cd.id_cidade IS NOT NULL)
 ORDER BY n.nota_entrada
)SQL";

// Three sources joined by UNION ALL and sorted within each note by grupo: cattle species (1),
// described items (2) and the ICMS collected at origin (3). Columns match by position, so the
// third branch must follow the order of kTributosItem exactly: a column added to the shared block
// needs a value at the same place there. A described item with quantity 0 or null uses its weight
// as quantity, and its four null ST columns come out as blanks. Group 3 appears only when
// icms_origem is above 0: with 120 and a highest producer-note rate of 12, vBC is '120.00' and
// vICMS '14.40'.
const char *const kItensFE = R"SQL(
WITH nota AS (
  SELECT n.sequencial_nota_entrada, COALESCE(orvik_mat.f_base_icms(n.sequencial_nota_entrada), 0) AS base_icms,
         (SELECT to_char(trunc(MAX(codigo_natureza_operacao) * 1000), 'FM0000') FROM orvik_mat.tributacao_entrada
           WHERE sequencial_nota_entrada = n.sequencial_nota_entrada) AS cfop,
         CASE WHEN (SELECT recupera_ipi FROM orvik.config_orvik LIMIT 1) = 1 THEN 'SIM' ELSE 'NAO' END AS cria_tag_o
    FROM orvik_mat.nota_entrada n WHERE n.sequencial_nota_entrada IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)),
itens AS (
  SELECT i.sequencial_nota_entrada AS nota, 1 AS grupo, i.id_item_especie_nota AS ordem, CAST(i.id_especie_gado AS text) AS cprod, eg.descricao AS xprod,
         cf.codigo_classificacao AS ncm, COALESCE(NULLIF(trim(i.codigo_unidade_medida), ''), 'CB') AS unidade,
         i.quantidade, i.valor_unitario, i.valor_total, i.codigo_situacao_tributaria, i.modalidade_base_icms,
         i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe, i.modalidade_base_st, i.base_calculo_st,
         i.aliquota_st, i.valor_st, i.reducao_base_icms AS reducao, i.situacao_tributaria_ipi,
         i.valor_ipi_nfe, i.base_calculo_ipi, i.aliquota_ipi_nfe,
         i.situacao_tributaria_pis, i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe,
         i.situacao_tributaria_cofins, i.base_calculo_cofins, i.aliquota_percentual_cofins,
         i.valor_cofins_nfe
    FROM orvik_pec.item_especie_nota i
    JOIN nota ON nota.sequencial_nota_entrada = i.sequencial_nota_entrada
    LEFT JOIN orvik_pec.especie_gado eg ON eg.id_especie_gado = i.id_especie_gado
    LEFT JOIN orvik_pec.grupo_especie g ON g.id_grupo_especie = eg.id_grupo_especie
    LEFT JOIN orvik_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = g.id_classificacao_fiscal
  UNION ALL
  SELECT d.sequencial_nota_entrada, 2, d.id_item_descricao_nota, CAST(d.id_item_descricao_nota AS text), left(d.descricao, 120),
         cf.codigo_classificacao, trim(d.codigo_unidade_medida),
         COALESCE(NULLIF(d.quantidade, 0), d.peso), d.valor_unitario, d.valor_total_item, d.codigo_situacao_tributaria,
         d.modalidade_base_icms, d.base_calculo_icms, d.aliquota_icms_nfe, d.valor_icms_nfe, NULL, NULL, NULL, NULL,
         d.reducao_icms, d.situacao_tributaria_ipi, d.valor_ipi, d.base_calculo_ipi, d.aliquota_ipi,
         d.situacao_tributaria_pis, d.base_calculo_pis, d.aliquota_percentual_pis, d.valor_pis_nfe,
         d.situacao_tributaria_cofins, d.base_calculo_cofins, d.aliquota_percentual_cofins, d.valor_cofins_nfe
    FROM orvik_pec.item_descricao_nota d
    JOIN nota ON nota.sequencial_nota_entrada = d.sequencial_nota_entrada
    LEFT JOIN orvik_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = d.id_classificacao_fiscal)
SELECT i.nota AS sequencial_nota, '0' AS "orig", ' ' AS "infAdProd", i.cprod AS "cProd", ' ' AS "cEAN", i.xprod AS "xProd",
       COALESCE(lpad(orvik.so_numero(i.ncm), 8, '0'), ' ') AS "NCM", ' ' AS "EX_TIPI", ' ' AS "genero",
       nota.cfop AS "CFOP", COALESCE(i.unidade, ' ') AS "uCom",
       to_char(COALESCE(i.quantidade, 0), 'FM999999999990.0000') AS "qCom",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(COALESCE(i.valor_total, 0), 'FM999999999999990.00') AS "vProd", ' ' AS "cEANtrib",
       COALESCE(i.unidade, ' ') AS "uTrib", to_char(COALESCE(i.quantidade, 0), 'FM999999999990.0000') AS "qTrib",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       /*TRIBUTOS_ITEM*/,
       i.grupo, i.ordem
  FROM itens i JOIN nota ON nota.sequencial_nota_entrada = i.nota
UNION ALL
-- the ICMS collected at origin, as an additional cost of the settlement
SELECT nota.sequencial_nota_entrada, '0', ' ', 'CFOP' || nota.cfop, ' ', 'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', ' ', ' ', ' ', nota.cfop, 'UN',
       '1.0000', to_char(a.icms_origem, 'FM99999999990.0000'), to_char(a.icms_origem, 'FM999999999999990.00'), ' ',
       'UN', '1.0000', to_char(a.icms_origem, 'FM99999999990.0000'), ' ', ' ', ' ',
       '00', '3', to_char(a.icms_origem, 'FM999999999999990.00'), to_char(COALESCE(p.aliquota, 0), 'FM99990.00'),
       to_char(round(a.icms_origem * COALESCE(p.aliquota, 0) / 100, 2), 'FM999999999999990.00'),
       ' ', ' ', ' ', ' ', ' ', ' ', ' ', nota.cria_tag_o, ' ', ' ', ' ', ' ', '999',
       '02', ' ', ' ', ' ', '07', ' ', ' ', ' ', ' ', ' ', '07', ' ', ' ', ' ', ' ', ' ', 3, 0
  FROM nota
  JOIN LATERAL (SELECT ac.* FROM orvik_pec.acerto_nota_fiscal anf JOIN orvik_pec.acerto ac ON ac.id_acerto = anf.id_acerto
                 WHERE anf.sequencial_nota_entrada = nota.sequencial_nota_entrada
                 ORDER BY ac.id_acerto LIMIT 1) a ON a.icms_origem > 0
  LEFT JOIN LATERAL (SELECT MAX(aliquota_icms) AS aliquota FROM orvik_pec.nota_fiscal_produtor
                      WHERE id_ordem_compra_gado = a.id_ordem_compra_gado) p ON true
 ORDER BY 1, grupo, ordem
)SQL";

// The observation of the ICMS group item of the livestock parameters for the
// operation code a return of the note would take.
const char *const kObservacoesFE = R"SQL(
SELECT n.sequencial_nota_entrada AS sequencial_nota, trim(translate(ig.observacao, E'\r\n', '')) || '; ' AS texto
  FROM orvik_mat.nota_entrada n
  JOIN orvik_pec.parametros pp ON pp.codigo_empresa = n.codigo_empresa
  JOIN orvik_ven.item_grupo_icms ig ON ig.sequencial_grupo_icms = pp.sequencial_grupo_icms
   AND ig.codigo_natureza_operacao = orvik_mat.natureza_devolucao(n.sequencial_nota_entrada)
 WHERE n.sequencial_nota_entrada IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1) AND trim(ig.observacao) <> ''
 ORDER BY n.sequencial_nota_entrada, ig.sequencial_item_grupo_icms
)SQL";

// The total of the settlement's producer notes that carry a species of the
// note, and the settlement's payment lines in date order.
const char *const kComplementoFE = R"SQL(
SELECT n.sequencial_nota_entrada AS sequencial_nota, 'Total NFP.: ' ||
       orvik.valor_br(COALESCE((
         SELECT SUM(it.valor_total) FROM orvik_pec.item_nota_fiscal_produtor it
          WHERE it.id_nota_fiscal_produtor IN (
                SELECT p.id_nota_fiscal_produtor FROM orvik_pec.nota_fiscal_produtor p
                  JOIN orvik_pec.item_nota_fiscal_produtor ip ON ip.id_nota_fiscal_produtor = p.id_nota_fiscal_produtor
                 WHERE p.id_ordem_compra_gado = a.id_ordem_compra_gado
                   AND p.id_propriedade_rural = n.id_propriedade_rural
                   AND ip.id_especie_gado IN (SELECT i.id_especie_gado FROM orvik_pec.item_especie_nota i
                                               WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada))), 0))
       || ';' ||
       COALESCE((SELECT ' Desdobramento da(s) NPR(s).:' ||
                        string_agg(' Vlr.: ' || orvik.valor_br(fp.valor) || ' Venc.: ' || to_char(fp.data, 'DD/MM/YYYY')
                                   || ';', '' ORDER BY fp.data, fp.id_acerto_forma_pagamento)
                   FROM orvik_pec.acerto_forma_pagamento fp
                  WHERE fp.id_acerto = a.id_acerto), '') AS texto
  FROM orvik_mat.nota_entrada n
  LEFT JOIN LATERAL (SELECT ac.id_acerto, ac.id_ordem_compra_gado
                       FROM orvik_pec.acerto_nota_fiscal anf JOIN orvik_pec.acerto ac ON ac.id_acerto = anf.id_acerto
                      WHERE anf.sequencial_nota_entrada = n.sequencial_nota_entrada
                      ORDER BY ac.id_acerto LIMIT 1) a ON true
 WHERE n.sequencial_nota_entrada IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
)SQL";

// Kind F: an invoiced note of a sales order and its load. The titles and the
// remark rows serve kind A as well.
const char *const kResumoSaida = R"SQL(
SELECT n.sequencial_nota_saida AS sequencial_nota, lpad(CAST(n.nota_saida AS text), 9, '0') AS numero, lpad(COALESCE(n.serie, ''), 3, '0') AS serie,
       left(COALESCE(CAST(c.codigo_cliente AS text), '') || ' - ' || COALESCE(c.razao_social, ''), 40) AS destinatario
  FROM orvik_mat.nota_saida n
  LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
 WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
)SQL";

// The inner joins decide which notes appear: one without its load, order category, company,
// company town, customer or customer entity gives no row, and the WHERE clause also demands at
// least one tax row. Categories marked gera_doc_sem_validade_fiscal are held back only in
// environment 1. The lateral x works out agri, exterior and cnpj_dest once for the columns below:
// agri needs both an 'AGRI' company and a matching rural property, and then the property's address
// replaces the customer's. A customer of type 'E' gets a blank CNPJ, town code '9999999' and state
// 'EX'.
const char *const kCabecalhoF = R"SQL(
SELECT n.sequencial_nota_saida AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal,
       CASE WHEN x.agri THEN ap.id_entidade ELSE cli.id_entidade END AS id_entidade,
       r.sequencial_romaneio, ped.sequencial_local_entrega,
       trim(pv.versao_xml_nfe) AS "versao",
       'NFe' || orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE) AS "id",
       orvik.codigo_uf_ibge(e.uf) AS "cUF",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 36, 8) AS "cNF",
       COALESCE(left(orvik_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60), ' ') AS "natOp",
       CAST(COALESCE(cpg.tipo_condicao, 0) AS text) AS "indPag",
       '55' AS "mod",
       COALESCE(ltrim(orvik.so_numero(n.serie), '0'), '1') AS "serie",
       n.nota_saida AS "nNF",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "dEmi",
       to_char(COALESCE(n.data_saida, n.data_emissao), 'YYYY-MM-DD') AS "dSaiEnt",
       '1' AS "tpNF",
       CAST(ce.codigo_municipio_ibge AS text) AS "cMunFG",
       CAST(COALESCE(pv.formato_impressao_danfe, 1) AS text) AS "tpImp",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 35, 1) AS "tpEmis",
       right(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 1) AS "cDV",
       CAST(COALESCE(pv.identificacao_ambiente_nfe, 2) AS text) AS "tpAmb",
       '1' AS "finNFe", '3' AS "procEmi",
       COALESCE(trim(pv.versao_processo_emissao_nfe), ' ') AS "verProc",
       /*EMITENTE*/
       COALESCE(NULLIF(trim(e.inscricao_municipal), ''), ' ') AS "IM",
       CASE WHEN trim(e.inscricao_municipal) <> '' THEN COALESCE(NULLIF(trim(e.cnae), ''), ' ') ELSE ' ' END AS "CNAE",
       trim(cli.razao_social) AS "xNomedest",
       COALESCE(CASE WHEN x.agri THEN orvik.completar_ie(ap.inscricao_estadual, cap.uf, 'J')
                     ELSE orvik.completar_ie(cli.inscricao_estadual, cli.uf, cli.tipo_pessoa) END, ' ') AS "IEdest",
       COALESCE(NULLIF(left(trim(cli.suframa), 9), ''), ' ') AS "ISUF",
       CASE WHEN cli.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       x.cnpj_dest AS "CNPJdest",
       COALESCE(NULLIF(trim(CASE WHEN x.agri THEN ap.endereco ELSE cli.endereco END), ''), ' ') AS "xLgrdest",
       CASE WHEN x.agri THEN 'SN' ELSE COALESCE(NULLIF(trim(cli.numero), ''), 'SN') END AS "nrodest",
       ' ' AS "xCpldest",
       CASE WHEN x.agri THEN 'Sem bairro' ELSE COALESCE(NULLIF(trim(cli.bairro), ''), ' ') END AS "xBairrodest",
       CASE WHEN x.exterior THEN '9999999'
            ELSE COALESCE(CAST(CASE WHEN x.agri THEN cap.codigo_municipio_ibge ELSE ccl.codigo_municipio_ibge END
                               AS text), ' ') END AS "cMundest",
       CASE WHEN x.exterior THEN 'Exterior'
            ELSE COALESCE(initcap(CASE WHEN x.agri THEN cap.descricao ELSE ccl.descricao END), ' ') END AS "xMundest",
       CASE WHEN x.exterior THEN 'EX' ELSE COALESCE(CASE WHEN x.agri THEN cap.uf ELSE cli.uf END, ' ') END AS "UFdest",
       COALESCE(replace(CASE WHEN x.agri THEN ap.cep ELSE cli.cep END, '-', ''), ' ') AS "CEPdest",
       CASE WHEN pais.id_pais IS NULL THEN '1058' WHEN pais.codigo_bacen = -1 THEN ' '
            ELSE COALESCE(CAST(pais.codigo_bacen AS text), ' ') END AS "cPaisdest",
       COALESCE(upper(pais.nome), 'BRASIL') AS "xPaisdest",
       COALESCE(orvik.fone_nfe(CASE WHEN x.agri THEN ap.telefone ELSE cli.fone END), ' ') AS "fonedest",
       CASE WHEN ped.sequencial_local_entrega IS NULL THEN ' ' ELSE x.cnpj_dest END AS "CNPJentr",
       COALESCE(NULLIF(trim(le.endereco), ''), ' ') AS "xLgrentr",
       COALESCE(NULLIF(trim(le.numero), ''), ' ') AS "nroentr", ' ' AS "xCplentr",
       COALESCE(NULLIF(trim(le.bairro), ''), ' ') AS "xBairroentr",
       CASE WHEN x.exterior THEN '9999999' ELSE COALESCE(CAST(cle.codigo_municipio_ibge AS text), ' ') END AS "cMunentr",
       CASE WHEN x.exterior THEN 'Exterior' ELSE COALESCE(initcap(cle.descricao), ' ') END AS "xMunentr",
       CASE WHEN x.exterior THEN 'EX' ELSE COALESCE(cle.uf, ' ') END AS "UFentr",
       to_char(COALESCE(orvik_fis.base_icms(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vBC_ICMS",
       to_char(COALESCE(orvik_fis.valor_icms(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vICMS",
       to_char(COALESCE(orvik_fis.base_icms_substituicao(n.sequencial_nota_saida), 0), 'FM999999999999990.00')
         AS "vBCST_ICMS",
       to_char(COALESCE(orvik_fis.valor_icms_substituicao(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vST",
       to_char(COALESCE(n.total_produtos, 0), 'FM999999999999990.00') AS "vProd",
       CASE WHEN pv.exibe_valor_frete_nfe = 0 THEN ' ' ELSE to_char(COALESCE(n.frete, 0), 'FM999999999999990.00') END
         AS "vFrete",
       ' ' AS "vSeg", to_char(COALESCE(n.desconto_valor, 0), 'FM999999999999990.00') AS "vDesc", ' ' AS "vII",
       to_char(COALESCE(n.valor_ipi, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(COALESCE(imp.pis, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(COALESCE(imp.cofins, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(COALESCE(n.despesas_acessorias, 0), 'FM999999999999990.00') AS "vOutro",
       to_char(COALESCE(n.valor_total, 0), 'FM999999999999990.00') AS "vNF",
       CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
       /*TRANSPORTADOR*/
       COALESCE(NULLIF(replace(replace(replace(r.placa_veiculo, '-', ''), ' ', ''), '.', ''), ''), ' ') AS "placa",
       COALESCE(NULLIF(trim(r.uf_placa), ''), ' ') AS "UF_placa", ' ' AS "RNTC",
       to_char(COALESCE(n.quantidade_volumes, 0), 'FM999999999999999') AS "qVol",
       COALESCE(NULLIF(trim(n.especie_volumes), ''), ' ') AS "esp", COALESCE(NULLIF(trim(n.marca), ''), ' ') AS "marca",
       ' ' AS "nVol",
       CASE WHEN pv.exibe_peso_nfe_saida = 0 THEN ' '
            ELSE to_char(round(COALESCE(n.peso_liquido, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoL",
       CASE WHEN pv.exibe_peso_nfe_saida = 0 THEN ' '
            ELSE to_char(round(COALESCE(n.peso_bruto, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoB",
       COALESCE(NULLIF(trim(r.numero_lacre), ''), ' ') AS "nLacre",
       COALESCE(NULLIF(trim(left(translate(n.observacoes, E'\r\n', ''), 255)), ''), ' ') AS "infAdFisco",
       translate(
         CASE WHEN trim(e.sif) <> '' AND ep.cnpj IS NOT NULL
              THEN 'MERCADORIA PRODUZIDA POR ' || COALESCE(NULLIF(trim(ep.nome_produtor), ''), trim(e.razao_social))
                   || ' SIF ' || trim(e.sif) || '. ' ELSE '' END ||
         CASE WHEN x.exterior THEN 'País destino: ' || COALESCE(trim(pcli.nome), '') || '. ' ELSE '' END ||
         'Romaneio: ' || r.sequencial_romaneio || '. ' ||
         CASE WHEN ped.numero_pedido IS NOT NULL THEN 'Nro pedido: ' || trim(CAST(ped.numero_pedido AS text)) || '. '
              ELSE '' END ||
         CASE WHEN trim(ped.ordem_carregamento) <> '' THEN 'Seq.: ' || trim(ped.ordem_carregamento) || '. ' ELSE '' END ||
         CASE WHEN trim(mot.nome) <> '' THEN 'Motorista: ' || trim(mot.nome) || '. ' ELSE '' END ||
         CASE WHEN n.frete > 0 AND pv.exibe_valor_frete_nfe = 1 THEN 'Valor frete: ' || orvik.valor_br(n.frete) || '. '
              ELSE '' END ||
         CASE WHEN n.frete > 0 AND pv.imprime_icms_frete_nota = 1
              THEN ' Base Cálculo Frete: ' || orvik.valor_br(n.frete) || ' Valor ICMS frete: ' ||
                   orvik.valor_br(n.frete * COALESCE(pv.aliquota_frete, 0) / 100) || ' Aliq.: ' ||
                   orvik.valor_br(COALESCE(pv.aliquota_frete, 0)) || '. ' ELSE '' END ||
         CASE WHEN trim(r.numero_lacre) <> '' THEN 'Nro lacre: ' || trim(r.numero_lacre) || '. ' ELSE '' END ||
         CASE WHEN trim(n.observacoes_corpo) <> '' THEN trim(n.observacoes_corpo) || '. ' ELSE '' END ||
         CASE WHEN cat.valida_suframa = 1 AND trim(cli.suframa) <> '' AND cli.data_validade_suframa >= n.data_emissao
              THEN 'Cadastro SUFRAMA nro: ' || trim(cli.suframa) || ' Validade: ' ||
                   CAST(cli.data_validade_suframa AS text) || '. ' ELSE '' END ||
         CASE WHEN pv.utiliza_selo_fiscal = 1 AND trim(n.selo_fiscal) <> ''
              THEN 'Esta NF-e acompanha selo fiscal nro. ' || trim(n.selo_fiscal) || '. ' ELSE '' END ||
         CASE WHEN trim(n.observacoes_adicionais) <> '' THEN trim(n.observacoes_adicionais) || '. ' ELSE '' END,
         E'\r\n', '') AS "infCpl"
  FROM orvik_mat.nota_saida n
  JOIN orvik_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
  JOIN orvik_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
  JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN orvik_fin.cep cepe ON cepe.cep = e.cep
  JOIN orvik_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
  JOIN orvik_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
  JOIN orvik_ven.entidade ecli ON ecli.id_entidade = cli.id_entidade
  LEFT JOIN orvik_fis.pais pcli ON pcli.id_pais = ecli.id_pais
  LEFT JOIN orvik_fin.cep cepc ON cepc.cep = cli.cep
  LEFT JOIN orvik_fin.cidade ccl ON ccl.id_cidade = cepc.codigo_cidade
  LEFT JOIN orvik_ven.pedido ped ON ped.sequencial_pedido = n.sequencial_pedido
  LEFT JOIN orvik_ven.condicao_pagamento cpg ON cpg.sequencial_condicao_pagamento = ped.sequencial_condicao_pagamento
  LEFT JOIN orvik_fin.local_entrega le ON le.sequencial_local_entrega = ped.sequencial_local_entrega
  LEFT JOIN orvik_fin.cep cepl ON cepl.cep = le.cep
  LEFT JOIN orvik_fin.cidade cle ON cle.id_cidade = cepl.codigo_cidade
  LEFT JOIN orvik_rh.funcionario mot ON mot.id_funcionario = r.id_funcionario_motorista
  LEFT JOIN orvik_agr.propriedade_rural ap ON ap.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN orvik_ven.entidade eap ON eap.id_entidade = ap.id_entidade
  LEFT JOIN orvik_fin.cep cepa ON cepa.cep = ap.cep
  LEFT JOIN orvik_fin.cidade cap ON cap.id_cidade = cepa.codigo_cidade
  LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  LEFT JOIN orvik_ven.empresa_produtora_nfe ep ON orvik.so_numero(ep.cnpj) = orvik.so_numero(e.cgc)
  CROSS JOIN LATERAL (
        SELECT COALESCE(e.ramo_atividade, '') = 'AGRI' AND ap.id_propriedade_rural IS NOT NULL AS agri,
               COALESCE(cli.tipo_pessoa, '') = 'E' AS exterior,
               CASE WHEN cli.tipo_pessoa = 'E' THEN ' '
                    ELSE lpad(COALESCE(orvik.so_numero(cli.cgc), ''), CASE WHEN cli.tipo_pessoa = 'J' THEN 14 ELSE 11 END,
                              '0') END AS cnpj_dest) x
  LEFT JOIN orvik_fis.pais pais ON pais.id_pais = CASE WHEN x.agri THEN eap.id_pais ELSE ecli.id_pais END
  LEFT JOIN LATERAL (SELECT SUM(imposto_debitado) FILTER (WHERE codigo_tipo_imposto = 3) AS pis,
                            SUM(imposto_debitado) FILTER (WHERE codigo_tipo_imposto = 4) AS cofins
                       FROM orvik_fis.tributacao_saida
                      WHERE sequencial_nota_saida = n.sequencial_nota_saida) imp ON true
  /*TRANSPORTADORA*/
 WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
   AND EXISTS (SELECT 1 FROM orvik_fis.tributacao_saida ts WHERE ts.sequencial_nota_saida = n.sequencial_nota_saida)
   AND (COALESCE(pv.identificacao_ambiente_nfe, 2) <> 1 OR COALESCE(cat.gera_doc_sem_validade_fiscal, 0) <> 1)
 ORDER BY n.nota_saida
)SQL";

// The lateral q picks the amount that is priced: the quantity for products of unit type 'U', the
// weight when the item names no unit of its own, and the quantity otherwise, with 0 for null.
// vProd already has the item's percentage discount taken off, while vUnCom stays at the full
// price: 10 units at 5.00 with 10 percent off give vUnCom '5.0000' and vProd '45.00'. infAdProd is
// filled only when the unit price is below the highest positive price of the table named by
// tabela_pauta; a product without such a price compares with null and gets a blank.
const char *const kItensF = R"SQL(
SELECT i.sequencial_nota_saida AS sequencial_nota, i.sequencial_item_saida_produto,
       CASE WHEN i.valor_unitario < pauta.preco
            THEN 'Pauta Fiscal: Prod.: ' || p.codigo_produto || ' Valor Pauta: ' || to_char(pauta.preco, 'FM999999999990.00')
                 || '.' ELSE ' ' END AS "infAdProd",
       '0' AS "orig",
       trim(CAST(p.codigo_produto AS text)) AS "cProd", ' ' AS "cEAN",
       CASE WHEN cli.uf = 'EX' THEN p.descricao_exportacao ELSE p.descricao_faturamento END
         || ' (' || CAST(i.quantidade AS text) || ')' AS "xProd",
       COALESCE(lpad(orvik.so_numero(cf.codigo_classificacao), 8, '0'), ' ') AS "NCM", ' ' AS "EX_TIPI", ' ' AS "genero",
       to_char(trunc(i.codigo_natureza_operacao * 1000), 'FM0000') AS "CFOP",
       COALESCE(NULLIF(trim(i.codigo_unidade_medida), ''), p.codigo_unidade_medida, ' ') AS "uCom",
       to_char(CASE WHEN p.tipo_unidade_medida = 'U' THEN i.quantidade
                    WHEN l.lote IS NOT NULL THEN l.peso ELSE q.quantidade END, 'FM999999999990.0000') AS "qCom",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(round(q.quantidade * (i.valor_unitario - i.valor_unitario * COALESCE(i.desconto, 0) / 100), 2),
               'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib",
       COALESCE(NULLIF(trim(i.codigo_unidade_medida), ''), p.codigo_unidade_medida, ' ') AS "uTrib",
       to_char(q.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       /*TRIBUTOS_ITEM*/
  FROM orvik_ven.item_saida_produto i
  JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
  CROSS JOIN LATERAL (
        SELECT orvik_fis.valor_icms(n.sequencial_nota_saida) AS valor_icms,
               COALESCE((SELECT identificacao_ambiente_nfe FROM orvik_ven.parametros pv
                          WHERE pv.codigo_empresa = n.codigo_empresa), 2) AS ambiente,
               CASE WHEN (SELECT recupera_ipi FROM orvik.config_orvik LIMIT 1) = 1 THEN 'SIM' ELSE 'NAO' END AS cria_tag_o)
        nota
  LEFT JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN orvik_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal
  LEFT JOIN orvik_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
  LEFT JOIN orvik_ven.item_saida_produto_lote l ON l.sequencial_item_saida_produto = i.sequencial_item_saida_produto
  CROSS JOIN LATERAL (
        SELECT COALESCE(CASE WHEN p.tipo_unidade_medida = 'U' THEN i.quantidade
                             WHEN NULLIF(trim(i.codigo_unidade_medida), '') IS NULL THEN i.peso
                             ELSE i.quantidade END, 0) AS quantidade) q
  LEFT JOIN LATERAL (SELECT MAX(ip.preco) AS preco FROM orvik_ven.item_preco ip
                      WHERE ip.sequencial_produto = i.sequencial_produto AND ip.preco > 0
                        AND ip.sequencial_tabela_preco = (SELECT tabela_pauta FROM orvik.config_orvik LIMIT 1)) pauta ON true
 WHERE i.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
 ORDER BY i.sequencial_nota_saida, i.sequencial_item_saida_produto, l.lote
)SQL";

// The first step collects titles linked to the note itself or to its sales order; DISTINCT is
// needed because a title can be reached through more than one relationship row and would otherwise
// be counted twice in the total. Values are converted with the index of the issue date, or by 1
// when there is none: 100 at 5.1234 becomes 512.34. The original due date is preferred only for
// collection types marked 'O'. Titles of a representative marked 'R' are left out, and COALESCE
// keeps those with no representative. VORIG is the note's whole sum and repeats on each title row.
const char *const kTitulos = R"SQL(
-- the titles of the note, or of its sales order
WITH titulo AS (
  SELECT DISTINCT n.sequencial_nota_saida AS nota, n.nota_saida, n.data_emissao, rt.sequencial_titulo_receber
    FROM orvik_mat.nota_saida n
    JOIN orvik_fin.relacionamento_titulo_receber rt
      ON rt.sequencial_nota_saida = n.sequencial_nota_saida
      OR (n.sequencial_pedido IS NOT NULL AND rt.sequencial_pedido = n.sequencial_pedido)
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)),
valor AS (
  SELECT x.nota, x.nota_saida, t.numero_titulo, t.desconto,
         CASE WHEN ec.impressao_vencimento_fat = 'O' THEN COALESCE(t.data_vencimento_original, t.data_vencimento)
              ELSE t.data_vencimento END AS vencimento,
         round(t.valor * COALESCE(orvik_fin.valor_indice(t.codigo_indice, x.data_emissao), 1), 2) AS valor
    FROM titulo x
    JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = x.sequencial_titulo_receber
    LEFT JOIN orvik_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
    LEFT JOIN orvik_fin.representante rep ON rep.codigo_representante = t.codigo_representante
   WHERE COALESCE(rep.composicao_comissao, '') <> 'R'),
total AS (
  SELECT nota, SUM(valor) AS origem, SUM(valor) * SUM(COALESCE(desconto, 0)) / 100 AS desconto
    FROM valor GROUP BY nota)
SELECT v.nota AS sequencial_nota, CAST(v.nota_saida AS text) AS "NFAT", v.numero_titulo AS "NDUP",
       to_char(v.vencimento, 'YYYY-MM-DD') AS "DVENC", to_char(v.valor, 'FM999999999999990.00') AS "VDUP",
       to_char(t.origem, 'FM999999999999990.00') AS "VORIG",
       CASE WHEN t.desconto = 0 THEN ' ' ELSE to_char(round(t.desconto, 2), 'FM999999999999990.00') END AS "VDESC",
       to_char(round(t.origem - t.desconto, 2), 'FM999999999999990.00') AS "VLIQ"
  FROM valor v JOIN total t ON t.nota = v.nota
 ORDER BY v.nota, v.vencimento, v.numero_titulo
)SQL";

// Three kinds of remark in one result, where ordem keeps them in sequence within a note and linha
// sorts inside each. In the public-body line, a base of 1000 with a 10 percent reduction and an 18
// percent rate gives 900.00 and then 162.00, rounded per item before the sum; translate swaps
// comma and point, so 1,234.56 reads 1.234,56. The operation code is stored with a decimal point:
// 5.101 prints as 5101 and 5.1011 as 5101.1. The last branch groups by remark text, so products
// sharing a remark print it once, at the place of its lowest group item.
const char *const kObservacoesSaida = R"SQL(
SELECT sequencial_nota, texto FROM (
  -- a sale to a public body: the ICMS the price leaves out
  SELECT n.sequencial_nota_saida AS sequencial_nota, 1 AS ordem, 0 AS linha,
         'VALOR DO ICMS DESCONTADO R$ ' ||
         translate(to_char(round(SUM(round(round(COALESCE(i.base_calculo_icms, 0) -
                                                 COALESCE(i.base_calculo_icms, 0) * COALESCE(i.aliquota_reducao, 0) / 100, 2)
                                           * COALESCE(i.aliquota_icms, 0) / 100, 2)), 2), '999,999.99'), ',.', '.,')
           AS texto
    FROM orvik_mat.nota_saida n
    JOIN orvik_ven.pedido ped ON ped.sequencial_pedido = n.sequencial_pedido
    JOIN orvik_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = ped.sequencial_categoria_pedido
    JOIN orvik_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
     AND :TIPO = 'F' AND cat.venda_orgao_publico = 1
   GROUP BY n.sequencial_nota_saida
  UNION ALL
  -- the note's ICMS, PIS and COFINS lines of taxed products
  SELECT n.sequencial_nota_saida, 2, ts.sequencial_tributacao_saida,
         'Nat. Op.: ' ||
         CASE WHEN ts.codigo_natureza_operacao * 1000 = trunc(ts.codigo_natureza_operacao * 1000)
              THEN to_char(ts.codigo_natureza_operacao * 1000, 'FM0000')
              ELSE to_char(ts.codigo_natureza_operacao * 1000, 'FM0000.0') END ||
         ' Base Calc. Prod.: ' || orvik.valor_br(ts.base_calculo) || ' Valor ' ||
         CASE ts.codigo_tipo_imposto WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END ||
         ' Prod.: ' || orvik.valor_br(ts.imposto_debitado) || ' Aliq.: ' || orvik.valor_br(ts.aliquota) || ' ' ||
         COALESCE(left(ts.observacoes, 20), '') || '; '
    FROM orvik_mat.nota_saida n
    JOIN orvik_fis.tributacao_saida ts ON ts.sequencial_nota_saida = n.sequencial_nota_saida
    LEFT JOIN orvik_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
     AND ts.codigo_tipo_imposto IN (1, 3, 4) AND ts.codigo_tipo_tributacao = 1
     AND COALESCE(cat.calcula_icms_sobre_frete, 0) = 0 AND COALESCE(cat.categoria_serosa, 0) = 0
  UNION ALL
  -- the remarks of the ICMS group items of the products for the customer's region
  SELECT n.sequencial_nota_saida, 3, MIN(ig.sequencial_item_grupo_icms), ig.observacao
    FROM orvik_mat.nota_saida n
    JOIN orvik_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
    JOIN orvik_mat.estado est ON est.uf = trim(cli.uf)
    JOIN (SELECT sequencial_nota_saida, sequencial_produto FROM orvik_ven.item_saida_produto
          UNION SELECT sequencial_nota_saida, sequencial_produto FROM orvik_mat.item_nota_servico) i
      ON i.sequencial_nota_saida = n.sequencial_nota_saida
    JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    JOIN orvik_ven.item_grupo_icms ig ON ig.sequencial_grupo_icms = p.sequencial_grupo_icms
     AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
     AND upper(trim(ig.destino)) = upper(trim(est.codigo_regiao_uf))
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
     AND trim(ig.observacao) <> ''
   GROUP BY n.sequencial_nota_saida, ig.observacao) r
 ORDER BY sequencial_nota, ordem, linha
)SQL";

// Kind A: a standalone outgoing note with service items (the returns a
// settlement issues, among others); DE reads its notes the same way.
const char *const kCabecalhoA = R"SQL(
SELECT n.sequencial_nota_saida AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal,
       CASE WHEN x.agri THEN ap.id_entidade ELSE cli.id_entidade END AS id_entidade,
       trim(pv.versao_xml_nfe) AS "versao",
       'NFe' || orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE) AS "id",
       orvik.codigo_uf_ibge(e.uf) AS "cUF",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 36, 8) AS "cNF",
       COALESCE(left(orvik_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60), ' ') AS "natOp",
       CAST(COALESCE(cpg.tipo_condicao, 0) AS text) AS "indPag",
       '55' AS "mod",
       COALESCE(ltrim(orvik.so_numero(n.serie), '0'), '1') AS "serie",
       n.nota_saida AS "nNF",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "dEmi",
       to_char(COALESCE(n.data_saida, n.data_emissao), 'YYYY-MM-DD') AS "dSaiEnt",
       '1' AS "tpNF",
       CAST(ce.codigo_municipio_ibge AS text) AS "cMunFG",
       CAST(COALESCE(pv.formato_impressao_danfe, 1) AS text) AS "tpImp",
       substr(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 35, 1) AS "tpEmis",
       right(orvik_mat.chave_acesso_nfe(n.sequencial_nota_saida, :CODIGO_CHAVE), 1) AS "cDV",
       CAST(COALESCE(pv.identificacao_ambiente_nfe, 2) AS text) AS "tpAmb",
       CASE WHEN cat.nota_complemento = 1 THEN '2' ELSE '1' END AS "finNFe", '3' AS "procEmi",
       COALESCE(trim(pv.versao_processo_emissao_nfe), ' ') AS "verProc",
       /*EMITENTE*/
       COALESCE(NULLIF(trim(e.inscricao_municipal), ''), ' ') AS "IM",
       CASE WHEN trim(e.inscricao_municipal) <> '' THEN COALESCE(NULLIF(trim(e.cnae), ''), ' ') ELSE ' ' END AS "CNAE",
       trim(cli.razao_social) AS "xNomedest",
       COALESCE(CASE WHEN x.agri THEN orvik.completar_ie(ap.inscricao_estadual, cap.uf, 'J')
                     WHEN pp.id_propriedade_rural IS NOT NULL
                     THEN orvik.completar_ie(pp.inscricao_produtor, cpp.uf, 'P')
                     ELSE orvik.completar_ie(cli.inscricao_estadual, cli.uf, cli.tipo_pessoa) END, ' ') AS "IEdest",
       COALESCE(NULLIF(left(trim(cli.suframa), 9), ''), ' ') AS "ISUF",
       CASE WHEN cli.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(COALESCE(orvik.so_numero(cli.cgc), ''), CASE WHEN cli.tipo_pessoa = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJdest",
       COALESCE(NULLIF(trim(CASE WHEN x.agri THEN ap.endereco WHEN pp.id_propriedade_rural IS NOT NULL THEN pp.endereco
                                 ELSE cli.endereco END), ''), ' ') AS "xLgrdest",
       CASE WHEN x.agri THEN 'SN'
            ELSE COALESCE(NULLIF(trim(CASE WHEN pp.id_propriedade_rural IS NOT NULL THEN pp.numero ELSE cli.numero END),
                                 ''), 'SN') END AS "nrodest",
       ' ' AS "xCpldest",
       CASE WHEN x.agri THEN 'Sem bairro'
            ELSE COALESCE(NULLIF(trim(CASE WHEN pp.id_propriedade_rural IS NOT NULL THEN pp.bairro ELSE cli.bairro END),
                                 ''), ' ') END AS "xBairrodest",
       CAST(cd.codigo_municipio_ibge AS text) AS "cMundest", initcap(cd.descricao) AS "xMundest", cd.uf AS "UFdest",
       COALESCE(replace(CASE WHEN x.agri THEN ap.cep WHEN pp.id_propriedade_rural IS NOT NULL THEN pp.cep
                             ELSE cli.cep END, '-', ''), ' ') AS "CEPdest",
       '1058' AS "cPaisdest", 'BRASIL' AS "xPaisdest", COALESCE(orvik.fone_nfe(cli.fone), ' ') AS "fonedest",
       to_char(COALESCE(orvik_fis.base_icms(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vBC_ICMS",
       to_char(COALESCE(orvik_fis.valor_icms(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vICMS",
       to_char(COALESCE(orvik_fis.base_icms_substituicao(n.sequencial_nota_saida), 0), 'FM999999999999990.00')
         AS "vBCST_ICMS",
       to_char(COALESCE(orvik_fis.valor_icms_substituicao(n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vST",
       to_char(COALESCE(n.total_produtos, 0), 'FM999999999999990.00') AS "vProd",
       CASE WHEN pv.exibe_valor_frete_nfe = 0 THEN ' ' ELSE to_char(COALESCE(n.frete, 0), 'FM999999999999990.00') END
         AS "vFrete",
       ' ' AS "vSeg",
       to_char(COALESCE((SELECT SUM(d.valor) FROM orvik_mat.nota_saida_desconto d
                          WHERE d.sequencial_nota_saida = n.sequencial_nota_saida), 0), 'FM999999999999990.00') AS "vDesc",
       ' ' AS "vII",
       to_char(COALESCE(n.valor_ipi, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(COALESCE(imp.pis, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(COALESCE(imp.cofins, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(COALESCE(n.despesas_acessorias, 0), 'FM999999999999990.00') AS "vOutro",
       to_char(COALESCE(n.valor_total, 0), 'FM999999999999990.00') AS "vNF",
       CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
       /*TRANSPORTADOR*/
       COALESCE(NULLIF(replace(replace(replace(n.placa_veiculo, '-', ''), ' ', ''), '.', ''), ''), ' ') AS "placa",
       COALESCE(NULLIF(trim(n.uf_placa), ''), ' ') AS "UF_placa", ' ' AS "RNTC",
       to_char(COALESCE(n.quantidade_volumes, 0), 'FM999999999999999') AS "qVol",
       COALESCE(NULLIF(trim(n.especie_volumes), ''), ' ') AS "esp", COALESCE(NULLIF(trim(n.marca), ''), ' ') AS "marca",
       ' ' AS "nVol",
       CASE WHEN pv.exibe_peso_nfe_saida = 0 THEN ' '
            ELSE to_char(round(COALESCE(n.peso_liquido, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoL",
       CASE WHEN pv.exibe_peso_nfe_saida = 0 THEN ' '
            ELSE to_char(round(COALESCE(n.peso_bruto, 0), CAST(COALESCE(pv.casa_decimal_peso_nfe, 3) AS integer)),
                         'FM999999999990.000') END AS "pesoB",
       COALESCE(NULLIF(trim(left(translate(n.observacoes, E'\r\n', ''), 255)), ''), ' ') AS "infAdFisco",
       translate(
         CASE WHEN n.frete > 0 AND pv.exibe_valor_frete_nfe = 1 THEN 'Vlr frete: ' || orvik.valor_br(n.frete) || '. '
              ELSE '' END ||
         CASE WHEN trim(n.observacoes_corpo) <> '' THEN trim(n.observacoes_corpo) || '. ' ELSE '' END ||
         CASE WHEN trim(n.observacoes_adicionais) <> '' THEN trim(n.observacoes_adicionais) || '. ' ELSE '' END,
         E'\r\n\t', '') AS "infCpl"
  FROM orvik_mat.nota_saida n
  JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN orvik_fin.cep cepe ON cepe.cep = e.cep
  JOIN orvik_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
  JOIN orvik_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
  LEFT JOIN orvik_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
  LEFT JOIN orvik_ven.condicao_pagamento cpg ON cpg.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento
  LEFT JOIN orvik_pec.propriedade_rural pp ON pp.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN orvik_fin.cep cepp ON cepp.cep = pp.cep
  LEFT JOIN orvik_fin.cidade cpp ON cpp.id_cidade = cepp.codigo_cidade
  LEFT JOIN orvik_agr.propriedade_rural ap ON ap.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN orvik_fin.cep cepa ON cepa.cep = ap.cep
  LEFT JOIN orvik_fin.cidade cap ON cap.id_cidade = cepa.codigo_cidade
  LEFT JOIN orvik_fin.cep cepc ON cepc.cep = cli.cep
  LEFT JOIN orvik_fin.cidade ccl ON ccl.id_cidade = cepc.codigo_cidade
  LEFT JOIN orvik_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  CROSS JOIN LATERAL (
        SELECT COALESCE(e.ramo_atividade, '') = 'AGRI' AND ap.id_propriedade_rural IS NOT NULL AS agri) x
  LEFT JOIN orvik_fin.cidade cd ON cd.id_cidade = CASE WHEN x.agri THEN cap.id_cidade
                                                      WHEN pp.id_propriedade_rural IS NOT NULL THEN cpp.id_cidade
                                                      ELSE ccl.id_cidade END
  LEFT JOIN LATERAL (SELECT SUM(imposto_debitado) FILTER (WHERE codigo_tipo_imposto = 3) AS pis,
                            SUM(imposto_debitado) FILTER (WHERE codigo_tipo_imposto = 4) AS cofins
                       FROM orvik_fis.tributacao_saida
                      WHERE sequencial_nota_saida = n.sequencial_nota_saida) imp ON true
  /*TRANSPORTADORA*/
 WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
   AND cd.id_cidade IS NOT NULL
)SQL";

// The laterals u0 and u first fix the unit and then the amount it prices. The product's weight
// unit wins whenever it is not null; a blank result becomes 'UN'. 'KG' in upper or lower case
// prices the weight, anything else the quantity: 3 pieces weighing 250.5 at 10.00 per KG give qCom
// '250.5000' and vProd '2505.00'. vProd is before discount, because the discount has its own
// column vDesc here. An item without a product takes 'CFOP' and the note's operation code as its
// product code. The description gets the quantity in brackets, loses line breaks and is cut to 120
// characters.
const char *const kItensA = R"SQL(
SELECT i.sequencial_nota_saida AS sequencial_nota, '0' AS "orig", ' ' AS "infAdProd",
       COALESCE(trim(CAST(p.codigo_produto AS text)),
                'CFOP' || to_char(trunc(COALESCE(orvik_ven.codigo_natureza(i.sequencial_nota_saida), 0) * 1000), 'FM0000'))
         AS "cProd",
       ' ' AS "cEAN",
       left(translate(COALESCE(i.descricao, '') || ' (' || CAST(i.quantidade AS text) || ')', E'\r\n', ''), 120) AS "xProd",
       COALESCE(lpad(orvik.so_numero(cf.codigo_classificacao), 8, '0'), ' ') AS "NCM", ' ' AS "EX_TIPI", ' ' AS "genero",
       to_char(trunc(i.codigo_natureza_operacao * 1000), 'FM0000') AS "CFOP",
       u.unidade AS "uCom",
       to_char(u.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(round(u.quantidade * COALESCE(i.valor_unitario, 0), 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", u.unidade AS "uTrib",
       to_char(u.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(COALESCE(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg",
       CASE WHEN COALESCE(i.valor_desconto, 0) = 0 THEN ' ' ELSE to_char(i.valor_desconto, 'FM999999999999990.00') END
         AS "vDesc",
       /*TRIBUTOS_ITEM*/
  FROM orvik_mat.item_nota_servico i
  JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
  CROSS JOIN LATERAL (
        SELECT orvik_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
               COALESCE((SELECT identificacao_ambiente_nfe FROM orvik_ven.parametros pv
                          WHERE pv.codigo_empresa = n.codigo_empresa), 2) AS ambiente,
               CASE WHEN (SELECT recupera_ipi FROM orvik.config_orvik LIMIT 1) = 1 THEN 'SIM' ELSE 'NAO' END AS cria_tag_o)
        nota
  LEFT JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN orvik_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal
  -- the unit (the product's weight unit, else the item's) and the amount it prices
  CROSS JOIN LATERAL (
        SELECT COALESCE(NULLIF(trim(COALESCE(p.codigo_unidade_peso, i.codigo_unidade_medida)), ''), 'UN') AS unidade) u0
  CROSS JOIN LATERAL (
        SELECT u0.unidade,
               COALESCE(CASE WHEN upper(u0.unidade) = 'KG' THEN i.peso ELSE i.quantidade END, 0) AS quantidade) u
 WHERE i.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
 ORDER BY i.sequencial_nota_saida, i.sequencial_item_nota_servico
)SQL";

// Delivers a row only for a note that points to another one; a standalone note gives none. For a
// settlement return, COALESCE prefers the return entry note and falls back to the settlement's own
// entry note. refNFe is a blank when the referenced note has no stored key, and the state, year
// and month, CNPJ, model, series and number beside it then still identify that note; a note issued
// in March 2024 has AAMM '2403'. tipo is 'C' for a complement and 'D' for a return, and grupo puts
// the complement first should a note have both.
const char *const kReferenciadasA = R"SQL(
WITH referencia AS (
  -- the outgoing note this one complements
  SELECT n.sequencial_nota_saida AS nota, 1 AS grupo, 'C' AS tipo, r.chave_acesso_nfe AS chave, er.uf,
         r.data_emissao, er.cgc, r.serie, r.nota_saida AS numero
    FROM orvik_mat.nota_saida n
    JOIN orvik_mat.nota_saida r ON r.id_nota_fiscal = n.id_nota_fiscal_referencia
    JOIN orvik_fis.empresa er ON er.codigo_empresa = r.codigo_empresa
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)
  UNION ALL
  -- a return of a settlement: the settlement's entry note (legal person) or its return entry note
  SELECT n.sequencial_nota_saida, 2, 'D', r.chave_acesso_nfe, er.uf, r.data_emissao, er.cgc, r.serie, r.nota_entrada
    FROM orvik_mat.nota_saida n
    JOIN orvik_pec.acerto a ON a.seq_nota_saida_devolucao = n.sequencial_nota_saida
    JOIN orvik_mat.nota_entrada r
      ON r.sequencial_nota_entrada = COALESCE(a.seq_nota_entrada_devolucao, a.sequencial_nota_entrada)
    JOIN orvik_fis.empresa er ON er.codigo_empresa = r.codigo_empresa
   WHERE n.sequencial_nota_saida IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1))
SELECT nota AS sequencial_nota, tipo, COALESCE(chave, ' ') AS "refNFe", orvik.codigo_uf_ibge(uf) AS "cUF",
       to_char(data_emissao, 'YYMM') AS "AAMM", lpad(COALESCE(orvik.so_numero(cgc), ''), 14, '0') AS "CNPJ",
       '01' AS "mod", COALESCE(ltrim(orvik.so_numero(serie), '0'), '1') AS "serie", CAST(numero AS text) AS "nNF",
       ' Nota fiscal Nro. ' || numero || ' emitida em: ' || CAST(data_emissao AS text) AS observacao
  FROM referencia
 ORDER BY nota, grupo
)SQL";

// Assembles the statement set of one incoming kind. The four incoming kinds share the summary,
// header, item and remark statements; what varies is tipo, the access-key code, and the complement
// that FE alone receives. The sets are built once by ConsultasDoTipo, so the text work here is not
// repeated per note.
ConsultasNFe entrada(const QString &tipo, const QString &codigo)
{
    // Members not assigned below keep the state they get here. For an incoming kind these are the
    // titles and the referenced notes, and also the complement unless the kind is FE, so whoever
    // runs the set must allow for a kind that has no statement for a part.
    ConsultasNFe c;
    c.tipo = tipo;
    // Both joins in this summary are outer, so a note whose supplier or entity is not found is
    // still listed, with just the dash between an empty code and an empty name. Number and series
    // are padded for display: note 1234 of series '1' reads '000001234' and '001'. The header
    // differs in this: it joins supplier and entity strictly, so a note can show in the summary
    // and yet give no header row.
    c.resumo = QString::fromUtf8(kResumoEntrada);
    // With a settlement, this header takes the weights from the weighings of its cattle order:
    // 12500 gross with a tare of 4500 gives 12500.000 and 8000.000, and several weighings add up.
    // Without one it uses the note's own weights, and only then the note's own plate as a
    // fallback. In infCpl each optional piece ends in ELSE '' because joining text with a null
    // makes the whole text null; a new piece must do the same. Producer notes are given as lowest
    // and highest number: two rows 15 and 18 read '15 e 18', three or more read '15 a 18'.
    c.cabecalho = cabecalho(kCabecalhoFE);
    // The entries follow the member order of TributosItem. The zero-base test needs no null
    // handling because the nota step of kItensFE has already turned a null base into 0. The ST
    // reduction is always a blank for incoming notes. The outgoing reduction expressions can't be
    // reused: they read nota.ambiente and i.aliquota_reducao, neither of which this statement has,
    // as it renames the reduction of both item tables to i.reducao. Here a reduction of 0 is left
    // blank whatever the environment.
    c.itens = itens(kItensFE, {"nota.base_icms = 0", "' '",
                               "CASE WHEN COALESCE(i.reducao, 0) = 0 THEN ' ' ELSE to_char(i.reducao, 'FM99990.00') END",
                               "COALESCE(i.quantidade, 0)", "COALESCE(i.quantidade, 0)"});
    // The remark is looked up through the company's livestock parameters and the code
    // natureza_devolucao returns for the note, so a company without parameters or a code without a
    // group item gives no row at all. Several group items may match and then come in the order of
    // their keys. Line breaks are taken out and each text ends in '; ', so the rows can be strung
    // together as they are.
    c.observacoes = QString::fromUtf8(kObservacoesFE);
    // The complement always gives a row per selected note: without a settlement the total falls to
    // 0 and the payment part to an empty string. The producer notes are picked with IN rather than
    // a join, so a note with two items of matching species is summed once, not twice. The sum then
    // covers all items of the chosen producer notes, including species the entry note does not
    // carry.
    if (tipo == u"FE")
        c.complemento = QString::fromUtf8(kComplementoFE);
    // Incoming notes have a copy table of their own, apart from the one the outgoing kinds use.
    // Entry and outgoing notes are numbered by different columns, so the same number may stand for
    // one note on each side; the table and the key column named below have to be changed as a
    // pair.
    c.tabelaCopia = QStringLiteral("orvik_mat.arquivo_texto_nfe_entrada");
    // The same column that each incoming statement returns as sequencial_nota, so the number read
    // from a result row is the one that belongs in this key column.
    c.chaveCopia = QStringLiteral("sequencial_nota_entrada");
    // The header passes its :CODIGO_CHAVE parameter to chave_acesso_nfe in every place where it
    // needs the key or a part of it. All of them must see the same code, or "id", cNF, tpEmis and
    // cDV would come from different keys; keeping the code in the set ties it to the kind.
    c.codigoChave = codigo;
    return c;
}

// Assembles the set for invoiced notes of a sales order, and doubles as the base that avulsa()
// copies and then adjusts. A member set here therefore reaches A and DE too unless avulsa()
// replaces it, so check those kinds before changing the summary, the titles, the remarks, the copy
// table or the key code.
ConsultasNFe faturamento()
{
    ConsultasNFe c;
    c.tipo = QStringLiteral("F");
    // Unlike the incoming summary, this one goes straight from the note to the customer, without
    // an entity in between. The join is outer, so a note with an unknown customer is still listed,
    // although kCabecalhoF and kCabecalhoA require the customer and would give no header for it.
    c.resumo = QString::fromUtf8(kResumoSaida);
    // The header uses all three markers of cabecalho(), since the carrier may be replaced by the
    // customer or the company according to the freight type. The delivery columns depend on the
    // order: without a delivery place the CNPJ and address are blanks. infCpl is strung from
    // optional pieces with ELSE '' for the absent ones, then translate strips the line breaks from
    // the whole text at once, so free text typed with several lines can't break the line it is
    // written on.
    c.cabecalho = cabecalho(kCabecalhoF);
    // This kind finds out whether a note has ICMS from its ICMS value, where kind A looks at the
    // base. The lateral in kItensF hands over the function result as it is, so COALESCE belongs in
    // the condition: with a null value the test would be null, and the base would be written for a
    // note without ICMS.
    c.itens = itens(kItensF, {"COALESCE(nota.valor_icms, 0) = 0", kReducaoStSaida, kReducaoSaida,
                              "CASE WHEN p.tipo_unidade_medida = 'P' THEN COALESCE(i.peso, 0) ELSE COALESCE(i.quantidade, 0) END",
                              "COALESCE(i.quantidade, 0)"});
    // Titles are matched by the note or by its sales order, so a title issued against the order
    // before the note existed is found as well. A note without a sales order matches only through
    // its own number, since the order half of the condition is guarded against null. A note
    // without titles yields no rows.
    c.titulos = QString::fromUtf8(kTitulos);
    // This statement needs :TIPO bound as well as the note list. Only 'F' opens its first branch,
    // the ICMS line of sales to public bodies; the tax lines and the group remarks don't look at
    // the kind. That is how one statement can serve F, A and DE. An order category with either of
    // the two flags tested in the second branch gets no tax lines, while a note with no category
    // at all does.
    c.observacoes = QString::fromUtf8(kObservacoesSaida);
    // Shared by the outgoing kinds: avulsa() keeps this table and the key column below, so copies
    // of F, A and DE notes are told apart by the note's sequence number, which is unique across
    // them because they all come from nota_saida.
    c.tabelaCopia = QStringLiteral("orvik_mat.arquivo_texto_nfe");
    c.chaveCopia = QStringLiteral("sequencial_nota_saida");
    // The code reaches chave_acesso_nfe through :CODIGO_CHAVE and goes for A and DE as well, which
    // inherit it. The incoming kinds use other codes, so the statement set and the code have to
    // travel together: an outgoing header run with an entry code would ask for the key of the
    // wrong side.
    c.codigoChave = QStringLiteral("S");
    return c;
}

// Derives the set of a standalone note from the invoiced one by replacing the kind, the header and
// the items and by adding the referenced notes. The summary, titles, remarks, copy table and key
// code remain those of F, which works because both kinds live in nota_saida.
ConsultasNFe avulsa(const QString &tipo)
{
    // This has to come first, since it fills the whole set and every assignment below overrides a
    // part of it. The result is a copy of its own, so the changes don't touch the set kept for F.
    ConsultasNFe c = faturamento();
    // Replaces the "F" that came with the copy. ConsultasDoTipo compares this member, so without
    // the line a request for "A" or "DE" would match nothing and return a null pointer.
    c.tipo = tipo;
    // This header needs no load: plate and payment terms come from the note itself. The
    // addressee's address is chosen in three steps: the agricultural property when the company is
    // 'AGRI', else the livestock property, else the customer. The lateral x and the final join on
    // cd must use the same order, or the town would belong to another address. A note whose chosen
    // address leads to no town is dropped by the last condition. finNFe is '2' for a category
    // marked as a complement, and vDesc adds up the rows of nota_saida_desconto.
    c.cabecalho = cabecalho(kCabecalhoA);
    // Both quantity entries use u.quantidade, the amount already settled by the laterals of
    // kItensA, so the PIS and COFINS bases agree with qCom and vProd: a KG item uses its weight in
    // all of them. The reduction expressions of the outgoing kinds fit unchanged because this
    // statement supplies nota.ambiente and its item rows have the same reduction columns.
    // base_icms arrives unprotected from the function, hence the COALESCE around it.
    c.itens = itens(kItensA, {"COALESCE(nota.base_icms, 0) = 0", kReducaoStSaida, kReducaoSaida, "u.quantidade",
                              "u.quantidade"});
    // Only A and DE have this statement; F and the incoming kinds leave the member as constructed.
    // Each row also carries a ready sentence with the number and issue date of the referenced
    // note, so the reference can be given in words as well as in fields.
    c.referenciadas = QString::fromUtf8(kReferenciadasA);
    return c;
}

} // namespace

// Finds the statement set of a kind, or null for a kind it does not know. The comparison is exact,
// so "fe" does not find "FE". Before any of the statements is run, the wanted note numbers must
// stand in clausula_in under key 1, since all of them read their list from there; with an empty
// list they return no rows. Every statement gives the note's number as sequencial_nota, which is
// what links header, items, titles and remarks to each other. The returned set is shared and lives
// until the program ends, so callers must not delete it.
const ConsultasNFe *ConsultasDoTipo(const QString &tipo)
{
    // DS, ES and EC read their incoming notes as FE does, under their own
    // access-key code.
    static const ConsultasNFe fe = entrada("FE", "EG");
    // The three sets from here differ from each other in tipo alone. Against FE they have another
    // key code and no complement, so the producer-note total and the payment lines of a settlement
    // are not available for them, while the settlement columns in the shared header are still
    // read.
    static const ConsultasNFe ds = entrada("DS", "E");
    static const ConsultasNFe es = entrada("ES", "E");
    static const ConsultasNFe ec = entrada("EC", "E");
    // The sets are function-local statics: they are built on the first call, when Qt strings can
    // be used without worrying about the order in which globals are initialised, and the language
    // guarantees that this happens once even with several threads. All seven are built together,
    // whichever kind is asked for first.
    static const ConsultasNFe f = faturamento();
    static const ConsultasNFe a = avulsa("A");
    // Identical to the set for A apart from tipo. It still has to be a separate object, because
    // the lookup returns the address of a whole set and the caller may go on to read tipo from it.
    static const ConsultasNFe de = avulsa("DE");
    // The list holds addresses, not sets, so nothing is copied and the pointer returned stays
    // valid after the loop; iterating over values would return the address of a temporary copy.
    // The kinds are all different, so their order here does not affect the result: "EC" passes fe,
    // ds and es and stops at the fourth. A new kind must be added to this list as well as declared
    // above, or it will never be found.
    for (const ConsultasNFe *c : {&fe, &ds, &es, &ec, &f, &a, &de})
        if (c->tipo == tipo)
            return c;
    // An unknown or empty kind ends here. Null is an ordinary answer, not an exception, so the
    // caller has to test the pointer before reading a statement from it.
    return nullptr;
}

} // namespace orvik::notas_entrada
