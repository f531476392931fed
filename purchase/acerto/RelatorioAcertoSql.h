/*
 * Supplies the SQL text of the settlement statement as fragments that are joined before use. kBase
 * leaves its WITH list open: kLayoutA continues it directly with a SELECT, while kTotaisA, kLotesB
 * and kLayoutB begin with a comma and add expressions of their own first. The layout B summaries
 * read lb, so they need kBase, then kLotesB, ahead of them; kFetos is a complete statement.
 * Amounts build on p, where 3000 kg at 150 with divisor 15 gives a line total of 30000. Renaming a
 * shared expression or column therefore touches several fragments at once.
 */
#pragma once
// The statements of the settlement statement of a purchase order: the chosen
// lots, their priced lines of the order's weight kind, the settlements that
// cover them, and the values layouts A and B print. Parameters: ordem,
// filtra (1: the lots of CLAUSULA_IN key 1), graxaria (1: rendering lines
// too), informa_adto with adiantamento (the typed advance), aliquota (the
// Funrural rate) and, for layout B, recibo_unico.

#include <QString>

namespace purchase::acerto {

// Shared common table expressions: o (the order with its company's
// parameters), l (the lots), p (the lines with TOTAL and their Funrural),
// ac (the non-cancelled settlements of the lots), fl (settled Funrural per lot).
inline constexpr const char *kBase = R"SQL(WITH o AS (
  SELECT o.id_ordem_compra_gado, o.codigo_empresa, NVL(o.peso_morto, 1) AS peso_morto,
         NVL(o.funrural_livre, 0) AS funrural_livre, NVL(o.participa_programa_bonus, 0) AS participa_bonus,
         o.codigo_indice, o.data_abate, o.id_propriedade_rural, o.id_entidade_proprietario, o.id_entidade_acessor,
         CASE WHEN pkg_param_ordem_compra_gado.unidade_compra(o.codigo_empresa) = '@' THEN 15 ELSE 1 END AS divisor,
         NVL(pa.imprime_inss, 0) AS imprime_inss, NVL(po.programa_bonus, 0) AS programa_bonus,
         NVL(pa.aliquota_fundepec, 0) AS aliquota_fundepec, NVL(pa.aliquota_fundeinfra, 0) AS aliquota_fundeinfra,
         NVL(pr.habilitado_ue, 0) AS propriedade_ue, em.uf AS uf_empresa
  FROM orvik_pec.ordem_compra_gado o
  LEFT JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
  LEFT JOIN orvik_pec.parametro_ordem_compra_gado po ON po.codigo_empresa = o.codigo_empresa
  LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  LEFT JOIN orvik_fis.empresa em ON em.codigo_empresa = o.codigo_empresa
  WHERE o.id_ordem_compra_gado = :ordem),
l AS (
  SELECT l.* FROM orvik_pec.lote_abate l JOIN o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  WHERE :filtra = 0 OR l.id_lote_abate IN (SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 1)),
p AS (
  SELECT p.id_lote_abate_preco, p.id_lote_abate, p.id_classificacao_pesagem, p.id_tipificacao_gado,
         p.id_qualidade_carcaca, p.id_idade, p.quantidade, NVL(p.peso, 0) AS peso,
         NVL(p.peso_liquido, 0) AS peso_liquido, NVL(p.valor_unitario, 0) AS valor_unitario, p.desconto,
         p.especie_pauta, cl.id_especie_gado,
         ROUND(NVL(p.peso_liquido, 0) * NVL(p.valor_unitario, 0) / o.divisor, 4) AS total,
         CASE WHEN o.funrural_livre = 1 THEN 0
              ELSE ROUND(ROUND(NVL(p.peso_liquido, 0) * NVL(p.valor_unitario, 0) / o.divisor, 4)
                         * CAST(:aliquota AS numeric) / 100, 2) END AS funrural
  FROM orvik_pec.lote_abate_preco p
  JOIN l ON l.id_lote_abate = p.id_lote_abate
  CROSS JOIN o
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
  WHERE p.tipo_peso = CASE WHEN o.peso_morto = 1 THEN 'M' ELSE 'V' END AND NVL(p.quantidade, 0) > 0
    AND (:graxaria = 1 OR o.peso_morto <> 1 OR NVL(t.graxaria, 0) <> 1)),
ac AS (
  SELECT DISTINCT a.* FROM orvik_pec.acerto a
  JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto
  JOIN l ON l.id_lote_abate = al.id_lote_abate
  WHERE NVL(a.cancelado, 0) = 0),
-- Each settlement's Funrural shared over its lots by their line values; its
-- first lot (the lowest id) takes what the rounding left.
partes AS (
  SELECT a.id_acerto, al.id_lote_abate, a.valor_funrural,
         ROUND(NVL((SELECT SUM(p.total) FROM p WHERE p.id_lote_abate = al.id_lote_abate), 0)
               * NVL(a.aliquota_funrural, 0) / 100, 2) AS parte,
         ROW_NUMBER() OVER (PARTITION BY a.id_acerto ORDER BY al.id_lote_abate) AS ordem_lote
  FROM ac a JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto),
fl AS (
  SELECT x.id_lote_abate,
         SUM(x.parte + CASE WHEN x.ordem_lote = 1
                            THEN NVL(x.valor_funrural, 0) - (SELECT SUM(y.parte) FROM partes y WHERE y.id_acerto = x.id_acerto)
                            ELSE 0 END) AS funrural
  FROM partes x JOIN l ON l.id_lote_abate = x.id_lote_abate
  GROUP BY x.id_lote_abate),
-- Fundepec and Fundeinfra of each lot on the state's pauta of its lines' species.
pt AS (
  SELECT p.id_lote_abate, SUM(ROUND(NVL(x.valor, 0) * p.quantidade * o.aliquota_fundepec / 100, 2)) AS fundepec,
         SUM(ROUND(NVL(x.valor, 0) * p.quantidade * o.aliquota_fundeinfra / 100, 2)) AS fundeinfra
  FROM p CROSS JOIN o
  LEFT JOIN orvik_pec.pauta_compra_gado x ON x.uf = o.uf_empresa AND x.id_especie_gado = p.especie_pauta
  GROUP BY p.id_lote_abate))SQL";

// Layout A: the lines grouped by species, class (with its range), typification,
// quality, age, discount and unit price.
inline constexpr const char *kLayoutA = R"SQL(
SELECT /*PRG# 3401*/ e.descricao AS especie,
       cl.descricao || ' ' || REPLACE(TO_CHAR(NVL(cl.peso_inicial, 0), 'FM999990.00'), '.', ',') || ' até '
         || REPLACE(TO_CHAR(NVL(cl.peso_final, 0), 'FM999990.00'), '.', ',') AS classificacao,
       t.descricao AS tipificacao, q.descricao AS qualidade, i.descricao AS idade, p.desconto,
       p.valor_unitario, SUM(p.quantidade) AS quantidade, SUM(p.peso) AS peso, SUM(p.peso_liquido) AS peso_liquido,
       SUM(p.total) AS total
FROM p
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
LEFT JOIN orvik_pec.idade i ON i.id_idade = p.id_idade
GROUP BY e.descricao, cl.descricao, cl.peso_inicial, cl.peso_final, t.sigla, t.descricao, q.descricao, i.descricao,
         p.desconto, p.valor_unitario
ORDER BY t.sigla, t.descricao, e.descricao DESC, cl.peso_inicial, q.descricao)SQL";

// Layout A: the header texts and every value of the summary, one row.
inline constexpr const char *kTotaisA = R"SQL(,
bonus AS (
  SELECT p.id_lote_abate, p.total - CASE WHEN o.imprime_inss = 1 THEN p.funrural ELSE 0 END AS base
  FROM p CROSS JOIN o WHERE o.programa_bonus = 1 AND o.participa_bonus = 1),
v AS (
  SELECT NVL((SELECT SUM(p.total) FROM p), 0) AS total_geral,
         NVL((SELECT SUM(p.quantidade) FROM p), 0) AS quantidade,
         NVL((SELECT SUM(p.peso_liquido) FROM p), 0) AS peso_liquido,
         NVL((SELECT SUM(fl.funrural) FROM fl), 0) AS funrural_acertado,
         NVL((SELECT SUM(p.funrural) FROM p), 0) AS funrural_linhas,
         NVL((SELECT MAX(n.desconto_tfsa) FROM ac JOIN orvik_mat.nota_entrada n
               ON n.sequencial_nota_entrada = ac.sequencial_nota_entrada), 0) AS tfsa,
         NVL((SELECT SUM(ROUND(b.base * NVL((SELECT MAX(bp.bonus_fidelidade) FROM orvik_pec.bonus_pecuarista bp
                                              WHERE bp.id_ordem_compra_gado = :ordem), 0) / 100, 2)) FROM bonus b), 0)
           AS bonus_fidelidade,
         NVL((SELECT SUM(ROUND(b.base * NVL(bl.bonus_peso, 0) / 100, 2) + ROUND(b.base * NVL(bl.bonus_acabamento, 0) / 100, 2)
                         + ROUND(b.base * NVL(bl.bonus_idade, 0) / 100, 2))
              FROM bonus b JOIN orvik_pec.bonus_pecuarista_lote bl ON bl.id_lote_abate = b.id_lote_abate), 0)
           AS bonus_qualidade,
         NVL((SELECT SUM(ROUND(b.base * NVL(bl.bonus_ue, 0) / 100, 2))
              FROM bonus b JOIN orvik_pec.bonus_pecuarista_lote bl ON bl.id_lote_abate = b.id_lote_abate
              CROSS JOIN o WHERE o.propriedade_ue = 1), 0) AS bonus_ue,
         NVL((SELECT SUM(ac.valor_despesas) FROM ac), 0) AS despesas,
         CASE WHEN :informa_adto = 1 THEN CAST(:adiantamento AS numeric)
              ELSE NVL((SELECT SUM(ac.valor_adiantamento) FROM ac), 0) END AS adiantamento,
         NVL((SELECT SUM(te.imposto_creditado) FROM ac
              JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = ac.sequencial_nota_entrada
              JOIN orvik_mat.tributacao_entrada te ON te.sequencial_nota_entrada = n.sequencial_nota_entrada
              WHERE NVL(n.complemento, 0) <> 1 AND te.codigo_tipo_imposto = 5 AND te.codigo_tipo_tributacao = 1), 0) AS irrf,
         NVL((SELECT SUM(te.imposto_creditado) FROM ac
              JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = ac.sequencial_nota_entrada
              JOIN orvik_mat.tributacao_entrada te ON te.sequencial_nota_entrada = n.sequencial_nota_entrada
              WHERE NVL(n.complemento, 0) <> 1 AND te.codigo_tipo_imposto = 11 AND te.codigo_tipo_tributacao = 1), 0) AS csll,
         -- Fundepec and Fundeinfra on the state's pauta before any settlement, the settled values after.
         CASE WHEN EXISTS (SELECT 1 FROM ac) THEN NVL((SELECT SUM(ac.valor_fundepec) FROM ac), 0)
              ELSE NVL((SELECT SUM(pt.fundepec) FROM pt), 0) END AS fundepec,
         CASE WHEN EXISTS (SELECT 1 FROM ac) THEN NVL((SELECT SUM(ac.valor_fundeinfra) FROM ac), 0)
              ELSE NVL((SELECT SUM(pt.fundeinfra) FROM pt), 0) END AS fundeinfra,
         NVL((SELECT SUM(ac.valor_fundesa) FROM ac), 0) AS fundesa),
w AS (
  SELECT v.*, CASE WHEN v.funrural_acertado <> 0 THEN v.funrural_acertado ELSE v.funrural_linhas END AS funrural
  FROM v)
SELECT /*PRG# 3401*/ o.id_ordem_compra_gado AS ordem_compra,
       CASE WHEN ass.id_entidade IS NOT NULL THEN ass.codigo_entidade || ' - ' || ass.nome END AS assessor,
       dono.codigo_entidade || ' - ' || dono.nome AS pecuarista, dono.nome AS nome_pecuarista,
       pr.descricao AS propriedade, ci.descricao AS cidade, ci.uf,
       SUBSTR(TO_CHAR(pl.data_inicio, 'DD/MM/YYYY HH24:MI:SS'), 1, 10) AS data_lote,
       SUBSTR(TO_CHAR(pl.data_inicio, 'DD/MM/YYYY HH24:MI:SS'), 12, 8) AS hora_lote,
       (SELECT STRING_AGG(l.numero_lote, ', ' ORDER BY l.numero_lote) FROM l) AS lotes,
       (SELECT SUBSTR(STRING_AGG(DISTINCT TO_CHAR(pkg_lote_abate.vencimento_acerto(l.id_lote_abate), 'DD/MM/YYYY'), ', '),
                      1, 1000) FROM l) AS vencimentos,
       (SELECT STRING_AGG(l.observacoes_acerto, ' ' ORDER BY l.id_lote_abate) FROM l) AS observacoes,
       ix.descricao AS moeda, o.data_abate, em.nome_fantasia, em.cidade AS cidade_empresa, em.uf AS uf_empresa,
       em.e_mail_comprador,
       CONCAT_WS(';', NULLIF(TRIM(dono.e_mail), ''),
                 (SELECT STRING_AGG(x.email, ';' ORDER BY x.id_entidade_email) FROM orvik_ven.entidade_email x
                   WHERE x.id_entidade = dono.id_entidade AND x.tipo_mail = 'PE')) AS email_pecuarista,
       w.quantidade, w.peso_liquido, w.total_geral, w.funrural + w.tfsa AS funrural, w.tfsa,
       w.bonus_fidelidade, w.bonus_qualidade, w.bonus_ue, w.despesas, w.adiantamento, w.irrf, w.csll,
       w.fundepec, w.fundeinfra, w.fundesa, CASE WHEN w.fundesa > 0 THEN w.fundesa ELSE w.fundepec END AS fundepec_fundesa,
       ROUND(w.total_geral / NULLIF(w.peso_liquido, 0) * o.divisor, 4) AS valor_medio,
       ROUND(w.total_geral - w.despesas - w.adiantamento - CASE WHEN o.imprime_inss = 1 THEN w.funrural ELSE 0 END
             - w.irrf - w.csll + w.bonus_fidelidade + w.bonus_qualidade + w.bonus_ue - w.tfsa - w.fundepec - w.fundesa
             - w.fundeinfra, 2) AS valor_total_geral
FROM o CROSS JOIN w
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_fin.indice ix ON ix.codigo_indice = o.codigo_indice
LEFT JOIN orvik_fis.empresa em ON em.codigo_empresa = o.codigo_empresa
LEFT JOIN LATERAL (SELECT l.data_inicio FROM l ORDER BY l.id_lote_abate LIMIT 1) pl ON TRUE)SQL";

// The lots of layout B and their group: each lot, or one group for a single receipt.
inline constexpr const char *kLotesB = R"SQL(,
lb AS (
  SELECT l.id_lote_abate,
         CASE WHEN :recibo_unico = 1 THEN 0 ELSE l.sequencia END AS sequencia,
         CASE WHEN :recibo_unico = 1 THEN (SELECT STRING_AGG(x.numero_lote, ', ' ORDER BY x.numero_lote) FROM l x)
              ELSE l.numero_lote || ' / ' || l.sequencia END AS lote,
         CASE WHEN :recibo_unico = 1 THEN 0 ELSE l.id_lote_abate END AS grupo
  FROM l))SQL";

// Layout B: one row per line, grouped by lot (one group with a single
// receipt), with the lot's deductions on every row of the lot.
inline constexpr const char *kLayoutB = R"SQL(,
-- The deductions of a lot: settled when a settlement covers it, else computed.
dl AS (
  SELECT l.id_lote_abate, MAX(fl.funrural) AS funrural_acertado,
         (SELECT SUM(p.funrural) FROM p WHERE p.id_lote_abate = l.id_lote_abate) AS funrural_linhas,
         MAX(pt.fundepec) AS fundepec_pauta, MAX(pt.fundeinfra) AS fundeinfra_pauta,
         COUNT(ac.id_acerto) AS acertos, SUM(ac.valor_fundepec) AS fundepec_acertado,
         SUM(ac.valor_fundeinfra) AS fundeinfra_acertado, SUM(ac.valor_fundesa) AS fundesa
  FROM l
  LEFT JOIN fl ON fl.id_lote_abate = l.id_lote_abate
  LEFT JOIN pt ON pt.id_lote_abate = l.id_lote_abate
  LEFT JOIN orvik_pec.acerto_lote al ON al.id_lote_abate = l.id_lote_abate
  LEFT JOIN ac ON ac.id_acerto = al.id_acerto
  GROUP BY l.id_lote_abate),
g AS (
  SELECT lb.grupo,
         CASE WHEN NVL(SUM(dl.funrural_acertado), 0) <> 0 THEN SUM(dl.funrural_acertado)
              ELSE NVL(SUM(dl.funrural_linhas), 0) END AS funrural,
         NVL(SUM(CASE WHEN dl.acertos > 0 THEN dl.fundepec_acertado ELSE dl.fundepec_pauta END), 0) AS fundepec,
         NVL(SUM(CASE WHEN dl.acertos > 0 THEN dl.fundeinfra_acertado ELSE dl.fundeinfra_pauta END), 0) AS fundeinfra,
         NVL(SUM(dl.fundesa), 0) AS fundesa
  FROM lb JOIN dl ON dl.id_lote_abate = lb.id_lote_abate GROUP BY lb.grupo)
SELECT /*PRG# 3401*/ lb.grupo, lb.sequencia, lb.lote, o.id_ordem_compra_gado AS ordem_compra,
       CASE WHEN ass.id_entidade IS NOT NULL THEN ass.codigo_entidade || ' - ' || ass.nome END AS assessor,
       dono.codigo_entidade || ' - ' || dono.nome AS pecuarista, pr.descricao AS propriedade, ci.descricao AS cidade,
       ci.uf, o.data_abate, TO_CHAR(LOCALTIMESTAMP(0), 'HH24:MI') AS hora,
       e.descricao AS especie, cl.descricao AS classificacao, cl.percentual_desconto, t.descricao AS tipificacao,
       q.descricao AS qualidade, i.descricao AS idade, p.quantidade, p.peso_liquido,
       ROUND(p.peso_liquido / 15, 2) AS arrobas, ROUND(p.peso_liquido / 15 / NULLIF(p.quantidade, 0), 2) AS arroba_media,
       p.valor_unitario, ROUND(p.peso_liquido / 15 * p.valor_unitario, 4) AS valor,
       g.funrural,
       CASE WHEN :informa_adto = 1 THEN CAST(:adiantamento AS numeric)
            ELSE NVL((SELECT SUM(ac.valor_adiantamento) FROM ac), 0) END AS adiantamento,
       g.fundesa, g.fundepec, g.fundeinfra,
       (SELECT MAX(f.data) FROM orvik_pec.forma_pagamento_ordem_compra f
         WHERE f.id_ordem_compra_gado = o.id_ordem_compra_gado) AS vencimento,
       (SELECT STRING_AGG(x.observacoes_acerto, ' ' ORDER BY x.id_lote_abate) FROM l x) AS observacoes
FROM p
JOIN lb ON lb.id_lote_abate = p.id_lote_abate
JOIN g ON g.grupo = lb.grupo
CROSS JOIN o
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
LEFT JOIN orvik_pec.idade i ON i.id_idade = p.id_idade
ORDER BY lb.grupo, e.descricao, cl.peso_inicial DESC, q.descricao)SQL";

// The fetus weighings of the statement's lots (grupo 0) or of one lot.
inline constexpr const char *kFetos = R"SQL(SELECT /*PRG# 3401*/ f.sequencia_carcaca, f.pesagem, f.peso_liquido,
       f.peso_bruto, f.tara
FROM orvik_pec.pesagem_feto f
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = f.id_lote_abate
WHERE l.id_ordem_compra_gado = :ordem
  AND (:filtra = 0 OR l.id_lote_abate IN (SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 1))
  AND (:grupo = 0 OR l.id_lote_abate = :grupo)
ORDER BY l.id_lote_abate, f.sequencia_carcaca, f.id_pesagem_feto)SQL";

// Layout B's summaries of a group (parameter grupo): by quality with the share
// of heads, and by age.
inline constexpr const char *kResumoQualidadeB = R"SQL(
SELECT /*PRG# 3401*/ q.descricao AS qualidade, SUM(p.quantidade) AS quantidade, SUM(p.peso_liquido) AS peso_liquido,
       ROUND(SUM(p.quantidade) * 100 / NULLIF(SUM(SUM(p.quantidade)) OVER (), 0), 2) AS percentual,
       ROUND(SUM(p.peso_liquido) / NULLIF(SUM(p.quantidade), 0), 2) AS media_kg,
       ROUND(SUM(p.peso_liquido) / NULLIF(SUM(p.quantidade), 0) / 15, 2) AS media_arroba
FROM p JOIN lb ON lb.id_lote_abate = p.id_lote_abate
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
WHERE lb.grupo = :grupo
GROUP BY q.descricao ORDER BY q.descricao)SQL";

// The age summary: the quality summary's figures per age.
inline QString ResumoIdadeB()
{
    // The age statement is the quality statement with two pieces of text swapped. The alias q
    // stays, so the GROUP BY, the ORDER BY and the description keep working while q now stands for
    // the age table; the other change is the name of the output column. QString::replace matches
    // exact text and leaves the string alone when it finds nothing, so a changed space or alias in
    // kResumoQualidadeB must be repeated here, or the result would still group by quality. The
    // share of heads carries over too: 30 heads of 120 give 25.00.
    return QString::fromUtf8(kResumoQualidadeB)
        .replace(QLatin1String("q.descricao AS qualidade"), QLatin1String("q.descricao AS idade"))
        .replace(QLatin1String("orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca"),
                 QLatin1String("orvik_pec.idade q ON q.id_idade = p.id_idade"));
}

} // namespace purchase::acerto
