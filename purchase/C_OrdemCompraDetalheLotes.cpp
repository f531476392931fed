// The "Lotes Abate" tab of the order editor's visual class, with its queries.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The order's slaughter lots. A started lot of a dead-weight order whose pens
// hold no head is left out.
const char *const kLoteAbate = R"SQL(SELECT /*PRG# 3362*/ l.id_lote_abate, l.numero_lote, l.sequencia,
       l.data_abate AS data, l.data_inicio, l.data_fim, l.id_ordem_compra_gado, o.peso_morto,
       SUBSTR(pkg_lote_abate.currais(l.id_lote_abate), 1, 40) AS curral,
       SUBSTR(pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS especie,
       COALESCE(CASE WHEN o.id_entidade_proprietario IS NULL THEN ass.nome
                     ELSE COALESCE(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),
                                   pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado)) END,
                dono.nome) AS pecuarista,
       ass.nome AS assessor,
       SUBSTR(COALESCE(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate),
                       pkg_lote_abate.propriedade_rural(o.id_ordem_compra_gado)), 1, 200) AS procedencia,
       rp.cidade, rp.uf, rp."NomeUF", rp.propriedade_rural, rec.quantidade,
       CASE WHEN EXISTS (SELECT 1 FROM orvik_pec.carcaca_pesagem c WHERE c.id_lote_abate = l.id_lote_abate)
            THEN 'ABATIDO' ELSE 'CURRAL' END AS situacao,
       (SELECT SUM(i.quantidade) FROM orvik_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado) AS quantidade_prevista,
       o.situacao AS situacao_oc,
       CASE WHEN EXISTS (SELECT 1 FROM orvik_pec.acerto_lote al
                           JOIN orvik_pec.acerto a ON a.id_acerto = al.id_acerto
                          WHERE al.id_lote_abate = l.id_lote_abate AND a.encerrado = 1 AND NVL(a.cancelado, 0) = 0)
            THEN 1 ELSE 0 END AS existe_acerto,
       l.data_encerramento, l.usuario_encerramento, l.observacoes_acerto, NVL(l.habilitado_ue, 0) AS habilitado_ue,
       NVL(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS data_liberacao_fat,
       NVL(COALESCE(rp.habilitado_ue, op.habilitado_ue), 0) AS propriedade_habilitado_ue,
       pkg_lote_abate.quantidade_graxaria(l.id_lote_abate) AS quantidade_graxaria
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.propriedade_rural op ON op.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN LATERAL (
  SELECT ci.descricao AS cidade, ci.uf, es.nome AS "NomeUF", pr.descricao AS propriedade_rural, pr.habilitado_ue
  FROM orvik_pec.lote_abate_curral lc
  JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
  JOIN orvik_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
  JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = r.id_propriedade_rural
  LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
  LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
  LEFT JOIN orvik_mat.estado es ON es.uf = ci.uf
  WHERE lc.id_lote_abate = l.id_lote_abate
  ORDER BY lc.id_lote_abate_curral LIMIT 1) rp ON TRUE
LEFT JOIN LATERAL (
  SELECT SUM(lc.quantidade) AS quantidade
  FROM orvik_pec.lote_abate_curral lc
  JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
  JOIN orvik_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
  WHERE lc.id_lote_abate = l.id_lote_abate AND r.id_ordem_compra_gado = o.id_ordem_compra_gado) rec ON TRUE
WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA
  AND NOT (o.peso_morto = 1 AND l.data_inicio IS NOT NULL AND rec.quantidade IS NOT NULL AND rec.quantidade <= 0)
ORDER BY l.sequencia, l.id_lote_abate)SQL";

// The price lines of one lot and weight kind with their computed columns. A
// dead-weight order lists its dead-weight lines; a live-weight order both
// kinds. Line totals keep four decimals, the lot's sums two.
const char *const kLoteAbatePreco = R"SQL(WITH par AS (
  SELECT o.id_ordem_compra_gado, NVL(o.peso_morto, 1) AS peso_morto, NVL(o.funrural_livre, 0) AS funrural_livre,
         o.codigo_indice,
         CASE WHEN pkg_param_ordem_compra_gado.unidade_compra(CAST(:CODIGO_EMPRESA AS numeric)) = '@'
              THEN 15 ELSE 1 END AS divisor
  FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO),
acertos AS (
  SELECT NVL(SUM(a.valor_despesas), 0) AS despesas,
         NVL(SUM(CASE WHEN par.funrural_livre = 0 THEN a.valor_funrural ELSE 0 END), 0) AS funrural
  FROM orvik_pec.acerto a JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto CROSS JOIN par
  WHERE al.id_lote_abate = :ID_LOTE_ABATE AND NVL(a.cancelado, 0) = 0),
impostos AS (
  SELECT NVL(SUM(CASE WHEN t.codigo_tipo_imposto = 5 THEN t.imposto_creditado END), 0) AS irrf,
         NVL(SUM(CASE WHEN t.codigo_tipo_imposto = 11 THEN t.imposto_creditado END), 0) AS csll
  FROM orvik_mat.tributacao_entrada t
  WHERE t.codigo_tipo_tributacao = 1
    AND t.sequencial_nota_entrada IN (
      SELECT nf.sequencial_nota_entrada FROM orvik_pec.acerto_nota_fiscal nf
        JOIN orvik_pec.acerto_lote al ON al.id_acerto = nf.id_acerto
       WHERE al.id_lote_abate = :ID_LOTE_ABATE AND NVL(nf.tipo_nota, ' ') <> 'C')),
linhas AS (
  SELECT p.id_lote_abate_preco, p.id_lote_abate, p.tipo_peso AS tipo, p.id_classificacao_pesagem,
         p.id_tipificacao_gado, p.id_qualidade_carcaca, p.id_idade, p.id_idade AS faixa_idade,
         ida.descricao AS desc_idade, p.quantidade, NVL(p.quantidade_acerto, p.quantidade) AS quantidade_acerto,
         p.peso, CASE WHEN p.tipo_peso = 'V' THEN 0 ELSE NVL(tg.desconto, 0) END AS desconto,
         NVL(p.desconto, 0) AS "DESCONTO EFETUADO", p.desconto_peso, p.percentual_aproveitamento, p.peso_liquido,
         p.valor_unitario_original, p.valor_unitario, p.tipo_bonus, p.valor_bonus, p.valor_desconto_funrural,
         p.id_especie_gado_nota, p.especie_pauta,
         CASE WHEN NVL(p.rastreado, 0) <> 0 THEN 'S' ELSE 'N' END AS rastreado,
         p.id_lote_abate_preco_condenacao, p.justificativa_alteracao_valor, p.situacao_aprovacao,
         p.id_motivo_reclassificacao,
         c.descricao AS classificacao, c.id_especie_gado, ec.descricao AS "ESPECIE PESAGEM",
         SUBSTR(tg.descricao, 1, 3) AS tipificacao, tg.descricao AS tipificacao_normal, q.descricao,
         CASE WHEN c.tipo_desconto = 'P' THEN '%'
              ELSE SUBSTR(pkg_indice.cifra_moeda(par.codigo_indice), 1, 5) END AS unidade_desconto,
         CASE WHEN c.tipo_desconto = 'P' THEN c.percentual_desconto
              ELSE pkg_classificacao_pesagem.valor_desconto_por_indice(c.id_classificacao_pesagem, par.codigo_indice)
              END AS desconto_classificacao,
         p.valor_unitario_original
           - NVL(ROUND(p.valor_unitario_original * p.desconto / 100, 2), 0)
           + NVL(ROUND(CASE WHEN p.tipo_bonus = 'V' THEN p.valor_bonus
                            ELSE p.valor_unitario_original * p.valor_bonus / 100 END, 2), 0) AS unitario_calculado,
         CASE WHEN p.tipo_bonus = 'P' THEN '%'
              ELSE SUBSTR(pkg_indice.cifra_moeda(par.codigo_indice), 1, 5) END AS unidade_bonus,
         p.peso_liquido * p.valor_unitario / par.divisor AS bruto,
         en.descricao AS especie_nota, ep.descricao AS desc_especie_pauta
  FROM orvik_pec.lote_abate_preco p
  CROSS JOIN par
  LEFT JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN orvik_pec.especie_gado ec ON ec.id_especie_gado = c.id_especie_gado
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = p.id_tipificacao_gado
  LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
  LEFT JOIN orvik_pec.idade ida ON ida.id_idade = p.id_idade
  LEFT JOIN orvik_pec.especie_gado en ON en.id_especie_gado = p.id_especie_gado_nota
  LEFT JOIN orvik_pec.especie_gado ep ON ep.id_especie_gado = p.especie_pauta
  WHERE p.id_lote_abate = :ID_LOTE_ABATE AND p.tipo_peso = CAST(:TIPO_PESO AS varchar)
    AND (p.tipo_peso = CASE WHEN par.peso_morto = 0 THEN 'V' ELSE 'M' END
         OR (p.tipo_peso = 'M' AND par.peso_morto = 0))
    AND p.quantidade > 0),
totais AS (
  SELECT l.*, ROUND(l.bruto, 4) AS total,
         SUM(l.quantidade) OVER () AS quantidade_total,
         ROUND(SUM(l.bruto) OVER (), 2) AS total_geral,
         SUM(ROUND(l.bruto, 4)) OVER () AS soma_total,
         SUM(ROUND(l.bruto, 4)) OVER (PARTITION BY l.id_especie_gado) AS soma_especie,
         NVL(SUM(l.valor_desconto_funrural) OVER (), 0) AS funrural_linhas
  FROM linhas l)
SELECT /*PRG# 3362*/ t.id_lote_abate_preco, t.id_lote_abate,
       CASE t.tipo WHEN 'V' THEN 'Vivo' ELSE 'Morto' END AS tipo_peso,
       t.id_classificacao_pesagem, t.id_tipificacao_gado, t.id_qualidade_carcaca, t.id_idade, t.faixa_idade,
       t.desc_idade, t.quantidade, t.quantidade_acerto, t.peso, t.desconto, t."DESCONTO EFETUADO", t.desconto_peso,
       t.percentual_aproveitamento, t.peso_liquido, t.valor_unitario_original, t.valor_unitario, t.tipo_bonus,
       t.valor_bonus, t.valor_desconto_funrural, t.id_especie_gado_nota, t.especie_pauta, t.rastreado,
       t.id_lote_abate_preco_condenacao, t.justificativa_alteracao_valor, t.situacao_aprovacao,
       t.id_motivo_reclassificacao, t.classificacao, t.id_especie_gado, t."ESPECIE PESAGEM", t.tipificacao,
       t.tipificacao_normal, t.descricao, t.unidade_desconto, t.desconto_classificacao, t.unitario_calculado,
       t.unidade_bonus, t.total, t.especie_nota, t.desc_especie_pauta, t.quantidade_total, t.total_geral,
       a.despesas, CAST(:ADIANTAMENTO AS numeric) AS valor_adiantamento, a.funrural,
       CASE WHEN a.funrural <> 0 THEN a.funrural ELSE t.funrural_linhas END AS valor_funrural,
       i.irrf AS valor_irrf, i.csll AS valor_csll,
       t.total_geral - a.despesas - CAST(:ADIANTAMENTO AS numeric)
         - CASE WHEN a.funrural <> 0 THEN a.funrural ELSE t.funrural_linhas END - i.irrf - i.csll
         AS valor_total_geral,
       CASE WHEN NVL(t.soma_total, 0) = 0 THEN 0 ELSE ROUND(t.soma_especie * 100 / t.soma_total, 2) END
         AS percentual_especie,
       CASE WHEN NVL(t.soma_total, 0) = 0 THEN 0 ELSE ROUND(t.total * 100 / t.soma_total, 2) END
         AS percentual_total
FROM totais t CROSS JOIN acertos a CROSS JOIN impostos i
ORDER BY t.tipo, t."ESPECIE PESAGEM", t.id_lote_abate_preco)SQL";

// Heads and weight of the lot's lines of the order's weight kind.
const char *const kTotalLoteAbatePreco = R"SQL(SELECT /*PRG# 3362*/
       NVL(SUM(NVL(p.quantidade_acerto, p.quantidade)), 0) AS quantidade, NVL(SUM(p.peso), 0) AS peso,
       NVL(SUM(p.quantidade), 0) AS quantidade_total
FROM orvik_pec.lote_abate_preco p
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
WHERE p.id_lote_abate = :ID_LOTE_ABATE AND l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
  AND p.tipo_peso = CASE WHEN NVL(o.peso_morto, 1) = 0 THEN 'V' ELSE 'M' END AND p.peso <> 0)SQL";

// The lot's value, heads, Funrural and bonuses: gross by note species rounded
// to cents, the Funrural charged by its settlements (shared by their lots)
// when there is any, else the lines' own.
const char *const kTotalLAPreco = R"SQL(WITH o AS (
  SELECT NVL(peso_morto, 1) AS peso_morto, NVL(funrural_livre, 0) AS funrural_livre
  FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = :id_ordem_compra_gado),
linhas AS (
  SELECT p.id_especie_gado_nota,
         p.peso_liquido * p.valor_unitario
           / CASE WHEN pkg_param_ordem_compra_gado.unidade_compra(CAST(:codigo_empresa AS numeric)) = '@'
                  THEN 15 ELSE 1 END AS bruto,
         NVL(p.quantidade_acerto, p.quantidade) AS cabecas
  FROM orvik_pec.lote_abate_preco p CROSS JOIN o
  WHERE p.id_lote_abate = :id_lote_abate AND p.tipo_peso = CASE WHEN o.peso_morto = 0 THEN 'V' ELSE 'M' END),
especies AS (
  SELECT ROUND(SUM(l.bruto), 2) AS bruto, SUM(l.cabecas) AS cabecas,
         SUM(CASE WHEN o.funrural_livre = 1 THEN 0
                  ELSE ROUND(l.bruto * CAST(:aliquota_funrural AS numeric) / 100, 2) END) AS funrural
  FROM linhas l CROSS JOIN o GROUP BY l.id_especie_gado_nota),
bonus AS (
  SELECT NVL(SUM(bp.bonus_fidelidade), 0) AS fidelidade, NVL(SUM(NVL(bl.bonus_ue, 0)), 0) AS ue,
         NVL(SUM(NVL(bl.bonus_peso, 0) + NVL(bl.bonus_acabamento, 0) + NVL(bl.bonus_idade, 0)), 0) AS qualidade
  FROM orvik_pec.bonus_pecuarista_lote bl
  JOIN orvik_pec.bonus_pecuarista bp ON bp.id_bonus_pecuarista = bl.id_bonus_pecuarista
  WHERE bl.id_lote_abate = :id_lote_abate),
acertos AS (
  SELECT NVL(SUM(CASE WHEN NVL(pr.imprime_inss, 0) = 1 AND o.funrural_livre = 0
                      THEN a.valor_funrural / (SELECT COUNT(*) FROM orvik_pec.acerto_lote x
                                                WHERE x.id_acerto = a.id_acerto)
                      ELSE 0 END), 0) AS funrural
  FROM orvik_pec.acerto a
  JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto
  CROSS JOIN o
  LEFT JOIN orvik_pec.parametros pr ON pr.codigo_empresa = :codigo_empresa
  WHERE al.id_lote_abate = :id_lote_abate AND NVL(a.cancelado, 0) = 0),
v AS (
  SELECT NVL(SUM(e.bruto), 0) AS total_geral, NVL(SUM(e.cabecas), 0) AS total_cabecas,
         NVL(SUM(e.funrural), 0) AS funrural_linhas
  FROM especies e),
r AS (
  SELECT v.total_geral, v.total_cabecas,
         CASE WHEN ac.funrural <> 0 THEN ac.funrural ELSE v.funrural_linhas END AS valor_funrural,
         b.fidelidade AS perc_bonus_fidelidade, b.ue AS perc_bonus_ue, b.qualidade AS perc_bonus_qualidade,
         CAST(:programa_bonus AS numeric) = 1 AND CAST(:participa_programa_bonus AS numeric) = 1 AS com_bonus,
         CAST(:propriedade_habilitado_ue AS numeric) = 1 AS ue_habilitado
  FROM v CROSS JOIN bonus b CROSS JOIN acertos ac)
SELECT /*PRG# 3362*/ r.total_geral, r.total_cabecas, r.valor_funrural, r.perc_bonus_fidelidade, r.perc_bonus_ue,
       r.perc_bonus_qualidade,
       CASE WHEN r.com_bonus THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_fidelidade / 100, 2)
            ELSE 0 END AS bonus_fidelidade,
       CASE WHEN r.com_bonus AND r.ue_habilitado
            THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_ue / 100, 2) ELSE 0 END AS bonus_ue,
       CASE WHEN r.com_bonus THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_qualidade / 100, 2)
            ELSE 0 END AS bonus_qualidade,
       (r.total_geral - r.valor_funrural)
         + CASE WHEN r.com_bonus THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_fidelidade / 100, 2)
                ELSE 0 END
         + CASE WHEN r.com_bonus AND r.ue_habilitado
                THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_ue / 100, 2) ELSE 0 END
         + CASE WHEN r.com_bonus THEN ROUND((r.total_geral - r.valor_funrural) * r.perc_bonus_qualidade / 100, 2)
                ELSE 0 END AS valor_liquido
FROM r)SQL";

// Condemned carcasses of a lot (rendering typifications) by class, species and typification.
const char *const kCondenados = R"SQL(SELECT /*PRG# 3362*/ c.descricao AS classificacao, e.descricao AS especie,
       t.descricao AS tipificacao, TO_CHAR(COUNT(*), 'FM0000.0') AS quantidade,
       SUM(NVL(p.peso1, 0) + NVL(p.peso2, 0)) AS peso,
       ROUND(SUM(SUM(NVL(p.peso1, 0) + NVL(p.peso2, 0))) OVER (), 3) AS total_peso,
       ROUND(TRUNC(SUM(NVL(p.peso1, 0) + NVL(p.peso2, 0)) / 15 / COUNT(*), 4), 3) AS total_media_arroba,
       TO_CHAR(SUM(COUNT(*)) OVER (), 'FM0000.0') AS quantidade_especie
FROM orvik_pec.carcaca_pesagem p
JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
LEFT JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado
WHERE p.id_lote_abate = :id_lote_abate AND t.graxaria = 1
GROUP BY c.descricao, c.peso_inicial, e.descricao, t.descricao
ORDER BY c.peso_inicial, c.descricao, e.descricao, t.descricao)SQL";

} // namespace

// Creates the queries first, because the grids, lookups and bound controls further down take their
// data sources by value. TabSheet12 and DS_MainTable must already be set when this runs: the first
// is the parent of the layout, the second feeds the commission box at the end. Nothing is opened
// here, so the parameters of the queries still have to be bound before the tab shows data.
void TCF_OrdemCompraDetalhe::CriaLotesAbate(const FormKit &kit)
{
    // Queries.
    Q_LoteAbate = kit.NewQuery("Q_LoteAbate", kLoteAbate, &DS_LoteAbate);
    // Only the settlement note and the EU flag are written back, found by ID_LOTE_ABATE. The rest
    // of kLoteAbate is joined, computed or just shown. These two columns match the two places
    // where the tab lets the user edit a lot, DBMemo_ObservacaoAcerto and cxGrid2HabilitadoUE;
    // another editable lot column needs an entry here too.
    UpdLoteAbate = NewUpdateSql(this, Q_LoteAbate,
                                {"ORVIK_PEC.LOTE_ABATE",
                                 {"OBSERVACOES_ACERTO", "HABILITADO_UE"},
                                 {"ID_LOTE_ABATE"},
                                 {},
                                 false,
                                 true,
                                 false});
    // TIPO_PESO picks the kind of line, within what the order allows: a dead-weight order gives
    // lines for 'M' and none for 'V', a live-weight order gives either. Lines with no heads are
    // left out. The settlement and tax sums are single-row aggregates, so cross joining them does
    // not multiply the lines. ADIANTAMENTO needs a value, since a null one makes VALOR_TOTAL_GERAL
    // null.
    Q_LoteAbatePreco = kit.NewQuery("Q_LoteAbatePreco", kLoteAbatePreco, &DS_LoteAbatePreco);
    // DESCONTO needs its own expression because the result has two discounts: the field DESCONTO
    // is the one of the typification, and "DESCONTO EFETUADO" is the one stored in the line.
    // Without the override, saving a line would replace its discount with the typification's. A
    // null Funrural is stored as 0. Bonus columns are not in the list, so a change to them in the
    // dataset is not written.
    UpdLoteAbatePreco = NewUpdateSql(
        this, Q_LoteAbatePreco,
        {"ORVIK_PEC.LOTE_ABATE_PRECO",
         {"QUANTIDADE", "DESCONTO", "PESO_LIQUIDO", "ID_ESPECIE_GADO_NOTA", "ESPECIE_PAUTA", "VALOR_UNITARIO",
          "QUANTIDADE_ACERTO", "PESO", "VALOR_DESCONTO_FUNRURAL", "PERCENTUAL_APROVEITAMENTO",
          "ID_CLASSIFICACAO_PESAGEM", "ID_TIPIFICACAO_GADO", "ID_QUALIDADE_CARCACA", "VALOR_UNITARIO_ORIGINAL",
          "JUSTIFICATIVA_ALTERACAO_VALOR", "ID_MOTIVO_RECLASSIFICACAO"},
         {"ID_LOTE_ABATE_PRECO"},
         {{"DESCONTO", ":\"DESCONTO EFETUADO\""}, {"VALOR_DESCONTO_FUNRURAL", "NVL(:VALOR_DESCONTO_FUNRURAL, 0)"}},
         false,
         true,
         false});
    // Reads the line kind from the order, not from a parameter, with a null peso_morto taken as
    // dead weight. Lines whose weight is zero or null are skipped. QUANTIDADE prefers the settled
    // heads and QUANTIDADE_TOTAL the original ones: a line of 10 heads settled as 9 gives 9 and
    // 10.
    Q_TotalLoteAbatePreco = kit.NewQuery("Q_TotalLoteAbatePreco", kTotalLoteAbatePreco);
    // Returns one row even for a lot without price lines, as its parts are aggregates, so the
    // totals panel shows zeros and not blanks. A settlement's Funrural is divided by its number of
    // lots: 300 over 3 lots gives 100 to this one. It is counted only if imprime_inss is 1 and the
    // order is not funrural_livre; if the sum is 0, the Funrural worked out from the lines is
    // used.
    Q_TotalLAPreco = kit.NewQuery("Q_TotalLAPreco", kTotalLAPreco, &DS_TotalLAPreco);
    // An aggregate without GROUP BY gives one row even when the lot has no settlement, and NVL
    // turns that null sum into 0. Cancelled settlements do not count; a null cancelado means not
    // cancelled.
    Q_AdiantamentoAcerto = kit.NewQuery(
        "Q_AdiantamentoAcerto",
        "SELECT /*PRG# 3362*/ NVL(SUM(a.valor_adiantamento), 0) AS valor_adiantamento FROM orvik_pec.acerto a "
        "JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto "
        "WHERE al.id_lote_abate = :ID_LOTE_ABATE AND NVL(a.cancelado, 0) = 0");
    // Plain locals, because in this method the two sources serve just the lookups of
    // colEspecieNota and colEspeciePauta. They must be filled before those columns are made.
    DataSource *DS_EspecieGado = nullptr;
    DataSource *DS_EspecieGadoPauta = nullptr;
    // The choices for the note species: the species found in the items of the order's producer
    // notes. DISTINCT keeps a species that appears in several items from being listed more than
    // once. An order with no such notes gives an empty list.
    Q_EspecieGado = kit.NewQuery(
        "Q_EspecieGado",
        "SELECT /*PRG# 3362*/ DISTINCT e.id_especie_gado, e.descricao FROM orvik_pec.nota_fiscal_produtor n "
        "JOIN orvik_pec.item_nota_fiscal_produtor i ON i.id_nota_fiscal_produtor = n.id_nota_fiscal_produtor "
        "JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado "
        "WHERE n.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO ORDER BY e.descricao",
        &DS_EspecieGado);
    // The choices for the pauta species come from another place: the classifications of the price
    // lines in the order's lots. It covers all lots of the order, not just the selected one, so it
    // needs the order's id and not the lot's.
    Q_EspecieGadoPauta = kit.NewQuery(
        "Q_EspecieGadoPauta",
        "SELECT /*PRG# 3362*/ DISTINCT e.id_especie_gado, e.descricao FROM orvik_pec.lote_abate l "
        "JOIN orvik_pec.lote_abate_preco p ON p.id_lote_abate = l.id_lote_abate "
        "JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem "
        "JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado "
        "WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO ORDER BY e.descricao",
        &DS_EspecieGadoPauta);
    // Has no data source, so no control here shows it. The totals are window sums repeated on each
    // row. The average is weight / 15 / heads, cut to four decimals and then rounded to three: 451
    // kg in 2 carcasses gives 15.0333, then 15.033. The counts come as text, 2 being "0002.0", so
    // they are not numeric fields.
    Q_Condenados = kit.NewQuery("Q_Condenados", kCondenados);

    // "Lotes Abate": the lots above, the price lines with their buttons, the totals under them.
    auto *aba = new QVBoxLayout(TabSheet12);
    aba->setContentsMargins(2, 2, 2, 2);

    // The lot query binds ID_ORDEM_COMPRA, while the price queries call the same key
    // ID_ORDEM_COMPRA_GADO. City, state and rural property come from the lot's first pen only. A
    // lot without pens has a null quantity and stays in the list; one whose pens add up to 0 is
    // dropped once it has started, if the order is dead-weight.
    gbLotes = kit.Make<QGroupBox>(TabSheet12, "gbLotes");
    kit.Caption(gbLotes, QT_TR_NOOP("Lotes"));
    {
        auto *l = new QHBoxLayout(gbLotes);
        cxGrid2 = kit.Grid(gbLotes, "cxGrid2", cxGrid2DBTableView1, "cxGrid2DBTableView1", DS_LoteAbate);
        // Several lots can be marked at once, so code that acts on the selection must not assume a
        // single row.
        cxGrid2DBTableView1->SetMultiSelect(true);
        kit.Column(cxGrid2DBTableView1, "cxGrid2Lote", "NUMERO_LOTE", QT_TR_NOOP("Lote"), 60);
        // With no owner entity on the order, this is the advisor's name. Otherwise the name found
        // for the lot comes first, then the one for the order, and the owner's own name if both
        // are null.
        kit.Column(cxGrid2DBTableView1, "cxGrid2Pecuarista", "PECUARISTA", QT_TR_NOOP("Pecuarista"), 180);
        kit.Column(cxGrid2DBTableView1, "cxGrid2Procedencia", "PROCEDENCIA", QT_TR_NOOP("Procedência"), 180);
        cxGrid2Especie = kit.Column(cxGrid2DBTableView1, "cxGrid2Especie", "ESPECIE", QT_TR_NOOP("Espécie(s)"), 54);
        // Heads in the lot's pens that were received under this same order; blank, not 0, when
        // there are none.
        kit.Column(cxGrid2DBTableView1, "cxGrid2Quantidade", "QUANTIDADE", QT_TR_NOOP("Qtde Recebida"), 105);
        kit.Column(cxGrid2DBTableView1, "cxGrid2Graxaria", "QUANTIDADE_GRAXARIA", QT_TR_NOOP("Graxaria"), 60);
        kit.Column(cxGrid2DBTableView1, "cxGrid2Data", "DATA", QT_TR_NOOP("Data Abate"), 90);
        kit.Column(cxGrid2DBTableView1, "cxGrid2Sequencia", "SEQUENCIA", QT_TR_NOOP("Sequência"), 70);
        // This is the lot's state, not the order's, which the query returns as SITUACAO_OC. It
        // reads ABATIDO as soon as one carcass weighing exists for the lot, and CURRAL until then.
        kit.Column(cxGrid2DBTableView1, "cxGrid2Situacao", "SITUACAO", QT_TR_NOOP("Situação"), 70);
        cxGrid2HabilitadoUE = kit.Column(cxGrid2DBTableView1, "cxGrid2HabilitadoUE", "HABILITADO_UE",
                                         QT_TR_NOOP("Habilitado União Européia"), 150);
        // The query turns a null flag into 0, so a lot never marked shows as unchecked and not as
        // a third state.
        cxGrid2HabilitadoUE->SetCheckBox("1", "0");
        // Posts the tick when it is changed, without waiting for the user to leave the row.
        cxGrid2HabilitadoUE->SetImmediatePost(true);
        // Hidden, but still a column of the view, so the key of a row can be read through the
        // grid.
        kit.Column(cxGrid2DBTableView1, "cxGrid2Id", "ID_LOTE_ABATE", QT_TR_NOOP("ID_LOTE_ABATE"), 60)
            ->SetVisible(false);
        // Leaves the EU flag as the one editable column. The loop goes over the columns that exist
        // at this point, so it has to stay after the last kit.Column call; a column added below it
        // would keep its default editing state.
        for (int i = 0; i < cxGrid2DBTableView1->ColumnCount(); ++i)
            cxGrid2DBTableView1->Column(i)->SetEditing(cxGrid2DBTableView1->Column(i) == cxGrid2HabilitadoUE);
        l->addWidget(cxGrid2, 1);
        auto *botoes = new ToolBar(gbLotes, "ToolBar_Lotes");
        btnEscalaAbate = kit.Button(botoes, "btnEscalaAbate", QT_TR_NOOP("Cadastrar Escala de Abate"));
        l->addWidget(botoes);
    }
    // The lots and the price lines share the spare height 2 to 3; the footer row has no stretch
    // and takes what it needs.
    aba->addWidget(gbLotes, 2);

    gbPrecosLote = kit.Make<QGroupBox>(TabSheet12, "gbPrecosLote");
    kit.Caption(gbPrecosLote, QT_TR_NOOP("Preços do Lote"));
    {
        auto *l = new QHBoxLayout(gbPrecosLote);
        auto *esquerda = new QVBoxLayout;
        l->addLayout(esquerda, 1);
        // The two pages stay empty and the control is held to 28 pixels, so just the tabs show.
        // One grid below serves both: what it lists depends on the TIPO_PESO bound to
        // Q_LoteAbatePreco, so a change of tab has to rebind and reopen that query.
        PageControlPrecosLote = kit.Tabs(gbPrecosLote, "PageControlPrecosLote");
        TabSheetPesoMorto = kit.Page(PageControlPrecosLote, "TabSheetPesoMorto", QT_TR_NOOP("Carcaças Abatidas"));
        TabSheetPesoVivo = kit.Page(PageControlPrecosLote, "TabSheetPesoVivo", QT_TR_NOOP("Peso Vivo"));
        PageControlPrecosLote->setMaximumHeight(28);
        esquerda->addWidget(PageControlPrecosLote);
        TcxGridTableView *view = nullptr;
        // Put together by hand, as the view must be a banded one: grid, view, object names and
        // data source are each set here. The view pointer of the base type is what kit.Column is
        // given.
        cxGrid1 = new TcxGrid(gbPrecosLote);
        cxGrid1->setObjectName("cxGrid1");
        cxGrid1DBBandedTableView1 = new TcxGridBandedTableView(cxGrid1);
        cxGrid1DBBandedTableView1->setObjectName("cxGrid1DBBandedTableView1");
        cxGrid1DBBandedTableView1->SetDataSource(DS_LoteAbatePreco);
        view = cxGrid1DBBandedTableView1;
        // The order of these two calls fixes the band numbers used below: 0 for the weighing and 1
        // for the entry note. A band added before them would shift the columns under the wrong
        // title.
        cxGrid1DBBandedTableView1->AddBand(kit.Tr(QT_TR_NOOP("Pesagem")), 696);
        cxGrid1DBBandedTableView1->AddBand(kit.Tr(QT_TR_NOOP("Nota Fiscal de Entrada")));
        // Makes a column, keeps it in the member passed by reference, puts it in its band and
        // turns editing off. So each column of this grid starts read-only, including the two with
        // lookups; one meant for typing needs SetEditing(true) after this call.
        auto coluna = [&](TcxGridColumn *&membro, const char *nome, const char *campo, const char *titulo, int largura,
                          int banda) {
            membro = kit.Column(view, nome, campo, titulo, largura);
            membro->SetBand(banda);
            membro->SetEditing(false);
        };
        // The field name has a space and must match the quoted alias in kLoteAbatePreco. It is the
        // species of the line's classification, not the one chosen for the note.
        coluna(colEspecie, "colEspecie", "ESPECIE PESAGEM", QT_TR_NOOP("Espécie"), 90, 0);
        coluna(colClassificacao, "colClassificacao", "CLASSIFICACAO", QT_TR_NOOP("Clas."), 70, 0);
        colClassificacao->SetEllipsis(true);
        // The number means nothing without the untitled column next to it: a percentage if the
        // classification's tipo_desconto is 'P', otherwise an amount in the currency of the
        // order's index.
        coluna(colDescontoClassificacao, "colDescontoClassificacao", "DESCONTO_CLASSIFICACAO", QT_TR_NOOP("Desc"), 50, 0);
        coluna(colUnidadeDesconto, "colUnidadeDesconto", "UNIDADE_DESCONTO", "", 25, 0);
        coluna(colTipificacao, "colTipificacao", "TIPIFICACAO", QT_TR_NOOP("Tipif."), 50, 0);
        colTipificacao->SetEllipsis(true);
        // The typification's standard discount, forced to 0 on live-weight lines. The discount
        // really applied to the line is colDescontoEfetuado, which has the same title.
        coluna(colDescontoTipificacao, "colDescontoTipificacao", "DESCONTO", QT_TR_NOOP("Desc(%)"), 65, 0);
        // DESCRICAO is the carcass quality's description; the classification and the typification
        // have their own aliases in the query.
        coluna(colQualidade, "colQualidade", "DESCRICAO", QT_TR_NOOP("Qualid"), 60, 0);
        colQualidade->SetEllipsis(true);
        coluna(colIdade, "colIdade", "DESC_IDADE", QT_TR_NOOP("Idade"), 60, 0);
        coluna(colQuantidade, "colQuantidade", "QUANTIDADE", QT_TR_NOOP("Qtde"), 50, 0);
        coluna(colPeso, "colPeso", "PESO", QT_TR_NOOP("Peso Bruto"), 90, 0);
        colPeso->SetFooter(FooterKind::Sum, "##,###,##0.00");
        // A local is enough here: the helper needs a pointer to fill, and the column is hidden at
        // once. It keeps the approval state reachable through the view.
        TcxGridColumn *situacao = nullptr;
        coluna(situacao, "colSituacaoAprovacao", "SITUACAO_APROVACAO", QT_TR_NOOP("Situação"), 40, 0);
        situacao->SetVisible(false);
        coluna(colDescontoPeso, "colDescontoPeso", "DESCONTO_PESO", QT_TR_NOOP("Desc(Kg)"), 70, 0);
        coluna(colDescontoEfetuado, "colDescontoEfetuado", "DESCONTO EFETUADO", QT_TR_NOOP("Desc(%)"), 65, 0);
        // Like the classification discount, read it with the unit column that follows: '%' for
        // bonus type 'P', else the currency sign.
        coluna(colBonus, "colBonus", "VALOR_BONUS", QT_TR_NOOP("Bônus"), 55, 0);
        coluna(colUnidadeBonus, "colUnidadeBonus", "UNIDADE_BONUS", "", 25, 0);
        coluna(colPesoLiquido, "colPesoLiquido", "PESO_LIQUIDO", QT_TR_NOOP("Peso Líq.(Kg)"), 105, 0);
        colPesoLiquido->SetFooter(FooterKind::Sum, "##,###,##0.00");
        coluna(colRastreado, "colRastreado", "RASTREADO", QT_TR_NOOP("Ras."), 35, 0);
        // The heads as settled, which fall back to the weighed heads of colQuantidade when no
        // settled number is stored.
        coluna(colQuantidadeAcerto, "colQuantidadeAcerto", "QUANTIDADE_ACERTO", QT_TR_NOOP("Qtde"), 50, 1);
        coluna(colEspeciePauta, "colEspeciePauta", "ESPECIE_PAUTA", QT_TR_NOOP("Espécie Pauta"), 105, 1);
        // The cell shows the description while the field holds the species id, so what is saved in
        // ESPECIE_PAUTA is the id.
        colEspeciePauta->SetLookup(DS_EspecieGadoPauta, "ID_ESPECIE_GADO", "DESCRICAO");
        colEspeciePauta->SetImmediatePost(true);
        coluna(colEspecieNota, "colEspecieNota", "ID_ESPECIE_GADO_NOTA", QT_TR_NOOP("Espécie Nota"), 100, 1);
        colEspecieNota->SetLookup(DS_EspecieGado, "ID_ESPECIE_GADO", "DESCRICAO");
        colEspecieNota->SetImmediatePost(true);
        // Three prices side by side. The calculated one takes the negotiated price, subtracts the
        // line's discount and adds its bonus, each rounded to cents: 200 with 5% off and a 2%
        // bonus gives 200 - 10 + 4 = 194. It is for comparison; the total is worked out from the
        // adjusted price, VALOR_UNITARIO, and only the negotiated and adjusted prices are stored.
        coluna(colUnitarioOriginal, "colUnitarioOriginal", "VALOR_UNITARIO_ORIGINAL", QT_TR_NOOP("Unit. Negociado"), 105, 1);
        coluna(colUnitarioCalculado, "colUnitarioCalculado", "UNITARIO_CALCULADO", QT_TR_NOOP("Unit. Calculado"), 105, 1);
        coluna(colValorUnitario, "colValorUnitario", "VALOR_UNITARIO", QT_TR_NOOP("Unit. Ajustado"), 105, 1);
        // Net weight times the adjusted price, divided by 15 when the company buys by '@'. So 300
        // kg at 200 is 4000 by '@' and 60000 by any other unit. The line keeps four decimals, and
        // TOTAL_GERAL rounds the sum of the unrounded lines to two.
        coluna(colTotal, "colTotal", "TOTAL", QT_TR_NOOP("Total"), 100, 1);
        coluna(colValorFunrural, "colValorFunrural", "VALOR_DESCONTO_FUNRURAL", QT_TR_NOOP("Vlr.Funrural"), 90, 1);
        // Share of all lines of the same species in the lot's total, so lines of one species
        // repeat the same figure. With lines of 3000 and 1000 of one species and 4000 of another,
        // the first two show 50 here, but 37.5 and 12.5 under "% Total". A total of zero gives 0,
        // which avoids a division by zero.
        coluna(colPercentualEspecie, "colPercentualEspecie", "PERCENTUAL_ESPECIE", QT_TR_NOOP("% Esp."), 60, 1);
        coluna(colPercentualTotal, "colPercentualTotal", "PERCENTUAL_TOTAL", QT_TR_NOOP("% Total"), 65, 1);
        cxGrid1DBBandedTableView1->SetGoToNextCellOnEnter(true);
        esquerda->addWidget(cxGrid1, 1);

        // A column of buttons on the right.
        auto *botoes = new QWidget(gbPrecosLote);
        botoes->setObjectName("Panel_BotoesPrecosLote");
        auto *bl = new QVBoxLayout(botoes);
        bl->setContentsMargins(0, 0, 0, 0);
        // Adds each button at the bottom of the column, so the order of the calls below is the
        // order on screen; the numbers in the member names do not follow it. The fixed width keeps
        // the buttons equal whatever their captions.
        auto botao = [&](SpeedButton *&membro, const char *nome, const char *texto, const char *dica) {
            membro = new SpeedButton(botoes, nome);
            kit.Caption(membro, texto);
            kit.Hint(membro, dica);
            membro->setFixedWidth(90);
            bl->addWidget(membro);
        };
        botao(SpeedButton1, "SpeedButton1", QT_TR_NOOP("Preços"), QT_TR_NOOP("Altera Preços do Lote "));
        botao(SpeedButton4, "SpeedButton4", QT_TR_NOOP("Classif."), QT_TR_NOOP("Alterar Classificação"));
        botao(SpeedButton3, "SpeedButton3", QT_TR_NOOP("Romaneio"), QT_TR_NOOP("Imprime Romaneio de Abate"));
        botao(SpeedButton5, "SpeedButton5", QT_TR_NOOP("Imp. Acerto"), QT_TR_NOOP("Imprimir Acerto"));
        botao(SpeedButton2, "SpeedButton2", QT_TR_NOOP("Pesagem"), QT_TR_NOOP("Gera Pesagem das Carcaças"));
        botao(btnAcerto, "btnAcerto", QT_TR_NOOP("Acerto"), QT_TR_NOOP("Acerto"));
        botao(b_LiberaFaturamento, "b_LiberaFaturamento", QT_TR_NOOP("Faturamento"),
              QT_TR_NOOP("Libera Ordem de Compra para o Faturamento."));
        // Takes the free space under the last button and keeps the buttons at the top; a new
        // button has to be added before this.
        bl->addStretch(1);
        // Starts disabled, so the settlement cannot be opened from here until other code turns the
        // button on.
        btnAcerto->setEnabled(false);
        l->addWidget(botoes);
    }
    aba->addWidget(gbPrecosLote, 3);

    // Totals, the settlement note, the single receipt and the commission.
    auto *rodape = new QHBoxLayout;
    aba->addLayout(rodape);
    pnlTotaisLote = kit.Make<QFrame>(TabSheet12, "pnlTotaisLote");
    pnlTotaisLote->setFrameShape(QFrame::StyledPanel);
    {
        auto *g = new QGridLayout(pnlTotaisLote);
        g->setContentsMargins(4, 2, 4, 2);
        // Holds just the source; the helper below pairs it with a field name for each value.
        const Bind t{DS_TotalLAPreco, {}};
        // Each text is bound to one column of kTotalLAPreco, so the panel follows Q_TotalLAPreco
        // and needs no code to fill it. The helper creates the control but does not place it; that
        // happens in the addWidget calls further down.
        auto valor = [&](TDBText *&membro, const char *nome, const char *campo) {
            membro = kit.Make<TDBText>(pnlTotaisLote, nome, Bind{t.source, QString::fromUtf8(campo)});
            membro->setMinimumWidth(90);
            membro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        };
        auto rotulo = [&](QLabel *&membro, const char *nome, const char *texto) {
            membro = kit.Make<QLabel>(pnlTotaisLote, nome);
            kit.Caption(membro, texto);
        };
        // Kept in a local since no member holds this label; it still needs a pointer until it is
        // placed in the grid.
        QLabel *cabecas = nullptr;
        rotulo(lblValorBruto, "lblValorBruto", QT_TR_NOOP("Valor Bruto"));
        valor(DBText_TotalGeral, "DBText_TotalGeral", "TOTAL_GERAL");
        rotulo(cabecas, "lblCabecas", QT_TR_NOOP("Cabeças"));
        valor(DBText_TotalCabecas, "DBText_TotalCabecas", "TOTAL_CABECAS");
        // The amount beside this caption is the lot's Funrural, not the discounts of the price
        // lines.
        rotulo(lblDescontoLote, "lblDescontoLote", QT_TR_NOOP("Desconto"));
        valor(DBText_FunruralLote, "DBText_FunruralLote", "VALOR_FUNRURAL");
        // Gets no caption here. The rate goes into the query as the parameter aliquota_funrural
        // and is not among its result columns, so the text has to be set by code and not by a
        // binding.
        lblAliquotaFunruralLote = kit.Make<QLabel>(pnlTotaisLote, "lblAliquotaFunruralLote");
        // Each bonus has an amount and a percentage. The amount is 0 unless the bonus programme is
        // on and the producer takes part, and the EU one also needs an enabled property. The
        // percentages are not subject to those conditions, so a lot can show 2 here beside an
        // amount of 0.
        rotulo(lblBonusFidelidade, "lblBonusFidelidade", QT_TR_NOOP("Bônus Fidelidade"));
        valor(DBText_BonusFidelidade, "DBText_BonusFidelidade", "BONUS_FIDELIDADE");
        valor(DBText_PercBonusFidelidade, "DBText_PercBonusFidelidade", "PERC_BONUS_FIDELIDADE");
        rotulo(lblBonusUE, "lblBonusUE", QT_TR_NOOP("Bônus U.E."));
        valor(DBText_BonusUE, "DBText_BonusUE", "BONUS_UE");
        valor(DBText_PercBonusUE, "DBText_PercBonusUE", "PERC_BONUS_UE");
        rotulo(lblBonusQualidade, "lblBonusQualidade", QT_TR_NOOP("Bônus Qualidade"));
        valor(DBText_BonusQualidade, "DBText_BonusQualidade", "BONUS_QUALIDADE");
        valor(DBText_PercBonusQualidade, "DBText_PercBonusQualidade", "PERC_BONUS_QUALIDADE");
        // Gross minus Funrural, plus the bonuses. Each bonus is taken on that same base and
        // rounded alone, not on top of the others: 10000 gross and 150 Funrural leave 9850; a 2%
        // loyalty bonus adds 197, giving 10047.
        rotulo(lblValorLiquido, "lblValorLiquido", QT_TR_NOOP("Valor Líquido"));
        valor(DBText_ValorLiquido, "DBText_ValorLiquido", "VALOR_LIQUIDO");
        // Row 0 holds gross and heads, row 1 Funrural and net, rows 2 to 4 the bonuses with their
        // percentages. A control made above but not placed here would stay outside the layout, at
        // the panel's corner.
        g->addWidget(lblValorBruto, 0, 0);
        g->addWidget(DBText_TotalGeral, 0, 1);
        g->addWidget(cabecas, 0, 2);
        g->addWidget(DBText_TotalCabecas, 0, 3);
        g->addWidget(lblDescontoLote, 1, 0);
        g->addWidget(DBText_FunruralLote, 1, 1);
        g->addWidget(lblAliquotaFunruralLote, 1, 2);
        g->addWidget(lblValorLiquido, 1, 3);
        g->addWidget(DBText_ValorLiquido, 1, 4);
        g->addWidget(lblBonusFidelidade, 2, 0);
        g->addWidget(DBText_BonusFidelidade, 2, 1);
        g->addWidget(DBText_PercBonusFidelidade, 2, 2);
        g->addWidget(lblBonusUE, 3, 0);
        g->addWidget(DBText_BonusUE, 3, 1);
        g->addWidget(DBText_PercBonusUE, 3, 2);
        g->addWidget(lblBonusQualidade, 4, 0);
        g->addWidget(DBText_BonusQualidade, 4, 1);
        g->addWidget(DBText_PercBonusQualidade, 4, 2);
    }
    rodape->addWidget(pnlTotaisLote, 2);
    auto *lado = new QWidget(TabSheet12);
    lado->setObjectName("Panel_ObservacaoAcerto");
    {
        FormRows r(kit, lado);
        // Bound to the lots' source, so the text belongs to the current row of cxGrid2 and changes
        // with it. It is saved through UpdLoteAbate.
        r.Row(QT_TR_NOOP("Observação para o Acerto"))
            .Add(DBMemo_ObservacaoAcerto, "DBMemo_ObservacaoAcerto", Bind{DS_LoteAbate, "OBSERVACOES_ACERTO"});
        DBMemo_ObservacaoAcerto->setMaximumHeight(60);
        // Not bound to a field: its state lives in the control alone and is not stored with the
        // lot or the order.
        r.Row().Add(chkImprimeReciboUnico, "chkImprimeReciboUnico");
        kit.Caption(chkImprimeReciboUnico, QT_TR_NOOP("Impimir recibo único"));
        // This value is bound to DS_MainTable and not to the lot, so it stays the same while the
        // user moves between lots. The row's label gets an object name for the lookup on the next
        // statement.
        r.Row(QT_TR_NOOP("Valor Comissão"), "lblValorComissao")
            .Add(DBEdit_ValorComissao, "DBEdit_ValorComissao", Bind{DS_MainTable, "VALOR_COMISSAO"}, 110);
        // FormRows makes the label itself, so it is fetched by the name given above. The two names
        // must stay equal: if they differ, findChild returns null and the hide() after it would
        // dereference it.
        lblValorComissao = lado->findChild<QLabel *>("lblValorComissao");
        // Label and box start hidden together; code that shows the commission has to show both.
        lblValorComissao->hide();
        DBEdit_ValorComissao->hide();
        r.End();
    }
    rodape->addWidget(lado, 3);
}

// Builds the tab of the order's own discount rows. The percentage comes from the order's row,
// while company, classification, typification and quality come from the discount table it points
// to. Typification and quality are left joins, so a row without them stays in the list with
// blanks. tabTabelaDesconto must exist before the call.
void TCF_OrdemCompraDetalhe::CriaTabelaDesconto(const FormKit &kit)
{
    Q_TabelaDesconto = kit.NewQuery("Q_TabelaDesconto", R"SQL(SELECT /*PRG# 3362*/ o.id_oc_tabela_desconto,
       o.id_tabela_desconto, o.id_ordem_compra_gado, o.percentual_desconto, o.data_criacao, o.usuario_criacao,
       o.data_alteracao, o.usuario_alteracao, t.codigo_empresa,
       TO_CHAR(t.codigo_empresa, '09') || ' - ' || em.razao_social AS desc_empresa,
       t.id_classificacao_pesagem, c.descricao AS desc_classificacao_pesagem, c.peso_inicial, c.peso_final,
       c.id_especie_gado, e.descricao AS desc_especie_gado, t.id_tipificacao_gado,
       tg.descricao AS desc_tipificacao_gado, t.id_qualidade_carcaca, q.descricao AS desc_qualidade_carcaca
FROM orvik_pec.ordem_compra_tabela_desconto o
JOIN orvik_pec.tabela_desconto t ON t.id_tabela_desconto = o.id_tabela_desconto
JOIN orvik_fis.empresa em ON em.codigo_empresa = t.codigo_empresa
JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = t.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = t.id_qualidade_carcaca
WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY e.descricao, c.descricao, tg.descricao, q.descricao, o.id_oc_tabela_desconto)SQL",
                                    &DS_TabelaDesconto);
    // Only the percentage is taken from the edited row. The change stamp comes from the server:
    // LOCALTIMESTAMP(0) is its time in whole seconds and session_user the login of the connection,
    // so neither depends on the workstation. Both columns have to stay in the update list as well
    // as in the overrides, or there would be nothing for the expressions to fill.
    UpdTabelaDesconto = NewUpdateSql(this, Q_TabelaDesconto,
                                     {"ORVIK_PEC.ORDEM_COMPRA_TABELA_DESCONTO",
                                      {"PERCENTUAL_DESCONTO", "DATA_ALTERACAO", "USUARIO_ALTERACAO"},
                                      {"ID_OC_TABELA_DESCONTO"},
                                      {{"DATA_ALTERACAO", "LOCALTIMESTAMP(0)"}, {"USUARIO_ALTERACAO", "session_user"}},
                                      false,
                                      true,
                                      false});

    auto *l = new QVBoxLayout(tabTabelaDesconto);
    l->setContentsMargins(2, 2, 2, 2);
    auto *botoes = new ToolBar(tabTabelaDesconto, "ToolBar_TabelaDesconto");
    btnIncluirTabelaDesconto = kit.Button(botoes, "btnIncluirTabelaDesconto", QT_TR_NOOP("Incluir"),
                                          QT_TR_NOOP("Incluir Itens Tabela Desconto"));
    btnAlterarTabelaDesconto = kit.Button(botoes, "btnAlterarTabelaDesconto", QT_TR_NOOP("Alterar"),
                                          QT_TR_NOOP("Altera Itens Tabela Desconto"));
    l->addWidget(botoes);
    // Fills the view pointer used for the columns, and relies on DS_TabelaDesconto from the query
    // above.
    cxGridTabelaDesconto = kit.Grid(tabTabelaDesconto, "cxGridTabelaDesconto", tbvTabelaDesconto, "tbvTabelaDesconto",
                                    DS_TabelaDesconto);
    TcxGridTableView *v = tbvTabelaDesconto;
    kit.Column(v, "tbvTabelaDescontoEspecie", "DESC_ESPECIE_GADO", QT_TR_NOOP("Espécie"), 110);
    kit.Column(v, "tbvTabelaDescontoClassificacao", "DESC_CLASSIFICACAO_PESAGEM", QT_TR_NOOP("Classificação"), 120);
    // The weight range belongs to the classification, not to the discount row, and helps tell
    // classifications apart.
    kit.Column(v, "tbvTabelaDescontoPesoInicial", "PESO_INICIAL", QT_TR_NOOP("Peso Inicial"), 85);
    kit.Column(v, "tbvTabelaDescontoPesoFinal", "PESO_FINAL", QT_TR_NOOP("Peso Final"), 85);
    // Shows the id next to its description; both are blank for a row that sets no typification.
    kit.Column(v, "tbvTabelaDescontoTipificacao", "ID_TIPIFICACAO_GADO", QT_TR_NOOP("Tipificação"), 80);
    kit.Column(v, "tbvTabelaDescontoDescTipificacao", "DESC_TIPIFICACAO_GADO", QT_TR_NOOP("Descrição Tipificação"),
               150);
    kit.Column(v, "tbvTabelaDescontoQualidade", "DESC_QUALIDADE_CARCACA", QT_TR_NOOP("Qualidade"), 90);
    kit.Column(v, "tbvTabelaDescontoPercentual", "PERCENTUAL_DESCONTO", QT_TR_NOOP("% Desconto"), 85);
    kit.Column(v, "tbvTabelaDescontoDataAlteracao", "DATA_ALTERACAO", QT_TR_NOOP("Data Alteração"), 120);
    kit.Column(v, "tbvTabelaDescontoUsuarioAlteracao", "USUARIO_ALTERACAO", QT_TR_NOOP("Usuário Alteração"), 120);
    kit.Column(v, "tbvTabelaDescontoDataCriacao", "DATA_CRIACAO", QT_TR_NOOP("Data Criação"), 120);
    kit.Column(v, "tbvTabelaDescontoUsuarioCriacao", "USUARIO_CRIACAO", QT_TR_NOOP("Usuário Criação"), 120);
    // No cell can be typed in, although UpdTabelaDesconto can write the percentage: changes come
    // in through the dataset, not through this grid.
    v->SetEditing(false);
    l->addWidget(cxGridTabelaDesconto, 1);
}

// Compares the farm weight of each lot with its carcass weight. The inner select gathers the
// stored and summed values; the outer one needs them as plain columns to work out net weight and
// yield. With 10000 kg at the farm, 200 kg of discounts and 5300 kg of carcasses, the net is 9800
// and the yield 5300 / 9800 * 100 = 54.08. No farm weight, or a net of zero, gives a yield of 0.
void TCF_OrdemCompraDetalhe::CriaPesoVivoLote(const FormKit &kit)
{
    Q_LoteAbateNegociacao = kit.NewQuery("Q_LoteAbateNegociacao", R"SQL(SELECT /*PRG# 3362*/ x.*,
       x.peso_fazenda - NVL(x.desconto_quilos, 0) AS peso_fazenda_liquido,
       CASE WHEN x.peso_fazenda > 0 AND x.peso_fazenda - NVL(x.desconto_quilos, 0) <> 0
            THEN ROUND(x.peso_abate / (x.peso_fazenda - NVL(x.desconto_quilos, 0)) * 100, 2) ELSE 0 END AS rendimento
FROM (SELECT l.id_lote_abate, l.sequencia, l.data_abate AS data, l.data_liberacao_fat,
             SUBSTR(pkg_especie_gado.especie_gado(l.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS especie,
             l.peso_fazenda, l.rendimento_negociado,
             (SELECT SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) FROM orvik_pec.carcaca_pesagem c
               WHERE c.id_lote_abate = l.id_lote_abate) AS peso_abate,
             (SELECT SUM(o.desconto_quilos) FROM orvik_pec.registro_abate r
                JOIN orvik_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
               WHERE r.id_lote_abate = l.id_lote_abate) AS desconto_quilos
      FROM orvik_pec.lote_abate l WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA) x
ORDER BY x.sequencia, x.id_lote_abate)SQL",
                                         &DS_LoteAbateNegociacao);
    // The two columns written here are the two that the grid leaves editable, and they must be
    // kept in step. The returned object is not stored in a member. The table is the same
    // LOTE_ABATE that UpdLoteAbate writes, but with other columns, so the two updates do not
    // overwrite each other's values.
    NewUpdateSql(this, Q_LoteAbateNegociacao,
                 {"ORVIK_PEC.LOTE_ABATE", {"PESO_FAZENDA", "RENDIMENTO_NEGOCIADO"}, {"ID_LOTE_ABATE"}, {}, false, true,
                  false});

    auto *l = new QVBoxLayout(TabPesoVivoLote);
    l->setContentsMargins(2, 2, 2, 2);
    auto *botoes = new ToolBar(TabPesoVivoLote, "ToolBar_PesoVivoLote");
    bNegociacaoPesoVivoLote = kit.Button(botoes, "bNegociacaoPesoVivoLote", QT_TR_NOOP("Alterar"),
                                         QT_TR_NOOP("Alterar Negociação Peso Vivo"));
    l->addWidget(botoes);
    // Built by hand for its banded view, as cxGrid1 is, with the data source set directly on the
    // view.
    cxGrid6 = new TcxGrid(TabPesoVivoLote);
    cxGrid6->setObjectName("cxGrid6");
    auto *v = new TcxGridBandedTableView(cxGrid6);
    cxGrid6DBBandedTableView1 = v;
    v->setObjectName("cxGrid6DBBandedTableView1");
    v->SetDataSource(DS_LoteAbateNegociacao);
    // The lot's own columns get a band without a title. It still counts as band 0, so the titled
    // ones are 1 to 3, the numbers passed to the helper below.
    v->AddBand(QString());
    v->AddBand(kit.Tr(QT_TR_NOOP("Peso Origem")));
    v->AddBand(kit.Tr(QT_TR_NOOP("Abate")));
    v->AddBand(kit.Tr(QT_TR_NOOP("Rendimento (%)")));
    // Unlike the helper in CriaLotesAbate, this one keeps no pointer to the column and takes the
    // editing state as an argument, so each call states whether the user may type there.
    auto coluna = [&](const char *nome, const char *campo, const char *titulo, int largura, int banda, bool edita) {
        TcxGridColumn *c = kit.Column(v, nome, campo, titulo, largura);
        c->SetBand(banda);
        c->SetEditing(edita);
    };
    // Shows SEQUENCIA under the title "Lote", whereas the lots grid has NUMERO_LOTE under that
    // title and the sequence in a column of its own.
    coluna("cxGrid6Lote", "SEQUENCIA", QT_TR_NOOP("Lote"), 50, 0, false);
    coluna("cxGrid6Especie", "ESPECIE", QT_TR_NOOP("Espécie"), 150, 0, false);
    coluna("cxGrid6PesoFazenda", "PESO_FAZENDA", QT_TR_NOOP("Fazenda"), 90, 1, true);
    // The sum of the discounts noted in the lot's slaughter-record occurrences. It is blank when
    // there are none, and the net weight then treats it as 0.
    coluna("cxGrid6DescontoQuilos", "DESCONTO_QUILOS", QT_TR_NOOP("Desconto (Kg)"), 100, 1, false);
    // Worked out by the SELECT and not stored, hence read-only; the same goes for "Real" below.
    coluna("cxGrid6PesoLiquido", "PESO_FAZENDA_LIQUIDO", QT_TR_NOOP("Líquido"), 90, 1, false);
    // Both weights of each carcass are added, with a null one counted as 0. Before the first
    // weighing the sum is null, so the cell is blank.
    coluna("cxGrid6PesoAbate", "PESO_ABATE", QT_TR_NOOP("Peso"), 90, 2, false);
    // The yield agreed with the seller, typed by hand and stored with the lot; it stands beside
    // the real one and does not enter its calculation.
    coluna("cxGrid6Negociado", "RENDIMENTO_NEGOCIADO", QT_TR_NOOP("Negociado"), 85, 3, true);
    coluna("cxGrid6Real", "RENDIMENTO", QT_TR_NOOP("Real"), 70, 3, false);
    l->addWidget(cxGrid6, 1);
}
