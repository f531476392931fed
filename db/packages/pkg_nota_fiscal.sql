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

-- The database side of an NF-e cancellation, shared by the e-document window
-- (after the manager accepted it, and again when the cancelled state is
-- recorded) and by the standalone-note editor (notes transmitted outside the
-- system). The NF-e record becomes 'C' with the date, justification, reason and
-- acting user (pkg_orvik.get_usuario); its outgoing note becomes 'C' as well,
-- or, when only the printed form is cancelled (p_reimprime_nota 1), goes back
-- to 'G' to be printed again. The reception and destination order of a load
-- note billed again are recorded with the cancellation. A note already
-- cancelled is left as it is, so the second call of the window changes
-- nothing. Runs in the caller's transaction: a rollback undoes all of it.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_reimprime_nota numeric,
                                                        p_justificativa varchar, p_data_cancelamento timestamp,
                                                        p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric,
                                                        p_sequencia_pedido_destino numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_situacao   varchar;
  v_nota_saida numeric;
  v_usuario    varchar := pkg_orvik.get_usuario();
  v_data       timestamp := COALESCE(p_data_cancelamento, LOCALTIMESTAMP(0));
BEGIN
  -- An outgoing note is linked by SEQUENCIAL_NOTA_SAIDA, or, for the notes
  -- typed by hand, by SEQUENCIAL_NOTA of an outgoing (type 1) record.
  SELECT situacao, COALESCE(sequencial_nota_saida, CASE WHEN tipo_documento = 1 THEN sequencial_nota END)
    INTO v_situacao, v_nota_saida
    FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NF-e % não encontrada', p_id_nota_fiscal;
  END IF;
  IF v_situacao = 'C' THEN
    RETURN;
  END IF;
  UPDATE orvik_nfe.nota_fiscal
     SET situacao = 'C',
         data_cancelamento = v_data,
         justificativa_cancelamento = p_justificativa,
         motivo_cancelamento = p_motivo_cancelamento,
         usuario_cancelamento = v_usuario,
         id_recepcao_fisica_cancelamento = p_id_recepcao_fisica,
         sequencial_pedido_destino_cancelamento = p_sequencia_pedido_destino
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF v_nota_saida IS NOT NULL THEN
    IF COALESCE(p_reimprime_nota, 0) = 1 THEN
      UPDATE orvik_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = v_nota_saida;
    ELSE
      UPDATE orvik_mat.nota_saida
         SET situacao = 'C', data_cancelamento = v_data, usuario_cancelamento = v_usuario
       WHERE sequencial_nota_saida = v_nota_saida;
    END IF;
  END IF;
END $$;
