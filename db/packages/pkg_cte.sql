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

-- The incoming note that books the freight letter of a CT-e: from the
-- subcontracted carrier as supplier, for the letter's subcontracted total,
-- issued on the CT-e's date under the letter's number. A letter already
-- booked keeps its note; the note's key is returned.
CREATE OR REPLACE FUNCTION pkg_cte.gerar_nota_entrada_carta_frete(p_id_cte numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_carta       orvik_fis.cte_carta_frete%ROWTYPE;
  v_cte         orvik_fis.cte%ROWTYPE;
  v_fornecedor  numeric;
  v_nota        numeric;
BEGIN
  SELECT * INTO v_carta FROM orvik_fis.cte_carta_frete WHERE id_cte = p_id_cte FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O CT-e % não possui carta frete.', p_id_cte;
  END IF;
  SELECT sequencial_nota_entrada INTO v_nota FROM orvik_mat.nota_entrada
   WHERE sequencial_carta_frete = v_carta.sequencial_carta_frete
   ORDER BY sequencial_nota_entrada LIMIT 1;
  IF FOUND THEN
    RETURN v_nota;
  END IF;
  SELECT * INTO v_cte FROM orvik_fis.cte WHERE id_cte = p_id_cte;
  SELECT f.codigo_fornecedor INTO v_fornecedor
    FROM orvik_mat.fornecedor f
    LEFT JOIN orvik_ven.entidade e ON e.id_entidade = v_cte.subcontratado_id_entidade
   WHERE f.id_entidade = v_cte.subcontratado_id_entidade
      OR (e.cpf_cnpj IS NOT NULL AND orvik.so_numero(f.cgc) = orvik.so_numero(e.cpf_cnpj))
   ORDER BY CASE WHEN f.id_entidade = v_cte.subcontratado_id_entidade THEN 0 ELSE 1 END, f.codigo_fornecedor
   LIMIT 1;
  IF v_fornecedor IS NULL THEN
    RAISE EXCEPTION 'O subcontratado da carta frete do CT-e % não está cadastrado como fornecedor.',
      v_cte.numero_documento;
  END IF;
  INSERT INTO orvik_mat.nota_entrada (codigo_empresa, codigo_fornecedor, nota_entrada, serie, documento,
                                      data_emissao, data_entrada, total_produtos, valor_total,
                                      sequencial_carta_frete, usuario)
  VALUES (v_cte.codigo_empresa, v_fornecedor, v_cte.numero_documento, v_cte.serie,
          lpad(COALESCE(orvik.so_numero(COALESCE(v_cte.serie, '') || COALESCE(CAST(v_cte.numero_documento AS text), '')), '0'), 13, '0'),
          CAST(v_cte.data_emissao AS date), CURRENT_DATE,
          COALESCE(v_carta.total_subcontratacao, 0), COALESCE(v_carta.total_subcontratacao, 0),
          v_carta.sequencial_carta_frete, left(session_user, 30))
  RETURNING sequencial_nota_entrada INTO v_nota;
  RETURN v_nota;
END $$;

-- Whether a CPF/CNPJ is the company's own fleet: the CNPJ of a company of the
-- system that is also a registered carrier (its letters and contracts are
-- not printed).
CREATE OR REPLACE FUNCTION pkg_cte.frota_propria(p_cpf_cnpj text)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_fis.empresa e
                   JOIN orvik_ven.transportadora t ON orvik.so_numero(t.cnpj) = orvik.so_numero(e.cgc)
                  WHERE orvik.so_numero(e.cgc) = orvik.so_numero(p_cpf_cnpj));
$$;
