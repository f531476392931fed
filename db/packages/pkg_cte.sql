-- Package ORVIK_FIS.PKG_CTE: undoing the invoicing of a CT-e and its
-- database-side cancellation.
CREATE SCHEMA IF NOT EXISTS pkg_cte;

-- Takes a CT-e off the trips it was invoiced for: p_id_viagem one trip row of
-- the CT-e (ORVIK_FIS.CTE_VIAGEM), 0 every trip of it. A CT-e left without
-- trips is removed with its vehicles, parties and insurance. Only a CT-e the
-- authority has not accepted can be undone.
CREATE OR REPLACE FUNCTION pkg_cte.desfaturar_cte_romaneio(p_id_viagem numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
  v_numero   numeric;
BEGIN
  SELECT situacao, numero_documento INTO v_situacao, v_numero
    FROM orvik_fis.cte WHERE id_cte = p_id_cte FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CT-e % não encontrado', p_id_cte;
  END IF;
  IF COALESCE(v_situacao, 'D') NOT IN ('D', 'P', 'R', 'G') THEN
    RAISE EXCEPTION 'O CT-e % não pode ter o faturamento desfeito na situação %.', v_numero, v_situacao;
  END IF;
  DELETE FROM orvik_fis.cte_viagem
   WHERE id_cte = p_id_cte AND (COALESCE(p_id_viagem, 0) = 0 OR id_cte_viagem = p_id_viagem);
  IF NOT FOUND AND COALESCE(p_id_viagem, 0) <> 0 THEN
    RAISE EXCEPTION 'A viagem % não pertence ao CT-e %.', p_id_viagem, v_numero;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM orvik_fis.cte_viagem WHERE id_cte = p_id_cte) THEN
    DELETE FROM orvik_fis.cte WHERE id_cte = p_id_cte;
  END IF;
END $$;

-- One trip of a CT-e (the trip list's row).
CREATE OR REPLACE FUNCTION pkg_cte.desfaturar_cte(p_id_viagem numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF COALESCE(p_id_viagem, 0) = 0 THEN
    RAISE EXCEPTION 'Informe a viagem do CT-e %.', p_id_cte;
  END IF;
  PERFORM pkg_cte.desfaturar_cte_romaneio(p_id_viagem, p_id_cte);
END $$;

-- The database side of a CT-e cancellation: the state given ('C'), the date
-- (text in the session's date style, or ISO) and the acting user. The
-- window records the protocol and justification after the manager's answer.
CREATE OR REPLACE FUNCTION pkg_cte.cancelar_cte(p_id_cte numeric, p_data_cancelamento varchar,
                                                p_situacao varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_fis.cte
     SET situacao = COALESCE(p_situacao, 'C'),
         data_cancelamento = COALESCE(CAST(NULLIF(TRIM(p_data_cancelamento), '') AS timestamp), LOCALTIMESTAMP(0)),
         usuario_cancelamento = pkg_orvik.get_usuario()
   WHERE id_cte = p_id_cte;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CT-e % não encontrado', p_id_cte;
  END IF;
END $$;
