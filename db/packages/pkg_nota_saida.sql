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
