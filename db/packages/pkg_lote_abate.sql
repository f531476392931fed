-- Package ORVIK_PEC.PKG_LOTE_ABATE: billing release, kill order and weighing
-- close of a slaughter lot, the next place in a day's kill order, and its
-- display texts. Steps run in the caller's transaction and raise when refused.
CREATE SCHEMA IF NOT EXISTS pkg_lote_abate;

CREATE OR REPLACE FUNCTION pkg_lote_abate.lote_para_alterar(p_lote numeric)
RETURNS orvik_pec.lote_abate LANGUAGE plpgsql AS $$
DECLARE v orvik_pec.lote_abate;
BEGIN
  SELECT * INTO v FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de Abate % não encontrado.', p_lote;
  END IF;
  RETURN v;
END $$;

-- The lot locked for a change, refused when it is of another company.
CREATE OR REPLACE FUNCTION pkg_lote_abate.lote_da_empresa(p_lote numeric, p_empresa numeric)
RETURNS orvik_pec.lote_abate LANGUAGE plpgsql AS $$
DECLARE v orvik_pec.lote_abate := pkg_lote_abate.lote_para_alterar(p_lote);
BEGIN
  IF v.codigo_empresa <> p_empresa THEN
    RAISE EXCEPTION 'Lote de Abate % não pertence à empresa %.', p_lote, p_empresa;
  END IF;
  RETURN v;
END $$;

-- Releases a lot for billing once its weighing is closed.
CREATE OR REPLACE PROCEDURE pkg_lote_abate.liberar_faturamento(p_lote numeric)
LANGUAGE plpgsql AS $$
DECLARE v orvik_pec.lote_abate := pkg_lote_abate.lote_para_alterar(p_lote);
BEGIN
  IF v.data_liberacao_fat IS NOT NULL THEN
    RAISE EXCEPTION 'Lote de Abate % já liberado para faturamento.', p_lote;
  END IF;
  IF v.data_fechamento IS NULL THEN
    RAISE EXCEPTION 'Lote de Abate % com pesagem não encerrada: não pode ser liberado para faturamento.', p_lote;
  END IF;
  UPDATE orvik_pec.lote_abate
  SET data_liberacao_fat = LOCALTIMESTAMP(0), usuario_liberacao_fat = session_user
  WHERE id_lote_abate = p_lote;
END $$;

-- Undoes the release while no live settlement holds the lot.
CREATE OR REPLACE PROCEDURE pkg_lote_abate.desfazer_liberacao_faturamento(p_lote numeric)
LANGUAGE plpgsql AS $$
DECLARE v orvik_pec.lote_abate := pkg_lote_abate.lote_para_alterar(p_lote);
BEGIN
  IF v.data_liberacao_fat IS NULL THEN
    RAISE EXCEPTION 'Lote de Abate % não está liberado para faturamento.', p_lote;
  END IF;
  IF EXISTS (SELECT 1 FROM orvik_pec.acerto_lote al JOIN orvik_pec.acerto a ON a.id_acerto = al.id_acerto
             WHERE al.id_lote_abate = p_lote AND COALESCE(a.cancelado, 0) = 0) THEN
    RAISE EXCEPTION 'Lote de Abate % já faturado: cancele o acerto antes de desfazer a liberação.', p_lote;
  END IF;
  UPDATE orvik_pec.lote_abate
  SET data_liberacao_fat = NULL, usuario_liberacao_fat = NULL
  WHERE id_lote_abate = p_lote;
END $$;

-- Swaps a lot with its neighbour in the day's kill order of its line
-- (p_passo -1 earlier, +1 later).
CREATE OR REPLACE PROCEDURE pkg_lote_abate.move_abate(p_lote numeric, p_data date, p_empresa numeric,
                                                      p_linha numeric, p_passo integer)
LANGUAGE plpgsql AS $$
DECLARE
  v orvik_pec.lote_abate := pkg_lote_abate.lote_para_alterar(p_lote);
  v_vizinho numeric;
  v_seq numeric;
BEGIN
  IF v.codigo_empresa <> p_empresa OR v.id_linha_producao IS DISTINCT FROM p_linha OR v.data_abate <> p_data THEN
    RAISE EXCEPTION 'Lote de Abate % não pertence à escala informada.', p_lote;
  END IF;
  SELECT id_lote_abate, sequencia INTO v_vizinho, v_seq
  FROM orvik_pec.lote_abate
  WHERE codigo_empresa = p_empresa AND id_linha_producao = p_linha AND data_abate = p_data
    AND id_lote_abate <> p_lote
    AND CASE WHEN p_passo < 0 THEN sequencia < v.sequencia ELSE sequencia > v.sequencia END
  ORDER BY CASE WHEN p_passo < 0 THEN -sequencia ELSE sequencia END
  LIMIT 1 FOR UPDATE;
  IF v_vizinho IS NULL THEN
    RAISE EXCEPTION 'Lote de Abate % já é o % da escala.', p_lote,
      CASE WHEN p_passo < 0 THEN 'primeiro' ELSE 'último' END;
  END IF;
  UPDATE orvik_pec.lote_abate SET sequencia = v_seq WHERE id_lote_abate = p_lote;
  UPDATE orvik_pec.lote_abate SET sequencia = v.sequencia WHERE id_lote_abate = v_vizinho;
END $$;

CREATE OR REPLACE PROCEDURE pkg_lote_abate.adianta_abate(p_lote numeric, p_data date, p_empresa numeric, p_linha numeric)
LANGUAGE sql AS $$ CALL pkg_lote_abate.move_abate(p_lote, p_data, p_empresa, p_linha, -1); $$;

CREATE OR REPLACE PROCEDURE pkg_lote_abate.retarda_abate(p_lote numeric, p_data date, p_empresa numeric, p_linha numeric)
LANGUAGE sql AS $$ CALL pkg_lote_abate.move_abate(p_lote, p_data, p_empresa, p_linha, 1); $$;

-- Closes the lot's weighing (its closing date); a lot without any carcass
-- weighed cannot be closed.
CREATE OR REPLACE PROCEDURE pkg_lote_abate.encerrar_pesagem(p_lote numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE v orvik_pec.lote_abate := pkg_lote_abate.lote_da_empresa(p_lote, p_empresa);
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = p_lote) THEN
    RAISE EXCEPTION 'Lote de Abate % sem pesagem de carcaças.', p_lote;
  END IF;
  UPDATE orvik_pec.lote_abate
     SET data_fechamento = COALESCE(data_fechamento, LOCALTIMESTAMP(0)),
         data_encerramento = COALESCE(data_encerramento, LOCALTIMESTAMP(0)),
         usuario_encerramento = COALESCE(usuario_encerramento, session_user)
   WHERE id_lote_abate = p_lote;
END $$;

-- The next place in the kill order of a day, company and line. The lock is held
-- until the caller's transaction ends, so two users adding lots to the same day
-- and line at once get consecutive numbers.
CREATE OR REPLACE FUNCTION pkg_lote_abate.proxima_sequencia(p_data date, p_empresa numeric, p_linha numeric)
RETURNS numeric LANGUAGE plpgsql VOLATILE AS $$
DECLARE v_seq numeric;
BEGIN
  PERFORM pg_advisory_xact_lock(hashtext('orvik_pec.lote_abate.sequencia'),
                                hashtext(COALESCE(TO_CHAR(p_data, 'YYYYMMDD'), '') || '/' || p_empresa || '/'
                                         || COALESCE(CAST(p_linha AS varchar), '')));
  SELECT NVL(MAX(sequencia), 0) + 1 INTO v_seq FROM orvik_pec.lote_abate
   WHERE data_abate = p_data AND codigo_empresa = p_empresa AND id_linha_producao IS NOT DISTINCT FROM p_linha;
  RETURN v_seq;
END $$;

-- The lot's pens in pen order, separated by ", "; with p_com_quantidade 1
-- each pen carries its heads ("12 (30 cb)").
CREATE OR REPLACE FUNCTION pkg_lote_abate.currais(p_lote numeric, p_com_quantidade numeric DEFAULT 0)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(CASE WHEN p_com_quantidade = 1 THEN c.numero_curral || ' (' || c.cabecas || ' cb)'
                         ELSE c.numero_curral END, ', ' ORDER BY c.numero_curral)
  FROM (SELECT numero_curral, SUM(COALESCE(quantidade, 0)) AS cabecas
        FROM orvik_pec.lote_abate_curral WHERE id_lote_abate = p_lote
        GROUP BY numero_curral) c;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate.nome_pecuarista(p_ordem numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT e.nome FROM orvik_pec.ordem_compra_gado o
  JOIN orvik_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
  WHERE o.id_ordem_compra_gado = p_ordem;
$$;

-- The order's property as "description - city/UF" (the city when known).
CREATE OR REPLACE FUNCTION pkg_lote_abate.propriedade_rural(p_ordem numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pr.descricao || COALESCE(' - ' || ci.descricao || '/' || ci.uf, '')
  FROM orvik_pec.ordem_compra_gado o
  JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
  LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
  WHERE o.id_ordem_compra_gado = p_ordem;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate.nome_pecuarista_lote(p_lote numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pkg_lote_abate.nome_pecuarista(id_ordem_compra_gado) FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate.propriedade_rural_lote(p_lote numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pkg_lote_abate.propriedade_rural(id_ordem_compra_gado) FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote;
$$;

-- Numbers of the producer's notes of the lot, in order, separated by ", ".
CREATE OR REPLACE FUNCTION pkg_lote_abate.notas_fiscais(p_lote numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(numero_nota, ', ' ORDER BY data_emissao, numero_nota)
  FROM orvik_pec.nota_fiscal_produtor WHERE id_lote_abate = p_lote;
$$;

-- Heads of the lot sent to the rendering plant.
CREATE OR REPLACE FUNCTION pkg_lote_abate.quantidade_graxaria(p_lote numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(COUNT(*) AS numeric) FROM orvik_pec.carcaca_pesagem c
  JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
  WHERE c.id_lote_abate = p_lote AND t.graxaria = 1;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate.observacao_currais(p_lote numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT observacao_currais FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote;
$$;

CREATE OR REPLACE FUNCTION pkg_lote_abate.vencimento_acerto(p_lote numeric)
RETURNS date LANGUAGE sql STABLE AS $$
  SELECT vencimento_acerto FROM orvik_pec.lote_abate WHERE id_lote_abate = p_lote;
$$;

-- The producer note numbers of the settlement's lots, comma-separated; null
-- without any.
CREATE OR REPLACE FUNCTION pkg_lote_abate.notas_fiscais_acerto(p_acerto numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT np.numero_nota, ', ')
    FROM orvik_pec.acerto_lote al
    JOIN orvik_pec.nota_fiscal_produtor np ON np.id_lote_abate = al.id_lote_abate
   WHERE al.id_acerto = p_acerto;
$$;
