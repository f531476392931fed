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
