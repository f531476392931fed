-- Package ORVIK_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies of a failed
-- online accounting. The accounting notes each one with registra_inconsistencia
-- as it runs and then raises an error with "CTB_ONLINE"; the error form stores
-- them (grava_inconsistencia), lists them and clears them (zera_inconsistencia
-- and a delete of the session's rows). Every row belongs to the connection
-- that wrote it.
--
-- The notes are rows of the session: they survive the failure only when the
-- accounting commits them before it raises (a procedure called outside an open
-- transaction may COMMIT), as the notes of a rolled-back transaction are gone.

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(
  p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text,
  p_documento text, p_descricao_erro text)
LANGUAGE sql AS $$
  INSERT INTO orvik_fis.inconsistencia_contabil_pendente
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, COALESCE(p_data, LOCALTIMESTAMP(0)), p_chave, p_especie, p_documento, p_descricao_erro);
$$;

-- Stores the session's noted inconsistencies where the error form reads them.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orvik_fis.inconsistencia_contabilizacao
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM orvik_fis.inconsistencia_contabil_pendente
  WHERE sessao = pg_backend_pid()
  ORDER BY ordem;
  DELETE FROM orvik_fis.inconsistencia_contabil_pendente WHERE sessao = pg_backend_pid();
END $$;

-- Forgets what the session noted and did not store.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE sql AS $$
  DELETE FROM orvik_fis.inconsistencia_contabil_pendente WHERE sessao = pg_backend_pid();
$$;
