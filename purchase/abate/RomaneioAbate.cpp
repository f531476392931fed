/*
 * Builds two slaughter reports and the queries that feed them. An open call runs a main query,
 * whose AfterOpen handler then opens the summaries of the lot; a report prints from the queries as
 * they stand. Totals and means are mainly worked out in the SQL as window sums repeated on each
 * row, so the bands print them as plain fields. The reports keep pointers to the queries and to
 * this object, so the TRomaneioAbate must outlive a report built from it. The second layout also
 * reopens three queries for each species while it prints.
 */
#include "purchase/abate/RomaneioAbate.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"

using namespace orvik;
using namespace orvik::report;

namespace purchase {

namespace {

// The plant's species order of the summaries: 1 NOVILLOS, 2 TOROS, 3 VAQUILLAS, 4 VACAS, others after.
const char *const kOrdemEspecie = "CASE e.descricao WHEN 'NOVILLOS' THEN 1 WHEN 'TOROS' THEN 2 "
                                  "WHEN 'VAQUILLAS' THEN 3 WHEN 'VACAS' THEN 4 ELSE 5 END";

// The lot's rancher: the lot's, else the order's (the agent when the order
// has no owner), last the owner's name.
const char *const kPecuarista =
    "COALESCE(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate), "
    "CASE WHEN o.id_entidade_proprietario IS NULL THEN ass.nome END, "
    "pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado), dono.nome)";

// The carcasses of one lot, or (ordem) of every lot of an order or the lots of
// CLAUSULA_IN key 1 (filtra 1), numbered across the lots.
QString sqlRomaneio(bool ordem = false)
{
    // Both forms alias the carcasses as cp, which the CTE around them relies on. The order form
    // has :ordem and :filtra but no :ID_LOTE_ABATE. With :filtra 1 the wanted lots must already be
    // in orvik.clausula_in under key 1, or the list comes back empty.
    const QLatin1String carcacas =
        ordem ? QLatin1String("orvik_pec.carcaca_pesagem cp JOIN orvik_pec.lote_abate la ON la.id_lote_abate = "
                              "cp.id_lote_abate WHERE la.id_ordem_compra_gado = :ordem AND (:filtra = 0 OR "
                              "la.id_lote_abate IN (SELECT ci.numero FROM orvik.clausula_in ci WHERE ci.chave = 1))")
              : QLatin1String("orvik_pec.carcaca_pesagem cp WHERE cp.id_lote_abate = :ID_LOTE_ABATE");
    // Carcass n carries the side numbers 2n - 1 and 2n, so carcass 7 prints 0013 and 0014. An
    // upper class limit above 999.98 becomes 0, which the report's mask turns into a dash. The
    // inserted texts use the aliases l, o, ass, dono and e, so these joins must keep their names.
    return QStringLiteral(R"SQL(WITH c AS (
  SELECT cp.*, ROW_NUMBER() OVER (ORDER BY cp.id_carcaca_pesagem) AS n
  FROM %3)
SELECT /*PRG# 3396*/ er.descricao AS estabelecimento,
       SUBSTR(%1, 1, 100) AS pecuarista,
       pr.descricao AS propriedade, TRIM(COALESCE(pr.endereco, '') || ' ' || COALESCE(pr.numero, '')) AS endereco,
       ci.descricao AS cidade, l.data_abate, o.id_ordem_compra_gado, l.numero_lote, ix.descricao AS moeda,
       pkg_lote_abate.currais(l.id_lote_abate, 1) AS curral,
       e.descricao AS descricao_especie, tg.descricao AS "TIPIFICAÇÃO", q.descricao AS "QUALIDADE",
       cl.descricao AS "CLASSIFICAÇÃO", cl.sigla,
       NVL(c.peso1, 0) AS peso, NVL(c.peso2, 0) AS peso2, NVL(c.peso1, 0) + NVL(c.peso2, 0) AS total,
       cl.peso_inicial, CASE WHEN cl.peso_final > 999.98 THEN 0 ELSE cl.peso_final END AS peso_final,
       c.n AS numero_carcaca, TO_CHAR(2 * c.n - 1, 'FM0000') AS seqbanda1, TO_CHAR(2 * c.n, 'FM0000') AS seqbanda2,
       COUNT(*) OVER () AS quantidade_cabeca, SUM(NVL(c.peso1, 0)) OVER () AS peso_total1,
       SUM(NVL(c.peso2, 0)) OVER () AS peso_total2, SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) OVER () AS total_geral,
       c.id_carcaca_pesagem, c.id_especie_gado, %2 AS ordem_especie
FROM c
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_pec.estabelecimento_romaneio er ON er.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_fin.indice ix ON ix.codigo_indice = o.codigo_indice
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
ORDER BY c.n)SQL")
        .arg(QLatin1String(kPecuarista), QLatin1String(kOrdemEspecie), carcacas);
}

// Per species, class, typification and quality. Where the company types the
// sides apart each side counts half a head under its own quality and
// typification (side A with its own weight); otherwise a carcass is one head.
// inteiras: every carcass one head with both halves, whatever the company's side typing.
QString sqlResumo(bool inteiras = false)
{
    // With the sides apart, a carcass of 120 and 118 kg gives two rows of 0.5 head, one of 120 kg
    // and one of 118 kg; otherwise it gives one row of 1 head and 238 kg. The mean is kilos per
    // head both ways, since 120 / 0.5 is 240. A side B without its own typification or quality
    // takes that of side A. %2 is a plain 0 or the company's setting, where MAX yields a row with
    // 0 even if the company has no parameters, so the cross join keeps the carcasses.
    return QStringLiteral(R"SQL(WITH banda AS (
  SELECT %2 AS separa
  FROM orvik_pec.lote_abate l JOIN orvik_pec.parametros p ON p.codigo_empresa = l.codigo_empresa
  WHERE l.id_lote_abate = :ID_LOTE_ABATE),
lados AS (
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca,
         CASE WHEN b.separa = 1 THEN 0.5 ELSE 1 END AS cabecas,
         CASE WHEN b.separa = 1 THEN NVL(c.peso1, 0) ELSE NVL(c.peso1, 0) + NVL(c.peso2, 0) END AS peso
  FROM orvik_pec.carcaca_pesagem c CROSS JOIN banda b WHERE c.id_lote_abate = :ID_LOTE_ABATE
  UNION ALL
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, NVL(c.id_tipificacao_gado_b, c.id_tipificacao_gado),
         NVL(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5, NVL(c.peso2, 0)
  FROM orvik_pec.carcaca_pesagem c CROSS JOIN banda b WHERE c.id_lote_abate = :ID_LOTE_ABATE AND b.separa = 1),
g AS (
  SELECT e.descricao AS descricao_especie, x.id_especie_gado, %1 AS ordem_especie,
         x.id_tipificacao_gado, tg.descricao AS tipificacao, cl.descricao AS classificacao, cl.peso_inicial,
         q.descricao AS qualidade, SUM(x.cabecas) AS quantidade, SUM(x.peso) AS peso
  FROM lados x
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = x.id_especie_gado
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = x.id_tipificacao_gado
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = x.id_classificacao_pesagem
  LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = x.id_qualidade_carcaca
  GROUP BY e.descricao, x.id_especie_gado, x.id_tipificacao_gado, tg.descricao, cl.descricao, cl.peso_inicial,
           q.descricao)
SELECT /*PRG# 3396*/ g.*, ROUND(g.peso / NULLIF(g.quantidade, 0), 2) AS media,
       SUM(g.quantidade) OVER (PARTITION BY g.id_especie_gado) AS quantidade_especie,
       SUM(g.peso) OVER (PARTITION BY g.id_especie_gado) AS peso_especie,
       ROUND(SUM(g.peso) OVER (PARTITION BY g.id_especie_gado)
             / NULLIF(SUM(g.quantidade) OVER (PARTITION BY g.id_especie_gado), 0), 2) AS media_especie,
       SUM(g.quantidade) OVER () AS quantidade_total, SUM(g.peso) OVER () AS peso_total,
       ROUND(SUM(g.peso) OVER () / NULLIF(SUM(g.quantidade) OVER (), 0), 2) AS media_total
FROM g
ORDER BY g.ordem_especie, g.descricao_especie, g.id_tipificacao_gado, g.peso_inicial DESC, g.qualidade)SQL")
        .arg(QLatin1String(kOrdemEspecie),
             inteiras ? QLatin1String("0") : QLatin1String("NVL(MAX(p.utiliza_desclassificacao_banda), 0)"));
}

// Counts a carcass as one head, whatever the company's side typing, and groups by the species
// name. A group exists only if it has a carcass, so the means need no NULLIF.
QString sqlResumoEspecie()
{
    return QStringLiteral(R"SQL(WITH g AS (
  SELECT e.descricao AS descricao_especie, %1 AS ordem_especie, COUNT(*) AS quantidade,
         SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS peso
  FROM orvik_pec.carcaca_pesagem c
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  WHERE c.id_lote_abate = :ID_LOTE_ABATE
  GROUP BY e.descricao)
SELECT /*PRG# 3396*/ g.*, ROUND(g.peso / g.quantidade, 2) AS media,
       SUM(g.quantidade) OVER () AS quantidade_total, SUM(g.peso) OVER () AS peso_total,
       ROUND(SUM(g.peso) OVER () / SUM(g.quantidade) OVER (), 2) AS media_total
FROM g ORDER BY g.ordem_especie, g.descricao_especie)SQL")
        .arg(QLatin1String(kOrdemEspecie));
}

// Weight in arrobas as the plant reads it: truncated to four decimals, rounded to three.
QString arroba(const QString &kg)
{
    // The argument is pasted in as SQL text without brackets, so it must be a column or a function
    // call; in a bare a + b only b would be divided by 15. Example: 250 kg / 15 is 16.66666...,
    // truncated to 16.6666 and rounded to 16.667.
    return QStringLiteral("ROUND(TRUNC(%1 / 15, 4), 3)").arg(kg);
}

QString sqlLayoutM()
{
    // Arrobas are worked out at two levels: per carcass, whose rounded values add up to the
    // species total, and once on the summed kilos for the grand total. Three carcasses of 250 kg
    // thus give 3 x 16.667 = 50.001 for the species but 750 / 15 = 50.000 for the lot.
    // primeira_cabeca and ultima_cabeca are the id bounds that the species summaries read. Species
    // must stay first in the sort, because the report breaks its groups on it.
    return QStringLiteral(R"SQL(WITH c AS (
  SELECT cp.*, NVL(cp.peso1, 0) + NVL(cp.peso2, 0) AS total, ROW_NUMBER() OVER (ORDER BY cp.id_carcaca_pesagem) AS n
  FROM orvik_pec.carcaca_pesagem cp WHERE cp.id_lote_abate = :ID_LOTE_ABATE),
a AS (SELECT c.*, %2 AS total_arroba FROM c)
SELECT /*PRG# 3396*/ TRIM(%1) AS pecuarista,
       pr.descricao AS propriedade, TRIM(COALESCE(pr.endereco, '') || ' ' || COALESCE(pr.numero, '')) AS endereco,
       ci.descricao AS cidade, ci.uf,
       TO_CHAR(l.data_inicio, 'DD/MM/YYYY') AS data_inicio, TO_CHAR(l.data_inicio, 'HH24:MI') AS hora_inicio,
       o.id_ordem_compra_gado, l.numero_lote, l.observacoes, l.id_lote_abate,
       CASE WHEN d.id_destino_abate IS NOT NULL THEN d.id_destino_abate || ' - ' || d.descricao END AS descricao_destino,
       SUBSTR(pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, o.id_propriedade_rural, l.id_lote_abate), 1, 200)
         AS especie,
       a.id_especie_gado, e.descricao AS descricao_especie,
       NVL(a.peso1, 0) AS peso, NVL(a.peso2, 0) AS peso2, a.total, a.total_arroba,
       %3 AS peso_arroba, %4 AS peso_arroba2,
       MIN(a.id_carcaca_pesagem) OVER () AS primeira_cabeca, MAX(a.id_carcaca_pesagem) OVER () AS ultima_cabeca,
       a.n AS numero_carcaca,
       SUM(a.total) OVER () AS total_geral, %5 AS total_geral_arroba,
       SUM(a.total) OVER () / COUNT(*) OVER () AS total_geral_media,
       ROUND(TRUNC(SUM(a.total) OVER () / 15 / COUNT(*) OVER (), 4), 3) AS total_media_arroba,
       TO_CHAR(COUNT(*) OVER (), 'FM0000.0') AS quantidade_cabeca,
       COUNT(*) OVER (PARTITION BY a.id_especie_gado) AS qtd_animal_esp,
       SUM(a.total) OVER (PARTITION BY a.id_especie_gado) AS peso_kg_esp,
       ROUND(SUM(a.total) OVER (PARTITION BY a.id_especie_gado) / COUNT(*) OVER (PARTITION BY a.id_especie_gado), 3)
         AS media_kg_esp,
       SUM(a.total_arroba) OVER (PARTITION BY a.id_especie_gado) AS peso_arroba_esp,
       ROUND(TRUNC(SUM(a.total_arroba) OVER (PARTITION BY a.id_especie_gado)
                   / COUNT(*) OVER (PARTITION BY a.id_especie_gado), 4), 3) AS media_arroba_esp
FROM a
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = a.id_lote_abate
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_pec.destino_abate d ON d.id_destino_abate = l.id_destino_abate
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = a.id_especie_gado
ORDER BY a.id_especie_gado, a.n)SQL")
        .arg(QLatin1String(kPecuarista), arroba("c.total"), arroba("NVL(a.peso1, 0)"), arroba("NVL(a.peso2, 0)"),
             arroba("SUM(a.total) OVER ()"));
}

// The lot's price lines of the order's weight kind.
const char *const kPrecos = R"SQL(SELECT p.*, cl.id_especie_gado, cl.descricao AS classificacao, cl.peso_inicial,
         NVL(tg.graxaria, 0) AS graxaria
  FROM orvik_pec.lote_abate_preco p
  JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
  JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = p.id_tipificacao_gado
  WHERE p.id_lote_abate = %1 AND p.tipo_peso = CASE WHEN NVL(o.peso_morto, 1) = 1 THEN 'M' ELSE 'V' END)SQL";

// Takes the parameter name as text, because the openers fill it in two spellings: ID_LOTE_ABATE
// for Q_Classificacao and id_lote_abate for the lot totals.
QString precos(const char *lote)
{
    return QString::fromLatin1(kPrecos).arg(QLatin1String(lote));
}

QString sqlClassificacao()
{
    // Reads the price lines of one species, leaving out the rendering typifications. The unit
    // price is part of the group, so a class bought at two prices prints two lines. NULLIF makes
    // the means null instead of failing when a group has quantity 0. The quantities leave as text,
    // 12 heads as 0012.0, so the species' head count is summed here as well.
    return QStringLiteral(R"SQL(WITH p AS (%1),
g AS (
  SELECT p.classificacao AS descricao, p.peso_inicial, p.valor_unitario AS valor, SUM(p.quantidade) AS qtd,
         SUM(p.peso) AS peso
  FROM p WHERE p.id_especie_gado = :id_especie_gado AND p.graxaria <> 1
  GROUP BY p.classificacao, p.peso_inicial, p.valor_unitario)
SELECT /*PRG# 3396*/ g.descricao, TO_CHAR(g.qtd, 'FM0000.0') AS quantidade, g.peso, %2 AS total_arroba,
       ROUND(g.peso / NULLIF(g.qtd, 0), 2) AS media, ROUND(TRUNC(g.peso / 15, 4) / NULLIF(g.qtd, 0), 3) AS media_arroba,
       g.valor, TO_CHAR(SUM(g.qtd) OVER (), 'FM0000.0') AS quantidade_especie
FROM g ORDER BY g.peso_inicial, g.descricao, g.valor)SQL")
        .arg(precos(":ID_LOTE_ABATE"), arroba("g.peso"));
}

// The halves of the species' carcasses between the bounds, half a head each,
// side B under its own typification or quality when it has one, and the lot's
// sanitary-slaughter animals of the species as whole heads of their mean weight.
QString sqlMeiasCarcacas(const char *grupo, const char *grupoB, const char *tabela, const char *chave,
                         const char *colunas)
{
    // %1 is the grouping column and must exist in both carcaca_pesagem and abate_sanitario; %2 is
    // its side B twin, %3 and %4 are the lookup table and its key, %5 the selected columns. The
    // inner join to the typification drops halves of a rendering typification and halves with
    // none. The sides are tested apart, so a carcass may count with one half, as 0.5 head. The id
    // bounds hold for the carcasses, not for the sanitary animals.
    return QStringLiteral(R"SQL(WITH m AS (
  SELECT c.%1 AS chave, NVL(c.peso1, 0) AS peso, c.id_tipificacao_gado, 0.5 AS cabecas
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :id_lote_abate AND c.id_especie_gado = :id_especie_gado
    AND c.id_carcaca_pesagem BETWEEN :primeira_cabeca AND :ultima_cabeca
  UNION ALL
  SELECT NVL(c.%2, c.%1), NVL(c.peso2, 0), NVL(c.id_tipificacao_gado_b, c.id_tipificacao_gado), 0.5
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :id_lote_abate AND c.id_especie_gado = :id_especie_gado
    AND c.id_carcaca_pesagem BETWEEN :primeira_cabeca AND :ultima_cabeca
  UNION ALL
  SELECT s.%1, NVL(s.peso_medio, 0), s.id_tipificacao_gado, 1
  FROM orvik_pec.abate_sanitario s
  WHERE s.id_lote_abate = :id_lote_abate AND s.id_especie_gado = :id_especie_gado)
SELECT /*PRG# 3396*/ %5
FROM m
JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = m.id_tipificacao_gado AND NVL(tg.graxaria, 0) <> 1
LEFT JOIN orvik_pec.%3 t ON t.%4 = m.chave
GROUP BY t.descricao ORDER BY t.descricao)SQL")
        .arg(QLatin1String(grupo), QLatin1String(grupoB), QLatin1String(tabela), QLatin1String(chave),
             QLatin1String(colunas));
}

QString sqlTotalGeralClassi()
{
    // An aggregate without GROUP BY, so it yields one row even for a lot without price lines, with
    // zeros through NVL. It includes the rendering lines that sqlClassificacao leaves out, so the
    // total can exceed the sum of the printed classes.
    return QStringLiteral(R"SQL(WITH p AS (%1)
SELECT /*PRG# 3396*/ TO_CHAR(NVL(SUM(p.quantidade), 0), 'FM0000.0') AS quantidade_total,
       NVL(SUM(p.peso), 0) AS total_geral_peso, %2 AS total_geral_arroba
FROM p)SQL")
        .arg(precos(":id_lote_abate"), arroba("NVL(SUM(p.peso), 0)"));
}

QString sqlAnimaisDetalhe()
{
    // valor_total_arroba is money: kilos / 15 times the unit price, so 300 kg at 60 give 20 x 60 =
    // 1200.000. Unlike in arroba(), the arrobas are not rounded first; the rounding comes after
    // the lines of one price are added up, and again on the species' sum.
    return QStringLiteral(R"SQL(WITH p AS (%1),
v AS (
  SELECT e.descricao, ROUND(SUM(p.peso / 15 * p.valor_unitario), 3) AS valor
  FROM p LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado
  GROUP BY e.descricao, p.valor_unitario),
s AS (SELECT descricao, ROUND(SUM(valor), 3) AS valor_total_arroba FROM v GROUP BY descricao)
SELECT /*PRG# 3396*/ s.descricao, s.valor_total_arroba, ROUND(SUM(s.valor_total_arroba) OVER (), 3) AS total_geral_arroba
FROM s ORDER BY s.descricao)SQL")
        .arg(precos(":id_lote_abate"));
}

// Takes the carcasses that the graxaria filter keeps out of the class list, judged by the main
// typification and not by that of side B. The mean is arrobas per head: 480 kg over 2 heads give
// 480 / 15 / 2 = 16.000. The window of quantidade_especie has no partition, so in spite of its
// name it counts the condemned heads of the whole lot.
const char *const kCondenados = R"SQL(WITH g AS (
  SELECT cl.descricao, cl.peso_inicial, c.id_especie_gado, e.descricao AS descricao_especie,
         tg.descricao AS tipificacao_descricao, COUNT(*) AS qtd, SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS peso
  FROM orvik_pec.carcaca_pesagem c
  JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado AND tg.graxaria = 1
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  WHERE c.id_lote_abate = :id_lote_abate
  GROUP BY cl.descricao, cl.peso_inicial, c.id_especie_gado, e.descricao, tg.descricao)
SELECT /*PRG# 3396*/ g.descricao, g.id_especie_gado, g.descricao_especie, g.tipificacao_descricao,
       TO_CHAR(g.qtd, 'FM0000.0') AS quantidade, g.peso,
       ROUND(TRUNC(g.peso / 15 / g.qtd, 4), 3) AS total_media_arroba,
       ROUND(SUM(g.peso) OVER (), 3) AS total_peso, TO_CHAR(SUM(g.qtd) OVER (), 'FM0000.0') AS quantidade_especie
FROM g ORDER BY g.id_especie_gado, g.peso_inicial, g.descricao, g.tipificacao_descricao)SQL";

// Only prepares the query; nothing is read until abre() sets the parameters and opens it.
std::unique_ptr<Query> consulta(const char *nome, const QString &sql)
{
    auto q = std::make_unique<Query>();
    q->setObjectName(QLatin1String(nome));
    q->SQL.SetText(sql);
    return q;
}

// Kilos print with two decimals. Arrobas print with three, as arroba() rounds them, and prices and
// values share that second mask.
constexpr const char *kPeso = "##,###,##0.00";
constexpr const char *kArroba = "##,###,##0.000";

// Closes first, so the same query can be opened again for another lot or species. The open at the
// end also fires AfterOpen, which for the two main queries opens their summaries.
void abre(Query &q, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    q.Close();
    for (const auto &[nome, valor] : params)
        q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
}

} // namespace

// Gives the queries their SQL and leaves them closed. Q_TotalGeral lists the species of the
// carcasses together with those of the sanitary animals; UNION removes doubles, so a species in
// both gets one section, and a species with sanitary animals alone still gets its own.
TRomaneioAbate::TRomaneioAbate()
    : Q_RomaneioAbate(consulta("Q_RomaneioAbate", sqlRomaneio()))
    , Q_ResumoRomaneioAbate(consulta("Q_ResumoRomaneioAbate", sqlResumo()))
    , Q_ResumoRomaneioAbate2(consulta("Q_ResumoRomaneioAbate2", sqlResumoEspecie()))
    , Q_LayoutM(consulta("Q_LayoutM", sqlLayoutM()))
    , Q_TotalGeral(consulta("Q_TotalGeral", R"SQL(SELECT /*PRG# 3396*/ DISTINCT x.id_especie_gado,
       e.descricao AS descricao_especie
FROM (SELECT c.id_especie_gado FROM orvik_pec.carcaca_pesagem c
       WHERE c.id_lote_abate = :lote_abate AND c.id_carcaca_pesagem BETWEEN :primeira_cabeca AND :ultima_cabeca
      UNION
      SELECT s.id_especie_gado FROM orvik_pec.abate_sanitario s WHERE s.id_lote_abate = :lote_abate) x
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = x.id_especie_gado
ORDER BY x.id_especie_gado)SQL"))
    , Q_Classificacao(consulta("Q_Classificacao", sqlClassificacao()))
    , Q_Tipificacao(consulta("Q_Tipificacao",
                             sqlMeiasCarcacas("id_tipificacao_gado", "id_tipificacao_gado_b", "tipificacao_gado",
                                              "id_tipificacao_gado",
                                              "t.descricao, ROUND(TRUNC(SUM(m.peso), 4), 3) AS peso, "
                                              "TO_CHAR(SUM(m.cabecas), 'FM0000.0') AS quantidade")))
    , Q_Qualidade(consulta("Q_Qualidade",
                           sqlMeiasCarcacas("id_qualidade_carcaca", "id_qualidade_carcaca_b", "qualidade_carcaca",
                                            "id_qualidade_carcaca",
                                            "t.descricao, TO_CHAR(SUM(m.cabecas), 'FM0000.0') AS quantidade, "
                                            "SUM(m.peso) AS peso, ROUND(TRUNC(SUM(m.peso), 4) / COUNT(*), 3) AS media")))
    , Q_TotalGeral_Classi(consulta("Q_TotalGeral_Classi", sqlTotalGeralClassi()))
    , Q_Animais_Detalhe(consulta("Q_Animais_Detalhe", sqlAnimaisDetalhe()))
    , Q_Condenados(consulta("Q_Condenados", QString::fromUtf8(kCondenados)))
{
    // The summaries hang on the main queries, so opening or reopening a main query refreshes them
    // without a further call.
    Q_RomaneioAbate->AfterOpen = [this](Query &q) { Q_RomaneioAbateAfterOpen(q); };
    Q_LayoutM->AfterOpen = [this](Query &q) { Q_LayoutMAfterOpen(q); };
}

TRomaneioAbate::~TRomaneioAbate()
{
    // Both handlers capture this, so they are taken off before the members they use are destroyed.
    Q_RomaneioAbate->AfterOpen = nullptr;
    Q_LayoutM->AfterOpen = nullptr;
}

void TRomaneioAbate::Q_RomaneioAbateAfterOpen(Query &DataSet)
{
    // LoteResumo wins when it is not 0. The order form of the main query has no ID_LOTE_ABATE
    // parameter to fall back on, so for an order LoteResumo must be a real lot.
    const QVariant lote = LoteResumo != 0 ? QVariant(LoteResumo) : DataSet.ParamByName("ID_LOTE_ABATE").Value();
    // Both summaries cover this one lot, even when the main list runs over several lots of an
    // order.
    abre(*Q_ResumoRomaneioAbate, {{"ID_LOTE_ABATE", lote}});
    abre(*Q_ResumoRomaneioAbate2, {{"ID_LOTE_ABATE", lote}});
}

void TRomaneioAbate::Q_LayoutMAfterOpen(Query &DataSet)
{
    // An empty result has no row to read the lot from, so the parameter stands in; the three
    // totals are opened either way.
    const QVariant lote = DataSet.IsEmpty() ? DataSet.ParamByName("ID_LOTE_ABATE").Value()
                                            : DataSet.FieldByName("ID_LOTE_ABATE").Value();
    for (Query *q : {Q_TotalGeral_Classi.get(), Q_Animais_Detalhe.get(), Q_Condenados.get()})
        abre(*q, {{"id_lote_abate", lote}});
}

// When this returns, the handler has opened the two summaries too. False means that the query
// found no carcass.
bool TRomaneioAbate::AbreLayoutH(double lote)
{
    abre(*Q_RomaneioAbate, {{"ID_LOTE_ABATE", lote}});
    return !Q_RomaneioAbate->IsEmpty();
}

bool TRomaneioAbate::AbreLayoutM(double lote)
{
    abre(*Q_LayoutM, {{"ID_LOTE_ABATE", lote}});
    // Leaves before Q_TotalGeral is opened, because its id bounds come from a row of Q_LayoutM.
    if (Q_LayoutM->IsEmpty())
        return false;
    // The bounds are window values, equal on every row, so the current row will do.
    abre(*Q_TotalGeral, {{"lote_abate", Q_LayoutM->FieldByName("ID_LOTE_ABATE").Value()},
                         {"primeira_cabeca", Q_LayoutM->FieldByName("PRIMEIRA_CABECA").Value()},
                         {"ultima_cabeca", Q_LayoutM->FieldByName("ULTIMA_CABECA").Value()}});
    return true;
}

const QImage &TRomaneioAbate::logotipo()
{
    // Read once; a logo that cannot be read leaves the image empty and is not tried again.
    if (!m_logoLido) {
        // Set before the read, so that a failed read counts as done too. Both layouts share the
        // kept image.
        m_logoLido = true;
        try {
            m_logo = RetornaLogotipoEmpresa();
        } catch (const std::exception &) {
            m_logo = QImage();
        }
    }
    return m_logo;
}

// Rewrites the SQL of the main list and of the detailed summary for an order. The lot form is not
// put back afterwards, so the object stays in order form; AbreLayoutH, which fills ID_LOTE_ABATE,
// belongs on another object.
bool TRomaneioAbate::AbreLayoutHOrdem(double ordem, bool filtra, double lote)
{
    Q_RomaneioAbate->Close();
    Q_RomaneioAbate->SQL.SetText(sqlRomaneio(true));
    Q_ResumoRomaneioAbate->Close();
    // Whole heads, whatever the side typing: a carcass of 120 and 118 kg counts as 1 head of 238
    // kg.
    Q_ResumoRomaneioAbate->SQL.SetText(sqlResumo(true));
    // Has to come before the open below, because the handler fired by that open reads LoteResumo.
    LoteResumo = lote;
    abre(*Q_RomaneioAbate, {{"ordem", ordem}, {"filtra", filtra ? 1 : 0}});
    return !Q_RomaneioAbate->IsEmpty();
}

// Prints from the queries as they stand, so AbreLayoutH or AbreLayoutHOrdem must have run by the
// time it prints. The caller owns the report, but its handlers use this object. email changes the
// title, the rule above the footer and the mask of the species quantities.
std::unique_ptr<Report> TRomaneioAbate::rbRelatorioRomaneioAbate(bool email)
{
    auto r = std::make_unique<Report>(email ? tr("Romaneo de Faena") : tr("Romaneio de Abate"));
    Report &rep = *r;
    // The footer prints the number of pages, which is known only after a first pass.
    rep.TwoPass = true;
    rep.SetDataSet(*Q_RomaneioAbate);

    Band &ph = rep.PageHeader(62);
    ImageItem &logo = ph.Image(0, 0, 35, 16).Fitting(ImageFit::KeepAspect);
    // The logo is fetched when the header prints, not while the report is built; later pages get
    // the image that logotipo() kept.
    ph.BeforePrint = [this, &logo](Band &) { logo.Show(logotipo()); };
    ph.Label(100, 2, 90, email ? tr("Romaneo de Faena") : tr("Romaneio de Abate")).Bold().FontSize(16).AlignRight();
    ph.HLine(18);
    // Places the field right after its label of width 28 and returns a pointer to it, so that a
    // call can go on with a format, as the slaughter date does.
    auto campo = [&ph](double left, double top, const QString &rotulo, const char *field, double width = 70) {
        ph.Label(left, top, 28, rotulo).Italic();
        return &ph.Text(left + 28, top, width, QLatin1String(field));
    };
    campo(0, 20, tr("Pecuarista:"), "PECUARISTA");
    campo(0, 25, tr("Propriedade:"), "PROPRIEDADE");
    campo(0, 30, tr("Endereço:"), "ENDERECO");
    campo(0, 35, tr("Cidade:"), "CIDADE");
    campo(0, 40, tr("Quantidade:"), "QUANTIDADE_CABECA");
    campo(110, 20, tr("Lote:"), "NUMERO_LOTE", 52);
    campo(110, 25, tr("Curral:"), "CURRAL", 52);
    campo(110, 30, tr("OC:"), "ID_ORDEM_COMPRA_GADO", 52);
    campo(110, 35, tr("Moeda:"), "MOEDA", 52);
    campo(110, 40, tr("Data de Abate:"), "DATA_ABATE", 52)->Format("DD/MM/YYYY");
    campo(110, 45, tr("Estabelecimento:"), "ESTABELECIMENTO", 52);
    ph.HLine(52);
    struct Coluna {
        double left, width;
        const char *titulo;
    };
    // The detail band repeats these positions, so a column has to be moved in both places. The
    // titles are only marked for translation here; tr() translates them in the loop.
    const Coluna colunas[] = {{0, 32, QT_TR_NOOP("Categoria")},  {32, 26, QT_TR_NOOP("CG")},
                              {58, 20, QT_TR_NOOP("Banda Um")},  {78, 20, QT_TR_NOOP("Kilos")},
                              {98, 20, QT_TR_NOOP("Banda Dois")}, {118, 20, QT_TR_NOOP("Kilos")},
                              {138, 20, QT_TR_NOOP("Total")},    {158, 16, QT_TR_NOOP("Desde")},
                              {174, 16, QT_TR_NOOP("Até")}};
    for (const Coluna &c : colunas)
        ph.Label(c.left, 54, c.width, tr(c.titulo)).Bold().AlignCenter();
    ph.HLine(60);

    Band &d = rep.Detail(5);
    d.Text(0, 0, 32, "DESCRICAO_ESPECIE").AlignCenter();
    d.Text(32, 0, 26, "TIPIFICAÇÃO").AlignCenter();
    d.Text(58, 0, 20, "SEQBANDA1").AlignCenter();
    d.Text(78, 0, 20, "PESO").Format(kPeso).AlignRight();
    d.Text(98, 0, 20, "SEQBANDA2").AlignCenter();
    d.Text(118, 0, 20, "PESO2").Format(kPeso).AlignRight();
    d.Text(138, 0, 20, "TOTAL").Format(kPeso).AlignRight();
    d.Text(158, 0, 16, "PESO_INICIAL").Format("#0.00").AlignRight();
    // The third part of the mask is for zero: a class whose upper limit sqlRomaneio set to 0
    // prints a dash instead of 0.00.
    d.Text(174, 0, 16, "PESO_FINAL").Format("#0.00;;  -    ").AlignRight();

    Band &pf = rep.PageFooter(10);
    if (!email)
        pf.HLine(0);
    pf.Label(0, 2, 60, tr("Kestrova - Sistemas Corporativos"));
    LabelItem &usuario = pf.Label(62, 2, 50, QString());
    // The label is created empty and filled when printing starts. The lambda refers to an item
    // that belongs to this same report.
    rep.BeforePrint = [&usuario](Report &) { usuario.Caption = tr("Usuário: ") + RetornaUsuarioBanco(); };
    pf.Label(112, 2, 15, tr("Emissão:"));
    pf.SysData(127, 2, 30, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.SysData(160, 2, 30, SysDataKind::PageNofM).Format(tr("Página %1 de %2")).AlignRight();

    Band &s = rep.Summary(8);
    s.HLine(0);
    s.Label(0, 1, 40, tr("TOTAL")).Bold();
    // These totals are window sums over the whole main query; for an order they cover the listed
    // lots together, unlike the summaries below, which stay with one lot.
    s.Text(78, 1, 20, "PESO_TOTAL1").Format(kPeso).AlignRight().Bold();
    s.Text(118, 1, 20, "PESO_TOTAL2").Format(kPeso).AlignRight().Bold();
    s.Text(138, 1, 20, "TOTAL_GERAL").Format(kPeso).AlignRight().Bold();

    // Species, typification and class.
    Report &resumo = s.SubReport(0, 8, *Q_ResumoRomaneioAbate);
    Band &rt = resumo.Title(12);
    rt.Label(0, 0, 60, tr("Total Geral")).Bold();
    const Coluna titulosResumo[] = {{0, 40, QT_TR_NOOP("Espécie")},     {40, 26, QT_TR_NOOP("CG")},
                                    {66, 50, QT_TR_NOOP("Classificação Kg")}, {116, 24, QT_TR_NOOP("Quantidade")},
                                    {140, 25, QT_TR_NOOP("Peso")},      {165, 25, QT_TR_NOOP("Média")}};
    for (const Coluna &c : titulosResumo)
        rt.Label(c.left, 6, c.width, tr(c.titulo)).Bold();
    // The group breaks when the species name changes, which works because sqlResumo sorts by
    // species before typification and class.
    Group &especie = resumo.AddGroup("DESCRICAO_ESPECIE");
    especie.KeepTogether = true;
    Band &rd = resumo.Detail(5);
    rd.Text(0, 0, 40, "DESCRICAO_ESPECIE");
    rd.Text(40, 0, 26, "TIPIFICACAO").AlignCenter();
    rd.Text(66, 0, 50, "CLASSIFICACAO");
    // Half heads occur when the sides are typed apart: three sides of one typification, class and
    // quality make 1.5, hence the decimal.
    rd.Text(116, 0, 24, "QUANTIDADE").Format("#,0.0;-#,0.0").AlignRight();
    rd.Text(140, 0, 25, "PESO").Format("#,0.00;-#,0.00").AlignRight();
    rd.Text(165, 0, 25, "MEDIA").Format("#,0.00;-#,0.00").AlignRight();
    // The totals per species are repeated on the rows of the group. The halves add up to whole
    // heads again here, since both sides of a carcass keep its species.
    Band &rf = especie.Footer(7);
    rf.HLine(1, 116, 74);
    rf.Text(116, 2, 24, "QUANTIDADE_ESPECIE").Format("#,0.0;-#,0.0").AlignRight();
    rf.Text(140, 2, 25, "PESO_ESPECIE").Format("#,0.00;-#,0.00").AlignRight();
    rf.Text(165, 2, 25, "MEDIA_ESPECIE").Format("#,0.00;-#,0.00").AlignRight();

    // Species.
    Report &porEspecie = s.SubReport(0, 8, *Q_ResumoRomaneioAbate2);
    // Q_ResumoRomaneioAbate2 has one row per species name, so this part needs no group.
    Band &et = porEspecie.Title(9);
    const Coluna titulosEspecie[] = {{0, 60, QT_TR_NOOP("Espécie")}, {110, 25, QT_TR_NOOP("Quantidade")},
                                     {140, 25, QT_TR_NOOP("Peso")},   {165, 25, QT_TR_NOOP("Média")}};
    for (const Coluna &c : titulosEspecie)
        et.Label(c.left, 2, c.width, tr(c.titulo)).Bold();
    et.HLine(8);
    Band &ed = porEspecie.Detail(5);
    ed.Text(0, 0, 60, "DESCRICAO_ESPECIE");
    // The e-mailed copy prints the species quantities with one decimal.
    const QString quantidades = email ? QStringLiteral("#,0.0;-#,0.0") : QStringLiteral("#,0.00;-#,0.00");
    ed.Text(110, 0, 25, "QUANTIDADE").Format(quantidades).AlignRight();
    ed.Text(140, 0, 25, "PESO").Format("#,0.00;-#,0.00").AlignRight();
    ed.Text(165, 0, 25, "MEDIA").Format("#,0.00;-#,0.00").AlignRight();
    // Prints heads, kilos and kilos per head below each other. The mean is total kilos over total
    // heads, not the mean of the species' means: 2 heads of 500 kg together and 1 head of 200 kg
    // give 700 / 3 = 233.33.
    Band &es = porEspecie.Summary(18);
    es.HLine(0);
    es.Label(0, 1, 60, tr("Quantidade de Animais")).Bold();
    es.Text(110, 1, 25, "QUANTIDADE_TOTAL").Format(quantidades).AlignRight().Bold();
    es.Label(0, 6, 60, tr("Total")).Bold();
    es.Text(110, 6, 25, "PESO_TOTAL").Format("#,0.00;-#,0.00").AlignRight().Bold();
    es.Label(136, 6, 10, tr("Kg")).Bold();
    es.Text(110, 11, 25, "MEDIA_TOTAL").Format("#,0.00;-#,0.00").AlignRight().Bold();
    es.Label(136, 11, 10, tr("Kg")).Bold();
    es.HLine(17);
    return r;
}

// Lists the carcasses by species, then hangs three parts on the summary band: the species with
// their lists, the values and the condemned carcasses. AbreLayoutM must have returned true by the
// time it prints. The caller owns the report and has to keep this object alive for it.
std::unique_ptr<Report> TRomaneioAbate::ppLayout_M()
{
    auto r = std::make_unique<Report>(tr("Romaneio de Abate"));
    Report &rep = *r;
    rep.Page.Size = QPageSize::Letter;
    rep.SetDataSet(*Q_LayoutM);

    Band &t = rep.Title(44);
    ImageItem &logo = t.Image(0, 0, 35, 16).Fitting(ImageFit::KeepAspect);
    t.Label(100, 2, 95, tr("Romaneio de Abate")).Bold().FontSize(16).AlignRight();
    t.HLine(18);
    // Takes the label width per call, since the labels here range from 12 to 24; the field starts
    // where its label ends.
    auto campo = [&t](double left, double top, double rotulo, const QString &texto, const char *field, double width) {
        t.Label(left, top, rotulo, texto).Bold();
        return &t.Text(left + rotulo, top, width, QLatin1String(field));
    };
    campo(0, 20, 24, tr("Pecuarista:"), "PECUARISTA", 110);
    campo(0, 25, 24, tr("Propriedade:"), "PROPRIEDADE", 110);
    campo(0, 30, 24, tr("Cidade:"), "CIDADE", 110);
    campo(0, 35, 24, tr("Quantidade:"), "QUANTIDADE_CABECA", 20);
    campo(46, 35, 12, tr("Data:"), "DATA_INICIO", 22);
    campo(82, 35, 16, tr("Espécie:"), "ESPECIE", 60);
    campo(0, 40, 24, tr("Destino:"), "DESCRICAO_DESTINO", 60);
    campo(86, 40, 12, tr("OBS:"), "OBSERVACOES", 60);
    campo(150, 20, 12, tr("Lote:"), "NUMERO_LOTE", 33);
    campo(150, 25, 12, tr("OC:"), "ID_ORDEM_COMPRA_GADO", 33);
    campo(150, 30, 12, tr("UF:"), "UF", 33);
    campo(150, 35, 12, tr("Hora:"), "HORA_INICIO", 33);
    t.HLine(43.5);
    LabelItem *usuario = nullptr;

    // Relies on Q_LayoutM being sorted by id_especie_gado; in another order the same species would
    // open several groups.
    Group &g = rep.AddGroup("ID_ESPECIE_GADO");
    Band &gh = g.Header(12);
    DataItem &titulo = gh.Text(0, 0, 120, "ID_ESPECIE_GADO").Bold();
    Query *m = Q_LayoutM.get();
    // The handler receives the text of the field and appends the species name of the current row,
    // so code 3 with the name VACAS reads 3 - VACAS. m points to a query that this object owns.
    titulo.OnGetText = [m](QString &s) { s += " - " + m->FieldByName("DESCRICAO_ESPECIE").AsString(); };
    struct Coluna {
        double left, width;
        const char *titulo;
    };
    // The detail band repeats these positions, so both have to change together.
    const Coluna colunas[] = {{0, 15, QT_TR_NOOP("Seq")},    {15, 70, QT_TR_NOOP("Produto")},
                              {85, 25, QT_TR_NOOP("Peso A")}, {110, 25, QT_TR_NOOP("Peso B")},
                              {135, 30, QT_TR_NOOP("Peso Liquído")}, {165, 30, QT_TR_NOOP("Peso @")}};
    for (const Coluna &c : colunas)
        gh.Label(c.left, 5, c.width, tr(c.titulo)).Bold();
    gh.HLine(11);
    Band &d = rep.Detail(5);
    d.Text(0, 0, 15, "NUMERO_CARCACA");
    DataItem &produto = d.Text(15, 0, 70, "ID_ESPECIE_GADO");
    produto.OnGetText = [m](QString &s) { s += " - " + m->FieldByName("DESCRICAO_ESPECIE").AsString(); };
    d.Text(85, 0, 25, "PESO").Format(kPeso).AlignRight();
    d.Text(110, 0, 25, "PESO2").Format(kPeso).AlignRight();
    d.Text(135, 0, 30, "TOTAL").Format(kPeso).AlignRight();
    d.Text(165, 0, 30, "TOTAL_ARROBA").Format(kArroba).AlignRight();
    // The species figures come from the query, repeated on the rows of the group. The total in
    // arrobas adds the rounded values of the carcasses, so it matches the column printed above it.
    Band &gf = g.Footer(13);
    gf.HLine(0);
    gf.Label(0, 1, 30, tr("Qtd. de Animais:")).Bold();
    gf.Text(30, 1, 20, "QTD_ANIMAL_ESP");
    gf.Label(55, 1, 20, tr("Total Kg:")).Bold();
    gf.Text(75, 1, 30, "PESO_KG_ESP").Format(kPeso);
    gf.Label(110, 1, 20, tr("Média Kg:")).Bold();
    gf.Text(130, 1, 30, "MEDIA_KG_ESP").Format(kPeso);
    gf.Label(0, 6, 20, tr("Total @:")).Bold();
    gf.Text(20, 6, 30, "PESO_ARROBA_ESP").Format(kArroba);
    gf.Label(55, 6, 40, tr("Média por cabeça @:")).Bold();
    gf.Text(95, 6, 30, "MEDIA_ARROBA_ESP").Format(kArroba);
    gf.HLine(12);

    Band &pf = rep.PageFooter(10);
    pf.HLine(0);
    pf.Label(0, 2, 40, tr("KESTROVA Software"));
    pf.Label(42, 2, 25, tr("Nome Usuário:"));
    usuario = &pf.Label(67, 2, 45, QString()).Named("ppNomeUsuario");
    pf.Label(112, 2, 15, tr("Emissão:"));
    pf.SysData(127, 2, 35, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.Label(165, 2, 10, tr("Pag.:"));
    pf.SysData(175, 2, 20, SysDataKind::PageNumber).AlignRight();
    pf.HLine(8);
    // Set after the footer is built, because the lambda copies the usuario pointer and would
    // otherwise keep the null it starts with.
    rep.BeforePrint = [this, &logo, usuario](Report &) {
        logo.Show(logotipo());
        usuario->Caption = RetornaUsuarioBanco();
    };

    Band &s = rep.Summary(14);
    s.Label(0, 1, 30, tr("Qtd. de Animais:")).Bold();
    // Counts the rows of the report, one per carcass; the other figures in this band are lot-wide
    // window values of Q_LayoutM.
    s.Count(30, 1, 20);
    s.Label(55, 1, 20, tr("Total Kg:")).Bold();
    s.Text(75, 1, 30, "TOTAL_GERAL").Format(kPeso);
    s.Label(110, 1, 20, tr("Média Kg:")).Bold();
    s.Text(130, 1, 30, "TOTAL_GERAL_MEDIA").Format(kPeso);
    s.Label(0, 6, 20, tr("Total @:")).Bold();
    // Worked out from the summed kilos, so it can differ from the sum of the species footers in
    // the last decimals, as in the example at sqlLayoutM.
    s.Text(20, 6, 30, "TOTAL_GERAL_ARROBA").Format(kArroba);
    s.Label(55, 6, 40, tr("Média por cabeça @:")).Bold();
    s.Text(95, 6, 30, "TOTAL_MEDIA_ARROBA").Format(kArroba);
    s.HLine(12);

    // Per species: the priced classes, the typifications and the qualities.
    Report &especies = s.SubReport(0, 14, *Q_TotalGeral);
    // One row per species of Q_TotalGeral, with three nested lists below the species name.
    Band &ed = especies.Detail(6);
    DataItem &cab = ed.Text(0, 0, 120, "ID_ESPECIE_GADO").Bold();
    Query *tg = Q_TotalGeral.get();
    cab.OnGetText = [tg](QString &s) { s += " - " + tg->FieldByName("DESCRICAO_ESPECIE").AsString(); };
    // Runs before the nested lists print and reopens their queries for the species at hand;
    // without it they would go on showing the species before. The lot and the id bounds come from
    // Q_LayoutM, so that query has to stay open until the summary is done.
    ed.BeforePrint = [this](Band &) {
        const QVariant lote = Q_LayoutM->FieldByName("ID_LOTE_ABATE").Value();
        const QVariant especie = Q_TotalGeral->FieldByName("ID_ESPECIE_GADO").Value();
        abre(*Q_Classificacao, {{"id_especie_gado", especie}, {"ID_LOTE_ABATE", lote}});
        for (Query *q : {Q_Tipificacao.get(), Q_Qualidade.get()})
            abre(*q, {{"id_lote_abate", lote},
                      {"id_especie_gado", especie},
                      {"primeira_cabeca", Q_LayoutM->FieldByName("PRIMEIRA_CABECA").Value()},
                      {"ultima_cabeca", Q_LayoutM->FieldByName("ULTIMA_CABECA").Value()}});
    };
    Report &classes = ed.SubReport(0, 6, *Q_Classificacao);
    Band &ct = classes.Title(6);
    const Coluna titulosClasse[] = {{0, 45, QT_TR_NOOP("Classificação")}, {45, 20, QT_TR_NOOP("Qtd")},
                                    {65, 25, QT_TR_NOOP("Peso")},         {90, 25, QT_TR_NOOP("Média")},
                                    {115, 25, QT_TR_NOOP("Total@")},      {140, 25, QT_TR_NOOP("Média@")},
                                    {165, 30, QT_TR_NOOP("Valor@")}};
    for (const Coluna &c : titulosClasse)
        ct.Label(c.left, 0, c.width, tr(c.titulo)).Bold();
    ct.HLine(5).DoubleRule();
    Band &cd = classes.Detail(5);
    cd.Text(0, 0, 45, "DESCRICAO");
    cd.Text(45, 0, 20, "QUANTIDADE").AlignRight();
    cd.Text(65, 0, 25, "PESO").Format(kPeso).AlignRight();
    cd.Text(90, 0, 25, "MEDIA").Format(kPeso).AlignRight();
    cd.Text(115, 0, 25, "TOTAL_ARROBA").Format(kArroba).AlignRight();
    cd.Text(140, 0, 25, "MEDIA_ARROBA").Format(kArroba).AlignRight();
    cd.Text(165, 0, 30, "VALOR").Format(kArroba).AlignRight();
    // QUANTIDADE is text in this query, so the head count comes from its window sum, while kilos
    // and arrobas are added up as the rows print. The arrobas are thus a sum of rounded class
    // values.
    Band &cs = classes.Summary(6);
    cs.Label(0, 0, 45, tr("Total Produto:")).Bold();
    cs.Text(45, 0, 20, "QUANTIDADE_ESPECIE").AlignRight().Bold();
    cs.Sum(65, 0, 25, "PESO").Format(kPeso).AlignRight().Bold();
    cs.Sum(115, 0, 25, "TOTAL_ARROBA").Format(kArroba).AlignRight().Bold();

    // Typifications and qualities count by halves, so a carcass whose sides differ shows up with
    // 0.5 in two lines.
    Report &tipos = ed.SubReport(0, 6, *Q_Tipificacao);
    Band &tt = tipos.Title(6);
    tt.Label(0, 0, 45, tr("Tipificação")).Bold();
    tt.Label(45, 0, 20, tr("Qtd")).Bold();
    tt.Label(65, 0, 25, tr("Peso")).Bold();
    Band &td = tipos.Detail(5);
    td.Text(0, 0, 45, "DESCRICAO");
    td.Text(45, 0, 20, "QUANTIDADE").AlignRight();
    td.Text(65, 0, 25, "PESO").Format(kPeso).AlignRight();

    Report &qualidades = ed.SubReport(0, 6, *Q_Qualidade);
    Band &qt = qualidades.Title(6);
    qt.Label(0, 0, 45, tr("Qualidade")).Bold();
    qt.Label(45, 0, 20, tr("Qtd")).Bold();
    qt.Label(65, 0, 25, tr("Peso")).Bold();
    qt.Label(90, 0, 25, tr("Média")).Bold();
    Band &qd = qualidades.Detail(5);
    qd.Text(0, 0, 45, "DESCRICAO");
    qd.Text(45, 0, 20, "QUANTIDADE").AlignRight();
    qd.Text(65, 0, 25, "PESO").Format(kPeso).AlignRight();
    // The mean is kilos per row of sqlMeiasCarcacas, that is per half carcass: halves of 120, 118,
    // 122 and 120 kg give 2.0 heads, 480 kg and a mean of 120.000.
    qd.Text(90, 0, 25, "MEDIA").Format(kArroba).AlignRight();

    // The figures are taken through From() because Q_TotalGeral has no such columns.
    // Q_TotalGeral_Classi holds one row for the whole lot, opened by the handler of Q_LayoutM, and
    // is not narrowed to a species.
    Band &es = especies.Summary(8);
    es.HLine(0).DoubleRule();
    es.Label(0, 2, 45, tr("Total Geral:")).Bold();
    es.Text(45, 2, 20, "QUANTIDADE_TOTAL").From(*Q_TotalGeral_Classi).AlignRight().Bold();
    es.Text(65, 2, 25, "TOTAL_GERAL_PESO").From(*Q_TotalGeral_Classi).Format(kPeso).AlignRight().Bold();
    es.Text(115, 2, 25, "TOTAL_GERAL_ARROBA").From(*Q_TotalGeral_Classi).Format(kArroba).AlignRight().Bold();
    es.HLine(7).DoubleRule();

    // The lot's value per species.
    Report &valor = s.SubReport(0, 14, *Q_Animais_Detalhe);
    valor.KeepTogether = true;
    Band &vt = valor.Title(7);
    vt.Label(0, 1, 60, tr("Animal")).Bold().Framed();
    vt.Label(60, 1, 40, tr("Valor T.")).Bold().Framed().AlignRight();
    Band &vd = valor.Detail(5);
    vd.Text(0, 0, 60, "DESCRICAO").Framed();
    // Money in spite of the field name; the arroba mask is used for its three decimals.
    vd.Text(60, 0, 40, "VALOR_TOTAL_ARROBA").Format(kArroba).Framed().AlignRight();
    Band &vs = valor.Summary(6);
    vs.Label(0, 0, 60, tr("Total Romaneio")).Bold().Framed();
    // The lot's arrobas go by the same field name in Q_LayoutM and Q_TotalGeral_Classi. Here it is
    // read from Q_Animais_Detalhe, where it is the sum of the species' values.
    vs.Text(60, 0, 40, "TOTAL_GERAL_ARROBA").Format(kArroba).Framed().AlignRight().Bold();

    // The carcasses condemned to rendering.
    Report &condenados = s.SubReport(0, 14, *Q_Condenados);
    // No condemned carcass: the part prints blank.
    condenados.BeforePrint = [this](Report &c) { c.Visible = !Q_Condenados->IsEmpty(); };
    Band &nt = condenados.Title(8);
    nt.HLine(0).DoubleRule();
    nt.Label(0, 2, 60, tr("Condenados")).Bold();
    // Works because kCondenados sorts by id_especie_gado first.
    Group &ne = condenados.AddGroup("ID_ESPECIE_GADO");
    ne.KeepTogether = true;
    Band &nh = ne.Header(11);
    DataItem &ncab = nh.Text(0, 0, 120, "ID_ESPECIE_GADO").Bold();
    Query *cq = Q_Condenados.get();
    ncab.OnGetText = [cq](QString &s) { s += " - " + cq->FieldByName("DESCRICAO_ESPECIE").AsString(); };
    nh.Label(0, 5, 45, tr("Classificação")).Bold();
    nh.Label(100, 5, 20, tr("Qtd")).Bold();
    nh.Label(120, 5, 30, tr("Peso")).Bold();
    nh.Label(150, 5, 30, tr("Media@")).Bold();
    Band &nd = condenados.Detail(5);
    nd.Text(0, 0, 50, "DESCRICAO");
    nd.Text(50, 0, 50, "TIPIFICACAO_DESCRICAO");
    nd.Text(100, 0, 20, "QUANTIDADE").AlignRight();
    nd.Text(120, 0, 30, "PESO").Format(kPeso).AlignRight();
    nd.Text(150, 0, 30, "TOTAL_MEDIA_ARROBA").Format(kArroba).AlignRight();
    Band &ns = condenados.Summary(6);
    ns.Label(0, 0, 50, tr("Total Condenados:")).Bold();
    // Covers the condemned heads of the lot and not of one species, because its window in
    // kCondenados spans the whole result; that is why it can stand in the summary of this part.
    ns.Text(100, 0, 20, "QUANTIDADE_ESPECIE").AlignRight().Bold();
    ns.Text(120, 0, 30, "TOTAL_PESO").Format(kPeso).AlignRight().Bold();
    return r;
}

} // namespace purchase
