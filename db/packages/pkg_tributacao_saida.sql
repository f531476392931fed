-- Package ORVIK_FIS.PKG_TRIBUTACAO_SAIDA: taxation lines of outgoing notes.
-- Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_saida;

-- The ICMS lines (tax type 1) of a cattle return note from its service items:
-- one line per operation and rate, "Tributado" (1) with a rate, "Outras" (3)
-- without; the note's earlier ICMS lines are replaced.
CREATE OR REPLACE FUNCTION pkg_tributacao_saida.gera_tributacao_devolucao_gado(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1;
  INSERT INTO orvik_fis.tributacao_saida
    (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
     base_calculo, aliquota, imposto_debitado)
  SELECT p_nota, 1, CASE WHEN coalesce(i.icms, 0) > 0 THEN 1 ELSE 3 END, i.codigo_natureza_operacao,
         sum(coalesce(i.base_calculo_icms, i.valor_total, 0)), coalesce(i.icms, 0),
         sum(coalesce(i.valor_icms_nfe, 0))
    FROM orvik_mat.item_nota_servico i
   WHERE i.sequencial_nota_saida = p_nota
   GROUP BY i.codigo_natureza_operacao, coalesce(i.icms, 0)
   ORDER BY i.codigo_natureza_operacao, coalesce(i.icms, 0);
END $$;

-- The tax summary of an outgoing note from the taxes its items carry, invoiced
-- items (ORVIK_VEN.ITEM_SAIDA_PRODUTO) or a standalone note's
-- (ORVIK_MAT.ITEM_NOTA_SERVICO), replacing the lines generated before (ORIGEM
-- 'A'; lines typed by hand stay). Lines by operation code and rate:
-- - ICMS (type 1) of every item, its taxation by its ICMS situation: 2
--   "Isentas" for an exempt or untaxed situation (its value in the base, no
--   rate or tax), else 1 "Tributado" with a rate and, without one, 3 "Outras"
--   on a standalone note and 2 on an invoiced one;
-- - a monophasic fuel's ICMS is ad rem: its value with base and rate 0 (the
--   item holds the quantity and the value per unit, which are no money base
--   and no percent);
-- - ICMS by substitution (type 1, taxation 5), IPI (2), PIS (3), COFINS (4)
--   and ISS (11) of the items that carry them.
-- Nothing here commits.
CREATE OR REPLACE FUNCTION pkg_tributacao_saida.gera_resumo(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto IN (1, 2, 3, 4, 11) AND COALESCE(origem, 'A') = 'A';
  INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, origem, codigo_tipo_imposto, codigo_tipo_tributacao,
                                          codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
  WITH item AS (
    -- an invoiced item: its value is its weight (its quantity for a unit item,
    -- or without a weight) times its net price, to the cent; its ICMS base that
    -- value less its base reduction
    SELECT v.natureza, v.situacao, 2 AS sem_aliquota, FALSE AS monofasico,
           v.base_icms, v.aliquota_icms, ROUND(v.base_icms * v.aliquota_icms / 100, 2) AS valor_icms,
           v.base_st, v.aliquota_st, v.valor_st, v.base_ipi, v.aliquota_ipi, v.valor_ipi,
           v.base_pis, v.aliquota_pis, v.valor_pis, v.base_cofins, v.aliquota_cofins, v.valor_cofins,
           CAST(0 AS numeric) AS base_iss, CAST(0 AS numeric) AS aliquota_iss, CAST(0 AS numeric) AS valor_iss
      FROM (SELECT i.codigo_natureza_operacao AS natureza, i.codigo_situacao_tributaria AS situacao,
                   ROUND(ROUND(CASE WHEN i.tipo_unidade_medida = 'U' OR COALESCE(i.peso, 0) = 0
                                    THEN COALESCE(i.quantidade, 0) ELSE i.peso END
                               * (COALESCE(i.valor_unitario, 0) * (1 - COALESCE(i.desconto, 0) / 100)), 2)
                         * (1 - COALESCE(i.aliquota_reducao, 0) / 100), 2) AS base_icms,
                   COALESCE(i.aliquota_icms, 0) AS aliquota_icms,
                   i.base_calculo_st AS base_st, i.aliquota_st, i.valor_st,
                   i.base_calculo_ipi AS base_ipi, i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi,
                   i.base_calculo_pis AS base_pis, i.aliquota_percentual_pis AS aliquota_pis, i.valor_pis_nfe AS valor_pis,
                   i.base_calculo_cofins AS base_cofins, i.aliquota_percentual_cofins AS aliquota_cofins,
                   i.valor_cofins_nfe AS valor_cofins
              FROM orvik_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_nota) v
    UNION ALL
    -- a standalone note's item: the values its item form computed, each to
    -- the cent as the note shows it
    SELECT i.codigo_natureza_operacao, COALESCE(i.codigo_situacao_tributaria, i.situacao_tributaria_icms), 3,
           COALESCE(st.tributacao_monofasica, 0) = 1
             AND right(COALESCE(i.codigo_situacao_tributaria, i.situacao_tributaria_icms), 2) IN ('02', '15', '53', '61'),
           COALESCE(i.base_calculo_icms, 0), COALESCE(i.aliquota_icms_nfe, i.icms, 0), COALESCE(i.valor_icms_nfe, 0),
           ROUND(COALESCE(i.base_calculo_icms_st, i.base_calculo_st), 2), COALESCE(i.aliquota_icms_st, i.aliquota_st),
           ROUND(COALESCE(i.valor_icms_st, i.valor_st), 2),
           i.base_calculo_ipi, COALESCE(NULLIF(i.ipi, 0), i.aliquota_ipi_nfe),
           ROUND(COALESCE(NULLIF(i.ipi_valor, 0), i.valor_ipi_nfe), 2),
           i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe,
           i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe,
           ROUND(i.base_calculo_iss, 2), i.iss, ROUND(i.valor_iss, 2)
      FROM orvik_mat.item_nota_servico i
      LEFT JOIN orvik_fis.situacao_tributaria st
        ON st.codigo_situacao_tributaria = COALESCE(i.codigo_situacao_tributaria, i.situacao_tributaria_icms)
     WHERE i.sequencial_nota_saida = p_nota),
  linha AS (
    SELECT i.natureza, 1 AS imposto,
           CASE WHEN st.codigo_tipo_tributacao = 2 THEN 2
                WHEN i.monofasico OR i.aliquota_icms > 0 THEN 1
                ELSE i.sem_aliquota END AS tributacao,
           CASE WHEN i.monofasico OR st.codigo_tipo_tributacao = 2 THEN 0 ELSE i.aliquota_icms END AS aliquota,
           CASE WHEN i.monofasico THEN 0 ELSE i.base_icms END AS base,
           CASE WHEN st.codigo_tipo_tributacao = 2 AND NOT i.monofasico THEN 0 ELSE i.valor_icms END AS valor
      FROM item i LEFT JOIN orvik_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.situacao
    UNION ALL
    -- the other taxes of the items that carry them
    SELECT i.natureza, x.imposto, x.tributacao, COALESCE(x.aliquota, 0), COALESCE(x.base, 0), x.valor
      FROM item i
     CROSS JOIN LATERAL (VALUES (1, 5, i.aliquota_st, i.base_st, i.valor_st),
                                (2, 1, i.aliquota_ipi, i.base_ipi, i.valor_ipi),
                                (3, 1, i.aliquota_pis, i.base_pis, i.valor_pis),
                                (4, 1, i.aliquota_cofins, i.base_cofins, i.valor_cofins),
                                (11, 1, i.aliquota_iss, i.base_iss, i.valor_iss))
                   AS x (imposto, tributacao, aliquota, base, valor)
     WHERE COALESCE(x.valor, 0) <> 0)
  SELECT p_nota, 'A', imposto, tributacao, natureza, SUM(base), aliquota, SUM(valor)
    FROM linha
   GROUP BY imposto, tributacao, natureza, aliquota
   ORDER BY imposto, natureza, tributacao, aliquota;
END $$;
