-- Package ORVIK_MAT.PKG_NOTA_SAIDA: the service items of a standalone
-- outgoing note (a settlement's return note). Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_nota_saida;

-- The NF-e tax columns of the note's service items from their rates: the ICMS
-- base (the item's total less its base reduction), rate and value, and the
-- PIS and COFINS bases and values of the items with a rate. p_tipo 1: the
-- items of a note typed by hand (the only kind kept here).
CREATE OR REPLACE FUNCTION pkg_nota_saida.atualizar_item_nota_servico(p_tipo numeric, p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(p_tipo, 1) <> 1 THEN
    RETURN;
  END IF;
  UPDATE orvik_mat.item_nota_servico i
     SET aliquota_reducao  = coalesce(i.reducao_base_icms, 0),
         base_calculo_icms = b.base,
         aliquota_icms_nfe = coalesce(i.icms, 0),
         valor_icms_nfe    = round(b.base * coalesce(i.icms, 0) / 100, 2),
         base_calculo_pis    = CASE WHEN i.aliquota_percentual_pis IS NOT NULL THEN coalesce(i.valor_total, 0) END,
         valor_pis_nfe       = CASE WHEN i.aliquota_percentual_pis IS NOT NULL
                                    THEN round(coalesce(i.valor_total, 0) * i.aliquota_percentual_pis / 100, 2) END,
         base_calculo_cofins = CASE WHEN i.aliquota_percentual_cofins IS NOT NULL THEN coalesce(i.valor_total, 0) END,
         valor_cofins_nfe    = CASE WHEN i.aliquota_percentual_cofins IS NOT NULL
                                    THEN round(coalesce(i.valor_total, 0) * i.aliquota_percentual_cofins / 100, 2) END
    FROM (SELECT sequencial_item_nota_servico AS id,
                 round(coalesce(valor_total, 0) * (1 - coalesce(reducao_base_icms, 0) / 100), 2) AS base
            FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = p_nota) b
   WHERE i.sequencial_item_nota_servico = b.id;
END $$;

-- The numbering of a series of a standalone note's own, whether a note prints on
-- paper, the tax summary of a standalone note.
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_saida;

-- Next NF-e number of a company for a kind of note in a series and species of
-- its own ("NS" with the category's series): one counter row per company and
-- kind, series and species, taken under its row lock like the plain kinds.
CREATE OR REPLACE FUNCTION orvik_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar, p_serie varchar,
                                                      p_especie varchar) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  RETURN orvik_mat.gerar_numero_nfe(p_empresa,
                                    CAST(upper(coalesce(nullif(trim(p_tipo), ''), 'NS')) || ':' ||
                                         coalesce(trim(p_serie), '') || ':' || upper(coalesce(trim(p_especie), ''))
                                         AS varchar));
END $$;

-- 1 when the note prints on paper: a note without an electronic note, or a
-- manual one.
CREATE OR REPLACE FUNCTION pkg_nota_saida.imprime_nota_avulsa_papel(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN n.id_nota_fiscal IS NULL OR COALESCE(n.nota_manual, 0) = 1 THEN 1 ELSE 0 END
    FROM orvik_mat.nota_saida n WHERE n.sequencial_nota_saida = p_nota;
$$;

-- The tax summary of a standalone note: one ICMS line (tax type 1) per
-- operation code and rate of its items, replacing the lines made before.
CREATE OR REPLACE FUNCTION pkg_tributacao_saida.gera_tributacao_nota_avulsa(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1;
  INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                          codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
  SELECT p_nota, 1, CASE WHEN COALESCE(i.aliquota_icms_nfe, 0) > 0 THEN 1 ELSE 3 END, i.codigo_natureza_operacao,
         SUM(COALESCE(i.base_calculo_icms, 0)), COALESCE(i.aliquota_icms_nfe, 0), SUM(COALESCE(i.valor_icms_nfe, 0))
    FROM orvik_mat.item_nota_servico i
   WHERE i.sequencial_nota_saida = p_nota
   GROUP BY i.codigo_natureza_operacao, COALESCE(i.aliquota_icms_nfe, 0);
END $$;
