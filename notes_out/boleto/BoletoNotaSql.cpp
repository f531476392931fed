// The statements of the boleto print of outgoing notes: the note list in its
// three forms, the dot-matrix and laser title sets by shipping list or by
// standalone note.
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"

namespace {

// Builds the SQL text for printing boletos of outgoing notes; nothing is run here. Each method
// takes a template with %NAME% placeholders and fills them by plain text replacement, so values
// reach the statement only as named parameters bound later. The three list methods share this
// helper and differ in the arguments they pass, while the two title methods choose between
// shipping-list and standalone wording by their avulsa flag. The fragments must use the aliases
// the template expects: nota_saida and p in most statements, ns and p in the laser one.
QString lista(const QString &juncaoNota, const QString &cliente, const QString &especie, const QString &marchant,
              const QString &distribuir, const QString &extra, const QString &filtro)
{
    // DISTINCT collapses the rows that several titles of one note would give: three open titles of
    // the same bank, all in state 'G', list the note once, but if one of them is already 'I' the
    // note appears twice, since SITUACAO differs. Paid titles drop out through DATA_BAIXA, and a
    // note whose collection kind is not of type 'CO' drops out through the inner join. The place
    // lookups are outer joins, so an unknown CEP leaves city and state null and keeps the note.
    // MORA is a fraction: the division covers both CASE branches, so 3 percent gives 0.03.
    return QStringLiteral(R"SQL(SELECT /*PRG# 4493*/ DISTINCT titulo_receber.CODIGO_BANCO, nota_saida.SEQUENCIAL_NOTA_SAIDA,
       nota_saida.NOTA_SAIDA, nota_saida.VALOR_TOTAL, nota_saida.DATA_EMISSAO, c.CGC, c.INSCRICAO_ESTADUAL, c.RAZAO_SOCIAL,
       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.ENDERECO_COBRANCA || ' ' || COALESCE(c.NUMERO_COBRANCA, '')
            ELSE c.ENDERECO || ' ' || COALESCE(c.NUMERO, '') END ENDERECO,
       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CEP_COBRANCA ELSE c.CEP END CEP,
       ci.DESCRICAO, ci.UF,
       CASE titulo_receber.SITUACAO WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' ELSE '' END SITUACAO,
       CASE WHEN c.UTILIZA_MORA_DIARIA = 1 THEN c.PERCENTUAL_MORA_DIARIA ELSE e.PERCENTUAL_MORA_DIARIA END / 100 MORA,
       %MARCHANT% MARCHANT, %DISTRIBUIR% DISTRIBUIR%EXTRA%
  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r
  JOIN ORVIK_FIN.TITULO_RECEBER titulo_receber ON titulo_receber.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER
  %NOTA%
  JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = %CLIENTE%
  LEFT JOIN ORVIK_FIN.CEP ce ON ce.CEP = CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CEP_COBRANCA ELSE c.CEP END
  LEFT JOIN ORVIK_FIN.CIDADE ci ON ci.ID_CIDADE = ce.CODIGO_CIDADE
  JOIN ORVIK_FIN.ESPECIE_COBRANCA e ON e.ID_ESPECIE_COBRANCA = %ESPECIE% AND e.TIPO = 'CO'
 WHERE titulo_receber.DATA_BAIXA IS NULL
   AND %FILTRO%
 ORDER BY nota_saida.NOTA_SAIDA)SQL")
        .replace(QStringLiteral("%NOTA%"), juncaoNota)
        .replace(QStringLiteral("%CLIENTE%"), cliente)
        .replace(QStringLiteral("%ESPECIE%"), especie)
        .replace(QStringLiteral("%MARCHANT%"), marchant)
        .replace(QStringLiteral("%DISTRIBUIR%"), distribuir)
        .replace(QStringLiteral("%EXTRA%"), extra)
        .replace(QStringLiteral("%FILTRO%"), filtro);
}

// Reaches the note through the order of the title relation. Both joins are inner, so a title whose
// relation carries no order does not appear. The note is matched by order alone, so if one order
// has two notes, its titles show up under both.
const char *const juncaoPorPedido =
    "JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = r.SEQUENCIAL_PEDIDO\n"
    "  JOIN ORVIK_MAT.NOTA_SAIDA nota_saida ON nota_saida.SEQUENCIAL_PEDIDO = p.SEQUENCIAL_PEDIDO";
// Reaches the note directly from the title relation and only then looks for an order. The order is
// an outer join, so a note without one keeps its row with the columns of p null. That is why the
// standalone statements take collection kind and agent from the title instead of p.
const char *const juncaoPorNota =
    "JOIN ORVIK_MAT.NOTA_SAIDA nota_saida ON nota_saida.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = nota_saida.SEQUENCIAL_PEDIDO";


// Orders of the note's shipping list sold by an agent who is the order's own
// customer and whose commission composition is 'R'.
const char *const marchantRomaneio =
    "(SELECT COUNT(*) FROM ORVIK_VEN.PEDIDO pm\n"
    "          JOIN ORVIK_FIN.REPRESENTANTE rm ON rm.CODIGO_REPRESENTANTE = pm.CODIGO_REPRESENTANTE\n"
    "          JOIN ORVIK_FIN.CLIENTE cm ON cm.CODIGO_CLIENTE = pm.CODIGO_CLIENTE\n"
    "         WHERE pm.SEQUENCIAL_ROMANEIO = nota_saida.SEQUENCIAL_ROMANEIO AND rm.ID_ENTIDADE = cm.ID_ENTIDADE\n"
    "           AND rm.COMPOSICAO_COMISSAO = 'R')";

} // namespace

// List for a shipping list, bound by :romaneio. The customer is the one on the title, while
// collection kind and DISTRIBUIR come from the order, which the inner joins of juncaoPorPedido
// guarantee to be there.
QString TF_Nota_Faturada_Detalhe_Impressao::SqlNota()
{
    return lista(QLatin1String(juncaoPorPedido), QStringLiteral("titulo_receber.CODIGO_CLIENTE"),
                 QStringLiteral("p.ID_ESPECIE_COBRANCA"), QLatin1String(marchantRomaneio),
                 QStringLiteral("p.DISTRIBUIR"), {}, QStringLiteral("nota_saida.SEQUENCIAL_ROMANEIO = :romaneio"));
}

// Same shipping list selection as SqlNota, but the customer printed is the one on the note, which
// matters when the title is charged to somebody else. It also returns the order category. The
// extra text has to begin with a comma, because the template puts %EXTRA% directly behind the
// DISTRIBUIR alias.
QString TF_Nota_Faturada_Detalhe_Impressao::SqlNotaMarchant()
{
    return lista(QLatin1String(juncaoPorPedido), QStringLiteral("nota_saida.CODIGO_CLIENTE"),
                 QStringLiteral("p.ID_ESPECIE_COBRANCA"), QLatin1String(marchantRomaneio),
                 QStringLiteral("p.DISTRIBUIR"), QStringLiteral(", nota_saida.SEQUENCIAL_CATEGORIA_PEDIDO"),
                 QStringLiteral("nota_saida.SEQUENCIAL_ROMANEIO = :romaneio"));
}

// List for one note, bound by :sequencial_nota_saida. MARCHANT and DISTRIBUIR are the constants 0
// and 'N', so the result has the same columns as SqlNota without needing a shipping list or an
// order. An empty extra simply removes its placeholder.
QString TF_Nota_Faturada_Detalhe_Impressao::SqlNotaAvulsa()
{
    return lista(QLatin1String(juncaoPorNota), QStringLiteral("titulo_receber.CODIGO_CLIENTE"),
                 QStringLiteral("titulo_receber.ID_ESPECIE_COBRANCA"), QStringLiteral("0"), QStringLiteral("'N'"), {},
                 QStringLiteral("nota_saida.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
}

// Title set for the dot-matrix print. The avulsa flag decides together how the note is reached and
// where collection kind and agent are read; the three replacements must agree, since p may be null
// on the standalone path. The text ends inside its WHERE clause with a newline, so a further
// condition can be appended starting with AND.
QString TF_Nota_Faturada_Detalhe_Impressao::SqlImpressaoBoleto(bool avulsa)
{
    // A :banco of 0 compares the kind's bank with itself and so lets every filled bank through;
    // any other number keeps only that bank. The bank tested is that of the collection kind, not
    // the title's. VALOR is multiplied by the index value at :data_base unless the index is null
    // or 1. VALOR_DESCONTO works on the unconverted value: 1000.00 with a DESCONTO of 2.5 gives
    // 25.00, and a null DESCONTO gives null. The due date is the original one when the kind says
    // 'O'. :numero_primeiro_boleto comes back unchanged on each row.
    return QStringLiteral(R"SQL(SELECT /*PRG# 4493*/ CAST(:numero_primeiro_boleto AS numeric) NUMERO_PRIMEIRO_BOLETO,
       titulo_receber.SEQUENCIAL_TITULO_RECEBER, titulo_receber.DATA_EMISSAO, titulo_receber.NUMERO_TITULO,
       titulo_receber.NUMERO_TITULO_BANCO,
       CASE WHEN e.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN titulo_receber.DATA_VENCIMENTO_ORIGINAL
            ELSE titulo_receber.DATA_VENCIMENTO END DATA_VENCIMENTO,
       titulo_receber.VALOR * CASE WHEN COALESCE(titulo_receber.CODIGO_INDICE, 1) = 1 THEN 1
                                   ELSE ORVIK_FIN.VALOR_INDICE(titulo_receber.CODIGO_INDICE, CAST(:data_base AS timestamp)) END VALOR,
       ROUND(titulo_receber.VALOR * titulo_receber.DESCONTO / 100, 2) VALOR_DESCONTO, titulo_receber.DATA_DESCONTO,
       titulo_receber.MORA_DIARIA, titulo_receber.CODIGO_EMPRESA, em.CGC CNPJ, em.RAZAO_SOCIAL NOME_EMPRESA,
       c.RAZAO_SOCIAL, ORVIK.FORMATA_CNPJ(c.CGC) CNPJ_CLIENTE,
       c.ENDERECO || ' ' || COALESCE(c.NUMERO, '') || ' - ' || COALESCE(c.BAIRRO, '') ENDERECO_BAIRRO_CLIENTE,
       'CEP: ' || COALESCE(CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CEP_COBRANCA ELSE c.CEP END, '') || ' - ' ||
       COALESCE(CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CIDADE_COBRANCA ELSE c.CIDADE END, '') CEP_CIDADE_CLIENTE,
       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.ENDERECO_COBRANCA ELSE c.ENDERECO END ENDERECO,
       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.BAIRRO_COBRANCA ELSE c.BAIRRO END BAIRRO,
       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CEP_COBRANCA ELSE c.CEP END CEP,
       c.RAZAO_SOCIAL || ', ' || COALESCE(ORVIK.FORMATA_CNPJ(c.CGC), '') NOME_CGC_CLIENTE,
       c.CODIGO_CLIENTE || '/' || COALESCE(CAST(%REPRESENTANTE% AS varchar), '') CODIGO_CLIENTE_REPRESENTANTE,
       c.UF, %REPRESENTANTE% CODIGO_REPRESENTANTE, c.CODIGO_CLIENTE, c.CIDADE,
       e.VALOR_MINIMO_BOLETO, e.TAXA_ADICIONAL, ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,
       CASE WHEN c.UTILIZA_MORA_DIARIA = 1 THEN c.PERCENTUAL_MORA_DIARIA ELSE e.PERCENTUAL_MORA_DIARIA END / 100 MORA
  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r
  JOIN ORVIK_FIN.TITULO_RECEBER titulo_receber ON titulo_receber.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER
  %NOTA%
  JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = titulo_receber.CODIGO_CLIENTE
  JOIN ORVIK_FIN.ESPECIE_COBRANCA e ON e.ID_ESPECIE_COBRANCA = %ESPECIE% AND e.TIPO = 'CO'
  LEFT JOIN ORVIK_FIS.EMPRESA em ON em.CODIGO_EMPRESA = titulo_receber.CODIGO_EMPRESA
 WHERE titulo_receber.DATA_BAIXA IS NULL
   AND e.CODIGO_BANCO = CASE WHEN CAST(:banco AS numeric) = 0 THEN e.CODIGO_BANCO ELSE CAST(:banco AS numeric) END
)SQL")
        .replace(QStringLiteral("%NOTA%"), QLatin1String(avulsa ? juncaoPorNota : juncaoPorPedido))
        .replace(QStringLiteral("%ESPECIE%"),
                 avulsa ? QStringLiteral("titulo_receber.ID_ESPECIE_COBRANCA") : QStringLiteral("p.ID_ESPECIE_COBRANCA"))
        .replace(QStringLiteral("%REPRESENTANTE%"),
                 avulsa ? QStringLiteral("titulo_receber.CODIGO_REPRESENTANTE") : QStringLiteral("p.CODIGO_REPRESENTANTE"));
}

// Title set for the laser print, read by column name in PreencheBoletoPacote and
// ImprimeBoletoComponente, so renaming an alias here breaks those reads. Unlike
// SqlImpressaoBoleto, both forms take the collection kind from the title, and the bank filter
// tests the title's bank. The outer query has no WHERE of its own, and a condition added behind it
// sees only the columns of t, such as SEQUENCIAL_NOTA_SAIDA.
QString TF_Nota_Faturada_Detalhe_Impressao::SqlBoletoLaser(bool avulsa)
{
    // The inner query computes the columns and the outer one reuses them, because an alias cannot
    // be read in the select list that defines it. The discount is therefore taken on the converted
    // VALOR, and a null DESCONTO counts as 0. VENCIMENTO_JULIANO is the day of the year in three
    // digits plus the last digit of the year: 5 February 2024 gives 0364. VALOR is converted by
    // the index only when :OPCAO_VALOR is 0. CODIGO_CEDENTE comes from the bank when its numbering
    // type is 'B' or null, otherwise from the account, and its digit follows the same choice.
    QString sql = QStringLiteral(R"SQL(SELECT /*PRG# 4493*/ t.*,
       ROUND(t.VALOR * COALESCE(t.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,
       TO_CHAR(t.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(t.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,
       PKG_REMESSA.FORMATA_CODIGO_CEDENTE(t.CODIGO_BANCO, COALESCE(t.CODIGO_CEDENTE, '') || COALESCE(t.DIGITO_CEDENTE, '')) CODIGO_CEDENTE_FORMATADO
  FROM (SELECT tr.SEQUENCIAL_TITULO_RECEBER, tr.DATA_EMISSAO, tr.NUMERO_TITULO_BANCO, tr.DESCONTO, tr.DATA_DESCONTO,
               tr.MORA_DIARIA,
               %NUMERO_TITULO% NUMERO_TITULO,
               CASE WHEN ec.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN tr.DATA_VENCIMENTO_ORIGINAL ELSE tr.DATA_VENCIMENTO END DATA_VENCIMENTO,
               CASE WHEN CAST(:OPCAO_VALOR AS integer) = 0
                    THEN tr.VALOR * CASE WHEN COALESCE(tr.CODIGO_INDICE, 1) = 1 THEN 1
                                         ELSE ORVIK_FIN.VALOR_INDICE(tr.CODIGO_INDICE, CAST(:data_base AS timestamp)) END
                    ELSE tr.VALOR END VALOR,
               tr.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,
               c.RAZAO_SOCIAL, c.RAZAO_SOCIAL NOME_CLIENTE, %CNPJ_CLIENTE% CNPJ_CLIENTE,
               CASE WHEN %COBRANCA% THEN c.ENDERECO_COBRANCA || COALESCE(' ' || c.NUMERO_COBRANCA, '')
                    ELSE c.ENDERECO || COALESCE(' ' || c.NUMERO, '') END ENDERECO,
               CASE WHEN %COBRANCA% THEN c.BAIRRO_COBRANCA ELSE c.BAIRRO END BAIRRO,
               ORVIK.SO_NUMERO(CASE WHEN %COBRANCA% THEN c.CEP_COBRANCA ELSE c.CEP END) CEP,
               CASE WHEN COALESCE(ecc.CEP, '') <> ''
                    THEN ecc.CEP || ' ' || COALESCE(ecc.CIDADE, '') || '/' || COALESCE(ecc.UF, '')
                    ELSE COALESCE(e.CEP, '') || ' ' || COALESCE(e.CIDADE, '') || '/' || COALESCE(e.UF, '') END COMPLEMENTO_CEDENTE,
               c.TIPO_PESSOA TIPO_INSCRICAO,
               c.CODIGO_CLIENTE || '/' || COALESCE(CAST(%REPRESENTANTE% AS varchar), '') CODIGO_CLIENTE_REPRESENTANTE,
               CASE WHEN %COBRANCA% THEN c.UF_COBRANCA ELSE c.UF END UF,
               CASE WHEN %COBRANCA% THEN c.CIDADE_COBRANCA ELSE c.CIDADE END CIDADE,
               tr.CODIGO_EMPRESA, e.CGC CNPJ, e.RAZAO_SOCIAL NOME_EMPRESA, e.EMAIL_FINANCEIRO,
               tr.CODIGO_BANCO, tr.BANCO_CORRESPONDENTE, tr.SEQ_CONTA_CORRESPONDENTE,
               CASE WHEN tr.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN bcr.LOCAL_PAGAMENTO ELSE b.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,
               ca.CARTEIRA, ca.CARTEIRA_IMPRESSAO, ca.ESPECIE_BOLETO, COALESCE(ca.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,
               cc.NOME NOME_CEDENTE, cc.IMPRIME_ENDERECO_CEDENTE, cc.USO_BANCO_COBRANCA, cc.IMPRIME_DIGITO_VERIFICADOR,
               cc.ACEITE_COBRANCA, cc.CODIGO_EMPRESA_BANCO, cc.IDENTIFICACAO_EMPRESA_COBRANCA,
               COALESCE(cc.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,
               cc.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, cc.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,
               cc.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, cc.TIPO_CONTA, COALESCE(cc.CIP, '000') CIP,
               CASE WHEN cc.IMPRIME_ENDERECO_CEDENTE = 1
                    THEN COALESCE(cc.ENDERECO, '') || ',' || COALESCE(cc.NUMERO, '') || ' - ' || COALESCE(cc.BAIRRO, '') || ' - ' ||
                         COALESCE(cc.CIDADE, '') || ' - ' || COALESCE(cc.UF, '') || ' - CEP: ' || COALESCE(cc.CEP, '')
                    ELSE COALESCE(%EC_ENDERECO%, '') || ', ' || COALESCE(%EC_NUMERO%, '') || ' ' || COALESCE(%EC_BAIRRO%, '')
               END ENDERECO_CEDENTE,
               CASE WHEN ccr.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN ccr.IMPRIME_SACADOR_AVALISTA ELSE cc.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,
               CASE WHEN ccr.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN ccr.SACADOR_AVALISTA ELSE cc.SACADOR_AVALISTA END SACADOR_AVALISTA,
               CASE WHEN COALESCE(b.TIPO_NUMERACAO_BOLETO, 'B') = 'B' THEN b.CODIGO_EMPRESA_BANCO ELSE cc.CODIGO_EMPRESA_BANCO END CODIGO_CEDENTE,
               CASE WHEN COALESCE(b.TIPO_NUMERACAO_BOLETO, 'B') = 'B' THEN b.DIGITO_EMPRESA_BANCO ELSE cc.DIGITO_EMPRESA_BANCO END DIGITO_CEDENTE,
               ec.MULTA, ns.NOTA_SAIDA, ns.SEQUENCIAL_NOTA_SAIDA,
               CAST(NULL AS varchar) COMPLEMENTO,
               COALESCE((SELECT SUM(CAST(COALESCE(ORVIK.RETIRA_ESPACOS(REPLACE(it.COMPLEMENTO, ',', '.')), '0') AS numeric))
                           FROM ORVIK_FIN.INSTRUCAO_TITULO it
                           JOIN ORVIK_FIN.INSTRUCAO_COBRANCA ic ON ic.CODIGO_INSTRUCAO_COBRANCA = it.CODIGO_INSTRUCAO_COBRANCA
                          WHERE it.SEQUENCIAL_TITULO_RECEBER = tr.SEQUENCIAL_TITULO_RECEBER
                            AND ic.CAMPO_MODIFICACAO = 'A'%TIPO_COMPLEMENTO%), 0) DESCONTO_ABATIMENTO,
               COALESCE(ec.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO,
               COALESCE(ec.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,
               ORVIK_FIN.PARCELA(tr.SEQUENCIAL_TITULO_RECEBER) PARCELA, ec.ID_ESPECIE_COBRANCA,
               COALESCE(CASE b.NUMERO_DOCUMENTO_BOLETO
                          WHEN 'P' THEN (SELECT CAST(pp.NUMERO_PEDIDO AS varchar) FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER rp
                                           JOIN ORVIK_VEN.PEDIDO pp ON pp.SEQUENCIAL_PEDIDO = rp.SEQUENCIAL_PEDIDO
                                          WHERE rp.SEQUENCIAL_TITULO_RECEBER = tr.SEQUENCIAL_TITULO_RECEBER
                                          ORDER BY pp.NUMERO_PEDIDO LIMIT 1)
                          WHEN 'N' THEN (SELECT CAST(np.NOTA_SAIDA AS varchar) FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER rn
                                           JOIN ORVIK_MAT.NOTA_SAIDA np ON np.SEQUENCIAL_NOTA_SAIDA = rn.SEQUENCIAL_NOTA_SAIDA
                                          WHERE rn.SEQUENCIAL_TITULO_RECEBER = tr.SEQUENCIAL_TITULO_RECEBER
                                          ORDER BY np.NOTA_SAIDA LIMIT 1) END, tr.NUMERO_TITULO) NUMERO_DOCUMENTO,
               PKG_TITULO_RECEBER.MULTA_EM_VALOR(tr.VALOR, tr.MULTA) VALOR_MULTA
          FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r
          JOIN ORVIK_FIN.TITULO_RECEBER tr ON tr.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER
          %NOTA%
          JOIN ORVIK_FIN.CLIENTE c ON c.CODIGO_CLIENTE = tr.CODIGO_CLIENTE
          JOIN ORVIK_FIN.ESPECIE_COBRANCA ec ON ec.ID_ESPECIE_COBRANCA = tr.ID_ESPECIE_COBRANCA AND ec.TIPO = 'CO'
          LEFT JOIN ORVIK_FIN.CARTEIRA ca ON ca.ID_CARTEIRA = ec.ID_CARTEIRA
          JOIN ORVIK_FIS.EMPRESA e ON e.CODIGO_EMPRESA = tr.CODIGO_EMPRESA
          JOIN ORVIK_FIN.BANCO b ON b.CODIGO_BANCO = tr.CODIGO_BANCO
                                AND b.CODIGO_BANCO = CASE WHEN CAST(:BANCO AS numeric) = 0 THEN b.CODIGO_BANCO ELSE CAST(:BANCO AS numeric) END
          LEFT JOIN ORVIK_FIN.CONTA_CORRENTE cc
                 ON cc.SEQUENCIAL_CONTA_CORRENTE = COALESCE(tr.SEQUENCIAL_CONTA_CORRENTE, b.SEQUENCIAL_CONTA_CORRENTE)
          LEFT JOIN ORVIK_FIN.CONTA_CORRENTE ccr ON ccr.SEQUENCIAL_CONTA_CORRENTE = tr.SEQ_CONTA_CORRESPONDENTE
          LEFT JOIN ORVIK_FIN.BANCO bcr ON bcr.CODIGO_BANCO = ccr.CODIGO_BANCO
          LEFT JOIN ORVIK_FIS.EMPRESA ecc ON ecc.CODIGO_EMPRESA = cc.CODIGO_EMPRESA
         WHERE tr.DATA_BAIXA IS NULL) t
)SQL");
    // Both branches have to fill the same set of placeholders. One added to the template but
    // replaced in a single branch would stay in the other statement as literal text and make it
    // invalid SQL.
    if (avulsa) {
        // The order may be missing for a standalone note, so a null order number falls back to the
        // title number: with setting 'P' and no order, the title's own NUMERO_TITULO is printed.
        sql.replace(QStringLiteral("%NUMERO_TITULO%"),
                    QStringLiteral("COALESCE(CASE b.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN CAST(p.NUMERO_PEDIDO AS varchar) "
                                   "WHEN 'N' THEN CAST(ns.NOTA_SAIDA AS varchar) ELSE tr.NUMERO_TITULO END, tr.NUMERO_TITULO)"));
        // The tax number goes out as it is stored, punctuation included; the shipping-list branch
        // strips it.
        sql.replace(QStringLiteral("%CNPJ_CLIENTE%"), QStringLiteral("c.CGC"));
        // The billing address counts as soon as its street is not null, and the same test switches
        // street, number, district, CEP, city and state together. Replacement reaches each
        // occurrence of the placeholder, so the parts of two addresses are not mixed.
        sql.replace(QStringLiteral("%COBRANCA%"), QStringLiteral("c.ENDERECO_COBRANCA IS NOT NULL"));
        // Taken from the title because p can be null here.
        sql.replace(QStringLiteral("%REPRESENTANTE%"), QStringLiteral("tr.CODIGO_REPRESENTANTE"));
        // Turns %EC_ENDERECO%, %EC_NUMERO% and %EC_BAIRRO% into plain columns of e, the title's
        // company. They matter only when the account does not ask for its own address to be
        // printed.
        for (const char *campo : {"ENDERECO", "NUMERO", "BAIRRO"})
            sql.replace(QStringLiteral("%EC_%1%").arg(QLatin1String(campo)), QStringLiteral("e.") + QLatin1String(campo));
        // With the placeholder emptied, DESCONTO_ABATIMENTO adds up all instructions of the title
        // whose CAMPO_MODIFICACAO is 'A', whatever their TIPO_COMPLEMENTO.
        sql.replace(QStringLiteral("%TIPO_COMPLEMENTO%"), QString());
        // Same route as juncaoPorNota, repeated with the alias ns that this template uses.
        sql.replace(QStringLiteral("%NOTA%"),
                    QStringLiteral("JOIN ORVIK_MAT.NOTA_SAIDA ns ON ns.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA\n"
                                   "          LEFT JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = ns.SEQUENCIAL_PEDIDO"));
    } else {
        // The order is inner-joined in this branch, so its number is used without a fallback. A
        // setting other than 'P' or 'N', or none, ends in the ELSE and gives the title number.
        sql.replace(QStringLiteral("%NUMERO_TITULO%"),
                    QStringLiteral("CASE b.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN CAST(p.NUMERO_PEDIDO AS varchar) "
                                   "WHEN 'N' THEN CAST(ns.NOTA_SAIDA AS varchar) ELSE tr.NUMERO_TITULO END"));
        // Leaves only the bare number: 12.345.678/0001-90 becomes 12345678000190.
        sql.replace(QStringLiteral("%CNPJ_CLIENTE%"), QStringLiteral("REPLACE(REPLACE(REPLACE(c.CGC, '.', ''), '/', ''), '-', '')"));
        // Here the billing address counts when street and number joined together are not blank, so
        // an empty or space-only street does not select it, but a number on its own does.
        sql.replace(QStringLiteral("%COBRANCA%"),
                    QStringLiteral("TRIM(COALESCE(c.ENDERECO_COBRANCA, '') || COALESCE(c.NUMERO_COBRANCA, '')) <> ''"));
        // The agent is the order's, which can differ from the one recorded on the title.
        sql.replace(QStringLiteral("%REPRESENTANTE%"), QStringLiteral("p.CODIGO_REPRESENTANTE"));
        // The company of the title's account, else the title's company.
        for (const char *campo : {"ENDERECO", "NUMERO", "BAIRRO"})
            sql.replace(QStringLiteral("%EC_%1%").arg(QLatin1String(campo)),
                        QStringLiteral("CASE WHEN ecc.ENDERECO IS NOT NULL THEN ecc.%1 ELSE e.%1 END").arg(QLatin1String(campo)));
        // Restricts the sum to instructions of complement type 'N'. The template casts the
        // complement to a number after changing the decimal comma to a point, so 10,50 is added as
        // 10.50, and text that is not a number would make the cast fail.
        sql.replace(QStringLiteral("%TIPO_COMPLEMENTO%"), QStringLiteral(" AND ic.TIPO_COMPLEMENTO = 'N'"));
        // Same route as juncaoPorPedido under the alias ns: a title without an order is left out,
        // and one whose order has several notes returns a row for each.
        sql.replace(QStringLiteral("%NOTA%"),
                    QStringLiteral("JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = r.SEQUENCIAL_PEDIDO\n"
                                   "          JOIN ORVIK_MAT.NOTA_SAIDA ns ON ns.SEQUENCIAL_PEDIDO = p.SEQUENCIAL_PEDIDO"));
    }
    return sql;
}
