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

-- A note the tax authority denied: the NF-e and its outgoing note become 'G'
-- (the outgoing note list shows a denied note as 'R').
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_nota_saida numeric;
BEGIN
  UPDATE orvik_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota
  RETURNING sequencial_nota_saida INTO v_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota;
  END IF;
  IF v_nota_saida IS NOT NULL THEN
    UPDATE orvik_mat.nota_saida SET situacao = 'R' WHERE sequencial_nota_saida = v_nota_saida;
  END IF;
END $$;

-- The carrier of a note on its way to the manager must be an active one.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_transportadora varchar;
BEGIN
  SELECT t.razao_social INTO v_transportadora
    FROM orvik_nfe.nota_fiscal nf
    LEFT JOIN orvik_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota_saida
    JOIN orvik_ven.transportadora t
      ON t.sequencial_transportadora = COALESCE(nf.sequencial_transportadora, ns.sequencial_transportadora)
   WHERE nf.id_nota_fiscal = p_id_nota AND COALESCE(t.ativa, 1) = 0;
  IF FOUND THEN
    RAISE EXCEPTION 'A transportadora % da nota está inativa.', v_transportadora;
  END IF;
END $$;
