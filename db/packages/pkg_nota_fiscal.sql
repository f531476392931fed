-- Package ORVIK_NFE.PKG_NOTA_FISCAL: the emission mode of an NF-e.
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal;

-- Records the emission type (1 normal, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS) a
-- note is sent under, with the contingency's justification.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                             p_justificativa varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END
   WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota;
  END IF;
END $$;
